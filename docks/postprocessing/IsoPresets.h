// The system ISO presets: 51 denoise presets "<category 2> ISO N" and 51 sharpen presets
// "<category 3> ISO N", one per ISO step, read from the embedded table that
// scripts/make_iso_presets.py writes (its rule is documented there). Until the presets dock
// exists, CIsoPresetStandIn serves them by title. Plain data; any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "pipeline/chain/PostProcessing.h"

struct SIsoPresetOperator {
    QString kernel;
    float strength = 0.0f;  // row 0, 0..1
    float quality = 0.0f;   // row 1, 0..1
};

struct SIsoPreset {
    int category = 0;  // 2 denoise, 3 sharpen
    int iso = 0;       // one of the 51 ISO step values
    std::vector<SIsoPresetOperator> operators;
};

// Parses the table: one preset per line "<category> <iso> <kernel>:<strength>:<quality> ...";
// '#' starts a comment. Checked: category 2 or 3, an ISO step value, one to four operators
// with kernel names of the engine and values 0..1. A bad line refuses the table (empty result,
// the line in *error).
std::vector<SIsoPreset> ParseIsoPresetTable(const QByteArray& text, QString* error);
// The embedded table (":/docks/postprocessing/iso_presets.txt").
std::vector<SIsoPreset> SystemIsoPresets(QString* error = nullptr);
// The chain of a preset, named by its title.
CPostProcessing MakeIsoPresetChain(const SIsoPreset& preset, const QString& title);

class CIsoPresetStandIn {
public:
    explicit CIsoPresetStandIn(std::vector<SIsoPreset> presets);
    // The preset of a title "<caption> ISO <n>" for the given category caption; null when none.
    const SIsoPreset* Find(const QString& title, const QString& caption2, const QString& caption3) const;
    const std::vector<SIsoPreset>& Presets() const { return m_presets; }

private:
    std::vector<SIsoPreset> m_presets;
};
