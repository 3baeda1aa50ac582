/*
 * Runs the developing of each label's picture on one worker thread at a time and shows the result.
 * Update or UpdateSteps mark a label pending and start the spinner timers. Calculate sizes the
 * label's buffer and builds a request, and StartCalculation enters the busy state and starts the
 * worker. OnCalcFinished, queued back to the GUI thread, frees the worker, converts the 16-bit
 * target through the shared display buffer and sets the pixmap. The running worker and the display
 * buffer are file-wide and shared by every label, so any Calculate does nothing until the current
 * finish path has cleared s_pRunning.
 */
#include "raw/module/RawModuleLabel.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>
#include <new>

#include "engine/core/EngineState.h"
#include "engine/imaging/Rescale.h"
#include "engine/imaging/View.h"
#include "model/Exposure.h"
#include "model/ThreadSafePixmap.h"

namespace {
// Set by StartCalculation and cleared by OnCalcFinished or by the owning label's destructor; while
// it is non-null, every Calculate and StartCalculation returns without starting anything.
CRawModuleCalcThread* s_pRunning = nullptr;  // GUI thread only
// Reused by every conversion: the QImage that ToDisplayImage returns points into it without
// copying, so that image holds only until the next conversion; ShowImage turns it into a pixmap at
// once.
std::vector<uint32_t> s_Display;             // the display buffer of every label

// The precondition that Develop is promised: both pictures are valid and of one size. A full-size
// calculation whose picture has zero width gets an invalid target, and the worker then reports
// that nothing was developed.
bool Matching(const SRawModuleCalcRequest& r) {
    return r.source.IsValid() && r.target.IsValid() && r.source.width == r.target.width &&
           r.source.height == r.target.height;
}
}  // namespace

CRawModuleCalcThread::CRawModuleCalcThread(QObject* parent, const SRawModuleCalcRequest& request,
                                           IRawModulePipeline* pipeline)
    : QThread(parent), m_Request(request), m_pPipeline(pipeline) {}

void CRawModuleCalcThread::run() {
    // Short-circuits, so Develop is never called without a pipeline or with a mismatched request;
    // the result is published for OnCalcFinished.
    const bool developed = m_pPipeline && Matching(m_Request) && m_pPipeline->Develop(m_Request);
    m_bDeveloped.store(developed, std::memory_order_release);
}

CRawModuleLabel::CRawModuleLabel(QWidget* parent, bool small, IRawModulePipeline* pipeline, IRawModuleBusy* busy)
    : QLabel(parent), m_bSmall(small), m_pPipeline(pipeline), m_pBusy(busy) {
    // The delay timer is not connected to anything: OnProgressTimeout only asks whether it is
    // still running, so the spinner appears once the delay has passed since the recalculation
    // began.
    m_pDelayTimer = new QTimer(this);
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(500);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setSingleShot(true);
    m_pProgressTimer->setInterval(100);
    connect(m_pProgressTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel() {
    // A worker still reading this label's pictures is waited for; its finish path never runs.
    if (s_pRunning && s_pRunning->parent() == this) {
        // Blocks the GUI thread until run() returns, so the worker is done before the label goes;
        // the busy state that StartCalculation began is ended here instead.
        s_pRunning->wait();
        s_pRunning = nullptr;
        if (m_pBusy) m_pBusy->EndBusy();
    }
}

void CRawModuleLabel::SetTimerIntervals(int delayMs, int progressMs) {
    m_pDelayTimer->setInterval(delayMs);
    m_pProgressTimer->setInterval(progressMs);
}

void CRawModuleLabel::ResetCalculation() {
    m_bUpdate = m_bCalculating = m_bShowProgress = m_bFailed = false;
    m_iExposure = -1;
    m_iProgressStep = 0;
    m_iShown = 0;
    m_Source = m_Target = SRawModuleImageRef();
    m_pDelayTimer->stop();
    m_pProgressTimer->stop();
}

CRawModuleCalcThread* CRawModuleLabel::RunningThread() { return s_pRunning; }

void CRawModuleLabel::WaitForRunningThread() {
    if (s_pRunning) s_pRunning->wait();
}

// With the default OwnerSeriesIndex of -1, Calculate returns at its range check, so this path
// calculates only for a subclass that overrides it.
void CRawModuleLabel::Update(bool recalculate, const SRawModuleData& values) {
    UpdateSteps(recalculate, OwnerSeriesIndex(), values, true);
}

// Example: a thumbnail told to recalculate while scrolled out of view stays pending with its
// timers running; a later call with recalculate false skips the repaint and calculates it once it
// is visible. The preview passes testVisible false and calculates at once.
void CRawModuleLabel::UpdateSteps(bool recalculate, int exposure, const SRawModuleData& values, bool testVisible) {
    if (recalculate) {
        m_bUpdate = true;
        m_bShowProgress = false;
        m_iProgressStep = 0;
        m_pDelayTimer->start();
        m_pProgressTimer->start();
    } else if (!m_bUpdate) {
        repaint();
    }
    if (m_bUpdate && (!testVisible || !visibleRegion().isEmpty())) Calculate(exposure, values);
}

void CRawModuleLabel::Calculate(int exposure, const SRawModuleData& values) {
    // Returning here leaves m_bUpdate set, so the label stays pending and a later update
    // calculates it once the running worker is gone.
    if (s_pRunning || !m_pPipeline || !m_pPipeline->HasSeries()) return;
    if (exposure < 0 || exposure >= m_pPipeline->ExposureCount()) return;
    const std::optional<SRawModuleExposureInfo> info = m_pPipeline->Exposure(exposure);
    if (!info) return;
    std::vector<uint16_t>& buffer = GetCalcBuffer();
    SRawModuleImageRef source, target;
    try {
        // A thumbnail shrinks the exposure's preview into its own buffer and develops it in place,
        // because source and target are the same buffer.
        if (m_bSmall) {
            const SRawModuleImageRef& p = info->preview;
            if (!p.IsValid()) return;
            int tw = 0, th = 0;
            Helper::ShrinkToThumbnail(p.width, p.height, tw, th);
            if (tw <= 0 || th <= 0) return;
            buffer.assign(size_t(tw) * size_t(th) * 3, 0);
            MP_MT_RescaleRegion(float(tw), float(th), float(tw), float(p.width), float(p.height), 0.0f, 0.0f,
                                float(p.width), float(p.height), p.pixels, buffer.data());
            source = target = SRawModuleImageRef{buffer.data(), tw, th};
        } else {
            // The full-size calculation reads the series' own picture and writes into the label's
            // buffer of the same size, with three 16-bit values per pixel; for example, 6000×4000
            // gives 72 million entries.
            source = info->full;
            if (source.width > 0 && source.height > 0)
                buffer.assign(size_t(source.width) * size_t(source.height) * 3, 0);
            target = SRawModuleImageRef{buffer.data(), source.width, source.height};
        }
    } catch (const std::bad_alloc&) {
        // Too little memory for this picture: the label stays pending, nothing is shown.
        m_bFailed = true;
        return;
    }
    m_Source = source;
    m_Target = target;
    SRawModuleCalcRequest request;
    request.source = source;
    request.target = target;
    request.values = values;
    request.series = m_pPipeline->Series();
    StartCalculation(request);
    m_iExposure = exposure;
}

bool CRawModuleLabel::StartCalculation(const SRawModuleCalcRequest& request) {
    if (s_pRunning) return false;
    // BeginBusy gets no abort target. When the dialog refuses to become busy, nothing starts and
    // the label stays pending.
    if (m_pBusy && !m_pBusy->BeginBusy(nullptr)) return false;
    m_bCalculating = true;
    // The ring in DrawSpinner reads this global progress, so it starts empty for each calculation.
    MP_UI_ResetGlobalCalculationProgress();
    s_pRunning = new CRawModuleCalcThread(this, request, m_pPipeline);
    // Queued, so OnCalcFinished runs on the GUI thread, where the pixmap may be set.
    connect(s_pRunning, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished, Qt::QueuedConnection);
    s_pRunning->start(QThread::InheritPriority);
    return true;
}

void CRawModuleLabel::OnCalcFinished() {
    auto* thread = qobject_cast<CRawModuleCalcThread*>(sender());
    // A finish signal from a thread that is no longer the running one is ignored.
    if (!thread || thread != s_pRunning) return;
    // finished is emitted from the worker thread itself, so waiting here makes sure the thread has
    // fully stopped before the delete below.
    thread->wait();
    const bool developed = thread->m_bDeveloped.load(std::memory_order_acquire);
    s_pRunning = nullptr;
    delete thread;
    m_bUpdate = m_bShowProgress = m_bCalculating = false;
    // A calculation that could not run leaves its buffer unfilled: the previous pixmap stays.
    m_bFailed = !developed;
    if (developed) {
        ShowImage(m_Target);
        m_iShown = 2;
    }
    if (m_pBusy) m_pBusy->EndBusy();
    emit SigUpdate(4);
}

QImage CRawModuleLabel::ToDisplayImage(const SRawModuleImageRef& image) {
    if (!image.IsValid()) return QImage();
    try {
        // One ARGB32 word per pixel. When memory runs short, an empty image is returned and
        // ShowImage keeps the previous pixmap.
        s_Display.resize(size_t(image.width) * size_t(image.height));
    } catch (const std::bad_alloc&) {
        return QImage();
    }
    MP_MT_ConvertRGB48ToARGB32(image.width, image.height, image.pixels, s_Display.data());
    // The stride is 4 × width bytes, which matches the tightly packed buffer.
    return QImage(reinterpret_cast<const uchar*>(s_Display.data()), image.width, image.height, 4 * image.width,
                  QImage::Format_ARGB32);
}

void CRawModuleLabel::ShowImage(const SRawModuleImageRef& image) {
    const QImage view = ToDisplayImage(image);
    if (view.isNull()) return;
    SThreadSafePixmap pixmap(&view);
    setPixmap(pixmap.m_Pixmap);
    // Lets the subclass react to the newly shown picture only after the pixmap has been set.
    OnImageShown(image);
}

void CRawModuleLabel::OnProgressTimeout() {
    if (!m_bUpdate) return;
    if (!m_pDelayTimer->isActive()) {
        m_bShowProgress = true;
        // Steps the white dot one place back, with wrapping: 0 becomes ((-1 % 16) + 16) % 16 = 15,
        // then 14. Because the dots are placed counter-clockwise, this moves it clockwise.
        m_iProgressStep = ((m_iProgressStep - 1) % 16 + 16) % 16;
    }
    // Re-armed on each tick while the label is pending, so the spinner keeps turning until
    // OnCalcFinished clears m_bUpdate.
    m_pProgressTimer->start();
    repaint();
}

void CRawModuleLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    DrawSpinner(painter);
}

void CRawModuleLabel::DrawSpinner(QPainter& painter) {
    if (!m_bShowProgress) return;
    const double radius = m_bSmall ? 24.0 : 40.0, dot = m_bSmall ? 3.0 : 5.0;
    const QRect c = contentsRect();
    const double w = c.right() - c.left() + 1, h = c.bottom() - c.top() + 1;
    const double half = 0.5 * std::min(w, h);
    // Nothing is drawn when the dots would leave the contents: the preview (radius 40, dots 5)
    // needs at least 90 pixels on its shorter side, and a thumbnail (24, 3) needs 54.
    if (radius + dot > half) return;
    const QColor outline(0x50, 0x50, 0x50);
    const QPointF centre(c.left() + w / 2.0, c.top() + h / 2.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 16; ++i) {
        // The 16 dots lie 22.5° apart; y is subtracted so that the angles run counter-clockwise on
        // screen.
        const double a = i * 22.5 * M_PI / 180.0;
        const QPointF p(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
        painter.setPen(outline);
        painter.setBrush(i == m_iProgressStep ? Qt::white : Qt::black);
        painter.drawEllipse(p, dot, dot);
    }
    // The progress ring appears on the preview only while calculating. A ring of 30 gives a
    // 62-pixel outer square and a 50-pixel inner circle inset by 6, and the clip leaves only the
    // band between them.
    const int ring = int(radius) - 10;
    if (m_bCalculating && !m_bSmall && ring > 0) {
        const int deg = int(MP_UI_GetGlobalCalculationProgress() * 360.0f);
        const int cx = (c.left() + c.right()) / 2, cy = (c.top() + c.bottom()) / 2;
        const QRect outer(cx - ring, cy - ring, 2 * ring + 2, 2 * ring + 2);
        const QRect inner(cx - ring + 6, cy - ring + 6, 2 * ring - 10, 2 * ring - 10);
        QPainterPath clip;
        clip.addRect(outer);
        QPainterPath hole;
        hole.addEllipse(inner);
        painter.setClipPath(clip.subtracted(hole));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.drawEllipse(outer);
        if (deg > 1) {
            painter.setPen(Qt::white);
            painter.setBrush(Qt::white);
            // Qt angles are in sixteenths of a degree. Starting at 90° (twelve o'clock) with a
            // negative span fills clockwise; for example, progress 0.25 gives 90°, a quarter of
            // the ring.
            painter.drawPie(outer, 90 * 16, -deg * 16);
        }
        painter.setClipping(false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(outline, 2));
        painter.drawEllipse(outer);
        painter.drawEllipse(inner);
    }
    painter.restore();
}

bool RawModuleSwallowsWhileBusy(int eventType, bool target) {
    switch (eventType) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return !target;
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::FocusIn:
        case QEvent::Wheel:
        case QEvent::ToolTip:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
            return true;
        default:
            return false;
    }
}
