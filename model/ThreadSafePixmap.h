// Worker threads may not create a QPixmap: they hand a QImage to the GUI thread, which builds
// the pixmap while the worker waits. On the GUI thread the pixmap is built at once.
#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QWaitCondition>

struct SThreadSafePixmap {
    SThreadSafePixmap() = default;
    explicit SThreadSafePixmap(const QImage* image);
    void SetImage(const QImage* image);

    const QImage* m_pImage = nullptr;  // not owned; alive until the pixmap exists
    QPixmap m_Pixmap;
};

// The hand-off slot. One object lives on the GUI thread (created there, e.g. by the main
// window, or on first use by the GUI thread itself).
class CPixmapHandOff : public QObject {
    Q_OBJECT
public:
    CPixmapHandOff();
    // Builds the record's pixmap on the GUI thread; returns when it is stored.
    void CreatePixmapThreadSafe(SThreadSafePixmap* record);
    static CPixmapHandOff* Instance();  // the installed object, made on first use

signals:
    void CreatePixmapThreadSafeSignal();

private slots:
    void CreatePixmapThreadSafeSlot();

private:
    QMutex m_requestMutex;  // one worker request at a time
    QMutex m_mutex;         // guards m_pending and m_done
    QWaitCondition m_wait;
    SThreadSafePixmap* m_pending = nullptr;
    bool m_done = true;
};
