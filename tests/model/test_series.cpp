// The series document: limits, master / dark / flat choice, change state, texts, match score.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>

#include "EngineBudgetScope.h"
#include "SeriesTestUtil.h"

namespace {

// Allocates a 24-bit bitmap and sets each byte to level plus (x * 7 + y * 3) % 40, so the samples
// span level to level + 39; level 20 gives 20..59 and level 140 gives 140..179. Nothing here frees
// the bitmap: the tests hand it to AddExposure, which takes it and leaves the item's pointer null.
FIBITMAP* GreyBitmap(int w, int h, uint8_t level) {
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w * 3; ++x) row[x] = BYTE(level + (x * 7 + y * 3) % 40);
    }
    return b;
}

// Counts the progress texts that contain the given text anywhere, so a message with a file name in
// front still counts; the tests use this to check that a message was written exactly once.
int CountText(const FakeProgress& p, const QString& text) {
    int n = 0;
    for (const QString& t : p.Texts())
        if (t.contains(text)) ++n;
    return n;
}

// Matched as a substring by CountText; it is expected only once, however many pictures are refused
// after the series is full.
const QString kFull = "Die maximale Anzahl ladbarer Bilddateien ist erreicht.";

}  // namespace

// The series constructor points g_pExposureSeries at itself and its destructor clears it again. A
// new series has width -1 until a picture arrives, and a dynamic range of 1. SeriesFakes is
// declared first, so it is destroyed after the series.
TEST(Series, GlobalPointerFollowsTheLatestSeries) {
    SeriesFakes fakes;
    {
        CExposureSeries a;
        EXPECT_EQ(g_pExposureSeries, &a);
        EXPECT_EQ(a.m_iWidth, -1);
        EXPECT_FLOAT_EQ(a.m_fDynamicRange, 1.0f);
    }
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

// AddExposure returns true once the series is full: the third picture is still taken, because the
// count reaches 3, but the fourth is refused. item.bitmap is null after every call, the refused
// one included. The first picture accepted sets the series size to 520 x 510.
TEST(Series, AFourthPictureIsRefusedWithTheWarning) {
    SeriesFakes fakes;
    CExposureSeries s;
    bool full[4];
    for (int i = 0; i < 4; ++i) {
        SLoadItem item{QString("/p/IMG_%1.png").arg(i), GreyBitmap(520, 510, uint8_t(40 * i + 20)), -1.0f};
        full[i] = s.AddExposure(item);
        EXPECT_EQ(item.bitmap, nullptr);
    }
    EXPECT_FALSE(full[0]);
    EXPECT_FALSE(full[1]);
    EXPECT_TRUE(full[2]);
    EXPECT_TRUE(full[3]);
    EXPECT_EQ(s.Count(), 3);
    EXPECT_EQ(CountText(fakes.progress, kFull), 1);
    EXPECT_EQ(s.m_iWidth, 520);
    EXPECT_EQ(s.m_iHeight, 510);
}

// A 499 x 1000 picture is refused for its smaller side, while 500 x 500 is taken. After that, 500
// x 501 is refused because it differs from the series size. Both messages begin with the file
// name.
TEST(Series, SmallestSideAndSizeMatch) {
    SeriesFakes fakes;
    CExposureSeries s;
    SLoadItem small{"/p/small.png", GreyBitmap(499, 1000, 60), -1.0f};
    EXPECT_FALSE(s.AddExposure(small));
    EXPECT_EQ(s.Count(), 0);
    EXPECT_EQ(CountText(fakes.progress, "small.png: Die geladene Bilddatei hat eine zu geringe Auflösung."), 1);
    SLoadItem ok{"/p/ok.png", GreyBitmap(500, 500, 60), -1.0f};
    s.AddExposure(ok);
    EXPECT_EQ(s.Count(), 1);
    SLoadItem other{"/p/other.png", GreyBitmap(500, 501, 60), -1.0f};
    s.AddExposure(other);
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(CountText(fakes.progress, "other.png: Die geladene Bilddatei hat nicht die passene Auflösung."), 1);
}

// 5000 x 3000 is 15e6 pixels, above the 12e6 budget, so the picture is refused with a single text
// starting with its file name. An item with a null bitmap adds exactly one more text.
TEST(Series, TooLargePictureIsReportedOnlyByTheCheck) {
    SeriesFakes fakes;
    SEngineBudgetScope budget(12e6 * 12.0);  // a 12 MP limit: 5000 x 3000 is above it
    CExposureSeries s;
    SLoadItem big{"/p/big.tif", FreeImage_Allocate(5000, 3000, 8), -1.0f};
    s.AddExposure(big);
    EXPECT_EQ(s.Count(), 0);
    const auto texts = fakes.progress.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].startsWith("big.tif: "));
    SLoadItem missing{"/p/missing.png", nullptr, -1.0f};
    s.AddExposure(missing);
    EXPECT_EQ(fakes.progress.Texts().size(), 2u);
}

// InsertExposure returns false for a picture of another size and leaves ownership with the caller.
// The others are sorted by ascending luminance. After SwapExposures(0, 2) the order is a, c, b,
// and an out-of-range swap changes nothing. Out-of-range getter indices clamp: -4 reads the first
// picture (a.jpg) and 99 reads the last (b.jpg). With preview mode on, the image and map getters
// return the preview buffers, and the full ones otherwise. An empty series returns nullptr and an
// empty string.
TEST(Series, InsertSortSwapAndClampedGetters) {
    SeriesFakes fakes;
    CExposureSeries s;
    CExposure* a = MakePicture(8, 6, 4, 3, 0.6f, 1, "a.jpg");
    CExposure* b = MakePicture(8, 6, 4, 3, 0.2f, 2, "b.jpg");
    CExposure* c = MakePicture(8, 6, 4, 3, 0.2f, 3, "c.jpg");
    CExposure* odd = MakePicture(8, 7, 4, 3, 0.1f, 4, "odd.jpg");
    EXPECT_TRUE(s.InsertExposure(a));
    EXPECT_TRUE(s.InsertExposure(b));
    EXPECT_FALSE(s.InsertExposure(odd));  // another size: the caller keeps it
    delete odd;
    EXPECT_TRUE(s.InsertExposure(c));
    // Ascending luminance; equal luminances keep their order.
    EXPECT_EQ(s.Exposure(0), b);
    EXPECT_EQ(s.Exposure(1), c);
    EXPECT_EQ(s.Exposure(2), a);
    s.SwapExposures(0, 2);
    EXPECT_EQ(s.Exposure(0), a);
    s.SwapExposures(0, 5);  // invalid: nothing
    EXPECT_EQ(s.Exposure(0), a);
    EXPECT_EQ(s.GetExposureFileName(-4), "a.jpg");
    EXPECT_EQ(s.GetExposureFileName(99), "b.jpg");
    fakes.SetPreview(true);
    EXPECT_EQ(s.GetExposureImage(7), b->m_pPreviewImage);
    EXPECT_EQ(s.GetAdjustmentMap(-1), a->m_pWeightAdjustMapPreview);
    fakes.SetPreview(false);
    EXPECT_EQ(s.GetExposureImage(7), b->m_pImage);
    EXPECT_EQ(s.GetWeightMap(0), a->m_pWeightMap);
    CExposureSeries empty;
    EXPECT_EQ(empty.GetExposureImage(0), nullptr);
    EXPECT_EQ(empty.GetExposureFileName(0), QString());
}

// ---- UpdateMaster ----

struct MasterFixture {
    // fakes is declared before s, so it outlives the series. pic starts all null, which means Make
    // must not be called with n above 3.
    SeriesFakes fakes;
    CExposureSeries s;
    CExposure* pic[3] = {};
    // Makes n 8 x 6 pictures with the given luminances, seeded by their index. Because
    // InsertExposure sorts them, pic[i] keeps the creation order and not the series order.
    void Make(int n, const float* lum) {
        for (int i = 0; i < n; ++i) {
            pic[i] = MakePicture(8, 6, 4, 3, lum[i], uint16_t(i));
            s.InsertExposure(pic[i]);
        }
    }
};

// The gamma of 0.01 is keyed by the image buffer, yet with no other picture this one still becomes
// the master, gets no dark or flat flag, and the dock's buttons are updated exactly once.
TEST(SeriesMaster, OneCandidateIsTheMasterWithoutCorrectionFrames) {
    MasterFixture f;
    const float lum[] = {0.95f};
    f.Make(1, lum);
    f.fakes.engine.gamma[f.pic[0]->m_pImage] = 0.01f;  // would be a dark frame with company
    f.s.UpdateMaster();
    EXPECT_EQ(f.s.Master(), f.pic[0]);
    EXPECT_TRUE(f.pic[0]->m_bMaster);
    EXPECT_FALSE(f.pic[0]->m_bDark);
    EXPECT_FALSE(f.pic[0]->m_bFlat);
    EXPECT_EQ(f.fakes.dock.buttonUpdates, 1);
}

// The low gamma makes pic[0] the dark frame, which keeps it out of the master choice despite its
// contrast of 9. Of the other two, pic[2] (contrast 2) beats pic[1] (contrast 1), and the one left
// over becomes the flat frame.
TEST(SeriesMaster, DarkFrameIsNeverTheMasterAndTheThirdIsTheFlat) {
    MasterFixture f;
    const float lum[] = {0.02f, 0.3f, 0.5f};
    f.Make(3, lum);
    f.fakes.engine.gamma[f.pic[0]->m_pImage] = 0.03f;
    f.fakes.engine.contrast[f.pic[0]->m_pImage] = 9.0f;  // largest contrast, but the dark frame
    f.fakes.engine.contrast[f.pic[1]->m_pImage] = 1.0f;
    f.fakes.engine.contrast[f.pic[2]->m_pImage] = 2.0f;
    f.s.UpdateMaster();
    EXPECT_EQ(f.s.Master(), f.pic[2]);
    EXPECT_TRUE(f.pic[0]->m_bDark);
    EXPECT_TRUE(f.pic[1]->m_bFlat);
    EXPECT_FALSE(f.pic[2]->m_bDark || f.pic[2]->m_bFlat);
    EXPECT_EQ(f.s.GetDarkExposure(), f.pic[0]);
    EXPECT_EQ(f.s.GetFlatExposure(), f.pic[1]);
}

// Since no gamma is set, no dark frame is chosen and the non-master picture is flagged as the flat
// frame.
TEST(SeriesMaster, TwoCandidatesWithoutDarkFrame) {
    MasterFixture f;
    const float lum[] = {0.2f, 0.6f};
    f.Make(2, lum);
    // No contrast above 0: the luminance choice stands. Base = 0.3 x 0.6 + 0.7 x 0.2 = 0.32.
    f.s.UpdateMaster();
    EXPECT_EQ(f.s.Master(), f.pic[0]);
    EXPECT_TRUE(f.pic[1]->m_bFlat);
    EXPECT_EQ(f.s.GetDarkExposure(), nullptr);
}

// pic[1] wins on its contrast of 5, and UpdateMaster clears the flat and dark flags that were set
// on it beforehand. The synthetic pic[2] stays out of the choice, so the flat flag goes to pic[0].
TEST(SeriesMaster, NewMasterLosesItsCorrectionFlagsAndSyntheticsDoNotTakePart) {
    MasterFixture f;
    const float lum[] = {0.2f, 0.6f, 0.4f};
    f.Make(3, lum);
    f.pic[1]->m_bFlat = true;
    f.pic[1]->m_bDark = true;
    f.pic[2]->m_bSynthetic = true;
    f.fakes.engine.contrast[f.pic[1]->m_pImage] = 5.0f;
    f.s.UpdateMaster();
    EXPECT_EQ(f.s.Master(), f.pic[1]);
    EXPECT_FALSE(f.pic[1]->m_bFlat);
    EXPECT_FALSE(f.pic[1]->m_bDark);
    EXPECT_FALSE(f.pic[2]->m_bMaster);
    EXPECT_TRUE(f.pic[0]->m_bFlat);
}

// With pic[2] set up as the master, the other two are flagged as flat by hand before they are
// removed.
TEST(SeriesMaster, RemovingFlatFramesRemovesEveryFlaggedOne) {
    MasterFixture f;
    const float lum[] = {0.2f, 0.3f, 0.5f};
    f.Make(3, lum);
    f.fakes.engine.contrast[f.pic[2]->m_pImage] = 5.0f;
    f.s.UpdateMaster();
    ASSERT_EQ(f.s.Master(), f.pic[2]);
    f.pic[0]->m_bFlat = true;
    f.pic[1]->m_bFlat = true;
    f.s.StoreChangeState();
    f.s.RemoveFlatExposures();
    // Each removal re-chooses the frames; whatever got flagged is removed too, the master stays.
    ASSERT_EQ(f.s.Count(), 1);
    EXPECT_EQ(f.s.Exposure(0), f.pic[2]);
    EXPECT_EQ(f.s.GetFlatExposure(), nullptr);
    f.s.RemoveDarkExposures();
    EXPECT_EQ(f.s.Count(), 1);
}

// Calling RemoveExposure on the master leaves the count at 2. DetachExposure with its last
// argument true does take it out, and another picture becomes the master. The detached picture is
// not deleted by the series, so the test deletes it.
TEST(SeriesMaster, TheMasterIsRemovedOnlyByForce) {
    MasterFixture f;
    const float lum[] = {0.2f, 0.3f};
    f.Make(2, lum);
    f.s.UpdateMaster();
    CExposure* master = f.s.Master();
    f.s.RemoveExposure(master, true, false);
    EXPECT_EQ(f.s.Count(), 2);
    f.s.DetachExposure(master, false, true);
    EXPECT_EQ(f.s.Count(), 1);
    EXPECT_NE(f.s.Master(), master);
    EXPECT_NE(f.s.Master(), nullptr);
    delete master;
}

// ---- change state ----

TEST(SeriesChangeState, EachKeptValueCounts) {
    // Each case changes one kept value after StoreChangeState. HasChanged(false) must be false for
    // "nothing" and true for every other case, including a kernel name that differs from the
    // stored "MP_calcPixelFusion".
    struct Case {
        const char* what;
        void (*change)(CExposureSeries&);
    };
    const Case cases[] = {
        {"nothing", [](CExposureSeries&) {}},
        {"luminance", [](CExposureSeries& s) { s.Exposure(1)->m_fAverageLuminance += 0.01f; }},
        {"weight", [](CExposureSeries& s) { s.Exposure(0)->m_fGlobalWeight = 0.7f; }},
        {"active", [](CExposureSeries& s) { s.Exposure(1)->m_bActive = false; }},
        {"master", [](CExposureSeries& s) { s.Exposure(0)->m_bMaster = true; }},
        {"synthetic", [](CExposureSeries& s) { s.Exposure(1)->m_bSynthetic = true; }},
        {"exposure value", [](CExposureSeries& s) { s.Exposure(0)->m_fExposureValue = 0.6f; }},
        {"kernel name", [](CExposureSeries& s) { s.m_sFusionKernel = "MP_calcPixelOther"; }},
        {"parameter", [](CExposureSeries& s) { s.m_Params[10][255] = 0.5f; }},
        {"order", [](CExposureSeries& s) { s.SwapExposures(0, 1); }},
        {"count", [](CExposureSeries& s) { s.DetachExposure(s.Exposure(1), true, false); }},
    };
    // Fresh fakes and a fresh series for each case, so one case's change cannot carry over into
    // the next.
    for (const Case& c : cases) {
        SeriesFakes fakes;
        CExposureSeries s;
        s.InsertExposure(MakePicture(8, 6, 4, 3, 0.2f, 1));
        s.InsertExposure(MakePicture(8, 6, 4, 3, 0.4f, 2));
        s.m_sFusionKernel = "MP_calcPixelFusion";
        s.StoreChangeState();
        c.change(s);
        EXPECT_EQ(s.HasChanged(false), std::string(c.what) != "nothing") << c.what;
    }
}

// HasChanged(true) compares with the stored state (no change yet) and then forgets it, so the very
// next HasChanged(false) reports a change with nothing altered.
TEST(SeriesChangeState, ForgettingMakesTheNextComparisonReportAChange) {
    SeriesFakes fakes;
    CExposureSeries s;
    s.InsertExposure(MakePicture(8, 6, 4, 3, 0.2f, 1));
    s.StoreChangeState();
    EXPECT_FALSE(s.HasChanged(true));
    EXPECT_TRUE(s.HasChanged(false));
}

// ---- texts ----

TEST(SeriesTexts, CameraName) {
    // The cases trace the name: "SONY ERICSSON MOBILE" with W995 gives "Sony W995 - ISO 400";
    // "NIKON CORPORATION" with "NIKON D750" drops the repeated maker; with sanitise on and ISO -1,
    // spaces are trimmed, '/' and ':' become '_' and no ISO part appears. Empty fields give
    // "Unknown".
    struct Case {
        const char* make;
        const char* model;
        int iso;
        bool sanitise;
        const char* expected;
    };
    const Case cases[] = {
        {"SONY ERICSSON MOBILE", "W995", 400, false, "Sony W995 - ISO 400"},
        {"NIKON CORPORATION", "NIKON D750", 100, false, "Nikon D750 - ISO 100"},
        {"  Canon  ", " EOS 5D/Mark:II ", -1, true, "Canon EOS 5D_Mark_II"},
        {"", "", 200, false, "Unknown"},
    };
    for (const Case& c : cases) {
        SeriesFakes fakes;
        CExposureSeries s;
        CExposure* e = MakePicture(8, 6, 4, 3, 0.3f, 1);
        e->m_sMake = c.make;
        e->m_sModel = c.model;
        e->m_iIso = c.iso;
        s.InsertExposure(e);
        // The only picture is flagged as master directly, without a call to UpdateMaster.
        e->m_bMaster = true;
        EXPECT_EQ(s.GetCameraName(c.sanitise), c.expected) << c.make;
    }
}

// An empty series gives an empty name. Sorted by luminance the pictures are 1001, 1002, 1003,
// giving "IMG_1001_2_3": the first base name in full, then the differing tails of the rest. A
// limit of 8 gives "IMG_1001_2___3". With the window's source set to "Lightroom", the order of the
// names is reversed.
TEST(SeriesTexts, CombinedFileName) {
    SeriesFakes fakes;
    CExposureSeries s;
    EXPECT_EQ(s.GetCombinedFileName(100), QString());
    s.InsertExposure(MakePicture(8, 6, 4, 3, 0.5f, 1, "IMG_1003.jpg"));
    s.InsertExposure(MakePicture(8, 6, 4, 3, 0.1f, 2, "IMG_1001.jpg"));
    s.InsertExposure(MakePicture(8, 6, 4, 3, 0.3f, 3, "IMG_1002.jpg"));
    EXPECT_EQ(s.GetCombinedFileName(100), "IMG_1001_2_3");
    EXPECT_EQ(s.GetCombinedFileName(8), "IMG_1001_2___3");
    fakes.window.source = "Lightroom";
    EXPECT_EQ(s.GetCombinedFileName(100), "IMG_1003_2_1");
    s.Exposure(0)->m_bSynthetic = true;  // IMG_1001 leaves the names
    fakes.window.source.clear();
    EXPECT_EQ(s.GetCombinedFileName(100), "IMG_1002_3");
    // The common part is compared as written: another case ends it.
    s.Exposure(2)->m_sFileName = "img_1003.jpg";
    EXPECT_EQ(s.GetCombinedFileName(100), "IMG_1002_img_1003");
}

// An empty series scores 0. A picture with the same size, luminance and seed, and the same ".JPG"
// extension, scores 1. Changing only the extension case drops the score to 0, and so does another
// size. same and other are never inserted, so the test deletes them, while first belongs to the
// series.
TEST(SeriesTexts, MatchScore) {
    SeriesFakes fakes;
    CExposureSeries s;
    CExposure probe;
    EXPECT_FLOAT_EQ(s.MatchScore(&probe), 0.0f);  // empty series
    CExposure* first = MakePicture(64, 48, 32, 24, 0.3f, 1, "a.JPG");
    s.InsertExposure(first);
    CExposure* same = MakePicture(64, 48, 32, 24, 0.3f, 1, "b.JPG");
    EXPECT_NEAR(s.MatchScore(same), 1.0f, 1e-6f);
    same->m_sFileName = "b.jpg";  // another extension (case counts), the same contents
    EXPECT_FLOAT_EQ(s.MatchScore(same), 0.0f);
    CExposure* other = MakePicture(64, 40, 32, 20, 0.3f, 1, "c.JPG");
    EXPECT_FLOAT_EQ(s.MatchScore(other), 0.0f);
    delete same;
    delete other;
}

// The reserve is counted: two acquires need two releases before HasReserve turns false, and a
// release at zero leaves the count at zero.
TEST(SeriesReserve, CountedAcquireAndRelease) {
    SeriesFakes fakes;
    CExposureSeries s;
    EXPECT_TRUE(s.AcquireReserve());
    EXPECT_TRUE(s.AcquireReserve());
    s.ReleaseReserve();
    EXPECT_TRUE(s.HasReserve());
    s.ReleaseReserve();
    EXPECT_FALSE(s.HasReserve());
    s.ReleaseReserve();  // below zero: nothing
    EXPECT_FALSE(s.HasReserve());
}

// Given null, AddSyntheticExposure builds a synthetic picture from the master with exposure value
// 0.5 and runs "MP_calcPixelReExposePicture"; it returns false even so. The synthetic picture
// sorts to index 0.
TEST(SeriesSynthetic, AddedFromTheMasterAndTurnedBack) {
    SeriesFakes fakes;
    CExposureSeries s;
    s.InsertExposure(MakePicture(8, 6, 4, 3, 0.3f, 1));
    s.UpdateMaster();
    EXPECT_FALSE(s.AddSyntheticExposure(nullptr, -1.0f, false, false));
    ASSERT_EQ(s.Count(), 2);
    CExposure* synthetic = s.Exposure(0);
    EXPECT_TRUE(synthetic->m_bSynthetic);
    EXPECT_FLOAT_EQ(synthetic->m_fExposureValue, 0.5f);
    EXPECT_EQ(fakes.runner.Names().back(), "MP_calcPixelReExposePicture");
    // A synthetic picture without a file cannot be turned back: it is removed.
    s.AddSyntheticExposure(synthetic, 0.0f, true, false);
    EXPECT_EQ(s.Count(), 1);
}

// Removing pic[0] triggers a new choice: pic[1] stays master and pic[2] becomes the flat. The
// count differs from the stored state, so one calculation runs. A picture that is not in the
// series leaves both the count and the calculation counter as they were.
TEST(SeriesMaster, RemovingAPictureChoosesAgainAndRecalculates) {
    MasterFixture f;
    const float lum[] = {0.2f, 0.3f, 0.5f};
    f.Make(3, lum);
    f.fakes.engine.contrast[f.pic[1]->m_pImage] = 5.0f;
    f.s.UpdateMaster();
    ASSERT_EQ(f.s.Master(), f.pic[1]);
    f.s.StoreChangeState();
    f.s.RemoveExposure(f.pic[0], true, false);
    EXPECT_EQ(f.s.Count(), 2);
    EXPECT_EQ(f.s.Master(), f.pic[1]);
    EXPECT_TRUE(f.pic[2]->m_bFlat);
    EXPECT_EQ(f.fakes.window.calculations, 1);  // the count changed: recalculated
    CExposure stranger;
    f.s.RemoveExposure(&stranger, false, true);  // not in the list: nothing
    EXPECT_EQ(f.s.Count(), 2);
    EXPECT_EQ(f.fakes.window.calculations, 1);
}
