/*
 * Implements the window-facing side of the preview and of the EXIF and histogram docks. Each dock
 * finds the main window through its parent widget at call time, and both docks reach the series
 * master through MasterExposure. CPreviewHost holds the last shown source and result pixmaps and
 * pushes the result to the preview widget. It also answers the preview's questions about the
 * current series and turns its commands into calls on the window. DisplayImageOf converts the
 * engine's RGB48 images into 32-bit display images.
 */
#include "mainwindow/ViewParts.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>

#include "app/LanguageManager.h"
#include "mainwindow/ActionIcons.h"
#include "engine/imaging/View.h"
#include "mainwindow/MainWindow.h"
#include "model/Exposure.h"
#include "model/PostProcessingPixmaps.h"
#include "model/Series.h"
#include "views/PreviewWidget.h"

namespace {

// Resolved on each use rather than stored; null when the parent is not the main window.
ZyrMainWindow* WindowOf(QWidget* part) { return qobject_cast<ZyrMainWindow*>(part->parentWidget()); }

// The model's master picture of the window's series (null for another kind of series).
CExposure* MasterExposure(const ZyrMainWindow* window) {
    // Null when there is no window or no series, and also when the series is not an exposure
    // series.
    if (!window || !window->Series()) return nullptr;
    CExposureSeries* series = window->Series()->ExposureSeries();
    return series ? series->Master() : nullptr;
}

}  // namespace

QImage DisplayImageOf(const SRgb48Image& image) {
    // An empty input image gives a null QImage.
    if (image.width < 1 || image.height < 1) return QImage();
    // Opaque pixels (alpha 0xFF) in the screen's own format: QPixmap::fromImage takes the image
    // as it is, without scanning it for alpha or copying it on the GUI thread.
    QImage out(image.width, image.height, QImage::Format_RGB32);
    // A failed allocation is returned as a null image.
    if (out.isNull()) return out;
    // When rows carry no padding, the whole buffer converts in one call; otherwise each row goes
    // into its own scan line. Source rows are width × 3 values, so row y starts at y × width × 3.
    if (out.bytesPerLine() == image.width * 4) {
        MP_MT_ConvertRGB48ToARGB32(image.width, image.height, image.pixels.data(),
                                   reinterpret_cast<uint32_t*>(out.bits()));
    } else {
        for (int y = 0; y < image.height; ++y)
            MP_MT_ConvertRGB48ToARGB32(image.width, 1,
                                       image.pixels.data() + size_t(y) * image.width * 3,
                                       reinterpret_cast<uint32_t*>(out.scanLine(y)));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

CExifDockPart::CExifDockPart(const QString& title, QWidget* parent) : ZyrExifDockwidget(title, parent) {
    // The GPS callback resolves the master anew each time it runs, so it follows the series
    // current at that moment, and it answers nothing without a master.
    SetMasterGps([this]() -> std::optional<SGpsPosition> {
        const CExposure* master = MasterExposure(WindowOf(this));
        if (!master) return std::nullopt;
        return SGpsPosition::Of(*master);
    });
    // Setup that needs the window is skipped when the parent is not the main window at
    // construction.
    if (ZyrMainWindow* window = WindowOf(this)) {
        // The map service is a per-user setting; its default is a public map.
        const QSettings options(window->GetProgramHomePath() + "options.ini", QSettings::IniFormat);
        SetMapBaseAddress(options.value("exif/mapBaseAddress", MapBaseAddress()).toString());
        // Closing the dock unchecks its show action, so the menu matches the dock's state.
        connect(this, &ZyrExifDockwidget::closeClicked, window, [window] {
            if (QAction* show = window->Action("showExifAct")) show->setChecked(false);
        });
    }
}

void CExifDockPart::RefreshExif() {
    // Read on a worker when the master has no metadata yet (a project's pictures); the master
    // takes the read when it arrives, if it is still the master and has none.
    RequestExposure(MasterExposure(WindowOf(this)), [this](const QString& path, const CExposure& read) {
        // The master is looked up again instead of captured, because the series can change before
        // the read returns.
        CExposure* master = MasterExposure(WindowOf(this));
        if (master && !master->m_bMetadataLoaded && master->GetFilePath() == path) master->TakeMetadata(read);
    });
}

CHistogramDockPart::CHistogramDockPart(const QString& title, QWidget* parent)
    : ZyrHistogramDockWidget(title, parent) {
    // The dock's request to redraw goes to the window, which draws the histogram back into the
    // dock.
    connect(this, &ZyrHistogramDockWidget::updateHistogram, this, &CHistogramDockPart::UpdateHistogram);
    connect(this, &ZyrHistogramDockWidget::showHistogram, this, &CHistogramDockPart::ShowHistogramInPreview);
    if (ZyrMainWindow* window = WindowOf(this)) {
        connect(this, &ZyrHistogramDockWidget::closeClicked, window, [window] {
            // Both histogram actions, the menu one and the toolbar one, are unchecked together.
            for (const char* twin : {"showHistogramAct", "showHistogramMenuAct"})
                if (QAction* show = window->Action(twin)) show->setChecked(false);
        });
    }
}

void CHistogramDockPart::UpdateHistogram() {
    if (ZyrMainWindow* window = WindowOf(this)) window->DrawPostProcessingHistogram();
}

void CHistogramDockPart::ShowHistogramInPreview() {
    ZyrMainWindow* window = WindowOf(this);
    if (!window || !window->Preview()) return;
    // The histogram is drawn at the size of the current result pixmap, so it takes the picture's
    // place at the same size; without a result nothing happens.
    const QSize size = window->PreviewHost().ResultPixmap().size();
    if (size.isEmpty()) return;
    const QPixmap large = CreatePostProcessingHistogramPixmap(
        size.width(), size.height(), IsLuminanceChecked(), IsRedChecked(), IsGreenChecked(),
        IsBlueChecked(), IsCumulativeChecked());
    if (large.isNull()) return;
    window->Preview()->SetPreviewPixmap(large);
    // The histogram is fitted to the screen once.
    window->Preview()->FitToScreenOnce(true);
}

// ---------------------------------------------------------------------------------------------

void CPreviewHost::ShowPictures(const QImage& original, const QPixmap& result, bool /*newPicture*/) {
    // The unprocessed picture is kept as a pixmap for the swap view; newPicture plays no part
    // here.
    m_source = QPixmap::fromImage(original);
    m_result = result;
    ZyrImagePreview* preview = m_window.Preview();
    preview->SetPreviewPixmap(m_result);
    // Fitting happens only if the window has a fit pending.
    m_window.FitPreviewToScreenIfPending();
}

void CPreviewHost::Clear() {
    m_source = QPixmap();
    m_result = QPixmap();
    m_window.Preview()->ClearPreview();
}

std::optional<SPreviewSeries> CPreviewHost::CurrentSeries() const {
    const ISeriesAccess* series = m_window.Series();
    // Without a master image the series is reported as absent.
    const RgbImagePtr master = series ? series->Master() : nullptr;
    if (!master) return std::nullopt;
    SPreviewSeries s;
    // Path choice: the exposure's own file when the series is an exposure series, otherwise the
    // first picture's path, otherwise the master's source path.
    s.masterPath = series->Count() > 0 ? series->PicturePath(0) : master->sourcePath;
    if (const CExposure* exposure = MasterExposure(&m_window)) {
        s.masterPath = exposure->GetFilePath();
        s.cameraModel = exposure->GetCameraModel();
    }
    s.fullWidth = master->width;
    s.fullHeight = master->height;
    // The preview shows the pictures reduced to the chain's preview box.
    s.currentWidth = m_result.isNull() ? master->width : m_result.width();
    s.currentHeight = m_result.isNull() ? master->height : m_result.height();
    return s;
}

QIcon CPreviewHost::Icon(const QString& name) const { return ActionIcon(name); }

void CPreviewHost::ResultOutOfDate() { m_window.OnCalculationStarted(); }

void CPreviewHost::PreviewCommand(EPreviewCommand command, bool on) {
    switch (command) {
    case EPreviewCommand::ePreviewMode:
        m_window.previewModeToggled(on);
        return;
    case EPreviewCommand::eRealTime:
        m_window.realTimeModeToggled(on);
        return;
    case EPreviewCommand::eRefresh:
        m_window.refreshClicked();
        return;
    case EPreviewCommand::eMirror:
        m_window.Mirror();
        return;
    case EPreviewCommand::eFlip:
        m_window.Flip();
        return;
    case EPreviewCommand::eRotateLeft:
        m_window.RotateLeft();
        return;
    case EPreviewCommand::eRotateRight:
        m_window.RotateRight();
        return;
    case EPreviewCommand::eCrop:
        m_window.OnImageCrop();
        return;
    case EPreviewCommand::eDrawQuit:
        return;  // the weight brush's end: nothing to do
    default:
        break;
    }
    // Commands without a case above end up here. The name is picked by the enum's integer value,
    // so that value must fall within these nine names.
    static const char* names[] = {"previewModeToggled", "realTimeModeToggled", "refreshClicked",
                                  "OnImageCrop", "Mirror", "Flip", "RotateLeft", "RotateRight",
                                  "weightDrawQuit"};
    m_window.RecordUnbuilt(QLatin1String(names[int(command)]));
}
