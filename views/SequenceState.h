// The sequence player without widgets: the play state (mode, speed range, direction, position,
// blend weight), the pair of neighbouring pictures a position shows, and the timer step.
#pragma once

#include <cstdint>

struct SSequencePlayState {
    int32_t m_iMode = 0;  // 0 ping-pong, 1 forward, 2 backward
    bool m_bImageBlend = true;
    float m_fSpeed = 0.0f;
    float m_fDirection = 1.0f;
    float m_fPosition = 0.0f;
    float m_fWeight = 0.75f;
    float m_fSpeedMin = 0.2f, m_fSpeedMax = 500.0f, m_fSpeedDefault = 0.0f;
};

struct SSequenceFramePair {
    int32_t m_iFirst = 0, m_iSecond = 0;
    float m_fFactor = 0.0f;  // share of the second picture
    float m_fRate = 0.0f;    // position change per millisecond at speed 1
    uint32_t m_uSteps = 0;
};

class CSequenceState {
public:
    static constexpr float kDefaultWeight = 0.75f;
    static constexpr float kRefreshMs = 50.0f;

    // Values after construction and after a project reset.
    void ResetState();
    // The speed range for count pictures (two: 0.2..5, default 0.8).
    void SetupSpeedRange(int count);
    // The pair for count pictures: nothing below two.
    void Prepare(int count);
    void UpdateFramePair();
    float SpeedToRel(float speed) const;
    float RelToSpeed(float rel) const;
    void SetMode(int mode);
    bool IsDefault() const;
    void Default();
    // The timeline was pressed or dragged to a relative position.
    void SetPositionRel(float rel);
    // One tick of dt milliseconds: advances while playing and not dragged; returns whether
    // the picture is due for a rebuild (at most every 50 ms).
    bool Tick(float dt, bool dragging);
    bool PairValid() const;

    SSequencePlayState state;
    SSequenceFramePair pair;
    int count = 0;
    bool playing = false;
    float refreshMs = 0.0f;
};
