// Installed add-ons: the import of a package and the start check over the file lists it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "mainwindow/assets/AddonPackage.h"
#include "mainwindow/assets/AddonStore.h"

namespace {

// Creates the parent folder first, using everything before the last '/' (for example
// "…/Addons/set/a.ini" gives "…/Addons/set"). It truncates, so a second Write to the same path
// replaces the whole content. ASSERT_TRUE in this void helper returns only from the helper, not
// from the calling test.
void Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(path.section('/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Builds the INI text of a package description. Major 3 and minor 32 are fixed, and the folder
// keys name "xml", "set" and "tex". With build 3498 the version is the program's own 3.32.3498,
// and build 3499 is one past it.
QByteArray Description(const QString& name, int family, int hash, int build) {
    return "[Addon]\nname=" + name.toUtf8() + "\nfamily=" + QByteArray::number(family) + "\nhash=" +
           QByteArray::number(hash) + "\nmajorversion=3\nminorversion=32\nbuildversion=" + QByteArray::number(build) +
           "\nxml=xml\nppxml=ops.xml\nsettings=set\ntextures=tex\n";
}

// A package in folder: its description and the files its subfolders hold.
QString MakePackage(const QString& folder, int family = 5, int hash = Assets::kAddonIdentity, int build = 3498) {
    const QString description = folder + "/herbst.vxaddon";
    Write(description, Description("Herbstlicht", family, hash, build));
    // The folder names given in the description are source folders; after import they appear as
    // "settings/" and "textures/" under "Addons/". Only the .ini settings and the .dat texture are
    // meant to be copied; notes.txt and t1.jpg are decoys.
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
    EXPECT_EQ(r.installed, (QStringList{a + "herbst.vxaddon", a + "xml/ops.xml", a + "settings/a.ini",
                                        a + "settings/b.ini", a + "textures/t1.dat"}));
    // The file list sits beside the description under the same base name with ".ini". "Amount"
    // counts the entries, and each entry i has the keys name, size, remove and checksize.
    const QSettings list(a + "herbst.ini", QSettings::IniFormat);
    EXPECT_EQ(list.value("Amount").toInt(), 5);
    // Per installed index, only the description and the definition file are marked for removal.
    // Every entry except the two settings files is size-checked.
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

    // The table always has 128 slots. The one installed package fills slot 0 and the remaining
    // slots stay inactive.
    std::vector<SAddonInformation> table = Assets::LoadAllAddonInformation(h);
    ASSERT_EQ(table.size(), size_t(128));
    EXPECT_TRUE(table[0].active);
    EXPECT_EQ(table[0].name, QString("Herbstlicht"));
    EXPECT_EQ(table[0].rejected, Assets::eAS_OK);
    EXPECT_FALSE(table[1].active);
    // A settings file is not size-checked; a texture file is.
    Write(a + "settings/a.ini", "changed by the user");
    EXPECT_TRUE(Assets::LoadAllAddonInformation(h)[0].active);
    // 299 bytes against the recorded size4 of 300 with checksize4 true: slot 0 is deactivated as
    // eAS_CHANGED_FILES.
    Write(a + "textures/t1.dat", QByteArray(299, 'x'));
    table = Assets::LoadAllAddonInformation(h);
    EXPECT_FALSE(table[0].active);
    EXPECT_EQ(table[0].rejected, Assets::eAS_CHANGED_FILES);
}

// A family of 4, or a hash other than kAddonIdentity, is incompatible. Build 3499 is one above the
// program and needs a newer program. In every refused case the "Addons" folder is never created,
// and an empty path yields eNothing.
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
    Write(a + "a0.vxaddon", Description("alt", 4, 0, 0));
    Write(a + "a1.vxaddon", Description("ohne Liste", 5, 0, 3498));
    Write(a + "a2.vxaddon", Description("fremd", 5, 0, 3498));
    Write(h + "outside.dat", QByteArray(10, 'y'));
    // The only entry climbs out with "../outside.dat" yet records the file's true size of 10 with
    // checksize on. A size comparison alone would therefore pass, and the rejection comes from the
    // path.
    Write(a + "a2.ini", "[General]\nAmount=1\nname0=" + a.toUtf8() + "../outside.dat\nsize0=10\nchecksize0=true\n");
    // Zero-padded names b003..b129 sort after a0..a2 and in numeric order. That gives 130
    // descriptions for the 128 slots.
    for (int i = 3; i < 130; ++i) Write(a + QString("b%1.vxaddon").arg(i, 3, 10, QChar('0')), Description("n", 5, 0, 0));
    const std::vector<SAddonInformation> table = Assets::LoadAllAddonInformation(h);
    ASSERT_EQ(table.size(), size_t(128));
    const size_t i0 = 0, i1 = 1, i2 = 2;  // by name; "b129" and "b128" are past the table
    // a0's family of 4 rejects it. The b files carry hash 0 yet fill the table, so this start
    // check does not refuse a hash the import would call incompatible.
    EXPECT_EQ(table[i0].rejected, Assets::eAS_INCOMPATIBLE);
    EXPECT_FALSE(table[i0].active);
    EXPECT_EQ(table[i1].rejected, Assets::eAS_OK);
    EXPECT_FALSE(table[i1].active);
    EXPECT_EQ(table[i2].rejected, Assets::eAS_CHANGED_FILES);
    EXPECT_EQ(table[i2].name, QString("fremd"));
    EXPECT_FALSE(table[127].active);  // b127 has no list: read, not active
    EXPECT_EQ(table[127].name, QString("n"));
}

namespace {

// Lists files recursively, including hidden and system entries, with paths relative to folder.
// Callers pass folder with a trailing '/', which yields names like "settings/a.ini". Symlinked
// folders are not descended into. The result is sorted so comparisons do not depend on iteration
// order.
QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next().mid(folder.size());
    files.sort();
    return files;
}

}  // namespace

// The version number is major × 10,000,000 + minor × 100,000 + build against 33,203,498; missing
// keys give a negative number. A refused package leaves "Addons/" untouched.
TEST(AddonStore, VersionBoundsOfTheImport) {
    struct Case {
        bool keys;
        int major, minor, build;
        bool accepted;
    };
    const Case cases[] = {
        {true, 3, 32, 3498, true},    // 33,203,498: the program itself
        {true, 2, 99, 0, true},       // 29,900,000
        {true, 3, 31, 99999, true},   // 33,199,999: the build is not bounded
        {false, 0, 0, 0, true},       // no version keys
        {true, 3, 32, 3499, false},   // 33,203,499
        {true, 3, 33, 0, false},      // 33,300,000
        {true, 3, 31, 103499, false}, // 33,203,499 through the build
    };
    for (const Case& c : cases) {
        QTemporaryDir home, package;
        Assets::SAddonPackage p;
        // Without version keys the major, minor and build values are not written, which is the
        // negative-number case of the formula above.
        p.versionKeys = c.keys;
        p.major = c.major, p.minor = c.minor, p.build = c.build;
        const QString description = Assets::WriteAddonPackage(package.path(), "v", p);
        ASSERT_FALSE(description.isEmpty());
        const Assets::SAddonImport r = Assets::ImportAddon(home.path() + "/", description);
        const QString label = QString("%1.%2.%3 keys %4").arg(c.major).arg(c.minor).arg(c.build).arg(c.keys);
        if (c.accepted) {
            EXPECT_EQ(r.outcome, Assets::SAddonImport::eImported) << label.toStdString();
            // Acceptance is checked twice: by the import outcome and by slot 0 being active at the
            // next start check.
            EXPECT_TRUE(Assets::LoadAllAddonInformation(home.path() + "/")[0].active) << label.toStdString();
        } else {
            EXPECT_EQ(r.outcome, Assets::SAddonImport::eNeedsNewerProgram) << label.toStdString();
            EXPECT_FALSE(QDir(home.path() + "/Addons").exists()) << label.toStdString();
        }
    }
}

// Names that would leave the package are refused before anything is copied; a package picked
// from "Addons/" itself keeps its description.
TEST(AddonStore, ImportKeepsSourcesAndDestinationsInTheirFolders) {
    QTemporaryDir home, package, outside;
    const QString h = home.path() + "/", a = h + "Addons/";
    Assets::SAddonPackage climbing;
    // A definition-file name that climbs out of the package folder.
    climbing.ppxml = "../x";
    Assets::SAddonImport r = Assets::ImportAddon(h, Assets::WriteAddonPackage(package.path(), "up", climbing));
    EXPECT_EQ(r.outcome, Assets::SAddonImport::eUnsafePath);
    EXPECT_TRUE(FilesUnder(a).isEmpty());

    // A texture folder that is a link out of the package.
    Write(outside.path() + "/secret.dat", "secret");
    const QString description = Assets::WriteAddonPackage(package.path() + "/linked", "linked");
    ASSERT_TRUE(QDir(package.path() + "/linked/textures").removeRecursively());
    // The package's textures folder becomes a symlink to the outside folder. failedFile names the
    // first source that resolves outside the package.
    ASSERT_TRUE(QFile::link(outside.path(), package.path() + "/linked/textures"));
    r = Assets::ImportAddon(h, description);
    EXPECT_EQ(r.outcome, Assets::SAddonImport::eUnsafePath);
    EXPECT_EQ(r.failedFile, package.path() + "/linked/textures/secret.dat");
    EXPECT_TRUE(FilesUnder(a).isEmpty());

    // "Addons/xml" pointing elsewhere: the destination would leave "Addons/".
    ASSERT_TRUE(QDir().mkpath(a));
    // The destination "Addons/xml" now leads outside. Afterwards outside must still hold only
    // secret.dat, so nothing was written through the link.
    ASSERT_TRUE(QFile::link(outside.path(), a + "xml"));
    r = Assets::ImportAddon(h, Assets::WriteAddonPackage(package.path() + "/plain", "plain"));
    EXPECT_EQ(r.outcome, Assets::SAddonImport::eUnsafePath);
    EXPECT_EQ(FilesUnder(outside.path() + "/"), QStringList{"secret.dat"});
    ASSERT_TRUE(QFile::remove(a + "xml"));

    // With the link removed, the same plain package now imports.
    ASSERT_EQ(Assets::ImportAddon(h, package.path() + "/plain/plain.vxaddon").outcome, Assets::SAddonImport::eImported);
    const QByteArray before = [&] {
        QFile f(a + "plain.vxaddon");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(before.isEmpty());
    r = Assets::ImportAddon(h, a + "plain.vxaddon");  // the description, definitions and texture are their own destinations
    EXPECT_EQ(r.outcome, Assets::SAddonImport::eImported);
    // Source and destination are the same files here. Equal sizes and an unchanged description
    // show that copying onto itself did not truncate them.
    EXPECT_EQ(QFileInfo(a + "textures/plain_0.dat").size(), 300);
    EXPECT_EQ(QFileInfo(a + "xml/operators.xml").size(), QFileInfo(package.path() + "/plain/xml/operators.xml").size());
    QFile f(a + "plain.vxaddon");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// The clean-up keeps what a list names (and x.jpg, x.tif beside a listed x.dat), deletes the
// rest of "textures/" and "settings/", leaves links alone and removes emptied folders.
TEST(AddonStore, StartUpCleanUp) {
    QTemporaryDir home, outside;
    const QString h = home.path() + "/", a = h + "Addons/";
    Write(a + "textures/x.dat", "d");
    Write(a + "textures/x.jpg", "j");
    Write(a + "textures/x.tif", "t");
    Write(a + "textures/y.png", "p");
    Write(a + "settings/kept.ini", "k");
    Write(a + "settings/old.ini", "o");
    // p.ini names x.dat and kept.ini with Amount=2. Only these files, plus x.jpg and x.tif beside
    // x.dat, survive in textures/ and settings/.
    Write(a + "p.ini", "[General]\nAmount=2\nname0=" + a.toUtf8() + "textures/x.dat\nname1=" + a.toUtf8() +
                           "settings/kept.ini\n");
    Write(a + "q.ini", "[General]\nname0=" + a.toUtf8() + "settings/old.ini\n");  // no "Amount": names nothing
    Write(outside.path() + "/target.png", "mine");
    // A symlink inside textures/ to a file outside. The link is kept and its target is left
    // intact.
    ASSERT_TRUE(QFile::link(outside.path() + "/target.png", a + "textures/link.png"));
    ASSERT_TRUE(QDir().mkpath(a + "xml"));
    QStringList trace;
    // The callback receives the log lines: " Removing: " plus the path for each deleted file, with
    // 61 underscores as the last line.
    Assets::RemoveUnusedAddonFiles(h, [&trace](const QString& line) { trace << line; });
    EXPECT_EQ(FilesUnder(a), (QStringList{"p.ini", "q.ini", "settings/kept.ini", "textures/link.png", "textures/x.dat",
                                          "textures/x.jpg", "textures/x.tif"}));
    EXPECT_TRUE(QFile::exists(outside.path() + "/target.png"));
    EXPECT_FALSE(QDir(a + "xml").exists());
    EXPECT_TRUE(trace.contains(" Removing: " + a + "textures/y.png"));
    EXPECT_TRUE(trace.contains(" Removing: " + a + "settings/old.ini"));
    EXPECT_EQ(trace.back(), QString(61, '_'));

    QFile::remove(a + "p.ini");
    QFile::remove(a + "q.ini");
    QFile::remove(a + "textures/link.png");
    // With no list naming anything, and called without a callback, the clean-up deletes every file
    // and then removes the emptied folders up to "Addons/".
    Assets::RemoveUnusedAddonFiles(h);
    EXPECT_FALSE(QDir(a).exists());  // every add-on folder emptied and removed
}

// Removal deletes the files its list marks, never one outside "Addons/"; the settings and
// textures go with the next clean-up, which leaves nothing behind.
TEST(AddonStore, RemovalAndTheNextCleanUp) {
    QTemporaryDir home, package, outside;
    const QString h = home.path() + "/", a = h + "Addons/";
    ASSERT_EQ(Assets::ImportAddon(h, Assets::WriteAddonPackage(package.path(), "herbst")).outcome,
              Assets::SAddonImport::eImported);
    // The list is found by file name alone, so a path elsewhere still reaches "Addons/herbst.ini".
    // Settings and textures have remove set to false, so they stay until the clean-up.
    Assets::SAddonRemoval r = Assets::RemoveAddon(h, "/somewhere/else/herbst.vxaddon");
    EXPECT_TRUE(r.listFound);
    EXPECT_EQ(r.deleted, (QStringList{a + "herbst.vxaddon", a + "xml/operators.xml", a + "herbst.ini"}));
    EXPECT_EQ(FilesUnder(a), (QStringList{"settings/herbst.ini", "textures/herbst_0.dat"}));
    Assets::RemoveUnusedAddonFiles(h);
    EXPECT_FALSE(QDir(a).exists());

    r = Assets::RemoveAddon(h, "herbst.vxaddon");  // no list any more
    EXPECT_FALSE(r.listFound);
    EXPECT_TRUE(r.deleted.isEmpty());

    // Lists naming an absolute path outside, a climbing path and a link out of "Addons/".
    Write(outside.path() + "/x", "keep");
    Write(home.path() + "/x", "keep");
    Write(a + "evil.vxaddon", "[Addon]\n");
    ASSERT_TRUE(QFile::link(outside.path() + "/x", a + "link"));
    // Three entries, each marked for removal: an absolute path outside, "../x" resolving to
    // home/x, and a link to outside/x. Only the list itself is deleted. The description stays
    // because no entry names it.
    Write(a + "evil.ini", "[General]\nAmount=3\nname0=" + outside.path().toUtf8() + "/x\nremove0=true\nname1=" +
                              a.toUtf8() + "../x\nremove1=true\nname2=" + a.toUtf8() + "link\nremove2=true\n");
    r = Assets::RemoveAddon(h, "evil.vxaddon");
    EXPECT_EQ(r.deleted, QStringList{a + "evil.ini"});
    EXPECT_TRUE(QFile::exists(outside.path() + "/x"));
    EXPECT_TRUE(QFile::exists(home.path() + "/x"));
}

// Start check: no list or "Amount" 0 is unused, a resized definition file deactivates, the
// 129th and 130th package by name are not examined.
TEST(AddonStore, StartCheckStates) {
    QTemporaryDir home, package;
    const QString h = home.path() + "/", a = h + "Addons/";
    ASSERT_EQ(Assets::ImportAddon(h, Assets::WriteAddonPackage(package.path() + "/a", "a")).outcome,
              Assets::SAddonImport::eImported);
    ASSERT_EQ(Assets::ImportAddon(h, Assets::WriteAddonPackage(package.path() + "/b", "b")).outcome,
              Assets::SAddonImport::eImported);
    // Packages a and b install to the same "xml/operators.xml", so rewriting it with a different
    // size rejects both.
    Write(a + "xml/operators.xml", "<longer definitions than before/>");  // shared by a and b
    Write(a + "c.vxaddon", Description("leer", 5, 0, 0));
    Write(a + "c.ini", "[General]\nAmount=0\n");
    std::vector<SAddonInformation> table = Assets::LoadAllAddonInformation(h);
    EXPECT_EQ(table[0].rejected, Assets::eAS_CHANGED_FILES);
    EXPECT_EQ(table[1].rejected, Assets::eAS_CHANGED_FILES);
    EXPECT_FALSE(table[2].active);
    EXPECT_EQ(table[2].rejected, Assets::eAS_OK);
    // The count is 2: a and b are counted although rejected, while c, whose list has Amount 0, is
    // not.
    EXPECT_EQ(Assets::CountInstalledAddons(table), 2);
}

// The information box: green for in use, red for rejected, names escaped, the restart section.
TEST(AddonStore, InformationText) {
    std::vector<SAddonInformation> table(128);
    // A table with no names and nothing pending gives only the German "no imported add-ons"
    // sentence.
    EXPECT_EQ(Assets::AddonInformationHtml(table, {}, {}, "Q E"),
              QString("Es konnten keine importierten Addons gefunden werden."));
    table[0].active = true;
    // The name contains HTML characters, which must come out escaped.
    table[0].name = "A<b>&";
    table[3].name = "Alt";
    table[3].rejected = Assets::eAS_INCOMPATIBLE;
    table[5].name = "Geändert";
    table[5].rejected = Assets::eAS_CHANGED_FILES;
    table[6].name = "unused";  // neither accepted nor rejected
    const QString g = "<font color=\"#5fbf5f\">", r = "<font color=\"#bf5f5f\">", e = "</font><br/><br/>";
    // Entries appear in table order, and slot 6 produces no line. The incompatible line names the
    // program label passed in and the version with the build padded to five digits. The yellow
    // restart heading comes after them, followed by the pending activations (green) and
    // deactivations (red).
    EXPECT_EQ(Assets::AddonInformationHtml(table, {"neu.vxaddon"}, {"weg.vxaddon"}, "Q E"),
              g + "Addon -> A&lt;b&gt;&amp; -  aktiv" + e + r + "Addon -> Alt -  deaktiviert - erfordert Q E V3.32.03498" +
                  e + r + "Addon -> Geändert -  deaktiviert - veränderte Dateien wurden festgestellt." + e +
                  "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich" + e + g + "neu.vxaddon - Aktivierung" + e + r +
                  "weg.vxaddon - Deaktivierung" + e);
    const std::vector<SAddonInformation> none(128);
    // When nothing is listed but an activation is pending, the "none found" sentence is left out
    // and only the restart section remains.
    EXPECT_EQ(Assets::AddonInformationHtml(none, {"neu.vxaddon"}, {}, "Q E"),
              "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich" + e + g + "neu.vxaddon - Aktivierung" + e);
}
