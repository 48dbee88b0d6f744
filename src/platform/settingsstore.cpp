#include "platform/settingsstore.h"

#include "platform/descriptor.h"
#include "platform/settingsfile.h"
#include "platform/textfile.h"

#include <QFile>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

    const QString kSection = QStringLiteral("Settings");

    // The user's home folder: HOME, else what the system's user list gives; empty without either.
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

    // Whether a file name's bytes are what Qt's file classes, which take a QString, would open for it.
    bool reachableByQt(const std::string& bytes)
    {
        const QByteArray name = QByteArray::fromStdString(bytes);
        return QFile::encodeName(QFile::decodeName(name)) == name;
    }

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
        std::erase_if(m_set, [&](const SettingValue& v) { return v.key == set.key; });
        m_set.push_back(set);
        if (std::find(m_unsaved.begin(), m_unsaved.end(), set.key) == m_unsaved.end())
            m_unsaved.push_back(set.key);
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
// wrote since is kept, under the lock Qt's settings classes take, had only if it is free at once.
std::optional<std::string> FileSettingsStore::save()
{
    const std::string folder = folderOf(m_path);
    if (const auto failed = makeFolders(folder))
        return "its folder could not be made: " + *failed;
    const std::string lockPath = m_path + ".lock";
    // Taking a lock reads one left behind, which must not be a pipe or a device.
    struct stat lockInfo { };
    if (::lstat(lockPath.c_str(), &lockInfo) == 0 && !S_ISREG(lockInfo.st_mode))
        return "its lock file is not a regular file";
    // The lock takes its name as a QString, which a folder's name that is not UTF-8 does not survive: that folder
    // is reached through its descriptor, by a name that is all ASCII.
    // Held open for as long as the lock is reached through it.
    std::optional<Descriptor> opened;
    QString lockName = QFile::decodeName(QByteArray::fromStdString(lockPath));
    if (!reachableByQt(lockPath)) {
        const std::string name = lockPath.substr(lockPath.rfind('/') + 1);
        opened.emplace(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (opened->get() < 0)
            return "its folder could not be opened: " + reason(errno);
        const std::string throughFolder = "/proc/self/fd/" + std::to_string(opened->get()) + '/' + name;
        if (!reachableByQt(throughFolder))
            return "its name is not UTF-8";
        lockName = QFile::decodeName(QByteArray::fromStdString(throughFolder));
    }
    QLockFile lock(lockName);
    if (!lock.tryLock(0)) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            return "another program holds its lock";
        case QLockFile::PermissionError:
            return "its lock file could not be made";
        case QLockFile::NoError:
        case QLockFile::UnknownError:
            break;
        }
        return "its lock could not be taken";
    }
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
    for (const auto& [key, value] : m_set) {
        if (std::find(m_unsaved.begin(), m_unsaved.end(), key) == m_unsaved.end())
            continue;
        auto next = withIniValue(bytes, kSection, key, value);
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
    m_unsaved.clear();
    return std::nullopt;
}

}
