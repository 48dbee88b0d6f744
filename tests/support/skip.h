#pragma once

#include <string>

namespace testing_support {

// For one case of a table that cannot be set up here (as root, or on a file system without the means): prints a
// line in the manner of gtest's own, naming the case and why, and records it with the test's results, so that a
// case passed over is seen rather than counted as passed. The test's other cases still run and count. A whole
// test that cannot run uses GTEST_SKIP().
void skipCase(const std::string& name, const std::string& reason);

}
