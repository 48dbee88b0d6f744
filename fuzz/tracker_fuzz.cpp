// Any bytes as a tracker file: loading, the list text and saving must hold their shape, never crash, and a
// save must give back exactly the list it was made from.

#include "core/gametable.h"
#include "tracker/entrycheck.h"
#include "tracker/entrylist.h"
#include "tracker/trackerfile.h"
#include "tracker/winnerslist.h"

#include <QDateTime>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using core::EntryList;
using core::GameRow;
using core::gameTable;
using core::hasTracker;
using core::kMaxEntries;

namespace {

const std::string& folder()
{
    // Memory-backed when the system has such a folder: every run writes and replaces a file.
    static const std::string path = [] {
        char shm[] = "/dev/shm/tracker-fuzz-XXXXXX";
        char tmp[] = "/tmp/tracker-fuzz-XXXXXX";
        const char* made = mkdtemp(shm);
        if (!made)
            made = mkdtemp(tmp);
        if (!made)
            std::abort();
        return std::string(made);
    }();
    static const bool cleanUp = std::atexit([] { rmdir(folder().c_str()); }) == 0;
    (void)cleanUp;
    return path;
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The first byte picks the game, so every family's layout is fed.
    const auto games = gameTable();
    const GameRow& game = games[size ? data[0] % games.size() : 0];
    if (!hasTracker(game))
        return 0;

    const std::string path = folder() + "/" + game.file;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }

    EntryList list;
    // A file of more winners than a list keeps gives its first ones, and says so; one that cannot be read whole (a
    // field too long, text after a closing quote) gives nothing, and says why.
    const tracker::TrackerRead read = tracker::readTrackerFile(path, list);
    const tracker::LoadOutcome outcome = read.outcome;
    require(outcome == tracker::LoadOutcome::Read || outcome == tracker::LoadOutcome::Overfull
        || outcome == tracker::LoadOutcome::Unreadable);
    require(outcome == tracker::LoadOutcome::Unreadable ? !read.error.empty() : read.error.empty());
    // A save finds the file as the load left it; against other bytes, it tells a change from a longer file or one
    // that cannot be read whole.
    require(tracker::checkTrackerFile(path, read.digest).now == tracker::FileNow::AsKnown);
    const tracker::FileNow now = outcome == tracker::LoadOutcome::Overfull ? tracker::FileNow::Overfull
        : outcome == tracker::LoadOutcome::Unreadable                      ? tracker::FileNow::Unreadable
                                                                           : tracker::FileNow::Changed;
    require(tracker::checkTrackerFile(path, tracker::digestOf(input + "x")).now == now);
    require(list[kMaxEntries].empty());
    // What is shown and counted is what a save writes: the entries stand without a gap.
    const int count = tracker::countEntries(list);
    require(count <= kMaxEntries);
    require(outcome != tracker::LoadOutcome::Overfull || count == kMaxEntries);
    require(outcome != tracker::LoadOutcome::Unreadable || count == 0);
    require(std::all_of(list.begin(), list.begin() + count, [](const std::string& e) { return !e.empty(); }));

    const std::string text = tracker::winnersListText(game, list, QDateTime(QDate(1996, 6, 14), QTime(13, 5, 9)));
    // Nineteen lines whatever the entries hold: a line end inside an entry shows on its own line.
    require(std::count(text.begin(), text.end(), '\n') == 18);
    require(text.find('\r') == std::string::npos);
    require(text.find("\xE2\x80\xA8") == std::string::npos && text.find("\xE2\x80\xA9") == std::string::npos);
    require(!text.empty() && text.back() != '\n');
    (void)tracker::checkWinnerEntry(game, list[0]);

    // The file still holds what was read, so the save writes it, and knows what it wrote.
    const tracker::TrackerSave save = tracker::saveTrackerFile(path, list, read.digest);
    require(save.written);
    require(tracker::checkTrackerFile(path, save.found.digest).now == tracker::FileNow::AsKnown);
    std::string expected;
    for (const std::string& line : tracker::trackerLines(list))
        expected += line + "\r\n";
    const std::string saved = fileBytes(path);
    require(saved == expected);

    // Save then load gives the same list, and saving that again the same bytes.
    EntryList again;
    require(tracker::readTrackerFile(path, again).outcome == tracker::LoadOutcome::Read);
    require(again == list);
    require(tracker::saveTrackerFile(path, again, save.found.digest).written);
    require(fileBytes(path) == saved);

    tracker::makeRoom(again);
    tracker::storeEntry(again, "123");
    tracker::removeOldest(again);
    tracker::removeNewest(again);
    require(again[kMaxEntries].empty());
    std::remove(path.c_str());
    return 0;
}
