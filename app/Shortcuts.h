// Keyboard shortcuts read from the shipped "shortcuts.ini": every window looks up its key
// sequences by group and action name; the registry remembers every sequence it handed out so
// that the shortcut list can show them.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class QSettings;
class QShortcut;
class QWidget;

struct SShortcutEntry {
    QString m_strAction;
    QList<QKeySequence> m_Sequences;  // no duplicates
};

struct SShortcutGroup {
    QString m_strName;
    std::vector<std::unique_ptr<SShortcutEntry>> m_Entries;
};

class CShortcutRegistry {
public:
    // Modifier kinds of the lookups.
    enum { eAsWritten = 0, eShift = 1, eCtrl = 2 };

    explicit CShortcutRegistry(const QString& filePath);
    ~CShortcutRegistry();
    CShortcutRegistry(const CShortcutRegistry&) = delete;
    CShortcutRegistry& operator=(const CShortcutRegistry&) = delete;

    // "shortcuts.ini" in the settings folder of the given program folder.
    static QString DefaultFile(const QString& programFolder);

    void SetGroup(const QString& name) { m_strGroup = name; }
    const QString& Group() const { return m_strGroup; }
    QKeySequence ReadShortcut(const QString& action, int kind);
    // A window-wide shortcut on the widget, or null when the file gives no sequence.
    QShortcut* CreateShortcut(QWidget* widget, const QString& action, int kind);
    void RegisterSequence(const QString& action, const QKeySequence& sequence);
    int CountSequences(const QString& group, const QString& action) const;
    QKeySequence GetSequence(const QString& group, const QString& action, int index) const;
    const std::vector<std::unique_ptr<SShortcutGroup>>& Groups() const { return m_Groups; }

    static int KeyFromName(const QString& name);
    static QKeySequence::StandardKey StandardKeyFromName(const QString& name);

private:
    const SShortcutEntry* FindEntry(const QString& group, const QString& action) const;

    std::unique_ptr<QSettings> m_pSettings;
    QString m_strGroup;
    std::vector<std::unique_ptr<SShortcutGroup>> m_Groups;
};
