#pragma once

#include "core/appstate.h"
#include "core/gametable.h"

#include <QDateTime>

#include <string>

// The statistics report of a Pick 5 or Pick 6 matrix, one builder for all of them, read off the matrix's row of
// the game table (numbers per drawing, top number, label): per number how often it was drawn, in what share
// of the drawings, and its score, in two columns of groups. sortOption counts the window's "Sort By" options
// from 0: "Number", "Occurrences", "Score". Each returns the whole text, without a line feed after the last
// row; an option outside the list gives "".

namespace stats {

// Hands the "Score" order to LottoScoreReport.
std::string LottoReport(
    const core::GameRow& matrix, const core::EntryList& entries, int sortOption, const QDateTime& now);
std::string LottoScoreReport(const core::GameRow& matrix, const core::EntryList& entries, const QDateTime& now);

}
