/*
 * Drives the Pick 3 and Pick 4 constants dialog. OK stores each position box into that position's
 * slot of the game's constants array, and Off/Cancel empties the array. A plain message appears
 * when nothing is entered. The fixture opens each dialog without a nested event loop and finds its
 * boxes and buttons by object name. The panel captions are also pinned here.
 */
#include "windowfixture.h"

#include "core/appstate.h"
#include "generators/constants.h"
#include "generators/ui/constantsdialog.h"

using core::appState;
using core::gameByCode;

namespace {

using generators::ConstantsDialog;

class ConstantsDialogs : public testing_support::WidgetTest {
protected:
    // Shows the dialog without its own event loop, so the test drives it directly.
    std::unique_ptr<ConstantsDialog> openDialog(int code)
    {
        // The returned pointer owns the dialog, so assigning a newly opened one destroys the
        // previous dialog.
        auto dialog = std::make_unique<ConstantsDialog>(*gameByCode(code));
        dialog->show();
        return dialog;
    }
    static platform::MaskedEdit* box(QDialog& dialog, const QString& name)
    {
        return dialog.findChild<platform::MaskedEdit*>(name);
    }
    static void click(QDialog& dialog, const QString& name)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(name), Qt::LeftButton);
    }
};

TEST_F(ConstantsDialogs, DigitGamesKeepEachConstantInItsPosition)
{
    auto dialog = openDialog(core::Game::Pick3);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmPick3Constant"));
    box(*dialog, QStringLiteral("mskPick3Constant(2)"))->setDigits("5");
    click(*dialog, QStringLiteral("cmdPick3ConstantOK"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    // Only box 2 is filled, so the array keeps the digit at index 2 and leaves the other slots
    // empty rather than packing it first.
    EXPECT_EQ(appState().Pick3Constants, (std::array<std::string, 3> { "", "", "5" }));

    // Reopening reads the stored array back into the boxes, and filling box 0 adds to it without
    // disturbing position 2.
    dialog = openDialog(core::Game::Pick3);
    EXPECT_EQ(box(*dialog, QStringLiteral("mskPick3Constant(0)"))->digits(), "");
    EXPECT_EQ(box(*dialog, QStringLiteral("mskPick3Constant(2)"))->digits(), "5");
    box(*dialog, QStringLiteral("mskPick3Constant(0)"))->setDigits("0");
    click(*dialog, QStringLiteral("cmdPick3ConstantOK"));
    EXPECT_EQ(appState().Pick3Constants, (std::array<std::string, 3> { "0", "", "5" }));
}

TEST_F(ConstantsDialogs, NothingEnteredBeepsAndKeepsTheConstants)
{
    appState().Pick4Constants = { "1", "2", "3", "4" };
    auto dialog = openDialog(core::Game::Pick4);
    for (int k = 0; k < 4; ++k)
        box(*dialog, QStringLiteral("mskPick4Constant(%1)").arg(k))->clearDigits();
    // Enter in a box is OK, once.
    QTest::keyClick(box(*dialog, QStringLiteral("mskPick4Constant(3)")), Qt::Key_Return);
    // One beep and one plain message titled with the program name appear. The dialog stays open
    // and the stored constants are untouched.
    EXPECT_EQ(fakes.beeper->beeps, 1);
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral("You must enter at least one number or click the Off/Cancel Button"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Tarvix Plenar!"));
    EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Plain);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(appState().Pick4Constants, (std::array<std::string, 4> { "1", "2", "3", "4" }));

    // Escape does not close it; "Off/Cancel" turns the constants off.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    click(*dialog, QStringLiteral("cmdPick4ConstantCancel"));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    // After Cancel every position is empty, which turns the Pick 4 constants off.
    EXPECT_EQ(appState().Pick4Constants, (std::array<std::string, 4> {}));
}

TEST_F(ConstantsDialogs, PanelCaptions)
{
    EXPECT_EQ(generators::constantsOnCaption(*gameByCode(core::Game::Pick3)), "Pick 3 Constants are on");
    EXPECT_EQ(generators::constantsOnCaption(*gameByCode(core::Game::Pick4)), "Pick 4 Constants are on");
    // The strings are compared exactly, so the leading space in the Pick 3 "still on" caption is
    // part of what is checked.
    EXPECT_EQ(generators::constantsStillOnCaption(*gameByCode(core::Game::Pick3)), " Pick 3 Constants are still on");
    EXPECT_EQ(generators::constantsStillOnCaption(*gameByCode(core::Game::Pick4)), "Pick 4 Constants are still on");
}

}
