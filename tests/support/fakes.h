#pragma once

#include "platform/services.h"
#include "platform/systemservices.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace testing_support {

struct ShownMessage {
    QString prompt;
    QString title;
    platform::MsgStyle style;
};

// Records every message box and answers from a script; without one, OK boxes answer OK and Yes/No boxes No.
class FakeMessageBoxes final : public platform::MessageBoxes {
public:
    platform::MsgAnswer show(const QString& prompt, const QString& title, platform::MsgStyle style) override;
    void answer(platform::MsgAnswer next) { m_answers.push_back(next); }

    std::vector<ShownMessage> shown;
    // Runs as each box shows, before it is answered: what the user might do while a question waits.
    std::function<void(const ShownMessage&)> onShow;

private:
    std::deque<platform::MsgAnswer> m_answers;
};

class FakeBeeper final : public platform::Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// The program's own clipboard is all a test needs: what was put on it can be read back.
using FakeClipboard = platform::MemoryClipboard;

class FakeSettings final : public platform::SettingsStore {
public:
    QString value(const QString& key) const override;
    void setValues(const std::vector<platform::SettingValue>& set) override;
    std::map<QString, QString> values;
};

class FakeLauncher final : public platform::Launcher {
public:
    bool start(const QString& program, const QStringList& arguments) override;
    QSet<QString> available;
    QStringList tried;
    QStringList started;
};

class FakeHelp final : public platform::HelpEngine {
public:
    void showContents() override { calls << QStringLiteral("contents"); }
    void showIndex() override { calls << QStringLiteral("index"); }
    // By number, as the help engine receives it.
    void showContext(core::HelpTopic topic) override
    {
        calls << QStringLiteral("context %1").arg(static_cast<int>(topic));
    }
    void quit() override { calls << QStringLiteral("quit"); }
    QStringList calls;
};

class FixedClock final : public platform::Clock {
public:
    QDateTime now() const override { return when; }
    QDateTime when { QDate(1996, 6, 14), QTime(13, 5, 9) };
};

// Hands out scripted draws in order and counts reseeds; running out of script fails the test.
class ScriptedRandom final : public platform::RandomSource {
public:
    float next() override;
    void reseed(double seed) override
    {
        ++reseeds;
        seeds.push_back(seed);
    }
    void reseedFromClock() override { ++clockReseeds; }
    void script(std::initializer_list<float> values) { m_values.insert(m_values.end(), values); }

    int reseeds = 0;
    int clockReseeds = 0;
    std::vector<double> seeds;

private:
    std::deque<float> m_values;
};

struct Fakes {
    FakeMessageBoxes* messages;
    FakeBeeper* beeper;
    FakeClipboard* clipboard;
    FakeSettings* settings;
    FakeLauncher* launcher;
    FakeHelp* help;
    FixedClock* clock;
};

// The program's own generator from one fixed state, whose clock reseeds fold in the services' clock (the fixed
// one in tests) instead of the machine's: a test that draws real picks draws the same ones on every run, so a
// failure replays.
class SeededRandom final : public platform::RandomSource {
public:
    static constexpr std::uint64_t kSeed = 0x7a41c0de5eed0001ULL;
    float next() override { return m_source.next(); }
    void reseed(double seed) override { m_source.reseed(seed); }
    void reseedFromClock() override;

private:
    platform::MixingRandomSource m_source { kSeed };
};

// Puts fakes in place of every service; the random source is a SeededRandom unless a test scripts it.
Fakes installFakes();
ScriptedRandom* installScriptedRandom();

}
