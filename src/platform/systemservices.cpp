#include "platform/systemservices.h"

#include "platform/settingsfile.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <bit>
#include <chrono>
#include <sys/stat.h>

namespace platform {

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }

MixingRandomSource::MixingRandomSource(std::uint64_t state)
    : m_state(state)
{
}

float MixingRandomSource::next()
{
    m_state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // 24 bits fill a float's mantissa exactly, so the result stays below 1.
    return static_cast<float>(z >> 40) * 0x1.0p-24f;
}

void MixingRandomSource::mix(std::uint64_t value)
{
    std::uint64_t z = value + 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 33)) * 0xff51afd7ed558ccdULL;
    z = (z ^ (z >> 33)) * 0xc4ceb9fe1a85ec53ULL;
    m_state = std::rotl(m_state, 17) ^ z ^ (z >> 33);
}

void MixingRandomSource::reseed(double seed) { mix(std::bit_cast<std::uint64_t>(seed)); }

void MixingRandomSource::reseedFromClock()
{
    mix(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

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
    if (m_path.empty())
        return;
    std::string bytes;
    switch (readWholeFile(m_path, kMaxBytes, bytes)) {
    case Opened::Yes:
        m_text = std::move(bytes);
        m_writable = true;
        break;
    case Opened::Missing:
        m_writable = true;
        break;
    case Opened::NotRegular:
    case Opened::Unreadable:
    case Opened::TooLong:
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
    // A file that failed once is left alone for the rest of the run, so no later change can half-succeed.
    if (m_writable && !save())
        m_writable = false;
}

// Writes what this run set into the file as it stands now, so that what another program wrote since is kept,
// under the lock Qt's settings classes take, had only if it is free at once.
bool FileSettingsStore::save()
{
    const QString path = QString::fromStdString(m_path);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const QString lockPath = path + QStringLiteral(".lock");
    // Taking a lock reads one left behind, which must not be a pipe or a device.
    struct stat lockInfo { };
    if (::lstat(lockPath.toLocal8Bit().constData(), &lockInfo) == 0 && !S_ISREG(lockInfo.st_mode))
        return false;
    QLockFile lock(lockPath);
    if (!lock.tryLock(0))
        return false;
    std::string bytes;
    switch (readWholeFile(m_path, kMaxBytes, bytes)) {
    case Opened::Yes:
    case Opened::Missing:
        break;
    case Opened::NotRegular:
    case Opened::Unreadable:
    case Opened::TooLong:
        return false;
    }
    // Each key set goes to the end of its section, so the file lists them in the order they were last set.
    for (const auto& [key, value] : m_set) {
        auto next = withIniValue(bytes, kSection, key, value);
        if (!next)
            return false;
        bytes = std::move(*next);
    }
    // The reader takes no more than kMaxBytes: a longer file would lose every setting in it from the next start.
    if (bytes.size() > kMaxBytes)
        return false;
    if (!replaceFile(m_path, bytes))
        return false;
    m_text = std::move(bytes);
    return true;
}

bool QtLauncher::start(const QString& program, const QStringList& arguments)
{
    // Only programs found on the search path are started, and never through a shell.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, arguments);
}

MsgAnswer SilentMessageBoxes::show(const QString&, const QString&, MsgStyle style)
{
    switch (style) {
    case MsgStyle::YesNoQuestion:
        return MsgAnswer::Yes;
    case MsgStyle::YesNoExclamation:
        return MsgAnswer::No;
    case MsgStyle::Exclamation:
    case MsgStyle::Information:
    case MsgStyle::Plain:
        break;
    }
    return MsgAnswer::Ok;
}

}
