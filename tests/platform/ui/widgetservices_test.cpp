#include "platform/ui/widgetservices.h"

#include "platform/ui/childwindow.h"
#include "support/ui/modal.h"
#include "support/ui/widgettest.h"

#include <QDialog>
#include <QMainWindow>

namespace {

using platform::DialogWindow;

class MessageBoxPlacement : public testing_support::WidgetTest { };

TEST_F(MessageBoxPlacement, StandsOverTheDialogItIsRaisedFromBeforeThatDialogIsActive)
{
    openMainArea();
    DialogWindow dialog(QStringLiteral("frmPick3StatEntry"), DialogWindow::Border::ToolWindow, m_main.get());
    dialog.setWindowTitle(QStringLiteral("Pick 3 Winner Add/Remove"));
    dialog.setSizeTwips(4095, 1695);
    // Away from the centres of the main window and of the screen, where a box without the dialog would stand.
    dialog.move(40, 360);

    platform::QtMessageBoxes boxes;
    QRect box;
    // Raised at once, as a quick Enter does: the window system has not made the dialog the active window yet.
    testing_support::expectModal(
        [&] {
            dialog.show();
            boxes.show(QStringLiteral("You gotta enter some numbers for this to work"), QStringLiteral("Uh-Oh"),
                platform::MsgStyle::Exclamation);
        },
        [&](QWidget* modal) {
            box = modal->frameGeometry();
            qobject_cast<QDialog*>(modal)->accept();
        });

    const QRect over = dialog.frameGeometry();
    EXPECT_TRUE(over.contains(box.center()))
        << "box centre " << box.center().x() << "," << box.center().y() << ", dialog " << over.x() << "," << over.y()
        << " " << over.width() << "x" << over.height();
}

}
