#include "core/gametable.h"
#include "tracker/ui/statsdriver.h"
#include "tracker/ui/statswindow.h"
#include "trackerfixture.h"

#include <QScrollBar>

namespace {

using core::Family;

class BoxFit : public testing_support::WithTrackerWindows { };

// A tracker file of 75 different entries, the most a list shows: every row and column of the list filled, the
// widest numbers in its last columns.
QByteArray fullFile(const core::GameRow& game)
{
    const bool digits = core::isDigitGame(game.family);
    QByteArray bytes;
    for (int i = 0; i < 75; ++i) {
        for (int p = 0; p < game.picks; ++p) {
            const int n = digits ? (i + p) % 10 : (i + p) % game.top + 1;
            bytes += digits ? QByteArray::number(n) : QByteArray::number(n).rightJustified(2, '0');
        }
        if (game.family == Family::PowerBall)
            bytes += QByteArray::number(i % 40 + 1).rightJustified(2, '0');
        bytes += "\r\n";
    }
    return bytes;
}

// Every line shows at once: nothing to scroll either way, and no line runs past the right edge of a box
// without a horizontal scroll bar.
void expectAllShown(platform::RichTextBox* box, int lines, const char* game)
{
    ASSERT_NE(box, nullptr) << game;
    EXPECT_EQ(box->document()->blockCount(), lines) << game << ' ' << qPrintable(box->objectName());
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << game << ' ' << qPrintable(box->objectName());
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << game << ' ' << qPrintable(box->objectName());
    EXPECT_LE(box->document()->idealWidth(), box->viewport()->width()) << game << ' ' << qPrintable(box->objectName());
}

// Each tracker list and statistics report at its designed size, filled by the program from a full tracker
// file. The line counts are those of the texts the builders write.
TEST_F(BoxFit, ListsAndReportsShowEveryLineInTheirBoxes)
{
    const struct {
        int code;
        int reportLines;
    } cases[] = {
        { core::Game::Pick3, 17 },
        { core::Game::Pick4, 17 },
        { core::Game::PowerBall, 32 },
        // The Pick 5 matrices 5/26 to 5/42, each report in the box of its matrix.
        { core::Game::Pick526, 20 },
        { core::Game::Pick530, 22 },
        { core::Game::Pick532, 23 },
        { core::Game::Pick534, 24 },
        { core::Game::Pick535, 25 },
        { core::Game::Pick536, 25 },
        { core::Game::Pick537, 26 },
        { core::Game::Pick538, 26 },
        { core::Game::Pick539, 27 },
        { core::Game::Pick540, 27 },
        { core::Game::Pick542, 28 },
        // The Pick 6 matrices 6/25 to 6/54.
        { core::Game::Pick625, 20 },
        { core::Game::Pick630, 22 },
        { core::Game::Pick633, 24 },
        { core::Game::Pick636, 25 },
        { core::Game::Pick639, 27 },
        { core::Game::Pick640, 27 },
        { core::Game::Pick642, 28 },
        { core::Game::Pick644, 29 },
        { core::Game::Pick645, 30 },
        { core::Game::Pick646, 30 },
        { core::Game::Pick647, 31 },
        { core::Game::Pick648, 31 },
        { core::Game::Pick649, 32 },
        { core::Game::Pick650, 32 },
        { core::Game::Pick651, 33 },
        { core::Game::Pick654, 34 },
    };
    for (const auto& c : cases) {
        const core::GameRow& game = *core::gameByCode(c.code);
        writeFile(game.file, fullFile(game));
        tracker::TrackerWindow* window = open(c.code);
        ASSERT_NE(window, nullptr) << game.name;
        expectAllShown(window->listBox(), 19, game.name);

        tracker::compileStats(game.family, tracker::StatsCaller::Tracker);
        auto* stats = shell::findWindowAs<tracker::StatsWindow>(
            QString::fromLatin1(tracker::trackerFamily(game.family)->statsWindow));
        ASSERT_NE(stats, nullptr) << game.name;
        expectAllShown(stats->reportBox(), c.reportLines, game.name);
        stats->closeWindow();
        window->closeWindow();
    }
}

}
