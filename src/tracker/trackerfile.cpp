#include "tracker/trackerfile.h"

#include "platform/textfile.h"

using core::EntryList;
using core::kMaxEntries;

namespace tracker {

LoadOutcome readTrackerFile(const std::string& path, EntryList& list, std::string* error)
{
    using Opened = platform::SequentialReader::Opened;
    platform::SequentialReader reader;
    switch (reader.open(path, error)) {
    case Opened::Missing:
        return platform::createEmptyFile(path) ? LoadOutcome::Created : LoadOutcome::NotCreated;
    case Opened::NotRegular:
    case Opened::Unreadable:
        return LoadOutcome::Unreadable;
    case Opened::Yes:
        break;
    }
    std::size_t k = 0;
    while (k < kMaxEntries && !reader.atEnd()) {
        std::string field = reader.readField();
        if (!field.empty())
            list[k++] = std::move(field);
    }
    return LoadOutcome::Read;
}

std::vector<std::string> trackerLines(const EntryList& list)
{
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < kMaxEntries && !list[k].empty(); ++k)
        lines.push_back(platform::fieldText(list[k]));
    return lines;
}

bool writeTrackerFile(const std::string& path, const EntryList& list, std::string* error)
{
    return platform::writeLines(path, trackerLines(list), error);
}

}
