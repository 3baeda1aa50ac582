// One post-processing chain (CPostProcessing): an ordered list of operators, each named by its
// kernel name and carrying its parameter blocks, plus the settings that belong to a preset. One
// object is both a preset (PresetFile.cpp reads and writes it) and the recipe of a run
// (ChainRun.cpp runs it over one of the two work buffers of WorkBuffers.h).
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/MP_Params.h"
#include "pipeline/chain/RunSettings.h"

// The most operators a chain holds; a preset file with more is refused when it is loaded.
constexpr size_t PP_MAX_CHAIN_OPERATORS = 10000;

// Kind of a parameter block, and the number of values a preset file keeps for each.
enum EPPParamType : int32_t {
    eSLIDER = 0,  // 1 value: slider position 0..1
    ePOS = 1,     // 2 values: x, y relative to the image size
    eSPLINE = 2,  // 12 values: six points (x, y)
    eCOLOR = 3,   // 5 values: wheel position x, y and red, green, blue 0..1
    eLINE = 4,    // 4 values: x1, y1, x2, y2
    eCOMBO = 5,   // 2 values: layer mode (whole number) and opacity in percent
    eGEO = 6,     // 256 values: 32 selective-geometry sets of 8 values
};

// Values a preset file keeps for a block kind; 0 for a number that is not a kind.
int PPValuesKept(int32_t kind);

// One parameter block: its kind and 256 values (block k feeds row k of the operator's record).
struct SPPParameter {
    int32_t eType = eSLIDER;
    std::array<float, MP_MAX_PARAMETERSETS> pfValues{};
};

// One entry of the chain.
struct SPPOperator {
    QString kernel;             // kernel name, "Kernel"
    uint32_t kernelHash = 0;    // qHash of the kernel name
    QString displayName;        // the operator's name from its definition; not in preset files
    int32_t eType = 0;          // operator type, "eType"
    bool bActive = true;        // inactive entries are skipped by the run and its look-ups
    int32_t iprecalcSmooth = 0; // > 0: a local-contrast pre-pass runs before the operator
    bool bReadBWPoint = false;  // the run measures lummin / lummax before the operator
    bool bCalcBW = false;       // the run applies MP_calcPixelbwpoint after the operator
    bool bCalcGradation = false;  // stored with the preset; the run does not read it
    bool panorama = false;        // definitions only (list filter); never stored
    bool panoramaFlag = false;    // definitions only; never stored
    std::vector<SPPParameter> parameters;  // at most 16 are stored in a preset file
};

// Where a run reads the depth map of the image its buffer was filled from (the series).
class IChainSourceImage {
public:
    virtual ~IChainSourceImage() = default;
    virtual int DepthMapWidth() const = 0;
    virtual int DepthMapHeight() const = 0;
};

class IKernelRunner;

class CPostProcessing {
public:
    CPostProcessing() = default;
    virtual ~CPostProcessing() = default;

    // --- chain -------------------------------------------------------------------------------
    std::vector<SPPOperator>& Operators() { return m_operators; }
    const std::vector<SPPOperator>& Operators() const { return m_operators; }

    // --- setters of the docks (each stores its argument) ---------------------------------------
    void SetDisplayName(const QString& name) { m_displayName = name; }
    void SetCategory(const QString& category) { m_category = category; }
    void SetFileName(const QString& path) { m_filePath = path; }
    void SetGreyScaleColor(float v) { m_greyScaleColor = v; }
    void SetGreyScaleIntensity(float v) { m_greyScaleIntensity = v; }
    float GreyScaleColor() const { return m_greyScaleColor; }
    float GreyScaleIntensity() const { return m_greyScaleIntensity; }
    int32_t SetFilmType(int32_t index) { return m_filmType = index; }
    void SetStructureDetection(int32_t type, float smoothing, float v1, float v2, float v3,
                               float v4, uint8_t flag, uint32_t w0, uint32_t w1, uint32_t w2,
                               uint32_t w3);
    void SetSourceImage(const IChainSourceImage* source) { m_sourceImage = source; }
    void SetSearchTag(const QString& tag) { m_searchTag = tag; }
    void SetTimeStamp(uint32_t stamp) { m_timeStamp = stamp; }

    const QString& DisplayName() const { return m_displayName; }
    const QString& Category() const { return m_category; }
    const QString& FileName() const { return m_filePath; }
    const QString& SearchTag() const { return m_searchTag; }
    const QString& TranslatedSearchTag() const { return m_translatedSearchTag; }
    uint32_t TimeStamp() const { return m_timeStamp; }
    int32_t FilmType() const { return m_filmType; }
    float FilmTypeIntensity() const { return m_filmTypeIntensity; }
    float FilmGrain() const { return m_filmGrain; }
    void SetFilmTypeIntensity(float v) { m_filmTypeIntensity = v; }
    void SetFilmGrain(float v) { m_filmGrain = v; }
    const IChainSourceImage* SourceImage() const { return m_sourceImage; }

    // The three change flags.
    bool m_bThumbnailOutdated = false;
    bool m_bResultOutdated = false;
    bool m_bModified = false;

    // --- names as shown ----------------------------------------------------------------------
    QString GetTranslatedName() const;
    QString GetTranslatedCategoryAndName() const;

    // --- queries on one entry ----------------------------------------------------------------
    // 0xFFFF, or per eCOMBO block 0 (mode 0), 2/3/4 (modes 37/38/39) or 1 (other modes), the
    // last such block winning; bit 0x80 when an eGEO block has an active set.
    uint32_t GetOperatorBlendInfo(int index) const;
    // Whether the entry's kernel would change an image at its block values (MP_IsKernelActive).
    static bool IsOperatorEffective(const SPPOperator& entry);

    // --- preset file (PresetFile.cpp) --------------------------------------------------------
    // Writes the chain to its file path through a temporary file renamed over the old one;
    // false (the old file untouched) when the file cannot be written.
    bool Save(bool asUser);
    bool SaveAs(const QString& path, bool asUser);
    // Reads the chain from its file path; false when an operator group was refused (unknown
    // kernel, a gap in the numbering, a block of an unknown kind); the refused parts are
    // named on standard output, everything else is read. A file that is not a preset (no
    // preset keys or operator groups, a line that is not INI text, a value that cannot be read,
    // more than PP_MAX_CHAIN_OPERATORS operators, more than 64 MB) is refused as a whole: false,
    // the chain unchanged, the line named. A key or section given twice keeps its first value
    // and is named as a warning. A missing file reads as an empty preset.
    bool Load();
    // What the last Load reported (errors and warnings), one text per line of output.
    const QStringList& LoadProblems() const { return m_loadProblems; }
    bool AppendFromFile(const QString& path);
    static QString ParameterGroupName(int index);
    static uint32_t CurrentUtcTimeStamp();

    // --- the run (ChainRun.cpp) --------------------------------------------------------------
    // Runs the chain over the preview buffer (thumbnail false) or the thumbnail buffer, in
    // place. fullWidth and fullHeight are the size of the image the buffer was scaled from.
    SChainRunResult Process(int32_t fullWidth, int32_t fullHeight, bool thumbnail,
                            const SChainRunContext& context = SChainRunContext());
    // The film-type step over a buffer (run by Process before or after the chain).
    SChainRunResult ProcessFilmType(int32_t fullWidth, int32_t fullHeight, bool thumbnail,
                                    uint16_t* buffer, int32_t width, int32_t height,
                                    const SChainRunContext& context);
    // Upload / download flags of entry k's neighbourhood (see ChainRun.cpp).
    bool NeedsUpload(int k) const;
    bool NeedsDownload(int k) const;
    // Kernel names of the active entries that the runner cannot run (empty when all can).
    std::vector<QString> MissingKernels(const IKernelRunner& runner) const;

private:
    std::vector<SPPOperator> m_operators;
    QString m_displayName;
    QString m_category;
    QString m_filePath;
    bool m_appendMode = false;
    uint32_t m_timeStamp = 0;
    float m_greyScaleColor = 0.0f;
    float m_greyScaleIntensity = 0.0f;
    int32_t m_structureType = 0;
    std::array<float, 5> m_structureValues{0.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    std::array<uint32_t, 4> m_structureWords{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_structureFlag = false;
    int32_t m_filmType = 0;
    float m_filmTypeIntensity = 0.0f;
    float m_filmGrain = 0.0f;
    const IChainSourceImage* m_sourceImage = nullptr;
    QString m_translatedSearchTag;
    QString m_searchTag;
    QStringList m_loadProblems;
};
