#pragma once
// A comma-separated file the program wrote, read back by the independent RFC 4180 parser.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include "tests/support/CsvRecords.h"

namespace taldor::testing {

// The file's records; none when it cannot be read, and the one record "<not RFC 4180>" when it
// is not RFC 4180.
inline QList<QStringList> ReadCsv(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const auto records =
        ParseCsv(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!records) return {{"<not RFC 4180>"}};
    QList<QStringList> out;
    for (const std::vector<std::string>& r : *records) {
        QStringList fields;
        for (const std::string& f : r) fields << QString::fromStdString(f);
        out << fields;
    }
    return out;
}

}  // namespace taldor::testing
