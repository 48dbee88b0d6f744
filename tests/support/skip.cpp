#include "support/skip.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace testing_support {

void skipCase(const std::string& name, const std::string& reason)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Not gtest's own tag for a skipped test: ctest takes that for the whole test skipped, its failures too.
    std::printf("[ SKIPPED CASE ] %s.%s, \"%s\": %s\n", test ? test->test_suite_name() : "?", test ? test->name() : "?",
        name.c_str(), reason.c_str());
    std::fflush(stdout);
    ::testing::Test::RecordProperty("skipped: " + name, reason);
}

}
