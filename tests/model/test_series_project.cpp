// The series in a project (keys, data files, reload, hostile projects) and loading picture
// files into a series.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstring>
#include <vector>

#include "SeriesTestUtil.h"
#include "common/SamplePhotos.h"
#include "engine/imaging/DataCodec.h"

namespace {

constexpr int W = 40, H = 30, PW = 20, PH = 15;

// Returns true when any recorded progress event of kind "text" has exactly this text; a level of
// -1 accepts any level, otherwise the event's level must match as well (the tests pass 0, 1 or 2).
bool HasText(const FakeProgress& p, const QString& text, int level = -1) {
    for (const auto& e : p.events)
        if (e.kind == "text" && e.text == text && (level < 0 || e.level == level)) return true;
    return false;
}

// Each fixture owns a fresh temporary directory holding project.ini and a "data" folder, which the
// constructor creates because saving writes the data files into it. Save, Load, SetKey and
// RemoveKey each open their own QSettings on the same ini, so a test can save, edit keys by hand
// and then load.
struct ProjectFixture {
    SeriesFakes fakes;
    QTemporaryDir dir;
    QString ini() const { return dir.path() + "/project.ini"; }
    QString data() const { return dir.path() + "/data"; }
    ProjectFixture() { QDir().mkpath(data()); }

    // Three pictures: a dark frame, the master and a synthetic one.
    void Fill(CExposureSeries& s) {
        // Index 0 becomes an inactive dark frame with global weight 0.25, index 1 the master, and
        // index 2 synthetic with exposure value 0.75. The flags are set through the kept pointers
        // after insertion, and the reload tests compare each of these fields.
        CExposure* a = MakePicture(W, H, PW, PH, 0.1f, 11, "IMG_1.jpg");
        CExposure* b = MakePicture(W, H, PW, PH, 0.4f, 22, "IMG_2.jpg");
        CExposure* c = MakePicture(W, H, PW, PH, 0.6f, 33, "IMG_3.jpg");
        s.InsertExposure(a);
        s.InsertExposure(b);
        s.InsertExposure(c);
        a->m_bDark = true;
        a->m_bActive = false;
        a->m_fGlobalWeight = 0.25f;
        b->m_bMaster = true;
        c->m_bSynthetic = true;
        c->m_fExposureValue = 0.75f;
    }
    void Save(CExposureSeries& s) {
        QSettings settings(ini(), QSettings::IniFormat);
        s.SaveProject(settings, data());
        // The sync writes the ini to disk before another QSettings instance (Load, SetKey,
        // RemoveKey or a test's own) reads the same file.
        settings.sync();
    }
    void Load(CExposureSeries& s) {
        QSettings settings(ini(), QSettings::IniFormat);
        s.LoadProject(settings, data());
    }
    // SetKey and RemoveKey edit a saved project to imitate older or hostile ones; the QSettings
    // destructor writes the change back at the end of each call.
    void SetKey(const QString& key, const QVariant& value) {
        QSettings settings(ini(), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    void RemoveKey(const QString& key) {
        QSettings settings(ini(), QSettings::IniFormat);
        settings.remove(key);
    }
    QString Path(const QString& name) const { return data() + "/" + name; }
};

// What a picture's image reads back as after the data-file encoding of the given mode.
std::vector<uint16_t> Coded(const uint16_t* image, int mode) {
    // Copies the W*H*3 16-bit samples and runs one encode and one decode in place; the byte count
    // is v.size()*2 because each sample takes two bytes. The result is what a lossy save mode is
    // expected to give back, and either call not returning MP_SUCCESS fails the test.
    std::vector<uint16_t> v(image, image + size_t(W) * H * 3);
    EXPECT_EQ(MP_EncodeDataBuffer(v.data(), W, H, mode, v.size() * 2), MP_SUCCESS);
    EXPECT_EQ(MP_DecodeDataBuffer(v.data(), W, H, mode, v.size() * 2), MP_SUCCESS);
    return v;
}

}  // namespace

// Stale slot 1 and 2 files, an extra ".dat1" part and a stale Exposure0002 group must all be gone
// after saving a single picture. Only slot 0's image and map files may remain, along with the
// series and exposure keys checked below.
TEST(SeriesProject, KeysAndFilesAndStaleSlots) {
    ProjectFixture f;
    // Files of an earlier, larger save.
    for (const char* stale : {"CMap0001.dat", "CMap0001.dat1", "MWMap0001.dat", "CMap0002.dat", "MWMap0002.dat"}) {
        QFile file(f.Path(stale));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    // A key of a third exposure that the new one-picture save must remove from the ini.
    f.SetKey("Exposure0002/FileName", "stale.jpg");
    {
        CExposureSeries s;
        s.InsertExposure(MakePicture(W, H, PW, PH, 0.4f, 5, "one.jpg"));
        s.Exposure(0)->m_bMaster = true;
        f.Save(s);
    }
    EXPECT_TRUE(HasText(f.fakes.progress, "Projekt gespeichert", 0));
    const QStringList files = QDir(f.data()).entryList(QDir::Files, QDir::Name);
    // entryList with QDir::Name returns the names sorted, so this comparison checks order as well
    // as content.
    EXPECT_EQ(files, QStringList({"CMap0000.dat", "MWMap0000.dat"}));
    QSettings s(f.ini(), QSettings::IniFormat);
    EXPECT_EQ(s.value("ExposureSeries/Size").toInt(), 1);
    EXPECT_EQ(s.value("ExposureSeries/Width").toInt(), W);
    EXPECT_EQ(s.value("ExposureSeries/Height").toInt(), H);
    EXPECT_EQ(s.value("ExposureSeries/WidthPrev").toInt(), PW);
    EXPECT_EQ(s.value("ExposureSeries/HeightPrev").toInt(), PH);
    EXPECT_TRUE(s.contains("ExposureSeries/ScalingFactor"));
    EXPECT_TRUE(s.contains("ExposureSeries/DataCompression"));
    EXPECT_EQ(s.value("ExposureSeries/SaveMode").toInt(), 8);
    s.beginGroup("Exposure0000");
    // An exposure group has exactly ten keys, so adding or dropping a saved field changes this
    // count.
    EXPECT_EQ(s.childKeys().size(), 10);
    EXPECT_EQ(s.value("FileName").toString(), "one.jpg");
    EXPECT_EQ(s.value("FilePath").toString(), "/pictures/one.jpg");
    EXPECT_TRUE(s.value("Master").toBool());
    s.endGroup();
    EXPECT_FALSE(s.contains("Exposure0002/FileName"));
}

TEST(SeriesProject, ExactReloadForEveryCompressionAndSaveMode) {
    struct Case {
        int compression, mode;
        bool multithreaded;
    };
    // Compression 0 is tried with one mode only; compressed saves cover modes 0, 1, 2, 3, 4 and 8,
    // some with multithreaded compression. Each case uses its own fixture, so no files carry over
    // between cases.
    const Case cases[] = {{0, 8, false}, {1, 0, false}, {1, 1, false}, {1, 2, true},
                          {1, 4, false}, {1, 8, true},  {1, 3, false}};
    for (const Case& c : cases) {
        ProjectFixture f;
        f.fakes.window.saveMode = c.mode;
        SModelOptions o;
        o.multithreadCompression = c.multithreaded;
        f.fakes.SetOptions(o);
        // The data compression is a global setting read at save time; the load below sets the
        // opposite value to prove the saved one is used.
        MP_UI_SetDataCompression(c.compression);
        CExposureSeries original;
        f.Fill(original);
        // A copy of the master's samples, taken before saving, to show that the in-place data
        // encoding is undone once the save is over.
        std::vector<uint16_t> before(original.Exposure(1)->m_pImage,
                                     original.Exposure(1)->m_pImage + size_t(W) * H * 3);
        f.Save(original);
        ASSERT_TRUE(HasText(f.fakes.progress, "Projekt gespeichert")) << c.mode;
        // Saving never changes the live picture.
        EXPECT_EQ(std::memcmp(before.data(), original.Exposure(1)->m_pImage, before.size() * 2), 0);
        EXPECT_FALSE(QFile::exists(f.Path("CMap0002.dat")));  // synthetic: map only
        EXPECT_TRUE(QFile::exists(f.Path("MWMap0002.dat")));
        // The project loads with the compression it was written with, whatever is set now.
        MP_UI_SetDataCompression(1 - c.compression);
        // A different window save mode at load time: the files must be read with the mode stored
        // in the project.
        f.fakes.window.saveMode = 1;
        CExposureSeries loaded;
        f.Load(loaded);
        // Loading does not change the global compression setting back to the project's value.
        EXPECT_EQ(MP_UI_GetDataCompression(), 1 - c.compression);
        ASSERT_EQ(loaded.Count(), 3) << c.mode;
        EXPECT_EQ(loaded.m_iWidth, W);
        EXPECT_EQ(loaded.m_iPreviewHeight, PH);
        // The master must come back at index 1 as the same pointer the series reports.
        ASSERT_EQ(loaded.Master(), loaded.Exposure(1));
        for (int i = 0; i < 3; ++i) {
            const CExposure* a = original.Exposure(i);
            const CExposure* b = loaded.Exposure(i);
            EXPECT_EQ(b->m_sFileName, a->m_sFileName);
            EXPECT_EQ(b->m_sFilePath, a->m_sFilePath);
            EXPECT_EQ(b->m_bActive, a->m_bActive);
            EXPECT_EQ(b->m_bDark, a->m_bDark);
            EXPECT_EQ(b->m_bSynthetic, a->m_bSynthetic);
            EXPECT_FLOAT_EQ(b->m_fGlobalWeight, a->m_fGlobalWeight);
            EXPECT_FLOAT_EQ(b->m_fExposureValue, a->m_fExposureValue);
            // Weight maps are compared for all three pictures, the synthetic one included, because
            // its map file is saved.
            EXPECT_EQ(std::memcmp(a->m_pWeightAdjustMap, b->m_pWeightAdjustMap, size_t(W) * H * 2), 0);
            if (a->m_bSynthetic) continue;
            // Lossless forms give the picture bit for bit; the lossy ones what the codec keeps.
            const bool lossless = c.compression == 0 || c.mode == 0 || c.mode == 1;
            // For example, case {1, 4} is not lossless, so the expectation is the picture after
            // one encode/decode round of mode 4; case {0, 8} compares against the original
            // samples.
            const std::vector<uint16_t> expected =
                lossless ? std::vector<uint16_t>(a->m_pImage, a->m_pImage + size_t(W) * H * 3)
                         : Coded(a->m_pImage, c.mode);
            EXPECT_EQ(std::memcmp(expected.data(), b->m_pImage, expected.size() * 2), 0)
                << "mode " << c.mode << " picture " << i;
        }
        // The synthetic picture is made again from the master.
        EXPECT_EQ(f.fakes.runner.Names().back(), "MP_calcPixelReExposePicture");
    }
}

TEST(SeriesProject, OlderProjectsUseTheCurrentSettingsAndDefaults) {
    ProjectFixture f;
    // The project is written with compression 1 and save mode 1, which stay set at load time, so
    // the removed keys can only be filled from the current settings.
    MP_UI_SetDataCompression(1);
    f.fakes.window.saveMode = 1;
    {
        CExposureSeries s;
        f.Fill(s);
        f.Save(s);
    }
    f.RemoveKey("ExposureSeries/DataCompression");
    f.RemoveKey("ExposureSeries/SaveMode");
    f.RemoveKey("Exposure0000/Active");
    f.RemoveKey("Exposure0000/Dark");
    // Fill never sets Flat, so removing the key checks the default rather than a saved true value.
    f.RemoveKey("Exposure0001/Flat");
    CExposureSeries s;
    f.Load(s);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_TRUE(s.Exposure(0)->m_bActive);  // a missing "Active" reads as true
    EXPECT_FALSE(s.Exposure(0)->m_bDark);
    EXPECT_FALSE(s.Exposure(1)->m_bFlat);
}

TEST(SeriesProject, HostileProjectsAreRefusedCleanly) {
    struct Case {
        const char* key;
        QVariant value;
        bool loads;  // the project still loads (3 pictures)
    };
    // Each case saves a good three-picture project, overwrites one key and loads. Refused cases
    // must leave the series empty and report the failure at level 2. A Size of 9 loads the three
    // pictures that exist, and a Width of W+1 (41) is refused because the data files hold W*H
    // pictures.
    const Case cases[] = {
        {"ExposureSeries/Width", 0, false},
        {"ExposureSeries/Width", -1, false},
        {"ExposureSeries/Height", 1000000000, false},
        {"ExposureSeries/WidthPrev", 1000000000, false},
        {"ExposureSeries/HeightPrev", H + 1, false},
        {"ExposureSeries/Width", "wide", false},
        {"ExposureSeries/Width", W + 1, false},  // data files of another size
        {"ExposureSeries/Size", -1, false},
        {"ExposureSeries/Size", 9, true},         // the first three
        {"ExposureSeries/SaveMode", 99, false},
        {"Exposure0001/FileName", "../../etc/passwd", true},
        {"Exposure0001/AvgLuminance", "nan", true},
    };
    for (const Case& c : cases) {
        ProjectFixture f;
        MP_UI_SetDataCompression(1);
        f.fakes.window.saveMode = 1;
        {
            CExposureSeries s;
            f.Fill(s);
            f.Save(s);
        }
        f.SetKey(c.key, c.value);
        CExposureSeries s;
        f.Load(s);
        // The key and value are printed so a failing case can be identified.
        EXPECT_EQ(s.Count(), c.loads ? 3 : 0) << c.key << " " << c.value.toString().toStdString();
        EXPECT_EQ(HasText(f.fakes.progress, "Projekt could not be loaded", 2), !c.loads) << c.key;
        if (c.loads) {
            // A file name containing folders comes back as its last component only.
            EXPECT_EQ(s.Exposure(1)->m_sFileName, c.key == std::string("Exposure0001/FileName")
                                                      ? QString("passwd")
                                                      : QString("IMG_2.jpg"));
            // An AvgLuminance of "nan" must come back as a value between 0 and 1.
            EXPECT_TRUE(s.Exposure(1)->m_fAverageLuminance >= 0.0f &&
                        s.Exposure(1)->m_fAverageLuminance <= 1.0f);
        }
    }
}

TEST(SeriesProject, DamagedDataFilesAreRefused) {
    enum Damage { kMissing, kGarbage, kShort, kExtraPart, kMissingMap };
    // Each kind damages a freshly saved project in one way, and every one must make the whole load
    // fail with no pictures at all rather than a partial series.
    for (Damage d : {kMissing, kGarbage, kShort, kExtraPart, kMissingMap}) {
        ProjectFixture f;
        MP_UI_SetDataCompression(1);
        f.fakes.window.saveMode = 1;
        {
            CExposureSeries s;
            f.Fill(s);
            f.Save(s);
        }
        const QString image = f.Path("CMap0001.dat");
        if (d == kMissing) QFile::remove(image);
        if (d == kMissingMap) QFile::remove(f.Path("MWMap0000.dat"));
        if (d == kGarbage || d == kShort) {
            QFile file(image);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            if (d == kGarbage)
                for (int i = 4; i < bytes.size(); ++i) bytes[i] = char(bytes[i] ^ 0x5A);
            else
                bytes.truncate(bytes.size() / 2);
            // The file is emptied and rewound before writing, so it holds exactly the changed
            // bytes; in the short case that is half the original length.
            file.resize(0);
            file.seek(0);
            file.write(bytes);
        }
        if (d == kExtraPart) {
            // Copying the image file under its name plus "1" adds a second part to what was
            // written as a single part.
            QFile::copy(image, image + "1");
        }
        CExposureSeries s;
        f.Load(s);
        EXPECT_EQ(s.Count(), 0) << d;
        EXPECT_TRUE(HasText(f.fakes.progress, "Projekt could not be loaded", 2)) << d;
    }
}

TEST(SeriesProject, FailedWriteIsReportedAndNotCalledSaved) {
    ProjectFixture f;
    CExposureSeries s;
    f.Fill(s);
    QSettings settings(f.ini(), QSettings::IniFormat);
    // The folder does not exist, so writing the data files fails. The failure must be reported at
    // level 2 and the saved notice must not appear.
    s.SaveProject(settings, f.dir.path() + "/no/such/folder");
    EXPECT_FALSE(HasText(f.fakes.progress, "Projekt gespeichert"));
    EXPECT_TRUE(HasText(f.fakes.progress, "Dateifehler: Eine Datei konnte nicht geschrieben werden", 2));
}

// An empty series saves and then loads as an empty project, which is not reported as a load
// failure.
TEST(SeriesProject, EmptyProjectAndNonEmptySeries) {
    ProjectFixture f;
    {
        CExposureSeries s;
        f.Save(s);
    }
    CExposureSeries empty;
    f.Load(empty);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_FALSE(HasText(f.fakes.progress, "Projekt could not be loaded"));
}

// ---- loading picture files ----

namespace {

// Writes a w×h 24-bit picture in which each byte is level + (x + 2y + 9k) % 50, capped at 255. For
// example, level 30 at x=0, y=0, channel k=1 gives 39. The bitmap is unloaded whether or not the
// save succeeds, and the return value tells whether FreeImage_Save succeeded.
bool WritePicture(const QString& path, int w, int h, int level, FREE_IMAGE_FORMAT format) {
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k) row[x * 3 + k] = BYTE(std::min(255, level + (x + 2 * y + k * 9) % 50));
    }
    const bool ok = FreeImage_Save(format, b, path.toUtf8().constData(), 0) != 0;
    FreeImage_Unload(b);
    return ok;
}

}  // namespace

TEST(SeriesLoad, CommonSizeRule) {
    // The quotient is the pixel count of the first size over the second. For example, 3000·2000 /
    // (2125·1415) = 6,000,000 / 3,006,875 ≈ 1.995, which is accepted, while 6,000,000 /
    // (2000·1333) ≈ 2.25 is refused. A zero dimension is refused.
    EXPECT_TRUE(SeriesCommonSizeTarget(3000, 2000, 4000, 3000));   // quotient 0.5, aspects 1.5 / 1.333
    EXPECT_FALSE(SeriesCommonSizeTarget(3000, 2000, 2000, 3000));  // aspect 0.667
    EXPECT_TRUE(SeriesCommonSizeTarget(3000, 2000, 2125, 1415));   // quotient just below 2
    EXPECT_FALSE(SeriesCommonSizeTarget(3000, 2000, 2000, 1333));  // quotient above 2
    EXPECT_FALSE(SeriesCommonSizeTarget(3000, 2000, 5000, 3000));  // quotient 0.4
    EXPECT_FALSE(SeriesCommonSizeTarget(0, 2000, 3000, 2000));
}

TEST(SeriesLoad, ThreeFilesWarnFourAlsoReportTheDroppedOne) {
    // With three files the count limit is reached and warned about at level 1. With a fourth, one
    // picture is dropped and an error at level 2 is reported as well. An empty item is inserted at
    // index 1 in both runs.
    for (int files : {3, 4}) {
        SeriesFakes fakes;
        QTemporaryDir dir;
        std::vector<SLoadItem> items;
        for (int i = 0; i < files; ++i) {
            const QString path = dir.path() + QString("/IMG_%1.png").arg(i);
            ASSERT_TRUE(WritePicture(path, 600, 520, 30 + 40 * i, FIF_PNG));
            items.push_back({path, nullptr, -1.0f});
        }
        items.insert(items.begin() + 1, SLoadItem{});  // an empty path is passed over
        CExposureSeries s;
        s.LoadExposures(items);
        EXPECT_EQ(s.Count(), 3);
        EXPECT_TRUE(HasText(fakes.progress, "Die maximale Anzahl ladbarer Bilddateien ist erreicht.", 1));
        EXPECT_EQ(HasText(fakes.progress, "Es konnten nicht alle Bilder geladen werden.", 2), files == 4);
        EXPECT_NE(s.Master(), nullptr);
        EXPECT_NE(s.m_pImage, nullptr);  // the result was calculated
        // The largest loaded image statistic is the pixel count 600·520.
        EXPECT_DOUBLE_EQ(fakes.window.stats["m_iLargestImageLoaded"], 600.0 * 520.0);
        EXPECT_FALSE(s.HasReserve());
        // After loading, no item still holds a bitmap.
        for (const SLoadItem& item : items) EXPECT_EQ(item.bitmap, nullptr);
    }
}

TEST(SeriesLoad, CloseSizesAreRescaledOthersRefused) {
    SeriesFakes fakes;
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.png", b = dir.path() + "/b.png", c = dir.path() + "/c.png";
    ASSERT_TRUE(WritePicture(a, 900, 600, 40, FIF_PNG));
    // b has 900·600 / (1200·900) = 0.5 as its quotient, so it is rescaled to the first picture's
    // 900×600. c's inverted aspect is refused with a message naming the file.
    ASSERT_TRUE(WritePicture(b, 1200, 900, 90, FIF_PNG));  // quotient 0.5, aspect 1.333
    ASSERT_TRUE(WritePicture(c, 600, 900, 140, FIF_PNG));  // aspect 0.667
    std::vector<SLoadItem> items = {{a}, {b}, {c}};
    CExposureSeries s;
    s.LoadExposures(items);
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.m_iWidth, 900);
    EXPECT_EQ(s.m_iHeight, 600);
    EXPECT_TRUE(HasText(fakes.progress, "c.png: Die geladene Bilddatei hat nicht die passene Auflösung.", 2));
}

TEST(SeriesLoad, NothingToLoad) {
    SeriesFakes fakes;
    // Two empty items: nothing loads, no event reaches level 2, and the fake window counts no
    // calculation.
    std::vector<SLoadItem> items(2);
    CExposureSeries s;
    s.LoadExposures(items);
    EXPECT_EQ(s.Count(), 0);
    for (const auto& e : fakes.progress.events) EXPECT_LT(e.level, 2);
    EXPECT_EQ(fakes.window.calculations, 0);
}

// Three JPEGs of one scene (brightness-shifted copies of a photograph, or synthetic pictures
// when the photograph is absent) load, save as a project and reload bit for bit.
TEST(SeriesLoad, RealPicturesSurviveAProject) {
    SeriesFakes fakes;
    QTemporaryDir dir;
    const QString photo = QString::fromStdString(quietra_test::SamplePhoto("chelsea.png"));
    std::vector<SLoadItem> items;
    // The sample photograph is used when present; otherwise 720×540 synthetic JPEGs are written,
    // with levels 20, 80 and 140.
    FIBITMAP* scene = QFileInfo::exists(photo) ? FreeImage_Load(FIF_PNG, photo.toUtf8().constData(), 0) : nullptr;
    for (int i = 0; i < 3; ++i) {
        const QString path = dir.path() + QString("/scene_%1.jpg").arg(i);
        if (scene) {
            FIBITMAP* copy = FreeImage_ConvertTo24Bits(scene);
            FreeImage_AdjustBrightness(copy, -30.0 + 30.0 * i);
            ASSERT_TRUE(FreeImage_Save(FIF_JPEG, copy, path.toUtf8().constData(), JPEG_QUALITYGOOD));
            FreeImage_Unload(copy);
        } else {
            ASSERT_TRUE(WritePicture(path, 720, 540, 20 + 60 * i, FIF_JPEG));
        }
        items.push_back({path});
    }
    if (scene) FreeImage_Unload(scene);
    MP_UI_SetDataCompression(1);
    // The save mode is taken from the fake window, and the exact image comparison after the reload
    // depends on it.
    fakes.window.saveMode = MP_DATABUFFER_BYTEPLANES;
    CExposureSeries s;
    s.LoadExposures(items);
    ASSERT_EQ(s.Count(), 3);
    EXPECT_GE(s.m_iHeight, 500);
    QDir().mkpath(dir.path() + "/data");
    {
        QSettings settings(dir.path() + "/p.ini", QSettings::IniFormat);
        s.SaveProject(settings, dir.path() + "/data");
    }
    CExposureSeries reloaded;
    {
        QSettings settings(dir.path() + "/p.ini", QSettings::IniFormat);
        reloaded.LoadProject(settings, dir.path() + "/data");
    }
    ASSERT_EQ(reloaded.Count(), 3);
    // When the original has no master, the right side is "none", which never equals the reloaded
    // value, so the test requires the original series to have a master.
    EXPECT_EQ(reloaded.Master() ? reloaded.Master()->m_sFileName : QString(),
              s.Master() ? s.Master()->m_sFileName : QString("none"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reloaded.Exposure(i)->m_sFileName, s.Exposure(i)->m_sFileName);
        // Six bytes per pixel: three 16-bit samples.
        EXPECT_EQ(std::memcmp(reloaded.Exposure(i)->m_pImage, s.Exposure(i)->m_pImage,
                              size_t(s.m_iWidth) * s.m_iHeight * 6),
                  0)
            << i;
    }
}

TEST(SeriesProject, LoadsOnlyIntoAnEmptySeries) {
    ProjectFixture f;
    {
        CExposureSeries s;
        f.Fill(s);
        f.Save(s);
    }
    CExposureSeries s;
    // The series already holds its own picture, so the project load must be refused, leaving that
    // picture as the only member and reporting an error at level 2.
    CExposure* own = MakePicture(W, H, PW, PH, 0.5f, 7, "own.jpg");
    s.InsertExposure(own);
    f.Load(s);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.Exposure(0), own);
    EXPECT_TRUE(HasText(f.fakes.progress, "Projekt could not be loaded", 2));
}
