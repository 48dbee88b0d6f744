#include "odds/ui/kenospots.h"

#include "core/families.h"

#include "generators/ui/kenogeneratorwindow.h"
#include "odds/oddstable.h"
#include "shell/ui/windowregistry.h"

#include <algorithm>

using generators::KenoGeneratorWindow;

namespace odds {

namespace {

    WheelerSpots& wheeler()
    {
        static WheelerSpots source;
        return source;
    }

    int generatorSpots()
    {
        const char* name = core::familyWindows(core::Family::Keno).generator;
        if (const auto* generator = shell::findWindowAs<KenoGeneratorWindow>(QString::fromLatin1(name)))
            return generator->spots();
        // The bar of a generator that is not open stands where every new one starts.
        return KenoGeneratorWindow::kFewestSpots;
    }

}

void setKenoWheelerSpots(WheelerSpots source) { wheeler() = std::move(source); }

int kenoSpots()
{
    const std::optional<int> fromWheeler = wheeler() ? wheeler()() : std::nullopt;
    const int spots = fromWheeler ? *fromWheeler : generatorSpots();
    // A count the odds are not written for shows the nearest one rather than an empty window.
    return std::clamp(spots, kFewestKenoSpots, kMostKenoSpots);
}

}
