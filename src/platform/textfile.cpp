#include "platform/textfile.h"

#include "platform/descriptor.h"
#include "platform/readcalls.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

ReadCalls& readCalls()
{
    static ReadCalls calls { [](const char* path, int flags) { return ::open(path, flags); } };
    return calls;
}

Opened readWholeFile(const std::string& path, std::size_t limit, std::string& bytes, std::string* error)
{
    bytes.clear();
    const auto notRegular = [&](const struct stat& info) {
        setError(error, S_ISDIR(info.st_mode) ? reason(EISDIR) : "it is not a regular file");
        return Opened::NotRegular;
    };
    // Looked at before it is opened: opening a device may already act on it (a watchdog arms, a tape rewinds).
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0) {
        const int code = errno;
        setError(error, reason(code));
        return code == ENOENT ? Opened::Missing : Opened::Unreadable;
    }
    if (!S_ISREG(info.st_mode))
        return notRegular(info);
    // Not blocking: a pipe put in the file's place since it was looked at must not hold the program until a
    // writer comes, and what was opened is looked at again.
    Descriptor fd(readCalls().open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int code = errno;
        setError(error, reason(code));
        return code == ENOENT ? Opened::Missing : Opened::Unreadable;
    }
    if (::fstat(fd.get(), &info) != 0) {
        setError(error, reason(errno));
        return Opened::Unreadable;
    }
    if (!S_ISREG(info.st_mode))
        return notRegular(info);

    // The size is only a hint (a file may grow while it is read); the limit is what bounds the reading, and
    // one byte past it tells a file that is longer.
    bytes.reserve(std::min<std::size_t>(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), limit));
    char chunk[1 << 16];
    while (bytes.size() <= limit) {
        const ssize_t n
            = retried([&] { return ::read(fd.get(), chunk, std::min(sizeof chunk, limit + 1 - bytes.size())); });
        if (n < 0) {
            setError(error, reason(errno));
            bytes.clear();
            return Opened::Unreadable;
        }
        if (n == 0)
            return Opened::Yes;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    bytes.clear();
    setError(error, "it is longer than " + std::to_string(limit) + " bytes");
    return Opened::TooLong;
}

void SequentialReader::openText(std::string text)
{
    m_fieldCut = false;
    m_textAfterQuote = false;
    m_data = std::move(text);
    m_pos = m_data.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

void SequentialReader::skipLineEnd()
{
    if (m_pos < m_data.size() && m_data[m_pos] == '\r')
        ++m_pos;
    if (m_pos < m_data.size() && m_data[m_pos] == '\n')
        ++m_pos;
}

std::string SequentialReader::readField()
{
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    while (m_pos < m_data.size() && (m_data[m_pos] == ' ' || m_data[m_pos] == '\t'))
        ++m_pos;

    std::string field;
    auto keep = [&](char c) {
        if (field.size() < kMaxField)
            field += c;
        else
            m_fieldCut = true;
    };

    if (m_pos < m_data.size() && m_data[m_pos] == '"') {
        ++m_pos;
        while (m_pos < m_data.size() && m_data[m_pos] != '"')
            keep(m_data[m_pos++]);
        if (m_pos < m_data.size())
            ++m_pos; // closing quote
        // Whatever follows the closing quote up to the delimiter is not part of the field; blanks lose nothing.
        for (; m_pos < m_data.size() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]); ++m_pos) {
            if (m_data[m_pos] != ' ' && m_data[m_pos] != '\t')
                m_textAfterQuote = true;
        }
    } else {
        while (m_pos < m_data.size() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
            keep(m_data[m_pos++]);
    }

    if (m_pos < m_data.size()) {
        if (m_data[m_pos] == ',')
            ++m_pos;
        else
            skipLineEnd();
    }
    return field;
}

std::string fieldText(const std::string& field)
{
    if (field.find_first_of(",\r\n") != std::string::npos
        || (!field.empty() && (field.front() == ' ' || field.front() == '\t' || field.front() == '"')))
        return '"' + field + '"';
    // A byte-order mark at the start of the file would be taken for the file's own and dropped; a leading
    // blank, which the reader skips, keeps it in the field.
    if (field.starts_with("\xEF\xBB\xBF"))
        return ' ' + field;
    return field;
}

std::string linkTarget(const std::string& path)
{
    struct stat named { };
    if (::lstat(path.c_str(), &named) != 0 || !S_ISLNK(named.st_mode))
        return {};
    const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

bool createEmptyFile(const std::string& path)
{
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    return fd.get() >= 0 && fd.close();
}

std::optional<QDateTime> lastModified(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists())
        return std::nullopt;
    const QDateTime when = info.lastModified();
    if (!when.isValid())
        return std::nullopt;
    return when;
}

}
