#pragma once

#include "core/appstate.h"

#include <QDateTime>

#include <string>

// The PowerBall statistics report: per number 1 to 45 its figures among the five numbers of the drawings and,
// in parentheses beside them, its figures as the PowerBall, two sets counted independently. sortOption counts
// the window's "Sort By" options from 0: "Number", "Occurrences", "PB Occurrences", "Number Score", "PB Score".
// Each returns the whole text, which ends with the footnote and no line feed; an option outside the list
// gives "".

namespace stats {

// Builds the "Number" order itself and hands each other order to its own builder below.
std::string PowerReport(const core::EntryList& entries, int sortOption, const QDateTime& now);
std::string PowerNumberOccurReport(const core::EntryList& entries, const QDateTime& now);
std::string PowerBallOccurReport(const core::EntryList& entries, const QDateTime& now);
std::string PowerNumberScoreReport(const core::EntryList& entries, const QDateTime& now);
std::string PowerBallScoreReport(const core::EntryList& entries, const QDateTime& now);

}
