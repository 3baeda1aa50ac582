/*
 * Builds the entries of each of the 11 groups by walking a static layout table, translating
 * headline texts as it goes, and then adds every group that got at least one entry to
 * CRawModuleContentManagement's available groups. Readers get a group's entries as a list or by
 * position, and numbers outside 0..10 yield a shared empty list, a default entry or nullptr rather
 * than failing. The preset lists are sized per group but left empty, and PresetIds holds the
 * positions 0..15. Group names and the two state texts are translated at lookup time under the
 * "CRawModuleGroupData" context, which matches the QT_TRANSLATE_NOOP markers.
 */
#include "raw/module/RawModuleGroupData.h"

#include <QCoreApplication>

#include "app/widgets/Common.h"
#include "raw/module/RawModuleContent.h"

namespace {
constexpr int kSeparator = 107;
constexpr int kHeadline = 108;
// Indexed by group number, so this order must match the rows of kLayout and the numbers callers
// pass. QT_TRANSLATE_NOOP only marks the texts for extraction; Tr translates them when a name is
// asked for.
const char* const kGroupNames[CRawModuleGroupData::kGroups] = {
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbfilter"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
    QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
};

// The layout of one group: > 0 item numbers; a line or gap separator; a headline source text.
struct SLayoutStep {
    // value is an item number for eItem and a height for eLine and eGap; text is used only by
    // eHeadline.
    enum EKind { eItem, eLine, eGap, eHeadline } kind;
    int value;
    const char* text;
};
constexpr SLayoutStep I(int id) { return {SLayoutStep::eItem, id, nullptr}; }
constexpr SLayoutStep Line(int h) { return {SLayoutStep::eLine, h, nullptr}; }
constexpr SLayoutStep Gap(int h) { return {SLayoutStep::eGap, h, nullptr}; }
constexpr SLayoutStep H(const char* text) { return {SLayoutStep::eHeadline, 0, text}; }
// Marks a headline's source text under the same context Tr uses, so the constructor can translate
// the stored pointer.
#define HL(text) H(QT_TRANSLATE_NOOP("CRawModuleGroupData", text))

// One row per group, in group order, read front to back, so the order here is the order of the
// entries. Item numbers need not ascend: the exposure row lists 32 before 30, and the distortion
// row lists 70 before 69.
const std::initializer_list<SLayoutStep> kLayout[CRawModuleGroupData::kGroups] = {
    {Line(0), HL("Chromatische Adaption"), I(0), Gap(10), I(4)},
    {Line(0), HL("Präzision"), I(5), Line(30), HL("Bildrauschen"), I(6), Gap(10), I(7), I(8), I(9),
     I(10), I(11), Line(30), HL("Bildschärfe"), I(12)},
    {Line(0), HL("Balance"), I(13), I(14), I(15), Line(30), HL("Weißkorrektur"), I(16), I(17),
     I(18), I(19), Line(30), HL("Schwarzkorrektur"), I(20), I(21), I(22), I(23)},
    {Line(0), HL("EV-Wert"), I(24), I(25), Line(30), HL("Helligkeit & Kontrast"), I(26), I(27),
     I(28), I(29), I(32), Line(30), HL("Schatten & Licht"), I(30), I(31), I(33), I(34), I(35),
     I(36)},
    {Line(0), HL("Details"), I(37), Gap(10), I(38), I(39), I(40), Line(30), HL("Mikrodetails"),
     I(41), Gap(10), I(42), I(43), I(44), Line(30), HL("Weiche Details"), I(45)},
    {Line(0), I(98), I(99), I(100), I(101), I(102), I(103), I(104), I(105)},
    {Line(0), HL("Farbfehlerkorrektur"), I(46), I(47), I(48), I(49), Line(30), HL("Farbe"), I(50),
     I(51), I(52), I(53), Line(30), HL("Farb FX"), I(54), I(55), I(59), Line(30), HL("Farbkanäle"),
     I(56), I(57), I(58)},
    {Line(0), HL("Farbpalette"), I(60), I(61), I(62), I(63), I(64), I(65), I(66), I(67)},
    {Line(0), I(68), Line(15), HL("Objektiv-Verzeichnung"), I(70), I(69), Line(30),
     HL("Horizont & Perspektive"), I(72), I(73), I(74), I(75), Line(30), HL("Trapez-Korrektur"),
     I(76), I(77), I(78), I(79), Line(30), HL("Aspekt-Ratio"), I(80), I(81), I(82), Gap(30), I(83)},
    {Line(0), HL("Bildrettung"), I(84), I(85), I(86), I(87), Line(30), HL("Spezial-Effekte"), I(88),
     I(89), I(90), I(91), I(92), Line(30), HL("Verläufe"), I(93), I(94), I(95), I(96)},
    {I(97)},
};
#undef HL

// Uses the same context as the markers; a source text with no translation comes back unchanged.
QString Tr(const char* source) { return QCoreApplication::translate("CRawModuleGroupData", source); }
}  // namespace

CRawModuleGroupData::CRawModuleGroupData(QObject* parent) : QObject(parent) {
    // Preset positions 0..15, all below eDEFAULTS (16).
    for (int i = 0; i < 16; ++i) m_PresetIds.append(i);
    // Both outer vectors must have kGroups slots before AddEntry runs, because AddEntry appends to
    // m_Entries[group].
    m_Presets.resize(kGroups);
    m_Entries.resize(kGroups);
    for (int g = 0; g < kGroups; ++g) {
        for (const SLayoutStep& step : kLayout[g]) {
            switch (step.kind) {
                case SLayoutStep::eItem: AddEntry(g, SRawModuleGroupEntry(step.value, -1, false, QString())); break;
                // A Line becomes a separator entry with bFlag true (draw a dividing line) and its
                // height; a Gap is the same entry with bFlag false. Most rows open with Line(0), a
                // dividing line of height 0.
                case SLayoutStep::eLine: AddEntry(g, SRawModuleGroupEntry(kSeparator, step.value, true, QString())); break;
                case SLayoutStep::eGap: AddEntry(g, SRawModuleGroupEntry(kSeparator, step.value, false, QString())); break;
                // The translated text is stored, so headlines keep the language that was active
                // when the constructor ran.
                case SLayoutStep::eHeadline: AddEntry(g, SRawModuleGroupEntry(kHeadline, Tr(step.text))); break;
            }
        }
    }
    // Every row of kLayout has at least one step, so with this table all 11 groups are appended.
    for (int g = 0; g < kGroups; ++g)
        if (!m_Entries[g].isEmpty()) CRawModuleContentManagement::m_AvailableGroups.Append(g);
}

CRawModuleGroupData::~CRawModuleGroupData() { GUI::Trace("CRawModuleGroupData::~CRawModuleGroupData"); }

QString CRawModuleGroupData::GetGroupName(int group) {
    // For example, GetGroupName(11) or GetGroupName(-1) returns the placeholder.
    if (group < 0 || group >= kGroups) return QStringLiteral("___UNKNOWN___");
    return Tr(kGroupNames[group]);
}

QString CRawModuleGroupData::GetDefaultsText() { return Tr(QT_TRANSLATE_NOOP("CRawModuleGroupData", "Defaults")); }
QString CRawModuleGroupData::GetUserText() { return Tr(QT_TRANSLATE_NOOP("CRawModuleGroupData", "User")); }

void CRawModuleGroupData::AddEntry(int group, const SRawModuleGroupEntry& entry) {
    // An out-of-range group is ignored without notice.
    if (group >= 0 && group < kGroups) m_Entries[group].append(entry);
}

SRawModuleGroupEntry CRawModuleGroupData::Entry(int group, int index) const {
    const QVector<SRawModuleGroupEntry>& list = Entries(group);
    // Group 0 holds 5 entries (line, headline, item 0, gap, item 4): Entry(0, 4) gives item 4,
    // while Entry(0, 5) gives the default entry with iId -1.
    return index >= 0 && index < list.size() ? list[index] : SRawModuleGroupEntry();
}

const QVector<SRawModuleGroupEntry>& CRawModuleGroupData::Entries(int group) const {
    return group >= 0 && group < kGroups ? m_Entries[group] : m_NoEntries;
}

int CRawModuleGroupData::EntryCount() const {
    int n = 0;
    // Counts separators and headlines as well as items.
    for (const auto& list : m_Entries) n += int(list.size());
    return n;
}

const QVector<SRawModuleGroupPreset>& CRawModuleGroupData::Presets(int group) const {
    return group >= 0 && group < kGroups ? m_Presets[group] : m_NoPresets;
}

QVector<SRawModuleGroupPreset>* CRawModuleGroupData::MutablePresets(int group) {
    // Returns nullptr outside 0..10, so callers must check it before writing.
    return group >= 0 && group < kGroups ? &m_Presets[group] : nullptr;
}

int32_t CRawModuleGroupData::PresetFromVariant(const QVariant& v) {
    // Only a variant holding EGroupPreset itself is read. QVariant::fromValue(eUSER) gives 17, but
    // a plain QVariant(17) gives 0, the same as preset position 0.
    if (v.metaType() != QMetaType::fromType<EGroupPreset>()) return 0;
    return int32_t(v.value<EGroupPreset>());
}
