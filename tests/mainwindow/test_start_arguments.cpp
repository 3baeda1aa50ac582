#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "MainWindowTestSupport.h"
#include "mainwindow/assets/AddonPackage.h"
#include "common/SamplePhotos.h"
#include "docks/postprocessing/ExportArea.h"
#include "engine/core/EngineState.h"
#include "mainwindow/StartArgumentsPart.h"
#include "batch/window/BatchWindow.h"
#include "batch/window/BatchTile.h"
#include <QLineEdit>
#include <QTimer>
#include <QMessageBox>
#include "app/Style.h"
#include "mainwindow/Prompts.h"

namespace {

const QString kRefusal1 = "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.";
const QString kRefusal4 =
    "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte "
    "schließen Sie den Stand-Alone-Modus.";

// A plug-in list beside one noisy picture; the export folder is the list's folder.
QString WriteList(const QString& folder, const QString& type, const QString& application = "Photoshop") {
    const QString picture = WriteNoisyPicture(folder, "input.png", 97, 61, 2000.0, 5);
    QFile file(folder + "/Data.lif");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ImageList>"
                       "<SourceApplication>%1</SourceApplication><ImageCount>1</ImageCount>"
                       "<ImportPath>%2</ImportPath><ExportPath>%2</ExportPath>"
                       "<PluginType>%3</PluginType><ExportImage>result.ppm</ExportImage>"
                       "<SourcePath>NA</SourcePath><Image0000>%4</Image0000></ImageList>\n")
                   .arg(application, folder, type, QFileInfo(picture).fileName())
                   .toUtf8());
    file.close();
    return file.fileName();
}

void Drop(ZyrMainWindow& w, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The window's dropEvent hands the event to its part as it is.
    w.StartArgumentsPart().Drop(&event);
}

int Told(const CScriptedPrompts& prompts, const QString& text) {
    int n = 0;
    for (const auto& p : prompts.log) n += p.text == text;
    return n;
}

bool WaitLoaded(ZyrMainWindow& w) {
    return QTest::qWaitFor([&] { return w.Series() && w.Series()->Count() > 0 && !w.IsBusy(); }, 20000);
}

}  // namespace

// A filter list at a fresh start enters filter mode; afterwards every message and drop is
// refused with refusal 1. The export buttons show "Photoshop" and the cancel button.
TEST(StartArguments, FilterListAtStartEntersFilterMode) {
    SWindowFixture f;
    const QString list = WriteList(f.home.path(), "FILTER");
    ZyrMainWindow& w = f.Make(list);
    w.show();
    ASSERT_TRUE(WaitLoaded(w));
    EXPECT_TRUE(w.IsFilterMode());
    EXPECT_TRUE(w.WelcomeDone());  // an accepted list
    EXPECT_EQ(w.Document().exportPath, f.home.path());
    EXPECT_EQ(w.Document().exportImage, "result.ppm");
    EXPECT_EQ(w.Document().importApplication, "Photoshop");
    EXPECT_EQ(w.Statistic("m_iLIFImports"), 1);
    CExportArea* area = w.StartArgumentsPart().ExportArea();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->PhotoshopButton()->isHidden());
    EXPECT_FALSE(area->CancelButton()->isHidden());
    EXPECT_TRUE(area->LightroomButton()->isHidden());

    w.ReceiveMessage({list});
    Drop(w, {list});
    w.ReceiveMessage({WriteNoisyPicture(f.home.path(), "other.png", 97, 61, 10.0, 1)});
    EXPECT_EQ(Told(f.prompts, kRefusal1), 3);
    QTemporaryDir package;
    Drop(w, {Assets::WriteAddonPackage(package.path(), "herbst")});  // no import in filter mode
    EXPECT_EQ(Told(f.prompts, kRefusal1), 4);
    EXPECT_EQ(w.Statistic("m_iAddonImported"), 0);
    EXPECT_FALSE(QDir(f.HomePath() + "Addons").exists());
    EXPECT_EQ(w.Series()->Count(), 1);
}

// The same list forwarded or dropped to a program that runs stand-alone gives refusal 4; an
// "EXPORT" list is taken from a second start. The save prompt and RAW mode are back after
// each call.
TEST(StartArguments, FilterListOutsideAFreshStartIsRefused) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.show();
    const QString list = WriteList(f.home.path(), "FILTER");
    MP_UI_SetSavePromptEnabled(1);
    MP_UI_SetRawDevelopmentMode(0);
    w.ReceiveMessage({list});
    Drop(w, {list});
    EXPECT_EQ(Told(f.prompts, kRefusal4), 2);
    EXPECT_FALSE(w.WelcomeDone());  // a refused list opens nothing
    EXPECT_FALSE(w.IsFilterMode());
    EXPECT_EQ(w.Series(), nullptr);
    EXPECT_EQ(MP_UI_GetSavePromptEnabled(), 1);
    EXPECT_EQ(MP_UI_GetRawDevelopmentMode(), 0);

    QTemporaryDir other;
    const QString exportList = WriteList(other.path(), "EXPORT", "Lightroom");
    w.ReceiveMessage({"-rawdevelopment", exportList});
    ASSERT_TRUE(WaitLoaded(w));
    EXPECT_FALSE(w.IsFilterMode());
    EXPECT_EQ(w.Document().importApplication, "Lightroom");
    EXPECT_FALSE(w.StartArgumentsPart().ExportArea()->LightroomButton()->isHidden());
    EXPECT_TRUE(w.StartArgumentsPart().ExportArea()->CancelButton()->isHidden());
    EXPECT_EQ(MP_UI_GetSavePromptEnabled(), 1);
    EXPECT_EQ(MP_UI_GetRawDevelopmentMode(), 0);
}

// While the window's jobs run (a load), a message is refused with the calculation box.
TEST(StartArguments, CalculationRefusal) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.show();
    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 10.0, 1);
    w.loadImage(a, true);
    ASSERT_TRUE(w.IsBusy());
    w.ReceiveMessage({a});
    EXPECT_EQ(Told(f.prompts, "Während einer Berechnung können keine neue Bilddaten geladen werden."), 1);
    ASSERT_TRUE(WaitIdle(w));
}

// Drops of each kind: a folder (the image browser opens on it), one picture, several pictures
// as a series, a list, an add-on package, a project.
TEST(StartArguments, DropsOfEachKind) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.show();
    QString browsed;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&browsed] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CBatchWindow*>(top); d && d->isVisible()) {
                browsed = d->windowTitle() + ":" + d->SourceEdit()->text();
                d->close();
            }
    });
    closer.start(5);
    Drop(w, {f.home.path()});
    EXPECT_TRUE(QTest::qWaitFor([&browsed] { return !browsed.isEmpty(); }, 10000));
    closer.stop();
    EXPECT_EQ(browsed, "Bilddaten-Browser:" + f.home.path());
    EXPECT_EQ(w.Statistic("m_iDragDropLoadFolder"), 1);

    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 10.0, 1);
    const QString b = WriteNoisyPicture(f.home.path(), "b.png", 97, 61, 10.0, 2);
    Drop(w, {a});
    ASSERT_TRUE(WaitLoaded(w));
    EXPECT_EQ(w.Series()->Count(), 1);
    EXPECT_EQ(w.Statistic("m_iDragDropLoadImage"), 1);

    f.prompts.answers = {1};  // the reset's save question: "Nein"
    Drop(w, {a, b});
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Series() && w.Series()->Count() == 2 && !w.IsBusy(); }, 20000));
    EXPECT_EQ(w.Statistic("m_iDragDropLoadSeries"), 1);

    QTemporaryDir other;
    f.prompts.answers = {1};
    Drop(w, {WriteList(other.path(), "EXPORT")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Series() && w.Series()->Count() == 1 && !w.IsBusy(); }, 20000));
    EXPECT_EQ(w.Statistic("m_iLIFImports"), 1);

    const size_t before = f.prompts.log.size();
    Drop(w, {f.home.path() + "/missing.vxaddon"});
    EXPECT_GT(f.prompts.log.size(), before);  // the add-on import names the problem
    // One package imports; the same extension in capitals is no package.
    QTemporaryDir package;
    const QString description = Assets::WriteAddonPackage(package.path(), "herbst");
    Drop(w, {description});
    EXPECT_EQ(f.prompts.log.back().title, QString("Addon importiert"));
    EXPECT_TRUE(QFile::exists(f.HomePath() + "Addons/herbst.ini"));
    ASSERT_TRUE(QFile::copy(description, package.path() + "/upper.VXADDON"));
    Drop(w, {package.path() + "/upper.VXADDON"});
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(w.Statistic("m_iAddonImported"), 2);  // the missing package and herbst
    EXPECT_FALSE(QFile::exists(f.HomePath() + "Addons/upper.ini"));

    f.prompts.answers = {1, 1};
    Drop(w, {f.home.path() + "/missing.quietraProject"});
    EXPECT_EQ(w.Statistic("m_iDragDropLoadProject"), 1);
    ASSERT_TRUE(WaitIdle(w));
}

// "Abbrechen" of the hand-over ends the program without a question and without a file;
// "Export -> Photoshop" writes the denoised result for the plug-in and ends it.
TEST(StartArguments, FilterExportAndCancel) {
    {
        SWindowFixture f;
        const QString list = WriteList(f.home.path(), "FILTER");
        ZyrMainWindow& w = f.Make(list);
        w.show();
        ASSERT_TRUE(WaitLoaded(w));
        const size_t prompts = f.prompts.log.size();
        w.StartArgumentsPart().ExportArea()->CancelButton()->click();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(f.prompts.log.size(), prompts);
        EXPECT_FALSE(QFile::exists(f.home.path() + "/result.ppm"));
    }
    SWindowFixture f;
    const QString list = WriteList(f.home.path(), "FILTER");
    ZyrMainWindow& w = f.Make(list);
    w.show();
    ASSERT_TRUE(WaitLoaded(w));
    QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);
    w.StartArgumentsPart().ExportArea()->PhotoshopButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1 && !w.isVisible(); }, 30000))
        << f.trace.str().substr(f.trace.str().size() > 3000 ? f.trace.str().size() - 3000 : 0)
        << (f.prompts.log.empty() ? std::string() : f.prompts.log.back().text.toStdString());
    QFile result(f.home.path() + "/result.ppm");
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    const QByteArray bytes = result.readAll();
    const QByteArray header = "P6\n97\n61\n65535\n";
    ASSERT_TRUE(bytes.startsWith(header));
    EXPECT_EQ(bytes.size(), header.size() + 97 * 61 * 6);
}

TEST(StartArguments, ExchangeImageWriteFailureIsReported) {
    const uint16_t pixel[3] = {0x1234, 0xABCD, 0x00FF};
    QString error;
    EXPECT_FALSE(CStartArgumentsPart::WriteExchangeImage("/nonexistent/x.ppm", pixel, 1, 1, &error));
    EXPECT_FALSE(error.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(CStartArgumentsPart::WriteExchangeImage(dir.path() + "/x.ppm", pixel, 1, 1, &error));
    QFile file(dir.path() + "/x.ppm");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("P6\n1\n1\n65535\n\x12\x34\xAB\xCD\x00\xFF", 19));
}

TEST(StartArguments, FloatExchangeImageKeepsTheTopRowFirst) {
    // Two rows: the top one white, the bottom one black; 65535 -> 1.0f (bytes 00 00 80 3F).
    const uint16_t pixels[6] = {65535, 65535, 65535, 0, 0, 0};
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(CStartArgumentsPart::WriteExchangeImage(dir.path() + "/x.pfm", pixels, 1, 2, &error));
    QFile file(dir.path() + "/x.pfm");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray header("PF\n1\n2\n-1\n");
    ASSERT_EQ(bytes.size(), header.size() + 24);
    EXPECT_TRUE(bytes.startsWith(header));
    EXPECT_EQ(bytes.mid(header.size(), 12), QByteArray("\x00\x00\x80\x3F\x00\x00\x80\x3F\x00\x00\x80\x3F", 12));
    EXPECT_EQ(bytes.mid(header.size() + 12, 12), QByteArray(12, '\0'));
}

namespace {

// Mean absolute difference of the green sample to the mean of its four neighbours (interior).
double Roughness(const std::vector<uint16_t>& rgb, int width, int height) {
    double sum = 0.0;
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x) {
            auto g = [&](int xx, int yy) { return double(rgb[(size_t(yy) * width + xx) * 3 + 1]); };
            sum += std::abs(g(x, y) - (g(x - 1, y) + g(x + 1, y) + g(x, y - 1) + g(x, y + 1)) / 4.0);
        }
    return sum / (double(width - 2) * (height - 2));
}

}  // namespace

// The plug-in's round trip with a photograph: a noisy PPM and a "FILTER" list from "Photoshop"
// start the window; "Export -> Photoshop" writes the result of the picture's size, with less
// noise, and closes the window.
TEST(StartArguments, PluginRoundTripWithAPhotograph) {
    const std::string photo = quietra_test::SamplePhoto("astronaut.png");
    if (photo.empty()) GTEST_SKIP() << "python3-skimage's photographs are not installed";
    const QImage image = QImage(QString::fromStdString(photo)).convertToFormat(QImage::Format_RGB888);
    const int width = image.width(), height = image.height();
    std::vector<uint16_t> noisy(size_t(width) * height * 3);
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 3000.0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * 3; ++x) {
            const double v = image.constScanLine(y)[x] * 257.0 + noise(random);
            noisy[size_t(y) * width * 3 + x] = uint16_t(std::clamp(v, 0.0, 65535.0));
        }
    SWindowFixture f;
    QString error;
    ASSERT_TRUE(CStartArgumentsPart::WriteExchangeImage(f.home.path() + "/input.ppm", noisy.data(),
                                                        width, height, &error));
    QFile list(f.home.path() + "/Data.lif");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(QString("<ImageList><SourceApplication>Photoshop</SourceApplication>"
                       "<ImageCount>1</ImageCount><ImportPath>%1</ImportPath><ExportPath>%1</ExportPath>"
                       "<PluginType>FILTER</PluginType><ExportImage>output.ppm</ExportImage>"
                       "<SourcePath>NA</SourcePath><Image0000>input.ppm</Image0000></ImageList>")
                   .arg(f.home.path()).toUtf8());
    list.close();
    ZyrMainWindow& w = f.Make(list.fileName(), f.Options(true));
    w.show();
    ASSERT_TRUE(WaitLoaded(w)) << f.trace.str();
    QSignalSpy saved(&w, &ZyrMainWindow::resultSaved);
    w.StartArgumentsPart().ExportArea()->PhotoshopButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1 && !w.isVisible(); }, 120000));
    QFile result(f.home.path() + "/output.ppm");
    ASSERT_TRUE(result.open(QIODevice::ReadOnly));
    const QByteArray bytes = result.readAll();
    const QByteArray header = QString("P6\n%1\n%2\n65535\n").arg(width).arg(height).toLatin1();
    ASSERT_TRUE(bytes.startsWith(header));
    ASSERT_EQ(bytes.size(), header.size() + qsizetype(width) * height * 6);
    std::vector<uint16_t> out(noisy.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + header.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = uint16_t(p[2 * i] << 8 | p[2 * i + 1]);
    const double before = Roughness(noisy, width, height), after = Roughness(out, width, height);
    EXPECT_LT(after, before * 0.8) << before << " -> " << after;
}

// The check from the exposure dock on a real series: a flat grey picture beside a photograph and
// its noisy copy has no content; the content method finds it, "Entfernen" takes the unused
// pictures out after an undo point, and declining the reload leaves the reduced series.
TEST(SignificanceCheckWindow, FlatPictureIsRemovedFromTheSeries) {
    const std::string photo = quietra_test::SamplePhoto("coffee.png");
    if (photo.empty()) GTEST_SKIP() << "python3-skimage's photographs are not installed";
    SWindowFixture f;
    QSettings(f.HomePath() + "options.ini", QSettings::IniFormat).setValue("automatics/m_pAutoSafeBoxCheckBox", false);
    const QImage coffee = QImage(QString::fromStdString(photo)).convertToFormat(QImage::Format_RGB888);
    QImage flat(coffee.size(), QImage::Format_RGB888);
    flat.fill(QColor(128, 128, 128));
    const QString a = f.home.path() + "/a.png", b = f.home.path() + "/flat.png", c = f.home.path() + "/c.png";
    ASSERT_TRUE(coffee.save(a));
    ASSERT_TRUE(flat.save(b));
    // The third picture: the photograph with noise (the series weighs it as well as the first).
    QImage noisy = coffee;
    std::mt19937 random(5);
    std::normal_distribution<double> noise(0.0, 40.0);
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width() * 3; ++x) {
            uchar& v = noisy.scanLine(y)[x];
            v = uchar(std::clamp(v + noise(random), 0.0, 255.0));
        }
    ASSERT_TRUE(noisy.save(c));
    ZyrMainWindow& w = f.Make(QString(), f.Options(true));
    w.show();
    w.loadExposureLatitude({a, b, c}, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Series() && w.Series()->Count() == 3 && !w.IsBusy(); }, 60000));
    f.prompts.answers = {1, 0, 1};  // "Inhaltsbasiert", "Entfernen", "Nicht neu laden"
    const Significance::SResult r = w.CheckSeriesSignificance();
    ASSERT_TRUE(WaitIdle(w));
    EXPECT_EQ(r.counted, 3);
    // The flat picture is always among the unused (its content measure is 0); how much the
    // series' fusion weights leave the others is the fusion's business.
    ASSERT_GE(r.unused.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(f.trace.str()).contains("(*) flat.png"));
    EXPECT_EQ(r.removed.size(), r.unused.size());
    EXPECT_FALSE(r.reloaded);
    // The three questions in their own look: no parent, wide buttons, the last one red.
    ASSERT_EQ(f.prompts.styles.size(), 3u);
    const int cancels[] = {2, 1, 1};  // "Abbrechen", "Abbrechen", "Nicht neu laden"
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(f.prompts.styles[i].cancelButton, cancels[i]) << i;
        EXPECT_TRUE(f.prompts.styles[i].withoutParent) << i;
        EXPECT_TRUE(f.prompts.styles[i].styleSheet.startsWith("QLabel { color: #")) << i;
        EXPECT_TRUE(f.prompts.styles[i].styleSheet.contains("min-width:250px; min-height: 24px;")) << i;
        EXPECT_FALSE(f.prompts.styles[i].styleSheet.contains("STYLE_")) << i;  // placeholders replaced
    }
    ASSERT_NE(w.Series(), nullptr);
    EXPECT_EQ(w.Series()->Count(), 3 - int(r.removed.size()));
    for (int i = 0; i < w.Series()->Count(); ++i) EXPECT_NE(w.Series()->PicturePath(i), b);
    EXPECT_GE(w.UndoLevel(), 0);  // the undo point before the removal
}

// A folder dropped on the window opens the browser on it; a double click on a tile's preview
// loads that tile's picture into the window as a new project.
TEST(StartArguments, DroppedFolderOpensTheBrowserAndLoadsTheChosenTile) {
    SWindowFixture f;
    ZyrMainWindow& w = f.Make();
    w.show();
    const QString folder = f.home.path() + "/shots";
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteNoisyPicture(folder, "a.png", 600, 500, 10.0, 1);
    bool clicked = false;
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, [&clicked] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CBatchWindow*>(top); d && d->isVisible() && !d->IsLoading() &&
                                                             !clicked && !d->Tiles().empty()) {
                clicked = true;
                QTest::mouseDClick(d->Tiles().front()->PreviewLabel(), Qt::LeftButton);
            }
    });
    clicker.start(5);
    Drop(w, {folder});
    ASSERT_TRUE(QTest::qWaitFor([&clicked] { return clicked; }, 20000));
    clicker.stop();
    ASSERT_TRUE(WaitLoaded(w));
    EXPECT_EQ(w.Series()->Count(), 1);
    EXPECT_TRUE(w.Series()->PicturePath(0).endsWith("/shots/a.png"));
}

// The welcome window's done mark: set by the dispatcher when it opens a picture or a project
// (a file that is neither leaves it), and by showing the welcome window, which then happens only
// once and not after anything was opened.
TEST(StartArguments, WelcomeDoneMark) {
    SWindowFixture f;
    const QString a = WriteNoisyPicture(f.home.path(), "a.png", 97, 61, 10.0, 1);
    const QString notes = f.home.path() + "/notes.txt", project = f.home.path() + "/broken.quietraProject";
    for (const QString& path : {notes, project}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture\n");
    }
    struct Case { const char* name; QStringList message; bool done; };
    const Case cases[] = {
        {"not a picture", {notes}, false},
        {"one picture", {a}, true},
        {"a project (unreadable)", {project}, true},
    };
    for (const Case& c : cases) {
        ZyrMainWindow& w = f.Make();
        w.show();
        f.prompts.answers = {1, 1};
        w.ReceiveMessage(c.message);
        ASSERT_TRUE(WaitIdle(w));
        EXPECT_EQ(w.WelcomeDone(), c.done) << c.name;
        QWidget* welcome = w.Parts().welcomeWindow->Widget();
        w.showWelcomeWindow();
        EXPECT_EQ(welcome->isVisible(), !c.done) << c.name;
        EXPECT_TRUE(w.WelcomeDone()) << c.name;
        welcome->hide();
        w.showWelcomeWindow();  // once only
        EXPECT_FALSE(welcome->isVisible()) << c.name;
        f.window.reset();
    }
}

// The prompts service gives a box its own look on request: no parent, the caller's style sheet,
// the cancel button red and in the reject role; a plain question keeps the window as parent and
// the small button style.
TEST(SignificanceCheckWindow, QuestionBoxesHaveTheirOwnLook) {
    TestApplication();
    QWidget parent;
    CWidgetPrompts prompts(&parent);
    IPrompts::SBoxStyle style;
    style.styleSheet = "QPushButton { min-width:250px; }";
    style.cancelButton = 2;
    style.withoutParent = true;
    struct SSeen { QWidget* parent = nullptr; QString sheet, cancelSheet; int rejectButtons = 0; bool found = false; };
    auto look = [](SSeen* seen, int click) {
        QTimer::singleShot(0, [seen, click] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                    seen->found = true;
                    seen->parent = box->parentWidget();
                    seen->sheet = box->styleSheet();
                    const QList<QAbstractButton*> buttons = box->buttons();
                    for (QAbstractButton* b : buttons)
                        if (box->buttonRole(b) == QMessageBox::RejectRole) {
                            ++seen->rejectButtons;
                            seen->cancelSheet = b->styleSheet();
                        }
                    for (QAbstractButton* b : buttons)
                        if (b->text() == QString::number(click)) b->click();
                }
        });
    };
    SSeen styled;
    look(&styled, 1);
    EXPECT_EQ(prompts.AskStyled(IPrompts::eQuestion, "t", "x", {"0", "1", "2"}, 0, style), 1);
    ASSERT_TRUE(styled.found);
    EXPECT_EQ(styled.parent, nullptr);
    EXPECT_EQ(styled.sheet, style.styleSheet);
    EXPECT_EQ(styled.rejectButtons, 1);
    EXPECT_TRUE(styled.cancelSheet.contains("#8f6f6f")) << styled.cancelSheet.toStdString();  // the red style

    SSeen plain;
    look(&plain, 0);
    EXPECT_EQ(prompts.Ask(IPrompts::eQuestion, "t", "x", {"0", "1"}, 0), 0);
    ASSERT_TRUE(plain.found);
    EXPECT_EQ(plain.parent, &parent);
    EXPECT_EQ(plain.sheet, "QPushButton{min-width:50px; min-height: 20px}");
    EXPECT_EQ(plain.rejectButtons, 0);
}
