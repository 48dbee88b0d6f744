#include "platform/ui/entryaccessible.h"

#include "platform/ui/modality.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

    // Where the character at `index` of the text as shown is drawn, in the box's own coordinates, scrolled as the
    // box scrolls it; empty outside the text.
    QRect characterPlace(const QLineEdit* box, int index)
    {
        const QString shown = box->displayText();
        if (index < 0 || index >= shown.size())
            return {};
        // The box's text laid out as the box lays it out.
        QTextLayout layout(shown, box->font());
        QTextOption option;
        option.setTextDirection(box->layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // The cursor's rectangle is where the box says its text stands, scrolled as it is drawn.
        const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const qreal origin = cursor.x() + kCursorRectangleLead - qRound(line.cursorToX(box->cursorPosition()));
        const qreal left = line.cursorToX(index);
        const qreal right = line.cursorToX(index + 1);
        return QRectF(origin + std::min(left, right), cursor.y(), std::abs(right - left), box->fontMetrics().height())
            .toAlignedRect();
    }

    // What assistive technology sees of an entry box: its text as shown, each character where the box draws it.
    // Qt's own description places the characters from the box's left edge, as if it had no frame, no margin
    // and never scrolled, so a reader or magnifier would point beside the text. Edits that come past an open
    // modal window change nothing, as with the other controls.
    class EntryAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
    public:
        explicit EntryAccessible(QLineEdit* box)
            : QAccessibleWidget(box, QAccessible::EditableText)
        {
        }

        void* interface_cast(QAccessible::InterfaceType type) override
        {
            if (type == QAccessible::TextInterface)
                return static_cast<QAccessibleTextInterface*>(this);
            if (type == QAccessible::EditableTextInterface)
                return static_cast<QAccessibleEditableTextInterface*>(this);
            return QAccessibleWidget::interface_cast(type);
        }

        QString text(QAccessible::Text kind) const override
        {
            if (kind == QAccessible::Value)
                return box()->text();
            return QAccessibleWidget::text(kind);
        }

        void setText(QAccessible::Text kind, const QString& text) override
        {
            if (kind != QAccessible::Value) {
                QAccessibleWidget::setText(kind, text);
                return;
            }
            if (editable())
                box()->setText(text);
        }

        QAccessible::State state() const override
        {
            QAccessible::State st = QAccessibleWidget::state();
            st.editable = true;
            st.readOnly = box()->isReadOnly();
            st.selectableText = true;
            return st;
        }

        // The text as shown: a masked box's separators and unfilled places count, as in the changes the box
        // reports.
        QString text(int startOffset, int endOffset) const override
        {
            if (startOffset > endOffset)
                return {};
            return box()->displayText().mid(startOffset, endOffset - startOffset);
        }
        int characterCount() const override { return static_cast<int>(box()->displayText().size()); }

        QRect characterRect(int offset) const override
        {
            const QRect place = characterPlace(box(), offset);
            if (place.isEmpty())
                return {};
            return QRect(box()->mapToGlobal(place.topLeft()), place.size());
        }

        int offsetAtPoint(const QPoint& point) const override
        {
            const QPoint local = box()->mapFromGlobal(point);
            for (int offset = 0; offset < characterCount(); ++offset) {
                if (characterPlace(box(), offset).contains(local))
                    return offset;
            }
            return -1;
        }

        int cursorPosition() const override { return box()->cursorPosition(); }
        void setCursorPosition(int position) override { box()->setCursorPosition(position); }

        int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
        void selection(int selectionIndex, int* startOffset, int* endOffset) const override
        {
            *startOffset = *endOffset = 0;
            if (selectionIndex != 0 || !box()->hasSelectedText())
                return;
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
        void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
        void removeSelection(int selectionIndex) override
        {
            if (selectionIndex == 0)
                box()->deselect();
        }
        void setSelection(int selectionIndex, int startOffset, int endOffset) override
        {
            if (selectionIndex == 0)
                box()->setSelection(startOffset, endOffset - startOffset);
        }

        // The box scrolls to keep its cursor in view: the end of the range first, then its start.
        void scrollToSubstring(int startIndex, int endIndex) override
        {
            box()->setCursorPosition(endIndex);
            box()->setCursorPosition(startIndex);
        }

        // The text is one run without attributes.
        QString attributes(int offset, int* startOffset, int* endOffset) const override
        {
            (void)offset;
            *startOffset = 0;
            *endOffset = characterCount();
            return {};
        }

        void deleteText(int startOffset, int endOffset) override
        {
            if (!editable())
                return;
            box()->setSelection(startOffset, endOffset - startOffset);
            box()->del();
        }
        void insertText(int offset, const QString& text) override
        {
            if (!editable())
                return;
            box()->setCursorPosition(offset);
            box()->insert(text);
        }
        void replaceText(int startOffset, int endOffset, const QString& text) override
        {
            if (!editable())
                return;
            box()->setSelection(startOffset, endOffset - startOffset);
            box()->insert(text);
        }

    private:
        QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
        bool editable() const { return !box()->isReadOnly() && box()->isEnabled() && !blockedByModal(box()); }
    };

}

QAccessibleInterface* describeEntryBox(QLineEdit* box) { return new EntryAccessible(box); }

}
