/*
 * Times a full 6/49 tracker two ways: one iteration reads a temporary tracker file, builds the
 * winners list text from it and saves it back with the digest the read returned; the other builds
 * only that text from a list held in memory, leaving the file work out.
 */
#include "core/gametable.h"
#include "tracker/trackerfile.h"
#include "tracker/winnerslist.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using core::EntryList;
using core::gameByCode;
using core::GameRow;
using core::kMaxEntries;

namespace {

// A full 6/49 tracker: load the file, build its list text and save it again, as opening and saving do.
void BM_TrackerLoadListSave649(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("Pick649.tvx")).toStdString();
    EntryList full;
    for (std::size_t k = 0; k < kMaxEntries; ++k) {
        // first runs from 1 to 44 and repeats, so slot 50 starts with "07" before the fixed tail.
        const int first = static_cast<int>(k % 44) + 1;
        full[k] = std::to_string(first / 10) + std::to_string(first % 10) + "0912192430";
    }
    // The loop needs the file on disk before it starts, so a failed first write skips the
    // benchmark instead of timing reads of nothing.
    if (!tracker::saveTrackerFile(path, full, tracker::digestOf({})).written) {
        state.SkipWithError("cannot write the tracker file");
        return;
    }
    const GameRow& game = *gameByCode(core::Game::Pick649);
    const QDateTime today(QDate(1996, 6, 14), QTime(13, 5, 9));
    for (auto _ : state) {
        EntryList list;
        const tracker::TrackerRead read = tracker::readTrackerFile(path, list);
        benchmark::DoNotOptimize(tracker::winnersListText(game, list, today));
        // Saving with the read's digest repeats how a save follows an open.
        tracker::saveTrackerFile(path, list, read.digest);
    }
}
BENCHMARK(BM_TrackerLoadListSave649);

void BM_TrackerListText649(benchmark::State& state)
{
    EntryList full;
    for (std::size_t k = 0; k < kMaxEntries; ++k)
        full[k] = "010912192430";
    const GameRow& game = *gameByCode(core::Game::Pick649);
    const QDateTime today(QDate(1996, 6, 14), QTime(13, 5, 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(tracker::winnersListText(game, full, today));
}
BENCHMARK(BM_TrackerListText649);

}
