// The command's record reader (lines, tab-separated fields, CSV) on any bytes, fed in chunks
// of sizes that the input chooses: the records must not depend on where the chunks break,
// must stay within the bound, must count their lines in order, and a CSV record written
// again (AppendCsvField) must read back as the same fields.
#include "cli/RecordReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TReadRecord {
    std::vector<std::string> Fields;
    std::size_t Line;
    bool EndsWithCrLf;
    TRecordProblem Problem;
    bool operator==(const TReadRecord&) const = default;
};

void Check(bool condition) {
    if (!condition) std::abort();
}

std::vector<TReadRecord> Read(TRecordFormat format, std::size_t bound, std::string_view bytes,
                              const std::vector<std::size_t>& chunks) {
    std::vector<TReadRecord> records;
    const TRecordReader::TSink sink = [&](const TRecord& record) {
        TReadRecord copy{{}, record.Line, record.EndsWithCrLf, record.Problem};
        for (const std::string_view field : record.Fields) copy.Fields.emplace_back(field);
        records.push_back(std::move(copy));
    };
    TRecordReader reader(format, bound);
    std::size_t at = 0;
    for (const std::size_t size : chunks) {
        if (at >= bytes.size()) break;
        const std::size_t take = size < bytes.size() - at ? size : bytes.size() - at;
        reader.Feed(bytes.substr(at, take), sink);
        at += take;
    }
    if (at < bytes.size()) reader.Feed(bytes.substr(at), sink);
    reader.Finish(sink);
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const auto format = static_cast<TRecordFormat>(data[0] % 3);
    const std::size_t bound = 1 + data[1] % 64;  // small, so that long records are met
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    std::vector<std::size_t> chunks;
    for (std::size_t i = 0, seed = size; i < bytes.size(); ++i) {
        seed = seed * 1103515245 + 12345;
        chunks.push_back(1 + (seed >> 16) % 7);
    }
    const std::vector<TReadRecord> whole = Read(format, bound, bytes, {});
    Check(Read(format, bound, bytes, chunks) == whole);
    Check(Read(format, bound, bytes, std::vector<std::size_t>(bytes.size(), 1)) == whole);

    std::size_t line = 0;
    for (const TReadRecord& record : whole) {
        Check(record.Line > line);
        line = record.Line;
        std::size_t bytesOfFields = 0;
        for (const std::string& field : record.Fields) bytesOfFields += field.size();
        Check(bytesOfFields <= bound);
        Check(record.Problem != TRecordProblem::TooLong || record.Fields.empty());
        if (format != TRecordFormat::Csv) {
            for (const std::string& field : record.Fields) Check(field.find('\n') == std::string::npos);
            if (format == TRecordFormat::Tsv)
                for (const std::string& field : record.Fields) Check(field.find('\t') == std::string::npos);
            continue;
        }
        if (record.Problem != TRecordProblem::None) continue;
        // Written again and read back; a byte order mark first, so that a first field that
        // begins with one keeps it.
        std::string again = "\xEF\xBB\xBF";
        for (std::size_t i = 0; i < record.Fields.size(); ++i) {
            if (i > 0) again += ',';
            AppendCsvField(again, record.Fields[i]);
        }
        again += '\n';
        const std::vector<TReadRecord> back = Read(format, 1 << 20, again, {});
        Check(back.size() == 1 && back[0].Fields == record.Fields);
    }
    return 0;
}
