// The exposure-series analysis: each picture's mean luminance and its sharpness in the most
// detailed part of the master picture, brightness and sharpness verdicts against the
// neighbours in the series, the report and the switching off of the pictures found faulty.
// Plain records and functions; the main window gathers the pictures and shows the report.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace stacking {

// Every g-th column of every g-th row is sampled: 1 below 1,000,000 pixels, 2 below 5 M,
// 3 below 10 M, 4 below 20 M, else 5.
int SampleStep(int64_t pixels);

// Weighted relative detail of an RGB48 image inside [x0, x1) x [y0, y1), weights from a grey16 map.
float CalcRegionSharpness(const uint16_t* image, const uint16_t* weights, int32_t width, int32_t height,
                          int32_t x0, int32_t x1, int32_t y0, int32_t y1);
// The same with weights for the rows from weightRow0 on only (weights row 0 is picture row
// weightRow0; rows y0..y1 - 1 must be among them).
float RegionSharpness(const uint16_t* image, const uint16_t* weights, int32_t weightRow0, int32_t width,
                      int32_t height, int32_t x0, int32_t x1, int32_t y0, int32_t y1);
// Mean of all samples of a grey16 map (0..65535).
float CalcMono16Mean(const uint16_t* map, int32_t width, int32_t height);
// Weighted edge measure of the whole image; 0 when its work buffer cannot be had.
float CalcWeightedEdgeMeasure(const uint16_t* image, const uint16_t* weights, int32_t width, int32_t height);
// The same two measures cut into row stripes on the engine's pool (stripes 0: one per pool
// thread); the answer does not depend on the stripe count. The mean adds exact integer row sums;
// the edge measure keeps one float per sample, finds the largest g, then adds the row sums in
// row order. Nothing when the edge measure's buffer cannot be had.
double Mono16Mean(const uint16_t* map, int32_t width, int32_t height, int stripes = 0);
std::optional<double> WeightedEdgeMeasure(const uint16_t* image, const uint16_t* weights, int32_t width,
                                          int32_t height, int stripes = 0);

struct SRect {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    bool operator==(const SRect&) const = default;
};
// The window of the 8 x 8 grid of overlapping windows with the largest mean detail (window
// sums from the integral image at the windows' edges); the whole picture when none has detail
// above 0.
SRect MostDetailedRect(const uint16_t* detail, int32_t width, int32_t height);

// The same choice fed with the detail plane a few rows at a time, in any order (each row once):
// the sums at the window edges are added on the engine's pool.
class SDetailWindows {
public:
    SDetailWindows(int32_t width, int32_t height);
    // Picture rows first..end - 1 of the detail plane; detail points at row first.
    void AddRows(const uint16_t* detail, int32_t first, int32_t end);
    SRect Best() const;

private:
    int32_t m_width, m_height;
    int32_t m_r0[8], m_r1[8], m_c0[8], m_c1[8];
    std::vector<int32_t> m_R, m_C;  // edge rows and columns, ascending
    std::vector<uint64_t> m_bands;
};

// Luminance and detail planes of an RGB48 image (engine weights), as the analysis makes them.
// False when the planes cannot be had.
bool MakeAnalysisPlanes(const uint16_t* image, int32_t width, int32_t height, std::vector<uint16_t>& luminance,
                        std::vector<uint16_t>& detail);
// The same planes as work buffers that are written whole, so they are made without being
// filled (filling a 24 MP plane costs as much as computing it) and kept while large enough.
struct SAnalysisPlanes {
    std::unique_ptr<uint16_t[]> luminance, detail;
    size_t capacity = 0;
    int32_t row0 = 0;  // the picture row of the planes' first row
    // The planes of the picture rows first..end - 1 only (whole rows). Each row's values need its
    // neighbour rows: inside the band they are those of the whole planes, except in the band's
    // first and last row where these are not the picture's own edges. False when the memory
    // cannot be had or no row is left.
    bool Make(const uint16_t* image, int32_t width, int32_t height, int32_t first, int32_t end);
    // The planes of the listed picture rows (clamped into the picture) stacked in list order, of
    // the columns left..right - 1 only (planes right - left wide, rows.size() high, row0 0). The
    // block's own first and last column and row are edges as a picture's are.
    bool MakeStacked(const uint16_t* image, int32_t width, int32_t height, const std::vector<int32_t>& rows,
                     int32_t left, int32_t right);
    std::vector<uint16_t> block;  // the RGB48 rows MakeStacked reads

private:
    bool Reserve(size_t pixels);
};

// The most detailed window of a picture (MostDetailedRect of its whole detail plane) from the
// planes made bandRows rows at a time in work: the whole planes are never held. Nothing when
// the memory cannot be had.
std::optional<SRect> MostDetailedRectOf(const uint16_t* image, int32_t width, int32_t height, SAnalysisPlanes& work,
                                        int32_t bandRows = 256);

// RegionSharpness of the window with the detail plane made only where it is read: each sampled
// row with its neighbour rows, across the window's columns and one more column on each side. The same value as from the whole planes. Nothing when the memory
// cannot be had.
std::optional<float> WindowSharpness(const uint16_t* image, int32_t width, int32_t height, const SRect& window,
                                     SAnalysisPlanes& work);

struct SAnalysisThresholds {
    float step = 0.25f;   // sharpness step s
    float dark = 0.02f;   // d
    float bright = 0.9f;  // b
};

// One measured (non-synthetic) picture.
struct SMeasuredPicture {
    int index = 0;        // in the series
    // Kept in double: a luminance of exactly 0.9 is above the single-precision level 0.9f.
    double S = -1.0, L = -1.0;
    bool active = true;
    QString fileName;
    int brightness = 0;   // -2 very dark, -1 dark, 0, 1 bright, 2 very bright
    int sharpness = 0;    // 0, 1 slightly blurred, 2 blurred
};

struct SAnalysisCounts {
    int lc = 0, sc = 0, active = 0, flagged = 0;
};
// Gives the verdicts of the active entries (in place) and counts them.
SAnalysisCounts GiveVerdicts(std::vector<SMeasuredPicture>& list, const SAnalysisThresholds& t = {});

// The report as rich text; tr translates a key in the main window's context. File names are
// escaped.
QString AnalysisReport(const std::vector<SMeasuredPicture>& list, const SAnalysisCounts& counts,
                       const std::function<QString(const char*)>& tr);

// Switching off for action 1 (brightness), 2 (sharpness) or 3 (either): clears `active` of the
// matching entries and switches the one nearest the master back on when none stays active.
// masterIndex: n/2 unless a picture is the master. Returns the series indexes switched off.
std::vector<int> SwitchOffFaulty(std::vector<SMeasuredPicture>& list, int action, int masterIndex);

}  // namespace stacking
