// Download from a small HTTP server on 127.0.0.1: the body arrives only for a complete 200
// answer; every failure gives one empty downloaded().
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "AppTestSupport.h"
#include "app/FileDownloader.h"

namespace {

// Answers GET requests by path; "/slow" never answers.
class CLocalServer : public QObject {
public:
    CLocalServer() {
        // Port 0 lets the system choose a free port, which Url reads back from serverPort.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Each socket is answered from its own readyRead; the lambda lives as long as the
                // socket.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] { Answer(socket); });
                // Sockets delete themselves once the client disconnects.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl Url(const char* path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

private:
    static void Answer(QTcpSocket* socket) {
        QByteArray& pending = Pending(socket);
        pending += socket->readAll();
        // Data is gathered per socket until the blank line that ends the request header.
        if (!pending.contains("\r\n\r\n")) return;
        // The entry goes once the request is complete: a later socket may get the same address.
        const QByteArray request = pending;
        PendingRequests().remove(socket);
        // The request line "GET /body HTTP/1.1" splits on spaces into method, path and version, so
        // element 1 is the path.
        const QByteArray path = request.split(' ').value(1);
        // Paths not listed below get 200 OK with an empty body.
        QByteArray status = "200 OK", body, extra;
        if (path == "/body") {
            body = "Willkommen\n";
        } else if (path == "/missing") {
            status = "404 Not Found";
            body = "nothing here";
        } else if (path == "/redirect") {
            status = "302 Found";
            extra = "Location: /body\r\n";
            body = "moved";
        } else if (path == "/big") {
            body = QByteArray(FileDownloader::kMaxBytes + 1, 'x');
        } else if (path == "/exact") {
            body = QByteArray(FileDownloader::kMaxBytes, 'y');
        } else if (path == "/slow") {
            // No answer is sent and the socket stays open, so the client can only time out or be
            // destroyed.
            return;
        }
        // Content-Length and "Connection: close" let the client tell a complete body from a
        // cut-off one.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n" + extra +
                      "Connection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
    // A function-local static map, shared by every server and every socket in the test run.
    static QHash<QTcpSocket*, QByteArray>& PendingRequests() {
        static QHash<QTcpSocket*, QByteArray> pending;
        return pending;
    }
    static QByteArray& Pending(QTcpSocket* socket) { return PendingRequests()[socket]; }
    QTcpServer m_server;
};

// Runs one download to its end; returns the data and the number of downloaded() signals.
std::pair<QByteArray, int> Fetch(const QUrl& url, int timeoutMs = 5000) {
    // The downloader starts on construction and is checked before any events are processed.
    FileDownloader downloader(url, nullptr, timeoutMs);
    QSignalSpy spy(&downloader, &FileDownloader::downloaded);
    EXPECT_TRUE(downloader.downloadedData().isEmpty());  // nothing before the end
    // The wait runs 5 seconds past the downloader's own timeout, so a timeout still has time to
    // report.
    spy.wait(timeoutMs + 5000);
    QTest::qWait(100);  // a second signal would arrive here
    return {downloader.downloadedData(), int(spy.count())};
}

}  // namespace

TEST(Download, AnswersFromLocalServer) {
    TestApp();
    CLocalServer server;
    struct SCase {
        const char* path;
        QByteArray expected;
    };
    // Only "/body" and "/exact" give data: a 404, an unfollowed redirect and a body one byte over
    // kMaxBytes all give empty data, so exactly kMaxBytes is still allowed.
    const SCase cases[] = {
        {"/body", "Willkommen\n"},
        {"/missing", ""},   // status 404
        {"/redirect", ""},  // not followed
        {"/big", ""},       // one byte over the limit
        {"/exact", QByteArray(FileDownloader::kMaxBytes, 'y')},
    };
    for (const SCase& c : cases) {
        const auto [data, emitted] = Fetch(server.Url(c.path));
        EXPECT_EQ(emitted, 1) << c.path;
        EXPECT_EQ(data.size(), c.expected.size()) << c.path;
        EXPECT_TRUE(data == c.expected) << c.path;
    }
}

TEST(Download, ClosedPortAndTimeOut) {
    TestApp();
    quint16 port = 0;
    {
        // The probe takes a free port and is destroyed at the end of the block, so nothing listens
        // there any more.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    const auto [closed, closedSignals] =
        Fetch(QUrl(QStringLiteral("http://127.0.0.1:%1/body").arg(port)));
    EXPECT_EQ(closedSignals, 1);
    EXPECT_TRUE(closed.isEmpty());

    CLocalServer server;
    // A 300 ms timeout against a server that never answers must give one empty signal.
    const auto [slow, slowSignals] = Fetch(server.Url("/slow"), 300);
    EXPECT_EQ(slowSignals, 1);
    EXPECT_TRUE(slow.isEmpty());
}

TEST(Download, DestroyedWhileRunningReportsNothing) {
    TestApp();
    CLocalServer server;
    int emitted = 0;
    // The context object receives the signal, so the count would rise if the destroyed downloader
    // still emitted.
    QObject context;
    {
        FileDownloader downloader(server.Url("/slow"), nullptr, 5000);
        QObject::connect(&downloader, &FileDownloader::downloaded, &context, [&] { ++emitted; });
        QTest::qWait(50);  // the request is under way
    }
    // Events are processed after the downloader is gone, giving any late signal time to arrive.
    QTest::qWait(100);
    EXPECT_EQ(emitted, 0);
}
