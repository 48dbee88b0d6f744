#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stats_testing {

inline std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The lines of a text, the last one whether or not a line feed ends it.
inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1)
        result.push_back(text.substr(start, lf - start));
    result.push_back(text.substr(start));
    return result;
}

// Compares line by line, so a failure names the line, then as a whole.
inline void expectText(const std::string& actual, const std::string& expected, const std::string& what)
{
    const auto a = lines(actual);
    const auto e = lines(expected);
    ASSERT_EQ(a.size(), e.size()) << what;
    for (std::size_t i = 0; i < e.size(); ++i)
        EXPECT_EQ(a[i], e[i]) << what << ", line " << i + 1;
    EXPECT_EQ(actual, expected) << what;
}

}
