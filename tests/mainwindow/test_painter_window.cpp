// The selective painter window in the main window on a real photograph: it opens on the chain's
// result, a stroke in the brightening slot is recalculated as a job of the window's runner and
// brightens the painted place, and closing keeps the mask for the next opening.
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "common/SamplePhotos.h"
#include "mainwindow/WorkerJobs.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/MaskControls.h"
#include "painter/panels/PaintControls.h"
#include "painter/window/SelectivePainter.h"
#include "painterwindow/PainterScript.h"

namespace {

double MeanOf(const std::vector<uint16_t>& rgb, int w, QRect area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (int c = 0; c < 3; ++c) sum += rgb[(size_t(y) * w + x) * 3 + c];
    return sum / (3.0 * area.width() * area.height());
}

}  // namespace

TEST(MainWindowPainter, StrokeOnAPhotographRecalculatesAsAWindowJob) {
    const std::string photo = quietra_test::SamplePhoto("astronaut.png");
    if (photo.empty()) GTEST_SKIP() << "sample photographs not installed";
    SWindowFixture f;
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.show();
    w.loadImage(QString::fromStdString(photo), true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    auto* painter = dynamic_cast<CSelectivePainter*>(w.Parts().selectivePainter);
    ASSERT_NE(painter, nullptr);
    const SImageRef result = w.GetResultImage();
    ASSERT_NE(result.pixels, nullptr);

    ASSERT_TRUE(painter->Init(63));
    painter->show();
    QComboBox* rows = painter->MaskControls()->SubTypeSelector();
    rows->setCurrentIndex(rows->findData(2));  // brighten
    painter->PaintControls()->EditButton(0)->click();
    CSePa_Image* view = painter->View();
    const QRect r = view->Geometry().rectImage;
    const QPoint from(r.left() + r.width() / 4, r.top() + r.height() / 2);
    SePaSend(view, QEvent::MouseButtonPress, Qt::LeftButton, from, Qt::LeftButton);
    for (int i = 1; i <= 20; ++i) SePaSend(view, QEvent::MouseMove, Qt::NoButton, from + QPoint(4 * i, 0), Qt::LeftButton);
    SePaSend(view, QEvent::MouseButtonRelease, Qt::LeftButton, from + QPoint(80, 0), Qt::NoButton);
    // The whole-picture recalculation runs as a job of the window's runner.
    EXPECT_TRUE(painter->Jobs()->IsBusy());
    EXPECT_TRUE(w.Jobs().IsBusy());
    w.Jobs().WaitIdle();
    QApplication::processEvents();
    EXPECT_FALSE(painter->Jobs()->IsBusy());

    // Along the stroke the painted result is brighter than the chain's result; far away equal.
    const CSePa_Painter& p = painter->Model()->Painter();
    ASSERT_EQ(p.ResultWidth(), result.width);
    const std::vector<uint16_t> before(result.pixels, result.pixels + size_t(result.width) * result.height * 3);
    const QPoint a = view->MapToImage(from + QPoint(40, 0));
    const QRect stroke(a - QPoint(3, 3), QSize(7, 7));
    EXPECT_GT(MeanOf(p.Result(), result.width, stroke), 1.01 * MeanOf(before, result.width, stroke));
    const QRect far(QPoint(result.width - 20, 5), QSize(10, 10));
    EXPECT_DOUBLE_EQ(MeanOf(p.Result(), result.width, far), MeanOf(before, result.width, far));
    painter->close();

    // Kept for the next opening.
    const CSePa_MaskDescription slot{eMK_Standard, 2};
    EXPECT_TRUE(painter->Model()->Masks().GetBufferParam(slot).bOccupied);
    ASSERT_TRUE(painter->Init(63));
    EXPECT_TRUE(painter->Model()->Masks().GetBufferParam(slot).bActive);
    painter->close();
}
