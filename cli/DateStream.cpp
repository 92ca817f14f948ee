/*
 * Converts date arguments or the records of a descriptor and writes a result row for each, failed
 * ones included. ConvertInput feeds chunks to a record reader, which hands records to OnRecord;
 * that takes the header row, picks the date's field, converts it and passes the outcome to Report
 * and WriteRow. Header and column state lives in members across inputs, so several files with
 * headers still give one header row. A failed row sets a flag and the run goes on, while a read
 * error or a missing column ends that input.
 */
#include "cli/DateStream.h"

#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace {

std::string LineText(std::size_t line) { return "line " + std::to_string(line) + ": "; }

// A message for standard error: control characters (a NUL, an escape) shown as \xNN.
void AppendVisible(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xE5 would be negative and pass for a control
        // character below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            // High half first: an escape, 0x1B, comes out as \x1b.
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
}

}  // namespace

// Options and both outputs are held by reference and must outlive the stream.
TDateStream::TDateStream(const TOptions& options, TOutput& out, TOutput& errors)
    : options_(options),
      out_(out),
      errors_(errors),
      converter_(options.Numbers, options.LeapMonth, options.Pillars, options.ZiHour),
      fieldsRead_(options.CsvInput || options.Column),
      chunk_(std::size_t{128} << 10) {
    if (options.Column) {
        int number = 0;
        const std::string& column = *options.Column;
        const auto [end, error] = std::from_chars(column.data(), column.data() + column.size(), number);
        // Only a column that is a number to its last character is an index: "3" gives field 2 from
        // 0. Any other text is looked up as a name in OnRecord.
        if (error == std::errc() && end == column.data() + column.size())
            column_ = static_cast<std::size_t>(number - 1);
    }
}

void TDateStream::WriteOwnHeader() {
    // When rows have fields, the header is built in OnRecord from the input's own first row
    // instead.
    if (options_.Header && !fieldsRead_) AppendHeader(out_.Buffer(), options_.Format, {}, false, options_.Pillars);
}

void TDateStream::Report(std::string_view where, std::string_view message) {
    anyRowFailed_ = true;
    std::string& buffer = errors_.Buffer();
    buffer.append(where);
    AppendVisible(buffer, message);
    buffer += '\n';
    errors_.FlushIfFull();
}

void TDateStream::WriteRow(std::span<const std::string_view> fields, std::string_view input, bool converted,
                           std::string_view error, bool crLf) {
    TOutputRow row;
    row.Fields = fields;
    row.Input = input;
    // The row only borrows: its pointers and views lead into converter_ and the record, so it must
    // be written before the next Convert.
    row.Date = converted ? &converter_.Date() : nullptr;
    row.Error = error;
    row.JsonWithFields = fieldsRead_;
    row.CrLf = crLf;
    row.WithPillars = options_.Pillars;
    row.Pillars = converted && options_.Pillars ? &converter_.Pillars() : nullptr;
    row.HeaderWidth = headerWidth_;
    AppendRow(out_.Buffer(), options_.Format, row);
    out_.FlushIfFull();
}

void TDateStream::ConvertArguments(const std::vector<std::string>& dates) {
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const std::string_view date = dates[i];
        const bool converted = converter_.Convert(date);
        if (!converted) Report("argument " + std::to_string(i + 1) + ": ", converter_.Error());
        // The argument itself serves as the row's single field.
        WriteRow({&date, 1}, date, converted, converter_.Error(), false);
    }
}

void TDateStream::OnRecord(const TRecord& record) {
    // The chunk being fed may hold more records after the header that failed; they are dropped.
    if (columnMissing_) return;
    if (headerPending_) {
        headerPending_ = false;
        if (options_.Column) {
            int number = 0;
            const std::string& column = *options_.Column;
            const auto [end, error] = std::from_chars(column.data(), column.data() + column.size(), number);
            // The name is looked up again in each input's header, so files may keep the column in
            // different places.
            if (error != std::errc() || end != column.data() + column.size()) {  // a column by name
                // The field count stands for "not found", and the loop stops at the first match,
                // so the leftmost of two equal names wins.
                std::size_t found = record.Fields.size();
                for (std::size_t i = 0; i < record.Fields.size() && found == record.Fields.size(); ++i)
                    if (record.Fields[i] == column) found = i;
                if (found == record.Fields.size()) {
                    columnMissing_ = true;
                    return;
                }
                column_ = found;
            }
        }
        // Headers of later inputs are read for the column but not written again.
        if (!headerWritten_) {
            AppendHeader(out_.Buffer(), options_.Format, record.Fields, record.EndsWithCrLf, options_.Pillars);
            headerWidth_ = record.Fields.size();
        }
        headerWritten_ = true;
        return;
    }
    std::string_view input;
    bool converted = false;
    std::string_view error;
    if (record.Problem == TRecordProblem::TooLong) {
        error = "這一列超過 1 MiB（1048576 位元組），沒有讀";
    } else if (record.Problem == TRecordProblem::UnterminatedQuote) {
        error = "引號沒有結束：這一列的欄位一直讀到了輸入的結尾";
    } else if (column_ >= record.Fields.size()) {
        // error is only a view, so the text is kept in a member until the row is written. With 2
        // fields and column_ 4 it speaks of 2 and of field 5.
        message_ =
            "這一列只有" + std::to_string(record.Fields.size()) + "欄，沒有第" + std::to_string(column_ + 1) + "欄";
        error = message_;
    } else {
        input = record.Fields[column_];
        converted = converter_.Convert(input);
        if (!converted) error = converter_.Error();
    }
    if (!converted) Report(inputName_ + LineText(record.Line), error);
    WriteRow(record.Fields, input, converted, error, record.EndsWithCrLf);
}

bool TDateStream::ConvertInput(int fd, const std::string& name) {
    inputName_ = name.empty() ? std::string() : name + ": ";
    // Each input brings its own header row, so this is set anew every time.
    headerPending_ = options_.Header && fieldsRead_;
    TRecordReader reader(options_.CsvInput ? TRecordFormat::Csv
                         : options_.Column ? TRecordFormat::Tsv
                                           : TRecordFormat::Lines,
                         kMaxRecordBytes);
    const TRecordReader::TSink sink = [this](const TRecord& record) { OnRecord(record); };
    for (;;) {
        // Before waiting for input, what is converted goes out.
        out_.Flush();
        errors_.Flush();
        const ssize_t count = read(fd, chunk_.data(), chunk_.size());
        if (count < 0) {
            // A signal interrupted the wait before any data came, so the read is tried again.
            if (errno == EINTR) continue;
            const std::string reason = std::strerror(errno);
            errors_.Buffer() +=
                "lunarconv-cli: " + (name.empty() ? std::string("standard input") : name) + ": " + reason + "\n";
            return false;
        }
        if (count == 0) break;
        reader.Feed({chunk_.data(), static_cast<std::size_t>(count)}, sink);
        if (columnMissing_) break;
    }
    // A last record without a line end may come only now, and it can be the header, so the missing
    // column is tested after this call.
    if (!columnMissing_) reader.Finish(sink);
    if (columnMissing_) {
        errors_.Buffer() += "lunarconv-cli: " + (name.empty() ? std::string("standard input") : name) +
                            ": no column named \"" + options_.Column.value_or(std::string()) + "\" in the header row\n";
        // Cleared so that the next input is read afresh.
        columnMissing_ = false;
        return false;
    }
    return true;
}
