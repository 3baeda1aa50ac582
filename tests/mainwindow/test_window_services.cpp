// The window's small services: the clipboard copy of the shown result, the first fit of a
// result after a reset (never in batch mode) and the add-on import.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "MainWindowTestSupport.h"
#include "engine/core/EngineState.h"
#include "mainwindow/assets/AddonPackage.h"
#include "mainwindow/assets/AddonStore.h"
#include "mainwindow/output/DialogMemory.h"
#include "app/widgets/Editors.h"
#include "presets/options/OptionsRecord.h"
#include "presets/options/OptionsWindow.h"
#include "views/PreviewLabel.h"
#include "views/PreviewWidget.h"

namespace {

QImage ClipboardImage() { return QApplication::clipboard()->image(QClipboard::Clipboard); }

}  // namespace

TEST(WindowServices, ClipboardTakesThePictureThePreviewShows) {
    SWindowFixture f;
    const QString picture = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 800.0, 5);
    ZyrMainWindow& w = f.Make();
    QApplication::clipboard()->clear(QClipboard::Clipboard);
    // Before any picture: the command puts nothing there and fails nowhere.
    w.Action("clipboardResultImageAct")->trigger();
    EXPECT_TRUE(ClipboardImage().isNull());
    EXPECT_FALSE(w.UnbuiltCalls().contains("clipboardResultImage"));

    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w));
    const QPixmap shown = _QPreviewLabel::Instance()->pixmap();
    ASSERT_FALSE(shown.isNull());
    w.clipboardResultImage();
    const QImage copied = ClipboardImage();
    ASSERT_EQ(copied.size(), shown.size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), shown.toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(WindowServices, FirstResultFitsOncePerResetNeverInBatchMode) {
    SWindowFixture f;
    const QString picture = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 800.0, 5);
    ZyrMainWindow& w = f.Make();
    w.resize(900, 700);
    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w));
    ZyrImagePreview* preview = w.Preview();
    EXPECT_TRUE(preview->IsFitChecked());
    EXPECT_FALSE(w.Document().fitPending);
    const int fitted = preview->Zoom();
    EXPECT_NE(fitted, 100);  // a 97 x 61 picture fitted into the window is enlarged

    // Zoomed by the user and calculated again: the zoom stays.
    preview->actualSizeClicked();
    ASSERT_EQ(preview->Zoom(), 100);
    QSignalSpy shownSpy(&w, &ZyrMainWindow::resultShown);
    w.refreshClicked();
    ASSERT_TRUE(WaitIdle(w));
    ASSERT_GE(shownSpy.count(), 1);
    EXPECT_EQ(preview->Zoom(), 100);

    // A reset makes the fit pending again; batch mode leaves it pending and the zoom alone.
    ASSERT_TRUE(w.resetProject());
    EXPECT_TRUE(w.Document().fitPending);
    preview->actualSizeClicked();
    MP_UI_SetBatchMode(1);
    w.FitPreviewToScreenIfPending();
    MP_UI_SetBatchMode(0);
    EXPECT_TRUE(w.Document().fitPending);
    EXPECT_EQ(preview->Zoom(), 100);
    w.loadImage(picture, true);
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_FALSE(w.Document().fitPending);
    EXPECT_EQ(preview->Zoom(), fitted);
}

// "Addon importieren" through the window: the package is copied and the user told to restart;
// the next start's table has it active; a misfit is refused with a warning.
TEST(WindowServices, AddonImportAndTheNextStart) {
    SWindowFixture f;
    QTemporaryDir package;
    const QString description = package.path() + "/herbst.vxaddon";
    {
        QSettings d(description, QSettings::IniFormat);
        d.setValue("Addon/name", "Herbstlicht");
        d.setValue("Addon/family", 5);
        d.setValue("Addon/hash", Assets::kAddonIdentity);
        d.setValue("Addon/presets", "herbst");
    }
    {
        QSettings bad(package.path() + "/alt.vxaddon", QSettings::IniFormat);
        bad.setValue("Addon/family", 4);
    }
    {
        ZyrMainWindow& w = f.Make();
        EXPECT_FALSE(w.IsAddonActive(0));
        f.prompts.openFiles = {description};
        w.Action("importAddonAct")->trigger();
        ASSERT_EQ(f.prompts.log.back().title, QString("Addon importiert"));
        EXPECT_FALSE(w.IsAddonActive(0));  // from the next start on
        w.importAddonClicked(package.path() + "/alt.vxaddon");
        EXPECT_EQ(f.prompts.log.back().title, QString("Warnung"));
        EXPECT_TRUE(f.prompts.log.back().text.startsWith("Dieses Addon ist nicht kompatibel zu "));
        EXPECT_EQ(w.Statistic("m_iAddonImported"), 2.0);
        f.window.reset();
    }
    ZyrMainWindow& next = f.Make();
    EXPECT_TRUE(next.IsAddonActive(0));
    EXPECT_EQ(next.GetAddonPresetsFolder(0), QString("herbst"));
    EXPECT_FALSE(next.IsAddonActive(1));
}

// The import dialog starts in the last dialog folder; once the options name a results folder
// (existing or not), in the options' presets folder: empty while that names none, the current
// folder when the named one does not exist.
TEST(WindowServices, AddonImportStartsInTheOptionsPresetsFolder) {
    SWindowFixture f;
    QTemporaryDir folders;
    const QString last = folders.path() + "/last", results = folders.path() + "/results",
                  presets = folders.path() + "/presets";
    for (const QString& d : {last, results, presets}) ASSERT_TRUE(QDir().mkpath(d));
    Output::SetLastSaveFormatValue(f.HomePath(), last + "/x.png", "lastDialogPath", true);
    ZyrMainWindow& w = f.Make();
    auto* options = dynamic_cast<ZyrOptionsWindow*>(w.Parts().optionsWindow);
    ASSERT_NE(options, nullptr);
    const QString missing = folders.path() + "/gone";
    struct Case { QString results, presets, expected; };
    const Case cases[] = {
        {results, presets, presets},
        {QString(), presets, QDir(last).absolutePath()},
        {missing, presets, presets},
        {results, QString(), QString()},
        {results, missing, QDir::currentPath()},
    };
    for (const Case& c : cases) {
        options->FolderEdit(3)->setText(c.results);
        options->FolderEdit(4)->setText(c.presets);
        w.Action("importAddonAct")->trigger();  // cancelled: no file chosen
        ASSERT_EQ(f.prompts.log.back().kind, QString("open"));
        EXPECT_EQ(QDir::cleanPath(f.prompts.log.back().folder), QDir::cleanPath(c.expected))
            << "results " << c.results.toStdString() << ", presets " << c.presets.toStdString();
    }
    EXPECT_EQ(w.Statistic("m_iAddonImported"), 0.0);
}

// Import, restart, information, removal (declined, then twice), restart: the add-on is in use
// after the first restart and gone with its files after the second; another add-on stays.
TEST(WindowServices, AddonRemovalAndInformationOverRestarts) {
    SWindowFixture f;
    QTemporaryDir package;
    const QString description = Assets::WriteAddonPackage(package.path() + "/h", "herbst");
    Assets::SAddonPackage other;
    other.name = "Winter";
    other.ppxml = "winter.xml";
    const QString winter = Assets::WriteAddonPackage(package.path() + "/w", "winter", other);
    const QString addons = f.HomePath() + "Addons/";
    const QString none = "Es konnten keine importierten Addons gefunden werden.";
    const QString g = "<font color=\"#5fbf5f\">", r = "<font color=\"#bf5f5f\">", e = "</font><br/><br/>";
    const QString restart = "<br/><font color=\"#bfbf5f\">NEUSTART erforderlich" + e;
    auto lastTold = [&f] { return f.prompts.log.back(); };
    {
        ZyrMainWindow& w = f.Make();
        w.Action("removeAddonAct")->trigger();  // nothing installed: no dialog
        EXPECT_EQ(lastTold().title, QString("Warnung"));
        EXPECT_EQ(lastTold().text, none);
        EXPECT_EQ(f.prompts.Count("open"), 0);
        w.Action("infoAddonAct")->trigger();
        EXPECT_EQ(lastTold().text, none);
        f.prompts.openFiles = {description, winter};
        w.Action("importAddonAct")->trigger();
        ASSERT_EQ(lastTold().title, QString("Addon importiert"));
        w.Action("importAddonAct")->trigger();
        ASSERT_EQ(lastTold().title, QString("Addon importiert"));
        w.Action("infoAddonAct")->trigger();
        EXPECT_EQ(lastTold().title, QString("Addon Information"));
        EXPECT_EQ(lastTold().text, restart + g + "herbst.vxaddon - Aktivierung" + e + g + "winter.vxaddon - Aktivierung" + e);
        w.Action("removeAddonAct")->trigger();  // imported in this run: not yet installed
        EXPECT_EQ(lastTold().text, none);
        f.window.reset();
    }
    {
        ZyrMainWindow& w = f.Make();
        ASSERT_TRUE(w.IsAddonActive(0));
        ASSERT_TRUE(w.IsAddonActive(1));
        w.Action("infoAddonAct")->trigger();
        EXPECT_EQ(lastTold().text, g + "Addon -> Herbstlicht -  aktiv" + e + g + "Addon -> Winter -  aktiv" + e);

        f.prompts.openFiles = {description};  // outside "Addons/": the installed one of that name
        f.prompts.answers = {1};               // "Nein"
        w.Action("removeAddonAct")->trigger();
        EXPECT_EQ(f.prompts.log[f.prompts.log.size() - 2].folder, addons);
        EXPECT_EQ(f.prompts.log[f.prompts.log.size() - 2].filter, QString("Vantix Addon (*.vxaddon)"));
        EXPECT_EQ(lastTold().title, QString("Addon entfernen"));
        EXPECT_EQ(lastTold().text, "herbst.vxaddon\r\n\r\nWollen Sie das Addon wirklich entfernen?");
        EXPECT_EQ(lastTold().buttons, (QStringList{"Ja", "Nein"}));
        EXPECT_EQ(w.Statistic("m_iAddonDeleted"), 1);
        EXPECT_TRUE(QFile::exists(addons + "herbst.vxaddon"));

        for (int i = 0; i < 2; ++i) {  // the second time without a list: success all the same
            f.prompts.openFiles = {addons + "herbst.vxaddon"};
            f.prompts.answers = {0};
            w.Action("removeAddonAct")->trigger();
            EXPECT_EQ(lastTold().title, QString("Addon entfernt"));
        }
        EXPECT_FALSE(QFile::exists(addons + "herbst.vxaddon"));
        EXPECT_FALSE(QFile::exists(addons + "xml/operators.xml"));
        EXPECT_TRUE(QFile::exists(addons + "textures/herbst_0.dat"));  // until the next start
        EXPECT_EQ(w.Statistic("m_iAddonDeleted"), 3);
        EXPECT_TRUE(w.IsAddonActive(0));  // the table holds for this run
        w.Action("infoAddonAct")->trigger();
        EXPECT_EQ(lastTold().text, g + "Addon -> Herbstlicht -  aktiv" + e + g + "Addon -> Winter -  aktiv" + e + restart +
                                       r + "herbst.vxaddon - Deaktivierung" + e);
        f.window.reset();
    }
    ZyrMainWindow& w = f.Make();
    EXPECT_TRUE(w.IsAddonActive(0));
    EXPECT_FALSE(w.IsAddonActive(1));
    w.Action("infoAddonAct")->trigger();
    EXPECT_EQ(lastTold().text, g + "Addon -> Winter -  aktiv" + e);
    // The clean-up took herbst's texture and preset; winter's stay.
    QStringList left;
    QDirIterator it(addons, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) left << it.next().mid(addons.size());
    left.sort();
    EXPECT_EQ(left, (QStringList{"settings/winter.ini", "textures/winter_0.dat", "winter.ini", "winter.vxaddon",
                                 "xml/winter.xml"}));
}

// The send-to menu follows the options: each entry shows its editor slot's name; a rename
// reaches the entry at once, applying keeps it and cancelling brings the stored name back.
TEST(WindowServices, SendToEntriesFollowTheEditorNames) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    auto* options = dynamic_cast<ZyrOptionsWindow*>(w.Parts().optionsWindow);
    ASSERT_NE(options, nullptr);
    QAction* first = w.Action("sendResultImageToActs[0]");
    QAction* fifth = w.Action("sendResultImageToActs[4]");
    ASSERT_TRUE(first && fifth);
    // A fresh start shows the default editor names.
    EXPECT_EQ(first->text(), Options::DefaultEditorName(0));
    EXPECT_EQ(fifth->text(), Options::DefaultEditorName(4));

    options->ExternalPathEdit(4)->setText(QStringLiteral("/bin/sh"));
    options->askName = [](const QString&, QString* name) {
        *name = "Gimp";
        return true;
    };
    options->RenameButton(4)->click();
    EXPECT_EQ(fifth->text(), "Gimp");
    options->ApplyButton()->click();
    EXPECT_EQ(fifth->text(), "Gimp");
    EXPECT_EQ(first->text(), Options::DefaultEditorName(0));

    options->askName = [](const QString&, QString* name) {
        *name = "Krita";
        return true;
    };
    options->RenameButton(4)->click();
    EXPECT_EQ(fifth->text(), "Krita");
    options->cancelClicked();
    EXPECT_EQ(fifth->text(), "Gimp");
}
