// The window's small services: the clipboard copy of the shown result, the first fit of a
// result after a reset (never in batch mode) and the add-on import.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "MainWindowTestSupport.h"
#include "engine/core/EngineState.h"
#include "mainwindow/assets/AddonStore.h"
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
    const QString description = package.path() + "/herbst.zedorer";
    {
        QSettings d(description, QSettings::IniFormat);
        d.setValue("Addon/name", "Herbstlicht");
        d.setValue("Addon/family", 5);
        d.setValue("Addon/hash", Assets::kAddonIdentity);
        d.setValue("Addon/presets", "herbst");
    }
    {
        QSettings bad(package.path() + "/alt.zedorer", QSettings::IniFormat);
        bad.setValue("Addon/family", 4);
    }
    {
        ZyrMainWindow& w = f.Make();
        EXPECT_FALSE(w.IsAddonActive(0));
        f.prompts.openFiles = {description};
        w.Action("importAddonAct")->trigger();
        ASSERT_EQ(f.prompts.log.back().title, QString("Addon importiert"));
        EXPECT_FALSE(w.IsAddonActive(0));  // from the next start on
        w.importAddonClicked(package.path() + "/alt.zedorer");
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
