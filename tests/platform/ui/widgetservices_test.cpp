#include "platform/ui/widgetservices.h"

#include "platform/ui/childwindow.h"
#include "platform/ui/programstyle.h"
#include "support/ui/modal.h"
#include "support/ui/widgettest.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <memory>
#include <optional>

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

// The width a box needs for its whole title in a bold caption beside the window's icon and three buttons, each at
// least a title bar's height square.
int widthForTheTitle(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + 4 * platform::kTitleHeight;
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
    for (const auto& c : cases) {
        const QString prompt = QString::fromLatin1(c.prompt);
        const QString title = QString::fromLatin1(c.title);
        SCOPED_TRACE(c.title);
        const int forTitle = widthForTheTitle(title);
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

// Counts the moves and resizes of message boxes once each is shown: from the first turn of the event loop after
// its show, when whatever it did to open is done and it would be on the screen.
class GeometryWatch final : public QObject {
public:
    GeometryWatch() { QApplication::instance()->installEventFilter(this); }
    ~GeometryWatch() override { QApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(GeometryWatch)

    int changes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (qobject_cast<QMessageBox*>(watched)) {
            if (event->type() == QEvent::Show) {
                QMetaObject::invokeMethod(
                    this, [this, watched] { m_shown.insert(watched); }, Qt::QueuedConnection);
            } else if (m_shown.contains(watched)
                && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
                ++changes;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QSet<QObject*> m_shown;
};

// Whether every text of the box shows whole: a wrapped text as tall as its lines at the width it was given, any
// other as wide as its letters.
bool textsShowWhole(const QWidget* box, QString* cut)
{
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->isVisible())
            continue;
        const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                            : label->sizeHint().width() <= label->width();
        if (!fits) {
            *cut = label->text();
            return false;
        }
    }
    return true;
}

// A box is as wide as its title needs in a bold caption beside the window's icon and three buttons, and as its
// message needs; it stands wholly on the screen, centred over the window it belongs to as far as the screen lets
// it; and once shown it keeps its size and place, so that no late resize can carry it elsewhere.
TEST_F(MessageBoxes, FitTitleAndMessageAndStandCentredOverTheirOwner)
{
    const struct {
        const char* prompt;
        const char* title;
        platform::MsgStyle style;
        std::optional<QPoint> ownerAt; // where the owning dialog stands; none: the main window owns the box
    } cases[] = {
        { "Search Completed!", "Pick 6 Find (Tracker)", platform::MsgStyle::Information, std::nullopt },
        { "Search Completed!", "PowerBall Find (Stats)", platform::MsgStyle::Information, QPoint(40, 360) },
        { "This will delete all the UNSAVED entries. Do you want to continue?", "Just Checking",
            platform::MsgStyle::YesNoExclamation, std::nullopt },
        { "You have to enter at least 1 combination in order to get the stat info. Click on \"Add/Remove\" to do "
          "so.",
            "Whoops", platform::MsgStyle::Exclamation, QPoint(40, 360) },
        // Owned by a dialog in the screen's corners: the box stays on the screen, title bar and all.
        { "You gotta enter some numbers for this to work", "Uh-Oh", platform::MsgStyle::Exclamation, QPoint(0, 0) },
        { "This will delete all the UNSAVED entries. Do you want to continue?", "Just Checking",
            platform::MsgStyle::YesNoExclamation, QPoint(560, 740) },
    };
    openMainArea();
    for (const auto& c : cases) {
        const QString prompt = QString::fromLatin1(c.prompt);
        const QString title = QString::fromLatin1(c.title);
        SCOPED_TRACE(c.title);
        std::unique_ptr<DialogWindow> dialog;
        QWidget* owner = m_main.get();
        if (c.ownerAt) {
            dialog = std::make_unique<DialogWindow>(
                QStringLiteral("frmPick3StatEntry"), DialogWindow::Border::ToolWindow, m_main.get());
            dialog->setSizeTwips(4095, 1695);
            dialog->move(*c.ownerAt);
            dialog->show();
            owner = dialog.get();
        } else {
            m_main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
        }
        const int forTitle = widthForTheTitle(title);
        QRect shown;
        QRect screen;
        QString cut;
        bool whole = false;
        GeometryWatch watch;
        platform::QtMessageBoxes boxes;
        const bool opened = testing_support::expectModal([&] { boxes.show(prompt, title, c.style); },
            [&](QWidget* modal) {
                // Whatever layout work the box still has queued is done before it is looked at.
                QCoreApplication::sendPostedEvents(modal, QEvent::LayoutRequest);
                QCoreApplication::sendPostedEvents();
                shown = modal->frameGeometry();
                screen = modal->screen()->availableGeometry();
                whole = textsShowWhole(modal, &cut);
                qobject_cast<QDialog*>(modal)->reject();
            });
        ASSERT_TRUE(opened);
        EXPECT_GE(shown.width(), forTitle);
        EXPECT_TRUE(whole) << "cut: " << cut.toStdString();
        EXPECT_TRUE(screen.contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        EXPECT_EQ(watch.changes, 0);
        // Centred over the owner, unless the screen's edge holds it back.
        const QRect over = owner->frameGeometry();
        const QRect centred(over.center() - QPoint(shown.width() / 2, shown.height() / 2), shown.size());
        if (screen.contains(centred)) {
            EXPECT_LE((shown.center() - over.center()).manhattanLength(), 2)
                << "box centre " << shown.center().x() << "," << shown.center().y() << ", owner's " << over.center().x()
                << "," << over.center().y();
        }
    }
}

}
