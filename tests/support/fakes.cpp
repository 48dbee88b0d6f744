/*
 * Fakes for the platform services: each records what the code under test asks of it and answers
 * from test-set state or a fixed default. installFakes puts one of each into the shared services
 * registry, which owns them, and returns raw pointers so a test can script and inspect them. Those
 * pointers stay valid only until the registry replaces that service. installScriptedRandom later
 * swaps just the random source.
 */
#include "fakes.h"

namespace testing_support {

using platform::MsgAnswer;
using platform::MsgStyle;

// The message is recorded before onShow runs, so the callback already sees it in shown. Queued
// answers are used first, in order; after that, styles for which asksYesOrNo holds get No and all
// others get Ok.
MsgAnswer FakeMessageBoxes::show(const QString& prompt, const QString& title, MsgStyle style)
{
    shown.push_back({ prompt, title, style });
    if (onShow)
        onShow(ShownMessage(shown.back()));
    if (!m_answers.empty()) {
        const MsgAnswer next = m_answers.front();
        m_answers.pop_front();
        return next;
    }
    return platform::asksYesOrNo(style) ? MsgAnswer::No : MsgAnswer::Ok;
}

QString FakeSettings::value(const QString& key) const
{
    const auto it = values.find(key);
    return it == values.end() ? QString() : it->second;
}

// Later values overwrite earlier ones under the same key; keys not in set are kept.
void FakeSettings::setValues(const std::vector<platform::SettingValue>& set)
{
    for (const auto& [key, value] : set)
        values[key] = value;
}

// Every program lands in tried; only those listed in available are started and report success.
bool FakeLauncher::start(const QString& program, const QStringList&)
{
    tried << program;
    if (!available.contains(program))
        return false;
    started << program;
    return true;
}

float ScriptedRandom::next()
{
    if (m_values.empty()) {
        // Running out fails the test but still returns 0 so the code under test can go on.
        ADD_FAILURE() << "the random script ran out";
        return 0.0f;
    }
    const float value = m_values.front();
    m_values.pop_front();
    return value;
}

void SeededRandom::reseedFromClock() { m_source.reseed(static_cast<double>(platform::now().toMSecsSinceEpoch())); }

Fakes installFakes()
{
    auto& s = platform::services();
    Fakes f;
    auto messages = std::make_unique<FakeMessageBoxes>();
    f.messages = messages.get();
    s.messages = std::move(messages);
    auto beeper = std::make_unique<FakeBeeper>();
    f.beeper = beeper.get();
    s.beeper = std::move(beeper);
    auto clipboard = std::make_unique<FakeClipboard>();
    f.clipboard = clipboard.get();
    s.clipboard = std::move(clipboard);
    auto settings = std::make_unique<FakeSettings>();
    f.settings = settings.get();
    s.settings = std::move(settings);
    auto launcher = std::make_unique<FakeLauncher>();
    f.launcher = launcher.get();
    s.launcher = std::move(launcher);
    auto help = std::make_unique<FakeHelp>();
    f.help = help.get();
    s.help = std::move(help);
    auto clock = std::make_unique<FixedClock>();
    f.clock = clock.get();
    s.clock = std::move(clock);
    // The random source gets no pointer in Fakes; a test that needs scripted values calls
    // installScriptedRandom.
    s.random = std::make_unique<SeededRandom>();
    return f;
}

// Replaces only the random source; the returned pointer stays valid while the registry holds it.
ScriptedRandom* installScriptedRandom()
{
    auto random = std::make_unique<ScriptedRandom>();
    ScriptedRandom* raw = random.get();
    platform::services().random = std::move(random);
    return raw;
}

}
