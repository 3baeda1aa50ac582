// The selective painter window driven offscreen: its size, opening without a picture, closing
// with Escape or the close button, the paint strip, the slot choice, and scripted mouse input on
// the painting view (dabs, moves, double clicks, fills, the unpainted picture on a right drag).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "PainterScript.h"
#include "PainterWindowFixture.h"
#include "app/widgets/Sliders.h"
#include "engine/core/MP_Params.h"
#include "engine/imaging/View.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/PaintControls.h"

namespace {

class PainterWindow : public testing::Test {
protected:
    void SetUp() override {
        PainterApp();
        pictures.Set(97, 61);
    }

    // The window opened (not modally) at 97 x 61 with a slot chosen.
    std::unique_ptr<CSelectivePainter> Opened(int slot = 2) {
        auto w = std::make_unique<CSelectivePainter>(nullptr, pictures.Services());
        EXPECT_TRUE(w->Init(63));
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        Choose(*w, slot);
        return w;
    }
    static void Choose(CSelectivePainter& w, int slot) {
        QComboBox* rows = w.MaskControls()->SubTypeSelector();
        const int row = rows->findData(slot);
        ASSERT_GE(row, 0);
        rows->setCurrentIndex(row);
    }
    static QPoint Centre(CSePa_Image* view) { return view->Geometry().rectImage.center(); }
    static long MaskSum(CSelectivePainter& w) {
        CSePa_MaskContainer& masks = w.Model()->Masks();
        const uint16_t* m = masks.SelectedMask();
        long sum = 0;
        for (int i = 0; i < masks.Size().width() * masks.Size().height(); ++i) sum += m[i];
        return sum;
    }

    SPainterPictures pictures;
};

}  // namespace

TEST_F(PainterWindow, SizeFromTheScreen) {
    EXPECT_EQ(SePa_WindowSize(QSize(1920, 1080)), QSize(1727, 971));
    EXPECT_EQ(SePa_WindowSize(QSize(1280, 800)), QSize(1151, 719));
    CSelectivePainter w(nullptr, pictures.Services(QSize(1920, 1080)));
    EXPECT_EQ(w.minimumSize(), QSize(1727, 971));
    EXPECT_EQ(w.maximumSize(), QSize(1727, 971));
    EXPECT_EQ(w.windowTitle(), "Selective Painter Window");
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(PainterWindow, WithoutAPictureShowFailsOnceAndClears) {
    pictures.Set(0, 0);
    CSelectivePainter w(nullptr, pictures.Services());
    EXPECT_FALSE(w.Show(63));
    EXPECT_EQ(pictures.errors.size(), 1);
    EXPECT_FALSE(w.Model()->Masks().IsCreated());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(PainterWindow, EscapeAndCloseKeepTheMasks) {
    CSelectivePainter w(nullptr, pictures.Services());
    for (int how = 0; how < 2; ++how) {
        long painted = 0;
        QTimer::singleShot(0, &w, [&] {
            Choose(w, 2);
            w.PaintControls()->EditButton(0)->click();
            CSePa_Image* view = w.View();
            SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, Centre(view), Qt::LeftButton);
            SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, Centre(view));
            painted = MaskSum(w);
            w.PaintControls()->OnStopPainting();  // Escape then reaches the window
            if (how == 0) QTest::keyClick(&w, Qt::Key_Escape);
            else w.CloseButton()->click();
        });
        EXPECT_TRUE(w.Show(63)) << how;
        EXPECT_GT(painted, 0) << how;
        // Kept after closing: the slot's mask still holds the stroke and the slot is active.
        const CSePa_MaskDescription slot{eMK_Standard, 2};
        const uint16_t* mask = w.Model()->Masks().GetBuffer(slot);
        ASSERT_NE(mask, nullptr);
        long sum = 0;
        for (int i = 0; i < 97 * 61; ++i) sum += mask[i];
        EXPECT_GE(sum, painted) << how;
        EXPECT_TRUE(w.Model()->Masks().GetBufferParam(slot).bActive) << how;
    }
    EXPECT_TRUE(pictures.errors.isEmpty());
}

TEST_F(PainterWindow, PaintStripModesAndEscape) {
    auto w = Opened();
    CSePa_PaintControls* paint = w->PaintControls();
    QSignalSpy spy(paint, &CSePa_PaintControls::SigUpdate);
    paint->EditButton(5)->click();
    EXPECT_EQ(w->Model()->Painter().Mode(), 6);
    EXPECT_EQ(spy.takeLast().at(0).toUInt(), 8u);
    EXPECT_EQ(paint->Visibility().sizeCapsule, 2);  // tolerance
    paint->EditButton(6)->click();
    EXPECT_EQ(w->Model()->Painter().Mode(), 8);
    EXPECT_EQ(spy.takeLast().at(0).toUInt(), 0u);
    EXPECT_FALSE(paint->EditButton(5)->isChecked());
    EXPECT_TRUE(paint->EscapeShortcut()->isEnabled());
    // Escape while a mode is active ends the mode, not the window.
    QApplication::setActiveWindow(w.get());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(w->Model()->Painter().Mode(), 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(paint->EscapeShortcut()->isEnabled());
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(paint->EditButton(i)->isChecked()) << i;
}

TEST_F(PainterWindow, RedEyeSlotLoadsItsBrushSilently) {
    auto w = Opened(1);
    CSePa_PaintControls* paint = w->PaintControls();
    QSignalSpy size(paint->SizeSlider(), &GUI::CSlider::SigValueChanged);
    QSignalSpy opacity(paint->OpacitySlider(), &GUI::CSlider::SigValueChanged);
    Choose(*w, 12);
    // 0.14151515 on 1..100 is step 15 (relative 14/99); 0.75 on 0..100 is 75.
    EXPECT_EQ(paint->SizeSlider()->GetValue(), 15);
    EXPECT_EQ(paint->OpacitySlider()->GetValue(), 75);
    EXPECT_EQ(size.count(), 0);
    EXPECT_EQ(opacity.count(), 0);
    // Nothing was written back into the record.
    EXPECT_FLOAT_EQ(paint->Selected().fSizeRel, 0.14151515f);
    // A slider change is stored in the selected slot's record only.
    paint->OpacitySlider()->SetValue(40, false);
    EXPECT_FLOAT_EQ(paint->Selected().fOpacityRel, 0.4f);
    EXPECT_FLOAT_EQ(paint->GetPaintParam({eMK_Standard, 2}).fOpacityRel, 0.5f);
}

TEST_F(PainterWindow, SlotChoiceShowsOnlyOfferedTypes) {
    auto w = Opened();
    CSePa_MaskControls* maskControls = w->MaskControls();
    EXPECT_FALSE(maskControls->TypeButton(0)->isHidden());
    EXPECT_FALSE(maskControls->TypeButton(1)->isHidden());
    for (int t = 2; t < 6; ++t) EXPECT_TRUE(maskControls->TypeButton(t)->isHidden()) << t;
    QComboBox* rows = maskControls->SubTypeSelector();
    std::vector<int> ids;
    for (int i = 0; i < rows->count(); ++i) ids.push_back(rows->itemData(i).toInt());
    EXPECT_EQ(ids, (std::vector<int>{14, 12, 13, 1, 2, 3, 4, 8, 9, 10, 11}));
    maskControls->TypeButton(1)->click();
    EXPECT_EQ(rows->count(), 4);
    EXPECT_EQ(w->Model()->Masks().Selected(), (CSePa_MaskDescription{eMK_Composite, 0}));
    // Only composite allowed: no button, but the type is chosen.
    CSelectivePainter only(nullptr, pictures.Services());
    ASSERT_TRUE(only.Init(4));
    only.show();
    for (int t = 0; t < 6; ++t) EXPECT_TRUE(only.MaskControls()->TypeButton(t)->isHidden()) << t;
    EXPECT_EQ(only.MaskControls()->CurrentType(), 1);
    // None allowed: one error, nothing opened.
    CSelectivePainter none(nullptr, pictures.Services());
    EXPECT_FALSE(none.Init(2 | 8));
    EXPECT_EQ(pictures.errors.size(), 1);
}

TEST_F(PainterWindow, SlotSwitchIntensityAndLayerEffect) {
    auto w = Opened(10);
    CSePa_MaskControls* maskControls = w->MaskControls();
    const CSePa_MaskDescription slot{eMK_Standard, 10};
    EXPECT_FALSE(w->Model()->Masks().GetBufferParam(slot).bActive);
    EXPECT_FALSE(maskControls->IntensitySlider()->IsEnabled());
    maskControls->ActivateButton()->click();
    EXPECT_TRUE(w->Model()->Masks().GetBufferParam(slot).bActive);
    EXPECT_TRUE(maskControls->IntensitySlider()->IsEnabled());
    maskControls->IntensitySlider()->SetValue(30, false);
    EXPECT_FLOAT_EQ(w->Model()->Masks().GetBufferParam(slot).fIntensityRel, 0.3f);
    QComboBox* fx = maskControls->LayerFXSelector();
    EXPECT_EQ(fx->itemData(0).toInt(), 0);  // "Blendmode Normal" first
    const int row = fx->findData(3);
    ASSERT_GT(row, 0);
    fx->setCurrentIndex(row);
    EXPECT_EQ(w->Model()->Masks().GetBufferParam(slot).iLayerFX, 3);
    // The row icon follows the switch: the active slot's row is marked.
    EXPECT_FALSE(maskControls->SubTypeSelector()->itemIcon(maskControls->SubTypeSelector()->currentIndex()).isNull());
}

TEST_F(PainterWindow, ViewMouseScripts) {
    auto w = Opened();
    CSePa_Image* view = w->View();
    CSePa_MaskContainer& masks = w->Model()->Masks();
    QSignalSpy updates(view, &CSePa_Image::SigUpdate);
    w->PaintControls()->EditButton(0)->click();
    const QPoint c = Centre(view);

    // A left press dabs at once.
    SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, c, Qt::LeftButton);
    EXPECT_GE(w->Model()->Painter().DabCount(), 1);
    const long afterPress = MaskSum(*w);
    EXPECT_GT(afterPress, 0);
    // A move reports 36 (brush and dab, repaint around the brush).
    updates.clear();
    SePaSend(view, QEvent::MouseMove, Qt::NoButton, c + QPoint(30, 0), Qt::LeftButton);
    ASSERT_FALSE(updates.isEmpty());
    EXPECT_EQ(updates.first().at(0).toUInt(), 36u);
    // Flag 32 repainted only the brush's surroundings.
    EXPECT_EQ(view->LastRepaint(), view->BrushRegion());
    EXPECT_LT(view->LastRepaint().boundingRect().width(), view->width());
    updates.clear();
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, c + QPoint(30, 0));
    EXPECT_EQ(updates.last().at(0).toUInt(), 1u);
    EXPECT_EQ(view->LastRepaint(), QRegion(view->rect()));

    // A left double click in a draw mode does not zoom and dabs once more (a new stroke).
    const int undoBefore = masks.UndoDepth(0);
    const float zoom = view->Zoom();
    SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, c, Qt::LeftButton);
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, c);
    SePaSend(view, QEvent::MouseButtonDblClick, Qt::LeftButton, c, Qt::LeftButton);
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, c);
    EXPECT_EQ(masks.UndoDepth(0), std::min(undoBefore + 2, CSePa_MaskContainer::kUndoDepth));
    EXPECT_FLOAT_EQ(view->Zoom(), zoom);

    // Fill mode: a left double click fills once (at the first release) and zooms to 1:1.
    masks.ClearUndoRedo();
    w->PaintControls()->EditButton(6)->click();
    const QPoint corner = view->Geometry().rectImage.topLeft() + QPoint(3, 3);
    SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, corner, Qt::LeftButton);
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, corner);
    SePaSend(view, QEvent::MouseButtonDblClick, Qt::LeftButton, corner, Qt::LeftButton);
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, corner);
    EXPECT_EQ(masks.UndoDepth(0), 1);

    // A right drag shows the unpainted picture until the release.
    w->PaintControls()->OnStopPainting();
    const QImage painted = view->DisplayImage().copy();
    SePaSend(view, QEvent::MouseButtonPress, Qt::RightButton, Centre(view), Qt::RightButton);
    EXPECT_TRUE(view->IsShowingUnpainted());
    EXPECT_NE(view->DisplayImage(), painted);
    SePaSend(view, QEvent::MouseMove, Qt::NoButton, Centre(view) + QPoint(5, 5), Qt::RightButton);
    EXPECT_TRUE(view->IsShowingUnpainted());
    SePaSend(view, QEvent::MouseButtonRelease, Qt::RightButton, Centre(view) + QPoint(5, 5));
    EXPECT_FALSE(view->IsShowingUnpainted());
    EXPECT_EQ(view->DisplayImage(), painted);
}

TEST_F(PainterWindow, ZoomOnTheView) {
    pictures.Set(400, 300);
    auto w = Opened();
    CSePa_Image* view = w->View();
    // A right double click toggles the fitted view and 1:1 about the clicked point.
    const float oneToOne = view->Zoom1To1();
    SePaSend(view, QEvent::MouseButtonDblClick, Qt::RightButton, Centre(view), Qt::RightButton);
    SePaSend(view, QEvent::MouseButtonRelease, Qt::RightButton, Centre(view));
    EXPECT_FLOAT_EQ(view->Zoom(), oneToOne);
    view->OnWheel(1);
    EXPECT_FLOAT_EQ(view->Zoom(), std::min(oneToOne * 1.1f, view->ZoomMax()));
    view->OnZoomMin();
    EXPECT_FLOAT_EQ(view->Zoom(), 1.0f);
    w->ZoomSlider()->setValue(w->ZoomSlider()->maximum());
    EXPECT_NEAR(view->Zoom(), view->ZoomMax(), 1e-3);
}

// Recalculations on worker threads: the stroke's result arrives after the release while the
// view keeps repainting; presses wait, requests meanwhile collapse into one more run, and
// closing waits for the job.
TEST_F(PainterWindow, RecalculationJobsOnWorkers) {
    pictures.Set(300, 200);
    CSePa_ThreadJobRunner threads;
    SSePa_WindowServices services = pictures.Services();
    services.jobRunner = &threads;
    CSelectivePainter w(nullptr, services);
    ASSERT_TRUE(w.Init(63));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Choose(w, 2);
    w.PaintControls()->EditButton(0)->click();
    CSePa_Image* view = w.View();
    const QImage before = view->DisplayImage().copy();
    QSignalSpy done(w.Jobs(), &CSePa_RecalcQueue::SigDone);
    const QPoint c = Centre(view);
    // Two dabs (a stroke over more than one dab recalculates the whole picture).
    SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, c, Qt::LeftButton);
    SePaSend(view, QEvent::MouseMove, Qt::NoButton, c + QPoint(40, 0), Qt::LeftButton);
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, c + QPoint(40, 0));
    const int started = w.Jobs()->Started();
    EXPECT_GE(started, 1);
    // Meanwhile: repaints, brush moves and three more requests.
    for (int i = 0; i < 3; ++i) {
        SePaSend(view, QEvent::MouseMove, Qt::NoButton, c + QPoint(i, i), Qt::NoButton);
        view->repaint();
        w.Recalculate();
    }
    const bool busy = w.Jobs()->IsBusy();
    if (busy) {
        // A press while the job runs opens no stroke.
        const int undo = w.Model()->Masks().UndoDepth(0);
        SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, c, Qt::LeftButton);
        EXPECT_EQ(w.Model()->Painter().Block(), int(CSePa_Painter::eNoBlock));
        EXPECT_EQ(w.Model()->Masks().UndoDepth(0), undo);
        SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, c);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Jobs()->IsBusy(); }, 20000));
    QApplication::processEvents();
    // At most one run for the first request and one for all that came while it ran (the
    // requests that came after it had ended each start their own).
    EXPECT_LE(w.Jobs()->Started() - started, 3);
    EXPECT_GE(done.count(), 1);
    EXPECT_NE(view->DisplayImage(), before);
    EXPECT_TRUE(pictures.errors.isEmpty());
    w.Recalculate();
    w.close();
    w.Clear();  // waits for the job before the masks go
    EXPECT_FALSE(w.Jobs()->IsBusy());
}

// Jobs kept until the test runs them, one at a time, on its own thread.
struct SDeferredRunner : ISePa_JobRunner {
    std::vector<std::pair<std::function<void()>, std::function<void()>>> jobs;
    void Run(std::function<void()> work, std::function<void()> done) override { jobs.emplace_back(work, done); }
    void RunAll() {
        while (!jobs.empty()) {
            auto job = jobs.front();
            jobs.erase(jobs.begin());
            job.first();
            job.second();
        }
    }
};

// A stroke of several dabs on an active slot is recalculated over its bounding box only, and
// the display converts only those rows when the job is done: afterwards it equals the painted
// result everywhere, and a row outside the box keeps what it showed.
TEST_F(PainterWindow, StrokeBoxUpdatesOnlyItsRowsOfTheDisplay) {
    SDeferredRunner runner;
    SSePa_WindowServices services = pictures.Services();
    services.jobRunner = &runner;
    CSelectivePainter w(nullptr, services);
    ASSERT_TRUE(w.Init(63));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Choose(w, 2);
    w.PaintControls()->EditButton(0)->click();
    CSePa_PaintParam& p = w.PaintControls()->Selected();
    p.ranges.iMinSizePx = p.ranges.iMaxSizePx = 4;
    p.fEdgeDetectRel = 0.0f;
    CSePa_Image* view = w.View();
    auto stroke = [&](QPoint from, QPoint to) {
        SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
        SePaSend(view, QEvent::MouseMove, Qt::NoButton, to, Qt::LeftButton);
        SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, to);
        runner.RunAll();
        QApplication::processEvents();
    };
    const QRect r = view->Geometry().rectImage;
    // The first stroke switches the slot on: the whole picture.
    stroke(r.topLeft() + QPoint(10, 10), r.topLeft() + QPoint(30, 10));
    EXPECT_TRUE(w.Jobs()->DoneArea().isEmpty());
    // A sentinel in the last row, far from the next stroke near the top (written into the
    // display buffer itself: the image only wraps it).
    const QImage& shown = view->DisplayImage();
    ASSERT_EQ(shown.height(), 61);
    const_cast<uint32_t*>(reinterpret_cast<const uint32_t*>(shown.constScanLine(60)))[96] = 0xff123456u;
    stroke(r.topLeft() + QPoint(r.width() / 2, 4), r.topLeft() + QPoint(r.width() / 2 + 30, 4));
    const QRect box = w.Jobs()->DoneArea();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LT(box.bottom(), 60);
    EXPECT_LT(box.width() * box.height(), 97 * 61);
    const std::vector<uint16_t> result = w.Model()->Painter().Result();
    std::vector<uint32_t> expected(size_t(97) * 61);
    MP_MT_ConvertRGB48ToARGB32(97, 61, result.data(), expected.data());
    const QImage& now = view->DisplayImage();
    for (int y = 0; y < 61; ++y)
        for (int x = 0; x < 97; ++x) {
            const uint32_t want = y == 60 && x == 96 ? 0xff123456u : expected[size_t(y) * 97 + x];
            ASSERT_EQ(reinterpret_cast<const uint32_t*>(now.constScanLine(y))[x], want) << x << "," << y;
        }
    EXPECT_TRUE(pictures.errors.isEmpty());
    w.close();
}

// Requests that come while a job runs merge into one run over the bounding box of their areas,
// or over the whole picture when one of them asks for it.
TEST_F(PainterWindow, PendingRecalculationAreasMerge) {
    SDeferredRunner runner;
    auto w = Opened();
    w->Model()->Masks().GetBufferParam({0, 2}).bActive = true;
    w->Recalculate();  // the painter's own result, kept outside each box
    ASSERT_TRUE(w->Model()->Painter().HasOwnResult());
    CSePa_RecalcQueue queue(w->Model()->Painter(), &runner);
    auto runOne = [&] {
        auto job = runner.jobs.front();
        runner.jobs.erase(runner.jobs.begin());
        job.first();
        job.second();
    };
    queue.Request(QRect(10, 10, 5, 5));
    queue.Request(QRect(30, 20, 4, 4));
    queue.Request(QRect(50, 40, 2, 2));
    ASSERT_EQ(runner.jobs.size(), 1u);
    runOne();
    EXPECT_EQ(queue.DoneArea(), QRect(10, 10, 5, 5));
    ASSERT_EQ(runner.jobs.size(), 1u);
    runOne();
    EXPECT_EQ(queue.DoneArea(), QRect(QPoint(30, 20), QPoint(51, 41)));
    queue.Request(QRect(1, 1, 3, 3));
    queue.Request(QRect(60, 40, 3, 3));
    queue.Request();
    queue.Request(QRect(5, 5, 2, 2));
    runner.RunAll();
    EXPECT_TRUE(queue.DoneArea().isEmpty());
    EXPECT_FALSE(queue.IsBusy());
}

// A recalculation that ran out of memory keeps the last display and says so once, with the
// program's out-of-memory text; the pick and fill cursors follow the pointer over the picture.
TEST_F(PainterWindow, OutOfMemoryAndCursors) {
    auto w = Opened();
    CSePa_Image* view = w->View();
    const QImage shown = view->DisplayImage().copy();
    emit w->Jobs()->SigDone(MP_OUTOFMEMORY);
    EXPECT_EQ(view->DisplayImage(), shown);
    ASSERT_EQ(pictures.errors.size(), 1);
    EXPECT_EQ(pictures.errors.first(), "Es steht nicht genug Arbeitsspeicher zur Verfügung.");

    struct Case {
        int button;  // edit button
        QPoint offset;
        int kind;  // 0 none, 1 pipette, 2 fill
    };
    const QPoint c = Centre(view);
    const QPoint outside(view->Geometry().VisibleRect().right() + 5, c.y());
    const Case cases[] = {{5, {}, 1}, {6, {}, 2}, {0, {}, 0}, {5, outside - c, 0}};
    for (const Case& k : cases) {
        w->PaintControls()->EditButton(k.button)->click();
        SePaSend(view, QEvent::MouseMove, Qt::NoButton, c + k.offset, Qt::NoButton);
        EXPECT_EQ(view->OverrideCursorKind(), k.kind) << k.button;
        EXPECT_EQ(QApplication::overrideCursor() != nullptr, k.kind != 0) << k.button;
    }
    // Leaving the view gives the cursor back.
    w->PaintControls()->EditButton(6)->click();
    SePaSend(view, QEvent::MouseMove, Qt::NoButton, c, Qt::NoButton);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_EQ(view->OverrideCursorKind(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
