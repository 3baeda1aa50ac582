// The batch's grouping on the series: appending in luminance order and the similarity of a
// candidate picture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "SeriesTestUtil.h"

TEST(SeriesSimilarity, AppendKeepsThreeSortedByLuminance) {
    CExposureSeries s;
    CExposure* a = MakePicture(40, 30, 20, 15, 0.7f, 1, "a.jpg");
    CExposure* b = MakePicture(40, 30, 20, 15, 0.2f, 2, "b.jpg");
    CExposure* c = MakePicture(40, 30, 20, 15, 0.4f, 3, "c.jpg");
    s.AppendExposure(a);
    EXPECT_EQ(s.m_iWidth, 40);
    EXPECT_EQ(s.m_iPreviewHeight, 15);
    s.AppendExposure(b);
    s.AppendExposure(c);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.Exposure(0), b);
    EXPECT_EQ(s.Exposure(1), c);
    EXPECT_EQ(s.Exposure(2), a);
    // A fourth picture is refused and stays with the caller.
    std::unique_ptr<CExposure> d(MakePicture(40, 30, 20, 15, 0.5f, 4, "d.jpg"));
    s.AppendExposure(d.get());
    EXPECT_EQ(s.Count(), 3);
    // A picture of another size is refused as well.
    CExposureSeries t;
    t.AppendExposure(MakePicture(40, 30, 20, 15, 0.5f, 5, "e.jpg"));
    std::unique_ptr<CExposure> other(MakePicture(42, 30, 21, 15, 0.5f, 6, "f.jpg"));
    t.AppendExposure(other.get());
    EXPECT_EQ(t.Count(), 1);
}

TEST(SeriesSimilarity, SameSceneScoresOneOtherSizeOrExtensionZero) {
    CExposureSeries s;
    s.AppendExposure(MakePicture(40, 30, 20, 15, 0.5f, 9, "IMG_1.jpg"));
    std::unique_ptr<CExposure> same(MakePicture(40, 30, 20, 15, 0.6f, 9, "IMG_2.jpg"));
    std::unique_ptr<CExposure> otherSize(MakePicture(41, 30, 20, 15, 0.6f, 9, "IMG_3.jpg"));
    std::unique_ptr<CExposure> otherCase(MakePicture(40, 30, 20, 15, 0.6f, 9, "IMG_4.JPG"));
    const int savedMtb = MP_UI_GetAlignMTBSize();
    MP_UI_SetAlignMTBSize(6);
    EXPECT_NEAR(s.CalcSimilarity(same.get()), 1.0f, 1e-6f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);  // the bitmap size is set for the call only
    MP_UI_SetAlignMTBSize(savedMtb);
    EXPECT_EQ(s.CalcSimilarity(otherSize.get()), 0.0f);
    EXPECT_EQ(s.CalcSimilarity(otherCase.get()), 0.0f);  // extensions compare case-sensitively
}

TEST(SeriesSimilarity, TimeFactorOutsideTheSeriesDates) {
    CExposureSeries s;
    for (int i = 0; i < 3; ++i) {
        CExposure* e = MakePicture(40, 30, 20, 15, 0.3f + 0.1f * float(i), 9, QString("P%1.jpg").arg(i));
        e->m_iDateTime = 1000 + 10 * i;  // range 1000 .. 1020
        s.AppendExposure(e);
    }
    std::unique_ptr<CExposure> c(MakePicture(40, 30, 20, 15, 0.5f, 9, "Q.jpg"));
    struct Case { int date; float expected; };
    // Score 1 (same picture) times sqrt(1 - seconds outside / 1200).
    const Case cases[] = {{-1, 1.0f}, {1005, 1.0f}, {1620, std::sqrt(0.5f)}, {400, std::sqrt(0.5f)},
                          {2220, 0.0f}, {9000, 0.0f}};
    for (const Case& k : cases) {
        c->m_iDateTime = k.date;
        EXPECT_NEAR(s.CalcSimilarity(c.get()), k.expected, 1e-5f) << k.date;
    }
}
