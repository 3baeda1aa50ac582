// The main window's selective painter: the factory gives the painter window, and the geometry
// and clear calls reach the painter model's masks.
#include <gtest/gtest.h>

#include <QApplication>

#include "mainwindow/StandIns.h"
#include "painter/model/PainterModel.h"
#include "painter/window/SelectivePainter.h"

namespace {
QApplication& App() {
    static int argc = 1;
    static char name[] = "test_painterpart";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}
}  // namespace

TEST(PainterPart, TheWindowsCallsReachTheMasks) {
    App();
    CWindowFactory factory;
    ISelectivePainter* part = factory.CreateSelectivePainter(nullptr);
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(part->IsBuilt());
    EXPECT_NE(dynamic_cast<CSelectivePainter*>(part->Widget()), nullptr);
    CSePa_PainterModel* model = part->Model();
    ASSERT_NE(model, nullptr);
    SSePa_PainterState& st = model->State();
    model->Masks().tCreateMasks(QSize(6, 4));
    const int slot = CSePa_MaskDescription::sSlotNumber(eMK_Standard, 2);
    st.masks[slot][1] = 500;  // (1, 0)
    st.maskParams[slot].bOccupied = true;
    part->RotateLeft();  // (1, 0) -> (0, 4): turned left, pixel (x, y) comes from (5 - y, x)
    EXPECT_EQ(st.maskSize, QSize(4, 6));
    EXPECT_EQ(st.masks[slot][4 * 4 + 0], 500);
    part->Mirror();
    EXPECT_EQ(st.masks[slot][4 * 4 + 3], 500);
    part->Flip();
    EXPECT_EQ(st.masks[slot][1 * 4 + 3], 500);
    part->RotateRight();  // (3, 1) -> (4, 3): pixel (x, y) comes from (y, 5 - x)
    EXPECT_EQ(st.maskSize, QSize(6, 4));
    EXPECT_EQ(st.masks[slot][3 * 6 + 4], 500);
    part->Crop(1, 0, 5, 4);  // right and bottom exclusive: (4, 3) -> (3, 3)
    EXPECT_EQ(st.maskSize, QSize(4, 4));
    EXPECT_EQ(st.masks[slot][3 * 4 + 3], 500);
    part->Clear();
    EXPECT_FALSE(st.HasMasks());
    EXPECT_FALSE(st.maskParams[slot].bOccupied);
    delete part->Widget();
}
