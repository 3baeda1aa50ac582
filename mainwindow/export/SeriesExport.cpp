/*
 * Writes a series to numbered files in two ways. The first saves each exposure picture with its
 * weight through Output::SaveExposureWithWeight. The second derives a synthetic series from one
 * RGB48 picture, either through a gamma lookup table or by running the exposure kernel with a
 * parameter record. Both loops print each name to stdout, list only the files written without
 * error, and call progress after each file. The synthetic path reuses one output buffer, so each
 * file is written before the next one overwrites it.
 */
#include "mainwindow/export/SeriesExport.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>
#include <cstring>
#include <iostream>
#include <new>

#include "engine/core/EngineState.h"
#include "mainwindow/export/SendTo.h"

namespace Export {

namespace {

// Passes everything on and notes whether an error (level 2) came by.
class CErrorNotingReport : public Output::ISaveReport {
public:
    // Forwards everything to the wrapped report unchanged. One instance is made per picture, so a
    // failure does not carry over into the next picture's result.
    explicit CErrorNotingReport(Output::ISaveReport& next) : m_next(next) {}
    void Message(int step, const QString& text, int level, float progress) override {
        // Any level of 2 or higher counts as failure; progress calls never do.
        failed |= level >= 2;
        m_next.Message(step, text, level, progress);
    }
    void Text(int step, const QString& text, int level) override {
        failed |= level >= 2;
        m_next.Text(step, text, level);
    }
    void Progress(int step, float progress) override { m_next.Progress(step, progress); }
    bool failed = false;

private:
    Output::ISaveReport& m_next;
};

}  // namespace

QStringList ExportSeriesPictures(const QString& target, const std::vector<SSeriesPicture>& pictures, int width,
                                 int height, const QString& masterPath, int seriesMasterDpi,
                                 Output::ISaveReport& report, const std::function<void(float)>& progress) {
    QStringList written;
    const int count = int(pictures.size());
    for (int i = 0; i < count; ++i) {
        const QString name = NumberedFileName(target, i + 1);
        CErrorNotingReport noting(report);
        const SSeriesPicture& p = pictures[size_t(i)];
        // Negative sizes clamp to 0 before the unsigned conversion. i > 0 separates the first
        // picture, which gets opaque alpha, from the weighted ones.
        Output::SaveExposureWithWeight(name, p.image, p.weight, reinterpret_cast<const short*>(p.adjust),
                                       unsigned(std::max(width, 0)), unsigned(std::max(height, 0)), i > 0,
                                       masterPath, seriesMasterDpi, noting);
        std::cout << "Exportiere " << name.toStdString() << std::endl;
        // A picture whose save reported an error is left out, but the loop goes on with the next.
        if (!noting.failed) written << QDir::toNativeSeparators(name);
        if (progress) progress(float(i + 1) / float(count));
    }
    return written;
}

const std::array<SSyntheticRange, 4>& SyntheticRanges() {
    // Each row holds a label, the first and last gamma, and the EV half-range that the label shows
    // as plus and minus.
    static const std::array<SSyntheticRange, 4> ranges = {{
        {"(-1 .. 0 EV .. +1)", 2.0f, 0.5f, 1},
        {"(-2 .. 0 EV .. +2)", 3.0f, 0.35f, 2},
        {"(-4 .. 0 EV .. +4)", 4.0f, 0.25f, 4},
        {"(-6 .. 0 EV .. +6)", 6.0f, 0.12f, 6},
    }};
    return ranges;
}

float SyntheticGamma(int i, int n, const SSyntheticRange& range) {
    // With one file, t is 0 and the file uses gammaFirst. Example: row 2 (3.0 to 0.35), n = 5, i =
    // 1 gives t = 0.25 and s = 0.5, so the gamma is 1.675.
    const float t = n > 1 ? float(i) / float(n - 1) : 0.0f;
    const float s = std::sqrt(t);
    return (1.0f - s) * range.gammaFirst + s * range.gammaLast;
}

std::vector<uint16_t> GammaTable(float gamma) {
    std::vector<uint16_t> table(65536);
    // j / 65535 maps the index onto 0..1. The result is capped at 65535 and then truncated: gamma
    // 2 at j = 32768 gives 16384.
    const float step = 1.0f / 65535.0f;
    for (int j = 0; j < 65536; ++j) {
        const float v = float(j) * step;
        table[size_t(j)] = uint16_t(std::min(65535.0f, std::pow(v, gamma) * 65535.0f));
    }
    return table;
}

float SyntheticExposureParameter(int i, int n, int ev) {
    // A single file gets t = 0.5, the middle of the range. Example: ev 4 and n = 3 give 0.3, 0.5
    // and 0.7.
    const float t = n > 1 ? float(i) / float(n - 1) : 0.5f;
    return (0.5f - float(ev) / 20.0f) + (float(ev) / 10.0f) * t;
}

MP_Params SyntheticExposureParams(float parameter) {
    MP_Params p;
    // Zeroing the record first leaves every field not set below at 0.
    std::memset(&p, 0, sizeof(p));
    p.previewscalingfactor = 1.0f;  // the picture at its own size
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();
    p.p[0][0] = parameter;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    return p;
}

QStringList WriteSyntheticSeries(const uint16_t* source, int width, int height, const QString& target, int n,
                                 ESyntheticMethod method, const SSyntheticRange& range, const KernelCall& runKernel,
                                 const SWriterOptions& options, Output::ISaveReport& report,
                                 const std::function<void(float)>& progress) {
    QStringList written;
    if (!source || width <= 0 || height <= 0 || n <= 0) return written;
    // source must hold this many values. The gamma branch uses each source sample directly as a
    // table index.
    const size_t samples = size_t(width) * size_t(height) * 3;
    std::vector<uint16_t> out;
    try {
        // On allocation failure the memory message is reported and nothing is written.
        out.resize(samples);
    } catch (const std::bad_alloc&) {
        report.Text(kSaveStep, QCoreApplication::translate("ZyrMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
        return written;
    }
    for (int i = 0; i < n; ++i) {
        const QString name = NumberedFileName(target, i + 1);
        if (method == ESyntheticMethod::eGamma) {
            const float g = SyntheticGamma(i, n, range);
            std::printf("Creating Gamma: %f \r\n", double(g));
            const std::vector<uint16_t> table = GammaTable(g);
            for (size_t k = 0; k < samples; ++k) out[k] = table[source[k]];
        } else {
            const float p = SyntheticExposureParameter(i, n, range.ev);
            // The printed EV inverts the parameter mapping: 0.3 prints -4.
            std::printf("Creating EV: %f -> param: %f \r\n", double((p - 0.5f) * 2.0f * 10.0f), double(p));
            MP_Params params = SyntheticExposureParams(p);
            // The kernel reads source and fills out. A failing kernel ends the series, and the
            // files already written are returned.
            const int32_t code = runKernel("MP_calcPixelExposureValue", width, height,
                                           const_cast<uint16_t*>(source), out.data(), &params);
            if (code != MP_SUCCESS) {
                report.Text(kSaveStep, QCoreApplication::translate("ZyrMainWindow", "Das Ergebnisbild konnte nicht berechnet werden."), 2);
                return written;
            }
        }
        CErrorKeepingReport keeping(report);
        const EWriteStatus status =
            SaveImageToFile(name, {out.data(), width, height, nullptr}, std::nullopt, options, nullptr, QString(), keeping);
        std::cout << "Exportiere " << name.toStdString() << std::endl;
        // The list holds the target file ResultTargetFile gives for the name, only for writes that
        // returned Ok.
        if (status == EWriteStatus::Ok) written << QDir::toNativeSeparators(ResultTargetFile(name));
        if (progress) progress(float(i + 1) / float(n));
    }
    return written;
}

}  // namespace Export
