#include <gtest/gtest.h>

#include "mainwindow/StartArguments.h"

using StartArguments::SRequest;

namespace {

struct SSplitCase {
    const char* text;
    SRequest::EKind kind;
    QStringList paths;
    bool raw = false;
};

}  // namespace

// The joined text of a start or a second start, split by picture endings.
TEST(StartArgumentsSplit, JoinedTexts) {
    const QString turkish = QString::fromUtf8("C:\\\xC4\xB0stanbul\\a.jpg C:\\\xC4\xB0stanbul\\b.JPG");
    const SSplitCase cases[] = {
        // A path with blanks stays whole.
        {"C:\\My Pictures\\a b.jpg", SRequest::ePicture, {"C:/My Pictures/a b.jpg"}},
        {"D:\\x\\1.tif D:\\x\\2.tif D:\\x\\3.tif", SRequest::eSeries,
         {"D:/x/1.tif", "D:/x/2.tif", "D:/x/3.tif"}},
        // Mixed endings are not split: ".tif" ends the text and occurs once.
        {"D:\\x\\1.jpg D:\\x\\2.tif", SRequest::ePicture, {"D:/x/1.jpg D:/x/2.tif"}},
        {"-rawdevelopment C:\\a.nef", SRequest::ePicture, {"C:/a.nef"}, true},
        {"C:\\p\\work.quietraProject", SRequest::eProject, {"C:/p/work.quietraProject"}},
        // The project ending is matched with its case; another case is no known ending at all.
        {"C:\\p\\work.QUIETRAPROJECT", SRequest::eNothing, {}},
        {"C:\\temp\\Data.lif", SRequest::eHandOverList, {"C:\\temp\\Data.lif"}},
        // ".jpeg" is not taken for ".jpe" or ".jpg"; ".tif32" not for ".tif".
        {"/p/a.jpeg /p/b.jpeg", SRequest::eSeries, {"/p/a.jpeg", "/p/b.jpeg"}},
        {"/p/a.tif32 /p/b.TIF32", SRequest::eSeries, {"/p/a.tif32", "/p/b.TIF32"}},
        // An ending inside a folder name ("x.jpg.d") is no split point.
        {"/p/x.jpg.d/a.jpg /p/x.jpg.d/b.jpg", SRequest::eSeries,
         {"/p/x.jpg.d/a.jpg", "/p/x.jpg.d/b.jpg"}},
        {"/p/x.jpg.d/a.jpg", SRequest::ePicture, {"/p/x.jpg.d/a.jpg"}},
        {"/p/notes.txt", SRequest::eNothing, {}},
        // Endings missing from the list (".jp2") are not recognised.
        {"/p/a.jp2", SRequest::eNothing, {}},
        {"", SRequest::eNothing, {}},
    };
    for (const SSplitCase& c : cases) {
        SCOPED_TRACE(c.text);
        const SRequest r = StartArguments::SplitJoinedText(QString::fromUtf8(c.text));
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.paths, c.paths);
        EXPECT_EQ(r.rawDevelopment, c.raw);
    }
    // A capital dotted I becomes two characters in lower case; positions are taken on the
    // text itself, so the cut stays right behind each ending.
    const SRequest r = StartArguments::SplitJoinedText(turkish);
    EXPECT_EQ(r.kind, SRequest::eSeries);
    EXPECT_EQ(r.paths, (QStringList{QString::fromUtf8("C:/\xC4\xB0stanbul/a.jpg"),
                                    QString::fromUtf8("C:/\xC4\xB0stanbul/b.JPG")}));
}

TEST(StartArgumentsSplit, ExchangeImagesAreMarked) {
    EXPECT_TRUE(StartArguments::SplitJoinedText("C:\\t\\image.ppm").exchangeImage);
    EXPECT_TRUE(StartArguments::ClassifyArguments({"/t/image.PFM"}).exchangeImage);
    EXPECT_FALSE(StartArguments::SplitJoinedText("C:\\t\\image.png").exchangeImage);
}

// The argument list: one path per element, whatever blanks it holds.
TEST(StartArgumentsSplit, ArgumentLists) {
    SRequest r = StartArguments::ClassifyArguments({"/p/a b.jpg c.jpg"});
    EXPECT_EQ(r.kind, SRequest::ePicture);
    EXPECT_EQ(r.paths, QStringList{"/p/a b.jpg c.jpg"});

    r = StartArguments::ClassifyArguments({"-rawdevelopment", "C:\\raw\\a.nef"});
    EXPECT_TRUE(r.rawDevelopment);
    EXPECT_EQ(r.kind, SRequest::ePicture);
    EXPECT_EQ(r.paths, QStringList{"C:/raw/a.nef"});

    r = StartArguments::ClassifyArguments({"/p/1.jpg", "/p/2.tif", "/p/readme.txt"});
    EXPECT_EQ(r.kind, SRequest::eSeries);
    EXPECT_EQ(r.paths, (QStringList{"/p/1.jpg", "/p/2.tif"}));
    EXPECT_EQ(r.unknown, QStringList{"/p/readme.txt"});

    r = StartArguments::ClassifyArguments({"/p/my work.quietraProject"});
    EXPECT_EQ(r.kind, SRequest::eProject);
    r = StartArguments::ClassifyArguments({"/t/Data.lif"});
    EXPECT_EQ(r.kind, SRequest::eHandOverList);
    r = StartArguments::ClassifyArguments({"/p/notes.txt"});
    EXPECT_EQ(r.kind, SRequest::eNothing);
    EXPECT_EQ(r.unknown, QStringList{"/p/notes.txt"});
    EXPECT_EQ(StartArguments::ClassifyArguments({}).kind, SRequest::eNothing);
}
