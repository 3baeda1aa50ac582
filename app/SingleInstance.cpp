/*
 * Decides at construction whether this process is the first instance, and links later starts to
 * it. The constructor tries a per-user lock file: if that fails, the process is marked as running;
 * if it succeeds, a local server is opened. A second instance uses sendMessage, which connects,
 * writes the output of Encode and waits for a one-byte answer. The first instance keeps one buffer
 * per connection in m_pending and runs Decode after every read. It answers and emits
 * messageAvailable once a whole message has been decoded.
 */
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

QString UserName() {
    QString user = qEnvironmentVariable("USER");
    // With USER unset, the numeric user id stands for the user.
    if (user.isEmpty()) user = QString::number(getuid());
    return user;
}

QString LockFolder() {
    // The per-user runtime folder when the session has one, else the temporary folder (the
    // names carry the user either way).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime;
    return QDir::tempPath();
}

constexpr char kMagic[4] = {'Q', 'T', 'R', 'A'};

}  // namespace

QString CSingleInstance::ServerName(const QString& key) {
    // Local socket names become file names: keep them short and free of odd characters.
    const QByteArray user = QCryptographicHash::hash(UserName().toUtf8(), QCryptographicHash::Sha1)
                                .toHex()
                                .left(12);
    return key + QLatin1Char('_') + QString::fromLatin1(user);
}

CSingleInstance::CSingleInstance(const QString& key, QObject* parent)
    : QObject(parent), m_name(ServerName(key)) {
    m_lock = std::make_unique<QLockFile>(LockFolder() + QLatin1Char('/') + m_name + ".lock");
    m_lock->setStaleLockTime(0);  // only a dead owner makes the lock stale
    // tryLock(0) does not wait. When it fails, another live process holds the lock, and this
    // object opens no server.
    if (!m_lock->tryLock(0)) {
        m_running = true;
        return;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_name);  // left behind by an owner that was killed
    // If listening fails, the lock stays held and isRunning stays false, so this process runs as
    // the first instance but receives no messages.
    if (!m_server->listen(m_name)) {
        qDebug() << "Unable to create single instance.";
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
}

CSingleInstance::~CSingleInstance() {
    if (m_server) m_server->close();
    if (m_lock && m_lock->isLocked()) m_lock->unlock();
}

QByteArray CSingleInstance::Encode(const QStringList& arguments) {
    // E.g. {"ab"} encodes as "QTRA", 00 00 00 01, 00 00 00 02, "ab": 14 bytes.
    QByteArray data(kMagic, 4);
    char word[4];
    qToBigEndian<quint32>(quint32(arguments.size()), word);
    data.append(word, 4);
    for (const QString& argument : arguments) {
        const QByteArray utf8 = argument.toUtf8();
        qToBigEndian<quint32>(quint32(utf8.size()), word);
        data.append(word, 4);
        data.append(utf8);
    }
    return data;
}

int CSingleInstance::Decode(QByteArray& buffer, QStringList& arguments) {
    // Largest acceptable buffer: 1048576 payload bytes + 8 header bytes + 4 length bytes for each
    // of 4096 arguments = 1064968 bytes.
    if (buffer.size() > qsizetype(kMaxMessageBytes) + 8 + 4 * qsizetype(kMaxArguments))
        return -1;
    const qsizetype head = std::min<qsizetype>(4, buffer.size());
    // Only the bytes already present are compared, so a partial header such as "QT" waits for more
    // data instead of failing.
    if (std::memcmp(buffer.constData(), kMagic, size_t(head)) != 0) return -1;
    if (buffer.size() < 8) return 0;
    const quint32 count = qFromBigEndian<quint32>(buffer.constData() + 4);
    if (count > kMaxArguments) return -1;
    qsizetype offset = 8;
    // The sum is kept in 64 bits, so the lengths of many arguments cannot wrap around before the
    // limit check.
    quint64 total = 0;
    QStringList result;
    for (quint32 i = 0; i < count; ++i) {
        if (buffer.size() - offset < 4) return 0;
        const quint32 length = qFromBigEndian<quint32>(buffer.constData() + offset);
        offset += 4;
        total += length;
        if (total > kMaxMessageBytes) return -1;
        if (quint64(buffer.size() - offset) < length) return 0;
        result.append(QString::fromUtf8(buffer.constData() + offset, qsizetype(length)));
        offset += qsizetype(length);
    }
    // Buffer and arguments change only on success; any bytes after the message stay in the buffer.
    buffer.remove(0, offset);
    arguments = result;
    return 1;
}

bool CSingleInstance::sendMessage(const QStringList& arguments, int timeoutMs) {
    if (!m_running) return false;
    const QDeadlineTimer deadline(timeoutMs);
    // The first instance may hold the lock a moment before it listens: retry until the deadline.
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        // Each wait gets at least 1 ms, so an expired deadline still allows one short attempt
        // instead of passing zero or a negative timeout.
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(Encode(arguments));
            while (socket.bytesToWrite() > 0)
                if (!socket.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
                    return false;
            // The answer byte tells that the whole message arrived.
            while (socket.bytesAvailable() < 1)
                if (!socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                    return false;
            // Any answer other than the byte "1" counts as failure, and so does a disconnect
            // without an answer.
            return socket.read(1) == "1";
        }
        if (deadline.hasExpired()) return false;
        // After a failed connect, retries every 50 ms until the deadline has passed.
        QThread::msleep(50);
    }
}

void CSingleInstance::OnNewConnection() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        m_pending.insert(socket, QByteArray());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
        // Bytes that arrived before readyRead was connected are read at once.
        if (socket->bytesAvailable() > 0) OnReadyRead(socket);
    }
}

void CSingleInstance::OnReadyRead(QLocalSocket* socket) {
    auto it = m_pending.find(socket);
    if (it == m_pending.end()) return;
    it->append(socket->readAll());
    QStringList arguments;
    const int state = Decode(*it, arguments);
    if (state == 0) return;
    // Removed before answering, so later readyRead signals for this socket are ignored.
    m_pending.erase(it);
    if (state < 0) {
        // Malformed data closes the connection without the answer byte, so the sender reports
        // failure.
        socket->disconnectFromServer();
        return;
    }
    socket->write("1");
    socket->flush();
    socket->disconnectFromServer();
    emit messageAvailable(arguments);
}
