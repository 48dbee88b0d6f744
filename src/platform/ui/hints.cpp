/*
 * Keeps each widget's status-bar hint line and help topic as properties on the widget itself. One
 * shared event filter shows a widget's hint when the mouse enters it or moves over its bare
 * background. The line goes to the one sink set by setHintSink, and showHint drops lines while no
 * sink is set.
 */
#include "platform/ui/hints.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

using core::HelpTopic;

namespace platform {

namespace {

    const char* const kHintProperty = "tarvixHint";
    const char* const kContextProperty = "tarvixHelpContext";

    HintSink& sink()
    {
        static HintSink s;
        return s;
    }

    class HintFilter final : public QObject {
    public:
        using QObject::QObject;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (!widget)
                return false;
            if (event->type() == QEvent::Enter) {
                showHint(widget->property(kHintProperty).toString());
            } else if (event->type() == QEvent::MouseMove) {
                // A move passed up from a child belongs to that child, not to this background.
                const auto* move = static_cast<QMouseEvent*>(event);
                if (!widget->childAt(move->position().toPoint()))
                    showHint(widget->property(kHintProperty).toString());
            }
            // Returns false, so the widget still gets every event as usual.
            return false;
        }
    };

    // A single filter serves every hinted widget; it has no parent and is never deleted.
    HintFilter* filter()
    {
        static auto* f = new HintFilter;
        return f;
    }

}

void setHintSink(HintSink s) { sink() = std::move(s); }

void showHint(const QString& line)
{
    if (sink())
        sink()(line);
}

void setHint(QWidget* widget, const QString& line)
{
    widget->setProperty(kHintProperty, line);
    // Without mouse tracking, MouseMove arrives only while a button is held.
    widget->setMouseTracking(true);
    // Removing the filter first means a repeated setHint installs it once, so each event shows the
    // line only once.
    widget->removeEventFilter(filter());
    widget->installEventFilter(filter());
}

void setHelpContext(QWidget* widget, HelpTopic topic)
{
    widget->setProperty(kContextProperty, static_cast<int>(topic));
}

std::optional<HelpTopic> helpContextOf(const QWidget* widget)
{
    // The widget's own topic wins over any ancestor's, and the result is nullopt if none is set up
    // to the top window.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant context = w->property(kContextProperty);
        if (context.isValid())
            return static_cast<HelpTopic>(context.toInt());
    }
    return std::nullopt;
}

}
