#pragma once

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads a text file field by field: a field ends at a line end (CR LF, LF or CR) or at a comma, leading blanks
// are skipped, a field in double quotes loses its quotes, and a blank line gives an empty field. The whole file
// is read at open, so nothing stays open between events; a field longer than kMaxField keeps its first
// kMaxField characters and the rest is skipped.
class SequentialReader {
public:
    static constexpr std::size_t kMaxField = 1024;

    // Fails when the file cannot be opened or read.
    bool open(const std::string& path);
    // Reads from text instead of a file.
    void openText(std::string text);

    bool atEnd() const { return m_pos >= m_data.size(); }
    // The next field; an empty text at the end of the file.
    std::string readField();

private:
    void skipLineEnd();

    std::string m_data;
    std::size_t m_pos = 0;
};

// Writes lines, each ended by CR LF, replacing the file only once everything is written, so a failed write
// leaves the old file as it was. On failure returns false and puts the reason into *error when given.
bool writeLines(const std::string& path, const std::vector<std::string>& lines, std::string* error = nullptr);

bool fileExists(const std::string& path);
// Creates an empty file; false when it cannot be created.
bool createEmptyFile(const std::string& path);
std::optional<QDateTime> lastModified(const std::string& path);

}
