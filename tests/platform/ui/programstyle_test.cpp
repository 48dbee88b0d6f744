#include "platform/ui/programstyle.h"

#include "platform/ui/controls.h"
#include "support/ui/widgettest.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>

#include <memory>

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

}
