// One series tile of the batch window: a group box that owns one exposure series of up to three
// batch pictures, shows a thumbnail per picture and a preview of the brightest, shows an
// enlarged picture in the window's hover popup (a tool-tip style window) and opens the series
// as a project on a double click of its preview once loading has ended.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include <vector>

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
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class CBatchSeriesTile : public QGroupBox {
    Q_OBJECT
public:
    // popup: the window's hover popup (not owned); addExtension: the title keeps the extension.
    CBatchSeriesTile(bool browserMode, QLabel* popup, bool addExtension);
    ~CBatchSeriesTile() override;

    // Appends the picture (the series takes it over); false when the series refused it (full or
    // another size): the caller still owns it.
    bool AddExposure(CExposure* exposure);
    float GetSimilarity(CExposure* exposure) const;
    int Count() const;
    CExposureSeries* Series() const { return m_pSeries; }
    void RefreshThumbnails();
    // The files of the series in series order (the project to open).
    QStringList SeriesFiles() const;
    void SetReady(bool ready) { m_bSeriesReady = ready; }
    bool IsReady() const { return m_bSeriesReady; }
    CBatchThumbnail* PreviewLabel() const { return m_pPreviewLabel; }
    CBatchThumbnail* Thumbnail(int i) const { return m_Thumbnails[size_t(i)]; }

signals:
    void openSeriesAsProject();

private slots:
    void labelEntered();
    void labelLeft();

private:
    std::vector<CBatchThumbnail*> m_Thumbnails;
    CBatchThumbnail* m_pPreviewLabel = nullptr;
    CExposureSeries* m_pSeries = nullptr;
    QLabel* m_pPopup = nullptr;
    bool m_bSeriesReady = false;
    bool m_bBrowserMode = false;
    bool m_bAddExtension = true;
};
