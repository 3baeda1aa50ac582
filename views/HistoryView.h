// The history browser: the picture or project entries of the history store as a row of
// thumbnails flowing past a centre point, filtered by search text and age; a double click
// chooses an entry that the main window then loads. Modal; a timer draws the frames into the
// browser's own frame image while it is shown.
#pragma once

#include <QDate>
#include <QSize>

#include "app/DialogBases.h"
#include "views/HistoryBrowserState.h"
#include "views/ViewerFrame.h"

class CShortcutRegistry;
class IHistoryViewHost;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;
class historyviewQLabel;
class historyviewQScrollArea;

class ZyrHistoryView : public ZyrInfoDialog {
    Q_OBJECT
public:
    explicit ZyrHistoryView(IHistoryViewHost& host, QWidget* parent = nullptr, QSize screen = QSize());

    QString GetChosenEntry() const { return m_chosen; }
    void NotifyEntryAdded(bool bProject) { m_state.NotifyEntryAdded(bProject); }
    void SetupShortcuts(CShortcutRegistry* registry);
    void ClearThumbnailCache() { m_cache.Clear(); }
    int FindCachedThumbnail(const QString& path) const { return m_cache.Find(path); }
    int LoadCachedThumbnail(const QString& path) { return m_cache.Load(path); }
    // The thumbnail file of an entry file ("entry_000000012.ini" -> "image_000000012.png").
    static QString ThumbnailFile(const QString& entry);

    // For tests: the entry reader and today's date (the store's readers and the current date
    // when not set).
    void SetEntryReader(const IHistoryEntryReader* reader) { m_reader = reader; }
    void SetToday(QDate date) { m_today = date; }

    QSize ViewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    CHistoryBrowserState& State() { return m_state; }
    viewer::CFramePacer& Pacer() { return m_pacer; }
    QTimer* FrameTimer() const { return m_pTimer; }
    historyviewQScrollArea* Area() const { return m_pScrollArea; }
    historyviewQLabel* Label() const { return m_pLabel; }
    QLineEdit* SearchField() const { return m_pSearch; }
    QComboBox* DaysBackBox() const { return m_pDaysBack; }
    QPushButton* ImagesButton() const { return m_pImagesButton; }
    QPushButton* ProjectsButton() const { return m_pProjectsButton; }
    QPushButton* AutoButton() const { return m_pAutoButton; }
    QPushButton* ClearButton() const { return m_pClearButton; }
    const QImage& Frame() { return m_pacer.FrameImage(m_iViewWidth, m_iViewHeight); }
    QString EntryUnderMouse() const { return m_underMouse; }

public slots:
    void filterEntryLists();
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked();
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ResetForShow();
    void DrawInfo(QPainter& painter, const QString& entry, int index, int count);
    void UpdateButtonTexts();

    IHistoryViewHost& m_host;
    historyviewQScrollArea* m_pScrollArea = nullptr;
    historyviewQLabel* m_pLabel = nullptr;
    QLineEdit* m_pSearch = nullptr;
    QPushButton* m_pImagesButton = nullptr;
    QPushButton* m_pProjectsButton = nullptr;
    QComboBox* m_pDaysBack = nullptr;
    QPushButton* m_pClearButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    CHistoryBrowserState m_state;
    CThumbnailCache m_cache;
    QString m_underMouse, m_chosen, m_infoText;
    float m_infoOpacity = 0.0f;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0, m_iViewHeight = 0;
    viewer::CFramePacer m_pacer;
    const IHistoryEntryReader* m_reader = nullptr;
    QDate m_today;
};
