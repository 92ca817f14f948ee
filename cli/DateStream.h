// The command's run over its dates: date arguments, or the records of standard input and
// files read as they arrive, each converted and written at once, so that the first result is
// out before the input ends and memory does not grow with the input.
#pragma once

#include "cli/DateConversion.h"
#include "cli/DatePillars.h"
#include "cli/Options.h"
#include "cli/Output.h"
#include "cli/RecordReader.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The longest record read: a date is short, and a row of a register holds a few fields.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

class TDateStream {
public:
    TDateStream(const TOptions& options, TOutput& out, TOutput& errors);

    // The header row that no input gives ("input" and the result columns), under --header.
    void WriteOwnHeader();
    void ConvertArguments(const std::vector<std::string>& dates);
    // Reads a descriptor to its end; `name` is empty for standard input. False, after a
    // message, when it cannot be read or its header row lacks the named column.
    bool ConvertInput(int fd, const std::string& name);

    bool AnyRowFailed() const { return anyRowFailed_; }

private:
    void OnRecord(const TRecord& record);
    void WriteRow(std::span<const std::string_view> fields, std::string_view input, bool converted,
                  std::string_view error, bool crLf);
    void Report(std::string_view where, std::string_view message);

    const TOptions& options_;
    TOutput& out_;
    TOutput& errors_;
    TDateTimeConverter converter_;
    bool fieldsRead_;         // rows have fields (--csv or --column)
    std::size_t column_ = 0;  // the date's field, from 0
    bool headerPending_ = false;
    bool headerWritten_ = false;
    std::size_t headerWidth_ = 0;  // the fields of the header row written, 0 without one
    bool columnMissing_ = false;
    bool anyRowFailed_ = false;
    std::string inputName_;  // for messages: "" or "FILE: "
    std::string message_;    // reused for messages of the reader's own
    std::vector<char> chunk_;
};
