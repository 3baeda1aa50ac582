// The animated viewers as the main window's parts: the history browser (with the window's
// "History anzeigen..." command and the load of a chosen entry), the panorama viewer, the
// variants browser and the sequence player, each a dialog of views/ over the window.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "mainwindow/StandIns.h"
#include "views/AlgorithmBrowser.h"
#include "views/HistoryView.h"
#include "views/PanoramaView.h"
#include "views/SequencePlayer.h"
#include "views/ViewerHosts.h"

class ZyrMainWindow;

// What showing the history and loading an entry need of the window (fakes in the tests).
class IHistoryShowWindow {
public:
    virtual ~IHistoryShowWindow() = default;
    virtual bool IsFilterMode() const = 0;
    virtual void RefuseInFilterMode() = 0;  // the refusal for the image or history browser
    virtual void CountHistoryOpened() = 0;  // the usage counter "m_iHistoryBrowserOpened"
    // The post-processing view is on and the presets dock exists: its tile previews run.
    virtual bool PresetPreviewsShown() const = 0;
    virtual void StopPresetPreviews() = 0;
    virtual void RecalculatePresetPreviews() = 0;
    virtual void OpenProject(const QString& path) = 0;
    virtual void LoadPictures(const QStringList& paths) = 0;  // as a new project
};

namespace Viewers {

// Loads an entry again (a project or its pictures) without writing a history entry for the
// load; the history-ready flag is back on afterwards, also when the load throws.
void LoadHistoryEntry(IHistoryShowWindow& window, const QString& entry);
// The history command: refused in filter mode; runs the browser (run answers the chosen
// entry, empty for none) between stopping and restarting the preset previews, then loads the
// chosen entry.
void HistoryShow(IHistoryShowWindow& window, const std::function<QString()>& run);

}  // namespace Viewers

// The window behind every viewer.
class CViewerWindowHost : public IHistoryShowWindow,
                          public IHistoryViewHost,
                          public IPanoramaHost,
                          public ISequenceSource {
public:
    explicit CViewerWindowHost(QWidget* parent);

    // IViewerLook
    QIcon Icon(const QString& name) const override;
    QCursor OpenHandCursor() const override;
    QCursor DragDirectionCursor() const override;
    QString StyleColour(const QString& placeholder) const override;
    // IHistoryShowWindow
    bool IsFilterMode() const override;
    void RefuseInFilterMode() override;
    void CountHistoryOpened() override;
    bool PresetPreviewsShown() const override;
    void StopPresetPreviews() override;
    void RecalculatePresetPreviews() override;
    void OpenProject(const QString& path) override;
    void LoadPictures(const QStringList& paths) override;
    // IHistoryViewHost
    QString HistoryFolder() const override;
    void CreateHistoryLists(QStringList* projects, QStringList* images) override;
    bool ConfirmClear(QWidget* parent) override;
    void ClearHistory() override;
    // IPanoramaHost
    const uint16_t* CurrentImage(int* width, int* height) override;
    QString ProgramFolder() const override;
    // ISequenceSource
    int ExposureCount() const override;
    int Width() const override;
    int Height() const override;
    const uint16_t* Image(int index) const override;
    const uint16_t* Map(int index) const override;
    const int16_t* DetailMap(int index) const override;
    QString FileName(int index) const override;

protected:
    ZyrMainWindow* m_window;  // null when the parent is not the program's window
};

class CHistoryViewPart : private CViewerWindowHost, public ZyrHistoryView, public IHistoryView {
public:
    explicit CHistoryViewPart(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override;
    void NotifyEntryAdded(bool project) override { ZyrHistoryView::NotifyEntryAdded(project); }
    void CreateShortcuts(CShortcutRegistry& registry) override { SetupShortcuts(&registry); }
};

class CPanoramaViewPart : private CViewerWindowHost, public ZyrPanoramaView, public IPanoramaView {
public:
    explicit CPanoramaViewPart(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override;
    void Reset() override { resetClicked(); }
};

class CAlgorithmBrowserPart : private CViewerWindowHost, public ZyrAlgorithmBrowser, public IAlgorithmBrowser {
public:
    explicit CAlgorithmBrowserPart(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override { exec(); }
    void CloseForReset() override {
        if (isVisible()) ZyrAlgorithmBrowser::CloseForReset();
    }
    void CreateShortcuts(CShortcutRegistry& registry) override { ZyrAlgorithmBrowser::CreateShortcuts(&registry); }
};

class CSequencePlayerPart : private CViewerWindowHost, public CSequencePlayer, public ISequencePlayer {
public:
    explicit CSequencePlayerPart(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override { exec(); }
    void Reset() override { ResetState(); }
};
