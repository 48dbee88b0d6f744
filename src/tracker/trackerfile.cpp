#include "tracker/trackerfile.h"

#include "platform/textfile.h"

using core::EntryList;
using core::kMaxEntries;

namespace tracker {

LoadOutcome readTrackerFile(const std::string& path, EntryList& list, std::string* error)
{
    using platform::Opened;
    // A file that holds more than a list can take is not a tracker file the program wrote: taking the part
    // that fits would let a save throw the rest away without a word.
    const auto tooLong = [&] {
        if (error)
            *error = "it is longer than a tracker file can be";
        return LoadOutcome::Unreadable;
    };
    platform::SequentialReader reader;
    switch (reader.open(path, error)) {
    case Opened::Missing:
        return platform::createEmptyFile(path) ? LoadOutcome::Created : LoadOutcome::NotCreated;
    case Opened::NotRegular:
    case Opened::Unreadable:
        return LoadOutcome::Unreadable;
    case Opened::TooLong:
        return tooLong();
    case Opened::Yes:
        break;
    }
    // Read apart first, so that a file found too long leaves the list as it was, like every unreadable one.
    std::vector<std::string> read;
    while (read.size() < kMaxEntries && !reader.atEnd()) {
        std::string field = reader.readField();
        if (!field.empty())
            read.push_back(std::move(field));
    }
    if (reader.fieldCut())
        return tooLong();
    for (std::size_t k = 0; k < read.size(); ++k)
        list[k] = std::move(read[k]);
    // Blank lines after the last entry are no winners; any further entry is one that a save would drop.
    while (!reader.atEnd()) {
        if (!reader.readField().empty())
            return LoadOutcome::Overfull;
    }
    return LoadOutcome::Read;
}

std::string couldNotReadText(const std::string& file, const std::string& error)
{
    return "The past winners in \"" + file + "\" could not be read (" + error + ").";
}

std::string loadNotice(LoadOutcome outcome, const std::string& file, const std::string& error)
{
    const std::string most = std::to_string(kMaxEntries);
    switch (outcome) {
    case LoadOutcome::Unreadable:
        return couldNotReadText(file, error)
            + " The Tracker starts with an empty list, and Save will leave that file as it is.";
    case LoadOutcome::Overfull:
        return "\"" + file + "\" holds more winners than the Tracker keeps (" + most + "). The first " + most
            + " are shown, and Save will leave that file as it is. To save to it again, leave at most " + most
            + " lines in it and click \"Restore All\".";
    case LoadOutcome::Read:
    case LoadOutcome::Created:
    case LoadOutcome::NotCreated:
        break;
    }
    return {};
}

std::string saveRefusal(LoadOutcome outcome, const std::string& file)
{
    const std::string most = std::to_string(kMaxEntries);
    switch (outcome) {
    case LoadOutcome::Unreadable:
        return "The winners were not saved: \"" + file
            + "\" could not be read when the Tracker opened, and saving would replace the winners stored in it. The "
              "file was left as it was.";
    case LoadOutcome::Overfull:
        return "The winners were not saved: \"" + file + "\" holds more winners than the Tracker keeps (" + most
            + "), and saving would drop those after the first " + most + ". The file was left as it was.";
    case LoadOutcome::Read:
    case LoadOutcome::Created:
    case LoadOutcome::NotCreated:
        break;
    }
    return {};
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
