// Shared pieces of the output tests: a QApplication for the widget cases, a recording save
// report, small float and RGB48 pictures, and exiv2 reads of a saved file.
#pragma once

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QString>
#include <string>
#include <vector>

#include "mainwindow/output/ResultSavers.h"

void EnsureTestApp();

// Frees the bitmap at the end of a scope.
struct Bitmap {
    FIBITMAP* bmp;
    explicit Bitmap(FIBITMAP* b) : bmp(b) {}
    ~Bitmap() {
        if (bmp) FreeImage_Unload(bmp);
    }
};


struct SReport {
    int step;
    QString text;
    int level;
    float progress;  // -1 for a plain text
};

class CRecordingReport : public Output::ISaveReport {
public:
    void Message(int step, const QString& text, int level, float progress) override {
        entries.push_back({step, text, level, progress});
    }
    void Text(int step, const QString& text, int level) override { entries.push_back({step, text, level, -1.0f}); }
    std::vector<SReport> entries;
};

// The value of one exiv2 key in the file ("" when absent).
std::string ExivValue(const std::string& path, const std::string& key);
