/*
 * Supplies the expert record's constructor and the step that ends a project read. That step reads
 * only the grey conversion pair and the film placement from the settings group and sets every
 * other area it touches to fixed values. Also maps the web animation slider to a JPEG quality.
 */
#include "docks/postprocessing/ExpertState.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

// Without this, the member initializer would leave all eleven types' remembered values at zero.
// Here each type starts at 1, 1, 1, 1.
SExpertState::SExpertState() {
    for (auto& values : structureTypeValues) values = {1.0f, 1.0f, 1.0f, 1.0f};
}

namespace Expert {
namespace {

// Returns false and leaves out unchanged for a missing key, a value that is not a number, or NaN
// or infinity. A usable value is clamped into 0..1, so 1.7 is stored as 1.
bool ReadRel(QSettings& settings, const QString& key, float& out) {
    if (!settings.contains(key)) return false;
    bool ok = false;
    const float v = settings.value(key).toFloat(&ok);
    if (!ok || !std::isfinite(v)) return false;
    out = std::clamp(v, 0.0f, 1.0f);
    return true;
}

}  // namespace

void FinishLoad(QSettings& settings, const QString& group, SExpertState& s) {
    const QString g = group + QLatin1Char('/');
    float color = 0.5f, saturation = 0.0f;
    // Both keys must be usable. If the first is read and the second fails, color has already been
    // overwritten, so both are set back to 0.5 and 0.
    if (!ReadRel(settings, g + "GreyScaleColor", color) || !ReadRel(settings, g + "GreyScaleSaturation", saturation)) {
        color = 0.5f;
        saturation = 0.0f;
    }
    s.greyColor.rel = color;
    s.greySaturation.rel = saturation;

    s.filmType = 0;
    s.filmGraining.Reset();

    s.toneMappingMultiple = 0;
    s.edgeProtect.Reset();

    s.filmTypePrePost = 1;
    const QString prePost = g + "FilmTypPrePost";
    if (settings.contains(prePost)) {
        bool ok = false;
        const int v = settings.value(prePost).toInt(&ok);
        // Any value other than 0 or 1, such as 2, is ignored and the placement stays 1.
        if (ok && (v == 0 || v == 1)) s.filmTypePrePost = v;
    }

    s.structureType = 0;
    s.structureSmooth.rel = 0.25f;
    s.structureValues = {1.0f, 1.0f, 1.0f, 1.0f};
}

int WebAnimQuality(float rel) {
    if (!std::isfinite(rel)) rel = 0.778f;  // an unusable position counts as the default mark
    // With the default mark, 0.778 × 90 + 10 = 80.02, truncated to 80. Position 0 gives 10. A
    // negative position such as −1 gives −80, which is clamped to 1.
    const float q = std::clamp(rel * 90.0f + 10.0f, 1.0f, 100.0f);
    return static_cast<int>(q);
}

}  // namespace Expert
