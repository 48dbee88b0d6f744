#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

// Tests run as root in CI, where one chmod through a stray link can change a device every program of the machine
// uses. Before and after each test this looks at the system's shared device nodes and at the user's settings
// file, and names the test that changed any of them: type, mode, owner, group, and the settings file's size and
// time as well. The test program then fails.
class SystemFilesCheck final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

    bool changed() const { return m_changed; }

private:
    std::vector<std::string> m_before;
    bool m_changed = false;
};

// Appends the check to the listeners (which own it) and hands it back.
SystemFilesCheck* installSystemFilesCheck();

}
