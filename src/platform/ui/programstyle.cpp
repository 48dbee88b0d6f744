#include "platform/ui/programstyle.h"

#include "platform/ui/controls.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

    // One of kPicturesMadeWhenShown, made by the platform style the first time it is drawn or measured.
    class PictureWhenShown final : public QIconEngine {
    public:
        PictureWhenShown(QStyle* base, QStyle::StandardPixmap which)
            : m_base(base)
            , m_which(which)
        {
        }

        void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
        {
            icon().paint(painter, rect, Qt::AlignCenter, mode, state);
        }
        QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().actualSize(size, mode, state);
        }
        QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
        {
            return icon().pixmap(size, mode, state);
        }
        QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
        {
            return icon().pixmap(size, scale, mode, state);
        }
        QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
        {
            return icon().availableSizes(mode, state);
        }
        // The platform style has a picture for each of them; saying so here keeps a button's size from making it.
        bool isNull() override { return false; }
        QIconEngine* clone() const override { return new PictureWhenShown(*this); }

    private:
        QIcon& icon()
        {
            if (!m_icon) {
                // The style may have been replaced since: the one in use then draws it.
                const QStyle* style = m_base ? m_base.data() : QApplication::style();
                m_icon = style->standardIcon(m_which);
            }
            return *m_icon;
        }

        QPointer<QStyle> m_base;
        QStyle::StandardPixmap m_which;
        std::optional<QIcon> m_icon;
    };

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

        void drawControl(
            ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
        {
            // The main window's toolbar is the era's: one flat face colour between a light and a dark edge. The
            // platform style's gradient with its drawn edge lines also had Qt start its painting threads, one per
            // core, for the first paint.
            if (element == CE_ToolBar) {
                const QRect bar = option->rect;
                painter->fillRect(bar, option->palette.window());
                painter->fillRect(bar.left(), bar.top(), bar.width(), 1, option->palette.light());
                painter->fillRect(bar.left(), bar.bottom(), bar.width(), 1, option->palette.dark());
                return;
            }
            QProxyStyle::drawControl(element, option, painter, widget);
        }

        QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
        {
            // Mirrored pictures depend on the asker, so they are made at once.
            const bool mirrored = (option && option->direction == Qt::RightToLeft)
                || (widget && widget->layoutDirection() == Qt::RightToLeft);
            if (!mirrored
                && std::find(kPicturesMadeWhenShown.begin(), kPicturesMadeWhenShown.end(), which)
                    != kPicturesMadeWhenShown.end())
                return QIcon(new PictureWhenShown(baseStyle(), which));
            return QProxyStyle::standardIcon(which, option, widget);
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
