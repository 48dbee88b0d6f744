#include "platform/ui/programstyle.h"

#include "platform/ui/controls.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {

namespace {

    class ProgramStyle : public QProxyStyle {
    public:
        int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
        {
            // A scroll bar's box is a square as wide as the bar is high, wherever the value lies. A box sized by
            // the large change instead filled most of the short bars the windows were laid out with, so that
            // at value 1 of 0 to 999 it sat at the left with the bar's light part at the right, and the bar read
            // the wrong way round.
            if (metric == PM_ScrollBarSliderMin && option) {
                const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
                if (bar)
                    return bar->orientation == Qt::Horizontal ? bar->rect.height() : bar->rect.width();
            }
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    };

}

void installProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
    // The era's default font, which every window's menus, status line and messages were drawn in; set before
    // any window exists, so that no other face or size is ever loaded for them.
    QApplication::setFont(windowFont(8.25));
}

}
