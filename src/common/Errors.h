// Error classes of the program. Each carries the text the user sees in the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace zelt {

// Base of every error the program raises on purpose.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file could not be opened, read or written.
class EInOutError : public Error {
  public:
    using Error::Error;
};

// A mathematical routine got an argument outside its domain ("Value must be > 0").
class EMathError : public Error {
  public:
    using Error::Error;
};

// What the arithmetic would have trapped as an invalid operation.
class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// What the arithmetic would have trapped as a division by zero.
class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// Memory for a buffer could not be had.
class EOutOfMemory : public Error {
  public:
    using Error::Error;
};

}  // namespace zelt
