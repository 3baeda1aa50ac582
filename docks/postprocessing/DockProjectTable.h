// The post-processing dock's group "PostProcessingDock" in a project file as one descriptor
// table: each row names its key, its value type, how it is taken from and given back to the
// dock's plain records, and whether a read sets it (always, only when present, never). Rows
// are kept in writing order; areas that are built later add their rows at their places.
// The stencil painter's correction circles are one row whose value is a run of groups.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "docks/postprocessing/DeNoiseState.h"
#include "docks/postprocessing/ExpertState.h"
#include "docks/postprocessing/FinishingState.h"
#include "painter/engine/Stencil.h"

class QSettings;
class IStencilPainter;

// Everything of the dock the project stores, as plain values.
struct SDockProjectState {
    SExpertState expert;
    SDeNoiseState denoise;
    SGrainState grain;
    SDarkFlatSliders darkFlat;
    SMagnifierState magnifier;
    SPainterSwitches painters;
    float sourceIso = -1.0f;
};

namespace DockProject {

inline const QString kGroup = QStringLiteral("PostProcessingDock");
inline constexpr int kMaxCircles = 200;

enum class EType { Bool, Int, UInt, Float, Double, Circles };
enum class ERead {
    Always,   // read without a presence test: a missing key reads as false / 0
    Present,  // set only when the key is present
    Never,    // written for every project, never read back
};

struct SRow {
    QString key;  // below "PostProcessingDock/"
    EType type;
    std::function<QVariant(const SDockProjectState&)> get;
    // Answers false when the stored value is unusable (NaN, out of range); the state keeps its value.
    std::function<bool(SDockProjectState&, const QVariant&)> set;
    ERead read;
};

// The rows in writing order.
const std::vector<SRow>& Table();

// The correction circle a read starts from when a group lacks keys.
SStencilCircleData FreshCircle();

// Writes every row in order; circles come from the painter (none without one).
void Save(QSettings& settings, const SDockProjectState& state, const IStencilPainter* stencil);
// Reads the rows into the state by their read policy. The stencil painter is reset and gets
// circle i of each group present (at most 200); without a painter circles are skipped.
void Load(QSettings& settings, SDockProjectState& state, IStencilPainter* stencil);

}  // namespace DockProject
