// Error classes of the signal analysis components. Each carries its message as raised.
#pragma once

#include "common/Errors.h"

namespace zelt {

// An analysis ran without the measuring point it needs ("MPoint = nil").
class EMPointIsNil : public Error {
  public:
    using Error::Error;
};

// A window table or a setting could not be computed ("AmpltAnalysis.SetTimeWindow").
class EFloatingPointErr : public Error {
  public:
    using Error::Error;
};

// A single-frequency value was asked for before any analysis ("Goertz not initalized!").
class ENotInitialized : public Error {
  public:
    using Error::Error;
};

// The time signal to analyse holds no samples.
class EDataLengthIsZero : public Error {
  public:
    using Error::Error;
};

// A point, signal or setting that the analysis cannot use.
class EInvalidParameter : public Error {
  public:
    using Error::Error;
};

// The time signal to analyse has no duration.
class ESampleTimeIsZero : public Error {
  public:
    using Error::Error;
};

// The signal generator got an entry it cannot use.
class EEntryInvalid : public Error {
  public:
    using Error::Error;
};

}  // namespace zelt
