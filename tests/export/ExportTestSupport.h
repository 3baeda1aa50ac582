// Shared pieces of the writer tests: a written file read back as FreeImage gives it.
#pragma once

#include <FreeImage.h>

#include <QString>
#include <string>

inline FIBITMAP* LoadWritten(const QString& file) {
    const std::string f = file.toStdString();
    return FreeImage_Load(FreeImage_GetFileType(f.c_str(), 0), f.c_str(), 0);
}
