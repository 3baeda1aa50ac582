#include <QListWidget>
#include <QSettings>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "common/SamplePhotos.h"
#include "raw/importoptions/RawDevelopmentWindow.h"

namespace {

// The mean red and blue of the loaded picture (RGB, 16 bits a channel).
std::pair<double, double> MeanRedBlue(const SRgb48Image& e) {
    double r = 0, b = 0;
    const size_t n = size_t(e.width) * size_t(e.height);
    for (size_t i = 0; i < n; ++i) {
        r += e.pixels[3 * i];
        b += e.pixels[3 * i + 2];
    }
    return {r / double(n), b / double(n)};
}

}  // namespace

// The import options reach the load: "Weißabgleich" with "Kerzenschein" (1500 K) balances a real
// photograph differently from a load with the defaults (white balance off).
TEST(MainWindowImportOptions, WhiteBalanceChangesTheLoadedPicture) {
    SWindowFixture f;
    QSettings(f.HomePath() + "options.ini", QSettings::IniFormat)
        .setValue("automatics/m_pAutoSafeBoxCheckBox", false);
    f.NoDenoiseSearch();
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    auto* raw = dynamic_cast<ZyrRAWDevelopmentWindow*>(w.Parts().rawDevelopmentWindow);
    ASSERT_NE(raw, nullptr);
    const QString photo = QString::fromStdString(quietra_test::SamplePhoto("coffee.png"));

    w.loadImage(photo, true);
    ASSERT_TRUE(WaitIdle(w, 120000));
    ASSERT_NE(w.Series(), nullptr);
    ASSERT_TRUE(w.Series()->Master());
    const auto [r0, b0] = MeanRedBlue(*w.Series()->Master());

    RawImport::SImportOptionsState s = raw->State();
    s.whiteBalanceGroup = true;
    raw->ApplyState(s);
    raw->WhiteBalanceList()->setCurrentRow(1);
    ASSERT_FLOAT_EQ(raw->ImportOptions().temperature, 1500.0f);
    w.loadImage(photo, true);
    ASSERT_TRUE(WaitIdle(w, 120000));
    ASSERT_TRUE(w.Series()->Master());
    const auto [r1, b1] = MeanRedBlue(*w.Series()->Master());
    // The red-to-blue balance moves by more than 2 % (a plain reload keeps it exactly).
    EXPECT_GT(std::abs(r1 / b1 - r0 / b0), 0.02 * (r0 / b0)) << r0 << " " << b0 << " " << r1 << " " << b1;
}
