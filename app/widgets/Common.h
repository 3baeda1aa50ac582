// Small shared pieces of the widget library: the trace output, the colours of style
// placeholders and the rich-text form of tooltips.
#pragma once

#include <QColor>
#include <QString>

namespace GUI {

// One line on standard output, flushed at once.
void Trace(const QString& line);
// The colour of a style placeholder such as "STYLE_BACKGROUND+2", resolved through the active
// style and read as a hexadecimal number; opaque black with ok = false when it does not parse.
QColor StyleColor(const QString& placeholder, bool* ok = nullptr);
// A tooltip's text in the program's form: a heading-sized paragraph with an empty one below.
// The text goes in as it stands (it may hold markup such as <br/>). Inline, so that libraries
// which do not link the widget library use it too.
inline QString ToolTipHtml(const QString& text) {
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

}  // namespace GUI
