#include "support/tempfolder.h"

#include "app/wiring.h"
#include "core/appstate.h"
#include "core/gametable.h"
#include "custom/ui/customsetupdialog.h"
#include "generators/ui/constantsdialog.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/programstyle.h"
#include "platform/ui/twips.h"
#include "shell/programend.h"
#include "shell/ui/aboutwindow.h"
#include "shell/ui/disclaimerwindow.h"
#include "shell/ui/farewellwindow.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/windowregistry.h"
#include "support/ui/widgettest.h"
#include "tracker/ui/winnerentrydialog.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTest>

#include <memory>

using core::Family;

namespace {

// How a window's design frames it.
enum class Frame {
    Bare, // no border at all
    NoTitleBar, // a thin fixed dialog border and no title bar: no caption and no control box
    Caption, // a title bar without any button: caption, no control box
    ToolCaption, // a tool window's narrow title bar without any button
    CaptionAndClose, // a title bar with only the close box
};

constexpr Qt::WindowFlags kButtons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint;

bool hasDialogEdge(const QWidget* window)
{
    for (const QFrame* frame : window->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
        if (frame->frameShape() == QFrame::WinPanel && frame->geometry() == window->rect())
            return true;
    }
    return false;
}

// A window of its own with a caption and no buttons gets no frame from the window manager, which would add a close
// button whatever the window asks; it draws the edge and the bar itself, with every control below the bar.
void expectOwnCaption(const QWidget* window, bool tool)
{
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(hasDialogEdge(window));
    const auto* caption = window->findChild<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), window->windowTitle());
    EXPECT_FALSE(caption->text().isEmpty());
    EXPECT_EQ(caption->height(), tool ? 15 : 18);
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* frame = qobject_cast<const QFrame*>(control);
        if (control == caption || (frame && frame->geometry() == window->rect()))
            continue;
        EXPECT_GE(control->y(), caption->geometry().bottom()) << control->objectName().toStdString();
    }
}

// `frameWidget` carries the flags (the sub-window of a child window, the dialog itself); `window` holds the
// controls.
void expectFrame(const QWidget* frameWidget, const QWidget* window, Frame frame)
{
    const Qt::WindowFlags flags = frameWidget->windowFlags();
    // A window of its own says so to the window manager; inside the main window Qt draws the bar itself.
    const bool tool = frameWidget->isWindow()
        ? (flags & Qt::WindowType_Mask) == Qt::Tool
        : frameWidget->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frameWidget)
            < QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, nullptr);
    switch (frame) {
    case Frame::Bare:
    case Frame::NoTitleBar:
        EXPECT_TRUE(flags & Qt::FramelessWindowHint);
        EXPECT_EQ(hasDialogEdge(window), frame == Frame::NoTitleBar);
        break;
    case Frame::Caption:
    case Frame::ToolCaption:
        if (frameWidget->isWindow()) {
            expectOwnCaption(window, frame == Frame::ToolCaption);
            EXPECT_FALSE(flags & kButtons);
            EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, frame == Frame::ToolCaption);
            break;
        }
        EXPECT_FALSE(flags & Qt::FramelessWindowHint);
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint); // only the hints given, none added by default
        EXPECT_FALSE(flags & kButtons);
        EXPECT_EQ(tool, frame == Frame::ToolCaption);
        // The bar is as high as the design's, and the window whole below it.
        EXPECT_EQ(frameWidget->contentsRect().top() - frameWidget->contentsRect().left(),
            frame == Frame::ToolCaption ? platform::kToolTitleHeight : platform::kTitleHeight);
        EXPECT_EQ(frameWidget->contentsRect().size(), window->size());
        break;
    case Frame::CaptionAndClose:
        EXPECT_TRUE(flags & Qt::WindowTitleHint);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        break;
    }
}

class WindowDesign : public testing_support::InTempFolderOf<testing_support::WidgetTest> {
protected:
    void SetUp() override
    {
        InTempFolderOf::SetUp();
        shell::setProgramEnd([] {});
        registerSections();
        main = std::make_unique<shell::MDIVaravoreziv>();
        main->start();
    }
    void TearDown() override
    {
        main.reset();
        InTempFolderOf::TearDown();
    }

    std::unique_ptr<shell::MDIVaravoreziv> main;
};

TEST_F(WindowDesign, ChildWindowsAreFramedAsDesigned)
{
    core::appState().GameChoice = core::Game::Pick3;
    const struct {
        const char* window;
        Frame frame;
    } cases[] = {
        { "frmWelcome", Frame::NoTitleBar },
        { "frmOpeningChoices", Frame::Bare },
        { "frmLucky", Frame::NoTitleBar },
        { "frmCalculate", Frame::NoTitleBar },
        { "frmPick3", Frame::Caption },
        { "frmPick4", Frame::CaptionAndClose },
        { "frmPick3Analyzer", Frame::Caption },
        { "frmPick3Multiple", Frame::ToolCaption },
        { "frmPick3PrintStats", Frame::ToolCaption },
        { "frmPick3High", Frame::ToolCaption },
        { "frmCustom", Frame::Caption },
        { "frmCustomMultiple", Frame::ToolCaption },
        { "frmPick3odds", Frame::ToolCaption },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        platform::ChildWindow* window = shell::showWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->subWindow(), nullptr);
        expectFrame(window->subWindow(), window, c.frame);
    }
}

TEST_F(WindowDesign, WindowsOfTheirOwnAreFramedAsDesigned)
{
    const core::GameRow* pick3 = core::gameByCode(core::Game::Pick3);
    ASSERT_NE(pick3, nullptr);
    const struct {
        const char* name;
        std::unique_ptr<QWidget> window;
        Frame frame;
    } cases[] = {
        { "constants", std::make_unique<generators::ConstantsDialog>(*pick3), Frame::NoTitleBar },
        { "About", std::make_unique<shell::AboutWindow>(nullptr), Frame::NoTitleBar },
        { "farewell", std::make_unique<shell::FarewellWindow>(nullptr), Frame::NoTitleBar },
        { "disclaimer", std::make_unique<shell::DisclaimerWindow>(nullptr), Frame::Caption },
        { "winner entry", std::make_unique<tracker::WinnerEntryDialog>(Family::Pick3), Frame::ToolCaption },
        { "Custom set-up", std::make_unique<custom::CustomSetUpDialog>(), Frame::Caption },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->show(); // the edge follows the window's size once it is shown
        expectFrame(c.window.get(), c.window.get(), c.frame);
    }
}

// The area inside the edge a window draws itself, and under its own title bar: where its twips count from.
QRect insideOf(const QWidget* window)
{
    QRect inside;
    for (const QFrame* frame : window->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
        if (frame->frameShape() == QFrame::WinPanel && frame->geometry() == window->rect())
            inside = frame->contentsRect();
    }
    if (const auto* caption = window->findChild<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly))
        inside.setTop(caption->geometry().bottom() + 1);
    return inside;
}

// The designed size is the inside: the edge lies around it, and every control stands as far from the edge as its
// twips say (none of them covers it).
TEST_F(WindowDesign, WindowsDrawingTheirOwnEdgeKeepTheDesignedInside)
{
    const core::GameRow* power = core::gameByCode(core::Game::PowerBall);
    ASSERT_NE(power, nullptr);
    const struct Design {
        const char* control;
        double left, top, width, height; // the control's corner, the window's inside
    } designs[] = {
        { "Panel3D2", 300, 60, 2835, 1710 },
        { "pnlAboutinstr", 60, 1860, 3630, 4575 },
        { "SSPanel5", 120, 120, 3585, 2070 },
        { "txtSplash", 60, 60, 5790, 2355 },
        { "cmdPowerUndoFirst", 60, 1500, 4110, 2010 },
        { "cmdCustomOK", 1800, 3360, 4755, 3855 },
        { "Frame3D1", 60, 60, 2175, 3675 },
        { "SSPanel1", 0, 0, 3375, 435 },
    };
    const auto expectInside = [](QWidget* window, const Design& d) {
        const QRect inside = insideOf(window);
        EXPECT_EQ(inside.size(), platform::sizeFromTwips(d.width, d.height))
            << "inside " << inside.width() << " x " << inside.height();
        const auto* control = window->findChild<QWidget*>(QString::fromLatin1(d.control));
        ASSERT_NE(control, nullptr);
        const QPoint fromEdge = control->pos() - inside.topLeft();
        EXPECT_EQ(fromEdge, QPoint(platform::toPixels(d.left), platform::toPixels(d.top)))
            << d.control << " at " << fromEdge.x() << ", " << fromEdge.y();
        for (const QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other->objectName() != QStringLiteral("caption") && other->geometry() != window->rect()) {
                EXPECT_TRUE(inside.contains(other->geometry())) << other->objectName().toStdString();
            }
        }
    };

    const struct {
        std::unique_ptr<QWidget> window;
        Design design;
    } ofTheirOwn[] = {
        { std::make_unique<generators::ConstantsDialog>(*power), designs[0] },
        { std::make_unique<shell::AboutWindow>(nullptr), designs[1] },
        { std::make_unique<shell::FarewellWindow>(nullptr), designs[2] },
        { std::make_unique<shell::DisclaimerWindow>(nullptr), designs[3] },
        { std::make_unique<tracker::WinnerEntryDialog>(Family::PowerBall), designs[4] },
        { std::make_unique<custom::CustomSetUpDialog>(), designs[5] },
    };
    for (const auto& c : ofTheirOwn) {
        SCOPED_TRACE(c.window->objectName().toStdString());
        c.window->show();
        expectInside(c.window.get(), c.design);
    }

    const struct {
        const char* window;
        Design design;
    } children[] = {
        { "frmLucky", designs[6] },
        { "frmCalculate", designs[7] },
    };
    for (const auto& c : children) {
        SCOPED_TRACE(c.window);
        platform::ChildWindow* window = shell::showWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        expectInside(window, c.design);
    }
}

// A window opened from the toolbar or a menu answers Enter and Space at once: the focus is on the first control of
// its tab order (or the box the window asks for first).
TEST_F(WindowDesign, EveryWindowOpensWithTheFocusOnItsFirstControl)
{
    core::appState().GameChoice = core::Game::Pick3;
    const struct {
        const char* window;
        const char* focused;
    } children[] = {
        { "frmOpeningChoices", "cmdOptChoiceRandom1" },
        { "frmPick3", "cmd3dpick3Numbers" },
        { "frmPick4", "cmd3dpick4Numbers" },
        { "frmLucky", "cmdLuckyOK" },
        { "frmPick3Analyzer", "cmdPick3NewEntry" },
        { "frmCustom", "cmdCustNumbers" },
    };
    for (const auto& c : children) {
        SCOPED_TRACE(c.window);
        platform::ChildWindow* window = shell::showWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->focusWidget(), nullptr);
        EXPECT_EQ(window->focusWidget()->objectName(), QString::fromLatin1(c.focused));
    }

    const core::GameRow* pick3 = core::gameByCode(core::Game::Pick3);
    ASSERT_NE(pick3, nullptr);
    const struct {
        std::unique_ptr<QWidget> window;
        const char* focused;
    } dialogs[] = {
        { std::make_unique<generators::ConstantsDialog>(*pick3), "mskPick3Constant(0)" },
        { std::make_unique<shell::AboutWindow>(nullptr), "cmdAboutOK" },
        { std::make_unique<shell::DisclaimerWindow>(nullptr), "cmd3dOK" },
        { std::make_unique<tracker::WinnerEntryDialog>(Family::Pick3), "mskPick3Entry" },
        { std::make_unique<custom::CustomSetUpDialog>(), "cmdCustomOK" },
    };
    for (const auto& c : dialogs) {
        SCOPED_TRACE(c.focused);
        c.window->show();
        ASSERT_NE(c.window->focusWidget(), nullptr);
        EXPECT_EQ(c.window->focusWidget()->objectName(), QString::fromLatin1(c.focused));
    }
}

// The controls that Tab visits from the focused one, in order, until the focus comes back to it.
QString tabCycle(QWidget* window)
{
    QStringList names;
    QWidget* start = window->focusWidget();
    if (!start)
        return {};
    names << start->objectName();
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QWidget* now = window->focusWidget();
        if (!now || now == start)
            break;
        names << now->objectName();
    }
    return names.join(QLatin1Char(' '));
}

// Tab goes round a window's own controls in the designed order and skips what the design keeps out of it (check
// boxes, options, keypads, lists and reports).
TEST_F(WindowDesign, TabGoesRoundEachWindowInTheDesignedOrder)
{
    core::appState().GameChoice = core::Game::Pick3;
    const struct {
        const char* window;
        const char* order;
    } cases[] = {
        { "frmOpeningChoices", "cmdOptChoiceRandom1 cmdOptChoiceTracker1 cmdOptChoiceWheeler1" },
        { "frmPick3", "cmd3dpick3Numbers cmdPick3Constants" },
        { "frmLucky", "cmdLuckyOK cmdLuckyDelete cmdLuckyCancel txtLucky" },
        { "frmPick3Analyzer",
            "cmdPick3NewEntry cmdPick3Hot cmdPick3High cmdPick3ClearAll cmdPick3ResetStats cmdPick3Save" },
        { "frmPick3High", "rtxtPick3Find cmdPick3HighlightSearch cmdPick3Highlight cmdPick3HighExit" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        platform::ChildWindow* window = shell::showWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(tabCycle(window).toStdString(), c.order);
        window->closeWindow();
    }
}

QString boxes(const char* name, int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("%1(%2)").arg(QString::fromLatin1(name)).arg(i);
    return names.join(QLatin1Char(' '));
}

// Every wheeler is a window with a caption and no buttons; it opens with the focus in its first number box, and
// Tab goes through the boxes in index order, then the buttons, leaving the constants boxes and bars out.
TEST_F(WindowDesign, WheelersAreFramedAndTabbedAsDesigned)
{
    const struct {
        int game;
        const char* window;
        QString order;
    } cases[] = {
        { core::Game::Pick3, "frmPick3Wheel",
            boxes("msk3Wheel", 0, 5) + QStringLiteral(" cmdPick3WheelCompute cmdPick3WheelStats cmdPick3WheelClear") },
        { core::Game::Pick4, "frmPick4Wheel",
            boxes("msk4Wheel", 0, 5) + QStringLiteral(" cmdPick4WheelCompute cmdPick4WheelStats cmdPick4WheelClear") },
        { core::Game::Pick649, "frmPick6Wheel",
            boxes("msk6Wheel", 0, 17) + QStringLiteral(" cmdPick6WheelCompute cmdPick6WheelStats cmdPick6WheelClear") },
        { core::Game::PowerBall, "frmPowerWheel",
            boxes("mskPowerWheel", 0, 14) + QLatin1Char(' ') + boxes("mskBallWheel", 0, 2)
                + QStringLiteral(" cmdPowerWheelCompute cmdPowerWheelStats cmdPowerWheelClear") },
        { core::Game::Keno, "frmKenoWheel",
            boxes("mskKenoWheel", 1, 12) + QStringLiteral(" cmdKenoWheelCompute cmdKenoWheelClear") },
        { core::Game::Custom, "frmCustomWheel",
            boxes("mskCustomWheel", 1, 15) + QStringLiteral(" cmdCustomWheelCompute cmdCustomWheelClear") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        core::appState().GameChoice = static_cast<std::int16_t>(c.game);
        platform::ChildWindow* window = shell::showWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->subWindow(), nullptr);
        expectFrame(window->subWindow(), window, Frame::Caption);
        EXPECT_EQ(tabCycle(window).toStdString(), c.order.toStdString());
        window->closeWindow();
    }
}

// Escape is a Cancel button's key: the windows that close only through OK stay open, the entry dialog with its
// Close button closes.
TEST_F(WindowDesign, EscapeClosesOnlyAWindowWithACancel)
{
    const struct {
        const char* name;
        std::unique_ptr<QWidget> window;
        bool closes;
    } cases[] = {
        { "About", std::make_unique<shell::AboutWindow>(nullptr), false },
        { "disclaimer", std::make_unique<shell::DisclaimerWindow>(nullptr), false },
        { "winner entry", std::make_unique<tracker::WinnerEntryDialog>(Family::Pick3), true },
        { "Custom set-up", std::make_unique<custom::CustomSetUpDialog>(), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->show();
        QTest::keyClick(c.window->focusWidget() ? c.window->focusWidget() : c.window.get(), Qt::Key_Escape);
        EXPECT_EQ(c.window->isVisible(), !c.closes);
    }
}

// Every control in a frame stands inside the frame's etched line: a caption that would reach past it is fitted
// instead ("Magenta" at the right of the Find panel's "Highlight Color").
TEST_F(WindowDesign, ControlsInAFrameStayInsideItsLine)
{
    const auto expectInsideFrames = [](const QWidget* window) {
        for (const platform::Frame3D* frame : window->findChildren<platform::Frame3D*>()) {
            for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (control->isVisibleTo(frame)) {
                    EXPECT_TRUE(frame->inside().contains(control->geometry()))
                        << frame->objectName().toStdString() << " " << control->objectName().toStdString() << " "
                        << control->x() << "," << control->y() << " " << control->width() << "x" << control->height()
                        << " in " << frame->width() << "x" << frame->height();
                }
            }
        }
    };
    const struct {
        int game;
        const char* window;
    } children[] = {
        { core::Game::Pick3, "frmOpeningChoices" },
        { core::Game::Pick3, "frmPick3High" },
        { core::Game::Pick4, "frmPick4High" },
        { core::Game::PowerBall, "frmPowerHigh" },
        { core::Game::Pick526, "frmPick5High" },
        { core::Game::Pick649, "frmPick6High" },
        { core::Game::Pick649, "frmPick6PrintStats" },
        { core::Game::Keno, "frmKeno" },
        { core::Game::Keno, "frmKenoWheel" },
        { core::Game::Custom, "frmCustom" },
        { core::Game::Custom, "frmCustomWheel" },
        { core::Game::Pick3, "frmLucky" },
    };
    for (const auto& c : children) {
        SCOPED_TRACE(c.window);
        core::appState().GameChoice = static_cast<std::int16_t>(c.game);
        platform::ChildWindow* window = shell::showWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        expectInsideFrames(window);
    }
    custom::CustomSetUpDialog setUp(nullptr);
    setUp.show();
    expectInsideFrames(&setUp);
}

}
