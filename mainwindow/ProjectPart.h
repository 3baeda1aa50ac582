// The main window's projects and undo points over the plain project files of mainwindow/project:
// the save, save-as, open and example commands, undo points (set, take back, load one), the
// undo storage's clean-up and the crash handler's silent recovery save. The window keeps its
// document record; this part changes it and lets the window derive the actions from it.
#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

#include "mainwindow/project/UndoPoints.h"

class ZyrMainWindow;

class CProjectPart : public QObject {
    Q_OBJECT
public:
    explicit CProjectPart(ZyrMainWindow& window);

    // Saves under the current path (save-as without one); example projects are refused.
    // true when the project was written.
    bool SaveProject();
    bool SaveProjectAs();
    // The current path without a history entry.
    bool SaveProjectUndo();
    // Resets (asking to save first) and opens a project; an empty path asks for one.
    void OpenProject(const QString& path = QString());
    // Example 1..3 from the program's folder "examples/quietra/".
    void ExampleProject(int number);
    QString ExamplePath(int number) const;
    // The size of the examples' pictures when they are made (tests make small ones).
    void SetExamplePictureSize(const QSize& size) { m_exampleSize = size; }

    void SetUndo();
    // Removes the oldest undo points beyond the options' limits (number, free disk space);
    // with ask the user is asked first while safety questions are on.
    void OfferUndoCleanup(bool ask);
    void GetUndo();
    void SaveUndoPoint();
    void LoadUndoPoint(int index);
    // Deletes every undo folder of the per-user folder and the timeline's entries.
    void ClearUndo();

    // Writes the project under path without any dialog; the current path stays. false when no
    // picture is loaded or anything failed.
    bool SaveRecoveryProject(const QString& path) noexcept;

    // The start's answer to the recovery question: "Ja" opens the recovery project and removes
    // its files only when it loaded (the work then has no path and counts as unsaved); "Nein"
    // keeps them under a dated name beside.
    void RecoverAtStart(const QString& project, bool load);

    bool IsExample() const { return m_example; }
    void ClearExample() { m_example = false; }
    // Whether the option "automatics/m_pAutoSafeBoxCheckBox" (default on) asks before unsaved
    // work goes.
    bool SafetyQuestions() const;
    // The timeline's entries (one per undo point) until the timeline dock keeps them.
    const std::vector<Project::SUndoEntry>& TimelineEntries() const { return m_timeline; }
    void ClearTimeline() { if (!m_keepTimeline) m_timeline.clear(); m_keepTimeline = false; }
    // The timeline dock deleted point index (its folder gone, the ones behind renumbered).
    void TimelinePointDeleted(int index);
    // The timeline dock found count point folders after a failed delete.
    void TimelineRescanned(int count);
    void SetTimelineCaption(int index, const QString& caption);

private:
    // afterWrite runs where the data files were written (the worker job, or here when silent),
    // only once the project was written.
    bool Write(bool isUndo, bool undoSave, bool silent, std::function<void()> afterWrite = nullptr);
    // Runs work as a job of the window's runner and returns when it is done.
    void RunOnWorker(const QString& title, std::function<void()> work);
    void ReadProject(const QString& path);
    void ConnectActions();
    // The example's project, made at its first use; empty when it could not be made.
    QString MakeExample(int number);
    // After the next shown result the change count is set to count (the chain run of a load
    // counts as a change otherwise).
    void ChangeCountAfterResult(int count);

    ZyrMainWindow& m_w;
    bool m_example = false;
    bool m_keepTimeline = false;
    QSize m_exampleSize{1200, 800};
    QMetaObject::Connection m_pendingCount;
    std::vector<Project::SUndoEntry> m_timeline;
};
