#pragma once

#include "support/apptest.h"

#include <gtest/gtest.h>

namespace testing_support {

// Puts back to a fresh start everything the program keeps for the whole process: every window is closed and
// deleted, the window and dialog registrations, the hint sink and the windows' area are forgotten, and the
// computing state is reset as resetComputingState() does. Returns the fakes now in place.
Fakes resetProcessState();

// A test of windows: it starts, and leaves, with no window open, nothing registered and fakes in place.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Fakes fakes {};
};

}
