#include "platform/format.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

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

    // A pattern taken apart once: its integer and decimal parts and what they ask for.
    struct Pattern {
        std::string_view integer;
        std::string_view fraction; // after the '.'
        bool point = false;
        bool percent = false;
        std::size_t places = 0; // integer places
        std::size_t decimals = 0;
    };

    Pattern parsePattern(std::string_view pattern)
    {
        Pattern p;
        std::size_t point = std::string_view::npos;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const char c = pattern[i];
            if (c == '%') {
                p.percent = true;
            } else if (c == '.' && point == std::string_view::npos) {
                point = i;
            } else if (isPlace(c)) {
                ++(point == std::string_view::npos ? p.places : p.decimals);
            }
        }
        p.point = point != std::string_view::npos;
        p.integer = pattern.substr(0, point);
        p.fraction = p.point ? pattern.substr(point + 1) : std::string_view {};
        return p;
    }

    // Writes a number already rounded to the pattern's decimals: `whole` without leading zeros (empty for
    // zero), `fraction` with exactly the pattern's decimals.
    std::string render(bool negative, std::string_view whole, std::string_view fraction, const Pattern& p)
    {
        // Integer places, filled from the right; surplus digits go in front of the first place.
        const std::size_t zeros = whole.size() < p.places ? p.places - whole.size() : 0;
        const std::size_t surplus = whole.size() + zeros - p.places;
        std::string text(p.integer.size() + p.fraction.size() + whole.size() + 2, '\0');
        char* out = text.data();
        std::size_t next = 0; // counts the padded digits: zeros first, then the whole's
        const auto digitAt = [&](std::size_t i) { return i < zeros ? '0' : whole[i - zeros]; };
        bool firstPlace = true;
        for (const char c : p.integer) {
            if (isPlace(c)) {
                if (firstPlace) {
                    for (; next < surplus; ++next)
                        *out++ = digitAt(next);
                    firstPlace = false;
                }
                *out++ = digitAt(next++);
            } else {
                *out++ = c;
            }
        }
        if (firstPlace) {
            // A pattern without integer places still shows the value.
            for (; next < zeros + whole.size(); ++next)
                *out++ = digitAt(next);
        }
        if (p.point) {
            *out++ = '.';
            std::size_t f = 0;
            for (const char c : p.fraction)
                *out++ = isPlace(c) ? fraction[f++] : c;
        }
        text.resize(static_cast<std::size_t>(out - text.data()));
        const bool isZero = whole.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
        if (negative && !isZero) {
            const auto firstDigit = text.find_first_of("0123456789");
            text.insert(firstDigit == std::string::npos ? 0 : firstDigit, 1, '-');
        }
        return text;
    }

    std::string applyPattern(Decimal d, std::string_view pattern)
    {
        const Pattern p = parsePattern(pattern);
        if (p.percent) {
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
        roundTo(d, p.decimals);
        return render(d.negative, d.whole, d.fraction, p);
    }

    constexpr int kLargestPower = 18;
    constexpr auto kPowersOfTen = [] {
        std::array<std::uint64_t, kLargestPower + 1> powers {};
        powers[0] = 1;
        for (std::size_t n = 1; n < powers.size(); ++n)
            powers[n] = powers[n - 1] * 10;
        return powers;
    }();
    // The largest number that can be multiplied by each power without overflow.
    constexpr auto kScalable = [] {
        std::array<std::uint64_t, kLargestPower + 1> limits {};
        for (std::size_t n = 0; n < limits.size(); ++n)
            limits[n] = UINT64_MAX / kPowersOfTen[n];
        return limits;
    }();

    // mantissa x 10^exponent rounded half up to a whole number, or nothing when that does not fit in 64 bits.
    std::optional<std::uint64_t> scaled(std::uint64_t mantissa, int exponent)
    {
        if (exponent >= 0) {
            if (exponent > kLargestPower || mantissa > kScalable[static_cast<std::size_t>(exponent)])
                return std::nullopt;
            return mantissa * kPowersOfTen[static_cast<std::size_t>(exponent)];
        }
        if (-exponent > kLargestPower)
            return std::nullopt;
        const std::uint64_t divisor = kPowersOfTen[static_cast<std::size_t>(-exponent)];
        if (mantissa <= UINT32_MAX && divisor <= UINT32_MAX) {
            // A float's digits and the divisors a report needs: the narrower division is the quicker one.
            const auto m = static_cast<std::uint32_t>(mantissa);
            const auto d = static_cast<std::uint32_t>(divisor);
            return m / d + (m % d >= d - m % d ? 1U : 0U);
        }
        return mantissa / divisor + (mantissa % divisor * 2 >= divisor ? 1 : 0);
    }

    // The quick way for the figures the program shows, exactly as applyPattern would write them: the value,
    // already scaled and rounded to the pattern's decimals, as one whole number of units in the last place.
    std::string renderUnits(bool negative, std::uint64_t units, const Pattern& p)
    {
        char digits[24];
        char* const end = digits + sizeof digits;
        char* first = end;
        for (std::size_t n = 0; n < p.decimals || units != 0; ++n) {
            *--first = static_cast<char>('0' + units % 10);
            units /= 10;
        }
        const std::string_view all(first, static_cast<std::size_t>(end - first));
        return render(negative, all.substr(0, all.size() - p.decimals), all.substr(all.size() - p.decimals), p);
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
        char buffer[64];
        const std::string_view text(
            buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer));
        const Pattern p = parsePattern(pattern);
        if (p.decimals <= kLargestPower) {
            // The shortest text as a whole number of digits times a power of ten, then scaled to the units of
            // the pattern's last place with one rounding, as roundTo rounds the text.
            bool negative = false;
            std::uint64_t mantissa = 0;
            int exponent = 0;
            bool fits = true;
            bool point = false;
            for (std::size_t i = 0; i < text.size() && fits; ++i) {
                const char c = text[i];
                if (c == '-') {
                    negative = true;
                } else if (c == '.') {
                    point = true;
                } else if (c == 'e') {
                    int power = 0;
                    std::from_chars(
                        text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), power);
                    exponent += power;
                    break;
                } else if (mantissa > (UINT64_MAX - 9) / 10) {
                    fits = false;
                } else {
                    mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
                    exponent -= point ? 1 : 0;
                }
            }
            const auto units
                = fits ? scaled(mantissa, exponent + (p.percent ? 2 : 0) + static_cast<int>(p.decimals)) : std::nullopt;
            if (units)
                return renderUnits(negative, *units, p);
        }
        return applyPattern(parseShortest(text), pattern);
    }

}

std::string formatNumber(double value, std::string_view pattern) { return formatFloating(value, pattern); }

std::string formatNumber(float value, std::string_view pattern) { return formatFloating(value, pattern); }

std::string formatNumber(long long value, std::string_view pattern)
{
    const bool negative = value < 0;
    const unsigned long long magnitude
        = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const Pattern p = parsePattern(pattern);
    if (p.decimals <= kLargestPower) {
        const auto units = scaled(magnitude, (p.percent ? 2 : 0) + static_cast<int>(p.decimals));
        if (units)
            return renderUnits(negative, *units, p);
    }
    Decimal d;
    d.negative = negative;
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

std::string onOneLine(std::string_view text)
{
    // U+2028, U+2029, U+FDD0 and U+FDD1 in UTF-8.
    constexpr std::array<std::string_view, 4> kMarks { "\xE2\x80\xA8", "\xE2\x80\xA9", "\xEF\xB7\x90", "\xEF\xB7\x91" };
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        std::size_t taken = 1;
        const auto mark = std::ranges::find_if(kMarks, [&](std::string_view m) { return text.starts_with(m); });
        if (text.front() == '\n' || text.front() == '\r') {
            shown += ' ';
        } else if (mark != kMarks.end()) {
            shown += ' ';
            taken = mark->size();
        } else {
            shown += text.front();
        }
        text.remove_prefix(taken);
    }
    return shown;
}

std::string shortDate(const QDateTime& when)
{
    const QDate date = when.date();
    if (!date.isValid() || date.year() < 0)
        return date.toString(QStringLiteral("MM/dd/yy")).toStdString();
    // Digits alone, as the pattern writes them in every locale, without the round trip through a QString.
    char text[9];
    const int year = date.year() % 100;
    const int fields[] = { date.month(), date.day(), year };
    char* out = text;
    for (const int field : fields) {
        if (out != text)
            *out++ = '/';
        *out++ = static_cast<char>('0' + field / 10);
        *out++ = static_cast<char>('0' + field % 10);
    }
    return std::string(text, out);
}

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
