// The status the last call of the signal-processing layer left, shared by its source files.
#pragma once

namespace zelt {

// 0 (kNspStatusOk) after success; nspGetErrStatus reads it.
int& NspStatus();

}  // namespace zelt
