// The two portrait reports of the trend window on A4 and Letter: the graphs report
// (TTrendQRForm, TTrendQRLForm) with both charts over the coefficients of the whole record and
// the range in QRMemo2, and the coefficient table of the segments (TTrendQR2Form,
// TTrendQR2LForm) in QRMemo1, which runs on over as many pages as it needs.
#pragma once

#include <memory>

#include "platform/ReportLayout.h"

namespace zelt {

std::unique_ptr<platform::ReportLayout> TTrendQRForm();
std::unique_ptr<platform::ReportLayout> TTrendQRLForm();
std::unique_ptr<platform::ReportLayout> TTrendQR2Form();
std::unique_ptr<platform::ReportLayout> TTrendQR2LForm();

}  // namespace zelt
