// The geometry painter as the window's dialog: it edits a geometry picker of the chain editor,
// each finished change lands in the picker's 256 values and runs the caller's notification,
// and a project reset closes it with a false answer.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>
#include <functional>

#include "app/LanguageManager.h"
#include "mainwindow/DockWiring.h"
#include "mainwindow/GeometryPart.h"
#include "pipeline/widgets/PickerModel.h"
#include "views/GeometryPainter.h"
#include "MainWindowTestSupport.h"

TEST(GeometryPart, EditWritesThePickerAndClosesForReset) {
    TestApplication();
    std::unique_ptr<IGeometryPainter> painter(CreateGeometryPainterPart(nullptr));
    ASSERT_TRUE(painter->IsBuilt());
    auto* dialog = dynamic_cast<CGeometryPainter*>(painter->Widget());
    ASSERT_NE(dialog, nullptr);
    CPickerModel picker(ePickGeometry);
    float loaded[8] = {2.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    picker.SetGroup(3, loaded);
    int changes = 0;
    QTimer::singleShot(0, dialog, [&] {
        EXPECT_EQ(dialog->Label()->Sets().Slot(3).Values().direction, 2);
        dialog->Bottom()->Button(CGePaBottomControls::eAddPos)->click();  // fills slot 0
        dialog->Bottom()->Button(CGePaBottomControls::eFinish)->click();
    });
    EXPECT_TRUE(painter->Edit(picker, QStringLiteral("Vignette"), [&] { ++changes; }));
    EXPECT_EQ(changes, 1);
    float v[8];
    picker.GetGroup(0, v);
    const float created[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(v[k], created[k]) << k;
    picker.GetGroup(3, v);
    for (int k = 0; k < 8; ++k) EXPECT_FLOAT_EQ(v[k], loaded[k]) << k;  // kept in its slot
    EXPECT_FALSE(painter->RefreshAfterProcessing());  // hidden

    QTimer::singleShot(0, dialog, [&] { painter->CloseForReset(); });
    EXPECT_FALSE(painter->Edit(picker, QStringLiteral("Vignette"), [&] { ++changes; }));
    EXPECT_EQ(changes, 1);
}

// From the chain editor the painter works at preview size: a window in full-size mode switches
// to the preview size while the painter is open and back after "Beenden"; when a reset closes
// the painter, the preview mode stays on.
TEST(GeometryPart, PreviewSizeWhileThePainterIsOpen) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.show();
    w.loadImage(WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 10.0, 1), true);
    ASSERT_TRUE(WaitIdle(w));
    auto previewMode = [] { return CLanguageManager::instance()->m_bPreviewMode; };
    const bool original = previewMode();
    if (previewMode()) TogglePreviewMode(w);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_FALSE(previewMode());
    auto* dialog = dynamic_cast<CGeometryPainter*>(w.Parts().geometryPainter->Widget());
    ASSERT_NE(dialog, nullptr);
    CPickerModel picker(ePickGeometry);
    const QPointer<ZyrMainWindow> guard(&w);
    bool modeWhileOpen = false;
    // The painter opens after the switch has run: its script waits until it is on the screen.
    std::function<void()> action;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dialog->isVisible() || !action) return;
        std::function<void()> a;
        std::swap(a, action);
        a();
    });
    poll.start(5);
    action = [&] {
        modeWhileOpen = previewMode();
        dialog->Bottom()->Button(CGePaBottomControls::eFinish)->click();
    };
    EXPECT_TRUE(EditGeometry(guard, w.PostDock(), picker, QStringLiteral("Vignette")));
    EXPECT_TRUE(modeWhileOpen);
    EXPECT_FALSE(previewMode());
    ASSERT_TRUE(WaitIdle(w));

    action = [&] { w.Parts().geometryPainter->CloseForReset(); };
    EXPECT_FALSE(EditGeometry(guard, w.PostDock(), picker, QStringLiteral("Vignette")));
    poll.stop();
    EXPECT_TRUE(previewMode());
    ASSERT_TRUE(WaitIdle(w));
    if (previewMode() != original) TogglePreviewMode(w);
    ASSERT_TRUE(WaitIdle(w));
}

// The result of a run is shown while the job runner still finishes the job (busy): the painter,
// which reads no picture while a job runs, draws its view again once the job has ended, so a
// shape changed during the run is not left over the old result.
TEST(GeometryPart, ViewRedrawnAfterAChainRunEnds) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.show();
    w.loadImage(WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 10.0, 1), true);
    ASSERT_TRUE(WaitIdle(w));
    auto* dialog = dynamic_cast<CGeometryPainter*>(w.Parts().geometryPainter->Widget());
    ASSERT_NE(dialog, nullptr);
    CPickerModel picker(ePickGeometry);
    const QPointer<ZyrMainWindow> guard(&w);
    int shown = 0;
    QObject::connect(&w, &ZyrMainWindow::resultShown, [&] { ++shown; });
    qint64 keyBefore = 0, keyAfter = 0;
    bool hadPixmap = false;
    QTimer poll;
    bool done = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dialog->isVisible() || done) return;
        done = true;
        w.Jobs().WaitIdle();
        QCoreApplication::processEvents();
        hadPixmap = !dialog->Label()->ViewPixmap().isNull();
        keyBefore = dialog->Label()->ViewPixmap().cacheKey();
        shown = 0;
        w.updateCurrentPostProcessing();  // a run of the chain, as after a finished change
        w.Jobs().WaitIdle();
        QCoreApplication::processEvents();
        keyAfter = dialog->Label()->ViewPixmap().cacheKey();
        dialog->Bottom()->Button(CGePaBottomControls::eFinish)->click();
    });
    poll.start(5);
    EXPECT_TRUE(EditGeometry(guard, w.PostDock(), picker, QStringLiteral("Vignette")));
    poll.stop();
    EXPECT_TRUE(hadPixmap);
    EXPECT_GE(shown, 1);
    EXPECT_NE(keyAfter, keyBefore);
    ASSERT_TRUE(WaitIdle(w));
}
