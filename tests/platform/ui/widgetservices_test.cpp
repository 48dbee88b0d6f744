#include "platform/ui/widgetservices.h"

#include "platform/ui/childwindow.h"
#include "platform/ui/programstyle.h"
#include "support/ui/modal.h"
#include "support/ui/widgettest.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMessageBox>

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

class MessageBoxes : public testing_support::WidgetTest { };

// The width a box takes for its message alone, as the toolkit lays it out.
int widthForTheMessage(const QString& prompt, const QString& title)
{
    QMessageBox plain(QMessageBox::Information, title, prompt, QMessageBox::Ok);
    plain.show();
    const int width = plain.width();
    plain.hide();
    return width;
}

// A box is wide enough for its whole title in a bold caption beside the window's icon and three buttons, each
// at least a title bar's height square; a box whose message is the wider keeps the width of its message.
TEST_F(MessageBoxes, BoxIsAsWideAsItsTitleNeeds)
{
    const struct {
        const char* prompt;
        const char* title;
        bool messageIsWider;
    } cases[] = {
        { "Search Completed!", "Pick 3 Find (Tracker)", false },
        { "Search Completed!", "PowerBall Find (Stats)", false },
        { "You have to enter at least 1 combination in order to get the stat info. Click on \"Add/Remove\" to do "
          "so.",
            "Whoops", true },
    };
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const auto& c : cases) {
        const QString prompt = QString::fromLatin1(c.prompt);
        const QString title = QString::fromLatin1(c.title);
        SCOPED_TRACE(c.title);
        const int forTitle = QFontMetrics(bold).horizontalAdvance(title) + 4 * platform::kTitleHeight;
        const int forMessage = widthForTheMessage(prompt, title);
        int shown = 0;
        platform::QtMessageBoxes boxes;
        const bool opened
            = testing_support::expectModal([&] { boxes.show(prompt, title, platform::MsgStyle::Information); },
                [&](QWidget* modal) {
                    shown = modal->width();
                    static_cast<QMessageBox*>(modal)->accept();
                });
        ASSERT_TRUE(opened);
        EXPECT_GE(shown, forTitle);
        if (c.messageIsWider)
            EXPECT_EQ(shown, forMessage);
        else
            EXPECT_GT(shown, forMessage);
    }
}

}
