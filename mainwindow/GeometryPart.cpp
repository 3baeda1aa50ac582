#include "mainwindow/GeometryPart.h"

#include <QCoreApplication>

#include "app/LanguageManager.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/DockWiring.h"
#include "mainwindow/MainWindow.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/ParameterPage.h"
#include "mainwindow/WorkerJobs.h"
#include "pipeline/widgets/PickerModel.h"
#include "views/GeometryPainter.h"

namespace {

// The picker's 128-point mode; a finished change runs the caller's notification.
class CPickerGeometry : public IGeometryPicker {
public:
    CPickerGeometry(CPickerModel& picker, std::function<void()> changed) : m_picker(picker), m_changed(std::move(changed)) {}
    void GetGeometrySet(int slot, float values[8]) const override { m_picker.GetGroup(slot, values); }
    void SetGeometrySet(int slot, const float values[8]) override { m_picker.SetGroup(slot, values); }
    void SetPointsFromValues() override { m_picker.SetPointsFromValues(); }
    void EmitValueUpdated() override {
        if (m_changed) m_changed();
    }

private:
    CPickerModel& m_picker;
    std::function<void()> m_changed;
};

class CGeometryPainterPart : public CGeometryPainter, public IGeometryPainter, public IGeometryImageSource {
public:
    explicit CGeometryPainterPart(QWidget* parent) : CGeometryPainter(this, parent), m_window(qobject_cast<ZyrMainWindow*>(parent)) {
        setObjectName(QStringLiteral("geometry_painter_window"));
        if (!m_window) return;
        // The result is shown from inside the finishing job, while the runner still counts as
        // busy and the view would not read the picture: the redraw follows once the job has
        // ended, and again when the runner falls idle (a run superseded by the next one).
        QObject::connect(m_window, &ZyrMainWindow::resultShown, this,
                         [this] { CGeometryPainter::RefreshAfterProcessing(); }, Qt::QueuedConnection);
        QObject::connect(&m_window->Jobs(), &CWorkerJobs::busyChanged, this, [this](bool busy) {
            if (!busy) CGeometryPainter::RefreshAfterProcessing();
        });
    }
    QWidget* Widget() override { return this; }
    // Opened only from an operator's geometry button.
    void Open() override {}
    bool Edit(CPickerModel& picker, const QString& caption, std::function<void()> changed) override {
        CPickerGeometry sets(picker, std::move(changed));
        return Show(&sets, caption);
    }
    bool RefreshAfterProcessing() override { return CGeometryPainter::RefreshAfterProcessing(); }
    void CreateShortcuts(CShortcutRegistry& registry) override { CGeometryPainter::CreateShortcuts(registry); }
    void CloseForReset() override {
        if (isVisible()) CloseControlled();
    }
    SGeometryPicture CurrentPicture() const override {
        if (!m_window) return {};
        const SImageRef image = m_window->GetCurrentImage();
        return {image.pixels, image.width, image.height, m_window->Jobs().IsBusy()};
    }

private:
    ZyrMainWindow* m_window;
};

}  // namespace

IGeometryPainter* CreateGeometryPainterPart(QWidget* parent) { return new CGeometryPainterPart(parent); }

bool EditGeometry(const QPointer<ZyrMainWindow>& window, ZyrPostProcessingDockWidget* dock, CPickerModel& picker,
                  const QString& caption) {
    IGeometryPainter* painter = window ? window->Parts().geometryPainter : nullptr;
    if (!painter || !dock || !dock->m_pChainEditor) return false;
    QPointer<CChainEditorPanel> panel(dock->m_pChainEditor);
    CChainEditor& editor = panel->Editor();
    const int op = editor.CurrentOperator();
    int g = -1;
    for (int k = 0; op >= 0 && k < 64; ++k) {
        const SPageControl* c = editor.Page(op).Control(eGEO, k);
        if (!c) break;
        if (&c->picker == &picker) g = k;
    }
    auto changed = [panel, g] {
        if (panel && g >= 0) panel->Editor().ControlChanged(eGEO, g);
    };
    // The painter works on the preview-size result: the chain runs fast enough to follow every
    // change. The painter reads the current picture once it is there.
    const bool previewBefore = CLanguageManager::instance()->m_bPreviewMode;
    if (!previewBefore) {
        TogglePreviewMode(*window);
        QCoreApplication::processEvents();
        window->Jobs().WaitIdle();
    }
    const bool result = painter->Edit(picker, caption, changed);
    // Finished by the user: back to the size the user had; closed by a reset: left as it is.
    if (result && window && CLanguageManager::instance()->m_bPreviewMode != previewBefore) TogglePreviewMode(*window);
    return result;
}
