// What the RAW module has built and what is in use for the picture being developed: eight
// process-wide lists of numbers (items, float values, switches, groups; available and active),
// and the reading and writing of single values in a settings file, which consult them: a value
// whose control is not active for the current picture is neither written nor read.
#pragma once

#include <QSettings>
#include <QVector>

#include "model/RawAdjust.h"

class CRawModuleContentManagement {
public:
    // A list of numbers, each at most once, in the order of first appending.
    class CList {
    public:
        void Clear() { m_Values.clear(); }
        void Append(int v) {
            if (!Contains(v)) m_Values.append(v);
        }
        bool Contains(int v) const { return m_Values.contains(v); }
        int Count() const { return int(m_Values.size()); }
        const QVector<int>& Values() const { return m_Values; }

    private:
        QVector<int> m_Values;
    };

    static constexpr int kItems = 106;
    static constexpr int kFloatValues = SRawModuleData::eFLOAT_COUNT;
    static constexpr int kBoolValues = SRawModuleData::eBOOL_COUNT;
    static constexpr int kGroups = 11;

    static CList m_AvailableItems;
    static CList m_ActiveItems;
    static CList m_AvailableFloatValues;
    static CList m_ActiveFloatValues;
    static CList m_AvailableBoolValues;
    static CList m_ActiveBoolValues;
    static CList m_AvailableGroups;
    static CList m_ActiveGroups;

    // Eight trace lines, each a count and "/" and its total.
    static void Log();
    // All eight lists empty (a fresh module; tests).
    static void ClearAll();
};

// One value into and out of an open settings file under "Param/" + its name. Writing skips a
// value that is not active; reading gives the default set's value for a value that is not
// active, for a missing key and for a number that is not finite; floats are kept inside 0..1.
namespace RawModuleSettings {
void WriteFloat(const SRawModuleData& data, int e, QSettings& settings);
void WriteBool(const SRawModuleData& data, int e, QSettings& settings);
void ReadFloat(SRawModuleData& data, int e, QSettings& settings, const SRawModuleData& defaults);
void ReadBool(SRawModuleData& data, int e, QSettings& settings, const SRawModuleData& defaults);
}  // namespace RawModuleSettings
