/*
 * Checks how file dialogs choose where to open. The picture dialog takes the first non-empty of
 * source, single and last folder, else the given pictures folder. Texture-database dialogs use the
 * presets folder whenever a single-folder option is set, otherwise the last folder, which may be
 * empty. A chosen file's folder is remembered only when no options folder is set.
 */
#include <gtest/gtest.h>

#include "mainwindow/assets/DialogFolders.h"

using namespace Assets;

namespace {

TEST(DialogFolders, PictureDialogStartsInTheFirstNamedFolder) {
    const struct {
        const char *source, *single, *last, *expected;
    } cases[] = {
        {"/plugin/in", "/single", "/last", "/plugin/in"},
        {"", "/single", "/last", "/single"},
        {"", "", "/last", "/last"},
        {"", "", "", "/home/u/Pictures"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageDialogStartFolder(c.source, c.single, c.last, "/home/u/Pictures"), c.expected) << c.expected;
}

TEST(DialogFolders, DatabaseDialogsUseThePresetsFolderWhenTheOptionsNameAFolder) {
    EXPECT_EQ(TextureDatabaseStartFolder("", "/last", "/presets"), "/last");
    EXPECT_EQ(TextureDatabaseStartFolder("/single", "/last", "/presets"), "/presets");
    EXPECT_EQ(TextureDatabaseStartFolder("", "", "/presets"), "");
}

TEST(DialogFolders, TheChosenFolderIsRememberedOnlyWithoutAnOptionsFolder) {
    EXPECT_EQ(FolderToRemember("/photos/2024/a.jpg", ""), "/photos/2024");
    EXPECT_EQ(FolderToRemember("/photos/2024/a.jpg", "/single"), "");
    EXPECT_EQ(FolderToRemember("", ""), "");
}

}  // namespace
