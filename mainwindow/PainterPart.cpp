/*
 * Builds the selective painter window and, when its parent is the main window, fills the painter's
 * service record with callbacks onto that window. The callbacks supply the chain's result and the
 * series picture as host images, a job runner over the window's job list, picture selection, the
 * user-texture commands, and the loading and saving of collapsible-section states. With any other
 * parent the record stays default-constructed. After construction the painter's view and colour
 * wheel get the program's pipette and fill cursors. The painter then registers its keys from the
 * default shortcut file in the program's folder.
 */
#include "mainwindow/PainterPart.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>

#include "app/Shortcuts.h"
#include "mainwindow/Cursors.h"
#include "app/widgets/Dialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TexturePart.h"
#include "mainwindow/export/BufferSaves.h"
#include "mainwindow/WorkerJobs.h"
#include "painter/paint/PaintingView.h"
#include "painter/panels/CentralControls.h"
#include "painter/panels/ColorWheel.h"
#include "painter/panels/TextureSelector.h"
#include "painter/window/SelectivePainter.h"

namespace {

// Only the pixels, width and height of the reference are passed on; the host picture gets nothing
// else of it.
SSePa_HostImage HostImage(const SImageRef& r) { return {r.pixels, r.width, r.height}; }

// The painter's recalculations as jobs of the main window's runner (no progress window); a
// picture read under the progress window of one step without delay.
class CWindowJobRunner : public ISePa_JobRunner {
public:
    explicit CWindowJobRunner(CWorkerJobs& jobs) : m_jobs(jobs) {}
    void Run(std::function<void()> work, std::function<void()> done) override {
        // An empty title with zero steps goes to CWorkerJobs::Start, while RunWithProgress below
        // passes its title and one step.
        m_jobs.Start(QString(), 0, 0, std::move(work), std::move(done));
    }
    void RunWithProgress(const QString& title, std::function<void()> work, std::function<void()> done) override {
        m_jobs.Start(title, 1, 0, std::move(work), std::move(done));
    }

private:
    CWorkerJobs& m_jobs;
};

// The texture selector's user textures: the main window's texture commands (files, databases,
// dialogs, jobs) and its texture export.
class CWindowUserTextures : public ISePa_UserTextures {
public:
    explicit CWindowUserTextures(ZyrMainWindow* window) : m_window(window) {}
    bool TextureSlotFileExists(int id) override { return Part().TextureSlotFileExists(id); }
    QString SelectImageFile() override { return Part().SelectImageFile(); }
    int CreateTextureFromImage(const QString& path, int id, Done done) override {
        return Part().CreateTextureFromImage(path, id, std::move(done));
    }
    int DeleteUserTexture(int id) override { return Part().DeleteUserTexture(id); }
    void ResetUserTextures() override { Part().ResetUserTextures(); }
    void SaveTextureAsImage(int id) override {
        Export::SBufferSaveContext context;
        context.homePath = m_window->GetProgramHomePath();
        // The save dialog and the error box open over whatever modal widget is active at the time
        // of the call, else over the main window.
        QWidget* parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window;
        context.askFile = [parent](const QString& caption, const QString& preset, const QString& filter,
                                   const QString& preselected) {
            // getSaveFileName takes the chosen filter by pointer and may change it, so a local
            // copy of the const argument is passed.
            QString selected = preselected;
            return QFileDialog::getSaveFileName(parent, caption, preset, filter, &selected);
        };
        Export::CErrorKeepingReport report;
        Export::SaveTextureAsImage(context, QString(), id, report);
        // The report keeps the export's error text, and a box is shown only when that text is
        // non-empty.
        if (!report.error.isEmpty())
            GUI::Information(parent, QCoreApplication::translate("ZyrMainWindow", "Textur als Bilddatei speichern"),
                             report.error, QObject::tr("OK"));
    }
    QString SelectTextureDatabaseFile() override { return Part().AskTextureDatabaseOpenPath(); }
    int LoadTextureDatabase(const QString& path, Done done) override {
        return Part().LoadTextureDatabase(path, std::move(done));
    }
    QString AskTextureDatabaseSavePath() override { return Part().AskTextureDatabaseSavePath(); }
    int SaveTextureDatabase(const QString& path, Done done) override {
        return Part().SaveTextureDatabase(path, std::move(done));
    }

private:
    // The texture part is looked up on every call rather than kept, so each command reaches the
    // window's part as it is at that moment.
    CTexturePart& Part() { return m_window->Textures(); }
    ZyrMainWindow* m_window;
};

}  // namespace

ISelectivePainter* CreateSelectivePainterWindow(QWidget* parent) {
    SSePa_WindowServices services;
    if (auto* window = dynamic_cast<ZyrMainWindow*>(parent)) {
        services.resultImage = [window] { return HostImage(window->GetResultImage()); };
        services.seriesImage = [window] { return HostImage(window->GetSeriesImage()); };
        // The runner holds a reference to the window's job list, so it must not be used after the
        // window is gone, though the services record shares its ownership.
        services.ownedRunner = std::make_shared<CWindowJobRunner>(window->Jobs());
        // A composite picture through the window's dialog (its remembered and options folders).
        services.selectImageFile = [window] { return window->Textures().SelectImageFile(); };
        services.userTextures = std::make_shared<CWindowUserTextures>(window);
        services.loadCollapsible = [window](const QString& key, bool* known) {
            // known may be null, in which case only the stored state is read. Otherwise it tells
            // whether any state was stored for the key, so a stored closed state can be told apart
            // from none.
            if (known) *known = window->HasCollapsibleState(key);
            return window->LoadCollapsibleState(key);
        };
        services.saveCollapsible = [window](const QString& key, bool open) { window->SaveCollapsibleState(key, open); };
    }
    auto* painter = new CSelectivePainter(parent, std::move(services));
    painter->View()->SetCursors(AppCursor(ECursor::Pipette), AppCursor(ECursor::Fill));
    painter->CentralControls()->ColorWheel()->Label()->SetPipetteCursor(AppCursor(ECursor::Pipette));
    // The registry is a local built from the default file beside the executable, and it lasts only
    // until this function returns.
    CShortcutRegistry shortcuts(CShortcutRegistry::DefaultFile(QCoreApplication::applicationDirPath()));
    painter->RegisterShortcuts(&shortcuts);
    return painter;
}
