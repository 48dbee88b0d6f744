#pragma once

#include "platform/format.h"

#include <string>
#include <vector>

namespace wheeler_tests {

// Number boxes holding first, first + step, ... as a user types them: two digits each.
inline std::vector<std::string> poolBoxes(int count, int first, int step = 1)
{
    std::vector<std::string> boxes;
    boxes.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        boxes.push_back(platform::formatNumber(first + step * k, "0#"));
    return boxes;
}

}
