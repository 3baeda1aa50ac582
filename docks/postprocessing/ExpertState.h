// The expert areas of the post-processing dock as one plain record: the two operator-list
// areas, the category filter switches, the panorama and radius switches, grey conversion, film
// type, light effects, the structure and optimizer assistants. Most of these areas are hidden;
// their values still travel with the chain's settings, the presets and the project
// (DockProjectTable), and the dock's widgets mirror this record.
#pragma once

#include <QString>
#include <array>

#include "docks/postprocessing/FinishingState.h"

class QSettings;

struct SExpertState {
    // collapsible areas "Tonemapping" and "Post-Processing Filter"
    bool toneMappingOpen = false;
    bool postProcessOpen = false;
    // category switches by operator type: 1 enhance, 2 geometry, 3 exposure, 4 colour,
    // 5 smoothing, 6 artistic, 7 mask (slot 0, tone mapping, has no switch)
    std::array<bool, 8> category = {true, true, true, true, true, true, true, true};
    bool panorama = false;       // only operators with the panorama flag
    bool panoramaMode = false;   // "360 Grad Panorama mode"
    bool radiusDisplay = false;  // radius display on the preview
    // grey conversion: colour position and strength
    SRelSlider greyColor{0.5f, 0.5f};
    SRelSlider greySaturation{0.0f, 0.0f};
    // film type
    int filmType = 0;
    int filmTypePrePost = 1;  // 0 before the chain, 1 after it
    SRelSlider filmIntensity{1.0f, 1.0f};
    SRelSlider filmGraining{0.2f, 0.2f};  // default: the chosen film type's grain strength
    // light effects
    int toneMappingMultiple = 0;  // 0, 1, 2
    SRelSlider edgeProtect{0.0f, 0.0f};
    // structure assistant: eleven types, four sliders and a smoothing slider
    int structureType = 0;
    SRelSlider structureSmooth{0.25f, 0.25f};
    std::array<float, 4> structureValues = {1.0f, 1.0f, 1.0f, 1.0f};
    std::array<std::array<float, 4>, 11> structureTypeValues{};  // the four values remembered per type
    bool structureShow = false;  // the detected classes shown (not stored)
    // optimizer assistant: denoise, gamma, contrast, colour, sharpen
    SRelSlider optimizeOpacity{1.0f, 1.0f};
    std::array<bool, 5> optimizeChecked = {false, false, false, false, false};
    std::array<float, 5> optimizeOffset = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

    SExpertState();
};

namespace Expert {
inline constexpr int kStructureTypes = 11;
// What a project read sets regardless of the stored values: grey conversion from keys 14 and 15
// when both are usable (else 0.5 and 0), the first film type with its graining default, film
// placement from its key (1 when missing or unusable), light effects off with the edge
// protection at its default, structure type 0 with 0.25, 1, 1, 1, 1.
void FinishLoad(QSettings& settings, const QString& group, SExpertState& s);
// The web animation's JPEG quality for the slider's relative position:
// clamp(rel x 90 + 10, 1, 100) in single precision, truncated (0.778 -> 80).
int WebAnimQuality(float rel);
}  // namespace Expert
