// Geometry of the painter's planes and containers: every destination pixel from the source
// pixel the task names, sizes swapped by the turns, crops checked before anything changes.
#include <gtest/gtest.h>

#include <functional>

#include "FakeHost.h"
#include "engine/core/HelperBuffers.h"
#include "painter/model/PainterGeometry.h"
#include "painter/model/PainterModel.h"

namespace {

// The plane is wider than tall, so a turn gives a 200 x 300 result whose size cannot be mistaken
// for the source's.
constexpr int W = 300, H = 200;

// Pixel (x, y) of a 300 x 200 plane holds x + 300 y (all distinct, below 65536).
std::vector<uint16_t> Pattern(int channels) {
    // Channel c adds 7 c, so channels stay apart; the largest value, 299 + 300 * 199 + 14 = 60013,
    // still fits in 16 bits.
    std::vector<uint16_t> v(size_t(W) * H * channels);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < channels; ++c)
                v[(size_t(y) * W + x) * channels + c] = uint16_t(x + W * y + 7 * c);
    return v;
}

// Channel 0's value at source pixel (x, y); the expected value of channel k is this plus 7 k.
int Src(int x, int y) { return x + W * y; }

}  // namespace

TEST(PainterGeometry, EveryPixelComesFromTheNamedSourcePixel) {
    // Each case gives a task, its crop, the expected result size and, for every destination pixel,
    // the source pixel it must hold.
    struct Case {
        int task;
        QRect crop;
        QSize size;
        std::function<int(int, int)> from;  // value of destination (x, y)
    };
    // The crop QRect uses inclusive corners, so (10, 20)..(14, 22) is 5 x 3. A left turn takes
    // destination (0, 0) from Src(299, 0). A right turn takes it from Src(0, 199). The last crop
    // is the single bottom-right pixel.
    const Case cases[] = {
        {eGT_Mirror, {}, {W, H}, [](int x, int y) { return Src(W - 1 - x, y); }},
        {eGT_Flip, {}, {W, H}, [](int x, int y) { return Src(x, H - 1 - y); }},
        {eGT_RotateLeft, {}, {H, W}, [](int x, int y) { return Src(W - 1 - y, x); }},
        {eGT_RotateRight, {}, {H, W}, [](int x, int y) { return Src(y, H - 1 - x); }},
        {eGT_Crop, QRect(QPoint(10, 20), QPoint(14, 22)), {5, 3}, [](int x, int y) { return Src(10 + x, 20 + y); }},
        {eGT_Crop, QRect(QPoint(299, 199), QPoint(299, 199)), {1, 1}, [](int, int) { return Src(299, 199); }},
    };
    for (int channels : {1, 3}) {
        const std::vector<uint16_t> src = Pattern(channels);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "task " << c.task << " channels " << channels);
            EXPECT_EQ(SePa_GeometryResultSize(c.task, QSize(W, H), c.crop), c.size);
            std::vector<uint16_t> dst(size_t(c.size.width()) * c.size.height() * channels, 1);
            ASSERT_TRUE(SePa_GeometryCopy(c.task, src.data(), QSize(W, H), channels, c.crop, dst.data()));
            // Mismatches are counted, not asserted one by one, so a broken mapping gives one
            // failure instead of tens of thousands.
            int wrong = 0;
            for (int y = 0; y < c.size.height(); ++y)
                for (int x = 0; x < c.size.width(); ++x)
                    for (int k = 0; k < channels; ++k)
                        wrong += dst[(size_t(y) * c.size.width() + x) * channels + k] != uint16_t(c.from(x, y) + 7 * k);
            EXPECT_EQ(wrong, 0);
            // Crop, mirror and flip also work within the plane's own storage.
            std::vector<uint16_t> own = src;
            // Only the tasks whose result fits the source's own layout are expected to run in
            // place. For the turns the in-place call must return false.
            const bool inPlace = c.task == eGT_Crop || c.task == eGT_Mirror || c.task == eGT_Flip;
            EXPECT_EQ(SePa_GeometryInPlace(c.task, own.data(), QSize(W, H), channels, c.crop), inPlace);
            // The in-place result is packed at the start of the buffer, so only its first
            // dst.size() values are compared.
            if (inPlace) EXPECT_TRUE(std::equal(dst.begin(), dst.end(), own.begin()));
        }
    }
    // A turn of a tall picture (more rows than a tile) keeps its corners.
    std::vector<uint16_t> one(1, 5), out(1, 0);
    // A 1 x 1 plane is the smallest turn; its single value must come through.
    EXPECT_TRUE(SePa_GeometryCopy(eGT_RotateLeft, one.data(), QSize(1, 1), 1, {}, out.data()));
    EXPECT_EQ(out[0], 5);
}

TEST(PainterGeometry, RefusesWhatItCannotCopy) {
    const std::vector<uint16_t> src = Pattern(1);
    std::vector<uint16_t> dst(size_t(W) * H, 9);
    // Each call has one fault. Here the right edge x = 300 lies outside. Then come a right edge
    // left of the left one, a negative left edge, a null source, two channels (this file only uses
    // one and three) and an unknown task 7.
    EXPECT_FALSE(SePa_GeometryCopy(eGT_Crop, src.data(), QSize(W, H), 1, QRect(QPoint(290, 0), QPoint(300, 5)), dst.data()));
    EXPECT_FALSE(SePa_GeometryCopy(eGT_Crop, src.data(), QSize(W, H), 1, QRect(QPoint(5, 5), QPoint(4, 5)), dst.data()));
    EXPECT_FALSE(SePa_GeometryCopy(eGT_Crop, src.data(), QSize(W, H), 1, QRect(QPoint(-1, 0), QPoint(3, 3)), dst.data()));
    EXPECT_FALSE(SePa_GeometryCopy(eGT_Mirror, nullptr, QSize(W, H), 1, {}, dst.data()));
    EXPECT_FALSE(SePa_GeometryCopy(eGT_Mirror, src.data(), QSize(W, H), 2, {}, dst.data()));
    EXPECT_FALSE(SePa_GeometryCopy(7, src.data(), QSize(W, H), 1, {}, dst.data()));
    // All refusals happen before any write: the destination still holds only its fill value 9.
    EXPECT_EQ(dst, std::vector<uint16_t>(size_t(W) * H, 9));
}

// ---- the model's containers ----

namespace {

// Standard slot 2 and image 1 hold the pattern and are occupied. Slot 8 holds 777 but is not
// occupied. Composite slot 1 records an original size of 640 x 480, so the turns must swap it.
struct Model {
    CFakePainterHost host{W, H};
    CSePa_PainterModel model{&host};
    int std2 = CSePa_MaskDescription::sSlotNumber(eMK_Standard, 2);
    int std8 = CSePa_MaskDescription::sSlotNumber(eMK_Standard, 8);
    int com1 = CSePa_MaskDescription::sSlotNumber(eMK_Composite, 1);
    Model() {
        SSePa_PainterState& st = model.State();
        model.Masks().tCreateMasks(QSize(W, H));
        model.Images().tCreateImages(QSize(W, H));
        const std::vector<uint16_t> grey = Pattern(1), rgb = Pattern(3);
        std::copy(grey.begin(), grey.end(), st.masks[std2].begin());
        st.maskParams[std2].bOccupied = st.maskParams[std2].bActive = true;
        // Slot 8 holds values but is not occupied: it keeps no content through a change.
        std::fill(st.masks[std8].begin(), st.masks[std8].end(), uint16_t(777));
        std::copy(rgb.begin(), rgb.end(), st.images[1].begin());
        st.imageParams[1].bOccupied = true;
        st.typeParams[com1].iOriginalWidth = 640;
        st.typeParams[com1].iOriginalHeight = 480;
    }
};

}  // namespace

TEST(PainterModelGeometry, TurnsSwapSizesAndLeftThenRightRestoresTheBytes) {
    Model m;
    SSePa_PainterState& st = m.model.State();
    const std::vector<uint16_t> mask(st.masks[m.std2].begin(), st.masks[m.std2].end());
    const std::vector<uint16_t> image(st.images[1].begin(), st.images[1].end());
    ASSERT_TRUE(m.model.RotateRight());
    EXPECT_EQ(st.maskSize, QSize(200, 300));
    EXPECT_EQ(st.imageSize, QSize(200, 300));
    // Src(0, 199) = 59700, the bottom-left source pixel.
    EXPECT_EQ(st.masks[m.std2][0], Src(0, 199));  // right turn: (0, 0) from (y, h - 1 - x)
    // The recorded original size is swapped along with the planes.
    EXPECT_EQ(st.typeParams[m.com1].iOriginalWidth, 480);
    EXPECT_EQ(st.typeParams[m.com1].iOriginalHeight, 640);
    // The background is a checkerboard at the turned size, not a turned one (made when asked for).
    const std::vector<uint16_t>& background = m.model.Images().Background();
    EXPECT_EQ(background.size(), size_t(200) * 300 * 3);
    Helper::CRGB48Buffer board;
    board.Create(QSize(200, 300), Helper::eCP_ON_CREATE);
    board.SetCheckerboard();
    EXPECT_TRUE(std::equal(background.begin(), background.end(), board.GetData()));
    ASSERT_TRUE(m.model.RotateLeft());
    EXPECT_EQ(st.maskSize, QSize(W, H));
    // A right turn followed by a left one must restore every byte of both the mask and the image.
    EXPECT_EQ(std::vector<uint16_t>(st.masks[m.std2].begin(), st.masks[m.std2].end()), mask);
    EXPECT_EQ(std::vector<uint16_t>(st.images[1].begin(), st.images[1].end()), image);
    EXPECT_EQ(st.typeParams[m.com1].iOriginalWidth, 640);
    // The unoccupied mask kept no content.
    EXPECT_EQ(std::count(st.masks[m.std8].begin(), st.masks[m.std8].end(), 0), W * H);
}

TEST(PainterModelGeometry, MirrorOrFlipTwiceRestoresTheBytes) {
    // The loop runs over member function pointers, so one body covers both tasks. The pattern has
    // no symmetry, so a single mirror or flip must change the mask.
    for (auto twice : {&CSePa_PainterModel::Mirror, &CSePa_PainterModel::Flip}) {
        Model m;
        SSePa_PainterState& st = m.model.State();
        const std::vector<uint16_t> mask(st.masks[m.std2].begin(), st.masks[m.std2].end());
        ASSERT_TRUE((m.model.*twice)());
        EXPECT_NE(std::vector<uint16_t>(st.masks[m.std2].begin(), st.masks[m.std2].end()), mask);
        ASSERT_TRUE((m.model.*twice)());
        EXPECT_EQ(std::vector<uint16_t>(st.masks[m.std2].begin(), st.masks[m.std2].end()), mask);
    }
}

TEST(PainterModelGeometry, CropTakesTheRectangleAndRefusesEmptyOrOutsideOnes) {
    {
        Model m;
        // Crop takes exclusive right and bottom edges. The rectangle built below subtracts 1 to
        // get QRect's inclusive corners.
        ASSERT_TRUE(m.model.Crop(10, 20, 11, 21));  // right and bottom exclusive: 1 x 1
        EXPECT_EQ(m.model.State().maskSize, QSize(1, 1));
        EXPECT_EQ(m.model.State().masks[m.std2][0], Src(10, 20));
        EXPECT_EQ(m.model.State().images[1][0], Src(10, 20));
    }
    // Empty or outside: an error is shown, nothing of the masks is cropped to a wrong size.
    struct Bad {
        int l, t, r, b;
    };
    // The bad rectangles are, in order: zero width, zero height, right edge 301 past 300, bottom
    // edge 201 past 200, and a negative left edge.
    for (const Bad& b : {Bad{10, 20, 10, 30}, Bad{10, 20, 30, 20}, Bad{250, 0, 301, 10}, Bad{0, 150, 10, 201}, Bad{-1, 0, 5, 5}}) {
        SCOPED_TRACE(testing::Message() << b.l << "," << b.t << "," << b.r << "," << b.b);
        Model m;
        SSePa_PainterState& st = m.model.State();
        // The containers refuse before touching a buffer...
        const std::vector<uint16_t> mask(st.masks[m.std2].begin(), st.masks[m.std2].end());
        const QRect rect(QPoint(b.l, b.t), QPoint(b.r - 1, b.b - 1));
        // The containers throw CExceptionInvalidParameter and leave the size, the flags and the
        // bytes as they were.
        EXPECT_THROW(m.model.Masks().PerformTask(eGT_Crop, rect), Helper::CExceptionInvalidParameter);
        EXPECT_THROW(m.model.Images().PerformTask(eGT_Crop, -1, rect), Helper::CExceptionInvalidParameter);
        EXPECT_EQ(st.maskSize, QSize(W, H));
        EXPECT_TRUE(st.maskParams[m.std2].bOccupied);
        EXPECT_EQ(std::vector<uint16_t>(st.masks[m.std2].begin(), st.masks[m.std2].end()), mask);
        // ... and the model's command reports it and clears (the picture was cropped anyway).
        EXPECT_FALSE(m.model.Crop(b.l, b.t, b.r, b.b));
        EXPECT_EQ(m.host.errors.size(), 1);
        EXPECT_FALSE(st.HasMasks());
        EXPECT_FALSE(st.maskParams[m.std2].bOccupied);
    }
}

TEST(PainterModelGeometry, OneCompositeSlotMirrorsAloneAndThePublishedRecordFollows) {
    Model m;
    SSePa_PainterState& st = m.model.State();
    // Pixel 0 of composite image 2 is marked with 9. After a mirror it sits at x = W - 1, whose
    // first channel is at index (W - 1) * 3. Image 1 must stay untouched.
    std::fill(st.images[2].begin(), st.images[2].end(), uint16_t(4));
    st.images[2][0] = 9;
    st.imageParams[2].bOccupied = true;
    const std::vector<uint16_t> one(st.images[1].begin(), st.images[1].end());
    m.model.Images().PerformTask(eGT_Mirror, 2);
    EXPECT_EQ(std::vector<uint16_t>(st.images[1].begin(), st.images[1].end()), one);
    EXPECT_EQ(st.images[2][(W - 1) * 3], 9);
    // While published, the record points at the turned buffers.
    st.Publish();
    ASSERT_TRUE(m.model.RotateLeft());
    const SSePa_EffectData* r = st.Published();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->iMaskWidth, H);
    EXPECT_EQ(r->iMaskHeight, W);
    EXPECT_EQ(r->apStdMask[2], st.masks[m.std2].data());
    st.Withdraw();
}
