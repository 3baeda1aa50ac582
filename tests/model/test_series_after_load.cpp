// The processing after a load, end to end on a real photograph: three pictures made from one
// sample photograph (the original, a copy shifted by a few pixels with one object moved, a copy
// turned slightly) are loaded from files with the alignment on; the series comes out aligned
// with previews, the moved object is marked by the de-ghosting, and an alignment that cannot run
// still leaves previews of the unaligned pictures and says why. The step list itself (which
// steps run for which options) is checked with scripted searches.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <map>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "SeriesTestUtil.h"
#include "engine/core/EngineState.h"
#include "engine/blocks/Lut.h"
#include "model/SeriesAlign.h"
#include "model/WorkerThreads.h"

namespace {

const char* kPhoto = "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";

// The photograph as RGB samples 0..65535, rows top to bottom.
struct Photo {
    int w = 0, h = 0;
    std::vector<float> rgb;
    float At(float x, float y, int c) const {  // bilinear, edges clamped
        x = std::clamp(x, 0.0f, float(w - 1));
        y = std::clamp(y, 0.0f, float(h - 1));
        const int x0 = std::min(int(x), w - 2), y0 = std::min(int(y), h - 2);
        const float fx = x - float(x0), fy = y - float(y0);
        auto p = [&](int xx, int yy) { return rgb[(size_t(yy) * size_t(w) + size_t(xx)) * 3 + size_t(c)]; };
        return (p(x0, y0) * (1 - fx) + p(x0 + 1, y0) * fx) * (1 - fy) +
               (p(x0, y0 + 1) * (1 - fx) + p(x0 + 1, y0 + 1) * fx) * fy;
    }
};

bool ReadPhoto(Photo& photo) {
    FIBITMAP* b = FreeImage_Load(FIF_PNG, kPhoto, 0);
    if (!b) return false;
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(b);
    FreeImage_Unload(b);
    if (!rgb) return false;
    photo.w = int(FreeImage_GetWidth(rgb));
    photo.h = int(FreeImage_GetHeight(rgb));
    photo.rgb.resize(size_t(photo.w) * size_t(photo.h) * 3);
    for (int y = 0; y < photo.h; ++y) {
        const BYTE* row = FreeImage_GetScanLine(rgb, photo.h - 1 - y);  // FreeImage: bottom up
        for (int x = 0; x < photo.w; ++x) {
            const size_t o = (size_t(y) * size_t(photo.w) + size_t(x)) * 3;
            photo.rgb[o + 0] = float(row[x * 3 + FI_RGBA_RED]) * 257.0f;
            photo.rgb[o + 1] = float(row[x * 3 + FI_RGBA_GREEN]) * 257.0f;
            photo.rgb[o + 2] = float(row[x * 3 + FI_RGBA_BLUE]) * 257.0f;
        }
    }
    FreeImage_Unload(rgb);
    return true;
}

// Writes a 16-bit PNG whose pixel (x, y) is the photograph at map(x, y).
template <class Map>
bool WriteFrame(const Photo& photo, const std::string& path, float gain, Map map) {
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, photo.w, photo.h);
    if (!b) return false;
    for (int y = 0; y < photo.h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, photo.h - 1 - y));
        for (int x = 0; x < photo.w; ++x) {
            float sx = 0, sy = 0;
            map(float(x), float(y), sx, sy);
            auto sample = [&](int c) {
                return WORD(std::lround(std::min(65535.0f, photo.At(sx, sy, c) * gain)));
            };
            row[x].red = sample(0);
            row[x].green = sample(1);
            row[x].blue = sample(2);
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, b, path.c_str(), 0) != 0;
    FreeImage_Unload(b);
    return ok;
}

// The worked series. The shifted frame shows the photograph moved by (kDx, kDy) pixels, with
// the 48 x 48 block at (kObjX, kObjY) of the original (the astronaut's flag patch) carried to
// (kObjToX, kObjToY); the turned frame shows it turned by kAngle degrees about its centre.
constexpr float kDx = 5.0f, kDy = -3.0f;
constexpr float kAngle = 1.0f;
constexpr float kGainA = 1.0f, kGainB = 1.0f, kGainC = 1.0f;
constexpr int kObj = 48, kObjX = 400, kObjY = 40, kObjToX = 60, kObjToY = 400;

struct Series3 {
    QTemporaryDir dir;
    Photo photo;
    std::vector<QString> paths;
    bool Make() {
        if (!dir.isValid() || !ReadPhoto(photo) || photo.w < 500 || photo.h < 500) return false;
        const std::string d = dir.path().toStdString();
        paths = {dir.filePath("A.png"), dir.filePath("B.png"), dir.filePath("C.png")};
        const float cx = float(photo.w - 1) / 2.0f, cy = float(photo.h - 1) / 2.0f;
        const float a = kAngle * float(M_PI) / 180.0f;
        bool ok = WriteFrame(photo, d + "/A.png", kGainA, [](float x, float y, float& sx, float& sy) {
            sx = x;
            sy = y;
        });
        ok = ok && WriteFrame(photo, d + "/B.png", kGainB, [](float x, float y, float& sx, float& sy) {
            sx = x - kDx;
            sy = y - kDy;
            // The moved object: the block shows what the original holds at (kObjX, kObjY).
            if (x >= kObjToX && x < kObjToX + kObj && y >= kObjToY && y < kObjToY + kObj) {
                sx = x - kObjToX + kObjX;
                sy = y - kObjToY + kObjY;
            }
        });
        ok = ok && WriteFrame(photo, d + "/C.png", kGainC, [&](float x, float y, float& sx, float& sy) {
            const float u = x - cx, v = y - cy;  // inverse turn
            sx = cx + u * std::cos(a) + v * std::sin(a);
            sy = cy - u * std::sin(a) + v * std::cos(a);
        });
        return ok;
    }
    std::vector<SLoadItem> Items() const {
        std::vector<SLoadItem> items(3);
        for (size_t i = 0; i < 3; ++i) items[i].path = paths[i];
        return items;
    }
};

// The local shift (sx, sy) that brings the window of `moved` at (x0, y0) onto `reference`:
// moved(x, y) ~ reference(x - sx, y - sy). Green samples, whole-pixel search within +-r, then a
// parabola through the neighbours of the best match in each direction.
void LocalShift(const uint16_t* reference, const uint16_t* moved, int w, int x0, int y0, int size,
                int r, float& sx, float& sy) {
    auto green = [w](const uint16_t* p, int x, int y) { return double(p[(size_t(y) * size_t(w) + size_t(x)) * 3 + 1]); };
    // The pictures differ in exposure by a few per cent: the reference is scaled to the window's
    // mean first.
    double sm = 0, sr = 0;
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x) sm += green(moved, x, y), sr += green(reference, x, y);
    const double gain = sr > 0 ? sm / sr : 1.0;
    auto sad = [&](int dx, int dy) {
        double s = 0;
        for (int y = y0; y < y0 + size; ++y)
            for (int x = x0; x < x0 + size; ++x)
                s += std::abs(green(moved, x, y) - gain * green(reference, x - dx, y - dy));
        return s;
    };
    int bx = 0, by = 0;
    double best = sad(0, 0);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const double s = sad(dx, dy);
            if (s < best) best = s, bx = dx, by = dy;
        }
    auto vertex = [](double m, double c, double p) {
        const double d = m - 2 * c + p;
        return d > 0 ? float(0.5 * (m - p) / d) : 0.0f;
    };
    sx = float(bx) + vertex(sad(bx - 1, by), best, sad(bx + 1, by));
    sy = float(by) + vertex(sad(bx, by - 1), best, sad(bx, by + 1));
}

// The residual shifts of a picture against the master in five windows away from the borders
// and from the moved object: the centre first, then the four corners.
struct Residual {
    float centre = 0, mean = 0, largest = 0;
};
Residual Shifts(const CExposure* master, const CExposure* e) {
    const int w = master->m_iWidth, h = master->m_iHeight;
    const int size = 48, r = 8;
    const int xs[] = {w / 2 - size / 2, 140, w - 140 - size, 140, w - 140 - size};
    const int ys[] = {h / 2 - size / 2, 140, 140, h - 140 - size, h - 140 - size};
    Residual out;
    float mx = 0, my = 0;
    for (int i = 0; i < 5; ++i) {
        float sx = 0, sy = 0;
        LocalShift(master->m_pImage, e->m_pImage, w, xs[i], ys[i], size, r, sx, sy);
        const float d = std::hypot(sx, sy);
        if (i == 0) out.centre = d;
        out.largest = std::max(out.largest, d);
        mx += sx / 5.0f;
        my += sy / 5.0f;
    }
    out.mean = std::hypot(mx, my);
    return out;
}

// The mean magnitude of an adjustment map over a block.
double MapLevel(const CExposure* e, int x0, int y0, int size) {
    double sum = 0;
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x)
            sum += std::abs(int(e->m_pWeightAdjustMap[size_t(y) * size_t(e->m_iWidth) + size_t(x)]));
    return sum / double(size * size);
}

// The engine's threshold-bitmap size (levels 2, 4 or 6) for one run, set back afterwards.
struct MTBSizeScope {
    int saved = MP_UI_GetAlignMTBSize();
    explicit MTBSizeScope(int size) { MP_UI_SetAlignMTBSize(size); }
    ~MTBSizeScope() { MP_UI_SetAlignMTBSize(saved); }
};

// The mean absolute difference of a preview to the full image scaled down (green, 0..65535):
// a preview that was never built holds zeros or the pre-alignment picture.
double PreviewError(const CExposure* e) {
    const int pw = e->m_iPreviewWidth, ph = e->m_iPreviewHeight;
    double sum = 0;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            const int fx = std::min(e->m_iWidth - 1, int((x + 0.5) * e->m_iWidth / pw));
            const int fy = std::min(e->m_iHeight - 1, int((y + 0.5) * e->m_iHeight / ph));
            sum += std::abs(int(e->m_pPreviewImage[(size_t(y) * size_t(pw) + size_t(x)) * 3 + 1]) -
                            int(e->m_pImage[(size_t(fy) * size_t(e->m_iWidth) + size_t(fx)) * 3 + 1]));
        }
    return sum / double(pw * ph);
}

CExposure* FindByName(const CExposureSeries& s, const QString& name) {
    for (CExposure* e : s.Exposures())
        if (e->GetFileName() == name) return e;
    return nullptr;
}

SRawImportOptions AlignOptions() {
    SRawImportOptions o;
    o.alignment = true;
    o.alignDisplacement = true;
    o.alignRotation = true;
    o.alignSearchRadius = 0.5f;
    o.alignPrecision = 0.5f;
    o.alignInterpolation = 1;
    o.deGhost = true;
    o.deGhostStrength = 0.5f;
    return o;
}

}  // namespace

// Shifted by (5, -3) and turned by 1 degree: before the load the windows of the shifted
// picture are 5.83 pixels off and those of the turned one up to 3.4 (a window 140 pixels from
// the centre moves by 2.4 to 3.4 pixels). After the load with translation and rotation on, every
// window (centre and the four corners) lies within one pixel of the master, for the engine's
// start-up threshold bitmaps of two levels and for four and six levels alike (the shift search
// runs before the rotation search, which otherwise answers a shift with a turn of about half a
// degree and leaves the corners up to 1.3 pixels off). Every preview shows its aligned picture,
// and the de-ghosting marks the moved object in the shifted picture's adjustment map.
TEST(SeriesAfterLoad, RealPhotographSeriesIsAlignedWithPreviewsAndGhostMasked) {
    Series3 files;
    ASSERT_TRUE(files.Make()) << "needs " << kPhoto << " (python3-skimage, scripts/setup.sh)";
    for (int levels : {2, 4, 6}) {
        SCOPED_TRACE(levels);
        SeriesFakes fakes;
        SeriesAlignServices::SetEngine(nullptr);
        SeriesServices::SetMergeEngine(nullptr);
        MTBSizeScope mtb(levels);
        fakes.SetRaw(AlignOptions());
        CExposureSeries s;
        std::vector<SLoadItem> items = files.Items();
        s.LoadExposures(items);
        ASSERT_EQ(s.Count(), 3);
        const CExposure* master = s.Master();
        ASSERT_EQ(master, FindByName(s, "A.png"));  // the luminances put the original in the middle
        for (const CExposure* e : s.Exposures()) {
            const std::string name = e->GetFileName().toStdString();
            ASSERT_NE(e->m_pPreviewImage, nullptr) << name;
            EXPECT_LT(PreviewError(e), 1500.0) << name;
            if (e == master) continue;
            const Residual r = Shifts(master, e);
            EXPECT_LT(r.centre, 1.0f) << name;
            EXPECT_LT(r.mean, 1.0f) << name;
            EXPECT_LT(r.largest, 1.0f) << name;
        }
        // The moved object sits at (60, 400) in the shifted picture, at (55, 403) once aligned.
        const CExposure* b = FindByName(s, "B.png");
        const double ghost = MapLevel(b, 55 + 8, 403 + 8, kObj - 16);
        const double calm = MapLevel(b, 240, 240, kObj - 16);
        EXPECT_GT(ghost, 1000.0);
        EXPECT_GT(ghost, 10.0 * (calm + 1.0));
        EXPECT_GT(fakes.window.luminancePushes, 0);
    }
}

// The alignment gives the same bytes on one engine thread with one job at a time as on eight
// threads with the jobs side by side: a 256 x 240 part of the photograph, shifted by (3, -2) in
// one picture and turned by 1.5 degrees in the other, all five searches in one iteration.
TEST(SeriesAfterLoad, AlignmentSameBytesOnOneAndEightThreads) {
    Photo photo;
    ASSERT_TRUE(ReadPhoto(photo));
    constexpr int W = 256, H = 240, X0 = 128, Y0 = 100;
    const float a = 1.5f * float(M_PI) / 180.0f;
    auto make = [&](int kind, uint16_t seed) {
        CExposure* e = MakePicture(W, H, W / 2, H / 2, 0.45f, seed, QString("P%1.png").arg(kind));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                float sx = float(x), sy = float(y);
                if (kind == 1) sx -= 3.0f, sy += 2.0f;
                if (kind == 2) {
                    const float u = float(x) - W / 2.0f, v = float(y) - H / 2.0f;
                    sx = W / 2.0f + u * std::cos(a) + v * std::sin(a);
                    sy = H / 2.0f - u * std::sin(a) + v * std::cos(a);
                }
                for (int c = 0; c < 3; ++c)
                    e->m_pImage[(size_t(y) * W + size_t(x)) * 3 + size_t(c)] =
                        uint16_t(std::lround(photo.At(sx + X0, sy + Y0, c)));
            }
        return e;
    };
    const int savedThreads = MP_UI_GetThreadCount();
    const int savedParallel = MP_UI_GetParallelFileIO();
    std::vector<std::vector<uint16_t>> results[2];
    for (int run = 0; run < 2; ++run) {
        SeriesFakes fakes;
        SeriesAlignServices::SetEngine(nullptr);
        MP_SetThreadCount(run == 0 ? 1 : 8);
        MP_UI_SetParallelFileIO(run == 0 ? 0 : 1);
        CExposureSeries s;
        for (int kind = 0; kind < 3; ++kind) s.InsertExposure(make(kind, uint16_t(kind)));
        for (CExposure* e : s.Exposures()) e->m_bMaster = e->GetFileName() == "P0.png";
        s.AlignExposures(1, true, true, true, true, true, 0.5f, 0.5f, false, 1, false, nullptr);
        for (const CExposure* e : s.Exposures()) {
            results[run].emplace_back(e->m_pImage, e->m_pImage + size_t(W) * H * 3);
            results[run].emplace_back(e->m_pPreviewImage,
                                      e->m_pPreviewImage + size_t(W / 2) * (H / 2) * 3);
        }
    }
    MP_SetThreadCount(savedThreads);
    MP_UI_SetParallelFileIO(savedParallel);
    ASSERT_EQ(results[0].size(), results[1].size());
    for (size_t i = 0; i < results[0].size(); ++i) EXPECT_TRUE(results[0][i] == results[1][i]) << i;
    // The searches did something: the shifted picture is no longer its unaligned self.
    CExposure* unaligned = make(1, 1);
    EXPECT_NE(results[0][2], std::vector<uint16_t>(unaligned->m_pImage, unaligned->m_pImage + size_t(W) * H * 3));
    delete unaligned;
}

// The same files without the alignment keep their offsets (the check above can fail), and the
// previews are built by the load itself.
TEST(SeriesAfterLoad, WithoutAlignmentOffsetsStay) {
    Series3 files;
    ASSERT_TRUE(files.Make());
    SeriesFakes fakes;
    SeriesAlignServices::SetEngine(nullptr);
    CExposureSeries s;
    std::vector<SLoadItem> items = files.Items();
    s.LoadExposures(items);
    ASSERT_EQ(s.Count(), 3);
    const CExposure* a = FindByName(s, "A.png");
    const CExposure* b = FindByName(s, "B.png");
    ASSERT_TRUE(a && b);
    float sx = 0, sy = 0;
    LocalShift(a->m_pImage, b->m_pImage, a->m_iWidth, 232, 232, 48, 8, sx, sy);
    EXPECT_NEAR(sx, kDx, 0.3f);
    EXPECT_NEAR(sy, kDy, 0.3f);
    for (const CExposure* e : s.Exposures()) EXPECT_LT(PreviewError(e), 1500.0);
}

// The result calculation rebuilds the adjustment curve from the de-ghost blend slider v with
// strength s = 2 v. Worked entries (b = (i - 32768) / 32768, value 32767 x curve, truncated):
//   v 0.25 (s 0.5): b 0.5 -> 0.5 x 0.5^0.75 = 0.297302 -> 9741; b -1 -> -0.5 -> -16383
//   v 0.75 (s 1.5): b 0.5 -> 0.75 -> 24575; b -1 -> clamp(-1.5) = -1 -> -32767
//   v 0.5  (s 1):   b 0.25 -> 0.25 -> 8191
TEST(SeriesAfterLoad, CalcMergeRebuildsTheAdjustmentCurve) {
    const struct {
        float v;
        int index;
        int16_t value;
    } cases[] = {{0.25f, 49152, 9741}, {0.25f, 0, -16383}, {0.75f, 49152, 24575},
                 {0.75f, 0, -32767}, {0.5f, 40960, 8191}};
    for (const auto& c : cases) {
        SeriesFakes fakes;
        SRawImportOptions o;
        o.deGhostBlend = c.v;
        fakes.SetRaw(o);
        CExposureSeries s;
        s.InsertExposure(MakePicture(16, 12, 8, 6, 0.4f, 3));
        s.UpdateMaster();
        MP_UI_BuildAdjustmentCurve(c.v == 0.5f ? 0.0f : 0.5f);  // something else before
        ASSERT_TRUE(s.CalcMerge(true));
        EXPECT_EQ(MP_GetWeightAdjustmentTable()[c.index], c.value) << c.v << " " << c.index;
    }
}

namespace {
class CancellingProgress : public FakeProgress {
public:
    bool CancelRequested() override { return true; }
};
}  // namespace

// An alignment that cannot run (no master picture) or is cancelled still leaves every picture
// with a preview of its full image and tells why at error level; an alignment that ran leaves
// no such text. A cancel leaves the engine's stop flag down.
TEST(SeriesAfterLoad, FailedOrCancelledAlignmentStillBuildsPreviews) {
    enum Way { eNoMaster, eCancelled, eRan };
    for (Way way : {eNoMaster, eCancelled, eRan}) {
        SeriesFakes fakes;
        CancellingProgress cancelling;
        if (way == eCancelled) Model::SetProgress(&cancelling);
        SeriesAlignServices::SetEngine(nullptr);
        fakes.SetRaw(AlignOptions());
        CExposureSeries s;
        for (int i = 0; i < 2; ++i)
            s.InsertExposure(MakePicture(48, 36, 24, 18, 0.4f + 0.1f * float(i), uint16_t(9 + i)));
        for (CExposure* e : s.Exposures()) {
            e->m_bMaster = false;
            for (int y = 0; y < 36; ++y)  // smooth ramps: a built preview matches its samples
                for (int x = 0; x < 48; ++x)
                    for (int c = 0; c < 3; ++c)
                        e->m_pImage[(size_t(y) * 48 + size_t(x)) * 3 + size_t(c)] =
                            uint16_t(5000 + x * 800 + y * 300 + c * 1000);
        }
        if (way != eNoMaster) s.Exposures()[0]->m_bMaster = true;
        // The previews hold a pattern of their own: nothing was built from the full images.
        for (const CExposure* e : s.Exposures()) ASSERT_GT(PreviewError(e), 5000.0);
        // A cancel from the window raises the engine's stop flag as well: the series lowers it
        // to build the previews.
        if (way == eCancelled) MP_UI_SetAbort(1);
        s.ProcessAfterLoad(nullptr);
        EXPECT_EQ(MP_UI_GetAbort(), 0) << way;
        MP_UI_SetAbort(0);
        for (const CExposure* e : s.Exposures()) EXPECT_LT(PreviewError(e), 5000.0) << way;
        const FakeProgress& p = way == eCancelled ? cancelling : fakes.progress;
        int errors = 0;
        QString said;
        for (const ProgressEvent& ev : p.events)
            if (ev.kind == "text" && ev.level == 2) ++errors, said = ev.text;
        if (way == eRan) {
            EXPECT_EQ(errors, 0);
        } else {
            ASSERT_EQ(errors, 1) << way;
            EXPECT_TRUE(said.startsWith(way == eNoMaster ? "Bildausrichtung nicht möglich: kein Masterbild"
                                                         : "Bildausrichtung abgebrochen"))
                << said.toStdString();
        }
        Model::SetProgress(nullptr);
    }
}

namespace {
// Answers a stop once `armed` is set, as the progress window does after its cancel button.
class StopProgress : public FakeProgress {
public:
    bool CancelRequested() override { return armed.load(); }
    std::atomic<bool> armed{false};
};
}  // namespace

// The window's cancel button during the rotation pass: it raises the engine's stop flag (here
// from inside the search job, as a click would) and the series sees the request. The rotation
// searches stop without touching their pictures, no zoom pass follows, the flag is lowered
// again, every preview is built from its full image and the text says the alignment was
// stopped. The shift pass that ran before keeps its work.
TEST(SeriesAfterLoad, StopDuringTheRotationPassKeepsWholePictures) {
    SeriesFakes fakes;
    StopProgress stop;
    Model::SetProgress(&stop);
    struct StopInRotation : CDefaultSeriesAlignEngine {
        StopProgress* progress = nullptr;
        std::mutex m;
        std::vector<int> jobs, results;
        std::map<int, std::vector<uint16_t>> beforeRotation;
        int Search(CAlignmentThread& j) override {
            if (j.m_iJob == 25) {
                MP_UI_SetAbort(1);
                progress->armed = true;
            }
            std::vector<uint16_t> copy(static_cast<uint16_t*>(j.m_pTarget),
                                       static_cast<uint16_t*>(j.m_pTarget) + size_t(j.m_iWidth) * j.m_iHeight * 3);
            const int r = CDefaultSeriesAlignEngine::Search(j);
            std::lock_guard<std::mutex> lock(m);
            jobs.push_back(j.m_iJob);
            results.push_back(r);
            if (j.m_iJob == 25) beforeRotation[j.m_iExposureIndex] = std::move(copy);
            return r;
        }
    } engine;
    engine.progress = &stop;
    SeriesAlignServices::SetEngine(&engine);
    SRawImportOptions o = AlignOptions();
    o.alignZoom = true;
    fakes.SetRaw(o);
    Photo photo;
    ASSERT_TRUE(ReadPhoto(photo));
    constexpr int W = 256, H = 240;
    CExposureSeries s;
    for (int i = 0; i < 2; ++i) {
        CExposure* e = MakePicture(W, H, W / 2, H / 2, 0.45f, uint16_t(i), QString("P%1.png").arg(i));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    e->m_pImage[(size_t(y) * W + size_t(x)) * 3 + size_t(c)] =
                        uint16_t(std::lround(photo.At(float(x + 128 + 3 * i), float(y + 100 - 2 * i), c)));
        s.InsertExposure(e);
    }
    for (CExposure* e : s.Exposures()) e->m_bMaster = e->GetFileName() == "P0.png";
    for (const CExposure* e : s.Exposures()) ASSERT_GT(PreviewError(e), 5000.0);  // a pattern
    s.ProcessAfterLoad(nullptr);
    Model::SetProgress(nullptr);

    EXPECT_EQ(MP_UI_GetAbort(), 0);
    EXPECT_EQ(engine.jobs, (std::vector<int>{1, 25}));  // no re-shift, no zoom
    EXPECT_EQ(engine.results, (std::vector<int>{0, -6}));
    const CExposure* moved = FindByName(s, "P1.png");
    ASSERT_TRUE(moved);
    int index = -1;
    for (int i = 0; i < s.Count(); ++i)
        if (s.Exposures()[size_t(i)] == moved) index = i;
    ASSERT_EQ(engine.beforeRotation.count(index), 1u);
    const auto& before = engine.beforeRotation[index];
    EXPECT_TRUE(std::equal(before.begin(), before.end(), moved->m_pImage));
    for (const CExposure* e : s.Exposures()) EXPECT_LT(PreviewError(e), 5000.0);  // not the pattern
    int stopped = 0;
    for (const QString& t : stop.Texts()) stopped += t.startsWith("Bildausrichtung abgebrochen") ? 1 : 0;
    EXPECT_EQ(stopped, 1);
}

// A stop asked for while the files are read ends the load: no picture read meanwhile is taken
// and the load says that not all pictures could be loaded.
TEST(SeriesAfterLoad, StopWhileReadingTakesNoPicture) {
    Series3 files;
    ASSERT_TRUE(files.Make());
    SeriesFakes fakes;
    StopProgress stop;
    stop.armed = true;
    Model::SetProgress(&stop);
    CExposureSeries s;
    std::vector<SLoadItem> items = files.Items();
    s.LoadExposures(items);
    Model::SetProgress(nullptr);
    EXPECT_EQ(s.Count(), 0);
    int notAll = 0;
    for (const ProgressEvent& ev : stop.events)
        if (ev.kind == "text" && ev.level == 2 && ev.text == "Es konnten nicht alle Bilder geladen werden.") ++notAll;
    EXPECT_EQ(notAll, 1);
}
