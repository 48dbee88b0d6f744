/*
 * Chooses the statistics report by the family of the game row and passes the entries and sort
 * option through unchanged. Keno, Custom and any family not listed get an empty string.
 */
#include "stats/reports.h"

#include "stats/digitreports.h"
#include "stats/lottoreports.h"
#include "stats/powerreports.h"

using core::EntryList;
using core::Family;
using core::GameRow;

namespace stats {

std::string statisticsReport(const GameRow& game, const EntryList& entries, int sortOption, const QDateTime& now)
{
    // Pick 3, Pick 4 and PowerBall use fixed layouts and ignore the row. Pick 5 and Pick 6 take
    // their size and label from it.
    switch (game.family) {
    case Family::Pick3:
        return Pick3Report(entries, sortOption, now);
    case Family::Pick4:
        return Pick4Report(entries, sortOption, now);
    case Family::PowerBall:
        return PowerReport(entries, sortOption, now);
    case Family::Pick5:
    case Family::Pick6:
        return LottoReport(game, entries, sortOption, now); // the matrix of the row
    case Family::Keno:
    case Family::Custom:
        break;
    }
    return {};
}

}
