// The finished preview and docks of views/ behind the main window's interfaces: the EXIF and
// histogram docks as the window's parts (the factory makes them), and the preview's host, which
// answers the preview from the window's series and keeps the two display pixmaps of the shown
// result (the processed picture and the unprocessed one of the right-button swap).
#pragma once

#include <QImage>
#include <QPixmap>

#include "mainwindow/SeriesAccess.h"
#include "mainwindow/StandIns.h"
#include "presets/pickers/PictureButtonPicker.h"
#include "views/ExifDock.h"
#include "views/HistogramDock.h"
#include "views/ViewHosts.h"

class ZyrImagePreview;
class ZyrMainWindow;

// An RGB48 image as a display image (the engine's display conversion; any thread).
QImage DisplayImageOf(const SRgb48Image& image);

// The EXIF dock: shows the series' master picture; the GPS button reads the master too.
class CExifDockPart : public ZyrExifDockwidget, public IExifDock {
    Q_OBJECT
public:
    CExifDockPart(const QString& title, QWidget* parent);
    QWidget* Widget() override { return this; }
    void Show() override { show(); }
    void RefreshExif() override;
    void Reset() override { ResetSections(); }
};

// The histogram dock: the main window draws the preview work buffer's histogram into it after
// every result and for every switch; a press on it shows it large in the central preview.
class CHistogramDockPart : public ZyrHistogramDockWidget, public IHistogramDock {
    Q_OBJECT
public:
    CHistogramDockPart(const QString& title, QWidget* parent);
    QWidget* Widget() override { return this; }
    void Show() override { show(); }
    void UpdateHistogram() override;
    void SetHistogramPixmap(const QPixmap& pixmap) override {
        ZyrHistogramDockWidget::SetHistogramPixmap(pixmap);
    }
    QSize HistogramLabelSize() const override { return HistogramLabel()->size(); }
    bool IsLuminanceChecked() const override { return ZyrHistogramDockWidget::IsLuminanceChecked(); }
    bool IsRedChecked() const override { return ZyrHistogramDockWidget::IsRedChecked(); }
    bool IsGreenChecked() const override { return ZyrHistogramDockWidget::IsGreenChecked(); }
    bool IsBlueChecked() const override { return ZyrHistogramDockWidget::IsBlueChecked(); }
    bool IsCumulativeChecked() const override { return ZyrHistogramDockWidget::IsCumulativeChecked(); }

private:
    void ShowHistogramInPreview();
};

// The grain-default window: film grain off (0) or on (1) by default.
class CGrainDefaultPart : public ZyrGrainDefaultWindow, public IGrainDefaultWindow {
    Q_OBJECT
public:
    explicit CGrainDefaultPart(QWidget* parent) : ZyrGrainDefaultWindow(parent) {}
    QWidget* Widget() override { return this; }
    void Open() override { exec(); }
    int ChosenMode() const override { return SelectedIndex(); }
};

class CPreviewHost : public IPreviewHost {
public:
    explicit CPreviewHost(ZyrMainWindow& window) : m_window(window) {}
    // A new result: shown at once; the first one after a reset is fitted once.
    void ShowPictures(const QImage& original, const QPixmap& result, bool newPicture);
    void Clear();
    const QPixmap& SourcePixmap() const { return m_source; }
    const QPixmap& ResultPixmap() const { return m_result; }

    std::optional<SPreviewSeries> CurrentSeries() const override;
    QPixmap CreateSourcePixmap() override { return m_source; }
    QPixmap CreateResultPixmap() override { return m_result; }
    void ResultOutOfDate() override;
    void PreviewCommand(EPreviewCommand command, bool on) override;
    QIcon Icon(const QString& name) const override;

private:
    ZyrMainWindow& m_window;
    QPixmap m_source;
    QPixmap m_result;
};
