#include "generators/ui/multiplewindow.h"

#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "shell/ui/windowregistry.h"

#include <array>

namespace generators {

struct MultipleWindowLayout {
    const char* name;
    const char* box;
    double width, height; // the box fills it but for a 60-twip margin
    const char* generator;
    const char* generatorCheck;
    const char* wheeler; // null: the window never looks at a wheeler
    const char* wheelerCompute;
};

namespace {

    constexpr std::array<MultipleWindowLayout, 6> kLayouts { {
        { "frmPick3Multiple", "rtxtPick3Multiple", 2475, 5115, "frmPick3", "chkPick3Multiple", "frmPick3Wheel",
            "cmdPick3WheelCompute" },
        { "frmPick4Multiple", "rtxtPick4Multiple", 2475, 5115, "frmPick4", "chkPick4Multiple", "frmPick4Wheel",
            "cmdPick4WheelCompute" },
        { "frmPick5Multiple", "rtxtPick5Multiple", 2475, 5130, "frmPick5", "chkPick5Multiple", "frmPick5Wheel",
            "cmdPick5WheelCompute" },
        { "frmPick6Multiple", "rtxtPick6Multiple", 2475, 5130, "frmPick6", "chkPick6Multiple", "frmPick6Wheel",
            "cmdPick6WheelCompute" },
        { "frmPowerMultiple", "rtxtPowerMultiple", 2535, 5115, "frmPower", "chkPowerMultiple", "frmPowerWheel",
            "cmdPowerWheelCompute" },
        { "frmKenoMultiple", "rtxtKenoMultiple", 3195, 5115, "frmKeno", "chkKenoMultiple", nullptr, nullptr },
    } };

    constexpr double kMargin = 60;
    constexpr double kBoxHeight = 4995;

    // The control of that name inside a window, or null.
    template <typename T> T* controlOf(QWidget* window, const QString& name)
    {
        return window ? window->findChild<T*>(name) : nullptr;
    }

}

MultipleSelectionWindow* MultipleSelectionWindow::create(const QString& name)
{
    for (const MultipleWindowLayout& layout : kLayouts) {
        if (name == QLatin1String(layout.name))
            return new MultipleSelectionWindow(layout);
    }
    return nullptr;
}

QStringList MultipleSelectionWindow::windowNames()
{
    QStringList names;
    for (const MultipleWindowLayout& layout : kLayouts)
        names << QString::fromLatin1(layout.name);
    return names;
}

MultipleSelectionWindow::MultipleSelectionWindow(const MultipleWindowLayout& layout)
    : ChildWindow(QString::fromLatin1(layout.name), Border::ToolWindow)
    , m_layout(layout)
    , m_box(new platform::RichTextBox(QString::fromLatin1(layout.box), this))
{
    setFont(platform::windowFont(8.25, true));
    setSizeTwips(layout.width, layout.height);
    platform::placeControl(
        m_box, QString::fromLatin1(layout.box), kMargin, kMargin, layout.width - 2 * kMargin, kBoxHeight);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_box->setFocusPolicy(Qt::ClickFocus);
    platform::setHelpContext(this, HelpTopic::SelectionsWindow);
    platform::setHint(this, QString());
    const QString copyHint
        = QStringLiteral("Right click this part of the Selections window to copy the contents to the clipboard");
    platform::setHint(m_box, copyHint);
    platform::setHint(m_box->viewport(), copyHint);
    connect(m_box, &platform::RichTextBox::rightClicked, this, &MultipleSelectionWindow::rtxtMultiple_MouseDown);
}

void MultipleSelectionWindow::setText(const QString& text) { m_box->setText(text); }

QString MultipleSelectionWindow::text() const { return m_box->text(); }

bool MultipleSelectionWindow::wheelerComputePressed() const
{
    if (!m_layout.wheeler)
        return false;
    // Only an open wheeler can be computing; asking must never open one.
    auto* compute = controlOf<platform::PushButton>(
        shell::findWindow(QString::fromLatin1(m_layout.wheeler)), QString::fromLatin1(m_layout.wheelerCompute));
    return compute && compute->isPressed();
}

void MultipleSelectionWindow::loaded()
{
    const QSizeF main = mainWindowSizeTwips();
    const double top = (main.height() - heightTwips()) / 2;
    // Results of a wheeler the user clicked sit at the right, clear of the wheeler; all others at the left.
    const double left = wheelerComputePressed() ? main.width() - widthTwips() - 300 : 100;
    moveTwips(left, top);
}

void MultipleSelectionWindow::unload()
{
    // Clearing the generator's box does all that clearing it by hand does; this window is no longer listed as
    // open, so the generator does not try to close it again.
    auto* check = controlOf<platform::Check3D>(
        shell::findWindow(QString::fromLatin1(m_layout.generator)), QString::fromLatin1(m_layout.generatorCheck));
    if (check)
        check->setValue(false);
    platform::showHint(QString());
}

void MultipleSelectionWindow::rtxtMultiple_MouseDown()
{
    platform::copyToClipboard(m_box->text(), QStringLiteral(" A copy of the selections was placed on the clipboard."));
}

}
