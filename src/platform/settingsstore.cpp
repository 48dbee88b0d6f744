#include "platform/settingsstore.h"

#include "platform/descriptor.h"
#include "platform/filelock.h"
#include "platform/settingsfile.h"
#include "platform/textfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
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
    FileLock lock(m_path);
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
