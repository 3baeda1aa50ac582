// Fetches one URL with an HTTP GET and hands the body over when the transfer has ended.
// downloaded() is emitted exactly once; the data is empty after a network error, a status other
// than 200, a body above kMaxBytes or a time-out. Redirects are not followed.
#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 1 << 20;
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit FileDownloader(const QUrl& url, QObject* parent = nullptr,
                            int timeoutMs = kDefaultTimeoutMs);
    ~FileDownloader() override;

    QByteArray downloadedData() const { return m_DownloadedData; }
    bool isFinished() const { return m_finished; }

signals:
    void downloaded();

private slots:
    void fileDownloaded(QNetworkReply* reply);

private:
    void OnReadyRead();
    void Fail();

    QNetworkAccessManager m_WebCtrl;
    QByteArray m_DownloadedData;
    QByteArray m_buffer;
    QNetworkReply* m_reply = nullptr;
    QTimer m_timer;
    bool m_finished = false;
};
