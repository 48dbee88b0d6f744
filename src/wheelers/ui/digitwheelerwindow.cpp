/*
 * Builds the Pick 3 or Pick 4 wheeler window and passes its boxes and check boxes to the digit
 * wheel code. The constructor lays out the controls in twips, and Compute runs from the button or
 * from Enter in any box. loaded fills the boxes from the family's digit pool, and unload writes
 * them back before the base class unloads. check() gathers an input and returns checkDigitWheel's
 * failure if there is one; otherwise it hands the base class closures that store the pool, build
 * the header and draw the lines. boxOf lets the base class find the box that a failure names.
 */
#include "wheelers/ui/digitwheelerwindow.h"

#include "core/families.h"
#include "wheelers/digitwheel.h"
#include "wheelers/pools.h"

#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/palette.h"

#include <QFrame>

using core::Family;
using core::familyWindows;
using core::HelpTopic;
using generators::Invocation;
using platform::placeControl;

namespace wheelers {

namespace {

    // Left edges in twips, one box every 720. The check boxes sit slightly to the right of the
    // first three or four boxes.
    constexpr double kBoxLefts[6] = { 180, 900, 1620, 2340, 3060, 3780 };
    constexpr double kPick3CheckLefts[3] = { 195, 915, 1630 };
    constexpr double kPick4CheckLefts[4] = { 195, 915, 1635, 2355 };

    QString prefixed(Family family, const char* pattern)
    {
        // The family's digit fills %1 and leaves %2 for the next arg. Example: Pick 4 with
        // "msk%1Wheel(%2)" and then arg(2) gives "msk4Wheel(2)".
        return QString::fromLatin1(pattern).arg(family == Family::Pick4 ? 4 : 3);
    }

}

DigitWheelerWindow::DigitWheelerWindow(Family family)
    : WheelerWindow(family, QString::fromLatin1(familyWindows(family).wheeler))
{
    const bool pick4 = family == Family::Pick4;
    const auto help = HelpTopic::Wheelers;
    setFont(platform::windowFont(8.25, true));
    setSizeTwips(4155, 2235);
    setWindowTitle(pick4 ? QStringLiteral("Pick 4 Wheeler") : QStringLiteral("Pick 3 Wheeler"));
    // Only Pick 4 fills its background with the button-face colour; Pick 3 keeps the default
    // palette.
    if (pick4) {
        QPalette grey = palette();
        grey.setColor(QPalette::Window, platform::kButtonFace);
        setPalette(grey);
        setAutoFillBackground(true);
    }
    platform::setHelpContext(this, help);
    platform::setHint(this, QString());

    // The rectangle that marks the boxes a constant can be taken from, behind them.
    auto* shape = new QFrame(this);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The frame is wider for Pick 4 so that it also encloses the fourth check box, whose right
    // edge is at 2550.
    placeControl(shape, QStringLiteral("Shape1"), 75, 60, pick4 ? 2595 : 1875, 735);

    // Made in tab order: the six boxes, then "Compute", "Statistics", "Clear".
    for (int k = 0; k < 6; ++k) {
        const QString name = prefixed(family, "msk%1Wheel(%2)").arg(k);
        // The "#" mask takes one digit per box.
        auto* box = new platform::MaskedEdit(name, QStringLiteral("#"), this);
        placeControl(box, name, kBoxLefts[k], 120, 225, 375);
        platform::setHelpContext(box, help);
        // Enter in any box computes just as the button does; the Invocation passed tells the two
        // apart.
        connect(box, &platform::MaskedEdit::enterPressed, this, [this] { cmdWheelCompute_Click(Invocation::Enter); });
        m_boxes.push_back(box);
    }
    const QString names = QString::fromLatin1(familyWindows(family).prefix);
    auto button = [&](const QString& name, const QString& caption, double left) {
        auto* b = new platform::PushButton(name, caption, this);
        // All three buttons share one row and one size, and only the left edge differs: Statistics
        // on the left, Clear in the middle, Compute on the right.
        placeControl(b, name, left, 1680, 1215, 435);
        platform::setHelpContext(b, help);
        return b;
    };
    m_compute = button(QStringLiteral("cmd%1WheelCompute").arg(names), QStringLiteral("Compute"), 2850);
    m_stats = button(QStringLiteral("cmd%1WheelStats").arg(names), QStringLiteral("Statistics"), 90);
    m_clear = button(QStringLiteral("cmd%1WheelClear").arg(names), QStringLiteral("Clear"), 1470);

    const QString constantHint = pick4
        ? QStringLiteral("You can have up to 2 constants. The checked constant(s) will display in this position in all "
                         "the selections")
        : QStringLiteral(
            "You can have 1 constant. The checked constant will display in this position in all the selections");
    // There is one constant check box per position of a selection.
    const int positions = pick4 ? 4 : 3;
    for (int k = 0; k < positions; ++k) {
        const QString name = prefixed(family, "chk%1Wheel(%2)").arg(k);
        auto* check = new platform::Check3D(name, QString(), this);
        placeControl(check, name, pick4 ? kPick4CheckLefts[k] : kPick3CheckLefts[k], 540, 195, 195);
        // Click focus keeps the check boxes out of the tab order that the boxes and buttons form.
        check->setFocusPolicy(Qt::ClickFocus);
        platform::setHelpContext(check, help);
        platform::setHint(check, constantHint);
        connect(check, &platform::Check3D::clicked3D, this, &DigitWheelerWindow::chkWheel_Click);
        m_constants.push_back(check);
    }
    auto* bar = new platform::Panel3D(this);
    placeControl(bar, QStringLiteral("SSPanel4"), 360, 960, 3435, 75);
    m_match = new platform::Check3D(QStringLiteral("chkMatch"), QStringLiteral("No Similar Numbers"), this);
    placeControl(m_match, QStringLiteral("chkMatch"), 1260, 1260, 1695, 255);
    // Like the constant check boxes, this one is left out of the tab order.
    m_match->setFocusPolicy(Qt::ClickFocus);
    platform::setHelpContext(m_match, help);
    platform::setHint(m_match,
        pick4 ? QStringLiteral("Checking this prevents the selections from having similar numbers (i.e. 1234, 2413, "
                               "4321, etc.)")
              : QStringLiteral(
                  "Checking this prevents the selections from having similar numbers (i.e. 123, 213, 321, etc.)"));

    platform::setHint(m_clear, QStringLiteral("This will clear out all the number boxes at once"));
    platform::setHint(m_compute, QStringLiteral("Displays selections based on the numbers you've entered"));
    platform::setHint(m_stats,
        QStringLiteral("This brings up the Stat Window to use as a reference and resets the stats if/when removing "
                       "them"));
    connect(m_compute, &QPushButton::clicked, this, [this] { cmdWheelCompute_Click(Invocation::Click); });
    connect(m_clear, &QPushButton::clicked, this, &DigitWheelerWindow::cmdWheelClear_Click);
    connect(m_stats, &QPushButton::clicked, this, &DigitWheelerWindow::cmdWheelStats_Click);
}

void DigitWheelerWindow::loaded()
{
    const QSizeF main = mainWindowSizeTwips();
    // Centres the window horizontally over the main window, 1000 twips from the top.
    moveTwips(main.width() / 2 - outerWidthTwips() / 2, 1000);
    m_stats->setEnabled(true);
    // Going through restoreDigitBoxes means a pool of six zeros shows as six empty boxes.
    const std::array<std::string, 6> texts = restoreDigitBoxes(digitPool(family()));
    for (std::size_t k = 0; k < m_boxes.size(); ++k)
        m_boxes[k]->setDigits(texts[k]);
}

void DigitWheelerWindow::unload()
{
    const std::array<std::string, 6> texts = boxTexts();
    // The boxes are saved before the base unload, so the pool keeps what was shown even when no
    // compute ran.
    storeDigitBoxes(digitPool(family()), texts);
    WheelerWindow::unload();
}

std::array<std::string, 6> DigitWheelerWindow::boxTexts() const
{
    std::array<std::string, 6> texts;
    for (std::size_t k = 0; k < m_boxes.size(); ++k)
        texts[k] = m_boxes[k]->digits();
    return texts;
}

void DigitWheelerWindow::chkWheel_Click()
{
    // limitConstants is held to the family's most constants; focus then moves to Compute.
    limitConstants(m_constants, mostDigitConstants(family()));
    m_compute->setFocus();
}

void DigitWheelerWindow::cmdWheelClear_Click()
{
    for (platform::MaskedEdit* box : m_boxes)
        box->clearDigits();
    for (platform::Check3D* check : m_constants) {
        // Every check box is cleared and enabled again, whatever state limitConstants left it in.
        check->setValue(false);
        check->setEnabled(true);
    }
    m_boxes.front()->setFocus();
}

void DigitWheelerWindow::cmdWheelCompute_Click(Invocation how) { compute(how); }

WheelerWindow::Checked DigitWheelerWindow::check()
{
    DigitWheelInput input;
    input.family = family();
    input.boxes = boxTexts();
    for (const platform::Check3D* check : m_constants)
        input.constants.push_back(check->value());
    input.noSimilar = m_match->value();

    Checked checked;
    checked.failure = checkDigitWheel(input);
    // On failure the run is left empty, so nothing is stored or drawn.
    if (checked.failure)
        return checked;
    // The closures capture the input by value, so the run uses the boxes as they were checked,
    // even if they are edited later.
    checked.run.storePool = [input] { storeDigitPool(input); };
    checked.run.header = [input] { return digitWheelHeader(input); };
    // The callback handed to the lines closure is ignored.
    checked.run.lines = [input](const std::function<bool()>&) { return digitWheelLines(input); };
    // The wait is closed after the lines only when No Similar Numbers is checked.
    checked.run.closeWaitAfterLines = input.noSimilar;
    return checked;
}

QWidget* DigitWheelerWindow::boxOf(const CheckFailure& failure)
{
    // A negative or out-of-range index gives no widget.
    if (failure.box < 0 || static_cast<std::size_t>(failure.box) >= m_boxes.size())
        return nullptr;
    return m_boxes[static_cast<std::size_t>(failure.box)];
}

}
