#include "random.h"

#include "platform/format.h"
#include "platform/services.h"
#include "shell/appstate.h"
#include "shell/randommode.h"

#include <cmath>

namespace {

void reseed()
{
    auto& source = *platform::services().random;
    if (shell::luckyNumberMode())
        source.reseed(appState().LuckyNumber);
    else
        source.reseedFromClock();
}

// Nearest whole number, an exact half going to the even neighbour. The difference from the floor is exact in
// single precision, so the half is seen as it stands.
int roundHalfEven(float value)
{
    const float below = std::floor(value);
    const float rest = value - below;
    if (rest > 0.5f || (rest == 0.5f && std::fmod(below, 2.0f) != 0.0f))
        return static_cast<int>(below) + 1;
    return static_cast<int>(below);
}

}

int RandomNumber(int n)
{
    reseed();
    const float r = platform::services().random->next();
    const float product = r * static_cast<float>(n);
    return roundHalfEven(product);
}

int RandomInRange(int lower, int upper)
{
    reseed();
    const float r = platform::services().random->next();
    const float value = static_cast<float>(upper - lower) * r + static_cast<float>(lower);
    return roundHalfEven(value);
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
