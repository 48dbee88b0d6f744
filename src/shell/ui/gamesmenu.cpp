/*
 * Builds the games menu: a tab control with four pages, each a frame of game options laid out from
 * the kPages and kOptions tables, and three section buttons below the tabs. Each option built is
 * recorded in m_choices with its game row, in table order. A section button walks that list to the
 * first option that is set, stores its game code in the application state, enters the section and
 * closes the menu. Changing tab clears every option and enables Stat-Tracker and Wheeler again;
 * setting Keno or Custom disables Stat-Tracker. TabControl shows only the current page and takes
 * its colour from the main window's background.
 */
#include "shell/ui/gamesmenu.h"

#include "core/families.h"

#include "core/appstate.h"
#include "core/gametable.h"
#include "shell/ui/sections.h"

#include "platform/services.h"
#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/palette.h"

#include <QLabel>
#include <QPainter>
#include <QTabBar>
#include <qdrawutil.h>

using core::appState;
using core::gameByCode;
using core::GameRow;
using core::hasTracker;
using core::HelpTopic;

namespace shell {

namespace {

    namespace Game = core::Game;
    using platform::placeControl;
    using platform::windowFont;

    // One tab page. caption is the tab's text, frame names the page's frame control, and barTop is
    // where the dividing bar between the options and the lower label sits, in the same units as
    // setSizeTwips.
    struct PageDesign {
        const char* caption;
        const char* frame;
        double barTop;
        const char* hint;
    };

    // Tab order; a page's index here is the page number that kOptions uses. Pick 6 has options
    // down to top 1440, so its bar sits at 1800. The other pages end at 900 or earlier, and their
    // bars sit at 1320.
    constexpr PageDesign kPages[] = {
        { "Pick 3, Pick 4 and PowerBall", "SSFrame2", 1320, "" },
        { "Pick 5", "SSFrame1", 1320, "Choose your local Pick 5 game" },
        { "Pick 6", "SSFrame3", 1800, "Choose your local Pick 6 game" },
        { "Keno and Custom", "SSFrame5", 1320, "" },
    };

    // One game option: the page it goes on, the game's code, and its left, top and width. Its
    // height is fixed at 255 in addPage.
    struct OptionDesign {
        int page;
        int game;
        double left;
        double top;
        double width;
        const char* hint; // null: the option writes no line
        const char* caption = nullptr; // null: the game's label
    };

    // Page by page, in the order the section buttons look at them.
    constexpr OptionDesign kOptions[] = {
        { 0, Game::Pick3, 840, 540, 855, "Popular daily game with fairly good odds (relatively speaking)" },
        { 0, Game::Pick4, 2880, 540, 855, "Another popular daily game" },
        { 0, Game::PowerBall, 4680, 540, 1155, "Multi-State game with huge payoffs but the odds are extremely high" },
        { 1, Game::Pick526, 1020, 540, 735, nullptr },
        { 1, Game::Pick530, 1980, 540, 735, nullptr },
        { 1, Game::Pick532, 2940, 540, 735, nullptr },
        { 1, Game::Pick534, 3900, 540, 735, nullptr },
        { 1, Game::Pick535, 4860, 540, 735, nullptr },
        { 1, Game::Pick536, 540, 900, 735, nullptr },
        { 1, Game::Pick537, 1500, 900, 735, nullptr },
        { 1, Game::Pick538, 2460, 900, 735, nullptr },
        { 1, Game::Pick539, 3420, 900, 735, nullptr },
        { 1, Game::Pick540, 4380, 900, 735, nullptr },
        { 1, Game::Pick542, 5340, 900, 735, nullptr },
        { 2, Game::Pick625, 540, 540, 735, nullptr },
        { 2, Game::Pick630, 2160, 540, 735, nullptr },
        { 2, Game::Pick633, 3840, 540, 735, nullptr },
        { 2, Game::Pick636, 5400, 540, 735, nullptr },
        { 2, Game::Pick639, 540, 840, 735, nullptr },
        { 2, Game::Pick640, 2160, 840, 735, nullptr },
        { 2, Game::Pick642, 3840, 840, 735, nullptr },
        { 2, Game::Pick644, 5400, 840, 735, nullptr },
        { 2, Game::Pick645, 540, 1140, 735, nullptr },
        { 2, Game::Pick646, 2160, 1140, 735, nullptr },
        { 2, Game::Pick647, 3840, 1140, 735, nullptr },
        { 2, Game::Pick648, 5400, 1140, 735, nullptr },
        { 2, Game::Pick649, 540, 1440, 735, nullptr },
        { 2, Game::Pick650, 2160, 1440, 735, nullptr },
        { 2, Game::Pick651, 3840, 1440, 735, nullptr },
        { 2, Game::Pick654, 5400, 1440, 735, nullptr },
        { 3, Game::Keno, 780, 540, 1695, "Has some of the best odds of winning. Also known as Pick 10 in some states" },
        // Custom is the game the user sets up, and its option says so.
        { 3, Game::Custom, 4560, 540, 1335,
            "The Wheeler works w/ any Pick 5 thru 10 game & those w/ extra numbers. The generator will duplicate "
            "nearly any game",
            "Custom Setup" },
    };

    // An unnamed, centred 8.25-point label, 255 high, used for the two instruction lines on every
    // page.
    QLabel* centredLabel(QWidget* parent, const QString& text, double left, double top, double width)
    {
        auto* label = new QLabel(text, parent);
        placeControl(label, QString(), left, top, width, 255);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(windowFont(8.25));
        return label;
    }

}

// The bar takes no focus, so keyboard focus stays with the page's options. Its tabs stretch across
// the control. Its base line is not drawn because paintEvent draws the page's edge instead.
TabControl::TabControl(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
{
    m_bar->setObjectName(QStringLiteral("SSTab1Tabs"));
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setExpanding(true);
    m_bar->setDrawBase(false);
    setAutoFillBackground(true);
    // The new page is made visible before pageChanged goes out, so anything listening already sees
    // that page shown.
    connect(m_bar, &QTabBar::currentChanged, this, [this](int page) {
        showPage(page);
        emit pageChanged(page);
    });
}

// Pages are kept in the same order as their tabs, so a tab index is also an index into m_pages.
void TabControl::addPage(const QString& caption, QWidget* page)
{
    m_pages.push_back(page);
    // The first addTab makes index 0 current and would emit currentChanged. Blocking the bar's
    // signals keeps adding a tab from ever counting as a page change. showPage then runs directly,
    // so a newly added page stays hidden unless its tab is current: the second page added stays
    // hidden while index 0 is current.
    const QSignalBlocker quiet(m_bar);
    m_bar->addTab(caption);
    showPage(m_bar->currentIndex());
}

// Chosen from the background's lightness alone. A dark blue with lightness 0.2 gets white
// captions; a mid grey at exactly 0.5 gets black ones.
QColor TabControl::captionColorOn(const QColor& background)
{
    // Picked from the colour itself, never left to whatever text colour the desktop's palette carries, which
    // differs from one start to the next.
    return background.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

void TabControl::setBackColor(const QColor& colour)
{
    // On a white background the text is black, so disabled captions come out as (0.5, 0.5, 0.5)
    // grey.
    const QColor text = captionColorOn(colour);
    // Disabled captions sit halfway between the text and the background.
    const QColor disabled = QColor::fromRgbF(
        (text.redF() + colour.redF()) / 2, (text.greenF() + colour.greenF()) / 2, (text.blueF() + colour.blueF()) / 2);
    // Works on a copy of the palette. The background roles take the colour in every colour group.
    // The text roles are set group by group, so that disabled captions can differ from active and
    // inactive ones.
    auto coloured = [&](QPalette colours) {
        for (const QPalette::ColorRole role : { QPalette::Window, QPalette::Button })
            colours.setColor(role, colour);
        for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText, QPalette::Text }) {
            colours.setColor(QPalette::Active, role, text);
            colours.setColor(QPalette::Inactive, role, text);
            colours.setColor(QPalette::Disabled, role, disabled);
        }
        return colours;
    };
    // The pages' labels and options are drawn on the control's colour, and the tabs in the button colour.
    setPalette(coloured(palette()));
    m_bar->setPalette(coloured(m_bar->palette()));
}

// Every page except the given one is hidden; an index of -1, with no current tab, hides them all.
void TabControl::showPage(int page)
{
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(static_cast<int>(i) == page);
}

void TabControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar spans the full width at its preferred height. The pages sit below it at their own
    // placed positions, not in a layout.
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
}

void TabControl::paintEvent(QPaintEvent*)
{
    // The pages show the control's own colour inside a raised edge.
    QPainter painter(this);
    // The raised edge starts one pixel above the bar's bottom, so it meets the tabs with no gap.
    qDrawWinPanel(&painter, rect().adjusted(0, m_bar->height() - 1, 0, 0), palette(), false);
}

GamesMenu::GamesMenu()
    : ChildWindow(QString::fromLatin1(core::windows::OpeningChoices), Border::None)
    , m_tab(new TabControl(this))
{
    // The window and its tab control take the same size, so the tab control covers the whole
    // window.
    setSizeTwips(6795, 3555);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, platform::kButtonFace);
    setPalette(grey);
    setAutoFillBackground(true);
    setFont(windowFont(8.25));
    platform::setHelpContext(this, HelpTopic::ChoosingAGame);
    platform::setHint(this, QString());

    // Placed under the name SSTab1. Its pages are added next, before the section buttons exist.
    placeControl(m_tab, QStringLiteral("SSTab1"), 0, 0, 6795, 3555);
    platform::setHint(m_tab, QString());
    for (int page = 0; page < static_cast<int>(std::size(kPages)); ++page)
        addPage(page);
    // Connected only after every page is added, so building the pages never reaches SSTab1_Click.
    connect(m_tab, &TabControl::pageChanged, this, &GamesMenu::SSTab1_Click);

    // Every section button shares the same top, size and row below the pages. Each one is raised
    // so it stays above the tab control, which covers the whole window.
    auto sectionButton = [this](const QString& name, const QString& caption, double left, const QString& hint) {
        auto* button = new platform::PushButton(name, caption, this);
        placeControl(button, name, left, 2820, 1215, 435);
        platform::setHint(button, hint);
        button->raise();
        return button;
    };
    m_random = sectionButton(QStringLiteral("cmdOptChoiceRandom1"), QStringLiteral("Generator"), 780,
        QStringLiteral("Takes you to the random number generator portion of the program for the game you've chosen"));
    m_tracker = sectionButton(QStringLiteral("cmdOptChoiceTracker1"), QStringLiteral("Stat-Tracker"), 2790,
        QStringLiteral("Takes you to the Statistic-Tracker portion of the program for the game you've chosen"));
    m_wheeler = sectionButton(QStringLiteral("cmdOptChoiceWheeler1"), QStringLiteral("Wheeler"), 4800,
        QStringLiteral("Takes you to the Wheeler portion of the program for the game you've chosen"));
    connect(m_random, &QPushButton::clicked, this, &GamesMenu::cmdOptChoiceRandom1_Click);
    connect(m_tracker, &QPushButton::clicked, this, &GamesMenu::cmdOptChoiceTracker1_Click);
    connect(m_wheeler, &QPushButton::clicked, this, &GamesMenu::cmdOptChoiceWheeler1_Click);
}

void GamesMenu::addPage(int page)
{
    // Each page is a frame owned by the tab control and placed at 120, 540 from its top left
    // corner, below the tabs.
    const PageDesign& design = kPages[page];
    const QString name = QString::fromLatin1(design.frame);
    auto* frame = new platform::Frame3D(name, QString(), m_tab);
    placeControl(frame, name, 120, 540, 6555, 2895);
    platform::setHint(frame, QString::fromLatin1(design.hint));

    centredLabel(frame, QStringLiteral("First select the game you want to work with"), 1320, 180, 3915);
    for (const OptionDesign& option : kOptions) {
        if (option.page != page)
            continue;
        // The option's name comes from the game row. So does its caption, unless the table gives
        // one, as it does for Custom.
        const GameRow& game = *gameByCode(option.game);
        const QString optionName = QString::fromLatin1(game.option);
        auto* button = new platform::Option3D(
            optionName, QString::fromLatin1(option.caption ? option.caption : game.label), frame);
        placeControl(button, optionName, option.left, option.top, option.width, 255);
        // A caption that runs wider in this desktop's face than the layout allows still shows whole.
        button->resize(qMax(button->width(), button->sizeHint().width()), button->height());
        button->setFocusPolicy(Qt::ClickFocus);
        if (option.hint)
            platform::setHint(button, QString::fromLatin1(option.hint));
        // Options are added page by page in kOptions order, and openSection later looks at them in
        // this same order.
        m_choices.push_back({ button, &game });
        // Only Keno and Custom react to being set. The other options change nothing until a
        // section button is pressed.
        if (option.game == Game::Keno)
            connect(button, &platform::Option3D::clicked3D, this, &GamesMenu::optChoiceKeno_Click);
        else if (option.game == Game::Custom)
            connect(button, &platform::Option3D::clicked3D, this, &GamesMenu::optChoiceCustom_Click);
    }
    // The thin raised bar divides the page's options from its lower instruction label.
    auto* bar = new platform::Panel3D(frame);
    placeControl(bar, QString(), 360, design.barTop, 5835, 75);
    centredLabel(frame, QStringLiteral("Then choose the program section to start in"), 840, 1920, 4815);

    m_tab->addPage(QString::fromLatin1(design.caption), frame);
}

void GamesMenu::setTabColor(const QColor& colour) { m_tab->setBackColor(colour); }

void GamesMenu::loaded()
{
    // With no section host, the tab colour and the main window's game menu items are left as they
    // are. The menu is still centred and the main caption is still set.
    SectionHost* main = sectionHost();
    if (main)
        setTabColor(main->backColor());
    centreInMainWindow();
    setMainCaption(platform::kProgramTitle);
    if (main)
        main->enableGameMenuItems();
}

// Clears the status-bar hint, so no hint from this menu's controls stays after it is gone.
void GamesMenu::unload() { platform::showHint(QString()); }

void GamesMenu::SSTab1_Click()
{
    // A page change clears every option on every page, not just the new page, so none stays set
    // out of sight.
    for (const Choice& choice : m_choices)
        choice.option->setValue(false);
    m_tracker->setEnabled(true);
    m_wheeler->setEnabled(true);
}

void GamesMenu::optChoiceKeno_Click(bool value)
{
    // Only the option being set matters here; being cleared does nothing. Stat-Tracker stays
    // disabled until the tab changes.
    if (!value)
        return;
    m_tracker->setEnabled(false);
    m_wheeler->setEnabled(true);
}

void GamesMenu::optChoiceCustom_Click(bool value)
{
    // Same rule as Keno: Custom offers the Generator and the Wheeler but not the Stat-Tracker.
    if (!value)
        return;
    m_tracker->setEnabled(false);
    m_wheeler->setEnabled(true);
}

void GamesMenu::cmdOptChoiceRandom1_Click() { openSection(Section::Generator); }

void GamesMenu::cmdOptChoiceTracker1_Click() { openSection(Section::Tracker); }

void GamesMenu::cmdOptChoiceWheeler1_Click() { openSection(Section::Wheeler); }

void GamesMenu::openSection(Section section)
{
    // The main caption changes before any option is checked. If no option is set, or the
    // Stat-Tracker is asked for a game without a tracker, no section opens and the menu stays
    // open.
    setMainCaption(QString::fromLatin1(sectionCaption(section)));
    for (const Choice& choice : m_choices) {
        if (!choice.option->value())
            continue;
        // The first set option in m_choices decides the game; break ends the search once a section
        // has opened.
        const int code = choice.game->code;
        if (section == Section::Tracker && !hasTracker(*choice.game))
            continue;
        // The Custom set-up stands alone, so the menu goes first there; nothing of this window is touched once
        // the set-up has run. Everywhere else the section window opens first and reads the game while it opens.
        const bool setUpFirst = section == Section::Generator && code == Game::Custom;
        if (setUpFirst)
            closeWindow();
        // Stored before enterSection, so the section finds the chosen game already in the
        // application state.
        appState().GameChoice = static_cast<std::int16_t>(code);
        enterSection(section, code);
        if (!setUpFirst)
            closeWindow();
        break;
    }
    // The hint is cleared whether or not a section opened.
    platform::showHint(QString());
}

}
