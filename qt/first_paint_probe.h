#pragma once
// For the start-up benchmark: with WINDRAKE_REPORT_FIRST_PAINT=1 in the
// environment, the moment a window has finished its first paint is printed
// to standard output as "first-paint-us <microseconds since the epoch>", and
// the application then quits normally. Without the variable nothing happens.

class QWidget;

namespace windrake::qt {

void ReportFirstPaintIfAsked(QWidget& window);

}  // namespace windrake::qt
