#include "wheelers/ui/kenocustomwheelerwindow.h"

#include "core/appstate.h"
#include "core/families.h"
#include "wheelers/pools.h"

#include "custom/ui/custommultiplewindow.h"
#include "odds/ui/kenospots.h"
#include "platform/numeric.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "shell/ui/windowregistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

using core::appState;
using core::Family;
using core::familyWindows;
using core::HelpTopic;
using generators::Invocation;
using platform::placeControl;

namespace wheelers {

namespace {

    // Where the two windows differ, in twips.
    struct Geometry {
        double height;
        const char* caption;
        const char* box; // "mskKenoWheel(%1)"
        const char* constant;
        const char* bar;
        const char* panel;
        const char* frame;
        const char* frameCaption;
        const char* frameHint;
        double barTop; // the thin bar between boxes and buttons
        double frameLeft, frameTop, frameWidth;
        double panelLeft, holderLeft; // within the frame
        double buttonTop;
    };

    // clang-format off
    constexpr Geometry kKeno { .height = 4575, .caption = "Keno Wheeler", .box = "mskKenoWheel(%1)",
        .constant = "chkKenoWheel(%1)", .bar = "hsbKenoQuanityWheel", .panel = "PnlKenoQuanityWheel",
        .frame = "SSFrame1", .frameCaption = "Number of Spots to Play",
        .frameHint = "This is the actual number of spots to play, not the amount of numbers to be wheeled",
        .barTop = 2700, .frameLeft = 1140, .frameTop = 2940, .frameWidth = 2055, .panelLeft = 330, .holderLeft = 1200,
        .buttonTop = 4020 };
    constexpr Geometry kCustom { .height = 6075, .caption = "Custom Wheeler", .box = "mskCustomWheel(%1)",
        .constant = "chkCustomWheel(%1)", .bar = "hsbCustomPickLimitWheel", .panel = "pnlCustomPickLimitWheel",
        .frame = "SSFrame2", .frameCaption = "Number of Picks",
        .frameHint = "This is the actual number of picks in the game you're duplicating/creating, not the amount of "
                     "numbers to be wheeled",
        .barTop = 3840, .frameLeft = 1200, .frameTop = 4440, .frameWidth = 1935, .panelLeft = 300, .holderLeft = 1140,
        .buttonTop = 5520 };
    // clang-format on

    const Geometry& geometryOf(Family family) { return family == Family::Custom ? kCustom : kKeno; }

    constexpr double kWidth = 4335;
    constexpr int kPerRow = 10;
    constexpr double kPitch = 420;
    constexpr double kBoxRowTops[3] = { 360, 1140, 1920 };
    constexpr double kConstantRowTops[3] = { 780, 1560, 2340 };
    constexpr double kFirstBoxLeft = 120;
    constexpr double kFirstConstantLeft = 180;
    constexpr double kExtraLefts[kExtraBoxes] = { 1590, 2010, 2430 };
    constexpr double kExtraConstantLefts[kExtraBoxes] = { 1650, 2070, 2490 };

    QString latin(const char* text) { return QString::fromLatin1(text); }

    // The constants boxes' help line follows the spots or picks the panel shows.
    QString constantHint(int spots)
    {
        static const char* const words[] = { "two", "three", "four", "five" };
        const int most = std::clamp(mostPoolConstants(spots), 2, 5);
        return QStringLiteral(
            "You can have up to %1 constants. If %2 are checked, one or more must be unchecked before "
            "choosing another")
            .arg(most)
            .arg(latin(words[most - 2]));
    }

    // While a Keno or Custom Compute runs, its scan lets the event loop run before every comparison. The program
    // keeps painting, but the user's input, to any window, is dropped until the lines are written: a click on
    // "Clear", a move of the pool size bar, a toolbar button, "Exit" or the games menu would otherwise change or
    // close what the run is still using. A close asked by the window system (the main window's close box) is
    // refused the same way, and so is any closing of the wheeler and its results window; the program's other
    // closings, the please-wait window's among them, go through.
    class ComputeHold final : public QObject {
    public:
        explicit ComputeHold(const WheelerWindow* window)
            : m_window(window)
        {
            QCoreApplication::instance()->installEventFilter(this);
        }
        ~ComputeHold() override { QCoreApplication::instance()->removeEventFilter(this); }
        Q_DISABLE_COPY_MOVE(ComputeHold)

        void protect(platform::ChildWindow* window) { m_kept.emplace_back(window); }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (!m_window || !m_window->computing())
                return false;
            switch (event->type()) {
            case QEvent::ShortcutOverride:
                // Taken by the focused control, so no shortcut fires; the key itself is dropped next.
                event->accept();
                return true;
            case QEvent::Close:
                if (!event->spontaneous() && !isKept(watched))
                    return false;
                event->ignore();
                return true;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::NonClientAreaMouseButtonPress:
            case QEvent::NonClientAreaMouseButtonRelease:
            case QEvent::NonClientAreaMouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::ContextMenu:
            case QEvent::InputMethod:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease:
            case QEvent::TabletMove:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
                return true;
            default:
                return false;
            }
        }

    private:
        // The wheeler, its results window or the frame of either.
        bool isKept(const QObject* watched) const
        {
            for (const QPointer<platform::ChildWindow>& window : m_kept) {
                if (window && (watched == window.data() || watched == window->subWindow()))
                    return true;
            }
            return false;
        }

        QPointer<const WheelerWindow> m_window;
        std::vector<QPointer<platform::ChildWindow>> m_kept;
    };

}

KenoCustomWheelerWindow::KenoCustomWheelerWindow(Family family)
    : WheelerWindow(family, latin(familyWindows(family).wheeler))
{
    const Geometry& g = geometryOf(family);
    const auto help = HelpTopic::Wheelers;
    setFont(platform::windowFont(8.25, true));
    setSizeTwips(kWidth, g.height);
    setWindowTitle(latin(g.caption));
    platform::setHelpContext(this, help);
    platform::setHint(this, QString());

    auto* place = new QLabel(QStringLiteral("Place a \"0\" in front of single digits"), this);
    place->setAlignment(Qt::AlignCenter);
    placeControl(place, QStringLiteral("Label1"), 900, 60, kWidth - 2 * 900, 195);
    platform::fitCaption(place);

    // Made in tab order: boxes 1 to 30, (Custom: the three extra boxes,) "Compute", "Clear".
    for (int k = 1; k <= kMostPoolBoxes; ++k) {
        const int row = (k - 1) / kPerRow;
        const double left = kFirstBoxLeft + kPitch * ((k - 1) % kPerRow);
        m_boxes.push_back(addBox(latin(g.box).arg(k), left, kBoxRowTops[row]));
    }
    if (isCustom())
        addExtraGroup();

    const QString names = latin(familyWindows(family).prefix);
    auto button = [&](const QString& name, const QString& caption, double left) {
        auto* b = new platform::PushButton(name, caption, this);
        placeControl(b, name, left, g.buttonTop, 1215, 435);
        platform::setHelpContext(b, help);
        return b;
    };
    m_compute = button(QStringLiteral("cmd%1WheelCompute").arg(names), QStringLiteral("Compute"), 2820);
    m_clear = button(QStringLiteral("cmd%1WheelClear").arg(names), QStringLiteral("Clear"), 300);

    for (int k = 1; k <= kMostPoolBoxes; ++k) {
        const int row = (k - 1) / kPerRow;
        const double left = kFirstConstantLeft + kPitch * ((k - 1) % kPerRow);
        auto* check = addConstant(latin(g.constant).arg(k), left, kConstantRowTops[row]);
        connect(check, &platform::Check3D::clicked3D, this, &KenoCustomWheelerWindow::chkWheel_Click);
        m_constants.push_back(check);
    }
    for (int k = 1; k <= static_cast<int>(m_extras.size()); ++k) {
        auto* check = addConstant(QStringLiteral("chkCustomExtraWheel(%1)").arg(k), kExtraConstantLefts[k - 1], 3180);
        platform::setHint(check,
            QStringLiteral("You can have only 1 constant as an extra number. If one is checked, it must be unchecked "
                           "before choosing another"));
        connect(check, &platform::Check3D::clicked3D, this, &KenoCustomWheelerWindow::chkCustomExtraWheel_Click);
        m_extraConstants.push_back(check);
    }

    auto* bar = new platform::Panel3D(this);
    placeControl(bar, QStringLiteral("SSPanel4"), 360, g.barTop, 3615, 75);
    if (isCustom()) {
        m_extraNumber = new platform::Check3D({}, QStringLiteral("Extra Number"), this);
        placeControl(m_extraNumber, QStringLiteral("chkExtraNumber"), 1560, 4080, 1215, 195);
        m_extraNumber->setFocusPolicy(Qt::ClickFocus);
        platform::setHelpContext(m_extraNumber, help);
        platform::setHint(m_extraNumber,
            QStringLiteral("Check the box if the game you're wheeling includes an extra number (like PowerBall)"));
        connect(m_extraNumber, &platform::Check3D::clicked3D, this, &KenoCustomWheelerWindow::chkExtraNumber_Click);
        setExtraGroupVisible(false);
    }
    addPoolSizeFrame(g.frameLeft, g.frameTop, g.frameWidth);

    platform::setHint(m_clear, QStringLiteral("This will clear out all the number boxes at once"));
    platform::setHint(m_compute, QStringLiteral("Displays selections based on the numbers you've entered"));
    connect(m_compute, &QPushButton::clicked, this, [this] { cmdWheelCompute_Click(Invocation::Click); });
    connect(m_clear, &QPushButton::clicked, this, &KenoCustomWheelerWindow::cmdWheelClear_Click);

    // At design only the boxes of the smallest pool are shown.
    hsbPoolSize_Change(m_poolSize->value());
}

// The odds forget the wheeler as it closes; a window deleted later must not forget a newer one.
KenoCustomWheelerWindow::~KenoCustomWheelerWindow() = default;

bool KenoCustomWheelerWindow::isCustom() const { return family() == Family::Custom; }

platform::MaskedEdit* KenoCustomWheelerWindow::addBox(const QString& name, double left, double top)
{
    auto* box = new platform::MaskedEdit(name, QStringLiteral("##"), this);
    placeControl(box, name, left, top, 315, 375);
    platform::setHelpContext(box, HelpTopic::Wheelers);
    // Enter computes in the Keno boxes only; the Custom wheeler leaves it alone.
    if (!isCustom())
        connect(box, &platform::MaskedEdit::enterPressed, this, [this] { cmdWheelCompute_Click(Invocation::Enter); });
    return box;
}

platform::Check3D* KenoCustomWheelerWindow::addConstant(const QString& name, double left, double top)
{
    auto* check = new platform::Check3D(name, QString(), this);
    placeControl(check, name, left, top, 195, 195);
    check->setFocusPolicy(Qt::ClickFocus);
    platform::setHelpContext(check, HelpTopic::Wheelers);
    return check;
}

void KenoCustomWheelerWindow::addExtraGroup()
{
    // The rectangle that sets the extra numbers apart, behind their boxes.
    m_extraShape = new QFrame(this);
    m_extraShape->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeControl(m_extraShape, QStringLiteral("shpCustomExtraWheel"), 1500, 2700, 1335, 975);
    m_extraLabel = new QLabel(QStringLiteral("Extra"), this);
    m_extraLabel->setAlignment(Qt::AlignCenter);
    // Centred under the boxes: as far from the rectangle's right edge as from its left.
    placeControl(m_extraLabel, QStringLiteral("lblCustomExtraWheel"), 1740, 3420, 855, 195);
    for (int k = 1; k <= kExtraBoxes; ++k)
        m_extras.push_back(addBox(QStringLiteral("mskCustomExtraWheel(%1)").arg(k), kExtraLefts[k - 1], 2760));
}

void KenoCustomWheelerWindow::addPoolSizeFrame(double left, double top, double width)
{
    const Geometry& g = geometryOf(family());
    auto* frame = new platform::Frame3D({}, latin(g.frameCaption), this);
    placeControl(frame, latin(g.frame), left, top, width, 915);
    platform::setHint(frame, latin(g.frameHint));
    const int fewest = fewestPoolBoxes(family());
    m_count = new platform::Panel3D({}, QString::number(spotsOf(fewest)), frame);
    placeControl(m_count, latin(g.panel), g.panelLeft, 360, 495, 375);
    auto* holder = new platform::Panel3D(frame);
    placeControl(holder, QStringLiteral("Panel3D1"), g.holderLeft, 360, 555, 375);
    m_poolSize = new QScrollBar(Qt::Horizontal, holder);
    placeControl(m_poolSize, latin(g.bar), 60, 60, 435, 255);
    m_poolSize->setRange(fewest, kMostPoolBoxes);
    m_poolSize->setSingleStep(kPoolStep);
    m_poolSize->setPageStep(kPoolStep);
    m_poolSize->setValue(fewest);
    m_poolSize->setFocusPolicy(Qt::NoFocus);
    // The boxes follow when the thumb is let go, not while it is dragged.
    m_poolSize->setTracking(false);
    platform::setHelpContext(m_poolSize, HelpTopic::Wheelers);
    connect(m_poolSize, &QScrollBar::valueChanged, this, &KenoCustomWheelerWindow::hsbPoolSize_Change);
}

QString KenoCustomWheelerWindow::countText() const { return m_count->caption(); }

int KenoCustomWheelerWindow::spots() const
{
    return static_cast<int>(platform::numericValue(countText().toStdString()));
}

void KenoCustomWheelerWindow::hsbPoolSize_Change(int poolSize)
{
    // A run under way keeps the pool it was started with; a change that reached the bar all the same (assistive
    // technology acts without input events) is put back.
    if (computing()) {
        const QSignalBlocker quiet(m_poolSize);
        m_poolSize->setValue(kPoolStep * spots());
        return;
    }
    // The bar stops only at whole steps of 3; a thumb let go in between goes to the nearest one.
    const int fewest = fewestPoolBoxes(family());
    const int step
        = fewest + kPoolStep * static_cast<int>(std::lround(static_cast<double>(poolSize - fewest) / kPoolStep));
    if (step != poolSize) {
        m_poolSize->setValue(std::clamp(step, fewest, kMostPoolBoxes));
        return;
    }
    m_count->setCaption(QString::number(spotsOf(poolSize)));
    for (int k = 1; k <= kMostPoolBoxes; ++k) {
        platform::MaskedEdit* box = m_boxes[static_cast<std::size_t>(k - 1)];
        platform::Check3D* constant = m_constants[static_cast<std::size_t>(k - 1)];
        const bool inPool = k <= poolSize;
        if (inPool && box->isHidden()) {
            box->show();
            constant->show();
        } else if (!inPool && !box->isHidden()) {
            box->hide();
            constant->hide();
            box->clearDigits();
        }
    }
    for (platform::Check3D* constant : m_constants) {
        constant->setValue(false);
        constant->setEnabled(true);
    }
    followSpots();
}

void KenoCustomWheelerWindow::followSpots()
{
    const QString hint = constantHint(spots());
    for (platform::Check3D* constant : m_constants)
        platform::setHint(constant, hint);
}

void KenoCustomWheelerWindow::chkWheel_Click()
{
    for (platform::Check3D* constant : m_constants)
        constant->setEnabled(true);
    const int spotsNow = spots();
    const auto counted = static_cast<std::size_t>(std::clamp(countedConstantBoxes(spotsNow), 0, kMostPoolBoxes));
    limitConstants(std::vector<platform::Check3D*>(
                       m_constants.begin(), m_constants.begin() + static_cast<std::ptrdiff_t>(counted)),
        mostPoolConstants(spotsNow));
    m_compute->setFocus();
}

void KenoCustomWheelerWindow::chkCustomExtraWheel_Click()
{
    limitConstants(m_extraConstants, kMostExtraConstants);
    m_compute->setFocus();
}

void KenoCustomWheelerWindow::chkExtraNumber_Click(bool on)
{
    setExtraGroupVisible(on);
    if (!on) {
        // Their numbers stay for the next time the box is checked; their constants do not.
        for (platform::Check3D* constant : m_extraConstants)
            constant->setValue(false);
    }
    appState().CustomWheelExtra = on ? 1 : 0;
}

void KenoCustomWheelerWindow::setExtraGroupVisible(bool visible)
{
    if (!isCustom())
        return;
    m_extraShape->setVisible(visible);
    m_extraLabel->setVisible(visible);
    for (platform::MaskedEdit* box : m_extras)
        box->setVisible(visible);
    for (platform::Check3D* constant : m_extraConstants)
        constant->setVisible(visible);
}

void KenoCustomWheelerWindow::loaded()
{
    const QSizeF main = mainWindowSizeTwips();
    moveTwips(main.width() / 2 - outerWidthTwips() / 2, 1000);
    restore();
    if (!isCustom()) {
        const QPointer<KenoCustomWheelerWindow> self(this);
        odds::setKenoWheelerSpots([self]() -> std::optional<int> {
            if (!self)
                return std::nullopt;
            return self->spots();
        });
    }
}

void KenoCustomWheelerWindow::restore()
{
    const core::AppState& state = appState();
    const int count = std::clamp<int>(isCustom() ? state.CustomWheelCount : state.KenoWheelCount, 0, kMostPoolBoxes);
    const std::vector<std::string> numbers = restoreKenoCustomBoxes(family());
    auto showNumbers = [this, &numbers] {
        for (std::size_t k = 0; k < numbers.size() && k < m_boxes.size(); ++k) {
            if (numbers[k].empty())
                continue;
            m_boxes[k]->show();
            m_constants[k]->show();
            m_boxes[k]->setDigits(numbers[k]);
        }
    };
    // Custom fills its boxes before the bar takes the pool size, Keno after; either way the boxes in the pool are
    // the ones shown.
    if (isCustom())
        showNumbers();
    if (count != 0) {
        if (m_poolSize->value() != count)
            m_poolSize->setValue(count);
        // The panel keeps this leading blank until the bar is next moved; the texts' header shows it too.
        m_count->setCaption(QStringLiteral(" ") + QString::number(spotsOf(m_poolSize->value())));
    }
    if (!isCustom())
        showNumbers();
    if (isCustom() && state.CustomWheelExtra == 1) {
        m_extraNumber->setValue(true);
        const std::vector<std::string> extras = restoreExtraBoxes();
        for (std::size_t k = 0; k < extras.size() && k < m_extras.size(); ++k) {
            if (!extras[k].empty())
                m_extras[k]->setDigits(extras[k]);
        }
    }
}

void KenoCustomWheelerWindow::unload()
{
    saveKenoCustomPool(input());
    if (!isCustom())
        odds::setKenoWheelerSpots({});
    WheelerWindow::unload();
}

bool KenoCustomWheelerWindow::queryUnload()
{
    // The run under way still writes into this window's results; it stays until the lines are written.
    return !computing();
}

KenoCustomWheelInput KenoCustomWheelerWindow::input() const
{
    KenoCustomWheelInput in;
    in.family = family();
    in.poolSize = m_poolSize->value();
    in.countText = countText().toStdString();
    for (int k = 0; k < in.poolSize && k < kMostPoolBoxes; ++k) {
        in.boxes.push_back(m_boxes[static_cast<std::size_t>(k)]->digits());
        in.constants.push_back(m_constants[static_cast<std::size_t>(k)]->value());
    }
    in.extra = isCustom() && m_extraNumber->value();
    for (std::size_t k = 0; k < m_extras.size(); ++k) {
        in.extras.push_back(m_extras[k]->digits());
        in.extraConstants.push_back(m_extraConstants[k]->value());
    }
    return in;
}

void KenoCustomWheelerWindow::cmdWheelClear_Click()
{
    if (computing())
        return;
    const int poolSize = m_poolSize->value();
    for (int k = 0; k < poolSize && k < kMostPoolBoxes; ++k) {
        m_boxes[static_cast<std::size_t>(k)]->clearDigits();
        m_constants[static_cast<std::size_t>(k)]->setValue(false);
    }
    if (isCustom() && m_extraNumber->value()) {
        for (platform::MaskedEdit* box : m_extras)
            box->clearDigits();
        for (platform::Check3D* constant : m_extraConstants)
            constant->setValue(false);
    }
    m_boxes.front()->setFocus();
}

void KenoCustomWheelerWindow::cmdWheelCompute_Click(Invocation how)
{
    if (computing())
        return;
    compute(how);
    m_hold.reset();
}

WheelerWindow::Checked KenoCustomWheelerWindow::check()
{
    const KenoCustomWheelInput in = input();
    // The picker counts the pool size from here on, whether the checks pass or not.
    setPickerCount(in);
    Checked checked;
    checked.failure = checkKenoCustomWheel(in);
    if (checked.failure)
        return checked;
    checked.run.storePool = [in] { storeKenoCustomPool(in); };
    checked.run.header = [in] { return kenoCustomWheelHeader(in); };
    checked.run.lines = [in](const std::function<bool()>& beforeComparison) {
        const std::vector<WheelSelection> selections = drawKenoCustomWheel(in, beforeComparison);
        return selections.empty() ? std::string() : kenoCustomLines(selections);
    };
    checked.run.yieldsInScan = true;
    return checked;
}

QWidget* KenoCustomWheelerWindow::boxOf(const CheckFailure& failure)
{
    const std::vector<platform::MaskedEdit*>& group = failure.group == 1 ? m_extras : m_boxes;
    if (failure.box < 0 || static_cast<std::size_t>(failure.box) >= group.size())
        return nullptr;
    return group[static_cast<std::size_t>(failure.box)];
}

WheelerWindow::Results KenoCustomWheelerWindow::showResults(Invocation how)
{
    // The checks have passed: from the first yield on, until the lines are written, input waits for nobody.
    auto hold = std::make_unique<ComputeHold>(this);
    hold->protect(this);
    Results results;
    if (!isCustom()) {
        results = WheelerWindow::showResults(how);
    } else if (auto* window
        = shell::loadWindowAs<custom::CustomMultipleWindow>(latin(familyWindows(Family::Custom).results))) {
        window->setWindowTitle(QStringLiteral("Wheeled Selections"));
        window->showChild();
        // Wide enough for ten numbers, and with extra numbers for the one in parentheses too.
        const bool extra = m_extraNumber->value();
        window->setWidths(extra ? 3800 : 3200, extra ? 3600 : 3000);
        results = { window, window->textBox() };
    }
    hold->protect(results.window);
    m_hold = std::move(hold);
    return results;
}

}
