#pragma once

// The program's controls: captioned 3-D panels and frames, 3-D check boxes and option buttons, push buttons,
// masked entry boxes, single-line entry boxes and the multi-line text box of every list and report.

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <string>

namespace platform {

// The program's sans-serif window font at a point size ("MS Sans Serif 8.25 bold" is windowFont(8.25, true)):
// a packaged face at the pixel size whose line pitch and letter widths come nearest the designed face's at 96
// dots per inch, since every window, list and report was laid out in that face.
QFont windowFont(double points, bool bold = false);
// Brings the one-line caption of a panel, label, check box, option button or push button whole inside its
// control, clear of its edges, and keeps it so as its caption, size and font change: its letters closer
// together as far as they stay apart, then, should it still overrun, the face's next smaller sizes. The controls
// of this file keep theirs fitted; an entry box keeps its longest text fitted the same way.
void fitCaption(QWidget* control);
// How far a caption stands clear of its control's edges, or of its frame's inner edge, in pixels.
inline constexpr int kCaptionClearance = 2;
// The font in which a one-line caption fits a room of that many pixels, made from the font it was given.
QFont fittedCaptionFont(const QFont& designed, const QString& caption, int room);
// The tightest letter spacing at which the letters of a face of that pixel size still stand apart.
qreal tightestCaptionSpacing(int pixelSize);
// The tightest letter spacing of the lines of text printed on a window, all of which take the same spacing so that
// their columns keep their places against each other.
inline constexpr qreal kTightestSpacing = -1.5;
// The distance in pixels between the lines of a list or report in that font: 13, 16 and 20 for the window
// font at 8.25, 9.75 and 12 points.
int linePitch(const QFont& font);
// The font with which a list or report box sets its text: the letters spaced so that its digits and blanks are
// as wide as the designed face's, for the columns that were laid out with them.
QFont columnFont(const QFont& font);

// Gives a new control its name and its place in twips.
void placeControl(QWidget* control, const QString& name, double left, double top, double width, double height);

// A captioned display cell or panel with a sunken 3-D border; the caption is centred.
class Panel3D : public QLabel {
    Q_OBJECT
public:
    explicit Panel3D(QWidget* parent = nullptr);
    Panel3D(const QString& name, const QString& caption, QWidget* parent);

    QString caption() const { return text(); }
    void setCaption(const QString& caption)
    {
        setText(caption);
        fitCaption(this);
    }
};

class Frame3D : public QGroupBox {
    Q_OBJECT
public:
    Frame3D(const QString& name, const QString& caption, QWidget* parent);

    // What lies inside its etched line, in its own coordinates.
    QRect inside() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Reports every change of its value, also one the program makes, as a click.
class Check3D : public QCheckBox {
    Q_OBJECT
public:
    Check3D(const QString& name, const QString& caption, QWidget* parent);

    bool value() const { return isChecked(); }
    void setValue(bool value) { setChecked(value); }

signals:
    void clicked3D(bool value);

protected:
    void nextCheckState() override;
};

// An option button whose click passes its new value. Unlike a plain radio button it can also be cleared by
// the program, which the games menu and the Find panels need.
class Option3D : public QRadioButton {
    Q_OBJECT
public:
    Option3D(const QString& name, const QString& caption, QWidget* parent);

    bool value() const { return isChecked(); }
    void setValue(bool value);

signals:
    void clicked3D(bool value);

protected:
    void nextCheckState() override;
};

// A push button that Enter presses as Space does, and that a press getting past an open modal window leaves
// unclicked.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(const QString& name, const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
};

// What the entry boxes share. Each shows the longest text it takes whole: its inner margin is the era's single
// pixel inside the sunken frame, and its text is fitted as a caption is, its letters closer and then the face's
// next smaller sizes, wherever the designed font would run the longest text past the frame. Assistive technology
// reads each character where the box draws it.
class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    // The longest text the box takes, '#' standing for the place of a digit.
    virtual QString longestText() const = 0;
    // The width in pixels a text may take without the box scrolling it.
    int textRoom() const;

protected:
    explicit EntryBox(QWidget* parent);
    // A Cut key is left to the menus (Ctrl+X is Exit) and cuts none of the box's text, unless the box is in a modal
    // dialog; the Cut of the box's right-click menu still cuts.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Numeric entry with '#' digit places, '_' shown in unfilled places and '-' as fixed separators. Read and
// written as its digits alone: no separators and no unfilled places, so an empty box reads as "".
class MaskedEdit : public EntryBox {
    Q_OBJECT
public:
    MaskedEdit(const QString& name, const QString& mask, QWidget* parent);

    QString longestText() const override { return m_mask; }
    std::string digits() const;
    // Fills the digit places in order; digits beyond the last place are dropped.
    void setDigits(const std::string& digits);
    void clearDigits() { setDigits({}); }

signals:
    // Enter is the window's main button; the key goes no further, so it acts once.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_mask;
};

// A single-line entry box with a longest text. Each box of the program asks for a number, so its longest text
// is as many digits as it takes.
class LineEntry : public EntryBox {
    Q_OBJECT
public:
    LineEntry(const QString& name, int maxLength, QWidget* parent);

    QString longestText() const override { return QString(maxLength(), QLatin1Char('#')); }

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The multi-line text box of every selection, list and report. Texts are plain; colour and underline apply to
// the selection only and are gone with the next text set.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    RichTextBox(const QString& name, QWidget* parent);

    QString text() const { return toPlainText(); }
    // Replaces the whole text, plain and black again.
    void setText(const QString& text);
    // Appends the text at the end as it stands, line feeds included, plain and at the box's line pitch.
    void appendText(const QString& text);

    // Finds text at or after start (counted from 0); selects the match and returns its position, or -1 and
    // leaves the selection as it was.
    int find(const QString& what, int start, bool wholeWord, bool matchCase);
    void setSelectionColor(const QColor& colour);
    void setSelectionUnderline(bool underline);

signals:
    // A right click; the box shows no menu of its own.
    void rightClicked();

protected:
    // While the box has the focus, Ctrl+A selects all of its text and Ctrl+C copies the selection, also where the
    // main window's menus have those keys; the box may be read-only or not. Cut, even where the box is editable,
    // is left to the menus (Ctrl+X is Exit) and never cuts its text, unless the box is in a modal dialog.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitDesignMetrics();
};

}
