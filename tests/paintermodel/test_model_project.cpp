// The painter in the project: its folder with the offered slots' groups and data files,
// cleared before a load, published after it, a failed save shown with the old data kept.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <thread>

#include "FakeHost.h"
#include "engine/core/HelperBuffers.h"
#include "painter/model/PainterModel.h"

namespace {

constexpr int W = 30, H = 20;

int Slot(int kind, int index) { return CSePa_MaskDescription::sSlotNumber(kind, index); }

// Standard 12 and composite 1 painted with a picture; standard 0 and texture 3 (not offered)
// hold data too.
void Paint(CSePa_PainterModel& model) {
    SSePa_PainterState& st = model.State();
    model.Masks().tCreateMasks(QSize(W, H));
    model.Images().tCreateImages(QSize(W, H));
    for (int s : {Slot(eMK_Standard, 12), Slot(eMK_Composite, 1), Slot(eMK_Standard, 0), Slot(eMK_Texture, 3)}) {
        for (size_t i = 0; i < st.masks[s].size(); ++i) st.masks[s][i] = uint16_t(i * 97 + s);
        st.maskParams[s].bOccupied = st.maskParams[s].bActive = true;
        st.maskParams[s].iLayerFX = 3;
    }
    for (size_t i = 0; i < st.images[1].size(); ++i) st.images[1][i] = uint16_t(i * 13);
    st.imageParams[1].bOccupied = true;
    st.typeParams[Slot(eMK_Composite, 1)].fZoomRel = 0.75f;
}

}  // namespace

TEST(PainterModelProject, OfferedSlotsWriteTheirGroupsAndFiles) {
    CFakePainterHost host(W, H);
    CSePa_PainterModel model(&host);
    Paint(model);
    QTemporaryDir dir;
    ASSERT_TRUE(model.Save(dir.path()));
    const QString folder = dir.filePath("SelectivePainter");
    QStringList files = QDir(folder).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, (QStringList{"CompositeImage01.dat", "CompositeMask01.dat", "SelectivePainter.ini", "StandardMask12.dat"}));
    QSettings ini(folder + "/SelectivePainter.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 2);
    EXPECT_EQ(ini.value("MaskResolution").toSize(), QSize(W, H));
    EXPECT_EQ(ini.value("CompositeImageResolution").toSize(), QSize(W, H));
    EXPECT_TRUE(ini.value("Mask_Standard_12/bOccupied").toBool());
    EXPECT_EQ(ini.value("Mask_Standard_12/iLayerFX").toInt(), 3);
    EXPECT_FLOAT_EQ(ini.value("Type_Composite_01/fCOM_ZoomRel").toFloat(), 0.75f);
    EXPECT_TRUE(ini.value("Mask_Composite_01/bActive").toBool());
    EXPECT_TRUE(ini.value("Image_Composite_01/bOccupied").toBool());
    // Slots that are not offered write nothing.
    for (const char* group : {"Mask_Standard_00", "Mask_Texture_03", "Type_Texture_03", "Mask_3D_00", "Type_3D"})
        EXPECT_FALSE(ini.childGroups().contains(group)) << group;
    EXPECT_TRUE(ini.childGroups().contains("Mask_Standard_01"));  // offered, not painted

    // Back in another model: cleared first, the same buffers, published for the chain run.
    CSePa_PainterModel back(&host);
    back.Masks().tCreateMasks(QSize(5, 5));
    back.State().maskParams[3].bOccupied = true;
    ASSERT_TRUE(back.Load(dir.path()));
    const SSePa_PainterState& a = model.State();
    const SSePa_PainterState& b = back.State();
    EXPECT_FALSE(b.maskParams[3].bOccupied);
    EXPECT_EQ(b.maskSize, QSize(W, H));
    EXPECT_EQ(b.masks[Slot(eMK_Standard, 12)], a.masks[Slot(eMK_Standard, 12)]);
    EXPECT_EQ(b.masks[Slot(eMK_Composite, 1)], a.masks[Slot(eMK_Composite, 1)]);
    EXPECT_EQ(b.images[1], a.images[1]);
    EXPECT_FALSE(b.maskParams[Slot(eMK_Standard, 0)].bOccupied);
    const SSePa_EffectData* r = b.Published();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->apStdMask[12], b.masks[Slot(eMK_Standard, 12)].data());
    EXPECT_EQ(r->apComImage[1], b.images[1].data());
    // A composite slot without a picture gets the checkerboard background.
    back.State().maskParams[Slot(eMK_Composite, 2)].bActive = true;
    back.State().Republish();
    EXPECT_EQ(r->apComImage[2], b.fallbackImage.data());
    Helper::CRGB48Buffer board;
    board.Create(QSize(W, H));
    board.SetCheckerboard();
    EXPECT_TRUE(std::equal(b.fallbackImage.begin(), b.fallbackImage.end(), board.GetData()));
    // The loaded masks take undo steps at once.
    host.SetSize(W, H);
    ASSERT_TRUE(back.Open());
    back.Masks().OnSelectMask({eMK_Standard, 12});
    back.Masks().StoreUndo(true);
    back.Masks().SelectedMask()[0] = 4;
    EXPECT_TRUE(back.Masks().UndoRedo(0));
    EXPECT_EQ(back.Masks().SelectedMask()[0], a.masks[Slot(eMK_Standard, 12)][0]);
    back.Close();
}

TEST(PainterModelProject, FailuresAndOtherVersions) {
    CFakePainterHost host(W, H);
    CSePa_PainterModel model(&host);
    Paint(model);
    QTemporaryDir dir;
    ASSERT_TRUE(model.Save(dir.path()));
    // A save that cannot be written is shown and keeps the old folder.
    model.State().masks[Slot(eMK_Standard, 12)].resize(4);
    EXPECT_FALSE(model.Save(dir.path()));
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath("SelectivePainter/StandardMask12.dat")));
    QTemporaryDir file;
    const QString notAFolder = file.filePath("plain");
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_FALSE(model.Save(notAFolder));
    EXPECT_EQ(host.errors.size(), 2);

    // A damaged data file: shown, nothing loaded.
    CSePa_PainterModel back(&host);
    QFile::resize(dir.filePath("SelectivePainter/StandardMask12.dat"), 7);
    EXPECT_FALSE(back.Load(dir.path()));
    EXPECT_EQ(host.errors.size(), 3);
    EXPECT_FALSE(back.State().HasMasks());
    // Another major version: nothing loaded, nothing shown.
    {
        QSettings ini(dir.filePath("SelectivePainter/SelectivePainter.ini"), QSettings::IniFormat);
        ini.setValue("VersionMajor", 3);
    }
    EXPECT_FALSE(back.Load(dir.path()));
    EXPECT_EQ(host.errors.size(), 3);
    EXPECT_FALSE(back.State().HasMasks());
    // No painter folder: cleared, no error.
    QTemporaryDir empty;
    Paint(back);
    EXPECT_TRUE(back.Load(empty.path()));
    EXPECT_FALSE(back.State().HasMasks());
    EXPECT_EQ(host.errors.size(), 3);
}

namespace {
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// Inside a project save the painter only takes its records; its folder is written later by the
// save's job on another thread. The file holds the records as they were taken; a failed write
// fails the job and keeps the old folder.
TEST(PainterModelProject, SaveJobWritesTheTakenRecordsOnAWorker) {
    CFakePainterHost host(W, H);
    CSePa_PainterModel model(&host);
    Paint(model);
    QTemporaryDir dir;
    const QString ini = dir.filePath("SelectivePainter/SelectivePainter.ini");
    const int slot = Slot(eMK_Standard, 12);
    auto saveInJob = [&] {
        const QByteArray before = ReadAll(ini);
        QSettings keys(dir.filePath("keys.ini"), QSettings::IniFormat);
        IProject::SetCollectDataWork(true);
        model.SaveProject(keys, dir.path());
        IProject::SetCollectDataWork(false);
        std::vector<IProject::DataWork> work = IProject::TakeDataWork();
        EXPECT_EQ(work.size(), 1u);
        EXPECT_EQ(ReadAll(ini), before);  // nothing written on this thread
        // A later change of the records does not reach the file.
        model.State().maskParams[slot].iLayerFX = 9;
        bool ok = false;
        std::thread job([&] { ok = work.size() == 1 && work[0](); });
        job.join();
        return ok;
    };
    model.State().maskParams[slot].iLayerFX = 5;
    ASSERT_TRUE(saveInJob());
    {
        const QSettings written(ini, QSettings::IniFormat);
        EXPECT_EQ(written.value("Mask_Standard_12/iLayerFX").toInt(), 5);
        EXPECT_EQ(written.value("MaskResolution").toSize(), QSize(W, H));
    }
    CSePa_PainterModel back(&host);
    ASSERT_TRUE(back.Load(dir.path()));
    EXPECT_EQ(back.State().masks[slot], model.State().masks[slot]);
    EXPECT_EQ(back.State().images[1], model.State().images[1]);

    // A buffer that does not hold the mask size cannot be written: the job fails, the old
    // folder stays whole, and the error is the save's to show (not the painter's own box).
    model.State().maskParams[slot].iLayerFX = 7;
    model.State().masks[slot].resize(4);
    EXPECT_FALSE(saveInJob());
    EXPECT_TRUE(host.errors.isEmpty());
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Mask_Standard_12/iLayerFX").toInt(), 5);
    CSePa_PainterModel old(&host);
    ASSERT_TRUE(old.Load(dir.path()));
    EXPECT_EQ(old.State().masks[slot], back.State().masks[slot]);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"SelectivePainter"});
}
