#pragma once
// The records of comma-separated text as libcsv's strict RFC 4180 parser reads them: an
// independent reader for the files and texts the program writes.

#include <csv.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taldor::testing {

using CsvRecords = std::vector<std::vector<std::string>>;

// The records of `text`, or nothing when the text is not RFC 4180 (an unclosed quote, a quote
// inside an unquoted field, ...).
inline std::optional<CsvRecords> ParseCsv(std::string_view text) {
    struct Reader {
        CsvRecords records;
        std::vector<std::string> current;
    } reader;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0) return std::nullopt;
    const auto field = [](void* data, std::size_t n, void* r) {
        static_cast<Reader*>(r)->current.emplace_back(static_cast<const char*>(data), n);
    };
    const auto record = [](int, void* r) {
        auto* self = static_cast<Reader*>(r);
        self->records.push_back(std::move(self->current));
        self->current.clear();
    };
    const std::size_t read = csv_parse(&parser, text.data(), text.size(), field, record, &reader);
    const bool complete = read == text.size() && csv_fini(&parser, field, record, &reader) == 0;
    csv_free(&parser);
    if (!complete) return std::nullopt;
    return reader.records;
}

}  // namespace taldor::testing
