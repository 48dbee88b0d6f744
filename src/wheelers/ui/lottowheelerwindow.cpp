/*
 * Builds the lotto wheeler window for Pick 5, Pick 6 and PowerBall from a per-game Geometry table:
 * two-digit number boxes, each with a constants box beneath it, and for PowerBall a separate ball
 * group with its own constants. The constructor makes the controls in tab order and wires them,
 * while loaded() restores saved box texts and unload() stores the pool before the base class
 * closes the window. Compute goes through the base class's compute(), which calls check() to
 * gather the input, validate it and hand back the pool-storing, header and line producers. boxOf()
 * lets a failed check point at the offending box.
 */
#include "wheelers/ui/lottowheelerwindow.h"

#include "core/families.h"
#include "wheelers/pools.h"

#include "platform/ui/controls.h"
#include "platform/ui/hints.h"

#include <QFrame>
#include <QLabel>

#include <cassert>

using core::Family;
using core::familyWindows;
using core::HelpTopic;
using generators::Invocation;
using platform::placeControl;

namespace wheelers {

namespace {

    // Where the three windows put their controls, in twips.
    struct Geometry {
        double width, height;
        const char* box; // control names: "msk5Wheel(%1)", "chk5Wheel(%1)"
        const char* constant;
        // Pick 5 and PowerBall use 15 to a row with rowPitch 0, so their boxes lie in one row;
        // Pick 6 wraps at 9.
        int perRow; // boxes to a row
        double boxPitch; // from one box's left to the next
        double rowPitch; // from one row's top to the next
        double labelLeft, labelWidth; // "Place a "0" in front of single digits", at top 60
        double barTop, barWidth; // the bar at left 360
        double buttonTop, statsLeft, clearLeft, computeLeft;
        // Shown as the hint on every main constants box; the PowerBall group's boxes get their own
        // one-constant hint.
        const char* constantHint;
    };

    // clang-format off
    constexpr Geometry kPick5 { .width = 6435, .height = 1935, .box = "msk5Wheel(%1)", .constant = "chk5Wheel(%1)",
        .perRow = 15, .boxPitch = 420, .rowPitch = 0, .labelLeft = 1920, .labelWidth = 2595, .barTop = 1140,
        .barWidth = 5715, .buttonTop = 1380, .statsLeft = 600, .clearLeft = 2610, .computeLeft = 4650,
        .constantHint = "You can have up to 2 constants. If two are checked, one must unchecked before choosing "
                        "another" };
    constexpr Geometry kPick6 { .width = 4395, .height = 2715, .box = "msk6Wheel(%1)", .constant = "chk6Wheel(%1)",
        .perRow = 9, .boxPitch = 480, .rowPitch = 780, .labelLeft = 960, .labelWidth = 2535, .barTop = 1920,
        .barWidth = 3675, .buttonTop = 2160, .statsLeft = 120, .clearLeft = 1590, .computeLeft = 3060,
        .constantHint = "You can have up to 3 constants. If three are checked, one must unchecked before choosing "
                        "another" };
    constexpr Geometry kPower { .width = 6435, .height = 3075, .box = "mskPowerWheel(%1)",
        .constant = "chkPowerWheel(%1)", .perRow = 15, .boxPitch = 420, .rowPitch = 0, .labelLeft = 1980,
        .labelWidth = 2535, .barTop = 2280, .barWidth = 5715, .buttonTop = 2520, .statsLeft = 630, .clearLeft = 2610,
        .computeLeft = 4590,
        .constantHint = "You can have up to 2 constants in the first part. If two are checked, one must unchecked "
                        "before choosing another" };
    // clang-format on

    const Geometry& geometryOf(Family family)
    {
        // Pick 3, Pick 4, Keno and Custom drop through to the assert; with asserts off they get
        // the PowerBall geometry.
        switch (family) {
        case Family::Pick5:
            return kPick5;
        case Family::Pick6:
            return kPick6;
        case Family::PowerBall:
            return kPower;
        case Family::Pick3:
        case Family::Pick4:
        case Family::Keno:
        case Family::Custom:
            break;
        }
        assert(false && "only Pick 5, Pick 6 and PowerBall have a lotto wheeler");
        return kPower;
    }

    constexpr double kBoxTop = 360;
    constexpr double kConstantTop = 780;
    constexpr double kFirstBoxLeft = 120;
    constexpr double kFirstConstantLeft = 180;
    // The PowerBall group: its boxes and their constants boxes.
    constexpr double kBallTop = 1200;
    constexpr double kBallConstantTop = 1620;
    constexpr double kFirstBallLeft = 2640;
    constexpr double kFirstBallConstantLeft = 2700;
    constexpr double kBallPitch = 420;

    QString latin(const char* text) { return QString::fromLatin1(text); }

}

LottoWheelerWindow::LottoWheelerWindow(Family family)
    : WheelerWindow(family, latin(familyWindows(family).wheeler))
{
    const Geometry& g = geometryOf(family);
    const auto help = HelpTopic::Wheelers;
    setFont(platform::windowFont(8.25, true));
    setSizeTwips(g.width, g.height);
    // One window serves every matrix of the game: its caption names the one chosen now.
    const core::GameRow* game = core::servedGame(family);
    setWindowTitle(game ? latin(game->name) + QStringLiteral(" Wheeler") : QString());
    platform::setHelpContext(this, help);
    platform::setHint(this, QString());

    auto* place = new QLabel(QStringLiteral("Place a \"0\" in front of single digits"), this);
    place->setAlignment(Qt::AlignCenter);
    placeControl(place, QStringLiteral("Label1"), g.labelLeft, 60, g.labelWidth, 195);
    platform::fitCaption(place);

    // Made in tab order: the number boxes (PowerBall: the fifteen, then the balls), then "Compute", "Statistics",
    // "Clear".
    const int boxes = lottoBoxes(family);
    for (int k = 0; k < boxes; ++k) {
        const int row = k / g.perRow;
        // Example for Pick 6 with k = 10: row = 10 / 9 = 1, left = 120 + 480 × (10 − 9) = 600 and
        // top = 360 + 780 × 1 = 1140.
        const double left = kFirstBoxLeft + g.boxPitch * (k - row * g.perRow);
        const double top = kBoxTop + g.rowPitch * row;
        // Control names count from 0, the same as the index in m_boxes.
        m_boxes.push_back(addBox(latin(g.box).arg(k), left, top));
    }
    if (family == Family::PowerBall)
        addBallGroup();

    const QString names = latin(familyWindows(family).prefix);
    auto button = [&](const QString& name, const QString& caption, double left) {
        auto* b = new platform::PushButton(name, caption, this);
        placeControl(b, name, left, g.buttonTop, 1215, 435);
        platform::setHelpContext(b, help);
        return b;
    };
    m_compute = button(QStringLiteral("cmd%1WheelCompute").arg(names), QStringLiteral("Compute"), g.computeLeft);
    m_stats = button(QStringLiteral("cmd%1WheelStats").arg(names), QStringLiteral("Statistics"), g.statsLeft);
    m_clear = button(QStringLiteral("cmd%1WheelClear").arg(names), QStringLiteral("Clear"), g.clearLeft);

    // Made after the buttons, and with click-only focus, so the constants boxes stay out of the
    // Tab chain.
    for (int k = 0; k < boxes; ++k) {
        const int row = k / g.perRow;
        const double left = kFirstConstantLeft + g.boxPitch * (k - row * g.perRow);
        const double top = kConstantTop + g.rowPitch * row;
        auto* check = addConstant(latin(g.constant).arg(k), latin(g.constantHint), left, top);
        // Every click reapplies the game's cap to the whole main group, not only to the box
        // clicked, and then moves the focus to Compute.
        connect(check, &platform::Check3D::clicked3D, this, [this] {
            limitConstants(m_constants, mostLottoConstants(this->family()));
            m_compute->setFocus();
        });
        m_constants.push_back(check);
    }
    // m_balls is filled only by addBallGroup, so this loop runs for PowerBall alone.
    for (int k = 0; k < static_cast<int>(m_balls.size()); ++k) {
        auto* check = addConstant(QStringLiteral("chkBallWheel(%1)").arg(k),
            QStringLiteral("You can have only 1 constant as the PowerBall. If one is checked, it must be unchecked "
                           "before choosing another"),
            kFirstBallConstantLeft + kBallPitch * k, kBallConstantTop);
        connect(check, &platform::Check3D::clicked3D, this, [this] {
            limitConstants(m_ballConstants, kMostBallConstants);
            m_compute->setFocus();
        });
        m_ballConstants.push_back(check);
    }

    // The thin bar between the boxes and the buttons, always at left 360.
    auto* bar = new platform::Panel3D(this);
    placeControl(bar, QStringLiteral("SSPanel4"), 360, g.barTop, g.barWidth, 75);

    platform::setHint(m_clear, QStringLiteral("This will clear out all the number boxes at once"));
    platform::setHint(m_compute, QStringLiteral("Displays selections based on the numbers you've entered"));
    platform::setHint(m_stats,
        QStringLiteral("This brings up the Stat Window to use as a reference and resets the stats if/when removing "
                       "them"));
    connect(m_compute, &QPushButton::clicked, this, [this] { cmdWheelCompute_Click(Invocation::Click); });
    connect(m_clear, &QPushButton::clicked, this, &LottoWheelerWindow::cmdWheelClear_Click);
    connect(m_stats, &QPushButton::clicked, this, &LottoWheelerWindow::cmdWheelStats_Click);
}

platform::MaskedEdit* LottoWheelerWindow::addBox(const QString& name, double left, double top)
{
    auto* box = new platform::MaskedEdit(name, QStringLiteral("##"), this);
    placeControl(box, name, left, top, 315, 375);
    platform::setHelpContext(box, HelpTopic::Wheelers);
    // Enter in any box, the PowerBall boxes included, runs Compute.
    connect(box, &platform::MaskedEdit::enterPressed, this, [this] { cmdWheelCompute_Click(Invocation::Enter); });
    return box;
}

platform::Check3D* LottoWheelerWindow::addConstant(const QString& name, const QString& hint, double left, double top)
{
    auto* check = new platform::Check3D(name, QString(), this);
    placeControl(check, name, left, top, 195, 195);
    check->setFocusPolicy(Qt::ClickFocus);
    platform::setHelpContext(check, HelpTopic::Wheelers);
    platform::setHint(check, hint);
    return check;
}

void LottoWheelerWindow::addBallGroup()
{
    // The rectangle that sets the PowerBall apart, behind its boxes.
    auto* shape = new QFrame(this);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeControl(shape, QStringLiteral("Shape1"), 2550, 1140, 1335, 975);
    auto* label = new QLabel(QStringLiteral("PowerBall"), this);
    label->setAlignment(Qt::AlignCenter);
    // Centred under the balls: as far from the rectangle's right edge as from its left.
    placeControl(label, QStringLiteral("Label2"), 2790, 1860, 855, 195);
    for (int k = 0; k < kBallBoxes; ++k)
        m_balls.push_back(addBox(QStringLiteral("mskBallWheel(%1)").arg(k), kFirstBallLeft + kBallPitch * k, kBallTop));
}

void LottoWheelerWindow::loaded()
{
    const QSizeF main = mainWindowSizeTwips();
    moveTwips(main.width() / 2 - outerWidthTwips() / 2, 1000);
    // Statistics is enabled afresh on every load.
    m_stats->setEnabled(true);
    // The ball boxes are restored only when they exist, so the other games never read the
    // PowerBall store.
    setTexts(m_boxes, restoreLottoBoxes(family()));
    if (!m_balls.empty())
        setTexts(m_balls, restoreBallBoxes());
}

void LottoWheelerWindow::unload()
{
    // The pool is stored from whatever the boxes hold, checked or not, before the base class
    // closes the window.
    storeLottoPool(input());
    WheelerWindow::unload();
}

std::vector<std::string> LottoWheelerWindow::textsOf(const std::vector<platform::MaskedEdit*>& boxes)
{
    std::vector<std::string> texts;
    texts.reserve(boxes.size());
    for (const platform::MaskedEdit* box : boxes)
        texts.push_back(box->digits());
    return texts;
}

void LottoWheelerWindow::setTexts(
    const std::vector<platform::MaskedEdit*>& boxes, const std::vector<std::string>& texts)
{
    // Stops at the shorter list: boxes beyond the saved texts keep what they had, and surplus
    // texts are ignored.
    for (std::size_t k = 0; k < boxes.size() && k < texts.size(); ++k)
        boxes[k]->setDigits(texts[k]);
}

LottoWheelInput LottoWheelerWindow::input() const
{
    // The game's fixed settings come from lottoWheelFor; the boxes and their constants are then
    // added as parallel lists, index for index.
    LottoWheelInput in = lottoWheelFor(family());
    in.boxes = textsOf(m_boxes);
    for (const platform::Check3D* check : m_constants)
        in.constants.push_back(check->value());
    in.balls = textsOf(m_balls);
    for (const platform::Check3D* check : m_ballConstants)
        in.ballConstants.push_back(check->value());
    return in;
}

void LottoWheelerWindow::cmdWheelClear_Click()
{
    for (platform::MaskedEdit* box : m_boxes)
        box->clearDigits();
    for (platform::MaskedEdit* box : m_balls)
        box->clearDigits();
    // Constants are re-enabled as well as unchecked, since a reached limit may have left the
    // unchecked ones disabled.
    for (const auto* group : { &m_constants, &m_ballConstants }) {
        for (platform::Check3D* check : *group) {
            check->setValue(false);
            check->setEnabled(true);
        }
    }
    m_boxes.front()->setFocus();
}

// Unlike the Keno and Custom wheelers, there is no computing() guard and no input hold here: the
// lotto lines are made without yielding to the event loop.
void LottoWheelerWindow::cmdWheelCompute_Click(Invocation how) { compute(how); }

WheelerWindow::Checked LottoWheelerWindow::check()
{
    const LottoWheelInput in = input();
    Checked checked;
    checked.failure = checkLottoWheel(in);
    if (checked.failure)
        return checked;
    checked.run.storePool = [in] { storeLottoPool(in); };
    checked.run.header = [in] { return lottoWheelHeader(in); };
    // The before-comparison callback is ignored, and yieldsInScan stays unset, so the lines come
    // in one pass.
    checked.run.lines = [in](const std::function<bool()>&) { return lottoWheelLines(in); };
    return checked;
}

QWidget* LottoWheelerWindow::boxOf(const CheckFailure& failure)
{
    // Group 1 names the PowerBall boxes and any other group the main ones; an index out of range
    // gives null, so there is no box to point at.
    const std::vector<platform::MaskedEdit*>& group = failure.group == 1 ? m_balls : m_boxes;
    if (failure.box < 0 || static_cast<std::size_t>(failure.box) >= group.size())
        return nullptr;
    return group[static_cast<std::size_t>(failure.box)];
}

}
