// Installed add-ons: the import of a package and the start check over the file lists it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "mainwindow/assets/AddonStore.h"

namespace {

void Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(path.section('/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QByteArray Description(const QString& name, int family, int hash, int build) {
    return "[Addon]\nname=" + name.toUtf8() + "\nfamily=" + QByteArray::number(family) + "\nhash=" +
           QByteArray::number(hash) + "\nmajorversion=3\nminorversion=32\nbuildversion=" + QByteArray::number(build) +
           "\nxml=xml\nppxml=ops.xml\nsettings=set\ntextures=tex\n";
}

// A package in folder: its description and the files its subfolders hold.
QString MakePackage(const QString& folder, int family = 5, int hash = Assets::kAddonIdentity, int build = 3498) {
    const QString description = folder + "/herbst.zedorer";
    Write(description, Description("Herbstlicht", family, hash, build));
    Write(folder + "/xml/ops.xml", "<ops/>");
    Write(folder + "/set/b.ini", "[a]\nx=1\n");
    Write(folder + "/set/a.ini", "[a]\nx=2\n");
    Write(folder + "/set/notes.txt", "not copied");
    Write(folder + "/tex/t1.dat", QByteArray(300, 'x'));
    Write(folder + "/tex/t1.jpg", "not copied");
    return description;
}

}  // namespace

TEST(AddonStore, ImportWritesTheFileListAndTheStartCheckAcceptsIt) {
    QTemporaryDir home, package;
    const QString h = home.path() + "/", a = h + "Addons/";
    const Assets::SAddonImport r = Assets::ImportAddon(h, QString(MakePackage(package.path())).replace('/', '\\'));
    ASSERT_EQ(r.outcome, Assets::SAddonImport::eImported);
    EXPECT_EQ(r.installed, (QStringList{a + "herbst.zedorer", a + "xml/ops.xml", a + "settings/a.ini",
                                        a + "settings/b.ini", a + "textures/t1.dat"}));
    const QSettings list(a + "herbst.ini", QSettings::IniFormat);
    EXPECT_EQ(list.value("Amount").toInt(), 5);
    const bool remove[] = {true, true, false, false, false}, check[] = {true, true, false, false, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.value(QString("name%1").arg(i)).toString(), r.installed[i]);
        EXPECT_EQ(list.value(QString("size%1").arg(i)).toInt(), QFileInfo(r.installed[i]).size());
        EXPECT_EQ(list.value(QString("remove%1").arg(i)).toBool(), remove[i]) << i;
        EXPECT_EQ(list.value(QString("checksize%1").arg(i)).toBool(), check[i]) << i;
    }
    EXPECT_FALSE(QFile::exists(a + "settings/notes.txt"));
    EXPECT_FALSE(QFile::exists(a + "textures/t1.jpg"));
    EXPECT_EQ(QFileInfo(a + "textures/t1.dat").size(), 300);

    std::vector<SAddonInformation> table = Assets::LoadAllAddonInformation(h);
    ASSERT_EQ(table.size(), size_t(128));
    EXPECT_TRUE(table[0].active);
    EXPECT_EQ(table[0].name, QString("Herbstlicht"));
    EXPECT_EQ(table[0].rejected, Assets::eAS_OK);
    EXPECT_FALSE(table[1].active);
    // A settings file is not size-checked; a texture file is.
    Write(a + "settings/a.ini", "changed by the user");
    EXPECT_TRUE(Assets::LoadAllAddonInformation(h)[0].active);
    Write(a + "textures/t1.dat", QByteArray(299, 'x'));
    table = Assets::LoadAllAddonInformation(h);
    EXPECT_FALSE(table[0].active);
    EXPECT_EQ(table[0].rejected, Assets::eAS_CHANGED_FILES);
}

TEST(AddonStore, RefusedPackagesCopyNothing) {
    struct Case {
        int family, hash, build;
        Assets::SAddonImport::EOutcome outcome;
    };
    const Case cases[] = {
        {4, Assets::kAddonIdentity, 3498, Assets::SAddonImport::eIncompatible},
        {5, 12345, 3498, Assets::SAddonImport::eIncompatible},
        {5, Assets::kAddonIdentity, 3499, Assets::SAddonImport::eNeedsNewerProgram},
    };
    for (const Case& c : cases) {
        QTemporaryDir home, package;
        const Assets::SAddonImport r = Assets::ImportAddon(home.path() + "/", MakePackage(package.path(), c.family, c.hash, c.build));
        EXPECT_EQ(r.outcome, c.outcome) << c.family << " " << c.hash << " " << c.build;
        EXPECT_FALSE(QDir(home.path() + "/Addons").exists());
    }
    QTemporaryDir home;
    EXPECT_EQ(Assets::ImportAddon(home.path() + "/", QString()).outcome, Assets::SAddonImport::eNothing);
}

TEST(AddonStore, StartCheckRejectsMisfitsForeignPathsAndKeeps128) {
    QTemporaryDir home;
    const QString h = home.path() + "/", a = h + "Addons/";
    // 0: wrong family; 1: fits but has no file list; 2: its list names a file outside "Addons/"
    // with that file's true size.
    Write(a + "a0.zedorer", Description("alt", 4, 0, 0));
    Write(a + "a1.zedorer", Description("ohne Liste", 5, 0, 3498));
    Write(a + "a2.zedorer", Description("fremd", 5, 0, 3498));
    Write(h + "outside.dat", QByteArray(10, 'y'));
    Write(a + "a2.ini", "[General]\nAmount=1\nname0=" + a.toUtf8() + "../outside.dat\nsize0=10\nchecksize0=true\n");
    for (int i = 3; i < 130; ++i) Write(a + QString("b%1.zedorer").arg(i, 3, 10, QChar('0')), Description("n", 5, 0, 0));
    const std::vector<SAddonInformation> table = Assets::LoadAllAddonInformation(h);
    ASSERT_EQ(table.size(), size_t(128));
    const size_t i0 = 0, i1 = 1, i2 = 2;  // by name; "b129" and "b128" are past the table
    EXPECT_EQ(table[i0].rejected, Assets::eAS_INCOMPATIBLE);
    EXPECT_FALSE(table[i0].active);
    EXPECT_EQ(table[i1].rejected, Assets::eAS_OK);
    EXPECT_FALSE(table[i1].active);
    EXPECT_EQ(table[i2].rejected, Assets::eAS_CHANGED_FILES);
    EXPECT_EQ(table[i2].name, QString("fremd"));
    EXPECT_FALSE(table[127].active);  // b127 has no list: read, not active
    EXPECT_EQ(table[127].name, QString("n"));
}
