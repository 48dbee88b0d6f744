#pragma once

#include <QPoint>
#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace platform {
class Panel3D;
class PushButton;
}

// The pieces the small windows around the program's work (welcome, disclaimer, About, farewell, please-wait)
// are built from, placed in twips.
namespace shell {

platform::Panel3D* panel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
    double width, double height, const QFont& font);

// The program's picture, size twips square.
QLabel* picture(QWidget* parent, const QString& name, double left, double top, double size);

platform::PushButton* button(QWidget* parent, const QString& name, const QString& caption, double left, double top,
    double width, double height, const QFont& font);

// The top left corner of the primary screen.
QPoint screenOrigin();

}
