#include "reports.h"

#include "digitreports.h"
#include "lottoreports.h"
#include "powerreports.h"

#include <array>

namespace stats {

namespace {

    using ReportBuilder = std::string (*)(const GameRow&, const EntryList&, int, const QDateTime&);

    struct FamilyReport {
        Family family;
        ReportBuilder build;
    };

    // The builder each family's statistics window runs; it reads the option in its own window's order.
    constexpr std::array<FamilyReport, 5> kReports { {
        { Family::Pick3,
            [](const GameRow&, const EntryList& e, int option, const QDateTime& now) {
                return Pick3Report(e, option, now);
            } },
        { Family::Pick4,
            [](const GameRow&, const EntryList& e, int option, const QDateTime& now) {
                return Pick4Report(e, option, now);
            } },
        { Family::PowerBall,
            [](const GameRow&, const EntryList& e, int option, const QDateTime& now) {
                return PowerReport(e, option, now);
            } },
        { Family::Pick5, LottoReport }, // the matrix of the row
        { Family::Pick6, LottoReport },
    } };

}

std::string statisticsReport(const GameRow& game, const EntryList& entries, int sortOption, const QDateTime& now)
{
    for (const FamilyReport& report : kReports) {
        if (report.family == game.family)
            return report.build(game, entries, sortOption, now);
    }
    return {};
}

}
