#include "support/apptest.h"

#include "core/appstate.h"
#include "shell/programend.h"
#include "shell/randommode.h"

using core::resetAppState;

namespace testing_support {

Fakes resetComputingState()
{
    // The listener first, so that clearing the mode reaches no window of a finished test.
    shell::onRandomModeChanged({});
    shell::setLuckyNumberMode(false);
    shell::setProgramEnd({});
    resetAppState();
    platform::resetServices();
    return installFakes();
}

void AppTest::SetUp() { fakes = resetComputingState(); }

void AppTest::TearDown()
{
    resetComputingState();
    fakes = {};
}

}
