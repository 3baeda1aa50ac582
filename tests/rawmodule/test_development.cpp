// What "Anwenden" hands onward, developed by the series' RAW development on a real photograph:
// the block the dialog emits after "EV" +1 brightens the picture, the defaults leave it as it
// was. The worker job of the main window hands the same block to the series.
#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <QTest>
#include <numeric>

#include "RawModuleTestSupport.h"
#include "common/SamplePhotos.h"
#include "engine/core/EngineStartup.h"
#include "model/Series.h"

using V = SRawModuleData;

namespace {
// The photograph scaled to 97 x 61 as RGB48.
std::vector<uint16_t> Photo(int width, int height) {
    const std::string path = quietra_test::SamplePhoto("coffee.png");
    if (path.empty()) return {};
    const QImage image = QImage(QString::fromStdString(path)).scaled(width, height).convertToFormat(QImage::Format_RGB888);
    std::vector<uint16_t> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x) rgb[size_t(y) * width * 3 + x] = uint16_t(image.constScanLine(y)[x] * 257);
    return rgb;
}

double Mean(const std::vector<uint16_t>& v) { return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size()); }

V Accepted(SRawModuleFixture& f, int ev) {
    std::vector<V> received;
    QObject::connect(f.dialog.get(), &CRawModule::SigApply, [&](const V& values) { received.push_back(values); });
    QTimer::singleShot(0, f.dialog.get(), [&] {
        if (ev) f.Control<CRawModuleSlider>(24)->SetValue(ev, false);
        // With the values at their defaults the button is disabled: the test accepts directly.
        f.dialog->accept();
    });
    f.dialog->Show();
    EXPECT_EQ(received.size(), 1u);
    return received.empty() ? V() : received[0];
}
}  // namespace

TEST(RawModuleDevelopment, AcceptedExposureBrightensAPhotograph) {
    constexpr int kW = 97, kH = 61;
    const std::vector<uint16_t> photo = Photo(kW, kH);
    if (photo.empty()) GTEST_SKIP() << "python3-skimage sample photographs not installed";
    MP_UI_InitEngine(nullptr, 2);
    SRawModuleFixture f(QSize(kW, kH));
    const V plus1 = Accepted(f, 1);
    EXPECT_FLOAT_EQ(plus1.Value(V::eEXPOSE_EV), 0.55f);
    SRawModuleFixture g(QSize(kW, kH));
    const V defaults = Accepted(g, 0);

    CExposureSeries series;
    series.m_iWidth = kW;
    series.m_iHeight = kH;
    std::vector<uint16_t> brighter(photo.size()), same(photo.size());
    series.CalcRAWAdjustOnBuffer(plus1, kW, kH, photo.data(), brighter.data(), -1, 0.0f, 1.0f, 1.0f);
    series.CalcRAWAdjustOnBuffer(defaults, kW, kH, photo.data(), same.data(), -1, 0.0f, 1.0f, 1.0f);
    // One stop more light: the mean grows clearly (clipping keeps it below twice the mean).
    EXPECT_GT(Mean(brighter), Mean(photo) * 1.3) << Mean(photo) << " -> " << Mean(brighter);
    EXPECT_LT(Mean(brighter), Mean(photo) * 2.0 + 1.0);
    // The defaults develop to (nearly) the same picture: within 1 % of full scale on average.
    EXPECT_NEAR(Mean(same), Mean(photo), 655.0);
}
