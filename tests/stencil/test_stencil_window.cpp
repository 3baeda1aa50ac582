// The stencil painter's circle table, geometry and mouse handling (plain state driven by
// scripted mouse sequences) and the window offscreen (controls, shortcuts, close, searches).
#include <gtest/gtest.h>

#include "app/widgets/ZyrSlider.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QShortcut>
#include <QTimer>
#include <cmath>
#include <random>
#include <vector>

#include "app/Shortcuts.h"
#include "app/widgets/Buttons.h"
#include "app/widgets/OpacityLabel.h"
#include "engine/core/EngineStartup.h"
#include "engine/blocks/Tables.h"
#include "engine/imaging/View.h"
#include "painter/stencil/StencilPainter.h"

namespace {

QApplication* App() {
    static QApplication* app = nullptr;
    static int argc = 1;
    static char name[] = "test_stencil";
    static char* argv[] = {name, nullptr};
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        MP_InitStencilMatchTable();
    }
    return app;
}

struct CHostLog : IStencilModelHost {
    int newStencilOff = 0, toggles = 0, pixmaps = 0, updates = 0;
    void OnSetNewStencil(bool on) override { newStencilOff += on ? 0 : 1; }
    void OnToggleBestMatch() override { ++toggles; }
    void OnCreatePixmap() override { ++pixmaps; }
    void OnUpdate() override { ++updates; }
};

SStencilCircleData Circle(double x, double y, float r) {
    SStencilCircleData d;
    d.dstx = x;
    d.dsty = y;
    d.srcx = 1.0 - x;
    d.srcy = y;
    d.radius = r;
    return d;
}

// A 160 x 120 picture in a 400 x 300 view: fitted exactly, zoom z gives 400 z x 300 z pixels.
struct SModelFixture {
    CHostLog host;
    CStencilModel model{&host};
    SModelFixture() {
        model.SetPictureSize(160, 120);
        model.UpdateGeometry(QRectF(0, 0, 400, 300));
    }
    // View position of an image-relative point.
    QPointF At(double x, double y) const { return model.ToViewPoint(x, y); }
};

// ---- Circle table ------------------------------------------------------------------------------

TEST(StencilModel, DeletingSlotThreeOfFiveSelectsSlotTwo) {
    SModelFixture f;
    for (int i = 0; i < 5; ++i) f.model.SetCircleData(i, Circle(0.1 + 0.1 * i, 0.5, 0.02f));
    f.model.SelectOther(2, true);
    ASSERT_EQ(f.model.GetSelectedIndex(), 3);
    f.model.DeleteSelected();
    EXPECT_EQ(f.model.GetActiveCount(), 4);
    EXPECT_DOUBLE_EQ(f.model.GetCircleData(3).dstx, 0.5);  // the former slot 4
    EXPECT_DOUBLE_EQ(f.model.GetCircleData(2).dstx, 0.3);
    EXPECT_EQ(f.model.GetSelectedIndex(), 2);
    EXPECT_FALSE(f.model.Slot(4).active);
    EXPECT_FALSE(f.model.Slot(199).active);
    EXPECT_EQ(f.host.pixmaps, 1);
    // Selecting onwards wraps from the last active circle to the first.
    f.model.SelectOther(3, true);
    EXPECT_EQ(f.model.GetSelectedIndex(), 0);
    f.model.SelectOther(0, false);
    EXPECT_EQ(f.model.GetSelectedIndex(), 3);
}

TEST(StencilModel, SortingByRadiusAndRecordsHeldInRange) {
    SModelFixture f;
    const float radii[3] = {0.01f, 0.03f, 0.02f};
    for (int i = 0; i < 3; ++i) f.model.SetCircleData(i, Circle(0.2 + 0.3 * i, 0.5, radii[i]));
    f.model.SortByRadius();
    EXPECT_FLOAT_EQ(f.model.GetCircleData(0).radius, 0.03f);
    EXPECT_FLOAT_EQ(f.model.GetCircleData(1).radius, 0.02f);
    EXPECT_FLOAT_EQ(f.model.GetCircleData(2).radius, 0.01f);
    EXPECT_DOUBLE_EQ(f.model.GetCircleData(0).dstx, 0.5);
    // Clamping: targets to 0..(W-1)/W, sources so that the disc lies inside the picture
    // (rx = 0.05 x 120 / 160 = 0.0375, ry = 0.05).
    SStencilCircleData d = Circle(1.0, 1.0, 0.05f);
    d.srcx = 0.0;
    d.srcy = 1.0;
    f.model.SetCircleData(0, d);
    f.model.ClampCircles();
    const SStencilCircleData c = f.model.GetCircleData(0);
    EXPECT_DOUBLE_EQ(c.dstx, 159.0 / 160.0);
    EXPECT_DOUBLE_EQ(c.dsty, 119.0 / 120.0);
    EXPECT_NEAR(c.srcx, 0.0375, 1e-6);
    EXPECT_NEAR(c.srcy, 0.95, 1e-6);
    // Stored records are clamped on the way in; NaN gives the default record.
    d.radius = 3.0f;
    f.model.SetCircleData(1, d);
    EXPECT_FLOAT_EQ(f.model.GetCircleData(1).radius, 0.05f);
    d.dstx = std::nan("");
    f.model.SetCircleData(1, d);
    EXPECT_FLOAT_EQ(f.model.GetCircleData(1).radius, 0.025f);
    EXPECT_EQ(f.model.GetCircleData(1).dstx, 0.5);
    EXPECT_FLOAT_EQ(f.model.GetCircleData(250).radius, 0.025f);
}

// ---- Geometry ----------------------------------------------------------------------------------

TEST(StencilModel, ZoomLimitsSliderAndEditability) {
    SModelFixture f;
    EXPECT_FLOAT_EQ(f.model.MaxZoom(), 4.0f);  // ten screen pixels per picture pixel
    EXPECT_FALSE(f.model.Editable());          // 0.009 x 300 = 2.7 pixels
    f.model.SetZoomFromSlider(0.5f);
    EXPECT_NEAR(f.model.Zoom(), 2.0f, 1e-5);   // 4^0.5
    EXPECT_NEAR(f.model.ZoomSliderValue(), 0.5f, 1e-5);
    f.model.SetZoom(2.2f);                     // 0.009 x 660 = 5.94
    EXPECT_FALSE(f.model.Editable());
    f.model.SetZoom(2.25f);                    // 6.075
    EXPECT_TRUE(f.model.Editable());
    f.model.SetZoom(100.0f);
    EXPECT_FLOAT_EQ(f.model.Zoom(), 4.0f);
    // Start zoom: 666.67 / 300 = 2.22 -> 1.1 x 2.22 = 2.44, editable.
    f.model.SetStartZoom();
    EXPECT_NEAR(f.model.Zoom(), 2.4444f, 1e-3);
    EXPECT_TRUE(f.model.Editable());
    // Wheel steps down below the editable zoom end new-circle mode; steps up do not.
    f.model.newCircleMode = true;
    f.model.Wheel(1, QPointF(200, 150));
    EXPECT_TRUE(f.model.newCircleMode);
    for (int i = 0; i < 3; ++i) f.model.Wheel(-1, QPointF(200, 150));
    EXPECT_FALSE(f.model.newCircleMode);
    EXPECT_GE(f.host.newStencilOff, 1);
}

TEST(StencilModel, PanningMovesTheCentreAndASmallPictureStaysCentred) {
    SModelFixture f;
    f.model.SetZoom(2.0f);  // 800 x 600 in a 400 x 300 view: centre x within 0.25..0.75
    f.model.MousePress(QPointF(200, 150), true);
    ASSERT_TRUE(f.model.Panning());
    f.model.MouseMove(QPointF(100, 150), true);  // 100 pixels left = 100 / 800 of the picture
    EXPECT_NEAR(f.model.ZoomCentre().x(), 0.625, 1e-9);
    f.model.MouseMove(QPointF(-600, 150), true);
    EXPECT_NEAR(f.model.ZoomCentre().x(), 0.75, 1e-9);
    f.model.MouseRelease();
    EXPECT_FALSE(f.model.Panning());
    // 160 x 120 in a 400 x 400 view at zoom 1: drawn at y 50..350, centre fixed at 0.5.
    CStencilModel small;
    small.SetPictureSize(160, 120);
    small.UpdateGeometry(QRectF(0, 0, 400, 400));
    EXPECT_EQ(small.PictureRect(), QRectF(0, 50, 400, 300));
    small.MousePress(QPointF(200, 200), true);
    small.MouseMove(QPointF(50, 20), true);
    EXPECT_EQ(small.ZoomCentre(), QPointF(0.5, 0.5));
    EXPECT_EQ(small.ToImage(QPointF(100, 125)), QPointF(0.25, 0.25));
}

// ---- Scripted mouse sequences ------------------------------------------------------------------

TEST(StencilModel, NewCircleByClickThenDragTheTargetAndTheSource) {
    SModelFixture f;
    f.model.SetZoom(2.5f);  // 1000 x 750 drawn, centred: x0 = -300, y0 = -225
    f.model.newCircleMode = true;
    const QPointF p = f.At(0.5, 0.5);
    f.model.MouseMove(p, false);
    f.model.MousePress(p, true);
    EXPECT_FALSE(f.model.newCircleMode);
    ASSERT_EQ(f.model.GetActiveCount(), 1);
    EXPECT_EQ(f.model.GetSelectedIndex(), 0);
    EXPECT_TRUE(f.model.Slot(0).target.selected);
    EXPECT_EQ(f.model.TakeSearchRequests(), std::vector<int>{0});
    EXPECT_TRUE(f.model.TakeSortRequest());
    // Drag the target 50 pixels right: 50 / 1000 of the picture.
    f.model.MouseMove(p + QPointF(50, 0), true);
    EXPECT_NEAR(f.model.GetCircleData(0).dstx, 0.55, 1e-9);
    f.model.MouseRelease();
    EXPECT_EQ(f.model.TakeSearchRequests(), std::vector<int>{0});
    // A search answer lands as the source.
    f.model.ApplySearchResult(0, true, 0.4f, 0.45f);
    // Grab the source (shown because the circle is selected) and drag it: matching stops.
    const QPointF s = f.At(0.4, 0.45);
    f.model.MouseMove(s, false);
    ASSERT_TRUE(f.model.Slot(0).source.hovered);
    f.model.MousePress(s, true);
    EXPECT_TRUE(f.model.Slot(0).source.selected);
    f.model.MouseMove(s + QPointF(-20, 10), true);
    EXPECT_NEAR(f.model.GetCircleData(0).srcx, 0.4 - 0.02, 1e-6);
    EXPECT_NEAR(f.model.GetCircleData(0).srcy, 0.45 + 10.0 / 750, 1e-6);
    EXPECT_EQ(f.model.GetCircleData(0).findbestmatch, 0);
    f.model.MouseRelease();
    EXPECT_TRUE(f.model.TakeSearchRequests().empty());  // matching is off
    // A double click on the source asks the window to switch matching back on.
    f.model.MouseMove(s + QPointF(-20, 10), false);
    f.model.DoubleClick();
    EXPECT_EQ(f.host.toggles, 1);
    f.model.ToggleBestMatchOfSelected(true);
    EXPECT_EQ(f.model.GetCircleData(0).findbestmatch, 1);
    EXPECT_EQ(f.model.TakeSearchRequests(), std::vector<int>{0});
}

TEST(StencilModel, SmallerCircleOnTopWinsTheHoverAndOverlapsAreSearchedAgain) {
    SModelFixture f;
    f.model.SetZoom(2.5f);
    f.model.SetCircleData(0, Circle(0.5, 0.5, 0.05f));
    f.model.SetCircleData(1, Circle(0.51, 0.5, 0.02f));
    f.model.SetCircleData(2, Circle(0.9, 0.9, 0.02f));
    f.model.MouseMove(f.At(0.51, 0.5), false);
    EXPECT_EQ(f.model.GetHoveredIndex(), 1);
    f.model.MousePress(f.At(0.51, 0.5), true);
    f.model.MouseMove(f.At(0.52, 0.5), true);
    f.model.MouseRelease();
    EXPECT_EQ(f.model.TakeSearchRequests(), (std::vector<int>{1, 0}));
    EXPECT_EQ(f.model.GetSelectedIndex(), 1);
    // A click beside the picture only deselects; new-circle mode stays on. (160 x 120 in a
    // 400 x 400 view lies at y 50..350.)
    f.model.UpdateGeometry(QRectF(0, 0, 400, 400));
    f.model.SetZoom(1.0f);
    f.model.newCircleMode = true;
    f.model.MousePress(QPointF(200, 20), true);
    EXPECT_TRUE(f.model.newCircleMode);
    EXPECT_EQ(f.model.GetSelectedIndex(), 200);
    EXPECT_EQ(f.model.GetActiveCount(), 3);
}

TEST(StencilModel, FullTableCreatesNothingAndEndsTheMode) {
    SModelFixture f;
    f.model.SetZoom(2.5f);
    for (int i = 0; i < 200; ++i) f.model.SetCircleData(i, Circle(0.1 + 0.004 * i, 0.2, 0.01f));
    f.model.newCircleMode = true;
    f.model.MouseMove(f.At(0.5, 0.8), false);
    f.model.MousePress(f.At(0.5, 0.8), true);
    EXPECT_FALSE(f.model.newCircleMode);
    EXPECT_EQ(f.model.GetActiveCount(), 200);
    EXPECT_TRUE(f.model.TakeSearchRequests().empty());
}

// ---- The window ---------------------------------------------------------------------------------

std::vector<uint16_t> Texture(int w, int h, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> f(0.05f, 0.5f), ph(0.0f, 6.28f);
    std::vector<uint16_t> img(size_t(w) * h * 3);
    float fx[3][3], fy[3][3], p[3][3];
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) {
            fx[c][k] = f(rng);
            fy[c][k] = f(rng);
            p[c][k] = ph(rng);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                float v = 0;
                for (int k = 0; k < 3; ++k) v += std::sin(fx[c][k] * x + fy[c][k] * y + p[c][k]);
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(20000.0f + 4000.0f * v);
            }
    return img;
}

void Send(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct SWindowFixture {
    CInlineStencilJobs jobs;
    std::vector<uint16_t> picture;
    std::unique_ptr<CStencilPainter> window;
    SWindowFixture(int w = 160, int h = 120) {
        App();
        picture = Texture(w, h, 9);
        window = std::make_unique<CStencilPainter>(nullptr, &jobs, QSize(1000, 700));
        window->SetQuestion([](const QString&, const QString&) { return true; });
        EXPECT_TRUE(window->Prepare(picture.data(), w, h));
        window->show();
        QApplication::processEvents();
    }
    template <class T>
    T* Child(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }
};

TEST(StencilWindow, SizeTitleAndTheFullTable) {
    SWindowFixture f;
    EXPECT_EQ(f.window->size(), QSize(850, 595));
    EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Stencil Painter"));
    ASSERT_TRUE(f.window->Model().Editable());
    auto* newButton = f.Child<QPushButton>("StencilNew");
    ASSERT_NE(newButton, nullptr);
    EXPECT_TRUE(newButton->isEnabled());
    for (int i = 0; i < 200; ++i) f.window->SetStencil(i, Circle(0.1 + 0.004 * i, 0.3, 0.01f));
    f.window->SetStencil(200, Circle(0.5, 0.5, 0.01f));  // ignored
    f.window->Refresh();
    EXPECT_EQ(f.window->GetStencilCount(), 200);
    EXPECT_FALSE(newButton->isEnabled());
    const auto boxes = f.window->findChildren<QGroupBox*>();
    bool titled = false;
    for (QGroupBox* b : boxes) titled = titled || b->title().endsWith(QStringLiteral("( 200/200 )"));
    EXPECT_TRUE(titled);
    EXPECT_TRUE(f.Child<QPushButton>("StencilDeleteAll")->isEnabled());
    f.window->OnDeleteAll();
    EXPECT_EQ(f.window->GetStencilCount(), 0);
    EXPECT_FALSE(f.Child<QPushButton>("StencilDeleteAll")->isEnabled());
}

// The variation intensity is the docks' compact parameter slider: 180 wide, at 0.5 by default
// (also after a double press), usable only while the variation view is on.
TEST(StencilWindow, VariationSliderFollowsTheVariationSwitch) {
    SWindowFixture f;
    auto* slider = f.Child<ZyrSlider>("StencilVariationIntensity");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->width(), 180);
    EXPECT_FLOAT_EQ(slider->valueRel(), 0.5f);
    EXPECT_FLOAT_EQ(slider->defaultValueRel(), 0.5f);
    EXPECT_FALSE(slider->isEnabled());
    auto* variation = f.Child<QPushButton>("StencilShowVariation");
    ASSERT_NE(variation, nullptr);
    variation->click();
    EXPECT_TRUE(slider->isEnabled());
    variation->click();
    EXPECT_FALSE(slider->isEnabled());
}

TEST(StencilWindow, BelowSixPixelsControlsFadeAndOnlyThreeShortcutsReact) {
    SWindowFixture f;
    CShortcutRegistry registry(QStringLiteral(QUIETRA_SHORTCUTS_INI));
    f.window->CreateShortcuts(registry);
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(f.window.get(), &enter);
    ASSERT_TRUE(f.window->MouseInside());
    const QStringList all = {"zoomIn", "zoomOut", "enableStencils", "newStencil", "deleteSelected", "sizePlus",
                             "sizeMinus", "selectPrevious", "selectNext", "moveLeft", "moveRight", "moveUp",
                             "moveDown"};
    for (const QString& a : all) ASSERT_NE(f.window->Shortcut(a), nullptr) << a.toStdString();
    EXPECT_TRUE(f.window->Shortcut("moveLeft")->isEnabled());
    f.window->Model().SetZoom(1.0f);  // 0.009 x 420 = 3.8 pixels
    f.window->Refresh();
    ASSERT_FALSE(f.window->Model().Editable());
    for (const QString& a : all) {
        const bool reacts = a == "zoomIn" || a == "zoomOut" || a == "enableStencils";
        EXPECT_EQ(f.window->Shortcut(a)->isEnabled(), reacts) << a.toStdString();
    }
    for (const char* name : {"StencilParameterGroup", "StencilUnitGroup", "StencilSelectedGroup"})
        EXPECT_FLOAT_EQ(static_cast<GUI::COpacityGroupBox*>(f.Child<QGroupBox>(name))->m_fOpacity, 0.25f) << name;
    EXPECT_FLOAT_EQ(static_cast<GUI::COpacityPushButton*>(f.Child<QPushButton>("StencilNew"))->m_fOpacity, 0.25f);
    EXPECT_FALSE(f.Child<QPushButton>("StencilNew")->isEnabled());
    // Zoomed in again, the moves react again (Ctrl: ten pixels).
    f.window->Model().SetZoom(3.0f);
    f.window->Refresh();
    EXPECT_TRUE(f.window->Shortcut("moveDown", 2)->isEnabled());
}

TEST(StencilWindow, ShowReturnsTrueForTheTitleBarCloseAndFalseForAControlledClose) {
    App();
    CInlineStencilJobs jobs;
    CStencilPainter window(nullptr, &jobs, QSize(1000, 700));
    const std::vector<uint16_t> picture = Texture(97, 61, 2);
    QTimer::singleShot(0, &window, [&] { window.close(); });
    EXPECT_TRUE(window.Show(picture.data(), 97, 61));
    QTimer::singleShot(0, &window, [&] { window.OnFinish(); });
    EXPECT_TRUE(window.Show(picture.data(), 97, 61));
    QTimer::singleShot(0, &window, [&] { window.CloseControlled(); });
    EXPECT_FALSE(window.Show(picture.data(), 97, 61));
    EXPECT_FALSE(window.Show(nullptr, 97, 61));
    EXPECT_FALSE(window.Show(picture.data(), 0, 61));
    EXPECT_EQ(window.GetPixmap(0), nullptr);  // buffers released after Show
}

// Mouse events on the view: a new circle over a planted copy finds the planted place; dragging
// its source stops the matching and draws the four strokes; a double click restores it.
TEST(StencilWindow, ScriptedCircleSearchDragAndDoubleClick) {
    SWindowFixture f;
    // Plant the surroundings of (120, 60) around (40, 60).
    const int w = 160;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            for (int c = 0; c < 3; ++c)
                f.picture[(size_t(60 + dy) * w + 40 + dx) * 3 + c] = f.picture[(size_t(60 + dy) * w + 120 + dx) * 3 + c];
    ASSERT_TRUE(f.window->Prepare(f.picture.data(), 160, 120));
    f.window->Refresh();
    CStencilModel& m = f.window->Model();
    ASSERT_TRUE(m.Editable());
    QWidget* view = f.window->View();
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(view, &enter);
    f.Child<QPushButton>("StencilNew")->click();
    ASSERT_TRUE(f.window->NewCircleMode());
    // Centre the view on the target, then click it.
    m.SetZoomCentre(QPointF(0.25, 0.5));
    const QPointF t = m.ToViewPoint(40.5 / 160, 60.5 / 120);
    Send(view, QEvent::MouseMove, t, Qt::NoButton, Qt::NoButton);
    Send(view, QEvent::MouseButtonPress, t, Qt::LeftButton, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, t, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(f.window->GetStencilCount(), 1);
    EXPECT_FALSE(f.window->NewCircleMode());
    SStencilCircleData d = f.window->GetStencil(0);
    EXPECT_FLOAT_EQ(float(d.srcx), 0.75f);
    EXPECT_FLOAT_EQ(float(d.srcy), 0.5f);
    EXPECT_EQ(d.findbestmatch, 1);
    // Select the circle and drag its source 30 pixels down.
    m.SetZoomCentre(QPointF(0.5, 0.5));
    QPointF s = m.ToViewPoint(d.srcx, d.srcy);
    const QPointF tv = m.ToViewPoint(d.dstx, d.dsty);
    Send(view, QEvent::MouseMove, tv, Qt::NoButton, Qt::NoButton);
    Send(view, QEvent::MouseButtonPress, tv, Qt::LeftButton, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, tv, Qt::LeftButton, Qt::NoButton);
    Send(view, QEvent::MouseMove, s, Qt::NoButton, Qt::NoButton);
    Send(view, QEvent::MouseButtonPress, s, Qt::LeftButton, Qt::LeftButton);
    Send(view, QEvent::MouseMove, s + QPointF(0, 30), Qt::NoButton, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, s + QPointF(0, 30), Qt::LeftButton, Qt::NoButton);
    d = f.window->GetStencil(0);
    EXPECT_EQ(d.findbestmatch, 0);
    EXPECT_GT(d.srcy, 0.5);
    EXPECT_TRUE(f.Child<QPushButton>("StencilBestMatch")->isEnabled());
    // The four strokes: the selected circle's pen (white) half way along each diagonal.
    s = m.ToViewPoint(d.srcx, d.srcy);
    const int r = int(m.ToViewRadius(d.radius));
    auto strokeBrightness = [&] {
        const QImage shot = view->grab().toImage();
        int bright = 0;
        for (QPointF q : {QPointF(r, r), QPointF(r, -r), QPointF(-r, r), QPointF(-r, -r)}) {
            const QPoint at = (s + q * 0.75).toPoint();
            int best = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) best = std::max(best, qGray(shot.pixel(at + QPoint(dx, dy))));
            bright += best > 200 ? 1 : 0;
        }
        return bright;
    };
    EXPECT_EQ(strokeBrightness(), 4);
    // A double click on the source handle switches the matching on and searches again.
    Send(view, QEvent::MouseMove, s, Qt::NoButton, Qt::NoButton);
    Send(view, QEvent::MouseButtonPress, s, Qt::LeftButton, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, s, Qt::LeftButton, Qt::NoButton);
    Send(view, QEvent::MouseButtonDblClick, s, Qt::LeftButton, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, s, Qt::LeftButton, Qt::NoButton);
    d = f.window->GetStencil(0);
    EXPECT_EQ(d.findbestmatch, 1);
    EXPECT_FLOAT_EQ(float(d.srcx), 0.75f);
    EXPECT_FLOAT_EQ(float(d.srcy), 0.5f);
    EXPECT_FALSE(f.Child<QPushButton>("StencilBestMatch")->isEnabled());
}

TEST(StencilWindow, KeyboardMovesOnlyTheTargetWhileMatchingIsOffAndPixmapsShowTheCircles) {
    SWindowFixture f;
    SStencilCircleData d = Circle(0.25, 0.5, 0.05f);
    d.findbestmatch = 0;
    d.srcx = 0.75;
    f.window->SetStencil(0, d);
    f.window->Model().SelectOther(199, true);
    f.window->OnMoveStencil(9);  // right, ten pixels
    const SStencilCircleData e = f.window->GetStencil(0);
    EXPECT_NEAR(e.dstx, 0.25 + 10.0 / 160, 1e-9);
    EXPECT_EQ(e.srcx, 0.75);
    // Pixmap 0 has the circle applied (target centre = source centre), pixmap 1 not.
    const QImage with = f.window->GetPixmap(0)->toImage();
    const QImage without = f.window->GetPixmap(1)->toImage();
    const int tx = int(160 * e.dstx), ty = 60, sx = 120;
    EXPECT_EQ(with.pixel(tx, ty), without.pixel(sx, ty));
    EXPECT_NE(with.pixel(tx, ty), without.pixel(tx, ty));
    EXPECT_EQ(with.pixel(5, 5), without.pixel(5, 5));
    f.Child<QPushButton>("StencilActive")->click();  // stencils off
    EXPECT_EQ(f.window->GetPixmap(0)->toImage().pixel(tx, ty), without.pixel(tx, ty));
}

// The corrected pixmap after each change of the circles (redrawn only where circles changed)
// equals the picture with all circles applied at once, converted for display (what a rebuild of
// the whole pixmap shows): circles set, a new one placed by the mouse and searched, one moved,
// one resized (searched again, slots sorted), the second of four deleted (the later slots shift), all deleted.
TEST(StencilWindow, CorrectedPixmapRedrawnWhereCirclesChangedEqualsAWholeRebuild) {
    SWindowFixture f;
    CStencilPainter& win = *f.window;
    CStencilModel& m = win.Model();
    const int w = 160, h = 120;
    auto whole = [&] {
        std::vector<uint16_t> rgb = f.picture;
        const SStencilCircleArrays a = win.GetStencilArrays();
        MP_StencilApplyCircles(a.count, a.dstx.data(), a.dsty.data(), a.radius.data(), a.srcx.data(),
                               a.srcy.data(), w, h, rgb.data(), f.picture.data());
        std::vector<uint32_t> argb(size_t(w) * h);
        MP_MT_ConvertRGB48ToARGB32(w, h, rgb.data(), argb.data());
        return QImage(reinterpret_cast<const uchar*>(argb.data()), w, h, w * 4, QImage::Format_ARGB32)
            .convertToFormat(QImage::Format_RGB32);
    };
    auto shown = [&] { return win.GetPixmap(0)->toImage().convertToFormat(QImage::Format_RGB32); };
    ASSERT_EQ(shown(), whole());  // no circle yet
    SStencilCircleData a = Circle(0.3, 0.5, 0.05f), b = Circle(0.35, 0.55, 0.03f), c = Circle(0.7, 0.2, 0.02f);
    a.findbestmatch = b.findbestmatch = c.findbestmatch = 0;
    win.SetStencil(0, a);
    win.SetStencil(1, b);
    win.SetStencil(2, c);
    EXPECT_EQ(shown(), whole()) << "three circles";
    const QImage three = shown();
    // A new circle by the mouse, overlapping circle 0; its source is searched (inline jobs).
    QWidget* view = win.View();
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QApplication::sendEvent(view, &enter);
    f.Child<QPushButton>("StencilNew")->click();
    const QPointF t = m.ToViewPoint(0.33, 0.45);
    Send(view, QEvent::MouseMove, t, Qt::NoButton, Qt::NoButton);
    Send(view, QEvent::MouseButtonPress, t, Qt::LeftButton, Qt::LeftButton);
    Send(view, QEvent::MouseButtonRelease, t, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(win.GetStencilCount(), 4);
    const QImage four = shown();
    EXPECT_EQ(four, whole()) << "new circle searched";
    EXPECT_NE(four, three);
    m.SelectOther(199, true);  // slot 0
    ASSERT_EQ(m.GetSelectedIndex(), 0);
    win.OnMoveStencil(5);  // right, five pixels
    EXPECT_EQ(shown(), whole()) << "moved";
    m.SetSelectedRadius(0.04f, true);  // searched again and sorted by radius
    win.OnBestMatch();
    EXPECT_EQ(shown(), whole()) << "resized";
    m.SelectOther(0, true);  // slot 1
    ASSERT_EQ(m.GetSelectedIndex(), 1);
    win.OnDeleteSelected();
    ASSERT_EQ(win.GetStencilCount(), 3);
    EXPECT_EQ(shown(), whole()) << "deleted";
    win.OnDeleteAll();
    EXPECT_EQ(shown(), win.GetPixmap(1)->toImage().convertToFormat(QImage::Format_RGB32)) << "all deleted";
}

}  // namespace

namespace {

// Keeps the job until the test lets it finish.
struct CHeldJobs : IStencilJobRunner {
    std::function<void()> work, done;
    void Start(const QString&, int, std::function<void()> w, std::function<void()> d) override {
        work = std::move(w);
        done = std::move(d);
    }
};

// While a search runs, mouse input and closing are held back; the answer lands afterwards.
TEST(StencilWindow, InputIsHeldBackWhileASearchRuns) {
    App();
    CHeldJobs jobs;
    CStencilPainter window(nullptr, &jobs, QSize(1000, 700));
    const std::vector<uint16_t> picture = Texture(160, 120, 4);
    ASSERT_TRUE(window.Prepare(picture.data(), 160, 120));
    window.show();
    QApplication::processEvents();
    window.SetStencil(0, Circle(0.3, 0.5, 0.03f));
    window.Model().SelectOther(199, true);
    window.OnMoveStencil(1);  // the moved circle is searched again
    ASSERT_TRUE(window.IsBusy());
    ASSERT_TRUE(jobs.work);
    QWidget* view = window.View();
    const QPointF p = window.Model().ToViewPoint(0.8, 0.8);
    QMouseEvent press(QEvent::MouseButtonPress, p, view->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::instance()->notify(view, &press);
    EXPECT_FALSE(window.Model().ButtonDown());  // the press never reached the view
    window.close();
    EXPECT_TRUE(window.isVisible());
    jobs.work();
    jobs.done();
    EXPECT_FALSE(window.IsBusy());
    EXPECT_NE(window.GetStencil(0).srcx, 0.7);  // the search's answer, not the stored source
    window.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

// The overview: a click moves the view's centre to the clicked place (clamped so the picture
// covers the view), the wheel over it zooms the view; the size sliders map 0..1 to 0.009..0.05.
TEST(StencilWindow, OverviewMovesAndZoomsTheViewAndSizesMap) {
    SWindowFixture f;
    CStencilPainterRadarLabel* radar = f.window->Radar();
    CStencilModel& m = f.window->Model();
    m.SetZoom(2.0f);
    f.window->Refresh();
    const QRectF fit = radar->FittedRect();
    ASSERT_FALSE(fit.isEmpty());
    const QPointF at(fit.x() + 0.6 * fit.width(), fit.y() + 0.5 * fit.height());
    Send(radar, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Send(radar, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_NEAR(m.ZoomCentre().x(), 0.6, 1e-6);
    EXPECT_NEAR(m.ZoomCentre().y(), 0.5, 1e-6);
    const QPointF corner(fit.x() + 1, fit.y() + 1);
    Send(radar, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
    const QRectF inner = f.window->View()->InnerRect();
    EXPECT_NEAR(m.ZoomCentre().x(), inner.width() / (2.0 * m.PictureRect().width()), 1e-6);
    Send(radar, QEvent::MouseButtonRelease, corner, Qt::LeftButton, Qt::NoButton);
    const float before = m.Zoom();
    QWheelEvent wheel(at, radar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(radar, &wheel);
    EXPECT_NEAR(m.Zoom(), std::min(before * 1.1f, m.MaxZoom()), 1e-4);
    struct Case { float v, r; } cases[] = {{0.0f, 0.009f}, {1.0f, 0.05f}, {0.5f, 0.0295f}, {-3.0f, 0.009f}, {7.0f, 0.05f}};
    for (const Case& c : cases) EXPECT_NEAR(CStencilPainter::SizeToRadius(c.v), c.r, 1e-6) << c.v;
    EXPECT_NEAR(CStencilPainter::RadiusToSize(0.025f), 0.3902439f, 1e-5);
    EXPECT_NEAR(CStencilPainter::RadiusToSize(0.5f), 1.0f, 1e-6);
}

}  // namespace
