// The texture selector, its thumbnails' overlay buttons, the texture page and the colour wheel
// of the selective painter: the plain rules by tables (overlay sizes and places, selector cells,
// dimming steps, wheel radius, label size, wheel colours and marker), and the pages driven
// offscreen with manual timers and a fake of the main window's user textures.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <set>

#include "../app/WidgetTestSupport.h"
#include "PainterScript.h"
#include "PainterWindowFixture.h"
#include "app/DialogBases.h"
#include "app/Progress.h"
#include "app/widgets/Sliders.h"
#include "painter/model/PainterModel.h"
#include "painter/panels/CentralControls.h"
#include "painter/panels/ColorWheel.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/PanelTimer.h"
#include "painter/panels/SlotRules.h"
#include "engine/core/HelperBuffers.h"
#include "engine/core/EngineState.h"
#include "painter/panels/TexturePage.h"
#include "painter/panels/TextureSelector.h"
#include "painter/panels/Thumbnail.h"

namespace {

// Progress options for the fixture: only SecurityQueriesShown varies, and setting shown to false
// lets a test press the defaults button without a confirmation dialog.
struct Options : IProgressOptions {
    bool shown = true;
    int ProgressDisplayIndex() const override { return 0; }
    bool SecurityQueriesShown() const override { return shown; }
};

// The main window's user textures: which files exist, and what was asked for.
struct FakeUserTextures : ISePa_UserTextures {
    // Slot ids treated as having a file. TextureSlotFileExists reads the set, creating inserts an
    // id, deleting erases it and resetting clears it, so the selector's buttons follow these
    // calls.
    std::set<int> files;
    // One text entry per request, in call order; tests check it with contains and isEmpty.
    QStringList calls;
    // Returned both by the open dialog and by the save path question; it stays empty unless a test
    // sets it.
    QString databasePath;
    bool TextureSlotFileExists(int id) override { return files.count(id) > 0; }
    // The comma operator logs the request, then returns an empty string, as if no image was
    // chosen.
    QString SelectImageFile() override { return calls << "image", QString(); }
    // The completion callback runs before the call returns, so whatever a caller does on
    // completion happens inside this call.
    int CreateTextureFromImage(const QString&, int id, Done done) override {
        calls << QString("create %1").arg(id);
        files.insert(id);
        if (done) done(0);
        return 0;
    }
    int DeleteUserTexture(int id) override {
        calls << QString("delete %1").arg(id);
        files.erase(id);
        return 0;
    }
    void ResetUserTextures() override {
        calls << "reset";
        files.clear();
    }
    void SaveTextureAsImage(int id) override { calls << QString("save %1").arg(id); }
    QString SelectTextureDatabaseFile() override { return calls << "open database", databasePath; }
    // Like creation, loading completes at once through done(0) and changes no files.
    int LoadTextureDatabase(const QString& path, Done done) override {
        calls << "load " + path;
        if (done) done(0);
        return 0;
    }
    QString AskTextureDatabaseSavePath() override { return calls << "ask database", databasePath; }
    // Saving never calls its completion, so nothing that waits for it runs in these tests.
    int SaveTextureDatabase(const QString& path, Done) override { return calls << "save database " + path, 0; }
};

// Orders the arguments as SePaSend takes them. The defaults suit a plain move; presses pass the
// button and also hold it.
void Send(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::NoButton,
          Qt::MouseButtons held = Qt::NoButton) {
    SePaSend(w, type, button, p, held);
}

// SetUp makes timers manual, so a show, dim or hide timer advances only when a test calls Fire();
// TearDown undoes this in reverse order so later tests get real timers again.
class PainterTexturePanels : public testing::Test {
protected:
    void SetUp() override {
        PainterApp();
        CSePa_Timer::SetManual(true);
        SetProgressOptions(&options);
    }
    void TearDown() override {
        SetProgressOptions(nullptr);
        CSePa_Timer::SetManual(false);
    }
    // SetProgressOptions keeps the address of this member, so TearDown clears it before the
    // fixture and the member are destroyed.
    Options options;
};

}  // namespace

// ---- overlay buttons ----

TEST(PainterTextureRules, OverlayButtonsFromTheIconSize) {
    struct Case {
        int icon, side, inset;
    };
    // c = icon / 3 within 10..24, even: 60 -> 20, 30 -> 10, 100 -> 33 -> 24 (inset (24 - 20) / 2).
    for (const Case& c : {Case{60, 20, 0}, Case{30, 10, 0}, Case{100, 24, 2}, Case{10, 10, 0}, Case{66, 22, 1}}) {
        // The side is a third of the icon held within 10..24, and the inset is (side - 20) / 2, 0
        // when the side is 20 or less. Examples: 66 gives 22 and inset 1, 100 gives 33, held to
        // 24, inset 2, and 10 gives 3, raised to 10.
        const SSePa_OverlayLayout l = SePa_OverlayLayout(QSize(c.icon, c.icon));
        EXPECT_EQ(l.side, c.side) << c.icon;
        EXPECT_EQ(l.inset, c.inset) << c.icon;
    }
    // A 60 x 60 icon at (5, 5), right and bottom edge 64: corners 5 px inside.
    const SSePa_OverlayLayout l = SePa_OverlayLayout(QSize(60, 60));
    // Worked numbers: the left x is 5 + 5 = 10 and the right x is 64 - 5 - 20 + 1 = 40, and y
    // works the same way. Two indices share the top-right corner.
    EXPECT_EQ(l.topLeft[0], QPoint(40, 10));
    EXPECT_EQ(l.topLeft[1], QPoint(40, 10));
    EXPECT_EQ(l.topLeft[2], QPoint(10, 10));
    EXPECT_EQ(l.topLeft[3], QPoint(10, 40));
    EXPECT_EQ(l.topLeft[4], QPoint(40, 40));
}

TEST_F(PainterTexturePanels, OpenButtonOnlyAfterItsDelay) {
    CSePa_TextureThumbnail t(false, nullptr);
    // 70 x 70 gives a 60 x 60 icon, 10 pixels smaller, and so buttons of side 20 at (40, 10), as
    // the table above shows.
    t.SetThumbnailSize(QSize(70, 70));  // icon 60 x 60: buttons of 20
    t.show();
    CSePa_ThumbnailButton* open = t.Button(CSePa_TextureThumbnail::eOpen);
    EXPECT_EQ(open->Rect(), QRect(40, 10, 20, 20));
    // Hovered and left before 500 ms: nothing shown, the timer stopped.
    Send(&t, QEvent::MouseMove, QPoint(30, 30));
    // A move over the thumbnail only arms a 500 ms timer; the button stays hidden until the timer
    // runs out.
    EXPECT_TRUE(open->ShowTimer()->IsActive());
    EXPECT_EQ(open->ShowTimer()->Interval(), 500);
    EXPECT_FALSE(open->IsShown());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&t, &leave);
    EXPECT_FALSE(open->ShowTimer()->IsActive());
    // Leaving stopped the timer, and firing it by hand afterwards must still not show the button.
    open->ShowTimer()->Fire();
    EXPECT_FALSE(open->IsShown());
    // Hovered for the delay: shown; the others stay hidden.
    Send(&t, QEvent::MouseMove, QPoint(30, 30));
    open->ShowTimer()->Fire();
    EXPECT_TRUE(open->IsShown());
    // Only the open button appears on hover; ids 1 to 4 stay hidden.
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(t.Button(i)->IsShown()) << i;
}

TEST_F(PainterTexturePanels, OverlayPressAndReleaseOutsideEmitsNothing) {
    CSePa_TextureThumbnail t(false, nullptr);
    t.SetThumbnailSize(QSize(70, 70));
    t.show();
    QSignalSpy clicked(&t, &QPushButton::clicked);
    CSePa_ThumbnailButton* open = t.Button(CSePa_TextureThumbnail::eOpen);
    QSignalSpy pressed(open, &CSePa_ThumbnailButton::SigPressed);
    // The first move arms the timer and firing shows the button; only the second move over its
    // rect sets it to eHovered.
    Send(&t, QEvent::MouseMove, QPoint(50, 20));
    open->ShowTimer()->Fire();
    Send(&t, QEvent::MouseMove, QPoint(50, 20));
    ASSERT_EQ(open->State(), CSePa_ThumbnailButton::eHovered);
    Send(&t, QEvent::MouseButtonPress, QPoint(50, 20), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(open->State(), CSePa_ThumbnailButton::ePressed);
    // A release outside the button drops the press: no SigPressed, and the state goes back to
    // eNormal, so both press and release must fall on the button.
    Send(&t, QEvent::MouseButtonRelease, QPoint(20, 50), Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(open->State(), CSePa_ThumbnailButton::eNormal);
    EXPECT_EQ(clicked.count(), 0) << "a press on an overlay button does not click the thumbnail";
    // Pressed and released inside: the extra buttons open (close after its delay).
    Send(&t, QEvent::MouseMove, QPoint(50, 20));
    // Pressed and released on the button: SigPressed once and the open button hides. Load and save
    // show at once, while close waits for its own show timer.
    Send(&t, QEvent::MouseButtonPress, QPoint(50, 20), Qt::LeftButton, Qt::LeftButton);
    Send(&t, QEvent::MouseButtonRelease, QPoint(50, 20), Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_FALSE(open->IsShown());
    EXPECT_TRUE(t.Button(CSePa_TextureThumbnail::eLoad)->IsShown());
    EXPECT_TRUE(t.Button(CSePa_TextureThumbnail::eSave)->IsShown());
    EXPECT_FALSE(t.Button(CSePa_TextureThumbnail::eClose)->IsShown());
    t.Button(CSePa_TextureThumbnail::eClose)->ShowTimer()->Fire();
    EXPECT_TRUE(t.Button(CSePa_TextureThumbnail::eClose)->IsShown());
    EXPECT_FALSE(t.ExtrasClosed());
    // Leaving with the extras open changes nothing; the load button emits SigLoad.
    QEvent leave(QEvent::Leave);
    // Unlike the plain hover, leaving with the extras open keeps them shown.
    QApplication::sendEvent(&t, &leave);
    EXPECT_TRUE(t.Button(CSePa_TextureThumbnail::eLoad)->IsShown());
    QSignalSpy load(&t, &CSePa_TextureThumbnail::SigLoad);
    // (20, 20) lies in the top-left button's rect, (10, 10) to (29, 29), and the extra buttons
    // need no hover delay before they react.
    Send(&t, QEvent::MouseMove, QPoint(20, 20));
    Send(&t, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    Send(&t, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton);
    EXPECT_EQ(load.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
}

// ---- selector ----

TEST(PainterTextureRules, SelectorCellsAndDimming) {
    // Integer division, with 68 pixels of height set aside. Examples: 800 x 468 gives min(100, 50)
    // = 50, and 48 x 200 gives min(6, 16) = 6. 40 x 200 would give 5 but expects 0, and 800 x 68
    // leaves no height.
    struct Case {
        QSize contents;
        int cell;
    };
    // min(w / 8, (h - 68) / 8); 0 keeps the sizes.
    for (const Case& c : {Case{{800, 868}, 100}, Case{{800, 468}, 50}, Case{{400, 868}, 50}, Case{{800, 68}, 0},
                          Case{{40, 200}, 0}, Case{{48, 200}, 6}, Case{{0, 0}, 0}})
        EXPECT_EQ(SePa_SelectorCell(c.contents), c.cell) << c.contents.width() << " x " << c.contents.height();
    // Each step moves the value 0.2 toward the target and stops on it: 1.0, 0.8, 0.6, 0.4, then
    // 0.3 rather than 0.2, after which it stays. Going upward, 0.3 becomes 0.5, and 0.9 stops at
    // 1.0.
    float v = 1.0f;
    const float steps[] = {0.8f, 0.6f, 0.4f, 0.3f, 0.3f};
    for (float expected : steps) EXPECT_NEAR(v = SePa_DimStep(v, 0.3f), expected, 1e-6f);
    EXPECT_NEAR(SePa_DimStep(0.3f, 1.0f), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(SePa_DimStep(0.9f, 1.0f), 1.0f);
    // For slots without a file the tested indices 0, 7, 56 and 63 stay fully opaque while the
    // others take the dim value; a slot with a file (true) is always opaque.
    for (int i : {0, 7, 56, 63}) EXPECT_EQ(SePa_ThumbnailOpacity(i, false, 0.3f), 1.0f) << i;
    for (int i : {1, 8, 55, 62}) EXPECT_EQ(SePa_ThumbnailOpacity(i, false, 0.3f), 0.3f) << i;
    EXPECT_EQ(SePa_ThumbnailOpacity(9, true, 0.3f), 1.0f);
}

TEST_F(PainterTexturePanels, SelectorDimsEmptySlotsInSteps) {
    FakeUserTextures textures;
    // Ids are 800 plus the slot index, as 3 giving 803 in the next test shows, so 805 is slot 5.
    textures.files = {805};
    CSePa_Selector s(nullptr, &textures);
    s.resize(600, 700);
    s.UpdateThumbnails();
    s.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s));
    QApplication::processEvents();
    // Showing the selector starts the dim timer toward SEPA_DIM_TARGET.
    EXPECT_EQ(s.DimTarget(), SEPA_DIM_TARGET);
    std::vector<float> values;
    // At most 10 firings, each value recorded once, so the loop ends even if the timer never
    // stops, and repeated values don't count as steps.
    for (int i = 0; i < 10 && s.DimTimer()->IsActive(); ++i) {
        s.DimTimer()->Fire();
        if (values.empty() || values.back() != s.DimValue()) values.push_back(s.DimValue());
    }
    EXPECT_FALSE(s.DimTimer()->IsActive()) << "stops at the target";
    ASSERT_EQ(values.size(), 4u);
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.3f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(values[i], expected[i], 1e-6f) << i;
    // Slot 1 has no file and isn't one of the tested opaque indices, so it ends at the target.
    // Slot 5 stays at 1 because it has a file.
    EXPECT_NEAR(s.Thumbnail(1)->m_fOpacity, 0.3f, 1e-6f);
    for (int i : {0, 5, 7, 56, 63}) EXPECT_EQ(s.Thumbnail(i)->m_fOpacity, 1.0f) << i;
    // Thumbnails of the cell less 5 (the cells themselves in the table above).
    const int cell = SePa_SelectorCell(s.contentsRect().size());
    ASSERT_GE(cell, 26) << s.contentsRect().width() << " x " << s.contentsRect().height();
    const QSize thumb(cell - 5, cell - 5);
    // The grid applies the new fixed sizes only when events are processed, so size() is read after
    // this.
    QApplication::processEvents();  // the grid lays the new fixed sizes out
    EXPECT_EQ(s.Thumbnail(0)->size(), thumb);
    // A slot with a file has the pen-coloured border and a usable delete button.
    EXPECT_FALSE(s.Thumbnail(5)->styleSheet().isEmpty());
    // Only the slot with a file gets a style sheet and bSecond.
    EXPECT_TRUE(s.Thumbnail(4)->styleSheet().isEmpty());
    EXPECT_TRUE(s.Thumbnail(5)->Content().bSecond);
    EXPECT_FALSE(s.Thumbnail(4)->Content().bSecond);
    // Thumbnails never below 20 x 20 (icons 10 x 10).
    s.Thumbnail(0)->SetThumbnailSize(QSize(8, 8));
    // An 8 x 8 request is raised to a fixed 20 x 20, and the icon follows at 10 pixels less.
    EXPECT_EQ(s.Thumbnail(0)->minimumSize(), QSize(20, 20));
    EXPECT_EQ(s.Thumbnail(0)->maximumSize(), QSize(20, 20));
    EXPECT_EQ(s.Thumbnail(0)->iconSize(), QSize(10, 10));
}

TEST_F(PainterTexturePanels, SelectorSlotsAndDatabaseControls) {
    FakeUserTextures textures;
    CSePa_Selector s(nullptr, &textures);
    s.UpdateThumbnails();
    QSignalSpy select(&s, &CSePa_Selector::SigTextureSelect), close(&s, &CSePa_Selector::SigClose);
    // Out of range: nothing selected, closed all the same.
    s.OnTextureSelect(64);
    // Index 64, one past the last slot, and -1 emit no selection, yet each still emits SigClose.
    s.OnTextureSelect(-1);
    EXPECT_EQ(select.count(), 0);
    EXPECT_EQ(close.count(), 2);
    // The emitted id is 800 + 3.
    s.OnTextureSelect(3);
    ASSERT_EQ(select.count(), 1);
    EXPECT_EQ(select.at(0).at(0).toInt(), 803);
    // Closing keeps the choice made when opening.
    s.SetSelectedTexture(810);
    // OnClose emits the id stored by SetSelectedTexture again, so closing keeps the texture that
    // was selected when the selector opened.
    s.OnClose();
    EXPECT_EQ(select.last().at(0).toInt(), 810);

    // No user textures: save and reset off, load on; loading a database asks nothing.
    CSePa_TextureDatabaseControls* db = s.DatabaseControls();
    // Before any user texture only load is enabled, and the database button is off while the set
    // controls are shown.
    db->OnShowSetControls();
    EXPECT_TRUE(db->LoadButton()->isEnabled());
    EXPECT_FALSE(db->SaveButton()->isEnabled());
    EXPECT_FALSE(db->ResetButton()->isEnabled());
    EXPECT_FALSE(db->DatabaseButton()->isEnabled());
    textures.databasePath = "/tmp/set.tdb";
    // The handler closes any dialog that appears; the check on the token after OnLoadSet is how
    // the test tells that no question was asked.
    auto token = WhenModal([](QWidget* m) { m->close(); });
    s.OnLoadSet();
    EXPECT_TRUE(*token) << "no question without user textures";
    *token = false;
    // The path from the open dialog is passed on to the load.
    EXPECT_TRUE(textures.calls.contains("load /tmp/set.tdb"));

    // A texture made from a picture refreshes the thumbnails: save and reset open; now loading asks.
    textures.files.insert(801);
    // UpdateThumbnails asks TextureSlotFileExists again, and the set controls follow.
    s.UpdateThumbnails();
    EXPECT_TRUE(db->SaveButton()->isEnabled());
    EXPECT_TRUE(db->ResetButton()->isEnabled());
    textures.calls.clear();
    // Answering No abandons the load before the file dialog, so not even "open database" is
    // logged.
    WhenModal([](QWidget* m) {
        auto* box = qobject_cast<ZyrMessageBox*>(m);
        ASSERT_NE(box, nullptr);
        box->NoButton()->click();
    });
    s.OnLoadSet();
    EXPECT_TRUE(textures.calls.isEmpty()) << qPrintable(textures.calls.join(", "));
    // Deleting the last file closes save and reset at once.
    s.OnTextureDelete(1);
    // Slot index 1 maps to id 801. The controls close without another UpdateThumbnails call, so
    // deleting refreshes them itself.
    EXPECT_TRUE(textures.calls.contains("delete 801"));
    EXPECT_FALSE(db->SaveButton()->isEnabled());
    EXPECT_FALSE(db->ResetButton()->isEnabled());
    // The set controls hide 500 ms after the pointer left them.
    QEvent leave(QEvent::Leave);
    // Leaving arms the 500 ms hide timer; once it fires the set controls hide and the database
    // button becomes enabled again.
    QApplication::sendEvent(db, &leave);
    EXPECT_TRUE(db->HideTimer()->IsActive());
    db->HideTimer()->Fire();
    EXPECT_FALSE(db->SetControlsShown());
    EXPECT_TRUE(db->DatabaseButton()->isEnabled());
}

// ---- colour wheel ----

TEST(PainterTextureRules, WheelSizes) {
    struct Case {
        int side, radius;
    };
    // Half the side minus 16, with integer division and no clamping: 40 gives 4, 34 gives 1, 33
    // gives 0, 300 gives 134, and 1 goes negative to -16.
    for (const Case& c : {Case{40, 4}, Case{33, 0}, Case{34, 1}, Case{300, 134}, Case{1, -16}})
        EXPECT_EQ(SePa_WheelRadius(c.side), c.radius) << c.side;
    // Both sizes give a 225 label, so its side does not follow the width or height directly.
    EXPECT_EQ(SePa_WheelLabelSide(QSize(400, 300)), 225);
    EXPECT_EQ(SePa_WheelLabelSide(QSize(301, 999)), 225);
    // No wheel at 33 x 33: every pixel transparent.
    const QImage none = SePa_WheelImage(QSize(33, 33), false);
    // A radius of 0 still gives an image of the requested size, but with no opaque pixel. A zero
    // width gives a null image instead.
    ASSERT_EQ(none.size(), QSize(33, 33));
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x) ASSERT_EQ(qAlpha(none.pixel(x, y)), 0);
    EXPECT_TRUE(SePa_WheelImage(QSize(0, 50), false).isNull());
}

TEST(PainterTextureRules, WheelColoursAndGrating) {
    // 300 x 300: centre (150, 150), radius 134. Red straight up, white in the centre, blue at
    // 120 degrees (lower left), green at 240 degrees (lower right), transparent outside.
    const int c = 150, r = 134;
    // Degrees count counterclockwise from straight up: +90 turns 0 into the upward direction, and
    // y is subtracted because image rows grow downward.
    auto at = [&](double degrees, double distance) {
        const double a = (degrees + 90.0) * M_PI / 180.0;
        return QPoint(int(std::lround(c + distance * std::cos(a))), int(std::lround(c - distance * std::sin(a))));
    };
    for (bool grating : {false, true}) {
        const QImage image = SePa_WheelImage(QSize(300, 300), grating);
        EXPECT_EQ(QColor(image.pixel(c, c)), QColor(Qt::white)) << grating;
        EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0) << grating;
        // The samples sit at r - 1 to stay just inside the rim.
        const QColor top(image.pixel(at(0, r - 1))), left(image.pixel(at(120, r - 1))), right(image.pixel(at(240, r - 1)));
        EXPECT_EQ(top.red(), 255) << grating;
        // The smooth wheel may leave up to 12 in the other channels near a primary colour; the
        // grating must give pure primaries.
        EXPECT_LE(top.green() + top.blue(), grating ? 0 : 12) << grating;
        EXPECT_EQ(left.blue(), 255) << grating;
        EXPECT_LE(left.red() + left.green(), grating ? 0 : 12) << grating;
        EXPECT_EQ(right.green(), 255) << grating;
        EXPECT_LE(right.red() + right.blue(), grating ? 0 : 12) << grating;
    }
    // The grating: 30 hues on 5 coloured rings and the white centre = 151 colours; every colour
    // has its strongest channel at 255.
    const QImage grating = SePa_WheelImage(QSize(300, 300), true);
    // Counts the distinct opaque colours: 30 hues x 5 rings + the white centre = 151.
    std::set<QRgb> colours;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (qAlpha(grating.pixel(x, y)) > 0) colours.insert(grating.pixel(x, y));
    EXPECT_EQ(colours.size(), 151u);
    for (QRgb v : colours) EXPECT_EQ(std::max({qRed(v), qGreen(v), qBlue(v)}), 255);
}

TEST(PainterTextureRules, WheelMarker) {
    // Equal distances: the rounded mean of their positions.
    QImage row(5, 1, QImage::Format_ARGB32);
    // One row: red 200 at x 1 and x 4, blue 200 at x 2, the rest transparent.
    row.fill(0);
    row.setPixel(1, 0, qRgba(200, 0, 0, 255));
    row.setPixel(4, 0, qRgba(200, 0, 0, 255));
    row.setPixel(2, 0, qRgba(0, 0, 200, 255));
    int distance = -1;
    // Both red pixels are 10 from (210, 0, 0) and blue is farther, so the marker takes the rounded
    // mean of 1 and 4, 2.5 -> 3, and reports distance 10.
    EXPECT_EQ(SePa_WheelMarker(row, QColor(210, 0, 0), false, &distance), QPoint(3, 0));  // (1 + 4) / 2 = 2.5 -> 3
    EXPECT_EQ(distance, 10);
    // Black and a fully transparent colour both give no marker at all, not a far-off match.
    EXPECT_FALSE(SePa_WheelMarker(row, QColor(0, 0, 0), false).has_value()) << "black: no marker";
    EXPECT_FALSE(SePa_WheelMarker(row, QColor(0, 0, 0, 0), false).has_value()) << "unset: no marker";
    // Grating: the colour is brightened first ((100, 50, 0) -> (255, 128, 0)).
    row.setPixel(0, 0, qRgba(255, 128, 0, 255));
    // Brightened so the strongest channel reaches 255, (100, 50, 0) is scaled by 2.55 into (255,
    // 127.5 -> 128, 0), an exact match with the pixel at x 0, so the distance is 0.
    EXPECT_EQ(SePa_WheelMarker(row, QColor(100, 50, 0), true, &distance), QPoint(0, 0));
    EXPECT_EQ(distance, 0);
    // Every grating colour is found exactly, the marker on a pixel of that colour.
    const QImage grating = SePa_WheelImage(QSize(200, 200), true);
    // Colours are compared instead of positions because the marker may land on another pixel of
    // the same grating colour.
    for (QPoint p : {QPoint(100, 20), QPoint(60, 130), QPoint(150, 140), QPoint(100, 100), QPoint(120, 60)}) {
        const QColor picked(grating.pixel(p));
        const std::optional<QPoint> m = SePa_WheelMarker(grating, picked, true, &distance);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(distance, 0);
        EXPECT_EQ(QColor(grating.pixel(*m)), picked) << p.x() << "," << p.y();
    }
}

TEST_F(PainterTexturePanels, WheelPageSizesPicksAndMarks) {
    CSePa_ColorWheel wheel(nullptr);
    wheel.resize(400, 300);
    wheel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wheel));
    CSePa_ColorWheelLabel* label = wheel.Label();
    // A 400 x 300 page gives the 225 label from the rule above, and a radius of 225 / 2 - 16 = 96.
    // A marker at (0, 0) means none is shown.
    EXPECT_EQ(label->size(), QSize(225, 225));
    EXPECT_EQ(label->Radius(), 225 / 2 - 16);
    EXPECT_EQ(label->Marker(), QPoint(0, 0)) << "transparent black: no marker";
    // The grating button switches the label to image 1.
    wheel.GratingButton()->click();
    EXPECT_EQ(label->ImageIndex(), 1);
    wheel.SetColor(4, QColor(0, 0, 0));
    QSignalSpy picked(&wheel, &CSePa_ColorWheel::SigColorSelect), closed(&wheel, &CSePa_ColorWheel::SigClose);
    // Outside the disc: nothing.
    Send(label, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    // (2, 2) lies outside the disc, so the press picks nothing and doesn't close.
    EXPECT_EQ(picked.count(), 0);
    EXPECT_EQ(label->Marker(), QPoint(0, 0)) << "black: no marker";
    // On the disc: the grating colour there with the colour id, then closed.
    const QPoint on(112, 40);
    // The centre is at 112, and (112, 40) lies 72 above it, inside the radius of 96.
    Send(label, QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 4);
    const QColor colour = picked.at(0).at(1).value<QColor>();
    // The pick is the grating image's pixel under the press, sent with colour id 4 from SetColor.
    EXPECT_EQ(colour, QColor(label->Image(1).pixel(on)));
    // Reopened on that colour: the marker sits on a pixel of it.
    wheel.SetColor(4, colour);
    // With the picked colour set, the marker must land on a pixel of that colour.
    ASSERT_NE(label->Marker(), QPoint(0, 0));
    EXPECT_EQ(QColor(label->Image(1).pixel(label->Marker())), colour);
    // A label without area keeps its images.
    const int builds = label->Builds();
    // With no area CreateImage builds nothing, and the images from before remain.
    label->setFixedSize(0, 0);
    label->CreateImage();
    EXPECT_EQ(label->Builds(), builds);
}

// ---- central controls and the mask column's scroll area ----

TEST_F(PainterTexturePanels, ScrollAreaKeepsItsPositionWhileDisabled) {
    CSePa_ScrollArea area(nullptr);
    auto* content = new QWidget();
    content->setFixedSize(100, 1000);
    area.setWidget(content);
    area.resize(120, 200);
    area.show();
    area.verticalScrollBar()->setValue(120);
    // Disabling stores the scroll position and enabling restores it, even though the value was
    // reset while disabled.
    area.setEnabled(false);
    area.verticalScrollBar()->setValue(0);  // reset meanwhile
    area.setEnabled(true);
    EXPECT_EQ(area.verticalScrollBar()->value(), 120);
}

class PainterTexturePage : public PainterTexturePanels {
protected:
    void SetUp() override {
        PainterTexturePanels::SetUp();
        // Set before the window is built, because the offered rows are read from this variable;
        // without it the texture type has no rows.
        qputenv("QUIETRA_PAINTER_ALL_SLOTS", "1");
        pictures.Set(97, 61);
        SSePa_WindowServices services = pictures.Services();
        // The fixture's shared fake becomes the window's user textures, so the test can read its
        // calls and files.
        services.userTextures = textures;
        w = std::make_unique<CSelectivePainter>(nullptr, services);
        ASSERT_TRUE(w->Init(63));
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->MaskControls()->TypeButton(eMK_Texture)->click();
        ASSERT_EQ(w->MaskControls()->CurrentType(), eMK_Texture);
    }
    // The window goes first, then the variable, then the base class restores the timers and
    // progress options the window may still use.
    void TearDown() override {
        w.reset();
        qunsetenv("QUIETRA_PAINTER_ALL_SLOTS");
        PainterTexturePanels::TearDown();
    }
    // A reference to the selected slot's parameters, so reads made after a control changes see the
    // new values.
    SSePa_TypeParam& Param() { return w->Model()->Masks().GetParam(w->Model()->Masks().Selected()); }
    CSePa_TexturePage* page() { return w->MaskControls()->TexturePage(); }

    std::shared_ptr<FakeUserTextures> textures = std::make_shared<FakeUserTextures>();
    SPainterPictures pictures;
    std::unique_ptr<CSelectivePainter> w;
};

TEST_F(PainterTexturePage, BeforeATextureEverySliderIsOff) {
    // On the texture type, slot 0 is preselected.
    EXPECT_EQ(w->Model()->Masks().Selected(), (CSePa_MaskDescription{eMK_Texture, 0}));
    w->MaskControls()->ActivateButton()->click();
    ASSERT_TRUE(page()->isVisible());
    EXPECT_EQ(page()->TextureButton()->WantedMode(), eTM_Placeholder);
    EXPECT_EQ(page()->TextureButton()->size(), QSize(151, 151));
    EXPECT_TRUE(page()->TextureButton()->isEnabled());
    // With no texture chosen, every slider is disabled but still shows its starting value.
    for (int id = 0; id < CSePa_TexturePage::eSliders; ++id) {
        EXPECT_FALSE(page()->Slider(id)->IsEnabled()) << id;
        // Scale and specularity at the minimum side, image structure at 0.2, the rest centred.
        const float start = id == CSePa_TexturePage::eScale || id == CSePa_TexturePage::eSpecularity ? 0.0f
                            : id == CSePa_TexturePage::eImageStructure                               ? 0.2f
                                                                                                     : 0.5f;
        // 0.006 allows for the slider's steps.
        EXPECT_NEAR(page()->Slider(id)->GetValueRel(), start, 0.006f) << id;
    }
    EXPECT_FALSE(page()->DefaultsButton()->isEnabled());
}

TEST_F(PainterTexturePage, ChoosingATextureAndMovingASlider) {
    w->MaskControls()->ActivateButton()->click();
    // Records the update flags the mask controls emit.
    QSignalSpy updates(w->MaskControls(), &CSePa_MaskControls::SigUpdate);
    // The texture button opens the selector on the slot's texture (none yet).
    page()->TextureButton()->click();
    // The selector page disables the mask column while it is open.
    EXPECT_EQ(w->CentralPage(), CSePa_CentralControls::eSelector);
    EXPECT_FALSE(w->MaskControls()->isEnabled());
    // Picking thumbnail 2 stores 802 with update 17 and returns to the painting view.
    w->CentralControls()->Selector()->OnTextureSelect(2);
    // Thumbnail 2 stores 800 + 2 and returns to the painting view; the first update carries 17,
    // after which every slider is enabled.
    EXPECT_EQ(w->CentralPage(), CSePa_CentralControls::ePainting);
    EXPECT_EQ(Param().iTextureIdx, 802);
    ASSERT_GE(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 17u);
    for (int id = 0; id < CSePa_TexturePage::eSliders; ++id) EXPECT_TRUE(page()->Slider(id)->IsEnabled()) << id;
    // A slider: update 1 only.
    updates.clear();
    // A slider move emits exactly one update, with 1, and since the value now differs from its
    // default the defaults button opens.
    page()->Slider(CSePa_TexturePage::eScale)->SetValueRel(0.5f, false);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 1u);
    EXPECT_NEAR(Param().fTxtScaleRel, 0.5f, 0.006f);
    EXPECT_TRUE(page()->DefaultsButton()->isEnabled());
    // Only user textures are taken.
    w->MaskControls()->TXT_OnSelect(5);
    // 5 is below the user ids and 864 is 800 + 64, one past the last slot, so neither replaces
    // 802.
    w->MaskControls()->TXT_OnSelect(864);
    EXPECT_EQ(Param().iTextureIdx, 802);
    // Defaults (without the question) keep the texture.
    options.shown = false;
    // With queries off the defaults apply at once: scale goes back to 0 and the texture stays.
    page()->DefaultsButton()->click();
    EXPECT_EQ(Param().iTextureIdx, 802);
    EXPECT_EQ(Param().fTxtScaleRel, 0.0f);
    EXPECT_FALSE(page()->DefaultsButton()->isEnabled());
}

TEST_F(PainterTexturePage, EscapeOnAPageReturnsToTheViewThenCloses) {
    // Key clicks reach the window only once it is active.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->CentralControls()->OnOpenSelector(-1);
    EXPECT_EQ(w->CentralPage(), CSePa_CentralControls::eSelector);
    // While a page is open the window's reject is ignored, so the first Escape returns to painting
    // and only the second closes.
    w->reject();  // the window's own reject does nothing on a page
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(w->CentralPage(), CSePa_CentralControls::ePainting);
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(PainterTexturePage, ColourButtonOpensTheWheelAndKeepsThePick) {
    // Switches to the colour filter type and picks the row whose data is 3, so the colour button
    // appears once the slot is activated.
    w->MaskControls()->TypeButton(eMK_Colorfilter)->click();
    QComboBox* rows = w->MaskControls()->SubTypeSelector();
    rows->setCurrentIndex(rows->findData(3));
    w->MaskControls()->ActivateButton()->click();
    ASSERT_TRUE(w->MaskControls()->ColorButton()->isVisible());
    w->MaskControls()->ColorButton()->click();
    ASSERT_EQ(w->CentralPage(), CSePa_CentralControls::eColorWheel);
    CSePa_ColorWheel* wheel = w->CentralControls()->ColorWheel();
    EXPECT_EQ(wheel->ColorId(), 3);
    EXPECT_EQ(wheel->Label()->Marker(), QPoint(0, 0));
    // Emitting the label's signal directly stands for a click. The window goes back to painting
    // and stores the colour as 0xRRGGBB: 255, 153, 0 becomes 0xFF9900.
    emit wheel->Label()->SigColorSelect(QColor(255, 153, 0));
    EXPECT_EQ(w->CentralPage(), CSePa_CentralControls::ePainting);
    EXPECT_EQ(Param().iWheelColor, 0xFF9900);
    // Reopened: the wheel has the slot's colour.
    w->MaskControls()->ColorButton()->click();
    EXPECT_EQ(wheel->CurrentColor(), QColor(255, 153, 0));
}

// ---- the developer switch and the colour key ----

TEST(PainterTextureRules, DeveloperSwitchEnablesEverySlot) {
    // The variable is read on each call, so it can be switched within one test, and it is unset at
    // the end so other tests see the usual rules.
    qunsetenv("QUIETRA_PAINTER_ALL_SLOTS");
    EXPECT_EQ(SePa_SubTypeRows(eMK_Texture).size(), 0u);
    EXPECT_EQ(SePa_SubTypeRows(eMK_Standard).size(), 11u);
    // Without the switch, flags 8 alone offer nothing and throw.
    EXPECT_THROW(SePa_ShownTypes(8), Helper::CExceptionInvalidParameter) << "textures alone: none offered";
    qputenv("QUIETRA_PAINTER_ALL_SLOTS", "1");
    EXPECT_EQ(SePa_SubTypeRows(eMK_Texture).size(), 16u);
    EXPECT_EQ(SePa_SubTypeRows(eMK_Standard).size(), 15u);
    EXPECT_EQ(SePa_SubTypeRows(eMK_Colorize).size(), 5u);
    EXPECT_EQ(SePa_ShownTypes(63).count, 6);
    // "0" counts as off, like an unset variable.
    qputenv("QUIETRA_PAINTER_ALL_SLOTS", "0");
    EXPECT_EQ(SePa_SubTypeRows(eMK_Texture).size(), 0u);
    qunsetenv("QUIETRA_PAINTER_ALL_SLOTS");
}

TEST(PainterTextureRules, WheelColourKeptWithTheSlot) {
    // The temporary folder and its file are deleted when the test ends.
    QTemporaryDir dir;
    const QString file = dir.filePath("SelectivePainter.ini");
    {
        QSettings s(file, QSettings::IniFormat);
        SSePa_TypeParam filter(5, 2), colorize(6, 0), composite(2, 0);
        filter.iWheelColor = 0xFF9900;
        colorize.iWheelColor = 0x00FF00;
        // Only the filter (kind 5) and colorize (kind 6) parameters write a wheel colour.
        composite.iWheelColor = 0x123456;  // no key for other kinds
        filter.Save(s);
        colorize.Save(s);
        composite.Save(s);
        // 0x1000000 is one past 0xFFFFFF, written by hand under colorize slot 1's group.
        s.setValue("Type_Colorize_01/iWheelColor", 0x1000000);  // out of range
    }
    QSettings s(file, QSettings::IniFormat);
    SSePa_TypeParam filter(5, 2), colorize(6, 0), composite(2, 0), broken(6, 1);
    filter.Load(s);
    colorize.Load(s);
    composite.Load(s);
    broken.Load(s);
    EXPECT_EQ(filter.iWheelColor, 0xFF9900);
    EXPECT_EQ(colorize.iWheelColor, 0x00FF00);
    // With no key written, the composite parameter loads -1.
    EXPECT_EQ(composite.iWheelColor, -1);
    // The out-of-range value loads back as 0xFFFFFF.
    EXPECT_EQ(broken.iWheelColor, 0xFFFFFF);
    EXPECT_FALSE(s.contains("Type_Composite_00/iWheelColor"));
}

// ---- thumbnail content ----

TEST_F(PainterTexturePanels, ThumbnailDrawsOnlyWhatChanged) {
    // A 97 x 61 picture with three channels, every value 30000.
    std::vector<uint16_t> picture(size_t(97) * 61 * 3, 30000);
    SSePa_ThumbnailData image;
    image.pImage = picture.data(), image.iWidth = 97, image.iHeight = 61;
    CSePa_Thumbnail withPlaceholder(true, nullptr), plain(false, nullptr);
    withPlaceholder.SetThumbnailSize(QSize(50, 50));
    plain.SetThumbnailSize(QSize(50, 50));
    // The same picture twice draws twice; clearing twice draws once.
    const int start = withPlaceholder.Drawings();
    // Setting the same picture twice draws twice, so there is no check for an unchanged image.
    withPlaceholder.SetImage(image);
    withPlaceholder.SetImage(image);
    EXPECT_EQ(withPlaceholder.Drawings(), start + 2);
    EXPECT_FALSE(withPlaceholder.icon().isNull());
    // The second clear draws nothing, since nothing is left to clear. A thumbnail with the
    // placeholder switch then shows the checkerboard.
    withPlaceholder.ClearContent();
    withPlaceholder.ClearContent();
    EXPECT_EQ(withPlaceholder.Drawings(), start + 3);
    EXPECT_EQ(withPlaceholder.ShownMode(), eTM_Placeholder);
    EXPECT_FALSE(withPlaceholder.icon().isNull()) << "the grey checkerboard";
    // Without the placeholder switch, clearing leaves mode eTM_None and a null icon.
    plain.SetImage(image);
    plain.ClearContent();
    EXPECT_EQ(plain.ShownMode(), eTM_None);
    EXPECT_TRUE(plain.icon().isNull()) << "no placeholder switch: no icon";
    // A picture so elongated that its fitted height rounds to 0 (97 x 1 into 40 x 40 gives 0.41)
    // leaves the icon empty.
    SSePa_ThumbnailData thin = image;
    // The icon is 40 x 40 (the 50 thumbnail less 10): 97 x 1 scaled by 40 / 97 is 40 x 0.41, whose
    // height rounds to 0, so the mode is eTM_Image but the icon stays empty.
    thin.iWidth = 97, thin.iHeight = 1;
    plain.SetImage(thin);
    EXPECT_EQ(plain.ShownMode(), eTM_Image);
    EXPECT_TRUE(plain.icon().isNull());
}

TEST_F(PainterTexturePanels, TextureIconKeptForAnEmptySlot) {
    // Texture 850 gets 64 x 64 with three channels and a byte pattern, so its icon is drawn from
    // real data.
    MP_UI_AllocTexture(850, 64, 64, 3, 1);
    ASSERT_NE(MP_GetTextureData(850), nullptr);
    auto* bytes = reinterpret_cast<uint8_t*>(MP_GetTextureData(850));
    for (int i = 0; i < 64 * 64 * 3; ++i) bytes[i] = uint8_t(i * 5);
    // 851 is freed first so it has no data when shown.
    MP_UI_FreeTexture(851);
    CSePa_Thumbnail t(false, nullptr);
    t.SetThumbnailSize(QSize(50, 50));
    t.SetTexture(SSePa_ThumbnailData::Texture(850, false, false));
    ASSERT_FALSE(t.icon().isNull());
    // The cache key shows that showing the empty slot 851 keeps the same icon, while the mode
    // still reports eTM_Texture.
    const qint64 key = t.icon().cacheKey();
    t.SetTexture(SSePa_ThumbnailData::Texture(851, false, false));
    EXPECT_EQ(t.icon().cacheKey(), key);
    EXPECT_EQ(t.ShownMode(), eTM_Texture);
    // Frees 850 so the allocation does not carry over into later tests.
    MP_UI_FreeTexture(850);
}
