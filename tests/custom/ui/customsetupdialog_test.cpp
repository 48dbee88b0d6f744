/*
 * Tests the Custom set-up dialog: its defaults on first run, how stored texts are clamped into its
 * three scroll bars, and how the two limits push each other. It also covers the refusal of more
 * picks than numbers without repeats, what OK prepares in the generator, the all-or-nothing save
 * of the six settings to a real file, and the dialog's size and place. Each test opens the dialog
 * through the fixture's setUp, drives the bars and options inside the handler, and leaves by OK,
 * since Escape and close are refused. Two local helpers replace services: a message box that
 * snapshots the store at each message, and a rename hook that fails saves holding one key.
 */
#include "customfixture.h"

#include "platform/savecalls.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

using core::appState;
using custom_tests::kGenerator;
using custom_tests::kSetUp;

namespace {

class CustomSetUp : public custom_tests::CustomWindowTest {
protected:
    static QScrollBar* bar(QWidget* dialog, const char* name) { return in<QScrollBar>(dialog, name); }
    // False also when the option is missing, after in() has recorded the failure.
    static bool ticked(QWidget* dialog, const char* name)
    {
        auto* option = in<platform::Option3D>(dialog, name);
        return option && option->value();
    }
};

TEST_F(CustomSetUp, FirstRunShowsTheDefaultsAndWritesNothingUntilOK)
{
    setUp([this](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Custom Setup"));
        EXPECT_EQ(caption(dialog, "pnlCustomDisplayLower"), QStringLiteral("1"));
        EXPECT_EQ(caption(dialog, "pnlCustomDisplayUpper"), QStringLiteral("50"));
        EXPECT_EQ(caption(dialog, "pnlCustomNumofPicks"), QStringLiteral("5"));
        EXPECT_TRUE(ticked(dialog, "optCustomRepeatNo"));
        EXPECT_TRUE(ticked(dialog, "optCustomExtraNo"));
        EXPECT_TRUE(ticked(dialog, "optCustomOrderYes"));
        EXPECT_FALSE(ticked(dialog, "optCustomRepeatYes") || ticked(dialog, "optCustomExtraYes")
            || ticked(dialog, "optCustomOrderNo"));
        // Opening shows the defaults but writes nothing; the store stays empty until OK.
        EXPECT_TRUE(fakes.settings->values.empty());
        EXPECT_EQ(dialog->focusWidget(), in<QWidget>(dialog, "cmdCustomOK"));

        // There is no other way out than OK.
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        // close() returns false because the close is refused, and the dialog stays up.
        EXPECT_FALSE(dialog->close());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(fakes.settings->values.empty());

        press(dialog, "cmdCustomOK");
    });
    // OK writes all six keys, defaults included, though none were stored before.
    const std::map<QString, QString> saved { { "UpperNumber", "50" }, { "LowerNumber", "1" }, { "Repeat", "0" },
        { "CustomPicks", "5" }, { "Extra", "0" }, { "InOrder", "1" } };
    EXPECT_EQ(fakes.settings->values, saved);
    platform::ChildWindow* generator = shell::findWindow(kGenerator);
    ASSERT_NE(generator, nullptr);
    EXPECT_TRUE(generator->isVisible());
    EXPECT_EQ(fakes.messages->shown.size(), 0u);
    // OK also clears the hint line.
    EXPECT_EQ(lastHint, QString());
}

TEST_F(CustomSetUp, StoredTextsOpenWithValuesTheBarsCanShow)
{
    const struct {
        const char* name;
        std::map<QString, QString> stored;
        int lower, upper, picks;
    } cases[] = {
        // Letters read as 0, and the lower limit follows the upper one down.
        { "letters", { { "UpperNumber", "abc" } }, 0, 0, 5 },
        { "above the bars", { { "UpperNumber", "5000" }, { "CustomPicks", "99" } }, 1, 999, 10 },
        { "below the bars", { { "UpperNumber", "-3" }, { "LowerNumber", "-3" }, { "CustomPicks", "0" } }, 0, 0, 1 },
        { "past 16 bits", { { "UpperNumber", "123456789" }, { "LowerNumber", "700" } }, 700, 999, 5 },
        // The lower limit is set first; the upper one then pulls it down.
        { "lower above upper", { { "UpperNumber", "50" }, { "LowerNumber", "120" } }, 50, 50, 5 },
    };
    // Each case traces a clamp: 5000 and 123456789 stop at the bar maximum 999 without wrapping,
    // -3 stops at the minimum 0, 99 picks become 10 and 0 picks become 1, and absent keys take the
    // defaults of lower 1 and 5 picks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fakes.settings->values = c.stored;
        setUp([&](QWidget* dialog) {
            EXPECT_EQ(bar(dialog, "hsbCustomLowerLimit")->value(), c.lower);
            EXPECT_EQ(bar(dialog, "hsbCustomUpperLimit")->value(), c.upper);
            EXPECT_EQ(bar(dialog, "hsbCustomNumofPicks")->value(), c.picks);
            EXPECT_EQ(caption(dialog, "pnlCustomDisplayLower"), QString::number(c.lower));
            EXPECT_EQ(caption(dialog, "pnlCustomDisplayUpper"), QString::number(c.upper));
            EXPECT_EQ(caption(dialog, "pnlCustomNumofPicks"), QString::number(c.picks));
            // Opening alone leaves the stored texts untouched, letters and out-of-range values
            // included.
            EXPECT_EQ(fakes.settings->values, c.stored);
            // Repeats are allowed so that every range passes OK.
            press(dialog, "optCustomRepeatYes");
            press(dialog, "cmdCustomOK");
        });
        // After OK the clamped values, not the stored texts, are what is written.
        EXPECT_EQ(fakes.settings->values[QStringLiteral("LowerNumber")], QString::number(c.lower));
        EXPECT_EQ(fakes.settings->values[QStringLiteral("UpperNumber")], QString::number(c.upper));
        EXPECT_EQ(fakes.settings->values[QStringLiteral("CustomPicks")], QString::number(c.picks));
        // The generator that OK opened is closed before the next case opens the set-up again.
        shell::findWindow(kGenerator)->closeWindow();
    }
}

TEST_F(CustomSetUp, TheLimitsPushEachOther)
{
    setUp([](QWidget* dialog) {
        QScrollBar* lower = bar(dialog, "hsbCustomLowerLimit");
        QScrollBar* upper = bar(dialog, "hsbCustomUpperLimit");
        lower->setValue(120); // upper is 50
        EXPECT_EQ(upper->value(), 120);
        EXPECT_EQ(caption(dialog, "pnlCustomDisplayLower"), QStringLiteral("120"));
        EXPECT_EQ(caption(dialog, "pnlCustomDisplayUpper"), QStringLiteral("120"));

        // Upper 500, then lower 7, then upper 3 below it, which pulls lower down to 3.
        upper->setValue(500);
        lower->setValue(7);
        upper->setValue(3);
        EXPECT_EQ(lower->value(), 3);
        EXPECT_EQ(caption(dialog, "pnlCustomDisplayLower"), QStringLiteral("3"));
        EXPECT_EQ(caption(dialog, "pnlCustomDisplayUpper"), QStringLiteral("3"));

        // Stepped by its arrow, the same holds.
        upper->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // 3 less a single step of 1 gives 2, and the lower limit follows to 2.
        EXPECT_EQ(lower->value(), 2);
        EXPECT_EQ(caption(dialog, "pnlCustomDisplayLower"), QStringLiteral("2"));

        bar(dialog, "hsbCustomNumofPicks")->setValue(9);
        EXPECT_EQ(caption(dialog, "pnlCustomNumofPicks"), QStringLiteral("9"));
        // The range is now 2 to 2, a single number, so nine picks pass OK only with repeats.
        press(dialog, "optCustomRepeatYes");
        press(dialog, "cmdCustomOK");
    });
}

// Records what the settings store held when each message was shown.
class MessagesSeeingTheStore final : public platform::MessageBoxes {
public:
    // Reads the fake settings at each message; the pointer must stay valid for as long as messages
    // can be shown.
    explicit MessagesSeeingTheStore(const testing_support::FakeSettings* settings)
        : m_settings(settings)
    {
    }
    platform::MsgAnswer show(const QString& prompt, const QString& title, platform::MsgStyle style) override
    {
        shown.push_back({ prompt, title, style });
        // Copies the whole map, so later saves cannot change what was seen at this message.
        storeAtMessage.push_back(m_settings->values);
        // Always answers OK.
        return platform::MsgAnswer::Ok;
    }
    std::vector<testing_support::ShownMessage> shown;
    std::vector<std::map<QString, QString>> storeAtMessage;

private:
    const testing_support::FakeSettings* m_settings;
};

TEST_F(CustomSetUp, MorePicksThanNumbersWithoutRepeatsIsRefusedYetTakesEffectAndSaves)
{
    // The services take ownership; the raw pointer stays usable for reading what was recorded.
    auto owned = std::make_unique<MessagesSeeingTheStore>(fakes.settings);
    MessagesSeeingTheStore* messages = owned.get();
    platform::services().messages = std::move(owned);
    appState().Custom1Constant[0] = "3"; // one-digit constants, which a range of 1 to 5 does not keep

    setUp([&](QWidget* dialog) {
        // 1 to 5 gives five numbers, one fewer than six picks, while repeats are still off.
        bar(dialog, "hsbCustomUpperLimit")->setValue(5);
        bar(dialog, "hsbCustomNumofPicks")->setValue(6);
        // A hint set just before OK, to show that even the refused OK clears it.
        platform::showHint(QStringLiteral("over OK"));
        press(dialog, "cmdCustomOK");

        EXPECT_EQ(fakes.beeper->beeps, 1);
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].prompt,
            QStringLiteral("You've chosen not to have the numbers repeat which is just fine and dandy, however, "
                           "there is a problem with the setup. The number of picks exceeds the number range (in "
                           "other words, there is not enough individual numbers to fill all the picks). Either "
                           "increase the number range or decrease the number of picks."));
        EXPECT_EQ(messages->shown[0].title, QStringLiteral("How'd This Happen?!"));
        EXPECT_EQ(messages->shown[0].style, platform::MsgStyle::Exclamation);
        // The store was still empty when the message showed, so the check ran before the save.
        EXPECT_TRUE(messages->storeAtMessage[0].empty()) << "saved before the check";
        EXPECT_TRUE(dialog->isVisible());

        // Nevertheless in force and saved, the constants gone, and the generator prepared but not shown.
        EXPECT_EQ(appState().Custom.CustomPicks, 6);
        EXPECT_EQ(appState().Custom.UpperNumber, 5);
        const std::map<QString, QString> saved { { "UpperNumber", "5" }, { "LowerNumber", "1" }, { "Repeat", "0" },
            { "CustomPicks", "6" }, { "Extra", "0" }, { "InOrder", "1" } };
        EXPECT_EQ(fakes.settings->values, saved);
        EXPECT_EQ(appState().Custom1Constant[0], "");
        EXPECT_EQ(lastHint, QString());
        platform::ChildWindow* generator = shell::findWindow(kGenerator);
        ASSERT_NE(generator, nullptr);
        EXPECT_FALSE(generator->isVisible());
        EXPECT_EQ(caption(generator, "pnlCustPicks"), QStringLiteral("Number of Picks: 6"));

        // The same with repeats allowed passes.
        press(dialog, "optCustomRepeatYes");
        press(dialog, "cmdCustomOK");
        EXPECT_FALSE(dialog->isVisible());
    });
    // Still one beep and one message: the second OK, with repeats, adds neither.
    EXPECT_EQ(fakes.beeper->beeps, 1);
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(fakes.settings->values[QStringLiteral("Repeat")], QStringLiteral("1"));
    EXPECT_TRUE(shell::findWindow(kGenerator)->isVisible());
}

TEST_F(CustomSetUp, ARangeOfOneNumberHoldsOnePick)
{
    // Lower and upper both 10: one number for one pick passes without repeats, with no beep and no
    // message.
    store(10, 10, 0, 1, 0, 1);
    setUpAsStored();
    EXPECT_EQ(fakes.beeper->beeps, 0);
    EXPECT_TRUE(fakes.messages->shown.empty());
    EXPECT_NE(shell::findWindow(kGenerator), nullptr);
}

TEST_F(CustomSetUp, OKPreparesTheGeneratorForTheNewSettings)
{
    // 1 to 9, eight picks with an extra and in order, plus a one-digit constant in box 2.
    store(9, 1, 0, 8, 1, 1);
    appState().Custom1Constant[2] = "4";
    setUpAsStored();
    const QPointer<platform::ChildWindow> generator = shell::findWindow(kGenerator);
    ASSERT_NE(generator, nullptr);
    EXPECT_TRUE(in<QWidget>(kGenerator, "fraCustExtra")->isVisible());
    EXPECT_TRUE(in<QWidget>(kGenerator, "pnlCustomConstantsOn")->isVisible());
    EXPECT_EQ(caption(kGenerator, "pnlCustNumRange"), QStringLiteral("Number Range: 1 - 9"));
    EXPECT_EQ(caption(kGenerator, "pnlCustPicks"), QStringLiteral("Number of Picks: 8"));
    EXPECT_EQ(caption(kGenerator, "pnlCustNumRepeat"), QStringLiteral("No Repeating Numbers"));
    EXPECT_EQ(caption(kGenerator, "pnlCustExtraStatus"), QStringLiteral("Extra Number Included"));
    EXPECT_EQ(caption(kGenerator, "pnlCustOrderStatus"), QStringLiteral("Numerical Order"));
    press(kGenerator, "cmdCustNumbers");
    // One press fills all eight display panels and the extra.
    EXPECT_NE(caption(kGenerator, "pnlCustDisplay(8)"), QString());
    EXPECT_NE(caption(kGenerator, "pnlCustExtra"), QString());

    // "Reset" to 5 picks, no extra number and an upper limit of 8, which the one-digit constants do not survive.
    setUp([](QWidget* dialog) {
        bar(dialog, "hsbCustomNumofPicks")->setValue(5);
        bar(dialog, "hsbCustomUpperLimit")->setValue(8);
        press(dialog, "optCustomExtraNo");
        press(dialog, "optCustomRepeatYes");
        press(dialog, "optCustomOrderNo");
        press(dialog, "cmdCustomOK");
    });
    EXPECT_EQ(shell::findWindow(kGenerator), generator.data()); // the same window, prepared again
    // Ten panels exist whatever the set-up; after the reset only the first five show, each
    // emptied, while every order panel keeps its number 1 to 10.
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const QByteArray display = QStringLiteral("pnlCustDisplay(%1)").arg(i).toLatin1();
        const QByteArray order = QStringLiteral("pnlNumberOrder(%1)").arg(i).toLatin1();
        EXPECT_EQ(in<QWidget>(kGenerator, display.constData())->isVisible(), i <= 5);
        EXPECT_EQ(in<QWidget>(kGenerator, order.constData())->isVisible(), i <= 5);
        EXPECT_EQ(caption(kGenerator, display.constData()), QString());
        EXPECT_EQ(caption(kGenerator, order.constData()), QString::number(i));
    }
    EXPECT_EQ(caption(kGenerator, "pnlCustExtra"), QString());
    EXPECT_FALSE(in<QWidget>(kGenerator, "fraCustExtra")->isVisible());
    EXPECT_FALSE(in<QWidget>(kGenerator, "pnlCustomConstantsOn")->isVisible());
    EXPECT_EQ(appState().Custom1Constant[2], "");
    EXPECT_EQ(caption(kGenerator, "pnlCustNumRepeat"), QStringLiteral("Numbers can Repeat"));
    EXPECT_EQ(caption(kGenerator, "pnlCustExtraStatus"), QStringLiteral("No Extra Number"));
    EXPECT_EQ(caption(kGenerator, "pnlCustOrderStatus"), QStringLiteral("Random Order"));
    // The line under the selection keeps its last text.
    EXPECT_EQ(caption(kGenerator, "pnlCustomBased"), QStringLiteral("The above is a random computer pick"));
}

// Refuses the rename of every save whose new text holds "Repeat=", as a full disk would, while it lives. Only the
// rename is replaced, and the one it found is put back.
class RenameFailingAtRepeat {
public:
    // Keeps the current rename before installing its own, so the destructor can put it back; the
    // single static slot means instances must not overlap.
    RenameFailingAtRepeat()
    {
        s_kept = platform::saveCalls().rename;
        platform::saveCalls().rename = &rename;
    }
    ~RenameFailingAtRepeat() { platform::saveCalls().rename = s_kept; }
    RenameFailingAtRepeat(const RenameFailingAtRepeat&) = delete;
    RenameFailingAtRepeat& operator=(const RenameFailingAtRepeat&) = delete;

private:
    static int rename(const char* from, const char* to)
    {
        // Reads the file about to be renamed into place; a save holding the Repeat key fails with
        // ENOSPC, and the target file is never touched.
        QFile saved(QFile::decodeName(from));
        if (saved.open(QIODevice::ReadOnly) && saved.readAll().contains("Repeat=")) {
            errno = ENOSPC;
            return -1;
        }
        // Any other save goes through the rename that was found.
        return s_kept(from, to);
    }
    // The rename it found, which the replacement hands every other save to.
    static inline int (*s_kept)(const char*, const char*) = nullptr;
};

// The six settings on the user's real file: a save that fails part-way, at the third of them, leaves the file as
// it was while the run goes on with the new settings, and the user hears of it once; a later OK writes all six.
TEST_F(CustomSetUp, OKSavesTheSixTogetherOrNotAtAll)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString conf = dir.filePath(QStringLiteral("Tarvix.conf"));
    // The file holds InOrder=0 and an unrelated Color key, so the test can show that a failed save
    // keeps it byte for byte and a good one keeps Color.
    const QByteArray before = "[Settings]\nInOrder=0\nColor=255\n";
    {
        QFile file(conf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(before), before.size());
    }
    const auto bytes = [&] {
        QFile file(conf);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
    };
    // A real file store on the temporary path replaces the fake for this test.
    platform::services().settings = std::make_unique<platform::FileSettingsStore>(conf.toStdString());
    const auto stored = [](const char* key) { return platform::services().settings->value(QString::fromLatin1(key)); };
    // Upper 20, 30 or 40 with lower 3, four picks, repeats and order yes; every one of these saves
    // includes Repeat=.
    const auto setUpTo = [&](int upper) {
        setUp([&](QWidget* dialog) {
            bar(dialog, "hsbCustomUpperLimit")->setValue(upper);
            bar(dialog, "hsbCustomLowerLimit")->setValue(3);
            bar(dialog, "hsbCustomNumofPicks")->setValue(4);
            press(dialog, "optCustomRepeatYes");
            press(dialog, "optCustomOrderYes");
            press(dialog, "cmdCustomOK");
        });
    };

    {
        const RenameFailingAtRepeat fullDisk;
        // Two failing OKs in a row, so the count below shows the failure is reported only once.
        for (const int upper : { 20, 30 }) {
            SCOPED_TRACE(upper);
            setUpTo(upper);
            EXPECT_EQ(bytes(), before.toStdString()) << "the file is left byte for byte";
            // The store still answers with the new values, though the file kept the old ones.
            EXPECT_EQ(stored("UpperNumber"), QString::number(upper));
            EXPECT_EQ(stored("LowerNumber"), QStringLiteral("3"));
            EXPECT_EQ(stored("Repeat"), QStringLiteral("1"));
            EXPECT_EQ(stored("InOrder"), QStringLiteral("1"));
            EXPECT_EQ(stored("Color"), QStringLiteral("255"));
        }
    }
    ASSERT_EQ(fakes.messages->shown.size(), 1u) << "told once";
    EXPECT_EQ(fakes.messages->shown[0].prompt,
        QStringLiteral("The settings could not be saved to \"%1\" (No space left on device). They are kept until the "
                       "program ends.")
            .arg(conf));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Tarvix Plenar!"));
    EXPECT_EQ(fakes.messages->shown[0].style, platform::MsgStyle::Exclamation);

    // With the rename restored, this OK writes all six after Color, in the order they are set, so
    // InOrder no longer sits before Color.
    setUpTo(40);
    EXPECT_EQ(
        bytes(), "[Settings]\nColor=255\nUpperNumber=40\nLowerNumber=3\nRepeat=1\nCustomPicks=4\nExtra=0\nInOrder=1\n");
    // The good save shows no message.
    EXPECT_EQ(fakes.messages->shown.size(), 1u);
}

TEST_F(CustomSetUp, ComesUpCentredOnTheScreenWithItsDesignedControls)
{
    setUp([](QWidget* dialog) {
        const QRect screen = platform::screenGeometry();
        // Centred on the screen geometry to within one pixel.
        EXPECT_NEAR(dialog->x(), screen.x() + (screen.width() - dialog->width()) / 2, 1);
        EXPECT_NEAR(dialog->y(), screen.y() + (screen.height() - dialog->height()) / 2, 1);
        EXPECT_EQ(dialog->contentsRect().width(), platform::toPixels(4755));
        // Picks move by 1 for both single and page steps; the limits run 0 to 999 and page by 10.
        const struct {
            const char* name;
            int lowest, highest, single, page;
        } bars[] = {
            { "hsbCustomNumofPicks", 1, 10, 1, 1 },
            { "hsbCustomLowerLimit", 0, 999, 1, 10 },
            { "hsbCustomUpperLimit", 0, 999, 1, 10 },
        };
        for (const auto& b : bars) {
            QScrollBar* scroll = bar(dialog, b.name);
            EXPECT_EQ(scroll->minimum(), b.lowest) << b.name;
            EXPECT_EQ(scroll->maximum(), b.highest) << b.name;
            EXPECT_EQ(scroll->singleStep(), b.single) << b.name;
            EXPECT_EQ(scroll->pageStep(), b.page) << b.name;
        }
        press(dialog, "cmdCustomOK");
    });
}

}
