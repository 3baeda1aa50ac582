// The operator dock in the main window: a chosen preset reaches the exposure series and comes
// back with the saved project.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <cmath>

#include "MainWindowTestSupport.h"
#include "app/widgets/Editors.h"
#include "common/SamplePhotos.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "mainwindow/ProcessingCommands.h"
#include "presets/operators/OperatorDock.h"

namespace {

// A small exposure of a photograph: the picture scaled to 97 x 61 with its values times gain.
QString WriteExposure(const QString& folder, const QString& name, double gain) {
    QImage image(QString::fromStdString(quietra_test::SamplePhoto("chelsea.png")));
    image = image.convertToFormat(QImage::Format_RGB32).scaled(97, 61);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            auto c = [&](int v) { return std::min(255, int(v * gain + 0.5)); };
            line[x] = qRgb(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])));
        }
    }
    const QString path = folder + "/" + name;
    image.save(path);
    return path;
}

}  // namespace

// Then "Optimal" and clearing the de-ghosting on the reopened series.
TEST(OperatorDockWindow, ChosenPresetReachesTheSeriesAndComesBackWithTheProject) {
    SWindowFixture f;
    const QStringList exposures = {WriteExposure(f.home.path(), "dark.png", 0.5),
                                   WriteExposure(f.home.path(), "mid.png", 1.0),
                                   WriteExposure(f.home.path(), "bright.png", 1.8)};
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    auto* dock = w.findChild<ZyrOperatorDockWidget*>();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->objectName(), "m_pZyrOperatorDock");
    w.loadExposureLatitude(exposures, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_NE(w.Series(), nullptr);
    ASSERT_EQ(w.Series()->Count(), 3);
    EXPECT_EQ(dock->PresetList()->count(), 5);

    dock->PresetList()->setCurrentIndex(3);  // "Zyr Preset Entropie weich"
    ASSERT_TRUE(WaitIdle(w, 60000));
    const CExposureSeries* series = w.Series()->ExposureSeries();
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->m_sFusionKernel, "MP_calcPixelFastZyrentropy");
    EXPECT_FLOAT_EQ(series->m_Params[4][0], 0.2f);  // the preset's smoothing
    EXPECT_FLOAT_EQ(series->m_Params[3][0], 0.5f);

    const QString path = f.home.path() + "/Fusion.quietraProject";
    f.prompts.saveFiles = {path};
    w.Action("saveProjectAsAct")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("OperatorDock/Preset").toInt(), 3);

    w.Action("newProjectAct")->trigger();
    dock->PresetList()->setCurrentIndex(1);
    ASSERT_EQ(dock->PresetList()->currentIndex(), 1);
    f.prompts.openFiles = {path};
    w.Action("openProjectAct")->trigger();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(dock->PresetList()->currentText(), "Zyr Preset Entropie weich");
    EXPECT_EQ(dock->GetCurrentKernel(), "MP_calcPixelFastZyrentropy");

    // "Optimal" steps once per finished recalculation: each step sets the compression to
    // (1 - L)^2.2 of the shown result's mean luminance L. The merge does not depend on the
    // compression, so L stays and the second measurement ends the loop; the group is usable
    // again. Clearing the de-ghosting empties every exposure's weight adjustments on the series'
    // job queue.
    // The window measures as a job of its own (the GUI thread never reads the whole result).
    int measured = 0;
    const auto measure = dock->hooks.measureLuminance;
    ASSERT_TRUE(measure);
    float last = -1.0f;
    dock->hooks.measureLuminance = [&](std::function<void(float)> deliver) {
        ++measured;
        EXPECT_FALSE(w.IsBusy());  // never measured while a recalculation runs
        measure([&last, deliver](float l) {
            last = l;
            deliver(l);
        });
    };
    dock->DynamicButton(1)->click();  // "Optimal"
    EXPECT_TRUE(dock->OptimizeRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dock->OptimizeRunning() && !w.IsBusy(); }, 60000));
    EXPECT_EQ(measured, 2);
    ASSERT_GT(last, 0.05f);  // a real picture, not the missing image's 0
    ASSERT_LT(last, 0.95f);
    // The slider keeps whole steps of its range: within one step of the exact value.
    EXPECT_NEAR(dock->GetSigmoidValue(), std::pow(1.0f - last, 2.2f), 0.011f);
    EXPECT_TRUE(dock->DynamicButton(1)->isEnabled());

    CExposureSeries* reopened = w.Series()->ExposureSeries();
    ASSERT_NE(reopened, nullptr);
    CExposure* first = reopened->Exposure(0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->m_pWeightAdjustMap, nullptr);
    first->m_pWeightAdjustMap[5] = 1234;  // as a painted weight would leave it
    w.Commands().ClearDeGhosting(true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(first->m_pWeightAdjustMap[5], 0);
}
