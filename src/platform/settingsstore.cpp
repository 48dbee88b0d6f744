#include "platform/settingsstore.h"

#include "platform/descriptor.h"
#include "platform/settingscalls.h"
#include "platform/settingsfile.h"
#include "platform/textfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

    const QString kSection = QStringLiteral("Settings");

    // The user's home folder: HOME, else what the system's user list gives; empty without either.
    // Without HOME Qt's own settings classes would take "/", a folder not the user's; we take the list's home.
    std::string homeFolder()
    {
        if (const char* home = std::getenv("HOME"); home && *home)
            return home;
        const passwd* user = ::getpwuid(::geteuid());
        return user && user->pw_dir ? user->pw_dir : "";
    }

    // Makes the folder and each missing one above it, on the bytes of its name, with the rights a new folder
    // always had here (all, less the umask); the reason when it is not there afterwards.
    std::optional<std::string> makeFolders(const std::string& folder)
    {
        for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
            const std::string part = folder.substr(0, end);
            if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
                return reason(errno);
            if (end == std::string::npos)
                break;
        }
        struct stat info { };
        if (::stat(folder.c_str(), &info) != 0)
            return reason(errno);
        if (!S_ISDIR(info.st_mode))
            return reason(ENOTDIR);
        return std::nullopt;
    }

    // The lock every copy of the program takes on "<file>.lock" to re-read and replace the settings file, held from
    // take() for as long as it lives. A flock of our own, on the path's bytes as they are: it dies with the process
    // that held it, so no lock is ever left stale, and a folder whose name is not UTF-8 takes it as any other.
    class SettingsLock {
    public:
        explicit SettingsLock(std::string path)
            : m_path(std::move(path))
        {
        }
        // Removed while still held, so that no lock file is left beside the settings and a copy that waited on
        // this one finds, once it has the lock, that the name leads to its file no more.
        ~SettingsLock()
        {
            if (m_taken)
                ::unlink(m_path.c_str());
        }
        SettingsLock(const SettingsLock&) = delete;
        SettingsLock& operator=(const SettingsLock&) = delete;

        // Nullopt once the lock is held; else why it could not be had.
        std::optional<std::string> take();

    private:
        std::string m_path;
        std::optional<Descriptor> m_file;
        bool m_taken = false;
    };

    std::optional<std::string> SettingsLock::take()
    {
        using Clock = std::chrono::steady_clock;
        // Another copy's save is over in milliseconds; a lock still held after a second is one not given up soon
        // (another machine's, on a shared folder), and a start must not wait long on it.
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(1);
        // Pauses before the next try; true instead once the second is up.
        const auto secondIsUp = [&] {
            const Clock::time_point now = Clock::now();
            if (now >= deadline)
                return true;
            std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(15), deadline - now));
            return false;
        };
        for (;;) {
            // A pipe or a device in the lock file's place is never opened: opening some already acts on them.
            struct stat named { };
            if (::lstat(m_path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
                return "its lock file is not a regular file";
            // Read and write: NFS refuses an exclusive lock through a descriptor opened only to read. A link or a pipe
            // put in its place since the look above is neither followed nor waited on, and what opened is looked at.
            const int fd = retried([&] {
                return settingsCalls().open(
                    m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
            });
            const int code = errno;
            m_file.emplace(fd);
            if (fd < 0)
                return "its lock file could not be made: " + reason(code);
            struct stat opened { };
            if (::fstat(m_file->get(), &opened) != 0)
                return "its lock could not be taken: " + reason(errno);
            if (!S_ISREG(opened.st_mode))
                return "its lock file is not a regular file";
            while (retried([&] { return settingsCalls().flock(m_file->get(), LOCK_EX | LOCK_NB); }) != 0) {
                if (errno != EWOULDBLOCK)
                    return "its lock could not be taken: " + reason(errno);
                if (secondIsUp())
                    return "another program holds its lock";
            }
            // The copy that held it removed the file as it let go, and a third may have made a new one since: the
            // lock counts only on the file the name leads to.
            if (::lstat(m_path.c_str(), &named) == 0 && named.st_dev == opened.st_dev
                && named.st_ino == opened.st_ino) {
                m_taken = true;
                return std::nullopt;
            }
            if (secondIsUp())
                return "another program holds its lock";
        }
    }

}

SettingsCalls& settingsCalls()
{
    static SettingsCalls calls { [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        ::flock };
    return calls;
}

std::string FileSettingsStore::userFile()
{
    // The environment's own bytes, never decoded: a folder whose name is not UTF-8 is still the user's, and a
    // name decoded and encoded again would lead the settings to a second file elsewhere.
    std::string folder;
    // A relative or empty XDG_CONFIG_HOME is no base folder, as the rules of the user's base folders say.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        folder = config;
    else if (const std::string home = homeFolder(); !home.empty())
        folder = home + "/.config";
    else
        return {};
    return folder + "/Tarvix/Tarvix.conf";
}

FileSettingsStore::FileSettingsStore(std::string path)
    : m_path(std::move(path))
{
}

void FileSettingsStore::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (m_path.empty())
        m_path = userFile();
    if (m_path.empty()) {
        m_blocked = true;
        return;
    }
    std::string bytes;
    std::string error;
    switch (readWholeFile(m_path, kMaxBytes, bytes, &error)) {
    case Opened::Yes:
        m_text = std::move(bytes);
        break;
    case Opened::Missing:
        break;
    case Opened::NotRegular:
        m_blocked = true;
        break;
    case Opened::Unreadable:
        m_unread = "it could not be read: " + error;
        break;
    case Opened::TooLong:
        m_unread = error;
        break;
    }
}

QString FileSettingsStore::value(const QString& key) const
{
    const auto set = std::find_if(m_set.begin(), m_set.end(), [&](const SettingValue& v) { return v.key == key; });
    if (set != m_set.end())
        return set->value;
    load();
    return iniValue(m_text, kSection, key).value_or(QString());
}

void FileSettingsStore::setValues(const std::vector<SettingValue>& values)
{
    load();
    for (const SettingValue& set : values) {
        const auto was
            = std::find_if(m_set.begin(), m_set.end(), [&](const SettingValue& v) { return v.key == set.key; });
        if (was != m_set.end()) {
            // One of the unsaved ones moves to the end with the rest of them; a saved one joins them there.
            if (m_set.end() - was <= static_cast<std::ptrdiff_t>(m_unsaved))
                --m_unsaved;
            m_set.erase(was);
        }
        m_set.push_back(set);
        ++m_unsaved;
    }
    if (m_blocked)
        return;
    // What the run could not read it must not write over: the file's own values would be lost.
    const std::optional<std::string> failure = m_unread.empty() ? save() : m_unread;
    if (!failure || m_told)
        return;
    // Once: a user who goes on changing settings has heard it already.
    m_told = true;
    msgBox(QStringLiteral("The settings could not be saved to \"%1\" (%2). They are kept until the program ends.")
               .arg(QFile::decodeName(QByteArray::fromStdString(m_path)), QString::fromStdString(*failure)),
        MsgStyle::Exclamation);
}

// Writes what this run changed since its last save into the file as it stands now, so that what another program
// wrote since is kept, under the lock every copy of the program takes, waited for a second at most.
std::optional<std::string> FileSettingsStore::save()
{
    if (const auto failed = makeFolders(folderOf(m_path)))
        return "its folder could not be made: " + *failed;
    SettingsLock lock(m_path + ".lock");
    if (auto failed = lock.take())
        return failed;
    std::string bytes;
    std::string error;
    switch (readWholeFile(m_path, kMaxBytes, bytes, &error)) {
    case Opened::Yes:
    case Opened::Missing:
        break;
    case Opened::NotRegular:
        m_blocked = true;
        return std::nullopt;
    case Opened::Unreadable:
        return "it could not be read: " + error;
    case Opened::TooLong:
        return error;
    }
    // Each key set goes to the end of its section, so the file lists them in the order they were last set.
    for (auto set = m_set.end() - static_cast<std::ptrdiff_t>(m_unsaved); set != m_set.end(); ++set) {
        auto next = withIniValue(bytes, kSection, set->key, set->value);
        if (!next)
            return "its last value runs on into whatever follows it";
        bytes = std::move(*next);
    }
    // The reader takes no more than kMaxBytes: a longer file would lose every setting in it from the next start.
    if (bytes.size() > kMaxBytes)
        return "the settings would make it longer than " + std::to_string(kMaxBytes) + " bytes";
    if (!replaceFile(m_path, bytes, &error))
        return error;
    m_text = std::move(bytes);
    m_unsaved = 0;
    return std::nullopt;
}

}
