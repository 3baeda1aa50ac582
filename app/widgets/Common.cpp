/*
 * Trace writes lines to standard output, and StyleColor turns a style placeholder into an opaque
 * colour by resolving it through the active style and reading the result as hexadecimal.
 */
#include "app/widgets/Common.h"

#include <cstdio>

#include "app/Style.h"

namespace GUI {

void Trace(const QString& line) {
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QColor StyleColor(const QString& placeholder, bool* ok) {
    bool parsed = false;
    // A resolved value such as "80FF00" becomes 0x80FF00, and OR with 0xFF000000 makes it fully
    // opaque.
    const uint value = ActiveStyle().ReplaceStylePlaceholders(placeholder).toUInt(&parsed, 16);
    if (ok) *ok = parsed;
    return parsed ? QColor::fromRgb(QRgb(value | 0xFF000000u)) : QColor(Qt::black);
}

}  // namespace GUI
