// The geometry painter as the window's dialog: it edits a geometry picker of the chain editor,
// each finished change lands in the picker's 256 values and runs the caller's notification,
// and a project reset closes it with a false answer.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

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
