#include "docks/postprocessing/Significance.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/core/TaskPool.h"

namespace Significance {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

int StripesOf(int stripes, int rows) {
    const int n = stripes > 0 ? stripes : std::max(1, MP_MT_PoolThreadCount());
    return std::clamp(n, 1, std::max(1, rows));
}

struct SWeightJob {
    const uint16_t* map;
    int width;
    uint64_t* rowSums;
};

void WeightRows(TaskFuncParams t) {
    auto* job = static_cast<SWeightJob*>(t.data);
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* row = job->map + int64_t(y) * job->width;
        uint64_t sum = 0;
        for (int x = 0; x < job->width; ++x) sum += row[x];
        job->rowSums[y] = sum;
    }
}

struct SContentJob {
    const uint16_t* rgb;
    const uint16_t* weight;
    int width, height, step, columns;
    float* gradient;      // one per sample, sample rows one after the other
    double* rowSums;      // one per sample row
    float maxGradient;
};

inline int Sum3(const uint16_t* rgb, int width, int x, int y) {
    const uint16_t* p = rgb + (int64_t(y) * width + x) * 3;
    return int(p[0]) + int(p[1]) + int(p[2]);
}

void GradientRows(TaskFuncParams t) {
    auto* job = static_cast<SContentJob*>(t.data);
    for (int r = t.y0; r < t.y1; ++r) {
        const int y = r * job->step;
        const int ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, job->height - 1)};
        for (int c = 0; c < job->columns; ++c) {
            const int x = c * job->step;
            const int xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, job->width - 1)};
            const int centre = Sum3(job->rgb, job->width, x, y);
            int g = 0;
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i)
                    if (i != 1 || j != 1) g += std::abs(Sum3(job->rgb, job->width, xs[i], ys[j]) - centre);
            job->gradient[int64_t(r) * job->columns + c] = float(g);
        }
    }
}

void WeightedRows(TaskFuncParams t) {
    auto* job = static_cast<SContentJob*>(t.data);
    for (int r = t.y0; r < t.y1; ++r) {
        const int y = r * job->step;
        double sum = 0.0;
        for (int c = 0; c < job->columns; ++c) {
            const int x = c * job->step;
            const double ratio = job->gradient[int64_t(r) * job->columns + c] / job->maxGradient;
            sum += std::pow(ratio, 0.125) * job->weight[int64_t(y) * job->width + x];
        }
        job->rowSums[r] = sum;
    }
}

}  // namespace

double Threshold(int counted) { return 655.35 / std::max(1.0, std::sqrt(double(counted))); }

double WeightMeasure(const uint16_t* map, int width, int height, int stripes) {
    if (!map || width <= 0 || height <= 0) return 0.0;
    std::vector<uint64_t> rowSums(size_t(height), 0);
    SWeightJob job{map, width, rowSums.data()};
    TaskFuncParams task;
    task.data = &job;
    MP_MT_RunStripes(&WeightRows, task, height, StripesOf(stripes, height));
    uint64_t total = 0;
    for (uint64_t s : rowSums) total += s;
    return double(total) / (double(width) * double(height));
}

int SampleStep(int64_t pixels) {
    if (pixels < 1000000) return 1;
    if (pixels < 5000000) return 2;
    if (pixels < 10000000) return 3;
    if (pixels < 20000000) return 4;
    return 5;
}

std::optional<double> ContentMeasure(const uint16_t* rgb48, const uint16_t* weight, int width,
                                     int height, int stripes) {
    if (!rgb48 || !weight || width <= 0 || height <= 0) return 0.0;
    const int step = SampleStep(int64_t(width) * height);
    const int columns = (width + step - 1) / step;
    const int rows = (height + step - 1) / step;
    std::unique_ptr<float[]> gradient(new (std::nothrow) float[size_t(columns) * size_t(rows)]);
    std::unique_ptr<double[]> rowSums(new (std::nothrow) double[size_t(rows)]);
    if (!gradient || !rowSums) return std::nullopt;
    SContentJob job{rgb48, weight, width, height, step, columns, gradient.get(), rowSums.get(), 0.f};
    TaskFuncParams task;
    task.data = &job;
    const int n = StripesOf(stripes, rows);
    MP_MT_RunStripes(&GradientRows, task, rows, n);
    float largest = *std::max_element(gradient.get(), gradient.get() + size_t(columns) * rows);
    job.maxGradient = largest > 0.f ? largest : 0.001f;
    MP_MT_RunStripes(&WeightedRows, task, rows, n);
    double total = 0.0;
    for (int r = 0; r < rows; ++r) total += rowSums[size_t(r)];
    return total / std::max(1.0, double(columns) * double(rows));
}

SResult RunCheck(IHost& host) {
    SResult result;
    const std::vector<IHost::SPicture> pictures = host.Pictures();
    for (const IHost::SPicture& p : pictures) result.counted += p.counted ? 1 : 0;
    result.threshold = Threshold(result.counted);
    const double T = result.threshold;

    const int method = host.Ask(Tr("Methode auswählen?"), Tr("Methode auswählen?"),
                                Tr("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"),
                                {Tr("Gewichtsbasiert"), Tr("Inhaltsbasiert"), Tr("Abbrechen")});
    if (method != eWeight && method != eContent) return result;
    result.method = method;

    std::vector<double> measures(pictures.size(), 65535.0);
    const int total = int(pictures.size());
    for (int i = 0; i < total; ++i) {
        if (pictures[size_t(i)].counted) {
            const std::optional<double> m = host.Measure(i, EMethod(method));
            if (!m) {
                // Without its buffer the measure would call the picture unused: stop instead.
                result.outOfMemory = true;
                host.TellOutOfMemory();
                return result;
            }
            measures[size_t(i)] = *m;
            const double weightValue = method == eWeight ? *m : 65535.0;
            const double contentValue = method == eContent ? *m : 65535.0;
            QString line = QString::asprintf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", i + 1,
                                             weightValue, contentValue, *m, T);
            if (T > *m) {
                line += " (*) " + pictures[size_t(i)].fileName;
                result.unused.push_back(i);
            }
            host.Trace(line);
        }
        host.Progress(37, double(i + 1) / double(total));
    }

    const int unused = int(result.unused.size());
    if (unused == 0) {
        host.Tell(Tr("Keine ungenutzten Bilder gefunden"),
                  Tr("Es konnten keine ungenutzten Bilder gefunden werden."));
        return result;
    }
    const bool one = unused == 1;
    const QString text = one ? Tr("Ungenutztes Bild entfernen?") : Tr("Ungenutzte Bilder entfernen?");
    QString informative =
        one ? Tr("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")
            : Tr("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?");
    // A translation may name the counts: %1 unused pictures of %2.
    if (informative.contains("%1")) informative = informative.arg(unused);
    if (informative.contains("%1") || informative.contains("%2")) informative = informative.arg(total);
    if (host.Ask(text, text, informative, {Tr("Entfernen"), Tr("Abbrechen")}) != 0) return result;

    host.SetUndoPoint();
    for (int i = total - 1; i >= 0; --i) {
        if (!pictures[size_t(i)].counted) continue;
        if (measures[size_t(i)] < T) {
            host.Detach(i);
            result.removed.push_back(i);
            host.Progress(38, double(result.removed.size()) / double(unused));
        } else {
            result.keep << pictures[size_t(i)].filePath;
        }
    }
    host.Recalculate();

    const QString reload = Tr("Reduzierte Bildasequenz laden?");
    if (host.Ask(reload, reload, Tr("Wollen Sie die reduzierte Bildsequenz erneut einladen?"),
                 {Tr("Neu Laden"), Tr("Nicht neu laden")}) == 0) {
        host.Reload(result.keep);
        result.reloaded = true;
    }
    return result;
}

}  // namespace Significance
