/*
 * Turns a QImage into a QPixmap on the application's thread. A record's SetImage goes through the
 * single hand-off object. When called on that thread, or when no application exists, it builds the
 * pixmap directly. Otherwise it emits its signal, which is queued to the object's thread, and
 * blocks the caller until the slot has stored the result. The request mutex, held while the caller
 * waits, keeps one request in flight at a time.
 */
#include "model/ThreadSafePixmap.h"

#include <QCoreApplication>
#include <QThread>

SThreadSafePixmap::SThreadSafePixmap(const QImage* image) { SetImage(image); }

void SThreadSafePixmap::SetImage(const QImage* image) {
    m_pImage = image;
    CPixmapHandOff::Instance()->CreatePixmapThreadSafe(this);
}

CPixmapHandOff::CPixmapHandOff() {
    connect(this, &CPixmapHandOff::CreatePixmapThreadSafeSignal, this,
            &CPixmapHandOff::CreatePixmapThreadSafeSlot, Qt::AutoConnection);
}

CPixmapHandOff* CPixmapHandOff::Instance() {
    static CPixmapHandOff* instance = [] {
        auto* handOff = new CPixmapHandOff();
        // Moving the object to the application's thread makes the AutoConnection signal from a
        // worker queued there; without an application the object stays on the thread that first
        // asked.
        if (QCoreApplication::instance()) handOff->moveToThread(QCoreApplication::instance()->thread());
        return handOff;
    }();
    return instance;
}

static bool OnGuiThread() {
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void CPixmapHandOff::CreatePixmapThreadSafe(SThreadSafePixmap* record) {
    if (!record) return;
    if (OnGuiThread()) {
        record->m_Pixmap = record->m_pImage ? QPixmap::fromImage(*record->m_pImage) : QPixmap();
        return;
    }
    QMutexLocker request(&m_requestMutex);
    {
        QMutexLocker lock(&m_mutex);
        m_pending = record;
        m_done = false;
    }
    emit CreatePixmapThreadSafeSignal();
    // The caller waits in 5 ms steps until the slot sets m_done, and m_pending is cleared
    // afterwards with m_mutex still held.
    QMutexLocker lock(&m_mutex);
    while (!m_done) m_wait.wait(&m_mutex, 5);
    m_pending = nullptr;
}

void CPixmapHandOff::CreatePixmapThreadSafeSlot() {
    SThreadSafePixmap* record;
    {
        QMutexLocker lock(&m_mutex);
        record = m_pending;
    }
    if (record) record->m_Pixmap = record->m_pImage ? QPixmap::fromImage(*record->m_pImage) : QPixmap();
    QMutexLocker lock(&m_mutex);
    m_done = true;
    m_wait.wakeAll();
}
