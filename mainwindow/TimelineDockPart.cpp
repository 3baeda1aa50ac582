/*
 * Connects the undo timeline dock to the main window. CWindowTimelineHost answers the dock's host
 * calls by forwarding them to the window and its project part, and it keeps a record of what the
 * dock currently shows: a caption and a thumbnail fingerprint for each tile. CTimelineDockPart is
 * both the dock widget and its own host. ShowEntries compares the project's entries with that
 * record and only appends tiles while the shown ones are still an unchanged prefix; otherwise it
 * clears the dock and adds every tile again. PointDeleted, CaptionChanged and PointsRescanned keep
 * the record in step with edits made in the dock itself.
 */
#include "mainwindow/TimelineDockPart.h"

#include <QGuiApplication>
#include <QScreen>
#include <functional>

#include "app/DialogBases.h"
#include "app/Progress.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/project/UndoPoints.h"

namespace {
// Hashes the raw bytes of the 16-bit pixel vector, so two thumbnails with equal contents get equal
// fingerprints.
size_t Fingerprint(const std::vector<uint16_t>& pixels) {
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(uint16_t)));
}
// Looks the text up under the dock widget's translation context.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrTimelineDockWidget", text); }
}  // namespace

int CWindowTimelineHost::ChangeCount() const { return m_window->m_document.changeCount; }
void CWindowTimelineHost::SaveUndoPoint() { m_window->m_pProjectPart->SaveUndoPoint(); }
void CWindowTimelineHost::LoadUndoPoint(int index) { m_window->m_pProjectPart->LoadUndoPoint(index); }

void CWindowTimelineHost::PointDeleted(int index) {
    // The record entry is dropped only when the index lies within the shown tiles; the project
    // part is told about the deletion in every case.
    if (index < m_shownCaptions.size()) {
        m_shownCaptions.removeAt(index);
        // m_shownPictures stays parallel to m_shownCaptions, with one index per tile.
        m_shownPictures.erase(m_shownPictures.begin() + index);
    }
    m_window->m_pProjectPart->TimelinePointDeleted(index);
}

void CWindowTimelineHost::PointsRescanned(int count) {
    // The tiles were rebuilt from the folders: the entries follow them on the next showing.
    m_shownCaptions.clear();
    m_shownPictures.clear();
    // With the record empty, the prefix check in ShowEntries would pass trivially and skip
    // RemoveAllPoints. This flag makes the next showing clear the rescanned tiles first.
    m_rebuild = true;
    m_window->m_pProjectPart->TimelineRescanned(count);
}

void CWindowTimelineHost::CaptionChanged(int index, const QString& caption) {
    // The same bounds guard as in PointDeleted, so the next ShowEntries sees the edited caption as
    // unchanged.
    if (index < m_shownCaptions.size()) m_shownCaptions[index] = caption;
    m_window->m_pProjectPart->SetTimelineCaption(index, caption);
}

void CWindowTimelineHost::SyncTimelineAction() { m_window->SyncTimelineAction(); }

QSize CWindowTimelineHost::PreviewSize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Takes a fifth of the primary screen's width, or of 1920 when no screen is reported, with the
    // height at 4:3. For example, 1920 gives 384 by 288.
    const int width = (screen ? screen->geometry().width() : 1920) / 5;
    return QSize(width, width * 3 / 4);
}

QRect CWindowTimelineHost::WindowGeometry() const { return m_window->geometry(); }

bool CWindowTimelineHost::Confirmations() const {
    const IProgressOptions* options = ProgressOptions();
    // Confirmations stay on unless progress options exist and have security queries turned off.
    return !options || options->SecurityQueriesShown();
}

bool CWindowTimelineHost::AskDelete(QWidget*) {
    // True only when the first button ("Ja") is chosen.
    return m_window->m_prompts->Ask(IPrompts::eQuestion, Tr("Löschen eines Undo-Punktes"),
                                    Tr("Soll dieser Undo-Punkt wirklich gelöscht werden?"), {Tr("Ja"), Tr("Nein")},
                                    0) == 0;
}

bool CWindowTimelineHost::AskNote(QWidget* parent, QString& text) {
    ZyrInputDialog dialog(parent, Tr("Notiz eintragen"), Tr("Geben Sie eine Notiz ein:"), text, Tr("OK"),
                          Tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:80px; min-height: 25px}"));
    // On cancel, text keeps its incoming value and false is returned.
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.textValue();
    return true;
}

// The host base is listed first, so it is built first and m_window is set before the dock widget
// base receives the host reference and the home path. A parent that is not the main window gives a
// null m_window and an empty path.
CTimelineDockPart::CTimelineDockPart(const QString& title, QWidget* parent)
    : CWindowTimelineHost(qobject_cast<ZyrMainWindow*>(parent)),
      ZyrTimelineDockWidget(static_cast<CWindowTimelineHost&>(*this),
                            m_window ? m_window->GetProgramHomePath() : QString(), title, parent) {}

void CTimelineDockPart::ShowEntries(const std::vector<Project::SUndoEntry>& entries) {
    // The tiles shown so far must be the first entries; otherwise all are shown anew.
    const int shown = int(m_shownCaptions.size());
    // A pending rebuild, or fewer entries than shown tiles, rules out a prefix from the start.
    bool prefix = shown <= int(entries.size()) && !m_rebuild;
    m_rebuild = false;
    for (int i = 0; prefix && i < shown; ++i)
        prefix = entries[size_t(i)].caption == m_shownCaptions[i] &&
                 Fingerprint(entries[size_t(i)].thumbnail) == m_shownPictures[size_t(i)];
    // No new entries and no changed ones, so the dock is left as it is.
    if (prefix && shown == int(entries.size())) return;
    if (!prefix) {
        RemoveAllPoints();
        m_shownCaptions.clear();
        m_shownPictures.clear();
    }
    // Starts at the first unshown entry: 0 after a clear, otherwise the old tile count. For
    // example, with 3 tiles shown and 5 entries, entries 3 and 4 are added and only 4 is marked as
    // the last.
    for (size_t i = size_t(m_shownCaptions.size()); i < entries.size(); ++i) {
        const Project::SUndoEntry& e = entries[i];
        // A thumbnail is used only when it holds exactly width × height × 3 values. Otherwise the
        // tile gets no picture, though its fingerprint is still recorded.
        const bool picture = e.thumbnail.size() == size_t(Project::kThumbWidth) * Project::kThumbHeight * 3;
        AddPoint(picture ? e.thumbnail.data() : nullptr, Project::kThumbWidth, Project::kThumbHeight, int(i),
                 e.caption, i + 1 == entries.size());
        m_shownCaptions << e.caption;
        m_shownPictures.push_back(Fingerprint(e.thumbnail));
    }
    // The title is refreshed here only for an empty list, where no AddPoint ran.
    if (entries.empty()) UpdateTitle();
    m_window->SyncTimelineAction();
}
