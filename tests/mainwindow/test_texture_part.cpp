// The window's texture commands: a user texture made from a picture after the three questions
// (as a worker job), the texture set saved to and loaded from a database, the dialogs' folders.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <vector>

#include "MainWindowTestSupport.h"
#include "engine/core/EngineState.h"
#include "mainwindow/TexturePart.h"
#include "mainwindow/assets/TextureCreation.h"
#include "mainwindow/assets/TextureDatabase.h"
#include "mainwindow/assets/UserTextures.h"
#include "mainwindow/output/DialogMemory.h"
#include "app/widgets/Editors.h"
#include "presets/options/OptionsWindow.h"
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

namespace {

std::vector<uint8_t> SlotBytes(int slot) {
    const auto* d = reinterpret_cast<const uint8_t*>(MP_GetTextureData(slot));
    if (!d) return {};
    return std::vector<uint8_t>(
        d, d + size_t(MP_GetTextureWidth(slot)) * MP_GetTextureHeight(slot) * MP_GetTextureBytesPerPixel(slot));
}

QStringList AskedTitles(const CScriptedPrompts& prompts) {
    QStringList titles;
    for (const auto& p : prompts.log)
        if (p.kind == "ask") titles << p.title;
    return titles;
}

struct TextureFixture : SWindowFixture {
    TextureFixture() {
        window_ = &Make();
        picture = WriteNoisyPicture(home.path(), "p.png", 97, 61, 3000.0, 7);
        MP_UI_FreeAllTextures();
    }
    ~TextureFixture() { MP_UI_FreeAllTextures(); }
    CTexturePart& Part() { return window_->Textures(); }
    QString UserFile(int n) const { return HomePath() + "textures/" + Assets::UserTextureFileName(n); }
    // Starts a job and waits for its result.
    int Finish(const std::function<int(CTexturePart::Done)>& start) {
        int result = 12345;
        const int started = start([&result](int r) { result = r; });
        if (started != 0) return started;
        EXPECT_TRUE(WaitIdle(*window_));
        return result;
    }
    ZyrMainWindow* window_ = nullptr;
    QString picture;
};

TEST(TexturePart, QuestionsThenAJobThatFillsTheSlot) {
    TextureFixture f;
    // "Symmetrie", then "nicht angleichen"; no structure question for the mirror blend.
    f.prompts.answers = {2, 1};
    const int result = f.Finish([&](CTexturePart::Done d) { return f.Part().CreateTextureFromImage(f.picture, 807, d); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(AskedTitles(f.prompts), QStringList({"Automatischer Kantenangleich", "Helligkeitsangleich"}));
    ASSERT_GE(f.prompts.log.size(), 2u);
    EXPECT_EQ(f.prompts.log[0].buttons,
              QStringList({"StencilCopy", "Radial", "Symmetrie", "Kein Kantenangleich", "Abbrechen"}));
    EXPECT_EQ(f.prompts.log[1].buttons, QStringList({"Helligkeit angleichen", "nicht angleichen", "Abbrechen"}));
    EXPECT_TRUE(f.Part().TextureSlotFileExists(807));
    EXPECT_EQ(QFileInfo(f.UserFile(7)).size(), Assets::kUserTextureBytes);
    EXPECT_EQ(MP_GetTextureWidth(807), 512);
    EXPECT_EQ(MP_GetTextureBytesPerPixel(807), 3);
    EXPECT_NE(MP_GetTextureData(807), nullptr);

    // The stencil method asks for the structure size; "Abbrechen" there stops before any work.
    f.prompts.log.clear();
    f.prompts.answers = {0, 3};
    EXPECT_EQ(f.Part().CreateTextureFromImage(f.picture, 808, {}), Assets::kTextureCreationCancelled);
    EXPECT_EQ(AskedTitles(f.prompts), QStringList({"Automatischer Kantenangleich", "Strukturgröße"}));
    EXPECT_FALSE(f.Part().TextureSlotFileExists(808));
    // The questions come in their own look: no parent, "Abbrechen" (the last button) as the red
    // reject button, the wide-button style sheet with the style's colours filled in.
    ASSERT_GE(f.prompts.styles.size(), 4u);
    const size_t first = f.prompts.styles.size() - 2;
    const int cancel[] = {4, 3};
    for (size_t i = 0; i < 2; ++i) {
        const IPrompts::SBoxStyle& style = f.prompts.styles[first + i];
        EXPECT_TRUE(style.withoutParent);
        EXPECT_EQ(style.cancelButton, cancel[i]);
        EXPECT_EQ(f.prompts.log[i].buttons.value(cancel[i]), "Abbrechen");
        EXPECT_TRUE(style.styleSheet.contains("min-width:190px; min-height: 30px;"));
        EXPECT_FALSE(style.styleSheet.contains("STYLE_")) << style.styleSheet.toStdString();
    }
    EXPECT_FALSE(f.window_->IsBusy());
    // No picture given and none chosen in "Bild einladen": nothing asked.
    f.prompts.log.clear();
    EXPECT_EQ(f.Part().CreateTextureFromImage(QString(), 808, {}), -8);
    ASSERT_EQ(f.prompts.log.size(), 1u);
    EXPECT_EQ(f.prompts.log[0].kind, "open");
    EXPECT_EQ(f.prompts.log[0].title, "Bild einladen");
}

TEST(TexturePart, SetSurvivesSaveResetAndLoad) {
    TextureFixture f;
    f.prompts.answers = {3, 1};  // "Kein Kantenangleich", "nicht angleichen"
    ASSERT_EQ(f.Finish([&](CTexturePart::Done d) { return f.Part().CreateTextureFromImage(f.picture, 800, d); }), 0);
    const std::vector<uint8_t> before = SlotBytes(800);
    ASSERT_EQ(before.size(), 512u * 512 * 3);

    const QString database = f.home.path() + "/set";
    ASSERT_EQ(f.Finish([&](CTexturePart::Done d) { return f.Part().SaveTextureDatabase(database, d); }), 0);
    EXPECT_EQ(QFileInfo(database + ".tdb").size(), 68 + Assets::kTextureTileBytes);

    f.Part().ResetUserTextures();
    EXPECT_FALSE(f.Part().TextureSlotFileExists(800));
    const std::vector<uint8_t> reset = SlotBytes(800);
    EXPECT_TRUE(std::all_of(reset.begin(), reset.end(), [](uint8_t b) { return b == 0; }));

    ASSERT_EQ(f.Finish([&](CTexturePart::Done d) { return f.Part().LoadTextureDatabase(database + ".tdb", d); }), 0);
    EXPECT_TRUE(f.Part().TextureSlotFileExists(800));
    const std::vector<uint8_t> after = SlotBytes(800);
    ASSERT_EQ(after.size(), before.size());
    // The set went through 8 bits (byte x 257 back); the halved slot differs by at most 1.
    int worst = 0;
    for (size_t i = 0; i < after.size(); ++i) worst = std::max(worst, std::abs(int(after[i]) - int(before[i])));
    EXPECT_LE(worst, 1);

    // A broken database is refused with a message; the set stays.
    const QByteArray kept = [&] { QFile file(f.UserFile(0)); return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(); }();
    QFile broken(f.home.path() + "/broken.tdb");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("\x41\x00\x00\x00\x01", 5);  // count 65
    broken.close();
    f.prompts.log.clear();
    EXPECT_EQ(f.Finish([&](CTexturePart::Done d) { return f.Part().LoadTextureDatabase(broken.fileName(), d); }), -1);
    ASSERT_EQ(f.prompts.log.size(), 1u);
    EXPECT_EQ(f.prompts.log[0].kind, "tell");
    EXPECT_EQ(f.prompts.log[0].title, "Texturdatenbank einladen");
    QFile same(f.UserFile(0));
    ASSERT_TRUE(same.open(QIODevice::ReadOnly));
    EXPECT_TRUE(same.readAll() == kept);
    EXPECT_NE(MP_GetTextureData(800), nullptr);

    // Freed (project reset, batch window), the textures come back with the next load, once per
    // cycle: the grain slots 900..917 and the user texture in slot 800.
    f.Part().FreeAllTextures();
    EXPECT_FALSE(f.Part().TexturesLoaded());
    EXPECT_EQ(MP_GetTextureData(900), nullptr);
    EXPECT_EQ(MP_GetTextureData(800), nullptr);
    ASSERT_TRUE(f.Part().LoadAllTextures({}));  // no add-on: the grain slots
    EXPECT_FALSE(f.Part().LoadAllTextures({})) << "one job per cycle";
    ASSERT_TRUE(WaitIdle(*f.window_));
    EXPECT_TRUE(f.Part().TexturesLoaded());
    for (int slot = 900; slot < 918; ++slot) EXPECT_NE(MP_GetTextureData(slot), nullptr) << slot;
    EXPECT_NE(MP_GetTextureData(800), nullptr);
    EXPECT_FALSE(f.Part().LoadAllTextures({}));
}

// Leaving the batch window releases the textures through the window (the cycle's flag goes
// down), and the next picture load fills them again.
TEST(TexturePart, BatchWindowReleasesThroughTheWindow) {
    TextureFixture f;
    f.Part().FreeAllTextures();
    ASSERT_TRUE(f.Part().LoadAllTextures({}));
    ASSERT_TRUE(WaitIdle(*f.window_));
    ASSERT_NE(MP_GetTextureData(900), nullptr);
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    f.window_->Action("batchProcessingAct")->trigger();
    EXPECT_FALSE(f.Part().TexturesLoaded());
    EXPECT_EQ(MP_GetTextureData(900), nullptr);
    f.window_->loadImage(f.picture, true);
    ASSERT_TRUE(WaitIdle(*f.window_));
    EXPECT_TRUE(f.Part().TexturesLoaded());
    for (int slot = 900; slot < 918; ++slot) EXPECT_NE(MP_GetTextureData(slot), nullptr) << slot;
}

TEST(TexturePart, DatabaseDialogsStartInTheRememberedFolder) {
    TextureFixture f;
    // Nothing remembered: "/" and the default name; a cancelled dialog stores nothing.
    EXPECT_EQ(f.Part().SaveTextureDatabase(QString(), {}), -8);
    ASSERT_EQ(f.prompts.log.size(), 1u);
    EXPECT_EQ(f.prompts.log[0].kind, "save");
    EXPECT_EQ(f.prompts.log[0].title, "Texturdatenbank speichern");
    EXPECT_EQ(f.prompts.log[0].folder, "/My Texturdatabase");
    EXPECT_EQ(f.prompts.log[0].filter, "Texture Database (*.tdb)");
    // A chosen file's folder is remembered and proposed next time.
    const QString chosen = f.home.path() + "/sets/a.tdb";
    f.prompts.openFiles = {chosen};
    EXPECT_EQ(f.Part().AskTextureDatabaseOpenPath(), chosen);
    EXPECT_EQ(Output::GetLastSaveFormatValue(f.HomePath(), "lastDialogPath"), f.home.path() + "/sets");
    f.prompts.log.clear();
    f.Part().AskTextureDatabaseSavePath();
    ASSERT_EQ(f.prompts.log.size(), 1u);
    EXPECT_EQ(f.prompts.log[0].folder, f.home.path() + "/sets/My Texturdatabase");

    // With the options' single-image folder named, the picture dialog starts there and the
    // database dialogs in the options' presets folder.
    auto* options = dynamic_cast<ZyrOptionsWindow*>(f.window_->Parts().optionsWindow);
    ASSERT_NE(options, nullptr);
    QTemporaryDir folders;
    const QString single = folders.path() + "/single", presets = folders.path() + "/presets";
    for (const QString& d : {single, presets}) ASSERT_TRUE(QDir().mkpath(d));
    options->FolderEdit(2)->setText(single);
    options->FolderEdit(4)->setText(presets);
    f.prompts.log.clear();
    f.Part().SelectImageFile();
    f.Part().AskTextureDatabaseOpenPath();
    ASSERT_EQ(f.prompts.log.size(), 2u);
    EXPECT_EQ(f.prompts.log[0].title, "Bild einladen");
    EXPECT_EQ(f.prompts.log[0].folder, single);
    EXPECT_EQ(f.prompts.log[1].folder, presets);
    options->FolderEdit(2)->setText(QString());
    options->FolderEdit(4)->setText(QString());
}

}  // namespace
