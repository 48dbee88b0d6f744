#pragma once

#include "platform/services.h"

#include <cstdint>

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
