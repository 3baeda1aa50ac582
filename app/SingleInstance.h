// Keeps the program to one running instance per user and carries the arguments of a second
// start over to the first one.
//
// The first instance holds a lock file and listens on a local socket, both named from the
// single-instance key and the user name. The lock file notices a dead owner (its process id no
// longer runs), so a first instance killed without clean-up does not block the next start; the
// new owner removes the stale socket before listening.
//
// Wire format of one message: "QTRA", a big-endian 32-bit argument count, then per argument a
// big-endian 32-bit byte length and the argument's UTF-8 bytes. The receiver answers one byte
// "1" once it has the whole message. Every argument arrives whole (blanks included), and each
// second start has a connection of its own, so quick successive starts never overwrite each
// other.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    // Limits that protect the first instance from a malformed or hostile message.
    static constexpr quint32 kMaxArguments = 4096;
    static constexpr quint32 kMaxMessageBytes = 1 << 20;

    CSingleInstance(const QString& key, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // The key plus the user: one domain per user and key.
    static QString ServerName(const QString& key);

    bool isRunning() const { return m_running; }
    // False when this is the first instance; otherwise sends the arguments and waits (at most
    // timeoutMs) until the first instance has received them.
    bool sendMessage(const QStringList& arguments, int timeoutMs = 5000);

    static QByteArray Encode(const QStringList& arguments);
    // Decodes one complete message from the front of the buffer. Returns 1 and removes it when
    // complete, 0 when more bytes are needed, -1 when the data is malformed.
    static int Decode(QByteArray& buffer, QStringList& arguments);

signals:
    void messageAvailable(const QStringList& arguments);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);

    QString m_name;
    bool m_running = false;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    QHash<QLocalSocket*, QByteArray> m_pending;
};
