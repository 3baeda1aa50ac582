// One series tile of the batch window: a group box that owns one exposure series of up to three
// batch pictures, shows a thumbnail per picture and a preview of the brightest, shows an
// enlarged picture in the window's hover popup (a tool-tip style window) and opens the series
// as a project on a double click of its preview once loading has ended.
#pragma once

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStringList>

#include <vector>

class QAction;
class CExposure;
class CExposureSeries;

// A thumbnail: the picture scaled into the label, centred, aspect kept.
class CBatchThumbnail : public QLabel {
    Q_OBJECT
public:
    explicit CBatchThumbnail(QWidget* parent);
signals:
    void entered();
    void left();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;  // the scaled picture kept between paints
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap m_Scaled;          // the picture as last drawn
    qint64 m_iScaledKey = 0;   // cacheKey of the picture it was scaled from
    QSize m_ScaledFor;         // the label's size then
};

class CBatchSeriesTile : public QGroupBox {
    Q_OBJECT
public:
    // popup: the window's hover popup (not owned); addExtension: the title keeps the extension.
    CBatchSeriesTile(bool browserMode, QLabel* popup, bool addExtension);
    ~CBatchSeriesTile() override;

    // Appends the picture (the series takes it over); false when the series refused it (full or
    // another size): the caller still owns it. thumbnail: the picture's thumbnail drawn already
    // (on its load thread, see CreateExposureImage); null: drawn here. The thumbnail is taken
    // over (moved from) only when the picture is appended.
    bool AddExposure(CExposure* exposure, QImage&& thumbnail = QImage());
    float GetSimilarity(CExposure* exposure) const;
    float GetSimilarityBound(CExposure* exposure) const;  // never below GetSimilarity
    int Count() const;
    CExposureSeries* Series() const { return m_pSeries; }
    // reuse: the pictures already drawn since the last full refresh keep their pixmaps (a picture
    // placed while loading draws only itself; the engine's views then wait for the load threads'
    // work on the shared pool once per picture instead of once per thumbnail).
    void RefreshThumbnails(bool reuse = false);
    // The files of the series in series order (the project to open); after ReleaseSeries the
    // list last rebuilt.
    QStringList SeriesFiles() const;
    // Keeps the files of the series and which one is the master, so that a run can do without
    // the preview-size pictures.
    void RebuildFileList();
    int MasterIndex() const { return m_iMasterIndex; }  // at the last RebuildFileList; -1 none
    // Deletes the series (its pictures); the thumbnails stay as they are.
    void ReleaseSeries();
    // Takes the picture shown by the thumbnail out of the series: deleted (null returned) or
    // handed to the caller. Null when the label shows no picture of the series.
    CExposure* TakeExposure(CBatchThumbnail* label, bool deleteIt);
    // The used thumbnail under the pointer when the context menu opened (null: none).
    CBatchThumbnail* MenuLabel() const { return m_pMenuLabel; }
    // The menu's actions: open as project, deactivate, remove series, new series, cut, paste,
    // remove image.
    QAction* Action(int i) const { return m_Actions[size_t(i)]; }
    // Whether a picture is cut somewhere (the window keeps the cut state); the menu offers the
    // paste then.
    static void SetPasteAvailable(bool on);
    // Sets the thumbnail the menu acts on (null: none) and gives the menu's entries in order
    // (null: a separator).
    std::vector<QAction*> PrepareMenu(CBatchThumbnail* label);
    void SetReady(bool ready) { m_bSeriesReady = ready; }
    bool IsReady() const { return m_bSeriesReady; }
    CBatchThumbnail* PreviewLabel() const { return m_pPreviewLabel; }
    CBatchThumbnail* Thumbnail(int i) const { return m_Thumbnails[size_t(i)]; }

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(CBatchThumbnail* pExposureLabel);
    void cutExposure(CBatchThumbnail* pExposureLabel);
    void pasteExposure();
    void removeExposure(CBatchThumbnail* pExposureLabel);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void labelEntered();
    void labelLeft();
    void contextMenuClicked();

private:
    std::vector<CBatchThumbnail*> m_Thumbnails;
    struct SDrawn {
        const CExposure* exposure;
        const uint16_t* preview;  // the preview it was drawn from
        QPixmap pixmap;
    };
    std::vector<SDrawn> m_Drawn;
    CBatchThumbnail* m_pPreviewLabel = nullptr;
    CExposureSeries* m_pSeries = nullptr;
    QStringList m_SeriesFiles;
    int m_iMasterIndex = -1;
    std::vector<QAction*> m_Actions;
    CBatchThumbnail* m_pMenuLabel = nullptr;
    QLabel* m_pPopup = nullptr;
    bool m_bSeriesReady = false;
    bool m_bBrowserMode = false;
    bool m_bAddExtension = true;
};
