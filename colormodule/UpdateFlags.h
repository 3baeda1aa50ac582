// The update flags of the colour module: every section and layer announces a change with
// SigUpdate(uint) carrying a set of these bits, and the dialog's OnUpdate hands them to every
// section in a fixed order. The bit values are fixed.
#pragma once

namespace ColorModule {

enum EUpdateFlags : unsigned {
    eUF_CALC = 0x01,        // recalculate the module result (image view)
    eUF_IMAGE = 0x02,       // rebuild the displayed image (image view)
    eUF_REPAINT = 0x04,     // repaint the image view
    eUF_RADAR = 0x08,       // rebuild the radar image
    eUF_WHEEL = 0x10,       // rebuild the colour wheel images of the open layer
    eUF_HISTOGRAM = 0x20,   // rebuild the histogram
    eUF_MASK = 0x40,        // rebuild the mask overlay of the image view
    eUF_COLORWHEEL = 0x80,  // rebuild the image view's own colour wheel
};

// The combinations the senders use.
constexpr unsigned kUpdateResult = eUF_CALC | eUF_IMAGE | eUF_HISTOGRAM;               // 35
constexpr unsigned kUpdateResultWheel = kUpdateResult | eUF_WHEEL;                      // 51
constexpr unsigned kUpdateResultMask = kUpdateResult | eUF_MASK;                        // 99
constexpr unsigned kUpdateResultWheelMask = kUpdateResultWheel | eUF_MASK;              // 115

}  // namespace ColorModule
