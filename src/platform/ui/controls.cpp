#include "platform/ui/controls.h"

#include "platform/services.h"
#include "platform/ui/entryaccessible.h"
#include "platform/ui/modality.h"
#include "platform/ui/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace {

    // The design's three window font sizes at 96 dots per inch: the pixel size at which the substitute face
    // matches the designed face's line pitch, that pitch (the distance between the lines of a list or report), and
    // the spacing that brings the face's digits and blanks to the designed face's widths in lists and reports.
    struct FontSize {
        double points;
        int pixels;
        int pitch;
        int columnSpacing;
    };
    // At 8.25 points the designed face's digits are 6 pixels wide and its blanks 3; the substitute's are 7 and 3.5,
    // which would push the last column of a full list or report out of its box. No list or report uses the
    // larger sizes.
    constexpr FontSize kFontSizes[] = { { 8.25, 11, 13, -1 }, { 9.75, 13, 16, 0 }, { 12, 17, 20, 0 } };

    const FontSize* sizeOf(const QFont& font)
    {
        for (const FontSize& size : kFontSizes) {
            if (font.pixelSize() == size.pixels)
                return &size;
        }
        return nullptr;
    }

}

namespace {

    // Letter spacing is taken closer in quarter pixels.
    constexpr int kStepsPerPixel = 4;
    constexpr qreal kStep = 1.0 / kStepsPerPixel;
    // No caption is made smaller than this to fit; below it the letters no longer read.
    constexpr int kSmallestCaptionPixels = 8;

    // The room a control has for its one-line caption, beside its box or inside its frame, clear of its edges.
    int captionRoom(const QWidget* control)
    {
        const QStyle* style = control->style();
        if (qobject_cast<const QCheckBox*>(control)) {
            return control->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control)
                - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, control) - kCaptionClearance;
        }
        if (qobject_cast<const QRadioButton*>(control)) {
            return control->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control)
                - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control) - kCaptionClearance;
        }
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            // Inside the rectangle the button's focus is drawn around, which the caption must not cross.
            QStyleOptionButton option;
            option.initFrom(button);
            if (button->isFlat())
                option.features |= QStyleOptionButton::Flat;
            if (button->autoDefault() || button->isDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            return style->subElementRect(QStyle::SE_PushButtonFocusRect, &option, button).width()
                - 2 * kCaptionClearance;
        }
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            return label->contentsRect().width() - 2 * std::max(label->margin(), 0) - std::max(label->indent(), 0)
                - 2 * kCaptionClearance;
        }
        if (const auto* entry = qobject_cast<const EntryBox*>(control))
            return entry->textRoom();
        return control->width();
    }

    // An entry box's longest text as the font shows it widest: each digit's place holds the widest digit, or the
    // prompt that an unfilled place shows where that is wider.
    QString widestText(const QString& longest, const QFont& font)
    {
        const QFontMetrics metrics(font);
        QChar widest = QLatin1Char('_');
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
                widest = QChar(digit);
        }
        QString text = longest;
        text.replace(QLatin1Char('#'), widest);
        return text;
    }

    // The one-line text that must show whole in the control, in the font it is fitted from.
    QString captionOf(const QWidget* control, const QFont& font)
    {
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            return QString(button->text()).remove(QLatin1Char('&'));
        if (const auto* label = qobject_cast<const QLabel*>(control))
            return label->wordWrap() ? QString() : label->text();
        if (const auto* entry = qobject_cast<const EntryBox*>(control))
            return widestText(entry->longestText(), font);
        return {};
    }

    // The loosest of the spacings 0, -0.25 ... down to `steps` quarter pixels closer at which the caption fits
    // its room, in steps; none when it overruns even the tightest. Each step takes every letter the same
    // distance closer and never widens the caption, so the first step worth measuring can be worked out from how
    // far the caption overruns its room; rounding may put the answer a step either side.
    std::optional<int> loosestFittingStep(QFont& font, const QString& caption, int room, int steps)
    {
        const auto widthAt = [&](int step) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, -step * kStep);
            return QFontMetrics(font).horizontalAdvance(caption);
        };
        const int overrun = widthAt(0) - room;
        if (overrun <= 0)
            return 0;
        if (steps == 0)
            return std::nullopt;
        // The overrun in steps shared out over the letters, rounded up.
        const qsizetype letters = caption.size();
        int step
            = std::clamp(static_cast<int>((qsizetype(overrun) * kStepsPerPixel + letters - 1) / letters), 1, steps);
        if (widthAt(step) <= room) {
            while (step > 1 && widthAt(step - 1) <= room)
                --step;
            return step;
        }
        while (step < steps) {
            if (widthAt(++step) <= room)
                return step;
        }
        return std::nullopt;
    }

    // The same face and size, and the same attributes set on the control itself rather than inherited.
    bool sameFont(const QFont& a, const QFont& b) { return a == b && a.resolveMask() == b.resolveMask(); }

    // What a caption's fitting depends on: its text, its room and the font the program gave its control.
    struct CaptionFit {
        QString caption;
        int room = -1;
        QFont font;

        bool operator==(const CaptionFit&) const = default;
    };

    // Keeps a control's caption fitted as its caption, size and font change. A control that is shown is polished,
    // resized, painted and given its fitted font in turn: each of those that leaves the caption, its room and its
    // font as they were fitted last leaves the fitting as it is. A caption set anew shows in the next paint, which
    // fits it first.
    class CaptionFitter final : public QObject {
    public:
        explicit CaptionFitter(QWidget* control)
            : QObject(control)
        {
            control->installEventFilter(this);
        }

        void fit(QWidget* control)
        {
            // Until it is placed a control has a default size, not its own.
            if (!control->testAttribute(Qt::WA_Resized))
                return;
            // A font other than the one fitted last is new from the program, set on the control or inherited from
            // its window: the caption is fitted from it from now on, so it takes its own size again when there is
            // room for it.
            const QFont current = control->font();
            if (!sameFont(current, m_applied)) {
                m_designed = withoutFitting(control, current);
                m_applied = current;
                m_fitted = {};
            }
            CaptionFit now { captionOf(control, m_designed), captionRoom(control), m_designed };
            if (now == m_fitted)
                return;
            m_fitted = std::move(now);
            if (m_fitted.caption.contains(QLatin1Char('\n')) || control->width() <= 0)
                return;
            m_applied = fittedCaptionFont(m_designed, m_fitted.caption, m_fitted.room);
            m_fitting = m_applied.resolveMask() & ~m_designed.resolveMask();
            // Set after it is kept: the fitted font's own FontChange then finds nothing new.
            if (!sameFont(current, m_applied))
                control->setFont(m_applied);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            switch (event->type()) {
            case QEvent::Polish:
            case QEvent::Resize:
            case QEvent::Paint:
            case QEvent::FontChange:
            case QEvent::StyleChange:
                fit(static_cast<QWidget*>(watched));
                break;
            default:
                break;
            }
            return false;
        }

    private:
        // The font as the program gave it: what the fitting set on the control itself (a size, a spacing) that
        // the control otherwise inherits is inherited again.
        QFont withoutFitting(const QWidget* control, const QFont& current) const
        {
            if (m_fitting == 0)
                return current;
            QFont own = current;
            own.setResolveMask(current.resolveMask() & ~m_fitting);
            const QWidget* parent = control->parentWidget();
            return own.resolve(parent ? parent->font() : QApplication::font(control));
        }

        QFont m_designed;
        QFont m_applied;
        // The attributes the fitted font sets that the control would otherwise inherit.
        uint m_fitting = 0;
        CaptionFit m_fitted;
    };

}

qreal tightestCaptionSpacing(int pixelSize)
{
    // The gaps between a face's letters grow with its size: a quarter pixel closer for every 5.5 pixels of size
    // leaves them apart in the regular and the bold face, where a pixel closer ran the bold letters together.
    const int quarters = pixelSize * 2 / 11;
    return -quarters * kStep;
}

QFont fittedCaptionFont(const QFont& designed, const QString& caption, int room)
{
    // The captions were laid out for the designed face's letters, which are narrower than any face with its line
    // pitch: a caption that would overrun its room takes its letters closer together, never more than it needs
    // and never so far that they touch; one that still overruns takes the face's next smaller sizes, a pixel at a
    // time, each with the loosest spacing at which it fits.
    if (caption.isEmpty() || QFontMetrics(designed).horizontalAdvance(caption) <= room)
        return designed;
    QFont font = designed;
    const int designedPixels = QFontInfo(font).pixelSize();
    for (int pixels = designedPixels;; --pixels) {
        if (pixels != designedPixels)
            font.setPixelSize(pixels);
        const int steps = static_cast<int>(-tightestCaptionSpacing(pixels) * kStepsPerPixel);
        if (const std::optional<int> step = loosestFittingStep(font, caption, room, steps)) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, -*step * kStep);
            return font;
        }
        if (pixels <= kSmallestCaptionPixels) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, tightestCaptionSpacing(pixels));
            return font;
        }
    }
}

void fitCaption(QWidget* control)
{
    CaptionFitter* fitter = nullptr;
    for (QObject* child : control->children()) {
        if ((fitter = dynamic_cast<CaptionFitter*>(child)))
            break;
    }
    if (!fitter)
        fitter = new CaptionFitter(control);
    fitter->fit(control);
}

QFont windowFont(double points, bool bold)
{
    // Faces whose letters are as wide as the designed face's: the regular face of normal width, since the lists and
    // reports were laid out in columns that a narrow face would leave half empty; the bold face condensed, as
    // the normal bold is a good deal wider than the designed bold and would cut off the captions sized for it.
    // Both keep the line pitch at each size.
    QFont font;
    font.setFamilies({ bold ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans") });
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    for (const FontSize& size : kFontSizes) {
        if (qFuzzyCompare(size.points, points)) {
            font.setPixelSize(size.pixels);
            return font;
        }
    }
    font.setPointSizeF(points);
    return font;
}

int linePitch(const QFont& font)
{
    const FontSize* size = sizeOf(font);
    return size ? size->pitch : QFontMetrics(font).height();
}

QFont columnFont(const QFont& font)
{
    QFont columns = font;
    if (const FontSize* size = sizeOf(font))
        columns.setLetterSpacing(QFont::AbsoluteSpacing, size->columnSpacing);
    return columns;
}

void placeControl(QWidget* control, const QString& name, double left, double top, double width, double height)
{
    control->setObjectName(name);
    control->setGeometry(rectFromTwips(left, top, width, height));
}

Panel3D::Panel3D(QWidget* parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
}

Panel3D::Panel3D(const QString& name, const QString& caption, QWidget* parent)
    : Panel3D(parent)
{
    setObjectName(name);
    setText(caption);
    fitCaption(this);
}

Frame3D::Frame3D(const QString& name, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
}

namespace {

    // The rectangle of a frame's etched line: a dark line on it and a light one a pixel below and right of it.
    QRect etchedLine(const Frame3D* frame)
    {
        return frame->rect().adjusted(0, QFontMetrics(frame->font()).height() / 2, -2, -2);
    }

}

QRect Frame3D::inside() const { return etchedLine(this).adjusted(2, 2, 0, 0); }

void Frame3D::paintEvent(QPaintEvent*)
{
    // An etched frame whose caption sits on its top line, so controls placed near the top stay clear of it.
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect box = etchedLine(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    if (title().isEmpty())
        return;
    // A caption longer than its frame is fitted as the other captions are.
    const QFont captionFont = fittedCaptionFont(font(), title(), width() - 12);
    painter.setFont(captionFont);
    const QRect caption(6, 0, QFontMetrics(captionFont).horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

namespace {

    // What assistive technology sees of a check or option box. Qt's own description toggles the box without a
    // click, past any open modal window and past nextCheckState(); this one clicks, so the box's guard against
    // input that bypasses a modal window holds for it too.
    class BoxAccessible : public QAccessibleWidget {
    public:
        BoxAccessible(QAbstractButton* box, QAccessible::Role role)
            : QAccessibleWidget(box, role)
        {
        }

        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
                return box()->text().remove(QLatin1Char('&'));
            return QAccessibleWidget::text(kind);
        }

        QAccessible::State state() const override
        {
            QAccessible::State st = QAccessibleWidget::state();
            st.checkable = true;
            st.checked = box()->isChecked();
            return st;
        }

        QStringList actionNames() const override
        {
            return QStringList { toggleAction() } + QAccessibleWidget::actionNames();
        }

        void doAction(const QString& action) override
        {
            if (action != toggleAction() && action != pressAction()) {
                QAccessibleWidget::doAction(action);
                return;
            }
            if (box()->isEnabled())
                box()->click();
        }

    private:
        QAbstractButton* box() const { return static_cast<QAbstractButton*>(widget()); }
    };

    QAccessibleInterface* controlAccessible(const QString& className, QObject* object)
    {
        if (className == QLatin1String("platform::Check3D"))
            return new BoxAccessible(static_cast<QAbstractButton*>(object), QAccessible::CheckBox);
        if (className == QLatin1String("platform::Option3D"))
            return new BoxAccessible(static_cast<QAbstractButton*>(object), QAccessible::RadioButton);
        if (className == QLatin1String("platform::EntryBox"))
            return describeEntryBox(static_cast<EntryBox*>(object));
        return nullptr;
    }

    void describeControlsOnce()
    {
        static const bool installed = [] {
            QAccessible::installFactory(controlAccessible);
            return true;
        }();
        (void)installed;
    }

}

Check3D::Check3D(const QString& name, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    describeControlsOnce();
    setObjectName(name);
    fitCaption(this);
    connect(this, &QCheckBox::toggled, this, &Check3D::clicked3D);
}

// A click that got past an open modal window (assistive technology presses any box it sees) changes nothing.
void Check3D::nextCheckState()
{
    if (!blockedByModal(this))
        QCheckBox::nextCheckState();
}

Option3D::Option3D(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
    describeControlsOnce();
    setObjectName(name);
    fitCaption(this);
    connect(this, &QRadioButton::toggled, this, &Option3D::clicked3D);
}

void Option3D::nextCheckState()
{
    if (!blockedByModal(this))
        QRadioButton::nextCheckState();
}

void Option3D::setValue(bool value)
{
    if (value == isChecked())
        return;
    if (value) {
        setChecked(true);
        return;
    }
    // An exclusive radio button refuses to be cleared; lift the rule for this one change.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

PushButton::PushButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    fitCaption(this);
    // Enter belongs to the entry boxes that ask for it, never to a default button as well.
    setAutoDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button as Space does; a button that is not a default button would let it pass.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
    } else {
        QPushButton::keyPressEvent(event);
    }
}

void PushButton::timerEvent(QTimerEvent* event)
{
    // A press from assistive technology ends here, in the button's own timer; one that got past an open modal
    // window lets the button come up again without a click.
    if (blockedByModal(this)) {
        const QSignalBlocker quiet(this);
        QPushButton::timerEvent(event);
        return;
    }
    QPushButton::timerEvent(event);
}

namespace {

    // The era's entry box kept one pixel between its sunken frame and its text.
    constexpr int kEraTextMargin = 1;

    // Ctrl+X is the main window's Exit, which its menus take from every window of the workspace; a box in a modal
    // dialog, from which the menus cannot be reached, keeps its Cut.
    bool cutMeansExit(const QKeyEvent* key, const QWidget* box)
    {
        return key->matches(QKeySequence::Cut) && !box->window()->isModal();
    }

}

EntryBox::EntryBox(QWidget* parent)
    : QLineEdit(parent)
{
    describeControlsOnce();
    constexpr int closer = kEraTextMargin - kLineEditTextMargin;
    setTextMargins(closer, 0, closer, 0);
}

int EntryBox::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside
        = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    return inside.width() - 2 * kLineEditTextMargin - 1;
}

bool EntryBox::event(QEvent* event)
{
    // A line edit keeps Cut for itself, and the menus would never hear of Ctrl+X.
    if (event->type() == QEvent::ShortcutOverride && cutMeansExit(static_cast<QKeyEvent*>(event), this)) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void EntryBox::keyPressEvent(QKeyEvent* event)
{
    // No Cut key takes the user's number out of the box, not even one the menus did not take.
    if (cutMeansExit(event, this)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!hasFrame())
        return;
    // With the era's narrow margin, text that the box scrolls reaches into the frame's inner line; the frame is
    // drawn again over it.
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, this);
}

namespace {

    QString qtInputMask(const QString& mask)
    {
        QString qt;
        for (const QChar c : mask) {
            if (c == QLatin1Char('#'))
                qt += QLatin1Char('9');
            else
                qt += QLatin1Char('\\') + c;
        }
        return qt + QStringLiteral(";_");
    }

}

MaskedEdit::MaskedEdit(const QString& name, const QString& mask, QWidget* parent)
    : EntryBox(parent)
    , m_mask(mask)
{
    setObjectName(name);
    setInputMask(qtInputMask(mask));
    fitCaption(this);
    // The mask lets the digits of every script in, typed or pasted; each is kept as the digit it stands for,
    // so what the box shows is what it reads.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        QString plain = typed;
        bool changed = false;
        for (QChar& c : plain) {
            if (c.isDigit() && c.unicode() > 0x7f) {
                c = QChar(static_cast<char16_t>(u'0' + c.digitValue()));
                changed = true;
            }
        }
        if (!changed)
            return;
        const int at = cursorPosition();
        setText(plain);
        setCursorPosition(at);
    });
}

std::string MaskedEdit::digits() const
{
    std::string out;
    for (const QChar c : displayText()) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += static_cast<char>(c.unicode());
    }
    return out;
}

void MaskedEdit::setDigits(const std::string& digits)
{
    QString text;
    std::size_t next = 0;
    for (const QChar c : m_mask) {
        if (c == QLatin1Char('#'))
            text += next < digits.size() ? QChar(QLatin1Char(digits[next++])) : QLatin1Char(' ');
        else
            text += c;
    }
    setText(text);
}

void MaskedEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    EntryBox::keyPressEvent(event);
}

void MaskedEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Typing starts in the first place, as in every masked box of the program.
    if (digits().empty())
        QTimer::singleShot(0, this, [this] { setCursorPosition(0); });
}

void MaskedEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The prompts of empty places run together into one line, so the user cannot see which place a click chose:
    // an empty box takes the typing from its first place, wherever it was clicked.
    if (event->button() == Qt::LeftButton && digits().empty())
        setCursorPosition(0);
}

LineEntry::LineEntry(const QString& name, int maxLength, QWidget* parent)
    : EntryBox(parent)
{
    setObjectName(name);
    setMaxLength(maxLength);
    fitCaption(this);
}

void LineEntry::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    EntryBox::keyPressEvent(event);
}

RichTextBox::RichTextBox(const QString& name, QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(name);
    setAcceptRichText(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setLineWrapMode(QTextEdit::NoWrap);
    // With a margin of one pixel and the design's line pitch, a box N lines plus 4 pixels high shows N lines.
    document()->setDocumentMargin(1);
    fitDesignMetrics();
}

void RichTextBox::fitDesignMetrics()
{
    // The text's columns line up with blanks, as wide as the designed face's.
    document()->setDefaultFont(columnFont(font()));
    // Every block of the text takes the pitch, whatever face the machine substitutes; text inserted later
    // inherits it from the block it is inserted into.
    QTextBlockFormat pitch;
    pitch.setLineHeight(linePitch(font()), QTextBlockFormat::FixedHeight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(pitch);
}

void RichTextBox::changeEvent(QEvent* event)
{
    // The base class hands a new font to the text first; ours then adds the design's metrics to it.
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitDesignMetrics();
}

void RichTextBox::setText(const QString& text)
{
    // Clearing first drops every colour; the fresh format keeps the new text from inheriting one.
    clear();
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(text);
    fitDesignMetrics();
}

void RichTextBox::appendText(const QString& text)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, QTextCharFormat());
}

int RichTextBox::find(const QString& what, int start, bool wholeWord, bool matchCase)
{
    QTextDocument::FindFlags flags;
    if (wholeWord)
        flags |= QTextDocument::FindWholeWords;
    if (matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    const QTextCursor found = document()->find(what, qMax(0, start), flags);
    if (found.isNull())
        return -1;
    setTextCursor(found);
    return found.selectionStart();
}

void RichTextBox::setSelectionColor(const QColor& colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    textCursor().mergeCharFormat(format);
}

void RichTextBox::setSelectionUnderline(bool underline)
{
    QTextCharFormat format;
    format.setFontUnderline(underline);
    textCursor().mergeCharFormat(format);
}

namespace {

    bool selectsOrCopies(const QKeyEvent* key)
    {
        return key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy);
    }

}

bool RichTextBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A read-only text box leaves these keys to the shortcuts, where the main window's menus would take them
        // for About and the calculator; the box in the focus is what the user means.
        if (selectsOrCopies(key)) {
            event->accept();
            return true;
        }
        // An editable box would keep Cut for itself.
        if (cutMeansExit(key, this)) {
            event->ignore();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void RichTextBox::keyPressEvent(QKeyEvent* event)
{
    if (cutMeansExit(event, this)) {
        // No Cut key takes text out of the box, not even one the menus did not take.
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        // Through the program's clipboard, as a right click's copy goes; nothing selected copies nothing.
        event->accept();
        if (textCursor().hasSelection())
            services().clipboard->setText(textCursor().selection().toPlainText());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightClicked();
        return;
    }
    QTextEdit::mousePressEvent(event);
}

}
