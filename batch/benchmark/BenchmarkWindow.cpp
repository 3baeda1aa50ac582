/*
 * Runs a timed image-processing benchmark and shows its progress. Each show of the window starts a
 * run: it resets the timing and per-phase totals and starts a timer whose slot, calcView, copies a
 * square window of the test picture at the current pan into the shared 16-bit work buffer, picks
 * the phase from the elapsed time and hands the work to the startJob hook. The job's completion,
 * run through the same hook, calls FrameDone. FrameDone turns the work buffer into the RGB32 view,
 * shows it in the speedometer label, steps the pan, adds the frame to its phase's totals and
 * rebuilds the HTML report. m_frameRunning keeps at most one frame in flight, and m_run drops
 * completions that belong to an earlier show.
 */
#include "batch/benchmark/BenchmarkWindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <cstring>

#include "app/widgets/Editors.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/View.h"
#include "pipeline/chain/KernelRunner.h"

namespace {

// The report's star images are drawn by code and served under the names the report uses
// (":/images/StarNNN.png" reaches here as "qrc:/images/StarNNN.png").
class CReportBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // Only image requests whose path is exactly "/images/Star", three characters and ".png" (12 +
    // 3 + 4 = 19 characters) get a drawn picture; "/images/Star042.png" yields StarPicture(42).
    // Any other request goes to the base loader.
    QVariant loadResource(int type, const QUrl& name) override {
        const QString path = name.path();
        if (type == QTextDocument::ImageResource && path.startsWith(QLatin1String("/images/Star")) &&
            path.endsWith(QLatin1String(".png")) && path.size() == 19)
            return Benchmark::StarPicture(path.mid(12, 3).toInt());
        return QTextBrowser::loadResource(type, name);
    }
};

// Wraps tooltip text in a heading paragraph followed by an empty paragraph, so every tooltip of
// the window has the same rich-text look.
QString Tooltip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Speedometer

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent), m_DialImage(Benchmark::DialPicture()) {
    setMouseTracking(false);
}

// First draws the processed frame with Source composition, so it replaces whatever was there. Then
// it draws the dial at (4, 4) over the top-left corner and the needle on top of the dial. The
// needle angle is eased only here, so the needle moves only when the label repaints, which each
// setPixmap call in FrameDone causes.
void benchmarkQLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    if (!shown.isNull()) painter.drawPixmap(rect(), shown, shown.rect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(4, 4, m_DialImage);
    // The target is recomputed from the last frame time on every paint, and the shown angle takes
    // one easing step toward it.
    m_fTargetAngle = Benchmark::NeedleTarget(m_fFrameMs);
    m_fNeedleAngle = Benchmark::EaseNeedle(m_fNeedleAngle, m_fTargetAngle);
    painter.setPen(QPen(QColor(16, 16, 16, 255), 1, Qt::SolidLine));
    painter.setBrush(QBrush(Benchmark::NeedleColour(m_fNeedleAngle), Qt::SolidPattern));
    // Moves the origin to the dial's centre, adding the 4-pixel offset the dial was drawn at, so
    // the rotation turns the needle about that centre.
    painter.translate(m_DialImage.width() / 2 + 4, m_DialImage.height() / 2 + 4);
    painter.rotate(m_fNeedleAngle);
    // At angle 0 the tip points straight up, 26 pixels from the centre, and the tail notch sits
    // between the two back corners.
    const QPointF needle[4] = {{0, -26}, {-5, 10}, {0, 5}, {5, 10}};
    painter.drawPolygon(needle, 4, Qt::OddEvenFill);
}

// ---------------------------------------------------------------------------------------------
// Window

ZyrBenchmarkWindow::ZyrBenchmarkWindow(QWidget* parent, SHooks hooks) : ZyrInfoDialog(parent), m_hooks(std::move(hooks)) {
    // Missing hooks get defaults: a CPU kernel runner, a startJob that runs the work and then its
    // completion at once on the calling thread, and a steady clock in milliseconds.
    if (!m_hooks.runner) m_hooks.runner = std::make_shared<CCpuKernelRunner>();
    if (!m_hooks.startJob)
        m_hooks.startJob = [](std::function<void()> work, std::function<void()> done) {
            // With this default the completion runs before calcView returns, so m_frameRunning is
            // false again within the same call.
            work();
            done();
        };
    if (!m_hooks.clockMs)
        m_hooks.clockMs = [] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    setWindowTitle(tr("Benchmark Window Title"));

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pTextSizeComboBox = new GUI::CComboBox(this);
    m_pTextSizeComboBox->setFixedSize(450, 24);
    m_pTextSizeComboBox->setToolTip(Tooltip(tr("tooltip BenchnarkWindow TextSize Combobox")));
    m_pTextSizeComboBox->addItems({tr("textgröße: klein"), tr("textgröße: normal"), tr("textgröße: groß"),
                                   tr("textgröße: sehr groß")});
    // The second entry is the starting text size; changing it rebuilds the report at once through
    // textSizeComboBoxChanged.
    m_pTextSizeComboBox->setCurrentIndex(1);
    connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this, &ZyrBenchmarkWindow::textSizeComboBoxChanged);
    column->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* row = new QHBoxLayout;
    m_pSpeedometer = new benchmarkQLabel(this);
    m_pSpeedometer->setScaledContents(true);
    m_pSpeedometer->setFixedSize(Benchmark::kView, Benchmark::kView);
    m_pReportBrowser = new CReportBrowser(this);
    m_pReportBrowser->setReadOnly(true);
    m_pReportBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pReportBrowser->setOpenExternalLinks(true);
    m_pReportBrowser->setFixedSize(450, Benchmark::kView);
    row->addWidget(m_pSpeedometer);
    row->addWidget(m_pReportBrowser);
    column->addLayout(row);

    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(76, 34);
    m_pExitButton->setToolTip(Tooltip(tr("tooltip BenchnarkWindow verlassen")));
    // Without auto-default, pressing Enter in the dialog does not trigger the exit button.
    m_pExitButton->setAutoDefault(false);
    connect(m_pExitButton, &QPushButton::clicked, this, &ZyrBenchmarkWindow::exitClicked);
    column->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    MainLayout()->addLayout(column);

    // The work and view blocks live as long as the window; without them frames do nothing.
    try {
        // The work buffer holds three 16-bit channels per pixel and is shared with each frame's
        // job. The view buffer holds one 32-bit pixel per pixel.
        m_pWorkImage = std::make_shared<std::vector<uint16_t>>(size_t(Benchmark::kView) * Benchmark::kView * 3);
        m_pViewImage.resize(size_t(Benchmark::kView) * Benchmark::kView);
    } catch (const std::bad_alloc&) {
        // If either allocation fails, both buffers are emptied. calcView then returns at its first
        // check on every tick, so no frame is ever run.
        m_pWorkImage.reset();
        m_pViewImage.clear();
    }
    m_strReport.clear();
}

ZyrBenchmarkWindow::~ZyrBenchmarkWindow() = default;

void ZyrBenchmarkWindow::showEvent(QShowEvent* event) {
    // The test picture is made once and kept across later shows.
    if (m_SourceImage.isNull()) m_SourceImage = Benchmark::TestPicture();
    // Raising the run counter makes any completion still pending from an earlier show drop its
    // result.
    ++m_run;
    // Cleared so the new run's first tick can start a frame even if the earlier run's job has not
    // reported back.
    m_frameRunning = false;
    m_dStartStamp = m_hooks.clockMs();
    m_dElapsedMs = 0.0;
    m_phases = {};
    m_resultShown = false;
    m_fPanX = m_fPanTarget = 0.0f;
    // Starts the first frame immediately instead of waiting for the first timer tick, then shows
    // the report for zero elapsed time.
    calcView();
    BuildReport();
    m_fTimerInterval = 1.0f;
    // Replaces the timer of an earlier show; deleting a null pointer on the first show does
    // nothing.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &ZyrBenchmarkWindow::calcView);
    // A 1 ms interval makes the timer fire as often as the event loop allows. Ticks that arrive
    // while a frame is still in flight are skipped by calcView's guard.
    m_pFrameTimer->start(int(m_fTimerInterval));
    QDialog::showEvent(event);
}

void ZyrBenchmarkWindow::done(int r) {
    // The timer is deleted and nulled, so IsRunning turns false and no further frames are started.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    QDialog::done(r);
}

void ZyrBenchmarkWindow::exitClicked() {
    m_pSpeedometer->ResetNeedle();
    close();
}

// The index is ignored; BuildReport reads the combo box's current index itself.
void ZyrBenchmarkWindow::textSizeComboBoxChanged(int) { BuildReport(); }

void ZyrBenchmarkWindow::calcView() {
    if (m_frameRunning || !m_pWorkImage || m_pViewImage.empty() || m_SourceImage.isNull()) return;
    // The window of the test picture at the pan, widened to 16 bits (c x 256).
    const int left = std::clamp(int(m_fPanX), 0, Benchmark::kPictureWidth - Benchmark::kView);
    uint16_t* work = m_pWorkImage->data();
    for (int y = 0; y < Benchmark::kView; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(m_SourceImage.constScanLine(y)) + left;
        uint16_t* out = work + size_t(y) * Benchmark::kView * 3;
        for (int x = 0; x < Benchmark::kView; ++x) {
            // Each 8-bit channel goes into the high byte, so 200 becomes 51200 (200 × 256).
            out[3 * x] = uint16_t(qRed(source[x]) << 8);
            out[3 * x + 1] = uint16_t(qGreen(source[x]) << 8);
            out[3 * x + 2] = uint16_t(qBlue(source[x]) << 8);
        }
    }
    const double t = m_hooks.clockMs() - m_dStartStamp;
    m_dElapsedMs = t;
    const int phase = Benchmark::PhaseAt(t);
    // Phases 1 to kPhases set the pan target. In phase 6 both the pan and its target are set
    // straight from the time, so StepPan has no distance to ease over. Any other phase leaves the
    // target unchanged.
    if (phase >= 1 && phase <= Benchmark::kPhases) m_fPanTarget = Benchmark::PanTarget(phase);
    if (phase == 6) m_fPanX = m_fPanTarget = Benchmark::FreeRunPan(t);
    m_frameRunning = true;
    // The frame time is shared through a heap cell because the work writes it and the completion
    // reads it later, possibly on another thread.
    auto frameMs = std::make_shared<float>(0.0f);
    m_hooks.startJob(
        [image = m_pWorkImage, runner = m_hooks.runner, clock = m_hooks.clockMs, phase, t, frameMs] {
            const Benchmark::CEngineSettingsScope settings;
            // Only the RunPhase call is timed; the copy from the picture above is not part of the
            // frame time.
            const double stamp = clock();
            Benchmark::RunPhase(phase, t, *runner, image->data());
            *frameMs = float(clock() - stamp);
        },
        [self = QPointer<ZyrBenchmarkWindow>(this), run = m_run, phase, t, frameMs] {
            // The result is dropped when the window is gone or has been shown again since this
            // frame started; in that case the new run's m_frameRunning is left alone.
            if (!self || run != self->m_run) return;
            self->m_frameRunning = false;
            self->FrameDone(phase, t, *frameMs);
        });
}

void ZyrBenchmarkWindow::FrameDone(int phase, double t, float frameMs) {
    MP_UI_CalcBenchmarkView(Benchmark::kView, Benchmark::kView, Benchmark::kView, Benchmark::kView, Benchmark::kView, 0,
                            0, Benchmark::kView, Benchmark::kView, m_pWorkImage->data(), m_pViewImage.data());
    // This QImage wraps the view buffer without copying, with a stride of 4 bytes per pixel.
    // QPixmap::fromImage makes its own copy, so the next frame may overwrite the buffer.
    const QImage view(reinterpret_cast<const uchar*>(m_pViewImage.data()), Benchmark::kView, Benchmark::kView,
                      Benchmark::kView * 4, QImage::Format_RGB32);
    m_pSpeedometer->setPixmap(QPixmap::fromImage(view));
    // The pan moves toward its target by a step based on how long this frame took.
    m_fPanX = Benchmark::StepPan(m_fPanX, m_fPanTarget, frameMs);
    if (phase >= 1 && phase <= Benchmark::kPhases) {
        // Totals are indexed by phase - 1, so phase 1 uses slot 0.
        m_phases[size_t(phase - 1)].frames += 1.0f;
        m_phases[size_t(phase - 1)].ms += frameMs;
    }
    // The report follows the frames until shortly after 25 s; a machine whose frames are too slow
    // to start one in that quarter second still gets the result with its first frame after 25 s.
    if (t < Benchmark::kReportUntilMs || (t > Benchmark::kFreeRunMs && !m_resultShown)) BuildReport();
    // The speedometer only stores the time; the needle takes it up on its next paint.
    m_pSpeedometer->SetFrameMs(frameMs);
}

void ZyrBenchmarkWindow::BuildReport() {
    Benchmark::SReport report;
    // Text size 0 is used whenever the combo box does not exist.
    report.textSize = m_pTextSizeComboBox ? m_pTextSizeComboBox->currentIndex() : 0;
    report.t = m_dElapsedMs;
    report.phases = m_phases;
    report.title = QCoreApplication::translate("Program", "VERSION_NAME QUIETRA") + " " +
                   QCoreApplication::translate("Program", "EDITION_NAME QUIETRA") + " - V3.32.03498";
    // The device text replaces the logical core count only when it is non-empty and the calc mode
    // is 3.
    const bool device = !m_hooks.deviceText.isEmpty() && MP_UI_GetCalcMode() == 3;
    report.systemLine = m_hooks.systemText +
                        (device ? " - " + m_hooks.deviceText : tr(" - %1 logical cores").arg(MP_UI_GetThreadCount()));
    report.dateLine = QDate::currentDate().toString(QStringLiteral("dd.MMMM yyyy")) + " - " +
                      QTime::currentTime().toString(Qt::TextDate);
    m_strReport = Benchmark::BuildReport(report);
    // Records that the shown report now covers a time past kFreeRunMs, which stops FrameDone's
    // late rebuild.
    if (report.t > Benchmark::kFreeRunMs) m_resultShown = true;
    m_pReportBrowser->setHtml(m_strReport);
}
