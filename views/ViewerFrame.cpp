/*
 * Serves the animated viewers with a view size fitted to the screen, a frame interval chosen by
 * timing real draws, and a reusable frame image. CFramePacer's Calibrate calls the given draw
 * function through the injected clock and stores the resulting interval. FrameImage reallocates
 * only when the size changes.
 */
#include "views/ViewerFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

#include "engine/core/EngineState.h"

namespace viewer {

QSize ViewSize(int screenWidth, int screenHeight, bool multipleOf32) {
    float t = 0.9f;
    int w = 0, h = 0;
    for (;;) {
        w = int(double(t) * screenWidth);
        h = int(double(t) * screenWidth * 0.5);
        // For example, 1920 x 1080 stops at once with 1727 x 863. The t test keeps the loop from
        // running below 0.1.
        if (h < screenHeight || !(t - 0.05f > 0.05f)) break;
        t -= 0.05f;
    }
    if (multipleOf32) {
        w = w / 32 * 32;
        h = h / 32 * 32;
    }
    return QSize(w, h);
}

QSize ScreenSize(QSize screen) {
    if (screen.isValid()) return screen;
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Falls back to 1920 x 1080 when no primary screen exists.
    return primary ? primary->size() : QSize(1920, 1080);
}

float StepInterval(float measuredMs) {
    if (measuredMs < 16.0f) return 16.66f;
    if (measuredMs < 32.0f) return 33.33f;
    if (measuredMs < 49.0f) return 50.0f;
    if (measuredMs < 65.0f) return 66.66f;
    return 100.0f;
}

namespace {
class CEngineClock : public IFrameClock {
public:
    double Now() override { return MP_GetTimeStamp(); }
    double ElapsedMs(double stamp) override { return MP_GetElapsedMs(stamp); }
};
}  // namespace

IFrameClock& EngineClock() {
    static CEngineClock clock;
    return clock;
}

float CFramePacer::Calibrate(const std::function<void()>& drawFrame) {
    // The first draw is not timed, so one-off setup cost stays out of the mean.
    drawFrame();
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        const double stamp = m_clock->Now();
        drawFrame();
        sum += m_clock->ElapsedMs(stamp);
    }
    // The mean of five frames times 1.5. For example, a 20 ms mean gives 30, which StepInterval
    // turns into 33.33.
    const float measured = float(sum / 5.0 * 1.5);
    m_interval = StepInterval(measured);
    if (MP_UI_GetLogOutput()) std::printf("Synctime %f to %f\n", double(measured), double(m_interval));
    return measured;
}

QImage& CFramePacer::FrameImage(int width, int height) {
    if (width <= 0 || height <= 0) {
        // A non-positive size drops the image, and the caller receives a null image.
        m_frame = QImage();
    } else if (m_frame.width() != width || m_frame.height() != height) {
        m_frame = QImage();  // release first, so the old and the new never both take memory
        m_frame = QImage(width, height, QImage::Format_RGB32);  // null when it cannot be had
    }
    return m_frame;
}

bool PictureReadable() { return MP_UI_GetCalculationRunning() == 0; }

}  // namespace viewer
