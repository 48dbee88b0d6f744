#include "trackerfile.h"

#include "platform/textfile.h"

namespace tracker {

LoadOutcome readTrackerFile(const std::string& path, EntryList& list)
{
    if (!platform::fileExists(path))
        return platform::createEmptyFile(path) ? LoadOutcome::Created : LoadOutcome::NotCreated;
    platform::SequentialReader reader;
    if (!reader.open(path))
        return LoadOutcome::NotOpened;
    for (std::size_t k = 0; k < kMaxEntries && !reader.atEnd(); ++k)
        list[k] = reader.readField();
    return LoadOutcome::Read;
}

std::vector<std::string> trackerLines(const EntryList& list)
{
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < kMaxEntries && !list[k].empty(); ++k)
        lines.push_back(list[k]);
    return lines;
}

bool writeTrackerFile(const std::string& path, const EntryList& list, std::string* error)
{
    return platform::writeLines(path, trackerLines(list), error);
}

}
