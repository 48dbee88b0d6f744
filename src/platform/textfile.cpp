#include "textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool SequentialReader::open(const std::string& path)
{
    m_data.clear();
    m_pos = 0;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    m_data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

void SequentialReader::openText(std::string text)
{
    m_data = std::move(text);
    m_pos = 0;
}

void SequentialReader::skipLineEnd()
{
    if (m_pos < m_data.size() && m_data[m_pos] == '\r')
        ++m_pos;
    if (m_pos < m_data.size() && m_data[m_pos] == '\n')
        ++m_pos;
}

std::string SequentialReader::readField()
{
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    while (m_pos < m_data.size() && (m_data[m_pos] == ' ' || m_data[m_pos] == '\t'))
        ++m_pos;

    std::string field;
    auto keep = [&](char c) {
        if (field.size() < kMaxField)
            field += c;
    };

    if (m_pos < m_data.size() && m_data[m_pos] == '"') {
        ++m_pos;
        while (m_pos < m_data.size() && m_data[m_pos] != '"')
            keep(m_data[m_pos++]);
        if (m_pos < m_data.size())
            ++m_pos; // closing quote
        // Whatever follows the closing quote up to the delimiter is not part of the field.
        while (m_pos < m_data.size() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
            ++m_pos;
    } else {
        while (m_pos < m_data.size() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
            keep(m_data[m_pos++]);
    }

    if (m_pos < m_data.size()) {
        if (m_data[m_pos] == ',')
            ++m_pos;
        else
            skipLineEnd();
    }
    return field;
}

bool writeLines(const std::string& path, const std::vector<std::string>& lines, std::string* error)
{
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString().toStdString();
        return false;
    }
    for (const std::string& line : lines) {
        file.write(line.data(), static_cast<qint64>(line.size()));
        file.write("\r\n", 2);
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString().toStdString();
        return false;
    }
    return true;
}

bool fileExists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

bool createEmptyFile(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly);
}

std::optional<QDateTime> lastModified(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    if (!info.exists())
        return std::nullopt;
    const QDateTime when = info.lastModified();
    if (!when.isValid())
        return std::nullopt;
    return when;
}

}
