/*
 * Drives tracker windows and the winner entry dialog as a user would: it opens a game's tracker,
 * clicks named buttons, types into entry boxes and closes the window. It then checks the list
 * text, the tracker file on disk, the saved state in appState and the messages recorded by the
 * fake message box. Answers to questions are set on the fake before the action that asks them, and
 * when no answer is set the tests expect the question to be declined. Modal dialogs are worked
 * from a zero-delay timer that fires inside their event loop.
 */
#include "platform/hints.h"
#include "tracker/entrylist.h"
#include "tracker/winnerentrydialog.h"
#include "trackerfixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

using platform::MsgAnswer;
using platform::MsgStyle;
using platform::PushButton;
using tracker_testing::child;
using tracker_testing::click;
using tracker_testing::entries;
using tracker_testing::listOf;

class TrackerWindowTest : public tracker_testing::WithTrackerWindows {
protected:
    // Runs the Add/Remove dialog of a tracker: `steps` act on it, then it is closed.
    static void withEntryDialog(QWidget* tracker, const char* button, const std::function<void(QWidget*)>& steps)
    {
        // The click blocks in the dialog's modal loop, so the steps are queued on a zero-delay
        // timer that fires inside that loop, acts on the active modal widget and closes it. The
        // ran flag proves the timer fired before the click returned.
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            ran = true;
            steps(dialog);
            dialog->close();
        });
        click(tracker, button);
        EXPECT_TRUE(ran);
    }

    static void type(QWidget* dialog, const char* box, const char* text)
    {
        auto* entry = child<QLineEdit>(dialog, box);
        entry->setText(QString::fromUtf8(text));
        // Return submits the text; WinnerEntryTest shows that it adds one entry and empties the
        // box.
        QTest::keyClick(entry, Qt::Key_Return);
    }

    // Counts only the closing and clear-all questions, which are identified by their title, among
    // everything the fake message box recorded.
    int questions() const
    {
        int n = 0;
        for (const auto& m : fakes.messages->shown)
            n += m.title == QStringLiteral("Just Checking") ? 1 : 0;
        return n;
    }
};

TEST_F(TrackerWindowTest, OpensOnAMissingFileByCreatingItEmpty)
{
    TrackerWindow* window = open(Game::Pick3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pick 3 Tracker"));
    // An empty byte array, rather than "<missing>", shows that the file was created with nothing
    // in it.
    EXPECT_EQ(fileBytes("Pick3.tvx"), QByteArray());
    EXPECT_TRUE(
        listOf(window, "rtxtPick3Stats").contains(QStringLiteral("These are the past Pick 3 Winners as of 06/14/96")));
    EXPECT_FALSE(child<platform::Panel3D>(window, "pnlPick3Modified")->caption().isEmpty());
    EXPECT_EQ(child<PushButton>(window, "cmdPick3Hot")->text(), QStringLiteral("Compile Stats"));

    window->closeWindow();
    EXPECT_TRUE(fakes.messages->shown.empty()) << "nothing changed, nothing asked";
    EXPECT_EQ(appState().Pick3SavedText, "");
}

TEST_F(TrackerWindowTest, AddedWinnersAreShownSavedOldestFirstAndNotAskedAboutAgain)
{
    TrackerWindow* window = open(Game::Pick3);
    withEntryDialog(window, "cmdPick3NewEntry", [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pick 3 Winner Add/Remove"));
        type(dialog, "mskPick3Entry", "123");
        type(dialog, "mskPick3Entry", "045");
    });
    const QString list = listOf(window, "rtxtPick3Stats");
    // Each Pick 3 entry is shown after a newline and leading spaces as its digits joined by
    // dashes, so "123" appears as 1-2-3.
    EXPECT_TRUE(list.contains(QStringLiteral("\n                      1-2-3 ")));
    EXPECT_TRUE(list.contains(QStringLiteral("\n                      0-4-5 ")));

    click(window, "cmdPick3Save");
    // Entries are written in the order they were added, each ended by CR LF. The saved text
    // becomes the list as shown, and closing after the save asks nothing.
    EXPECT_EQ(fileBytes("Pick3.tvx"), QByteArray("123\r\n045\r\n"));
    EXPECT_EQ(appState().Pick3SavedText, list.toStdString());
    window->closeWindow();
    EXPECT_EQ(questions(), 0);
}

TEST_F(TrackerWindowTest, MatrixTrackerNamesItsMatrixEverywhere)
{
    TrackerWindow* window = open(Game::Pick530);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pick 5/30 Tracker"));
    EXPECT_EQ(fileBytes("Pick530.tvx"), QByteArray());
    withEntryDialog(window, "cmdPick5NewEntry", [&](QWidget* dialog) {
        // The Pick 5/30 dialog carries the Pick 5 family's object names, while its caption names
        // the matrix.
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmPick5StatEntry"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pick 5/30 Winner Add/Remove"));
        type(dialog, "mskPick5Entry", "0109121924");
    });
    EXPECT_TRUE(listOf(window, "rtxtPick5Stats").contains(QStringLiteral("Pick 5/30 Winners")));
    EXPECT_EQ((*appState().Pick530Entries)[0], "0109121924");

    // The Yes answer is set before closing, so the save-changes question is answered Yes and the
    // entry is written to the file.
    fakes.messages->answer(MsgAnswer::Yes);
    window->closeWindow();
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(
        fakes.messages->shown[0].prompt, QStringLiteral("There have been changes made. Do you want to save them?"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Just Checking"));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::YesNoQuestion);
    EXPECT_EQ(fileBytes("Pick530.tvx"), QByteArray("0109121924\r\n"));
}

TEST_F(TrackerWindowTest, NoToTheClosingQuestionKeepsTheFile)
{
    writeFile("Pick4.tvx", "1234\r\n");
    TrackerWindow* window = open(Game::Pick4);
    withEntryDialog(window, "cmdPick4NewEntry", [&](QWidget* dialog) { type(dialog, "mskPick4Entry", "9999"); });
    // No answer was set on the fake, so the closing question is declined: there is one question,
    // the file stays as it was and there is no saved text.
    window->closeWindow();
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(fileBytes("Pick4.tvx"), QByteArray("1234\r\n"));
    EXPECT_EQ(appState().Pick4SavedText, "");
}

TEST_F(TrackerWindowTest, ClearAllAsksFirstAndLeavesTheFileUntilSaved)
{
    writeFile("Pick649.tvx", "010203040506\r\n070809101112\r\n");
    TrackerWindow* window = open(13);
    const QString before = listOf(window, "rtxtPick6Stats");

    // Without a set answer the clear-all question is declined, and the list stays as it was.
    click(window, "cmdPick6ClearAll");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral("This will delete all the UNSAVED entries. Do you want to continue?"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Just Checking"));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::YesNoExclamation);
    EXPECT_EQ(listOf(window, "rtxtPick6Stats"), before) << "No changes nothing";

    fakes.messages->answer(MsgAnswer::Yes);
    click(window, "cmdPick6ClearAll");
    // After Yes the entries are cleared in memory only. The file changes only when closing is
    // answered Yes, which saves the empty list as an empty file.
    EXPECT_EQ(tracker::countEntries(*appState().Pick649Entries), 0);
    EXPECT_FALSE(listOf(window, "rtxtPick6Stats").contains(QStringLiteral("01-02-03")));
    EXPECT_EQ(fileBytes("Pick649.tvx"), QByteArray("010203040506\r\n070809101112\r\n"));

    fakes.messages->answer(MsgAnswer::Yes);
    window->closeWindow();
    EXPECT_EQ(fileBytes("Pick649.tvx"), QByteArray());
}

TEST_F(TrackerWindowTest, RestoreAllBringsBackTheFile)
{
    writeFile("Power.tvx", "010203040501\r\n");
    TrackerWindow* window = open(Game::PowerBall);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("PowerBall Tracker"));
    const QString saved = listOf(window, "rtxtPowerStats");
    // A PowerBall entry shows its first five numbers joined by dashes and its last pair in
    // parentheses, so 010203040501 appears as 01-02-03-04-05 (01).
    EXPECT_TRUE(saved.contains(QStringLiteral("01-02-03-04-05 (01)")));
    withEntryDialog(
        window, "cmdPowerNewEntry", [&](QWidget* dialog) { type(dialog, "mskPowerEntry", "454443424145"); });
    EXPECT_NE(listOf(window, "rtxtPowerStats"), saved);

    // Restore reloads the file, so the list and the entries match the file again and closing finds
    // nothing to ask about.
    click(window, "cmdPowerRestoreStats");
    EXPECT_EQ(listOf(window, "rtxtPowerStats"), saved);
    EXPECT_EQ(*appState().PowerEntries, entries({ "010203040501" }));
    window->closeWindow();
    EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(TrackerWindowTest, FailedSaveIsReportedAndClosingStillAsks)
{
    // A folder where the file goes makes every save fail, for root as well.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Pick649.tvx")));
    TrackerWindow* window = open(13);
    auto* date = child<platform::Panel3D>(window, "pnlPick6Modified");
    const QString dateBefore = date->caption();
    withEntryDialog(
        window, "cmdPick6NewEntry", [&](QWidget* dialog) { type(dialog, "mskPick6Entry", "010203040549"); });

    // The save fails on the folder: an exclamation names the file in quotes, the modified date
    // stays the same and the saved text is not updated to match the list.
    click(window, "cmdPick6Save");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Exclamation);
    EXPECT_TRUE(fakes.messages->shown[0].prompt.contains(QStringLiteral("\"Pick649.tvx\"")));
    EXPECT_EQ(date->caption(), dateBefore);
    EXPECT_NE(appState().Pick6SavedText, listOf(window, "rtxtPick6Stats").toStdString());

    fakes.messages->answer(MsgAnswer::Yes);
    // Answering Yes at closing tries the save again. It fails and is reported, yet the window
    // still closes and the folder stays in place.
    window->closeWindow();
    ASSERT_EQ(fakes.messages->shown.size(), 3u) << "the question, then the failure again";
    EXPECT_EQ(fakes.messages->shown[1].title, QStringLiteral("Just Checking"));
    EXPECT_TRUE(fakes.messages->shown[2].prompt.contains(QStringLiteral("\"Pick649.tvx\"")));
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick6Stats")), nullptr);
    EXPECT_TRUE(QFileInfo(QStringLiteral("Pick649.tvx")).isDir());
}

TEST_F(TrackerWindowTest, ReadOnlyFileKeepsItsContentWhenTheSaveFails)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write a read-only file";
    writeFile("Pick649.tvx", "010203040506\r\n");
    // Only the owner may read the file, so for a non-root user the save fails. The cleared list
    // must not reach the file, and the last message must be the failure's exclamation.
    QFile::setPermissions(QStringLiteral("Pick649.tvx"), QFileDevice::ReadOwner);
    TrackerWindow* window = open(13);
    fakes.messages->answer(MsgAnswer::Yes);
    click(window, "cmdPick6ClearAll");
    click(window, "cmdPick6Save");
    EXPECT_EQ(fileBytes("Pick649.tvx"), QByteArray("010203040506\r\n"));
    EXPECT_EQ(fakes.messages->shown.back().style, MsgStyle::Exclamation);
}

TEST_F(TrackerWindowTest, OpensWhereNoFileCanBeMade)
{
    // A current folder that no longer exists: nothing can be created in it, whoever runs the program.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("gone")));
    QDir::setCurrent(QStringLiteral("gone"));
    ASSERT_TRUE(QDir(QStringLiteral("..")).rmdir(QStringLiteral("gone")));

    TrackerWindow* window = open(Game::Pick3);
    ASSERT_NE(window, nullptr);
    // The window still opens: with no file, the modified date stays empty, the list shows its
    // header, and closing is silent.
    EXPECT_TRUE(child<platform::Panel3D>(window, "pnlPick3Modified")->caption().isEmpty());
    EXPECT_TRUE(listOf(window, "rtxtPick3Stats").contains(QStringLiteral("Pick 3 Winners")));
    window->closeWindow();
    EXPECT_TRUE(fakes.messages->shown.empty());
    // Leaves the deleted folder before teardown restores the previous one.
    QDir::setCurrent(QStringLiteral("/"));
}

TEST_F(TrackerWindowTest, OddBytesAndLongLinesOpenAndCloseQuietly)
{
    // The length 6 is given because the first literal holds a NUL: "1", NUL, "2", 0xff, CR and LF
    // make six bytes. A 1 MiB line of sevens follows, then 045 with no line end, which must still
    // show as 0-4-5.
    writeFile("Pick3.tvx",
        QByteArray("1\0"
                   "2\xff\r\n",
            6)
            + QByteArray(1 << 20, '7') + "\r\n045");
    TrackerWindow* window = open(Game::Pick3);
    EXPECT_TRUE(listOf(window, "rtxtPick3Stats").contains(QStringLiteral("0-4-5")));
    window->closeWindow();
    EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(TrackerWindowTest, RightClickCopiesTheWholeList)
{
    writeFile("Pick3.tvx", "123\r\n");
    TrackerWindow* window = open(Game::Pick3);
    auto* list = child<platform::RichTextBox>(window, "rtxtPick3Stats");
    // A left click neither copies nor shows a message; only a right click copies the whole list
    // text and reports that it did so.
    QTest::mouseClick(list->viewport(), Qt::LeftButton);
    EXPECT_TRUE(fakes.messages->shown.empty());
    EXPECT_EQ(fakes.clipboard->text(), QString());

    QTest::mouseClick(list->viewport(), Qt::RightButton);
    EXPECT_EQ(fakes.clipboard->text(), list->text());
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral(" A copy of the Tracker's contents was placed on the clipboard."));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Copy Made"));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Information);
}

TEST_F(TrackerWindowTest, HelpLinesOfEveryControl)
{
    QString line = QStringLiteral("<none>");
    // The hint sink receives each status-bar line, so entering a control records its help line
    // here.
    platform::setHintSink([&](const QString& l) { line = l; });
    TrackerWindow* window = open(Game::Pick3);
    const struct {
        const char* control;
        const char* text;
    } cases[] = {
        { "cmdPick3NewEntry", "Brings up a panel to add or remove the past winning numbers" },
        { "cmdPick3Hot", "Brings up the Stat window that displays a breakdown of the picks" },
        { "cmdPick3High", "Brings up the Find/Highlight panel to search for specific numbers" },
        { "cmdPick3ClearAll",
            "This clears all the visible SAVED entries but doesn't delete them unless the \"Save\" button is clicked" },
        { "cmdPick3ResetStats", "Restore and display the last SAVED entries" },
        { "cmdPick3Save", "Saves your new entries and/or changes" },
        { "rtxtPick3Stats", "Right click this part of the Tracker window to copy the contents to the clipboard" },
        { "pnlPick3Modified", "This is the last date and time this Tracker was modified" },
    };
    for (const auto& c : cases) {
        line = QStringLiteral("<none>");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(child<QWidget>(window, c.control), &enter);
        EXPECT_EQ(line, QString::fromLatin1(c.text)) << c.control;
    }
    // SSPanel1 has no help line, so entering it leaves the last line untouched.
    line = QStringLiteral("<kept>");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(child<QWidget>(window, "SSPanel1"), &enter);
    EXPECT_EQ(line, QStringLiteral("<kept>"));

    window->closeWindow();
    EXPECT_EQ(line, QString()) << "closing empties the status bar";
    TrackerWindow* pick4 = open(Game::Pick4);
    // The same Enter event is reused here. The Pick 4 restore button's line differs in wording
    // from the Pick 3 one.
    QApplication::sendEvent(child<QWidget>(pick4, "cmdPick4RestoreStats"), &enter);
    EXPECT_EQ(line, QStringLiteral("Restore & display the last SAVED entries"));
    // An empty sink is restored so that later hints do not write to this test's local variable
    // after the test ends.
    platform::setHintSink({});
}

TEST_F(TrackerWindowTest, EveryFamilyHasItsOwnControlsInPlace)
{
    const struct {
        int code;
        const char* window;
        const char* caption;
        int width;
        const char* compile;
        const char* find;
        const char* list;
        int listWidth;
    } cases[] = {
        { Game::Pick3, "frmPick3Analyzer", "Pick 3 Tracker", 7815, "cmdPick3Hot", "cmdPick3High", "rtxtPick3Stats",
            6375 },
        { Game::Pick4, "frmPick4Stats", "Pick 4 Tracker", 7815, "cmdPick4Compile", "cmdPick4High", "rtxtPick4Stats",
            6375 },
        { Game::PowerBall, "frmPowerStats", "PowerBall Tracker", 9555, "cmdPowerCompile", "cmdPick6High",
            "rtxtPowerStats", 8115 },
        { 26, "frmPick5Stats", "Pick 5/42 Tracker", 7935, "cmdPick5Compile", "cmdPick5High", "rtxtPick5Stats", 6495 },
        { 16, "frmPick6Stats", "Pick 6/54 Tracker", 9075, "cmdPick6Compile", "cmdPick6High", "rtxtPick6Stats", 7635 },
    };
    // The PowerBall row expects its Find/Highlight button under the Pick 6 name. Each window is
    // closed before the next family opens.
    for (const auto& c : cases) {
        TrackerWindow* window = open(c.code);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(c.window));
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        // Window sizes are in twips, and every family's window is 4335 twips high.
        EXPECT_EQ(window->widthTwips(), c.width);
        EXPECT_EQ(window->heightTwips(), 4335);
        EXPECT_EQ(child<PushButton>(window, c.compile)->text(), QStringLiteral("Compile Stats"));
        EXPECT_EQ(child<PushButton>(window, c.find)->text(), QStringLiteral("Find/Highlight"));
        // The list's pixel width times 15 is compared with its width in twips, which means 15
        // twips per pixel: 6375 twips is a 425-pixel list.
        EXPECT_EQ(child<QWidget>(window, c.list)->width() * 15, c.listWidth);
        window->closeWindow();
    }
}

// Uses the same fixture under its own name, for the tests that work the winner entry dialog
// directly rather than through the tracker's button.
class WinnerEntryTest : public TrackerWindowTest { };

TEST_F(WinnerEntryTest, RejectedEntriesSayWhyAndKeepOrEmptyTheBox)
{
    open(Game::Pick3);
    WinnerEntryDialog dialog(Family::Pick3);
    auto* box = child<QLineEdit>(&dialog, "mskPick3Entry");
    EXPECT_EQ(box->maxLength(), 3);

    // Two digits in a box of three give an Entry Error exclamation, and the text stays in the box
    // for correction.
    box->setText(QStringLiteral("12"));
    click(&dialog, "cmdPick3StatEntryOK");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Exclamation);
    EXPECT_EQ(box->text(), QStringLiteral("12"));

    // A letter is rejected too, and this time the box is emptied.
    box->setText(QStringLiteral("1a3"));
    click(&dialog, "cmdPick3StatEntryOK");
    EXPECT_EQ(box->text(), QString());

    // An empty box gets a different message titled Uh-Oh; none of the three tries added an entry.
    box->setText(QString());
    click(&dialog, "cmdPick3StatEntryOK");
    EXPECT_EQ(fakes.messages->shown.back().title, QStringLiteral("Uh-Oh"));
    EXPECT_EQ(tracker::countEntries(*appState().Pick3Entries), 0);
}

TEST_F(WinnerEntryTest, EnterAddsExactlyOnce)
{
    open(Game::Pick3);
    WinnerEntryDialog dialog(Family::Pick3);
    dialog.show();
    // Return adds "000" once with its leading zeros kept, empties the box and shows no message.
    type(&dialog, "mskPick3Entry", "000");
    EXPECT_EQ(*appState().Pick3Entries, entries({ "000" }));
    EXPECT_EQ(child<QLineEdit>(&dialog, "mskPick3Entry")->text(), QString());
    EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(WinnerEntryTest, AFullListDropsItsOldest)
{
    QByteArray file;
    // The 75 entries 1000 to 1074 fill the list. Adding 9999 drops 1000, so the count stays 75,
    // [0] becomes 1001 and [74] is 9999.
    for (int i = 0; i < 75; ++i)
        file += QByteArray::number(1000 + i) + "\r\n";
    writeFile("Pick4.tvx", file);
    open(Game::Pick4);
    WinnerEntryDialog dialog(Family::Pick4);
    type(&dialog, "mskPick4Entry", "9999");
    const EntryList& list = *appState().Pick4Entries;
    EXPECT_EQ(tracker::countEntries(list), 75);
    EXPECT_EQ(list[0], "1001");
    EXPECT_EQ(list[74], "9999");
}

TEST_F(WinnerEntryTest, RemoveLastAndFirstLeaveTheTypedText)
{
    writeFile("Pick3.tvx", "111\r\n222\r\n333\r\n");
    TrackerWindow* window = open(Game::Pick3);
    WinnerEntryDialog dialog(Family::Pick3);
    auto* box = child<QLineEdit>(&dialog, "mskPick3Entry");
    box->setText(QStringLiteral("456"));
    // Undo removes the newest entry (333) and UndoFirst removes the oldest (111). Neither touches
    // the typed 456, and the tracker list follows each removal.
    click(&dialog, "cmdPick3StatEntryUndo");
    EXPECT_EQ(*appState().Pick3Entries, entries({ "111", "222" }));
    click(&dialog, "cmdPick3UndoFirst");
    EXPECT_EQ(*appState().Pick3Entries, entries({ "222" }));
    EXPECT_EQ(box->text(), QStringLiteral("456"));
    EXPECT_FALSE(listOf(window, "rtxtPick3Stats").contains(QStringLiteral("1-1-1")));
    EXPECT_TRUE(listOf(window, "rtxtPick3Stats").contains(QStringLiteral("2-2-2")));

    // One entry is left: the first UndoFirst removes 222, and the next two removals find the list
    // empty and must show no message. The file is untouched because nothing was saved.
    click(&dialog, "cmdPick3UndoFirst");
    click(&dialog, "cmdPick3UndoFirst");
    click(&dialog, "cmdPick3StatEntryUndo");
    EXPECT_EQ(*appState().Pick3Entries, EntryList {});
    EXPECT_EQ(fileBytes("Pick3.tvx"), QByteArray("111\r\n222\r\n333\r\n"));
    EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(WinnerEntryTest, TallDialogsCarryTheLeadingZeroPanel)
{
    const struct {
        int code;
        Family family;
        const char* box;
        int length;
        bool panel;
    } cases[] = {
        { Game::Pick3, Family::Pick3, "mskPick3Entry", 3, false },
        { Game::Pick4, Family::Pick4, "mskPick4Entry", 4, false },
        { Game::PowerBall, Family::PowerBall, "mskPowerEntry", 12, true },
        { 17, Family::Pick5, "mskPick5Entry", 10, true },
        { 1, Family::Pick6, "mskPick6Entry", 12, true },
    };
    for (const auto& c : cases) {
        // Only the game choice is set and no tracker window is opened. Each dialog is built for
        // its family, and only the PowerBall, Pick 5 and Pick 6 dialogs carry the leading-zero
        // panel.
        appState().GameChoice = static_cast<std::int16_t>(c.code);
        WinnerEntryDialog dialog(c.family);
        EXPECT_EQ(child<QLineEdit>(&dialog, c.box)->maxLength(), c.length);
        auto* panel = dialog.findChild<platform::Panel3D*>(QStringLiteral("SSPanel1"));
        EXPECT_EQ(panel != nullptr, c.panel) << c.box;
        if (panel) {
            EXPECT_EQ(panel->caption(), QStringLiteral("Include a \"0\" in front of single digits"));
        }
    }
}

}
