// The preview on the series' own RAW development of a real photograph: what the dialog shows is
// the series' development of the picture with the dialog's values, converted for the screen,
// and raising "EV" recalculates it brighter.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <numeric>

#include "RawModuleTestSupport.h"
#include "common/SamplePhotos.h"
#include "engine/core/EngineStartup.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "raw/module/RawModulePipeline.h"

namespace {
constexpr int kW = 97, kH = 61;

// The photograph as a 97 x 61 picture (preview of the same size); null without the samples.
CExposure* Photograph(const char* file) {
    const std::string path = quietra_test::SamplePhoto(file);
    if (path.empty()) return nullptr;
    const QImage image = QImage(QString::fromStdString(path)).scaled(kW, kH).convertToFormat(QImage::Format_RGB888);
    auto* e = new CExposure();
    e->m_iWidth = e->m_iPreviewWidth = kW;
    e->m_iHeight = e->m_iPreviewHeight = kH;
    if (!e->AllocateBuffers()) return e;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW * 3; ++x) {
            const uint16_t v = uint16_t(image.constScanLine(y)[x] * 257);
            e->m_pImage[size_t(y) * kW * 3 + x] = e->m_pPreviewImage[size_t(y) * kW * 3 + x] = v;
        }
    e->m_sFileName = QString::fromLatin1(file);
    return e;
}

double MeanGrey(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return sum / double(image.width() * image.height());
}
}  // namespace

TEST(RawModuleSeriesPreview, ThePreviewIsTheSeriesDevelopmentOfThePicture) {
    CExposure* first = Photograph("coffee.png");
    if (!first) GTEST_SKIP() << "python3-skimage sample photographs not installed";
    MP_UI_InitEngine(nullptr, 2);
    CExposureSeries series;
    first->m_bMaster = true;
    ASSERT_TRUE(series.InsertExposure(first));
    ASSERT_TRUE(series.InsertExposure(Photograph("chelsea.png")));
    ASSERT_TRUE(series.InsertExposure(Photograph("astronaut.png")));

    SRawModuleFixture f(QSize(kW, kH));
    f.series->exposures = 3;
    f.dialog->SetPipeline(std::make_unique<CRawModuleSeriesPipeline>([&series] { return &series; }));
    f.Open();
    CRawModuleImage& image = *f.dialog->m_pImage;
    const auto idle = [&] {
        if (CRawModuleLabel::RunningThread() || image.m_bUpdate) return false;
        for (CRawModuleExposure* e : f.dialog->m_pExposureSeries->m_Items)
            if (e->m_pThumbnail->m_bUpdate) return false;
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 20000);
    ASSERT_EQ(f.dialog->m_pExposureSeries->m_Items.size(), 3);
    for (CRawModuleExposure* e : f.dialog->m_pExposureSeries->m_Items)
        EXPECT_FALSE(e->m_pThumbnail->pixmap().isNull()) << e->m_iSeriesIndex;

    // The same development done here, converted as the display does.
    std::vector<uint16_t> expected(size_t(kW) * kH * 3);
    series.CalcRAWAdjustOnBuffer(f.Current(), kW, kH, first->m_pImage, expected.data(), -1, 0.0f, 1.0f, 1.0f);
    const QImage shown = image.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage want = CRawModuleLabel::ToDisplayImage(SRawModuleImageRef{expected.data(), kW, kH}).copy();
    EXPECT_EQ(shown, want);

    const double before = MeanGrey(shown);
    f.Control<CRawModuleSlider>(24)->SetValue(1, false);  // "EV" +1
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 20000);
    EXPECT_GT(MeanGrey(image.pixmap().toImage()), before * 1.2);
}

// The worker protocol on the real pipeline: while each development runs, the GUI thread keeps
// repainting the preview and the strip (as a window does) and reads what the labels show; every
// result equals the series' own development of the picture at that "EV". Run under
// ThreadSanitizer too: the worker writes only the request's target, the GUI thread reads it
// after the worker has been waited for.
TEST(RawModuleCalcThread, RealPipelineWhileTheGuiThreadRepaints) {
    CExposure* picture = Photograph("coffee.png");
    if (!picture) GTEST_SKIP() << "python3-skimage sample photographs not installed";
    MP_UI_InitEngine(nullptr, 2);
    CExposureSeries series;
    picture->m_bMaster = true;
    ASSERT_TRUE(series.InsertExposure(picture));
    SRawModuleFixture f(QSize(kW, kH));
    f.series->exposures = 1;
    f.dialog->SetPipeline(std::make_unique<CRawModuleSeriesPipeline>([&series] { return &series; }));
    f.Open();
    CRawModuleImage& image = *f.dialog->m_pImage;
    int repaints = 0;
    const auto busy = [&] {
        if (CRawModuleLabel::RunningThread() || image.m_bUpdate) return true;
        for (CRawModuleExposure* e : f.dialog->m_pExposureSeries->m_Items)
            if (e->m_pThumbnail->m_bUpdate) return true;
        return false;
    };
    const auto settle = [&] {
        // Repaint until the preview's and the strip's calculations have ended and are shown.
        QElapsedTimer clock;
        clock.start();
        while (busy() && clock.elapsed() < 20000) {
            image.repaint();
            for (CRawModuleExposure* e : f.dialog->m_pExposureSeries->m_Items) e->m_pThumbnail->repaint();
            (void)image.grab();
            ++repaints;
            QCoreApplication::processEvents();
        }
    };
    std::vector<uint16_t> expected(size_t(kW) * kH * 3);
    for (const int ev : {0, 1, -1}) {
        if (ev) f.Control<CRawModuleSlider>(24)->SetValue(ev, false);
        settle();
        series.CalcRAWAdjustOnBuffer(f.Current(), kW, kH, picture->m_pImage, expected.data(), -1, 0.0f, 1.0f, 1.0f);
        const QImage want = CRawModuleLabel::ToDisplayImage(SRawModuleImageRef{expected.data(), kW, kH}).copy();
        EXPECT_EQ(image.pixmap().toImage().convertToFormat(QImage::Format_ARGB32), want) << "EV " << ev;
    }
    EXPECT_GT(repaints, 0);
}
