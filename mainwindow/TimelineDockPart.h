// The undo timeline as the main window's part: the dock of views/ over the window's undo
// points. The projects part keeps the entries (thumbnail and caption per point); the dock
// shows them and hands deletions and notes back.
#pragma once

#include <QStringList>
#include <vector>

#include "mainwindow/StandIns.h"
#include "views/TimelineDock.h"

class ZyrMainWindow;

class CWindowTimelineHost : public ITimelineHost {
public:
    explicit CWindowTimelineHost(ZyrMainWindow* window) : m_window(window) {}
    int ChangeCount() const override;
    void SaveUndoPoint() override;
    void LoadUndoPoint(int index) override;
    void PointDeleted(int index) override;
    void PointsRescanned(int count) override;
    void CaptionChanged(int index, const QString& caption) override;
    void SyncTimelineAction() override;
    QSize PreviewSize() const override;
    QRect WindowGeometry() const override;
    bool Confirmations() const override;
    bool AskDelete(QWidget* parent) override;
    bool AskNote(QWidget* parent, QString& text) override;

protected:
    ZyrMainWindow* m_window;
    // What the dock shows: per tile the caption and a fingerprint of the thumbnail.
    QStringList m_shownCaptions;
    std::vector<size_t> m_shownPictures;
    bool m_rebuild = false;  // the dock rebuilt its tiles from the folders
};

class CTimelineDockPart : private CWindowTimelineHost, public ZyrTimelineDockWidget, public ITimelineDock {
public:
    CTimelineDockPart(const QString& title, QWidget* parent);
    QWidget* Widget() override { return this; }
    void Show() override { show(); }
    void ClearHighlights() override { ResetLabelHighlights(); }
    int UndoPointCount() const override { return GetPointCount(); }
    int CountSurplusPoints(int maxCount, double minFreeGB) override {
        return GetSuggestedDeleteCount(maxCount, minFreeGB);
    }
    void RemoveSurplusPoints(int maxCount, double minFreeGB, int number) override {
        DeleteOldestPoints(maxCount, minFreeGB, number);
    }
    void ShowEntries(const std::vector<Project::SUndoEntry>& entries) override;
};
