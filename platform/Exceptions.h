// The exception classes that the engine and the window raise. Every message is UTF-8.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace Platform {

// Base class of every error the program reports to the user.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text or a date triple that cannot be converted.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The date picker refused a date.
class ECommonCalendarError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace Platform
