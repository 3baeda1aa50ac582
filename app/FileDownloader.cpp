/*
 * Runs one GET, started by the constructor. readyRead chunks collect in m_buffer so an oversize
 * body fails early, and the manager's finished signal decides success. The single-shot timer and
 * the size check end the transfer through Fail. m_finished guards every path, so whichever ends
 * first emits downloaded() and the rest do nothing.
 */
#include "app/FileDownloader.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(const QUrl& url, QObject* parent, int timeoutMs)
    : QObject(parent) {
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
    QNetworkRequest request(url);
    // With manual redirects, a 3xx answer arrives as a finished reply with status 301 or 302,
    // which the status check turns into a failure.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    m_reply = m_WebCtrl.get(request);
    connect(m_reply, &QIODevice::readyRead, this, &FileDownloader::OnReadyRead);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FileDownloader::Fail);
    m_timer.start(timeoutMs);
}

FileDownloader::~FileDownloader() {
    // Abandon a running transfer without reporting it: the object is going away.
    m_timer.stop();
    m_WebCtrl.disconnect(this);
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void FileDownloader::OnReadyRead() {
    if (m_finished || !m_reply) return;
    m_buffer += m_reply->readAll();
    if (m_buffer.size() > kMaxBytes) Fail();
}

void FileDownloader::Fail() {
    if (m_finished) return;
    // Set before abort, so a finished signal raised by the abort finds m_finished and only
    // schedules the reply's deletion.
    m_finished = true;
    m_timer.stop();
    m_buffer.clear();
    m_DownloadedData.clear();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    emit downloaded();
}

void FileDownloader::fileDownloaded(QNetworkReply* reply) {
    // A reply other than the current one, or one arriving after a failure, is only deleted.
    if (m_finished || reply != m_reply) {
        reply->deleteLater();
        return;
    }
    m_buffer += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200 || m_buffer.size() > kMaxBytes) {
        Fail();
        return;
    }
    m_finished = true;
    m_timer.stop();
    m_DownloadedData = m_buffer;
    m_buffer.clear();
    m_reply = nullptr;
    reply->deleteLater();
    emit downloaded();
}
