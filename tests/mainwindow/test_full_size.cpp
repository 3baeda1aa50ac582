#include <QSettings>
#include <QFile>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "raw/importoptions/RawDevelopmentWindow.h"
#include "../model/EngineBudgetScope.h"
#include "engine/core/EngineState.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/StandIns.h"


// Through the program's own series: a picture under the engine's largest picture loads and
// saves at its own size (16 bits in a TIFF); above it, it is made smaller with a message that
// names the limit; a scale chosen in the import options is announced with both sizes.
// 1040 x 1000 (1.04 MP) stands for the large photographs: the limits are set around it.
TEST(MainWindowFullSize, OwnSizeLimitAndAnnouncedScale) {
    SWindowFixture f;
    const QString picture = WriteNoisyPicture(f.home.path(), "large.png", 1040, 1000, 700.0, 21);
    // The loads replace each other without the save question; only the load's messages count.
    QSettings(f.HomePath() + "options.ini", QSettings::IniFormat)
        .setValue("automatics/m_pAutoSafeBoxCheckBox", false);
    f.NoDenoiseSearch();
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));

    {
        SEngineBudgetScope budget(2.0e6 * 12.0);  // 2 MP: the picture is below it
        w.loadImage(picture, true);
        ASSERT_TRUE(WaitIdle(w, 120000));
        ASSERT_NE(w.Series(), nullptr);
        ASSERT_TRUE(w.Series()->Master());
        EXPECT_EQ(w.Series()->Master()->width, 1040);
        EXPECT_EQ(w.Series()->Master()->height, 1000);
        EXPECT_EQ(f.prompts.Count("tell"), 0);  // nothing was scaled
        const QString out = f.home.path() + "/large-result.tiff";
        f.prompts.saveFiles = {out};
        QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);
        w.saveResultImage();
        ASSERT_TRUE(WaitIdle(w, 120000));
        ASSERT_EQ(saved.size(), 1);
        EXPECT_TRUE(saved[0][1].toBool());
        const SPictureFileFacts facts = ReadPictureFileFacts(out);
        EXPECT_EQ(facts.format, "TIFF");
        EXPECT_EQ(facts.width, 1040);
        EXPECT_EQ(facts.height, 1000);
        EXPECT_EQ(facts.bitsPerChannel, 16);
    }
    {
        // 1 MP: the picture is above it and is brought under it in steps of 0.995 a side
        // (four steps: 1019 x 980); the message names the limit and both sizes.
        SEngineBudgetScope budget(1.0e6 * 12.0);
        const size_t before = f.prompts.log.size();
        w.loadImage(picture, true);
        ASSERT_TRUE(WaitIdle(w, 120000));
        ASSERT_NE(w.Series(), nullptr);
        EXPECT_EQ(w.Series()->Master()->width, 1019);
        EXPECT_EQ(w.Series()->Master()->height, 980);
        ASSERT_EQ(f.prompts.log.size(), before + 1);
        EXPECT_EQ(f.prompts.log.back().text,
                  "„large.png“ ist größer als die größte Bildgröße von 1.0 Megapixel und wurde "
                  "beim Laden von 1040 x 1000 auf 1019 x 980 Pixel verkleinert.");
    }
    {
        // 50 %: the side factor is sqrt(0.5), taken as 70 %: 728 x 700.
        auto* options = dynamic_cast<ZyrRAWDevelopmentWindow*>(w.Parts().rawDevelopmentWindow);
        ASSERT_NE(options, nullptr);
        RawImport::SImportOptionsState raw = options->State();
        raw.scalePercent = 50;
        options->ApplyState(raw);
        const size_t before = f.prompts.log.size();
        w.loadImage(picture, true);
        ASSERT_TRUE(WaitIdle(w, 120000));
        ASSERT_NE(w.Series(), nullptr);
        EXPECT_EQ(w.Series()->Master()->width, 728);
        EXPECT_EQ(w.Series()->Master()->height, 700);
        ASSERT_EQ(f.prompts.log.size(), before + 1);
        EXPECT_EQ(f.prompts.log.back().text,
                  "„large.png“ wurde beim Laden von 1040 x 1000 auf 728 x 700 Pixel skaliert.");
    }
}

// A JPEG cut short is refused by the program's series, and the message names the damage
// (the decoder's words) instead of showing grey rows as a picture.
TEST(MainWindowDamagedPicture, TruncatedJpegIsRefusedWithTheDamageNamed) {
    SWindowFixture f;
    const QString whole = f.home.path() + "/whole.jpg";
    {
        // A picture with detail in every row, so the cut loses real data.
        const QString png = WriteNoisyPicture(f.home.path(), "src.png", 600, 520, 3000.0, 31);
        MP_Picture source;
        ASSERT_TRUE(MP_LoadPicture(png.toStdString(), source).ok());
        ASSERT_TRUE(MP_SavePicture(whole.toStdString(), source.pixels.data(), source.width,
                                   source.height).ok());
    }
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    const QString cut = f.home.path() + "/cut.jpg";
    QFile out(cut);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.left(bytes.size() / 2));
    out.close();

    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    CProgressContinuer user;
    w.loadImage(cut, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    EXPECT_EQ(w.Series(), nullptr);
    ASSERT_GE(user.logs.size(), 1);
    const QString log = user.logs.join('\n');
    EXPECT_TRUE(log.contains("cut.jpg: Die Bilddatei ist beschädigt")) << log.toStdString();
    EXPECT_TRUE(log.contains("Premature end", Qt::CaseInsensitive)) << log.toStdString();

    // The whole file loads.
    w.loadImage(whole, true);
    ASSERT_TRUE(WaitIdle(w, 60000));
    ASSERT_NE(w.Series(), nullptr);
    EXPECT_EQ(w.Series()->Count(), 1);
}
