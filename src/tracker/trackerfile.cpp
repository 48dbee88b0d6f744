#include "tracker/trackerfile.h"

#include "platform/filelock.h"
#include "platform/textfile.h"

#include <QCryptographicHash>

#include <filesystem>
#include <system_error>

using core::EntryList;
using core::kMaxEntries;

namespace tracker {

namespace {

    const std::string kTooLong = "it is longer than a tracker file can be";
    const std::string kAfterQuote = "a line holds text after a closing quote";

    enum class Found { Bytes, Nothing, Unreadable };

    // Reads the whole file into `bytes`; why it could not be read goes into `error`.
    Found readBytes(const std::string& path, std::string& bytes, std::string& error)
    {
        using platform::Opened;
        switch (platform::readWholeFile(path, kMaxFileBytes, bytes, &error)) {
        case Opened::Yes:
            return Found::Bytes;
        case Opened::Missing:
            error.clear();
            return Found::Nothing;
        case Opened::TooLong:
            // Taking the part that fits would let a save throw the rest away without a word.
            error = kTooLong;
            return Found::Unreadable;
        case Opened::NotRegular:
        case Opened::Unreadable:
            break;
        }
        return Found::Unreadable;
    }

    // What a save writes: one line a slot, up to the first empty one.
    std::string fileBytes(const EntryList& list)
    {
        std::string bytes;
        for (const std::string& line : trackerLines(list))
            bytes += line + "\r\n";
        return bytes;
    }

    // Reads the fields of a file's bytes into the list: the oldest 75 winners, with what is past them told.
    LoadOutcome readFields(std::string bytes, EntryList& list, std::string& error)
    {
        platform::SequentialReader reader;
        reader.openText(std::move(bytes));
        // Read apart first, so that a file not read whole leaves the list as it was, like every unreadable one.
        std::vector<std::string> read;
        while (read.size() < kMaxEntries && !reader.atEnd()) {
            std::string field = reader.readField();
            if (!field.empty())
                read.push_back(std::move(field));
        }
        // Blank lines after the last entry are no winners; any further entry is one that a save would drop.
        bool more = false;
        while (!more && !reader.atEnd())
            more = !reader.readField().empty();
        // Asked only now, since a field past the 75th that reads as a blank (`""9`) may also have lost text.
        if (reader.fieldCut() || reader.textAfterQuote()) {
            error = reader.fieldCut() ? kTooLong : kAfterQuote;
            return LoadOutcome::Unreadable;
        }
        for (std::size_t k = 0; k < read.size(); ++k)
            list[k] = std::move(read[k]);
        return more ? LoadOutcome::Overfull : LoadOutcome::Read;
    }

}

FileDigest digestOf(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Sha256)
        .toStdString();
}

TrackerRead readTrackerFile(const std::string& path, EntryList& list)
{
    TrackerRead read;
    std::string bytes;
    switch (readBytes(path, bytes, read.error)) {
    case Found::Nothing:
        read.outcome = platform::createEmptyFile(path) ? LoadOutcome::Created : LoadOutcome::NotCreated;
        return read;
    case Found::Unreadable:
        read.outcome = LoadOutcome::Unreadable;
        return read;
    case Found::Bytes:
        break;
    }
    read.digest = digestOf(bytes);
    read.outcome = readFields(std::move(bytes), list, read.error);
    return read;
}

FileCheck checkTrackerFile(const std::string& path, const FileDigest& known)
{
    FileCheck found;
    std::string bytes;
    switch (readBytes(path, bytes, found.error)) {
    case Found::Nothing:
        return found;
    case Found::Unreadable:
        found.now = FileNow::Unreadable;
        return found;
    case Found::Bytes:
        break;
    }
    found.linkedTo = platform::linkTarget(path);
    found.digest = digestOf(bytes);
    if (found.digest == known)
        return found;
    EntryList scratch;
    switch (readFields(std::move(bytes), scratch, found.error)) {
    case LoadOutcome::Overfull:
        found.now = FileNow::Overfull;
        break;
    case LoadOutcome::Unreadable:
        found.now = FileNow::Unreadable;
        break;
    case LoadOutcome::Read:
    case LoadOutcome::Created:
    case LoadOutcome::NotCreated:
        found.now = FileNow::Changed;
        break;
    }
    return found;
}

std::vector<std::string> trackerLines(const EntryList& list)
{
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < kMaxEntries && !list[k].empty(); ++k)
        lines.push_back(platform::fieldText(list[k]));
    return lines;
}

TrackerSave saveTrackerFile(const std::string& path, const EntryList& list, const FileDigest& known)
{
    TrackerSave save;
    platform::FileLock lock(path);
    // Nothing was left as it was where nothing is there: the user is not to look for it.
    const auto failed = [&](std::string why) {
        save.error = std::move(why);
        std::error_code unknown;
        save.missing = std::filesystem::symlink_status(path, unknown).type() == std::filesystem::file_type::not_found;
        return save;
    };
    if (auto refused = lock.take()) {
        save.locked = lock.heldByAnother();
        return failed(std::move(*refused));
    }
    save.found = checkTrackerFile(path, known);
    if (save.found.now != FileNow::AsKnown)
        return save;
    const std::string bytes = fileBytes(list);
    const auto unchanged = [&] {
        save.found = checkTrackerFile(path, known);
        return save.found.now == FileNow::AsKnown;
    };
    if (std::string why; !platform::replaceFile(path, bytes, &why, unchanged))
        return failed(std::move(why));
    save.written = true;
    save.found.digest = digestOf(bytes);
    return save;
}

}
