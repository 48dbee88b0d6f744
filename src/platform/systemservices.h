#pragma once

#include "platform/services.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

// A small 64-bit generator (SplitMix64) whose reseeds fold the seed into the state it already has.
class MixingRandomSource final : public RandomSource {
public:
    explicit MixingRandomSource(std::uint64_t state = 0x853c49e6748fea9bULL);
    float next() override;
    void reseed(double seed) override;
    void reseedFromClock() override;

private:
    void mix(std::uint64_t value);
    std::uint64_t m_state;
};

// The settings in a file of the user's, read at the first use and written through at every change; what the run
// sets is kept in memory for the run whether or not the file takes it. The program never waits on the file, never
// writes over what it could not read and never writes what it would not read back. Whatever stands in the file's
// place that is not a regular file (a device, a pipe, a folder) is the user's way to keep the settings unsaved:
// it is never written, and nothing is said. A file that could not be read, or was too long to be a settings
// file, is never written either. Any other save that fails (a change that would make the file too long, a lock
// another program holds, a full disk) writes nothing, and the next change tries again. The user is told once in
// the run, at the first save that fails, why and that the settings are kept until the program ends.
class FileSettingsStore final : public SettingsStore {
public:
    // The user's file, as Qt's own settings classes name it: "Tarvix/Tarvix.conf" in the user's configuration
    // folder (XDG_CONFIG_HOME, else ~/.config).
    static std::string userFile();
    static constexpr std::size_t kMaxBytes = std::size_t { 1 } << 20;

    // An empty path stands for userFile(), looked up at the first use.
    explicit FileSettingsStore(std::string path = {});
    QString value(const QString& key) const override;
    void setValues(const std::vector<SettingValue>& values) override;

private:
    void load() const;
    // Nullopt when the file now holds what the run set, or when it is never to be written; else why not.
    std::optional<std::string> save();

    mutable std::string m_path;
    mutable bool m_loaded = false;
    mutable bool m_blocked = false; // something not a regular file in the file's place, or no file at all
    mutable std::string m_unread; // why the file could not be read, when it could not
    mutable std::string m_text; // the file as last read or written
    bool m_told = false;
    // What this run set, kept whether or not the file could take it; the last one set last, as the file lists them.
    std::vector<SettingValue> m_set;
};

class QtLauncher final : public Launcher {
public:
    bool start(const QString& program, const QStringList& arguments) override;
};

// Help that shows nothing; the main window installs the program's help.
class NullHelpEngine final : public HelpEngine {
public:
    void showContents() override { }
    void showIndex() override { }
    void showContext(core::HelpTopic) override { }
    void quit() override { }
};

// What a program without windows answers: the default button of every box.
class SilentMessageBoxes final : public MessageBoxes {
public:
    MsgAnswer show(const QString& prompt, const QString& title, MsgStyle style) override;
};

class SilentBeeper final : public Beeper {
public:
    void beep() override { }
};

// A clipboard of the program's own, for a program without windows.
class MemoryClipboard final : public Clipboard {
public:
    void clear() override { m_text.clear(); }
    void setText(const QString& text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

}
