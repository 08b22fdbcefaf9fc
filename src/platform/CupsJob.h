// Hands a PDF file to a queue of the CUPS print system, the one Qt's printers live in here.
// Qt's own printer road submits the job at QPainter::end() and drops the print system's answer,
// so a refused job would pass for printed; this road reads the answer.
#pragma once

#include <QString>

#include "platform/PrintTargets.h"

namespace zelt::platform {

// `printer` is a destination name as Qt lists it, "queue" or "queue/instance"; the instance's
// saved options apply. Throws EPrinterError with the print system's reason when no job came of
// it.
void SubmitCupsJob(const QString& printer, const PrintJob& job);

}  // namespace zelt::platform
