#include "platform/ui/programstyle.h"

#include "platform/ui/controls.h"
#include "support/ui/widgettest.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Installs the program's style for the test and puts the platform style and font back after it, which also
// deletes the program's style under whatever it made.
class ProgramStyle : public testing_support::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        m_font = QApplication::font();
        m_platformStyle = QApplication::style()->name();
        platform::installProgramStyle();
    }
    void TearDown() override
    {
        restorePlatformStyle();
        QApplication::setFont(m_font);
        WidgetTest::TearDown();
    }
    void restorePlatformStyle() const { QApplication::setStyle(QStyleFactory::create(m_platformStyle)); }

    QFont m_font;
    QString m_platformStyle;
};

// Menus, status lines and messages, which set no font of their own, take the era's 8.25 point.
TEST_F(ProgramStyle, WindowsWithoutAFontOfTheirOwnUseTheErasDefault)
{
    QMenuBar bar;
    EXPECT_EQ(bar.font(), platform::windowFont(8.25));
    EXPECT_EQ(bar.fontMetrics().height(), 13);
}

}
