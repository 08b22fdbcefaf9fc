// Why a recording could not be read. The message is the text the user sees.
#pragma once

#include "common/Errors.h"

namespace zelt {

class ImportError : public Error {
  public:
    enum class Kind { NotThisFormat, Capacity, TooFewBeats, NoParameters, Unreadable };
    ImportError(Kind kind, const std::string& message, long line = 0)
        : Error(message), kind_(kind), line_(line) {}
    Kind kind() const { return kind_; }
    // 1-based line of the file where the problem was found; 0 when it concerns the whole file.
    long line() const { return line_; }

  private:
    Kind kind_;
    long line_;
};

}  // namespace zelt
