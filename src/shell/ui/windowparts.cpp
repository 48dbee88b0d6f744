/*
 * Small factories that each create a control with the given parent, hand it to placeControl for
 * its name and twip geometry, then set its font or picture and return it. screenOrigin gives the
 * top left corner of the primary screen.
 */
#include "shell/ui/windowparts.h"

#include "shell/ui/artwork.h"

#include "platform/ui/controls.h"
#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using platform::placeControl;
using platform::toPixels;

namespace shell {

platform::Panel3D* panel(QWidget* parent, const QString& name, const QString& caption, double left, double top,
    double width, double height, const QFont& font)
{
    auto* cell = new platform::Panel3D(name, caption, parent);
    placeControl(cell, name, left, top, width, height);
    cell->setFont(font);
    return cell;
}

QLabel* picture(QWidget* parent, const QString& name, double left, double top, double size)
{
    auto* image = new QLabel(parent);
    placeControl(image, name, left, top, size, size);
    // The pixmap is requested at the pixel size that matches the twip size, so it fits the square
    // that placeControl gave the label.
    image->setPixmap(programPicture(toPixels(size)));
    return image;
}

platform::PushButton* button(QWidget* parent, const QString& name, const QString& caption, double left, double top,
    double width, double height, const QFont& font)
{
    auto* push = new platform::PushButton(name, caption, parent);
    placeControl(push, name, left, top, width, height);
    push->setFont(font);
    return push;
}

QPoint screenOrigin()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // primaryScreen can return null, for example when no screen is attached. The origin then falls
    // back to (0, 0).
    return screen ? screen->geometry().topLeft() : QPoint();
}

}
