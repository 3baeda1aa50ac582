// Alignment search values, the MTB size and the zoom interpolation curve.
#include <cmath>
#include <cstdio>

#include "EngineState.h"
#include "engine/blocks/Tables.h"

// Start-up values. MP_UI_SetAlignQuality(1) writes these same values back to every variable it
// sets, because row 1 of kQualities matches the initial scroll and rotate values here.
int MP_align_mtb_size = 4;
int MP_align_skip_on_no_change = 0;
int MP_align_use_self_congruence = 0;
int MP_align_pass_reduce = 0;
float MP_def_pic_min_equality = 0.2f;
float MP_align_minimum_improvement = 0.00001f;
float MP_def_pic_percentil_for_equal = 0.9999f;
int MP_align_zoom_predict_direction = 0;
float MP_align_scroll_radius = 0.05f;
int MP_align_scroll_abtastrate = 450;
float MP_align_zoom_percent = 0.1f;
int MP_align_zoom_steps = 100;
int MP_align_zoom_centersteps = 5;
int MP_align_zoom_abtastrate = 100;
float MP_align_zoom_centerspan = 1.0f;
float MP_align_rotate_maxangle = 3.0f;
int MP_align_rotate_anglesteps = 60;
int MP_align_rotate_centersteps = 7;
int MP_align_rotate_abtastrate = 120;
float MP_align_rotate_centerspan = 3.0f;
int MP_align_rotate_singleskip = 0;
int MP_align_scroll_limit = 50;
int MP_align_scroll_count = 50;
int MP_align_detail_count = 90;
int MP_align_job_count = 6;
float MP_align_job_threshold = 0.0004f;
int MP_align_sample_count = 100;
int MP_align_rotate_abtastrate_copy = 120;

namespace {
// Zoom curve in fixed point: 256 entries, each from 0 to 16384. All entries stay zero until
// MP_UI_CalcZoomTable fills them.
int g_zoomTable[256] = {};

// The quality presets: the values that differ between qualities 0..4.
struct QualityPreset {
    // Only these six values differ between the rows of kQualities. Every other alignment variable
    // gets the same value at every quality.
    float scrollRadius;
    int scrollAbtastrate;
    float rotateMaxAngle;
    int rotateAngleSteps;
    int rotateCenterSteps;
    int rotateAbtastrate;
};
// Indexed by the clamped quality, so row 1 is also what any out-of-range quality gets.
constexpr QualityPreset kQualities[5] = {
    {0.04f, 300, 2.5f, 50, 6, 100},
    {0.05f, 450, 3.0f, 60, 7, 120},
    {0.06f, 600, 3.5f, 70, 8, 140},
    {0.07f, 750, 4.0f, 80, 9, 160},
    {0.08f, 900, 5.0f, 100, 10, 180},
};

const char* const kDashLine = "----------------------------------------- ";

// Names are left-aligned and padded to 31 characters so the values line up in one column. Lines
// end in \r\n, like the other log output.
void LogInt(const char* name, int v) { std::printf("%-31s: %d\r\n", name, v); }
void LogFloat(const char* name, float v) { std::printf("%-31s: %f\r\n", name, double(v)); }
void LogBlank() { std::printf("\r\n"); }
}  // namespace

void MP_UI_SetAlignMTBSize(int size) {
    // Only 2, 4 and 6 are kept; any other size, for example 3 or 0, becomes 4.
    MP_align_mtb_size = (size == 2 || size == 6) ? size : 4;
    if (MP_UI_GetLogOutput() == 1) std::printf("MP_UI_SetAlignMTBSize: %d\r\n", MP_align_mtb_size);
}

int MP_UI_GetAlignMTBSize() { return MP_align_mtb_size; }

void MP_UI_SetAlignQuality(int quality) {
    // An out-of-range quality, for example 7 or -1, falls back to preset 1, and the log then
    // reports 1.
    if (quality < 0 || quality > 4) quality = 1;
    const QualityPreset& q = kQualities[quality];
    // Every alignment variable except MP_align_mtb_size is rewritten, so values set before this
    // call are lost. The MTB size set by MP_UI_SetAlignMTBSize survives.
    MP_align_skip_on_no_change = 0;
    MP_align_use_self_congruence = 0;
    MP_align_pass_reduce = 0;
    MP_def_pic_min_equality = 0.2f;
    MP_align_minimum_improvement = 0.00001f;
    MP_def_pic_percentil_for_equal = 0.9999f;
    MP_align_zoom_predict_direction = 0;
    MP_align_scroll_radius = q.scrollRadius;
    MP_align_scroll_abtastrate = q.scrollAbtastrate;
    MP_align_zoom_percent = 0.1f;
    MP_align_zoom_steps = 100;
    MP_align_zoom_centersteps = 5;
    MP_align_zoom_abtastrate = 100;
    MP_align_zoom_centerspan = 1.0f;
    MP_align_rotate_maxangle = q.rotateMaxAngle;
    MP_align_rotate_anglesteps = q.rotateAngleSteps;
    MP_align_rotate_centersteps = q.rotateCenterSteps;
    MP_align_rotate_abtastrate = q.rotateAbtastrate;
    MP_align_rotate_centerspan = 3.0f;
    MP_align_rotate_singleskip = 0;
    MP_align_scroll_limit = 50;
    MP_align_scroll_count = 50;
    MP_align_detail_count = 90;
    MP_align_job_count = 6;
    MP_align_job_threshold = 0.0004f;
    MP_align_sample_count = 100;
    // After each call this holds the same value as MP_align_rotate_abtastrate.
    MP_align_rotate_abtastrate_copy = q.rotateAbtastrate;

    // The dump is printed only when log output is exactly 1. The scroll limit, the scroll and
    // detail counts, the job values and the sample count are set above but not printed.
    if (MP_UI_GetLogOutput() != 1) return;
    std::printf("%s\r\n", kDashLine);
    std::printf("Align Quality: %d\r\n", quality);
    std::printf("%s\r\n", kDashLine);
    LogInt("MP_align_mtb_size", MP_align_mtb_size);
    LogInt("MP_align_skip_on_no_change", MP_align_skip_on_no_change);
    LogInt("MP_align_use_self_congruence", MP_align_use_self_congruence);
    LogInt("MP_align_pass_reduce", MP_align_pass_reduce);
    LogBlank();
    LogFloat("MP_def_pic_min_equality", MP_def_pic_min_equality);
    LogFloat("MP_align_minimum_improvement", MP_align_minimum_improvement);
    LogFloat("MP_def_pic_percentil_for_equal", MP_def_pic_percentil_for_equal);
    LogBlank();
    LogInt("MP_align_zoom_predict_direction", MP_align_zoom_predict_direction);
    LogBlank();
    LogFloat("MP_align_scroll_radius", MP_align_scroll_radius);
    LogInt("MP_align_scroll_abtastrate", MP_align_scroll_abtastrate);
    LogBlank();
    LogFloat("MP_align_zoom_percent", MP_align_zoom_percent);
    LogInt("MP_align_zoom_steps", MP_align_zoom_steps);
    LogInt("MP_align_zoom_centersteps", MP_align_zoom_centersteps);
    LogInt("MP_align_zoom_abtastrate", MP_align_zoom_abtastrate);
    LogFloat("MP_align_zoom_centerspan", MP_align_zoom_centerspan);
    LogBlank();
    LogFloat("MP_align_rotate_maxangle", MP_align_rotate_maxangle);
    LogInt("MP_align_rotate_anglesteps", MP_align_rotate_anglesteps);
    LogInt("MP_align_rotate_centersteps", MP_align_rotate_centersteps);
    LogInt("MP_align_rotate_abtastrate", MP_align_rotate_abtastrate);
    LogFloat("MP_align_rotate_centerspan", MP_align_rotate_centerspan);
    LogInt("MP_align_rotate_singleskip", MP_align_rotate_singleskip);
    std::printf("%s\r\n", kDashLine);
}

void MP_UI_CalcZoomTable(int kind) {
    const float pi = 3.14159265358979f;
    // Each entry maps t = i/255 through the curve chosen by kind. Here c is the signed distance
    // from the middle, s its sign, and a that distance scaled to 0..1, so kinds 2 to 6 are
    // symmetric about t = 0.5. For kind 2 at i = 127: c ≈ -0.00196, a ≈ 0.00392, sqrt(a) ≈ 0.0626,
    // d ≈ 0.4687, and the entry is about 7679.
    for (int i = 0; i < 256; ++i) {
        const float t = float(i) / 255.0f;
        const float c = t - 0.5f;
        const float s = c > 0.0f ? 1.0f : (c < 0.0f ? -1.0f : 0.0f);
        const float a = 2.0f * std::fabs(c);
        float d;
        switch (kind) {
            case 1: d = t; break;
            case 2: d = (s * std::sqrt(a) + 1.0f) / 2.0f; break;
            case 3: d = (s * std::pow(a, 0.333f) + 1.0f) / 2.0f; break;
            case 4: d = (std::sin(c * pi) + 1.0f) / 2.0f; break;
            case 5: d = (std::sin(s * std::sqrt(a) * pi / 2.0f) + 1.0f) / 2.0f; break;
            case 6: d = (std::sin(s * std::pow(a, 0.333f) * pi / 2.0f) + 1.0f) / 2.0f; break;
            // An unknown kind leaves the whole table at 0.
            default: d = 0.0f; break;
        }
        // Clamps d to 0..1, and the negated test also turns a NaN into 0. For every kind 1..6 the
        // ends come out as 0 and 16384; for example, kind 4 at i = 0 gives (sin(-pi/2)+1)/2 = 0.
        if (!(d > 0.0f)) d = 0.0f;
        if (d > 1.0f) d = 1.0f;
        g_zoomTable[i] = int(d * 16384.0f);
    }
    // Logged after the table is filled, with the kind as it was passed.
    if (MP_UI_GetLogOutput() == 1) std::printf("MP_UI_CalcZoomTable: %d\r\n", kind);
}

// Returns the table itself, not a copy, so a later MP_UI_CalcZoomTable call changes what earlier
// holders of the pointer read.
const int* MP_GetZoomTable() { return g_zoomTable; }
