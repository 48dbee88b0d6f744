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

#include <QMdiArea>
#include <QMdiSubWindow>

using core::Family;
using core::familyWindows;
using core::GameRow;
using core::HelpTopic;
using core::servedGame;

namespace generators {

namespace {

    std::vector<Place> kenoCells()
    {
        std::vector<Place> cells;
        for (int k = 1; k <= KenoGeneratorWindow::kMostSpots; ++k)
            cells.push_back({ 180.0 + 600 * (k - 1), 360, 495, 375 });
        return cells;
    }

    const std::vector<GeneratorLayout>& layouts()
    {
        // clang-format off
        static const std::vector<GeneratorLayout> all {
            {
                Family::Pick3, "Pick 3 Number Generator", 5190, 2250, false,
                HelpTopic::Pick3Pick4Generator, HelpTopic::Pick3Pick4Generator,
                { "cmd3dpick3Numbers", { 3540, 1680, 1515, 435 } },
                { "cmdPick3Constants", { 3540, 1140, 1515, 435 } },
                { "pnlPick3ConstantsOn", { 1200, 60, 2835, 240 } },
                { "pnlPick3Based", { 60, 780, 5055, 240 } },
                { "chkPick3Multiple", { 120, 1260, 1605, 315 } },
                { "panel3dPickMultiple", { 120, 1740, 495, 375 } },
                { "pnlScroll", { 780, 1740, 1155, 375 } },
                { "hsbPick3Multiple", { 60, 60, 1050, 240 } },
                20,
                "PanelDisplayPick3(%1)", 0,
                { { 1200, 360, 495, 375 }, { 2340, 360, 495, 375 }, { 3540, 360, 495, 375 } },
                {},
            },
            {
                Family::Pick4, "Pick 4 Number Generator", 5175, 2250, true,
                HelpTopic::Pick3Pick4Generator, HelpTopic::Pick3Pick4Generator,
                { "cmd3dpick4Numbers", { 3540, 1680, 1515, 435 } },
                { "cmdPick4Constants", { 3540, 1140, 1515, 435 } },
                { "pnlPick4ConstantsOn", { 840, 60, 3615, 240 } },
                { "pnlPick4Based", { 60, 780, 5055, 240 } },
                { "chkPick4Multiple", { 90, 1260, 1605, 315 } },
                { "pnlPick4Multiple", { 120, 1740, 495, 375 } },
                { "pnlScroll", { 780, 1740, 1155, 375 } },
                { "hsbPick4Multiple", { 60, 60, 1050, 240 } },
                20,
                "PanelDisplayPick4(%1)", 0,
                { { 840, 360, 495, 375 }, { 1860, 360, 495, 375 }, { 2880, 360, 495, 375 }, { 3960, 360, 495, 375 } },
                {},
            },
            {
                Family::Pick5, nullptr, 5190, 2250, false,
                HelpTopic::Pick5Pick6Generator, HelpTopic::Pick5Pick6Generator,
                { "cmdPick5Numbers", { 3540, 1680, 1515, 435 } },
                { "cmdPick5Constants", { 3540, 1140, 1515, 435 } },
                { "pnlPick5ConstantsOn", { 960, 60, 3255, 240 } },
                { "pnlPick5Based", { 60, 780, 5055, 240 } },
                { "chkPick5Multiple", { 120, 1260, 1605, 315 } },
                { "pnlPick5Multiple", { 120, 1740, 495, 375 } },
                { "pnlPick5Scroll", { 780, 1740, 1155, 375 } },
                { "hsbPick5Multiple", { 60, 60, 1050, 240 } },
                40,
                "pnlPick5Display(%1)", 0,
                { { 225, 360, 495, 375 }, { 1275, 360, 495, 375 }, { 2325, 360, 495, 375 }, { 3375, 360, 495, 375 },
                    { 4425, 360, 495, 375 } },
                {},
            },
            {
                Family::Pick6, nullptr, 5190, 2235, false,
                HelpTopic::Pick5Pick6Generator, HelpTopic::Pick5Pick6Generator,
                { "cmdPick6Numbers", { 3540, 1680, 1515, 435 } },
                { "cmdPick6Constants", { 3540, 1140, 1515, 435 } },
                { "pnlPick6ConstantsOn", { 900, 60, 3435, 240 } },
                { "pnlPick6Based", { 60, 780, 5055, 240 } },
                { "chkPick6Multiple", { 120, 1260, 1605, 315 } },
                { "pnlPick6Multiple", { 120, 1740, 495, 375 } },
                { "pnlPick6Scroll", { 780, 1740, 1155, 375 } },
                { "hsbPick6Multiple", { 60, 60, 1050, 240 } },
                40,
                "pnlPick6Display(%1)", 0,
                { { 390, 345, 495, 375 }, { 1185, 345, 495, 375 }, { 1965, 345, 495, 375 }, { 2745, 345, 495, 375 },
                    { 3525, 345, 495, 375 }, { 4305, 345, 495, 375 } },
                {},
            },
            {
                Family::PowerBall, "PowerBall Number Generator", 5190, 2475, false,
                std::nullopt, HelpTopic::PowerBallGenerator,
                { "cmdPowerNumbers", { 3540, 1920, 1515, 435 } },
                { "cmdPowerConstants", { 3540, 1380, 1515, 435 } },
                { "pnlPowerConstantsOn", { 900, 60, 3375, 240 } },
                { "pnlPowerBased", { 60, 1020, 5055, 240 } },
                { "chkPowerMultiple", { 120, 1500, 1605, 315 } },
                { "pnlPowerMultiple", { 120, 1980, 495, 375 } },
                { "pnlScroll", { 780, 1980, 1155, 375 } },
                { "hsbPowerMultiple", { 60, 60, 1050, 240 } },
                40,
                // The five numbers, then the PowerBall's own cell under its label.
                "pnlPowerDisplay(%1)", 0,
                { { 120, 600, 495, 375 }, { 900, 600, 495, 375 }, { 1680, 600, 495, 375 }, { 2460, 600, 495, 375 },
                    { 3240, 600, 495, 375 }, { 4500, 600, 495, 375 } },
                { { "Panel3D1", "PowerBall", { 4320, 360, 855, 240 } } },
            },
            {
                Family::Keno, "Keno Number Generator", 6270, 2655, false,
                HelpTopic::KenoGenerator, HelpTopic::KenoGenerator,
                { "cmdKenoNumbers", { 2385, 2130, 1491, 435 } },
                { "cmdKenoConstants", { 2385, 1620, 1491, 435 } },
                { "pnlKenoConstantsOn", { 1440, 60, 3375, 240 } },
                { "pnlKenoBased", { 180, 1020, 5895, 255 } },
                // These three sit in the frame Frame3D3.
                { "chkKenoMultiple", { 120, 180, 1905, 315 } },
                { "pnlKenoMultiple", { 120, 660, 495, 375 } },
                { "pnlScroll", { 840, 660, 1155, 375 } },
                { "hsbKenoMultiple", { 60, 60, 1050, 240 } },
                40,
                "pnlKenoDisplay(%1)", 1,
                kenoCells(),
                {},
            },
        };
        // clang-format on
        return all;
    }

    QString text(const std::string& s) { return QString::fromStdString(s); }

    template <typename T> T* placed(T* control, const NamedPlace& where)
    {
        platform::placeControl(control, QString::fromLatin1(where.name), where.place.left, where.place.top,
            where.place.width, where.place.height);
        return control;
    }

}

GeneratorWindow* GeneratorWindow::create(const QString& name)
{
    for (const GeneratorLayout& layout : layouts()) {
        if (name != QLatin1String(familyWindows(layout.family).generator))
            continue;
        auto* window = layout.family == Family::Keno ? new KenoGeneratorWindow(layout) : new GeneratorWindow(layout);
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

GeneratorWindow::GeneratorWindow(const GeneratorLayout& layout)
    : ChildWindow(QString::fromLatin1(familyWindows(layout.family).generator),
        layout.controlBox ? Border::FixedDialog : Border::FixedNoControlBox)
    , m_layout(layout)
{
}

const GameRow* GeneratorWindow::game() const { return servedGame(m_layout.family); }

int GeneratorWindow::spots() const { return 0; }

QWidget* GeneratorWindow::multipleControlsParent() { return this; }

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
    m_constantsOn = placed(new platform::Panel3D(this), l.constantsOn);
    m_constantsOn->hide();
    for (std::size_t k = 0; k < l.cells.size(); ++k) {
        const NamedPlace cell { nullptr, l.cells[k] };
        auto* panel = placed(new platform::Panel3D(this), cell);
        panel->setObjectName(QString::fromLatin1(l.cellName).arg(l.firstCell + static_cast<int>(k)));
        m_cells.push_back(panel);
    }
    m_based = placed(new platform::Panel3D(this), l.based);
    for (const Caption& label : l.labels)
        placed(new platform::Panel3D({}, QString::fromLatin1(label.caption), this), { label.name, label.place });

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
    if (row && hasConstants(*row)) {
        m_constantsOn->setCaption(text(constantsStillOnCaption(*row)));
        m_constantsOn->show();
    } else {
        m_constantsOn->hide();
    }
    if (!m_layout.caption) {
        setCaptionFromGame();
        connect(mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
            if (active && active == subWindow())
                setCaptionFromGame();
        });
    }
}

void GeneratorWindow::unload() { platform::showHint(QString()); }

void GeneratorWindow::setCaptionFromGame()
{
    if (const GameRow* row = game())
        setWindowTitle(QString::fromLatin1(row->label) + QStringLiteral(" Number Generator"));
}

void GeneratorWindow::drawSingle()
{
    const GameRow* row = game();
    if (!row)
        return;
    const Selection selection = drawSelection(*row, spots());
    std::vector<int> shown = selection.numbers;
    if (row->family == Family::PowerBall)
        shown.push_back(selection.ball);
    for (std::size_t k = 0; k < shown.size() && k < m_cells.size(); ++k)
        m_cells[k]->setCaption(QString::number(shown[k]));
    m_based->setCaption(text(singleBasedText()));
}

void GeneratorWindow::listMultiple()
{
    const GameRow* row = game();
    if (!row)
        return;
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
    const int result = platform::execOwned(new ConstantsDialog(*row, this));
    if (!self)
        return;
    if (result == QDialog::Accepted) {
        m_constantsOn->setCaption(text(constantsOnCaption(*row)));
        m_constantsOn->show();
    } else {
        m_constantsOn->hide();
    }
}

}
