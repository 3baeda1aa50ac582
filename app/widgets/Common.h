// Small shared pieces of the widget library: the trace output and the colours of style
// placeholders.
#pragma once

#include <QColor>
#include <QString>

namespace GUI {

// One line on standard output, flushed at once.
void Trace(const QString& line);
// The colour of a style placeholder such as "STYLE_BACKGROUND+2", resolved through the active
// style and read as a hexadecimal number; opaque black with ok = false when it does not parse.
QColor StyleColor(const QString& placeholder, bool* ok = nullptr);

}  // namespace GUI
