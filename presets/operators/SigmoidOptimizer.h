// The automatic compression of the dynamic-range group, one step per finished recalculation:
// each step reads the result's mean luminance L, sets the compression to (1 - L)^power and asks
// for the next recalculation, until L moves by at most 0.01 or ten steps ran. Plain state: the
// dock feeds it the luminance whenever a recalculation job reports, so nothing waits.
#pragma once

#include <cmath>
#include <optional>

class CSigmoidOptimizer {
public:
    static constexpr int kMaxSteps = 10;

    void Start(float power) {
        m_fPower = power;
        m_fPrevious = -1.0f;
        m_iSteps = 0;
        m_bRunning = true;
    }
    bool Running() const { return m_bRunning; }
    int Steps() const { return m_iSteps; }
    void Stop() { m_bRunning = false; }

    // The relative compression for a measured mean luminance (0..1); the caller sets it and
    // recalculates. After the last step Running() is false.
    float Step(float meanLuminance) {
        const float l = std::isfinite(meanLuminance) ? std::fmin(std::fmax(meanLuminance, 0.0f), 1.0f) : 0.0f;
        ++m_iSteps;
        const float value = std::pow(1.0f - l, m_fPower);
        if (std::fabs(m_fPrevious - l) <= 0.01f || m_iSteps >= kMaxSteps) m_bRunning = false;
        m_fPrevious = l;
        return value;
    }

private:
    float m_fPower = 1.0f;
    float m_fPrevious = -1.0f;
    int m_iSteps = 0;
    bool m_bRunning = false;
};
