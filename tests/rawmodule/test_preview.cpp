// The dialog with its preview, exposure strip, histogram and options on a fake pipeline that
// adds 1000 to red: the master develops first, then the thumbnails; the strip lists usable
// pictures only; the right button shows the source; the readout follows the mouse.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "RawModuleFakePipeline.h"
#include "RawModuleTestSupport.h"
#include "app/Shortcuts.h"
#include "app/widgets/Sliders.h"

#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>

namespace {
// Ownership of the pipeline moves to the dialog. The raw pointer stays usable for as long as the
// fixture's dialog lives.
struct SPreviewFixture : SRawModuleFixture {
    CFakePipeline* pipeline;
    SPreviewFixture() {
        auto p = std::make_unique<CFakePipeline>();
        pipeline = p.get();
        dialog->SetPipeline(std::move(p));
    }
    CRawModuleImage& Image() { return *dialog->m_pImage; }
    CRawModuleExposureSeries& Strip() { return *dialog->m_pExposureSeries; }
    // Idle means no label thread is running, the preview has no pending update, and no thumbnail
    // has one. The tests poll this with QTRY before reading any pixels.
    bool Idle() {
        return !CRawModuleLabel::RunningThread() && !Image().m_bUpdate &&
               std::none_of(Strip().m_Items.begin(), Strip().m_Items.end(),
                            [](CRawModuleExposure* e) { return e->m_pThumbnail->m_bUpdate; });
    }
};

// The tests compare only the top-left pixel of the label's pixmap.
QRgb Pixel(const QLabel& label) { return label.pixmap().toImage().pixel(0, 0); }
}  // namespace

TEST(RawModulePreview, TheStripListsUsablePicturesAndSelectsTheMaster) {
    struct Kind { bool master, dark, flat, synthetic; };
    struct Case { std::vector<Kind> series; int items; bool visible; int selected, seriesIndex; };
    // Aggregate initialisation sets only the leading fields. For example, dark{false, true} is a
    // non-master dark frame.
    const Kind plain{}, master{true}, dark{false, true}, flat{false, false, true}, synth{false, false, false, true};
    // In the last case, the dark, synthetic and flat frames are dropped. That leaves plain,
    // master, plain: three items, with the master at strip index 1 and series index 2.
    const Case cases[] = {
        {{master}, 1, false, 0, 0},                           // one picture: no strip
        {{master, dark}, 1, false, 0, 0},                     // the dark frame is not listed
        {{plain, plain}, 2, true, 0, 0},                      // no master: the first is chosen
        {{dark, plain, master, synth, flat, plain}, 3, true, 1, 2},
    };
    for (const Case& c : cases) {
        SPreviewFixture f;
        for (const Kind& k : c.series) {
            SFakePicture& p = f.pipeline->Add(7, 5, 100, 100, 100, k.master);
            p.info.dark = k.dark;
            p.info.flat = k.flat;
            p.info.synthetic = k.synthetic;
        }
        f.Open();
        EXPECT_EQ(f.Strip().m_Items.size(), c.items);
        EXPECT_EQ(f.Strip().isVisible(), c.visible);
        EXPECT_EQ(f.Strip().GetSelectedIndex(), c.selected);
        EXPECT_EQ(f.Strip().GetSelectedSeriesIndex(), c.seriesIndex);
        // The chosen picture develops; so do visible thumbnails, one after another.
        QTRY_VERIFY_WITH_TIMEOUT(f.Idle(), 5000);
        EXPECT_EQ(f.Image().m_iExposure, c.seriesIndex);
        // The pipeline adds 1000 to red, so 100 becomes 1100. Shifting to 8 bits gives 1100 >> 8 =
        // 4 for red and 100 >> 8 = 0 for green and blue.
        EXPECT_EQ(Pixel(f.Image()), qRgb(1100 >> 8, 100 >> 8, 100 >> 8));
        // The master preview develops once, plus once per thumbnail, but only while the strip is
        // visible.
        const int thumbnails = c.visible ? c.items : 0;  // a hidden strip calculates nothing
        EXPECT_EQ(f.pipeline->m_iDeveloped, 1 + thumbnails);
        f.dialog->hide();
        // FinishRun after hiding empties the strip, so no item outlives the run.
        f.dialog->FinishRun();
        EXPECT_TRUE(f.Strip().m_Items.isEmpty());
    }
}

TEST(RawModulePreview, ClicksAndScrollingAskForTheRightUpdates) {
    SPreviewFixture f;
    f.pipeline->Add(7, 5, 100, 100, 100, true);
    f.pipeline->Add(7, 5, 5000, 100, 100);
    f.Open();
    QTRY_VERIFY_WITH_TIMEOUT(f.Idle(), 5000);
    QSignalSpy spy(&f.Strip(), &CRawModuleExposureSeries::SigUpdate);
    // OnSliderValueChanged emits an update only when some thumbnail is pending, and that update
    // carries flag 4.
    f.Strip().OnSliderValueChanged(3);  // nothing pending: no update
    EXPECT_EQ(spy.count(), 0);
    f.Strip().m_Items[1]->m_pThumbnail->m_bUpdate = true;
    f.Strip().OnSliderValueChanged(3);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toUInt(), 4u);
    // That pass calculated the thumbnail (the dialog was busy meanwhile).
    QTRY_VERIFY_WITH_TIMEOUT(f.Idle(), 5000);
    spy.clear();
    // The click first emits flag 5. The following pass then develops picture 1 for the preview:
    // 5000 + 1000 = 6000, and 6000 >> 8 = 23.
    QTest::mouseClick(f.Strip().m_Items[1], Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_GE(spy.count(), 1);
    EXPECT_EQ(spy.takeFirst().at(0).toUInt(), 5u);  // the click itself, before any calculation
    // The update pass recalculates the preview for the clicked picture.
    QTRY_VERIFY_WITH_TIMEOUT(f.Idle() && f.Image().m_iExposure == 1, 5000);
    EXPECT_EQ(Pixel(f.Image()), qRgb(6000 >> 8, 100 >> 8, 100 >> 8));
}

TEST(RawModulePreview, RightButtonShowsTheSourceAndTheHistogramFollows) {
    SPreviewFixture f;
    f.pipeline->Add(97, 61, 20000, 30000, 40000, true);
    f.Open();
    // The histogram already has a pixmap before anything develops, and that pixmap changes once
    // the master has been developed.
    const QImage cleared = f.dialog->m_pHistogrammAera->m_pHistogramm->pixmap().toImage();
    ASSERT_FALSE(cleared.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(f.Idle(), 5000);
    const QImage developed = f.dialog->m_pHistogrammAera->m_pHistogramm->pixmap().toImage();
    EXPECT_NE(developed, cleared);
    const QPoint centre = f.Image().contentsRect().center();
    // Pressing the right button shows the source (m_iShown 1) with its raw values, and the
    // histogram follows it. Releasing returns to the developed picture (m_iShown 2) and its
    // histogram.
    QTest::mousePress(&f.Image(), Qt::RightButton, {}, centre);
    EXPECT_EQ(f.Image().m_iShown, 1);
    EXPECT_EQ(Pixel(f.Image()), qRgb(20000 >> 8, 30000 >> 8, 40000 >> 8));
    EXPECT_NE(f.dialog->m_pHistogrammAera->m_pHistogramm->pixmap().toImage(), developed);
    QTest::mouseRelease(&f.Image(), Qt::RightButton, {}, centre);
    EXPECT_EQ(f.Image().m_iShown, 2);
    EXPECT_EQ(Pixel(f.Image()), qRgb(21000 >> 8, 30000 >> 8, 40000 >> 8));
    EXPECT_EQ(f.dialog->m_pHistogrammAera->m_pHistogramm->pixmap().toImage(), developed);
    // Not while a recalculation is pending: the source stays.
    QTest::mousePress(&f.Image(), Qt::RightButton, {}, centre);
    // A pending recalculation at release time keeps the source on screen. m_bUpdate is cleared
    // afterwards so no update is left pending.
    f.Image().m_bUpdate = true;
    QTest::mouseRelease(&f.Image(), Qt::RightButton, {}, centre);
    EXPECT_EQ(f.Image().m_iShown, 1);
    f.Image().m_bUpdate = false;
}

TEST(RawModulePreview, DoubleClickTogglesFittedAndOneToOne) {
    SPreviewFixture f;
    f.pipeline->Add(1200, 800, 100, 100, 100, true);
    f.Open();
    QTRY_VERIFY_WITH_TIMEOUT(f.Idle(), 5000);
    CRawModuleImage& image = f.Image();
    const QSizeF inner = image.InnerRect().size();
    // oneToOne is the zoom at which one picture pixel meets one screen pixel, relative to the
    // fitted zoom of 1. An inner area of 600 x 400 gives max(2.0, 2.0) = 2. The maximum zoom is
    // ten times this value.
    const float oneToOne = float(std::max(1200.0 / inner.width(), 800.0 / inner.height()));
    ASSERT_GT(oneToOne, 1.0f) << inner.width();
    const QPoint centre = image.contentsRect().center();
    QTest::mouseDClick(&image, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(&image, Qt::LeftButton, {}, centre);
    EXPECT_NEAR(image.m_fZoom, oneToOne, 1e-4);
    EXPECT_NEAR(image.GetMaxZoom(), 10.0f * oneToOne, 1e-3);
    QTest::mouseDClick(&image, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(&image, Qt::LeftButton, {}, centre);
    EXPECT_FLOAT_EQ(image.m_fZoom, 1.0f);
    // The wheel zooms by 1.1 in the plain mode only.
    EXPECT_EQ(image.m_eMode, CRawModuleImage::eMODE_NONE);
    // An argument of 120 is one wheel step and multiplies the zoom by 1.1. In pick-colour mode the
    // wheel is ignored.
    image.OnWheel(120);
    EXPECT_NEAR(image.m_fZoom, 1.1f, 1e-6);
    image.m_eMode = CRawModuleImage::eMODE_PICK_COLOR;
    image.OnWheel(120);
    EXPECT_NEAR(image.m_fZoom, 1.1f, 1e-6);
    image.m_eMode = CRawModuleImage::eMODE_NONE;
    // The update pass puts the zoom onto the options slider: log(1.1) / log(max).
    f.dialog->OnUpdate(4);
    EXPECT_NEAR(f.dialog->m_pOptionsAera->m_pZoom->GetValueRel(),
                std::log(1.1) / std::log(10.0 * oneToOne), 0.011);  // the slider counts in hundredths
}

TEST(RawModulePreview, OptionsSteerTheDisplayBrightness) {
    SPreviewFixture f;
    f.pipeline->Add(7, 5, 100, 100, 100, true);
    f.Open();
    struct Case { float rel, brightness; };
    // The mapping is not linear: the middle gives 1.0 and the ends give 0.36 and 3.8416. The
    // slider reads back the same relative value it was set to.
    const Case cases[] = {{0.0f, 0.36f}, {0.5f, 1.0f}, {1.0f, 3.8416f}};
    for (const Case& c : cases) {
        f.dialog->m_pOptionsAera->m_pBrightness->SetValueRel(c.rel, false);
        EXPECT_NEAR(f.Image().m_fBrightness, c.brightness, 1e-4) << c.rel;
        EXPECT_NEAR(f.dialog->m_pOptionsAera->m_pBrightness->GetValueRel(), c.rel, 1e-4);
    }
    // A tiny picture fits more than 7.5 times: the zoom slider is disabled.
    QTRY_VERIFY_WITH_TIMEOUT(f.Idle(), 5000);
    // A 7 x 5 picture is so small that IsZoomable reports false after the update pass.
    f.dialog->OnUpdate(4);
    EXPECT_FALSE(f.Image().IsZoomable());
}

TEST(RawModulePreview, TheReadoutIsBlackAndDisabledOffTheImage) {
    SPreviewFixture f;
    f.pipeline->Add(7, 5, 100, 100, 100, true);
    f.Open();
    CRawModuleHistogrammAera& area = *f.dialog->m_pHistogrammAera;
    // With the mouse on the image, the readout takes the colour and enables its widgets. Off the
    // image, it turns black and disables the swatch, RGB and HSL readouts.
    area.OnSetMouseColor(true, QColor(200, 10, 20));
    EXPECT_TRUE(area.m_pSwatch->isEnabled());
    EXPECT_TRUE(area.m_pRGB->isEnabled());
    EXPECT_EQ(area.m_Color, QColor(200, 10, 20));
    area.OnSetMouseColor(false, QColor(200, 10, 20));
    EXPECT_FALSE(area.m_pSwatch->isEnabled());
    EXPECT_FALSE(area.m_pRGB->isEnabled());
    EXPECT_FALSE(area.m_pHSL->isEnabled());
    EXPECT_EQ(area.m_Color, QColor(Qt::black));
    EXPECT_EQ(area.m_pSwatch->pixmap().toImage().pixelColor(0, 0), QColor(Qt::black));
}

TEST(RawModulePreview, LongFileNamesAreCutInTheMiddle) {
    SPreviewFixture f;
    const QString name = QStringLiteral("a_very_long_file_name_of_a_photograph_taken_on_holiday_0001.tif");
    f.pipeline->Add(7, 5, 100, 100, 100, true).info.fileName = name;
    f.pipeline->Add(7, 5, 100, 100, 100).info.fileName = QStringLiteral("b.tif");
    f.Open();
    // A long name is cut in the middle: it keeps its start and its ".tif" ending. The tooltip
    // still holds the full name, and a short name stays unchanged.
    const QString title = f.Strip().m_Items[0]->title();
    EXPECT_TRUE(title.contains(QStringLiteral("..."))) << title.toStdString();
    EXPECT_TRUE(title.startsWith(QStringLiteral("a_v"))) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QStringLiteral(".tif"))) << title.toStdString();
    EXPECT_TRUE(f.Strip().m_Items[0]->toolTip().contains(name));
    EXPECT_EQ(f.Strip().m_Items[1]->title(), QStringLiteral("b.tif"));
    QTRY_VERIFY_WITH_TIMEOUT(f.Idle(), 5000);
}

TEST(RawModulePreview, ZoomKeysComeFromTheRawModuleGroup) {
    QTemporaryDir dir;
    QFile ini(dir.path() + "/shortcuts.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The ini file defines the zoom keys under the RawModule group.
    ini.write("[RawModule]\nzoomIn=Qt::Key_Plus\nzoomOut=Qt::Key_Minus\n");
    ini.close();
    CShortcutRegistry registry(dir.path() + "/shortcuts.ini");
    SPreviewFixture f;
    f.pipeline->Add(1200, 800, 100, 100, 100, true);
    // A null registry adds nothing. With a registry, the group becomes RawModule and exactly two
    // QShortcuts appear on the image.
    f.dialog->RegisterShortcuts(nullptr);  // nothing without a registry
    f.dialog->RegisterShortcuts(&registry);
    EXPECT_EQ(registry.Group(), QStringLiteral("RawModule"));
    const QList<QShortcut*> keys = f.Image().findChildren<QShortcut*>();
    ASSERT_EQ(keys.size(), 2);
    f.Open();
    QTRY_VERIFY_WITH_TIMEOUT(f.Idle(), 5000);
    // A maximum zoom above 1.1 leaves room for one step in. The plus key multiplies the zoom by
    // 1.1, while the minus key divides by 1.1 but never goes below 1.0.
    ASSERT_GT(f.Image().GetMaxZoom(), 1.1f);
    for (QShortcut* key : keys) {
        const float before = f.Image().m_fZoom;
        emit key->activated();
        const bool in = key->key() == QKeySequence(Qt::Key_Plus);
        EXPECT_NEAR(f.Image().m_fZoom, in ? before * 1.1f : std::max(1.0f, before / 1.1f), 1e-5);
    }
}
