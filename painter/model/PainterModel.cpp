#include "PainterModel.h"

#include <QCoreApplication>
#include <QSettings>
#include <mutex>
#include <new>
#include <stdexcept>

#include "PainterGeometry.h"
#include "painter/engine/PainterMasks.h"
#include "engine/core/EngineState.h"
#include "engine/core/HelperBuffers.h"

namespace {
// A failure text carried to the user.
class CTextError : public std::exception {
public:
    explicit CTextError(const QString& text) : m_text(text.toUtf8()) {}
    const char* what() const noexcept override { return m_text.constData(); }

private:
    QByteArray m_text;
};
}  // namespace

CSePa_PainterModel::CSePa_PainterModel(ISePa_Host* host, QObject* parent)
    : QObject(parent),
      m_host(host),
      m_masks(std::make_unique<CSePa_MaskContainer>(m_state, host)),
      m_images(std::make_unique<CSePa_ImageContainer>(m_state)),
      m_painter(std::make_unique<CSePa_Painter>(*this)) {}

CSePa_PainterModel::~CSePa_PainterModel() {
    // The chain run must not find a record into freed masks.
    m_state.Withdraw();
}

void CSePa_PainterModel::SetHost(ISePa_Host* host) {
    m_host = host;
    m_masks->SetHost(host);
}

CSePa_PaintParam& CSePa_PainterModel::SelectedPaintParam() {
    const CSePa_MaskDescription d = m_masks->Selected();
    const int s = CSePa_MaskDescription::sSlotNumber(d.kind, d.index);
    if (s >= 0 && size_t(s) < m_state.paintParams.size()) return m_state.paintParams[s];
    return m_state.paintParams.back();
}

void CSePa_PainterModel::Report(const std::exception& e) {
    if (m_host) m_host->ShowError(e);
    else qWarning("CSelectivePainter -> %s", e.what());
}

bool CSePa_PainterModel::Guarded(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::bad_alloc&) {
        Clear();
        // The program's one text for memory that runs out (translated in its context).
        Report(CTextError(QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.")));
    } catch (const std::exception& e) {
        Clear();
        Report(e);
    }
    return false;
}

bool CSePa_PainterModel::Open(int flags) {
    return Guarded([&] {
        const SSePa_HostImage result = m_host ? m_host->GetResultImage() : SSePa_HostImage();
        if (!result.IsValid()) throw Helper::CExceptionInvalidImageMetric();
        const QSize size(result.width, result.height);
        m_masks->tCreateMasks(size);
        m_images->tCreateImages(size);
        m_masks->Activate();
        m_images->Activate();
        // The brush sizes follow the picture (2 pixels up to its share of 1414).
        const float factor = SePa_BrushRangeFactor(size.width(), size.height());
        for (CSePa_PaintParam& p : m_state.paintParams) p.ranges.Init(factor);
        m_painter->Init(flags);
        // Nothing to composite: the chain's result is the painted result as it stands.
        if (m_painter->HasEffects()) m_painter->CalcResult(SSePa_BrushArea());
    });
}

void CSePa_PainterModel::Close() {
    m_masks->ReleaseDisplay();
    m_images->Release();
    m_painter->PrepareData(false);
}

bool CSePa_PainterModel::Geometry(int task, const QRect& rect) {
    return Guarded([&] {
        if (task == eGT_Crop && rect.isEmpty()) throw Helper::CExceptionInvalidParameter();
        // The rectangle must fit both containers before either changes.
        if (task == eGT_Crop &&
            ((m_masks->IsCreated() && !SePa_CropInside(rect, m_masks->Size())) ||
             (m_images->IsCreated() && !SePa_CropInside(rect, m_images->Size()))))
            throw Helper::CExceptionInvalidParameter();
        m_masks->PerformTask(task, rect);
        m_images->PerformTask(task, -1, rect);
    });
}

bool CSePa_PainterModel::Crop(int left, int top, int right, int bottom) {
    // Right and bottom exclusive; the containers take inclusive corners.
    return Geometry(eGT_Crop, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}
bool CSePa_PainterModel::Mirror() { return Geometry(eGT_Mirror, QRect()); }
bool CSePa_PainterModel::Flip() { return Geometry(eGT_Flip, QRect()); }
bool CSePa_PainterModel::RotateLeft() { return Geometry(eGT_RotateLeft, QRect()); }
bool CSePa_PainterModel::RotateRight() { return Geometry(eGT_RotateRight, QRect()); }

void CSePa_PainterModel::Clear() {
    const bool wasOpen = m_masks->IsReady();
    m_masks->DestroyMasks();
    m_masks->ResetSelection();
    if (wasOpen) m_masks->ReleaseDisplay();
    m_images->DestroyImages();
    m_images->Release();
    // Records and slot flags back to their start; a published record follows.
    m_state.Clear();
    MP_UI_ReleaseCreateMaskBuffer();
}

bool CSePa_PainterModel::Save(const QString& dataFolder) {
    QString error;
    if (SePa_SaveProject(m_state, dataFolder, &error)) return true;
    // Shown, never silent; the old folder stays.
    IProject::ReportSaveFailure();
    Report(CTextError(error.isEmpty() ? QStringLiteral("Failure during IO process detected") : error));
    return false;
}

bool CSePa_PainterModel::Load(const QString& dataFolder) {
    // Whatever the project holds, the painter starts from its reset state.
    Clear();
    QString error;
    bool ok;
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        ok = SePa_LoadProject(m_state, dataFolder, &error, false);
    }
    if (!ok) {
        Clear();
        // An unknown version is no error: the painter stays cleared.
        if (error != QLatin1String("Unknown painter data version")) Report(CTextError(error));
        return false;
    }
    return Guarded([&] {
        // The containers take the loaded buffers as they are; the helpers follow the mask size.
        if (m_state.HasMasks()) m_masks->tCreateMasks(m_state.maskSize);
        if (m_state.HasImages()) m_images->tCreateImages(m_state.imageSize);
        // The next chain run applies the loaded masks.
        m_painter->PrepareData(false);
    });
}

void CSePa_PainterModel::SaveProject(QSettings&, const QString& folder) {
    if (!IProject::CollectsDataWork()) {
        Save(folder);
        return;
    }
    // Written with the project's other data files, off the GUI thread: the records are taken
    // now, the buffers stay as they are until the save's job is done. A failure fails the
    // save, which says so; the old folder stays.
    SSePa_SaveRecord record;
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        record = SePa_SaveRecord(m_state);
    }
    IProject::AddDataWork([record = std::move(record), folder] {
        const bool buffers = record.maskSize.width() > 0 || record.imageSize.width() > 0;
        std::unique_lock<std::recursive_mutex> lock(MP_EngineLock(), std::defer_lock);
        if (buffers) lock.lock();  // the buffers stay as they are while written
        QString error;
        if (SePa_WriteProject(record, folder, &error)) return true;
        qInfo("CSelectivePainter::SaveProject() -> failed: %s", qUtf8Printable(error));
        return false;
    });
}
void CSePa_PainterModel::LoadProject(QSettings&, const QString& folder) { Load(folder); }
