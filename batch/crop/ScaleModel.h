// The target size of a saved result: presets (a share of the area, a width, a height, a pixel
// count), a percentage, or a typed width or height, always with the crop's aspect and never
// larger than the crop. Works on the scale fields of a crop record; the scale-and-save window
// shows it.
#pragma once

#include <QString>
#include <vector>

#include "batch/crop/CropData.h"

class CScaleModel {
public:
    // The 49 presets; values as stored in the list entries.
    enum EScalePreset : int32_t { eNone = 0, eUser = 1, eCount = 49 };
    enum EKind { eKindNone, eKindUser, eKindArea, eKindWidth, eKindHeight, eKindPixels };

    struct SPreset {
        int32_t value;
        const char* key;
        EKind kind;
        double amount;  // factor, width, height or pixel count
    };
    // In list order.
    static const std::vector<SPreset>& Presets();
    static bool IsSeparatorPreset(int32_t value);

    // One entry of the built list: the preset and whether a separator line stands before it.
    struct SEntry {
        int32_t value;
        bool separatorBefore;
    };

    explicit CScaleModel(SCropData* data) : m_d(data) {}

    // A new source size resets the choice and rebuilds the list; the same size changes nothing.
    // Returns true when the list was rebuilt.
    bool SetSourceSize(int width, int height);
    void Reset();
    // The entries the current source size offers (none and user always at 0 and 1).
    std::vector<SEntry> BuildList();
    const std::vector<SEntry>& List() const { return m_list; }

    // The user picked list entry index.
    void SelectIndex(int index);
    // Typed values, as the boxes report them when editing finishes.
    void TypePercent(int percent);
    void TypeWidth(int width);
    void TypeHeight(int height);

    int MinWidth() const;
    int MinHeight() const;
    bool IsWidthAllowed(int w) const;
    bool IsHeightAllowed(int h) const;
    bool IsFactorAllowed(float f) const;
    float ClampScaleFactor(float x) const;
    float FactorForPixelCount(double n) const;

private:
    int ScaledWidth(float f) const;
    int ScaledHeight(float f) const;
    void StoreTargetWidth(int w);
    void StoreTargetHeight(int h);
    void UpdateUsed();
    void ApplyTargetWidth(int w);
    void ApplyTargetHeight(int h);
    void ApplyScaleFactor(float x);
    void ApplyLastUserSize();
    void StoreLastTyped();

    SCropData* m_d;
    std::vector<SEntry> m_list;
};
