#pragma once

#include "core/families.h"
#include "core/gametable.h"
#include "core/helptopic.h"

#include <optional>
#include <vector>

// Where each generator window keeps its controls, in twips.
namespace generators {

struct Place {
    double left, top, width, height;
};

struct NamedPlace {
    const char* name;
    Place place;
};

struct Caption {
    const char* name;
    const char* caption;
    Place place;
};

struct GeneratorLayout {
    core::Family family; // its window and results window are named in the family table
    const char* caption; // null: the matrix label and " Number Generator", set as the window is activated
    double width, height;
    bool controlBox; // only frmPick4 can be closed from its title bar
    std::optional<core::HelpTopic> windowHelpContext; // none: no topic of its own
    core::HelpTopic helpContext; // of the buttons, the check box and the scroll bar
    NamedPlace numbers, constants, constantsOn, based, multiple, count, scrollPanel, scrollBar;
    int mostSelections;
    const char* cellName; // with %1 for the cell's index
    int firstCell;
    std::vector<Place> cells;
    std::vector<Caption> labels;
};

}
