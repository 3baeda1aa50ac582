// Box fitting, thumbnail sizes, load rescale sizes, size check, and the in-place transforms of
// an exposure against hand-made arrays.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "EngineBudgetScope.h"
#include "ModelTestUtil.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "model/ImageImport.h"
#include "model/FreeImageIO.h"
#include "model/ThreadSafePixmap.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <thread>

TEST(FitIntoBox, Table) {
    struct Case {
        int w, h, W, H, ew, eh;
        bool given;
    } cases[] = {
        {0, 0, 3000, 2000, 3000, 2000, false},
        {300, 300, 3000, 2000, 300, 200, true},
        {4000, 100, 3000, 2000, 3000, 2000, true},  // larger than the image: its own size
        {-5, -5, 3000, 2000, 3000, 2000, false},
        {300, 300, 2000, 3000, 200, 300, true},     // portrait: the width shrinks
        {1200, 800, 3000, 2000, 1200, 800, true},
    };
    for (const Case& c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(Helper::FitIntoBox(w, h, c.W, c.H), c.given) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
}

TEST(ShrinkToThumbnail, Table) {
    struct Case {
        int w, h, ew, eh;
    } cases[] = {{150, 900, 150, 900}, {1000, 100, 1000, 100}, {4000, 3000, 160, 120},
                 {6000, 4000, 180, 120}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        Helper::ShrinkToThumbnail(c.w, c.h, w, h);
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
    }
}

TEST(ExtractFileName, BothSeparators) {
    EXPECT_EQ(ExtractFileName("/home/a/b.jpg"), "b.jpg");
    EXPECT_EQ(ExtractFileName("C:\\x\\y.tif"), "y.tif");
    EXPECT_EQ(ExtractFileName("plain.png"), "plain.png");
    EXPECT_EQ(ExtractFileName("/a\\b/c.png"), "c.png");
    EXPECT_EQ(ExtractFileName("/a/b\\c.png"), "c.png");
}

TEST(RescaleOnLoad, SizeTable) {
    // The cap is the engine's largest picture: 2^30 bytes over 12 bytes a pixel = 89.48 MP.
    const double budget = 1073741824.0 / 12.0 / 1000000.0;
    struct Case {
        int W, H, percent, tw, th;
        double cap;
        int ew, eh;
    } cases[] = {
        {4000, 3000, 100, 0, 0, 12.0, 4000, 3000},
        {400, 300, 100, 0, 0, 12.0, 667, 500},    // enlarged to 500.25 on the short side
        {6000, 4000, 100, 0, 0, 12.0, 4224, 2816},  // 0.995 steps under a 12 MP cap
        {6000, 4000, 100, 0, 0, budget, 6000, 4000},  // 24 MP: its own size
        {8660, 5774, 100, 0, 0, budget, 8660, 5774},  // 50 MP: its own size
        {12000, 8000, 100, 0, 0, budget, 11528, 7685},  // 96 MP: eight 0.995 steps to 88.6 MP
        {4000, 3000, 50, 0, 0, budget, 2800, 2100},   // f = 70
        {4000, 3000, 100, 640, 480, 12.0, 640, 480},  // forced size, not capped or enlarged
    };
    for (const Case& c : cases) {
        float nw = 0, nh = 0;
        RescaleOnLoadSize(c.W, c.H, c.percent, c.tw, c.th, &nw, &nh, c.cap);
        EXPECT_EQ(int(nw), c.ew) << c.W << "x" << c.H << " " << c.percent;
        EXPECT_EQ(int(nh), c.eh) << c.W << "x" << c.H << " " << c.percent;
    }
}

TEST(RescaleOnLoad, BitmapFollowsOptionsAndFilterMode) {
    ModelFakes fakes;
    SRawImportOptions raw;
    raw.scalePercent = 50;
    fakes.SetRaw(raw);
    // 1000 x 800 at 50 %: f = 70 -> 700 x 560.
    FIBITMAP* b = FreeImage_Allocate(1000, 800, 24);
    b = RescaleOnLoad(b, 0, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 700u);
    EXPECT_EQ(FreeImage_GetHeight(b), 560u);
    FreeImage_Unload(b);
    // Filter plug-in mode ignores the percentage: an 1000 x 800 bitmap stays as it is.
    SModelOptions options;
    options.filterMode = true;
    fakes.SetOptions(options);
    FIBITMAP* c = FreeImage_Allocate(1000, 800, 24);
    FIBITMAP* d = RescaleOnLoad(c, 0, 0);
    EXPECT_EQ(c, d);
    FreeImage_Unload(d);
    EXPECT_EQ(RescaleOnLoad(nullptr, 0, 0), nullptr);
}


// The largest picture follows the engine's budget for its calculation mode; a mode without a
// budget takes the CPU's, and without any the start's 2^30 bytes.
TEST(CheckImage, LimitFollowsTheEngineBudget) {
    {
        SEngineBudgetScope none(0.0);
        EXPECT_NEAR(MaxLoadMegapixels(), 89.478, 0.001);
    }
    SEngineBudgetScope budget(600e6);  // 50 MP
    EXPECT_NEAR(MaxLoadMegapixels(), 50.0, 1e-9);
    MP_UI_SetMaxMemAllocSize(MP_UI_GetCalcMode(), 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 240e6);
    EXPECT_NEAR(MaxLoadMegapixels(), 20.0, 1e-9);
}

TEST(CheckImage, SizeLimitAndPreviewSize) {
    ModelFakes fakes;
    SEngineBudgetScope budget(12e6 * 12.0);  // a 12 MP cap
    FIBITMAP* ok = FreeImage_Allocate(4000, 3000, 8);
    FIBITMAP* big = FreeImage_Allocate(4001, 3000, 8);
    CExposure a;
    EXPECT_TRUE(a.CheckImage("/pics/a.jpg", ok));
    EXPECT_EQ(a.m_iWidth, 4000);
    EXPECT_EQ(a.m_iHeight, 3000);
    // 1 megapixel preview of 4:3: 1154 x 866 (sqrt(1e6 / 12e6) of each side, truncated).
    EXPECT_NEAR(a.m_iPreviewWidth, 1154, 1);
    EXPECT_NEAR(a.m_iPreviewHeight, 866, 1);
    EXPECT_EQ(a.GetFileName(), "a.jpg");
    EXPECT_TRUE(fakes.progress.Texts().empty());

    CExposure b;
    EXPECT_FALSE(b.CheckImage("/pics/big.tif", big));
    ASSERT_EQ(fakes.progress.events.size(), 1u);
    EXPECT_EQ(fakes.progress.events[0].step, 1);
    EXPECT_EQ(fakes.progress.events[0].text,
              QString::fromUtf8("big.tif: Bilddatei übersteigt die Maximalgröße von 12.0 Megapixel."));

    CExposure c;
    EXPECT_FALSE(c.CheckImage("/pics/none.tif", nullptr));
    EXPECT_TRUE(c.GetFilePath().isEmpty());

    CExposureBatch batch;  // no message, smaller preview
    EXPECT_FALSE(batch.CheckImage("/pics/big.tif", big));
    EXPECT_TRUE(batch.CheckImage("/pics/a.jpg", ok));
    EXPECT_LT(batch.m_iPreviewWidth * batch.m_iPreviewHeight, 60000);
    EXPECT_EQ(fakes.progress.events.size(), 2u);
    FreeImage_Unload(ok);
    FreeImage_Unload(big);
}

namespace {
// Gives the exposure its picture and preview sizes and allocates its buffers.
bool SizeAndAllocate(CExposure& e, int w, int h, int previewW, int previewH) {
    e.m_iWidth = w;
    e.m_iHeight = h;
    e.m_iPreviewWidth = previewW;
    e.m_iPreviewHeight = previewH;
    return e.AllocateBuffers();
}

// Fills every byte of the picture and of the preview with `byte`.
void FillPictures(CExposure& e, int byte) {
    std::memset(e.m_pImage, byte, size_t(e.m_iWidth) * e.m_iHeight * 6);
    std::memset(e.m_pPreviewImage, byte, size_t(e.m_iPreviewWidth) * e.m_iPreviewHeight * 6);
}

// Gives up the picture and preview as a reload does; the adjustment maps stay.
void DropPictures(CExposure& e) {
    std::free(e.m_pImage);
    std::free(e.m_pPreviewImage);
    e.m_pImage = e.m_pPreviewImage = nullptr;
}

// A 4 x 3 exposure whose full image holds pixel (x, y) = (10y + x, 100 + 10y + x, 200 + ...)
// and whose adjustment map holds 10y + x; the preview is 2 x 2 with values 1000 + index.
struct Exposure4x3 {
    Exposure4x3() {
        EXPECT_TRUE(SizeAndAllocate(e, 4, 3, 2, 2));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const int v = 10 * y + x;
                e.m_pImage[(y * 4 + x) * 3 + 0] = uint16_t(v);
                e.m_pImage[(y * 4 + x) * 3 + 1] = uint16_t(100 + v);
                e.m_pImage[(y * 4 + x) * 3 + 2] = uint16_t(200 + v);
                e.m_pWeightAdjustMap[y * 4 + x] = int16_t(v);
            }
        for (int i = 0; i < 4; ++i) {
            for (int c = 0; c < 3; ++c) e.m_pPreviewImage[i * 3 + c] = uint16_t(1000 + i);
            e.m_pWeightAdjustMapPreview[i] = int16_t(-i);
        }
    }
    std::vector<int> Red() const {
        std::vector<int> r;
        for (int i = 0; i < e.m_iWidth * e.m_iHeight; ++i) r.push_back(e.m_pImage[i * 3]);
        return r;
    }
    std::vector<int> Map() const {
        return std::vector<int>(e.m_pWeightAdjustMap, e.m_pWeightAdjustMap + e.m_iWidth * e.m_iHeight);
    }
    CExposure e;
};
}  // namespace

TEST(ExposureTransforms, MatchHandMadeArrays) {
    ModelFakes fakes;
    {
        Exposure4x3 f;
        ASSERT_TRUE(f.e.Mirror());
        EXPECT_EQ(f.Red(), (std::vector<int>{3, 2, 1, 0, 13, 12, 11, 10, 23, 22, 21, 20}));
        EXPECT_EQ(f.Map(), f.Red());
        EXPECT_EQ(f.e.m_pImage[1], 103);  // green follows its pixel
        EXPECT_EQ(f.e.m_pPreviewImage[0], 1001);
        EXPECT_EQ(f.e.m_pWeightAdjustMapPreview[0], -1);
    }
    {
        Exposure4x3 f;
        ASSERT_TRUE(f.e.Flip());
        EXPECT_EQ(f.Red(), (std::vector<int>{20, 21, 22, 23, 10, 11, 12, 13, 0, 1, 2, 3}));
        EXPECT_EQ(f.Map(), f.Red());
        EXPECT_EQ(f.e.m_pPreviewImage[0], 1002);
    }
    {
        Exposure4x3 f;  // counter-clockwise: the right column becomes the top row
        ASSERT_TRUE(f.e.RotateLeft());
        EXPECT_EQ(f.e.m_iWidth, 3);
        EXPECT_EQ(f.e.m_iHeight, 4);
        EXPECT_EQ(f.Red(), (std::vector<int>{3, 13, 23, 2, 12, 22, 1, 11, 21, 0, 10, 20}));
        EXPECT_EQ(f.Map(), f.Red());
        EXPECT_EQ(f.e.m_pPreviewImage[0], 1001);
    }
    {
        Exposure4x3 f;  // clockwise: the left column (read upwards) becomes the top row
        ASSERT_TRUE(f.e.RotateRight());
        EXPECT_EQ(f.e.m_iWidth, 3);
        EXPECT_EQ(f.e.m_iHeight, 4);
        EXPECT_EQ(f.Red(), (std::vector<int>{20, 10, 0, 21, 11, 1, 22, 12, 2, 23, 13, 3}));
        EXPECT_EQ(f.Map(), f.Red());
        EXPECT_EQ(f.e.m_pPreviewImage[0], 1002);
    }
}

TEST(ExposureTransforms, RotateSwapsPreviewSizeAndKeepsWeightMaps) {
    ModelFakes fakes;
    CExposure e;
    ASSERT_TRUE(SizeAndAllocate(e, 60, 40, 30, 20));
    FillPictures(e, 0);
    for (int i = 0; i < 60 * 40; ++i) e.m_pWeightMap[i] = uint16_t(i);
    ASSERT_TRUE(e.RotateLeft());
    EXPECT_EQ(e.m_iWidth, 40);
    EXPECT_EQ(e.m_iHeight, 60);
    EXPECT_EQ(e.m_iPreviewWidth, 20);
    EXPECT_EQ(e.m_iPreviewHeight, 30);
    for (int i = 0; i < 60 * 40; ++i) ASSERT_EQ(e.m_pWeightMap[i], uint16_t(i));
}

TEST(ExposureCrop, PacksRectangleAndRefusesOutside) {
    ModelFakes fakes;
    Exposure4x3 f;
    // Outside or empty rectangles change nothing.
    const std::vector<int> before = f.Red();
    for (auto r : std::vector<std::array<int, 4>>{
             {-1, 0, 2, 2}, {0, 0, 5, 3}, {0, 0, 4, 4}, {2, 1, 2, 3}, {3, 2, 1, 1}}) {
        EXPECT_FALSE(f.e.Crop(r[0], r[1], r[2], r[3], true));
        EXPECT_EQ(f.e.m_iWidth, 4);
        EXPECT_EQ(f.Red(), before);
    }
    ASSERT_TRUE(f.e.Crop(1, 1, 3, 3, false));
    EXPECT_EQ(f.e.m_iWidth, 2);
    EXPECT_EQ(f.e.m_iHeight, 2);
    EXPECT_EQ(f.Red(), (std::vector<int>{11, 12, 21, 22}));
    EXPECT_EQ(f.Map(), (std::vector<int>{11, 12, 21, 22}));
    EXPECT_EQ(f.e.m_pImage[2], 211);
    // The preview adjustment map is cleared.
    for (int i = 0; i < f.e.m_iPreviewWidth * f.e.m_iPreviewHeight; ++i)
        EXPECT_EQ(f.e.m_pWeightAdjustMapPreview[i], 0);
}

TEST(ExposureCrop, RebuildsPreviewFromCroppedImage) {
    ModelFakes fakes;
    CExposure e;
    ASSERT_TRUE(SizeAndAllocate(e, 8, 8, 4, 4));
    for (int i = 0; i < 64 * 3; ++i) e.m_pImage[i] = 5000;
    for (int i = 0; i < 64; ++i) e.m_pWeightAdjustMap[i] = 300;
    ASSERT_TRUE(e.Crop(0, 0, 4, 4, true));
    ASSERT_NE(e.m_pPreviewImage, nullptr);
    // A 4 x 4 picture fits the preview budget: the preview is the picture itself.
    EXPECT_EQ(e.m_iPreviewWidth, 4);
    for (int i = 0; i < e.m_iPreviewWidth * e.m_iPreviewHeight * 3; ++i)
        EXPECT_EQ(e.m_pPreviewImage[i], 5000);
    for (int i = 0; i < e.m_iPreviewWidth * e.m_iPreviewHeight; ++i)
        EXPECT_EQ(e.m_pWeightAdjustMapPreview[i], 300);
}

TEST(ExposureBuffers, DefaultsAndAdjustmentMapsSurviveReallocation) {
    ModelFakes fakes;
    CExposure e;
    EXPECT_TRUE(e.m_bActive);
    EXPECT_FLOAT_EQ(e.m_fGlobalWeight, 0.5f);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_EQ(e.m_iDateTime, -1);
    EXPECT_EQ(e.m_iIso, -1);
    EXPECT_EQ(e.m_pImage, nullptr);
    EXPECT_EQ(e.m_pWeightMap, nullptr);

    ASSERT_TRUE(SizeAndAllocate(e, 4, 3, 2, 2));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(e.m_pWeightAdjustMap[i], 0);
    e.m_pWeightAdjustMap[5] = -77;
    e.m_pWeightAdjustMapPreview[1] = 55;
    int16_t* map = e.m_pWeightAdjustMap;
    DropPictures(e);
    ASSERT_TRUE(e.AllocateBuffers());  // a reload
    EXPECT_EQ(e.m_pWeightAdjustMap, map);
    EXPECT_EQ(e.m_pWeightAdjustMap[5], -77);
    EXPECT_EQ(e.m_pWeightAdjustMapPreview[1], 55);
}

TEST(ExposureBuffers, ScratchGrowsForLargerPixmapsAndIsFreedWithLastObject) {
    ModelFakes fakes;
    {
        CExposure e;
        ASSERT_TRUE(SizeAndAllocate(e, 4, 3, 2, 2));
        FillPictures(e, 0x80);
        EXPECT_EQ(IExposure::s_iScratchPixels, 12u);
        // A pixmap larger than the scratch makes it grow instead of drawing past it.
        QPixmap p = IExposure::CreatePixmap(e.m_pImage, 4, 3, 40, 30);
        EXPECT_EQ(p.width(), 40);
        EXPECT_GE(IExposure::s_iScratchPixels, 1200u);
        QPixmap small = e.GetPixmap(0, 0);
        // No box: the current size (4 x 3), drawn from the preview since it is below 500.
        EXPECT_EQ(small.width(), 4);
        EXPECT_EQ(small.height(), 3);
    }
    EXPECT_EQ(IExposure::s_pScratch, nullptr);
    EXPECT_EQ(IExposure::s_iInstanceCount, 0);
}

TEST(ExposureBuffers, LargerPictureGetsNewClearedAdjustmentMaps) {
    ModelFakes fakes;
    CExposure e;
    ASSERT_TRUE(SizeAndAllocate(e, 4, 3, 2, 2));
    e.m_pWeightAdjustMap[0] = 5;
    DropPictures(e);
    // Another, larger picture checked into the same exposure: maps large enough and cleared.
    ASSERT_TRUE(SizeAndAllocate(e, 40, 30, 20, 15));
    for (int i = 0; i < 40 * 30; ++i) ASSERT_EQ(e.m_pWeightAdjustMap[i], 0);
    for (int i = 0; i < 20 * 15; ++i) ASSERT_EQ(e.m_pWeightAdjustMapPreview[i], 0);
}

// No fusion writes the weight maps of a loaded picture: they must still hold a defined weight
// (full weight, 65535) rather than whatever the allocator hands back, which the sequence player
// showed as stripes and the exposure dock as a black or noisy weight map.
TEST(ExposureBuffers, WeightMapsHoldFullWeightAlsoInReusedMemory) {
    ModelFakes fakes;
    CExposure e;
    const int w = 97, h = 61, pw = 49, ph = 31;
    auto expectFull = [&](const char* when) {
        int wrongFull = 0, wrongPreview = 0;
        for (int i = 0; i < w * h; ++i) wrongFull += e.m_pWeightMap[i] != 65535 ? 1 : 0;
        for (int i = 0; i < pw * ph; ++i) wrongPreview += e.m_pWeightMapPreview[i] != 65535 ? 1 : 0;
        EXPECT_EQ(wrongFull, 0) << when;
        EXPECT_EQ(wrongPreview, 0) << when;
    };
    ASSERT_TRUE(SizeAndAllocate(e, w, h, pw, ph));
    expectFull("first load");
    // Leave every other row dark, then reload at the same size: the new maps come from the
    // blocks just given back.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) e.m_pWeightMap[y * w + x] = uint16_t(y % 2 ? 0 : 0x1234);
    for (int i = 0; i < pw * ph; ++i) e.m_pWeightMapPreview[i] = uint16_t(i * 37);
    DropPictures(e);
    ASSERT_TRUE(e.AllocateBuffers());
    expectFull("reload");
    // The dock's weight map of an unadjusted picture: white (high byte of 65535 + 2 x curve(0)).
    FillPictures(e, 0x40);
    const QImage view = e.GetWeightMapPixmap(w, h).toImage();
    ASSERT_EQ(view.size(), QSize(w, h));
    for (const QPoint p : {QPoint(0, 0), QPoint(48, 1), QPoint(48, 2), QPoint(96, 60)})
        EXPECT_EQ(view.pixel(p), 0xFFFFFFFFu) << p.x() << "," << p.y();
}

TEST(ThreadSafePixmap, WorkerGetsPixmapBuiltOnGuiThread) {
    ModelFakes fakes;
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(0xFF336699);
    QPixmap fromWorker;
    std::atomic<bool> done{false};
    std::atomic<bool> onGui{true};
    std::thread worker([&] {
        onGui = QThread::currentThread() == QCoreApplication::instance()->thread();
        SThreadSafePixmap record(&image);
        fromWorker = record.m_Pixmap;
        done = true;
    });
    // The GUI thread keeps its events flowing while the worker waits for its pixmap.
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.join();
    EXPECT_FALSE(onGui);
    ASSERT_FALSE(fromWorker.isNull());
    EXPECT_EQ(fromWorker.width(), 7);
    EXPECT_EQ(fromWorker.toImage().pixel(3, 2), 0xFF336699u);
    // On the GUI thread the pixmap is built at once.
    SThreadSafePixmap direct(&image);
    EXPECT_EQ(direct.m_Pixmap.height(), 5);
}

TEST(ExposurePixmaps, WeightMapPixmapAndHistogram) {
    ModelFakes fakes;
    CExposure e;
    ASSERT_TRUE(SizeAndAllocate(e, 40, 20, 20, 10));
    FillPictures(e, 0x40);
    for (int i = 0; i < 40 * 20; ++i) e.m_pWeightMap[i] = 0x8000;
    QPixmap w = e.GetWeightMapPixmap(20, 10);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w.width(), 20);
    // Adjustment 0: grey = high byte of the weight.
    EXPECT_EQ(qGray(w.toImage().pixel(5, 5)), 0x80);
    QPixmap h = e.GetHistogramPixmap(30, 10, true, true, true, true, false);
    EXPECT_FALSE(h.isNull());
    EXPECT_EQ(IExposure::s_AmbientColor[0], 0x2E);
}

TEST(IccProfile, ClonedBetweenBitmaps) {
    FIBITMAP* a = FreeImage_Allocate(2, 2, 24);
    FIBITMAP* b = FreeImage_Allocate(2, 2, 24);
    const char data[16] = "profile-bytes!!";
    ASSERT_NE(FreeImage_CreateICCProfile(a, const_cast<char*>(data), 16), nullptr);
    CloneICCProfile(a, b);
    FIICCPROFILE* p = FreeImage_GetICCProfile(b);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->size, 16u);
    EXPECT_EQ(std::memcmp(p->data, data, 16), 0);
    CloneICCProfile(nullptr, b);  // nothing happens
    FreeImage_Unload(a);
    FreeImage_Unload(b);
}
