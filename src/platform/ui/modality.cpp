#include "platform/ui/modality.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace platform {

bool blockedByModal(const QWidget* target)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !target)
        return false;
    // Windows made by the modal window itself (its message boxes, the help it opened) stay usable.
    for (const QWidget* w = target; w; w = w->parentWidget()) {
        if (w == modal)
            return false;
    }
    return true;
}

int execOwned(QDialog* dialog)
{
    const QPointer<QDialog> alive(dialog);
    const int result = dialog->exec();
    if (!alive)
        return QDialog::Rejected;
    delete alive.data();
    return result;
}

}
