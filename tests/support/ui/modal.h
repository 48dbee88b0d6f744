#pragma once

#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

namespace testing_support {

// Long enough for a slow sanitizer run, short enough to fail well before ctest's timeout.
inline constexpr std::chrono::milliseconds kModalDeadline { 10000 };

// Runs `action`, which is to open a modal window, and hands that window to `answer` as soon as it shows, from
// inside the window's own event loop; `answer` looks at it and closes it, as a user would. Should no modal
// window open, or one still be open at the deadline, the test fails, and from the deadline on every modal
// window is closed, so that `action` returns instead of waiting for a user. True when a modal window was seen.
bool expectModal(const std::function<void()>& action, const std::function<void(QWidget* modal)>& answer,
    std::chrono::milliseconds deadline = kModalDeadline);

// As expectModal, for an action that opens one modal window after another: each in turn, as it shows, goes to the
// next of `answers`. The test fails unless every answer got its window. True when every one did.
bool expectModals(const std::function<void()>& action, const std::vector<std::function<void(QWidget* modal)>>& answers,
    std::chrono::milliseconds deadline = kModalDeadline);

}
