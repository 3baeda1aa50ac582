// The crop window offscreen: size unit, rejection and acceptance in both modes, Return swallowed,
// the aspect presets and typed ratio, dragging an edge with the mouse, and scale-and-save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "batch/crop/window/CropWindow.h"
#include "engine/core/EngineStartup.h"

namespace {

// Creates the one QApplication on first call and returns it on every later call; argc and argv are
// static because QApplication keeps references to them for its whole life. The engine is started
// once, right after the application.
QApplication* App() {
    static QApplication* app = [] {
        static int argc = 1;
        static char name[] = "test_cropwindow";
        static char* argv[] = {name, nullptr};
        // The offscreen platform is used only when no platform was chosen in the environment, so a
        // run under a real display keeps its own.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        MP_UI_InitEngine("", 2);
        return a;
    }();
    return app;
}

// A 400 x 300 gradient picture.
struct SPicture {
    // Three interleaved samples per pixel, row by row. Red rises with x (399 * 160 = 63840) and
    // green with y (299 * 200 = 59800), so both stay inside 16 bits; blue is constant.
    std::vector<uint16_t> pixels;
    int w = 400, h = 300;
    SPicture() {
        pixels.resize(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint16_t* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 3];
                p[0] = uint16_t(x * 160);
                p[1] = uint16_t(y * 200);
                p[2] = 30000;
            }
    }
};

// The window's picture callback captures this and reads picture. Because picture is declared
// before window, it is built before the window's constructor can call the callback.
struct SFixture {
    SPicture picture;
    CCropWindow window;
    SFixture()
        : window(nullptr, QSize(1920, 1080), [this] {
              return SCropPicture{picture.pixels.data(), picture.w, picture.h, 0, 0};
          }) {}
    // Runs the window in the mode; `inside` runs once it is shown.
    SCropResult Run(int mode, std::function<void()> inside) {
        // Show returns its result only after the window is closed. So `inside` is queued with a
        // zero timer and runs from the event loop once the window is up, and every test's `inside`
        // ends by pressing a button that closes it.
        QTimer::singleShot(0, &window, [inside] { inside(); });
        return window.Show(mode);
    }
};

void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// A mouse move straight to the widget (the offscreen platform has no cursor to move).
void Move(QWidget* w, QPoint p, Qt::MouseButtons held) {
    // The event is built by hand with both the local and the global position and the held buttons,
    // then delivered at once by sendEvent.
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Hover, press, move and release with the left button.
void Drag(QWidget* w, QPoint from, QPoint to) {
    // A hover, then the press, then a move that carries the held left button, then the release, so
    // the label gets the whole sequence of a drag.
    Move(w, from, Qt::NoButton);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    Move(w, to, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
}

}  // namespace

// Screen widths map to size units. With the fixture's 1920-pixel screen the unit is 4 and the
// handle size is 52, which is 13 units.
TEST(CropWindow, SizeUnitFromTheScreen) {
    App();
    struct SCase {
        int width, unit;
    } cases[] = {{1920, 4}, {1280, 3}, {3840, 8}, {800, 3}, {2560, 5}};
    for (const SCase& c : cases) EXPECT_EQ(CCropWindow::UnitForScreenWidth(c.width), c.unit) << c.width;
    SFixture f;
    EXPECT_EQ(f.window.size(), QSize(1536, 864));
    EXPECT_EQ(f.window.Unit(), 4);
    EXPECT_EQ(f.window.Label()->Frame().HandleSize(), 52);
}

TEST(CropWindow, RejectedGivesDefaultsAndKeepsTheCropAndReturnIsSwallowed) {
    App();
    SFixture f;
    bool stillOpen = false;
    int width = 0;
    SCropResult r = f.Run(0, [&] {
        CCropLabel* label = f.window.Label();
        ASSERT_FALSE(label->pixmap().isNull());
        // Free preset at first would be preset 1 (the picture's own pair): go free.
        f.window.TopControls()->PresetBox()->setCurrentIndex(0);
        const CCropHandle& right = label->Frame().Handle(CCropFrame::eRightH);
        // The right handle moves 200 label pixels to the left, and width records the resulting
        // crop width in pixels.
        const QPoint from(right.x, right.y), to(right.x - 200, right.y);
        Drag(label, from, to);
        width = label->Frame().CropRect().Width();
        // Return goes to the window and Enter to the accept button; stillOpen shows that neither
        // key closed it.
        QTest::keyClick(&f.window, Qt::Key_Return);
        QTest::keyClick(f.window.BottomControls()->AcceptButton(0), Qt::Key_Enter);
        stillOpen = f.window.isVisible();
        Click(f.window.BottomControls()->CancelButton(0));
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(r.m_bRejected);
    EXPECT_FALSE(r.m_Data.bCropUsed);
    // A cancel hands back default data, whose right edge is 1.0, the full picture in relative
    // coordinates. The window's own data keeps the dragged edge below 0.9.
    EXPECT_EQ(r.m_Data.CropRect.Right(), 1.0f);
    // The window keeps the dragged crop for the next show.
    EXPECT_TRUE(f.window.Data().bCropUsed);
    EXPECT_LT(f.window.Data().CropRect.Right(), 0.9f);
    EXPECT_GT(width, 0);
    int widthAgain = -1;
    f.Run(0, [&] {
        widthAgain = f.window.Label()->Frame().CropRect().Width();
        Click(f.window.BottomControls()->CancelButton(0));
    });
    // Shown again, the window rebuilds the crop from its stored data, within one pixel of
    // rounding.
    EXPECT_NEAR(widthAgain, width, 1);
}

// Source mode, mode 1: accept stays disabled until the frame is moved, and the scale button is
// hidden. The result drops the window's caption, disables scaling (target width -1) and carries
// the bottom subtitle and size 1 values.
TEST(CropWindow, SourceModeCarriesNoCaptionOrScale) {
    App();
    SFixture f;
    bool acceptEnabledBefore = true, acceptEnabledAfter = false, scaleVisible = true;
    f.window.Data().strText = QStringLiteral("Kept in the window");
    SCropResult r = f.Run(1, [&] {
        CCropLabel* label = f.window.Label();
        f.window.TopControls()->PresetBox()->setCurrentIndex(0);
        acceptEnabledBefore = f.window.BottomControls()->AcceptButton(1)->isEnabled();
        scaleVisible = f.window.BottomControls()->ScaleAndSaveButton()->isVisible();
        const CCropHandle& bottom = label->Frame().Handle(CCropFrame::eBottom);
        const QPoint from(bottom.x, bottom.y), to(bottom.x, bottom.y - 100);
        Drag(label, from, to);
        acceptEnabledAfter = f.window.BottomControls()->AcceptButton(1)->isEnabled();
        Click(f.window.BottomControls()->AcceptButton(1));
    });
    EXPECT_FALSE(acceptEnabledBefore);
    EXPECT_TRUE(acceptEnabledAfter);
    EXPECT_FALSE(scaleVisible);
    ASSERT_FALSE(r.m_bRejected);
    EXPECT_TRUE(r.m_Data.bCropUsed);
    EXPECT_LT(r.m_Data.CropRect.Bottom(), 0.9f);
    EXPECT_TRUE(r.m_Data.strText.isEmpty());
    EXPECT_FALSE(r.m_Data.bScaleUsed);
    EXPECT_EQ(r.m_Data.iTargetWidth, -1);
    EXPECT_TRUE(r.m_Data.bSubtitleBottom);
    EXPECT_EQ(r.m_Data.iSubtitleSize, 1);
}

TEST(CropWindow, PresetListAndTypedRatio) {
    App();
    SFixture f;
    int count = 0;
    QString textFree, textPicture;
    bool separatorAt3 = false;
    f.Run(0, [&] {
        CCropTopControls* top = f.window.TopControls();
        QComboBox* box = top->PresetBox();
        count = box->count();
        // The separator is the entry whose accessible description role holds "separator".
        separatorAt3 = box->itemData(3, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
        box->setCurrentIndex(0);
        textFree = top->ValueField(0)->text();
        box->setCurrentIndex(1);
        textPicture = top->ValueField(1)->text();
        // B is set to 2 and then A to 3, giving the ratio 3 : 2 = 1.5, kept with the user kind.
        box->setCurrentIndex(2);  // user A : B, 1 : 1
        top->ValueField(1)->setValue(2.0);
        top->ValueField(0)->setValue(3.0);
        Click(f.window.BottomControls()->CancelButton(0));
    });
    EXPECT_EQ(count, 80);
    EXPECT_TRUE(separatorAt3);
    EXPECT_EQ(textFree, "----");
    EXPECT_EQ(textPicture, "----");
    const SCropData& d = f.window.Data();
    EXPECT_FLOAT_EQ(d.AspectRatio.m_fA, 3.0f);
    EXPECT_FLOAT_EQ(d.AspectRatio.m_fB, 2.0f);
    EXPECT_FLOAT_EQ(d.fAspectRatio, 1.5f);
    EXPECT_EQ(d.AspectRatio.m_eRatio, CAspectRatio::eUser);  // kept for the next show
    // The crop starts as the largest 3 : 2 rectangle: full width of a 4 : 3 picture.
    const SBoundedRect& c = f.window.Label()->Frame().StartRect();
    // On the 400 x 300 picture the largest 3 : 2 rectangle is 400 x 266.7, so the ratio is checked
    // with a 0.02 tolerance.
    EXPECT_NEAR(float(c.Width()) / float(c.Height()), 1.5f, 0.02f);
}

TEST(CropWindow, ScaleAndSaveHalvesTheCrop) {
    App();
    SFixture f;
    QString status;
    SCropResult r = f.Run(0, [&] {
        f.window.TopControls()->PresetBox()->setCurrentIndex(0);
        f.window.CaptionControls()->CaptionField()->setText(QStringLiteral("Quietra"));
        status = f.window.StatusLabel()->text();
        // The timer is queued before the scale button is clicked, so it fires only after the click
        // has shown the scale window.
        QTimer::singleShot(0, f.window.ScaleWindow(), [&] {
            CScaleAndSaveWindow* s = f.window.ScaleWindow();
            s->PercentBox()->setFocus();
            s->PercentBox()->setValue(50);
            // editingFinished is emitted by hand: setValue alone does not emit it, and the 50 %
            // must take effect before Save.
            emit s->PercentBox()->editingFinished();
            Click(s->SaveButton());
        });
        Click(f.window.BottomControls()->ScaleAndSaveButton());
    });
    EXPECT_EQ(status, "400 x 300  Pixel");
    ASSERT_FALSE(r.m_bRejected);
    EXPECT_TRUE(r.m_Data.bScaleUsed);
    EXPECT_EQ(r.m_Data.iSourceWidth, 400);
    // Half of the 400 x 300 crop is 200 x 150.
    EXPECT_EQ(r.m_Data.iTargetWidth, 200);
    EXPECT_EQ(r.m_Data.iTargetHeight, 150);
    EXPECT_EQ(r.m_Data.strText, "Quietra");
    // With the free preset and an untouched frame the crop covers the whole picture, so it is not
    // reported as used.
    EXPECT_FALSE(r.m_Data.bCropUsed);
}
