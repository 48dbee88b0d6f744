#pragma once

#include <QDateTime>
#include <QLocale>

#include <string>
#include <string_view>

namespace platform {

// Numeric patterns: every '0' and '#' is a digit place shown with leading zeros ("0#" shows 7 as 07 and 0 as
// 00), the integer part grows when the value needs more places, a '.' starts the decimals, a trailing '%'
// multiplies by 100, and every other character ('(', ')', '-', blanks) is copied as it stands.
//
// Exact halves round away from zero on the decimal value a figure stands for: a single-precision 10.65 is
// taken as 10.65 (its shortest decimal text), not as the binary 10.6499996..., so it shows 10.7. This is the
// one rounding rule of every report and text.
std::string formatNumber(double value, std::string_view pattern);
std::string formatNumber(float value, std::string_view pattern);
std::string formatNumber(long long value, std::string_view pattern);
inline std::string formatNumber(int value, std::string_view pattern)
{
    return formatNumber(static_cast<long long>(value), pattern);
}

// Digit patterns such as "0-0-0" or "00-00-00-00-00 (00)" applied to a stored text of digits: the digits fill
// the places from the right, places left over show 0, more digits than places go in front of the first place,
// and the separators are copied. Working on the text means a twelve-digit entry never overflows. A text that
// is not all digits is shown as it stands.
std::string formatDigits(std::string_view digits, std::string_view pattern);

// A text put where one line stands (a cell of a list, a one-line box): every character with which a text box
// starts a new line (line feed, carriage return, the line and paragraph separators, the frame marks) shows as
// one blank, so the text keeps its length in characters and the lines after it their places. UTF-8 in and out.
std::string onOneLine(std::string_view text);

// "mm/dd/yy".
std::string shortDate(const QDateTime& when);
// The system's time text (hours, minutes and seconds in the user's locale; a test names its locale).
std::string timeText(const QDateTime& when, const QLocale& locale = QLocale::system());
// The system's short date followed by its time text, as file dates are shown.
std::string dateTimeText(const QDateTime& when);
// The system's short date alone.
std::string systemDate(const QDateTime& when, const QLocale& locale = QLocale::system());

// The decimal text a float stands for, as the program writes plain numbers ("123456", "1.5").
std::string plainNumber(float value);

}
