// Output through one large buffer, written to a file descriptor when it fills and whenever
// the command is about to wait for input.
#pragma once

#include <cstddef>
#include <string>

class TOutput {
public:
    explicit TOutput(int fd);
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;
    ~TOutput();

    std::string& Buffer() { return buffer_; }
    void FlushIfFull() {
        if (buffer_.size() >= kFlushAt) Flush();
    }
    // Writes the buffer out; false (and remembered) when the descriptor took it not.
    bool Flush();
    bool Failed() const { return failed_; }

private:
    static constexpr std::size_t kFlushAt = std::size_t{1} << 20;
    int fd_;
    bool failed_ = false;
    std::string buffer_;
};
