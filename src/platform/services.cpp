#include "platform/services.h"

#include "platform/settingsstore.h"
#include "platform/systemservices.h"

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
        static Services s = makeRealServices();
        return s;
    }

}

Services& services() { return instance(); }

void resetServices() { instance() = makeRealServices(); }

MsgAnswer msgBox(const QString& prompt, MsgStyle style, const QString& title)
{
    return services().messages->show(prompt, title.isEmpty() ? kProgramTitle : title, style);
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
