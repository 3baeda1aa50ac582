// The 11 groups of the RAW module: their names, the ordered entries from which the controls
// area lays each group out (controls by item number, separators, headlines), and per group a
// list of named group presets (empty as built; the selectors then offer only their two state
// items "Defaults" and "User").
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

#include "model/RawAdjust.h"

struct SRawModuleGroupEntry {
    int32_t iId = -1;      // item number; 107 separator, 108 headline
    int32_t iNumber = -1;  // a separator's height
    bool bFlag = false;    // a separator's dividing line
    QString strText;       // a headline's text
    SRawModuleGroupEntry() = default;
    SRawModuleGroupEntry(int id, int number, bool flag, const QString& text)
        : iId(id), iNumber(number), bFlag(flag), strText(text) {}
    SRawModuleGroupEntry(int id, const QString& text) : iId(id), strText(text) {}
};

struct SRawModuleGroupPreset {
    SRawModuleData Data;
    QString strName = QStringLiteral("Unnamed");
    bool bSeparator = false;
    explicit SRawModuleGroupPreset(bool separator = false) : bSeparator(separator) {}
};

class CRawModuleGroupData : public QObject {
    Q_OBJECT
public:
    // 0..15 a preset position; the two state items of a selector.
    enum EGroupPreset : int32_t { eDEFAULTS = 16, eUSER = 17 };
    static constexpr int kGroups = 11;

    explicit CRawModuleGroupData(QObject* parent = nullptr);
    ~CRawModuleGroupData() override;

    // The translated name of group 0..10; "___UNKNOWN___" for any other number.
    static QString GetGroupName(int group);
    static QString GetDefaultsText();
    static QString GetUserText();

    void AddEntry(int group, const SRawModuleGroupEntry& entry);
    // The entry at a position; the empty entry (-1, -1, false, "") outside the list.
    SRawModuleGroupEntry Entry(int group, int index) const;
    const QVector<SRawModuleGroupEntry>& Entries(int group) const;
    int EntryCount() const;
    // A group's preset list; an empty list for a number outside 0..10. Writable for whoever
    // supplies presets (nothing in the program does yet).
    const QVector<SRawModuleGroupPreset>& Presets(int group) const;
    QVector<SRawModuleGroupPreset>* MutablePresets(int group);
    const QVector<int>& PresetIds() const { return m_PresetIds; }

    // A selector item's data read back as a preset state; 0 for a variant of another type.
    static int32_t PresetFromVariant(const QVariant& v);

private:
    QVector<QVector<SRawModuleGroupEntry>> m_Entries;
    QVector<int> m_PresetIds;
    QVector<QVector<SRawModuleGroupPreset>> m_Presets;
    QVector<SRawModuleGroupPreset> m_NoPresets;
    QVector<SRawModuleGroupEntry> m_NoEntries;
};

Q_DECLARE_METATYPE(CRawModuleGroupData::EGroupPreset)
