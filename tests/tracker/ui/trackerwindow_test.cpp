#include "platform/lockcalls.h"
#include "platform/savecalls.h"
#include "platform/textfile.h"
#include "platform/ui/hints.h"
#include "shell/ui/sections.h"
#include "tracker/entrylist.h"
#include "tracker/trackerfile.h"
#include "tracker/ui/winnerentrydialog.h"
#include "trackerfixture.h"

#include "support/skip.h"
#include "support/ui/modal.h"

#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <QElapsedTimer>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using core::appState;
using core::EntryList;
using core::Family;
using tracker::TrackerWindow;
using tracker::WinnerEntryDialog;

namespace {

using platform::MsgAnswer;
using platform::MsgStyle;
using platform::PushButton;
using testing_support::child;
using testing_support::click;
using testing_support::entries;
using testing_support::listOf;

class TrackerWindowTest : public testing_support::WithTrackerWindows {
protected:
    // Runs the Add/Remove dialog of a tracker: `steps` act on it, then it is closed.
    static void withEntryDialog(QWidget* tracker, const char* button, const std::function<void(QWidget*)>& steps)
    {
        testing_support::expectModal([&] { click(tracker, button); },
            [&](QWidget* dialog) {
                steps(dialog);
                dialog->close();
            });
    }

    static void type(QWidget* dialog, const char* box, const char* text)
    {
        auto* entry = child<QLineEdit>(dialog, box);
        entry->setText(QString::fromUtf8(text));
        QTest::keyClick(entry, Qt::Key_Return);
    }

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
    TrackerWindow* window = open(core::Game::Pick3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pick 3 Tracker"));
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
    TrackerWindow* window = open(core::Game::Pick3);
    withEntryDialog(window, "cmdPick3NewEntry", [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pick 3 Winner Add/Remove"));
        type(dialog, "mskPick3Entry", "123");
        type(dialog, "mskPick3Entry", "045");
    });
    const QString list = listOf(window, "rtxtPick3Stats");
    EXPECT_TRUE(list.contains(QStringLiteral("\n                      1-2-3 ")));
    EXPECT_TRUE(list.contains(QStringLiteral("\n                      0-4-5 ")));

    click(window, "cmdPick3Save");
    EXPECT_EQ(fileBytes("Pick3.tvx"), QByteArray("123\r\n045\r\n"));
    EXPECT_EQ(appState().Pick3SavedText, list.toStdString());
    window->closeWindow();
    EXPECT_EQ(questions(), 0);
}

TEST_F(TrackerWindowTest, MatrixTrackerNamesItsMatrixEverywhere)
{
    TrackerWindow* window = open(core::Game::Pick530);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pick 5/30 Tracker"));
    EXPECT_EQ(fileBytes("Pick530.tvx"), QByteArray());
    withEntryDialog(window, "cmdPick5NewEntry", [&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmPick5StatEntry"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pick 5/30 Winner Add/Remove"));
        type(dialog, "mskPick5Entry", "0109121924");
    });
    EXPECT_TRUE(listOf(window, "rtxtPick5Stats").contains(QStringLiteral("Pick 5/30 Winners")));
    EXPECT_EQ((*appState().Pick530Entries)[0], "0109121924");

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
    TrackerWindow* window = open(core::Game::Pick4);
    withEntryDialog(window, "cmdPick4NewEntry", [&](QWidget* dialog) { type(dialog, "mskPick4Entry", "9999"); });
    window->closeWindow();
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(fileBytes("Pick4.tvx"), QByteArray("1234\r\n"));
    EXPECT_EQ(appState().Pick4SavedText, "");
}

TEST_F(TrackerWindowTest, ClosingQuestionLeftUnansweredKeepsTheTrackerAndItsWinners)
{
    writeFile("Pick4.tvx", "1234\r\n");
    TrackerWindow* window = open(core::Game::Pick4);
    withEntryDialog(window, "cmdPick4NewEntry", [&](QWidget* dialog) { type(dialog, "mskPick4Entry", "9999"); });
    const QString typed = listOf(window, "rtxtPick4Stats");
    fakes.messages->answer(MsgAnswer::Unanswered);
    EXPECT_FALSE(window->closeWindow());
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick4Stats")), window);
    EXPECT_EQ(listOf(window, "rtxtPick4Stats"), typed);
    EXPECT_EQ(fileBytes("Pick4.tvx"), QByteArray("1234\r\n"));
}

TEST_F(TrackerWindowTest, ClearAllAsksFirstAndLeavesTheFileUntilSaved)
{
    writeFile("Pick649.tvx", "010203040506\r\n070809101112\r\n");
    TrackerWindow* window = open(core::Game::Pick649);
    const QString before = listOf(window, "rtxtPick6Stats");

    click(window, "cmdPick6ClearAll");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral("This will delete all the UNSAVED entries. Do you want to continue?"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Just Checking"));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::YesNoExclamation);
    EXPECT_EQ(listOf(window, "rtxtPick6Stats"), before) << "No changes nothing";

    fakes.messages->answer(MsgAnswer::Yes);
    click(window, "cmdPick6ClearAll");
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
    TrackerWindow* window = open(core::Game::PowerBall);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("PowerBall Tracker"));
    const QString saved = listOf(window, "rtxtPowerStats");
    EXPECT_TRUE(saved.contains(QStringLiteral("01-02-03-04-05 (01)")));
    withEntryDialog(
        window, "cmdPowerNewEntry", [&](QWidget* dialog) { type(dialog, "mskPowerEntry", "454443424145"); });
    EXPECT_NE(listOf(window, "rtxtPowerStats"), saved);

    click(window, "cmdPowerRestoreStats");
    EXPECT_EQ(listOf(window, "rtxtPowerStats"), saved);
    EXPECT_EQ(*appState().PowerEntries, entries({ "010203040501" }));
    window->closeWindow();
    EXPECT_TRUE(fakes.messages->shown.empty());
}

// What stands at a path, so a test can tell that a failed save left it exactly as it was.
QString whatIsAt(const QString& path)
{
    const QFileInfo info(path);
    QString what = info.isSymLink() ? QStringLiteral("link to ") : QString();
    struct stat node { };
    if (::stat(path.toLocal8Bit().constData(), &node) != 0)
        return what + QStringLiteral("nothing");
    if (S_ISDIR(node.st_mode))
        return what + QStringLiteral("folder");
    if (!S_ISREG(node.st_mode))
        return what + QStringLiteral("node");
    QFile file(path);
    return what + (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("?"));
}

// Sets or clears the file's immutable flag; false where the file system or the user cannot.
bool setImmutable(const char* path, bool on)
{
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

bool limitFileSize(rlim_t bytes)
{
    rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// Every way a save can fail, for root as well: each leaves what was there as it was, says so naming the file,
// and claims nothing, so the date stays, and closing still asks.
TEST_F(TrackerWindowTest, FailingSavesKeepTheOldFileAndClaimNothing)
{
    platform::ignoreFileSizeSignal();
    const QString file = QStringLiteral("Pick3.tvx");
    struct Case {
        const char* name;
        std::function<bool()> arm; // false: this user cannot set the case up here
        std::function<void()> disarm; // undoes what would stop the clean-up or the next case
        const char* cannot; // why arm() can fail
    } const cases[] = {
        { "file-size limit 0", [] { return limitFileSize(0); }, [] { limitFileSize(RLIM_INFINITY); },
            "the file-size limit could not be lowered" },
        { "file-size limit 20 bytes", [] { return limitFileSize(20); }, [] { limitFileSize(RLIM_INFINITY); },
            "the file-size limit could not be lowered" },
        { "file that may not change",
            [] {
                if (::geteuid() == 0)
                    return setImmutable("Pick3.tvx", true);
                return QFile::setPermissions(QStringLiteral("Pick3.tvx"), QFileDevice::ReadOwner);
            },
            [] {
                setImmutable("Pick3.tvx", false);
                QFile::setPermissions(QStringLiteral("Pick3.tvx"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            },
            "the file could not be made unwritable (root writes every file but one this file system marks immutable)" },
        // Another copy could not tell this one that it is saving the file.
        { "folder in the lock file's place", [] { return QDir().mkdir(QStringLiteral("Pick3.tvx.lock")); },
            [] { QDir().rmdir(QStringLiteral("Pick3.tvx.lock")); }, "the folder could not be made" },
        { "folder in the file's place",
            [] { return QFile::remove(QStringLiteral("Pick3.tvx")) && QDir().mkdir(QStringLiteral("Pick3.tvx")); },
            [] {}, "the folder could not be made" },
        { "link to a device node",
            [] {
                const bool made = ::mknod("node", S_IFCHR | 0600, makedev(1, 3)) == 0 || ::mkfifo("node", 0600) == 0;
                return made && QFile::remove(QStringLiteral("Pick3.tvx"))
                    && QFile::link(QStringLiteral("node"), QStringLiteral("Pick3.tvx"));
            },
            [] {}, "neither a device node nor a pipe could be made" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.messages->shown.clear();
        writeFile("Pick3.tvx", "123\r\n");
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(QDateTime(QDate(1996, 1, 2), QTime(3, 4)), QFileDevice::FileModificationTime));
        old.close();
        TrackerWindow* window = open(core::Game::Pick3);
        for (const std::string entry : { "456", "789", "012", "345", "678", "901" })
            window->ListWinners(&entry);
        const QString date = child<platform::Panel3D>(window, "pnlPick3Modified")->caption();
        const std::string saved = appState().Pick3SavedText;

        const auto cleanUp = [&] {
            QFile::remove(file);
            QDir().rmdir(file);
            QFile::remove(QStringLiteral("node"));
        };
        if (!c.arm()) {
            testing_support::skipCase(c.name, c.cannot);
            c.disarm();
            window->closeWindow();
            cleanUp();
            continue;
        }
        const QString before = whatIsAt(file);
        click(window, "cmdPick3Save");
        c.disarm();

        EXPECT_EQ(whatIsAt(file), before);
        ASSERT_EQ(fakes.messages->shown.size(), 1u);
        EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Exclamation);
        EXPECT_TRUE(fakes.messages->shown[0].prompt.contains(QStringLiteral("\"Pick3.tvx\"")));
        EXPECT_EQ(child<platform::Panel3D>(window, "pnlPick3Modified")->caption(), date);
        EXPECT_EQ(appState().Pick3SavedText, saved);
        QStringList left = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        left.removeAll(QStringLiteral("node"));
        left.removeAll(file);
        EXPECT_TRUE(left.isEmpty()) << "half-written files left behind: " << left.join(u' ').toStdString();

        window->closeWindow(); // No to the question
        EXPECT_EQ(questions(), 1);
        EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick3Analyzer")), nullptr);
        cleanUp();
    }
}

TEST_F(TrackerWindowTest, ClosingAfterAFailedSaveKeepsTheTrackerOpen)
{
    writeFile("Pick649.tvx", "010203040506\r\n");
    TrackerWindow* window = open(core::Game::Pick649);
    withEntryDialog(
        window, "cmdPick6NewEntry", [&](QWidget* dialog) { type(dialog, "mskPick6Entry", "010203040549"); });
    const QString list = listOf(window, "rtxtPick6Stats");
    ASSERT_TRUE(QFile::remove(QStringLiteral("Pick649.tvx")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Pick649.tvx")));

    // Closing one window and closing all of them (a section switch, the games menu, Exit) stop alike.
    fakes.messages->answer(MsgAnswer::Yes);
    EXPECT_FALSE(window->closeWindow());
    fakes.messages->answer(MsgAnswer::Yes);
    EXPECT_FALSE(shell::CloseAllWindows());
    ASSERT_EQ(shell::findWindow(QStringLiteral("frmPick6Stats")), window);
    EXPECT_EQ(listOf(window, "rtxtPick6Stats"), list);
    ASSERT_EQ(fakes.messages->shown.size(), 4u);
    EXPECT_TRUE(fakes.messages->shown[1].prompt.endsWith(
        QStringLiteral("The file was left as it was. The Tracker stays open so that nothing is lost; to close it "
                       "without saving, answer No when asked to save the changes.")));

    ASSERT_TRUE(QDir().rmdir(QStringLiteral("Pick649.tvx")));
    fakes.messages->answer(MsgAnswer::Yes);
    EXPECT_TRUE(shell::CloseAllWindows());
    EXPECT_EQ(fileBytes("Pick649.tvx"), QByteArray("010203040506\r\n010203040549\r\n"));
}

// A save the system refuses says why in one pair of brackets, and the file stays as it was: a file of another user
// that this user's save could not give back to them says what to do; a folder that takes no new file is named, since
// it is not the file that refused, and a failure that is not the folder's blames no folder.
TEST_F(TrackerWindowTest, ARefusedSaveSaysWhyAndWhatToDo)
{
    const std::string folder = QDir::current().canonicalPath().toStdString();
    // What the system answers a user who is not root.
    const struct {
        const char* name;
        bool anotherUsers; // the file is another user's, which only root can give them
        void (*refuse)(platform::SaveCalls&);
        std::string why;
    } cases[] = {
        { "another user's file", true,
            [](platform::SaveCalls& calls) {
                calls.fchown = [](int, uid_t, gid_t) {
                    errno = EPERM;
                    return -1;
                };
            },
            "its owner and group could not be kept: Operation not permitted; let its owner or an administrator "
            "save it" },
        { "a folder this user may not write in", false,
            [](platform::SaveCalls& calls) {
                calls.open = [](const char*, int, mode_t) {
                    errno = EACCES;
                    return -1;
                };
            },
            "its folder \"" + folder + "\" takes no new file: Permission denied" },
        { "no descriptor left to make the temporary with", false,
            [](platform::SaveCalls& calls) {
                calls.open = [](const char*, int, mode_t) {
                    errno = EMFILE;
                    return -1;
                };
            },
            "Too many open files" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.anotherUsers && ::geteuid() != 0) {
            testing_support::skipCase(c.name, "only root can give a file to another user");
            continue;
        }
        fakes.messages->shown.clear();
        QFile::remove(QStringLiteral("Pick649.tvx"));
        writeFile("Pick649.tvx", "010203040506\r\n");
        ASSERT_TRUE(!c.anotherUsers || ::chown("Pick649.tvx", 1234, 1234) == 0);
        TrackerWindow* window = open(core::Game::Pick649);
        withEntryDialog(
            window, "cmdPick6NewEntry", [&](QWidget* dialog) { type(dialog, "mskPick6Entry", "010203040549"); });

        const platform::SaveCalls system = platform::saveCalls();
        c.refuse(platform::saveCalls());
        click(window, "cmdPick6Save");
        platform::saveCalls() = system;

        ASSERT_EQ(fakes.messages->shown.size(), 1u);
        EXPECT_EQ(fakes.messages->shown[0].prompt.toStdString(),
            "The winners could not be saved to \"Pick649.tvx\" (" + c.why + "). The file was left as it was.");
        EXPECT_EQ(fileBytes("Pick649.tvx"), QByteArray("010203040506\r\n"));
        fakes.messages->answer(MsgAnswer::No);
        window->closeWindow();
    }
}

TEST_F(TrackerWindowTest, AFileThatCannotBeReadIsSaidSoAndNeverSavedOver)
{
    ASSERT_EQ(::mkfifo("Pick649.tvx", 0600), 0);
    QElapsedTimer clock;
    clock.start();
    TrackerWindow* window = open(core::Game::Pick649);
    EXPECT_LT(clock.elapsed(), 10000);
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_TRUE(fakes.messages->shown[0].prompt.startsWith(
        QStringLiteral("The past winners in \"Pick649.tvx\" could not be read (")));

    const std::string entry = "010203040506";
    window->ListWinners(&entry);
    click(window, "cmdPick6Save");
    ASSERT_EQ(fakes.messages->shown.size(), 2u);
    EXPECT_TRUE(
        fakes.messages->shown[1].prompt.contains(QStringLiteral("could not be read when the Tracker loaded it")));
    EXPECT_EQ(whatIsAt(QStringLiteral("Pick649.tvx")), QStringLiteral("node"));

    // Once the file can be read, Restore All reads it and Save may write it again.
    ASSERT_TRUE(QFile::remove(QStringLiteral("Pick649.tvx")));
    writeFile("Pick649.tvx", "010203040506\r\n\r\n111213141516\r\n");
    click(window, "cmdPick6RestoreStats");
    click(window, "cmdPick6Save");
    EXPECT_EQ(fakes.messages->shown.size(), 2u);
    EXPECT_EQ(fileBytes("Pick649.tvx"), QByteArray("010203040506\r\n111213141516\r\n")) << "the blank line alone goes";
    window->closeWindow();
    EXPECT_EQ(questions(), 0);
}

// A current folder that no longer exists: nothing can be created in it, whoever runs the program. The Tracker opens
// without a word; a save says that the folder is gone, by the name it had, and speaks of no file left as it was.
TEST_F(TrackerWindowTest, OpensAndSavesNothingWhereTheFolderIsGone)
{
    const QString gone = QDir::current().canonicalPath() + QStringLiteral("/gone");
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("gone")));
    QDir::setCurrent(QStringLiteral("gone"));
    ASSERT_TRUE(QDir(QStringLiteral("..")).rmdir(QStringLiteral("gone")));

    TrackerWindow* window = open(core::Game::Pick3);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(child<platform::Panel3D>(window, "pnlPick3Modified")->caption().isEmpty());
    EXPECT_TRUE(listOf(window, "rtxtPick3Stats").contains(QStringLiteral("Pick 3 Winners")));
    EXPECT_TRUE(fakes.messages->shown.empty());
    const std::string entry = "123";
    window->ListWinners(&entry);
    click(window, "cmdPick3Save");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral("The winners could not be saved to \"Pick3.tvx\" (its folder \"%1\" no longer exists).")
            .arg(gone));
    fakes.messages->answer(MsgAnswer::No);
    window->closeWindow();
    QDir::setCurrent(QStringLiteral("/"));
}

TEST_F(TrackerWindowTest, OddBytesOpenAndCloseQuietly)
{
    writeFile("Pick3.tvx",
        QByteArray("1\0"
                   "2\xff\r\n",
            6)
            + "045");
    TrackerWindow* window = open(core::Game::Pick3);
    EXPECT_TRUE(listOf(window, "rtxtPick3Stats").contains(QStringLiteral("0-4-5")));
    window->closeWindow();
    EXPECT_TRUE(fakes.messages->shown.empty());
}

// Taking the part of the file that fits would make a save drop the winners after it without a word.
TEST_F(TrackerWindowTest, AFileLongerThanATrackerFileIsSaidSoAndKept)
{
    const QByteArray bytes = QByteArray(9 << 20, '7') + "\r\n010203040506\r\n111213141516\r\n212223242526\r\n";
    writeFile("Pick649.tvx", bytes);
    TrackerWindow* window = open(core::Game::Pick649);
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral("The past winners in \"Pick649.tvx\" could not be read (it is longer than a tracker file can "
                       "be). The Tracker starts with an empty list, and Save will leave that file as it is."));

    click(window, "cmdPick6Save");
    ASSERT_EQ(fakes.messages->shown.size(), 2u);
    EXPECT_TRUE(
        fakes.messages->shown[1].prompt.contains(QStringLiteral("could not be read when the Tracker loaded it")));
    EXPECT_TRUE(fileBytes("Pick649.tvx") == bytes);
    window->closeWindow();
}

// A file kept up by hand past the 75 winners the Tracker keeps: the list holds its oldest 75, so a save would drop
// the newest. No save writes it, the one at a close included, and the Tracker stays open with what was typed; each
// refusal holds in the state it is given in. Winners count, not lines.
TEST_F(TrackerWindowTest, AFileOfMoreWinnersThanTheTrackerKeepsIsSaidSoAndKept)
{
    // 76 winners on 75 lines, the newest two on the last.
    QByteArray bytes;
    for (int i = 0; i < 74; ++i)
        bytes += QByteArray::number(100 + i) + "\r\n";
    bytes += "174,175\r\n";
    writeFile("Pick3.tvx", bytes);
    TrackerWindow* window = open(core::Game::Pick3);
    EXPECT_EQ(tracker::countEntries(*appState().Pick3Entries), 75);
    EXPECT_TRUE(listOf(window, "rtxtPick3Stats").contains(QStringLiteral("1-7-4")));
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral("\"Pick3.tvx\" in the folder \"%1\" holds more winners than the Tracker keeps (75). The oldest "
                       "75 are shown and the newest are not, so Save will leave that file as it is, and winners added "
                       "now cannot be saved to it. To save to it again, delete its oldest winners, at the top of the "
                       "file, until at most 75 are left, then click \"Restore All\".")
            .arg(QDir::currentPath()));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Exclamation);

    const QString refused = QStringLiteral(
        "The winners were not saved: \"Pick3.tvx\" held more winners than the Tracker keeps (75) when the Tracker "
        "loaded it, so the list shown lacks the file's newest winners, and saving would replace all the file holds "
        "with that list. The file was left as it was. To save to it again, delete its oldest winners, at the top of "
        "the file, until at most 75 are left, then click \"Restore All\" to load it again.");
    // Once the file holds no more than the Tracker keeps, only reading it again is left to do.
    const QString refusedSinceCut = refused.left(refused.indexOf(QStringLiteral(" To save to it again")))
        + QStringLiteral(" It now holds at most 75 winners, so all that is left to do is to click \"Restore All\" to "
                         "load it again.");
    const QString staysOpen = QStringLiteral(" The Tracker stays open so that nothing is lost; to close it without "
                                             "saving, answer No when asked to save the changes.");
    const auto add999 = [&] {
        withEntryDialog(window, "cmdPick3NewEntry", [&](QWidget* dialog) { type(dialog, "mskPick3Entry", "999"); });
    };
    const struct {
        const char* name;
        std::function<void()> before;
        bool closing; // saved through the closing question of Exit, the games menu or a section switch
        const QString& told;
    } cases[] = {
        { "a winner added", add999, false, refused },
        { "the list cleared",
            [&] {
                fakes.messages->answer(MsgAnswer::Yes);
                click(window, "cmdPick3ClearAll");
            },
            false, refused },
        { "at a close", [&] { fakes.messages->answer(MsgAnswer::Yes); }, true, refused },
        // What the notice asks for, done after the load: the Tracker still holds what it read then.
        { "the oldest winner deleted by hand since", [&] { writeFile("Pick3.tvx", bytes.mid(5)); }, false,
            refusedSinceCut },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.messages->shown.clear();
        c.before();
        const QByteArray file = fileBytes("Pick3.tvx");
        const std::size_t asked = fakes.messages->shown.size();
        if (c.closing) {
            EXPECT_FALSE(shell::CloseAllWindows());
        } else {
            click(window, "cmdPick3Save");
        }
        EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick3Analyzer")), window);
        ASSERT_EQ(fakes.messages->shown.size(), asked + (c.closing ? 2 : 1));
        EXPECT_EQ(
            fakes.messages->shown.back().prompt.toStdString(), (c.closing ? c.told + staysOpen : c.told).toStdString());
        EXPECT_TRUE(fileBytes("Pick3.tvx") == file);
    }

    // Read again once at most 75 are left, the file takes the list: its newest winners and the one added.
    click(window, "cmdPick3ResetStats");
    add999();
    fakes.messages->shown.clear();
    click(window, "cmdPick3Save");
    EXPECT_TRUE(fakes.messages->shown.empty());
    QByteArray kept;
    for (int i = 2; i < 76; ++i)
        kept += QByteArray::number(100 + i) + "\r\n";
    EXPECT_TRUE(fileBytes("Pick3.tvx") == kept + "999\r\n");
    window->closeWindow();
}

// The file rewritten after the Tracker read it, by hand or by another copy of the program: a save replaces it at once
// only where nothing the list lacks would be lost, never where it cannot be read or holds more winners than the
// Tracker keeps, and otherwise on the user's Yes alone, which holds for what the file held when asked. A change that
// lands while the question waits, or while the save is flushed (another copy's save), is asked about in turn; a copy
// that holds the file's lock all the while is waited on, then named. The lock is held beside the file the save writes
// until the new file is in place, and whatever another program put in the lock file's place is left as it was. What
// a save wrote is what the Tracker knows from then on, and it leaves no file of its own behind.
TEST_F(TrackerWindowTest, ASaveAsksBeforeReplacingAFileChangedSinceTheLoad)
{
    const auto winners = [](int first, int count) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += QByteArray::number(first + i) + "\r\n";
        return bytes;
    };
    const QByteArray read = winners(100, 10);
    const QByteArray list = read + "999\r\n";
    const QString question
        = QStringLiteral("\"Pick3.tvx\" has changed since the Tracker read or saved it. Saving replaces "
                         "all it holds now with the list shown. Do you want to save anyway?");
    const QString closing = QStringLiteral("There have been changes made. Do you want to save them?");
    const QString atClose
        = QStringLiteral(" If not, the Tracker stays open; to close it without saving, answer No when "
                         "asked to save the changes.");
    const QString notSaved = QStringLiteral("The winners were not saved: \"Pick3.tvx\" has changed since the Tracker "
                                            "read or saved it and ");
    const QString pick4 = QDir::current().filePath(QStringLiteral("Pick4.tvx"));
    const QString lock = QStringLiteral("Pick3.tvx.lock");
    const QString lockShown = QDir::current().canonicalPath() + QStringLiteral("/Pick3.tvx.lock");
    // Another copy of the program in the midst of its save of the file.
    std::optional<int> lockOfAnotherCopy;
    // What another program put in the lock file's place, which no save may take or remove.
    std::optional<QString> othersLock;
    const auto lockOfAnotherProgram = [&] {
        writeFile("Pick3.tvx.lock", "pid 4242 of another tool\n");
        othersLock = whatIsAt(lock);
    };
    // Another copy's save, started while this one's is under way: it must find the lock of the file `name` held.
    const auto anotherCopySaves = [&](const char* name) {
        return [&, name] {
            const QByteArray now = fileBytes(name);
            const tracker::TrackerSave other
                = tracker::saveTrackerFile(name, entries({ "555" }), tracker::digestOf(now.toStdString()));
            EXPECT_FALSE(other.written) << "saved while the first save held the lock";
            EXPECT_TRUE(other.locked);
            EXPECT_TRUE(fileBytes(name) == now);
        };
    };
    static bool linkAtTheLock; // put in the lock file's place right before it is made
    const auto holdTheLock = [&] {
        const int fd = ::open("Pick3.tvx.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        lockOfAnotherCopy = fd;
    };
    enum class When { Never, AtTheQuestion, AtTheFlush, AtTheRename };
    const struct {
        const char* name;
        std::function<void()> change; // after the load
        std::vector<MsgAnswer> answers;
        bool closing; // saved through the closing question instead of Save
        QStringList prompts; // of the boxes shown
        std::optional<QByteArray> written; // none: the file stays as the last change left it
        When when = When::Never; // when `again` changes the file once more, during the save
        std::function<void()> again = {};
    } cases[] = {
        { "touched only",
            [&] {
                QFile file(QStringLiteral("Pick3.tvx"));
                ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                ASSERT_TRUE(
                    file.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
            },
            {}, false, {}, list },
        { "removed", [] { ASSERT_TRUE(QFile::remove(QStringLiteral("Pick3.tvx"))); }, {}, false, {}, list },
        { "grown to 100 winners", [&] { writeFile("Pick3.tvx", winners(300, 100)); }, {}, false,
            { notSaved
                + QStringLiteral(
                    "now holds more winners than the Tracker keeps (75), and saving would replace them all "
                    "with the list shown. The file was left as it was.") },
            std::nullopt },
        // As many as the Tracker keeps, which is no more: asked about as any other change.
        { "grown to 75 winners", [&] { writeFile("Pick3.tvx", winners(300, 75)); }, { MsgAnswer::Yes }, false,
            { question }, list },
        // As the load refuses it, so does the save.
        { "a line too long to read", [&] { writeFile("Pick3.tvx", QByteArray(2000, '7') + "\r\n"); }, {}, false,
            { notSaved
                + QStringLiteral("could not be read (it is longer than a tracker file can be), and saving would "
                                 "replace the winners stored in it. The file was left as it was.") },
            std::nullopt },
        { "a folder in its place",
            [] {
                ASSERT_TRUE(QFile::remove(QStringLiteral("Pick3.tvx")) && QDir().mkdir(QStringLiteral("Pick3.tvx")));
            },
            {}, false,
            { notSaved
                + QStringLiteral("could not be read (Is a directory), and saving would replace the winners stored in "
                                 "it. The file was left as it was.") },
            std::nullopt },
        { "10 other winners, No", [&] { writeFile("Pick3.tvx", winners(200, 10)); }, { MsgAnswer::No }, false,
            { question }, std::nullopt },
        { "10 other winners, Yes", [&] { writeFile("Pick3.tvx", winners(200, 10)); }, { MsgAnswer::Yes }, false,
            { question }, list },
        { "10 other winners, Yes at a close", [&] { writeFile("Pick3.tvx", winners(200, 10)); },
            { MsgAnswer::Yes, MsgAnswer::Yes }, true, { closing, question + atClose }, list },
        // The window stays, with the winners typed.
        { "10 other winners, No at a close", [&] { writeFile("Pick3.tvx", winners(200, 10)); },
            { MsgAnswer::Yes, MsgAnswer::No }, true, { closing, question + atClose }, std::nullopt },
        // The Yes was for the winners shown when asked, not for these.
        { "changed again while asked", [&] { writeFile("Pick3.tvx", winners(200, 10)); },
            { MsgAnswer::Yes, MsgAnswer::No }, false, { question, question }, std::nullopt, When::AtTheQuestion,
            [&] { writeFile("Pick3.tvx", winners(400, 10)); } },
        // Another copy's save, landing before the new file takes the old one's place.
        { "saved by another copy during the flush", [] {}, { MsgAnswer::No }, false, { question }, std::nullopt,
            When::AtTheFlush, [&] { writeFile("Pick3.tvx", winners(200, 10)); } },
        { "saved by another copy during the flush, Yes", [] {}, { MsgAnswer::Yes }, false, { question }, list,
            When::AtTheFlush, [&] { writeFile("Pick3.tvx", winners(200, 10)); } },
        // Written into while the save holds it: no longer the save's to remove.
        { "another program's text in the lock file during the flush", [] {}, {}, false, {}, list, When::AtTheFlush,
            lockOfAnotherProgram },
        { "another copy saving as the new file takes the old one's place", [] {}, {}, false, {}, list,
            When::AtTheRename, anotherCopySaves("Pick3.tvx") },
        // Guarded by the compares alone, as before there were locks.
        { "a disk that keeps no locks",
            [] {
                platform::lockCalls().flock = [](int, int) {
                    errno = ENOLCK;
                    return -1;
                };
            },
            {}, false, {}, list },
        { "another copy holding the lock", holdTheLock, {}, false,
            { QStringLiteral("The winners were not saved: another copy of the program is saving \"Pick3.tvx\" "
                             "(another program holds its lock). The file was left as it was. Save again in a "
                             "moment, and you will be asked before what it saved is replaced.") },
            std::nullopt },
        // Another program's, which it may be using: named, and left as it was.
        { "a lock file holding text", lockOfAnotherProgram, {}, false,
            { QStringLiteral("The winners could not be saved to \"Pick3.tvx\" (its lock file \"%1\" is not empty, so "
                             "another program may be using it; if none is, that file can be deleted). The file was "
                             "left as it was.")
                    .arg(lockShown) },
            std::nullopt },
        // Followed, it would make the file it leads to.
        { "a link to a missing file put in the lock file's place as it is made",
            [&] {
                othersLock = QStringLiteral("link to nothing");
                linkAtTheLock = true;
                platform::lockCalls().open = [](const char* path, int flags, mode_t mode) {
                    if (std::exchange(linkAtTheLock, false)) {
                        EXPECT_EQ(::symlink("made.tvx", path), 0);
                    }
                    return ::open(path, flags, mode);
                };
            },
            {}, false,
            { QStringLiteral("The winners could not be saved to \"Pick3.tvx\" (its lock file \"%1\" is not a regular "
                             "file). The file was left as it was.")
                    .arg(lockShown) },
            std::nullopt },
        // The save would write the file the link leads to, which the question must name, and takes the lock beside
        // that file, where another copy saving it under its own name looks.
        { "a link to another tracker file",
            [&] {
                writeFile("Pick4.tvx", winners(2000, 10));
                ASSERT_TRUE(QFile::remove(QStringLiteral("Pick3.tvx")));
                ASSERT_TRUE(QFile::link(QStringLiteral("Pick4.tvx"), QStringLiteral("Pick3.tvx")));
            },
            { MsgAnswer::Yes }, false,
            { QStringLiteral(
                "\"Pick3.tvx\" has changed since the Tracker read or saved it, and it is a link to \"%1\": "
                "saving replaces all that file holds now with the list shown. Do you want to save "
                "anyway?")
                    .arg(pick4) },
            list, When::AtTheRename, anotherCopySaves("Pick4.tvx") },
    };
    static std::function<void()> duringTheSave;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.messages->shown.clear();
        QFile::remove(QStringLiteral("Pick3.tvx"));
        QFile::remove(QStringLiteral("Pick4.tvx"));
        QFile::remove(QStringLiteral("Pick3.tvx.lock"));
        othersLock.reset();
        QDir().rmdir(QStringLiteral("Pick3.tvx"));
        writeFile("Pick3.tvx", read);
        TrackerWindow* window = open(core::Game::Pick3);
        const std::string entry = "999";
        window->ListWinners(&entry);
        const std::string shown = listOf(window, "rtxtPick3Stats").toStdString();
        const platform::LockCalls lockSystem = platform::lockCalls();
        c.change();
        QString changed = whatIsAt(QStringLiteral("Pick3.tvx"));
        const auto changeAgain = [&] {
            c.again();
            changed = whatIsAt(QStringLiteral("Pick3.tvx"));
        };
        bool asked = false;
        if (c.when == When::AtTheQuestion) {
            fakes.messages->onShow = [&](const testing_support::ShownMessage& box) {
                if (box.prompt == question && !std::exchange(asked, true))
                    changeAgain();
            };
        }
        const platform::SaveCalls system = platform::saveCalls();
        if (c.when == When::AtTheFlush) {
            duringTheSave = changeAgain;
            platform::saveCalls().fsync = [](int fd) {
                if (const auto change = std::exchange(duringTheSave, nullptr))
                    change();
                return ::fsync(fd);
            };
        }
        if (c.when == When::AtTheRename) {
            duringTheSave = changeAgain;
            platform::saveCalls().rename = [](const char* from, const char* to) {
                if (const auto change = std::exchange(duringTheSave, nullptr))
                    change();
                return ::rename(from, to);
            };
        }
        for (const MsgAnswer answer : c.answers)
            fakes.messages->answer(answer);
        if (c.closing) {
            EXPECT_EQ(window->closeWindow(), c.written.has_value());
        } else {
            click(window, "cmdPick3Save");
        }
        platform::saveCalls() = system;
        platform::lockCalls() = lockSystem;
        fakes.messages->onShow = nullptr;
        if (lockOfAnotherCopy) {
            // Let go as a copy of the program does: the file removed while the lock is still held.
            ::unlink("Pick3.tvx.lock");
            ::close(*std::exchange(lockOfAnotherCopy, std::nullopt));
        }

        QStringList prompts;
        for (const auto& m : fakes.messages->shown) {
            prompts << m.prompt;
            // Enter, or a hasty click, must not replace what the user has not seen.
            if (m.prompt.startsWith(QStringLiteral("\"Pick3.tvx\" has changed"))) {
                EXPECT_EQ(m.style, MsgStyle::YesNoExclamation) << "No the default";
            }
        }
        EXPECT_EQ(prompts.join(u'|').toStdString(), c.prompts.join(u'|').toStdString());
        if (c.written) {
            EXPECT_TRUE(fileBytes("Pick3.tvx") == *c.written);
        } else {
            EXPECT_EQ(whatIsAt(QStringLiteral("Pick3.tvx")), changed);
        }
        EXPECT_EQ(whatIsAt(lock), othersLock.value_or(QStringLiteral("nothing")))
            << "the save's lock file goes with it, and another program's stays";
        QFile::remove(lock);
        QStringList left = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const char* known : { "Pick3.tvx", "Pick4.tvx" })
            left.removeAll(QString::fromLatin1(known));
        EXPECT_TRUE(left.isEmpty()) << "left behind by the save: " << left.join(u' ').toStdString();
        if (c.closing) {
            EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick3Analyzer")) == window, !c.written.has_value());
            if (!c.written)
                window->closeWindow(); // No to the first question
            continue;
        }
        EXPECT_EQ(appState().Pick3SavedText == shown, c.written.has_value()) << "what closing asks about";
        if (c.written) {
            // The Tracker knows the bytes it wrote: saving again asks nothing.
            window->ListWinners(&entry);
            click(window, "cmdPick3Save");
            EXPECT_EQ(fakes.messages->shown.size(), std::size_t(prompts.size()));
            EXPECT_TRUE(fileBytes("Pick3.tvx") == *c.written + "999\r\n");
        }
        window->closeWindow(); // No, where it asks
    }
}

// A quoted entry of a hand-edited file may hold a line end: the list shows it on its own line, as a blank, and a
// save writes the entry back as it was.
TEST_F(TrackerWindowTest, AnEntryHoldingALineEndKeepsTheListToNineteenLines)
{
    const QByteArray file("\"12\r\n3\"\r\n045\r\n");
    writeFile("Pick3.tvx", file);
    TrackerWindow* window = open(core::Game::Pick3);
    EXPECT_EQ((*appState().Pick3Entries)[0], "12\r\n3");
    auto* list = child<platform::RichTextBox>(window, "rtxtPick3Stats");
    EXPECT_EQ(list->document()->blockCount(), 19);
    const QStringList lines = list->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[4], QString(22, QLatin1Char(' ')) + QStringLiteral("12  3") + QString(52, QLatin1Char(' ')));
    EXPECT_EQ(lines[5], QString(22, QLatin1Char(' ')) + QStringLiteral("0-4-5") + QString(52, QLatin1Char(' ')));

    click(window, "cmdPick3Save");
    EXPECT_EQ(fileBytes("Pick3.tvx"), file);
    window->closeWindow();
    EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(TrackerWindowTest, RightClickCopiesTheWholeList)
{
    writeFile("Pick3.tvx", "123\r\n");
    TrackerWindow* window = open(core::Game::Pick3);
    auto* list = child<platform::RichTextBox>(window, "rtxtPick3Stats");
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
    platform::setHintSink([&](const QString& l) { line = l; });
    TrackerWindow* window = open(core::Game::Pick3);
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
    line = QStringLiteral("<kept>");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(child<QWidget>(window, "SSPanel1"), &enter);
    EXPECT_EQ(line, QStringLiteral("<kept>"));

    window->closeWindow();
    EXPECT_EQ(line, QString()) << "closing empties the status bar";
    TrackerWindow* pick4 = open(core::Game::Pick4);
    QApplication::sendEvent(child<QWidget>(pick4, "cmdPick4RestoreStats"), &enter);
    EXPECT_EQ(line, QStringLiteral("Restore & display the last SAVED entries"));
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
        { core::Game::Pick3, "frmPick3Analyzer", "Pick 3 Tracker", 7815, "cmdPick3Hot", "cmdPick3High",
            "rtxtPick3Stats", 6375 },
        { core::Game::Pick4, "frmPick4Stats", "Pick 4 Tracker", 7815, "cmdPick4Compile", "cmdPick4High",
            "rtxtPick4Stats", 6375 },
        { core::Game::PowerBall, "frmPowerStats", "PowerBall Tracker", 9555, "cmdPowerCompile", "cmdPick6High",
            "rtxtPowerStats", 8115 },
        { core::Game::Pick542, "frmPick5Stats", "Pick 5/42 Tracker", 7935, "cmdPick5Compile", "cmdPick5High",
            "rtxtPick5Stats", 6495 },
        { core::Game::Pick654, "frmPick6Stats", "Pick 6/54 Tracker", 9075, "cmdPick6Compile", "cmdPick6High",
            "rtxtPick6Stats", 7635 },
    };
    for (const auto& c : cases) {
        TrackerWindow* window = open(c.code);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(c.window));
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(window->widthTwips(), c.width);
        EXPECT_EQ(window->heightTwips(), 4335);
        EXPECT_EQ(child<PushButton>(window, c.compile)->text(), QStringLiteral("Compile Stats"));
        EXPECT_EQ(child<PushButton>(window, c.find)->text(), QStringLiteral("Find/Highlight"));
        EXPECT_EQ(child<QWidget>(window, c.list)->width() * 15, c.listWidth);
        window->closeWindow();
    }
}

class WinnerEntryTest : public TrackerWindowTest { };

TEST_F(WinnerEntryTest, RejectedEntriesSayWhyAndKeepOrEmptyTheBox)
{
    open(core::Game::Pick3);
    WinnerEntryDialog dialog(Family::Pick3);
    auto* box = child<QLineEdit>(&dialog, "mskPick3Entry");
    EXPECT_EQ(box->maxLength(), 3);

    box->setText(QStringLiteral("12"));
    click(&dialog, "cmdPick3StatEntryOK");
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Exclamation);
    EXPECT_EQ(box->text(), QStringLiteral("12"));

    box->setText(QStringLiteral("1a3"));
    click(&dialog, "cmdPick3StatEntryOK");
    EXPECT_EQ(box->text(), QString());

    box->setText(QString());
    click(&dialog, "cmdPick3StatEntryOK");
    EXPECT_EQ(fakes.messages->shown.back().title, QStringLiteral("Uh-Oh"));
    EXPECT_EQ(tracker::countEntries(*appState().Pick3Entries), 0);
}

TEST_F(WinnerEntryTest, EnterAddsExactlyOnce)
{
    open(core::Game::Pick3);
    WinnerEntryDialog dialog(Family::Pick3);
    dialog.show();
    type(&dialog, "mskPick3Entry", "000");
    EXPECT_EQ(*appState().Pick3Entries, entries({ "000" }));
    EXPECT_EQ(child<QLineEdit>(&dialog, "mskPick3Entry")->text(), QString());
    EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(WinnerEntryTest, AFullListDropsItsOldest)
{
    QByteArray file;
    for (int i = 0; i < 75; ++i)
        file += QByteArray::number(1000 + i) + "\r\n";
    writeFile("Pick4.tvx", file);
    open(core::Game::Pick4);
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
    TrackerWindow* window = open(core::Game::Pick3);
    WinnerEntryDialog dialog(Family::Pick3);
    auto* box = child<QLineEdit>(&dialog, "mskPick3Entry");
    box->setText(QStringLiteral("456"));
    click(&dialog, "cmdPick3StatEntryUndo");
    EXPECT_EQ(*appState().Pick3Entries, entries({ "111", "222" }));
    click(&dialog, "cmdPick3UndoFirst");
    EXPECT_EQ(*appState().Pick3Entries, entries({ "222" }));
    EXPECT_EQ(box->text(), QStringLiteral("456"));
    EXPECT_FALSE(listOf(window, "rtxtPick3Stats").contains(QStringLiteral("1-1-1")));
    EXPECT_TRUE(listOf(window, "rtxtPick3Stats").contains(QStringLiteral("2-2-2")));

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
        { core::Game::Pick3, Family::Pick3, "mskPick3Entry", 3, false },
        { core::Game::Pick4, Family::Pick4, "mskPick4Entry", 4, false },
        { core::Game::PowerBall, Family::PowerBall, "mskPowerEntry", 12, true },
        { core::Game::Pick526, Family::Pick5, "mskPick5Entry", 10, true },
        { core::Game::Pick625, Family::Pick6, "mskPick6Entry", 12, true },
    };
    for (const auto& c : cases) {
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

// The longest entry of each dialog, typed as a user types it, shows whole: assistive technology finds its first
// and last characters inside the box's frame, where the box draws them. So does a masked box put in the entry box's
// place and face, whose separators take more room than the digits alone and must be fitted with them.
TEST_F(WinnerEntryTest, TheLongestEntryShowsWholeInItsBox)
{
    const struct {
        int code;
        Family family;
        const char* box;
        const char* entry;
        const char* mask = nullptr;
    } cases[] = {
        { core::Game::Pick3, Family::Pick3, "mskPick3Entry", "507" },
        { core::Game::Pick4, Family::Pick4, "mskPick4Entry", "5078" },
        { core::Game::PowerBall, Family::PowerBall, "mskPowerEntry", "051221304412" },
        { core::Game::Pick530, Family::Pick5, "mskPick5Entry", "0512213029" },
        { core::Game::Pick649, Family::Pick6, "mskPick6Entry", "051221304449" },
        { core::Game::Pick649, Family::Pick6, "mskPick6Entry", "051221304449", "##-##-##-##-##-##" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.mask ? ", masked" : ""));
        appState().GameChoice = static_cast<std::int16_t>(c.code);
        WinnerEntryDialog dialog(c.family);
        QLineEdit* box = child<QLineEdit>(&dialog, c.box);
        if (c.mask) {
            auto* masked = new platform::MaskedEdit(QStringLiteral("mskMasked"), QString::fromLatin1(c.mask), &dialog);
            masked->setGeometry(box->geometry());
            masked->setFont(platform::windowFont(9.75));
            box->hide();
            box = masked;
        }
        dialog.show();
        QTest::keyClicks(box, QString::fromLatin1(c.entry));
        // The box scrolls its text as it paints it.
        (void)box->grab();

        QStyleOptionFrame frame;
        frame.initFrom(box);
        frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
        const QRect inside = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(described, nullptr);
        QAccessibleTextInterface* text = described->textInterface();
        ASSERT_NE(text, nullptr);
        // A masked box shows its separators, which count among its characters.
        ASSERT_EQ(text->text(0, text->characterCount()).remove(QLatin1Char('-')), QString::fromLatin1(c.entry));
        for (const int at : { 0, text->characterCount() - 1 }) {
            QRect place = text->characterRect(at);
            place.moveTopLeft(box->mapFromGlobal(place.topLeft()));
            EXPECT_TRUE(inside.contains(place))
                << "character " << at << " at x " << place.left() << " to " << place.right() << ", inside the frame "
                << inside.left() << " to " << inside.right();
        }
    }
}

}
