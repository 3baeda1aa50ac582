#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"

// A start argument that names no existing file is reported by name once the window is on the
// screen (a path with blanks as one name); a second start's message is reported at once, and
// an existing file that is no picture is named as such. Nothing is loaded.
TEST(MainWindowBadPaths, MissingAndUnreadablePathsAreNamed) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make("/nonexistent/holiday photo.jpg");
    EXPECT_EQ(f.prompts.Count("tell"), 0);  // not before the window shows
    w.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.prompts.Count("tell") == 1; }, 5000));
    EXPECT_EQ(f.prompts.log.back().text, "„/nonexistent/holiday photo.jpg“ wurde nicht gefunden.");
    EXPECT_EQ(w.Series(), nullptr);

    w.ReceiveMessage({"/nonexistent/second.tif"});
    ASSERT_EQ(f.prompts.Count("tell"), 2);
    EXPECT_EQ(f.prompts.log.back().text, "„/nonexistent/second.tif“ wurde nicht gefunden.");

    const QString notes = f.home.path() + "/notes.txt";
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    w.ReceiveMessage({notes});
    ASSERT_EQ(f.prompts.Count("tell"), 3);
    EXPECT_EQ(f.prompts.log.back().text, "„" + notes + "“ ist keine Bilddatei.");
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(w.Series(), nullptr);
}
