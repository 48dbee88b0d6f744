/*
 * Reads and rewrites an INI-style settings text directly on its bytes. linesOf splits the text
 * into Line records of byte offsets, and iniValue and changed walk these while taking the section
 * prefix from each header. unescapedKey and unescapedValue decode keys and values, and escapedKey
 * and escapedValue encode them. withIniValue builds the changed text and keeps it only if iniValue
 * reads the value back exactly.
 */
#include "platform/settingsfile.h"

#include <QStringList>

#include <vector>

namespace platform {

namespace {

    constexpr auto npos = std::string_view::npos;
    // UTF-8 byte-order mark: linesOf starts after it and changed puts it back at the front.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    bool isBlank(char c) { return c == ' ' || c == '\t'; }
    bool isBreak(char c) { return c == '\n' || c == '\r'; }
    bool isSpace(char c) { return isBlank(c) || isBreak(c) || c == '\v' || c == '\f'; }

    std::string_view trimmed(std::string_view text)
    {
        while (!text.empty() && isSpace(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && isSpace(text.back()))
            text.remove_suffix(1);
        return text;
    }

    // One line of the file: where it starts, where its content does (after the blanks) and ends (before a
    // comment or the line break), where the next line starts, and its first "=" outside quotes.
    struct Line {
        std::size_t begin;
        std::size_t content;
        std::size_t end;
        std::size_t next;
        std::size_t equals;
    };

    // A line ends at a line break outside quotes or at a ";" outside quotes (the rest of that line is a
    // comment); a backslash takes the character after it, so a backslash before a break continues the line.
    std::vector<Line> linesOf(std::string_view text)
    {
        std::vector<Line> lines;
        // Offsets stay relative to the whole text, so after a byte-order mark the first line
        // begins at 3.
        std::size_t i = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        while (i < text.size()) {
            Line line { i, i, i, i, npos };
            while (line.content < text.size() && isBlank(text[line.content]))
                ++line.content;
            std::size_t j = line.content;
            bool inQuotes = false;
            // A ';' first after the blanks makes the whole line a comment; its end is then set to
            // its content start, leaving no content.
            bool comment = j < text.size() && text[j] == ';';
            while (j < text.size() && !comment) {
                const char c = text[j];
                if (c == '\\') {
                    // The backslash and the character after it are skipped together, so an escaped
                    // quote does not toggle inQuotes and an escaped break or ';' does not end the
                    // line.
                    if (++j < text.size()) {
                        const char taken = text[j++];
                        // An escaped CR LF or LF CR is taken as one break, so its second character
                        // does not end the line.
                        if (isBreak(taken) && j < text.size() && isBreak(text[j]) && text[j] != taken)
                            ++j;
                    }
                    continue;
                }
                // Inside quotes neither a break nor ';' ends the line, so a quoted value may span
                // several lines.
                if ((isBreak(c) || c == ';') && !inQuotes)
                    break;
                if (c == '"')
                    inQuotes = !inQuotes;
                else if (c == '=' && !inQuotes && line.equals == npos)
                    line.equals = j;
                ++j;
            }
            // end stops before the ';' or break: for 'k=v ;x' it points at the ';', leaving the
            // blank in the value.
            line.end = comment ? line.content : std::min(j, text.size());
            // A comment runs to the line break, which ends the line with it.
            while (j < text.size() && !isBreak(text[j]))
                ++j;
            // CR LF is one break; any other break character is one of its own, the rest of a pair a blank line.
            if (j < text.size() && text[j++] == '\r' && j < text.size() && text[j] == '\n')
                ++j;
            // The span from begin to next covers each byte of the line once, so changed can copy
            // lines back unchanged.
            line.next = j;
            lines.push_back(line);
            i = j;
        }
        return lines;
    }

    // Keys and section names: "%XX" and "%UXXXX" stand for the character with that code, a backslash for "/".
    QString unescapedKey(std::string_view bytes)
    {
        const QString key = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
        QString result;
        qsizetype i = 0;
        while (i < key.size()) {
            const QChar c = key.at(i);
            if (c == u'\\') {
                result += u'/';
                ++i;
                continue;
            }
            if (c != u'%' || i == key.size() - 1) {
                result += c;
                ++i;
                continue;
            }
            qsizetype first = i + 1;
            qsizetype digits = 2;
            // A 'U' after '%' asks for four digits: '%20' gives a space, '%U00E9' gives é.
            if (key.at(first) == u'U') {
                ++first;
                digits = 4;
            }
            bool ok = false;
            const ushort code
                = first + digits <= key.size() ? QStringView(key).sliced(first, digits).toUShort(&ok, 16) : 0;
            // A failed code emits only the '%' and moves one step, so what follows is read again
            // as plain text: '%zz' stays '%zz'.
            if (!ok) {
                result += u'%';
                ++i;
                continue;
            }
            result += QChar(code);
            i = first + digits;
        }
        return result;
    }

    // The section a header line opens, as the prefix of its keys: "" for "[General]".
    QString sectionOf(std::string_view header)
    {
        // The name starts after the '['; without a ']' it runs to the line's end.
        header.remove_prefix(1);
        if (const auto close = header.find(']'); close != npos)
            header = header.substr(0, close);
        header = trimmed(header);
        const auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
            return a.size() == b.size()
                && QString::fromLatin1(a.data(), qsizetype(a.size()))
                       .compare(QString::fromLatin1(b.data(), qsizetype(b.size())), Qt::CaseInsensitive)
                == 0;
        };
        // Keys above any header and under "[General]" share the empty prefix with no '/', so they
        // form one section.
        if (equalsIgnoringCase(header, "general"))
            return {};
        // "[%General]" names a section really called General, without the '%'.
        if (equalsIgnoringCase(header, "%general"))
            return QString::fromLatin1(header.data() + 1, qsizetype(header.size() - 1)) + u'/';
        // "[Settings]" gives "Settings/", matching section + '/' + key in iniValue and changed.
        return unescapedKey(header) + u'/';
    }

    void chopTrailingBlanks(QString& text, qsizetype limit)
    {
        while (text.size() > limit && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    }

    int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // A value as stored: blanks around it dropped, quotes grouping, backslash escapes. A value of several texts
    // apart from commas outside quotes is a list, which reads as the empty text.
    QString unescapedValue(std::string_view bytes)
    {
        QString result;
        QStringList list;
        bool isList = false;
        bool inQuotes = false;
        bool quoted = false;
        std::size_t i = 0;
        const auto skipBlanks = [&] {
            while (i < bytes.size() && isBlank(bytes[i]))
                ++i;
        };
        skipBlanks();
        // Set after an escape that stands for nothing, such as a backslash before a break; blanks
        // before that point then survive the final chop, so 'a \' followed by a break reads 'a '.
        qsizetype chopLimit = 0;
        while (i < bytes.size()) {
            const char c = bytes[i];
            if (c == '\\') {
                ++i;
                if (i >= bytes.size())
                    break;
                const char e = bytes[i++];
                static constexpr char kCodes[][2]
                    = { { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' }, { 'n', '\n' }, { 'r', '\r' }, { 't', '\t' },
                          { 'v', '\v' }, { '"', '"' }, { '?', '?' }, { '\'', '\'' }, { '\\', '\\' } };
                bool simple = false;
                for (const auto& code : kCodes) {
                    if (e == code[0]) {
                        result += QLatin1Char(code[1]);
                        simple = true;
                        break;
                    }
                }
                if (simple)
                    continue;
                if (e == 'x' || (e >= '0' && e <= '7')) {
                    const int base = e == 'x' ? 16 : 8;
                    if (base == 16 && (i >= bytes.size() || hexValue(bytes[i]) < 0))
                        continue; // "\x" without a digit stands for nothing
                    // An octal escape's first digit is the letter itself; a hex one starts from
                    // zero. Digits run on with no count limit, wrapping within 16 bits.
                    char16_t code = base == 8 ? char16_t(e - '0') : 0;
                    while (i < bytes.size()) {
                        const int digit = base == 16 ? hexValue(bytes[i])
                                                     : (bytes[i] >= '0' && bytes[i] <= '7' ? bytes[i] - '0' : -1);
                        if (digit < 0)
                            break;
                        code = char16_t(code * base + digit);
                        ++i;
                    }
                    result += QChar(code);
                    continue;
                }
                // An escaped CR LF or LF CR is consumed whole, as linesOf did.
                if (isBreak(e) && i < bytes.size() && isBreak(bytes[i]) && bytes[i] != e)
                    ++i;
                // Any other escaped character stands for nothing.
                chopLimit = result.size();
                continue;
            }
            // Quotes only toggle the state and are dropped; text between them is kept, commas and
            // blanks included.
            if (c == '"') {
                ++i;
                quoted = true;
                inQuotes = !inQuotes;
                // Blanks after a closing quote are skipped, so '"a"  ' reads 'a'.
                if (!inQuotes)
                    skipBlanks();
                continue;
            }
            if (c == ',' && !inQuotes) {
                if (!quoted)
                    chopTrailingBlanks(result, chopLimit);
                isList = true;
                list.append(result);
                result.clear();
                chopLimit = 0;
                quoted = false;
                ++i;
                skipBlanks();
                continue;
            }
            // Starts one past i, so a comma inside quotes, which reaches here, is taken as text;
            // the run goes to the next backslash, quote or comma and is decoded as UTF-8.
            std::size_t j = i + 1;
            while (j < bytes.size() && bytes[j] != '\\' && bytes[j] != '"' && bytes[j] != ',')
                ++j;
            result += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(j - i));
            i = j;
        }
        if (!quoted)
            chopTrailingBlanks(result, chopLimit);
        // Example: 'a, b' builds the list 'a', 'b' and reads as the empty text.
        if (isList)
            return {};
        // A leading "@" marks a value of another type: "@@" is a text that starts with "@", a byte array reads
        // as its bytes, and every other type as no text at all.
        if (result.startsWith(u'@')) {
            // '@@x' gives '@x', undoing the doubling in escapedValue.
            if (result.startsWith(QStringLiteral("@@")))
                return result.mid(1);
            // '@ByteArray(abc)' gives 'abc': 11 is the length of '@ByteArray(', and 12 adds the
            // ')'.
            if (result.startsWith(QStringLiteral("@ByteArray(")) && result.endsWith(u')'))
                return result.mid(11, result.size() - 12);
            if (result.startsWith(QStringLiteral("@String(")) && result.endsWith(u')'))
                return result.mid(8, result.size() - 9);
            // A value such as '@foo' that fits none of these forms keeps its '@'.
            for (const char* type : { "@Invalid(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(" }) {
                if (result.startsWith(QLatin1StringView(type)) && result.endsWith(u')'))
                    return {};
            }
        }
        return result;
    }

    QString fullKeyOf(std::string_view text, const Line& line, const QString& section)
    {
        // The key is the trimmed text up to the first unquoted '=', unescaped and put after the
        // section prefix.
        return section + unescapedKey(trimmed(text.substr(line.content, line.equals - line.content)));
    }

    bool isHeader(std::string_view text, const Line& line)
    {
        return line.content < line.end && text[line.content] == '[';
    }
    bool isKeyLine(std::string_view text, const Line& line) { return !isHeader(text, line) && line.equals != npos; }

    std::string escapedKey(const QString& key)
    {
        std::string result;
        for (const QChar c : key) {
            const char16_t u = c.unicode();
            // '/' becomes a backslash, which unescapedKey reads back as '/'; letters, digits, '_',
            // '-' and '.' stay, and any other character becomes '%XX' up to 0xFF or '%UXXXX' above
            // it, so 'a b' gives 'a%20b'.
            if (u == u'/')
                result += '\\';
            else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
                || u == u'-' || u == u'.')
                result += static_cast<char>(u);
            else if (u <= 0xff)
                result += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper().toStdString();
            else
                result += QStringLiteral("%U%1").arg(u, 4, 16, QLatin1Char('0')).toUpper().toStdString();
        }
        return result;
    }

    // A value written so that unescapedValue gives it back: escapes for backslashes, quotes and control
    // characters, quotes around it where a comma, ";" or "=" or blanks at either end would change it.
    std::string escapedValue(const QString& value)
    {
        // A leading '@' is doubled so the value is not read back as a typed one.
        const QString text = value.startsWith(u'@') ? u'@' + value : value;
        std::string result;
        bool needsQuotes = false;
        bool escapeNextIfHex = false;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u';' || u == u',' || u == u'=')
                needsQuotes = true;
            // After a \x escape, a hex digit would be read as more of its digits, so it is escaped
            // too: code 0x01 then 'a' becomes \x1\x61. The flag stays set past that continue,
            // because \x61 could take in the next digit the same way.
            if (escapeNextIfHex && u < 0x80 && hexValue(static_cast<char>(u)) >= 0) {
                result += "\\x" + QString::number(u, 16).toStdString();
                continue;
            }
            escapeNextIfHex = false;
            switch (u) {
            case u'\a':
                result += "\\a";
                break;
            case u'\b':
                result += "\\b";
                break;
            case u'\f':
                result += "\\f";
                break;
            case u'\n':
                result += "\\n";
                break;
            case u'\r':
                result += "\\r";
                break;
            case u'\t':
                result += "\\t";
                break;
            case u'\v':
                result += "\\v";
                break;
            case u'"':
            case u'\\':
                result += '\\';
                result += static_cast<char>(u);
                break;
            default:
                // Other control codes and DEL become hex escapes; every other character, non-ASCII
                // included, goes out as UTF-8.
                if (u <= 0x1f || u == 0x7f) {
                    result += "\\x" + QString::number(u, 16).toStdString();
                    escapeNextIfHex = true;
                } else {
                    result += QString(c).toStdString();
                }
            }
        }
        // Only spaces are checked at the ends, since tabs are already escaped.
        if (needsQuotes || (!result.empty() && (result.front() == ' ' || result.back() == ' ')))
            result = '"' + result + '"';
        return result;
    }

}

std::optional<QString> iniValue(std::string_view text, const QString& section, const QString& key)
{
    // Full keys carry the prefix of their section, so the same key under another section or above
    // any header never matches.
    const QString wanted = section + u'/' + key;
    QString current;
    std::optional<QString> found;
    // Every line is checked and a later match overwrites found, so the last one wins.
    for (const Line& line : linesOf(text)) {
        if (isHeader(text, line))
            current = sectionOf(text.substr(line.content, line.end - line.content));
        else if (isKeyLine(text, line) && fullKeyOf(text, line, current) == wanted)
            found = unescapedValue(text.substr(line.equals + 1, line.end - line.equals - 1));
    }
    return found;
}

namespace {

    std::string changed(std::string_view text, const QString& section, const QString& key, const QString& value)
    {
        const QString wanted = section + u'/' + key;
        const std::string newLine = escapedKey(key) + '=' + escapedValue(value) + '\n';
        // A byte-order mark stands before the first line.
        std::string result(text.starts_with(kByteOrderMark) ? kByteOrderMark : "");
        std::size_t insertAt = npos; // in result: after the last line of the section's last block
        QString current;
        for (const Line& line : linesOf(text)) {
            const std::string_view whole = text.substr(line.begin, line.next - line.begin);
            if (isHeader(text, line)) {
                current = sectionOf(text.substr(line.content, line.end - line.content));
                // Each header and each key line of the section moves the insertion point, so with
                // repeated sections the new line joins the last block.
                if (current == section + u'/') {
                    result += whole;
                    if (!result.ends_with('\n') && !result.ends_with('\r'))
                        result += '\n';
                    insertAt = result.size();
                    continue;
                }
            } else if (isKeyLine(text, line) && fullKeyOf(text, line, current) == wanted) {
                // Each old line that set this key is left out.
                continue;
            }
            result += whole;
            // Comments and blank lines after the section's last key line stay after the new line.
            if (current == section + u'/' && isKeyLine(text, line)) {
                if (!result.ends_with('\n') && !result.ends_with('\r'))
                    result += '\n';
                insertAt = result.size();
            }
        }
        // Example: '[Settings]\nb=2\n\n[Other]\n' with a=1 gives
        // '[Settings]\nb=2\na=1\n\n[Other]\n'.
        if (insertAt != npos) {
            result.insert(insertAt, newLine);
            return result;
        }
        // Without the section, a new one is added at the end after a final break and a blank line;
        // an empty text gets only the header and the new line.
        if (!result.empty() && !result.ends_with('\n') && !result.ends_with('\r'))
            result += '\n';
        if (!result.empty())
            result += '\n';
        return result + '[' + escapedKey(section) + "]\n" + newLine;
    }

}

std::optional<std::string> withIniValue(
    std::string_view text, const QString& section, const QString& key, const QString& value)
{
    // The read-back checks the whole result, so any value that does not come back exactly as given
    // is refused as well.
    std::string result = changed(text, section, key, value);
    // A text that ends inside quotes or in a continued line takes whatever follows into its last value.
    if (iniValue(result, section, key) != value)
        return std::nullopt;
    return result;
}

}
