/*
 * Tests of the hand-over list reader. ParseHandOverList turns the XML bytes of an ImageList into
 * an SHandOverList, and ReadHandOverList reads one from a file. The cases check entity decoding, a
 * leading byte order mark, trimming, the default and clamped image count, and element names
 * matched exactly. They also check that values read before broken XML are kept, and that paths
 * leaving their folders or an export folder that does not exist are refused.
 */
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "mainwindow/StartArguments.h"

using StartArguments::ParseHandOverList;
using StartArguments::SHandOverList;

namespace {

// A list as the plug-in writes it, with the export folder made real.
QByteArray List(const QString& body) {
    return ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ImageList>\n" + body + "</ImageList>\n")
        .toUtf8();
}

}  // namespace

TEST(HandOverList, PluginListWithEntitiesAndByteOrderMark) {
    QTemporaryDir exportDir;
    ASSERT_TRUE(exportDir.isValid());
    const QString body =
        "<SourceApplication>Photoshop</SourceApplication>\n"
        "<ImageCount>1</ImageCount>\n"
        "<ImportPath>C:\\Temp\\Quietra  Exchange</ImportPath>\n"
        "<ExportPath>" + exportDir.path() + "</ExportPath>\n"
        "<PluginType>FILTER</PluginType>\n"
        "<ExportImage>  result &amp; co.ppm  </ExportImage>\n"
        "<SourcePath>D:\\src</SourcePath>\n"
        "<Image0000>in&#x20;&lt;1&gt;.ppm</Image0000>\n"
        "<Image0001>beyond the count.ppm</Image0001>\n";
    // The same list is parsed once plain and once behind a UTF-8 byte order mark; both must give
    // identical fields.
    for (const QByteArray& data : {List(body), QByteArray("\xEF\xBB\xBF") + List(body)}) {
        const SHandOverList l = ParseHandOverList(data);
        EXPECT_TRUE(l.readToEnd);
        EXPECT_EQ(l.sourceApplication, "Photoshop");
        EXPECT_EQ(l.imageCount, 1);
        // Double blanks are kept (the text is not collapsed), the ends trimmed.
        EXPECT_EQ(l.importPath, "C:\\Temp\\Quietra  Exchange");
        EXPECT_EQ(l.exportPath, exportDir.path());
        EXPECT_EQ(l.pluginType, "FILTER");
        EXPECT_EQ(l.exportImage, "result & co.ppm");
        // The source path gets a "/" appended, so "D:\src" reads back as "D:\src/".
        EXPECT_EQ(l.sourcePath, "D:\\src/");
        // With ImageCount 1, only Image0000 is taken, its decoded name joined to the import path
        // with "/"; Image0001 is dropped.
        EXPECT_EQ(l.picturePaths, QStringList{"C:\\Temp\\Quietra  Exchange/in <1>.ppm"});
        EXPECT_TRUE(l.refused.isEmpty());
    }
}

// Without ImageCount the list counts three pictures; "NA" empties the source path.
TEST(HandOverList, DefaultCountAndNoSource) {
    // The elements are written in the order 3, 1, 0, 2 and still come back sorted by their number.
    const SHandOverList l = ParseHandOverList(List(
        "<ImportPath>/in</ImportPath><SourcePath>NA</SourcePath>"
        "<Image0003>d.tif</Image0003><Image0001>b.tif</Image0001><Image0000>a.tif</Image0000>"
        "<Image0002>c.tif</Image0002><image0000>lower.tif</image0000><Image00000>x.tif</Image00000>"));
    EXPECT_EQ(l.imageCount, 3);
    EXPECT_EQ(l.sourcePath, "");
    // By number, only 0..2, names compared exactly.
    EXPECT_EQ(l.picturePaths, (QStringList{"/in/a.tif", "/in/b.tif", "/in/c.tif"}));
}

TEST(HandOverList, ImageCountBounds) {
    struct SCase {
        const char* count;
        int expected;
    } const cases[] = {{"2", 2}, {"abc", 0}, {"-4", 0}, {"1000000000", StartArguments::kMaxListImages}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.count);
        const SHandOverList l = ParseHandOverList(List(
            QString("<ImportPath>/in</ImportPath><ImageCount>%1</ImageCount>"
                    "<Image0000>a.tif</Image0000><Image0001>b.tif</Image0001>"
                    "<Image0002>c.tif</Image0002>").arg(c.count)));
        EXPECT_EQ(l.imageCount, c.expected);
        // Only three images are written, so there are min(count, 3) paths, e.g. 2 for "2" and 3
        // for the clamped count.
        EXPECT_EQ(l.picturePaths.size(), std::min(c.expected, 3));
    }
}

// The reader stops at the first error and keeps what it had read.
TEST(HandOverList, BrokenXmlKeepsEarlierValues) {
    const SHandOverList l = ParseHandOverList(
        "<ImageList><SourceApplication>Lightroom</SourceApplication><ImageCount>1</ImageCount>"
        "<ImportPath>/in</ImportPath><Image0000>a.tif</Image0000><PluginType>EXP</Plug"
        "<ExportImage>late.tif</ExportImage></ImageList>");
    EXPECT_FALSE(l.readToEnd);
    EXPECT_EQ(l.sourceApplication, "Lightroom");
    EXPECT_EQ(l.picturePaths, QStringList{"/in/a.tif"});
    // Reading stops at the broken closing tag of PluginType, so PluginType stays empty and
    // ExportImage, written after it, is never reached.
    EXPECT_EQ(l.pluginType, "");
    EXPECT_EQ(l.exportImage, "");

    // A file that cannot be read gives readToEnd false, the default count 3 and no pictures.
    const SHandOverList missing = StartArguments::ReadHandOverList("/nonexistent/Data.lif");
    EXPECT_FALSE(missing.readToEnd);
    EXPECT_EQ(missing.imageCount, 3);
    EXPECT_TRUE(missing.picturePaths.isEmpty());
}

// Paths that would leave their folders, and an export folder that does not exist, are refused.
TEST(HandOverList, PathsThatLeaveTheirFoldersAreRefused) {
    const SHandOverList l = ParseHandOverList(List(
        "<ImageCount>3</ImageCount><ImportPath>/in</ImportPath>"
        "<ExportPath>/nonexistent/folder</ExportPath><ExportImage>../x.tif</ExportImage>"
        "<Image0000>../../etc/a.tif</Image0000><Image0001>sub\\b.tif</Image0001>"
        "<Image0002>c.tif</Image0002>"));
    EXPECT_EQ(l.exportPath, "");
    EXPECT_EQ(l.exportImage, "");
    EXPECT_EQ(l.picturePaths, QStringList{"/in/c.tif"});
    // There are four refusals: the missing export folder, the export image with "..", and the two
    // images with ".." or a backslash. Only c.tif remains.
    EXPECT_EQ(l.refused.size(), 4);
}
