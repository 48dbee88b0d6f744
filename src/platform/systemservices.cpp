/*
 * Implements the desktop services that need no window: the wall clock, a seedable random source, a
 * program launcher and a message box that answers on its own. The random source keeps one 64-bit
 * state; next() advances and scrambles it, while each reseed folds new bits into that state
 * instead of replacing it.
 */
#include "platform/systemservices.h"

#include <QProcess>
#include <QStandardPaths>

#include <bit>
#include <chrono>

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
    // Rotating before the xor keeps earlier seeds in the state, so reseeding twice with one value
    // still changes it.
    m_state = std::rotl(m_state, 17) ^ z ^ (z >> 33);
}

// The double's bit pattern is mixed, so seeds that differ only in their fraction still give
// different states.
void MixingRandomSource::reseed(double seed) { mix(std::bit_cast<std::uint64_t>(seed)); }

void MixingRandomSource::reseedFromClock()
{
    mix(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

bool QtLauncher::start(const QString& program, const QStringList& arguments)
{
    // Only programs found on the search path are started, and never through a shell.
    const QString path = QStandardPaths::findExecutable(program);
    // A program not on the search path starts nothing and reports false.
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, arguments);
}

MsgAnswer SilentMessageBoxes::show(const QString&, const QString&, MsgStyle style)
{
    // A question answers Yes, a warning question answers No, and a box with only OK answers Ok.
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
