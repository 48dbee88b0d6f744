#include "platform/ui/childwindow.h"

#include "platform/ui/controls.h"
#include "support/ui/widgettest.h"

#include <QAccessible>
#include <QTest>
#include <QWindow>

namespace {

using platform::DialogWindow;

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

}
