#pragma once

// What assistive technology sees of an entry box, and the two measures of Qt's line edit that the entry boxes
// build on.

class QAccessibleInterface;
class QLineEdit;

namespace platform {

// Qt's line edit keeps these to itself; they were read from Qt 6.4's, and a later Qt may change them.
// A line edit keeps this many pixels between its text margins and its text on either side, and scrolls its text
// once the text and the cursor's pixel column take more than the width left between them.
inline constexpr int kLineEditTextMargin = 2;
// The cursor's rectangle that a line edit gives input methods starts this many pixels left of the cursor.
inline constexpr int kCursorRectangleLead = 5;

// The description of an entry box that assistive technology reads: its text as shown, each character where the box
// draws it.
QAccessibleInterface* describeEntryBox(QLineEdit* box);

}
