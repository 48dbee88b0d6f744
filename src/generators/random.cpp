/*
 * Supplies the generators' random draws and the lines that say what a pick was based on. Before
 * each draw, the shared source from the platform services is reseeded, with the lucky number in
 * lucky-number mode or from the clock otherwise. The draw then takes one value from next() and
 * scales it. The two text functions follow the same mode switch.
 */
#include "generators/random.h"

#include "core/appstate.h"
#include "platform/format.h"
#include "platform/services.h"
#include "shell/randommode.h"

#include <cmath>

using core::appState;

namespace {

void reseed()
{
    auto& source = *platform::services().random;
    if (shell::luckyNumberMode())
        source.reseed(appState().LuckyNumber);
    else
        source.reseedFromClock();
}

// Nearest whole number; the default rounding mode takes an exact half to the even neighbour.
int nearestWhole(float value) { return static_cast<int>(std::nearbyint(value)); }

}

int RandomNumber(int n)
{
    reseed();
    const float r = platform::services().random->next();
    // Example: n 9 and r 0.95 give 8.55, which rounds to 9.
    return nearestWhole(r * static_cast<float>(n));
}

int RandomInRange(int lower, int upper)
{
    reseed();
    const float r = platform::services().random->next();
    // Example: lower 3, upper 7 and r 0.5 give 4 × 0.5 + 3 = 5.
    return nearestWhole(static_cast<float>(upper - lower) * r + static_cast<float>(lower));
}

namespace generators {

std::string singleBasedText()
{
    if (shell::luckyNumberMode())
        return "The above is a random computer pick based on the number "
            + platform::plainNumber(appState().LuckyNumber);
    return "The above is a random computer pick";
}

std::string multipleBasedLine()
{
    if (shell::luckyNumberMode())
        return "on the number " + platform::plainNumber(appState().LuckyNumber);
    return "on random computer picks";
}

}
