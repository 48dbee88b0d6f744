#include "platform/format.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

    bool isPlace(char c) { return c == '0' || c == '#'; }

    // A non-negative decimal number as digit texts, with exact arithmetic on the text.
    struct Decimal {
        bool negative = false;
        std::string whole; // no leading zeros; empty for zero
        std::string fraction;
    };

    Decimal parseShortest(std::string_view text)
    {
        Decimal d;
        std::size_t i = 0;
        if (i < text.size() && text[i] == '-') {
            d.negative = true;
            ++i;
        }
        std::string mantissa;
        int pointAt = -1;
        int exponent = 0;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '.') {
                pointAt = static_cast<int>(mantissa.size());
            } else if (c == 'e' || c == 'E') {
                std::from_chars(
                    text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
                break;
            } else {
                mantissa += c;
            }
        }
        if (pointAt < 0)
            pointAt = static_cast<int>(mantissa.size());
        pointAt += exponent;
        if (pointAt <= 0) {
            d.fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + mantissa;
        } else if (pointAt >= static_cast<int>(mantissa.size())) {
            d.whole = mantissa + std::string(static_cast<std::size_t>(pointAt) - mantissa.size(), '0');
        } else {
            d.whole = mantissa.substr(0, static_cast<std::size_t>(pointAt));
            d.fraction = mantissa.substr(static_cast<std::size_t>(pointAt));
        }
        d.whole.erase(0, std::min(d.whole.find_first_not_of('0'), d.whole.size()));
        return d;
    }

    // Adds one unit in the last place of a digit text; returns the carry out of the front.
    bool incrementDigits(std::string& digits)
    {
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            if (*it == '9') {
                *it = '0';
            } else {
                ++*it;
                return false;
            }
        }
        return true;
    }

    void roundTo(Decimal& d, std::size_t decimals)
    {
        if (d.fraction.size() <= decimals) {
            d.fraction.append(decimals - d.fraction.size(), '0');
            return;
        }
        const bool up = d.fraction[decimals] >= '5';
        d.fraction.resize(decimals);
        if (!up)
            return;
        if (incrementDigits(d.fraction)) {
            if (incrementDigits(d.whole) || d.whole.empty())
                d.whole.insert(d.whole.begin(), '1');
        }
    }

    std::string applyPattern(Decimal d, std::string_view pattern)
    {
        const bool percent = pattern.find('%') != std::string_view::npos;
        if (percent) {
            // Times 100 is a shift of the decimal point, exact on the text.
            for (int n = 0; n < 2; ++n) {
                if (d.fraction.empty()) {
                    d.whole += '0';
                } else {
                    d.whole += d.fraction.front();
                    d.fraction.erase(0, 1);
                }
            }
            d.whole.erase(0, std::min(d.whole.find_first_not_of('0'), d.whole.size()));
        }

        const std::size_t point = pattern.find('.');
        const std::string_view intPattern = pattern.substr(0, point);
        const std::string_view fracPattern
            = point == std::string_view::npos ? std::string_view {} : pattern.substr(point + 1);
        const auto decimals = static_cast<std::size_t>(std::count_if(fracPattern.begin(), fracPattern.end(), isPlace));
        roundTo(d, decimals);
        const bool isZero = d.whole.empty() && d.fraction.find_first_not_of('0') == std::string::npos;

        // Integer places, filled from the right; surplus digits go in front of the first place.
        std::string out;
        const auto places = static_cast<std::size_t>(std::count_if(intPattern.begin(), intPattern.end(), isPlace));
        std::string digits = d.whole;
        if (digits.size() < places)
            digits.insert(0, places - digits.size(), '0');
        std::size_t next = 0;
        const std::size_t surplus = digits.size() - places;
        bool firstPlace = true;
        for (const char c : intPattern) {
            if (isPlace(c)) {
                if (firstPlace) {
                    out.append(digits, 0, surplus);
                    next = surplus;
                    firstPlace = false;
                }
                out += digits[next++];
            } else {
                out += c;
            }
        }
        if (firstPlace)
            out += digits; // a pattern without integer places still shows the value
        if (point != std::string_view::npos) {
            out += '.';
            std::size_t f = 0;
            for (const char c : fracPattern) {
                if (isPlace(c))
                    out += d.fraction[f++];
                else
                    out += c;
            }
        }
        if (d.negative && !isZero) {
            const auto firstDigit = out.find_first_of("0123456789");
            out.insert(firstDigit == std::string::npos ? 0 : firstDigit, 1, '-');
        }
        return out;
    }

    template <typename T> std::string shortestText(T value)
    {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }

    template <typename T> std::string formatFloating(T value, std::string_view pattern)
    {
        if (!std::isfinite(value))
            return shortestText(value);
        return applyPattern(parseShortest(shortestText(value)), pattern);
    }

}

std::string formatNumber(double value, std::string_view pattern) { return formatFloating(value, pattern); }

std::string formatNumber(float value, std::string_view pattern) { return formatFloating(value, pattern); }

std::string formatNumber(long long value, std::string_view pattern)
{
    Decimal d;
    d.negative = value < 0;
    const unsigned long long magnitude
        = d.negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    d.whole = magnitude == 0 ? std::string() : std::to_string(magnitude);
    return applyPattern(d, pattern);
}

std::string formatDigits(std::string_view digits, std::string_view pattern)
{
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(digits);
    Decimal d;
    d.whole = std::string(digits);
    d.whole.erase(0, std::min(d.whole.find_first_not_of('0'), d.whole.size()));
    return applyPattern(d, pattern);
}

std::string shortDate(const QDateTime& when) { return when.date().toString(QStringLiteral("MM/dd/yy")).toStdString(); }

std::string timeText(const QDateTime& when, const QLocale& locale)
{
    // The locale's long time format names the time zone in Qt 6; the time text never did.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return when.time().toString(format.trimmed()).toStdString();
}

std::string systemDate(const QDateTime& when, const QLocale& locale)
{
    return locale.toString(when.date(), QLocale::ShortFormat).toStdString();
}

std::string dateTimeText(const QDateTime& when) { return systemDate(when) + ' ' + timeText(when); }

std::string plainNumber(float value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return std::to_string(static_cast<long long>(value));
    return shortestText(value);
}

}
