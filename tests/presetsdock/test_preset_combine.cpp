// The combination window offscreen over the shipped presets (read in place) and a temporary
// per-user folder: the start choice, the result chain, cancelling and keeping.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include "app/DialogBases.h"
#include "app/MainWindowServices.h"
#include "app/widgets/Editors.h"
#include "presets/catalogue/PresetCombineWindow.h"
#include "presets/catalogue/PresetsDock.h"
#include "views/ExposureLabel.h"
#include "tests/common/TestApp.h"

namespace {

// Each fixture calls this before making widgets, since Qt widgets need a QApplication.
QApplication& App() {
    return quietra_test::TestApplication("test_presetsdock");
}

// Builds a dock over the shipped presets and an empty temporary user folder. Its hooks record each
// name prompt in asked, answer with answer, draw grey thumbnails and collect usage counters. The
// combine window reads its presets from this dock.
class CombineWindowTest : public ::testing::Test {
protected:
    CombineWindowTest() {
        App();
        ZyrPresetsDockWidget::SSetup setup;
        setup.systemFolder = QStringLiteral(QUIETRA_SOURCE_DIR) + "/app/settings/";
        setup.userFolder = dir.path() + '/';
        ZyrPresetsDockWidget::SHooks hooks;
        // Each prompt is recorded as "title|label|proposed text". A null answer means the user
        // cancelled; otherwise the answer replaces the text.
        hooks.askText = [this](QWidget*, const QString& title, const QString& label, QString& text) {
            asked << title + "|" + label + "|" + text;
            if (answer.isNull()) return false;
            text = answer;
            return true;
        };
        // Thumbnails are drawn at once at the requested size, and each call is counted, so tests
        // can tell how many renders happened.
        hooks.renderThumbnail = [this](const CPostProcessing&, QSize size) -> std::optional<QPixmap> {
            ++thumbnails;
            QPixmap pm(size);
            pm.fill(Qt::darkGray);
            return pm;
        };
        hooks.countUsage = [this](const char* c) { counts << QString::fromLatin1(c); };
        dock = std::make_unique<ZyrPresetsDockWidget>("Voreinstellungen", nullptr, setup, hooks);
        window = std::make_unique<ZyrPresetCombineWindow>(nullptr, dock.get());
    }
    // Hidden files are listed too, so a leftover temporary file would also make a check fail.
    QStringList UserFiles() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    // Clears every highlight before marking one tile. The window opens with the highlighted tile
    // as its first choice.
    void Select(int tile) {
        dock->resetLabelHighlights();
        dock->GetPresetAt(tile)->SetHighlighted(true);
    }

    QTemporaryDir dir;
    QStringList asked, counts;
    QString answer;
    int thumbnails = 0;
    // Members are destroyed in reverse order. The window goes before the dock it points to, and
    // both go before the temporary folder.
    std::unique_ptr<ZyrPresetsDockWidget> dock;
    std::unique_ptr<ZyrPresetCombineWindow> window;
};

// Combo A starts on the highlighted tile and combo B on tile 0. The result is named "A + B" from
// the translated names, has category "user", and holds A's operators and then B's.
TEST_F(CombineWindowTest, OpensOnTheSelectedPresetAndTheFirstWithTheResultAtOnce) {
    ASSERT_GE(dock->PresetCount(), 3);
    const CPostProcessing& x = dock->GetPresetAt(2)->Chain();
    const CPostProcessing& first = dock->GetPresetAt(0)->Chain();
    ASSERT_FALSE(x.Operators().empty());
    Select(2);
    window->show();
    EXPECT_EQ(window->ComboA()->currentText(), dock->GetPresetAt(2)->Title());
    EXPECT_EQ(window->ComboA()->currentData().toInt(), 2);
    EXPECT_EQ(window->ComboB()->currentData().toInt(), 0);
    EXPECT_EQ(window->ComboA()->count(), dock->PresetCount());
    const CPostProcessing& result = window->ResultTile()->Chain();
    EXPECT_EQ(result.DisplayName(), x.GetTranslatedName() + " + " + first.GetTranslatedName());
    EXPECT_EQ(result.Category().toStdString(), "user");
    // A's entries in A's order, then B's.
    ASSERT_EQ(result.Operators().size(), x.Operators().size() + first.Operators().size());
    for (size_t i = 0; i < x.Operators().size(); ++i) EXPECT_EQ(result.Operators()[i].kernel, x.Operators()[i].kernel);
    for (size_t i = 0; i < first.Operators().size(); ++i)
        EXPECT_EQ(result.Operators()[x.Operators().size() + i].kernel, first.Operators()[i].kernel);
    // Three renders in total since the fixture was built: A, B and the result, all made when the
    // window opens.
    EXPECT_EQ(thumbnails, 3);  // A, B and the result, made at once
    EXPECT_EQ(window->ResultTile()->ThumbnailLabel()->size(), QSize(504, 320));
    // Nothing written while choosing.
    EXPECT_TRUE(UserFiles().isEmpty()) << UserFiles().join(',').toStdString();
    window->CancelButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(UserFiles().isEmpty());
}

// Changing combo B alone rebuilds the result with no confirm. Combining a preset with itself
// doubles its operators and gives the name "X + X".
TEST_F(CombineWindowTest, PresetWithItselfDoublesTheChain) {
    Select(4);
    window->show();
    window->ComboB()->setCurrentIndex(4);
    const CPostProcessing& x = dock->GetPresetAt(4)->Chain();
    const CPostProcessing& result = window->ResultTile()->Chain();
    EXPECT_EQ(result.Operators().size(), 2 * x.Operators().size());
    EXPECT_EQ(result.DisplayName(), x.GetTranslatedName() + " + " + x.GetTranslatedName());
    window->reject();
}

// answer stays null, so the name prompt reports cancel. The window stays open, and closing it
// still writes nothing.
TEST_F(CombineWindowTest, CancelledNameKeepsTheWindowOpenAndWritesNothing) {
    Select(1);
    window->show();
    window->ConfirmButton()->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(UserFiles().isEmpty());
    window->close();
    EXPECT_TRUE(UserFiles().isEmpty());
}

// The prompt proposes the joined name. The folder starts empty, so the preset is saved as number
// 000000. Its tile is appended at index before, with category "user", the current time and the
// "m_iPresetCreated" counter.
TEST_F(CombineWindowTest, KombinierenKeepsOneNewUserPresetWithItsTileAndTheCurrentTime) {
    const int before = dock->PresetCount();
    Select(1);
    window->show();
    const QString joined = window->ResultTile()->Chain().DisplayName();
    const size_t operators = window->ResultTile()->Chain().Operators().size();
    answer = "Mein Mix";
    window->ConfirmButton()->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], "Voreinstellungen kombinieren|Vergeben sie einen Namen:|" + joined);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(UserFiles(), QStringList{"quietrapp_vu_000000.ini"});
    ASSERT_EQ(dock->PresetCount(), before + 1);
    const CPostProcessing& kept = dock->GetPresetAt(before)->Chain();
    EXPECT_EQ(kept.DisplayName().toStdString(), "Mein Mix");
    EXPECT_EQ(kept.Category().toStdString(), "user");
    EXPECT_EQ(kept.Operators().size(), operators);
    EXPECT_GT(kept.TimeStamp(), 1700000000u);
    EXPECT_TRUE(dock->GetPresetAt(before)->m_bUserPreset);
    EXPECT_TRUE(counts.contains("m_iPresetCreated"));

    // A second opening starts unsaved again; closing it leaves the kept file alone.
    window->show();
    window->reject();
    EXPECT_EQ(UserFiles(), QStringList{"quietrapp_vu_000000.ini"});
}

// The dock's menu has three entries. Each one emits its own signal once, and the combine entry
// also records its usage counter.
TEST_F(CombineWindowTest, DockMenuOffersTheThreeEntries) {
    QSignalSpy combine(dock.get(), &ZyrPresetsDockWidget::combineClicked);
    QSignalSpy browser(dock.get(), &ZyrPresetsDockWidget::presetBrowserClicked);
    QSignalSpy gallery(dock.get(), &ZyrPresetsDockWidget::galleryClicked);
    ASSERT_NE(dock->MoreButton()->menu(), nullptr);
    const auto actions = dock->MoreButton()->menu()->actions();
    ASSERT_EQ(actions.size(), 3);
    for (QAction* a : actions) a->trigger();
    EXPECT_EQ(combine.count(), 1);
    EXPECT_EQ(browser.count(), 1);
    EXPECT_EQ(gallery.count(), 1);
    EXPECT_TRUE(counts.contains("m_iPresetCombinerOpened"));
    EXPECT_TRUE(dock->ImportButton()->isEnabled());
    EXPECT_TRUE(dock->ExportButton()->isEnabled());
}

// The window's help goes through the information dock: opened, the dock shows the page's help
// and the help area the dock's text; closed in any way, the dock has its earlier text again.
TEST_F(CombineWindowTest, InformationDockKeepsItsTextAcrossTheWindow) {
    // Keeps the information text in a member, so the test can see the window change it and then
    // restore it.
    struct SServices : IMainWindowServices {
        QString text = "<p>Belichtungsreihe</p>";
        QRect WindowRect() const override { return {0, 0, 800, 600}; }
        bool InfoToggleChecked() const override { return true; }
        bool InfoToggleEnabled() const override { return true; }
        void ShowInfoClickedExternal(bool) override {}
        void RestoreInfoToggle(bool) override {}
        QString InfoText() const override { return text; }
        void SetInfoText(const QString& html) override { text = html; }
        void HideInfoDock() override {}
        QString HomepageUrl() const override { return {}; }
    } services;
    // The services are installed globally here and reset to null at the end, so later tests never
    // reach this local object.
    SetMainWindowServices(&services);
    const QString help = ZyrPresetCombineWindow::tr("ZyrPresetCombineWindow Addition");
    // Cancel is run first and then confirm, and both paths must bring the earlier text back.
    for (const bool confirm : {false, true}) {
        Select(1);
        answer = confirm ? QStringLiteral("Mix") : QString();
        window->show();
        EXPECT_EQ(services.text, help);
        EXPECT_TRUE(window->HelpText()->toPlainText().contains(QTextDocumentFragment::fromHtml(help).toPlainText()));
        if (confirm)
            window->ConfirmButton()->click();
        else
            window->reject();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(services.text, "<p>Belichtungsreihe</p>") << confirm;
    }
    SetMainWindowServices(nullptr);
}

}  // namespace
