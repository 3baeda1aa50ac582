// The picture-button pickers: a click gives the button's index from 0 and closes; any other
// way of closing gives -1; every showing starts without a choice.
#include <gtest/gtest.h>

#include "OptionsTestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "engine/core/EngineStartup.h"
#include "presets/pickers/PickerPictures.h"
#include "presets/pickers/PictureButtonPicker.h"
#include <QSignalSpy>
#include <QTest>

namespace {

// Runs the picker modally; `act` runs once its event loop is up.
int RunModal(ZyrPictureButtonPicker& picker, const std::function<void()>& act) {
    QTimer::singleShot(0, &picker, act);
    picker.exec();
    return picker.SelectedIndex();
}

}  // namespace

TEST(Pickers, LayoutsOfTheThree) {
    App();
    ZyrGradientWindow gradient(nullptr);
    ZyrGrainDefaultWindow grain(nullptr);
    ZyrTMStyleWindow style(nullptr);
    EXPECT_EQ(gradient.ButtonCount(), 56);
    EXPECT_EQ(gradient.RowSizes(), std::vector<int>(7, 8));
    EXPECT_EQ(gradient.Button(0)->size(), QSize(72, 72));
    ASSERT_NE(gradient.CloseButton(), nullptr);
    EXPECT_EQ(grain.RowSizes(), std::vector<int>{2});
    EXPECT_EQ(grain.Button(1)->size(), QSize(504, 384));
    EXPECT_EQ(grain.CloseButton(), nullptr);
    EXPECT_EQ(style.RowSizes(), (std::vector<int>{3, 2}));
    EXPECT_EQ(style.Button(4)->size(), QSize(370, 250));
    EXPECT_EQ(gradient.windowTitle(), "Select a Gradient Preset");
}

TEST(Pickers, ClickGivesTheIndexOtherClosesGiveMinusOne) {
    App();
    ZyrGradientWindow gradient(nullptr);
    EXPECT_EQ(gradient.SelectedIndex(), -1);
    EXPECT_EQ(RunModal(gradient, [&] { gradient.Button(0)->click(); }), 0);
    EXPECT_EQ(RunModal(gradient, [&] { gradient.Button(55)->click(); }), 55);
    // Shown again: the last choice is cleared; the close button, Escape and the window's
    // close leave -1.
    EXPECT_EQ(RunModal(gradient, [&] { gradient.CloseButton()->click(); }), -1);
    EXPECT_EQ(RunModal(gradient, [&] {
                  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                  QApplication::sendEvent(&gradient, &escape);
              }),
              -1);
    EXPECT_EQ(RunModal(gradient, [&] { gradient.close(); }), -1);

    ZyrGrainDefaultWindow grain(nullptr);
    EXPECT_EQ(RunModal(grain, [&] { grain.Button(0)->click(); }), 0);  // grain off
    EXPECT_EQ(RunModal(grain, [&] { grain.Button(1)->click(); }), 1);  // grain on
    ZyrTMStyleWindow style(nullptr);
    EXPECT_EQ(RunModal(style, [&] { style.Button(3)->click(); }), 3);
    EXPECT_EQ(RunModal(style, [&] { style.reject(); }), -1);
}

// The grain-default pictures are drawn on a worker once the window is first shown; until then
// the buttons keep their placeholder, afterwards each shows the operator's picture.
TEST(Pickers, GrainPicturesArriveFromTheWorker) {
    App();
    MP_UI_InitEngine("", 2);
    ZyrGrainDefaultWindow grain(nullptr);
    EXPECT_FALSE(grain.PicturesDrawn());
    const qint64 placeholder = grain.Button(1)->icon().cacheKey();
    QSignalSpy drawn(&grain, &ZyrPictureButtonPicker::picturesDrawn);
    grain.StartDrawing();
    ASSERT_TRUE(QTest::qWaitFor([&] { return grain.PicturesDrawn(); }, 10000));
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_NE(grain.Button(1)->icon().cacheKey(), placeholder);
    const QImage shown = grain.Button(1)->icon().pixmap(QSize(480, 360)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = GrainDefaultPicture(1, QSize(480, 360));
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(shown.pixel(240, 180), expected.pixel(240, 180));
    EXPECT_EQ(shown.pixel(10, 300), expected.pixel(10, 300));
}
