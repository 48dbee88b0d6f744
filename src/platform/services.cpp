/*
 * Holds the program's single Services set and its queue of held notices, each a function-local
 * static built on first use. Every msgBox goes to the current messages service, except that while
 * the hold count is above zero an OK-only box is queued and answered Ok at once. The release that
 * brings the count to zero shows the queue, front first. resetServices rebuilds the services and
 * moves a generation number on, so holds made before it release nothing.
 */
#include "platform/services.h"

#include "platform/settingsstore.h"
#include "platform/systemservices.h"

#include <deque>
#include <utility>

namespace platform {

namespace {

    Services makeRealServices()
    {
        Services s;
        s.clock = std::make_unique<SystemClock>();
        s.random = std::make_unique<MixingRandomSource>();
        s.messages = std::make_unique<SilentMessageBoxes>();
        s.beeper = std::make_unique<SilentBeeper>();
        s.clipboard = std::make_unique<MemoryClipboard>();
        s.settings = std::make_unique<FileSettingsStore>();
        s.launcher = std::make_unique<QtLauncher>();
        s.help = std::make_unique<NullHelpEngine>();
        return s;
    }

    Services& instance()
    {
        // Built on the first call; resetServices assigns a fresh set into this same object, so the
        // reference services() returns keeps pointing at the live set.
        static Services s = makeRealServices();
        return s;
    }

    struct Notice {
        QString prompt;
        QString title;
        MsgStyle style;
    };

    struct HeldNotices {
        int holds = 0;
        unsigned generation = 0;
        std::deque<Notice> waiting;
    };

    HeldNotices& heldNotices()
    {
        static HeldNotices held;
        return held;
    }

}

bool asksYesOrNo(MsgStyle style)
{
    // No default: a new style must be placed here, or it would be held and answered OK like a notice.
    switch (style) {
    case MsgStyle::YesNoQuestion:
    case MsgStyle::YesNoExclamation:
        return true;
    case MsgStyle::Exclamation:
    case MsgStyle::Information:
    case MsgStyle::Plain:
        return false;
    }
    return false;
}

Services& services() { return instance(); }

void resetServices()
{
    instance() = makeRealServices();
    HeldNotices& held = heldNotices();
    // Generation moves on rather than restarting, so a hold made before the reset sees a different
    // number and its release changes no count.
    held = HeldNotices { .holds = 0, .generation = held.generation + 1, .waiting = {} };
}

MsgAnswer msgBox(const QString& prompt, MsgStyle style, const QString& title)
{
    const QString shownTitle = title.isEmpty() ? kProgramTitle : title;
    HeldNotices& held = heldNotices();
    if (held.holds > 0 && !asksYesOrNo(style)) {
        held.waiting.push_back({ prompt, shownTitle, style });
        return MsgAnswer::Ok;
    }
    return services().messages->show(prompt, shownTitle, style);
}

NoticeHold::NoticeHold()
    : m_generation(heldNotices().generation)
{
    ++heldNotices().holds;
}

NoticeHold::~NoticeHold() { release(); }

void NoticeHold::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    HeldNotices& held = heldNotices();
    // Only the release that takes a current hold count from one to zero goes on to show anything.
    if (m_generation != held.generation || --held.holds > 0)
        return;
    // One at a time off the front: a box's own event loop may reset the services or hold notices again.
    while (held.holds == 0 && !held.waiting.empty()) {
        // Taken off the queue before show, so a box whose event loop calls msgBox or release finds
        // the queue without it.
        const Notice next = std::move(held.waiting.front());
        held.waiting.pop_front();
        services().messages->show(next.prompt, next.title, next.style);
    }
}

void beep() { services().beeper->beep(); }

QDateTime now() { return services().clock->now(); }

void copyToClipboard(const QString& text, const QString& notice)
{
    Clipboard& clipboard = *services().clipboard;
    clipboard.clear();
    clipboard.setText(text);
    msgBox(notice, MsgStyle::Information, QStringLiteral("Copy Made"));
}

}
