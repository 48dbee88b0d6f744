#include "wheelers/pickers.h"

#include "core/appstate.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <optional>

using core::appState;

namespace {

enum class PositionDraw {
    Rounded, // U * K to the nearest whole number, positions 0 to K
    Uniform, // the whole part of count * U + 1, positions 1 to count
};

// A fresh uniform number, kept strictly below 1 whatever the source hands out: at 1 the uniform position draw
// would point one past the pool.
float unitDraw()
{
    const float u = platform::services().random->next();
    if (!(u >= 0.0f))
        return 0.0f;
    return u < 1.0f ? u : std::nextafter(1.0f, 0.0f);
}

// Nearest whole number; the default rounding mode takes an exact half to the even neighbour, as the
// generators' RandomNumber does.
int nearestWhole(float value) { return static_cast<int>(std::nearbyint(value)); }

// `valueAt(p)` is the pool's number at position p, or nothing for an empty digit box.
template <typename ValueAt> std::int16_t drawFromPool(ValueAt valueAt, int first, int count, PositionDraw how, int n)
{
    if (count < 1)
        return 0;
    bool reachable = false;
    for (int p = first; p < first + count; ++p) {
        const std::optional<int> value = valueAt(p);
        reachable = reachable || (value && *value >= 0 && *value <= n);
    }
    // The checks before every compute keep each number within 0 to n; a pool without any would never be hit.
    if (!reachable)
        return 0;
    for (;;) {
        platform::services().random->reseedFromClock();
        const float u = unitDraw();
        int p = 0;
        if (how == PositionDraw::Rounded) {
            p = first + nearestWhole(u * static_cast<float>(count - 1));
        } else {
            const double whole = std::floor(static_cast<double>(count) * static_cast<double>(u) + 1.0);
            p = first - 1 + std::clamp(static_cast<int>(whole), 1, count);
        }
        const int v = nearestWhole(unitDraw() * static_cast<float>(n));
        const std::optional<int> member = valueAt(p);
        if (member && *member == v)
            return static_cast<std::int16_t>(v);
    }
}

template <std::size_t N> std::int16_t digitPick(const std::array<std::optional<std::int16_t>, N>& pool, int n)
{
    return drawFromPool(
        [&pool](int p) -> std::optional<int> {
            if (pool[static_cast<std::size_t>(p)])
                return *pool[static_cast<std::size_t>(p)];
            return std::nullopt;
        },
        0, static_cast<int>(N), PositionDraw::Rounded, n);
}

template <std::size_t N>
std::int16_t numberPick(const std::array<std::int16_t, N>& pool, int first, int count, PositionDraw how, int n)
{
    // A count beyond the pool is cut back to it.
    count = std::min(count, static_cast<int>(N) - first);
    return drawFromPool(
        [&pool](int p) -> std::optional<int> { return pool[static_cast<std::size_t>(p)]; }, first, count, how, n);
}

}

namespace wheelers {

std::int16_t DrawPick3WheelNumber(std::int16_t n) { return digitPick(appState().Pick3WheelNumbers, n); }

std::int16_t DrawPick4WheelNumber(std::int16_t n) { return digitPick(appState().Pick4WheelNumbers, n); }

std::int16_t DrawPick5WheelNumber(std::int16_t n)
{
    return numberPick(appState().Pick5WheelNumbers, 0, 15, PositionDraw::Rounded, n);
}

std::int16_t DrawPick6WheelNumber(std::int16_t n)
{
    return numberPick(appState().Pick6WheelNumbers, 0, 18, PositionDraw::Rounded, n);
}

std::int16_t DrawPowerWheelNumber(std::int16_t n)
{
    return numberPick(appState().PowerWheelNumbers, 0, 15, PositionDraw::Rounded, n);
}

std::int16_t DrawPowerBallWheelNumber(std::int16_t n)
{
    return numberPick(appState().PowerBallWheelNumbers, 0, 3, PositionDraw::Rounded, n);
}

std::int16_t DrawKenoWheelNumber(std::int16_t n)
{
    return numberPick(appState().KenoWheelNumbers, 1, appState().KenoPickerCount, PositionDraw::Uniform, n);
}

std::int16_t DrawCustomWheelNumber(std::int16_t n)
{
    return numberPick(appState().CustomWheelNumbers, 1, appState().CustomPickerCount, PositionDraw::Uniform, n);
}

std::int16_t DrawCustomExtraWheelNumber(std::int16_t n)
{
    return numberPick(appState().CustomExtraWheelNumbers, 1, 3, PositionDraw::Uniform, n);
}

}
