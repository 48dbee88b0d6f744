/*
 * Holds the program's help as one compile-time table of pages, each carrying its topic, the link
 * name other pages use after "topic:", a title, ';'-separated index keywords and an HTML body. The
 * table has static storage, so every pointer and span handed out stays valid for the whole run.
 * helpPages exposes the table in its declared order, which starts with the Contents page and then
 * follows the list on that page. helpPage and linkedPage each scan the table from the top, one
 * matching on topic and one on link text, and return null when nothing matches. Pages refer to
 * each other only through those link names, so a link's text has to equal some entry's link field
 * for the lookup to find it.
 */
#include "shell/helptopics.h"

using core::HelpTopic;

namespace shell {

namespace {

    // Written for players: what a window is for, what its buttons do and what to look out for.
    constexpr HelpPage kPages[] = {
        { HelpTopic::Contents, "contents", "Contents",
            "contents;main window;menus;toolbar;status bar;background color;accessories",
            R"(<p>Tarvix Plenar! helps you pick numbers for your lottery games and keep track of the past winners.
Pick a game in the games menu, then work in one of its sections. The toolbar moves you between the
sections of the same game: <b>Generator</b>, <b>Tracker</b>, <b>Wheeler</b>, <b>Odds</b>, and <b>Games</b>
to choose another game.</p>
<ul>
<li><a href="topic:choosing-a-game">Choosing a game</a></li>
<li><a href="topic:pick3-pick4-generator">Pick 3 and Pick 4 generator</a></li>
<li><a href="topic:pick5-pick6-generator">Pick 5 and Pick 6 generator</a></li>
<li><a href="topic:powerball-generator">PowerBall generator</a></li>
<li><a href="topic:keno-generator">Keno generator</a></li>
<li><a href="topic:constants">Constants</a></li>
<li><a href="topic:lucky-number">Your lucky number</a></li>
<li><a href="topic:selections-window">The selections window</a></li>
<li><a href="topic:statistic-tracker">The Statistic-Tracker</a></li>
<li><a href="topic:adding-winners">Adding and removing winners</a></li>
<li><a href="topic:statistics">Statistics</a></li>
<li><a href="topic:find-highlight">Find/Highlight</a></li>
<li><a href="topic:wheelers">The wheelers</a></li>
<li><a href="topic:odds">The odds</a></li>
<li><a href="topic:custom-setup">Setting up a Custom game</a></li>
<li><a href="topic:custom-generator">The Custom generator</a></li>
<li><a href="topic:questions-and-answers">Questions and answers</a></li>
<li><a href="topic:about">About Tarvix Plenar!</a></li>
</ul>
<p><b>The menus.</b> <i>Configure</i> switches between computer picks from the clock (<i>Random Numbers</i>)
and picks based on your <a href="topic:lucky-number">lucky number</a>. <i>Display</i> changes the background color
(a right click on the background does the same) and turns the status bar at the bottom on or off; both are
remembered for the next time. <i>Accessories</i> starts the desktop's calculator, clock and word processor.</p>
<p><b>The status bar</b> explains whatever the mouse is over. Press <b>F1</b> in any window for its help.</p>)" },
        { HelpTopic::ChoosingAGame, "choosing-a-game", "Choosing a game",
            "games menu;choosing a game;matrix;Pick 5 matrix;Pick 6 matrix;sections",
            R"(<p>The games menu opens when the program starts and whenever you press <b>Games</b> on the toolbar.</p>
<ol>
<li>Click the page of your game: <i>Pick 3, Pick 4 and PowerBall</i>, <i>Pick 5</i>, <i>Pick 6</i> or
<i>Keno and Custom</i>.</li>
<li>Select your game. For Pick 5 and Pick 6 select the matrix your lottery plays: 6/49 means six numbers
drawn from 1 to 49.</li>
<li>Choose the section to start in: <b>Generator</b> for computer picks, <b>Stat-Tracker</b> to record past
winners and see their statistics, or <b>Wheeler</b> to turn your own numbers into many selections.</li>
</ol>
<p>Keno and Custom have no Stat-Tracker. Changing the page clears your choice, so select the game on the page
you end up on.</p>)" },
        { HelpTopic::Pick3Pick4Generator, "pick3-pick4-generator", "Pick 3 and Pick 4 generator",
            "Pick 3;Pick 4;generator;single selection;multiple selections",
            R"(<p>The generator draws one digit from 0 to 9 for each position.</p>
<ul>
<li><b>Single Selection</b> shows one combination in the boxes.</li>
<li>Tick <b>Multiple Selections</b> and set the count with the scroll bar; the button then writes that many
combinations into the <a href="topic:selections-window">selections window</a>.</li>
<li><b>Constants</b> fixes the digit of the positions you choose. See <a href="topic:constants">Constants</a>.</li>
</ul>
<p>The line under the boxes tells you when a pick was based on your
<a href="topic:lucky-number">lucky number</a>.</p>)" },
        { HelpTopic::Pick5Pick6Generator, "pick5-pick6-generator", "Pick 5 and Pick 6 generator",
            "Pick 5;Pick 6;lotto;generator;single selection;multiple selections",
            R"(<p>The generator draws five or six different numbers from 1 to the top number of your matrix and
shows them smallest first. One window serves every matrix: it plays the one you chose in the games menu.</p>
<ul>
<li><b>Single Selection</b> shows one selection in the boxes.</li>
<li>Tick <b>Multiple Selections</b> and set the count with the scroll bar to get a list in the
<a href="topic:selections-window">selections window</a>.</li>
<li><b>Constants</b> holds numbers that every selection must contain. See <a href="topic:constants">Constants</a>.</li>
</ul>)" },
        { HelpTopic::PowerBallGenerator, "powerball-generator", "PowerBall generator", "PowerBall;generator",
            R"(<p>A PowerBall selection is five different numbers from 1 to 45, smallest first, and a PowerBall from
1 to 45 drawn on its own, so it may match one of the five.</p>
<p><b>Single Selection</b>, <b>Multiple Selections</b> and <b>Constants</b> work as in the
<a href="topic:pick5-pick6-generator">Pick 5 and Pick 6 generator</a>; the constants can hold main numbers and the
PowerBall.</p>)" },
        { HelpTopic::KenoGenerator, "keno-generator", "Keno generator", "Keno;spots;generator",
            R"(<p>A Keno selection is 4 to 10 different numbers ("spots") from 1 to 80. Set how many you play under
<b>Number of Spots to Play</b>.</p>
<p><b>Single Selection</b>, <b>Multiple Selections</b> and <b>Constants</b> work as in the other generators.
The Keno odds window shows the odds for the number of spots you have set.</p>)" },
        { HelpTopic::Constants, "constants", "Constants", "constants;fixed numbers;Off/Cancel",
            R"(<p>Constants are numbers you want in every computer pick, for example a number you always play.</p>
<ul>
<li>Type them into the boxes. Numbers of two digits take a leading zero for single digits: type 07 for 7.</li>
<li><b>OK</b> checks them and turns them on; the generator window then shows that constants are on.</li>
<li><b>Off/Cancel</b> turns them off again.</li>
</ul>
<p>Constants last until you leave the program. The wheelers have their own constants: the check boxes under
their number boxes.</p>)" },
        { HelpTopic::LuckyNumber, "lucky-number", "Your lucky number",
            "lucky number;random numbers;seed;Configure menu",
            R"(<p>Normally every computer pick starts from the clock. Choose <i>Configure, Lucky Number</i>, type a
number from 1 to 999999 and press <b>OK</b>: from then on the picks are based on your number, and the
generators say so under their selections.</p>
<p>Choose <i>Configure, Random Numbers</i> (or <b>Cancel</b> in the lucky number window) to go back to the
clock. Your number is kept until you leave the program; it is not saved.</p>)" },
        { HelpTopic::SelectionsWindow, "selections-window", "The selections window",
            "selections window;random selections;wheeled selections;copy;clipboard",
            R"(<p>Multiple selections and wheeled selections appear in a window of their own.</p>
<ul>
<li>A right click in it copies the whole list to the clipboard, ready to paste into your word processor
(<i>Accessories, WordPad</i>).</li>
<li>Clearing <b>Multiple Selections</b> in the generator closes it; so does any toolbar button that changes
the section.</li>
</ul>)" },
        { HelpTopic::StatisticTracker, "statistic-tracker", "The Statistic-Tracker",
            "tracker;Statistic-Tracker;past winners;save;Clear All;Restore All;tvx files",
            R"(<p>The tracker keeps the last 75 winning combinations of a game, oldest first. Each game and matrix has
its own file in the folder the program starts in (Pick3.tvx, Pick649.tvx and so on).</p>
<ul>
<li><b>Add/Remove</b> opens the panel to type new winners. See <a href="topic:adding-winners">Adding and removing
winners</a>.</li>
<li><b>Compile Stats</b> opens the <a href="topic:statistics">statistics</a>; while they are open the button reads
<b>Refresh Stats</b>.</li>
<li><b>Find/Highlight</b> colours numbers in the list. See <a href="topic:find-highlight">Find/Highlight</a>.</li>
<li><b>Clear All</b> empties the list on the screen; the file keeps its entries until you press
<b>Save</b>.</li>
<li><b>Restore All</b> brings back the list as it was last saved.</li>
<li><b>Save</b> writes the list to its file.</li>
</ul>
<p>If you leave the tracker with changes that are not saved, you are asked whether to save them. A right click
on the list copies it to the clipboard.</p>)" },
        { HelpTopic::AddingWinners, "adding-winners", "Adding and removing winners",
            "add entry;winners;Remove First;Remove Last;Remove Oldest;Remove Newest",
            R"(<p>Type the winning numbers of a drawing without separators and press <b>Add Entry</b> (or Enter).
Pick 3 and Pick 4 take one digit per position; the other games take two digits per number, with a leading zero
for single digits: 5, 12, 23, 31 and 40 are typed 0512233140. For PowerBall type the PowerBall last.</p>
<p>When the list already holds 75 winners, the oldest one drops out. <b>Remove Last</b> takes back the newest
entry and <b>Remove First</b> the oldest; <b>Close</b> returns to the tracker.</p>
<p>Opened from a wheeler, the statistics window offers <b>Remove Newest</b> and <b>Remove Oldest</b>: they
leave out winners for this look at the statistics only. The tracker file is not changed.</p>)" },
        { HelpTopic::Statistics, "statistics", "Statistics",
            "statistics;score;occurrences;percentage;sort;Refresh Stats",
            R"(<p>The statistics window shows, for every number (or digit), how often it was drawn among your tracked
winners, that count as a percentage, and its score.</p>
<p>The <b>score</b> adds the average place of the drawings the number came up in (the oldest drawing is place
1) to 1 + 2 + ... up to the number of times it came up. A high score means a number that came up often and
lately; a number never drawn scores 0.</p>
<p>Choose the order under <b>Sort By</b>. A right click on the report copies it to the clipboard. After
changing the tracker's list, press <b>Refresh Stats</b> in the tracker.</p>)" },
        { HelpTopic::FindHighlight, "find-highlight", "Find/Highlight", "find;highlight;colours;Manual;Auto",
            R"(<p>Find/Highlight colours numbers in the tracker's list or, while it is open, in the statistics
report.</p>
<ul>
<li><b>Auto</b> finds every place where the text you typed stands as a whole word and colours it.</li>
<li><b>Manual</b> colours what you have selected with the mouse.</li>
<li><b>Black</b> takes the colour away.</li>
</ul>
<p>The colours stay on the screen only; the next change of the list or report removes them.</p>)" },
        { HelpTopic::Wheelers, "wheelers", "The wheelers", "wheeler;wheel;pool;Compute;No Similar Numbers",
            R"(<p>A wheeler turns numbers you choose (the pool) into many different selections that use only those
numbers: 20 for Pick 3 and Pick 4, 40 for the other games.</p>
<ul>
<li>Type your numbers into the boxes and press <b>Compute</b>; the selections appear in the
<a href="topic:selections-window">selections window</a>.</li>
<li>Tick the box under a number to put it into every selection.</li>
<li>For Pick 3 and Pick 4, <b>No Similar Numbers</b> also leaves out selections that only rearrange the digits
of an earlier one.</li>
<li><b>Statistics</b> shows the game's tracked statistics beside the wheeler, to help you choose the pool.</li>
<li><b>Clear</b> empties the boxes.</li>
</ul>
<p>Your pool is kept while the program runs, so it is there again when you come back.</p>)" },
        { HelpTopic::Odds, "odds", "The odds", "odds;chances",
            R"(<p><b>Odds</b> on the toolbar shows the odds of winning the current game. The window closes as soon as
you click anywhere else. Custom games have no odds window.</p>)" },
        { HelpTopic::CustomSetup, "custom-setup", "Setting up a Custom game",
            "Custom;set-up;range;picks;repeat;extra number;order",
            R"(<p>The Custom game plays any game the others do not: set the lowest and highest number (0 to 999), how
many numbers make one selection (1 to 10), whether a number may come up twice, whether an extra number is drawn
beside the selection, and whether the numbers are shown in order.</p>
<p>Press <b>OK</b> to go on to the <a href="topic:custom-generator">Custom generator</a>. The set-up is remembered for
the next time.</p>)" },
        { HelpTopic::CustomGenerator, "custom-generator", "The Custom generator", "Custom;generator;Reset",
            R"(<p>The Custom generator picks selections for the game you set up. <b>Multiple Selections</b> and
<b>Constants</b> work as in the other generators; <b>Reset</b> takes you back to the
<a href="topic:custom-setup">set-up</a>.</p>)" },
        { HelpTopic::QuestionsAndAnswers, "questions-and-answers", "Questions and answers",
            "questions;disclaimer;guarantee;winning;gambling",
            R"(<p><b>1. Where are my past winners kept?</b><br>In one file per game or matrix (Pick3.tvx,
Pick649.tvx and so on) in the folder the program is started from. Keep a copy of them if they matter to
you.</p>
<p><b>2. Why can't I press Stat-Tracker for Keno or Custom?</b><br>Those games have no tracker. Their
generators and wheelers work as for the other games.</p>
<p><b>3. What does my lucky number do?</b><br>It becomes the starting point of the computer picks in place of
the clock. See <a href="topic:lucky-number">Your lucky number</a>.</p>
<p><b>4. Why are my constants gone?</b><br>Constants, the lucky number and the wheelers' numbers last only
until you leave the program.</p>
<p><b>5. How do I get my selections into another program?</b><br>Right-click the list of selections or the
statistics: the whole text goes to the clipboard. Paste it wherever you like.</p>
<p><b>6. Will this program help me win?</b><br>No program can promise that. Every drawing is a matter of
pure chance: each combination has the same chance of being drawn, whether it came from this program, from a
birthday or from the past winners. The statistics show what has happened, not what will happen. Use the
program for fun, play only what you can afford to lose, and remember that it was not made to be used as a
gambling device.</p>
<p><b>7. Can I change the colours or hide the status bar?</b><br>Yes, under <i>Display</i>. Both choices are
remembered.</p>)" },
        { HelpTopic::About, "about", "About Tarvix Plenar!", "about;version",
            R"(<p>Tarvix Plenar! (Lottery Tracking System) picks numbers for your lottery games, keeps your games'
past winners, shows their statistics and wheels your own numbers. It is not connected with any lottery.
See <a href="topic:questions-and-answers">Questions and answers</a>.</p>)" },
    };

}

// The span is built from the array itself, so its length is the table's entry count, fixed when
// compiling. Adding a page to kPages is enough for it to appear here, in the position it is given
// in the table.
std::span<const HelpPage> helpPages() { return kPages; }

// A linear search over the table, which is small enough that no index is kept. The first entry
// with the topic wins, so a second entry with the same topic could never be reached. A topic with
// no entry gives null, and every caller has to check for it before reading the page.
const HelpPage* helpPage(HelpTopic topic)
{
    // The loop binds by reference so that the address returned below points into kPages; taking
    // the address of a copied element would leave the caller with a dangling pointer.
    for (const HelpPage& page : kPages) {
        if (page.topic == topic)
            return &page;
    }
    // Reached only when no entry carries the topic.
    return nullptr;
}

// Compares characters, not pointer identity, so a name cut out of a clicked URL still finds its
// page. The match is exact and case-sensitive, and the stored names carry no "topic:" prefix. For
// example, linkedPage("odds") returns the Odds page, while linkedPage("topic:odds") and
// linkedPage("Odds") both return null.
const HelpPage* linkedPage(std::string_view link)
{
    // Bound by reference for the same reason as in helpPage: the returned pointer has to point
    // into the static table, not at a loop copy.
    for (const HelpPage& page : kPages) {
        // The stored const char* is read up to its terminator and compared with the view character
        // by character, so the view needs no terminator of its own.
        if (page.link == link)
            return &page;
    }
    // Reached only when no entry has this link name, for example a name that was mistyped in a
    // page body.
    return nullptr;
}

}
