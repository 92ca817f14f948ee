#include "cli/RecordReader.h"

#include <cstring>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

TRecordReader::TRecordReader(TRecordFormat format, std::size_t maxRecordBytes)
    : format_(format), maxRecordBytes_(maxRecordBytes) {}

void TRecordReader::Feed(std::string_view bytes, const TSink& sink) {
    // The byte order mark may arrive split over chunks: its bytes are held back until it is
    // whole (dropped) or not a mark after all (read as they are).
    while (!bomDone_ && !bytes.empty()) {
        if (bytes.front() == kByteOrderMark[bomMatched_]) {
            bytes.remove_prefix(1);
            if (++bomMatched_ == kByteOrderMark.size()) bomDone_ = true, bomMatched_ = 0;
        } else {
            bomDone_ = true;
            const std::size_t held = bomMatched_;
            bomMatched_ = 0;
            FeedBytes(kByteOrderMark.substr(0, held), sink);
        }
    }
    if (!bytes.empty()) FeedBytes(bytes, sink);
}

void TRecordReader::Finish(const TSink& sink) {
    if (!bomDone_) {  // the input was a part of the mark alone
        bomDone_ = true;
        FeedBytes(kByteOrderMark.substr(0, bomMatched_), sink);
    }
    if (format_ == TRecordFormat::Csv) {
        if (pendingCr_) {  // a lone CR at the very end is data: counted, and kept in the field
            pendingCr_ = false;
            CountCsvByte();
            if (!tooLong_) text_ += '\r';
        }
        if (inRecord_) {
            EndCsvField();
            record_.EndsWithCrLf = false;
            EmitCsv(sink);
        }
    } else if (inRecord_) {
        EmitLine(text_, sink);
    }
}

void TRecordReader::FeedBytes(std::string_view bytes, const TSink& sink) {
    if (format_ == TRecordFormat::Csv)
        FeedCsv(bytes, sink);
    else
        FeedLines(bytes, sink);
}

void TRecordReader::StartRecord() {
    inRecord_ = true;
    recordLine_ = line_;
}

void TRecordReader::TakeLinePart(std::string_view part) {
    if (!inRecord_) StartRecord();
    recordBytes_ += part.size();
    // One byte over the bound is held: the CR of a CR LF, which EmitLine does not count.
    if (recordBytes_ > maxRecordBytes_ + 1) {
        tooLong_ = true;
        text_.clear();
    } else {
        text_.append(part);
    }
}

void TRecordReader::FeedLines(std::string_view bytes, const TSink& sink) {
    while (!bytes.empty()) {
        const void* found = std::memchr(bytes.data(), '\n', bytes.size());
        if (!found) {
            TakeLinePart(bytes);
            return;
        }
        const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
        if (!inRecord_ && length <= maxRecordBytes_ + 1) {
            // The whole line is in this chunk: read in place, not copied.
            StartRecord();
            recordBytes_ = length;
            EmitLine(bytes.substr(0, length), sink);
        } else {
            TakeLinePart(bytes.substr(0, length));
            EmitLine(text_, sink);
        }
        ++line_;
        bytes.remove_prefix(length + 1);
    }
}

void TRecordReader::EmitLine(std::string_view line, const TSink& sink) {
    record_.Fields.clear();
    record_.Line = recordLine_;
    record_.EndsWithCrLf = !line.empty() && line.back() == '\r';
    if (record_.EndsWithCrLf) line.remove_suffix(1);
    if (recordBytes_ - (record_.EndsWithCrLf ? 1 : 0) > maxRecordBytes_) tooLong_ = true;
    record_.Problem = tooLong_ ? TRecordProblem::TooLong : TRecordProblem::None;
    if (!tooLong_) {
        if (format_ == TRecordFormat::Tsv) {
            for (std::size_t start = 0;;) {
                const std::size_t tab = line.find('\t', start);
                record_.Fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
                if (tab == std::string_view::npos) break;
                start = tab + 1;
            }
        } else {
            record_.Fields.push_back(line);
        }
    }
    sink(record_);
    text_.clear();
    inRecord_ = tooLong_ = false;
    recordBytes_ = 0;
}

void TRecordReader::EndCsvField() {
    if (!tooLong_) fieldEnds_.push_back(text_.size());
}

void TRecordReader::FeedCsv(std::string_view bytes, const TSink& sink) {
    for (const char c : bytes) {
        if (!inRecord_) StartRecord();
        // A CR is held until the next byte says whether it ends the line (CR LF) or is data.
        if (pendingCr_) {
            pendingCr_ = false;
            if (c == '\n') {  // CR LF ends the record
                EndCsvField();
                record_.EndsWithCrLf = true;
                ++line_;
                EmitCsv(sink);
                continue;
            }
            CountCsvByte();
            if (!tooLong_) text_ += '\r';  // a lone CR is data
            if (state_ == TState::FieldStart) state_ = TState::Unquoted;
        }
        if (c == '\n' && state_ != TState::Quoted) {
            EndCsvField();
            record_.EndsWithCrLf = false;
            ++line_;
            EmitCsv(sink);
            continue;
        }
        // A CR outside quotes is counted once the next byte shows it is data, not the CR of CR LF.
        if (c != '\r' || state_ == TState::Quoted) CountCsvByte();
        if (c == '\n') ++line_;  // within quotes
        char data = c;
        bool isData = false;
        switch (state_) {
            case TState::FieldStart:
            case TState::Unquoted:
                if (c == ',') {
                    EndCsvField();
                    state_ = TState::FieldStart;
                } else if (c == '\r') {
                    pendingCr_ = true;
                } else if (c == '"' && state_ == TState::FieldStart) {
                    state_ = TState::Quoted;
                } else {
                    isData = true;
                    state_ = TState::Unquoted;
                }
                break;
            case TState::Quoted:
                if (c == '"')
                    state_ = TState::QuoteInQuoted;
                else
                    isData = true;
                break;
            case TState::QuoteInQuoted:
                if (c == '"') {  // "" is a quote
                    isData = true;
                    state_ = TState::Quoted;
                } else if (c == ',') {
                    EndCsvField();
                    state_ = TState::FieldStart;
                } else if (c == '\r') {
                    pendingCr_ = true;
                    state_ = TState::Unquoted;
                } else {  // text after the closing quote: kept, as spreadsheets do
                    isData = true;
                    state_ = TState::Unquoted;
                }
                break;
        }
        if (isData && !tooLong_) text_ += data;
    }
}

void TRecordReader::CountCsvByte() {
    if (++recordBytes_ > maxRecordBytes_ && !tooLong_) {
        tooLong_ = true;
        text_.clear();
        fieldEnds_.clear();
    }
}

void TRecordReader::EmitCsv(const TSink& sink) {
    const bool unterminated = state_ == TState::Quoted;
    record_.Fields.clear();
    record_.Line = recordLine_;
    record_.Problem = tooLong_       ? TRecordProblem::TooLong
                      : unterminated ? TRecordProblem::UnterminatedQuote
                                     : TRecordProblem::None;
    if (!tooLong_) {
        std::size_t start = 0;
        for (const std::size_t end : fieldEnds_) {
            record_.Fields.emplace_back(text_.data() + start, end - start);
            start = end;
        }
    }
    sink(record_);
    text_.clear();
    fieldEnds_.clear();
    state_ = TState::FieldStart;
    inRecord_ = tooLong_ = false;
    recordBytes_ = 0;
}

void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(field);
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}
