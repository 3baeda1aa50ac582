// What the animated viewers (history browser, panorama viewer, variants browser) share: the view
// size taken from the screen, the frame interval chosen from measured frame times, motion
// scaled by that interval, and a frame image of each viewer's own (never the engine's scratch
// block, which a worker may reallocate while a frame is drawn). The clock is injectable so the
// timing is testable.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

namespace viewer {

// The view for a screen of width x height: t = 0.9 in single precision, width trunc(t * W),
// height trunc(t * W * 0.5) (products in double, so 0.9f * 1920 gives 1727); while the height
// is the screen's height or more and t - 0.05 stays above 0.05, t drops by 0.05. With
// multipleOf32 both sides are then rounded down to multiples of 32.
QSize ViewSize(int screenWidth, int screenHeight, bool multipleOf32 = false);
// The screen a viewer is made for: the given size, or the primary screen's when it is empty.
QSize ScreenSize(QSize screen);

// The frame interval for a measured time (1.5 x the mean frame time): below 16 -> 16.66,
// below 32 -> 33.33, below 49 -> 50, below 65 -> 66.66, otherwise 100 (milliseconds).
float StepInterval(float measuredMs);

// Motion per frame is given per 30 ms of interval.
inline float MotionScale(float intervalMs) { return intervalMs / 30.0f; }

class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    virtual double Now() = 0;                 // a time stamp
    virtual double ElapsedMs(double stamp) = 0;  // milliseconds since the stamp
};

// The engine's clock (MP_GetTimeStamp / MP_GetElapsedMs).
IFrameClock& EngineClock();

// Times frames and holds the frame image.
class CFramePacer {
public:
    explicit CFramePacer(IFrameClock* clock = nullptr) : m_clock(clock ? clock : &EngineClock()) {}

    IFrameClock& Clock() const { return *m_clock; }
    void SetClock(IFrameClock* clock) { m_clock = clock ? clock : &EngineClock(); }

    // Draws one frame, then five more that are measured; the interval becomes the step for
    // 1.5 x their mean. Returns that measured value (the "Synctime" of the log).
    float Calibrate(const std::function<void()>& drawFrame);
    float Interval() const { return m_interval; }
    void SetInterval(float ms) { m_interval = ms; }

    // The frame image of width x height (32-bit RGB), kept while the size stays; a null image
    // when the memory cannot be had (the caller then draws nothing).
    QImage& FrameImage(int width, int height);

private:
    IFrameClock* m_clock;
    float m_interval = 1.0f;
    QImage m_frame;
};

// Whether a frame may read the picture that processing works on: not while a calculation
// writes it on a worker.
bool PictureReadable();

}  // namespace viewer
