// Mask, depth-map and texture saves: the dialog they ask with, the folder they remember and
// what reaches the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>

#include "engine/core/EngineState.h"
#include "mainwindow/export/BufferSaves.h"
#include "mainwindow/output/DialogMemory.h"
#include "export/ExportTestSupport.h"
#include "output/OutputTestSupport.h"

namespace {

// Records the arguments of the last file dialog the code under test asked for, plus a running
// count of dialogs, so a test can tell whether a dialog was shown at all.
struct SAsked {
    QString caption, preset, filter, preselected;
    int count = 0;
};

// The askFile callback copies each request into *asked, raises its count by one and always returns
// the fixed answer; asked is captured by pointer, so it must outlive the returned context.
Export::SBufferSaveContext Context(const QString& home, SAsked* asked, QString answer) {
    Export::SBufferSaveContext c;
    c.homePath = home;
    c.baseName = "Gipfel";
    c.askFile = [asked, answer](const QString& caption, const QString& preset, const QString& filter,
                                const QString& preselected) {
        *asked = {caption, preset, filter, preselected, asked->count + 1};
        return answer;
    };
    return c;
}

}  // namespace

TEST(BufferSaves, MaskAsksRemembersTheFolderAndWritesGrey) {
    QTemporaryDir dir;
    const QString home = dir.path() + "/";
    const uint16_t mask[6] = {0, 1000, 65535, 300, 40000, 7};
    SAsked asked;
    CRecordingReport report;
    const QString file = dir.filePath("chosen/m.tiff");
    ASSERT_TRUE(QDir(dir.path()).mkdir("chosen"));
    EXPECT_EQ(Export::SaveMask(Context(home, &asked, file), 3, 2, mask, report), Export::EWriteStatus::Ok);
    EXPECT_EQ(asked.caption, "Maske speichern");
    // With no folder remembered yet, the preset is an empty folder joined to "/" and the base name
    // plus the kind of save.
    EXPECT_EQ(asked.preset, "/Gipfel_mask");  // no folder remembered yet
    EXPECT_EQ(asked.filter, "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    EXPECT_EQ(asked.preselected, "TIFF 16-Bit (*.tiff)");
    // The chosen file's folder is stored under "lastDialogPath" in the home settings; later
    // dialogs without a results folder start there.
    EXPECT_EQ(Output::GetLastSaveFormatValue(home, "lastDialogPath"), dir.filePath("chosen"));
    Bitmap back(LoadWritten(file));
    ASSERT_EQ(FreeImage_GetImageType(back.bmp), FIT_RGB16);
    EXPECT_EQ(reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(back.bmp, 1))[2].green, 65535);
    EXPECT_EQ(reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(back.bmp, 0))[2].blue, 7);

    // With a results folder: the dialog starts there and the folder is not remembered.
    Export::SBufferSaveContext c = Context(home, &asked, dir.filePath("r.png"));
    c.resultsFolder = dir.filePath("results");
    EXPECT_EQ(Export::SaveDepthMap(c, 3, 2, mask, report), Export::EWriteStatus::Ok);
    EXPECT_EQ(asked.caption, "Tiefenkarte speichern");
    EXPECT_EQ(asked.preset, dir.filePath("results") + "/Gipfel_depthmap");
    EXPECT_EQ(Output::GetLastSaveFormatValue(home, "lastDialogPath"), dir.filePath("chosen"));
    // The remembered folder is the next start.
    EXPECT_EQ(Export::SaveMask(Context(home, &asked, QString()), 3, 2, mask, report), Export::EWriteStatus::Ok);
    EXPECT_EQ(asked.preset, dir.filePath("chosen") + "/Gipfel_mask");
    // No depth map: a message, no dialog.
    const int before = asked.count;
    CRecordingReport none;
    // A 0 x 0 picture with no pixels is refused before any dialog, with exactly one report entry.
    EXPECT_EQ(Export::SaveDepthMap(c, 0, 0, nullptr, none), Export::EWriteStatus::InvalidImage);
    EXPECT_EQ(asked.count, before);
    ASSERT_EQ(none.entries.size(), 1u);
    EXPECT_EQ(none.entries[0].text, "Keine Tiefenkarte vorhanden.");
}

TEST(BufferSaves, TextureSlotToFile) {
    QTemporaryDir dir;
    const QString home = dir.path() + "/";
    auto* pixels = static_cast<uint8_t*>(std::malloc(6));
    const uint8_t rgb[6] = {255, 0, 128, 1, 2, 3};
    std::memcpy(pixels, rgb, 6);
    MP_UI_SetTexture(863, 2, 1, reinterpret_cast<uint16_t*>(pixels), 3);
    SAsked asked;
    CRecordingReport report;
    EXPECT_EQ(Export::SaveTextureAsImage(Context(home, &asked, dir.filePath("t.tiff")), QString(), 863, report), 0);
    EXPECT_EQ(asked.caption, "Textur als Bilddatei speichern");
    // The preset name carries the slot's offset from 800 in three digits (863 gives 063).
    EXPECT_EQ(asked.preset, "/Texture_063");
    EXPECT_EQ(asked.preselected, "Jpeg 8-Bit (*.jpg)");
    Bitmap back(LoadWritten(dir.filePath("t.tiff")));
    ASSERT_NE(back.bmp, nullptr);
    const FIRGB16* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(back.bmp, 0));
    // 8-bit samples are widened by 256: 255 gives 65280, 128 gives 32768 and 3 gives 768.
    EXPECT_EQ(row[0].red, 65280);
    EXPECT_EQ(row[0].blue, 32768);
    EXPECT_EQ(row[1].blue, 768);
    // A given path skips the dialog; a cancelled dialog is -8; ids outside 800..863 are -10.
    const int count = asked.count;
    EXPECT_EQ(Export::SaveTextureAsImage(Context(home, &asked, {}), dir.filePath("u.png"), 863, report), 0);
    EXPECT_EQ(asked.count, count);
    EXPECT_EQ(Export::SaveTextureAsImage(Context(home, &asked, {}), QString(), 863, report), -8);
    // Ids 864 and 799 are refused without a dialog; only the cancelled call at 863 raises the
    // count by one.
    EXPECT_EQ(Export::SaveTextureAsImage(Context(home, &asked, {}), QString(), 864, report), -10);
    EXPECT_EQ(Export::SaveTextureAsImage(Context(home, &asked, {}), QString(), 799, report), -10);
    EXPECT_EQ(asked.count, count + 1);
    // A write that fails is reported.
    CRecordingReport failed;
    // A failed write still returns 0 but leaves a level 2 entry in the report.
    EXPECT_EQ(Export::SaveTextureAsImage(Context(home, &asked, {}), dir.filePath("no/such/t.tif"), 863, failed), 0);
    ASSERT_FALSE(failed.entries.empty());
    EXPECT_EQ(failed.entries.back().level, 2);
    // Releases slot 863, which was filled at the start of this test.
    MP_UI_FreeTexture(863);
}
