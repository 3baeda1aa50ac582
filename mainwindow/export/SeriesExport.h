// Series out of the program: every picture of the exposure series as its own TIFF with its
// fusion weight as alpha, and a synthetic exposure series made from one picture by gamma or by
// the exposure operator. Both run on a worker thread (no widget; the options come as records)
// and answer the files they wrote, in order.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/MP_Params.h"
#include "mainwindow/export/ResultWriter.h"
#include "mainwindow/output/ResultSavers.h"

namespace Export {

// One picture of a series at the export size.
struct SSeriesPicture {
    const uint16_t* image = nullptr;   // RGB48
    const uint16_t* weight = nullptr;  // fusion weight a pixel (null: none)
    const int16_t* adjust = nullptr;   // signed correction added to the weight (null: none)
};

// Writes picture i to NumberedFileName(target, i + 1): ".tif" 8 bits, ".tiff" 16 bits a channel,
// alpha opaque for the first picture and weight + adjustment (clamped) for the others, the
// master's metadata. A picture that cannot be written is reported and left out of the answer;
// the export goes on with the next. progress gets (i + 1) / count after picture i.
QStringList ExportSeriesPictures(const QString& target, const std::vector<SSeriesPicture>& pictures, int width,
                                 int height, const QString& masterPath, int seriesMasterDpi,
                                 Output::ISaveReport& report, const std::function<void(float)>& progress = {});

// The four ranges of a synthetic series: gamma of the first and of the last file, EV range.
struct SSyntheticRange {
    const char* label;
    float gammaFirst;
    float gammaLast;
    int ev;
};
const std::array<SSyntheticRange, 4>& SyntheticRanges();

// Gamma of file i of n: t = i / (n - 1), s = sqrt(t), (1 - s) first + s last (32-bit float).
float SyntheticGamma(int i, int n, const SSyntheticRange& range);
// 65536 entries: int((j / 65535) ^ g x 65535).
std::vector<uint16_t> GammaTable(float gamma);
// The exposure operator's slider for file i of n over an EV range: 0.5 - R/20 ... 0.5 + R/20.
float SyntheticExposureParameter(int i, int n, int ev);
// The operator's parameter record for that slider value: fine adjustment neutral, layer blend 0
// at 100 %, no selection, the engine's luminance weights, kernel exponent and loop step.
MP_Params SyntheticExposureParams(float parameter);

enum class ESyntheticMethod { eExposure, eGamma };

// Runs a kernel by name from src into dst (6 bytes a pixel on both sides); the engine's code.
using KernelCall = std::function<int32_t(const char* name, int32_t width, int32_t height, uint16_t* src,
                                         uint16_t* dst, MP_Params* params)>;

// Writes n files NumberedFileName(target, 1..n) from the RGB48 picture through the result
// writer. Without memory for the output buffer nothing is written and the memory message is
// reported. progress gets (i + 1) / n after file i.
QStringList WriteSyntheticSeries(const uint16_t* source, int width, int height, const QString& target, int n,
                                 ESyntheticMethod method, const SSyntheticRange& range, const KernelCall& runKernel,
                                 const SWriterOptions& options, Output::ISaveReport& report,
                                 const std::function<void(float)>& progress = {});

}  // namespace Export
