/*
 * Plays a series of count pictures along a position from 0 to 1. Prepare derives the speed range,
 * the step grid and the rate from the count. Tick moves the position by elapsed milliseconds and
 * reports when a redraw is due. UpdateFramePair turns the position into two neighbouring picture
 * indices and a blend factor. Until Prepare has run with at least two pictures the pair stays
 * invalid, and SetPositionRel is ignored.
 */
#include "views/SequenceState.h"

#include <algorithm>
#include <cmath>

void CSequenceState::ResetState() {
    state = SSequencePlayState();
    pair = SSequenceFramePair();
    playing = false;
    refreshMs = 0.0f;
}

void CSequenceState::SetupSpeedRange(int n) {
    // p scales with the count. Two pictures give p 0.8 and a range of 0.2..5. A hundred give p 40,
    // a range of 1..200 and a default of 40.
    const float p = float(n) / 2.5f;
    state.m_fSpeedMin = std::clamp(0.2f * p, 0.2f, 1.0f);
    state.m_fSpeedMax = std::clamp(5.0f * p, 5.0f, 500.0f);
    state.m_fSpeedDefault = std::clamp(p, state.m_fSpeedMin, state.m_fSpeedMax);
    // A speed below 0.2, such as the initial 0, takes the default. Any other speed is kept and
    // only pulled into the new range.
    if (state.m_fSpeed < 0.2f) state.m_fSpeed = state.m_fSpeedDefault;
    state.m_fSpeed = std::clamp(state.m_fSpeed, state.m_fSpeedMin, state.m_fSpeedMax);
}

void CSequenceState::Prepare(int n) {
    count = n;
    if (n < 2) return;
    SetupSpeedRange(n);
    pair.m_iFirst = pair.m_iSecond = 0;
    pair.m_fFactor = 0.0f;
    // Each gap between pictures gets 255 steps: two pictures give 256 steps, three give 511.
    pair.m_uSteps = uint32_t(n) * 255u - 254u;
    // At speed 1 the position covers 1/count per second, which is one picture per second.
    pair.m_fRate = (1.0f / float(n)) * 0.001f;
    UpdateFramePair();
}

void CSequenceState::UpdateFramePair() {
    if (count < 2 || pair.m_uSteps == 0) return;
    // Negative positions count as 0. Example with two pictures (256 steps): position 0.5 gives
    // index 128, pair 0 and 1, and factor 128/256 = 0.5.
    const double scaled = std::max(0.0, double(state.m_fPosition) * pair.m_uSteps);
    const uint32_t index = uint32_t(std::min<double>(pair.m_uSteps, std::trunc(scaled)));
    pair.m_iFirst = std::min<int32_t>(count - 1, int32_t(index / 255));
    pair.m_iSecond = std::min<int32_t>(count - 1, int32_t(index / 255 + 1));
    if (pair.m_iFirst < pair.m_iSecond) {
        pair.m_fFactor = float(index % 255) / 256.0f;
    } else {
        // From index 255 on (position about 0.996 with two pictures) both indices clamp to the
        // last picture, so the last pair is shown fully on its second picture.
        pair.m_iFirst = count - 2;
        pair.m_iSecond = count - 1;
        pair.m_fFactor = 1.0f;
    }
}

float CSequenceState::SpeedToRel(float speed) const {
    const float lo = state.m_fSpeedMin, hi = state.m_fSpeedMax;
    // A range without width gives 0 instead of dividing by zero.
    if (!(hi > lo)) return 0.0f;
    return std::clamp((std::clamp(speed, lo, hi) - lo) / (hi - lo), 0.0f, 1.0f);
}

float CSequenceState::RelToSpeed(float rel) const {
    const float lo = state.m_fSpeedMin, hi = state.m_fSpeedMax;
    return std::clamp(lo + (hi - lo) * std::clamp(rel, 0.0f, 1.0f), lo, std::max(lo, hi));
}

void CSequenceState::SetMode(int mode) {
    state.m_iMode = mode;
    // Mode 0 and unknown modes keep the current travel direction, normalized to exactly 1 or -1.
    if (mode == 1)
        state.m_fDirection = 1.0f;
    else if (mode == 2)
        state.m_fDirection = -1.0f;
    else
        state.m_fDirection = state.m_fDirection >= 0.0f ? 1.0f : -1.0f;
}

bool CSequenceState::IsDefault() const {
    // The speed counts as default within 1% of the range width, for example within 0.048 for the
    // range 0.2..5.
    return state.m_iMode == 0 && state.m_bImageBlend &&
           std::fabs(state.m_fSpeed - state.m_fSpeedDefault) <= (state.m_fSpeedMax - state.m_fSpeedMin) * 0.01f &&
           std::fabs(state.m_fWeight - kDefaultWeight) <= 0.01f;
}

void CSequenceState::Default() {
    state.m_fSpeed = state.m_fSpeedDefault;
    state.m_bImageBlend = true;
    state.m_iMode = 0;
    state.m_fWeight = kDefaultWeight;
    state.m_fDirection = state.m_fDirection >= 0.0f ? 1.0f : -1.0f;
}

bool CSequenceState::PairValid() const {
    // After ResetState both indices are 0, so the pair stays invalid until Prepare runs with two
    // or more pictures.
    return pair.m_iFirst < pair.m_iSecond && pair.m_iFirst < count && pair.m_iSecond < count;
}

void CSequenceState::SetPositionRel(float rel) {
    if (PairValid()) state.m_fPosition = std::clamp(rel, 0.0f, 1.0f);
}

bool CSequenceState::Tick(float dt, bool dragging) {
    if (playing && !dragging) {
        // Example: with two pictures at speed 0.8, a 16 ms tick moves 0.0005 * 0.8 * 16 = 0.0064.
        float p = state.m_fPosition + pair.m_fRate * state.m_fSpeed * dt * state.m_fDirection;
        const bool pingPong = state.m_iMode == 0;
        // Ping-pong turns round and the clamp below holds the position at the end, while forward
        // and backward jump to the opposite end.
        if (p > 1.0f) {
            if (pingPong)
                state.m_fDirection = -1.0f;
            else
                p = 0.0f;
        } else if (p < 0.0f) {
            if (pingPong)
                state.m_fDirection = 1.0f;
            else
                p = 1.0f;
        }
        state.m_fPosition = std::clamp(p, 0.0f, 1.0f);
    }
    bool rebuild = false;
    refreshMs += dt;
    // Ticks of 16 ms reach 64 on the fourth call, report a rebuild and keep 14. One call reports
    // at most one rebuild, however long dt was.
    if (refreshMs >= kRefreshMs) {
        refreshMs -= kRefreshMs;
        if (!(refreshMs > 0.0f)) refreshMs = 0.0f;
        rebuild = true;
    }
    // This runs even while paused or dragged, so a position set by SetPositionRel reaches the pair
    // on the next tick.
    UpdateFramePair();
    return rebuild;
}
