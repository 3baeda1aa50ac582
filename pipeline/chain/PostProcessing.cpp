/*
 * Helpers of the post-processing chain: how many values a preset keeps per block kind, two queries
 * on one chain entry (its blend information and whether its kernel would change an image), names
 * shown through Qt translation, and a snapshot of dock, main-window and options state taken into
 * SChainRunSettings before a run. The state objects are read only here; the run then works from
 * the copied values.
 */
#include "pipeline/chain/PostProcessing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/KernelActivity.h"

// The counts match the comments on EPPParamType, and eGEO keeps a whole block. Any number that is
// not a kind gives 0, which Load treats as an unknown block kind and drops.
int PPValuesKept(int32_t kind) {
    switch (kind) {
        case eSLIDER: return 1;
        case ePOS: return 2;
        case eSPLINE: return 12;
        case eCOLOR: return 5;
        case eLINE: return 4;
        case eCOMBO: return 2;
        case eGEO: return MP_MAX_PARAMETERSETS;
        default: return 0;
    }
}

void CPostProcessing::SetStructureDetection(int32_t type, float smoothing, float v1, float v2,
                                            float v3, float v4, uint8_t flag, uint32_t w0,
                                            uint32_t w1, uint32_t w2, uint32_t w3) {
    m_structureType = type;
    m_structureValues = {smoothing, v1, v2, v3, v4};
    // Any nonzero flag byte is stored as true.
    m_structureFlag = flag != 0;
    m_structureWords = {w0, w1, w2, w3};
}

QString CPostProcessing::GetTranslatedName() const {
    // A preset in the "user" category returns its stored name unchanged. Any other name is used as
    // source text in the "PPPreset" translation context.
    if (m_category == QLatin1String("user")) return m_displayName;
    const QByteArray source = m_displayName.toUtf8();
    return QCoreApplication::translate("PPPreset", source.constData());
}

QString CPostProcessing::GetTranslatedCategoryAndName() const {
    // Without a category the name stands alone. Otherwise the result is the translated category,
    // one space, then the translated name.
    if (m_category.isEmpty()) return GetTranslatedName();
    const QByteArray category = m_category.toUtf8();
    return QCoreApplication::translate("PPPresetCategory", category.constData()) +
           QLatin1Char(' ') + GetTranslatedName();
}

uint32_t CPostProcessing::GetOperatorBlendInfo(int index) const {
    // An index outside the chain gives 0xFFFF, the same answer as an entry that has no eCOMBO
    // block.
    if (index < 0 || index >= static_cast<int>(m_operators.size())) return 0xFFFF;
    uint32_t info = 0xFFFF;
    for (const SPPParameter& block : m_operators[static_cast<size_t>(index)].parameters) {
        if (block.eType == eCOMBO) {
            // Only the first value of the block, the layer mode, counts.
            const float v = block.pfValues[0];
            // A layer mode is a whole number; values that are no number count as mode 0.
            const long mode =
                std::isfinite(v) ? static_cast<long>(std::clamp(std::trunc(v), -1.0e6f, 1.0e6f)) : 0;
            // The value is truncated, so 37.9 gives mode 37 and info 2, -0.5 gives mode 0 and info
            // 0, and NaN gives 0. The clamp keeps the cast to long in range.
            if (mode == 0) info = 0;
            else if (mode == 37) info = 2;
            else if (mode == 38) info = 3;
            else if (mode == 39) info = 4;
            else info = 1;
        } else if (block.eType == eGEO) {
            // Each geometry set takes 8 values, so set s starts at value 8*s. A nonzero first
            // value adds bit 0x80 to the info gathered so far.
            for (int s = 0; s < MP_MAX_GEOMETRYSETS; ++s)
                if (block.pfValues[static_cast<size_t>(8 * s)] != 0.0f) {
                    info |= 0x80;
                    break;
                }
        }
    }
    return info;
}

bool CPostProcessing::IsOperatorEffective(const SPPOperator& entry) {
    // The record is zeroed so that rows beyond the entry's blocks read as 0. At most
    // MP_MAX_PARAMETER blocks are copied, each with all MP_MAX_PARAMETERSETS values.
    auto record = std::make_unique<MP_Params>();
    std::memset(record.get(), 0, sizeof(MP_Params));
    const size_t rows = std::min<size_t>(entry.parameters.size(), MP_MAX_PARAMETER);
    for (size_t k = 0; k < rows; ++k)
        std::memcpy(record->p[k], entry.parameters[k].pfValues.data(),
                    sizeof(float) * MP_MAX_PARAMETERSETS);
    // The kernel name reaches the engine as Latin-1 bytes.
    const QByteArray name = entry.kernel.toLatin1();
    return MP_IsKernelActive(name.constData(), record.get()) != 0;
}

QString CPostProcessing::ParameterGroupName(int index) {
    static const char* const kDigits = "0123456789abcdef";
    // Indices 0..15 map to one lower-case hex digit, so 10 gives "Parameter_a". Any other index
    // gives an empty string.
    if (index < 0 || index >= 16) return QString();
    return QStringLiteral("Parameter_") + QLatin1Char(kDigits[index]);
}

uint32_t CPostProcessing::CurrentUtcTimeStamp() {
    // Seconds since the epoch in UTC, cut to 32 bits by the cast.
    return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
}

QString ChainOutOfMemoryMessage() {
    // The German text is the translation key in the "IExposure" context.
    return QCoreApplication::translate("IExposure",
                                       "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
}

SChainRunSettings CaptureChainRunSettings(const IPostProcessingDockState* dock,
                                          const IMainWindowState* mainWindow,
                                          const IOptionsState* options) {
    // Any source passed as null leaves its fields at the SChainRunSettings defaults. dockExists
    // and hasOptionLuminanceWeights record which sources were present.
    SChainRunSettings s;
    if (dock) {
        s.dockExists = true;
        s.filmTypeIndex = dock->GetFilmTypeIndex();
        s.filmTypeIntensity = dock->FilmTypeIntensity();
        s.filmTypeGrain = dock->FilmTypeGrain();
        s.filmTypes = dock->FilmTypeTable();
        s.autoLuminanceWeights = dock->IsAutoLuminanceWeights();
        s.primeFactor = dock->GetPrimeFactor();
        s.areaMode = dock->GetAreaMode();
        s.areaSize = dock->AreaSize();
        s.areaOutline = dock->IsAreaOutline();
        s.channelView = dock->GetChannelView();
        s.differenceValue = dock->DifferenceValue();
        s.darkFrameView = dock->IsDarkFrameView();
        s.flatFrameView = dock->IsFlatFrameView();
        s.darkFrameActive = dock->IsDarkFrameActive();
        s.darkFlatIterations = dock->DarkFlatIterations();
        s.darkFlatSigma = dock->DarkFlatSigma();
        s.darkFlatMatrix = dock->DarkFlatMatrix();
        s.analogGrain = dock->IsAnalogGrain();
        s.analogGrainForm = dock->GetAnalogGrainForm();
        s.analogGrainIso = dock->AnalogGrainIso();
        s.analogGrainSize = dock->AnalogGrainSize();
        s.analogGrainRandom = dock->AnalogGrainRandom();
        s.analogGrainMask = dock->GetAnalogGrainMask();
        s.fractalGrain = dock->IsFractalGrain();
        s.fractalGrainIso = dock->FractalGrainIso();
        s.fractalGrainRandom = dock->FractalGrainRandom();
        s.fractalGrainIteration = dock->FractalGrainIteration();
        s.sourceNoise = dock->SourceNoise();
    }
    if (mainWindow) {
        s.previewMode = mainWindow->IsPreviewMode();
        s.darkExposure = mainWindow->DarkExposureImage();
        s.flatExposure = mainWindow->FlatExposureImage();
        s.firstExposure = mainWindow->FirstExposureImage();
        s.seriesImage = mainWindow->SeriesImage();
        s.stencilCircles = mainWindow->StencilCircles();
    }
    if (options) {
        s.hasOptionLuminanceWeights = true;
        // The three weights are written through pointers straight into optionLumR, optionLumG and
        // optionLumB.
        options->LuminanceWeights(&s.optionLumR, &s.optionLumG, &s.optionLumB);
    }
    return s;
}
