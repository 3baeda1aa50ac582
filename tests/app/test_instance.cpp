// Single instance: the message format, and two real processes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <unistd.h>

#include "AppTestSupport.h"
#include "app/SingleInstance.h"

namespace {

// The key holds the test name and this process id, so each test and each concurrent run of the
// test binary gets its own single-instance domain.
QString UniqueKey(const char* name) {
    return QStringLiteral("QUIETRA_TEST_%1_%2").arg(QLatin1String(name)).arg(::getpid());
}

// Starts "instance_probe KEY listen COUNT" and waits for its "FIRST" line.
bool StartListener(QProcess& process, const QString& key, int count) {
    // Starts the helper probe as the listener; the tests then send exactly COUNT messages and wait
    // for it to finish, so COUNT is the number of messages it takes before ending.
    process.start(QStringLiteral(QUIETRA_PROBE), {key, "listen", QString::number(count)});
    if (!process.waitForStarted(5000)) return false;
    // Only the first line of output is checked: a probe that did not become the first instance
    // prints something other than FIRST, so the caller's assertion fails here instead of sending
    // to nobody.
    if (!process.waitForReadyRead(5000)) return false;
    return process.readLine().trimmed() == "FIRST";
}

// Runs one probe in send mode and returns its exit code, or -1 if it has not ended within 10 s; 0
// means delivered, and SendWithoutFirstInstanceFails expects 3 when no listener holds the key.
int Send(const QString& key, const QStringList& arguments) {
    QProcess sender;
    sender.start(QStringLiteral(QUIETRA_PROBE), QStringList{key, "send"} + arguments);
    if (!sender.waitForFinished(10000)) return -1;
    return sender.exitCode();
}

// The listener prints one JSON array of strings per received message, one per line; blank lines,
// such as the one after the last newline, are skipped, while an empty argument list still counts
// because its line is "[]".
QList<QStringList> ReadLists(QProcess& process) {
    QList<QStringList> lists;
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        QStringList list;
        // A line that is not a JSON array gives an empty array here, so it becomes an empty list
        // rather than a failure.
        for (const QJsonValue& value : QJsonDocument::fromJson(line).array())
            list << value.toString();
        lists << list;
    }
    return lists;
}

}  // namespace

// The cases cover no arguments, one empty argument, spaces and a leading dash, and multi-byte
// UTF-8, each of which must come back as the same separate arguments.
TEST(SingleInstance, MessageRoundTripKeepsEveryArgumentWhole) {
    const QList<QStringList> cases = {
        {},
        {""},
        {"/photos/two words/IMG 0001.jpg", "-x"},
        {QString::fromUtf8("/bilder/Übersicht ä ö ü €.tif"), QString::fromUtf8("日本.png")},
    };
    for (const QStringList& arguments : cases) {
        QByteArray data = CSingleInstance::Encode(arguments);
        // Every prefix is incomplete, never malformed.
        for (qsizetype cut = 0; cut < data.size(); ++cut) {
            QByteArray part = data.left(cut);
            QStringList out;
            EXPECT_EQ(CSingleInstance::Decode(part, out), 0) << cut;
        }
        QStringList decoded;
        // Trailing bytes check that Decode removes exactly one message from the front of the
        // buffer and leaves the rest for a later call.
        data.append("tail");
        ASSERT_EQ(CSingleInstance::Decode(data, decoded), 1);
        EXPECT_EQ(decoded, arguments);
        EXPECT_EQ(data, QByteArray("tail"));  // only the message was taken
    }
}

TEST(SingleInstance, MalformedMessagesAreRefused) {
    QStringList out;
    // Eight complete bytes with a wrong magic are refused, not treated as waiting for more.
    QByteArray badMagic("XXXX\0\0\0\0", 8);
    EXPECT_EQ(CSingleInstance::Decode(badMagic, out), -1);
    // Right magic but an impossible argument count: refused at once instead of waiting for data.
    QByteArray tooMany("QTRA\xff\xff\xff\xff", 8);
    EXPECT_EQ(CSingleInstance::Decode(tooMany, out), -1);
    // One argument claiming 2 GB.
    QByteArray huge("QTRA\0\0\0\1\x80\0\0\0", 12);
    EXPECT_EQ(CSingleInstance::Decode(huge, out), -1);
}

TEST(SingleInstance, FirstInstanceReceivesArgumentsOfTwoQuickStarts) {
    TestApp();
    const QString key = UniqueKey("two");
    QProcess first;
    ASSERT_TRUE(StartListener(first, key, 2));
    const QStringList one = {"/tmp/a folder/picture one.jpg", QString::fromUtf8("/tmp/é.tif")};
    const QStringList two = {};  // a start without arguments sends an empty list
    // Both second starts at once: neither may overwrite the other.
    QProcess a, b;
    a.start(QStringLiteral(QUIETRA_PROBE), QStringList{key, "send"} + one);
    b.start(QStringLiteral(QUIETRA_PROBE), QStringList{key, "send"} + two);
    ASSERT_TRUE(a.waitForFinished(10000));
    ASSERT_TRUE(b.waitForFinished(10000));
    EXPECT_EQ(a.exitCode(), 0);
    EXPECT_EQ(b.exitCode(), 0);
    // The listener ends by itself only after its second message.
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitCode(), 0);
    const QList<QStringList> lists = ReadLists(first);
    ASSERT_EQ(lists.size(), 2);
    // contains instead of an order check: the two senders may arrive either way round.
    EXPECT_TRUE(lists.contains(one));
    EXPECT_TRUE(lists.contains(two));
}

TEST(SingleInstance, KilledFirstInstanceDoesNotBlockTheNextStart) {
    TestApp();
    const QString key = UniqueKey("kill");
    QProcess first;
    // The count only keeps the listener alive; it is killed before any message arrives.
    ASSERT_TRUE(StartListener(first, key, 100));
    ::kill(pid_t(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished(5000));
    // Lock file and socket file are left behind; the next start is first all the same.
    QProcess next;
    // Success means the new probe printed FIRST despite the stale files.
    ASSERT_TRUE(StartListener(next, key, 1));
    EXPECT_EQ(Send(key, {"after kill"}), 0);
    ASSERT_TRUE(next.waitForFinished(10000));
    const QList<QStringList> lists = ReadLists(next);
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists.first(), QStringList{"after kill"});
}

TEST(SingleInstance, SendWithoutFirstInstanceFails) {
    TestApp();
    // An instance in this process on a key nobody listens on: isRunning is false, and sendMessage
    // has no one to deliver to.
    CSingleInstance alone(UniqueKey("alone"));
    EXPECT_FALSE(alone.isRunning());
    EXPECT_FALSE(alone.sendMessage({"x"}));
    // A fresh key, so the sending probe finds no listener and exits with 3.
    EXPECT_EQ(Send(UniqueKey("nobody"), {"x"}), 3);  // the probe found itself first
}
