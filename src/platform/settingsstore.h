#pragma once

#include "platform/services.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The settings in a file of the user's, read at the first use and written through at every change; what the run
// sets is kept in memory for the run whether or not the file takes it. The program waits on the file only for
// another copy's lock, and then a second at most; it never writes over what it could not read and never writes what
// it would not read back. Whatever stands in the file's place that is not a regular file (a device, a pipe, a
// folder) is the user's way to keep the settings unsaved: it is never written, and nothing is said. A file that
// could not be read, or was too long to be a settings file, is never written either. Any other save that fails (a
// change that would make the file too long, a lock another program holds for longer, a lock file that could not be
// made or opened, a full disk) writes nothing, and the next change tries again with what the failed one held. A save
// writes only what the run changed since its last save that succeeded: values another copy of the program saved
// since under other keys stand. The user is told once in the run, at the first save that fails, why and that the
// settings are kept until the program ends.
class FileSettingsStore final : public SettingsStore {
public:
    // The user's file, as Qt's own settings classes name it: "Tarvix/Tarvix.conf" in the user's configuration
    // folder (XDG_CONFIG_HOME where it is a full path, else ~/.config), in the bytes the environment gives.
    static std::string userFile();
    static constexpr std::size_t kMaxBytes = std::size_t { 1 } << 20;

    // An empty path stands for userFile(), looked up at the first use.
    explicit FileSettingsStore(std::string path = {});
    QString value(const QString& key) const override;
    void setValues(const std::vector<SettingValue>& values) override;

private:
    void load() const;
    // Nullopt when the file now holds what the run changed, or when it is never to be written; else why not.
    std::optional<std::string> save();

    mutable std::string m_path;
    mutable bool m_loaded = false;
    mutable bool m_blocked = false; // something not a regular file in the file's place, or no file at all
    mutable std::string m_unread; // why the file could not be read, when it could not
    mutable std::string m_text; // the file as last read or written
    bool m_told = false;
    // What this run set, kept whether or not the file could take it; the last one set last, as the file lists them.
    std::vector<SettingValue> m_set;
    // Each one set moves to the end of m_set, so those changed since the last save that succeeded are its last
    // m_unsaved: only these are written, so that what another copy of the program saved since under the others stands.
    std::size_t m_unsaved = 0;
};

}
