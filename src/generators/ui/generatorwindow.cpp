/*
 * Builds the single-selection generator windows of Pick 3, Pick 4, Pick 5, Pick 6, PowerBall and
 * Keno from one layout table, and runs their draws. create() finds the layout whose generator
 * window has the name asked for, constructs a KenoGeneratorWindow for Keno and a GeneratorWindow
 * otherwise, then calls build(). build() places the controls, hands the main button and the
 * multiple-selection controls to a SelectionModeSwitch that calls back drawSingle or listMultiple,
 * and ends with the built() hook. The served game is looked up anew on each action, and each
 * action returns early when there is none.
 */
#include "generators/ui/generatorwindow.h"

#include "generators/constants.h"
#include "generators/random.h"
#include "generators/selections.h"
#include "generators/ui/constantsdialog.h"
#include "generators/ui/generatorlayout.h"
#include "generators/ui/kenogeneratorwindow.h"
#include "generators/ui/multipleselectionwindow.h"
#include "generators/ui/selectionmodeswitch.h"

#include "platform/ui/controls.h"
#include "platform/ui/hints.h"
#include "platform/ui/modality.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using core::Family;
using core::familyWindows;
using core::GameRow;
using core::HelpTopic;
using core::servedGame;

namespace generators {

namespace {

    // kMostSpots cells, 600 twips apart from 180: cell 1 sits at 180, cell 2 at 780, and so on.
    std::vector<Place> kenoCells()
    {
        std::vector<Place> cells;
        for (int k = 1; k <= KenoGeneratorWindow::kMostSpots; ++k)
            cells.push_back({ 180.0 + 600 * (k - 1), 360, 495, 375 });
        return cells;
    }

    // Built once, on the first call. Its order is the order of windowNames(). Pick 5 and Pick 6
    // have no fixed caption, so loaded() titles them from the served matrix.
    const std::vector<GeneratorLayout>& layouts()
    {
        // clang-format off
        static const std::vector<GeneratorLayout> all {
            {
                .family = Family::Pick3, .caption = "Pick 3 Number Generator", .width = 5190, .height = 2250,
                .controlBox = false,
                .windowHelpContext = HelpTopic::Pick3Pick4Generator, .helpContext = HelpTopic::Pick3Pick4Generator,
                .numbers = { "cmd3dpick3Numbers", { 3540, 1680, 1515, 435 } },
                .constants = { "cmdPick3Constants", { 3540, 1140, 1515, 435 } },
                .constantsOn = { "pnlPick3ConstantsOn", { 1200, 60, 2835, 240 } },
                .based = { "pnlPick3Based", { 60, 780, 5055, 240 } },
                .multiple = { "chkPick3Multiple", { 120, 1260, 1605, 315 } },
                .count = { "panel3dPickMultiple", { 120, 1740, 495, 375 } },
                .scrollPanel = { "pnlScroll", { 780, 1740, 1155, 375 } },
                .scrollBar = { "hsbPick3Multiple", { 60, 60, 1050, 240 } },
                .mostSelections = 20,
                .cellName = "PanelDisplayPick3(%1)", .firstCell = 0,
                .cells = { { 1200, 360, 495, 375 }, { 2340, 360, 495, 375 }, { 3540, 360, 495, 375 } },
                .labels = {},
            },
            {
                .family = Family::Pick4, .caption = "Pick 4 Number Generator", .width = 5175, .height = 2250,
                .controlBox = true,
                .windowHelpContext = HelpTopic::Pick3Pick4Generator, .helpContext = HelpTopic::Pick3Pick4Generator,
                .numbers = { "cmd3dpick4Numbers", { 3540, 1680, 1515, 435 } },
                .constants = { "cmdPick4Constants", { 3540, 1140, 1515, 435 } },
                .constantsOn = { "pnlPick4ConstantsOn", { 840, 60, 3615, 240 } },
                .based = { "pnlPick4Based", { 60, 780, 5055, 240 } },
                .multiple = { "chkPick4Multiple", { 90, 1260, 1605, 315 } },
                .count = { "pnlPick4Multiple", { 120, 1740, 495, 375 } },
                .scrollPanel = { "pnlScroll", { 780, 1740, 1155, 375 } },
                .scrollBar = { "hsbPick4Multiple", { 60, 60, 1050, 240 } },
                .mostSelections = 20,
                .cellName = "PanelDisplayPick4(%1)", .firstCell = 0,
                .cells = { { 840, 360, 495, 375 }, { 1860, 360, 495, 375 }, { 2880, 360, 495, 375 },
                    { 3960, 360, 495, 375 } },
                .labels = {},
            },
            {
                .family = Family::Pick5, .caption = nullptr, .width = 5190, .height = 2250,
                .controlBox = false,
                .windowHelpContext = HelpTopic::Pick5Pick6Generator, .helpContext = HelpTopic::Pick5Pick6Generator,
                .numbers = { "cmdPick5Numbers", { 3540, 1680, 1515, 435 } },
                .constants = { "cmdPick5Constants", { 3540, 1140, 1515, 435 } },
                .constantsOn = { "pnlPick5ConstantsOn", { 960, 60, 3255, 240 } },
                .based = { "pnlPick5Based", { 60, 780, 5055, 240 } },
                .multiple = { "chkPick5Multiple", { 120, 1260, 1605, 315 } },
                .count = { "pnlPick5Multiple", { 120, 1740, 495, 375 } },
                .scrollPanel = { "pnlPick5Scroll", { 780, 1740, 1155, 375 } },
                .scrollBar = { "hsbPick5Multiple", { 60, 60, 1050, 240 } },
                .mostSelections = 40,
                .cellName = "pnlPick5Display(%1)", .firstCell = 0,
                .cells = { { 225, 360, 495, 375 }, { 1275, 360, 495, 375 }, { 2325, 360, 495, 375 },
                    { 3375, 360, 495, 375 }, { 4425, 360, 495, 375 } },
                .labels = {},
            },
            {
                .family = Family::Pick6, .caption = nullptr, .width = 5190, .height = 2235,
                .controlBox = false,
                .windowHelpContext = HelpTopic::Pick5Pick6Generator, .helpContext = HelpTopic::Pick5Pick6Generator,
                .numbers = { "cmdPick6Numbers", { 3540, 1680, 1515, 435 } },
                .constants = { "cmdPick6Constants", { 3540, 1140, 1515, 435 } },
                .constantsOn = { "pnlPick6ConstantsOn", { 900, 60, 3435, 240 } },
                .based = { "pnlPick6Based", { 60, 780, 5055, 240 } },
                .multiple = { "chkPick6Multiple", { 120, 1260, 1605, 315 } },
                .count = { "pnlPick6Multiple", { 120, 1740, 495, 375 } },
                .scrollPanel = { "pnlPick6Scroll", { 780, 1740, 1155, 375 } },
                .scrollBar = { "hsbPick6Multiple", { 60, 60, 1050, 240 } },
                .mostSelections = 40,
                .cellName = "pnlPick6Display(%1)", .firstCell = 0,
                .cells = { { 390, 345, 495, 375 }, { 1185, 345, 495, 375 }, { 1965, 345, 495, 375 },
                    { 2745, 345, 495, 375 }, { 3525, 345, 495, 375 }, { 4305, 345, 495, 375 } },
                .labels = {},
            },
            {
                .family = Family::PowerBall, .caption = "PowerBall Number Generator", .width = 5190, .height = 2475,
                .controlBox = false,
                .windowHelpContext = std::nullopt, .helpContext = HelpTopic::PowerBallGenerator,
                .numbers = { "cmdPowerNumbers", { 3540, 1920, 1515, 435 } },
                .constants = { "cmdPowerConstants", { 3540, 1380, 1515, 435 } },
                .constantsOn = { "pnlPowerConstantsOn", { 900, 60, 3375, 240 } },
                .based = { "pnlPowerBased", { 60, 1020, 5055, 240 } },
                .multiple = { "chkPowerMultiple", { 120, 1500, 1605, 315 } },
                .count = { "pnlPowerMultiple", { 120, 1980, 495, 375 } },
                .scrollPanel = { "pnlScroll", { 780, 1980, 1155, 375 } },
                .scrollBar = { "hsbPowerMultiple", { 60, 60, 1050, 240 } },
                .mostSelections = 40,
                // The five numbers, then the PowerBall's own cell under its label.
                .cellName = "pnlPowerDisplay(%1)", .firstCell = 0,
                .cells = { { 120, 600, 495, 375 }, { 900, 600, 495, 375 }, { 1680, 600, 495, 375 },
                    { 2460, 600, 495, 375 }, { 3240, 600, 495, 375 }, { 4500, 600, 495, 375 } },
                .labels = { { "Panel3D1", "PowerBall", { 4320, 360, 855, 240 } } },
            },
            {
                .family = Family::Keno, .caption = "Keno Number Generator", .width = 6270, .height = 2655,
                .controlBox = false,
                .windowHelpContext = HelpTopic::KenoGenerator, .helpContext = HelpTopic::KenoGenerator,
                .numbers = { "cmdKenoNumbers", { 2385, 2130, 1491, 435 } },
                .constants = { "cmdKenoConstants", { 2385, 1620, 1491, 435 } },
                .constantsOn = { "pnlKenoConstantsOn", { 1440, 60, 3375, 240 } },
                .based = { "pnlKenoBased", { 180, 1020, 5895, 255 } },
                // These three sit in the frame Frame3D3.
                .multiple = { "chkKenoMultiple", { 120, 180, 1905, 315 } },
                .count = { "pnlKenoMultiple", { 120, 660, 495, 375 } },
                .scrollPanel = { "pnlScroll", { 840, 660, 1155, 375 } },
                .scrollBar = { "hsbKenoMultiple", { 60, 60, 1050, 240 } },
                .mostSelections = 40,
                .cellName = "pnlKenoDisplay(%1)", .firstCell = 1,
                .cells = kenoCells(),
                .labels = {},
            },
        };
        // clang-format on
        return all;
    }

    QString text(const std::string& s) { return QString::fromStdString(s); }

    // Places the control under the layout's name and returns it with its own type, so the caller
    // can keep the pointer.
    template <typename T> T* placed(T* control, const NamedPlace& where)
    {
        platform::placeControl(control, QString::fromLatin1(where.name), where.place.left, where.place.top,
            where.place.width, where.place.height);
        return control;
    }

}

// An unknown name gives nullptr, which is what the registered factory then returns.
GeneratorWindow* GeneratorWindow::create(const QString& name)
{
    for (const GeneratorLayout& layout : layouts()) {
        if (name != QLatin1String(familyWindows(layout.family).generator))
            continue;
        auto* window = layout.family == Family::Keno ? new KenoGeneratorWindow(layout) : new GeneratorWindow(layout);
        // build() runs after construction, so its virtual calls (multipleControlsParent, built)
        // reach a derived window's overrides, as calls made inside the base constructor would not.
        window->build();
        return window;
    }
    return nullptr;
}

QStringList GeneratorWindow::windowNames()
{
    QStringList names;
    for (const GeneratorLayout& layout : layouts())
        names << QString::fromLatin1(familyWindows(layout.family).generator);
    return names;
}

// Only a layout with controlBox set, Pick 4's, gets a border that can be closed from the title
// bar.
GeneratorWindow::GeneratorWindow(const GeneratorLayout& layout)
    : ChildWindow(QString::fromLatin1(familyWindows(layout.family).generator),
        layout.controlBox ? Border::FixedDialog : Border::FixedNoControlBox)
    , m_layout(layout)
{
}

// May be null, so every caller checks it first.
const GameRow* GeneratorWindow::game() const { return servedGame(m_layout.family); }

// This base version asks for no spots. drawSelection only reads the count for Keno.
int GeneratorWindow::spots() const { return 0; }

// This base version puts the multiple-selection controls on the window itself.
QWidget* GeneratorWindow::multipleControlsParent() { return this; }

// Empty hook, called as the last step of build().
void GeneratorWindow::built() { }

void GeneratorWindow::build()
{
    const GeneratorLayout& l = m_layout;
    setFont(platform::windowFont(8.25, true));
    setSizeTwips(l.width, l.height);
    if (l.caption)
        setWindowTitle(QString::fromLatin1(l.caption));
    if (l.windowHelpContext)
        platform::setHelpContext(this, *l.windowHelpContext);
    platform::setHint(this, QString());

    // Created in tab order: the main button first, then the constants button.
    m_numbers = placed(new platform::PushButton({}, QString(), this), l.numbers);
    m_constants = placed(new platform::PushButton({}, QStringLiteral("Constants"), this), l.constants);
    // Kept hidden until loaded() or the constants dialog says constants are on.
    m_constantsOn = placed(new platform::Panel3D(this), l.constantsOn);
    m_constantsOn->hide();
    for (std::size_t k = 0; k < l.cells.size(); ++k) {
        // Each cell is placed without a name and then named with its index counted from firstCell.
        // For Keno, cell 0 becomes "pnlKenoDisplay(1)".
        const NamedPlace cell { nullptr, l.cells[k] };
        auto* panel = placed(new platform::Panel3D(this), cell);
        panel->setObjectName(QString::fromLatin1(l.cellName).arg(l.firstCell + static_cast<int>(k)));
        m_cells.push_back(panel);
    }
    m_based = placed(new platform::Panel3D(this), l.based);
    for (const Caption& label : l.labels)
        placed(new platform::Panel3D({}, QString::fromLatin1(label.caption), this), { label.name, label.place });

    // The switch gets the main button, the parent for its controls, their four places, the
    // selection limit, the help topic, the results window's name, and the single and multiple
    // callbacks.
    m_mode = new SelectionModeSwitch(m_numbers, multipleControlsParent(),
        { l.multiple, l.count, l.scrollPanel, l.scrollBar }, l.mostSelections, l.helpContext,
        QString::fromLatin1(familyWindows(l.family).results), { [this] { drawSingle(); }, [this] { listMultiple(); } });

    for (QWidget* control : { static_cast<QWidget*>(m_numbers), static_cast<QWidget*>(m_constants) })
        platform::setHelpContext(control, l.helpContext);
    platform::setHint(
        m_constants, QStringLiteral("Click here to mix your own numbers with random ones or to cancel them"));
    connect(m_constants, &QPushButton::clicked, this, &GeneratorWindow::cmdConstants_Click);
    built();
}

void GeneratorWindow::loaded()
{
    centreInMainWindow();
    const GameRow* row = game();
    // On opening, stored constants show the "still on" caption; otherwise the panel stays hidden.
    if (row && hasConstants(*row)) {
        m_constantsOn->setCaption(text(constantsStillOnCaption(*row)));
        m_constantsOn->show();
    } else {
        m_constantsOn->hide();
    }
    // With no fixed caption, the title is set now and again each time this window's own subwindow
    // is activated, so it names the game served at that moment.
    if (!m_layout.caption) {
        setCaptionFromGame();
        connect(mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
            // The signal passes null when no subwindow is active, and activations of other
            // subwindows are ignored.
            if (active && active == subWindow())
                setCaptionFromGame();
        });
    }
}

void GeneratorWindow::unload() { platform::showHint(QString()); }

void GeneratorWindow::setCaptionFromGame()
{
    // The title is left unchanged when no game is served.
    if (const GameRow* row = game())
        setWindowTitle(QString::fromLatin1(row->label) + QStringLiteral(" Number Generator"));
}

void GeneratorWindow::drawSingle()
{
    const GameRow* row = game();
    if (!row)
        return;
    const Selection selection = drawSelection(*row, spots());
    // PowerBall's ball goes to the sixth cell, after the five sorted numbers.
    std::vector<int> shown = selection.numbers;
    if (row->family == Family::PowerBall)
        shown.push_back(selection.ball);
    // Stops when either the numbers or the cells run out. Cells beyond the drawn numbers keep
    // their old captions.
    for (std::size_t k = 0; k < shown.size() && k < m_cells.size(); ++k)
        m_cells[k]->setCaption(QString::number(shown[k]));
    m_based->setCaption(text(singleBasedText()));
}

void GeneratorWindow::listMultiple()
{
    const GameRow* row = game();
    if (!row)
        return;
    // The text is set only when the results window shown is a MultipleSelectionWindow.
    if (auto* results = qobject_cast<MultipleSelectionWindow*>(m_mode->showResults()))
        results->setText(text(selectionsText(*row, m_mode->count(), spots())));
}

void GeneratorWindow::cmdConstants_Click()
{
    const GameRow* row = game();
    if (!row)
        return;
    // Assistive technology can still close this window while its dialog is open: the dialog is owned by the
    // window and goes with it, and nothing here is touched once the window is gone.
    const QPointer<GeneratorWindow> self(this);
    // The dialog is owned by this window, so it goes with the window if the window is destroyed.
    const int result = platform::execOwned(new ConstantsDialog(*row, this));
    // The QPointer turns null if the window was destroyed while the dialog ran.
    if (!self)
        return;
    // Accepted means OK stored constants. The only other result is Rejected, from Off/Cancel,
    // which has cleared them, so the panel is hidden.
    if (result == QDialog::Accepted) {
        m_constantsOn->setCaption(text(constantsOnCaption(*row)));
        m_constantsOn->show();
    } else {
        m_constantsOn->hide();
    }
}

}
