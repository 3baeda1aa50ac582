// The undo timeline: one tile per undo point, oldest on the left (thumbnail, caption, load,
// note and delete buttons), a hover preview over the main window and a title line counting
// the points and their disk space. Tile i always belongs to the folder "temp<i>".
#pragma once

#include <QDockWidget>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class ZyrExposureLabel;

// What the timeline needs of the main window (GUI thread).
class ITimelineHost {
public:
    virtual ~ITimelineHost() = default;
    // Changes since the last undo point (2 right after one was saved).
    virtual int ChangeCount() const = 0;
    virtual void SaveUndoPoint() = 0;
    virtual void LoadUndoPoint(int index) = 0;
    // Point index and its folder are gone, the folders behind moved down by one.
    virtual void PointDeleted(int index) = 0;
    // The points were counted again after a failed delete (count points, 0..count-1).
    virtual void PointsRescanned(int count) = 0;
    virtual void CaptionChanged(int index, const QString& caption) = 0;
    virtual void SyncTimelineAction() = 0;
    virtual QSize PreviewSize() const = 0;
    virtual QRect WindowGeometry() const = 0;
    virtual bool Confirmations() const = 0;
    virtual bool AskDelete(QWidget* parent) = 0;
    // The note dialog; false when cancelled.
    virtual bool AskNote(QWidget* parent, QString& text) = 0;
    virtual void Progress(float fraction) { (void)fraction; }
};

class ZyrTimelineDockWidget : public QDockWidget {
    Q_OBJECT
public:
    // home: the per-user folder, ending with "/".
    ZyrTimelineDockWidget(ITimelineHost& host, const QString& home, const QString& title, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    // Appends a tile; pixels: width x height RGB48 (may be null: a tile without picture).
    void AddPoint(const uint16_t* pixels, int width, int height, int index, const QString& caption,
                  bool updateTitle);
    void RemoveAllPoints();
    void SetKeepTilesOnNextClear() { m_keepTiles = true; }
    void DeletePoint(int index);
    int GetPointCount() const { return int(m_tiles.size()); }
    int HighestIndex() const { return m_highestIndex; }
    void ResetLabelHighlights();
    void MarkPoint(int index);
    double GetUndoDiskUsage() const;
    void UpdateTitle();
    int GetSuggestedDeleteCount(int keep, double requiredGB) const;
    void DeleteOldestPoints(int keep, double requiredGB, int expected);
    void AdjustSizeWhenFloating(bool adjust);
    void RebuildTooltips();

    // For the owner and tests.
    QString Caption(int index) const { return m_captions.value(index); }
    QString Tooltip(int index) const { return m_tooltips.value(index); }
    QGroupBox* Tile(int index) const { return m_tiles[size_t(index)]; }
    ZyrExposureLabel* Thumbnail(int index) const { return m_thumbnails[size_t(index)]; }
    QPushButton* LoadButton(int index) const { return m_loadButtons[size_t(index)]; }
    QPushButton* NoteButton(int index) const { return m_noteButtons[size_t(index)]; }
    QPushButton* DeleteButton(int index) const { return m_deleteButtons[size_t(index)]; }

signals:
    void SigClosed();

public slots:
    void labelEntered();
    void labelLeft() {}
    void loadButtonClicked();
    void noteButtonClicked();
    void deleteButtonClicked();
    void labelClicked();
    void labelDoubleClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RemoveTile(int index);
    void LoadPoint(int index, int threshold);
    template <class T>
    static int IndexOf(const std::vector<T*>& list, const QObject* object);

    ITimelineHost& m_host;
    QString m_home;
    QString m_title;
    int m_highestIndex = -1;
    bool m_keepTiles = false;
    QHBoxLayout* m_pTileLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pContent = nullptr;
    std::vector<ZyrExposureLabel*> m_thumbnails;
    QStringList m_captions;
    std::vector<QPushButton*> m_loadButtons, m_noteButtons, m_deleteButtons;
    std::vector<QGroupBox*> m_tiles;
    QStringList m_tooltips;
};
