#include "platform/ui/widgetservices.h"

#include "platform/ui/childwindow.h"
#include "platform/ui/programstyle.h"
#include "support/ui/modal.h"
#include "support/ui/widgettest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <functional>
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
        bool framedWindowShown = true; // the main window, the one window here that the window manager frames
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
        // Owned by a dialog that draws its own caption, dragged up past the screen's top, with no framed window on
        // the screen to read the window manager's frame off (as before the main window shows): room is kept above
        // the box for a title bar all the same.
        { "You gotta enter some numbers for this to work", "Uh-Oh", platform::MsgStyle::Exclamation, QPoint(0, -60),
            false },
    };
    openMainArea();
    for (const auto& c : cases) {
        const QString prompt = QString::fromLatin1(c.prompt);
        const QString title = QString::fromLatin1(c.title);
        SCOPED_TRACE(c.title);
        m_main->setVisible(c.framedWindowShown);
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
        QRect inside;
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
                inside = modal->geometry();
                screen = modal->screen()->availableGeometry();
                whole = textsShowWhole(modal, &cut);
                // A button closes it: a question takes no other answer.
                static_cast<QMessageBox*>(modal)->buttons().constFirst()->click();
            });
        ASSERT_TRUE(opened);
        EXPECT_GE(shown.width(), forTitle);
        EXPECT_TRUE(whole) << "cut: " << cut.toStdString();
        EXPECT_TRUE(screen.contains(shown))
            << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
        EXPECT_EQ(watch.changes, 0);
        if (!c.framedWindowShown) {
            EXPECT_GE(inside.top() - screen.top(), platform::kTitleHeight) << "inside's top " << inside.top();
        }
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

// The tracker's question about unsaved changes, in `style`, as the program's own boxes ask it.
platform::MsgAnswer askAboutChanges(platform::MsgStyle style)
{
    platform::QtMessageBoxes boxes;
    return boxes.show(QStringLiteral("There have been changes made. Do you want to save them?"),
        QStringLiteral("Just Checking"), style);
}

// A close request as the window manager sends it, for its close button or its close key: to the box's window.
void requestClose(QWidget* box)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(box->windowHandle(), &close);
}

// Only a button answers a question: Escape, a close request and a reject leave the box open with no answer; Yes,
// No and Enter on the focused button answer as ever.
TEST_F(MessageBoxes, QuestionIsAnsweredByItsButtonsAlone)
{
    using platform::MsgAnswer;
    using platform::MsgStyle;
    enum class By { ClickYes, ClickNo, Enter, TabThenEnter };
    const struct {
        const char* name;
        MsgStyle style;
        By by;
        MsgAnswer expected;
    } cases[] = {
        { "question, No clicked", MsgStyle::YesNoQuestion, By::ClickNo, MsgAnswer::No },
        { "question, Enter on Yes, the default", MsgStyle::YesNoQuestion, By::Enter, MsgAnswer::Yes },
        { "question, Tab to No and Enter", MsgStyle::YesNoQuestion, By::TabThenEnter, MsgAnswer::No },
        { "warning, Yes clicked", MsgStyle::YesNoExclamation, By::ClickYes, MsgAnswer::Yes },
        { "warning, Enter on No, the default", MsgStyle::YesNoExclamation, By::Enter, MsgAnswer::No },
        { "warning, Tab to Yes and Enter", MsgStyle::YesNoExclamation, By::TabThenEnter, MsgAnswer::Yes },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<MsgAnswer> answer;
        testing_support::expectModal([&] { answer = askAboutChanges(c.style); },
            [&](QWidget* modal) {
                auto* box = static_cast<QMessageBox*>(modal);
                ASSERT_TRUE(QTest::qWaitForWindowActive(box));
                const std::pair<const char*, std::function<void()>> nonAnswers[] = {
                    { "Escape", [box] { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); } },
                    { "close request", [box] { requestClose(box); } },
                    { "reject", [box] { box->reject(); } },
                };
                for (const auto& [name, act] : nonAnswers) {
                    act();
                    QCoreApplication::processEvents();
                    EXPECT_EQ(box->clickedButton(), nullptr) << name << " answered";
                    ASSERT_TRUE(box->isVisible()) << name << " closed the box";
                }
                switch (c.by) {
                case By::ClickYes:
                    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
                    break;
                case By::ClickNo:
                    QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                    break;
                case By::TabThenEnter:
                    QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
                    [[fallthrough]];
                case By::Enter:
                    QTest::keyClick(box->focusWidget(), Qt::Key_Return);
                    break;
                }
            });
        EXPECT_EQ(answer, c.expected);
    }
}

// A box with OK alone has one answer, and Escape or a close request gives it.
TEST_F(MessageBoxes, OkBoxClosesOnEscapeOrACloseRequest)
{
    const struct {
        const char* name;
        std::function<void(QWidget*)> act;
    } cases[] = {
        { "Escape", [](QWidget* box) { QTest::keyClick(box->focusWidget(), Qt::Key_Escape); } },
        { "close request", requestClose },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::QtMessageBoxes boxes;
        std::optional<platform::MsgAnswer> answer;
        testing_support::expectModal(
            [&] {
                answer = boxes.show(QStringLiteral("You gotta enter some numbers for this to work"),
                    QStringLiteral("Uh-Oh"), platform::MsgStyle::Exclamation);
            },
            [&](QWidget* box) {
                ASSERT_TRUE(QTest::qWaitForWindowActive(box));
                c.act(box);
                EXPECT_FALSE(box->isVisible());
            });
        EXPECT_EQ(answer, platform::MsgAnswer::Ok);
    }
}

// Should the window a box stands over go while the box is open, the box goes with it. A question then has no
// answer, which its caller must not take for Yes or No; a box with OK alone answers OK as ever.
TEST_F(MessageBoxes, BoxThatGoesWithItsOwnerLeavesAQuestionUnanswered)
{
    using platform::MsgAnswer;
    using platform::MsgStyle;
    const struct {
        MsgStyle style;
        MsgAnswer expected;
    } cases[] = {
        { MsgStyle::YesNoQuestion, MsgAnswer::Unanswered },
        { MsgStyle::YesNoExclamation, MsgAnswer::Unanswered },
        { MsgStyle::Information, MsgAnswer::Ok },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        auto owner = std::make_unique<QWidget>();
        owner->show();
        owner->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner.get()));
        std::optional<MsgAnswer> answer;
        testing_support::expectModal([&] { answer = askAboutChanges(c.style); },
            [&](QWidget* box) {
                EXPECT_EQ(box->parentWidget(), owner.get());
                owner.reset();
            });
        EXPECT_EQ(answer, c.expected);
    }
}

}
