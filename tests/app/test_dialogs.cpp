// Dialog and dock bases, collapsible sections, the about window, the dialog base with its
// controlled close, the confirmation question and the shortcut registry.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include "AppTestSupport.h"
#include "WidgetTestSupport.h"
#include "app/AboutWindow.h"
#include "app/Collapsible.h"
#include "app/DialogBases.h"
#include "app/Progress.h"
#include "app/Shortcuts.h"
#include "app/widgets/Dialog.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Message box

TEST(MessageBox, EscapeAndCloseButtonMeanNo) {
    ASSERT_NE(TestApp(), nullptr);
    // Both ways of leaving the box without pressing a button, Escape (way 0) and closing the
    // window (way 1), must count as "no", the same as pressing the no button.
    for (int way = 0; way < 2; ++way) {
        ZyrMessageBox box(nullptr, QMessageBox::Question, "Title", "Go on?", "Ja", "Nein");
        ASSERT_NE(box.YesButton(), nullptr);
        // The no button starts as the default, so a stray Return press declines unless
        // SetYesDefault is called.
        EXPECT_EQ(box.defaultButton(), box.NoButton());
        WhenModal([way](QWidget* modal) {
            if (way == 0) QTest::keyClick(modal, Qt::Key_Escape);
            else modal->close();
        });
        box.exec();
        EXPECT_FALSE(box.IsYesClicked()) << "way " << way;
    }
}

TEST(MessageBox, ReturnAcceptsTheDefaultButton) {
    ASSERT_NE(TestApp(), nullptr);
    // Return presses whichever button is the default: the no button unless SetYesDefault moved the
    // default to yes, so IsYesClicked must match yesDefault in both rounds.
    for (bool yesDefault : {false, true}) {
        ZyrMessageBox box(nullptr, QMessageBox::Question, "Title", "Go on?", "Ja", "Nein");
        if (yesDefault) box.SetYesDefault();
        WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        box.exec();
        EXPECT_EQ(box.IsYesClicked(), yesDefault);
    }
}

TEST(MessageBox, EmptyYesTextLeavesOneDefaultButton) {
    ASSERT_NE(TestApp(), nullptr);
    // An empty yes text creates no yes button, so the box has only the no button, here labelled
    // "OK", and it is the default.
    ZyrMessageBox box(nullptr, QMessageBox::Information, "Title", "Done.", "", "OK");
    EXPECT_EQ(box.YesButton(), nullptr);
    EXPECT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.defaultButton(), box.NoButton());
    box.SetYesDefault();  // nothing to make default
    EXPECT_EQ(box.defaultButton(), box.NoButton());
    WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
    // Return presses the only button, which is the no button, so the result is still "no".
    box.exec();
    EXPECT_FALSE(box.IsYesClicked());
}

TEST(InputDialog, LabelIsFollowedByFiftyBlanks) {
    ASSERT_NE(TestApp(), nullptr);
    ZyrInputDialog dialog(nullptr, "Name", "Preset:", "mine", "OK", "Abbrechen");
    // The label text is padded with 50 spaces, so "Preset:" (7 characters) becomes 57.
    EXPECT_EQ(dialog.labelText(), "Preset:" + QString(50, ' '));
    EXPECT_EQ(dialog.textValue(), "mine");
    EXPECT_EQ(dialog.okButtonText(), "OK");
    EXPECT_EQ(dialog.cancelButtonText(), "Abbrechen");
}

// ---------------------------------------------------------------------------------------------
// Info dialog and dock

class HelpDialog : public ZyrInfoDialog {
public:
    // The label has a fixed size so that the dialog's width changes measurably when the side help
    // text is shown or hidden.
    HelpDialog() {
        auto* content = new QLabel("content", this);
        content->setFixedSize(200, 120);
        m_pMainLayout->addWidget(content);
        // CreateInfoButton is called after the content is added to m_pMainLayout.
        CreateInfoButton();
    }
};

TEST(InfoDialog, MirrorsTheInformationDock) {
    ASSERT_NE(TestApp(), nullptr);
    ScopedMainWindow main;
    main.fake.infoText = "<b>Help of the dock</b>";
    {
        // Toggle on: the dock's text is shown beside the content, the dock is hidden; closing
        // brings the dock back.
        main.fake.toggleChecked = true;
        // The dock starts visible so the test can see the dialog hide it while open and show it
        // again on close.
        main.fake.dockVisible = true;
        HelpDialog dialog;
        ASSERT_NE(dialog.InfoButton(), nullptr);
        dialog.show();
        EXPECT_TRUE(dialog.InfoButton()->isHidden());  // created hidden
        EXPECT_TRUE(dialog.InfoButton()->isChecked());
        EXPECT_TRUE(dialog.HelpText()->isVisible());
        EXPECT_TRUE(dialog.HelpText()->toPlainText().contains("Help of the dock"));
        EXPECT_FALSE(main.fake.dockVisible);
        // Centred on the main window: frame centre at ((100 + 900) / 2, (100 + 700) / 2).
        EXPECT_EQ(dialog.frameGeometry().center(), QPoint(500, 400));
        // The width with the side help text showing, kept to compare against once the text is
        // hidden.
        const int wide = dialog.width();
        // The info button switches the side text and the main window's toggle together.
        dialog.InfoButton()->show();
        dialog.InfoButton()->click();
        EXPECT_FALSE(dialog.HelpText()->isVisible());
        EXPECT_FALSE(main.fake.toggleChecked);
        // Each click on the info button counts as one external click on the main window's toggle.
        EXPECT_EQ(main.fake.externalClicks, 1);
        // Hiding the side text narrows the dialog.
        EXPECT_LT(dialog.width(), wide);
        dialog.InfoButton()->click();
        EXPECT_TRUE(main.fake.toggleChecked);
        // Accepting restores the dock because the toggle is checked again after the second click.
        dialog.accept();
        EXPECT_TRUE(main.fake.dockVisible);
    }
    {
        // Toggle off: no side text, the dock stays hidden after closing.
        main.fake.toggleChecked = false;
        main.fake.dockVisible = false;
        HelpDialog dialog;
        dialog.show();
        EXPECT_FALSE(dialog.HelpText()->isVisible());
        // Rejecting with the toggle off leaves the dock hidden.
        dialog.reject();
        EXPECT_FALSE(main.fake.dockVisible);
    }
}

class TestDock : public ZyrDockWidget {
public:
    TestDock() : ZyrDockWidget("Belichtung") {}
    // The dock hands this text to the main window's info dock when it is highlighted.
    QString GetDockInfoText() override { return "<p>Exposure help</p>"; }
};

TEST(DockWidget, HighlightMarksTheTitleAndHandsItsHelpToTheInfoDock) {
    ASSERT_NE(TestApp(), nullptr);
    ScopedMainWindow main;
    TestDock dock;
    EXPECT_EQ(dock.windowTitle(), "Belichtung");
    // The dock is 282 wide and its content widget is 272.
    EXPECT_EQ(dock.width(), 282);
    EXPECT_EQ(dock.ContentWidget()->width(), 272);
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // The dock can be docked on the left or right side but cannot be closed by the user.
    EXPECT_FALSE(dock.features() & QDockWidget::DockWidgetClosable);
    EXPECT_EQ(dock.InnerLayout()->contentsMargins(), QMargins(4, 5, 4, 5));
    // Highlighting wraps the title in ">> " and " <<" and publishes the dock's help text; turning
    // it off only restores the title.
    dock.SetHighlighted(true);
    EXPECT_EQ(dock.windowTitle(), ">> Belichtung <<");
    EXPECT_EQ(main.fake.infoText, "<p>Exposure help</p>");
    dock.SetHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), "Belichtung");
    EXPECT_EQ(main.fake.infoText, "<p>Exposure help</p>");  // the dock keeps the last text
}

// ---------------------------------------------------------------------------------------------
// Collapsible

TEST(Collapsible, ClosingHidesWidgetsAndEachLayoutGetsItsOwnMarginsBack) {
    ASSERT_NE(TestApp(), nullptr);
    ZyrCollapsible box;
    box.SetTitle("Details");
    auto* hidden = new QLabel("hidden", &box);
    auto* kept = new QLabel("kept", &box);
    // The third argument decides whether the widget is hidden on close: the first label is, the
    // second stays visible.
    box.AddWidget(hidden, true, true);
    box.AddWidget(kept, true, false);
    auto* first = new QHBoxLayout();
    first->setContentsMargins(1, 2, 3, 4);
    auto* second = new QVBoxLayout();
    second->setContentsMargins(7, 8, 9, 10);
    // Each layout added with true has its margins zeroed while the box is closed and gets its own
    // margins back on opening.
    box.AddLayout(first, true);
    box.AddLayout(second, true);
    box.show();
    int collapses = 0;
    // The collapse signal is counted on every change of state, closing and opening alike.
    QObject::connect(&box, &ZyrCollapsible::collapse, [&] { ++collapses; });

    EXPECT_EQ(box.ArrowName(), "CollapsableArrowUp");
    QTest::mouseClick(box.Header(), Qt::LeftButton);
    EXPECT_FALSE(box.IsOpened());
    EXPECT_EQ(collapses, 1);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(first->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(second->contentsMargins(), QMargins(0, 0, 0, 0));
    // When closed, the main layout's bottom margin shrinks to 2; when opened it is 11 again.
    EXPECT_EQ(box.MainLayout()->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_EQ(box.ArrowName(), "CollapsableArrowDown");

    // A layout registered after a close and open cycle still gets its own margins back.
    QTest::mouseClick(box.Header(), Qt::LeftButton);
    auto* late = new QHBoxLayout();
    late->setContentsMargins(5, 6, 7, 8);
    box.AddLayout(late, true);
    // The late layout is added while open, then goes through one close and open. That makes four
    // collapse signals in all: click, click, SetOpened(false), SetOpened(true).
    box.SetOpened(false);
    box.SetOpened(true);
    EXPECT_EQ(collapses, 4);
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_EQ(first->contentsMargins(), QMargins(1, 2, 3, 4));
    EXPECT_EQ(second->contentsMargins(), QMargins(7, 8, 9, 10));
    EXPECT_EQ(late->contentsMargins(), QMargins(5, 6, 7, 8));
    // After opening, the main layout's bottom margin is 11 again.
    EXPECT_EQ(box.MainLayout()->contentsMargins(), QMargins(11, 2, 11, 11));
}

TEST(Collapsible, MoreThan256WidgetsAreAllHiddenAndShown) {
    ASSERT_NE(TestApp(), nullptr);
    ZyrCollapsible box;
    std::vector<QWidget*> widgets;
    // 600 registered widgets is well past 256, so the test shows no cap on how many are hidden and
    // shown.
    for (int i = 0; i < 600; ++i) {
        auto* w = new QWidget(&box);
        box.RegisterWidget(w);
        widgets.push_back(w);
    }
    box.show();
    box.SetOpened(false);
    for (QWidget* w : widgets) ASSERT_TRUE(w->isHidden());
    box.SetOpened(true);
    for (QWidget* w : widgets) ASSERT_FALSE(w->isHidden());
}

TEST(Collapsible, ListedWidgetsDeletedByTheirOwnerAreSkipped) {
    ASSERT_NE(TestApp(), nullptr);
    ZyrCollapsible box;
    auto* gone = new QLabel("gone", &box);
    auto* kept = new QLabel("kept", &box);
    auto* layout = new QHBoxLayout();
    box.AddWidget(gone, true, true);
    box.AddWidget(kept, true, true);
    box.AddLayout(layout, true);
    box.show();
    // A listed widget and a registered layout are deleted by their owner before the next close and
    // open; both must be skipped while the remaining widget is still shown.
    delete gone;
    delete layout;
    box.SetOpened(false);
    box.SetOpened(true);
    EXPECT_TRUE(kept->isVisible());
}

TEST(Collapsible, NotCollapsibleOpensIgnoresClicksAndReturnsToItsState) {
    ASSERT_NE(TestApp(), nullptr);
    ZyrCollapsible box;
    auto* w = new QLabel("x", &box);
    box.AddWidget(w, true, true);
    box.show();
    box.SetOpened(false);
    // Turning collapsing off forces the box open, shows its widgets, hides the arrow and makes the
    // title bold.
    box.SetCollapsible(false);
    EXPECT_TRUE(box.IsOpened());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(box.ArrowLabel()->isHidden());
    EXPECT_TRUE(box.TitleLabel()->styleSheet().contains("font-weight: bold"));
    // While not collapsible, header clicks and SetOpened(false) leave the box open.
    QTest::mouseClick(box.Header(), Qt::LeftButton);
    box.SetOpened(false);
    EXPECT_TRUE(box.IsOpened());
    // Turning collapsing back on returns to the closed state, hiding the widget and showing the
    // arrow again.
    box.SetCollapsible(true);
    EXPECT_FALSE(box.IsOpened());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(box.ArrowLabel()->isHidden());
}

TEST(Collapsible, ChangedArrows) {
    ASSERT_NE(TestApp(), nullptr);
    ZyrCollapsible box;
    // The "changed" mark adds the _Changed suffix to the arrow's name, for both the up (open) and
    // down (closed) arrow.
    box.SetChanged(true);
    EXPECT_EQ(box.ArrowName(), "CollapsableArrowUp_Changed");
    box.SetOpened(false);
    EXPECT_EQ(box.ArrowName(), "CollapsableArrowDown_Changed");
    box.SetChanged(false);
    EXPECT_EQ(box.ArrowName(), "CollapsableArrowDown");
    // The arrow label still holds a loaded pixmap after the name changes back.
    EXPECT_FALSE(box.ArrowLabel()->pixmap().isNull());
}

// ---------------------------------------------------------------------------------------------
// About window

class AboutTranslator : public QTranslator {
public:
    // Only the "About Text" source in the ZyrAboutWindow context is translated. Every other string
    // gets a null QString, which Qt treats as "no translation" and falls back to the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) == "ZyrAboutWindow" && QByteArray(source) == "About Text")
            return "Visit code_HomePageUrl or CODE_HOMEPAGEURL.";
        return QString();
    }
    // Reporting false from isEmpty keeps Qt consulting this translator.
    bool isEmpty() const override { return false; }
};

TEST(AboutWindow, TextInsertsTheHomePageInAnyLetterCase) {
    ASSERT_NE(TestApp(), nullptr);
    ScopedMainWindow main;
    AboutTranslator translator;
    // The translator is installed only around construction, where the window reads its texts.
    QCoreApplication::installTranslator(&translator);
    ZyrAboutWindow about;
    QCoreApplication::removeTranslator(&translator);
    const QString text = about.VersionBrowser()->toPlainText();
    EXPECT_TRUE(text.contains("Visit https://quietra.example/home or https://quietra.example/home."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("V3.32.03498"));
    // Without translations the group boxes show their keys.
    QStringList titles;
    for (QGroupBox* box : about.findChildren<QGroupBox*>()) titles << box->title();
    // Untranslated, the three group boxes keep their source keys as titles, in this order.
    EXPECT_EQ(titles, QStringList({"About Groupbox Version", "About Groupbox Credits",
                                   "About Groupbox License"}));
    // The OK button has a fixed size of 76 by 34, and clicking it hides the window.
    EXPECT_EQ(about.OkButton()->size(), QSize(76, 34));
    about.show();
    QTest::mouseClick(about.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

// ---------------------------------------------------------------------------------------------
// CDialog and the questions

TEST(CDialog, ShowResults) {
    ASSERT_NE(TestApp(), nullptr);
    GUI::CDialog dialog;
    // Each case ends the modal run in one way and gives the value Show must return.
    const struct {
        std::function<void(QDialog*)> end;
        GUI::CDialog::EReturnValue expected;
    } cases[] = {
        {[](QDialog* d) { d->accept(); }, GUI::CDialog::eACCEPTED},
        {[](QDialog* d) { d->reject(); }, GUI::CDialog::eREJECTED},
        {[](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, GUI::CDialog::eREJECTED},
        {[](QDialog* d) { d->done(7); }, GUI::CDialog::eCONTROLLED_CLOSED},
        {[](QDialog* d) { static_cast<GUI::CDialog*>(d)->CloseControlled(); },
         GUI::CDialog::eCONTROLLED_CLOSED},
        // The controlled flag is cleared at the start of every run.
        {[](QDialog* d) { d->accept(); }, GUI::CDialog::eACCEPTED},
    };
    for (const auto& c : cases) {
        // The lambda captures c by reference, so each run ends the dialog with that case's action.
        WhenModal([&](QWidget*) { c.end(&dialog); });
        EXPECT_EQ(dialog.Show(), c.expected);
    }
    // An invisible dialog is left alone: the flag stays false.
    dialog.CloseControlled();
    // CloseControlled on a dialog that is not shown sets nothing.
    EXPECT_FALSE(dialog.IsControlledClose());
}

struct FakeOptions : IProgressOptions {
    bool shown = true;
    int ProgressDisplayIndex() const override { return 0; }
    bool SecurityQueriesShown() const override { return shown; }
};

TEST(SecurityQuery, Matrix) {
    ASSERT_NE(TestApp(), nullptr);
    FakeOptions options;
    // SecurityQuery reads the global progress options, so the fake is installed for the test and
    // removed at its end.
    SetProgressOptions(&options);
    // options switch, suppressible, enabled, the user's answer -> asked, result
    const struct {
        // By the table, a disabled query is never asked and gives true. An enabled, suppressible
        // query is skipped with true when the options hide queries. Every other case asks, and the
        // result is the user's answer.
        bool shown, suppressible, enabled, answerYes;
        bool asked, result;
    } cases[] = {
        {true, true, true, true, true, true},      {true, true, true, false, true, false},
        {false, true, true, false, false, true},   {false, false, true, false, true, false},
        {false, false, true, true, true, true},    {true, true, false, false, false, true},
        {false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        options.shown = c.shown;
        bool asked = false;
        auto token = WhenModal(
            [&](QWidget* modal) {
                asked = true;
                // The watcher clicks the button whose text matches the case's answer.
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == (c.answerYes ? "Ja" : "Nein")) b->click();
            },
            c.asked ? 200 : 3);
        const bool result =
            GUI::SecurityQuery(nullptr, "Frage", "Wirklich?", "Ja", "Nein", c.enabled, c.suppressible);
        if (!c.asked) QTest::qWait(40);  // a box would have been found by now
        *token = false;
        // The printed case number is the index into the table, found by pointer difference.
        EXPECT_EQ(asked, c.asked) << "case " << (&c - cases);
        EXPECT_EQ(result, c.result) << "case " << (&c - cases);
    }
    // The global pointer is cleared before the local options object goes out of scope.
    SetProgressOptions(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Shortcuts

struct ShortcutFile {
    QTemporaryDir dir;
    QString path;
    // The file lives in a temporary folder that is removed together with this object.
    explicit ShortcutFile(const char* text) {
        path = dir.path() + "/shortcuts.ini";
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The QFile closes when the constructor returns, so the text is written before any
        // registry opens the path.
        f.write(text);
    }
};

TEST(Shortcuts, ValueFormsAndModifierKinds) {
    ASSERT_NE(TestApp(), nullptr);  // standard keys come from the platform theme
    ShortcutFile file(
        "[Other]\nzoomIn=Qt::Key_Plus\nopen=QKeySequence::Open\nmark=Ctrl+M\nbad=Qt::Key_Nope\n"
        "empty=\nodd=QKeySequence::Nope\n");
    // The registry reads the file given by its path; lookups find nothing until SetGroup chooses a
    // section.
    CShortcutRegistry registry(file.path);
    // No group yet: nothing.
    EXPECT_TRUE(registry.ReadShortcut("zoomIn", 0).isEmpty());
    registry.SetGroup("Other");
    const QKeySequence open(QKeySequence::Open);
    // Kind 0 takes the value as written, kind 1 adds Shift and kind 2 adds Ctrl. A value that
    // already holds Ctrl stays the same at kind 2, and standard keys ignore the kind.
    const struct {
        const char* action;
        int kind;
        QKeySequence expected;
    } cases[] = {
        {"zoomIn", 0, QKeySequence(Qt::Key_Plus)},
        {"zoomIn", 1, QKeySequence(Qt::SHIFT | Qt::Key_Plus)},
        {"zoomIn", 2, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"open", 0, open},
        {"open", 1, open},  // the kind is ignored for standard keys
        {"open", 2, open},
        {"mark", 0, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"mark", 1, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_M)},
        {"mark", 2, QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"bad", 0, QKeySequence()},
        {"bad", 1, QKeySequence(Qt::SHIFT)},  // the bare modifier
        {"empty", 0, QKeySequence()},
        {"odd", 0, QKeySequence()},
        {"missing", 0, QKeySequence()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(registry.ReadShortcut(c.action, c.kind), c.expected)
            << c.action << " kind " << c.kind;
    EXPECT_EQ(registry.CountSequences("Other", "mark"), 2);  // Ctrl+M once, Shift+Ctrl+M
    // Empty values and missing actions record no sequence, and an unknown group has none.
    EXPECT_EQ(registry.CountSequences("Other", "empty"), 0);
    EXPECT_EQ(registry.CountSequences("Other", "missing"), 0);
    EXPECT_EQ(registry.CountSequences("Nope", "zoomIn"), 0);
}

TEST(Shortcuts, CropWindowArrowGivesThreeShortcutsRecordedOnce) {
    ASSERT_NE(TestApp(), nullptr);
    ShortcutFile file("[CropWindow]\nmoveLeft=Qt::Key_Left\n");
    CShortcutRegistry registry(file.path);
    registry.SetGroup("CropWindow");
    QWidget window;
    QList<QShortcut*> shortcuts;
    // Two rounds of three kinds create six shortcuts, yet the registry records each of the three
    // sequences only once.
    for (int round = 0; round < 2; ++round)  // two windows ask for the same sequences
        for (int kind = 0; kind < 3; ++kind)
            if (QShortcut* s = registry.CreateShortcut(&window, "moveLeft", kind)) shortcuts << s;
    ASSERT_EQ(shortcuts.size(), 6);
    EXPECT_EQ(shortcuts[0]->key(), QKeySequence(Qt::Key_Left));
    EXPECT_EQ(shortcuts[1]->key(), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(shortcuts[2]->key(), QKeySequence(Qt::CTRL | Qt::Key_Left));
    // Shortcuts are parented to the given widget and act anywhere in its window.
    EXPECT_EQ(shortcuts[0]->context(), Qt::WindowShortcut);
    EXPECT_EQ(shortcuts[0]->parent(), &window);
    ASSERT_EQ(registry.CountSequences("CropWindow", "moveLeft"), 3);
    // GetSequence indexes the recorded sequences in the order they were first read: index 1 is the
    // Shift variant.
    EXPECT_EQ(registry.GetSequence("CropWindow", "moveLeft", 1), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    // An index outside 0 to 2 gives an empty sequence.
    EXPECT_TRUE(registry.GetSequence("CropWindow", "moveLeft", 3).isEmpty());
    EXPECT_TRUE(registry.GetSequence("CropWindow", "moveLeft", -1).isEmpty());
    // An action missing from the file creates no shortcut.
    EXPECT_EQ(registry.CreateShortcut(&window, "moveRight", 0), nullptr);
}

TEST(Shortcuts, NameTables) {
    ASSERT_NE(TestApp(), nullptr);  // standard keys come from the platform theme
    EXPECT_EQ(CShortcutRegistry::KeyFromName("Key_Enter"), int(Qt::Key_Enter));
    EXPECT_EQ(CShortcutRegistry::KeyFromName("Key_Space"), int(Qt::Key_Space));
    // The key table holds only some names; "Key_A" is not among them and gives 0.
    EXPECT_EQ(CShortcutRegistry::KeyFromName("Key_A"), 0);
    EXPECT_EQ(CShortcutRegistry::StandardKeyFromName("Quit"), QKeySequence::Quit);
    EXPECT_EQ(CShortcutRegistry::StandardKeyFromName("HelpContents"), QKeySequence::HelpContents);
    // Names outside the standard-key table, or in the wrong letter case, give UnknownKey, even
    // though QKeySequence has a FullScreen key.
    EXPECT_EQ(CShortcutRegistry::StandardKeyFromName("FullScreen"), QKeySequence::UnknownKey);
    EXPECT_EQ(CShortcutRegistry::StandardKeyFromName("zoomin"), QKeySequence::UnknownKey);
}

TEST(Shortcuts, ShippedFileGivesEveryLookedUpAction) {
    ASSERT_NE(TestApp(), nullptr);  // standard keys come from the platform theme
    // The shipped shortcut file is found from the application folder; every action listed below
    // must map to a non-empty sequence.
    CShortcutRegistry registry(CShortcutRegistry::DefaultFile(AppDir()));
    const struct {
        const char* group;
        QStringList actions;
    } table[] = {
        {"Menu", {"newProjectAct", "openProjectAct", "saveProjectAct", "saveProjectAsAct",
                  "loadImageAct", "saveResultImageAct", "sendResultImageToAct",
                  "createExposureSeriesAct", "setUndoAct", "timelineWindowAct",
                  "printResultImageAct", "clipboardResultImageAct", "exitAct", "rawModuleAct",
                  "postProcessingAct", "rawDevelopmentAct", "restoreDefaultWindowStateAct",
                  "propertiesAct", "batchProcessingAct", "homepageAct", "aboutAct", "showExifAct",
                  "showHistogramMenuAct", "showFullscreenAct", "frameColorAct"}},
        {"Other", {"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "realtimeMode",
                   "magnifierLock"}},
        {"CropWindow", {"moveLeft", "moveRight", "moveUp", "moveDown"}},
        {"SelectivePainter", {"toggleMaskOpacity", "brushOpacityMinus", "brushSizePlusB"}},
        {"SRCompareWindow", {"toggleZoom"}},
    };
    for (const auto& group : table) {
        registry.SetGroup(group.group);
        for (const QString& action : group.actions)
            EXPECT_FALSE(registry.ReadShortcut(action, 0).isEmpty()) << group.group << "/"
                                                                     << action.toStdString();
    }
    registry.SetGroup("SelectivePainter");
    // A comma is the shipped key for lowering the brush opacity.
    EXPECT_EQ(registry.ReadShortcut("brushOpacityMinus", 0), QKeySequence(Qt::Key_Comma));
}

TEST(Shortcuts, MissingFileGivesNothing) {
    ASSERT_NE(TestApp(), nullptr);  // standard keys come from the platform theme
    CShortcutRegistry registry("/nonexistent/folder/shortcuts.ini");
    registry.SetGroup("Menu");
    EXPECT_TRUE(registry.ReadShortcut("openProjectAct", 0).isEmpty());
    // A file that cannot be read has no groups, and every lookup is empty.
    EXPECT_TRUE(registry.Groups().empty());
}

}  // namespace
