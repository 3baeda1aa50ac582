// The import options around a load of the window: "Ausrichtung" is off while the series loads
// and back afterwards on every path, the change state is stored before the pictures arrive, the
// image type's usage counter counts, and the progress window gets one step per chosen after-load
// processing.
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "MainWindowTestSupport.h"
#include "mainwindow/StandIns.h"
#include "raw/importoptions/RawDevelopmentWindow.h"
#include "model/ModelServices.h"
#include "model/Series.h"

namespace {

// The fake series, with a real (empty) exposure series behind it whose change state the load
// shows, and what the import options record held while the pictures were read.
class CProbeSeries : public CFakeSeries {
public:
    CProbeSeries() { probe.m_sFusionKernel = "MP_calcPixelProbe"; }
    QStringList LoadPictures(const QStringList& paths) override {
        const SRawImportOptions o = Model::Settings().RawImport();
        alignmentWhileLoading = o.alignment ? 1 : 0;
        unchangedWhileLoading = probe.HasChanged(false) ? 0 : 1;
        return CFakeSeries::LoadPictures(paths);
    }
    CExposureSeries* ExposureSeries() override { return &probe; }
    CExposureSeries probe;
    static inline std::atomic<int> alignmentWhileLoading{-1};
    static inline std::atomic<int> unchangedWhileLoading{-1};
};

struct SOptionsFixture : SWindowFixture {
    QString a;
    ZyrMainWindow* w = nullptr;
    ZyrRAWDevelopmentWindow* raw = nullptr;
    SOptionsFixture() {
        a = WriteNoisyPicture(home.path(), "a.png", 64, 48, 800.0, 1);
        SMainWindowOptions o = Options();
        o.seriesFactory = [] { return std::make_unique<CProbeSeries>(); };
        w = &Make(QString(), o);
        raw = dynamic_cast<ZyrRAWDevelopmentWindow*>(w->Parts().rawDevelopmentWindow);
        CProbeSeries::alignmentWhileLoading = -1;
        CProbeSeries::unchangedWhileLoading = -1;
    }
};

// The import options dialog set to align (displacement on).
void SetAligning(ZyrRAWDevelopmentWindow& raw) {
    RawImport::SImportOptionsState s = raw.State();
    s.alignmentGroup = true;
    s.alignDisplacement = true;
    raw.ApplyState(s);
}

// The dialog's image-type buttons set to the type (1..9); any other number leaves none chosen.
void SetImageType(ZyrRAWDevelopmentWindow& raw, int type) {
    RawImport::SImportOptionsState s = raw.State();
    s.imageType = {};
    if (type >= 1 && type <= 9) s.imageType[type - 1] = true;
    raw.ApplyState(s);
}

}  // namespace

TEST(MainWindowLoadOptions, AlignmentOffWhileLoadingAndBackAfterwards) {
    SOptionsFixture f;
    ASSERT_NE(f.raw, nullptr);
    SetAligning(*f.raw);
    f.w->loadExposureLatitude({f.a}, true);
    ASSERT_TRUE(WaitIdle(*f.w));
    ASSERT_NE(f.w->Series(), nullptr);
    EXPECT_EQ(CProbeSeries::alignmentWhileLoading.load(), 0);
    EXPECT_TRUE(Model::DefaultSettings().RawImport().alignment);
    // The change state was stored before the load: the probe compared unchanged.
    EXPECT_EQ(CProbeSeries::unchangedWhileLoading.load(), 1);

    // A load that ends with no picture (the file vanished after the check) restores it too.
    SOptionsFixture g;
    SetAligning(*g.raw);
    Model::DefaultSettings().SetRawImport(SRawImportOptions{});
    g.w->loadExposureLatitudeVecSExp({g.home.path() + "/gone.png"}, true);
    ASSERT_TRUE(WaitIdle(*g.w));
    EXPECT_EQ(g.w->Series(), nullptr);
    EXPECT_EQ(CProbeSeries::alignmentWhileLoading.load(), 0);
    EXPECT_TRUE(Model::DefaultSettings().RawImport().alignment);
    Model::DefaultSettings().SetRawImport(SRawImportOptions{});
}

// One count per load on the counter of the chosen image type; no type chosen counts as none; a load that leaves the new series empty counts nothing.
TEST(MainWindowLoadOptions, ImageTypeCounters) {
    const struct {
        int type;
        const char* counter;
    } cases[] = {{0, "m_iRawDevMotiv0"}, {3, "m_iRawDevMotiv3"}, {9, "m_iRawDevMotiv9"},
                 {12, "m_iRawDevMotiv0"}, {-1, "m_iRawDevMotiv0"}};
    for (const auto& c : cases) {
        SOptionsFixture f;
        SetImageType(*f.raw, c.type);
        f.w->loadExposureLatitude({f.a}, true);
        ASSERT_TRUE(WaitIdle(*f.w));
        EXPECT_EQ(f.w->Statistic(c.counter), 1.0) << c.type;
        f.w->loadExposureLatitude({f.a}, false);  // a second picture into the same series
        ASSERT_TRUE(WaitIdle(*f.w));
        EXPECT_EQ(f.w->Statistic(c.counter), 2.0) << c.type;
        SOptionsFixture g;  // a new series that stays empty
        SetImageType(*g.raw, c.type);
        g.w->loadExposureLatitudeVecSExp({g.home.path() + "/gone.png"}, true);
        ASSERT_TRUE(WaitIdle(*g.w));
        EXPECT_EQ(g.w->Series(), nullptr);
        EXPECT_EQ(g.w->Statistic(c.counter), 0.0) << c.type;
    }
}
