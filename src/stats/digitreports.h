#pragma once

#include "core/appstate.h"

#include <QDateTime>

#include <string>

// The Pick 3 and Pick 4 statistics reports: per digit how often it was drawn as each number of the drawing,
// in all, as a share of all drawn digits, and its score. sortOption counts the window's "Sort By" options from
// 0: "Number", "1st Number" to the last position's, "Total Occurrences", "Score". Each returns the whole text,
// without a line feed after the last row; an option outside the list gives "".

namespace stats {

std::string Pick3Report(const core::EntryList& entries, int sortOption, const QDateTime& now);
// Hands the "Score" order to Pick4ScoreReport.
std::string Pick4Report(const core::EntryList& entries, int sortOption, const QDateTime& now);
std::string Pick4ScoreReport(const core::EntryList& entries, const QDateTime& now);

}
