// The selective painter's model: the painter state of the engine (masks, composite pictures,
// records, the record the chain run applies) with the two containers and the painter over it,
// the main window's geometry and clear calls, and the project participation (folder
// "SelectivePainter" in the project's data folder). The window, still to come, shows it; the
// main window forwards its turns, mirrors, crops and project resets to it.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <memory>

#include "ImageContainer.h"
#include "MaskContainer.h"
#include "Painter.h"
#include "PainterHost.h"
#include "painter/engine/PainterProject.h"
#include "pipeline/chain/Project.h"

class CSePa_PainterModel : public QObject, public IProject {
    Q_OBJECT
public:
    // host: the main window's pictures and files (not owned; may be set later).
    explicit CSePa_PainterModel(ISePa_Host* host = nullptr, QObject* parent = nullptr);
    ~CSePa_PainterModel() override;

    SSePa_PainterState& State() { return m_state; }
    CSePa_MaskContainer& Masks() { return *m_masks; }
    CSePa_ImageContainer& Images() { return *m_images; }
    CSePa_Painter& Painter() { return *m_painter; }
    ISePa_Host* Host() const { return m_host; }
    void SetHost(ISePa_Host* host);
    // The brush records of the selected slot (the fallback record for none).
    CSePa_PaintParam& SelectedPaintParam();

    // The window's opening on the chain's result: masks and pictures at its size (kept when
    // the size is the same, dropped otherwise), both containers activated, the brush ranges
    // set for the picture, the painter initialised with the flags. Failures: shown through the
    // host, the model cleared, false.
    bool Open(int flags = SEPA_FLAGS_ALL);
    // The window's closing: display released, the record published for the chain run.
    void Close();
    bool IsOpen() const { return m_masks->IsReady(); }

    // The main window's commands. A failure (a crop rectangle not inside, no memory) is shown
    // through the host and clears the model, so no mask of the wrong size stays; false then.
    // Crop: left, top, right, bottom with right and bottom exclusive.
    bool Crop(int left, int top, int right, int bottom);
    bool Mirror();
    bool Flip();
    bool RotateLeft();
    bool RotateRight();
    // Masks, pictures, records and the painter's history back to their start.
    void Clear();

    // IProject: the painter's folder in the project's data folder. A failed save is shown and
    // keeps the old folder; a failed load is shown and leaves the model cleared.
    void SaveProject(QSettings& settings, const QString& folder) override;
    void LoadProject(QSettings& settings, const QString& folder) override;
    // The same without the settings of the project file; true on success.
    bool Save(const QString& dataFolder);
    bool Load(const QString& dataFolder);

private:
    bool Geometry(int task, const QRect& rect);
    // Runs the step; a failure is shown and clears the model (no memory: the program's
    // out-of-memory text). true when the step went through.
    bool Guarded(const std::function<void()>& step);
    void Report(const std::exception& e);

    ISePa_Host* m_host;
    SSePa_PainterState m_state;
    std::unique_ptr<CSePa_MaskContainer> m_masks;
    std::unique_ptr<CSePa_ImageContainer> m_images;
    std::unique_ptr<CSePa_Painter> m_painter;
};
