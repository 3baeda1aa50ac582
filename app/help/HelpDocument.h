// The short user guide shipped as PDF beside the program ("help/quietrahelp3_<locale>.pdf"),
// written at build time from the guide's HTML text of each language.
#pragma once

#include <QString>

namespace Help {

// Lays out the HTML text on A4 pages and writes it as PDF to path (through a temporary file,
// so a failed write keeps an older guide). False, with the reason in error, on failure.
bool WriteHelpPdf(const QString& html, const QString& path, QString* error = nullptr);

}  // namespace Help
