#pragma once

#include "support/fakes.h"

#include <gtest/gtest.h>

namespace testing_support {

// Puts back to a fresh start everything the computing code keeps for the whole process: the services, with
// fakes in their place and a random source that starts from the same state on every run, the application
// state, the random mode and its listener, and the end of the program. Returns the fakes now in place.
Fakes resetComputingState();

// A test of computing code: it starts, and leaves, with that fresh state.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Fakes fakes {};
};

}
