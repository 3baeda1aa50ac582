// The mask column's edit buttons driven offscreen: which buttons open as the slot is painted,
// copied and switched off, each button reaching its edit, undo and redo (also by shortcut), an
// edit that cannot run leaving the history alone, and remove and defaults with and without the
// confirmation question.
#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>
#include <numeric>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "../app/WidgetTestSupport.h"
#include "app/DialogBases.h"
#include "PainterWindowFixture.h"
#include "app/Progress.h"
#include "app/Shortcuts.h"
#include "app/widgets/Sliders.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/MaskDisplayControls.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/Radar.h"
#include "painter/panels/CompositePage.h"
#include "painter/panels/PageBackground.h"
#include <QRegularExpression>
#include "painter/model/ImageContainer.h"

namespace {

struct Options : IProgressOptions {
    bool shown = true;
    int ProgressDisplayIndex() const override { return 0; }
    bool SecurityQueriesShown() const override { return shown; }
};

class PainterMaskPanel : public testing::Test {
protected:
    void SetUp() override {
        PainterApp();
        pictures.Set(97, 61);
        SetProgressOptions(&options);
        SSePa_WindowServices services = pictures.Services();
        services.selectImageFile = [this] { return pickFile; };
        w = std::make_unique<CSelectivePainter>(nullptr, services);
        ASSERT_TRUE(w->Init(63));
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        Choose(2);
    }
    void TearDown() override { SetProgressOptions(nullptr); }

    void Choose(int slot) {
        QComboBox* rows = panel()->SubTypeSelector();
        rows->setCurrentIndex(rows->findData(slot));
    }
    CSePa_MaskControls* panel() { return w->MaskControls(); }
    CSePa_MaskContainer& masks() { return w->Model()->Masks(); }
    std::vector<uint16_t> Mask() {
        const uint16_t* m = masks().SelectedMask();
        return std::vector<uint16_t>(m, m + 97 * 61);
    }
    // A 21 x 15 block at full strength in the selected mask, as after painting.
    void PaintBlock() {
        uint16_t* m = masks().SelectedMask();
        for (int y = 20; y < 35; ++y)
            for (int x = 30; x < 51; ++x) m[y * 97 + x] = 65535;
        masks().MarkSelectedMaskPainted(SSePa_BrushArea());
        w->OnUpdate(1);
    }
    std::vector<bool> Enabled() {
        CSePa_MaskControls* p = panel();
        return {p->CopyButton()->isEnabled(),      p->PasteButton(0)->isEnabled(), p->PasteButton(1)->isEnabled(),
                p->UndoButton()->isEnabled(),      p->RedoButton()->isEnabled(),   p->OperationButton(0)->isEnabled(),
                p->InvertButton()->isEnabled(),    p->ClearButton()->isEnabled(),  p->SaveButton()->isEnabled(),
                p->LoadButton()->isEnabled(),      p->RemoveButton()->isEnabled()};
    }
    static void Answer(bool yes) {
        WhenModal([yes](QWidget* modal) {
            auto* box = qobject_cast<ZyrMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            (yes ? box->YesButton() : box->NoButton())->click();
        });
    }

    Options options;
    QString pickFile;  // the file the user chooses; empty: cancelled
    SPainterPictures pictures;
    std::unique_ptr<CSelectivePainter> w;
};

}  // namespace

TEST_F(PainterMaskPanel, ButtonsOpenWithTheSlotState) {
    // {copy, paste, combining paste, undo, redo, operations, invert, clear, save, load, remove}
    using V = std::vector<bool>;
    EXPECT_EQ(Enabled(), V({false, false, false, false, false, false, false, false, false, true, false})) << "fresh slot";
    PaintBlock();
    EXPECT_EQ(Enabled(), V({true, false, false, false, false, true, true, true, true, true, true})) << "painted";
    panel()->CopyButton()->click();
    EXPECT_EQ(Enabled(), V({true, true, false, false, false, true, true, true, true, true, true}))
        << "copy of this slot: no combining paste";
    panel()->InvertButton()->click();
    EXPECT_EQ(Enabled(), V({true, true, false, true, false, true, true, true, true, true, true})) << "undo after an edit";
    // Another slot, painted: all pastes open; switched off, its mask stays but only paste and load do.
    Choose(3);
    PaintBlock();
    EXPECT_TRUE(panel()->PasteButton(3)->isEnabled());
    const std::vector<uint16_t> kept = Mask();
    panel()->ActivateButton()->click();
    EXPECT_EQ(Mask(), kept);
    EXPECT_EQ(Enabled(), V({false, true, false, false, false, false, false, false, false, true, false})) << "inactive";
    EXPECT_FALSE(panel()->IntensitySlider()->IsEnabled());
    EXPECT_FALSE(panel()->LayerFXSelector()->isEnabled());
    EXPECT_TRUE(panel()->ActivateButton()->isEnabled());
}

TEST_F(PainterMaskPanel, EachButtonReachesItsEdit) {
    PaintBlock();
    const std::vector<uint16_t> painted = Mask();
    auto sum = [](const std::vector<uint16_t>& m) { return std::accumulate(m.begin(), m.end(), 0LL); };
    QSignalSpy updates(panel(), &CSePa_MaskControls::SigUpdate);
    struct Case {
        const char* name;
        QPushButton* button;
        int cmp;  // the mask's sum afterwards: -1 less, 1 more, 0 the same
    };
    const Case cases[] = {
        {"erode light", panel()->OperationButton(0), -1},  {"erode strong", panel()->OperationButton(1), -1},
        {"dilate light", panel()->OperationButton(2), 1},  {"dilate strong", panel()->OperationButton(3), 1},
        {"smooth light", panel()->OperationButton(4), -1}, {"smooth strong", panel()->OperationButton(5), -1},
        {"invert", panel()->InvertButton(), 1},            {"clear", panel()->ClearButton(), -1},
    };
    for (const Case& c : cases) {
        updates.clear();
        c.button->click();
        const long long after = sum(Mask());
        EXPECT_EQ((after > sum(painted)) - (after < sum(painted)), c.cmp) << c.name;
        ASSERT_EQ(updates.size(), 1) << c.name;
        EXPECT_EQ(updates.first().at(0).toUInt(), 1u) << c.name;
        EXPECT_EQ(masks().UndoDepth(0), 1) << c.name;
        panel()->UndoButton()->click();
        EXPECT_EQ(Mask(), painted) << c.name << ": undo restores";
        masks().ClearUndoRedo();
    }
    // Strong erode is five light passes.
    for (int i = 0; i < 5; ++i) panel()->OperationButton(0)->click();
    const std::vector<uint16_t> fiveLight = Mask();
    for (int i = 0; i < 5; ++i) panel()->UndoButton()->click();  // the history keeps four
    masks().ClearUndoRedo();
    uint16_t* m = masks().SelectedMask();
    std::copy(painted.begin(), painted.end(), m);
    panel()->OperationButton(1)->click();
    EXPECT_EQ(Mask(), fiveLight);
}

TEST_F(PainterMaskPanel, UndoAndRedoByShortcut) {
    CShortcutRegistry registry(QStringLiteral(QUIETRA_SOURCE_DIR "/app/settings/shortcuts.ini"));
    w->RegisterShortcuts(&registry);
    PaintBlock();
    const std::vector<uint16_t> painted = Mask();
    panel()->ClearButton()->click();
    const std::vector<uint16_t> cleared = Mask();
    ASSERT_NE(painted, cleared);
    w->activateWindow();
    QTest::keySequence(w.get(), QKeySequence(QKeySequence::Undo));
    EXPECT_EQ(Mask(), painted);
    EXPECT_TRUE(panel()->RedoButton()->isEnabled());
    QTest::keySequence(w.get(), QKeySequence(QKeySequence::Redo));
    EXPECT_EQ(Mask(), cleared);
}

TEST_F(PainterMaskPanel, AnEditThatCannotRunKeepsTheHistory) {
    PaintBlock();
    panel()->InvertButton()->click();
    panel()->UndoButton()->click();
    ASSERT_EQ(masks().UndoDepth(0), 0);
    ASSERT_EQ(masks().UndoDepth(1), 1);
    const std::vector<uint16_t> before = Mask();
    QSignalSpy updates(panel(), &CSePa_MaskControls::SigUpdate);
    // Paste without a copy, an unknown paste mode, a cancelled mask file.
    panel()->OnPaste(0);
    panel()->OnPaste(7);
    panel()->OnLoad();
    EXPECT_EQ(Mask(), before);
    EXPECT_EQ(masks().UndoDepth(0), 0);
    EXPECT_EQ(masks().UndoDepth(1), 1) << "the redo step survives";
    ASSERT_EQ(updates.size(), 3);
    for (const QList<QVariant>& u : updates) EXPECT_EQ(u.at(0).toUInt(), 0u);
}

TEST_F(PainterMaskPanel, RemoveAndDefaultsAskUnlessSwitchedOff) {
    PaintBlock();
    SSePa_MaskBufferParam& record = masks().GetBufferParam(masks().Selected());
    record.fIntensityRel = 0.4f;
    record.iLayerFX = 3;
    SSePa_TypeParam& values = masks().GetParam(masks().Selected());
    values.fZoomRel = 0.8f;
    const std::vector<uint16_t> painted = Mask();

    // Asked and refused: nothing changes.
    Answer(false);
    panel()->RemoveButton()->click();
    EXPECT_EQ(Mask(), painted);
    Answer(false);
    panel()->Common_OnDefaults();
    EXPECT_FLOAT_EQ(values.fZoomRel, 0.8f);
    // Asked and accepted.
    Answer(true);
    panel()->Common_OnDefaults();
    EXPECT_FLOAT_EQ(values.fZoomRel, 0.5f);
    EXPECT_TRUE(record.bActive) << "defaults keep the mask and its switch";
    // Switched off: at once, without a question.
    options.shown = false;
    panel()->InvertButton()->click();
    panel()->RemoveButton()->click();
    const std::vector<uint16_t> removed = Mask();
    EXPECT_EQ(std::count(removed.begin(), removed.end(), uint16_t(0)), 97 * 61);
    EXPECT_FALSE(record.bActive);
    EXPECT_FALSE(record.bOccupied);
    EXPECT_FLOAT_EQ(record.fIntensityRel, 1.0f);
    EXPECT_EQ(record.iLayerFX, 0);
    EXPECT_EQ(masks().UndoDepth(0), 0) << "removing empties the history";
}

TEST_F(PainterMaskPanel, DisplayOpacityShortcutsAndColour) {
    CShortcutRegistry registry(QStringLiteral(QUIETRA_SOURCE_DIR "/app/settings/shortcuts.ini"));
    w->RegisterShortcuts(&registry);
    CSePa_MaskDisplayControls* display = w->MaskDisplay();
    ASSERT_NE(display->MinimumShortcut(), nullptr);
    display->OpacitySlider()->SetValue(30, false);
    EXPECT_FLOAT_EQ(w->View()->OverlayOpacity(), 0.3f);
    w->activateWindow();
    QTest::keyClick(w.get(), Qt::Key_O);
    EXPECT_FLOAT_EQ(w->View()->OverlayOpacity(), 0.0f);
    EXPECT_FALSE(display->OpacitySlider()->IsEnabled()) << "forced: the slider rests";
    QTest::keyClick(w.get(), Qt::Key_O);
    EXPECT_FLOAT_EQ(w->View()->OverlayOpacity(), 0.3f) << "twice: back to the slider";
    EXPECT_TRUE(display->OpacitySlider()->IsEnabled());
    QTest::keyClick(w.get(), Qt::Key_O);
    display->OnOpacityOverwriteMax();
    EXPECT_FLOAT_EQ(w->View()->OverlayOpacity(), 1.0f) << "minimum then maximum: opaque";

    // Colour: yellow at first; another button recolours the overlay, the same one does nothing.
    PaintBlock();
    EXPECT_EQ(w->MaskColour(), QColor(224, 224, 32));
    const QRgb yellow = masks().GetOverlayImage().pixel(40, 27);
    QSignalSpy updates(display, &CSePa_MaskDisplayControls::SigUpdate);
    QTest::mousePress(display->ColourButton(1), Qt::LeftButton);
    QTest::mouseRelease(display->ColourButton(1), Qt::LeftButton);
    EXPECT_EQ(w->MaskColour(), QColor(255, 32, 32));
    EXPECT_NE(masks().GetOverlayImage().pixel(40, 27), yellow);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates.first().at(0).toUInt(), 0u);
    display->OnMaskColorChanged(1);
    EXPECT_EQ(updates.size(), 1);
}

TEST_F(PainterMaskPanel, OverviewDragsTheViewAndFramesIt) {
    CSePa_Radar* radar = w->Radar();
    // The window gave it the picture: 264 x 196 inside the frame, 97 x 61 fitted as 264 x 166.
    ASSERT_FALSE(radar->pixmap().isNull());
    radar->grab();
    EXPECT_TRUE(radar->PaintedLast());
    EXPECT_EQ(radar->Geometry().rectImage.size(), QSize(264, 166));
    QSignalSpy centres(radar, &CSePa_Radar::SigSetZoomCenter);
    const QPoint inside = radar->Geometry().rectImage.center();
    QTest::mousePress(radar, Qt::LeftButton, Qt::NoModifier, inside);
    QMouseEvent move(QEvent::MouseMove, QPointF(radar->width() + 40, -40), radar->mapToGlobal(QPointF(radar->width() + 40, -40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(radar, &move);
    QTest::mouseRelease(radar, Qt::LeftButton, Qt::NoModifier, inside);
    ASSERT_EQ(centres.size(), 2);
    const QPointF first = centres.at(0).at(0).toPointF(), dragged = centres.at(1).at(0).toPointF();
    EXPECT_NEAR(first.x(), 0.5, 0.02);
    EXPECT_NEAR(first.y(), 0.5, 0.02);
    EXPECT_GT(dragged.x(), 1.0) << "past the right edge";
    EXPECT_LT(dragged.y(), 0.0) << "above the top";
    // Without a picture nothing is drawn and a click gives (-1, -1).
    radar->Reset();
    radar->grab();
    EXPECT_FALSE(radar->PaintedLast());
    centres.clear();
    QTest::mouseClick(radar, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_EQ(centres.size(), 1);
    EXPECT_EQ(centres.first().at(0).toPointF(), QPointF(-1, -1));
}

TEST_F(PainterMaskPanel, CompositePageLoadsScalesAndFlipsThePicture) {
    panel()->TypeButton(1)->click();
    ASSERT_EQ(panel()->CurrentType(), 1);
    Choose(0);
    PaintBlock();  // painted: the slot is active
    CSePa_CompositePage* page = panel()->CompositePage();
    ASSERT_TRUE(page->isVisible());
    const CSePa_MaskDescription slot = masks().Selected();
    SSePa_TypeParam& values = masks().GetParam(slot);

    // Before a picture only the picture button is open, even with values off their defaults.
    page->Slider(CSePa_CompositePage::eZoom)->SetValue(80, false);
    w->OnUpdate(1);
    EXPECT_TRUE(page->ImageButton()->isEnabled());
    EXPECT_FALSE(page->Slider(CSePa_CompositePage::eZoom)->IsEnabled());
    EXPECT_FALSE(page->TilingButton()->isEnabled());
    EXPECT_FALSE(page->FlipXButton()->isEnabled());
    EXPECT_FALSE(page->DefaultsButton()->isEnabled());

    // A missing file stores nothing, not even its path.
    QTemporaryDir dir;
    QSignalSpy updates(panel(), &CSePa_MaskControls::SigUpdate);
    pickFile = dir.filePath("missing.png");
    page->ImageButton()->click();
    EXPECT_TRUE(values.strImagePath.isEmpty());
    EXPECT_FALSE(page->Slider(CSePa_CompositePage::eZoom)->IsEnabled());

    // A picture twice the painter's size in 2 x 2 blocks: scaled to 97 x 61, its own size kept.
    QImage twice(194, 122, QImage::Format_RGB32);
    for (int y = 0; y < 122; ++y)
        for (int x = 0; x < 194; ++x) twice.setPixel(x, y, x < 97 ? qRgb(200, 40, 40) : qRgb(40, 40, 200));
    pickFile = dir.filePath("twice.png");
    ASSERT_TRUE(twice.save(pickFile));
    updates.clear();
    page->ImageButton()->click();
    EXPECT_EQ(values.strImagePath, pickFile);
    EXPECT_EQ(values.iOriginalWidth, 194);
    EXPECT_EQ(values.iOriginalHeight, 122);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.last().at(0).toUInt(), 17u);
    const uint16_t* image = w->Model()->Images().GetImage(slot.index);
    ASSERT_NE(image, nullptr);
    // Left quarter red, right quarter blue (200 x 257 = 51400), within 1 %.
    EXPECT_NEAR(image[(30 * 97 + 10) * 3], 51400, 514);
    EXPECT_NEAR(image[(30 * 97 + 85) * 3 + 2], 51400, 514);
    EXPECT_FALSE(page->ImageButton()->icon().isNull());

    // With the picture: placement open; auto aspect closes only the aspect; defaults follow values.
    EXPECT_TRUE(page->Slider(CSePa_CompositePage::eZoom)->IsEnabled());
    EXPECT_TRUE(page->DefaultsButton()->isEnabled()) << "zoom is off its default";
    page->AutoAspectButton()->click();
    EXPECT_TRUE(values.bAutoAspect);
    EXPECT_FALSE(page->Slider(CSePa_CompositePage::eAspect)->IsEnabled());
    EXPECT_TRUE(page->Slider(CSePa_CompositePage::eSaturation)->IsEnabled());
    page->Slider(CSePa_CompositePage::eZoom)->SetValue(50, false);
    EXPECT_FLOAT_EQ(values.fZoomRel, 0.5f);
    EXPECT_FALSE(page->DefaultsButton()->isEnabled()) << "flags alone do not count";

    // Mirroring twice restores the picture, each time with update 17.
    const std::vector<uint16_t> before(image, image + 97 * 61 * 3);
    updates.clear();
    page->FlipXButton()->click();
    EXPECT_NE(std::vector<uint16_t>(image, image + 97 * 61 * 3), before);
    page->FlipXButton()->click();
    EXPECT_EQ(std::vector<uint16_t>(image, image + 97 * 61 * 3), before);
    ASSERT_EQ(updates.size(), 2);
    for (const QList<QVariant>& u : updates) EXPECT_EQ(u.at(0).toUInt(), 17u);

    // Switched off: the page goes, the settings stay.
    panel()->ActivateButton()->click();
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(values.strImagePath, pickFile);
}

// A composite picture is read under the progress window "Bild einladen": the runner gets that
// title, and the read reports 0.7 (read), 0.9 (converted), 0.99 (scaled) and 1 (copied).
TEST_F(PainterMaskPanel, CompositePictureIsReadUnderTheProgressWindow) {
    struct SRecordingRunner : ISePa_JobRunner {
        QStringList titles;
        int plain = 0;
        void Run(std::function<void()> work, std::function<void()> done) override {
            ++plain;
            work();
            done();
        }
        void RunWithProgress(const QString& title, std::function<void()> work, std::function<void()> done) override {
            titles << title;
            work();
            done();
        }
    } runner;
    panel()->TypeButton(1)->click();
    Choose(0);
    PaintBlock();
    CSePa_CompositePage* page = panel()->CompositePage();
    page->SetJobRunner(&runner);
    QTemporaryDir dir;
    QImage picture(50, 30, QImage::Format_RGB32);
    picture.fill(qRgb(10, 20, 30));
    pickFile = dir.filePath("small.png");
    ASSERT_TRUE(picture.save(pickFile));
    page->ImageButton()->click();
    EXPECT_EQ(runner.titles, QStringList{"Bild einladen"});
    EXPECT_EQ(runner.plain, 0);
    EXPECT_EQ(masks().GetParam(masks().Selected()).strImagePath, pickFile);

    std::vector<float> steps;
    QSize own;
    const std::vector<uint16_t> pixels =
        SePa_ReadCompositeImage(pickFile, 97, 61, &own, [&steps](float v) { steps.push_back(v); });
    EXPECT_EQ(own, QSize(50, 30));
    ASSERT_EQ(pixels.size(), size_t(97 * 61 * 3));
    EXPECT_EQ(pixels[0], 10 * 257);
    EXPECT_EQ(steps, (std::vector<float>{0.7f, 0.9f, 0.99f, 1.0f}));
    steps.clear();
    EXPECT_TRUE(SePa_ReadCompositeImage(dir.filePath("none.png"), 97, 61, &own,
                                        [&steps](float v) { steps.push_back(v); }).empty());
    EXPECT_TRUE(steps.empty()) << "a file that cannot be read reports no progress";
}

// The shown type page paints its stretch of the column's gradient: from the box colour "+1"
// at the column's top to the box colour at its bottom, each end darkened to 115 %.
TEST_F(PainterMaskPanel, TypePageAppliesItsStretchOfTheColumnGradient) {
    panel()->TypeButton(1)->click();
    Choose(0);
    PaintBlock();
    CSePa_CompositePage* page = panel()->CompositePage();
    ASSERT_TRUE(page->isVisible());
    QApplication::processEvents();
    const QColor top = CSePa_PageBackground::TopColour(), bottom = CSePa_PageBackground::BottomColour();
    ASSERT_TRUE(top.isValid());
    ASSERT_TRUE(bottom.isValid());
    const int y = page->mapTo(panel(), QPoint(0, 0)).y();
    const int h = panel()->height();
    ASSERT_GT(y, 0);
    ASSERT_LT(y + page->height(), h + 1);
    // The sheet's two colours read back and lie between the box colours (darkened) at y / h and
    // (y + page height) / h, each channel within 1.
    const QString sheet = page->styleSheet();
    const QRegularExpression stops("stop: 0 #([0-9a-f]{6}), stop: 1 #([0-9a-f]{6})");
    const QRegularExpressionMatch m = stops.match(sheet);
    ASSERT_TRUE(m.hasMatch()) << sheet.toStdString();
    auto expect = [&](const QString& hex, double t) {
        const QColor got("#" + hex);
        const auto mix = [t](int a, int b) { return (a + (b - a) * t) * 100.0 / 115.0; };
        EXPECT_NEAR(got.red(), mix(top.red(), bottom.red()), 1.0);
        EXPECT_NEAR(got.green(), mix(top.green(), bottom.green()), 1.0);
        EXPECT_NEAR(got.blue(), mix(top.blue(), bottom.blue()), 1.0);
    };
    expect(m.captured(1), double(y) / h);
    expect(m.captured(2), double(y + page->height()) / h);
    // A taller page (more of the column) ends further down the gradient.
    page->resize(page->width(), page->height() + 40);
    const QRegularExpressionMatch taller = stops.match(page->styleSheet());
    ASSERT_TRUE(taller.hasMatch());
    expect(taller.captured(2), double(y + page->height()) / h);
}
