#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The settings file's text: sections ("[Settings]") of "key=value" lines, in the format Qt's own settings
// classes read and write, so that a file written by an earlier version, or edited by hand, reads as it always
// did. The reading follows that format's rules where a hand may have left something odd: blanks around keys
// and values, quoted values, backslash escapes, lines continued with a backslash, ";" comments, percent-escaped
// keys, a value of several comma-separated texts (which reads as the empty text), "@@" for a leading "@".
namespace platform {

// The value stored under `key` in `section` (the last one where the key stands more than once); nullopt when
// the text holds none.
std::optional<QString> iniValue(std::string_view text, const QString& section, const QString& key);

// The text with `key` in `section` set to `value`: each line that set it goes, the new line ends the section's
// last block (a section is added at the end where there is none), and every other byte stays as it was. Nullopt
// for a text that would take the new line into a value of its own (one that ends inside quotes or in a
// continued line), which is left alone.
std::optional<std::string> withIniValue(
    std::string_view text, const QString& section, const QString& key, const QString& value);

}
