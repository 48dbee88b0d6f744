/*
 * Checks the multiple-selection results windows: their inside size, where they place themselves,
 * the right-click copy of their text to the clipboard, and their frame. Each window is loaded by
 * name. Its placement depends on whether placeForWheeler was called before showChild, and with
 * which Invocation.
 */
#include "windowfixture.h"

#include "generators/ui/multipleselectionwindow.h"

#include <optional>

namespace {

using generators::MultipleSelectionWindow;

class MultipleWindows : public generator_tests::WindowTest { };

TEST_F(MultipleWindows, PlaceThemselvesByTheirCaller)
{
    // One row per results window: its name, its expected inside size in twips, and whether a click
    // from a wheeler puts it at the right edge; only Keno's stays at the left.
    const struct {
        const char* results;
        double width, height;
        bool rightWhenClicked;
    } cases[] = {
        { "frmPick3Multiple", 2475, 5115, true },
        { "frmPick4Multiple", 2475, 5115, true },
        { "frmPick5Multiple", 2475, 5130, true },
        { "frmPick6Multiple", 2475, 5130, true },
        { "frmPowerMultiple", 2535, 5115, true },
        { "frmKenoMultiple", 3195, 5115, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.results);
        const QString results = QString::fromLatin1(c.results);
        // Three callers per window: a click from a wheeler, Enter from a wheeler, and no wheeler
        // at all. Only the click may move it to the right.
        const struct {
            std::optional<generators::Invocation> wheeler; // none: the generator's results
            bool right;
        } callers[] = {
            { generators::Invocation::Click, c.rightWhenClicked },
            { generators::Invocation::Enter, false },
            { std::nullopt, false },
        };
        for (const auto& caller : callers) {
            // Loaded fresh for each caller and closed at the end, so each placement starts over.
            auto* window = shell::loadWindowAs<MultipleSelectionWindow>(results);
            ASSERT_NE(window, nullptr);
            if (caller.wheeler)
                window->placeForWheeler(*caller.wheeler);
            window->showChild();
            EXPECT_EQ(window->widthTwips(), c.width);
            EXPECT_EQ(window->heightTwips(), c.height);
            // Placed by the outer size, frame and title bar included, which is larger than the inside.
            const double outerWidth = window->outerWidthTwips();
            const double outerHeight = window->outerHeightTwips();
            EXPECT_GT(outerHeight, c.height);
            // At the right, the outer right edge sits 300 twips inside the main window. For
            // example, with a main width of 12000 and an outer width of 2600, left is 12000 - 2600
            // - 300 = 9100; otherwise left is 100. The top centres the outer height.
            EXPECT_NEAR(window->leftTwips(), caller.right ? mainTwips().width() - outerWidth - 300 : 100, 8);
            EXPECT_NEAR(window->topTwips(), (mainTwips().height() - outerHeight) / 2, 8);
            window->closeWindow();
        }
    }
}

TEST_F(MultipleWindows, RightClickCopiesTheWholeText)
{
    auto* window = qobject_cast<MultipleSelectionWindow*>(open(QStringLiteral("frmPick4Multiple")));
    ASSERT_NE(window, nullptr);
    window->setText(QStringLiteral("Tarvix Plenar!\n\n1 - 2 - 3 - 4\n"));
    fakes.clipboard->setText(QStringLiteral("old"));

    // A left click copies nothing and shows no message.
    QTest::mouseClick(window->textBox()->viewport(), Qt::LeftButton);
    EXPECT_EQ(fakes.clipboard->text(), QStringLiteral("old"));
    EXPECT_TRUE(fakes.messages->shown.empty());

    // A right click copies the whole text, trailing newline included, and confirms with an
    // information message.
    QTest::mouseClick(window->textBox()->viewport(), Qt::RightButton);
    EXPECT_EQ(fakes.clipboard->text(), QStringLiteral("Tarvix Plenar!\n\n1 - 2 - 3 - 4\n"));
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(
        fakes.messages->shown[0].prompt, QStringLiteral(" A copy of the selections was placed on the clipboard."));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Copy Made"));
    EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Information);

    window->setText(QString());
    // Even an empty text is copied, which empties the clipboard, and is still confirmed, giving a
    // second message.
    QTest::mouseClick(window->textBox()->viewport(), Qt::RightButton);
    EXPECT_EQ(fakes.clipboard->text(), QString());
    EXPECT_EQ(fakes.messages->shown.size(), 2u);
}

TEST_F(MultipleWindows, HaveNoCloseBox)
{
    platform::ChildWindow* window = open(QStringLiteral("frmKenoMultiple"));
    // The flags are read from the MDI sub window that frames the child, not from the child itself.
    const Qt::WindowFlags flags = window->subWindow()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    // 3075 twips at 15 twips per pixel gives a text box 205 pixels wide.
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("rtxtKenoMultiple"))->width(), 3075 / 15);
}

}
