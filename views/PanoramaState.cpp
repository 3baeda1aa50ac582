/*
 * Moves the panorama's yaw, pitch and zoom forward one frame at a time, from mouse speeds that die
 * away or from an automatic sweep driven by a counter; all rates are scaled by dt / 30.
 */
#include "views/PanoramaState.h"

#include <algorithm>
#include <cmath>

void SPanoramaState::Reset() {
    yaw = -1.57f;
    pitch = 0.0f;
    yawSpeed = 0.003f;
    pitchSpeed = 0.0f;
    zoom = 1.3f;
    zoomTarget = 1.0f;
    redraw = true;
    automatic = false;
}

void SPanoramaState::SetAutomatic(bool on) {
    automatic = on;
    if (on) {
        yawSpeed = pitchSpeed = 0.0f;
        zoomTarget = 1.0f;
    }
}

void SPanoramaState::Wheel(int delta) {
    // Example: delta 120 at zoom 1.0 gives a target of 1.48; delta -120 gives 0.52. The result is
    // clamped to 0.5..5.
    zoomTarget = std::clamp((float(delta) * 0.004f + 1.0f) * zoom, 0.5f, 5.0f);
    automatic = false;
}

void SPanoramaState::Drag(int dx, int dy) {
    // Dividing by sqrt(zoom) turns a zoomed view more slowly: dx 150 at zoom 4 gives 150 / 15000 /
    // 2 = 0.005.
    const float r = std::sqrt(zoom);
    yawSpeed = float(dx) / 15000.0f / r;
    if (invertHorizontal) yawSpeed = -yawSpeed;
    pitchSpeed = (invertVertical ? float(dy) : -float(dy)) / 7500.0f / r;
    automatic = false;
}

bool SPanoramaState::NeedsFrame() const {
    return std::fabs(zoom - zoomTarget) >= 0.01f || std::fabs(yawSpeed) >= 0.0001f ||
           std::fabs(pitchSpeed) >= 0.0001f || redraw || automatic;
}

bool SPanoramaState::Step(float dt) {
    if (!NeedsFrame()) return false;
    yaw += dt * yawSpeed / 30.0f;
    pitch += dt * pitchSpeed / 30.0f;
    // At either pole, pitch is pinned and its speed zeroed, so the view cannot turn over the top.
    if (pitch <= -kHalfPi) {
        pitch = -kHalfPi;
        pitchSpeed = 0.0f;
    } else if (pitch >= kHalfPi) {
        pitch = kHalfPi;
        pitchSpeed = 0.0f;
    }
    if (automatic) {
        const float pi = 3.14159265f;
        autoCounter += 2;
        const float c = float(autoCounter);
        const float g = c * 1.3f, m = c * 1.2f;
        // In automatic mode yaw and pitch are overwritten from the counter, replacing the
        // speed-based update above.
        yaw = std::cos(g * 0.000179f * dt / 30.0f) * pi * 0.7721f + std::sin(g * 0.000473f * dt / 30.0f) * pi;
        pitch = std::sin(m * 0.0017f * dt / 30.0f) * 0.12f + std::cos(m * 0.0037f * dt / 30.0f) * 0.12f;
    } else {
        // At dt 30 both speeds lose 5% per frame.
        const float damp = 1.0f - dt * 0.05f / 30.0f;
        yawSpeed *= damp;
        pitchSpeed *= damp;
    }
    // Zoom closes 10% of the gap to its target per 30 ms.
    zoom += (zoomTarget - zoom) * 0.1f * dt / 30.0f;
    redraw = false;
    return true;
}
