// The dialog memory in lastsaveformat.ini and the family-application choice in
// selectedexternal.ini.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "OutputTestSupport.h"
#include "mainwindow/output/DialogMemory.h"

namespace {

QString Home(const QTemporaryDir& dir) { return dir.path() + "/"; }

QString StoredRaw(const QString& home, const QString& key) {
    return QSettings(home + "lastsaveformat.ini", QSettings::IniFormat).value(key).toString();
}

}  // namespace

TEST(DialogMemory, StoresTheFolderWithForwardSlashes) {
    struct Case {
        const char* value;
        bool folderOnly;
        const char* stored;
    };
    const Case cases[] = {
        {"C:\\Bilder\\a.tif", true, "C:/Bilder"},  // a chosen file: its folder
        {"C:\\Bilder", false, "C:/Bilder"},        // a chosen folder stays whole
        {"bild.tif", true, "bild.tif"},            // no slash at all: whole
        {"/home/u/Fotos/x.jpg", true, "/home/u/Fotos"},
        {"C:/Bilder\\Urlaub/b.png", true, "C:/Bilder/Urlaub"},  // mixed separators
        {"/a.tif", true, ""},                      // cut before the only slash
        {"", true, ""},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        Output::SetLastSaveFormatValue(Home(dir), c.value, "lastDialogPath", c.folderOnly);
        SCOPED_TRACE(c.value);
        // Written even when empty: the key is there.
        EXPECT_TRUE(QSettings(Home(dir) + "lastsaveformat.ini", QSettings::IniFormat).contains("lastDialogPath"));
        EXPECT_EQ(StoredRaw(Home(dir), "lastDialogPath"), QString(c.stored));
        EXPECT_EQ(Output::GetLastSaveFormatValue(Home(dir), "lastDialogPath"), QString(c.stored));
    }
}

TEST(DialogMemory, FreshHomeReadsEmptyAndCreatesNoFile) {
    QTemporaryDir dir;
    EXPECT_EQ(Output::GetLastSaveFormatValue(Home(dir), "lastDialogPath"), QString());
    EXPECT_FALSE(QFileInfo::exists(Home(dir) + "lastsaveformat.ini"));
    // A file without the key reads empty too, and the other keys stay.
    Output::SetLastSaveFormatValue(Home(dir), "3", "lastSavedFormat", false);
    EXPECT_EQ(Output::GetLastSaveFormatValue(Home(dir), "lastDialogPath"), QString());
    EXPECT_EQ(Output::GetLastSaveFormatValue(Home(dir), "lastSavedFormat"), QString("3"));
}

TEST(DialogMemory, SelectedExternalLastMatchWinsUnknownChangesNothingAndNothingIsWritten) {
    EnsureTestApp();
    struct Case {
        const char* stored;  // null: no file
        int expected;
    };
    // Items: 0 "Vantix Farbe", 1 "Vantix HDR", 2 "Vantix Farbe", 3 "Vantix Schärfe"; current 1.
    const Case cases[] = {{"Vantix Farbe", 2}, {"Vantix Schärfe", 3}, {"Vantix Gone", 1}, {nullptr, 1}, {"", 1}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString file = Home(dir) + "selectedexternal.ini";
        if (c.stored) Output::StoreSelectedExternal(Home(dir), QString::fromUtf8(c.stored));
        QByteArray before;
        if (c.stored) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            before = f.readAll();
        }
        QComboBox combo;
        combo.addItems({"Vantix Farbe", "Vantix HDR", "Vantix Farbe", QString::fromUtf8("Vantix Schärfe")});
        combo.setCurrentIndex(1);
        Output::LoadSelectedExternal(Home(dir), &combo);
        SCOPED_TRACE(c.stored ? c.stored : "(no file)");
        EXPECT_EQ(combo.currentIndex(), c.expected);
        if (c.stored) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before);
        } else {
            EXPECT_FALSE(QFileInfo::exists(file));
        }
    }
    QTemporaryDir dir;
    Output::StoreSelectedExternal(Home(dir), "Vantix HDR");
    Output::LoadSelectedExternal(Home(dir), nullptr);  // no combo box: nothing, no crash
}
