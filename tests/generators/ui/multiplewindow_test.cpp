#include "windowfixture.h"

#include "generators/ui/multiplewindow.h"

namespace {

using generators::MultipleSelectionWindow;

// Stands in for a wheeler: a window with its Compute button, which shows the results window from its click.
class FakeWheeler final : public platform::ChildWindow {
public:
    // The results name is captured by value into the click handler, so it outlives the constructor
    // argument; the button is parented to this window.
    FakeWheeler(const QString& name, const QString& compute, const QString& results)
        : ChildWindow(name)
        , m_compute(new platform::PushButton(compute, QStringLiteral("Compute"), this))
    {
        // Given a fixed size so that it has a definite place in the main area.
        setSizeTwips(3000, 1000);
        connect(m_compute, &QPushButton::clicked, this, [results] { shell::showWindow(results); });
    }
    platform::PushButton* compute() const { return m_compute; }

private:
    platform::PushButton* m_compute;
};

class MultipleWindows : public generator_tests::WindowTest { };

// One row: the results window, the names the fake wheeler and its Compute button take, the results
// window's inside size, and whether a mouse click puts it at the right.
struct Placement {
    const char* results;
    const char* wheeler;
    const char* compute;
    double width, height;
    bool rightWhenClicked;
};

TEST_F(MultipleWindows, PlaceThemselvesByTheirCaller)
{
    const Placement cases[] = {
        { "frmPick3Multiple", "frmPick3Wheel", "cmdPick3WheelCompute", 2475, 5115, true },
        { "frmPick4Multiple", "frmPick4Wheel", "cmdPick4WheelCompute", 2475, 5115, true },
        { "frmPick5Multiple", "frmPick5Wheel", "cmdPick5WheelCompute", 2475, 5130, true },
        { "frmPick6Multiple", "frmPick6Wheel", "cmdPick6WheelCompute", 2475, 5130, true },
        { "frmPowerMultiple", "frmPowerWheel", "cmdPowerWheelCompute", 2535, 5115, true },
        { "frmKenoMultiple", "frmKenoWheel", "cmdKenoWheelCompute", 3195, 5115, false },
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.results);
        const QString results = QString::fromLatin1(c.results);
        // A fresh fake wheeler for each row, under the real wheeler's names, closed at the end of
        // its row.
        auto* wheeler = new FakeWheeler(QString::fromLatin1(c.wheeler), QString::fromLatin1(c.compute), results);
        wheeler->showChild();

        // A user's click on Compute: at the right edge, except for Keno.
        QTest::mouseClick(wheeler->compute(), Qt::LeftButton);
        platform::ChildWindow* window = shell::findWindow(results);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->widthTwips(), c.width);
        EXPECT_EQ(window->heightTwips(), c.height);
        // Here the right position is taken from the inside width: with a main width W, left is W -
        // c.width - 300.
        const double right = mainTwips().width() - c.width - 300;
        EXPECT_NEAR(window->leftTwips(), c.rightWhenClicked ? right : 100, 8);
        EXPECT_NEAR(window->topTwips(), (mainTwips().height() - c.height) / 2, 8);
        // Closed before the next press, so that press opens the window anew.
        window->closeWindow();

        // Enter in a number box runs Compute without pressing it: at the left.
        wheeler->compute()->click();
        window = shell::findWindow(results);
        ASSERT_NE(window, nullptr);
        EXPECT_NEAR(window->leftTwips(), 100, 8);
        window->closeWindow();
        // The wheeler is closed before the third step, so no window under its name is open.
        wheeler->closeWindow();

        // Asking about a wheeler that is not open opens none.
        open(results);
        EXPECT_NEAR(shell::findWindow(results)->leftTwips(), 100, 8);
        // Opening the results window does not open the wheeler as well.
        EXPECT_EQ(shell::findWindow(QString::fromLatin1(c.wheeler)), nullptr);
        shell::findWindow(results)->closeWindow();
    }
}

TEST_F(MultipleWindows, RightClickCopiesTheWholeText)
{
    auto* window = qobject_cast<MultipleSelectionWindow*>(open(QStringLiteral("frmPick4Multiple")));
    ASSERT_NE(window, nullptr);
    window->setText(QStringLiteral("Tarvix Plenar!\n\n1 - 2 - 3 - 4\n"));
    fakes.clipboard->setText(QStringLiteral("old"));

    QTest::mouseClick(window->textBox()->viewport(), Qt::LeftButton);
    EXPECT_EQ(fakes.clipboard->text(), QStringLiteral("old"));
    EXPECT_TRUE(fakes.messages->shown.empty());

    // Only the right button copies, and it confirms the copy with one message.
    QTest::mouseClick(window->textBox()->viewport(), Qt::RightButton);
    EXPECT_EQ(fakes.clipboard->text(), QStringLiteral("Tarvix Plenar!\n\n1 - 2 - 3 - 4\n"));
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(
        fakes.messages->shown[0].prompt, QStringLiteral(" A copy of the selections was placed on the clipboard."));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Copy Made"));
    EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Information);

    window->setText(QString());
    // An empty text still replaces the clipboard and brings a second confirmation.
    QTest::mouseClick(window->textBox()->viewport(), Qt::RightButton);
    EXPECT_EQ(fakes.clipboard->text(), QString());
    EXPECT_EQ(fakes.messages->shown.size(), 2u);
}

TEST_F(MultipleWindows, HaveNoCloseBox)
{
    platform::ChildWindow* window = open(QStringLiteral("frmKenoMultiple"));
    const Qt::WindowFlags flags = window->subWindow()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    // 205 pixels, from 3075 twips at 15 twips per pixel.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("rtxtKenoMultiple"))->width(), 3075 / 15);
}

}
