// The GUI widget library: drawing and formatting helpers, label bases, buttons, capsules,
// sliders, spin boxes, the older compound slider, combo box, line edit and colour element.
// Expected values are worked out by hand from the rules the widgets follow.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <QtTest/qtestspontaneevent.h>

#include "AppTestSupport.h"
#include "WidgetTestSupport.h"
#include "app/AppIcons.h"
#include "app/widgets/BaseLabel.h"
#include "app/widgets/Buttons.h"
#include "app/widgets/Editors.h"
#include "app/widgets/HelperDraw.h"
#include "app/widgets/OpacityLabel.h"
#include "app/widgets/Sliders.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"

namespace {

// A wheel turn as the window system delivers it (spontaneous, so it travels to the parents of
// a widget that ignores it).
void SendWheel(QWidget* target, int delta = -120) {
    // The point sits at the widget's centre in local coordinates and is mapped to global, so the
    // event lands inside the target whatever its size.
    const QPointF pos(target->width() / 2.0, target->height() / 2.0);
    // The angle delta is in eighths of a degree, so 120 is one standard notch. The default of -120
    // is what moves the combo box from row 0 to row 1 in WheelOnlyWithFocusAndArrowKeyLock, and
    // 120 raises the sliders' values. There is no pixel delta, as with a plain mouse wheel.
    QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The QtTest helper takes any QEvent despite its key-event name. Without the flag the event
    // counts as synthetic, which is not the path a real wheel takes.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent delivers synchronously, so the value checks made right after it see the result
    // without running the event loop.
    QApplication::sendEvent(target, &wheel);
}

// Sends press, release or double click straight to the target, with no hover or focus step, so
// only the widget's own mouse handlers decide the outcome.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    // A release reports no buttons still held, and the other types report the one button. That
    // matches a real single-button click, where buttons() after release no longer contains the
    // released button.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    // The global position comes from mapToGlobal, so a widget that reads either position sees the
    // same spot.
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Asks the widget's own style where the handle is drawn. The double-click checks then hit the
// handle whatever platform style is active.
QPoint HandleCentre(QSlider* slider) {
    // The option is filled by hand from the slider's state, because QSlider's initStyleOption is
    // protected.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    // Position, value and range must match the slider. Otherwise subControlRect would place the
    // handle for some other value and the click would miss it.
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    // The centre is in the slider's local coordinates, which is what SendMouse expects for its
    // position.
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

// ---------------------------------------------------------------------------------------------
// Helpers

TEST(WidgetHelpers, ElideMiddle) {
    // From these cases, n counts the characters kept around the ellipsis. The left part gets n/2
    // rounded down and the right part the rest: n = 5 keeps "ab" and "fgh", n = 4 keeps "ab" and
    // "gh". An n of at least the length returns the text whole, and n below 2 gives an empty
    // string.
    const struct {
        int n;
        const char* expected;
    } cases[] = {{5, "ab...fgh"}, {8, "abcdefgh"}, {20, "abcdefgh"}, {2, "a...h"},
                 {1, ""},         {0, ""},         {-3, ""},         {4, "ab...gh"}};
    for (const auto& c : cases)
        EXPECT_EQ(Helper::ElideMiddle("abcdefgh", "...", c.n), c.expected) << "n " << c.n;
}

TEST(WidgetHelpers, ElideToWidthFitsTheWidthLessTwoAverageCharacters) {
    // TestApp must return an application before fonts or widgets are used. ASSERT stops the test
    // rather than crash on a null.
    ASSERT_NE(TestApp(), nullptr);
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString text = "a_rather_long_file_name_of_a_picture.tif";
    // Two average characters of width leave 0 pixels available, so not even "a...s" fits and the
    // result is empty.
    EXPECT_EQ(Helper::ElideToWidth(text, "...", font, 2 * metrics.averageCharWidth()), "");
    // With a width far wider than the text, nothing is cut.
    EXPECT_EQ(Helper::ElideToWidth(text, "...", font, 100000), text);
    for (int width : {60, 120, 200}) {
        // For each width, the result must fit in the width less two average characters, and the
        // next longer elision must not fit. Together these show the longest elision that fits is
        // chosen.
        const QString r = Helper::ElideToWidth(text, "...", font, width);
        const int available = width - 2 * metrics.averageCharWidth();
        EXPECT_LE(metrics.horizontalAdvance(r), available) << width;
        // The next longer elision would not fit.
        const int n = r.isEmpty() ? 1 : int(r.size()) - 3;
        EXPECT_GT(metrics.horizontalAdvance(Helper::ElideMiddle(text, "...", n + 1)), available);
    }
}

// The unit is GB from 1073741824 bytes up, otherwise MB. Values are rounded to one decimal and a
// trailing ".0" is dropped. For example, 52428 bytes is 0.04999 MB, which rounds to 0.0 and shows
// as "0 MB", while 57672 bytes is 0.055 MB and rounds to 0.1.
TEST(WidgetHelpers, FormatMemorySize) {
    const struct {
        double bytes;
        const char* expected;
    } cases[] = {
        {1048576.0, "1 MB"},
        {1073741824.0, "1 GB"},
        {999.5 * 1048576.0, "999.5 MB"},
        {512.0 * 1048576.0, "512 MB"},
        {999.96 * 1048576.0, "1000 MB"},  // the unit is chosen before rounding
        {1.5 * 1073741824.0, "1.5 GB"},
        {0.0, "0 MB"},
        {4294967295.0, "4 GB"},
        {52428.0, "0 MB"},   // 0.04999 MB
        {57672.0, "0.1 MB"}, // 0.055 MB
    };
    // Bytes are written as doubles so fractional megabytes can be expressed. The cast to unsigned
    // drops any fractional byte, which none of the expected strings depend on.
    for (const auto& c : cases)
        EXPECT_EQ(Helper::FormatMemorySize(unsigned(c.bytes)), c.expected) << c.bytes;
}

TEST(WidgetHelpers, MaximizeColor) {
    // Channels are scaled so the largest becomes 255 and the ratios are kept. Green is 32 x 255 /
    // 64 = 127.5, hence the tolerance of 1. Alpha 77 passes through unchanged.
    const QColor warm = Helper::MaximizeColor(QColor(64, 32, 0, 77));
    EXPECT_EQ(warm.red(), 255);
    EXPECT_NEAR(warm.green(), 128, 1);
    EXPECT_EQ(warm.blue(), 0);
    EXPECT_EQ(warm.alpha(), 77);
    // Black has no largest channel to scale and comes back as black.
    EXPECT_EQ(Helper::MaximizeColor(QColor(0, 0, 0)), QColor(0, 0, 0));
    const QColor hsv = QColor::fromHsv(120, 100, 50);
    // A colour in HSV spec comes back equal to the input, with its spec kept as HSV.
    EXPECT_EQ(Helper::MaximizeColor(hsv), hsv);
    EXPECT_EQ(Helper::MaximizeColor(hsv).spec(), QColor::Hsv);
    // The factor is 255 / 40 = 6.375: 10 x 6.375 = 63.75 shows as 64 and 20 x 6.375 = 127.5 as
    // 128, so channels round to nearest.
    const QColor cool = Helper::MaximizeColor(QColor(10, 20, 40));
    EXPECT_EQ(cool.red(), 64);
    EXPECT_EQ(cool.green(), 128);
    EXPECT_EQ(cool.blue(), 255);
}

TEST(WidgetHelpers, ToRelativeAndLeftButton) {
    // An empty range (10..10) gives 0 rather than dividing by zero.
    EXPECT_EQ(Helper::ToRelative(10, 10, 10), 0.0f);
    // Values outside the range are limited: 150 in 0..100 gives 1, and -5 below gives 0.
    EXPECT_EQ(Helper::ToRelative(0, 100, 150), 1.0f);
    EXPECT_EQ(Helper::ToRelative(0, 100, -5), 0.0f);
    // (50 - -100) / (100 - -100) = 150 / 200 = 0.75.
    EXPECT_FLOAT_EQ(Helper::ToRelative(-100, 100, 50), 0.75f);
    // A reversed range (maximum below minimum) gives 0.
    EXPECT_EQ(Helper::ToRelative(100, 0, 50), 0.0f);
    // The left button only has to be among the flags, even with others held at the same time.
    EXPECT_TRUE(Helper::HasLeftButton(Qt::LeftButton | Qt::RightButton));
    EXPECT_FALSE(Helper::HasLeftButton(Qt::RightButton));
}

TEST(WidgetHelpers, CirclesWithRadiusZeroDrawNothing) {
    ASSERT_NE(TestApp(), nullptr);
    // Filled fully transparent, so any pixel a helper paints makes pixel() non-zero.
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setPen(Qt::white);
        Helper::DrawCircle(p, QPoint(10, 10), 0);
        Helper::DrawCircleWithShadow(p, QPoint(10, 10), 0, 3);
        // A negative radius must draw nothing either, like the zero radii above.
        Helper::DrawCircleF(p, QPointF(10, 10), -1.0f);
        Helper::DrawArc(p, QPointF(10, 10), 0.0f, 0.0f, 90.0f);
    }
    // Checks all 400 pixels. ASSERT stops at the first painted one so a failure does not flood the
    // log.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(image.pixel(x, y), 0u);
    {
        // The shadow goes one pixel right and down in #2e2e2e, the shape on top in the pen.
        QPainter p(&image);
        // A one-pixel white pen makes the shape's pixels exactly white, which is what the later
        // check at (10, 9) compares.
        p.setPen(QPen(Qt::white, 1));
        // The off-grid centre checks that fractional positions are handled. Pixel (10, 9) must be
        // the white shape and (11, 12) a shadow pixel that the shape does not cover.
        Helper::DrawPlusWithShadow(p, QPointF(9.6, 9.4), 6.0f, 1);
    }
    EXPECT_EQ(image.pixel(10, 9), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(11, 12), qRgb(0x2E, 0x2E, 0x2E));
}

// ---------------------------------------------------------------------------------------------
// Label bases

TEST(BaseLabels, FrameRectangles) {
    ASSERT_NE(TestApp(), nullptr);
    // The inner rectangle is the size shrunk by the frame on every side. When twice the frame
    // reaches a side's length, the int version gives Qt's null rectangle (0,0)-(-1,-1) and the
    // float version a zero rectangle. For 13x13 with frame 6, 13 - 12 leaves 1x1 at (6, 6). A
    // negative frame counts as none.
    const struct {
        QSize size;
        int frame;
        QRect intRect;
        QRectF floatRect;
    } cases[] = {
        {{10, 40}, 5, QRect(QPoint(0, 0), QPoint(-1, -1)), QRectF(0, 0, 0, 0)},
        {{40, 30}, 5, QRect(5, 5, 30, 20), QRectF(5, 5, 30, 20)},
        {{40, 30}, 0, QRect(0, 0, 40, 30), QRectF(0, 0, 40, 30)},
        {{40, 30}, -3, QRect(0, 0, 40, 30), QRectF(0, 0, 40, 30)},
        {{12, 12}, 6, QRect(QPoint(0, 0), QPoint(-1, -1)), QRectF(0, 0, 0, 0)},
        {{13, 13}, 6, QRect(6, 6, 1, 1), QRectF(6, 6, 1, 1)},
    };
    // The int label iCBaseLabel and the float label CBaseLabel must agree on every case.
    for (const auto& c : cases) {
        GUI::iCBaseLabel i;
        i.resize(c.size);
        i.SetFrameWidth(c.frame);
        EXPECT_EQ(i.GetFrameInnerRect(), c.intRect) << c.size.width() << "x" << c.size.height();
        GUI::CBaseLabel f;
        f.resize(c.size);
        f.SetFrameWidth(float(c.frame));
        EXPECT_EQ(f.GetFrameInnerRectF(), c.floatRect) << c.size.width() << "x" << c.size.height();
    }
    GUI::CBaseLabel f;
    f.resize(200, 100);
    // Positions are divided by the size, so (50, 25) in 200x100 gives (0.25, 0.25). Points outside
    // are limited to 0..1, as (-5, 300) gives (0, 1).
    EXPECT_EQ(f.MapToRelative(QPoint(50, 25)), QPointF(0.25, 0.25));
    EXPECT_EQ(f.MapToRelative(QPointF(-5, 300)), QPointF(0, 1));
    // Without a pixmap the pixmap rectangle is empty.
    EXPECT_EQ(f.GetPixmapRectF(), QRectF(0, 0, 0, 0));
    GUI::iCBaseLabel i;
    EXPECT_EQ(i.GetPixmapRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    // With a 7x5 pixmap the rectangle takes the pixmap's size at the origin.
    i.setPixmap(QPixmap(7, 5));
    EXPECT_EQ(i.GetPixmapRect(), QRect(0, 0, 7, 5));
    EXPECT_TRUE(f.GetBackgroundColor().isValid());
    // The default background is a valid, fully opaque colour.
    EXPECT_EQ(f.GetBackgroundColor().alpha(), 255);
}

TEST(OpacityLabel, AppliesItsStyleWhenShown) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::COpacityLabel label("Radius");
    EXPECT_EQ(label.text(), "Radius");
    // A new label starts at full opacity.
    EXPECT_EQ(label.m_fOpacity, 1.0f);
    // SetStyle only records the sheet. It reaches styleSheet() when the label is shown, as the
    // next checks prove.
    label.SetStyle("QLabel { font-size: 9px; }");
    EXPECT_EQ(label.styleSheet(), "");  // stored only
    label.show();
    EXPECT_EQ(label.styleSheet(), "QLabel { font-size: 9px; }");
    label.hide();
    // SetStyleText also waits for the next show, and it replaces what SetStyle stored.
    label.SetStyleText("QLabel { font-size: 12px; }");
    label.show();
    EXPECT_EQ(label.styleSheet(), "QLabel { font-size: 12px; }");
    label.SetOpacity(0.5f);
    EXPECT_EQ(label.m_fOpacity, 0.5f);
}

// ---------------------------------------------------------------------------------------------
// Buttons and capsules

TEST(ButtonGroup, Rules) {
    ASSERT_NE(TestApp(), nullptr);
    // Every rule is run twice, once with a group that may uncheck its last button and once
    // without.
    for (bool allowUncheck : {false, true}) {
        QWidget parent;
        GUI::CButtonGroup group(allowUncheck);
        QPushButton a("a", &parent), b("b", &parent), c("c", &parent);
        for (QPushButton* button : {&a, &b, &c}) button->setCheckable(true);
        group.AddButton(&a, 3);
        group.AddButton(&b, 7);
        // AddButton rejects an id already taken, a button already held, a negative id and a null
        // button, so only a (3) and b (7) remain.
        group.AddButton(&c, 7);   // id used: ignored
        group.AddButton(&a, 9);   // button held: ignored
        group.AddButton(&c, -1);  // negative id: ignored
        group.AddButton(nullptr, 11);
        EXPECT_EQ(group.Count(), 2);
        QSignalSpy pressed(&group, &GUI::CButtonGroup::SigButtonPressed);

        // The group is exclusive: checking a unchecks b, and each press reports the button's id.
        b.click();
        EXPECT_TRUE(b.isChecked());
        a.click();
        EXPECT_TRUE(a.isChecked());
        EXPECT_FALSE(b.isChecked());
        ASSERT_EQ(pressed.size(), 2);
        EXPECT_EQ(pressed[1][0].toInt(), 3);
        // Clicking the checked button either unchecks it and reports -1, or leaves it checked and
        // reports nothing, depending on allowUncheck.
        a.click();  // the checked button again
        if (allowUncheck) {
            EXPECT_FALSE(a.isChecked());
            ASSERT_EQ(pressed.size(), 3);
            EXPECT_EQ(pressed[2][0].toInt(), -1);
        } else {
            EXPECT_TRUE(a.isChecked());
            EXPECT_EQ(pressed.size(), 2);
        }
        // With true the call stays silent, so the press count is unchanged.
        group.SetPressed(7, true);
        EXPECT_TRUE(b.isChecked());
        EXPECT_EQ(pressed.size(), allowUncheck ? 3 : 2);
        // With false the id is reported even though no button has it, and all buttons end
        // unchecked.
        group.SetPressed(42, false);  // not in the group: every button unchecked
        EXPECT_FALSE(a.isChecked());
        EXPECT_FALSE(b.isChecked());
        EXPECT_EQ(pressed.back()[0].toInt(), 42);
        // SetEnabled passes the state to every button in the group.
        group.SetEnabled(false);
        EXPECT_FALSE(a.isEnabled());
        EXPECT_FALSE(b.isEnabled());
    }
}

TEST(CheckBox, ChangeMarkerAndSilentSets) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::CCheckBox box;
    QSignalSpy changed(&box, &GUI::CCheckBox::SigValueChanged);
    // The second argument makes the set silent. A non-silent set to the current state still
    // reports nothing, because nothing changed.
    box.SetValue(false, false);  // the current state
    EXPECT_EQ(changed.size(), 0);
    box.SetValue(true, true);
    EXPECT_EQ(changed.size(), 0);
    box.SetValue(false, false);
    EXPECT_EQ(changed.size(), 1);
    // A user click reports like a non-silent set.
    box.click();
    EXPECT_EQ(changed.size(), 2);

    // The marker colours both indicator states whenever the value differs from the reference
    // state. When it matches, the style sheet is cleared.
    box.SetMarkerEnabled(true);
    box.SetReferenceState(false);
    box.SetMarkerColor(QColor(0x12, 0x34, 0x56));
    box.SetValue(true, true);  // differs from the reference: marked
    EXPECT_EQ(box.styleSheet(),
              "QCheckBox::indicator:checked { background: #123456; }"
              "QCheckBox::indicator:unchecked { background: #123456; }");
    EXPECT_FALSE(box.IsAtReference());
    box.SetValue(false, true);
    EXPECT_EQ(box.styleSheet(), "");
    EXPECT_TRUE(box.IsAtReference());
}

TEST(PushButton, DisabledButtonPassesTheWheelOn) {
    ASSERT_NE(TestApp(), nullptr);
    // The application hands a wheel event that a widget leaves ignored to its parent (the
    // scroll area around the button); the button must therefore leave it ignored.
    GUI::CPushButton passing("x", nullptr, true);
    GUI::CPushButton keeping("y", nullptr, false);
    for (GUI::CPushButton* button : {&passing, &keeping}) {
        button->setEnabled(false);
        // The event is sent directly and not marked spontaneous, so sendEvent's return value shows
        // whether the button's own event handler ran.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        const bool handled = QApplication::sendEvent(button, &wheel);
        if (button == &passing) {
            EXPECT_TRUE(handled);
            // Handled but left unaccepted is the state in which the application offers the event
            // to the parent.
            EXPECT_FALSE(wheel.isAccepted());
        } else {
            EXPECT_FALSE(handled);  // the disabled widget's default: not delivered
        }
    }
}

TEST(PushButton, IconsFollowTheEnabledState) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::CPushButton button;
    QPixmap red(8, 8), grey(8, 8);
    red.fill(Qt::red);
    grey.fill(Qt::gray);
    // The first icon is for the enabled state and the second for the disabled state.
    button.SetIcons(QIcon(red), QIcon(grey));
    // A button with no tag set reports INT_MIN.
    EXPECT_EQ(button.Tag(), INT_MIN);
    button.show();
    const QImage enabledIcon = button.icon().pixmap(8, 8).toImage();
    button.setEnabled(false);
    // pixmap() asks for the normal mode. A grey result therefore means the button swapped its icon
    // on setEnabled, not that QIcon derived a disabled-mode pixmap.
    const QImage disabledIcon = button.icon().pixmap(8, 8).toImage();
    EXPECT_EQ(enabledIcon.pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(disabledIcon.pixelColor(4, 4), QColor(Qt::gray));
    // With a colour and the border switched on, the sheet is a 2px solid border in the colour's
    // hex name. Switching the border off clears the sheet completely.
    button.SetColor(QColor(0, 255, 0));
    button.SetColorBorder(true);
    EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #00ff00; }");
    button.SetColorBorder(false);
    EXPECT_EQ(button.styleSheet(), "");
}

TEST(ContextMenuButton, OnlyWhenChecked) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::CContextMenuPushButton button;
    button.setCheckable(true);
    QSignalSpy menu(&button, &GUI::CContextMenuPushButton::SigContextMenu);
    // The local position (2, 2) differs from the global one (50, 60), so the check on the signal
    // shows which one is passed on.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(50, 60));
    QApplication::sendEvent(&button, &event);
    // The index starts at -1, and with it no menu is reported.
    EXPECT_EQ(menu.size(), 0);  // index -1
    button.SetIndex(4);
    button.SetOnlyWhenChecked(true);
    QApplication::sendEvent(&button, &event);
    EXPECT_EQ(menu.size(), 0);  // unchecked
    button.setChecked(true);
    QApplication::sendEvent(&button, &event);
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0][0].toInt(), 4);
    // The signal carries the index and the global position, not the local one.
    EXPECT_EQ(menu[0][1].toPoint(), QPoint(50, 60));
}

TEST(HideCapsule, HiddenControlKeepsItsSpace) {
    ASSERT_NE(TestApp(), nullptr);
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    // The capsule keeps its size when the held widget is hidden, so the neighbours in the row do
    // not move.
    auto* capsule = new GUI::CPushButtonHideCapsule(&window);
    auto* button = new QPushButton("Wide button");
    button->setFixedSize(120, 30);
    // AddWidget returns the widget's index, returns the same index for a widget already held, and
    // returns -1 for null.
    EXPECT_EQ(capsule->AddWidget(button), 0);
    EXPECT_EQ(capsule->AddWidget(button), 0);  // held already
    EXPECT_EQ(capsule->AddWidget(nullptr), -1);
    auto* after = new QPushButton("after");
    row->addWidget(capsule);
    row->addWidget(after);
    row->addStretch();
    capsule->ShowWidget(0);
    window.show();
    // The capsule's current index is one more than the widget index passed to ShowWidget. Index 0
    // means nothing is shown, as ShowWidget(-1) proves below.
    EXPECT_EQ(capsule->currentIndex(), 1);
    EXPECT_TRUE(button->isVisible());
    const QRect before = after->geometry();
    capsule->ShowWidget(-1);
    // Lets any pending layout request run, so a changed size would show up in the geometry checks.
    QApplication::processEvents();
    EXPECT_EQ(capsule->currentIndex(), 0);
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    // While hidden, the button is also disabled and the capsule keeps the button's fixed 120x30,
    // so "after" stays in place.
    EXPECT_EQ(capsule->size(), QSize(120, 30));
    EXPECT_EQ(after->geometry(), before);
    capsule->ShowWidget(0);
    EXPECT_TRUE(button->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// CSlider

TEST(CSlider, SingleStepFromTheRange) {
    ASSERT_NE(TestApp(), nullptr);
    const struct {
        int minimum, maximum, step;
    } cases[] = {{0, 100, 5},     {0, 29, 1},     {0, 15000, 1000}, {0, 30, 2},   {0, 59, 2},
                 {0, 60, 5},      {0, 149, 5},    {0, 150, 10},     {0, 300, 25}, {0, 750, 50},
                 {0, 1500, 100},  {0, 3000, 250}, {0, 7500, 500},   {0, 0, 1},    {10, 5, 1}};
    for (const auto& c : cases) {
        GUI::CSlider slider(nullptr, "c", "", "", "", c.minimum, c.maximum, -1);
        EXPECT_EQ(slider.Slider()->singleStep(), c.step) << c.minimum << ".." << c.maximum;
    }
    // The short constructor gives 0..100 at 50, labels showing the limits, and no number box.
    GUI::CSlider plain(nullptr, "c", "", "");
    EXPECT_EQ(plain.Minimum(), 0);
    EXPECT_EQ(plain.Maximum(), 100);
    EXPECT_EQ(plain.GetValue(), 50);
    EXPECT_EQ(plain.LeftLabel()->text(), "0");
    EXPECT_EQ(plain.RightLabel()->text(), "100");
    EXPECT_EQ(plain.SpinBox(), nullptr);
}

TEST(CSlider, SilentAndLoudSets) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::CSlider slider(nullptr, "Stärke", "", "", "%", 0, 100, 40);
    QStringList log;
    QObject::connect(&slider, &GUI::CSlider::SigValueChanged, [&] { log << "value"; });
    QObject::connect(&slider, &GUI::CSlider::SigControlFinished, [&] { log << "finished"; });
    // The second argument silences the set. The first set reports nothing because 50 is already
    // the value, and the second is silent.
    slider.SetValue(50, false);  // the current value
    EXPECT_TRUE(log.isEmpty());
    slider.SetValue(70, true);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(slider.Slider()->value(), 70);
    EXPECT_EQ(slider.SpinBox()->value(), 70);
    // A non-silent change reports the value first and then the end of the control.
    slider.SetValue(50, false);  // back to the old value: reported
    EXPECT_EQ(log, QStringList({"value", "finished"}));
    log.clear();
    // 250 is limited to the maximum 100 and is still reported.
    slider.SetValue(250, false);  // clamped
    EXPECT_EQ(slider.GetValue(), 100);
    EXPECT_EQ(log, QStringList({"value", "finished"}));
    // A relative 0.25 of 0..100 is 25, and reading it back gives 0.25.
    slider.SetValueRel(0.25f, true);
    EXPECT_EQ(slider.GetValue(), 25);
    EXPECT_FLOAT_EQ(slider.GetValueRel(), 0.25f);
    // NaN has no defined position, and the only rule checked is that the value stays inside the
    // range.
    slider.SetValueRel(std::nanf(""), true);
    EXPECT_GE(slider.GetValue(), 0);
    EXPECT_LE(slider.GetValue(), 100);
}

TEST(CSlider, DragsWithAndWithoutTracking) {
    ASSERT_NE(TestApp(), nullptr);
    for (bool tracking : {false, true}) {
        GUI::CSlider slider(nullptr, "c", "", "", "", 0, 100, -1);
        slider.SetTracking(tracking);
        slider.SetValue(10, true);
        QStringList log;
        QObject::connect(&slider, &GUI::CSlider::SigValueChanged,
                         [&] { log << QString("value %1").arg(slider.GetValue()); });
        QObject::connect(&slider, &GUI::CSlider::SigControlFinished, [&] { log << "finished"; });
        QSlider* inner = slider.Slider();
        // setSliderDown simulates holding the handle, so the position moves without a mouse.
        inner->setSliderDown(true);
        for (int v : {20, 30, 40}) {
            inner->setSliderPosition(v);
            EXPECT_EQ(slider.SpinBox()->value(), v);  // the number box follows at once
        }
        // On release, a tracking slider has already reported each position. Without tracking only
        // the last position is reported, then the end of the control.
        inner->setSliderDown(false);
        if (tracking)
            EXPECT_EQ(log, QStringList({"value 20", "value 30", "value 40", "finished"}));
        else
            EXPECT_EQ(log, QStringList({"value 40", "finished"}));
    }
}

TEST(CSlider, ReturnInTheNumberBoxCommitsWithoutClosingTheDialog) {
    ASSERT_NE(TestApp(), nullptr);
    QDialog dialog;
    auto* column = new QVBoxLayout(&dialog);
    auto* slider = new GUI::CSlider(&dialog, "Radius", "", "", "px", 0, 100, 40);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    column->addWidget(slider);
    column->addWidget(ok);
    QSignalSpy changed(slider, &GUI::CSlider::SigValueChanged);
    bool stillOpen = false;
    bool sliderFocused = false;
    // The lambda types into the modal dialog while exec() runs and ends by rejecting it, which is
    // what the Rejected result below checks.
    WhenModal([&](QWidget*) {
        QApplication::setActiveWindow(&dialog);
        slider->SpinBox()->setFocus();
        slider->SpinBox()->selectAll();
        QTest::keyClicks(slider->SpinBox(), "42");
        // The dialog has a default OK button. If the number box let Return through, the dialog
        // would be accepted and closed.
        QTest::keyClick(slider->SpinBox(), Qt::Key_Return);
        stillOpen = dialog.isVisible();
        sliderFocused = slider->Slider()->hasFocus();
        dialog.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(stillOpen);
    // After Return, focus is on the slider part, the typed 42 is committed, and it is reported
    // exactly once.
    EXPECT_TRUE(sliderFocused);
    EXPECT_EQ(slider->GetValue(), 42);
    EXPECT_EQ(changed.size(), 1);
}

TEST(COpacitySlider, QuantiseFromMinimum) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::COpacitySlider slider(1, 100);
    slider.setSingleStep(5);
    slider.SetValue(1, true);
    // With quantising from the minimum on, steps from 1 land on multiples of 5 (5, then 10). With
    // it off, 1 + 5 gives 6.
    slider.SetQuantiseFromMinimum(true);
    slider.SingleStepPlus();
    EXPECT_EQ(slider.value(), 5);
    slider.SingleStepPlus();
    EXPECT_EQ(slider.value(), 10);
    slider.SetQuantiseFromMinimum(false);
    slider.SetValue(1, true);
    slider.SingleStepPlus();
    EXPECT_EQ(slider.value(), 6);
    // A disabled slider ignores both step calls.
    slider.setEnabled(false);
    slider.SingleStepPlus();
    slider.SingleStepMinus();
    EXPECT_EQ(slider.value(), 6);
}

TEST(COpacitySlider, ClickToPositionDoubleClickResetAndKeyLimit) {
    ASSERT_NE(TestApp(), nullptr);
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* slider = new GUI::COpacitySlider(0, 200);
    row->addWidget(slider);
    window.resize(300, 40);
    window.show();
    QSignalSpy changed(slider, &GUI::COpacitySlider::SigValueChanged);

    // Clicks on the groove at its two ends.
    SendMouse(slider, QEvent::MouseButtonPress, QPoint(slider->width() - 1, slider->height() / 2));
    SendMouse(slider, QEvent::MouseButtonRelease, QPoint(slider->width() - 1, slider->height() / 2));
    EXPECT_EQ(slider->value(), 200);
    SendMouse(slider, QEvent::MouseButtonPress, QPoint(0, slider->height() / 2));
    SendMouse(slider, QEvent::MouseButtonRelease, QPoint(0, slider->height() / 2));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(changed.size(), 2);

    // A double click right after a jump does not reset.
    slider->SetDefaultValue(120);
    // The handle is measured at value 0 and reused. The double click just after the jump is not
    // taken as a reset.
    QPoint handle = HandleCentre(slider);
    SendMouse(slider, QEvent::MouseButtonDblClick, handle);
    SendMouse(slider, QEvent::MouseButtonRelease, handle);
    EXPECT_EQ(slider->value(), 0);

    // A double click on the handle restores the default and reports it.
    SendMouse(slider, QEvent::MouseButtonPress, handle);
    SendMouse(slider, QEvent::MouseButtonRelease, handle);
    SendMouse(slider, QEvent::MouseButtonDblClick, handle);
    SendMouse(slider, QEvent::MouseButtonRelease, handle);
    EXPECT_EQ(slider->value(), 120);
    EXPECT_EQ(changed.size(), 3);

    // Keys: Up at most once per 100 ms; Left and Right are not limited.
    slider->setFocus();
    // The second Up arrives within 100 ms of the first and is dropped, so only one step is taken.
    QTest::keyClick(slider, Qt::Key_Up);
    QTest::keyClick(slider, Qt::Key_Up);
    EXPECT_EQ(slider->value(), 121);
    // Stopping the key timer stands in for 100 ms passing.
    slider->KeyTimer()->stop();  // 100 ms have passed
    QTest::keyClick(slider, Qt::Key_Up);
    EXPECT_EQ(slider->value(), 122);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(slider, Qt::Key_Left);
    // Right and Left are not limited: 122 + 1 + 1 - 1 = 123.
    EXPECT_EQ(slider->value(), 123);
}

TEST(COpacitySlider, ZeroLengthRangeNeverDivides) {
    ASSERT_NE(TestApp(), nullptr);
    // A zero-length range 5..5 must take a click without dividing by zero and stay at 5.
    GUI::COpacitySlider slider(5, 5);
    slider.resize(200, 20);
    slider.show();
    SendMouse(&slider, QEvent::MouseButtonPress, QPoint(199, 10));
    SendMouse(&slider, QEvent::MouseButtonRelease, QPoint(199, 10));
    EXPECT_EQ(slider.value(), 5);
    GUI::COpacitySlider narrow(0, 100);
    narrow.resize(4, 20);  // groove not longer than the handle
    narrow.show();
    const int before = narrow.value();
    SendMouse(&narrow, QEvent::MouseButtonRelease, QPoint(3, 10));
    // With a groove no longer than the handle, only staying put or jumping to an end is accepted.
    EXPECT_TRUE(narrow.value() == before || narrow.value() == 0 || narrow.value() == 100);
}

TEST(Sliders, WheelOnlyWithFocus) {
    ASSERT_NE(TestApp(), nullptr);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* slider = new GUI::COpacitySlider(0, 100);
    auto* box = new GUI::CSpinBoxExt(&window, 0, 100);
    auto* other = new QPushButton("x");
    column->addWidget(slider);
    column->addWidget(box);
    column->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus is on another widget, so wheel events on the slider and the number box must change
    // nothing.
    other->setFocus();
    SendWheel(slider, 120);
    SendWheel(box, 120);
    EXPECT_EQ(slider->value(), 50);
    EXPECT_EQ(box->value(), 50);
    slider->setFocus();
    box->setFocus();
    // The number box takes focus from the wheel, but the slider does not. The slider only responds
    // to the wheel after it gets focus another way.
    EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
    EXPECT_EQ(slider->focusPolicy(), Qt::StrongFocus);
    SendWheel(box, 120);
    EXPECT_GT(box->value(), 50);
    slider->setFocus();
    SendWheel(slider, 120);
    EXPECT_GT(slider->value(), 50);
}

TEST(Sliders, SpinBoxValueSilentLeavesSignalsUnblocked) {
    ASSERT_NE(TestApp(), nullptr);
    QSpinBox box;
    box.blockSignals(true);
    // Even when signals were blocked before the call, they are left unblocked after it.
    GUI::SetSpinBoxValueSilent(&box, 5, false);
    EXPECT_FALSE(box.signalsBlocked());
    QSignalSpy spy(&box, &QSpinBox::valueChanged);
    // With true the value changes without emitting valueChanged.
    GUI::SetSpinBoxValueSilent(&box, 6, true);
    EXPECT_EQ(spy.size(), 0);
    EXPECT_FALSE(box.signalsBlocked());
    EXPECT_EQ(box.value(), 6);
}

TEST(CSlider, MarkerShowsWhileAwayFromTheReference) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::CSlider slider(nullptr, "c", "", "", "", 0, 100, -1);
    slider.SetMarkerEnabled(true);
    slider.SetMarkerColor(QColor(0xff, 0x00, 0x00));
    // A relative reference of 0.5 is 50 on this range, so the slider starts at the reference.
    slider.SetReferenceValueRel(0.5f);
    slider.show();
    EXPECT_TRUE(slider.IsAtReference());
    slider.SetValue(80, false);
    EXPECT_FALSE(slider.IsAtReference());
    // Away from the reference, the slider's sheet holds the marker colour and a 130 % lighter
    // version of it.
    EXPECT_TRUE(slider.Slider()->styleSheet().contains("background: #ff0000"));
    EXPECT_TRUE(slider.Slider()->styleSheet().contains(QColor(Qt::red).lighter(130).name()));
    slider.SetValue(50, false);
    EXPECT_EQ(slider.Slider()->styleSheet(), "");
}

// ---------------------------------------------------------------------------------------------
// ZyrSlider

struct TestClock {
    // Time in milliseconds for ZyrSlider. Tests move it forward by hand.
    double now = 1000.0;
    // Installing the clock in the constructor and passing nullptr in the destructor keeps the
    // injected clock from outliving the test.
    TestClock() { SetZyrSliderClock([this] { return now; }); }
    ~TestClock() { SetZyrSliderClock(nullptr); }
};

// The arguments after the range are step, quantum and tracking. The other constructor arguments
// are the same for every test.
ZyrSlider* MakeZyr(QWidget* parent, int minimum, int maximum, int step = 5, int quantum = 1,
                   bool tracking = false) {
    return new ZyrSlider(parent, "Radius", "klein", "groß", "px", minimum, maximum, step, quantum,
                         tracking, QString(), false);
}

TEST(ZyrSlider, RelativeValuesStepsAndQuantum) {
    ASSERT_NE(TestApp(), nullptr);
    QWidget parent;
    ZyrSlider* five = MakeZyr(&parent, 0, 5);
    // Half of 0..5 is 2.5, and the default becomes 2, so the relative default is truncated.
    five->setDefaultValueRel(0.5f);
    EXPECT_EQ(five->defaultValue(), 2);
    ZyrSlider* hundred = MakeZyr(&parent, 0, 100);
    EXPECT_EQ(hundred->defaultValue(), 50);
    hundred->setValueRel(1.0f);
    EXPECT_EQ(hundred->value(), 100);
    hundred->setValueRel(0.5f);
    EXPECT_EQ(hundred->value(), 50);
    EXPECT_EQ(hundred->Slider()->value(), 50);
    EXPECT_EQ(hundred->SpinBox()->value(), 50);
    // NaN sets the minimum.
    hundred->setValueRel(std::nanf(""));
    EXPECT_EQ(hundred->value(), 0);
    // Unlike setValueRel, this variant rounds.
    hundred->setValueRelRounded(0.256f);  // 25.6 rounds to 26
    EXPECT_EQ(hundred->value(), 26);
    EXPECT_FLOAT_EQ(hundred->valueRel(), 0.26f);

    ZyrSlider* quantised = MakeZyr(&parent, 0, 100, 1, 10);
    // With quantum 10 each value snaps to the nearest multiple, and halves go up: 14 gives 10, 15
    // gives 20, 5 gives 10, 4 gives 0. The inner slider holds the snapped value too.
    const int cases[][2] = {{14, 10}, {15, 20}, {5, 10}, {4, 0}, {96, 100}};
    for (const auto& c : cases) {
        quantised->setValueSilent(c[0]);
        EXPECT_EQ(quantised->value(), c[1]) << c[0];
        EXPECT_EQ(quantised->Slider()->value(), c[1]) << c[0];
    }
    // A quantum of 0 becomes 1.
    EXPECT_EQ(MakeZyr(&parent, 0, 100, 0, 0)->quantum(), 1u);

    // Each row is minimum, maximum and the expected step. With the default step argument the step
    // follows from the range, for example 5..1000 gives 50 and 0..200000 gives 8000.
    const int steps[][3] = {{5, 1000, 50}, {0, 100, 5}, {0, 10, 1}, {0, 40, 2}, {0, 20000, 1000},
                            {0, 200000, 8000}, {0, 3, 1}};
    for (const auto& s : steps)
        EXPECT_EQ(MakeZyr(&parent, s[0], s[1])->singleStep(), s[2]) << s[0] << ".." << s[1];
    EXPECT_EQ(MakeZyr(&parent, 0, 1000, 7)->singleStep(), 7);  // a literal step
}

TEST(ZyrSlider, InitValueRelIsNotReported) {
    ASSERT_NE(TestApp(), nullptr);
    TestClock clock;
    QWidget parent;
    ZyrSlider* slider = MakeZyr(&parent, 0, 100);
    QStringList log;
    QObject::connect(slider, &ZyrSlider::valueUpdated, [&] { log << "value"; });
    QObject::connect(slider, &ZyrSlider::controlFinished, [&] { log << "finished"; });
    // initValueRel sets 30 as the value already reported. A release at 30 then only ends the
    // control.
    slider->initValueRel(0.3f);
    EXPECT_EQ(slider->value(), 30);
    slider->Slider()->setSliderDown(true);
    slider->Slider()->setSliderDown(false);  // a release at the same value
    EXPECT_EQ(log, QStringList({"finished"}));
    // A fresh control reports its first change whatever it is.
    ZyrSlider* fresh = MakeZyr(&parent, 0, 100);
    QSignalSpy updated(fresh, &ZyrSlider::valueUpdated);
    fresh->Slider()->setSliderDown(true);
    fresh->Slider()->setSliderDown(false);
    // Without initValueRel, even a release at the start value reports a value once.
    EXPECT_EQ(updated.size(), 1);
}

TEST(ZyrSlider, DragsWithAndWithoutTracking) {
    ASSERT_NE(TestApp(), nullptr);
    TestClock clock;
    for (bool tracking : {false, true}) {
        QWidget parent;
        ZyrSlider* slider = MakeZyr(&parent, 0, 100, 1, 1, tracking);
        slider->initValueRel(0.1f);
        QStringList log;
        QObject::connect(slider, &ZyrSlider::valueUpdated, [&] { log << "value"; });
        QObject::connect(slider, &ZyrSlider::controlUpdated, [&] { log << "updated"; });
        QObject::connect(slider, &ZyrSlider::controlFinished, [&] { log << "finished"; });
        slider->Slider()->setSliderDown(true);
        slider->Slider()->setSliderPosition(20);
        slider->Slider()->setSliderPosition(30);
        EXPECT_EQ(slider->SpinBox()->value(), 30);
        slider->Slider()->setSliderDown(false);
        EXPECT_EQ(slider->value(), 30);
        // With tracking each moved position reports its value and an update. Without tracking a
        // single value is reported on release. Both end with one finished.
        if (tracking)
            EXPECT_EQ(log, QStringList({"value", "updated", "value", "updated", "finished"}));
        else
            EXPECT_EQ(log, QStringList({"value", "finished"}));
    }
}

TEST(ZyrSlider, DoublePressWithin200msResets) {
    ASSERT_NE(TestApp(), nullptr);
    TestClock clock;
    for (double gap : {150.0, 200.0, 300.0}) {
        QWidget parent;
        ZyrSlider* slider = MakeZyr(&parent, 0, 100);
        slider->initValueRel(0.8f);
        QStringList log;
        QObject::connect(slider, &ZyrSlider::valueUpdated, [&] { log << "value"; });
        QObject::connect(slider, &ZyrSlider::controlFinished, [&] { log << "finished"; });
        _QSlider* inner = slider->Slider();
        inner->setSliderDown(true);
        inner->setSliderDown(false);
        // Two press-release pairs the given gap apart. A gap of 200 ms or less resets to the
        // default 50 and reports it; 300 ms leaves 80, and only the two ends are reported.
        clock.now += gap;
        inner->setSliderDown(true);
        inner->setSliderDown(false);
        // Moves the shared clock well past the window, so the next pass's first press cannot pair
        // with this one.
        clock.now += 1000.0;
        if (gap <= 200.0) {
            EXPECT_EQ(slider->value(), 50) << gap;
            EXPECT_EQ(log, QStringList({"finished", "value", "finished"})) << gap;
        } else {
            EXPECT_EQ(slider->value(), 80) << gap;
            EXPECT_EQ(log, QStringList({"finished", "finished"})) << gap;
        }
    }
}

TEST(ZyrSlider, KeyLimitWithInjectedClock) {
    ASSERT_NE(TestApp(), nullptr);
    TestClock clock;
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    ZyrSlider* slider = MakeZyr(&window, 0, 100, 1);
    row->addWidget(slider);
    window.show();
    slider->initValueRel(0.5f);
    slider->Slider()->setFocus();
    QTest::keyClick(slider->Slider(), Qt::Key_Right);
    // Both keys come at the same clock time, so the second is dropped and 50 becomes 51.
    QTest::keyClick(slider->Slider(), Qt::Key_Right);
    EXPECT_EQ(slider->value(), 51);
    clock.now += 99.0;
    QTest::keyClick(slider->Slider(), Qt::Key_Right);
    // 99 ms after the last handled key is still inside the 100 ms limit.
    EXPECT_EQ(slider->value(), 51);
    clock.now += 1.0;  // 100 ms after the last handled key
    QTest::keyClick(slider->Slider(), Qt::Key_Right);
    EXPECT_EQ(slider->value(), 52);
}

TEST(ZyrSlider, RadiusMaximumFollowsTheKernelMultiplier) {
    ASSERT_NE(TestApp(), nullptr);
    // The multiplier is global engine state, so it is saved here and restored at the end. The
    // restore and KernelMultiplierChanged keep other tests from seeing 0.5.
    const float saved = MP_UI_GetUnitKernelMultiplier();
    MP_UI_SetUnitKernelMultiplier(0.5f);
    QWidget parent;
    ZyrSlider* slider = MakeZyr(&parent, 0, 500);
    slider->setIsRadius(true);
    // At 0.5 the radius rule gives 0.5 x 500 x 2 = 500, so the maximum is unchanged.
    EXPECT_EQ(slider->maximum(), 500);
    slider->setValueSilent(125);
    slider->setDefaultValue(250);
    QSignalSpy updated(slider, &ZyrSlider::valueUpdated);
    MP_UI_SetUnitKernelMultiplier(1.0f);
    // Every radius slider must be told about the change. 1.0 x 500 x 2 gives 1000 for the slider,
    // its inner slider and its number box.
    ZyrSlider::KernelMultiplierChanged();
    EXPECT_EQ(slider->maximum(), 1000);
    EXPECT_EQ(slider->Slider()->maximum(), 1000);
    EXPECT_EQ(slider->SpinBox()->maximum(), 1000);
    // 125 / 500 = 0.25 of the range: 0 + trunc(1001 x 0.25) = 250.
    EXPECT_EQ(slider->value(), 250);
    // The default keeps its share of the range too: 250 / 500 = 0.5 maps to trunc(1001 x 0.5) =
    // 500. Neither rescale is reported.
    EXPECT_EQ(slider->defaultValue(), 500);
    EXPECT_EQ(updated.size(), 0);
    MP_UI_SetUnitKernelMultiplier(saved);
    ZyrSlider::KernelMultiplierChanged();
}

TEST(ZyrSlider, RadiusRuleRunsAtShowAndPaintingReportsTheValue) {
    ASSERT_NE(TestApp(), nullptr);
    // Provides the main window whose fake records what the slider paints.
    ScopedMainWindow main;
    const float saved = MP_UI_GetUnitKernelMultiplier();
    MP_UI_SetUnitKernelMultiplier(0.5f);
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    ZyrSlider* slider = MakeZyr(&window, 0, 200);
    row->addWidget(slider);
    slider->setIsRadius(true);
    slider->setValueSilent(50);
    MP_UI_SetUnitKernelMultiplier(0.75f);  // changed while hidden: applied at show
    window.show();
    EXPECT_EQ(slider->maximum(), 300);  // trunc(0.75 x 200 x 2 + 0.5)
    EXPECT_EQ(slider->value(), 75);     // 0.25 of the range: trunc(301 x 0.25)
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    slider->repaint();
    // Painting passes the caption and the current value to the main window, which records them for
    // these checks.
    EXPECT_EQ(main.fake.paintedCaption, "Radius");
    EXPECT_FLOAT_EQ(main.fake.paintedValue, 75.0f);
    MP_UI_SetUnitKernelMultiplier(saved);
    ZyrSlider::KernelMultiplierChanged();
}

TEST(ZyrSlider, DisabledNumberBoxHidesItsNumber) {
    ASSERT_NE(TestApp(), nullptr);
    QWidget parent;
    ZyrSlider* slider = MakeZyr(&parent, 0, 100);
    // Disabling greys out the slider part and colours the number box's text, so no number is
    // readable.
    slider->setEnabledSilent(false);
    EXPECT_FALSE(slider->Slider()->isEnabled());
    EXPECT_TRUE(slider->SpinBox()->styleSheet().contains("QSpinBox { color : rgba("));
    slider->setEnabledSilent(true);
    // Re-enabling removes the colour rule completely.
    EXPECT_FALSE(slider->SpinBox()->styleSheet().contains("color"));
    // A gradient of one character or less is ignored. A longer one becomes the horizontal groove's
    // background.
    slider->setGradient("x");  // one character: left alone
    EXPECT_EQ(slider->Slider()->styleSheet(), "");
    slider->setGradient("stop:0 #000000, stop:1 #ffffff");
    EXPECT_TRUE(slider->Slider()->styleSheet().startsWith("QSlider::groove:horizontal"));
    // The two-label constructor gives caption "UNDEFINED" and hides the number box and the caption
    // label.
    ZyrSlider plain(&parent, "links", "rechts");
    EXPECT_EQ(plain.caption(), "UNDEFINED");
    EXPECT_TRUE(plain.SpinBox()->isHidden());
    EXPECT_TRUE(plain.CaptionLabel()->isHidden());
}

// ---------------------------------------------------------------------------------------------
// Combo box, line edit, colour element

TEST(ComboBox, RightClickNeverSelectsAndEmitsItsRow) {
    ASSERT_NE(TestApp(), nullptr);
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* combo = new GUI::CComboBox(&window, true);
    combo->addItems({"eins", "zwei", "drei", "vier"});
    row->addWidget(combo);
    window.show();
    QSignalSpy menu(combo, &GUI::CComboBox::SigContextMenu);
    QSignalSpy closed(combo, &GUI::CComboBox::SigListClosed);
    combo->showPopup();
    EXPECT_TRUE(combo->IsPopupOpen());
    QAbstractItemView* view = combo->view();
    const QPoint item = view->visualRect(combo->model()->index(2, 0)).center();
    // A right click inside the open list must not change the current item.
    SendMouse(view->viewport(), QEvent::MouseButtonPress, item, Qt::RightButton);
    SendMouse(view->viewport(), QEvent::MouseButtonRelease, item, Qt::RightButton);
    EXPECT_EQ(combo->currentIndex(), 0);
    QContextMenuEvent context(QContextMenuEvent::Mouse, item, view->viewport()->mapToGlobal(item));
    // The context menu on the list reports the row under the pointer, here 2.
    QApplication::sendEvent(view->viewport(), &context);
    ASSERT_EQ(menu.size(), 1);
    EXPECT_EQ(menu[0][0].toInt(), 2);
    combo->hidePopup();
    EXPECT_EQ(closed.size(), 1);
    // Closing an already closed list reports nothing more.
    combo->hidePopup();
    EXPECT_EQ(closed.size(), 1);
    // The current item carries the selection colour, the others nothing.
    combo->setCurrentIndex(1);
    // Selecting item 1 gives it a foreground colour, and item 0 has no foreground data.
    EXPECT_TRUE(combo->itemData(1, Qt::ForegroundRole).isValid());
    EXPECT_FALSE(combo->itemData(0, Qt::ForegroundRole).isValid());
}

TEST(ComboBox, WheelOnlyWithFocusAndArrowKeyLock) {
    ASSERT_NE(TestApp(), nullptr);
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* combo = new GUI::CComboBox(&window);
    auto* other = new QPushButton("x", &window);
    combo->addItems({"a", "b", "c"});
    row->addWidget(combo);
    row->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    // The combo box does not have focus, so the wheel must leave row 0.
    SendWheel(combo);
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setFocus();
    SendWheel(combo);
    EXPECT_EQ(combo->currentIndex(), 1);
    // With the arrow keys off, Down and Up change nothing. Once on, Down moves to the next row.
    combo->SetArrowKeysEnabled(false);
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->SetArrowKeysEnabled(true);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 2);
}

TEST(ComboBox, UnselectableItemsAreItalicAndDataSelects) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::CComboBox combo;
    combo.addItem("a", "alpha");
    combo.addItem("b", "beta");
    combo.addItem("c", "gamma");
    EXPECT_EQ(combo.CountSelectableItems(), 3);
    // An unselectable item is shown in italics and not counted. An index past the end is ignored.
    combo.SetItemSelectable(1, false);
    combo.SetItemSelectable(9, false);  // ignored
    EXPECT_EQ(combo.CountSelectableItems(), 2);
    EXPECT_TRUE(combo.itemData(1, Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(combo.itemData(0, Qt::FontRole).isValid());
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    // The second argument silences the change. Matching is exact, so "Gamma" finds nothing, and a
    // non-silent match emits currentIndexChanged.
    combo.SelectByData("gamma", true);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(changed.size(), 0);
    combo.SelectByData("Gamma", false);  // case-sensitive: nothing
    EXPECT_EQ(combo.currentIndex(), 2);
    combo.SelectByData("alpha", false);
    EXPECT_EQ(changed.size(), 1);
}

TEST(LineEdit, ClearButtonLifecycle) {
    ASSERT_NE(TestApp(), nullptr);
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    // Mode 1 with an icon name builds the clear button. Mode 0 with no name builds neither a
    // button nor a layout.
    auto* edit = new GUI::CLineEdit(1, "LineeditClear", &window);
    row->addWidget(edit);
    window.show();
    ASSERT_NE(edit->ClearButton(), nullptr);
    // The button is hidden while the field is empty and appears once there is text.
    EXPECT_FALSE(edit->ClearButton()->isVisible());
    QTest::keyClicks(edit, "abc");
    EXPECT_TRUE(edit->ClearButton()->isVisible());
    EXPECT_TRUE(edit->ClearButton()->isEnabled());
    // Clicking it empties the field and hides it again. The padding on both sides keeps the text
    // away from the button.
    QTest::mouseClick(edit->ClearButton(), Qt::LeftButton);
    EXPECT_EQ(edit->text(), "");
    EXPECT_FALSE(edit->ClearButton()->isVisible());
    EXPECT_TRUE(edit->styleSheet().contains("padding-right"));
    EXPECT_TRUE(edit->styleSheet().contains("padding-left"));
    GUI::CLineEdit plain(0, QString());
    EXPECT_EQ(plain.ClearButton(), nullptr);
    EXPECT_EQ(plain.layout(), nullptr);
}

TEST(LineEdit, ReturnNeverClosesADialogAndTabEmits) {
    ASSERT_NE(TestApp(), nullptr);
    QDialog dialog;
    auto* column = new QVBoxLayout(&dialog);
    auto* edit = new GUI::CLineEdit(1, QString(), &dialog);
    auto* next = new QPushButton("next", &dialog);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    column->addWidget(edit);
    column->addWidget(next);
    column->addWidget(ok);
    QSignalSpy finished(edit, &GUI::CLineEdit::SigEditingFinished);
    bool stillOpen = false;
    int afterReturn = -1, afterTab = -1;
    WhenModal([&](QWidget*) {
        QApplication::setActiveWindow(&dialog);
        edit->setFocus();
        QTest::keyClicks(edit, "name");
        // Return reports the end of editing once and must not reach the default OK button, which
        // would close the dialog.
        QTest::keyClick(edit, Qt::Key_Return);
        stillOpen = dialog.isVisible();
        afterReturn = int(finished.size());
        QTest::keyClick(edit, Qt::Key_Tab);
        afterTab = int(finished.size());
        dialog.reject();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(afterReturn, 1);
    // Tab must add at least one more report. The check allows more than one.
    EXPECT_GE(afterTab, 2);
}

TEST(ColorElement, DisabledShowsBlackAndKeepsItsColour) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::CColorElement element(0, true);
    // The element built with mode 0 shows the three channels of the colour in its components.
    element.SetColor(QColor(200, 100, 50));
    EXPECT_EQ(element.Component(0)->value(), 200);
    EXPECT_EQ(element.Component(1)->value(), 100);
    EXPECT_EQ(element.Component(2)->value(), 50);
    EXPECT_EQ(element.FieldColor(), QColor(200, 100, 50));
    // While disabled, the field shows black but Color() still gives the stored colour. Re-enabling
    // shows it again.
    element.setEnabled(false);
    EXPECT_EQ(element.FieldColor(), QColor(0, 0, 0));
    EXPECT_EQ(element.Color(), QColor(200, 100, 50));
    element.setEnabled(true);
    EXPECT_EQ(element.FieldColor(), QColor(200, 100, 50));
    // Editing a component composes the colour and reports it.
    QSignalSpy changed(&element, &GUI::CColorElement::SigValueChanged);
    // Changing one component rebuilds the colour from all components and reports it once.
    element.Component(1)->setValue(10);
    EXPECT_EQ(element.Color(), QColor(200, 10, 50));
    EXPECT_EQ(changed.size(), 1);

    GUI::CColorElement hsl(1, false);
    // Qt gives a grey the hue -1, and the first component shows 0 instead.
    hsl.SetColor(QColor(128, 128, 128));  // a grey: hue -1 shows 0
    EXPECT_EQ(hsl.Component(0)->value(), 0);
    EXPECT_EQ(hsl.Component(2)->value(), 128);
    // Passing false leaves out the colour field.
    EXPECT_EQ(hsl.FieldLabel(), nullptr);
    hsl.SetReadOnly(true);
    EXPECT_TRUE(hsl.Component(1)->isReadOnly());
    // Mode 2 with a size has no components, only a field label of exactly that size.
    GUI::CColorElement field(2, QSize(30, 10));
    EXPECT_EQ(field.Component(0), nullptr);
    ASSERT_NE(field.FieldLabel(), nullptr);
    EXPECT_EQ(field.FieldLabel()->size(), QSize(30, 10));
}

}  // namespace

// The program's icons are drawn once: asking again gives the same icon (same cache key), so a
// window setting its mark after every job hands the window system nothing new.
TEST(AppIcons, DrawnOncePerName) {
    const QIcon first = AppIcon("Quietra");
    ASSERT_FALSE(first.isNull());
    // Each icon holds five sizes.
    EXPECT_EQ(first.availableSizes().size(), 5);
    EXPECT_EQ(AppIcon("Quietra").cacheKey(), first.cacheKey());
    EXPECT_NE(AppIcon("ProgressWait").cacheKey(), first.cacheKey());
    // An unknown name gives a null icon rather than a placeholder.
    EXPECT_TRUE(AppIcon("NoSuchIcon").isNull());
}
