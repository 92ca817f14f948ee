/*
 * Hands the collected text to the descriptor in as many writes as it takes; once one fails, later
 * text is dropped.
 */
#include "cli/Output.h"

#include <unistd.h>
#include <cerrno>

TOutput::TOutput(int fd) : fd_(fd) { buffer_.reserve(kFlushAt + (std::size_t{64} << 10)); }

TOutput::~TOutput() { Flush(); }

bool TOutput::Flush() {
    const char* data = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0 && !failed_) {
        const ssize_t written = write(fd_, data, left);
        if (written < 0) {
            // A signal interrupted the call before any byte went out.
            if (errno == EINTR) continue;
            failed_ = true;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    buffer_.clear();
    return !failed_;
}
