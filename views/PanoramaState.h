// The panorama viewer without widgets: angles, turning speeds, zoom and the automatic sweep,
// advanced one frame at a time by the frame interval.
#pragma once

#include <cstdint>

struct SPanoramaState {
    static constexpr float kHalfPi = 1.5707963f;

    float yaw = -1.57f;    // horizontal angle, not limited
    float pitch = 0.0f;    // vertical angle within +-pi/2
    float yawSpeed = 0.003f;  // radians per 30 ms
    float pitchSpeed = 0.0f;
    float zoom = 1.3f;
    float zoomTarget = 1.0f;
    bool redraw = true;
    bool automatic = false;
    int32_t autoCounter = 0;
    bool invertVertical = false;
    bool invertHorizontal = false;

    // The start view (the step counter and the invert flags stay).
    void Reset();
    // Automatic on: both speeds 0, zoom target 1; off: automatic off.
    void SetAutomatic(bool on);
    // The wheel: zoom target (d * 0.004 + 1) * zoom within 0.5..5; automatic off.
    void Wheel(int delta);
    // The offset from the press point sets the speeds; automatic off.
    void Drag(int dx, int dy);
    // Whether the next frame has anything to draw.
    bool NeedsFrame() const;
    // One frame of dt milliseconds; returns false (and changes nothing) when the frame is
    // skipped. The redraw flag is cleared.
    bool Step(float dt);
};
