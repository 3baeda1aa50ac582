// The style, font-size and font entries: stylecode.ini takes the choice, the window is drawn in
// the new style at once, and the custom entry goes through the style window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "MainWindowTestSupport.h"
#include "app/Style.h"
#include "docks/postprocessing/ExportArea.h"
#include "mainwindow/StartArgumentsPart.h"
#include "presets/pickers/StyleSelectWindow.h"

TEST(StyleChoice, EntriesAreStoredAndRedrawTheWindow) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    const QString before = w.styleSheet();
    w.Action("styleSheetActs[3]")->trigger();  // "StyleSheet 4": code 3, colour 0xBFBFBF, square
    SStyleSettings s = CStyle::ReadFolderSettings(f.HomePath());
    EXPECT_EQ(s.code, 3);
    EXPECT_EQ(s.color, 0xBFBFBF);
    EXPECT_FALSE(s.border);
    EXPECT_NE(w.styleSheet(), before);
    EXPECT_EQ(ActiveStyle().Settings().code, 3);
    EXPECT_TRUE(w.Action("styleSheetActs[3]")->isChecked());
    EXPECT_FALSE(w.Action("styleSheetActs[0]")->isChecked());

    w.Action("fontSizeActs[4]")->trigger();
    s = CStyle::ReadFolderSettings(f.HomePath());
    EXPECT_EQ(s.fontSize, 4);
    EXPECT_EQ(s.code, 3);
    EXPECT_TRUE(w.Action("fontSizeActs[4]")->isChecked());
    EXPECT_FALSE(w.Action("fontSizeActs[2]")->isChecked());

    // Choosing the checked entry again keeps it checked and changes nothing.
    w.Action("fontSizeActs[4]")->trigger();
    EXPECT_TRUE(w.Action("fontSizeActs[4]")->isChecked());
    EXPECT_TRUE(w.UnbuiltCalls().filter("styleSheetActClicked").isEmpty());
}

// The custom entry: discarding leaves the code; applying a changed colour makes it custom (99)
// with the window's colour and flag.
TEST(StyleChoice, CustomEntryUsesTheStyleWindow) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    auto* styleWindow = dynamic_cast<ZyrStyleSelectWindow*>(w.Parts().styleSelectWindow);
    ASSERT_NE(styleWindow, nullptr);
    w.Action("styleSheetActs[1]")->trigger();  // code 1, colour 0x67675F, square
    QTimer::singleShot(0, styleWindow, [&] {
        styleWindow->RoundedBox()->click();
        styleWindow->DiscardButton()->click();
    });
    w.Action("styleSheetActs[7]")->trigger();
    EXPECT_EQ(CStyle::ReadFolderSettings(f.HomePath()).code, 1);
    EXPECT_TRUE(w.Action("styleSheetActs[1]")->isChecked());

    const QString before = w.styleSheet();
    QTimer::singleShot(0, styleWindow, [&] {
        styleWindow->styleColorSelected(0.05f, 0.2f);
        styleWindow->RoundedBox()->click();
        styleWindow->ApplyButton()->click();
    });
    w.Action("styleSheetActs[7]")->trigger();
    const SStyleSettings s = CStyle::ReadFolderSettings(f.HomePath());
    EXPECT_EQ(s.code, 99);
    EXPECT_EQ(s.color, styleWindow->StyleColor());
    EXPECT_TRUE(s.border);
    EXPECT_TRUE(w.Action("styleSheetActs[7]")->isChecked());
    EXPECT_FALSE(w.Action("styleSheetActs[1]")->isChecked());
    EXPECT_NE(w.styleSheet(), before);
}

// The interface reset goes back to "StyleSheet 3" and step 2 without any "not available" box.
TEST(StyleChoice, InterfaceResetChoosesTheDefaults) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.Action("styleSheetActs[5]")->trigger();
    w.Action("fontSizeActs[0]")->trigger();
    f.prompts.answers = {0};  // "Ja", should the confirmation be asked
    w.resetInterfaceSettings();
    const SStyleSettings s = CStyle::ReadFolderSettings(f.HomePath());
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.fontSize, 2);
    EXPECT_TRUE(w.UnbuiltCalls().isEmpty()) << w.UnbuiltCalls().join(", ").toStdString();
    for (const auto& entry : f.prompts.log) EXPECT_NE(entry.title, "Hinweis");
}

// Another style redraws the post-processing dock's export buttons in it: green and red over the
// new style's colours.
TEST(StyleChoice, ExportButtonsFollowTheStyle) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    CExportArea* area = w.StartArgumentsPart().ExportArea();
    ASSERT_NE(area, nullptr);
    const QString green = area->PhotoshopButton()->styleSheet(), red = area->CancelButton()->styleSheet();
    w.Action("styleSheetActs[5]")->trigger();
    ASSERT_EQ(ActiveStyle().Settings().code, 5);
    QPushButton expected;
    ActiveStyle().SetGreenButtonStyle(&expected);
    EXPECT_NE(expected.styleSheet(), green);
    for (QPushButton* b : {area->LightroomButton(), area->PhotoshopButton(), area->PhotoshopElementsButton()})
        EXPECT_EQ(b->styleSheet(), expected.styleSheet());
    ActiveStyle().SetRedButtonStyle(&expected);
    EXPECT_NE(expected.styleSheet(), red);
    EXPECT_EQ(area->CancelButton()->styleSheet(), expected.styleSheet());
}
