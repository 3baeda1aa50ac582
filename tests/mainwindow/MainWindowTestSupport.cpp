/*
 * Provides the process-wide offscreen application, engine and style for the main-window tests, and
 * frees them once through a gtest global environment after the last test. TestApplication builds
 * them on first call, and every fixture calls it after pointing HOME at its own temporary folder.
 * The fixture writes the settings files a window reads at start, and Make builds the window from
 * the fixture's options. CFakeSeries loads pictures through the engine's reader.
 * CProgressContinuer and WaitIdle work only while events are processed, so WaitIdle's loop is what
 * lets the continuer click. The picture helpers write and inspect the files the tests compare.
 */
#include "MainWindowTestSupport.h"

#include "mainwindow/HistoryPart.h"

#include <FreeImage.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <random>

#include "app/Progress.h"
#include "app/Style.h"
#include <QPushButton>
#include <QTextEdit>
#include "engine/core/EngineStartup.h"
#include "engine/blocks/Sample.h"
#include "engine/imaging/PictureFile.h"
#include "mainwindow/WorkerJobs.h"
#include <QSettings>
#include "batch/crop/window/CropWindow.h"

namespace {

// Created by the first TestApplication call and deleted only in the environment's TearDown, so
// every test in the binary shares one application.
QApplication* g_app = nullptr;

// The crop window the save command shows first is accepted unchanged, as a user would.
class CAcceptCropWindow : public QObject {
protected:
    // Installed on the application, so it sees the Show event of every object; a CCropWindow gets
    // OnAccept queued with a zero timer, which runs once control returns to the event loop after
    // the show. Returning false lets the event go on as usual.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (auto* crop = event->type() == QEvent::Show ? qobject_cast<CCropWindow*>(object) : nullptr)
            QTimer::singleShot(0, crop, &CCropWindow::OnAccept);
        return false;
    }
};
CStyle* g_style = nullptr;

class CEnvironment : public testing::Environment {
public:
    // The style leaves the active slot before it is deleted, the style goes before the
    // application, and the engine is released last.
    void TearDown() override {
        SetActiveStyle(nullptr);
        delete g_style;
        g_style = nullptr;
        delete g_app;
        g_app = nullptr;
        MP_UI_ReleaseEngine();
    }
};

// Registering during static initialisation makes gtest call TearDown once after all tests; gtest
// owns the environment, and the pointer is kept only so the call happens.
[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new CEnvironment);

}  // namespace

QApplication* TestApplication() {
    // Static because QApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "test_mainwindow";
    static char* argv[] = {name, nullptr};
    if (!g_app) {
        // A platform the caller already set, such as a real display under xvfb, is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        g_app = new QApplication(argc, argv);
        g_app->installEventFilter(new CAcceptCropWindow);
        MP_UI_InitEngine("", QThread::idealThreadCount());
        g_style = new CStyle();
        SetActiveStyle(g_style);
    }
    return g_app;
}

SWindowFixture::SWindowFixture() {
    // Set on every fixture, even when the application already exists, so options written under the
    // user's home land in this case's folder; SHomeRestore puts the old value back.
    qputenv("HOME", home.path().toUtf8());
    TestApplication();
    // The settings folder is where WriteShortcuts puts shortcuts.ini.
    QDir().mkpath(program.path() + "/settings");
    // The grain default is chosen: a shown window never opens its modal first-start question.
    // No film grain: these tests look at the chain's result without grain (its textures are not
    // loaded here).
    QSettings(HomePath() + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
}

void SWindowFixture::NoDenoiseSearch() {
    QSettings(HomePath() + "options.ini", QSettings::IniFormat).setValue("automatics/m_pAutoDenoiseCheckBox", false);
}

void SWindowFixture::WriteShortcuts(const QString& text) {
    QFile f(program.path() + "/settings/shortcuts.ini");
    // Truncate makes a second call replace the earlier text; when opening fails, ASSERT_TRUE
    // returns from this void function before anything is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

// Reads only the size; the message goes to why only on failure and only when why is given.
bool CFakeSeries::CheckPicture(const QString& path, QString* why) const {
    int32_t w = 0, h = 0;
    const MP_PictureResult r = MP_ReadPictureSize(path.toLocal8Bit().toStdString(), &w, &h);
    if (!r.ok() && why) *why = QString::fromStdString(r.message);
    return r.ok();
}

// For each path the first matching rule wins: unreadable, then already holding kMaxPictures, then
// a size differing from the first kept picture. With three kept, a fourth readable file comes back
// as "name: full", whatever its size.
QStringList CFakeSeries::LoadPictures(const QStringList& paths) {
    QStringList refused;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        MP_Picture picture;
        const MP_PictureResult r = MP_LoadPicture(path.toLocal8Bit().toStdString(), picture);
        if (!r.ok()) {
            refused << name + ": " + QString::fromStdString(r.message);
        } else if (m_pictures.size() >= size_t(kMaxPictures)) {
            refused << name + ": full";
        } else if (!m_pictures.empty() && (picture.width != m_pictures.front()->width ||
                                           picture.height != m_pictures.front()->height)) {
            refused << name + ": size";
        } else {
            auto image = std::make_shared<SRgb48Image>();
            image->width = picture.width;
            image->height = picture.height;
            image->pixels = std::move(picture.pixels);
            image->sourcePath = path;
            m_pictures.push_back(std::move(image));
        }
    }
    return refused;
}

QString CFakeSeries::PicturePath(int index) const {
    // Any index outside 0..Count()-1, negative ones included, gives an empty path.
    return index >= 0 && index < Count() ? m_pictures[size_t(index)]->sourcePath : QString();
}

SMainWindowOptions SWindowFixture::Options(bool realSeries) {
    SMainWindowOptions o;
    // With realSeries the factory keeps its default; otherwise each window gets a fresh
    // CFakeSeries.
    if (!realSeries) o.seriesFactory = [] { return std::make_unique<CFakeSeries>(); };
    o.programFolder = program.path();
    o.homePath = HomePath();
    o.prompts = &prompts;
    o.trace = &trace;
    o.screenWidth = 1920;
    o.fontFamilies = QStringList{"Arial", "DejaVu Sans"};
    return o;
}

ZyrMainWindow& SWindowFixture::Make(const QString& arguments, SMainWindowOptions options) {
    // A default options value, recognised by its empty program folder, is replaced as a whole by
    // the fixture's options, so any other field set on it does not reach the window.
    if (options.programFolder.isEmpty()) options = Options();
    // The previous window, if any, is destroyed only after the new one has been built.
    window = std::make_unique<ZyrMainWindow>(-1, arguments, QStringLiteral("Test OS"), options);
    return *window;
}

CProgressContinuer::CProgressContinuer() : m_timer(new QTimer) {
    // Every 20 ms, but only while events are processed, the global progress window is checked; its
    // log is copied and Continue clicked only when that button is visible.
    QObject::connect(m_timer, &QTimer::timeout, [this] {
        ZyrProgressThread* progress = ZyrProgressThread::Global();
        ZyrProgressWindow* window = progress ? progress->Window() : nullptr;
        if (!window || !window->ContinueButton() || !window->ContinueButton()->isVisible()) return;
        logs << window->Log()->toPlainText();
        window->ContinueButton()->click();
    });
    m_timer->start(20);
}

CProgressContinuer::~CProgressContinuer() { delete m_timer; }

QStringList CallsOf(const ZyrMainWindow& window, const QString& member) {
    const auto* log = dynamic_cast<const CCallLog*>(window.StandIn(member));
    return log ? log->Calls() : QStringList();
}

bool WaitIdle(ZyrMainWindow& window, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    // A timer wakes the wait now and then, so the time limit is seen; the loop sleeps between
    // events instead of spinning.
    QTimer wake;
    wake.start(50);
    // The history's thumbnails come from a thread of their own, outside the window's jobs.
    while ((window.IsBusy() || History::ThumbnailsPending()) && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // One pass without waiting handles what the last wake left queued; the result checks both
    // conditions again, so a timeout gives false.
    QCoreApplication::processEvents();
    return !window.IsBusy() && !History::ThumbnailsPending();
}

QString WriteNoisyPicture(const QString& folder, const QString& name, int width, int height,
                          double sigma, unsigned seed) {
    // A fixed seed gives the same noise, and so the same file, on every run.
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    std::vector<uint16_t> px(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                // Smooth shapes: a gradient, a bright disc and a dark bar.
                const double dx = x - width * 0.6, dy = y - height * 0.45;
                // At (0,0) every channel starts at 14000; the disc adds 18000 within 0.25 of the
                // height around (0.6·width, 0.45·height), and the bar takes 9000 off where x lies
                // strictly between width/5 and width/4, for width 200 columns 41 to 49.
                double v = 14000.0 + 90.0 * x + 40.0 * y * (c + 1);
                if (dx * dx + dy * dy < (height * 0.25) * (height * 0.25)) v += 18000.0;
                if (x > width / 5 && x < width / 4) v -= 9000.0;
                // Samples are interleaved RGB, row by row.
                px[(size_t(y) * width + x) * 3 + c] = MP_ClampSample(v + noise(rng));
            }
    const QString path = folder + "/" + name;
    const MP_PictureResult r =
        MP_SavePicture(path.toLocal8Bit().toStdString(), px.data(), width, height);
    // A failed save only marks the test failed; the path is returned anyway.
    EXPECT_TRUE(r.ok()) << r.message;
    return path;
}

SPictureFileFacts ReadPictureFileFacts(const QString& path) {
    SPictureFileFacts facts;
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    // Unknown content leaves every fact at its default: empty format, size and bits 0.
    if (fif == FIF_UNKNOWN) return facts;
    facts.format = QString::fromLatin1(FreeImage_GetFormatFromFIF(fif));
    // FIF_LOAD_NOPIXELS asks FreeImage for the header only, enough for size and type.
    FIBITMAP* bitmap = FreeImage_Load(fif, name.constData(), FIF_LOAD_NOPIXELS);
    if (!bitmap) return facts;
    facts.width = int(FreeImage_GetWidth(bitmap));
    facts.height = int(FreeImage_GetHeight(bitmap));
    // Any other image type leaves bitsPerChannel at 0 while format and size stay filled.
    switch (FreeImage_GetImageType(bitmap)) {
        case FIT_RGB16: case FIT_RGBA16: case FIT_UINT16: facts.bitsPerChannel = 16; break;
        case FIT_RGBF: case FIT_RGBAF: case FIT_FLOAT: facts.bitsPerChannel = 32; break;
        case FIT_BITMAP: facts.bitsPerChannel = 8; break;
        default: break;
    }
    FreeImage_Unload(bitmap);
    return facts;
}
