/*
 * Defines the process-wide lists of available and active items, values and groups, traces how full
 * they are, and moves single values between a data set and an open settings file. The write and
 * read helpers consult the active lists, so they only give the intended results once those lists
 * hold the current picture's controls.
 */
#include "raw/module/RawModuleContent.h"

#include <cmath>

#include "app/widgets/Common.h"
#include "engine/core/Helper.h"

using CM = CRawModuleContentManagement;

// Each list starts empty; the controls area appends to the available lists while building and
// rebuilds the active ones in UpdateContent.
CM::CList CM::m_AvailableItems;
CM::CList CM::m_ActiveItems;
CM::CList CM::m_AvailableFloatValues;
CM::CList CM::m_ActiveFloatValues;
CM::CList CM::m_AvailableBoolValues;
CM::CList CM::m_ActiveBoolValues;
CM::CList CM::m_AvailableGroups;
CM::CList CM::m_ActiveGroups;

// Available lists are measured against their fixed totals, active lists against the size of the
// matching available list; with 40 of 106 items built and 35 active, the lines read 40/106 and
// 35/40.
void CM::Log() {
    const auto line = [](const char* what, const CList& list, int total) {
        GUI::Trace(QStringLiteral("CRawModuleContentManagement() -> %1: %2/%3")
                       .arg(QLatin1String(what))
                       .arg(list.Count())
                       .arg(total));
    };
    line("Available items", m_AvailableItems, kItems);
    line("Active items", m_ActiveItems, m_AvailableItems.Count());
    line("Available float-values", m_AvailableFloatValues, kFloatValues);
    line("Active float-values", m_ActiveFloatValues, m_AvailableFloatValues.Count());
    line("Available bool-values", m_AvailableBoolValues, kBoolValues);
    line("Active bool-values", m_ActiveBoolValues, m_AvailableBoolValues.Count());
    line("Available groups", m_AvailableGroups, kGroups);
    line("Active groups", m_ActiveGroups, m_AvailableGroups.Count());
}

void CM::ClearAll() {
    for (CList* list : {&m_AvailableItems, &m_ActiveItems, &m_AvailableFloatValues,
                        &m_ActiveFloatValues, &m_AvailableBoolValues, &m_ActiveBoolValues,
                        &m_AvailableGroups, &m_ActiveGroups})
        list->Clear();
}

namespace RawModuleSettings {
namespace {
QString Key(const QString& name) { return QStringLiteral("Param/") + name; }
float Unit(float v) { return Helper::Clamp(0.0f, v, 1.0f); }
void Skip(const QString& name) {
    GUI::Trace(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") +
               name + QStringLiteral("'."));
}
}  // namespace

void WriteFloat(const SRawModuleData& data, int e, QSettings& settings) {
    const QString name = SRawModuleData::GetValueName(e);
    // A value is skipped when its control is not active or the data set has no slot for it.
    if (!CM::m_ActiveFloatValues.Contains(e) || !data.GetValuePtr(e)) {
        Skip(name);
        return;
    }
    // The stored number is clamped, so 1.3 is written as 1.
    settings.setValue(Key(name), QVariant::fromValue<float>(Unit(data.Value(e))));
}

void WriteBool(const SRawModuleData& data, int e, QSettings& settings) {
    const QString name = SRawModuleData::GetFlagName(e);
    if (!CM::m_ActiveBoolValues.Contains(e) || !data.GetFlagPtr(e)) {
        Skip(name);
        return;
    }
    settings.setValue(Key(name), data.Flag(e));
}

void ReadFloat(SRawModuleData& data, int e, QSettings& settings, const SRawModuleData& defaults) {
    // Without a slot the data set is left untouched; it does not even get the default.
    if (!data.GetValuePtr(e)) return;
    const float fallback = Unit(defaults.Value(e));
    float v = fallback;
    if (CM::m_ActiveFloatValues.Contains(e)) {
        bool ok = false;
        // The clamped default doubles as the QSettings fallback, so a missing key reads as the
        // default.
        const float read = settings.value(Key(SRawModuleData::GetValueName(e)), fallback).toFloat(&ok);
        // A value that is no number (or not a finite one) counts as missing.
        if (ok && std::isfinite(read)) v = Unit(read);
    }
    data.Set(e, v);
}

void ReadBool(SRawModuleData& data, int e, QSettings& settings, const SRawModuleData& defaults) {
    if (!data.GetFlagPtr(e)) return;
    bool v = defaults.Flag(e);
    // An inactive switch keeps the default; a stored value is converted with QVariant's toBool.
    if (CM::m_ActiveBoolValues.Contains(e))
        v = settings.value(Key(SRawModuleData::GetFlagName(e)), v).toBool();
    data.SetFlag(e, v);
}
}  // namespace RawModuleSettings
