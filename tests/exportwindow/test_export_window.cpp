// The result to other programs and to paper in the main window, with a recording launcher and a
// fixed clock: what is written, what is started with which argument, and what is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    explicit SExportFixture(const QString& name = "IMG_1.png") {
        QFile::remove(optionsFile);
        QDir().mkpath(f.home.path() + "/p");
        photo = WriteNoisyPicture(f.home.path() + "/p", name, 97, 61, 900.0, 5);
        w = &f.Make();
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
