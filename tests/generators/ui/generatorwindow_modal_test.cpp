#include "windowfixture.h"

#include "support/ui/modal.h"

#include "core/appstate.h"
#include "core/gametable.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QPointer>

using core::appState;

namespace {

// Assistive technology acts on any control it can see, modal window or not; this is the press it sends.
void assistivePress(QWidget* control, const QString& action)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    const QPointer<QAbstractButton> button = qobject_cast<QAbstractButton*>(control);
    accessible->actionInterface()->doAction(action);
    // A pressed button stays down through a short animation and clicks, or is refused, as it comes up; by then
    // the press has done all it will. The click may take the button's window with it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&button] { return !button || !button->isDown(); }, static_cast<int>(testing_support::kModalDeadline.count())))
        << "the button did not come up";
}

class GeneratorUnderModal : public generator_tests::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        appState().GameChoice = core::Game::Pick3;
    }
    QWidget* pick3(const char* name) { return control<QWidget>(QStringLiteral("frmPick3"), QString::fromLatin1(name)); }
};

TEST_F(GeneratorUnderModal, ClosingTheGeneratorWhileItsConstantsDialogIsOpenTakesTheDialogAlong)
{
    const struct {
        std::int16_t game;
        const char* window;
        const char* constants;
    } cases[] = {
        { core::Game::Pick3, "frmPick3", "cmdPick3Constants" },
        { core::Game::Keno, "frmKeno", "cmdKenoConstants" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        appState().GameChoice = c.game;
        const QString name = QString::fromLatin1(c.window);
        QPointer<platform::ChildWindow> generator = open(name);
        ASSERT_NE(generator, nullptr);
        QPointer<QWidget> dialog;
        testing_support::expectModal([&] { click(name, QString::fromLatin1(c.constants)); },
            [&](QWidget* modal) {
                dialog = modal;
                // The program closes the window under the dialog, as a section change would.
                EXPECT_TRUE(generator->closeWindow());
            });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(generator.isNull());
        EXPECT_TRUE(dialog.isNull());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(shell::findWindow(name), nullptr);
    }
}

TEST_F(GeneratorUnderModal, InputPastTheOpenDialogIsRefusedUntilItCloses)
{
    platform::ChildWindow* generator = open(QStringLiteral("frmPick3"));
    ASSERT_NE(generator, nullptr);
    int dialogsSeen = 0;
    testing_support::expectModal([&] { click(QStringLiteral("frmPick3"), QStringLiteral("cmdPick3Constants")); },
        [&](QWidget* dialog) {
            ++dialogsSeen;
            // The frame's close box and the window menu's Close both ask the frame to close.
            EXPECT_FALSE(generator->subWindow()->close());
            EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick3")), generator);

            assistivePress(pick3("cmd3dpick3Numbers"), QAccessibleActionInterface::pressAction());
            EXPECT_EQ(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(0)")),
                QString()); // nothing drawn
            // A second press of Constants would open a dialog inside the first.
            assistivePress(pick3("cmdPick3Constants"), QAccessibleActionInterface::pressAction());
            EXPECT_EQ(QApplication::activeModalWidget(), dialog);
            // A box is toggled rather than pressed: still refused, and no results window opens.
            assistivePress(pick3("chkPick3Multiple"), QAccessibleActionInterface::toggleAction());
            EXPECT_FALSE(qobject_cast<QCheckBox*>(pick3("chkPick3Multiple"))->isChecked());
            EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick3Multiple")), nullptr);

            // The dialog's own buttons still answer.
            assistivePress(dialog->findChild<QWidget*>(QStringLiteral("cmdPick3ConstantCancel")),
                QAccessibleActionInterface::pressAction());
        });
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With the dialog gone the same requests go through again.
    assistivePress(pick3("cmd3dpick3Numbers"), QAccessibleActionInterface::pressAction());
    EXPECT_NE(caption(QStringLiteral("frmPick3"), QStringLiteral("PanelDisplayPick3(0)")), QString());
    assistivePress(pick3("chkPick3Multiple"), QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(pick3("chkPick3Multiple"))->isChecked());
    EXPECT_NE(shell::findWindow(QStringLiteral("frmPick3Multiple")), nullptr);
    EXPECT_TRUE(generator->subWindow()->close());
    EXPECT_EQ(shell::findWindow(QStringLiteral("frmPick3")), nullptr);
}

}
