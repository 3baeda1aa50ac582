// Timings of the selective painter's composite page on a 24-megapixel picture (a photograph
// scaled up): a 24 MP JPEG read into a composite slot (click to stored picture), beside libvips'
// `vips resize` of the same file in the same run, and a composite slider change to the updated
// display with one and with four composite slots in use. Run under xvfb-run.
//   painter_composite_timing PICTURE JPEG
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/widgets/Sliders.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "painter/model/ImageContainer.h"
#include "painter/model/MaskContainer.h"
#include "painter/panels/CompositePage.h"
#include "painter/panels/MaskControls.h"
#include "painter/window/SelectivePainter.h"
#include "../PainterScript.h"

namespace {

double Ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

void WaitJobs(CSelectivePainter& w) {
    while (w.Jobs()->IsBusy() || w.MaskControls()->CompositePage()->IsLoading())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
}

// Composite slot `slot`: a band painted at full strength (so the slot is active), then the JPEG.
double FillSlot(CSelectivePainter& w, int slot, const QString& jpeg) {
    QComboBox* rows = w.MaskControls()->SubTypeSelector();
    rows->setCurrentIndex(rows->findData(slot));
    CSePa_MaskContainer& masks = w.Model()->Masks();
    uint16_t* m = masks.SelectedMask();
    const QSize size = w.Model()->Images().Size();
    for (int y = size.height() / 4; y < size.height() * 3 / 4; ++y)
        std::fill(m + size_t(y) * size.width() + size.width() / 8 * slot, m + size_t(y) * size.width() + size.width() / 8 * (slot + 4), 65535);
    masks.MarkSelectedMaskPainted(SSePa_BrushArea());
    w.OnUpdate(1);
    WaitJobs(w);
    QElapsedTimer t;
    t.start();
    w.MaskControls()->CompositePage()->ImageButton()->click();
    WaitJobs(w);
    (void)jpeg;
    return Ms(t);
}

double SliderChange(CSelectivePainter& w, int value) {
    QElapsedTimer t;
    t.start();
    w.MaskControls()->CompositePage()->Slider(CSePa_CompositePage::eLuminance)->SetValue(value, false);
    WaitJobs(w);
    return Ms(t);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) return 2;
    MP_UI_InitEngine(nullptr, 8);
    MP_UI_SetLogOutput(0);
    qSetMessagePattern("%{if-critical}%{message}%{endif}");
    SSePaDemoPicture picture;
    if (!picture.Load(QString::fromLocal8Bit(argv[1]), QSize(6000, 4000))) return 1;
    const QString jpeg = QString::fromLocal8Bit(argv[2]);
    SSePa_WindowServices services = picture.Services();
    services.selectImageFile = [jpeg] { return jpeg; };
    CSelectivePainter w(nullptr, services);

    QTimer::singleShot(100, &w, [&] {
        w.MaskControls()->TypeButton(1)->click();
        QApplication::processEvents();
        const double load = FillSlot(w, 0, jpeg);
        QTemporaryDir dir;
        QElapsedTimer vips;
        vips.start();
        const int rc = QProcess::execute("vips", {"resize", jpeg, dir.filePath("out.v"), "0.999"});
        const double vipsMs = Ms(vips);
        std::printf("24 MP JPEG into a composite slot (click to stored picture): %.0f ms; vips resize of the same file: %.0f ms (rc %d)\n",
                    load, vipsMs, rc);
        double one[3], four[3];
        for (int i = 0; i < 3; ++i) one[i] = SliderChange(w, 30 + 10 * i);
        for (int slot = 1; slot < 4; ++slot) FillSlot(w, slot, jpeg);
        for (int i = 0; i < 3; ++i) four[i] = SliderChange(w, 30 + 10 * i);
        std::printf("composite slider change to updated display, 1 slot: %.0f / %.0f / %.0f ms\n", one[0], one[1], one[2]);
        std::printf("composite slider change to updated display, 4 slots: %.0f / %.0f / %.0f ms\n", four[0], four[1], four[2]);
        w.CloseButton()->click();
    });
    w.Show(63);
    return 0;
}
