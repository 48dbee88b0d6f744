#include "support/ui/captions.h"

#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

namespace testing_support {

void expectCaptionWhole(QWidget* control)
{
    SCOPED_TRACE(qPrintable(control->objectName()));
    ASSERT_TRUE(control->isEnabled()) << "a disabled caption's grey is not told from the face";
    // Painting fits a caption set since its last paint.
    const QImage painted = control->grab().toImage();
    // A check or option box's caption stands right of its box, whose own dark lines are no part of it.
    int from = 0;
    if (qobject_cast<const QCheckBox*>(control))
        from = control->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, control);
    else if (qobject_cast<const QRadioButton*>(control))
        from = control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control);
    // Ink is darker than every line of a frame or bevel but the outermost, which is left out.
    int first = -1;
    int last = -1;
    for (int x = from; x < painted.width() - 1; ++x) {
        for (int y = 1; y < painted.height() - 1; ++y) {
            if (qGray(painted.pixel(x, y)) < 96) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    ASSERT_GE(first, 0) << "no caption painted";
    if (from == 0) {
        EXPECT_GE(first, 3);
    }
    EXPECT_LE(last, painted.width() - 4);
    const QFont font = control->font();
    EXPECT_GE(font.letterSpacing(), platform::tightestCaptionSpacing(QFontInfo(font).pixelSize()));
}

}
