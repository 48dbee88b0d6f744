#include "platform/settingsstore.h"

#include "platform/settingsfile.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>
#include <sys/stat.h>

namespace platform {

namespace {

    const QString kSection = QStringLiteral("Settings");

}

std::string FileSettingsStore::userFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? std::string() : (folder + QStringLiteral("/Tarvix/Tarvix.conf")).toStdString();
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

// Writes what this run set into the file as it stands now, so that what another program wrote since is kept,
// under the lock Qt's settings classes take, had only if it is free at once.
std::optional<std::string> FileSettingsStore::save()
{
    const QString path = QString::fromStdString(m_path);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return "its folder could not be made";
    const QString lockPath = path + QStringLiteral(".lock");
    // Taking a lock reads one left behind, which must not be a pipe or a device.
    struct stat lockInfo { };
    if (::lstat(lockPath.toLocal8Bit().constData(), &lockInfo) == 0 && !S_ISREG(lockInfo.st_mode))
        return "its lock file is not a regular file";
    QLockFile lock(lockPath);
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
    return std::nullopt;
}

}
