#include "platform/ui/programstyle.h"

#include "platform/ui/controls.h"
#include "platform/ui/palette.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIconEngine>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace platform {

namespace {

    // One of kPicturesMadeWhenShown, made by the base style the first time it is drawn or measured.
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
        // The base style has a picture for each of them; saying so here keeps a button's size from making it.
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

    // The era's colour scheme: grey faces with white and black bevels, white text boxes, navy selections.
    QPalette eraPalette()
    {
        QPalette colours(Qt::black, kButtonFace, kButtonHighlight, kButtonShadow, kButtonShadow, Qt::black, Qt::white,
            kWindowBackground, kButtonFace);
        colours.setColor(QPalette::Midlight, kButtonLight);
        colours.setColor(QPalette::Shadow, kButtonDarkShadow);
        colours.setColor(QPalette::Highlight, kHighlight);
        colours.setColor(QPalette::HighlightedText, kHighlightText);
        colours.setColor(QPalette::PlaceholderText, kButtonShadow);
        for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
            colours.setColor(QPalette::Disabled, role, kButtonShadow);
        return colours;
    }

    // A sub-window keeps no tool flag of its own: the window it holds marks it (markToolTitleBar).
    constexpr const char* kToolTitleBar = "tarvixToolTitleBar";

    bool isToolTitleBar(const QWidget* widget)
    {
        return qobject_cast<const QMdiSubWindow*>(widget) && widget->property(kToolTitleBar).toBool();
    }

    // One of the scroll bars of the workspace that holds the child windows, not of a box inside one of them.
    bool isWorkspaceBar(const QWidget* widget)
    {
        for (const QWidget* above = widget ? widget->parentWidget() : nullptr; above; above = above->parentWidget()) {
            if (const auto* area = qobject_cast<const QMdiArea*>(above))
                return area->horizontalScrollBar() == widget || area->verticalScrollBar() == widget;
        }
        return false;
    }

    // The era's option button, one letter a pixel: its round well is dark grey (d) and black (k) on the upper left
    // and white (w) and light grey (l) on the lower right, around a white inside (i). Drawn pixel by pixel, since a
    // smoothed circle melts its lower right into the white inside and an empty option reads as an open "C".
    constexpr int kOptionSize = 12;
    constexpr std::array<std::string_view, kOptionSize> kOptionWell {
        "....dddd....",
        "..ddkkkkdd..",
        ".dkkiiiikkw.",
        ".dkiiiiiilw.",
        "dkiiiiiiiilw",
        "dkiiiiiiiilw",
        "dkiiiiiiiilw",
        "dkiiiiiiiilw",
        ".dkiiiiiilw.",
        ".dlliiiillw.",
        "..wwllllww..",
        "....wwww....",
    };
    // The dot of a chosen option (x) over that well.
    constexpr std::array<std::string_view, kOptionSize> kOptionDot {
        "............",
        "............",
        "............",
        "............",
        ".....xx.....",
        "....xxxx....",
        "....xxxx....",
        ".....xx.....",
        "............",
        "............",
        "............",
        "............",
    };

    void drawOptionButton(const QStyleOption& option, QPainter& painter)
    {
        const QPalette& palette = option.palette;
        const bool enabled = option.state & QStyle::State_Enabled;
        // Grey inside while it is held down, as a check box is, or when it cannot be chosen.
        const QBrush& inside = enabled && !(option.state & QStyle::State_Sunken) ? palette.base() : palette.button();
        const QPoint origin = option.rect.topLeft()
            + QPoint((option.rect.width() - kOptionSize) / 2, (option.rect.height() - kOptionSize) / 2);
        const auto brushOf = [&](char letter) -> const QBrush* {
            switch (letter) {
            case 'd':
                return &palette.dark();
            case 'k':
                return &palette.shadow();
            case 'w':
                return &palette.light();
            case 'l':
                return &palette.midlight();
            case 'i':
                return &inside;
            case 'x':
                return &palette.text();
            default:
                return nullptr;
            }
        };
        const auto paint = [&](const std::array<std::string_view, kOptionSize>& pattern) {
            int y = origin.y();
            for (const std::string_view row : pattern) {
                int x = origin.x();
                for (const char letter : row) {
                    if (const QBrush* brush = brushOf(letter))
                        painter.fillRect(x, y, 1, 1, *brush);
                    ++x;
                }
                ++y;
            }
        };
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        paint(kOptionWell);
        if (option.state & QStyle::State_On)
            paint(kOptionDot);
        painter.restore();
    }

    class ProgramStyle : public QProxyStyle {
    public:
        // The classic style draws the era's controls: grey bevelled buttons, square 3-D check boxes, bevelled tabs,
        // flat title bars. The option buttons' wells are drawn here.
        ProgramStyle()
            : QProxyStyle(QStyleFactory::create(QStringLiteral("windows")))
        {
        }

        QPalette standardPalette() const override { return eraPalette(); }

        using QProxyStyle::polish;
        // Every window takes the era's colours, whatever colour scheme the desktop would hand out.
        void polish(QPalette& palette) override { palette = eraPalette(); }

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
            // The windows inside the main window were laid out for title bars of these heights, whatever font the
            // window itself has: a taller bar would cut off their lowest controls.
            if (metric == PM_TitleBarHeight)
                return isToolTitleBar(widget) ? kToolTitleHeight : kTitleHeight;
            return QProxyStyle::pixelMetric(metric, option, widget);
        }

        QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
            const QWidget* widget) const override
        {
            // The workspace's box stays the era's square, however little of the workspace is hidden: measured as a
            // bar without a large change, the box takes its smallest length, the square above.
            if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
                control == CC_ScrollBar && bar && isWorkspaceBar(widget)) {
                QStyleOptionSlider square = *bar;
                square.pageStep = 0;
                return QProxyStyle::subControlRect(control, &square, part, widget);
            }
            return QProxyStyle::subControlRect(control, option, part, widget);
        }

        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
            const QWidget* widget) const override
        {
            if (element == PE_IndicatorRadioButton && option && painter) {
                drawOptionButton(*option, *painter);
                return;
            }
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }

        void drawControl(
            ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
        {
            // The main window's toolbar is the era's: one flat face colour between a light and a dark edge.
            if (element == CE_ToolBar) {
                const QRect bar = option->rect;
                painter->fillRect(bar, option->palette.window());
                painter->fillRect(bar.left(), bar.top(), bar.width(), 1, option->palette.light());
                painter->fillRect(bar.left(), bar.bottom(), bar.width(), 1, option->palette.dark());
                return;
            }
            QProxyStyle::drawControl(element, option, painter, widget);
        }

        void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
            const QWidget* widget) const override
        {
            // A child window's title bar carries its caption in the era's bold caption face, as the windows of
            // their own draw theirs; its colours come from the palette the window hands over.
            if (const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
                control == CC_TitleBar && bar && widget) {
                QStyleOptionTitleBar bold = *bar;
                // The active child window's caption is active only while the main window has the keyboard: under
                // a dialog or a message box it is grey, so that one caption on the screen is active at a time.
                if (qobject_cast<const QMdiSubWindow*>(widget) && !widget->isActiveWindow()) {
                    bold.state &= ~State_Active;
                    bold.titleBarState &= ~static_cast<int>(State_Active);
                    bold.palette.setCurrentColorGroup(QPalette::Inactive);
                }
                const QFont face = windowFont(8.25, true);
                bold.fontMetrics = QFontMetrics(face);
                const int room = subControlRect(CC_TitleBar, &bold, SC_TitleBarLabel, widget).width();
                bold.text = bold.fontMetrics.elidedText(widget->windowTitle(), Qt::ElideRight, room);
                painter->save();
                painter->setFont(face);
                QProxyStyle::drawComplexControl(control, &bold, painter, widget);
                painter->restore();
                return;
            }
            QProxyStyle::drawComplexControl(control, option, painter, widget);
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

void markToolTitleBar(QWidget* frame) { frame->setProperty(kToolTitleBar, true); }

void installProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
    // The windows' own font for the menus, the status line and the messages too, so that the screen shows one
    // face; set before any window exists, so that no other face or size is ever loaded for them.
    QApplication::setFont(windowFont(8.25));
}

}
