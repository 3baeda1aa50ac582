// The batch's grouping on the series: appending in luminance order and the similarity of a
// candidate picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "SeriesTestUtil.h"
#include "engine/merge/Align.h"
#include "model/SeriesSimilarity.h"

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

// Each picture's threshold bitmap is made once and kept: the score stays exactly the mean of
// the equalities MP_UI_CalcMTBEquality gives for every k-th member (k = 1 below four members),
// on the first call and on the repeated one, for series of one and two pictures of other
// patterns (ramps across and down, noise); a picture given a new preview buffer is measured on
// that one.
TEST(SeriesSimilarity, KeptBitmapsGiveTheEqualityOfEachComparison) {
    const int pw = 20, ph = 15;
    // kind 0: ramp across, 1: ramp down, 2 and 3: noise of two seeds.
    auto make = [&](int kind, const QString& name) {
        CExposure* e = MakePicture(40, 30, pw, ph, 0.5f, 1, name);
        std::mt19937 noise{static_cast<unsigned>(kind)};
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint16_t v = kind == 0   ? uint16_t(x * 3000)
                                       : kind == 1 ? uint16_t(y * 4000)
                                                   : uint16_t(noise() % 60000u);
                    e->m_pPreviewImage[(size_t(y) * pw + x) * 3 + size_t(c)] = v;
                }
        return e;
    };
    auto equality = [&](CExposure* a, CExposure* b) {
        std::vector<uint8_t> ref(size_t(pw) * ph), scratch(ref.size()), bitmap(ref.size());
        const int saved = MP_UI_GetAlignMTBSize();
        MP_UI_SetAlignMTBSize(4);
        MP_UI_CreateMTB(-1, a->m_pPreviewImage, ref.data(), pw, ph, nullptr, nullptr, nullptr);
        MP_UI_BlurMTB(-1, 2, pw, ph, ref.data(), scratch.data());
        const float e = MP_UI_CalcMTBEquality(-1, ref.data(), scratch.data(), bitmap.data(), b->m_pPreviewImage, pw, ph);
        MP_UI_SetAlignMTBSize(saved);
        return e;
    };
    struct SCase {
        std::vector<int> members;
        int candidate;
    };
    for (const SCase& c : {SCase{{0}, 1}, SCase{{0, 2}, 1}, SCase{{2}, 3}, SCase{{1, 3}, 2}, SCase{{0}, 0}}) {
        CExposureSeries s;
        for (int kind : c.members) s.AppendExposure(make(kind, "M.jpg"));
        ASSERT_EQ(s.Count(), int(c.members.size()));
        std::unique_ptr<CExposure> candidate(make(c.candidate, "C.jpg"));
        double sum = 0.0;
        for (int i = 0; i < s.Count(); ++i) sum += equality(candidate.get(), s.Exposure(i));
        const float expected = std::clamp(float(sum / s.Count()), 0.0f, 1.0f);
        if (c.members != std::vector<int>{c.candidate}) EXPECT_LT(expected, 0.99f) << c.candidate;
        EXPECT_EQ(s.CalcSimilarity(candidate.get()), expected) << c.candidate;
        EXPECT_EQ(s.CalcSimilarity(candidate.get()), expected) << c.candidate;
    }
    // The candidate's preview replaced by a picture of the member's pattern: the kept bitmap of
    // the old preview is not used.
    CExposureSeries s;
    s.AppendExposure(make(0, "M.jpg"));
    std::unique_ptr<CExposure> candidate(make(2, "C.jpg"));
    std::unique_ptr<CExposure> same(make(0, "S.jpg"));
    EXPECT_LT(s.CalcSimilarity(candidate.get()), 0.99f);
    std::swap(candidate->m_pPreviewImage, same->m_pPreviewImage);
    EXPECT_NEAR(s.CalcSimilarity(candidate.get()), 1.0f, 1e-6f);
}

// The grouping's cheap bound is never below the similarity, for every pair of the patterns
// (ramps across and down, two noises, a block pattern) as one-picture and two-picture series;
// for the ramp across against the ramp down (their levels lie in different blocks) it is
// below the 0.5 threshold, so the full comparison is skipped there; for the same picture it is 1.
TEST(SeriesSimilarity, BoundNeverBelowTheSimilarity) {
    const int pw = 48, ph = 32;
    auto make = [&](int kind, const QString& name) {
        CExposure* e = MakePicture(96, 64, pw, ph, 0.5f, 1, name);
        std::mt19937 noise{static_cast<unsigned>(kind)};
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint16_t v = kind == 0   ? uint16_t(x * 1300)
                                       : kind == 1 ? uint16_t(y * 2000)
                                       : kind == 4 ? uint16_t(((x / 8 + y / 8) % 4) * 20000)
                                                   : uint16_t(noise() % 60000u);
                    e->m_pPreviewImage[(size_t(y) * pw + x) * 3 + size_t(c)] = v;
                }
        return e;
    };
    // Every pair as one-picture series, and five two-picture series (ramp across plus another).
    struct SCase {
        int member, second, candidate;
    };
    std::vector<SCase> cases;
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) cases.push_back({a, -1, b});
    for (int b = 0; b < 5; ++b) cases.push_back({0, (b + 2) % 5, b});
    for (const SCase& c : cases) {
        CExposureSeries s;
        s.AppendExposure(make(c.member, "M.jpg"));
        if (c.second >= 0) s.AppendExposure(make(c.second, "N.jpg"));
        std::unique_ptr<CExposure> candidate(make(c.candidate, "C.jpg"));
        const float similarity = s.CalcSimilarity(candidate.get());
        const float bound = SimilarityBound(s, candidate.get());
        EXPECT_GE(bound, similarity) << c.member << " " << c.second << " " << c.candidate;
        if (c.second < 0 && c.member == c.candidate) EXPECT_EQ(bound, 1.0f);
        if (c.second < 0 && c.member == 0 && c.candidate == 1) EXPECT_LT(bound, 0.5f);
    }
    // Another size or extension: 0, as the similarity.
    CExposureSeries s;
    s.AppendExposure(make(0, "M.jpg"));
    std::unique_ptr<CExposure> other(make(0, "C.png"));
    EXPECT_EQ(SimilarityBound(s, other.get()), 0.0f);
}
