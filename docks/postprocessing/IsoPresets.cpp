/*
 * Reads the ISO preset table text line by line into SIsoPreset values and refuses the whole table
 * at the first bad line. It also turns one preset into a CPostProcessing chain whose operator
 * entries each carry four fixed parameter rows. SystemIsoPresets opens the embedded resource and
 * hands its bytes to ParseIsoPresetTable. MakeIsoPresetChain builds the chain from a parsed
 * preset. CIsoPresetStandIn holds parsed presets and finds one by comparing each preset's
 * PresetTitle with the requested title.
 */
#include "docks/postprocessing/IsoPresets.h"

#include <QFile>
#include <QList>
#include <cmath>

#include "docks/postprocessing/IsoSteps.h"

namespace {

bool KnownKernel(const QString& kernel) {
    // The comparison is exact and case-sensitive, so only these three names pass.
    static const char* const kKernels[] = {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseHD",
                                           "MP_calcPixelHDLumSharpen"};
    for (const char* k : kKernels)
        if (kernel == QLatin1String(k)) return true;
    return false;
}

bool Unit(const QByteArray& text, float* value) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    // The negated range test also rejects NaN, and a failed number conversion rejects empty or
    // non-numeric text.
    if (!ok || !(v >= 0.0 && v <= 1.0)) return false;
    *value = float(v);
    return true;
}

// Rows: 0 strength, 1 quality, 2 the strength curve over brightness (flat at full effect),
// 3 layer mode normal at 100 % opacity.
SPPOperator MakeEntry(const SIsoPresetOperator& op) {
    SPPOperator entry;
    entry.kernel = op.kernel;
    // The hash is qHash of the kernel name narrowed to 32 bits.
    entry.kernelHash = static_cast<uint32_t>(qHash(entry.kernel));
    entry.displayName = entry.kernel;
    entry.parameters.resize(4);
    entry.parameters[0].eType = eSLIDER;
    entry.parameters[0].pfValues[0] = op.strength;
    entry.parameters[1].eType = eSLIDER;
    entry.parameters[1].pfValues[0] = op.quality;
    entry.parameters[2].eType = eSPLINE;
    // Six x,y pairs fill pfValues[0..11] with (0,1), (0.2,1) … (1,1), giving a flat curve.
    for (int k = 0; k < 6; ++k) {
        entry.parameters[2].pfValues[size_t(2 * k)] = 0.2f * float(k);
        entry.parameters[2].pfValues[size_t(2 * k + 1)] = 1.0f;
    }
    entry.parameters[3].eType = eCOMBO;
    entry.parameters[3].pfValues[0] = 0.0f;
    entry.parameters[3].pfValues[1] = 100.0f;
    return entry;
}

}  // namespace

std::vector<SIsoPreset> ParseIsoPresetTable(const QByteArray& text, QString* error) {
    std::vector<SIsoPreset> presets;
    int lineNumber = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++lineNumber;
        // Everything after '#' is dropped before simplified() collapses whitespace runs to single
        // spaces, so the split on ' ' sees clean fields. lineNumber still counts blank and comment
        // lines, so an error names the line as it appears in the text.
        const int hash = raw.indexOf('#');
        const QByteArray line = (hash >= 0 ? raw.left(hash) : raw).simplified();
        if (line.isEmpty()) continue;
        const QList<QByteArray> fields = line.split(' ');
        SIsoPreset preset;
        // Three to six fields means the category, the ISO and one to four operators.
        bool ok = fields.size() >= 3 && fields.size() <= 6;
        if (ok) preset.category = fields[0].toInt(&ok);
        ok = ok && (preset.category == 2 || preset.category == 3);
        if (ok) preset.iso = fields[1].toInt(&ok);
        // The ISO must equal a step value exactly, so a line starting "2 300" fails because 300 is
        // not a step.
        ok = ok && DeNoiseIso::StepOfIso(float(preset.iso)) >= 0;
        for (int i = 2; ok && i < fields.size(); ++i) {
            const QList<QByteArray> parts = fields[i].split(':');
            SIsoPresetOperator op;
            // Each field must be "kernel:strength:quality". For example,
            // "MP_calcPixelDeNoiseHD:0.5:1" passes, but a strength of 1.2 fails.
            ok = parts.size() == 3 && Unit(parts[1], &op.strength) && Unit(parts[2], &op.quality);
            if (ok) op.kernel = QString::fromLatin1(parts[0]);
            ok = ok && KnownKernel(op.kernel);
            // An operator is pushed even after its check fails, but a failed preset is never
            // stored.
            preset.operators.push_back(op);
        }
        if (!ok) {
            // The message holds the 1-based line number and at most the first 120 bytes of the raw
            // line.
            if (error) *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(QString::fromLatin1(raw.left(120)));
            // Any bad line returns an empty vector, losing the presets of earlier good lines too.
            return {};
        }
        presets.push_back(preset);
    }
    return presets;
}

std::vector<SIsoPreset> SystemIsoPresets(QString* error) {
    // The resource must be registered before its path can be opened.
    Q_INIT_RESOURCE(iso_presets);
    QFile file(QStringLiteral(":/docks/postprocessing/iso_presets.txt"));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("the ISO preset table is missing");
        return {};
    }
    return ParseIsoPresetTable(file.readAll(), error);
}

CPostProcessing MakeIsoPresetChain(const SIsoPreset& preset, const QString& title) {
    CPostProcessing chain;
    chain.SetDisplayName(title);
    for (const SIsoPresetOperator& op : preset.operators) chain.Operators().push_back(MakeEntry(op));
    return chain;
}

CIsoPresetStandIn::CIsoPresetStandIn(std::vector<SIsoPreset> presets) : m_presets(std::move(presets)) {}

const SIsoPreset* CIsoPresetStandIn::Find(const QString& title, const QString& caption2,
                                          const QString& caption3) const {
    for (const SIsoPreset& p : m_presets) {
        // Category 2 uses caption2 and every other category uses caption3. The first match in
        // table order wins, and the returned pointer points into m_presets.
        const QString& caption = p.category == 2 ? caption2 : caption3;
        if (DeNoiseIso::PresetTitle(caption, p.iso) == title) return &p;
    }
    return nullptr;
}
