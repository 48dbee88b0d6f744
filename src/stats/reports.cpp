#include "reports.h"

namespace stats {

std::string statisticsReport(const GameRow&, const EntryList&, int, const QDateTime&) { return {}; }

}
