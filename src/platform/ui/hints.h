#pragma once

#include "core/helptopic.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

// The one-line help of the status bar. Windows give each control its line; the main window receives them.
using HintSink = std::function<void(const QString&)>;
void setHintSink(HintSink sink);
void showHint(const QString& line);

// Shows the line whenever the mouse enters the widget or moves over its bare background.
void setHint(QWidget* widget, const QString& line);

// The help topic of a control or window; F1 opens the nearest one up the parent chain.
void setHelpContext(QWidget* widget, core::HelpTopic topic);
std::optional<core::HelpTopic> helpContextOf(const QWidget* widget);

}
