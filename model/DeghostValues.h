// The six de-ghosting settings of a series merge, shared by the RAW development window's import
// options and the operator dock (which mirror each other and keep them in the project).
#pragma once

struct SDeghostValues {
    bool groupChecked = false;  // automatic de-ghosting on
    bool localMtb = true;       // local bitmaps instead of one global bitmap
    int localMethod = 2;        // 0 landscape/sky .. 3 sports cars/fire
    float blend = 0.5f;         // relative blend intensity 0..1
    float strength = 0.5f;      // relative sharpness 0..1
    bool panorama = false;

    // The local method list is usable only with the group and the local bitmaps on.
    bool LocalMethodEnabled() const { return groupChecked && localMtb; }
    bool operator==(const SDeghostValues&) const = default;
};
