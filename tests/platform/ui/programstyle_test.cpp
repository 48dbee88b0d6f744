#include "platform/ui/programstyle.h"

#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/palette.h"
#include "support/ui/modal.h"
#include "support/ui/widgettest.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

QImage pixelsOf(const QIcon& icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The window tests run under the program's style; a test that replaces it puts a fresh one back.
class ProgramStyle : public testing_support::WidgetTest { };

TEST_F(ProgramStyle, SparePicturesAreTheBaseStyles)
{
    const auto* programStyle = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(programStyle, nullptr);
    const std::unique_ptr<QStyle> base(QStyleFactory::create(programStyle->baseStyle()->name()));
    ASSERT_NE(base, nullptr);
    for (const QStyle::StandardPixmap which : platform::kPicturesMadeWhenShown) {
        SCOPED_TRACE(which);
        const QIcon made = QApplication::style()->standardIcon(which);
        const QIcon bases = base->standardIcon(which);
        // Said to be there before it is made, as a button sizing itself asks.
        EXPECT_FALSE(made.isNull());
        EXPECT_EQ(made.availableSizes(), bases.availableSizes());
        for (const int size : { 16, 32 })
            EXPECT_EQ(pixelsOf(made, size), pixelsOf(bases, size)) << size;
    }
}

// A picture still to be made when the style that gave it is replaced is made by the style then in use.
TEST_F(ProgramStyle, SparePictureOutlivesItsStyle)
{
    const QIcon made = QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton);
    const QPointer<QStyle> programStyle = QApplication::style();
    platform::installProgramStyle();
    ASSERT_TRUE(programStyle.isNull());
    EXPECT_EQ(pixelsOf(made, 16), pixelsOf(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton), 16));
}

// Menus, status lines and messages, which set no font of their own, take the era's 8.25 point.
TEST_F(ProgramStyle, WindowsWithoutAFontOfTheirOwnUseTheErasDefault)
{
    QMenuBar bar;
    EXPECT_EQ(bar.font(), platform::windowFont(8.25));
    EXPECT_EQ(bar.fontMetrics().height(), 13);
}

// The main window's toolbar is one flat face colour between a light top edge and a dark bottom edge, as the
// era drew it, not a gradient.
TEST_F(ProgramStyle, ToolbarIsFlat)
{
    QMainWindow window;
    auto* toolbar = new QToolBar(&window);
    window.addToolBar(toolbar);
    window.resize(400, 200);
    toolbar->setFixedHeight(42);
    window.show();
    const QImage painted = toolbar->grab().toImage();
    const QPalette& palette = toolbar->palette();
    const int middle = painted.width() / 2;
    EXPECT_EQ(painted.pixel(middle, 0), palette.light().color().rgb());
    EXPECT_EQ(painted.pixel(middle, painted.height() - 1), palette.dark().color().rgb());
    for (int row = 1; row < painted.height() - 1; ++row)
        ASSERT_EQ(painted.pixel(middle, row), palette.window().color().rgb()) << row;
}

// Every window takes the era's grey face with its white and black bevels, white text boxes and navy selections,
// also when the desktop hands out a colour scheme of its own.
TEST_F(ProgramStyle, WindowsTakeTheErasColours)
{
    QPalette desktop(QColor(0x30, 0x30, 0x30));
    QApplication::style()->polish(desktop);
    const struct {
        QPalette::ColorRole role;
        QRgb colour;
    } cases[] = {
        { QPalette::Window, 0xc0c0c0 },
        { QPalette::Button, 0xc0c0c0 },
        { QPalette::Light, 0xffffff },
        { QPalette::Midlight, 0xdfdfdf },
        { QPalette::Dark, 0x808080 },
        { QPalette::Shadow, 0x000000 },
        { QPalette::Base, 0xffffff },
        { QPalette::Text, 0x000000 },
        { QPalette::Highlight, 0x000080 },
        { QPalette::HighlightedText, 0xffffff },
    };
    const QWidget window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(window.palette().color(c.role).rgb() & 0xffffff, c.colour);
        EXPECT_EQ(desktop.color(c.role).rgb() & 0xffffff, c.colour);
    }
}

// A child window's title bar is drawn as the dialogs draw theirs: navy with white text while it is the active
// window, dark grey once another window is.
TEST_F(ProgramStyle, ChildWindowsTitleBarTakesTheCaptionColours)
{
    openMainArea();
    auto* first = new platform::ChildWindow(QStringLiteral("frmPick4"));
    first->setWindowTitle(QStringLiteral("Pick 4 Number Generator"));
    first->setSizeTwips(5175, 2250);
    first->showChild();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    QMdiSubWindow* frame = first->subWindow();
    ASSERT_NE(frame, nullptr);
    // The middle of the bar's height, right of the caption and left of the close box.
    const QPoint bar(frame->width() * 3 / 4,
        frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame) + platform::kTitleHeight / 2);
    const auto colours = [&] {
        const QImage painted = frame->grab().toImage();
        QSet<QRgb> inCaption;
        for (int x = 0; x < bar.x(); ++x)
            inCaption.insert(painted.pixel(x, bar.y()) & 0xffffff);
        return std::pair { painted.pixel(bar) & 0xffffff, inCaption };
    };
    const auto [activeBar, activeCaption] = colours();
    EXPECT_EQ(activeBar, 0x000080u);
    EXPECT_TRUE(activeCaption.contains(0xffffff));

    auto* second = new platform::ChildWindow(QStringLiteral("frmPick4Multiple"));
    second->setSizeTwips(3000, 2000);
    second->showChild();
    const auto [inactiveBar, inactiveCaption] = colours();
    EXPECT_EQ(inactiveBar, 0x808080u);
    EXPECT_TRUE(inactiveCaption.contains(0xc0c0c0));
    EXPECT_FALSE(inactiveCaption.contains(0x000080));
}

// An option button is the era's crisp round well: dark grey and black on its upper left, white and light grey on
// its lower right, white inside (grey while it is held down or when it cannot be chosen), with a black dot (grey)
// when chosen. Only the scheme's own colours appear: a smoothed circle's blends melt the lower right into the inside.
TEST_F(ProgramStyle, OptionButtonIsTheErasWell)
{
    const struct {
        const char* name;
        bool checked;
        bool enabled;
        QRgb inside;
        QRgb dot;
        bool down = false;
    } cases[] = {
        { "empty", false, true, 0xffffff, 0xffffff },
        { "chosen", true, true, 0xffffff, 0x000000 },
        { "empty, disabled", false, false, 0xc0c0c0, 0xc0c0c0 },
        { "chosen, disabled", true, false, 0xc0c0c0, 0x808080 },
        { "empty, held down", false, true, 0xc0c0c0, 0xc0c0c0, true },
    };
    const QSet<QRgb> scheme { 0xc0c0c0, 0x808080, 0x000000, 0xffffff, 0xdfdfdf };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Option3D option(QStringLiteral("optTest"), QStringLiteral("Number"), nullptr);
        option.resize(120, 17);
        option.setChecked(c.checked);
        option.setEnabled(c.enabled);
        option.setDown(c.down);
        QStyleOptionButton layout;
        layout.initFrom(&option);
        const QRect well = option.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &layout, &option);
        ASSERT_EQ(well.size(), QSize(12, 12));
        const QImage painted = option.grab().toImage().copy(well);
        const auto at = [&](int x, int y) { return painted.pixel(x, y) & 0xffffff; };
        // The ring across the middle row and column, from the outside in.
        EXPECT_EQ(at(0, 5), 0x808080u);
        EXPECT_EQ(at(1, 5), 0x000000u);
        EXPECT_EQ(at(5, 0), 0x808080u);
        EXPECT_EQ(at(5, 1), 0x000000u);
        EXPECT_EQ(at(11, 6), 0xffffffu);
        EXPECT_EQ(at(10, 6), 0xdfdfdfu);
        EXPECT_EQ(at(6, 11), 0xffffffu);
        EXPECT_EQ(at(6, 10), 0xdfdfdfu);
        EXPECT_EQ(at(2, 5), c.inside);
        EXPECT_EQ(at(9, 6), c.inside);
        EXPECT_EQ(at(5, 5), c.dot);
        EXPECT_EQ(at(6, 6), c.dot);
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x)
                ASSERT_TRUE(scheme.contains(at(x, y))) << x << "," << y << ": " << std::hex << at(x, y);
        }
    }
}

// The middle row of a child window's title bar as the screen shows it, from the left to the right.
std::vector<QColor> captionRow(QWidget* main, const QMdiSubWindow* frame)
{
    const QImage shown = main->screen()->grabWindow(main->winId()).toImage();
    const QRect inside = frame->contentsRect();
    std::vector<QColor> row;
    for (int x = inside.left(); x <= inside.right(); ++x)
        row.push_back(shown.pixelColor(frame->mapTo(main, QPoint(x, inside.top() / 2))));
    return row;
}

// One caption is active at a time: while a modal window has the keyboard, the active child window under it
// shows the inactive caption on the screen, and the active one again once the main window has it back.
TEST_F(ProgramStyle, ChildWindowsCaptionIsInactiveUnderAModalWindow)
{
    openMainArea();
    auto* child
        = new platform::ChildWindow(QStringLiteral("frmPick3Analyzer"), platform::WindowBorder::FixedNoControlBox);
    child->setWindowTitle(QStringLiteral("Pick 3 Tracker"));
    child->setSizeTwips(7815, 4335);
    child->showChild();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    const auto shows = [&](QColor bar, QColor text) {
        return QTest::qWaitFor([&] {
            const std::vector<QColor> row = captionRow(m_main.get(), child->subWindow());
            return !row.empty() && row.back() == bar && std::count(row.begin(), row.end(), text) > 0;
        });
    };
    EXPECT_TRUE(shows(platform::kActiveCaption, platform::kActiveCaptionText));

    const bool opened = testing_support::expectModal(
        [&] {
            platform::DialogWindow dialog(
                QStringLiteral("frmPick3StatEntry"), platform::WindowBorder::ToolWindow, m_main.get());
            dialog.setSizeTwips(4095, 1695);
            dialog.exec();
        },
        [&](QWidget* dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            EXPECT_TRUE(shows(platform::kInactiveCaption, platform::kInactiveCaptionText));
            dialog->close();
        });
    EXPECT_TRUE(opened);
    // The window manager hands the keyboard back to the main window.
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    EXPECT_TRUE(shows(platform::kActiveCaption, platform::kActiveCaptionText));
}

}
