// A small HTTP server on 127.0.0.1 for the online tests: one status and body for every GET.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QTcpServer>
#include <QTcpSocket>

// Answers every GET with one status and body; counts the requests and keeps
// the paths asked for.
class CVersionsServer : public QObject {
public:
    QByteArray status = "200 OK";
    QByteArray body;
    QHash<QString, QByteArray> bodyFor;  // bodies by the file name ending the path
    QStringList paths;
    int requests = 0;
    CVersionsServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    m_pending[socket] += socket->readAll();
                    if (!m_pending[socket].contains("\r\n\r\n")) return;
                    const QString path = QUrl::fromPercentEncoding(m_pending.take(socket).split(' ').value(1));
                    paths << path;
                    ++requests;
                    const QByteArray answer = bodyFor.value(path.section('/', -1), body);
                    socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(answer.size()) +
                                  "\r\nConnection: close\r\n\r\n" + answer);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Server() const { return QString("http://127.0.0.1:%1").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};
