/*
 * Qt-backed versions of the platform services: the clock, a pseudo-random source, message boxes,
 * the beep, the clipboard, the settings store and the program launcher. The random source keeps
 * one 64-bit state. next() advances it and scrambles a copy into a float in [0, 1), while reseed
 * and reseedFromClock fold new bits into it through mix. Settings go through one shared QSettings
 * object, and every key is put under a common group.
 */
#include "qtservices.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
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
    // The state only ever moves on by a fixed odd step. The next lines scramble a copy of it, so
    // m_state itself stays a plain counter between reseeds.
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
    // The new state depends on the old one as well as on the value. The same seed therefore gives
    // the same sequence only when it is applied to the same earlier state.
    m_state = std::rotl(m_state, 17) ^ z ^ (z >> 33);
}

// The seed's bit pattern is mixed, not its numeric value, so 0.0 and -0.0 lead to different
// states.
void MixingRandomSource::reseed(double seed) { mix(std::bit_cast<std::uint64_t>(seed)); }

void MixingRandomSource::reseedFromClock()
{
    mix(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

MsgAnswer QtMessageBoxes::show(const QString& prompt, const QString& title, MsgStyle style)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(prompt);
    switch (style) {
    case MsgStyle::Exclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgStyle::YesNoQuestion:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MsgStyle::YesNoExclamation:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The warning question defaults to No, so pressing Enter does not confirm it.
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    // Any result other than Yes or No, such as a box closed without a button, counts as Ok.
    default:
        return MsgAnswer::Ok;
    }
}

void QtBeeper::beep() { QApplication::beep(); }

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString QtClipboard::text() const { return QGuiApplication::clipboard()->text(); }

namespace {

    QSettings& store()
    {
        // A function-local static is built on first use, and value and setValue share it.
        static QSettings settings(
            QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvix"), QStringLiteral("Tarvix"));
        return settings;
    }

    // Every key is stored under the Settings group, so "Width" becomes "Settings/Width".
    QString settingsKey(const QString& key) { return QStringLiteral("Settings/") + key; }

}

// A key that was never set reads as an empty string.
QString QtSettingsStore::value(const QString& key) const { return store().value(settingsKey(key)).toString(); }

void QtSettingsStore::setValue(const QString& key, const QString& value)
{
    store().setValue(settingsKey(key), value);
    // The store is written out at once rather than only when the object is destroyed.
    store().sync();
}

bool QtLauncher::start(const QString& program, const QStringList& arguments)
{
    // Only programs found on the search path are started, and never through a shell.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    // The program is started without being waited on. The result is false if it could not be
    // started.
    return QProcess::startDetached(path, arguments);
}

}
