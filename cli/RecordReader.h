// The records of the command's input, read from bytes that arrive in chunks of any size: one
// date a line, tab-separated fields, or RFC 4180 CSV (quoted fields, commas, quotes and line
// breaks in quotes, CRLF). Standard C++ only, so that a fuzz target drives it alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class TRecordFormat : std::uint8_t {
    Lines,  // the whole line is one field
    Tsv,    // fields between tabs
    Csv,    // RFC 4180
};

enum class TRecordProblem : std::uint8_t {
    None,
    TooLong,            // longer than the reader's bound: its fields are dropped, the reader goes on after it
    UnterminatedQuote,  // the input ended inside a quoted field: the fields as read to the end
};

struct TRecord {
    std::vector<std::string_view> Fields;  // valid until the reader's next call
    std::size_t Line = 0;                  // the line on which the record begins, from 1
    bool EndsWithCrLf = false;             // its line ended with CR LF
    TRecordProblem Problem = TRecordProblem::None;
};

class TRecordReader {
public:
    using TSink = std::function<void(const TRecord&)>;

    // A UTF-8 byte order mark at the very start is left out. A record of more than
    // maxRecordBytes bytes of input (its line break not counted) comes out as TooLong.
    TRecordReader(TRecordFormat format, std::size_t maxRecordBytes);

    // Reads the bytes, giving each record that they complete to the sink.
    void Feed(std::string_view bytes, const TSink& sink);
    // The end of the input: gives the last record if the input did not end with a line break.
    void Finish(const TSink& sink);

private:
    enum class TState : std::uint8_t { FieldStart, Unquoted, Quoted, QuoteInQuoted };

    void FeedBytes(std::string_view bytes, const TSink& sink);
    void FeedLines(std::string_view bytes, const TSink& sink);
    void FeedCsv(std::string_view bytes, const TSink& sink);
    // Adds a part of a line (Lines, Tsv) to the record being read, minding the bound.
    void TakeLinePart(std::string_view part);
    void EmitLine(std::string_view line, const TSink& sink);
    void EmitCsv(const TSink& sink);
    void EndCsvField();
    void CountCsvByte();  // one more byte of the CSV record, minding the bound
    void StartRecord();

    TRecordFormat format_;
    std::size_t maxRecordBytes_;
    std::size_t bomMatched_ = 0;  // bytes of the byte order mark seen at the start
    bool bomDone_ = false;

    std::size_t line_ = 1;         // the line that the next byte is on
    std::size_t recordLine_ = 1;   // the line on which the current record began
    std::size_t recordBytes_ = 0;  // input bytes of the current record
    bool tooLong_ = false;
    bool inRecord_ = false;   // some byte of the current record was read
    bool pendingCr_ = false;  // a CR was read last, outside quotes (CSV)

    std::string text_;                    // the current record's text (Lines, Tsv) or field values (Csv)
    std::vector<std::size_t> fieldEnds_;  // Csv: where each field of text_ ends
    TState state_ = TState::FieldStart;
    TRecord record_;
};

// A field written for CSV output: quoted when it holds a comma, a quote, CR or LF.
void AppendCsvField(std::string& out, std::string_view field);
