#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "mainwindow/ActionTable.h"

// Each entry of the save dialog writes the type and depth it names (32 bits: floats), under
// the entry's first extension when the name has none.
TEST(MainWindowFileTypes, EverySaveFilterWritesWhatItNames) {
    struct Case {
        const char* entry;
        const char* suffix;
        const char* format;  // FreeImage's name of the format found in the file
        int bits;
    };
    const Case cases[] = {
        {"TIF 8-Bit (*.tif)", "tif", "TIFF", 8},
        {"Jpeg 8-Bit (*.jpg)", "jpg", "JPEG", 8},
        {"TIFF 16-Bit (*.tiff)", "tiff", "TIFF", 16},
        {"PNG 16-Bit (*.png)", "png", "PNG", 16},
        {"PPM 16-Bit (*.ppm)", "ppm", "PPM", 16},
        {"Jpeg 16-Bit (*.jp2)", "jp2", "JP2", 16},
        {"Radiance RGBE (*.hdr)", "hdr", "HDR", 32},
        {"Open EXR (*.exr)", "exr", "EXR", 32},
        {"TIFF 32-Bit (*.tif32 *.tif)", "tif", "TIFF", 32},
        {"Portable Floatmap 32-Bit (*.pfm)", "pfm", "PFM", 32},
    };
    ASSERT_EQ(SaveFilters().size(), std::size(cases));  // no entry left out
    SWindowFixture f;
    const QString picture = WriteNoisyPicture(f.home.path(), "photo.png", 97, 61, 800.0, 41);
    ZyrMainWindow& w = f.Make();
    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w));
    QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        f.prompts.selectedFilterOut = QString::fromUtf8(c.entry);
        f.prompts.saveFiles = {f.home.path() + QStringLiteral("/out%1").arg(n++)};
        w.saveResultImage();
        ASSERT_TRUE(WaitIdle(w));
        ASSERT_EQ(saved.size(), n);
        ASSERT_TRUE(saved.back()[1].toBool());
        const QString file = saved.back()[0].toString();
        EXPECT_EQ(QFileInfo(file).suffix(), c.suffix);
        const SPictureFileFacts facts = ReadPictureFileFacts(file);
        if (QLatin1String(c.format) == QLatin1String("PPM")) {
            // FreeImage names the whole PNM family by one plugin: the magic number tells.
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            EXPECT_EQ(in.read(2), "P6");  // binary colour pixmap
        } else {
            EXPECT_TRUE(facts.format.startsWith(c.format)) << facts.format.toStdString();
        }
        EXPECT_EQ(facts.bitsPerChannel, c.bits);
        EXPECT_EQ(facts.width, 97);
        EXPECT_EQ(facts.height, 61);
    }
    // A name whose extension belongs to another entry takes that entry: "x.png" under
    // "TIF 8-Bit" is a 16-bit PNG.
    f.prompts.selectedFilterOut = "TIF 8-Bit (*.tif)";
    f.prompts.saveFiles = {f.home.path() + "/named.png"};
    w.saveResultImage();
    ASSERT_TRUE(WaitIdle(w));
    const SPictureFileFacts named = ReadPictureFileFacts(f.home.path() + "/named.png");
    EXPECT_EQ(named.format, "PNG");
    EXPECT_EQ(named.bitsPerChannel, 16);
    // The dialog suggests the series' name (here the one picture's), in the source's folder, with
    // the ending saved last (before "named.png": the Portable Floatmap).
    EXPECT_EQ(f.prompts.log.back().kind, "save");
    EXPECT_EQ(f.prompts.log.back().folder, f.home.path() + "/photo.pfm");
}

// The load dialogs offer every readable picture type in one entry first.
TEST(MainWindowFileTypes, OpenFilterOffersAllPicturesFirst) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    const QStringList entries = w.OpenImageFilterText().split(";;");
    ASSERT_GE(entries.size(), 3);
    EXPECT_TRUE(entries[0].startsWith("Alle Bilder (")) << entries[0].toStdString();
    EXPECT_EQ(entries[1], "Alle Dateien (*.*)");
    const QStringList all = FilterExtensions(entries[0]);
    for (int i = 2; i < entries.size(); ++i)
        for (const QString& ext : FilterExtensions(entries[i]))
            EXPECT_TRUE(all.contains(ext)) << ext.toStdString();
    for (const char* ext : {"jpg", "tif", "png", "nef", "dng", "exr"}) EXPECT_TRUE(all.contains(ext)) << ext;
    EXPECT_EQ(QStringList(all).removeDuplicates(), 0);
    f.prompts.openFiles = {};
    w.loadImage(QString(), true);
    ASSERT_EQ(f.prompts.Count("open"), 1);
    EXPECT_EQ(f.prompts.log.back().filter, w.OpenImageFilterText());
}
