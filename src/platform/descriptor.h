#pragma once

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

// What the file reader, the save and the file lock share; no other folder includes it.
namespace platform {

// Closes a descriptor when its owner goes out of scope, whichever way.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    // Closes now, so that a failure of the close itself can be reported.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// A system call again for as long as a signal cuts it short.
template <typename Call> auto retried(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// The system's words for an error number.
inline std::string reason(int code) { return std::strerror(code); }

// The folder a path names its file in: "." for a name alone.
inline std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

inline void setError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

}
