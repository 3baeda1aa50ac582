// Settings files written on their own thread: in the order queued, read back after a flush,
// failures reported.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <mutex>
#include <vector>

#include "AppTestSupport.h"
#include "app/SettingsWriter.h"

namespace {

// One key through a temporary file and a rename, as the callers write theirs.
bool WriteKey(const QString& path, int value) {
    const QString temp = path + ".tmp";
    {
        QSettings ini(temp, QSettings::IniFormat);
        ini.setValue("Value", value);
        ini.sync();
        if (ini.status() != QSettings::NoError) return false;
    }
    QFile::remove(path);
    return QFile::rename(temp, path);
}

int ReadKey(const QString& path) { return QSettings(path, QSettings::IniFormat).value("Value", -1).toInt(); }

}  // namespace

TEST(SettingsWriter, WritesInOrderAndAFlushSeesTheLastValue) {
    TestApp();
    QTemporaryDir dir;
    const QString a = dir.filePath("a.ini"), b = dir.filePath("b.ini");
    std::mutex mutex;
    std::vector<int> order;
    // Two files, interleaved: each write logs its value; the last one queued for each file wins.
    for (int i = 1; i <= 8; ++i) {
        const QString path = i % 2 ? a : b;
        CSettingsWriter::Queue(path, [path, i, &mutex, &order] {
            {
                std::lock_guard<std::mutex> lock(mutex);
                order.push_back(i);
            }
            return WriteKey(path, i);
        });
    }
    CSettingsWriter::Flush();
    EXPECT_EQ(ReadKey(a), 7);
    EXPECT_EQ(ReadKey(b), 8);
    std::vector<int> expected;
    for (int i = 1; i <= 8; ++i) expected.push_back(i);
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(QFile::exists(a + ".tmp"));
    // A flush with nothing queued returns at once.
    CSettingsWriter::Flush();
}

TEST(SettingsWriter, FailedWriteIsReportedAndLaterWritesGoOn) {
    TestApp();
    QTemporaryDir dir;
    // A file where the folder should be: the write cannot create its temporary file.
    QFile blocker(dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString bad = dir.filePath("blocked/options.ini"), good = dir.filePath("options.ini");
    QStringList reported;
    const auto previous = CSettingsWriter::SetFailureHandler([&](const QString& path) { reported << path; });
    CSettingsWriter::Queue(bad, [bad] { return WriteKey(bad, 1); });
    CSettingsWriter::Queue(good, [] { throw 1; return true; });  // an exception counts as a failure
    CSettingsWriter::Queue(good, [good] { return WriteKey(good, 7); });
    CSettingsWriter::Flush();
    EXPECT_TRUE(reported.isEmpty());  // reported on the GUI thread, by its event loop
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, QStringList({bad, good}));
    EXPECT_EQ(ReadKey(good), 7);
    EXPECT_FALSE(QFile::exists(bad));
    CSettingsWriter::SetFailureHandler(previous);
}
