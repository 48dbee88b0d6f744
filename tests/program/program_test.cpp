#include "support/tempfolder.h"

#include "app/wiring.h"
#include "core/appstate.h"
#include "core/gametable.h"
#include "platform/services.h"
#include "platform/settingsstore.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/widgetservices.h"
#include "shell/programend.h"
#include "shell/sectiontable.h"
#include "shell/ui/farewellwindow.h"
#include "shell/ui/mainwindow.h"
#include "shell/ui/welcomewindow.h"
#include "shell/ui/windowregistry.h"
#include "stats/reports.h"
#include "support/ui/modal.h"
#include "support/ui/widgettest.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

using core::appState;
using core::EntryList;
using core::Family;
using core::gameByCode;
using core::GameRow;
using core::gameTable;
using shell::MDIVaravoreziv;

namespace {

using shell::Section;

// The program as main.cpp wires it, with fakes for the services, started in a folder of its own, and an end of
// the program that is only counted.
class Program : public testing_support::InTempFolderOf<testing_support::WidgetTest> {
protected:
    void SetUp() override
    {
        InTempFolderOf::SetUp();
        shell::setProgramEnd([this] { ++ends; });
        registerSections();
    }
    void TearDown() override
    {
        main.reset();
        InTempFolderOf::TearDown();
    }

    // Starts the main window and lets the welcome window's wait run out, as the user sees it.
    void start()
    {
        main = std::make_unique<MDIVaravoreziv>();
        main->start();
        auto* welcome = shell::findWindowAs<shell::WelcomeWindow>(QStringLiteral("frmWelcome"));
        ASSERT_NE(welcome, nullptr);
        welcome->tmrWelcome_Timer();
    }

    // The program as the fixture's set-up leaves it, then started: for a test that ends it more than once.
    void startAfresh()
    {
        main.reset();
        fakes = testing_support::resetProcessState();
        shell::setProgramEnd([this] { ++ends; });
        registerSections();
        ends = 0;
        start();
    }

    template <typename T> static T* control(const char* window, const char* name)
    {
        platform::ChildWindow* open = shell::findWindow(QString::fromLatin1(window));
        T* found = open ? open->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << window << "." << name;
        return found;
    }
    static void click(const char* window, const char* name)
    {
        if (auto* button = control<QAbstractButton>(window, name))
            QTest::mouseClick(button, Qt::LeftButton);
    }
    static bool isOpen(const char* name) { return shell::findWindow(QString::fromLatin1(name)) != nullptr; }

    // Opens the section's window of a game on that page of the games menu, as the user does.
    void choose(int game, const char* sectionButton, int page = 0)
    {
        control<QTabBar>("frmOpeningChoices", "SSTab1Tabs")->setCurrentIndex(page);
        click("frmOpeningChoices", gameByCode(game)->option);
        click("frmOpeningChoices", sectionButton);
    }

    // Types the key into the focused control as the user would: the main window's menus hear it when the
    // control leaves it to them. A modal window that it opens is noted and closed, so the test goes on.
    QStringList typeKey(Qt::Key key)
    {
        QStringList opened;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened << modal->objectName();
                modal->close();
            }
        });
        watch.start(0);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        if (focus)
            QTest::keyClick(focus, key, Qt::ControlModifier);
        return opened;
    }

    std::unique_ptr<MDIVaravoreziv> main;
    int ends = 0;
};

// The text of an entry box or a multi-line text box.
QString textOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    const auto* text = qobject_cast<const platform::RichTextBox*>(box);
    return text ? text->text() : QString();
}

// Counts the changes to the text of an entry box or a multi-line text box, which the user can edit.
void countChanges(QWidget* box, int& changes)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        EXPECT_FALSE(line->isReadOnly());
        QObject::connect(line, &QLineEdit::textChanged, line, [&changes] { ++changes; });
    } else if (auto* text = qobject_cast<QTextEdit*>(box)) {
        EXPECT_FALSE(text->isReadOnly());
        QObject::connect(text, &QTextEdit::textChanged, text, [&changes] { ++changes; });
    } else {
        ADD_FAILURE() << "not a box the user types in";
    }
}

// Notes of each message box whether the program's window was on the screen, and the welcome window not yet, as it
// came up.
class WindowWatchingBoxes final : public platform::MessageBoxes {
public:
    struct Seen {
        QString prompt;
        bool overMainWindow;
        bool beforeWelcome;
    };

    explicit WindowWatchingBoxes(const std::unique_ptr<MDIVaravoreziv>& main)
        : m_main(main)
    {
    }
    platform::MsgAnswer show(const QString& prompt, const QString&, platform::MsgStyle) override
    {
        seen.push_back(
            { prompt, m_main && m_main->isVisible(), shell::findWindow(QStringLiteral("frmWelcome")) == nullptr });
        return platform::MsgAnswer::Ok;
    }

    std::vector<Seen> seen;

private:
    const std::unique_ptr<MDIVaravoreziv>& m_main;
};

TEST_F(Program, EverySectionWindowOfEveryGameIsOneTheProgramMakes)
{
    for (const GameRow& game : gameTable()) {
        for (const Section section : { Section::Generator, Section::Tracker }) {
            const char* name = shell::sectionWindow(section, game.code);
            SCOPED_TRACE(::testing::Message() << "game " << game.name << ", section " << static_cast<int>(section)
                                              << ", " << (name ? name : "no window"));
            const Family family = game.family;
            // Only these have no window of their own: Custom's generator starts from its set-up dialog.
            const bool none = family == Family::Custom || (section == Section::Tracker && family == Family::Keno);
            EXPECT_EQ(name == nullptr, none);
            if (!name)
                continue;
            appState().GameChoice = static_cast<std::int16_t>(game.code);
            platform::ChildWindow* window = shell::loadWindow(QString::fromLatin1(name));
            ASSERT_NE(window, nullptr) << "no factory makes it";
            EXPECT_EQ(window->objectName(), QString::fromLatin1(name));
            window->closeWindow();
        }
    }
}

TEST_F(Program, GamesMenuGeneratorTrackerStatisticsAndBackToTheGames)
{
    writeFile("Pick3.tvx", "123\r\n456\r\n");
    start();
    ASSERT_TRUE(isOpen("frmOpeningChoices"));

    control<QTabBar>("frmOpeningChoices", "SSTab1Tabs")->setCurrentIndex(0);
    click("frmOpeningChoices", gameByCode(core::Game::Pick3)->option);
    click("frmOpeningChoices", "cmdOptChoiceRandom1");
    EXPECT_EQ(appState().GameChoice, core::Game::Pick3);
    EXPECT_FALSE(isOpen("frmOpeningChoices"));
    EXPECT_TRUE(isOpen("frmPick3"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Number Generator)"));

    QAction* tracker = main->toolbarButton(5);
    ASSERT_TRUE(tracker->isEnabled());
    tracker->trigger();
    ASSERT_TRUE(isOpen("frmPick3Analyzer"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Statistic-Tracker)"));

    auto* compile = control<platform::PushButton>("frmPick3Analyzer", "cmdPick3Hot");
    ASSERT_NE(compile, nullptr);
    EXPECT_EQ(compile->text(), QStringLiteral("Compile Stats"));
    QTest::mouseClick(compile, Qt::LeftButton);
    ASSERT_TRUE(isOpen("frmPick3PrintStats"));
    EntryList list;
    list[0] = "123";
    list[1] = "456";
    const std::string report = stats::statisticsReport(*gameByCode(core::Game::Pick3), list, 0, platform::now());
    EXPECT_FALSE(report.empty());
    EXPECT_EQ(
        control<platform::RichTextBox>("frmPick3PrintStats", "rtxtPick3PS")->text(), QString::fromStdString(report));
    EXPECT_TRUE(fakes.messages->shown.empty());

    QAction* games = main->toolbarButton(9);
    ASSERT_TRUE(games->isEnabled());
    games->trigger();
    EXPECT_TRUE(isOpen("frmOpeningChoices"));
    EXPECT_FALSE(isOpen("frmPick3Analyzer"));
    EXPECT_FALSE(isOpen("frmPick3PrintStats"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar!"));
    EXPECT_EQ(ends, 0);
}

TEST_F(Program, CustomGeneratorComesUpThroughItsSetUp)
{
    start();
    control<QTabBar>("frmOpeningChoices", "SSTab1Tabs")->setCurrentIndex(3);
    click("frmOpeningChoices", gameByCode(core::Game::Custom)->option);
    EXPECT_TRUE(testing_support::expectModal([] { click("frmOpeningChoices", "cmdOptChoiceRandom1"); },
        [this](QWidget* setUp) {
            EXPECT_EQ(setUp->objectName(), QStringLiteral("frmCustomEnter"));
            EXPECT_FALSE(isOpen("frmOpeningChoices"));
            EXPECT_TRUE(fakes.settings->values.find(QStringLiteral("UpperNumber")) == fakes.settings->values.end());
            if (auto* ok = setUp->findChild<QAbstractButton*>(QStringLiteral("cmdCustomOK")))
                QTest::mouseClick(ok, Qt::LeftButton);
        }));
    EXPECT_EQ(appState().GameChoice, core::Game::Custom);
    ASSERT_TRUE(isOpen("frmCustom"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Tarvix Plenar! (Number Generator)"));
    EXPECT_EQ(fakes.settings->values[QStringLiteral("UpperNumber")], QStringLiteral("50"));
    // The generator's own button is off, as are Tracker and Odds, which Custom has not.
    EXPECT_FALSE(main->toolbarButton(4)->isEnabled());
    EXPECT_FALSE(main->toolbarButton(5)->isEnabled());
    EXPECT_FALSE(main->toolbarButton(7)->isEnabled());

    click("frmCustom", "chkCustMultiple");
    click("frmCustom", "cmdCustNumbers");
    ASSERT_TRUE(isOpen("frmCustomMultiple"));
    EXPECT_TRUE(control<platform::RichTextBox>("frmCustomMultiple", "rtxtCustomMultiple")
                    ->text()
                    .startsWith(QStringLiteral("Tarvix Plenar!\n")));
    main->toolbarButton(9)->trigger(); // Games closes both
    EXPECT_FALSE(isOpen("frmCustom"));
    EXPECT_FALSE(isOpen("frmCustomMultiple"));
}

TEST_F(Program, CtrlWStartsTheWordProcessorWhateverWindowIsOpen)
{
    start();
    choose(core::Game::Pick4, "cmdOptChoiceRandom1");
    ASSERT_TRUE(isOpen("frmPick4"));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    fakes.launcher->available = { QStringLiteral("lowriter") };

    EXPECT_TRUE(typeKey(Qt::Key_W).isEmpty());
    EXPECT_EQ(fakes.launcher->started, QStringList { QStringLiteral("lowriter") });
    EXPECT_TRUE(isOpen("frmPick4"));
}

TEST_F(Program, CtrlAAndCtrlCInAListOrReportSelectAndCopyIt)
{
    writeFile("Pick3.tvx", "123\r\n456\r\n");
    start();
    choose(core::Game::Pick3, "cmdOptChoiceTracker1");
    click("frmPick3Analyzer", "cmdPick3Hot");
    ASSERT_TRUE(isOpen("frmPick3PrintStats"));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));

    const struct {
        const char* window;
        const char* box;
    } boxes[] = { { "frmPick3Analyzer", "rtxtPick3Stats" }, { "frmPick3PrintStats", "rtxtPick3PS" } };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        auto* box = control<platform::RichTextBox>(b.window, b.box);
        ASSERT_NE(box, nullptr);
        shell::findWindow(QString::fromLatin1(b.window))->showChild();
        box->setFocus();
        fakes.clipboard->clear();

        EXPECT_TRUE(typeKey(Qt::Key_A).isEmpty()) << "About opened";
        EXPECT_EQ(box->textCursor().selectedText().size(), box->text().size());
        EXPECT_TRUE(typeKey(Qt::Key_C).isEmpty());
        EXPECT_EQ(fakes.clipboard->text(), box->text());
        EXPECT_TRUE(fakes.messages->shown.empty());
        EXPECT_TRUE(fakes.launcher->tried.isEmpty());
    }

    // Away from the text boxes the menus keep their keys.
    control<platform::PushButton>("frmPick3Analyzer", "cmdPick3Save")->setFocus();
    typeKey(Qt::Key_C);
    ASSERT_FALSE(fakes.launcher->tried.isEmpty());
    EXPECT_EQ(fakes.launcher->tried.first(), QStringLiteral("gnome-calculator"));
}

// Ctrl+X is the menu's Exit wherever the focus is in a window of the workspace, in every kind of box the user can
// type in there as in the selections, and it takes nothing out of the box.
TEST_F(Program, CtrlXInAnyBoxOfTheWorkspaceExitsAndCutsNothing)
{
    const struct {
        const char* name;
        std::function<void()> open;
        const char* window;
        const char* box;
        const char* typed; // by the user before the key
    } cases[] = {
        { "selections",
            [this] {
                choose(core::Game::Pick3, "cmdOptChoiceRandom1");
                click("frmPick3", "chkPick3Multiple");
                click("frmPick3", "cmd3dpick3Numbers");
            },
            "frmPick3Multiple", "rtxtPick3Multiple", "" },
        { "digit wheeler", [this] { choose(core::Game::Pick3, "cmdOptChoiceWheeler1"); }, "frmPick3Wheel",
            "msk3Wheel(0)", "7" },
        { "lotto wheeler", [this] { choose(core::Game::PowerBall, "cmdOptChoiceWheeler1"); }, "frmPowerWheel",
            "mskPowerWheel(0)", "12" },
        { "Keno wheeler", [this] { choose(core::Game::Keno, "cmdOptChoiceWheeler1", 3); }, "frmKenoWheel",
            "mskKenoWheel(1)", "12" },
        { "Find/Highlight",
            [this] {
                choose(core::Game::Pick3, "cmdOptChoiceTracker1");
                click("frmPick3Analyzer", "cmdPick3High");
            },
            "frmPick3High", "rtxtPick3Find", "123" },
        { "lucky number", [this] { main->findChild<QAction*>(QStringLiteral("mnuConfigNumber"))->trigger(); },
            "frmLucky", "txtLucky", "7" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startAfresh();
        c.open();
        ASSERT_TRUE(isOpen(c.window));
        auto* box = control<QWidget>(c.window, c.box);
        ASSERT_NE(box, nullptr);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        shell::findWindow(QString::fromLatin1(c.window))->showChild();
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        // What taking the focus left to the event loop (a masked box's typing starts in its first place) runs before
        // the user's first key.
        QCoreApplication::processEvents();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        ASSERT_TRUE(textOf(box).contains(QString::fromLatin1(c.typed)));
        ASSERT_FALSE(textOf(box).trimmed().isEmpty());
        // All of it selected, so that a cut would leave the box empty.
        QMetaObject::invokeMethod(box, "selectAll");
        int changes = 0;
        countChanges(box, changes);

        EXPECT_TRUE(testing_support::expectModal([box] { QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier); },
            [&c](QWidget* farewell) {
                ASSERT_EQ(farewell->objectName(), QStringLiteral("frmThanks"));
                EXPECT_FALSE(isOpen(c.window)) << "the child windows close first";
                static_cast<shell::FarewellWindow*>(farewell)->tmrThanks_Timer();
            }));
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(ends, 1);
    }
}

// On a first start the background colour is the first setting saved, before the window shows; where its folder
// cannot be made, the user hears of it once, over the program's window and before its welcome, not over an empty
// screen.
TEST_F(Program, ASettingsSaveFailingAtTheStartIsToldOverTheWindow)
{
    writeFile("Tarvix", "a file where the settings' folder should be");
    const QString file = QDir::current().filePath(QStringLiteral("Tarvix/Tarvix.conf"));
    platform::services().settings
        = std::make_unique<platform::FileSettingsStore>(QFile::encodeName(file).toStdString());
    fakes.settings = nullptr;
    auto boxes = std::make_unique<WindowWatchingBoxes>(main);
    const std::vector<WindowWatchingBoxes::Seen>& seen = boxes->seen;
    platform::services().messages = std::move(boxes);
    fakes.messages = nullptr;

    start();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].prompt.startsWith(QStringLiteral("The settings could not be saved to \"%1\" (").arg(file)))
        << seen[0].prompt.toStdString();
    EXPECT_TRUE(seen[0].overMainWindow);
    EXPECT_TRUE(seen[0].beforeWelcome);
    // The colour is kept for the run all the same.
    EXPECT_EQ(main->backColor(), QColor(128, 128, 128));

    // A later save that fails as well is not told again.
    main->findChild<QAction*>(QStringLiteral("mnuStatusOff"))->trigger();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(Program, ExitWithUnsavedWinnersWaitsForYesOrNoAndYesSavesThem)
{
    start();
    choose(core::Game::Pick3, "cmdOptChoiceTracker1");
    ASSERT_TRUE(isOpen("frmPick3Analyzer"));
    testing_support::expectModal([] { click("frmPick3Analyzer", "cmdPick3NewEntry"); },
        [](QWidget* dialog) {
            auto* entry = dialog->findChild<QLineEdit*>(QStringLiteral("mskPick3Entry"));
            ASSERT_NE(entry, nullptr);
            entry->setText(QStringLiteral("123"));
            QTest::keyClick(entry, Qt::Key_Return);
            dialog->close();
        });
    // The question as the user meets it, in the system's own message box.
    platform::services().messages = std::make_unique<platform::QtMessageBoxes>();
    fakes.messages = nullptr;

    auto* exit = main->findChild<QAction*>(QStringLiteral("mnuFileExit"));
    ASSERT_NE(exit, nullptr);
    testing_support::expectModals([exit] { exit->trigger(); },
        {
            [this](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Just Checking"));
                EXPECT_EQ(box->text(), QStringLiteral("There have been changes made. Do you want to save them?"));
                ASSERT_TRUE(QTest::qWaitForWindowActive(box));
                QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
                QCoreApplication::processEvents();
                ASSERT_TRUE(box->isVisible()) << "Escape answered";
                QCloseEvent close;
                QCoreApplication::sendEvent(box->windowHandle(), &close);
                QCoreApplication::processEvents();
                ASSERT_TRUE(box->isVisible()) << "the close request answered";
                EXPECT_TRUE(isOpen("frmPick3Analyzer"));
                EXPECT_EQ(ends, 0);
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            },
            [](QWidget* farewell) {
                ASSERT_EQ(farewell->objectName(), QStringLiteral("frmThanks"));
                static_cast<shell::FarewellWindow*>(farewell)->tmrThanks_Timer();
            },
        });
    EXPECT_EQ(fileBytes("Pick3.tvx"), QByteArray("123\r\n"));
    EXPECT_EQ(ends, 1);
}

}
