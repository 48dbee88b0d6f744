#include "platform/ui/controls.h"

#include "platform/ui/twips.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace platform {

QFont windowFont(double points, bool bold)
{
    // Captions were sized for a narrow bitmap face; the narrow faces come closest, so they still fit.
    QFont font;
    font.setFamilies({ QStringLiteral("MS Sans Serif"), QStringLiteral("Nimbus Sans Narrow"),
        QStringLiteral("DejaVu Sans Condensed") });
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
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
}

Frame3D::Frame3D(const QString& name, const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
}

void Frame3D::paintEvent(QPaintEvent*)
{
    // An etched frame whose caption sits on its top line, so controls placed near the top stay clear of it.
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QRect box = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.translated(1, 1));
    if (title().isEmpty())
        return;
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}

Check3D::Check3D(const QString& name, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    connect(this, &QCheckBox::toggled, this, &Check3D::clicked3D);
}

Option3D::Option3D(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
    setObjectName(name);
    connect(this, &QRadioButton::toggled, this, &Option3D::clicked3D);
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
    // Enter belongs to the entry boxes that ask for it, never to a default button as well.
    setAutoDefault(false);
}

void PushButton::mouseReleaseEvent(QMouseEvent* event)
{
    m_userClick = true;
    QPushButton::mouseReleaseEvent(event);
    m_userClick = false;
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    m_userClick = true;
    QPushButton::keyPressEvent(event);
    m_userClick = false;
}

void PushButton::keyReleaseEvent(QKeyEvent* event)
{
    m_userClick = true;
    QPushButton::keyReleaseEvent(event);
    m_userClick = false;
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
    : QLineEdit(parent)
    , m_mask(mask)
{
    setObjectName(name);
    setInputMask(qtInputMask(mask));
}

std::string MaskedEdit::digits() const
{
    std::string out;
    for (const QChar c : displayText()) {
        if (c.isDigit())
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
    QLineEdit::keyPressEvent(event);
}

void MaskedEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Typing starts in the first place, as in every masked box of the program.
    if (digits().empty())
        QTimer::singleShot(0, this, [this] { setCursorPosition(0); });
}

LineEntry::LineEntry(const QString& name, int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setMaxLength(maxLength);
}

void LineEntry::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

RichTextBox::RichTextBox(const QString& name, QWidget* parent)
    : QTextEdit(parent)
{
    setObjectName(name);
    setAcceptRichText(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setLineWrapMode(QTextEdit::NoWrap);
}

void RichTextBox::setText(const QString& text)
{
    // Clearing first drops every colour; the fresh format keeps the new text from inheriting one.
    clear();
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(text);
}

void RichTextBox::appendLine(const QString& line)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(line + QLatin1Char('\n'), QTextCharFormat());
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
