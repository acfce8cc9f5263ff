#pragma once
// Error kinds of the number text forms and the arithmetic. The hierarchy is
// part of the contract: the window's error report catches `Exception`, and
// callers may single out `EMathError` for arithmetic faults.

#include <exception>
#include <string>
#include <string_view>

namespace windrake {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// StrictInteger's rejection of a text: "'<text>' is not a valid integer value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError NotAnInteger(std::string_view text);
};

class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// Underflow is silent everywhere; the kind exists so that the hierarchy is
// complete for callers that name it.
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};

}  // namespace windrake
