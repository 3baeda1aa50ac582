// The RAW adjustment window from the main window's menu on a real photograph: "EV" +1 and
// "Anwenden" hand the values to the window's RAW development, which brightens the shown
// picture; opened again, the window keeps the values and frames the exposure group's button.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "common/SamplePhotos.h"
#include "mainwindow/ViewParts.h"
#include "raw/module/RawModule.h"
#include "raw/module/RawModuleBars.h"
#include "raw/module/RawModuleControlWidgets.h"
#include "raw/module/RawModuleControls.h"
#include "raw/module/RawModuleProfile.h"

namespace {

// The astronaut of the sample photographs: 512 x 512, the smallest that a series takes.
const std::string kPhoto = quietra_test::SamplePhoto("astronaut.png");

// Mean of the red, green and blue values (0..255) of the shown picture.
double ShownMean(const ZyrMainWindow& w) {
    const QImage image = w.PreviewHost().ResultPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return -1;
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) sum += qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]);
    }
    return sum / (3.0 * image.width() * image.height());
}

constexpr int kExposureGroup = 3;  // "Belichtung"
constexpr int kEvControl = 24;     // the whole-stop "EV" slider, -10 .. 10 EV
// The block holds values relative to the slider's range: +1 EV is (1 + 10) / 20.
constexpr float kPlusOneEv = 0.55f;

CRawModuleGroupButton* GroupButton(CRawModule& raw, int group) {
    for (CRawModuleGroupButton* b : raw.m_pSelector->m_Buttons)
        if (b->m_iGroup == group) return b;
    return nullptr;
}

QString MasterPath(ZyrMainWindow& w) {
    ISeriesAccess* series = w.Series();
    const RgbImagePtr master = series && series->Count() > 0 ? series->Master() : nullptr;
    return master ? master->sourcePath : QString();
}

}  // namespace

TEST(RawModuleWindow, ApplyBrightensTheShownPictureAndReopenKeepsValues) {
    if (kPhoto.empty()) GTEST_SKIP() << "sample photographs not installed";
    SWindowFixture f;
    // The camera profiles go to the test's own home folder.
    RawModuleProfiles::SetHomePath(f.home.path());
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.show();
    w.loadImage(QString::fromStdString(kPhoto), true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    const double before = ShownMean(w);
    ASSERT_GT(before, 10.0);

    // The dialog runs modally: it is driven from inside its own loop.
    double appliedEv = -99;
    bool reached = false;
    QStringList asked;
    QTimer opener;
    QObject::connect(&opener, &QTimer::timeout, [&] {
        CRawModule* raw = RawModuleInstance();
        if (reached || !raw || !raw->isVisible()) return;
        reached = true;
        raw->SetQuestion([&](QWidget*, const QString& title, const QString&) {
            asked << title;
            return true;
        });
        QObject::connect(raw, &CRawModule::SigApply,
                         [&](const SRawModuleData& v) { appliedEv = v.Value(SRawModuleData::eEXPOSE_EV); });
        GroupButton(*raw, kExposureGroup)->click();
        auto* ev = dynamic_cast<CRawModuleSlider*>(raw->m_pControls->GetControl(kEvControl));
        ASSERT_NE(ev, nullptr);
        ev->SetValue(1, false);
        EXPECT_TRUE(raw->m_pLowerControls->m_pApplyButton->isEnabled());
        raw->m_pLowerControls->m_pApplyButton->click();
    });
    opener.start(10);
    w.Action("rawModuleAct")->trigger();
    opener.stop();
    ASSERT_TRUE(reached) << "the RAW adjustment window did not open";
    EXPECT_NEAR(appliedEv, kPlusOneEv, 1e-6);
    // The picture carries no camera data: its profile "Unknown" was made, selected, and its
    // changed values offered for saving (answered yes).
    EXPECT_EQ(asked, QStringList{"Profil speichern"});
    EXPECT_TRUE(QFile::exists(GetCameraProfileFolder() + "/Unknown.prf"));
    ASSERT_TRUE(WaitIdle(w, 60000));
    // One stop more doubles the linear light: the shown picture is clearly brighter (at least
    // a tenth more on the mean; clipping keeps it from the full factor).
    const double after = ShownMean(w);
    EXPECT_GT(after, before * 1.1) << "mean before " << before << ", after " << after;

    // Opened again: the camera profile brings the saved value back, the exposure group's button
    // framed, the others not.
    double keptEv = -99;
    QString framed, plain;
    // The window ignores closing while its preview develops: it is asked again until it goes.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        CRawModule* raw = RawModuleInstance();
        if (!raw || !raw->isVisible()) return;
        if (keptEv == -99) {
            keptEv = raw->m_CurrentData.Value(SRawModuleData::eEXPOSE_EV);
            framed = GroupButton(*raw, kExposureGroup)->styleSheet();
            plain = GroupButton(*raw, 0)->styleSheet();
        }
        raw->reject();
    });
    closer.start(10);
    w.Action("rawModuleAct")->trigger();
    closer.stop();
    EXPECT_NEAR(keptEv, kPlusOneEv, 1e-6);
    EXPECT_TRUE(framed.contains("border: 2px solid")) << framed.toStdString();
    EXPECT_TRUE(plain.isEmpty()) << plain.toStdString();
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_NEAR(ShownMean(w), after, 0.5);  // closing develops nothing
    EXPECT_EQ(asked, QStringList{"Profil speichern"});  // nothing differed at the second close
    for (const CScriptedPrompts::SPrompt& p : f.prompts.log) ADD_FAILURE() << p.text.toStdString();
    RawModuleProfiles::SetHomePath(QString());
}

// A second start of the program while the window runs: its preview reads the series, so the
// load waits until the window has ended and, after "Anwenden", until the series' development
// is done; then the picture opens without a refusal.
TEST(RawModuleWindow, SecondStartLoadsOnlyAfterTheWindowHasEnded) {
    SWindowFixture f;
    RawModuleProfiles::SetHomePath(f.home.path());
    ZyrMainWindow& w = f.Make();
    w.show();
    const QString first = WriteNoisyPicture(f.home.path(), "first.png", 97, 61, 900.0, 1);
    w.loadImage(first, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_EQ(MasterPath(w), first);
    const QString second = WriteNoisyPicture(f.home.path(), "second.png", 97, 61, 900.0, 2);
    bool sent = false, busyWhileOpen = true;
    QString masterWhileOpen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        CRawModule* raw = RawModuleInstance();
        if (!raw || !raw->isVisible()) return;
        raw->SetQuestion([](QWidget*, const QString&, const QString&) { return false; });
        if (!sent) {
            sent = true;
            w.ReceiveMessage({second});
            QTest::qWait(30);
            busyWhileOpen = w.IsBusy();
            masterWhileOpen = MasterPath(w);
            return;  // closed at the next tick
        }
        raw->accept();  // "Anwenden": the series' development is queued first
    });
    closer.start(10);
    w.Action("rawModuleAct")->trigger();
    closer.stop();
    ASSERT_TRUE(sent);
    EXPECT_FALSE(busyWhileOpen);  // no load started meanwhile
    EXPECT_EQ(masterWhileOpen, first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return MasterPath(w) == second && !w.IsBusy(); }, 20000))
        << MasterPath(w).toStdString();
    for (const CScriptedPrompts::SPrompt& p : f.prompts.log)
        EXPECT_FALSE(p.text.contains("Berechnung")) << p.text.toStdString();  // never refused as busy
    RawModuleProfiles::SetHomePath(QString());
}
