// The result of a series of pictures is never saved over one of them: every loaded picture counts
// as a source, by any path that names it.
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>

#include "MainWindowTestSupport.h"

namespace {

QByteArray Bytes(const QString& path) {
    QFile q(path);
    return q.open(QIODevice::ReadOnly) ? q.readAll() : QByteArray();
}

}  // namespace

TEST(MainWindowSave, ResultIsNeverSavedOverAnyPictureOfTheSeries) {
    SWindowFixture f;
    const QString first = WriteNoisyPicture(f.home.path(), "first.png", 48, 32, 1500.0, 5);
    const QString second = WriteNoisyPicture(f.home.path(), "second.png", 48, 32, 1500.0, 6);
    const QString link = f.home.path() + "/link.png";
    ASSERT_EQ(::symlink(second.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    const QByteArray before = Bytes(second);
    ZyrMainWindow& w = f.Make();
    w.loadExposureLatitude({first, second}, true);
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_EQ(w.Series()->Count(), 2);
    QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);
    const QStringList targets = {second, link, f.home.path() + "/./second.png"};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        f.prompts.saveFiles = {target};
        w.saveResultImage();
        ASSERT_TRUE(WaitIdle(w));
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_FALSE(saved.back()[1].toBool());
        EXPECT_EQ(Bytes(second), before);
    }
    EXPECT_EQ(f.prompts.Count("tell"), targets.size());
    // The refusal in the user's language, naming the file.
    EXPECT_EQ(f.prompts.log.back().text,
              "„" + targets.back() + "“ ist eines der geladenen Bilder und wird nicht überschrieben.");
    // Another file is written.
    f.prompts.saveFiles = {f.home.path() + "/result.tiff"};
    w.saveResultImage();
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_TRUE(saved.back()[1].toBool());
}
