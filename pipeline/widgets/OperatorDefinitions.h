// The operator definitions: the operator elements of the embedded definition files and of the
// add-on files, read into plain records and the register of kernel names the preset reader asks.
// Nothing here is a widget; the lists (OperatorLists.h) and the dock show what this builds.
// Interface thread only.
#pragma once

#include <QColor>
#include <QDomDocument>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <functional>
#include <vector>

#include "pipeline/chain/KernelRegister.h"

enum EPPOperatorType : int32_t {
    eOP_TONEMAPPING = 0,
    eOP_ENHANCE = 1,
    eOP_GEOMETRY = 2,
    eOP_EXPOSURE = 3,
    eOP_COLOR = 4,
    eOP_SMOOTH = 5,
    eOP_ARTWORK = 6,
    eOP_MASK = 7,
};

// The type of a type word, compared exactly; any other word is "enhance".
EPPOperatorType OperatorTypeOfWord(const QString& word);
// The category colour of a type (alpha 28).
QColor OperatorCategoryColor(EPPOperatorType type);

// One parameter element, in block order (sliders, positions, lines, curves, colours, layer rows,
// geometries). Values a kind does not use stay 0.
struct SOperatorParameter {
    char kind = 'S';  // S slider, P position, L line, C curve, K colour, M layer row, G geometry
    bool shown = false;
    QString name, tooltip, low, high, style, unit;
    int32_t min = 0, max = 0, grating = 0;
    float defaultRel = 0.0f;  // slider: relative default 0..1
    bool isRadius = false, hasTexture = false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line; position uses x1, y1
    uint32_t positionType = 0, curveCategory = 0, curvePreset = 0, curveColor = 0;
    float r = 0, g = 0, b = 0;
};

struct SOperatorDefinition {
    QString kernel;
    uint32_t hash = 0;  // qHash of the kernel name
    QString name;       // translated display name
    QString typeWord;   // the raw type attribute
    EPPOperatorType type = eOP_ENHANCE;
    int32_t precalcSmooth = 0;
    bool readBWPoint = false, calcBW = false, calcGradation = false, pano = false;
    std::vector<SOperatorParameter> parameters;  // block order

    int Count(char kind) const;
};

// Times and counts of the reading steps, for the timing lines.
struct SOperatorReadTimes {
    double ms[9] = {};
    int count[9] = {};
};

class COperatorRegister : public IKernelRegister {
public:
    // Reads every operator element of the document in document order (accepted or skipped by
    // the reading rules). Texture slots named by sliders with hastexture are marked as needed
    // through markTexture (slots clamped to 0..1279).
    void AddDocument(const QDomDocument& doc);

    const std::vector<SOperatorDefinition>& Definitions() const { return m_definitions; }
    // Type words in order of first appearance, and the operator indexes of each.
    const QStringList& TypeWords() const { return m_typeWords; }
    const std::vector<int>& IndexesOfType(int word) const { return m_byType[size_t(word)]; }
    // The operator index of a kernel hash, -1 when none.
    int FindOperatorIndex(uint32_t hash) const { return m_byHash.value(hash, -1); }

    // The operator indexes of a type word, sorted by display name without regard to case.
    std::vector<int> SortedIndexesOfType(int word) const;

    bool IsKernelLoaded(const QString& name) const override;
    QString CanonicalName(const QString& name) const override;

    const SOperatorReadTimes& Times() const { return m_times; }
    // The nine timing lines and the total, as written after each document.
    void WriteTimes(QTextStream& out) const;

    std::function<void(int slot)> markTexture;

private:
    std::vector<SOperatorDefinition> m_definitions;
    QStringList m_typeWords;
    std::vector<std::vector<int>> m_byType;
    QHash<QString, int> m_byLowerName;
    QHash<uint32_t, int> m_byHash;
    SOperatorReadTimes m_times;
};

// The embedded definition files as one document: their operators taken type by type in the
// order tonemapping, mask, enhance, geometry, exposure, color, smooth, artwork (other words
// last), each type in file order.
QDomDocument EmbeddedOperatorDocument();
// The embedded definition files (resource paths), in file order.
QStringList EmbeddedOperatorFiles();

// An add-on's operator file name is taken only when it names a file inside the add-on folder:
// not empty, no "/", "\" or "..".
bool IsSafeAddonFileName(const QString& name);

// The loading sequence: the embedded document, then each add-on file name in turn (empty or
// refused names skipped, files that do not open skipped silently) under home + "Addons/xml/".
// Parse errors and the timing lines go to out.
void LoadOperatorDefinitions(COperatorRegister& reg, const QString& home, const QStringList& addonFiles,
                             QTextStream& out);
