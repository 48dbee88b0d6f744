/*
 * Checks a dialog with its own caption bar. PlacedAsShown moves itself in showEvent, once its
 * window exists. The first test has the window system report the screen's corner first, then waits
 * until the native window, the widget geometry, mapToGlobal and the accessible rectangle all agree
 * on the placed point. The second test drags the caption label with sent press, move and release
 * events and checks that the frame is held inside the available screen area. It also checks that
 * the dialog stays active with focus on its entry.
 */
#include "platform/ui/childwindow.h"

#include "platform/ui/controls.h"
#include "support/ui/widgettest.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

using platform::DialogWindow;

// Longest wait, in milliseconds, for the native and widget positions to agree on the placed point.
constexpr int kSettleMs = 5000;

// A dialog with a caption bar of its own that places itself as it shows, once its window exists: the window
// system hears of that place only as the window goes on the screen.
class PlacedAsShown final : public DialogWindow {
public:
    explicit PlacedAsShown(QPoint place)
        : DialogWindow(QStringLiteral("frmPlaced"), Border::ToolWindow)
        , m_place(place)
    {
        setWindowTitle(QStringLiteral("Pick 3 Winner Add/Remove"));
        setSizeTwips(4095, 1695);
        auto* entry = new platform::LineEntry(QStringLiteral("mskEntry"), 3, this);
        platform::placeControl(entry, entry->objectName(), 1830, 60, 435, 375);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        DialogWindow::showEvent(event);
        // The move comes after the base showEvent, so the window system hears of the place only as
        // the window goes on the screen.
        move(m_place);
    }

private:
    QPoint m_place;
};

class OwnCaptionDialog : public testing_support::WidgetTest { };

TEST_F(OwnCaptionDialog, StandsWhereItWasPlacedThoughFirstReportedInTheCorner)
{
    const QPoint placed(200, 150);
    PlacedAsShown dialog(placed);
    dialog.show();
    // What a window manager's frame on its way makes the window system report first: the screen's corner.
    dialog.windowHandle()->setPosition(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return dialog.windowHandle()->position() == placed && dialog.geometry().topLeft() == placed; },
        kSettleMs))
        << "believed at " << dialog.windowHandle()->position().x() << "," << dialog.windowHandle()->position().y();
    EXPECT_EQ(dialog.mapToGlobal(QPoint(0, 0)), placed);
    // Assistive technology finds it where it stands.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&dialog);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->rect(), QRect(placed, dialog.size()));
}

TEST_F(OwnCaptionDialog, AFlickOfTheCaptionKeepsItWholeOnTheScreenAndActive)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* where;
        QPoint flick; // from the point the caption is held at
        bool towardsTopLeft;
    } cases[] = {
        { "far past the top left", QPoint(-5000, -5000), true },
        { "far past the bottom right", QPoint(5000, 5000), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        PlacedAsShown dialog(QPoint(200, 150));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* caption = dialog.findChild<QLabel*>(QStringLiteral("caption"));
        ASSERT_NE(caption, nullptr);

        // A point inside the caption label, in its own coordinates; the flick is added to both the
        // local and the global point, so the caption sees one consistent drag.
        const QPoint held(40, 5);
        const QPoint heldOnScreen = caption->mapToGlobal(held);
        QMouseEvent press(QEvent::MouseButtonPress, held, heldOnScreen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(caption, &press);
        QMouseEvent move(
            QEvent::MouseMove, held + c.flick, heldOnScreen + c.flick, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(caption, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, held + c.flick, heldOnScreen + c.flick, Qt::LeftButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(caption, &release);

        const QRect frame = dialog.frameGeometry();
        EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y();
        // QRect's bottomRight is inclusive, hence the minus one: on a screen from 0,0 to
        // 1919,1079, a 300 by 120 frame flicked to the bottom right must start at 1620,960.
        EXPECT_EQ(frame.topLeft(),
            c.towardsTopLeft ? screen.topLeft() : screen.bottomRight() - QPoint(frame.width() - 1, frame.height() - 1));
        EXPECT_TRUE(dialog.isActiveWindow());
        // The drag must leave focus on the entry made in the constructor.
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QWidget*>(QStringLiteral("mskEntry")));
    }
}

}
