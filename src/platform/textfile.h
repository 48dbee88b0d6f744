#pragma once

#include <QDateTime>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What opening a file for reading found.
enum class Opened {
    Yes,
    Missing, // nothing of that name, or a link to nothing
    NotRegular, // a folder, a pipe, a device: never read, since reading one may block or never end
    Unreadable, // there, but it could not be opened or read
    TooLong, // a regular file holding more than the reader takes: reading part of it would lose the rest
};

// Reads the whole of a regular file (through a link, its target) into `bytes`, without ever blocking and never
// more than `limit` bytes: a longer file is TooLong and nothing of it is kept. Anything else in its place (a
// pipe, a device) is NotRegular and is never opened. On failure the reason goes into *error when given.
Opened readWholeFile(const std::string& path, std::size_t limit, std::string& bytes, std::string* error = nullptr);

// Reads a text file field by field: a field ends at a line end (CR LF, LF or CR) or at a comma, leading blanks
// are skipped, a field in double quotes loses its quotes, and a blank line gives an empty field. A UTF-8
// byte-order mark at the start is not part of the first field. It reads the file's bytes as readWholeFile gives
// them, so nothing stays open between events and the caller bounds what is read. A field longer than kMaxField
// keeps its first kMaxField characters, the rest is skipped, and fieldCut() tells that something was left out. A
// quoted field ends at its closing quote: blanks after it are passed over, as leading ones are, but other text
// there up to the comma or line end is skipped, and textAfterQuote() tells that something was left out.
class SequentialReader {
public:
    static constexpr std::size_t kMaxField = 1024;

    // Starts reading `text`, the whole of a file from its first byte.
    void openText(std::string text);

    bool atEnd() const { return m_pos >= m_data.size(); }
    // The next field; an empty text at the end of the file.
    std::string readField();
    // Whether a field read so far was longer than kMaxField.
    bool fieldCut() const { return m_fieldCut; }
    // Whether text other than blanks followed a closing quote in a field read so far.
    bool textAfterQuote() const { return m_textAfterQuote; }

private:
    void skipLineEnd();

    std::string m_data;
    std::size_t m_pos = 0;
    bool m_fieldCut = false;
    bool m_textAfterQuote = false;
};

// The text that SequentialReader reads back as `field`: the field itself, or in double quotes where a comma, a
// line end, a leading blank or quote or a leading byte-order mark would otherwise change it. A field holding a
// quote cannot be quoted; the reader never gives one that would need it.
std::string fieldText(const std::string& field);

// Writes `bytes` in place of the file at `path`. Through a link the link's target is written and the link
// kept. Only a regular file (or nothing) is ever replaced, and only once every byte is on the disk: on any
// failure the old file stays exactly as it was, false is returned and the reason goes into *error when given;
// where the folder refuses the new file (a user who may write the file but not the folder, a read-only or full
// file system), the reason names it.
// The new file keeps the old one's mode, owner and group and its access list (or the want of one), and is never
// more open than the old one while it is written. Each save writes a temporary of its own beside the target
// ("<name>.saving." and six letters or digits), so two saves of one file at once both succeed and the later
// one's file stands whole. A save holds its temporary locked until the rename, however long it takes; one cut short
// (the program killed mid-way) leaves its temporary behind, which a later save of that file removes once no save
// holds it and it is ten minutes old (by its age alone where its lock cannot be asked about).
// `stillWanted`, when given, is asked once every byte is on the disk, right before the new file takes the old one's
// place: false leaves the old file as it was (another program may have written it meanwhile), with no reason in
// *error, since the caller's own look knows it.
bool replaceFile(const std::string& path, const std::string& bytes, std::string* error = nullptr,
    const std::function<bool()>& stillWanted = {});

// Where a link at `path` leads, from the root down: the file a save of `path` writes. Empty where `path` is no link,
// or a link that leads nowhere.
std::string linkTarget(const std::string& path);
// Creates an empty file where there is nothing of that name; false when it cannot be created.
bool createEmptyFile(const std::string& path);
std::optional<QDateTime> lastModified(const std::string& path);

// A write past the user's file-size limit then fails with an error the save reports, instead of the system
// ending the program.
void ignoreFileSizeSignal();

}
