/*
 * Checks runConstantsDialog, which opens the one-digit, two-digit or three-digit constants dialog
 * according to the upper limit's digits. The dialog shows the stored constants, checks entries on
 * Enter or OK, and stores them in the app state. It returns Show when constants are accepted and
 * Hide when they are cancelled. Each test drives the modal dialog through expectModal, whose
 * second routine works the open dialog. Fake message boxes and a fake beeper record what the user
 * would see and hear.
 */
#include "../customrules.h"
#include "core/appstate.h"
#include "custom/ui/constantsdialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/twips.h"
#include "support/ui/modal.h"
#include "support/ui/widgettest.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using core::appState;
using custom::ConstantsNotice;
using custom::runConstantsDialog;
using testing_support::expectModal;

namespace {

using custom_tests::setCustomRules;

class CustomConstantsDialogs : public testing_support::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        owner = std::make_unique<QWidget>();
        owner->show();
        lastHint = QStringLiteral("<none>");
        platform::setHintSink([this](const QString& line) { lastHint = line; });
    }
    void TearDown() override
    {
        // The owner goes before the base teardown, so its windows are gone first.
        owner.reset();
        WidgetTest::TearDown();
    }

    // Opens the dialog of the current upper limit and lets `answer` work it; fails unless it closed.
    ConstantsNotice run(const std::function<void(QWidget* dialog)>& answer)
    {
        // These values hold if the dialog never returns, and closedInTime turns false only when
        // the answer leaves the dialog visible.
        ConstantsNotice notice = ConstantsNotice::Show;
        bool closedInTime = true;
        EXPECT_TRUE(expectModal([&] { notice = runConstantsDialog(owner.get()); },
            [&](QWidget* dialog) {
                answer(dialog);
                closedInTime = !dialog->isVisible();
            }));
        EXPECT_TRUE(closedInTime) << "the dialog was left open";
        return notice;
    }

    static platform::MaskedEdit* box(QWidget* dialog, const QString& name)
    {
        auto* found = dialog->findChild<platform::MaskedEdit*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static platform::MaskedEdit* digitBox(QWidget* dialog, int i)
    {
        // Box names carry the 0-based index in parentheses.
        return box(dialog, QStringLiteral("mskCustom1Constant(%1)").arg(i));
    }
    static void click(QWidget* dialog, const QString& name)
    {
        auto* button = dialog->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QString panelCaption(QWidget* dialog, const QString& name)
    {
        auto* panel = dialog->findChild<platform::Panel3D*>(name);
        // A missing panel gives text that fails the comparison rather than a null dereference.
        return panel ? panel->caption() : QStringLiteral("<missing>");
    }
    // Escape and the window manager's close request leave the dialog open.
    static void expectNoOtherWayOut(QWidget* dialog)
    {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        // close() returns false when the dialog ignores the close event.
        EXPECT_FALSE(dialog->close());
        EXPECT_TRUE(dialog->isVisible());
    }

    std::unique_ptr<QWidget> owner;
};

TEST_F(CustomConstantsDialogs, OneDigitBoxesFocusTheFirstOfTwoRepeatsAndNoteBeforeClosing)
{
    // A range of 1..9 selects the one-digit dialog.
    setCustomRules(1, 9, 0, 0);
    appState().Custom1Constant[4] = "5";
    appState().Custom2Constant = "0712"; // left from an earlier range
    const ConstantsNotice notice = run([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmCustom1Constant"));
        // The size is converted from twips, the unit the dialog layout is given in.
        EXPECT_EQ(dialog->contentsRect().size(), platform::sizeFromTwips(3735, 2175));
        EXPECT_EQ(panelCaption(dialog, QStringLiteral("Panel3D2")),
            QStringLiteral("  1      2      3      4      5      6      7      8      9     10"));
        EXPECT_EQ(dialog->focusWidget(), digitBox(dialog, 0));
        EXPECT_EQ(digitBox(dialog, 4)->digits(), "5");
        expectNoOtherWayOut(dialog);

        // Entering 3 at positions 3 and 8 and pressing Enter raises an Entry Error without a beep,
        // and focus moves to the first of the pair.
        digitBox(dialog, 2)->setDigits("3");
        digitBox(dialog, 7)->setDigits("3");
        QTest::keyClick(digitBox(dialog, 7), Qt::Key_Return);
        ASSERT_EQ(fakes.messages->shown.size(), 1u);
        EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Entry Error"));
        EXPECT_EQ(dialog->focusWidget(), digitBox(dialog, 2));
        EXPECT_EQ(fakes.beeper->beeps, 0);
        EXPECT_TRUE(dialog->isVisible());

        // The extra box has no Enter of its own.
        QTest::keyClick(box(dialog, QStringLiteral("mskCustom1ExtraConstant")), Qt::Key_Return);
        EXPECT_EQ(fakes.messages->shown.size(), 1u);
        EXPECT_TRUE(dialog->isVisible());

        digitBox(dialog, 7)->setDigits("4");
        box(dialog, QStringLiteral("mskCustom1ExtraConstant"))->setDigits("3");
        // Accepting the dialog clears this hint, as lastHint shows after closing.
        platform::showHint(QStringLiteral("over a button"));
        click(dialog, QStringLiteral("cmdCustom1ConstantOK"));
    });
    EXPECT_EQ(notice, ConstantsNotice::Show);
    ASSERT_EQ(fakes.messages->shown.size(), 2u);
    EXPECT_EQ(fakes.messages->shown[1].title, QStringLiteral("Just To Let You Know..."));
    EXPECT_EQ(fakes.messages->shown[1].style, platform::MsgStyle::Information);
    EXPECT_EQ(lastHint, QString());
    // The accepted boxes are stored, and the leftover two-digit text is emptied.
    EXPECT_EQ(appState().Custom1Constant, (std::array<std::string, 10> { "", "", "3", "", "5", "", "", "4", "", "" }));
    EXPECT_EQ(appState().Custom1ExtraConstant, "3");
    EXPECT_EQ(appState().Custom2Constant, "");
}

TEST_F(CustomConstantsDialogs, TwoDigitFieldsTakeEnterInBothBoxesAndOffCancelEmptiesThem)
{
    setCustomRules(1, 49, 0, 1);
    appState().Custom2Constant = "0712";
    appState().Custom2ExtraConstant = "09";
    const ConstantsNotice accepted = run([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmCustom2Constant"));
        EXPECT_EQ(dialog->contentsRect().size(), platform::sizeFromTwips(3015, 2175));
        auto* fields = box(dialog, QStringLiteral("mskCustom2Constant"));
        // Empty fields show as underscores between the dashes.
        EXPECT_EQ(fields->displayText(), QStringLiteral("07-12-__-__-__-__-__-__-__-__"));
        EXPECT_EQ(dialog->focusWidget(), fields);
        expectNoOtherWayOut(dialog);

        // The third piece, 50, lies above 49, so Enter reports the range and focus stays on the
        // fields.
        fields->setDigits("071250");
        QTest::keyClick(fields, Qt::Key_Return);
        ASSERT_EQ(fakes.messages->shown.size(), 1u);
        EXPECT_EQ(fakes.messages->shown[0].prompt,
            QStringLiteral("You've entered a number outside the range of the lower and upper limits you defined. It "
                           "must be between 1 and 49."));
        EXPECT_EQ(dialog->focusWidget(), fields);

        fields->setDigits("0712");
        auto* extra = box(dialog, QStringLiteral("mskCustom2ExtraConstant"));
        extra->setDigits("50");
        // The extra box is checked the same way and keeps focus on its own error.
        QTest::keyClick(extra, Qt::Key_Return);
        ASSERT_EQ(fakes.messages->shown.size(), 2u);
        EXPECT_EQ(dialog->focusWidget(), extra);

        extra->setDigits("49");
        QTest::keyClick(extra, Qt::Key_Return);
    });
    EXPECT_EQ(accepted, ConstantsNotice::Show);
    EXPECT_EQ(fakes.messages->shown.size(), 2u); // no note outside the one-digit dialog
    EXPECT_EQ(appState().Custom2Constant, "0712");
    EXPECT_EQ(appState().Custom2ExtraConstant, "49");

    const ConstantsNotice cancelled
        = run([&](QWidget* dialog) { click(dialog, QStringLiteral("cmdCustom2ConstantCancel")); });
    EXPECT_EQ(cancelled, ConstantsNotice::Hide);
    EXPECT_EQ(appState().Custom2Constant, "");
    EXPECT_EQ(appState().Custom2ExtraConstant, "");
}

TEST_F(CustomConstantsDialogs, ThreeDigitNothingEnteredBeepsAndEmptiesTheOtherClasses)
{
    // A range of 100..500 selects the three-digit dialog.
    setCustomRules(100, 500, 0, 1);
    appState().Custom1Constant[0] = "7";
    appState().Custom2ExtraConstant = "12";
    const ConstantsNotice notice = run([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmCustom3Constant"));
        EXPECT_EQ(dialog->contentsRect().size(), platform::sizeFromTwips(4050, 2190));
        EXPECT_EQ(panelCaption(dialog, QStringLiteral("Panel3D2")),
            QStringLiteral("Include a \"0\"  or \"00\" in front of double/single digits"));
        auto* extra = box(dialog, QStringLiteral("mskCustom3ExtraConstant"));
        extra->setFocus();
        // OK with every box empty beeps once, shows a plain message and sends focus to the main
        // box even though the extra box had it.
        click(dialog, QStringLiteral("cmdCustom3ConstantOK"));
        EXPECT_EQ(fakes.beeper->beeps, 1);
        ASSERT_EQ(fakes.messages->shown.size(), 1u);
        EXPECT_EQ(fakes.messages->shown[0].prompt,
            QStringLiteral("You must enter at least one number or click the Off/Cancel Button"));
        EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Tarvix Plenar!"));
        EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Plain);
        EXPECT_EQ(dialog->focusWidget(), box(dialog, QStringLiteral("mskCustom3Constant")));
        EXPECT_TRUE(dialog->isVisible());
        click(dialog, QStringLiteral("cmdCustom3ConstantCancel"));
    });
    // Cancel also empties the constants of the other classes.
    EXPECT_EQ(notice, ConstantsNotice::Hide);
    EXPECT_EQ(appState().Custom1Constant[0], "");
    EXPECT_EQ(appState().Custom2ExtraConstant, "");
}

TEST_F(CustomConstantsDialogs, ADialogThatGoesWithItsOwnerLeavesTheConstantsItFound)
{
    setCustomRules(1, 49, 0, 1);
    appState().Custom2Constant = "0712";
    // Released and set to delete on close, the owner destroys itself when closed, and the dialog
    // goes with it.
    owner->setAttribute(Qt::WA_DeleteOnClose);
    QWidget* ownerWindow = owner.release();
    QPointer<QWidget> dialogSeen;
    ConstantsNotice notice = ConstantsNotice::Show;
    EXPECT_TRUE(expectModal([&] { notice = runConstantsDialog(ownerWindow); },
        [&](QWidget* dialog) {
            dialogSeen = dialog;
            box(dialog, QStringLiteral("mskCustom2Constant"))->setDigits("9999");
            click(dialog, QStringLiteral("cmdCustom2ConstantOK")); // rejected, but stored while open
            EXPECT_EQ(appState().Custom2Constant, "9999");
            ownerWindow->close();
        }));
    // Running the deferred deletes destroys the owner and the dialog, so the pointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogSeen.isNull());
    EXPECT_EQ(notice, ConstantsNotice::Hide);
    // The text found before opening is put back, replacing the rejected 9999 that was stored while
    // the dialog was open.
    EXPECT_EQ(appState().Custom2Constant, "0712");
}

}
