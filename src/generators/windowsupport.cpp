#include "windowsupport.h"

#include "platform/childwindow.h"
#include "platform/twips.h"

#include <QFont>
#include <QMdiArea>

namespace generators {

void useWindowFont(QWidget* window)
{
    // The narrow faces come closest to the old bitmap face's widths, so captions fit their controls.
    QFont font;
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans Narrow"),
        QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans") });
    font.setPointSizeF(8.25);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    window->setFont(font);
}

QSizeF mainWindowSizeTwips()
{
    if (QMdiArea* area = platform::ChildWindow::mdiArea()) {
        const QSize outer = area->window()->frameGeometry().size();
        return QSizeF(platform::toTwips(outer.width()), platform::toTwips(outer.height()));
    }
    return platform::screenSizeTwips();
}

void centreInMainWindow(platform::ChildWindow* window)
{
    const QSizeF main = mainWindowSizeTwips();
    window->moveTwips((main.width() - window->widthTwips()) / 2, (main.height() - window->heightTwips()) / 2);
}

}
