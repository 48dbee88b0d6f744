#pragma once

#include "core/appstate.h"
#include "core/gametable.h"

#include <QDateTime>

#include <string>

namespace stats {

// The statistics report of a tracked game or matrix over its entry list, in the sort order chosen in its
// statistics window: sortOption counts that window's "Sort By" options from 0 ("Number") in the order they
// are listed there. The text ends without a line feed.
std::string statisticsReport(
    const core::GameRow& game, const core::EntryList& entries, int sortOption, const QDateTime& now);

}
