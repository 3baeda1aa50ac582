// The geometry painter's model: one soft shape of an operator's geometry parameter (eight floats,
// 32 of them make the parameter's 256), its interaction state, its eight resize handles, the
// mapping of its relative values to label pixels, its hit tests and mouse state machine, and the
// collection of 32 slots with its operations (add, duplicate, delete, invert, select, move).
// Plain code: mouse input arrives as SGeometryMouse, so tests drive it with scripted sequences.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <array>
#include <memory>

#include "engine/core/Helper.h"

class QPainter;

// Number of slots and floats of one geometry parameter.
inline constexpr int kGeometrySlots = 32;
inline constexpr int kGeometryFloats = 8 * kGeometrySlots;

// The painter's copy of one set; every value lies in 0..1.
struct SGeometrySet {
    int32_t direction = 0;  // 0 none, 1 additive, 2 subtractive
    Helper::SRangedFloat halfWidth{0.0f, 0.0f, 1.0f};
    Helper::SRangedFloat halfHeight{0.0f, 0.0f, 1.0f};
    Helper::SRangedFloat sharpness{0.0f, 0.0f, 1.0f};
    Helper::SRangedFloat shape{0.0f, 0.0f, 1.0f};
    Helper::SRangedFloat strength{0.0f, 0.0f, 1.0f};
    Helper::SRangedFloat centerX{0.0f, 0.0f, 1.0f};
    Helper::SRangedFloat centerY{0.0f, 0.0f, 1.0f};

    // The eight floats as the parameter stores them (direction 1.0, 2.0 or 0.0).
    void ToFloats(float out[8]) const;
    // Direction from the rounded first float (1 additive, 2 subtractive, anything else and a
    // NaN or infinite value empty); a NaN value reads as 0, others are clamped into 0..1.
    void FromFloats(const float in[8]);
};

enum EGeometryState : int32_t { eGeoIdle = 0, eGeoHovered = 1, eGeoSelected = 2, eGeoMoving = 3, eGeoResizing = 4 };

// One mouse event as the label hands it on: position in label pixels, the button that changed
// (press and release) and the buttons held.
struct SGeometryMouse {
    QPoint pos;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons = Qt::NoButton;
};

// The picker's 128-point mode as the painter needs it: set i at points 4i..4i+3.
class IGeometryPicker {
public:
    virtual ~IGeometryPicker() = default;
    virtual void GetGeometrySet(int slot, float values[8]) const = 0;
    virtual void SetGeometrySet(int slot, const float values[8]) = 0;
    virtual void SetPointsFromValues() = 0;  // back to the reset values (all zero)
    virtual void EmitValueUpdated() = 0;
};

class CGeometry;

// What a set asks of the collection that owns it.
class IGeometryOwner {
public:
    virtual ~IGeometryOwner() = default;
    virtual const Helper::SRangedRect& ImageRect() const = 0;
    virtual const Helper::SRangedRect& FrameRect() const = 0;
    virtual float Phase() const = 0;  // animation phase, ms in 0..2000
    virtual void DeselectAll() = 0;
};

// One resize handle; sides: 1 left, 2 top, 4 right, 8 bottom.
struct SGeometryHandle {
    CGeometry* owner = nullptr;
    int sides = 0;
    bool visible = false, hovered = false, dragging = false;
    int x = 0, y = 0;
    int dragX = 0, dragY = 0;
    void Clear() {
        visible = hovered = dragging = false;
        dragX = dragY = 0;
    }
};

class CGeometry : public QObject {
    Q_OBJECT
public:
    CGeometry(IGeometryOwner* owner, int slot, QObject* parent = nullptr);

    int Slot() const { return m_slot; }
    EGeometryState State() const { return m_state; }
    void SetState(EGeometryState s) { m_state = s; }
    const SGeometrySet& Values() const { return m_values; }
    SGeometrySet& Values() { return m_values; }
    bool IsActive() const { return m_values.direction != 0; }
    const std::array<SGeometryHandle, 8>& Handles() const { return m_handles; }
    void ClearHandleHover();
    QPoint DragOffset() const { return m_drag; }

    void Reset();
    void Create(bool additive);
    void LoadFromPicker(const IGeometryPicker* picker);
    void WriteToPicker(IGeometryPicker* picker) const;
    void WriteToOverlay(float* buffer, int displayMode) const;
    void Invert();
    QColor GetColor() const;

    QPoint GetCenter() const;
    QPoint GetSize() const;
    Helper::SRangedRect GetRect() const;
    void SetCenter(QPoint p);
    void SetSize(QPoint halfSizes);

    bool IsOverCenter(QPoint p) const;
    bool IsInside(QPoint p) const;
    bool IsHit(QPoint p) const;
    // Radius within which handle h reacts (10..30 px).
    int PickRadius(int h) const;
    void UpdateHandles();

    void MousePress(const SGeometryMouse& e);
    void MouseMove(const SGeometryMouse& e);
    void MouseRelease(const SGeometryMouse& e);

    void PaintOutline(QPainter& p) const;
    void PaintGuides(QPainter& p) const;
    void PaintCenter(QPainter& p) const;
    void PaintHandles(QPainter& p) const;

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    void Press(QPoint p, bool forced);
    void HandleMove(SGeometryHandle& h, const SGeometryMouse& e);

    IGeometryOwner* m_owner;
    int m_slot;
    EGeometryState m_state = eGeoIdle;
    QPoint m_drag;
    std::array<SGeometryHandle, 8> m_handles;
    SGeometrySet m_values;
};

// The 32 slots with the image and frame rectangles they are placed in.
class CGeometrySlots : public IGeometryOwner {
public:
    CGeometrySlots();
    ~CGeometrySlots() override;

    CGeometry& Slot(int i) { return *m_slots[size_t(i)]; }
    const CGeometry& Slot(int i) const { return *m_slots[size_t(i)]; }
    const Helper::SRangedRect& ImageRect() const override { return m_image; }
    const Helper::SRangedRect& FrameRect() const override { return m_frame; }
    float Phase() const override { return m_phase; }
    void DeselectAll() override;

    int GetSelectedIndex() const;
    int CountActive() const;
    bool HasEmptySlot() const;
    SGeometrySet GetSelectedSet() const;
    void AddGeometry(bool additive);
    void DuplicateSelected();
    void DeleteSelected();
    void InvertGeometry(int slot);
    void InvertAll();
    void SelectOther(bool next);
    void MoveSelected(int dx, int dy);
    void LoadAllFromPicker(const IGeometryPicker* picker);
    void WriteAllToPicker(IGeometryPicker* picker) const;
    void AdvancePhase(float elapsedMs);
    // Places the image of imageWidth x imageHeight letterboxed into a contents rectangle of
    // (w + 1) x (h + 1) pixels (w, h = right - left, bottom - top): image rectangle, frame
    // rectangle and every active set's handles. False (nothing changed) for contents of 12
    // pixels or less.
    bool Layout(int w, int h, int imageWidth, int imageHeight);
    // Zeroes the 256 floats and lets the sets the display mode shows write themselves.
    void WriteOverlay(float* buffer, int displayMode) const;
    void MousePress(const SGeometryMouse& e);
    void MouseMove(const SGeometryMouse& e);
    void MouseRelease(const SGeometryMouse& e);
    void ClearHandleHover();

    // Tests place the rectangles directly.
    void SetRects(const Helper::SRangedRect& image, const Helper::SRangedRect& frame) {
        m_image = image;
        m_frame = frame;
    }

private:
    float m_phase = 0.0f;
    Helper::SRangedRect m_frame;
    Helper::SRangedRect m_image;
    std::array<std::unique_ptr<CGeometry>, kGeometrySlots> m_slots;
};
