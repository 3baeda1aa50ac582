// The compare dock and the compare window behind the main window's interfaces. The dock fetches
// its pictures from the window at every redraw: in the post-processing mode the series result
// against the post-processing result, otherwise the first exposure against the series result.
// The window part also answers the post-processing dock's compare-window request.
#pragma once

#include "docks/postprocessing/DockHost.h"
#include "mainwindow/StandIns.h"
#include "views/CompareDock.h"
#include "views/CompareWindow.h"

class ZyrMainWindow;

// The pictures of the main window (none while a job writes them).
class CMainWindowComparePictures : public ICompareDockHost {
public:
    explicit CMainWindowComparePictures(QWidget* window) : m_window(window) {}
    SCompareDockPictures ComparePictures() const override;

private:
    QWidget* m_window;
};

// Records the window's calls like a stand-in, so the window's wiring reads the same in tests.
class CCompareDockPart : public CCompareDockWidget, public ICompareDock, public CCallLog {
    Q_OBJECT
public:
    CCompareDockPart(const QString& title, QWidget* parent);
    QWidget* Widget() override { return this; }
    void Show() override {
        Record(QStringLiteral("show"));
        show();
    }
    void SetUpdateLocked(bool locked, bool refresh) override {
        Record(QStringLiteral("SetUpdateLocked(%1,%2)").arg(locked ? "true" : "false", refresh ? "true" : "false"));
        CCompareDockWidget::SetUpdateLocked(locked, refresh);
    }
    void Refresh() override {
        Record(QStringLiteral("Refresh"));
        UpdateIfVisible();
    }
    void ResetView() override {
        Record(QStringLiteral("ResetView"));
        Reset();
    }

private:
    // Built after the dock, which reads it only once shown.
    CMainWindowComparePictures m_pictures;
};

class CCompareWindowPart : public CSRCompareWindow, public ISRCompareWindow, public ICompareWindow, public CCallLog {
    Q_OBJECT
public:
    explicit CCompareWindowPart(QWidget* parent);
    QWidget* Widget() override { return this; }
    // Opened from a menu without pictures of its own: the series result against the
    // post-processing result at the middle.
    void Open() override;
    int Show(const std::wstring& title, const SComparePictures& pictures, float centreX, float centreY) override;
};
