#include <QListWidget>
#include <QSettings>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "common/SamplePhotos.h"
#include "raw/importoptions/RawDevelopmentWindow.h"
#include "engine/core/EngineState.h"
#include "presets/operators/OperatorDock.h"
#include <QCheckBox>
#include "app/widgets/Editors.h"
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTranslator>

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

// With RAW development on load requested and "Fenster immer anzeigen" checked, a new series first
// shows the import options: closing them loads nothing, confirming loads. Either way the operator
// dock ends with the dialog's de-ghost values, and a change in the dock reaches the dialog.
TEST(MainWindowImportOptions, AskedBeforeANewSeries) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    auto* raw = dynamic_cast<ZyrRAWDevelopmentWindow*>(w.Parts().rawDevelopmentWindow);
    auto* dock = dynamic_cast<ZyrOperatorDockWidget*>(w.Parts().operatorDock);
    ASSERT_TRUE(raw && dock);
    RawImport::SImportOptionsState s = raw->State();
    s.showAgain = true;
    s.deGhost.groupChecked = true;
    s.deGhost.localMethod = 3;
    s.deGhost.blend = 0.25f;  // 50 of 0..200
    raw->ApplyState(s);
    const QString picture = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 10.0, 1);
    const int rawMode = MP_UI_GetRawDevelopmentMode();
    MP_UI_SetRawDevelopmentMode(1);
    int shown = 0;
    auto answer = [&](bool confirm) {
        QTimer::singleShot(0, raw, [&, confirm] {
            shown += raw->isVisible();
            if (confirm) raw->ConfirmButton()->click();
            else raw->reject();
        });
    };
    answer(false);
    w.loadImage(picture, true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(w.Series(), nullptr);
    EXPECT_FALSE(w.IsBusy());

    answer(true);
    w.loadImage(picture, true);
    EXPECT_EQ(shown, 2);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_NE(w.Series(), nullptr);
    EXPECT_EQ(w.Series()->Count(), 1);
    const SDeghostValues taken = dock->State().deghost;
    EXPECT_TRUE(taken.groupChecked);
    EXPECT_EQ(taken.localMethod, 3);
    EXPECT_NEAR(taken.blend, 0.25f, 1e-6f);
    EXPECT_EQ(taken, raw->DeghostValues());

    // The dock's "use local MTB" reaches the dialog at once.
    dock->DeGhostLocalCheckBox()->click();
    EXPECT_FALSE(raw->DeghostValues().localMtb);
    EXPECT_FALSE(raw->DeGhostLocalComboBox()->isEnabled());
    MP_UI_SetRawDevelopmentMode(rawMode);
}

// Every control of the dialog, shown or kept hidden, has a tool tip that is a text in German,
// English and French, never the translation key itself ("Tooltip ...", "RAW ...").
TEST(MainWindowImportOptions, EveryToolTipIsAText) {
    TestApplication();
    QTemporaryDir home;
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("zyrvantix_") + locale,
                                    QStringLiteral(QUIETRA_APP_DIR "/translations")));
        QCoreApplication::installTranslator(&translator);
        QStringList keys;
        int tips = 0;
        {
            ZyrRAWDevelopmentWindow w(nullptr, home.path() + "/");
            for (const QWidget* child : w.findChildren<QWidget*>()) {
                const QString tip = QTextDocumentFragment::fromHtml(child->toolTip()).toPlainText().trimmed();
                if (tip.isEmpty()) continue;
                ++tips;
                if (tip.startsWith("tooltip", Qt::CaseInsensitive) || tip.startsWith("RAW "))
                    keys << child->objectName() + ": " + tip;
            }
        }
        QCoreApplication::removeTranslator(&translator);
        EXPECT_GT(tips, 50) << locale;
        EXPECT_TRUE(keys.isEmpty()) << locale << "\n" << keys.join('\n').toStdString();
    }
}
