// The application object's busy filter and crash handler, and the global input capture, with
// events delivered through the real application object.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <new>

#include "AppTestSupport.h"
#include "app/GlobalState.h"
#include "app/MainWindowFactory.h"
#include "engine/core/EngineState.h"

namespace {

// Counts what reaches it.
class CCountingWidget : public QWidget {
public:
    // Counters for each kind of event that reaches the widget; an Escape press raises both keys
    // and escapes.
    int presses = 0, releases = 0, keys = 0, escapes = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
    // Only key presses are counted; key releases are not.
    void keyPressEvent(QKeyEvent* event) override {
        ++keys;
        if (event->key() == Qt::Key_Escape) ++escapes;
    }
};

// Busy for the scope of one test: the real-time slider preview runs.
struct SBusy {
    // A real-time preview value of exactly 1 makes the application busy (see BusyStateSources);
    // the escape mark is cleared on entry and on exit, so no test inherits it.
    SBusy() {
        MP_UI_SetRealtimePreview(1);
        MP_UI_SetEscapePressed(0);
    }
    ~SBusy() {
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetEscapePressed(0);
    }
};

}  // namespace

// SwallowWhileBusy is called directly, without making the application busy, so the result depends
// on the event alone: paint, geometry, timer, queued-call and deferred-delete events pass, and
// input events are swallowed.
TEST(BusyFilter, EventTable) {
    struct SCase {
        QEvent::Type type;
        bool swallowed;
    };
    const SCase cases[] = {
        {QEvent::Paint, false},          {QEvent::Move, false},
        {QEvent::Resize, false},         {QEvent::Close, false},
        {QEvent::Leave, false},          {QEvent::UpdateRequest, false},
        {QEvent::UpdateLater, false},    {QEvent::HoverLeave, false},
        {QEvent::Timer, false},          {QEvent::MetaCall, false},
        {QEvent::DeferredDelete, false}, {QEvent::Show, false},
        {QEvent::MouseButtonPress, true}, {QEvent::MouseButtonRelease, true},
        {QEvent::MouseButtonDblClick, true}, {QEvent::MouseMove, true},
        {QEvent::Wheel, true},           {QEvent::KeyRelease, true},
        {QEvent::ContextMenu, true},     {QEvent::Shortcut, true},
        {QEvent::Enter, true},           {QEvent::HoverMove, true},
        {QEvent::TouchBegin, true},      {QEvent::Drop, true},
    };
    for (const SCase& c : cases) {
        QEvent event(c.type);
        // The type is printed as a number, so a failing case names its event.
        EXPECT_EQ(ZyrApplication::SwallowWhileBusy(&event), c.swallowed) << int(c.type);
    }
    // Cleared first, so the 0 that is checked after the A key shows that other keys leave the mark
    // alone.
    MP_UI_SetEscapePressed(0);
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_FALSE(ZyrApplication::SwallowWhileBusy(&other));
    EXPECT_EQ(MP_UI_GetEscapePressed(), 0);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // An Escape press is swallowed and also sets the escape mark to 1.
    EXPECT_TRUE(ZyrApplication::SwallowWhileBusy(&escape));
    EXPECT_EQ(MP_UI_GetEscapePressed(), 1);
    MP_UI_SetEscapePressed(0);
}

// Two separate sources make the application busy: a real-time preview value of exactly 1, and
// gallery mode 2; each is set back to 0 before the next check.
TEST(BusyFilter, BusyStateSources) {
    EXPECT_FALSE(ZyrApplication::IsBusy());
    MP_UI_SetRealtimePreview(2);  // only exactly 1 counts
    EXPECT_FALSE(ZyrApplication::IsBusy());
    MP_UI_SetRealtimePreview(1);
    EXPECT_TRUE(ZyrApplication::IsBusy());
    MP_UI_SetRealtimePreview(0);
    MP_UI_SetGalleryMode(2);
    EXPECT_TRUE(ZyrApplication::IsBusy());
    MP_UI_SetGalleryMode(0);
    EXPECT_FALSE(ZyrApplication::IsBusy());
}

// TestApp is needed so QTest events pass through the application object and its busy filter.
TEST(BusyFilter, WhileBusyInputIsLostButTimersAndQueuedCallsRun) {
    TestApp();
    CCountingWidget widget;
    widget.resize(50, 50);
    widget.show();
    {
        SBusy busy;
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTest::keyClick(&widget, Qt::Key_A);  // other key presses pass
        // Swallowed, yet it sets the escape mark that is checked below.
        QTest::keyClick(&widget, Qt::Key_Escape);
        bool timerFired = false, queuedRan = false;
        // A zero timer and a queued call are posted while busy; the checks below show they ran
        // during the processEvents calls, as the table lets Timer and MetaCall events through.
        QTimer::singleShot(0, [&] { timerFired = true; });
        QMetaObject::invokeMethod(&widget, [&] { queuedRan = true; }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(widget.presses, 0);
        EXPECT_EQ(widget.releases, 0);
        // The single counted key is the A; the Escape never reached the widget.
        EXPECT_EQ(widget.keys, 1);
        EXPECT_EQ(widget.escapes, 0);
        EXPECT_EQ(MP_UI_GetEscapePressed(), 1);
        EXPECT_TRUE(timerFired);
        EXPECT_TRUE(queuedRan);
    }
    // Not busy: Escape reaches the widget and the escape mark stays untouched.
    QTest::mouseClick(&widget, Qt::LeftButton);
    QTest::keyClick(&widget, Qt::Key_Escape);
    EXPECT_EQ(widget.presses, 1);
    EXPECT_EQ(widget.escapes, 1);
    // 0 because the busy scope cleared the mark on exit and an Escape while not busy does not set
    // it.
    EXPECT_EQ(MP_UI_GetEscapePressed(), 0);
}

namespace {

// Throws std::bad_alloc from event delivery for a User event, so the exception escapes while exec
// is running.
class CThrower : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::bad_alloc();
        return QObject::event(event);
    }
};

// A main window that records the path it was asked to save to; when nothing is loaded it returns
// false without writing, and otherwise it writes exactly the 10 bytes of "[Project]\n".
class CFakeWindow : public IMainWindow {
public:
    CFakeWindow(QString home, bool loaded) : m_home(std::move(home)), m_loaded(loaded) {}
    QWidget* Widget() override { return nullptr; }
    void ReceiveMessage(const QStringList&) override {}
    QString GetProgramHomePath() const override { return m_home; }
    bool SaveRecoveryProject(const QString& path) override {
        savedTo = path;
        if (!m_loaded) return false;
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("[Project]\n") == 10;
    }
    QString savedTo;

private:
    QString m_home;
    bool m_loaded;
};

}  // namespace

// The report handler keeps the crash text instead of showing it, and exec returns with the crash
// code.
TEST(CrashHandler, EscapedExceptionSavesRecoveryAndEndsWithFailureCode) {
    ZyrApplication* app = TestApp();
    QTemporaryDir dir;
    CFakeWindow window(Slash(dir), true);
    // An old recovery file is replaced, never appended to.
    {
        QFile old(Slash(dir) + "Recover.quietraProject");
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // 19 old bytes, so the check below shows the file was replaced and not appended to.
        old.write("old old old old old");
    }
    QString report;
    app->SetMainWindow(&window);
    app->SetReportHandler([&](const QString& text) { report = text; });
    CThrower thrower;
    thrower.setObjectName("thrower");
    // Posted from a zero timer, so the throw happens inside app->exec() and not before it.
    QTimer::singleShot(0, [&] { QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User)); });
    const int code = app->exec();
    // Reset at once because the window and the report lambda refer to locals of this test.
    app->SetMainWindow(nullptr);
    app->SetReportHandler(nullptr);

    EXPECT_EQ(code, ZyrApplication::kCrashExitCode);
    // Saved through a temporary file that then took the recovery file's place.
    EXPECT_NE(window.savedTo, Slash(dir) + "Recover.quietraProject");
    // The path handed to the window is gone afterwards, so the save went to another file that was
    // then moved to the recovery name.
    EXPECT_FALSE(QFile::exists(window.savedTo));
    QFile saved(Slash(dir) + "Recover.quietraProject");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("[Project]\n"));
    // The memory-error wording follows from the bad_alloc; the error line names the exception and
    // the object name set above.
    EXPECT_TRUE(report.contains("Ein schwerwiegender Speicherfehler ist aufgetreten"));
    EXPECT_TRUE(report.contains("Eine Projektdatei wurde gespeichert"));
    EXPECT_TRUE(report.contains("Error std::bad_alloc sending event"));
    EXPECT_TRUE(report.contains("to object thrower"));
    EXPECT_TRUE(report.startsWith("Client Version: V3.32.03498"));
}

// SaveRecovery fails both for a window with nothing loaded and for null, and leaves no file
// behind, neither under the recovery name nor under the path handed to the window.
TEST(CrashHandler, NothingLoadedSavesNothing) {
    ZyrApplication* app = TestApp();
    QTemporaryDir dir;
    CFakeWindow window(Slash(dir), false);
    EXPECT_FALSE(ZyrApplication::SaveRecovery(&window));
    EXPECT_FALSE(ZyrApplication::SaveRecovery(nullptr));
    EXPECT_FALSE(QFile::exists(Slash(dir) + "Recover.quietraProject"));
    EXPECT_FALSE(QFile::exists(window.savedTo));
    // The checks show that this call gives the general error wording, with no project line and no
    // Error line.
    const QString report = app->CrashReport(false, false, "boom", nullptr, nullptr);
    EXPECT_TRUE(report.contains("Ein schwerwiegender Fehler ist aufgetreten"));
    EXPECT_FALSE(report.contains("Projektdatei"));
    EXPECT_FALSE(report.contains("Error "));
}

namespace {

// Consumes the first `consume` forwarded events, then ends the capture.
class CReceiver : public IGlobalStateReceiver {
public:
    // With consume 1, the first event leaves the size at 1, not above 1, so false is returned and
    // it is consumed; the second makes 2 > 1, so true is returned and the capture ends.
    explicit CReceiver(int consume) : m_consume(consume) {}
    void OnGlobalStateActivated() override { ++activated; }
    void OnGlobalStateDeactivated() override { ++deactivated; }
    bool HandleGlobalStateEvent(QObject*, QEvent* event) override {
        types.push_back(event->type());
        return int(types.size()) > m_consume;
    }
    int activated = 0, deactivated = 0;
    std::vector<QEvent::Type> types;

private:
    int m_consume;
};

}  // namespace

// The press is consumed and never reaches the widget; the release that ends the capture still
// reaches it, as releases 1 shows.
TEST(InputCapture, EndingEventReachesItsTarget) {
    TestApp();
    CCountingWidget widget;
    widget.resize(50, 50);
    widget.show();
    CReceiver receiver(1);  // the press is consumed, the release ends the capture
    CGlobalState::Activate(&receiver);
    EXPECT_EQ(receiver.activated, 1);
    EXPECT_TRUE(CGlobalState::IsCapturing());
    QTest::mouseMove(&widget, QPoint(10, 10));  // never forwarded
    QTest::mouseClick(&widget, Qt::LeftButton);
    EXPECT_EQ(widget.presses, 0);
    EXPECT_EQ(widget.releases, 1);
    ASSERT_EQ(receiver.types.size(), 2u);
    EXPECT_EQ(receiver.types[0], QEvent::MouseButtonPress);
    EXPECT_EQ(receiver.types[1], QEvent::MouseButtonRelease);
    EXPECT_EQ(receiver.deactivated, 1);
    EXPECT_FALSE(CGlobalState::IsCapturing());
    // After the capture nothing is forwarded any more.
    QTest::mouseClick(&widget, Qt::LeftButton);
    EXPECT_EQ(widget.presses, 1);
    EXPECT_EQ(receiver.types.size(), 2u);
    // Release is called with no capture active, twice; neither call does anything.
    CGlobalState::Release();
    CGlobalState::Release();  // without a capture: nothing happens
}

TEST(InputCapture, KeysAreForwardedAndANewCaptureEndsTheOldOne) {
    TestApp();
    CCountingWidget widget;
    widget.show();
    // Consume 100, so this capture never ends by itself within the test.
    CReceiver first(100);
    CGlobalState::Activate(&first);
    QTest::keyClick(&widget, Qt::Key_B);
    EXPECT_EQ(widget.keys, 0);
    // One key click gives a press and a release; both are forwarded and the widget gets no key.
    ASSERT_EQ(first.types.size(), 2u);  // press and release
    CReceiver second(100);
    CGlobalState::Activate(&second);
    EXPECT_EQ(first.deactivated, 1);  // told that its pick mode ended
    EXPECT_EQ(second.activated, 1);
    QTest::keyClick(&widget, Qt::Key_B);
    EXPECT_EQ(first.types.size(), 2u);
    // After the switch only the second receiver gets events: the first stays at 2.
    EXPECT_EQ(second.types.size(), 2u);
    CGlobalState::Release();
    EXPECT_EQ(second.deactivated, 0);  // shut-down ends silently
    QTest::keyClick(&widget, Qt::Key_B);
    // The only key that reaches the widget is the one pressed after the release, since both
    // earlier clicks went to the receivers.
    EXPECT_EQ(widget.keys, 1);
}

// A project's data folder is named after its file: the recovery save moves both, so the next
// start finds "Recover.quietradata" beside "Recover.quietraProject" (an old one replaced).
TEST(CrashHandler, RecoveryDataFolderFollowsTheFile) {
    // Writes the project file and, beside it, a data folder named after it: the text from the last
    // dot onwards is replaced, so a/b.c gives a/b.quietradata (with no dot, the whole path plus
    // .quietradata), holding series.dat with the 3 bytes "new".
    class CProjectWindow : public IMainWindow {
    public:
        explicit CProjectWindow(QString home) : m_home(std::move(home)) {}
        QWidget* Widget() override { return nullptr; }
        void ReceiveMessage(const QStringList&) override {}
        QString GetProgramHomePath() const override { return m_home; }
        bool SaveRecoveryProject(const QString& path) override {
            const QString data = path.left(path.lastIndexOf('.')) + ".quietradata";
            QFile file(path), inner(data + "/series.dat");
            return QDir().mkpath(data) && file.open(QIODevice::WriteOnly) &&
                   inner.open(QIODevice::WriteOnly) && inner.write("new") == 3;
        }

    private:
        QString m_home;
    };
    QTemporaryDir dir;
    // An old data folder holding stale.dat is set up, so the checks show the folder is replaced
    // and not merged.
    QDir().mkpath(Slash(dir) + "Recover.quietradata");
    QFile stale(Slash(dir) + "Recover.quietradata/stale.dat");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    CProjectWindow window(Slash(dir));
    ASSERT_TRUE(ZyrApplication::SaveRecovery(&window));
    QFile data(Slash(dir) + "Recover.quietradata/series.dat");
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_EQ(data.readAll(), QByteArray("new"));
    EXPECT_FALSE(QFile::exists(Slash(dir) + "Recover.quietradata/stale.dat"));
    // Exactly two entries remain, the recovery file and its data folder, so no temporary file or
    // folder is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}
