// Mask files in their smallest form: a picture read as grey (R + G + B) / 3 and rescaled to the
// mask, a mask written as a grey picture; failures named by their codes or shown.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "FakeHost.h"
#include "engine/imaging/PictureFile.h"
#include "painter/model/PainterModel.h"

TEST(PainterMaskFiles, LoadAsGreyRescaledAndSaveAsGrey) {
    QTemporaryDir dir;
    // 4 x 2: pixel (x, y) is (1000 x, 2000 y, 3000) as 16-bit samples.
    std::vector<uint16_t> rgb(4 * 2 * 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint16_t* p = &rgb[(y * 4 + x) * 3];
            p[0] = uint16_t(1000 * x);
            p[1] = uint16_t(2000 * y);
            p[2] = 3000;
        }
    const QString picture = dir.filePath("grey.png");
    ASSERT_TRUE(MP_SavePicture(picture.toStdString(), rgb.data(), 4, 2).ok());

    std::vector<uint16_t> mask(8, 7);
    ASSERT_EQ(SePa_LoadImageToMask(picture, 4, 2, mask.data()), MP_SUCCESS);
    // (3000 + 0 + 3000) / 3 = 2000 at (3, 0); (1000 + 2000 + 3000) / 3 = 2000 at (1, 1).
    EXPECT_EQ(mask[0], 1000);
    EXPECT_EQ(mask[3], 2000);
    EXPECT_EQ(mask[4 + 1], 2000);
    EXPECT_EQ(mask[4 + 3], 2666);
    // Another size: rescaled to the mask (a flat picture stays flat).
    std::vector<uint16_t> flat(6 * 4 * 3, 30000), big(12 * 9, 0);
    const QString flatFile = dir.filePath("flat.png");
    ASSERT_TRUE(MP_SavePicture(flatFile.toStdString(), flat.data(), 6, 4).ok());
    ASSERT_EQ(SePa_LoadImageToMask(flatFile, 12, 9, big.data()), MP_SUCCESS);
    EXPECT_EQ(std::count(big.begin(), big.end(), 30000), 12 * 9);
    // Codes.
    EXPECT_EQ(SePa_LoadImageToMask(QString(), 4, 2, mask.data()), MP_NOPATH);
    EXPECT_EQ(SePa_LoadImageToMask(picture, 0, 2, mask.data()), MP_NORESOLUTION);
    EXPECT_EQ(SePa_LoadImageToMask(picture, 4, 2, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(SePa_LoadImageToMask(dir.filePath("none.png"), 4, 2, mask.data()), -1);

    // Through the container: the selected mask loads the chosen file, saves to the chosen one.
    CFakePainterHost host(4, 2);
    CSePa_PainterModel model(&host);
    ASSERT_TRUE(model.Open());
    model.Masks().OnSelectMask({eMK_Standard, 3});
    EXPECT_FALSE(model.Masks().LoadToSelectedMask());  // no file chosen
    host.pickFile = picture;
    ASSERT_TRUE(model.Masks().LoadToSelectedMask());
    EXPECT_EQ(model.Masks().SelectedMask()[4 + 3], 2666);
    const SSePa_MaskBufferParam& p = model.Masks().GetBufferParam({eMK_Standard, 3});
    EXPECT_TRUE(p.bOccupied && p.bActive);
    host.saveFile = dir.filePath("mask.png");
    ASSERT_TRUE(model.Masks().SaveSelectedMask());
    MP_Picture back;
    ASSERT_TRUE(MP_LoadPicture(host.saveFile.toStdString(), back).ok());
    EXPECT_EQ(back.pixels[(4 + 3) * 3], 2666);
    EXPECT_EQ(back.pixels[(4 + 3) * 3 + 2], 2666);
    // A file that cannot be written is shown, never silent.
    host.saveFile = dir.filePath("no/such/folder/mask.png");
    EXPECT_FALSE(model.Masks().SaveSelectedMask());
    EXPECT_EQ(host.errors.size(), 1);
}
