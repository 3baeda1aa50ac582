/*
 * Drives the progress window of long operations. The ZyrProgressThread constructor, on the GUI
 * thread, registers the object as the single global g_progress, reuses the spare window or builds
 * one, and starts a thread that only waits out the show delay and then queues a Show item.
 * Reporting functions, called from any thread, update step progress and append items to m_queued
 * under g_reportLock; one posted wake event per batch makes the window's event() call
 * DeliverQueued, which applies the items in order. FinishAndWait stops the thread and, after an
 * error-level report, keeps the window answering until Continue. The destructor then hides the
 * window and keeps it as the spare.
 */
#include "app/Progress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMoveEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

#include "app/AppIcons.h"
#include "app/Style.h"
#include "app/widgets/Common.h"
#include "engine/core/EngineState.h"
#include "engine/core/Progress.h"
#include "engine/core/ThreadHandOver.h"

namespace {

// Atomic because SwitchedOff and EffectiveDelay read it from any thread without a lock. The
// pointer is not owned; while it is null, progress stays on with the caller's delay.
std::atomic<const IProgressOptions*> g_options{nullptr};

// Guards the global pointer and the step list: reports arrive from any thread.
QMutex g_reportLock;
// The one registered progress object, or null between operations; only the constructor sets it and
// only the destructor clears it.
ZyrProgressThread* g_progress = nullptr;

// A QPointer turns null when the main window is deleted, and Place then centres on the primary
// screen instead.
QPointer<QWidget> g_mainWindow;
// The window of the last operation, hidden and kept for the next one: building and styling a
// window at every operation's start stalls the GUI thread (GUI thread only).
QPointer<ZyrProgressWindow> g_spareWindow;
// The first move of a window records its frame here. A later move to a different frame is stored
// in g_rememberedPosition, which Place uses from then on for every progress window.
QRect g_firstPosition(-1, -1, -1, -1);  // width and height -1: invalid
QRect g_rememberedPosition(-1, -1, -1, -1);

// The event that wakes a progress window for its queued reports.
QEvent::Type WakeEventType() {
    // The function-local static registers the type once, so every posting thread and event()
    // compare against the same id.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

// False while no QCoreApplication exists, which keeps a progress object built before it inert.
bool OnGuiThread() {
    return QCoreApplication::instance() &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The STYLE_ tokens are replaced by the active style's ReplaceStylePlaceholders before the sheet
// is set on a widget.
const char* const kButtonStyle =
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
    "#STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; "
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }"
    "QPushButton:disabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
    "#STYLE_BACKGROUND+4, stop:1 #STYLE_BACKGROUND+5); color: #STYLE_TEXTCOLOR-4; }"
    "QPushButton:hover, QPushButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, "
    "y2:1, stop:0 #STYLE_MAINCOLOR, stop:1 #STYLE_MAINCOLOR+1); border: 1px solid "
    "#STYLE_MAINCOLOR+3; }"
    "QPushButton:checked { border: 1px solid #STYLE_MAINCOLOR; }"
    "QPushButton:hover:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
    "#STYLE_MAINCOLOR+1, stop:1 #STYLE_MAINCOLOR+3); }"
    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
    "#STYLE_MAINCOLOR-2, stop:1 #STYLE_MAINCOLOR-1); }";

const char* const kLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1:0, y1:0, "
    "x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); }"
    "QScrollBar:vertical { width: 11px; margin: 22px 0 22px 0; }"
    "QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 "
    "#STYLE_MAINCOLOR-2, stop:0.5 #STYLE_MAINCOLOR, stop:1 #STYLE_MAINCOLOR-1); border-radius: "
    "STYLE_BORDERRADIUS-2; min-height: 20px; }"
    "QScrollBar::handle:vertical:hover { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
    "stop:0 #STYLE_MAINCOLOR, stop:0.5 #STYLE_MAINCOLOR+2, stop:1 #STYLE_MAINCOLOR+1); }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 20px; border: 1px "
    "solid #STYLE_BORDERCOLOR+1; }";

const char* const kBarStyle =
    "QProgressBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
    "#STYLE_BACKGROUND, stop:0.5 #STYLE_BACKGROUND+1, stop:1 #STYLE_BACKGROUND); border: 1px "
    "solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; "
    "font: bold 11px; text-align: center; }"
    "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
    "#STYLE_MAINCOLOR-1, stop:0.5 #STYLE_MAINCOLOR+3, stop:1 #STYLE_MAINCOLOR-2); "
    "border-radius: STYLE_BORDERRADIUS-2; margin: 2px; }";

}  // namespace

void SetProgressOptions(const IProgressOptions* options) { g_options.store(options); }
const IProgressOptions* ProgressOptions() { return g_options.load(); }

namespace {
class CEngineProgressSink : public IProgressSink {
public:
    // Always reports success to the engine; whether the window is on or off is decided inside
    // SetCalculationProgress.
    int32_t SetCalculationProgress(int32_t stepId, float fraction) override {
        ZyrProgressThread::SetCalculationProgress(stepId, fraction);
        return 0;
    }
};
}  // namespace

IProgressSink* EngineProgressSink() {
    // A function-local static, so the pointer given to the engine stays valid for the rest of the
    // program.
    static CEngineProgressSink sink;
    return &sink;
}

// ---------------------------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------------------------

void ZyrProgressWindow::SetMainWindow(QWidget* window) { g_mainWindow = window; }

ZyrProgressWindow* ZyrProgressWindow::Spare() { return g_spareWindow.data(); }

void ZyrProgressWindow::ResetPositions() {
    g_firstPosition = QRect(-1, -1, -1, -1);
    g_rememberedPosition = QRect(-1, -1, -1, -1);
}

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the usual close and
// minimise buttons. Application modality blocks input to the other windows while this one is
// shown.
ZyrProgressWindow::ZyrProgressWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowStaysOnTopHint) {
    setWindowModality(Qt::ApplicationModal);
    const CStyle& style = ActiveStyle();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    auto* rowLog = new QHBoxLayout();
    rowLog->setContentsMargins(0, 0, 0, 0);
    auto* rowBar = new QHBoxLayout();
    rowBar->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(rowLog);
    layout->addLayout(rowBar);

    m_log = new QTextEdit(this);
    m_log->setReadOnly(true);
    m_log->setFixedHeight(200);
    m_log->setStyleSheet(style.ReplaceStylePlaceholders(QLatin1String(kLogStyle)));
    // The log stays hidden until EnableCancelButton(true) or ShowErrorPrompt shows it.
    m_log->hide();
    rowLog->addWidget(m_log);

    m_bar = new QProgressBar(this);
    m_bar->setFixedWidth(400);
    m_bar->setTextVisible(true);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setStyleSheet(style.ReplaceStylePlaceholders(QLatin1String(kBarStyle)));
    rowBar->addWidget(m_bar);

    m_wait = new QLabel(this);
    m_wait->setPixmap(AppIcon("ProgressWait").pixmap(32, 32));
    m_wait->setAlignment(Qt::AlignCenter);
    m_wait->setScaledContents(false);
    m_wait->setFixedSize(34, 34);
    rowBar->addWidget(m_wait);

    const QString buttonStyle = style.ReplaceStylePlaceholders(QLatin1String(kButtonStyle));
    m_continue = new QPushButton(this);
    m_continue->setIcon(AppIcon("ProgressContinue"));
    m_continue->setFixedSize(34, 34);
    m_continue->setToolTip(GUI::ToolTipHtml(QCoreApplication::translate("ZyrProgressWindow", "Fortfahren")));
    m_continue->setStyleSheet(buttonStyle);
    m_continue->hide();
    rowBar->addWidget(m_continue);

    m_cancel = new QPushButton(this);
    m_cancel->setIcon(AppIcon("ProgressStop"));
    m_cancel->setFixedSize(34, 34);
    m_cancel->setToolTip(GUI::ToolTipHtml(QCoreApplication::translate("ZyrProgressWindow", "Abbrechen")));
    m_cancel->setStyleSheet(buttonStyle);
    m_cancel->setEnabled(false);
    m_cancel->hide();
    rowBar->addWidget(m_cancel);

    // Called last so the fitted size includes every child.
    Place();
}

// Repeats the constructor's starting state, m_highestLevel included, so an error in the previous
// operation cannot trigger the prompt in the next one.
void ZyrProgressWindow::ResetForOperation() {
    m_log->clear();
    m_log->hide();
    m_bar->setValue(0);
    m_wait->show();
    m_continue->hide();
    m_cancel->setEnabled(false);
    m_cancel->hide();
    m_highestLevel = 0;
    Place();
}

void ZyrProgressWindow::Place() {
    // After the first Place the size is fixed, so the limits are lifted before adjustSize can grow
    // or shrink the window, for example when the 200-pixel log appears.
    if (m_sized) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    adjustSize();
    // Order of choice: the position the user moved to, then the centre of the main window, then
    // the centre of the primary screen's free area. For example, a main frame spanning 100..899 by
    // 50..649 gives the centre (499, 349).
    if (g_rememberedPosition.width() > 0) {
        move(g_rememberedPosition.topLeft());
    } else if (g_mainWindow) {
        const QRect main = g_mainWindow->frameGeometry();
        const QPoint centre((main.left() + main.right()) / 2, (main.top() + main.bottom()) / 2);
        QRect frame = frameGeometry();
        frame.moveCenter(centre);
        move(frame.topLeft());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // Pins the window at its fitted size so the user cannot resize it.
    setFixedSize(size());
    m_sized = true;
}

QPushButton* ZyrProgressWindow::EnableCancelButton(bool showLog) {
    m_wait->hide();
    m_continue->hide();
    m_cancel->setEnabled(true);
    m_cancel->show();
    if (showLog) m_log->show();
    Place();
    return m_cancel;
}

void ZyrProgressWindow::ShowErrorPrompt() {
    m_wait->hide();
    m_continue->show();
    // The prompt text goes through the normal queue as a level-2 step-0 message, so it lands in
    // the log after the reports before it. It is skipped when progress is off or no object is
    // registered.
    if (!ZyrProgressThread::SwitchedOff() && ZyrProgressThread::Global())
        ZyrProgressThread::SendMessage(
            0,
            QCoreApplication::translate("ZyrProgressWindow",
                                        "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"),
            2, -1.0f);
    m_log->show();
    Place();
}

// Level 1 is shown yellow, level 2 red and any other level green. A message with empty text only
// moves the bar, and an overall value of 0 or less leaves the bar alone; for example, 0.456 sets
// the bar to 45.
void ZyrProgressWindow::receiveMessage(const SMessage& message, f32 overall) {
    if (!message.text.isEmpty()) {
        QColor colour(128, 255, 128);
        if (message.level == 1) colour = QColor(255, 255, 128);
        if (message.level == 2) colour = QColor(255, 128, 128);
        m_log->setTextColor(colour);
        m_log->append(message.text);
    }
    if (overall > 0.0f) m_bar->setValue(int(overall * 100.0f));
    // Signed: a stray negative level must not hide a later error.
    m_highestLevel = std::max(m_highestLevel, message.level);
}

void ZyrProgressWindow::SetBaseTitle(const QString& title) {
    m_baseTitle = title;
    setWindowTitle(title);
}

void ZyrProgressWindow::updateWindowTitle(const QString& text) {
    setWindowTitle(m_baseTitle + " " + text);
}

// Wake events end here and are not passed on to QWidget.
bool ZyrProgressWindow::event(QEvent* event) {
    if (event->type() != WakeEventType()) return QWidget::event(event);
    // Posted by a reporting thread, which handed the event over before posting it.
    HandOver::Acquire(event);
    ZyrProgressThread::DeliverQueued(this);
    return true;
}

// Ignoring the close keeps the window up for as long as the operation runs; the destructor hides
// it.
void ZyrProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void ZyrProgressWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (g_firstPosition.width() < 0 || g_firstPosition.height() < 0)
        g_firstPosition = frameGeometry();
    else if (frameGeometry() != g_firstPosition)
        g_rememberedPosition = frameGeometry();
}

// ---------------------------------------------------------------------------------------------
// Thread and report functions
// ---------------------------------------------------------------------------------------------

bool ZyrProgressThread::SwitchedOff() {
    const IProgressOptions* options = g_options.load();
    // A missing options window never switches progress off.
    return options && options->ProgressDisplayIndex() == 0;
}

int ZyrProgressThread::EffectiveDelay(int callerDelayMs) {
    const IProgressOptions* options = g_options.load();
    if (!options) return callerDelayMs;
    const int index = options->ProgressDisplayIndex();
    // For example, index 1 yields 500 ms and index 3 yields the caller's value unchanged.
    if (index < 0 || index == 1) return 500;
    if (index == 2) return 1000;
    return callerDelayMs;
}

float ZyrProgressThread::StepWeight(int stepId) {
    // Weights are relative to the default of 1.0; for example, step 34 counts eight times as much
    // as step 3 in OverallLocked.
    switch (stepId) {
    case 3:
    case 12:
    case 32:
        return 0.5f;
    case 33:
        return 1.5f;
    case 34:
        return 4.0f;
    case 35:
    case 36:
        return 0.25f;
    default:
        return 1.0f;
    }
}

ZyrProgressThread* ZyrProgressThread::Global() {
    QMutexLocker lock(&g_reportLock);
    return g_progress;
}

// Any early return below leaves m_inert true: such an object starts no thread, and its destructor
// and FinishAndWait do nothing.
ZyrProgressThread::ZyrProgressThread(int stepCount, int delayMs) {
    if (SwitchedOff()) return;
    // The window is a widget: only the GUI thread may build it.
    if (!OnGuiThread()) return;
    {
        QMutexLocker lock(&g_reportLock);
        if (g_progress) return;  // never nested: a second object stays inert
        g_progress = this;
    }
    m_inert = false;
    m_stepCount = stepCount;
    m_delay = EffectiveDelay(delayMs);
    ZyrProgressWindow* window = nullptr;
    // Reusing the spare window avoids building and styling a new one; ResetForOperation clears the
    // previous operation's state.
    if (g_spareWindow) {
        window = g_spareWindow.data();
        g_spareWindow = nullptr;
        window->ResetForOperation();
    } else {
        window = new ZyrProgressWindow();
        // Whatever is spare when the program ends goes with it.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    window->SetBaseTitle(QCoreApplication::translate("ZyrProgressThread", "Fortschritt"));
    // Once per window: a style sheet set again re-polishes every child.
    const QString sheet =
        ActiveStyle().ReplaceStylePlaceholders("QWidget { background-color: #STYLE_BACKGROUND; }");
    if (window->styleSheet() != sheet) window->setStyleSheet(sheet);
    // The destructor removes this connection before the window can serve another object.
    connect(window->ContinueButton(), &QPushButton::clicked, this,
            &ZyrProgressThread::continueClicked);
    {
        // Reports queued before the window was there are delivered now.
        QMutexLocker lock(&g_reportLock);
        m_window = window;
        // Other threads can queue reports between g_progress being set and m_window being set.
        // QueueLocked posts no wake while m_window is null, so one is posted here instead.
        if (!m_queued.empty() && !m_wakePosted) {
            m_wakePosted = true;
            auto* wake = new QEvent(WakeEventType());
            HandOver::Release(wake);
            QCoreApplication::postEvent(m_window, wake);
        }
    }
    // With no delay the window is shown at once, and non-input events are pumped so it paints
    // before the work goes on. Otherwise the Show item queued by run shows it.
    if (m_delay == 0) {
        m_window->show();
        m_window->update();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    start(QThread::InheritPriority);
}

ZyrProgressThread::~ZyrProgressThread() {
    if (m_inert) return;  // an inert object leaves the global one alone
    // Runs first, so the error prompt has been answered and the thread has ended before the object
    // is unregistered.
    FinishAndWait();
    ZyrProgressWindow* window = m_window;
    {
        // Reports still queued belong to this operation and go with it; a wake on its way
        // finds nothing for the window.
        QMutexLocker lock(&g_reportLock);
        // With g_progress and m_window cleared, a wake that is still on its way makes
        // DeliverQueued return without touching the window.
        if (g_progress == this) g_progress = nullptr;
        m_queued.clear();
        m_window = nullptr;
    }
    const double stamp = MP_GetTimeStamp();
    // The window is hidden and kept for the next operation.
    window->hide();
    disconnect(window->ContinueButton(), nullptr, this, nullptr);
    disconnect(window->CancelButton(), nullptr, this, nullptr);
    // The window is kept only on the GUI thread and only when no spare exists. Otherwise, on the
    // GUI thread, the pending wakes are dispatched to event() before the window is deleted.
    if (OnGuiThread() && !g_spareWindow) {
        g_spareWindow = window;
    } else {
        // Wakes on their way are taken first (each is handed over when it arrives).
        if (OnGuiThread()) QCoreApplication::sendPostedEvents(window, WakeEventType());
        delete window;
    }
    // The time taken to hide the window is printed only when log output is switched on.
    if (MP_UI_GetLogOutput())
        std::cout << "ProgressBar->hide(): " << MP_GetElapsedMs(stamp) << " ms" << std::endl;
}

void ZyrProgressThread::run() {
    if (m_inert) return;
    QMutexLocker lock(&m_mutex);
    // The operation ended before the thread ran and had no error, so the window is never shown.
    if (m_finished && !m_errorShown) return;
    // The flag is tested in the loop: a wake-up sent before this thread waits is not lost.
    const QDeadlineTimer deadline(m_delay);
    while (!m_finished && !deadline.hasExpired()) m_wait.wait(&m_mutex, deadline);
    // After an error the window is shown even though the operation has ended, so the prompt can be
    // seen.
    if (m_finished && !m_errorShown) return;
    {
        QMutexLocker reports(&g_reportLock);
        // run holds m_mutex here and takes g_reportLock inside it.
        QueueLocked({SQueued::Show, SMessage(), -1.0f});
    }
    while (!m_finished) m_wait.wait(&m_mutex, QDeadlineTimer(250));
    while (m_errorShown) m_wait.wait(&m_mutex, QDeadlineTimer(250));
}

void ZyrProgressThread::FinishAndWait() {
    // Whether this object reports was decided at construction: an option switched off since
    // must not leave the thread running while the object goes.
    if (m_inert) return;
    {
        QMutexLocker lock(&m_mutex);
        // A second call only joins the thread.
        if (m_finished) {
            lock.unlock();
            wait();
            return;
        }
    }
    // An error is any report of level 2 or above, counted either by the atomic or by the window.
    const bool error = m_highestLevel.load() >= 2 ||
                       (m_window && m_window->HighestLevel() >= 2);
    {
        QMutexLocker lock(&m_mutex);
        m_finished = true;
        m_errorShown = error;
        // Wakes run out of its delay wait at once.
        m_wait.wakeAll();
    }
    // The loop pumps all events, user input included, so that Continue can be clicked. It ends
    // when run returns after continueClicked clears m_errorShown.
    if (error) {
        if (m_window) m_window->ShowErrorPrompt();
        // Keep the window alive and answering (user input included) until Continue.
        while (isRunning()) {
            {
                QMutexLocker lock(&m_mutex);
                if (m_errorShown) m_wait.wait(&m_mutex, QDeadlineTimer(50));
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
    wait();
}

void ZyrProgressThread::continueClicked() {
    // The prompt is answered: the button goes at once, so that it cannot be pressed twice
    // while the reporting thread winds down.
    if (m_window) m_window->ContinueButton()->hide();
    QMutexLocker lock(&m_mutex);
    m_errorShown = false;
    m_wait.wakeAll();
}

void ZyrProgressThread::EnableCancel() {
    if (m_inert || !m_window) return;
    QPushButton* cancel = m_window->EnableCancelButton(false);
    connect(cancel, &QPushButton::clicked, this, &ZyrProgressThread::cancelClicked,
            Qt::UniqueConnection);
}

void ZyrProgressThread::cancelClicked() {
    // exchange returns the previous value, so only the first click raises the engine's abort flag.
    if (m_cancelRequested.exchange(true)) return;
    MP_UI_SetAbort(1);
    // One click is enough: the button goes grey while the operation winds down.
    if (m_window) m_window->CancelButton()->setEnabled(false);
}

bool ZyrProgressThread::CancelRequested() {
    QMutexLocker lock(&g_reportLock);
    // Read under the lock so the registered object cannot be destroyed during the read.
    return g_progress && g_progress->m_cancelRequested.load();
}

// A weighted mean of the registered steps, in which steps not yet registered count with weight 1
// and progress 0. For example, with stepCount 3 and only step 34 at 0.5: 2.0 / (4 + 2) = 0.333.
// The 0.001 floor gives 0 when there are no steps at all.
float ZyrProgressThread::OverallLocked() const {
    double sum = 0.0, weights = 0.0;
    for (const SStep& step : m_steps) {
        const double weight = StepWeight(step.id);
        sum += double(step.progress) * weight;
        weights += weight;
    }
    const int toCome = m_stepCount - int(m_steps.size());
    if (toCome > 0) weights += toCome;
    const double overall = sum / std::max(weights, 0.001);
    return float(std::clamp(overall, 0.0, 1.0));
}

float ZyrProgressThread::Overall() const {
    QMutexLocker lock(&g_reportLock);
    return OverallLocked();
}

float ZyrProgressThread::StepProgress(int stepId) const {
    QMutexLocker lock(&g_reportLock);
    for (const SStep& step : m_steps)
        if (step.id == stepId) return step.progress;
    // -1 means the step is not registered.
    return -1.0f;
}

bool ZyrProgressThread::HasStep(int stepId) const {
    QMutexLocker lock(&g_reportLock);
    return std::any_of(m_steps.begin(), m_steps.end(),
                       [stepId](const SStep& step) { return step.id == stepId; });
}

// A step id is added only once. A frozen object ignores every later AddStep, and the call that
// freezes it still adds its own step.
void ZyrProgressThread::AddStep(int stepId, bool freeze) {
    if (SwitchedOff()) return;
    QMutexLocker lock(&g_reportLock);
    ZyrProgressThread* self = g_progress;
    if (!self || self->m_frozen) return;
    const bool known = std::any_of(self->m_steps.begin(), self->m_steps.end(),
                                   [stepId](const SStep& step) { return step.id == stepId; });
    if (!known) self->m_steps.push_back({stepId, 0.0f});
    self->m_frozen = freeze;
}

void ZyrProgressThread::SendMessage(int stepId, const QString& text, int level, float progress) {
    if (SwitchedOff()) return;
    {
        QMutexLocker lock(&g_reportLock);
        ZyrProgressThread* self = g_progress;
        if (!self) return;
        auto it = std::find_if(self->m_steps.begin(), self->m_steps.end(),
                               [stepId](const SStep& step) { return step.id == stepId; });
        // Step 0 carries general messages (the error prompt among them): its texts always
        // pass, though it has no progress of its own.
        if (it == self->m_steps.end() && stepId != 0) return;
        // A step's progress only rises. For example, a step at 0.6 given 0.4 stays at 0.6,
        // although the queued message still carries 0.4.
        if (it != self->m_steps.end() && progress >= 0.0f && progress >= it->progress)
            it->progress = progress;
        SMessage message;
        message.stepId = stepId;
        message.text = text;
        message.level = level;
        message.progress = progress;
        // The compare-exchange loop raises the highest level and never lowers it; on failure it
        // reloads `highest` and tries again while `level` is still greater.
        int highest = self->m_highestLevel.load();
        while (level > highest &&
               !self->m_highestLevel.compare_exchange_weak(highest, level)) {
        }
        // The overall value is taken after the step update, so the bar reflects this report.
        self->QueueLocked({SQueued::Message, std::move(message), self->OverallLocked()});
    }
    // Outside the lock: the pumped events may finish the operation and destroy the object.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ZyrProgressThread::SendText(int stepId, const QString& text, int level) {
    SendMessage(stepId, text, level, -1.0f);
}

void ZyrProgressThread::SendProgress(int stepId, float progress) {
    SendMessage(stepId, QString(), 0, progress);
}

void ZyrProgressThread::SetCalculationProgress(int stepId, float fraction) {
    // The engine's global progress is set even when the window is off or stepId is negative; a
    // negative id skips the window.
    MP_UI_SetGlobalCalculationProgress(fraction);
    if (!SwitchedOff() && stepId >= 0) SendProgress(stepId, fraction);
}

void ZyrProgressThread::SetTitle(const QString& text) {
    if (SwitchedOff()) return;
    QMutexLocker lock(&g_reportLock);
    if (!g_progress) return;
    SMessage title;
    title.text = text;
    g_progress->QueueLocked({SQueued::Title, std::move(title), -1.0f});
}

// Only one wake is outstanding at a time. DeliverQueued clears m_wakePosted when it takes the
// queue, so all reports made in between arrive as one batch.
void ZyrProgressThread::QueueLocked(SQueued item) {
    m_queued.push_back(std::move(item));
    if (m_wakePosted || !m_window) return;
    m_wakePosted = true;
    auto* wake = new QEvent(WakeEventType());
    // The window's thread acquires the event when it arrives: the queue passes through Qt's
    // event queue, which the thread sanitizer does not see into.
    HandOver::Release(wake);
    QCoreApplication::postEvent(m_window, wake);
}

void ZyrProgressThread::DeliverQueued(ZyrProgressWindow* window) {
    std::vector<SQueued> items;
    {
        QMutexLocker lock(&g_reportLock);
        ZyrProgressThread* self = g_progress;
        // Returns when no object is registered or the registered object belongs to another window.
        if (!self || self->m_window != window) return;
        self->m_wakePosted = false;
        // The swap empties the queue under the lock, and the widgets are updated outside it, so
        // reporting threads do not wait on painting.
        items.swap(self->m_queued);
    }
    for (const SQueued& item : items) {
        switch (item.kind) {
            case SQueued::Message:
                window->receiveMessage(item.message, item.overall);
                break;
            case SQueued::Title:
                window->updateWindowTitle(item.message.text);
                break;
            case SQueued::Show:
                window->show();
                break;
        }
    }
    if (!items.empty()) window->update();
}

void ZyrProgressThread::Finish() {
    if (SwitchedOff()) return;
    ZyrProgressThread* self = Global();
    // Afterwards the destructor's FinishAndWait only joins the thread, since m_finished is already
    // set.
    if (self) self->FinishAndWait();
}
