/*
 * Builds and runs the program's main window. The constructor creates the workspace, menus, toolbar
 * and status bar, then registers this window as the section host, the child windows' workspace and
 * the hint sink, and hooks random-mode changes; the destructor undoes each of those registrations
 * so nothing global keeps pointing at a deleted window. start must come after construction: it
 * applies the settings, shows the window, fits its frame to the screen and opens the welcome
 * window. Menu items and toolbar buttons pass a modal-window guard and then call the section
 * procedures, the settings and the help engine. Closing first closes every child window and goes
 * on to unload only when all of them closed.
 */
#include "shell/ui/mainwindow.h"

#include "core/families.h"

#include "core/appstate.h"
#include "shell/accessories.h"
#include "shell/randommode.h"
#include "shell/shellsettings.h"
#include "shell/ui/aboutwindow.h"
#include "shell/ui/artwork.h"
#include "shell/ui/disclaimerwindow.h"
#include "shell/ui/farewellwindow.h"
#include "shell/ui/gamesmenu.h"
#include "shell/ui/helpwindow.h"
#include "shell/ui/registration.h"
#include "shell/ui/sections.h"
#include "shell/ui/windowregistry.h"

#include "platform/services.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/hints.h"
#include "platform/ui/modality.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <chrono>

using core::AppState;
using core::appState;
using core::Family;
using core::familyWindows;
using core::HelpTopic;

namespace shell {

namespace {

    // A background colour as the "Color" setting stores it.
    QColor backColorOf(std::uint32_t stored)
    {
        // Each channel comes from the shell's own helpers; the three-argument QColor is fully
        // opaque.
        return QColor(shell::redOf(stored), shell::greenOf(stored), shell::blueOf(stored));
    }

    // How often, and how far apart, the start-up looks for the window manager's frame around the main window.
    constexpr int kFrameLooks = 40;
    // Forty looks fifty milliseconds apart give the window manager about two seconds to frame the
    // window before the start-up stops waiting.
    constexpr std::chrono::milliseconds kFrameLookApart { 50 };

    // Fits the main window's frame, title bar and all, to the screen. A window manager frames the window a moment
    // after it is shown, and only then is the frame's size known; without one there is no frame and the window,
    // sized to the screen, already fits.
    void fitFrameToScreen(QWidget* window, const QRect& screen, int looksLeft)
    {
        // The frame is the difference between the outer and inner rectangles: on a 1920×1080
        // screen, an inside of 1920×1080 inside an outer 1930×1110 gives a frame of 10×30, so the
        // inside is resized to 1910×1050 and the whole window fits.
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        const QSize frame = outer.size() - inner.size();
        // A frame that adds only a title bar still counts, since either dimension above zero is
        // enough.
        if (frame.width() > 0 || frame.height() > 0) {
            window->resize(screen.size() - frame);
            // A move places the frame, not the inside, at the screen's corner.
            window->move(screen.topLeft());
            return;
        }
        // Once the looks run out the window stays as it is, which is already right where no window
        // manager adds a frame.
        if (looksLeft <= 0)
            return;
        // The timer is tied to the window and the lambda checks the guarded pointer and visibility
        // again, so a later look never reaches a deleted or hidden window.
        const QPointer<QWidget> alive(window);
        QTimer::singleShot(kFrameLookApart, window, [alive, screen, looksLeft] {
            if (alive && alive->isVisible())
                fitFrameToScreen(alive, screen, looksLeft - 1);
        });
    }

    // The odds windows, in the order the About command closes them.
    constexpr Family kOddsOrder[]
        = { Family::Keno, Family::PowerBall, Family::Pick3, Family::Pick4, Family::Pick5, Family::Pick6 };

    // Starts an accessory program; when it cannot be started the user hears a beep and sees the
    // accessory's missing message instead.
    void launch(shell::Accessory accessory)
    {
        if (shell::startAccessory(accessory))
            return;
        platform::beep();
        platform::msgBox(shell::accessoryMissingMessage(accessory), platform::MsgStyle::Exclamation);
    }

}

// The status label is made without a parent; adding it to the status bar later gives it one. The
// default colour chooser is the Qt colour dialog, which setColourChooser can replace.
MDIVaravoreziv::MDIVaravoreziv(QWidget* parent)
    : QMainWindow(parent)
    , m_mdiArea(new QMdiArea(this))
    , m_toolbar(new QToolBar(this))
    , m_statusLine(new QLabel)
    , m_chooseColour([this](const QColor& current) -> std::optional<QColor> {
        // The dialog returns an invalid colour on cancel, which becomes nullopt so changeColour
        // changes nothing.
        const QColor chosen = QColorDialog::getColor(current, this);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    })
{
    // From here on setMainCaption and setMainToolbar act on this window; the destructor clears the
    // host only while it is still this window.
    shell::setSectionHost(this);
    setObjectName(QStringLiteral("MDIVaravoreziv"));
    setWindowTitle(platform::kProgramTitle);
    setWindowIcon(shell::programIcon());

    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // Child windows are placed by the main window's size, of which the menus, the toolbar and the status bar take
    // their share: on a small screen one can reach past the workspace, and scroll bars bring it into view.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The default colour applies until start reads the stored one.
    setCentralWidget(m_mdiArea);
    setBackColor(backColorOf(shell::kDefaultColour));
    // Every child window opens in this workspace until the destructor clears it.
    platform::ChildWindow::setMdiArea(m_mdiArea);
    // Right-clicks on the bare workspace reach eventFilter, which opens the colour choice.
    m_mdiArea->viewport()->installEventFilter(this);
    // The bare workspace carries an empty help line of its own.
    platform::setHint(m_mdiArea->viewport(), QString());

    buildMenus();
    buildToolbar();
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setFixedHeight(platform::toPixels(285));
    m_statusLine->setObjectName(QStringLiteral("StatusBarText"));
    // A stretch of 1 lets the label take the bar's whole width.
    bar->addWidget(m_statusLine, 1);

    // Every hint line lands on the label whether the bar is shown or hidden, which is why
    // statusLine reads it either way.
    platform::setHintSink([this](const QString& line) { m_statusLine->setText(line); });
    // Keeps the two Configure items checked to match the random mode whenever the mode changes.
    shell::onRandomModeChanged([this](bool lucky) { followRandomMode(lucky); });
    // Parented to this window, so the F1 handling lives exactly as long as it.
    new shell::HelpKey(this);
    // Names the windows that start and the section code open with showWindow, so registration must
    // come before start.
    shell::registerWindows();
}

MDIVaravoreziv::~MDIVaravoreziv()
{
    // A newer host set in the meantime is left in place.
    if (shell::sectionHost() == this)
        shell::setSectionHost(nullptr);
    platform::ChildWindow::setMdiArea(nullptr);
    platform::setHintSink({});
    shell::onRandomModeChanged({});
}

// Adds one named menu item with its shortcut; the handler is a member pointer, called only through
// the modal guard below.
QAction* MDIVaravoreziv::menuItem(QMenu* menu, const QString& name, const QString& caption,
    const QKeySequence& shortcut, void (MDIVaravoreziv::*handler)())
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // A menu item chosen past an open modal window (assistive technology reaches any item it sees) does nothing.
    connect(item, &QAction::triggered, this, [this, handler] {
        if (!platform::blockedByModal(this))
            (this->*handler)();
    });
    return item;
}

void MDIVaravoreziv::buildMenus()
{
    // The menu and the action that opens it share one object name, so either can be found by that
    // name.
    auto addMenu = [this](QMenu* parent, const QString& name, const QString& caption) {
        // A null parent puts the menu on the menu bar; otherwise it becomes a submenu.
        QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        return menu;
    };
    auto separator = [](QMenu* menu, const QString& name) { menu->addSeparator()->setObjectName(name); };
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

    QMenu* file = addMenu(nullptr, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    menuItem(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"), ctrl(Qt::Key_X),
        &MDIVaravoreziv::mnuFileExit_Click);

    QMenu* config = addMenu(nullptr, QStringLiteral("mnuConfig"), QStringLiteral("&Configure"));
    m_configNormal = menuItem(config, QStringLiteral("mnuConfigNormal"), QStringLiteral("&Random Numbers"),
        ctrl(Qt::Key_R), &MDIVaravoreziv::mnuConfigNormal_Click);
    m_configNumber = menuItem(config, QStringLiteral("mnuConfigNumber"), QStringLiteral("&Lucky Number"),
        ctrl(Qt::Key_L), &MDIVaravoreziv::mnuConfigNumber_Click);
    // Both random-mode items are checkable; followRandomMode keeps one checked and the other
    // clear.
    m_configNormal->setCheckable(true);
    m_configNumber->setCheckable(true);

    QMenu* display = addMenu(nullptr, QStringLiteral("mnuStatusBar"), QStringLiteral("&Display"));
    menuItem(display, QStringLiteral("mnuColor"), QStringLiteral("Background Color"), ctrl(Qt::Key_O),
        &MDIVaravoreziv::mnuColor_Click);
    separator(display, QStringLiteral("mnusep1"));
    QMenu* statusHeading = addMenu(display, QStringLiteral("mnuStatusBarHeading"), QStringLiteral("Status Bar"));
    m_statusOn = menuItem(statusHeading, QStringLiteral("mnuStatusOn"), QStringLiteral("Enabled"), ctrl(Qt::Key_E),
        &MDIVaravoreziv::mnuStatusOn_Click);
    m_statusOff = menuItem(statusHeading, QStringLiteral("mnuStatusOff"), QStringLiteral("Disabled"), ctrl(Qt::Key_D),
        &MDIVaravoreziv::mnuStatusOff_Click);
    m_statusOn->setCheckable(true);
    m_statusOff->setCheckable(true);
    // Enabled is checked to begin with; start then sets both items from the stored setting through
    // showStatusBar.
    m_statusOn->setChecked(true);

    QMenu* accessories = addMenu(nullptr, QStringLiteral("mnuAccessories"), QStringLiteral("&Accessories"));
    QAction* calc = menuItem(accessories, QStringLiteral("mnuOptionCalc"), QStringLiteral("&Calculator"),
        ctrl(Qt::Key_C), &MDIVaravoreziv::mnuOptionCalc_Click);
    separator(accessories, QStringLiteral("mnuOptionSep2"));
    QAction* clock = menuItem(accessories, QStringLiteral("mnuOptionsClock"), QStringLiteral("C&lock"), ctrl(Qt::Key_T),
        &MDIVaravoreziv::mnuOptionsClock_Click);
    separator(accessories, QStringLiteral("mnuOptionSep3"));
    QAction* wordPad = menuItem(accessories, QStringLiteral("mnuOptionsWordPad"), QStringLiteral("&WordPad"),
        ctrl(Qt::Key_W), &MDIVaravoreziv::mnuOptionsWordPad_Click);

    QMenu* help = addMenu(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    QAction* contents = menuItem(help, QStringLiteral("mnuHelpContents"), QStringLiteral("&Contents"), {},
        &MDIVaravoreziv::mnuHelpContents_Click);
    // Contents has no shortcut, but F1 while it is highlighted opens the contents through its help
    // context.
    shell::setActionHelpContext(contents, HelpTopic::Contents);
    menuItem(help, QStringLiteral("mnuHelpIndex"), QStringLiteral("&Index"), ctrl(Qt::Key_I),
        &MDIVaravoreziv::mnuHelpIndex_Click);
    menuItem(help, QStringLiteral("mnuHelpDisclaimer"), QStringLiteral("&Disclaimer"), {},
        &MDIVaravoreziv::mnuHelpDisclaimer_Click);
    separator(help, QStringLiteral("mnuHelpSep1"));
    QAction* about = menuItem(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About Tarvix..."), ctrl(Qt::Key_A),
        &MDIVaravoreziv::mnuHelpAbout_Click);

    // These six stay disabled until enableGameMenuItems; Exit, the colour, the status bar items,
    // Contents, Index and Disclaimer work from the start.
    m_waitForGamesMenu = { m_configNormal, m_configNumber, calc, clock, wordPad, about };
    for (QAction* item : m_waitForGamesMenu)
        item->setEnabled(false);
}

void MDIVaravoreziv::buildToolbar()
{
    m_toolbar->setObjectName(QStringLiteral("tlbTarvix"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_toolbar->setFixedHeight(platform::toPixels(630));
    m_toolbar->setIconSize(QSize(16, 16));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The toolbar is fixed at the top: not movable, not floatable, and with no context menu to
    // hide it.
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    // index is the button's slot in m_buttons, key the object name the click handler dispatches
    // on, picture the number passed to toolbarPicture.
    const struct {
        int index;
        const char* caption;
        const char* key;
        const char* tooltip;
        int picture;
    } buttons[] = {
        { 4, "Generator", "Generator", "Random Number Generator", 1 },
        { 5, "Tracker", "Tracker", "Statistic-Tracker", 2 },
        { 6, "Wheeler", "Wheeler", "Number Wheeler", 3 },
        { 7, "Odds", "Odds", "Display the Odds", 4 },
        { 9, "Games", "Menu", "Tabbed Game Menu", 5 },
    };
    // Slots 1 to 3 are separators added before any button, so they come first on the toolbar.
    for (std::size_t index = 1; index <= 3; ++index)
        m_buttons[index] = m_toolbar->addSeparator();
    for (const auto& button : buttons) {
        // Slot 8, a separator, goes just before the Games button, between Odds and Games.
        if (button.index == 9)
            m_buttons[8] = m_toolbar->addSeparator();
        QAction* action
            = m_toolbar->addAction(QIcon(shell::toolbarPicture(button.picture)), QString::fromLatin1(button.caption));
        action->setObjectName(QString::fromLatin1(button.key));
        action->setToolTip(QString::fromLatin1(button.tooltip));
        // Each button starts disabled; setToolbarButtons enables them section by section.
        action->setEnabled(false);
        m_buttons[static_cast<std::size_t>(button.index)] = action;
    }
    // One handler serves every button and dispatches on the object name; separators never trigger.
    connect(m_toolbar, &QToolBar::actionTriggered, this, &MDIVaravoreziv::tlbTarvix_ButtonClick);
}

void MDIVaravoreziv::start() { MDIForm_Load(); }

void MDIVaravoreziv::MDIForm_Load()
{
    // A notice of the start (the settings file could not take the colour) shows over the window, not before it.
    platform::NoticeHold notices;
    const QRect whole = platform::screenGeometry();
    setGeometry(whole);

    auto& settings = *platform::services().settings;
    AppState& state = appState();
    // Only a stored value read as 1 shows the bar; the value is kept in the application state as
    // well.
    state.StatusBar = shell::readStatusBar(settings.value(shell::kStatusBarKey));
    showStatusBar(state.StatusBar == 1);

    QString colour = settings.value(shell::kColorKey);
    // An absent or empty colour is written with the default and read back, so the colour applied
    // is the one the settings file holds.
    if (colour.isEmpty()) {
        settings.setValue(shell::kColorKey, shell::kDefaultColourText);
        colour = settings.value(shell::kColorKey);
    }
    const std::uint32_t value = shell::readColour(colour);
    setBackColor(backColorOf(value));

    // The window must be shown before fitting, since its frame exists only after showing.
    show();
    // The frame, not only the inside of it, covers the screen, so the caption is in view.
    fitFrameToScreen(this, whole, kFrameLooks);
    notices.release();

    // Each run starts in normal random mode before the welcome window opens.
    shell::setLuckyNumberMode(false);
    shell::showWindow(QString::fromLatin1(core::windows::Welcome));
    state.HelpFile = "Tarvixpl.hlp";
}

void MDIVaravoreziv::closeEvent(QCloseEvent* event)
{
    // After a close has been accepted once, any later close event passes straight through.
    if (m_closing) {
        event->accept();
        return;
    }
    // A closing window's question is still open: that closing decides.
    if (m_closingWindows) {
        event->ignore();
        return;
    }
    // The flag marks the span of CloseAllWindows so a close event arriving in it is turned away.
    m_closingWindows = true;
    const bool closed = shell::CloseAllWindows();
    m_closingWindows = false;
    // A child that stayed open cancels the whole program close, leaving the other windows as they
    // are.
    if (!closed) {
        event->ignore();
        return;
    }
    // Set before unloading, so a close event raised while unloading is simply accepted.
    m_closing = true;
    MDIForm_Unload();
    event->accept();
}

void MDIVaravoreziv::MDIForm_Unload()
{
    // The help engine is told to quit before the farewell window, owned by this window, is shown.
    platform::services().help->quit();
    platform::execOwned(new shell::FarewellWindow(this));
}

bool MDIVaravoreziv::event(QEvent* event)
{
    // The status line belongs to the windows' help lines alone, not to the menus' own tips.
    if (event->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(event);
}

bool MDIVaravoreziv::eventFilter(QObject* watched, QEvent* event)
{
    // Only right-button presses on the workspace background open the colour choice; every other
    // event goes on to the base class.
    if (watched == m_mdiArea->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        changeColour();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The colour is read back from the workspace brush, so it always matches what is painted.
QColor MDIVaravoreziv::backColor() const { return m_mdiArea->background().color(); }

void MDIVaravoreziv::setBackColor(const QColor& colour) { m_mdiArea->setBackground(colour); }

QString MDIVaravoreziv::statusLine() const { return m_statusLine->text(); }

void MDIVaravoreziv::showStatusBar(bool shown)
{
    statusBar()->setVisible(shown);
    m_statusOn->setChecked(shown);
    m_statusOff->setChecked(!shown);
}

QAction* MDIVaravoreziv::toolbarButton(int index) const
{
    // Slot 0 and anything past 9 give null; separator slots give their separator action.
    if (index < 1 || index > 9)
        return nullptr;
    return m_buttons[static_cast<std::size_t>(index)];
}

void MDIVaravoreziv::setToolbarButtons(const shell::ToolbarState& state)
{
    // Only the five buttons change; the separator slots are left alone.
    m_buttons[4]->setEnabled(state.generator);
    m_buttons[5]->setEnabled(state.tracker);
    m_buttons[6]->setEnabled(state.wheeler);
    m_buttons[7]->setEnabled(state.odds);
    m_buttons[9]->setEnabled(state.games);
}

void MDIVaravoreziv::enableGameMenuItems()
{
    for (QAction* item : m_waitForGamesMenu)
        item->setEnabled(true);
}

void MDIVaravoreziv::followRandomMode(bool lucky)
{
    m_configNormal->setChecked(!lucky);
    m_configNumber->setChecked(lucky);
}

// Goes through closeEvent, so a window that refuses to close also stops the exit.
void MDIVaravoreziv::mnuFileExit_Click() { close(); }

void MDIVaravoreziv::mnuConfigNormal_Click()
{
    // The mode goes back to normal first, then an open lucky-number window is closed; a closed one
    // is left alone.
    shell::setLuckyNumberMode(false);
    if (platform::ChildWindow* lucky = shell::findWindow(QString::fromLatin1(core::windows::Lucky)))
        lucky->closeWindow();
}

void MDIVaravoreziv::mnuConfigNumber_Click()
{
    shell::showWindow(QString::fromLatin1(core::windows::Lucky));
    // The mode changes only when the lucky-number window accepts a number; the click itself checks nothing.
    followRandomMode(shell::luckyNumberMode());
}

void MDIVaravoreziv::mnuColor_Click() { changeColour(); }

void MDIVaravoreziv::changeColour()
{
    // With no chooser set, nothing is asked and nothing changes.
    const std::optional<QColor> chosen = m_chooseColour ? m_chooseColour(backColor()) : std::nullopt;
    if (!chosen || !chosen->isValid())
        return;
    setBackColor(*chosen);
    // An open games menu gets the new colour for its tabs as well.
    if (auto* menu = shell::findWindowAs<shell::GamesMenu>(QString::fromLatin1(core::windows::OpeningChoices)))
        menu->setTabColor(backColor());
    // The colour is saved as the packed value text that start reads back through readColour.
    platform::services().settings->setValue(
        shell::kColorKey, shell::colourText(shell::colourValue(chosen->red(), chosen->green(), chosen->blue())));
}

void MDIVaravoreziv::mnuStatusOn_Click()
{
    showStatusBar(true);
    // Saved as "1" because start shows the bar only for a stored 1.
    platform::services().settings->setValue(shell::kStatusBarKey, QStringLiteral("1"));
}

void MDIVaravoreziv::mnuStatusOff_Click()
{
    showStatusBar(false);
    // Any stored value other than 1 hides the bar at the next start.
    platform::services().settings->setValue(shell::kStatusBarKey, QStringLiteral("0"));
}

void MDIVaravoreziv::mnuOptionCalc_Click() { launch(shell::Accessory::Calculator); }

void MDIVaravoreziv::mnuOptionsClock_Click() { launch(shell::Accessory::Clock); }

void MDIVaravoreziv::mnuOptionsWordPad_Click() { launch(shell::Accessory::WordPad); }

// Both help items go through the platform's help engine, not to a window of this file.
void MDIVaravoreziv::mnuHelpContents_Click() { platform::services().help->showContents(); }

void MDIVaravoreziv::mnuHelpIndex_Click() { platform::services().help->showIndex(); }

void MDIVaravoreziv::mnuHelpDisclaimer_Click() { platform::execOwned(new shell::DisclaimerWindow(this)); }

void MDIVaravoreziv::mnuHelpAbout_Click()
{
    // Open odds windows close one by one in kOddsOrder before the About window opens; families
    // without an open odds window are skipped.
    for (Family family : kOddsOrder) {
        if (platform::ChildWindow* odds = shell::findWindow(QString::fromLatin1(familyWindows(family).odds)))
            odds->closeWindow();
    }
    platform::execOwned(new shell::AboutWindow(this));
}

void MDIVaravoreziv::tlbTarvix_ButtonClick(QAction* button)
{
    // A click past an open modal window does nothing, like the menu guard.
    if (platform::blockedByModal(this))
        return;
    const QString key = button->objectName();
    if (key == QLatin1String("Generator")) {
        // The button is disabled while its section opens, and enabled again only when a window
        // refused to close and the section stayed as it was.
        m_buttons[4]->setEnabled(false);
        if (!shell::ShowGeneratorSection())
            m_buttons[4]->setEnabled(true);
    } else if (key == QLatin1String("Tracker")) {
        m_buttons[5]->setEnabled(false);
        if (!shell::ShowTrackerSection())
            m_buttons[5]->setEnabled(true);
    } else if (key == QLatin1String("Wheeler")) {
        m_buttons[6]->setEnabled(false);
        if (!shell::ShowWheelerSection())
            m_buttons[6]->setEnabled(true);
    } else if (key == QLatin1String("Odds")) {
        // Odds and Menu stay enabled after a click; the games menu's own toolbar state comes from
        // ShowGameMenu.
        shell::ShowOdds();
    } else if (key == QLatin1String("Menu")) {
        shell::ShowGameMenu();
    }
}

}
