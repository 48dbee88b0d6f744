/*
 * Tests the lucky number window frmLucky: what its OK button accepts, the message a rejected entry
 * gets, the lucky number mode it turns on or off, and its keypad. An accepted entry closes the
 * window and stores the number in appState. A rejected one keeps the window open with an empty box
 * and leaves the mode off.
 */
#include "windowfixture.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "shell/randommode.h"

#include <QLineEdit>

using core::appState;

namespace {

using platform::MsgStyle;

class LuckyWindow : public generator_tests::WindowTest {
protected:
    QLineEdit* entry() { return control<QLineEdit>(QStringLiteral("frmLucky"), QStringLiteral("txtLucky")); }
    // A closed window is no longer found by name, so this reads false once OK or Cancel has closed
    // it.
    bool luckyOpen() { return shell::findWindow(QStringLiteral("frmLucky")) != nullptr; }
};

// One row of the OK table: the typed text, the expected message (null when the entry is accepted),
// the box text after a rejection, and the lucky number stored.
struct Entry {
    const char* typed;
    const char* message; // null: accepted
    const char* boxAfter;
    float lucky;
};

TEST_F(LuckyWindow, OkAcceptsOnlyNumbersFromOneTo999999)
{
    // Rejections cover an empty box, values below 1 (0, -5 and 0.5), non-numbers, and values above
    // 999999 (1e6 is 1000000). Accepted text is read by its leading number, so "12ab" stores 12
    // and "1.5" keeps its fraction.
    const Entry entries[] = {
        { "", "You must enter a number or click Cancel", "", 0.0f },
        { "0", "The number has to be between 1 and 999999", "", 0.0f },
        { "abc", "The number has to be between 1 and 999999", "", 0.0f },
        { "-5", "The number has to be between 1 and 999999", "", 0.0f },
        { "0.5", "The number has to be between 1 and 999999", "", 0.0f },
        { "1e6", "The number has to be between 1 and 999999", "", 0.0f },
        { "9e99", "The number has to be between 1 and 999999", "", 0.0f },
        { "7", nullptr, "", 7.0f },
        { "12ab", nullptr, "", 12.0f },
        { "1.5", nullptr, "", 1.5f },
        { "999999", nullptr, "", 999999.0f },
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.typed);
        // Each row starts from no lucky number, random mode and no messages, so the rows do not
        // depend on one another.
        appState().LuckyNumber = 0.0f;
        shell::setLuckyNumberMode(false);
        fakes.messages->shown.clear();
        open(QStringLiteral("frmLucky"));
        entry()->setText(QString::fromLatin1(e.typed));
        // Sentinel, so that an empty hint afterwards proves OK cleared the status bar.
        lastHint = QStringLiteral("<none>");
        click(QStringLiteral("frmLucky"), QStringLiteral("cmdLuckyOK"));
        EXPECT_EQ(lastHint, QString()); // the status bar is cleared every time
        if (e.message) {
            ASSERT_EQ(fakes.messages->shown.size(), 1u);
            EXPECT_EQ(fakes.messages->shown[0].prompt, QString::fromLatin1(e.message));
            EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Try It Again"));
            EXPECT_EQ(fakes.messages->shown[0].style, MsgStyle::Exclamation);
            ASSERT_TRUE(luckyOpen());
            EXPECT_EQ(entry()->text(), QString::fromLatin1(e.boxAfter));
            EXPECT_FALSE(shell::luckyNumberMode());
            // Closed here so the next row opens a fresh window.
            shell::findWindow(QStringLiteral("frmLucky"))->closeWindow();
        } else {
            EXPECT_TRUE(fakes.messages->shown.empty());
            EXPECT_FALSE(luckyOpen());
            EXPECT_TRUE(shell::luckyNumberMode());
        }
        // Rejected rows keep the 0 set at the top of the loop.
        EXPECT_EQ(appState().LuckyNumber, e.lucky);
    }
}

TEST_F(LuckyWindow, ShowsTheNumberAgainAndCancelReturnsToRandomPicks)
{
    open(QStringLiteral("frmLucky"));
    EXPECT_EQ(entry()->text(), QString()); // never set
    // The window opens about 100 twips from the left and the top, within 8 twips.
    EXPECT_NEAR(shell::findWindow(QStringLiteral("frmLucky"))->leftTwips(), 100, 8);
    EXPECT_NEAR(shell::findWindow(QStringLiteral("frmLucky"))->topTwips(), 100, 8);
    entry()->setText(QStringLiteral("7"));
    click(QStringLiteral("frmLucky"), QStringLiteral("cmdLuckyOK"));
    ASSERT_TRUE(shell::luckyNumberMode());

    open(QStringLiteral("frmLucky"));
    EXPECT_EQ(entry()->text(), QStringLiteral("7"));
    // Cancel closes the window and turns the mode off, but the stored 7 stays and the next open
    // shows it again.
    click(QStringLiteral("frmLucky"), QStringLiteral("cmdLuckyCancel"));
    EXPECT_FALSE(luckyOpen());
    EXPECT_FALSE(shell::luckyNumberMode());
    EXPECT_EQ(appState().LuckyNumber, 7.0f);

    open(QStringLiteral("frmLucky"));
    EXPECT_EQ(entry()->text(), QStringLiteral("7"));
}

TEST_F(LuckyWindow, LosingTheFocusClearsTheStatusBar)
{
    open(QStringLiteral("frmLucky"));
    lastHint = QStringLiteral("Change the current number to a different one");
    // Opening another window takes the focus from frmLucky, which clears its hint while frmLucky
    // stays open.
    appState().GameChoice = core::Game::Pick3;
    open(QStringLiteral("frmPick3"));
    EXPECT_EQ(lastHint, QString());
    EXPECT_TRUE(luckyOpen());
}

TEST_F(LuckyWindow, KeypadAppendsDigitsUpToSixAndChangeEmptiesTheBox)
{
    open(QStringLiteral("frmLucky"));
    // Seven digits are clicked but the box takes only six, so the trailing 4 is dropped.
    for (const int digit : { 1, 0, 2, 9, 3, 8, 4 })
        click(QStringLiteral("frmLucky"), QStringLiteral("cmdLuckyNum(%1)").arg(digit));
    EXPECT_EQ(entry()->text(), QStringLiteral("102938"));
    click(QStringLiteral("frmLucky"), QStringLiteral("cmdLuckyDelete"));
    EXPECT_EQ(entry()->text(), QString());
}

}
