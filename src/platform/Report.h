// The report layer in one include: layouts (data), pages, the painter, the report printer and
// the print and preview road.
//
// A window's report:
//   std::unique_ptr<ReportLayout> layout = <the window's A4 or Letter layout builder>;
//   layout->label("QRLabel1").text = "Trend Analysis";  // items found by objectName
//   layout->memo("QRMemo2").lines = ...;
//   <chart layer>: layout->chart("QRChart1") gets the copy of the window's chart
//   PreviewReport(*layout);   or   PrintReport(*layout, this);
// The layout is freed when `layout` leaves scope, also when printing throws.
#pragma once

#include "platform/PrintTargets.h"
#include "platform/ReportLayout.h"
#include "platform/ReportOutput.h"
#include "platform/ReportPages.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPrinter.h"
#include "platform/ReportPrinting.h"
