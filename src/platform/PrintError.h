// The error of every road to a printer or a PDF file.
#pragma once

#include "common/Errors.h"

namespace zelt::platform {

// A printer, the print system or the PDF file failed; the text says which and why.
class EPrinterError : public Error {
  public:
    using Error::Error;
};

}  // namespace zelt::platform
