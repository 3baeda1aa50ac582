// The options window offscreen: export naming, the editor slots, the program's own path,
// the language list, Cancel, and Apply writing what the controls show.
#include <gtest/gtest.h>

#include "OptionsTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QDir>

#include "app/LanguageManager.h"
#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "model/ModelServices.h"
#include "presets/options/OptionsWindow.h"

namespace {

struct CFakeEngine : Options::IEngineOptions {
    float gamma = -1.0f;
    int forceMode = -1, level = -1, undoSave = -1;
    void SetGamma(float g) override { gamma = g; }
    void SetCalcForceMode(int m) override { forceMode = m; }
    void SetCompressionLevel(int l) override { level = l; }
    void SetUndoSave(int on) override { undoSave = on; }
};

class OptionsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        CLanguageManager::instance()->SetFolders(m_dir.path() + "/", m_dir.path() + "/none");
        m_env = {m_dir.path() + "/Quietra/options.ini", QCoreApplication::applicationFilePath(), 200,
                 true};
    }
    std::unique_ptr<ZyrOptionsWindow> Make() {
        auto w = std::make_unique<ZyrOptionsWindow>(nullptr, &m_env, &m_engine);
        w->warn = [this](const QString& text) { m_warnings << text; };
        return w;
    }
    QTemporaryDir m_dir;
    Options::COptionsState::SEnvironment m_env;
    CFakeEngine m_engine;
    QStringList m_warnings;
};

}  // namespace

TEST_F(OptionsWindow, PrefixIsCleanedIntoTheExample) {
    auto w = Make();
    EXPECT_EQ(w->ExampleLabel()->text(), "-> <b>Dateiname_QUIETRA.tiff</b>");
    w->PrefixEdit()->setText("a/b:c");
    EXPECT_EQ(w->PrefixEdit()->text(), "a_b_c");
    EXPECT_EQ(w->ExampleLabel()->text(), "-> <b>a_b_c_Dateiname_QUIETRA.tiff</b>");
}

TEST_F(OptionsWindow, UncheckingTheSelectedSlotSelectsSlotZero) {
    auto w = Make();
    w->ExternalCheckBox(5)->click();
    EXPECT_EQ(w->SelectedExternal(), 5);
    EXPECT_FALSE(w->ExternalCheckBox(0)->isChecked());
    w->ExternalCheckBox(5)->click();  // unchecks it
    EXPECT_EQ(w->SelectedExternal(), 0);
    EXPECT_TRUE(w->ExternalCheckBox(0)->isChecked());
    EXPECT_FALSE(w->ExternalCheckBox(5)->isChecked());
    // Slots 1 to 3 cannot be renamed.
    for (int slot = 0; slot < Options::kEditorSlots; ++slot)
        EXPECT_EQ(w->RenameButton(slot)->isEnabled(), slot < 1 || slot > 3) << slot;
}

TEST_F(OptionsWindow, OwnProgramIsClearedWithOneWarning) {
    auto w = Make();
    w->ExternalPathEdit(2)->setText(QCoreApplication::applicationFilePath());
    EXPECT_EQ(w->ExternalPathEdit(2)->text(), "");
    EXPECT_EQ(m_warnings, QStringList{"Unzulässiger Export exe Pfad gefunden"});
    // Another program stays and is offered as the editor.
    w->ExternalPathEdit(2)->setText("/bin/sh");
    EXPECT_EQ(w->GetExternalEditorPath(2), "/bin/sh");
    EXPECT_EQ(m_warnings.size(), 1);
    w->ExternalPathEdit(3)->setText(m_dir.path());
    EXPECT_EQ(w->GetExternalEditorPath(3), "");  // a folder is no program
}

TEST_F(OptionsWindow, WithoutTranslationsOnlyEnglishGb) {
    auto w = Make();
    ASSERT_EQ(w->LanguageComboBox()->count(), 1);
    EXPECT_EQ(w->LanguageComboBox()->itemText(0), "English GB");
    EXPECT_EQ(w->LanguageComboBox()->itemData(0).toString(), "en_GB");
}

TEST_F(OptionsWindow, CancelUndoesARenameAndApplyWrites) {
    auto w = Make();
    int refreshes = 0;
    w->updateSendToTexts = [&] { ++refreshes; };
    w->askName = [](const QString&, QString* name) {
        *name = "Gimp";
        return true;
    };
    w->RenameButton(4)->click();
    EXPECT_EQ(w->ExternalCheckBox(4)->text(), "Gimp");
    w->cancelClicked();
    EXPECT_EQ(w->ExternalCheckBox(4)->text(), "---");
    EXPECT_EQ(refreshes, 2);

    w->show();
    EXPECT_EQ(w->Tabs()->currentIndex(), 0);
    EXPECT_FALSE(w->ApplyButton()->isEnabled());
    // As the user moves it: through the slider inside.
    QSlider* inner = w->JpegQualitySlider()->findChild<QSlider*>();
    ASSERT_NE(inner, nullptr);
    inner->setValue(70);
    ASSERT_EQ(w->JpegQualitySlider()->value(), 70);
    EXPECT_TRUE(w->ApplyButton()->isEnabled());
    w->SafeBoxCheckBox()->click();  // switched off while visible: warned
    EXPECT_EQ(m_warnings, QStringList{"Das Abschalten der Sicherheitsabfragen ist gefährlich."});
    w->RenameButton(4)->click();
    w->ApplyButton()->click();
    EXPECT_TRUE(w->WasApplied());
    EXPECT_FALSE(w->ApplyButton()->isEnabled());
    EXPECT_FALSE(w->State().SecurityQueriesShown());
    w->hide();
    QSettings s(m_env.filePath, QSettings::IniFormat);
    EXPECT_EQ(s.allKeys().size(), 66);
    EXPECT_EQ(s.value("external/editorname5").toString(), "Gimp");
    EXPECT_EQ(s.value("automatics/m_pAutoSafeBoxCheckBox").toString(), "false");
    EXPECT_NEAR(s.value("fileformat/m_pFFjpgQualitySlider").toString().toDouble(), 60.0 / 90.0, 1e-7);

    // A new window (the next start) shows the applied values.
    auto again = Make();
    EXPECT_EQ(again->JpegQualitySlider()->value(), 70);
    EXPECT_EQ(again->ExternalCheckBox(4)->text(), "Gimp");
    EXPECT_FALSE(again->SafeBoxCheckBox()->isChecked());
    EXPECT_FLOAT_EQ(m_engine.gamma, 2.2f);
    EXPECT_EQ(m_engine.level, 1);
    EXPECT_EQ(m_engine.undoSave, 1);
}

// Without an OpenCL device the box is off and disabled, the engine calculates on the CPU, and
// the stored choice is written back unchanged.
TEST_F(OptionsWindow, WithoutDeviceTheStoredChoiceIsKept) {
    m_env.openClUsable = false;
    auto w = Make();
    EXPECT_FALSE(w->OpenClCheckBox()->isEnabled());
    EXPECT_FALSE(w->OpenClCheckBox()->isChecked());
    EXPECT_EQ(m_engine.forceMode, MP_CALCMODE_CPU);
    w->applyClicked();
    EXPECT_EQ(QSettings(m_env.filePath, QSettings::IniFormat).value("OpenCL/activated").toInt(), 2);
}

TEST_F(OptionsWindow, DefaultFolders) {
    auto w = Make();
    EXPECT_EQ(w->GetDefaultPath(3), "");  // empty: the current folder
    w->FolderEdit(3)->setText(m_dir.path());
    EXPECT_EQ(w->GetDefaultPath(3), m_dir.path());
    w->FolderEdit(4)->setText(m_dir.path() + "/gone");
    EXPECT_EQ(w->GetDefaultPath(4), QDir::currentPath());
}

// The model reads its switches from its own copy, refreshed at start and on apply; the flags
// the model sets itself stay.
TEST_F(OptionsWindow, ApplyRefreshesTheModelsCopy) {
    SModelOptions before = Model::DefaultSettings().Options();
    before.previewMode = true;
    Model::DefaultSettings().SetOptions(before);
    auto w = Make();
    EXPECT_TRUE(Model::DefaultSettings().Options().multithreadCompression);
    QCheckBox* multithread = nullptr;
    for (QCheckBox* box : w->findChildren<QCheckBox*>())
        if (box->text() == "alle Prozessorkerne nutzen") multithread = box;
    ASSERT_NE(multithread, nullptr);
    multithread->click();
    EXPECT_TRUE(Model::DefaultSettings().Options().multithreadCompression);  // not applied yet
    w->applyClicked();
    EXPECT_FALSE(Model::DefaultSettings().Options().multithreadCompression);
    EXPECT_TRUE(Model::DefaultSettings().Options().previewMode);
}

// The online switches edit the record: a server and the usage consent applied are stored, and
// cancelling an unapplied change brings the stored values back.
TEST_F(OptionsWindow, OnlineSwitches) {
    auto w = Make();
    EXPECT_TRUE(w->OnlineServerEdit()->text().isEmpty());
    EXPECT_FALSE(w->UsageStatisticsCheckBox()->isChecked());
    w->OnlineServerEdit()->setText(" https://updates.example.org ");
    w->UsageStatisticsCheckBox()->setChecked(true);
    w->ApplyButton()->click();
    EXPECT_EQ(w->State().Current().onlineServer, "https://updates.example.org");
    EXPECT_TRUE(w->State().Current().usageStatistics);
    QSettings s(m_env.filePath, QSettings::IniFormat);
    EXPECT_EQ(s.value("online/server").toString(), "https://updates.example.org");
    w->UsageStatisticsCheckBox()->setChecked(false);
    w->cancelClicked();
    EXPECT_TRUE(w->UsageStatisticsCheckBox()->isChecked());
}
