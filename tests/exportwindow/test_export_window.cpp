// The result to other programs and to paper in the main window, with a recording launcher and a
// fixed clock: what is written, what is started with which argument, and what is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <iostream>

#include "app/LanguageManager.h"
#include "app/widgets/Editors.h"
#include "info/Statistic.h"
#include "mainwindow/ExportPart.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowTestSupport.h"
#include "mainwindow/ProjectPart.h"
#include "mainwindow/StartArgumentsPart.h"
#include "presets/options/OptionsRecord.h"
#include "presets/options/OptionsWindow.h"
#include "views/PreviewWidget.h"

namespace {

class CRecordingLauncher : public Export::ILauncher {
public:
    struct SStart {
        QString program;
        QStringList arguments;
    };
    bool StartDetached(const QString& program, const QStringList& arguments) override {
        starts.push_back({program, arguments});
        return true;
    }
    bool OpenWithDesktop(const QString& path) override {
        opened << path;
        return true;
    }
    std::vector<SStart> starts;
    QStringList opened;
};

QString Executable(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A window with a 97 x 61 photograph loaded, a recording launcher, 5 March 2024 14:15:02 as the
// clock and the private export folder under the fixture's home.
struct SExportFixture {
    SWindowFixture f;
    ZyrMainWindow* w = nullptr;
    ZyrOptionsWindow* options = nullptr;
    std::shared_ptr<CRecordingLauncher> launcher = std::make_shared<CRecordingLauncher>();
    QString photo;

    // The options window keeps its file in the test run's shared home: it starts from the
    // defaults here and the file is given back as it was afterwards.
    QString optionsFile = QDir::homePath() + "/Quietra/options.ini";
    bool hadOptions = QFileInfo::exists(optionsFile);
    QByteArray optionsBytes = [this] {
        QFile file(optionsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    ~SExportFixture() {
        f.window.reset();
        QFile::remove(optionsFile);
        if (hadOptions) {
            QFile file(optionsFile);
            if (file.open(QIODevice::WriteOnly)) file.write(optionsBytes);
        }
    }

    // realSeries: the program's own series (projects, series export) instead of the fake.
    explicit SExportFixture(const QString& name = "IMG_1.png", bool realSeries = false) {
        QFile::remove(optionsFile);
        QDir().mkpath(f.home.path() + "/p");
        photo = WriteNoisyPicture(f.home.path() + "/p", name, 97, 61, 900.0, 5);
        w = &f.Make(QString(), f.Options(realSeries));
        options = dynamic_cast<ZyrOptionsWindow*>(w->Parts().optionsWindow);
        CExportPart::SHooks& hooks = w->ExportPart().Hooks();
        hooks.launcher = launcher;
        hooks.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 15, 2)); };
        hooks.tempRoot = f.home.path() + "/tmp";
        QDir().mkpath(hooks.tempRoot);
        w->loadImage(photo, true);
        EXPECT_TRUE(WaitIdle(*w));
    }
    void SetEditor(int slot, const QString& program) {
        options->ExternalPathEdit(slot)->setText(program);
        options->applyClicked();
    }
    void Send(const char* slot = "sendResultImageToAct") {
        w->Action(slot)->trigger();
        EXPECT_TRUE(WaitIdle(*w));
    }
};

}  // namespace

TEST(SendToEditor, OriginalFolderWithPrefixThenTimestampThenCounter) {
    SExportFixture x;
    const QString editor = Executable(x.f.home.path() + "/bin/editor");
    x.SetEditor(0, editor);
    x.options->PrefixEdit()->setText("web");
    x.options->applyClicked();
    QSignalSpy sent(&x.w->ExportPart(), &CExportPart::sent);
    x.Send();
    x.Send();
    x.Send();
    const QString folder = x.f.home.path() + "/p/";
    const QStringList expected = {folder + "web_IMG_1_QUIETRA.tiff", folder + "web_IMG_1_QUIETRA_20240305_141502.tiff",
                                  folder + "web_IMG_1_QUIETRA_20240305_141502_2.tiff"};
    ASSERT_EQ(x.launcher->starts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(x.launcher->starts[size_t(i)].program, editor);
        EXPECT_EQ(x.launcher->starts[size_t(i)].arguments, QStringList{expected[i]})
            << x.launcher->starts[size_t(i)].arguments.join("|").toStdString();
        ASSERT_EQ(sent[i][0].toString(), expected[i]);
        EXPECT_TRUE(sent[i][1].toBool());
    }
    // The default format (index 2) is a 16-bit TIFF of the picture's size.
    const SPictureFileFacts facts = ReadPictureFileFacts(expected[0]);
    EXPECT_EQ(facts.format, "TIFF");
    EXPECT_EQ(facts.bitsPerChannel, 16);
    EXPECT_EQ(facts.width, 97);
    EXPECT_EQ(facts.height, 61);
    EXPECT_EQ(x.w->StatisticCounters()->Value("m_iImagesExported"), 3);
    EXPECT_EQ(Options::ExportExtension(-1), ".tiff");  // an empty format combo box
}

TEST(SendToEditor, PrivateFolderClearedAndMissingEditorChosenFirst) {
    SExportFixture x;
    // Sends go to the private export folder when the original folder is switched off.
    Options::SProgramOptions off = x.options->State().Current();
    off.useOriginalPath = false;
    ASSERT_TRUE(x.options->State().Apply(off));
    x.options->cancelClicked();  // the controls show the applied record again
    ASSERT_FALSE(x.options->ExternalEditors().useOriginalPath);
    // No editor yet: the chooser opens for the selected slot; its answer is stored.
    const QString editor = Executable(x.f.home.path() + "/bin/chosen");
    int chooserRuns = 0;
    x.options->chooseProgram = [&](const QString& title, const QString&) {
        ++chooserRuns;
        EXPECT_EQ(title, "Programm auswählen");
        return editor;
    };
    const QString folder = x.f.home.path() + "/tmp/QuietraExport/";
    QDir().mkpath(folder);
    QFile old(folder + "old.jpg");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    x.Send();
    EXPECT_EQ(chooserRuns, 1);
    EXPECT_EQ(x.options->State().Current().editorPaths[0], editor);
    ASSERT_EQ(x.launcher->starts.size(), 1u);
    EXPECT_EQ(x.launcher->starts[0].program, editor);
    EXPECT_EQ(x.launcher->starts[0].arguments, QStringList{folder + "IMG_1.tiff"});
    EXPECT_FALSE(QFileInfo::exists(folder + "old.jpg"));
    EXPECT_EQ(ReadPictureFileFacts(folder + "IMG_1.tiff").width, 97);
    // The chooser cancelled: nothing written, nothing started.
    x.SetEditor(0, QString());
    x.options->chooseProgram = [](const QString&, const QString&) { return QString(); };
    QFile::remove(folder + "IMG_1.tiff");
    x.Send();
    EXPECT_EQ(x.launcher->starts.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(folder + "IMG_1.tiff"));
}

TEST(SendToEditor, FailedSaveStartsNothing) {
    SExportFixture x;
    x.SetEditor(0, Executable(x.f.home.path() + "/bin/editor"));
    // The picture's folder is gone: the save fails, the editor is not started.
    QDir(x.f.home.path() + "/p").removeRecursively();
    QSignalSpy sent(&x.w->ExportPart(), &CExportPart::sent);
    x.Send();
    EXPECT_TRUE(x.launcher->starts.empty());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_FALSE(sent[0][1].toBool());
    EXPECT_GE(x.f.prompts.Count("tell"), 1);
}

TEST(SendToEditor, HostButtonsTakeTheHostsSlotAndFilterModeReturnsThePicture) {
    SExportFixture x;
    const QString lightroom = Executable(x.f.home.path() + "/bin/lr");
    x.SetEditor(2, lightroom);
    x.w->StartArgumentsPart().SetImportApplication("Lightroom", QString());
    x.w->ExportPart().SendResultToSourceApplication();
    ASSERT_TRUE(WaitIdle(*x.w));
    EXPECT_EQ(x.options->SelectedExternal(), 2);
    ASSERT_EQ(x.launcher->starts.size(), 1u);
    EXPECT_EQ(x.launcher->starts[0].program, lightroom);
    // Another host name: nothing happens.
    x.w->StartArgumentsPart().SetImportApplication("GIMP", QString());
    x.w->ExportPart().SendResultToSourceApplication();
    ASSERT_TRUE(WaitIdle(*x.w));
    EXPECT_EQ(x.launcher->starts.size(), 1u);
    // Filter mode: the send actions are refused; a host button writes ExportPath/ExportImage
    // (the exchange form), starts nothing and closes the window.
    SDocument& d = const_cast<SDocument&>(x.w->Document());
    d.pluginType = "FILTER";
    d.importApplication = "Photoshop";
    d.exportPath = x.f.home.path() + "/back";
    d.exportImage = "Photo_Processed.ppm";
    QDir().mkpath(d.exportPath);
    x.w->show();
    const int tells = x.f.prompts.Count("tell");
    x.Send();
    EXPECT_EQ(x.f.prompts.Count("tell"), tells + 1);
    EXPECT_FALSE(QFileInfo::exists(d.exportPath + "/Photo_Processed.ppm"));
    x.w->ExportPart().SendResultToSourceApplication();
    ASSERT_TRUE(WaitIdle(*x.w));
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFileInfo(d.exportPath + "/Photo_Processed.ppm").size() > 0);
    EXPECT_EQ(x.launcher->starts.size(), 1u);
    EXPECT_FALSE(x.w->isVisible());
}

TEST(FamilyPrograms, ListedInTheToolBarAndStartedByTheirCheckedPath) {
    SExportFixture x;
    const QString folder = x.f.home.path() + "/Vantix Series";
    const QString bin = x.f.home.path() + "/bin";
    Executable(bin + "/Vantix HDR");
    QDir().mkpath(folder);
    QSettings ini(folder + "/hdr.ini", QSettings::IniFormat);
    ini.setValue("Path", bin);
    ini.setValue("Display_Name", "Vantix HDR");
    ini.setValue("Application", "/bin/false");
    ini.setValue("Version_Family", 5);
    ini.setValue("Version_Version", 4);
    ini.sync();
    x.w->ExportPart().LoadFamilyPrograms(folder);
    ASSERT_NE(x.w->ExportPart().FamilyComboBox(), nullptr);
    EXPECT_EQ(x.w->ExportPart().FamilyComboBox()->itemText(0), "Vantix HDR");
    x.w->FillMainToolBar(true);
    EXPECT_TRUE(x.w->MainToolBar()->actions().contains(x.w->Action("sendResultImageToVantixAct")));
    x.Send("sendResultImageToVantixAct");
    ASSERT_EQ(x.launcher->starts.size(), 1u);
    EXPECT_EQ(x.launcher->starts[0].program, bin + "/Vantix HDR");
}

TEST(PrintResult, OffscreenToPdfAndCancelLeavesThePreviewMode) {
    SExportFixture x;
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/page.pdf";
    bool landscape = false;
    x.w->ExportPart().Hooks().askPrinter = [&](QPrinter& printer) {
        landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    QSignalSpy printed(&x.w->ExportPart(), &CExportPart::printed);
    x.Send("printResultImageAct");
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0][0].toBool());
    EXPECT_TRUE(landscape);  // 97 x 61
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    // Cancelled: nothing printed, the preview mode as it was.
    QPushButton* mode = x.w->Preview()->PreviewModeButton();
    const bool before = mode && mode->isChecked();
    QFile::remove(pdf);
    x.w->ExportPart().Hooks().askPrinter = [](QPrinter&) { return false; };
    x.Send("printResultImageAct");
    ASSERT_EQ(printed.size(), 2);
    EXPECT_FALSE(printed[1][0].toBool());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(mode && mode->isChecked(), before);
}

TEST(SyntheticSeries, ThreeGammaFilesHandedToTheEditorInOrder) {
    SExportFixture x;
    const QString editor = Executable(x.f.home.path() + "/bin/editor");
    x.SetEditor(0, editor);
    QSignalSpy written(&x.w->ExportPart(), &CExportPart::seriesWritten);
    // "Drei", the first range, "Gamma Korrektur", then "Ja" to open them.
    x.f.prompts.answers = {0, 0, 1, 0};
    x.f.prompts.saveFiles = {x.f.home.path() + "/out/photo"};
    QDir().mkpath(x.f.home.path() + "/out");
    x.f.prompts.selectedFilterOut = "TIFF 16-Bit (*.tiff)";
    x.Send("createExposureSeriesAct");
    ASSERT_EQ(written.size(), 1);
    const QString base = x.f.home.path() + "/out/photo_0";
    const QStringList files = {base + "1.tiff", base + "2.tiff", base + "3.tiff"};
    EXPECT_EQ(written[0][0].toStringList(), files);
    ASSERT_EQ(x.launcher->starts.size(), 1u);
    EXPECT_EQ(x.launcher->starts[0].arguments, files);
    EXPECT_EQ(ReadPictureFileFacts(files[2]).bitsPerChannel, 16);
    EXPECT_EQ(x.w->StatisticCounters()->Value("m_iExposureSeriesExported"), 1);
    // Cancelled at the range question: nothing is written.
    x.f.prompts.answers = {4, 4};
    x.Send("createExposureSeriesAct");
    EXPECT_EQ(written.size(), 1);
}

// The send menu's twelve entries carry the options' editor names: the defaults at start, a
// renamed editor at once, and the stored names again when the options' edits are dropped.
TEST(SendToEditor, MenuEntriesFollowTheEditorNames) {
    SExportFixture x;
    auto entry = [&](int i) { return x.w->Action(QStringLiteral("sendResultImageToActs[%1]").arg(i)); };
    EXPECT_EQ(entry(0)->text(), "Bildbearbeiter");
    EXPECT_EQ(entry(2)->text(), "Bildbearbeiter LR4");
    EXPECT_EQ(entry(3)->text(), "Bildbearbeiter ELE11");
    EXPECT_EQ(entry(11)->text(), "---");
    EXPECT_TRUE(entry(11)->isVisible());
    // Renamed in the options window (slots 5..12 can be): the menu follows before anything is
    // applied; "&" shows as itself, not as a shortcut mark.
    x.options->askName = [](const QString&, QString* name) {
        *name = "Krita & Co";
        return true;
    };
    x.options->RenameButton(5)->click();
    EXPECT_EQ(entry(5)->text(), "Krita && Co");
    EXPECT_EQ(entry(5)->iconText(), "Krita & Co");
    // "Abbrechen": the stored names come back, and the menu with them.
    x.options->cancelClicked();
    EXPECT_EQ(entry(5)->text(), "---");
    // Names changed without a word to the menu (the options' defaults button) show when the
    // menu opens.
    x.options->askName = [](const QString&, QString* name) {
        *name = "GIMP";
        return true;
    };
    x.options->RenameButton(4)->click();
    EXPECT_EQ(entry(4)->text(), "GIMP");
    x.options->SetDefaults(false, true, false, false, false);
    EXPECT_EQ(entry(4)->text(), "GIMP");
    emit x.w->Action("sendResultImageToAct")->menu()->aboutToShow();
    EXPECT_EQ(entry(4)->text(), "---");
    // An entry sends to its own slot.
    const QString gimp = Executable(x.f.home.path() + "/bin/gimp");
    x.SetEditor(4, gimp);
    x.Send("sendResultImageToActs[4]");
    ASSERT_EQ(x.launcher->starts.size(), 1u);
    EXPECT_EQ(x.launcher->starts[0].program, gimp);
    EXPECT_EQ(x.options->SelectedExternal(), 4);
}

// An open example project is never exported: every send shows the refusal and neither writes a
// file nor starts a program.
TEST(SendToEditor, ExampleProjectRefusesEverySend) {
    SExportFixture x("IMG_1.png", true);
    x.SetEditor(0, Executable(x.f.home.path() + "/bin/editor"));
    auto* project = x.w->findChild<CProjectPart*>();
    ASSERT_NE(project, nullptr);
    project->SetExamplePictureSize(QSize(97, 61));
    x.w->Action("exampleProjectActs[0]")->trigger();
    ASSERT_TRUE(WaitIdle(*x.w, 60000));
    ASSERT_TRUE(project->IsExample());
    ASSERT_TRUE(x.w->Document().pictureShown);
    const QString exampleFolder = QFileInfo(project->ExamplePath(1)).absolutePath();
    const QStringList before = QDir(exampleFolder).entryList(QDir::Files);
    QSignalSpy sent(&x.w->ExportPart(), &CExportPart::sent);
    const size_t prompts = x.f.prompts.log.size();
    x.Send();
    x.Send("sendResultImageToActs[0]");
    x.w->StartArgumentsPart().SetImportApplication("Photoshop", QString());
    x.w->ExportPart().SendResultToSourceApplication();
    ASSERT_TRUE(WaitIdle(*x.w));
    ASSERT_EQ(x.f.prompts.log.size(), prompts + 3);
    for (size_t i = prompts; i < x.f.prompts.log.size(); ++i) {
        EXPECT_EQ(x.f.prompts.log[i].kind, "tell");
        EXPECT_EQ(x.f.prompts.log[i].title, "Export nicht möglich");
        EXPECT_EQ(x.f.prompts.log[i].text, "Beispielprojekte können nicht exportiert werden.");
    }
    EXPECT_TRUE(x.launcher->starts.empty());
    EXPECT_EQ(sent.size(), 0);
    EXPECT_EQ(QDir(exampleFolder).entryList(QDir::Files), before);
    EXPECT_TRUE(QDir(x.f.home.path() + "/tmp/QuietraExport").entryList(QDir::Files).isEmpty());
}

// The series export in the window: each picture of a three-picture series as a 16-bit TIFF with
// alpha, numbered in series order, then all three handed to the editor in that order; in filter
// mode it is refused and writes nothing.
TEST(SeriesExport, ThreePicturesWrittenAndHandedToTheEditorInOrder) {
    SExportFixture x("A.png", true);
    const QString editor = Executable(x.f.home.path() + "/bin/editor");
    x.SetEditor(0, editor);
    const QString folder = x.f.home.path() + "/p";
    const QStringList pictures = {x.photo, WriteNoisyPicture(folder, "B.png", 97, 61, 900.0, 6),
                                  WriteNoisyPicture(folder, "C.png", 97, 61, 900.0, 7)};
    x.w->loadExposureLatitude(pictures, true);
    ASSERT_TRUE(WaitIdle(*x.w, 60000));
    ASSERT_NE(x.w->Series()->ExposureSeries(), nullptr);
    ASSERT_EQ(x.w->Series()->Count(), 3);
    QSignalSpy written(&x.w->ExportPart(), &CExportPart::seriesWritten);
    QDir().mkpath(x.f.home.path() + "/out");
    const QString base = x.f.home.path() + "/out/Set";
    x.w->ExportPart().exportExposureSeries(base + ".tiff");
    ASSERT_TRUE(WaitIdle(*x.w));
    const QStringList files = {base + "_01.tiff", base + "_02.tiff", base + "_03.tiff"};
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written[0][0].toStringList(), files);
    ASSERT_EQ(x.launcher->starts.size(), 1u);
    EXPECT_EQ(x.launcher->starts[0].program, editor);
    EXPECT_EQ(x.launcher->starts[0].arguments, files);
    const QSize size(x.w->Series()->Master()->width, x.w->Series()->Master()->height);
    for (const QString& file : files) {
        const SPictureFileFacts facts = ReadPictureFileFacts(file);
        EXPECT_EQ(facts.format, "TIFF") << file.toStdString();
        EXPECT_EQ(facts.bitsPerChannel, 16) << file.toStdString();
        EXPECT_EQ(QSize(facts.width, facts.height), size) << file.toStdString();
    }
    EXPECT_EQ(x.w->StatisticCounters()->Value("m_iExposureSeriesExported"), 1);
    // Filter mode: the refusal, nothing written, nothing started.
    for (const QString& file : files) QFile::remove(file);
    const_cast<SDocument&>(x.w->Document()).pluginType = "FILTER";
    const int tells = x.f.prompts.Count("tell");
    x.w->ExportPart().exportExposureSeries(base + ".tiff");
    ASSERT_TRUE(WaitIdle(*x.w));
    EXPECT_EQ(x.f.prompts.Count("tell"), tells + 1);
    EXPECT_EQ(written.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(files[0]));
    EXPECT_EQ(x.launcher->starts.size(), 1u);
}
