#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "support/ui/widgettest.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using core::HelpTopic;

namespace {

using testing_support::WidgetTest;

class Controls : public WidgetTest { };

TEST_F(Controls, MaskedEntryReadsItsDigitsAlone)
{
    platform::MaskedEdit box(QStringLiteral("mskPick5Constant"), QStringLiteral("##-##-##-##-##"), nullptr);
    box.show();
    EXPECT_EQ(box.digits(), "");

    box.setFocus();
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("05"));
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClicks(&box, QStringLiteral("12"));
    EXPECT_EQ(box.digits(), "0512");

    // Digits of another script, typed or pasted, count as the digits they stand for.
    box.clearDigits();
    box.setCursorPosition(0);
    for (const char16_t digit : { u'\u0663', u'\u0667' }) { // Arabic-Indic 3 and 7, from a keyboard of that script
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(digit)));
        QApplication::sendEvent(&box, &press);
    }
    EXPECT_EQ(box.digits(), "37");
    EXPECT_EQ(box.displayText(), QStringLiteral("37-__-__-__-__"));

    box.setDigits("5121");
    EXPECT_EQ(box.digits(), "5121");
    EXPECT_EQ(box.displayText(), QStringLiteral("51-21-__-__-__"));
    box.clearDigits();
    EXPECT_EQ(box.digits(), "");
}

TEST_F(Controls, MaskedEntryWithAGapReadsTwoDigits)
{
    platform::MaskedEdit box(QStringLiteral("msk"), QStringLiteral("###"), nullptr);
    box.show();
    box.setFocus();
    box.setCursorPosition(0);
    QTest::keyClicks(&box, QStringLiteral("4"));
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClicks(&box, QStringLiteral("7"));
    EXPECT_EQ(box.digits(), "47");
}

TEST_F(Controls, EnterInAnEntryBoxFiresOnce)
{
    platform::MaskedEdit box(QStringLiteral("msk"), QStringLiteral("##"), nullptr);
    int enters = 0;
    QObject::connect(&box, &platform::MaskedEdit::enterPressed, [&] { ++enters; });
    box.show();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(enters, 1);
}

TEST_F(Controls, OptionButtonsCanBeClearedByTheProgram)
{
    QWidget parent;
    auto* a = new platform::Option3D(QStringLiteral("optA"), QStringLiteral("A"), &parent);
    auto* b = new platform::Option3D(QStringLiteral("optB"), QStringLiteral("B"), &parent);
    std::vector<bool> clicks;
    QObject::connect(a, &platform::Option3D::clicked3D, [&](bool v) { clicks.push_back(v); });
    a->setValue(true);
    b->setValue(true);
    EXPECT_FALSE(a->value());
    b->setValue(false);
    EXPECT_FALSE(a->value());
    EXPECT_FALSE(b->value());
    EXPECT_EQ(clicks, (std::vector<bool> { true, false }));
}

TEST_F(Controls, CheckBoxReportsChangesMadeByTheProgram)
{
    platform::Check3D box(QStringLiteral("chk"), QStringLiteral("Multiple Selections"), nullptr);
    int clicks = 0;
    QObject::connect(&box, &platform::Check3D::clicked3D, [&](bool) { ++clicks; });
    box.setValue(true);
    box.setValue(false);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, RichTextFindsWholeWordsAndColoursTheSelection)
{
    platform::RichTextBox box(QStringLiteral("rtxt"), nullptr);
    box.setText(QStringLiteral(" 12-3-12\n112 12's"));
    EXPECT_EQ(box.find(QStringLiteral("12"), 1, true, true), 1);
    EXPECT_EQ(box.find(QStringLiteral("12"), 2, true, true), 6);
    EXPECT_EQ(box.find(QStringLiteral("12"), 7, true, true), 13);
    EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("12"));
    box.setSelectionColor(Qt::red);
    box.setSelectionUnderline(true);
    EXPECT_EQ(box.find(QStringLiteral("12"), 14, true, true), -1);
    EXPECT_EQ(box.textCursor().selectionStart(), 13); // the selection stays on the last match

    QTextCursor probe(box.document());
    probe.setPosition(14);
    EXPECT_EQ(probe.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(probe.charFormat().fontUnderline());

    box.setText(box.text());
    probe = QTextCursor(box.document());
    probe.setPosition(14);
    EXPECT_FALSE(probe.charFormat().fontUnderline());
    EXPECT_NE(probe.charFormat().foreground().color(), QColor(Qt::red));
}

TEST_F(Controls, RichTextAppendsLinesAndSignalsRightClicks)
{
    platform::RichTextBox box(QStringLiteral("rtxt"), nullptr);
    box.appendText(QStringLiteral("one\n"));
    box.appendText(QStringLiteral("two\n"));
    EXPECT_EQ(box.text(), QStringLiteral("one\ntwo\n"));
    int rights = 0;
    QObject::connect(&box, &platform::RichTextBox::rightClicked, [&] { ++rights; });
    box.show();
    QTest::mouseClick(box.viewport(), Qt::RightButton);
    EXPECT_EQ(rights, 1);
}

// Ctrl+C copies the selection through the program's clipboard; with nothing selected the clipboard keeps what it
// held, as the right click's copy would not empty it either.
TEST_F(Controls, RichTextCopiesOnlyWhatIsSelected)
{
    const struct {
        const char* name;
        int from, to;
        const char* copied;
    } cases[] = {
        { "nothing selected", 2, 2, "held before" },
        { "across a line end", 1, 6, "23\n45" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RichTextBox box(QStringLiteral("rtxt"), nullptr);
        box.setText(QStringLiteral("123\n456"));
        QTextCursor selection(box.document());
        selection.setPosition(c.from);
        selection.setPosition(c.to, QTextCursor::KeepAnchor);
        box.setTextCursor(selection);
        fakes.clipboard->setText(QStringLiteral("held before"));
        QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(fakes.clipboard->text(), QString::fromLatin1(c.copied));
    }
}

// Ctrl+X is the program's Exit, so no Cut key that reaches an editable box takes text out of it; the box is
// still edited as before.
TEST_F(Controls, RichTextCutsNothingButStaysEditable)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* left;
    } cases[] = {
        { "Ctrl+X", Qt::Key_X, Qt::ControlModifier, "123\n456" },
        { "Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, "123\n456" },
        { "Delete", Qt::Key_Delete, Qt::NoModifier, "16" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RichTextBox box(QStringLiteral("rtxt"), nullptr);
        ASSERT_FALSE(box.isReadOnly());
        box.setText(QStringLiteral("123\n456"));
        QTextCursor selection(box.document());
        selection.setPosition(1);
        selection.setPosition(6, QTextCursor::KeepAnchor);
        box.setTextCursor(selection);
        QTest::keyClick(&box, c.key, c.modifiers);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.left));
    }
}

// The text of an entry box as it shows, or of a multi-line text box.
QString shownText(const QWidget* box)
{
    if (const auto* entry = qobject_cast<const QLineEdit*>(box))
        return entry->displayText();
    return static_cast<const platform::RichTextBox*>(box)->text();
}

// Outside a modal dialog Ctrl+X is the menus' Exit, so a Cut key that still reaches a box there takes nothing out of
// it, while Delete still edits it; a modal dialog, from which the menus cannot be reached, leaves its boxes their
// Cut.
TEST_F(Controls, BoxesCutOnlyInAModalDialog)
{
    const struct {
        const char* name;
        QWidget* (*make)(QWidget* window); // the box with its text
        const char* text;
        const char* removed; // what is left once all of it is cut or deleted
    } kinds[] = {
        { "masked entry",
            [](QWidget* window) -> QWidget* {
                auto* box = new platform::MaskedEdit(QStringLiteral("msk"), QStringLiteral("##-##"), window);
                box->setDigits("1234");
                return box;
            },
            "12-34", "__-__" },
        { "line entry",
            [](QWidget* window) -> QWidget* {
                auto* box = new platform::LineEntry(QStringLiteral("txt"), 6, window);
                box->setText(QStringLiteral("123"));
                return box;
            },
            "123", "" },
        { "text box",
            [](QWidget* window) -> QWidget* {
                auto* box = new platform::RichTextBox(QStringLiteral("rtxt"), window);
                box->setText(QStringLiteral("123"));
                return box;
            },
            "123", "" },
    };
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool cuts;
    } keys[] = {
        { "Ctrl+X", Qt::Key_X, Qt::ControlModifier, true },
        { "Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, true },
        { "Delete", Qt::Key_Delete, Qt::NoModifier, false },
    };
    for (const auto& kind : kinds) {
        for (const bool modal : { false, true }) {
            for (const auto& k : keys) {
                SCOPED_TRACE(::testing::Message()
                    << kind.name << (modal ? " in a modal dialog, " : " in a window of the workspace, ") << k.name);
                std::unique_ptr<QWidget> window;
                if (modal)
                    window = std::make_unique<platform::DialogWindow>(
                        QStringLiteral("frmDialog"), platform::WindowBorder::FixedDialog);
                else
                    window = std::make_unique<platform::ChildWindow>(QStringLiteral("frmChild"));
                QWidget* box = kind.make(window.get());
                QMetaObject::invokeMethod(box, "selectAll");
                QTest::keyClick(box, k.key, k.modifiers);
                const bool removes = modal || !k.cuts;
                EXPECT_EQ(shownText(box), QString::fromLatin1(removes ? kind.removed : kind.text));
            }
        }
    }
}

// A Find colours and underlines what it found; text appended after it, even right after a find at the very end,
// is written as plain as the text before the find.
TEST_F(Controls, RichTextAppendsPlainTextAfterAColouredFind)
{
    platform::RichTextBox box(QStringLiteral("rtxt"), nullptr);
    box.setText(QStringLiteral("one 12"));
    ASSERT_EQ(box.find(QStringLiteral("12"), 0, true, true), 4);
    box.setSelectionColor(Qt::red);
    box.setSelectionUnderline(true);
    box.appendText(QStringLiteral("\ntwo 12\n"));
    box.appendText(QStringLiteral("three"));
    ASSERT_EQ(box.text(), QStringLiteral("one 12\ntwo 12\nthree"));

    const auto formatOf = [&](qsizetype k) {
        QTextCursor probe(box.document());
        probe.setPosition(int(k) + 1); // the format of the character before the position
        return probe.charFormat();
    };
    const QColor plain = formatOf(0).foreground().color();
    ASSERT_NE(plain, QColor(Qt::red));
    EXPECT_EQ(formatOf(5).foreground().color(), QColor(Qt::red)) << "the find keeps its colour";
    EXPECT_TRUE(formatOf(5).fontUnderline());
    for (qsizetype k = 6; k < box.text().size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(formatOf(k).foreground().color(), plain);
        EXPECT_FALSE(formatOf(k).fontUnderline());
    }
}

TEST_F(Controls, HintsReachTheSink)
{
    QStringList lines;
    platform::setHintSink([&](const QString& line) { lines << line; });
    QWidget window;
    auto* button = new platform::PushButton(QStringLiteral("cmd"), QStringLiteral("OK"), &window);
    platform::setHint(&window, QString());
    platform::setHint(button, QStringLiteral("This puts the constants into effect"));
    window.show();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_EQ(lines.value(0), QStringLiteral("This puts the constants into effect"));
    EXPECT_EQ(platform::helpContextOf(button), std::nullopt);
    platform::setHelpContext(&window, HelpTopic::Constants);
    EXPECT_EQ(platform::helpContextOf(button), HelpTopic::Constants);
}

TEST_F(Controls, MessageBoxesGoThroughTheFake)
{
    fakes.messages->answer(platform::MsgAnswer::Yes);
    EXPECT_EQ(platform::msgBox(QStringLiteral("There have been changes made. Do you want to save them?"),
                  platform::MsgStyle::YesNoQuestion, QStringLiteral("Just Checking")),
        platform::MsgAnswer::Yes);
    platform::msgBox(QStringLiteral("You must enter a number or click Cancel"));
    ASSERT_EQ(fakes.messages->shown.size(), 2u);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Just Checking"));
    EXPECT_EQ(fakes.messages->shown[1].title, QStringLiteral("Tarvix Plenar!"));
    EXPECT_EQ(fakes.messages->shown[1].style, platform::MsgStyle::Plain);
}

class Probe final : public platform::ChildWindow {
public:
    Probe(const QString& name, QStringList* log, Border border = Border::FixedDialog)
        : ChildWindow(name, border)
        , m_log(log)
    {
    }

protected:
    void unload() override { *m_log << objectName(); }

private:
    QStringList* m_log;
};

TEST_F(Controls, ChildWindowsAreKeptInOpeningOrder)
{
    QMdiArea area;
    platform::ChildWindow::setMdiArea(&area);
    area.resize(800, 600);
    area.show();

    QStringList unloaded;
    auto* first = new Probe(QStringLiteral("frmPick3"), &unloaded);
    auto* second = new Probe(QStringLiteral("frmPick3Multiple"), &unloaded);
    first->setSizeTwips(4500, 3000);
    first->moveTwips(150, 300);
    first->showChild();
    second->showChild();
    EXPECT_EQ(first->widthTwips(), 4500);
    EXPECT_EQ(first->leftTwips(), 150);
    EXPECT_EQ(first->topTwips(), 300);
    EXPECT_EQ(platform::ChildWindow::findOpen(QStringLiteral("frmPick3")), first);

    const auto open = platform::ChildWindow::openWindows();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], first);
    EXPECT_EQ(open[1], second);

    second->closeWindow();
    EXPECT_EQ(unloaded, QStringList { QStringLiteral("frmPick3Multiple") });
    EXPECT_EQ(platform::ChildWindow::openWindows().size(), 1u);
    first->closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(platform::ChildWindow::openWindows().empty());
    platform::ChildWindow::setMdiArea(nullptr);
}

// The window menu holds the era's entries and takes no key of the main window's menus: Close has Ctrl+F4 alone,
// and only a window with a control box closes by it.
TEST_F(Controls, ChildWindowMenuHoldsTheEraEntriesAndClosesByCtrlF4)
{
    openMainArea();
    m_main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    const struct {
        platform::WindowBorder border;
        bool closes;
    } cases[] = {
        { platform::WindowBorder::FixedDialog, true },
        { platform::WindowBorder::FixedNoControlBox, false },
        { platform::WindowBorder::ToolWindow, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.border));
        QStringList unloaded;
        auto* window = new Probe(QStringLiteral("frmPick4"), &unloaded, c.border);
        window->setSizeTwips(3000, 2000);
        window->showChild();
        QMdiSubWindow* frame = window->subWindow();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->systemMenu(), nullptr);

        // Each entry with its keys; the window's own actions are the ones whose keys are live.
        const auto withKeys = [](const QList<QAction*>& actions) {
            QStringList shown;
            for (const QAction* action : actions)
                shown << action->text() + QLatin1Char(' ') + QKeySequence::listToString(action->shortcuts());
            return shown.join(QLatin1Char('|')).toStdString();
        };
        const std::string expected = "&Restore |&Move |&Size |Mi&nimize |Ma&ximize | |&Close Ctrl+F4";
        EXPECT_EQ(withKeys(frame->systemMenu()->actions()), expected);
        EXPECT_EQ(withKeys(frame->actions()), expected);

        window->setFocus();
        QTest::keyClick(window, Qt::Key_F4, Qt::ControlModifier);
        EXPECT_EQ(unloaded.size(), c.closes ? 1 : 0);
        if (unloaded.isEmpty())
            window->closeWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}

// Enter and Space press the focused button; Enter with Ctrl or Shift, or held down, does not.
TEST_F(Controls, EnterPressesTheFocusedButton)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    } cases[] = {
        { Qt::Key_Return, Qt::NoModifier, 1 },
        { Qt::Key_Enter, Qt::KeypadModifier, 1 },
        { Qt::Key_Space, Qt::NoModifier, 1 },
        { Qt::Key_Return, Qt::ControlModifier, 0 },
        { Qt::Key_Return, Qt::ShiftModifier, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        QWidget window;
        auto* button = new platform::PushButton(QStringLiteral("cmdGo"), QStringLiteral("Go"), &window);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
        window.show();
        button->setFocus();
        QTest::keyClick(button, c.key, c.modifiers);
        EXPECT_EQ(clicks, c.clicks);
    }
}

namespace {

// The captions were laid out for narrower letters than today's faces: one that would be cut off takes its
// letters closer together, as far as they stay apart, then a smaller size; one that fits keeps its face as it is,
// and takes it back once its caption fits again.
TEST_F(Controls, CaptionsTightenOnlyAsMuchAsTheyMust)
{
    QWidget window;
    window.setFont(platform::windowFont(8.25, true));
    const QString longCaption = QStringLiteral("Multiple Selections");
    const struct {
        const char* name;
        QWidget* control;
        bool tightened;
    } cases[] = {
        { "check box, narrow", new platform::Check3D(QStringLiteral("a"), longCaption, &window), true },
        { "check box, wide", new platform::Check3D(QStringLiteral("b"), longCaption, &window), false },
        { "option, narrow", new platform::Option3D(QStringLiteral("c"), longCaption, &window), true },
        { "button, narrow", new platform::PushButton(QStringLiteral("d"), longCaption, &window), true },
        { "panel, narrow", new platform::Panel3D(QStringLiteral("e"), longCaption, &window), true },
        { "panel, wide", new platform::Panel3D(QStringLiteral("f"), QStringLiteral("OK"), &window), false },
    };
    const int natural = QFontMetrics(window.font()).horizontalAdvance(longCaption);
    for (const auto& c : cases) {
        const bool wide = std::string(c.name).find("wide") != std::string::npos;
        c.control->resize(wide ? natural + 60 : natural, 20);
    }
    window.show();
    const auto expectFitted = [&](const QWidget* control, bool tightened, const char* name) {
        const QFont& font = control->font();
        const int pixels = QFontInfo(font).pixelSize();
        if (tightened) {
            EXPECT_TRUE(font.letterSpacing() < 0 || pixels < 11) << name;
            EXPECT_GE(font.letterSpacing(), platform::tightestCaptionSpacing(pixels)) << name;
        } else {
            EXPECT_EQ(font.letterSpacing(), 0) << name;
            EXPECT_EQ(pixels, 11) << name;
        }
    };
    for (const auto& c : cases)
        expectFitted(c.control, c.tightened, c.name);

    // A caption set later fits as well, a button's by the time it is painted; one that fits again takes the size
    // and spacing of its face back.
    auto* panel = static_cast<platform::Panel3D*>(cases[5].control);
    panel->setCaption(longCaption + longCaption);
    expectFitted(panel, true, "panel, caption set later");
    panel->setCaption(QStringLiteral("OK"));
    expectFitted(panel, false, "panel, caption fitting again");
    auto* button = new platform::PushButton(QStringLiteral("g"), QStringLiteral("Single"), &window);
    button->resize(natural, 30);
    button->show();
    button->setText(longCaption);
    button->grab();
    expectFitted(button, true, "button, caption set later");
}

// A caption takes the loosest of the spacings 0, -0.25 ... down to the tightest that keeps its letters apart, at the
// largest size of its face from its own down that fits: checked against measuring each of them, for every room
// from one where the caption fits as it is down to three quarters of that, where it takes a size a few pixels
// smaller.
TEST_F(Controls, CaptionsTakeTheLoosestSpacingAndLargestSizeThatFit)
{
    const struct {
        const char* caption;
        QFont face;
    } cases[] = {
        { "Tarvix Plenar!", platform::windowFont(12, true) },
        { "Lottery Tracking System", platform::windowFont(8.25) },
        { "Multiple Selections", platform::windowFont(8.25, true) },
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setFont(c.face);
        const QString caption = QString::fromLatin1(c.caption);
        auto* panel = new platform::Panel3D(QStringLiteral("Panel3D1"), caption, &window);
        window.show();
        const int frame = panel->width() - panel->contentsRect().width() + 2 * platform::kCaptionClearance;
        const int natural = QFontMetrics(c.face).horizontalAdvance(caption);
        for (int room = natural + 1; room >= natural * 3 / 4; --room) {
            panel->resize(room + frame, panel->height());
            QFont expected = c.face;
            bool found = false;
            for (int pixels = QFontInfo(c.face).pixelSize(); pixels >= 8 && !found; --pixels) {
                expected.setPixelSize(pixels);
                for (qreal spacing = 0; spacing >= platform::tightestCaptionSpacing(pixels) && !found;
                     spacing -= 0.25) {
                    expected.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
                    found = QFontMetrics(expected).horizontalAdvance(caption) <= room;
                }
            }
            ASSERT_TRUE(found) << c.caption << " in " << room;
            EXPECT_EQ(QFontInfo(panel->font()).pixelSize(), QFontInfo(expected).pixelSize())
                << c.caption << " in " << room;
            EXPECT_EQ(panel->font().letterSpacing(), expected.letterSpacing()) << c.caption << " in " << room;
        }
    }
}

// A frame's caption sits on its top line; one longer than its frame is fitted as the other captions are instead of
// running past the frame's right end.
TEST_F(Controls, FrameCaptionsStayInsideTheirFrame)
{
    QWidget window;
    window.setFont(platform::windowFont(8.25, true));
    auto* frame = new platform::Frame3D(QStringLiteral("Frame3D3"), QStringLiteral("Numbers Repeat"), &window);
    const int natural = QFontMetrics(window.font()).horizontalAdvance(frame->title());
    frame->setGeometry(0, 0, natural + 2, 60);
    window.show();
    const QImage image = frame->grab().toImage();
    // Above the frame's top line there is only the caption.
    const int lineTop = QFontMetrics(frame->font()).height() / 2;
    int inkPastTheEnd = 0;
    for (int y = 0; y < lineTop; ++y) {
        for (int x = frame->width() - 3; x < frame->width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 128)
                ++inkPastTheEnd;
        }
    }
    EXPECT_EQ(inkPastTheEnd, 0);
}

// A frame's inside ends where its etched line begins: the dark line just past it on every side, the face on it.
TEST_F(Controls, FrameInsideEndsAtItsLine)
{
    QWidget window;
    window.setFont(platform::windowFont(8.25));
    auto* frame = new platform::Frame3D(QStringLiteral("Frame3D1"), QString(), &window);
    frame->setGeometry(0, 0, 120, 60);
    window.show();
    const QImage image = frame->grab().toImage();
    const QRect inside = frame->inside();
    const QPoint middle = inside.center();
    const QColor dark = frame->palette().color(QPalette::Mid);
    const QColor face = frame->palette().color(QPalette::Window);
    const struct {
        const char* side;
        QPoint edge; // the inside's last pixel on that side
        QPoint step; // outwards
    } sides[] = {
        { "left", { inside.left(), middle.y() }, { -1, 0 } },
        { "right", { inside.right(), middle.y() }, { 1, 0 } },
        { "top", { middle.x(), inside.top() }, { 0, -1 } },
        { "bottom", { middle.x(), inside.bottom() }, { 0, 1 } },
    };
    for (const auto& s : sides) {
        SCOPED_TRACE(s.side);
        EXPECT_EQ(image.pixelColor(s.edge), face);
        // On the left and top the dark line lies outermost, with the light one inside it.
        const QPoint line = s.edge + s.step * (s.step.x() < 0 || s.step.y() < 0 ? 2 : 1);
        EXPECT_EQ(image.pixelColor(line), dark);
    }
}

// Assistive technology finds each character of an entry box where the box draws it, also once the box scrolls a
// text longer than it shows: each run of ink lies in the place it reads for one of the characters, the last run in
// the last character's.
TEST_F(Controls, EntryBoxesTellWhereEachCharacterIsDrawn)
{
    platform::LineEntry box(QStringLiteral("txtEntry"), 20, nullptr);
    box.setGeometry(0, 0, 60, 25);
    box.show();
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box);
    const QRect inside = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
    QAccessibleTextInterface* described = QAccessible::queryAccessibleInterface(&box)->textInterface();
    ASSERT_NE(described, nullptr);

    for (const QString& text : { QStringLiteral("1"), QStringLiteral("1 1 1 1 1 1 1 1 1 1") }) {
        SCOPED_TRACE(qPrintable(text));
        box.setText(text);
        const QImage painted = box.grab().toImage();
        std::vector<std::pair<int, int>> runs;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            bool ink = false;
            for (int y = inside.top(); y <= inside.bottom() && !ink; ++y)
                ink = qGray(painted.pixel(x, y)) < 160;
            if (ink && !runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else if (ink)
                runs.emplace_back(x, x);
        }
        ASSERT_FALSE(runs.empty());
        const auto placeOf = [&](int at) {
            QRect place = described->characterRect(at);
            place.moveTopLeft(box.mapFromGlobal(place.topLeft()));
            return place;
        };
        for (const auto& [first, last] : runs) {
            bool placed = false;
            for (int at = 0; at < text.size() && !placed; ++at)
                placed = placeOf(at).left() <= first && last <= placeOf(at).right();
            EXPECT_TRUE(placed) << "ink from x " << first << " to " << last << " is in no character's place";
        }
        const QRect lastPlace = placeOf(static_cast<int>(text.size()) - 1);
        EXPECT_LE(lastPlace.left(), runs.back().first);
        EXPECT_GE(lastPlace.right(), runs.back().second);
    }
}

}
