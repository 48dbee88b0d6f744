#pragma once

#include "core/helptopic.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// Uniform numbers in [0, 1) in single precision. A reseed mixes its seed into the running state, so draws
// taken one after another after equal reseeds still differ as independent draws do.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
    virtual void reseed(double seed) = 0;
    virtual void reseedFromClock() = 0;
};

enum class MsgStyle {
    Exclamation, // OK, exclamation icon
    Information, // OK, information icon
    Plain, // OK, no icon
    YesNoQuestion, // Yes/No, question icon, Yes default
    YesNoExclamation, // Yes/No, exclamation icon, No default
};
// Whether a box of that style asks Yes or No, rather than giving a notice with OK alone.
bool asksYesOrNo(MsgStyle style);
enum class MsgAnswer {
    Ok,
    Yes,
    No,
    Unanswered, // a Yes/No box ended by neither button (it went with its window): the caller does neither
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MsgAnswer show(const QString& prompt, const QString& title, MsgStyle style) = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

struct SettingValue {
    QString key;
    QString value;
};

// String values under application "Tarvix", section "Settings"; a missing key reads as "".
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString& key) const = 0;
    // Written through at once, in one save, so that values that belong together are stored together or not at
    // all: the program may end right after a change.
    virtual void setValues(const std::vector<SettingValue>& values) = 0;
    void setValue(const QString& key, const QString& value) { setValues({ { key, value } }); }
};

// Starts a program detached, in a normal window; false when it cannot be started.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool start(const QString& program, const QStringList& arguments = {}) = 0;
};

class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    virtual void showContents() = 0;
    virtual void showIndex() = 0;
    virtual void showContext(core::HelpTopic topic) = 0;
    virtual void quit() = 0;
};

// The program's one set of platform services. They start as the system's clock, random source, settings and
// launcher with silent boxes, beep and clipboard, which installWidgetServices() replaces once there are windows;
// tests put fakes in their place.
struct Services {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<Beeper> beeper;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<HelpEngine> help;
};

Services& services();
// Puts every service back to the real implementation, and drops the notices held and their holds.
void resetServices();

inline const QString kProgramTitle = QStringLiteral("Tarvix Plenar!");

// A message box; without a title it shows the program's title. A notice (a box with OK alone) that comes while a
// NoticeHold lives is answered OK at once and shown when the hold ends.
MsgAnswer msgBox(const QString& prompt, MsgStyle style = MsgStyle::Plain, const QString& title = {});

// While one lives, notices wait and are shown in the order they came once the last hold is released or goes; a
// question is never held, since its caller needs the answer. The main window's start holds them, so that no box
// comes up over a screen with no window of the program on it yet. resetServices() drops what is held.
class NoticeHold {
public:
    NoticeHold();
    ~NoticeHold();
    NoticeHold(const NoticeHold&) = delete;
    NoticeHold& operator=(const NoticeHold&) = delete;
    NoticeHold(NoticeHold&&) = delete;
    NoticeHold& operator=(NoticeHold&&) = delete;

    // Once only; the notices show when no other hold is left.
    void release();

private:
    bool m_holding = true;
    // The holds made before a reset of the services release nothing after it.
    unsigned m_generation;
};

void beep();
QDateTime now();
// A list window's right click: the whole text goes to the clipboard, confirmed under "Copy Made".
void copyToClipboard(const QString& text, const QString& notice);

}
