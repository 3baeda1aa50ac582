/*
 * Turns entries of an INI file into key sequences and records each sequence handed out. The group
 * set by the caller and the action name form the settings key. ReadShortcut parses the value in
 * one of three forms: a standard-key name, a named Qt key, or portable key text. It applies the
 * requested modifier and passes the result to RegisterSequence, which files it under group and
 * action without duplicates. CreateShortcut builds a widget shortcut from that lookup, and
 * CountSequences and GetSequence read the recorded lists back through FindEntry.
 */
#include "app/Shortcuts.h"

#include <QFileInfo>
#include <QSettings>
#include <QShortcut>
#include <QWidget>

namespace {

// The standard keys by name. Qt 6 numbers its standard keys differently from earlier versions,
// so names are mapped to the enumerators themselves, never to numbers.
struct SStandardKeyName {
    const char* name;
    QKeySequence::StandardKey key;
};

// Stringizes the enumerator, so each name always matches its key, e.g. QUIETRA_KEY(Copy) becomes
// {"Copy", QKeySequence::Copy}.
#define QUIETRA_KEY(n) {#n, QKeySequence::n}
const SStandardKeyName kStandardKeys[] = {
    QUIETRA_KEY(HelpContents), QUIETRA_KEY(WhatsThis), QUIETRA_KEY(Open),
    QUIETRA_KEY(Close), QUIETRA_KEY(Save), QUIETRA_KEY(New),
    QUIETRA_KEY(Delete), QUIETRA_KEY(Cut), QUIETRA_KEY(Copy),
    QUIETRA_KEY(Paste), QUIETRA_KEY(Undo), QUIETRA_KEY(Redo),
    QUIETRA_KEY(Back), QUIETRA_KEY(Forward), QUIETRA_KEY(Refresh),
    QUIETRA_KEY(ZoomIn), QUIETRA_KEY(ZoomOut), QUIETRA_KEY(Print),
    QUIETRA_KEY(AddTab), QUIETRA_KEY(NextChild), QUIETRA_KEY(PreviousChild),
    QUIETRA_KEY(Find), QUIETRA_KEY(FindNext), QUIETRA_KEY(FindPrevious),
    QUIETRA_KEY(Replace), QUIETRA_KEY(SelectAll), QUIETRA_KEY(Bold),
    QUIETRA_KEY(Italic), QUIETRA_KEY(Underline), QUIETRA_KEY(MoveToNextChar),
    QUIETRA_KEY(MoveToPreviousChar), QUIETRA_KEY(MoveToNextWord),
    QUIETRA_KEY(MoveToPreviousWord), QUIETRA_KEY(MoveToNextLine),
    QUIETRA_KEY(MoveToPreviousLine), QUIETRA_KEY(MoveToNextPage),
    QUIETRA_KEY(MoveToPreviousPage), QUIETRA_KEY(MoveToStartOfLine),
    QUIETRA_KEY(MoveToEndOfLine), QUIETRA_KEY(MoveToStartOfBlock),
    QUIETRA_KEY(MoveToEndOfBlock), QUIETRA_KEY(MoveToStartOfDocument),
    QUIETRA_KEY(MoveToEndOfDocument), QUIETRA_KEY(SelectNextChar),
    QUIETRA_KEY(SelectPreviousChar), QUIETRA_KEY(SelectNextWord),
    QUIETRA_KEY(SelectPreviousWord), QUIETRA_KEY(SelectNextLine),
    QUIETRA_KEY(SelectPreviousLine), QUIETRA_KEY(SelectNextPage),
    QUIETRA_KEY(SelectPreviousPage), QUIETRA_KEY(SelectStartOfLine),
    QUIETRA_KEY(SelectEndOfLine), QUIETRA_KEY(SelectStartOfBlock),
    QUIETRA_KEY(SelectEndOfBlock), QUIETRA_KEY(SelectStartOfDocument),
    QUIETRA_KEY(SelectEndOfDocument), QUIETRA_KEY(DeleteStartOfWord),
    QUIETRA_KEY(DeleteEndOfWord), QUIETRA_KEY(DeleteEndOfLine),
    QUIETRA_KEY(InsertParagraphSeparator), QUIETRA_KEY(InsertLineSeparator),
    QUIETRA_KEY(SaveAs), QUIETRA_KEY(Preferences), QUIETRA_KEY(Quit),
};
#undef QUIETRA_KEY
// Compilation fails when an entry is added or removed without changing this count.
static_assert(sizeof(kStandardKeys) / sizeof(kStandardKeys[0]) == 65);

// The only names accepted after the "Qt::" prefix.
const struct {
    const char* name;
    int key;
} kKeys[] = {
    {"Key_Left", Qt::Key_Left}, {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
    {"Key_Down", Qt::Key_Down}, {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
    {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
};

}  // namespace

CShortcutRegistry::CShortcutRegistry(const QString& filePath)
    : m_pSettings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

CShortcutRegistry::~CShortcutRegistry() = default;

QString CShortcutRegistry::DefaultFile(const QString& programFolder) {
    return programFolder + "/settings/shortcuts.ini";
}

// Exact, case-sensitive linear match, e.g. "Key_Left" gives Qt::Key_Left; an unknown name gives 0.
int CShortcutRegistry::KeyFromName(const QString& name) {
    for (const auto& entry : kKeys)
        if (name == QLatin1String(entry.name)) return entry.key;
    return 0;
}

QKeySequence::StandardKey CShortcutRegistry::StandardKeyFromName(const QString& name) {
    for (const auto& entry : kStandardKeys)
        if (name == QLatin1String(entry.name)) return entry.key;
    return QKeySequence::UnknownKey;
}

QKeySequence CShortcutRegistry::ReadShortcut(const QString& action, int kind) {
    QKeySequence result;
    // Without a group nothing is read or registered, and an empty sequence is returned.
    if (m_strGroup.isEmpty() || !m_pSettings) return result;
    // E.g. group "Viewer" and action "ZoomIn" read the settings key "Viewer/ZoomIn".
    const QString key = QString("%1/%2").arg(m_strGroup, action);
    if (!m_pSettings->contains(key)) return result;
    // A value holding a comma comes back as a list; join it back to the text as written.
    const QVariant raw = m_pSettings->value(key);
    const QString value = raw.typeId() == QMetaType::QStringList
                              ? raw.toStringList().join(QLatin1Char(','))
                              : raw.toString();
    if (value.isEmpty()) return result;

    static const QString kStandard = "QKeySequence::";
    static const QString kQt = "Qt::";
    // E.g. "QKeySequence::Copy" looks up Copy; kind is ignored in this branch.
    if (value.startsWith(kStandard)) {
        result = QKeySequence(StandardKeyFromName(value.mid(kStandard.size())));
    } else if (value.startsWith(kQt)) {
        int code = KeyFromName(value.mid(kQt.size()));
        // E.g. "Qt::Key_Left" with eShift gives Qt::Key_Left | Qt::SHIFT, that is Shift+Left;
        // eAsWritten leaves the code without a modifier.
        if (kind == eShift) code |= Qt::SHIFT;
        else if (kind == eCtrl) code |= Qt::CTRL;
        result = QKeySequence(code);
    } else {
        // Any other value is parsed as portable key text; for eShift or eCtrl the modifier's
        // portable text is put in front of it first.
        QString text = value;
        if (kind == eShift)
            text = QString("%1%2").arg(QKeySequence(Qt::SHIFT).toString(QKeySequence::PortableText),
                                       value);
        else if (kind == eCtrl)
            text = QString("%1%2").arg(QKeySequence(Qt::CTRL).toString(QKeySequence::PortableText),
                                       value);
        result = QKeySequence::fromString(text, QKeySequence::PortableText);
    }
    // Every form is registered here; RegisterSequence itself drops empty results.
    RegisterSequence(action, result);
    return result;
}

QShortcut* CShortcutRegistry::CreateShortcut(QWidget* widget, const QString& action, int kind) {
    const QKeySequence sequence = ReadShortcut(action, kind);
    // By this point ReadShortcut has registered the sequence, even when widget is null. The new
    // QShortcut is a child of widget, which deletes it.
    if (sequence.isEmpty() || !widget) return nullptr;
    return new QShortcut(sequence, widget, nullptr, nullptr, Qt::WindowShortcut);
}

void CShortcutRegistry::RegisterSequence(const QString& action, const QKeySequence& sequence) {
    // An empty group, action or sequence leaves the registry unchanged.
    if (m_strGroup.isEmpty() || action.isEmpty() || sequence.isEmpty()) return;
    SShortcutGroup* group = nullptr;
    // Linear search by name; a group is only created when none matches, so each group name appears
    // once, and the same holds for actions within a group.
    for (const auto& g : m_Groups)
        if (g->m_strName == m_strGroup) group = g.get();
    if (!group) {
        m_Groups.push_back(std::make_unique<SShortcutGroup>());
        group = m_Groups.back().get();
        group->m_strName = m_strGroup;
    }
    SShortcutEntry* entry = nullptr;
    for (const auto& e : group->m_Entries)
        if (e->m_strAction == action) entry = e.get();
    if (!entry) {
        group->m_Entries.push_back(std::make_unique<SShortcutEntry>());
        entry = group->m_Entries.back().get();
        entry->m_strAction = action;
    }
    // Keeps each entry's list free of duplicates, in the order the sequences were first read.
    if (!entry->m_Sequences.contains(sequence)) entry->m_Sequences.append(sequence);
}

const SShortcutEntry* CShortcutRegistry::FindEntry(const QString& group,
                                                   const QString& action) const {
    for (const auto& g : m_Groups) {
        if (g->m_strName != group) continue;
        for (const auto& e : g->m_Entries)
            if (e->m_strAction == action) return e.get();
    }
    return nullptr;
}

int CShortcutRegistry::CountSequences(const QString& group, const QString& action) const {
    const SShortcutEntry* entry = FindEntry(group, action);
    return entry ? int(entry->m_Sequences.size()) : 0;
}

QKeySequence CShortcutRegistry::GetSequence(const QString& group, const QString& action,
                                            int index) const {
    const SShortcutEntry* entry = FindEntry(group, action);
    // An unknown group or action, a negative index or one past the end gives an empty sequence.
    if (!entry || index < 0 || index >= entry->m_Sequences.size()) return QKeySequence();
    return entry->m_Sequences[index];
}
