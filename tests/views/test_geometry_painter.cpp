// The geometry painter dialog offscreen: results of Show, the bars' enabled states, the display
// strength menu, the keyboard moves and their blocking, the slider spacing, the picker writes of
// finished changes and the label keeping its view when it cannot draw a new one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <vector>

#include "app/Shortcuts.h"
#include "app/widgets/ZyrSlider.h"
#include "GeometryTestPicker.h"
#include "views/GeometryPainter.h"
#include "ViewsTestSupport.h"

namespace {

// Image source the tests can change: a 97 × 61 picture of three 16-bit channels, all at 30000,
// whose width, height and busy flag can be edited to produce the cases where the label keeps its
// old view.
class CPictures : public IGeometryImageSource {
public:
    int width = 97, height = 61;
    bool busy = false;
    // The buffer is sized once for 97 × 61; changing width later does not resize it.
    std::vector<uint16_t> pixels = std::vector<uint16_t>(size_t(97 * 61 * 3), 30000);
    // Hands out a pointer into the vector, so the picture is usable only while this object lives
    // and the vector is not resized.
    SGeometryPicture CurrentPicture() const override { return {pixels.data(), width, height, busy}; }
};

class GeometryPainter : public ::testing::Test {
protected:
    // Members are built in declaration order, so the application exists before the dialog, and
    // pictures and picker are built before the dialog and destroyed after it.
    QApplication* app = ViewsApplication();
    CPictures pictures;
    CGeometryTestPicker picker;
    CGeometryPainter dialog{&pictures, nullptr, QSize(900, 600)};
    CGeometrySlots& Sets() { return dialog.Label()->Sets(); }
    QPushButton* Button(CGePaBottomControls::EButton b) { return dialog.Bottom()->Button(b); }
    // Runs Show with the given action once the dialog is up.
    bool ShowAnd(std::function<void()> action) {
        // Show blocks in its own event loop until the dialog closes, so the action is queued on a
        // zero timer and runs inside that loop; ShowAnd returns what Show returns.
        QTimer::singleShot(0, &dialog, action);
        return dialog.Show(&picker, QStringLiteral("Vignette"));
    }
};

TEST_F(GeometryPainter, ShowResults) {
    testing::internal::CaptureStdout();
    // Without a picker, Show returns false at once and prints its result line to stdout.
    EXPECT_FALSE(dialog.Show(nullptr, QStringLiteral("x")));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CGeometryPainter::Show() -> Return value: 0"),
              std::string::npos);
    // Finish and reject both make Show return true; of the three, only CloseControlled returns
    // false, and the dialog ends hidden.
    EXPECT_TRUE(ShowAnd([this] { Button(CGePaBottomControls::eFinish)->click(); }));
    EXPECT_EQ(dialog.TitleLabel()->text(), QStringLiteral("Vignette"));
    EXPECT_TRUE(ShowAnd([this] { dialog.reject(); }));  // close button or Escape
    EXPECT_FALSE(ShowAnd([this] { dialog.CloseControlled(); }));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(GeometryPainter, ShowLoadsTheSlotsFromThePicker) {
    // Slot 1 covers floats 8..15: direction 2.0 makes it subtractive, and offset 6 is its centerX;
    // the test expects it to be the only active set.
    picker.values[8] = 2.0f;  // slot 1 subtractive
    picker.values[8 + 6] = 0.3f;
    EXPECT_TRUE(ShowAnd([this] {
        // These checks run inside Show, after the slots were loaded from the picker.
        EXPECT_EQ(Sets().CountActive(), 1);
        EXPECT_EQ(Sets().Slot(1).Values().direction, 2);
        dialog.accept();
    }));
}

TEST_F(GeometryPainter, BottomBarEnabledStatesAndSliders) {
    using B = CGePaBottomControls;
    struct Row {
        const char* name;
        std::function<void()> setup;
        std::vector<B::EButton> enabled;
        bool sliders;
    };
    // The three display buttons and Finish are enabled in every row.
    const std::vector<B::EButton> always = {B::eShowNone, B::eShowSingle, B::eShowAll, B::eFinish};
    auto with = [&](std::vector<B::EButton> more) {
        more.insert(more.end(), always.begin(), always.end());
        return more;
    };
    const Row rows[] = {
        {"empty", [] {}, with({B::eAddPos, B::eAddNeg}), false},
        {"one selected", [this] { Sets().AddGeometry(true); },
         with({B::eReset, B::eInvertAll, B::eAddPos, B::eAddNeg, B::eInvert, B::eDelete, B::eDuplicate}), true},
        {"two, none selected",
         [this] {
             Sets().AddGeometry(true);
             Sets().AddGeometry(false);
             Sets().DeselectAll();
         },
         with({B::eReset, B::eInvertAll, B::eAddPos, B::eAddNeg, B::eNext, B::ePrevious}), false},
        {"full, selected",
         [this] {
             while (Sets().HasEmptySlot()) Sets().AddGeometry(true);
         },
         with({B::eReset, B::eInvertAll, B::eInvert, B::eDelete, B::eNext, B::ePrevious}), true},
    };
    for (const Row& row : rows) {
        // All rows share one dialog, so every slot is reset before each setup, and OnUpdate then
        // refreshes the bars from the new slots.
        for (int i = 0; i < kGeometrySlots; ++i) Sets().Slot(i).Reset();
        row.setup();
        dialog.OnUpdate();
        for (int b = 0; b < B::eButtonCount; ++b) {
            // Every button not listed for a row must be disabled, so each row fixes the full
            // enabled state of the bar.
            const bool expected = std::find(row.enabled.begin(), row.enabled.end(), B::EButton(b)) != row.enabled.end();
            EXPECT_EQ(Button(B::EButton(b))->isEnabled(), expected) << row.name << " button " << b;
        }
        // The shape and strength sliders are on only in the rows with a selected set.
        EXPECT_EQ(dialog.Top()->Shape()->isEnabled(), row.sliders) << row.name;
        EXPECT_EQ(dialog.Top()->Strength()->isEnabled(), row.sliders) << row.name;
    }
}

TEST_F(GeometryPainter, StrengthMenuOnlyOnACheckedDisplayButton) {
    dialog.show();
    QPushButton* all = Button(CGePaBottomControls::eShowAll);
    QContextMenuEvent unchecked(QContextMenuEvent::Mouse, QPoint(5, 5), all->mapToGlobal(QPoint(5, 5)));
    // A context menu on the display button does nothing while the button is unchecked.
    QApplication::sendEvent(all, &unchecked);
    EXPECT_FALSE(dialog.Bottom()->StrengthMenu()->isVisible());
    // Clicking Show All checks it and sets display mode 2; the same event now opens the strength
    // menu.
    all->click();
    EXPECT_EQ(dialog.Bottom()->DisplayMode(), 2);
    QContextMenuEvent checked(QContextMenuEvent::Mouse, QPoint(5, 5), all->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(all, &checked);
    QMenu* menu = dialog.Bottom()->StrengthMenu();
    ASSERT_TRUE(menu->isVisible());
    const auto actions = menu->actions();
    // Three strengths, with the middle one checked by default; triggering the first sets the
    // display strength to 0.7.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_FALSE(actions[0]->isChecked());
    EXPECT_TRUE(actions[1]->isChecked());  // "normal", 0.5
    EXPECT_FALSE(actions[2]->isChecked());
    actions[0]->trigger();
    EXPECT_FLOAT_EQ(dialog.Bottom()->DisplayStrength(), 0.7f);
    // The menu is hidden so it does not stay open; Show None then sets the mode back to 0.
    menu->hide();
    Button(CGePaBottomControls::eShowNone)->click();
    EXPECT_EQ(dialog.Bottom()->DisplayMode(), 0);
}

TEST_F(GeometryPainter, ShiftArrowMovesFivePixelsOnlyWithThePointerInside) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shortcuts.ini"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file binds only plain arrow keys; the test expects the Shift and Ctrl variants to be
    // built from them, as MoveShortcut(4) and MoveShortcut(8).
    out.write("[GeometryPainter]\ndeleteSelected=Del\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\n"
              "moveUp=Qt::Key_Up\nmoveDown=Qt::Key_Down\n");
    out.close();
    CShortcutRegistry registry(file);
    dialog.CreateShortcuts(registry);
    QShortcut* shiftLeft = dialog.MoveShortcut(4);
    ASSERT_NE(shiftLeft, nullptr);
    EXPECT_EQ(shiftLeft->key(), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(dialog.MoveShortcut(8)->key(), QKeySequence(Qt::CTRL | Qt::Key_Left));
    dialog.show();
    Sets().AddGeometry(true);
    dialog.OnUpdate();
    const QPoint start = Sets().Slot(0).GetCenter();
    // Emitting activated directly runs the connected slot; with the pointer outside the label, the
    // move is blocked.
    emit shiftLeft->activated();  // pointer outside: blocked
    EXPECT_EQ(Sets().Slot(0).GetCenter(), start);
    dialog.SetPointerInside(true);
    // Pointer inside: Shift+Left moves the selected set 5 pixels left.
    emit shiftLeft->activated();
    EXPECT_EQ(Sets().Slot(0).GetCenter(), start - QPoint(5, 0));
    EXPECT_EQ(picker.emitted, 0);  // no picker before Show
    Sets().Slot(0).SetState(eGeoMoving);  // not while dragged
    emit shiftLeft->activated();
    EXPECT_EQ(Sets().Slot(0).GetCenter(), start - QPoint(5, 0));
    dialog.SetPointerInside(false);
    // Back in the selected state but with the pointer outside, the move stays blocked.
    Sets().Slot(0).SetState(eGeoSelected);
    emit shiftLeft->activated();
    EXPECT_EQ(Sets().Slot(0).GetCenter(), start - QPoint(5, 0));
}

TEST(GeometryPainterLayout, SliderSpacing) {
    ViewsApplication();
    // The expected spacings equal width × 0.026 rounded (1536 × 0.026 = 39.936, 800 × 0.026 =
    // 20.8), while 700 gives 20 although 700 × 0.026 = 18.2.
    EXPECT_EQ(CGePaTopControls::SliderSpacing(1536), 40);  // 39.936 rounded
    EXPECT_EQ(CGePaTopControls::SliderSpacing(700), 20);
    EXPECT_EQ(CGePaTopControls::SliderSpacing(800), 21);  // 20.8
    // A dialog built without image source or picker keeps the requested size and starts in display
    // mode 0 with Show None checked.
    CGeometryPainter wide(nullptr, nullptr, QSize(1536, 864));
    EXPECT_EQ(wide.Top()->Spacing(), 40);
    EXPECT_EQ(wide.size(), QSize(1536, 864));
    EXPECT_EQ(wide.Bottom()->DisplayMode(), 0);
    EXPECT_TRUE(wide.Bottom()->Button(CGePaBottomControls::eShowNone)->isChecked());
}

TEST_F(GeometryPainter, EveryFinishedChangeWritesThePickerOnce) {
    using B = CGePaBottomControls;
    // The steps run inside Show so a picker is attached; each step is measured against the picker
    // counters read just before it.
    ShowAnd([this] {
        struct Step {
            const char* name;
            std::function<void()> act;
        } steps[] = {
            {"add positive", [this] { Button(B::eAddPos)->click(); }},
            {"duplicate", [this] { Button(B::eDuplicate)->click(); }},
            {"invert", [this] { Button(B::eInvert)->click(); }},
            {"invert all", [this] { Button(B::eInvertAll)->click(); }},
            {"delete", [this] { Button(B::eDelete)->click(); }},
            {"slider released", [this] { emit dialog.Top()->Strength()->controlFinished(); }},
            {"keyboard move", [this] { dialog.OnMoveGeometry(1); }},
        };
        for (const Step& s : steps) {
            // A finished change must emit once, reset once and write every slot, so the picker
            // holds the whole set list after each change.
            const int before = picker.emitted, resets = picker.resets, writes = picker.setCalls;
            s.act();
            EXPECT_EQ(picker.emitted - before, 1) << s.name;
            EXPECT_EQ(picker.resets - resets, 1) << s.name;
            EXPECT_EQ(picker.setCalls - writes, 32) << s.name;  // 32 sets = 256 floats
            // The chain ran on the new values: the main window refreshes the painter.
            EXPECT_TRUE(dialog.RefreshAfterProcessing());
        }
        // Added (+), duplicated into slot 1 (+), slot 1 inverted (-), all inverted (slot 0 -,
        // slot 1 +), slot 1 deleted: one subtractive set in slot 0.
        EXPECT_EQ(picker.values[0], 2.0f);
        EXPECT_EQ(picker.values[8], 0.0f);
        // A slider movement follows the overlay only.
        const int before = picker.emitted;
        // A slider in motion updates slot 0's shape, within the slider's step, without emitting to
        // the picker, while the released slider above did emit.
        dialog.Top()->Shape()->setValueRel(0.2f);
        emit dialog.Top()->Shape()->controlUpdated();
        EXPECT_EQ(picker.emitted, before);
        EXPECT_NEAR(Sets().Slot(0).Values().shape.Value(), 0.2f, 0.011f);
        dialog.accept();
    });
}

TEST_F(GeometryPainter, LabelKeepsItsViewWhenItCannotDrawANewOne) {
    dialog.show();
    CGeometryLabel* label = dialog.Label();
    // Showing the dialog draws a first view; its cache key identifies that pixmap later.
    ASSERT_FALSE(label->ViewPixmap().isNull());
    const qint64 key = label->ViewPixmap().cacheKey();
    // The overlay is handed on only with the pointer inside and a display mode.
    Sets().AddGeometry(true);
    dialog.OnUpdate();
    // With the pointer outside, OnUpdate hands the label no overlay floats.
    EXPECT_EQ(label->OverlayFloatCount(), 0);
    dialog.SetPointerInside(true);
    Button(CGePaBottomControls::eShowAll)->click();
    // With the pointer inside and Show All, the full 256-float overlay is handed on with slot 0's
    // direction 1.0, and a new pixmap is drawn.
    EXPECT_EQ(label->OverlayFloatCount(), kGeometryFloats);
    EXPECT_EQ(label->Overlay()[0], 1.0f);
    const qint64 drawn = label->ViewPixmap().cacheKey();
    EXPECT_NE(drawn, key);
    pictures.busy = true;  // the chain runs: the picture is not read
    dialog.OnUpdate();
    EXPECT_EQ(label->ViewPixmap().cacheKey(), drawn);
    pictures.busy = false;
    pictures.width = 96;  // the picture changed size since the dialog opened
    dialog.OnUpdate();
    EXPECT_EQ(label->ViewPixmap().cacheKey(), drawn);
    pictures.width = 97;
    label->setMinimumSize(0, 0);
    // At 12 pixels wide the label keeps the old pixmap; at 13 pixels a new one is drawn.
    label->setFixedSize(12, 40);
    dialog.OnUpdate();
    EXPECT_EQ(label->ViewPixmap().cacheKey(), drawn);
    label->setFixedSize(13, 40);
    dialog.OnUpdate();
    EXPECT_NE(label->ViewPixmap().cacheKey(), drawn);
    // RefreshAfterProcessing reports true while the dialog is visible and false once it is hidden.
    EXPECT_TRUE(dialog.RefreshAfterProcessing());
    dialog.hide();
    EXPECT_FALSE(dialog.RefreshAfterProcessing());
}

}  // namespace

// The bars follow each finished change at once, before any result of the chain comes back: one
// added set enables reset, invert all, invert, delete and duplicate; deleting it disables them.
TEST_F(GeometryPainter, BarsRefreshOnEveryFinishedChange) {
    using B = CGePaBottomControls;
    ShowAnd([this] {
        // Checked inside Show: with no set yet, reset and the shape slider are off.
        EXPECT_FALSE(Button(B::eReset)->isEnabled());
        EXPECT_FALSE(dialog.Top()->Shape()->isEnabled());
        Button(B::eAddPos)->click();
        for (B::EButton b : {B::eReset, B::eInvertAll, B::eInvert, B::eDelete, B::eDuplicate})
            EXPECT_TRUE(Button(b)->isEnabled()) << b;
        EXPECT_TRUE(dialog.Top()->Shape()->isEnabled());
        EXPECT_FALSE(Button(B::eNext)->isEnabled());
        // A second set enables Next; the two deletes remove both sets and disable every per-set
        // button again.
        Button(B::eAddNeg)->click();
        EXPECT_TRUE(Button(B::eNext)->isEnabled());  // two sets
        Button(B::eDelete)->click();
        Button(B::eDelete)->click();
        for (B::EButton b : {B::eReset, B::eInvertAll, B::eInvert, B::eDelete, B::eDuplicate, B::eNext})
            EXPECT_FALSE(Button(b)->isEnabled()) << b;
        Button(B::eFinish)->click();
    });
}

// The three value boxes show "100" whole: the edit field is at least as wide as the text.
TEST_F(GeometryPainter, ValueBoxesShowOneHundredWhole) {
    ShowAnd([this] {
        for (ZyrSlider* s : {dialog.Top()->Shape(), dialog.Top()->Sharpness(), dialog.Top()->Strength()}) {
            GUI::CSpinBox* box = s->SpinBox();
            // Each slider's spin box is set to 100 and must be at least 28 pixels wide.
            box->setValue(100);
            EXPECT_EQ(box->text(), "100");
            EXPECT_GE(box->width(), 28);
            const QLineEdit* edit = box->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            // The line edit keeps 2 pixels on each side of its text.
            EXPECT_GE(edit->contentsRect().width() - 4, edit->fontMetrics().horizontalAdvance("100"))
                << edit->contentsRect().width();
        }
        Button(CGePaBottomControls::eFinish)->click();
    });
}

// In English and French every text of the dialog is translated: no tooltip key and no German
// caption is left; worked examples in each language.
TEST(GeometryPainterTranslation, EveryTextInEnglishAndFrench) {
    ViewsApplication();
    // Captions that must not remain in the English or French dialog.
    const QStringList german = {"Rundung", "Raute", "Schärfe", "Weich", "Scharf", "Stärke", "Gering", "Hoch",
                                "Beenden", "Darstellung stark", "Darstellung normal", "Darstellung schwach"};
    struct Case { const char *locale, *title, *shape, *finish, *strong, *tip; };
    const Case cases[] = {
        {"en_GB", "Geometry Painter", "Roundness", "Finish", "Strong display", "Deletes the selected geometry"},
        {"fr_FR", "Éditeur de géométries", "Arrondi", "Terminer", "Affichage fort", "Supprime la géométrie choisie"},
        {"de_DE", "Geometrie-Editor", "Rundung", "Beenden", "Darstellung stark", "Löscht die gewählte Geometrie"},
    };
    for (const Case& c : cases) {
        QTranslator translator;
        // Each locale loads its translation file from the application directory; a failed load
        // stops the test.
        ASSERT_TRUE(translator.load(QStringLiteral("zyrvantix_%1").arg(c.locale),
                                    QStringLiteral(QUIETRA_APP_DIR "/translations")));
        // The translator is installed before the dialog is built, so its texts come out
        // translated.
        QCoreApplication::installTranslator(&translator);
        {
            // The dialog lives in its own block so it is destroyed before the translator is
            // removed.
            CGeometryPainter dialog(nullptr, nullptr, QSize(900, 600));
            QStringList texts = {dialog.windowTitle()};
            for (QLabel* l : dialog.findChildren<QLabel*>()) texts << l->text();
            for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) texts << b->text();
            for (QAction* a : dialog.Bottom()->StrengthMenu()->actions()) texts << a->text();
            int tips = 0;
            // Counts widgets with a tooltip; none may still contain the text "tooltip ", which
            // would mean an untranslated key.
            for (QWidget* w : dialog.findChildren<QWidget*>()) {
                if (w->toolTip().isEmpty()) continue;
                ++tips;
                EXPECT_FALSE(w->toolTip().contains("tooltip ")) << c.locale << ": " << w->toolTip().toStdString();
            }
            EXPECT_GE(tips, 3 + 13) << c.locale;  // three sliders, thirteen buttons
            // German is the expected language for de_DE, so the German list is checked only for
            // the other locales.
            if (QString(c.locale) != "de_DE") {
                for (const QString& t : texts) EXPECT_FALSE(german.contains(t)) << c.locale << ": " << t.toStdString();
            }
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title)) << c.locale;
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.shape))) << c.locale;
            EXPECT_EQ(dialog.Bottom()->Button(CGePaBottomControls::eFinish)->text(), QString::fromUtf8(c.finish));
            // The first strength action carries the strong display caption.
            EXPECT_EQ(dialog.Bottom()->StrengthMenu()->actions()[0]->text(), QString::fromUtf8(c.strong));
            EXPECT_TRUE(dialog.Bottom()->Button(CGePaBottomControls::eDelete)->toolTip().contains(QString::fromUtf8(c.tip)))
                << c.locale;
        }
        // Removing the translator before it goes out of scope leaves the next case with only its
        // own translator.
        QCoreApplication::removeTranslator(&translator);
    }
}
