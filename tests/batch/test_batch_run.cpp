// The batch run: the ISO preset search over a noise model, the fusion reference, the remaining
// time, result names, rename masks, and the run's worker over five small noisy photographs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <map>

#include "batch/run/BatchProcess.h"
#include "batch/run/BatchRunRules.h"
#include "common/SamplePhotos.h"
#include "docks/postprocessing/PresetRunHost.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/denoising/NoiseEstimate.h"
#include "engine/imaging/PictureFile.h"

using namespace BatchRun;

namespace {

// A search over fixed figures per ISO; an ISO without a figure has no preset.
struct SModel {
    std::map<int, float> noise;
    std::vector<int> asked;
    std::optional<float> operator()(int iso) {
        asked.push_back(iso);
        auto it = noise.find(iso);
        if (it == noise.end()) return std::nullopt;
        return it->second;
    }
};

SIsoSearchRun Search(float source, std::map<int, float> noise, int strength = 2) {
    SModel model{std::move(noise), {}};
    return SearchIsoPreset(source, strength, std::ref(model));
}

}  // namespace

// Strength "ausgewogen": T = 0.011, 0.2 T = 0.0022, 0.75 T = 0.00825, 2.5 T = 0.0275.
TEST(BatchIsoSearch, WalksTowardsTheStrengthTarget) {
    struct Case {
        const char* what;
        float source;
        std::map<int, float> noise;
        std::vector<int> runs;
    };
    const Case cases[] = {
        // 0.03 is 0.019 off, not above 2.5 T: one step up to ISO 1000; 0.011 there stops and
        // the final run repeats the best (1000).
        {"up one step", 800, {{800, 0.03f}, {1000, 0.011f}}, {800, 1000, 1000}},
        // 0.002 is 0.009 off, above 0.75 T: two steps down (800 -> 500).
        {"down two steps", 800, {{800, 0.002f}, {500, 0.011f}}, {800, 500, 500}},
        // Within 0.2 T at once: no walk, the final run repeats the start preset.
        {"within the band", 800, {{800, 0.012f}}, {800, 800}},
        // Up to 1000, then 0.001 (0.01 off): a turn; two steps back (640) run once, then the
        // search ends with the best (1000).
        {"a turn ends after the step back", 800, {{800, 0.03f}, {1000, 0.001f}, {640, 0.02f}}, {800, 1000, 640, 1000}},
        // Back to a measured step (800): it moves the ISO with its figure, no run, and ends.
        {"a turn onto a measured step", 800, {{800, 0.03f}, {1000, 0.005f}}, {800, 1000, 1000}},
        // Going down from step 0 ends at once; the final run repeats step 0.
        {"end of the table at 0", 10, {{10, 0.001f}}, {10, 10}},
        // Going up from step 50 ends; best 50 is not run again.
        {"end of the table at 50", 5000000, {{5000000, 0.5f}}, {5000000}},
        // A source of 3 is clamped to 10.
        {"source below the table", 3, {{10, 0.011f}}, {10, 10}},
        // A source between steps starts at the nearest (850 -> 800).
        {"source between steps", 850, {{800, 0.011f}}, {800, 800}},
    };
    for (const Case& c : cases) {
        const SIsoSearchRun r = Search(c.source, c.noise);
        EXPECT_TRUE(r.ran) << c.what;
        EXPECT_EQ(r.isos, c.runs) << c.what;
    }
}

TEST(BatchIsoSearch, MissingPresetsAndUnknownSource) {
    // No preset at 1000: the search goes on from the figure before and steps further up.
    SModel model{{{800, 0.03f}, {1250, 0.011f}}, {}};
    const SIsoSearchRun r = SearchIsoPreset(800, 2, std::ref(model));
    EXPECT_EQ(model.asked, (std::vector<int>{800, 1000, 1250, 1250}));
    EXPECT_EQ(r.isos, (std::vector<int>{800, 1250, 1250}));
    EXPECT_EQ(r.finalIso, 1250);
    // An unknown source runs nothing.
    const SIsoSearchRun none = Search(std::nanf(""), {{800, 0.011f}});
    EXPECT_FALSE(none.ran);
    EXPECT_TRUE(none.isos.empty());
    // Strength targets; an index outside the combo is "ausgewogen".
    EXPECT_FLOAT_EQ(StrengthTarget(0), 0.0035f);
    EXPECT_FLOAT_EQ(StrengthTarget(4), 0.041f);
    EXPECT_FLOAT_EQ(StrengthTarget(7), 0.011f);
}

TEST(BatchRunRules, FusionReference) {
    EXPECT_EQ(FusionReferenceIndex({0.2f, 0.45f, 0.7f}, -1), 1);
    EXPECT_EQ(FusionReferenceIndex({0.6f, 0.7f, 0.8f}, -1), 1);  // none below 0.5: count / 2
    EXPECT_EQ(FusionReferenceIndex({0.6f, 0.7f}, -1), 1);
    EXPECT_EQ(FusionReferenceIndex({0.2f, 0.45f, 0.7f}, 2), 2);  // the master wins
    EXPECT_EQ(FusionReferenceIndex({}, -1), -1);
}

TEST(BatchRunRules, PreviewsOnlyBelow250TilesAndTheBarWalksOn) {
    struct Case { int tiles, index, first, second; bool computed; };
    const Case cases[] = {{249, 0, -1, -1, true},  {249, 248, -1, -1, true}, {250, 0, -1, -1, false},
                          {250, 3, 3, -1, false},  {10, 3, 3, -1, true},     {10, 4, 3, -1, false},
                          {10, 7, 3, 7, true},     {10, 0, -1, 5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PreviewComputed(c.tiles, c.index, c.first, c.second), c.computed) << c.tiles << " " << c.index;
    // 1000 x 0.8 + 1000 x 0.2 x 1 / 5 = 840; the last index fills the bar, 250 tiles too.
    EXPECT_EQ(PreviewProgress(1000, 0, 5), 840);
    EXPECT_EQ(PreviewProgress(1000, 4, 5), 1000);
    EXPECT_EQ(PreviewProgress(1000, 249, 250), 1000);
    EXPECT_EQ(PreviewProgress(100, 0, 3), 86);  // 80 + 6.67
}

TEST(BatchRunRules, RemainingTimeText) {
    EXPECT_EQ(RemainingTimeText(61500), " - geschätze Restzeit: 1 Minute 1 Sekunde");
    EXPECT_EQ(RemainingTimeText(125000), " - geschätze Restzeit: 2 Minuten 5 Sekunden");
    EXPECT_EQ(RemainingTimeText(120400), " - geschätze Restzeit: 2 Minuten ");
    EXPECT_EQ(RemainingTimeText(900), "");
    EXPECT_EQ(RemainingTimeText(0), "");
    // 2 of 5 tiles in 3000 ms: 3000 x 3 / 2.
    EXPECT_EQ(RemainingEstimateMs(3000.0, 5, 2), 4500);
    EXPECT_EQ(RemainingEstimateMs(3000.0, 5, 5), 0);
    EXPECT_EQ(RemainingEstimateMs(3000.0, 5, 0), 0);
    EXPECT_EQ(ProgressText(1, 2, 61500), "1/2 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde");
    EXPECT_EQ(ProgressText(2, 2, 0), "2/2 abgeschlossen");
}

TEST(BatchRunRules, ResultNamesNeverOverwrite) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    auto touch = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    EXPECT_EQ(UniqueResultPath(folder, "title", ".jpg"), folder + "title.jpg");
    touch(folder + "title.jpg");
    EXPECT_EQ(UniqueResultPath(folder, "title", ".jpg"), folder + "title_0.jpg");
    touch(folder + "title_0.jpg");
    EXPECT_EQ(UniqueResultPath(dir.path(), "title", ".jpg"), folder + "title_1.jpg");
    // The name written counts: ".tif32" writes ".tif".
    touch(folder + "t.tif");
    EXPECT_EQ(UniqueResultPath(folder, "t", ".tif32"), folder + "t_0.tif32");
    EXPECT_EQ(UniqueResultPath(folder, "t", ".exr"), folder + "t.exr");
}

TEST(BatchRename, MaskTable) {
    struct Case { const char* mask; const char* name; };
    // Series 1, second picture, from IMG_0815.JPG.
    const Case cases[] = {{"Name_###_##", "Name_001_02.JPG"}, {"", "_001_02.JPG"},
                          {"Urlaub", "Urlaub_001_02.JPG"},    {"Urlaub_####", "Urlaub_0001_02.JPG"},
                          {"##-Tag-###", "01-Tag-002.JPG"},   {"P#Q#R#", "P1Q2R0.JPG"},
                          {"#_#_#_#_#_#_#", "1_2_0_0_0_0_0.JPG"}, {"100%d", "100%d_001_02.JPG"}};
    for (const Case& c : cases)
        EXPECT_EQ(RenameTarget("/t/", c.mask, 1, 2, "/a/b/IMG_0815.JPG"), QString("/t/") + c.name) << c.mask;
    EXPECT_EQ(RenameTarget("/t/", "Name_###_##", 1, 1, "/a/README"), "/t/Name_001_01README");
    EXPECT_EQ(FormatRenameMask("#", 1234, 5), "1234_05");  // wider numbers are not cut
    EXPECT_EQ(SanitizeRenameMask("Ürlaub/x%y Name_###_##"), "_rlaub_x_y Name_###_##");
    EXPECT_EQ(SanitizeRenameMask("Name_###_##"), "Name_###_##");
}

TEST(BatchRename, CopyIsVerifiedAndNeverReplaces) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.path() + "/a.jpg", b = dir.path() + "/b.jpg";
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(3000, 'x'));
    f.close();
    EXPECT_TRUE(CopyVerified(a, b));
    EXPECT_EQ(QFileInfo(b).size(), 3000);
    EXPECT_FALSE(CopyVerified(a, b));  // the target exists: not copied, and kept
    EXPECT_TRUE(QFileInfo::exists(b));
    EXPECT_FALSE(CopyVerified(a, a));
    EXPECT_FALSE(CopyVerified(dir.path() + "/missing.jpg", dir.path() + "/c.jpg"));
}

namespace {

QCoreApplication* App() {
    static int argc = 1;
    static char name[] = "test_batch";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
    static bool started = [] {
        MP_UI_InitEngine("", MP_UI_GetThreadCount());
        return true;
    }();
    (void)started;
    return QCoreApplication::instance();
}

// Five 97 x 61 pictures from the sample photographs with noise (sigma 2500), saved as PNG.
QStringList NoisyPictures(const QString& folder) {
    QStringList files;
    const char* names[] = {"coffee.png", "chelsea.png", "astronaut.png", "rocket.jpg", "coffee.png"};
    for (int i = 0; i < 5; ++i) {
        const std::string path = quietra_test::SamplePhoto(names[i]);
        if (path.empty()) return {};
        const QImage photo = QImage(QString::fromStdString(path)).scaled(97, 61, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        SPicture48 p = PictureFromImage(photo);
        AddGaussianNoise(p, 2500.0, unsigned(10 + i));
        QImage out(p.width, p.height, QImage::Format_RGBX64);
        for (int y = 0; y < p.height; ++y) {
            auto* row = reinterpret_cast<uint16_t*>(out.scanLine(y));
            for (int x = 0; x < p.width; ++x) {
                for (int c = 0; c < 3; ++c) row[4 * x + c] = p.pixels[(size_t(y) * p.width + x) * 3 + c];
                row[4 * x + 3] = 65535;
            }
        }
        const QString file = folder + QStringLiteral("/pic%1.png").arg(i);
        if (!out.save(file)) return {};
        files << file;
    }
    return files;
}

class CRecordingReport : public IBatchReport, public Output::ISaveReport {
public:
    void Text(const QString& text, int level) override {
        texts << text;
        levels << level;
        if (onText) onText(text);
    }
    Output::ISaveReport& SaveReport() override { return *this; }
    void Message(int, const QString& text, int level, float) override { Record(text, level); }
    void Text(int, const QString& text, int level) override { Record(text, level); }
    void Record(const QString& text, int level) {
        if (level >= 2) saveErrors << text;
    }
    QStringList texts, saveErrors;
    QList<int> levels;
    std::function<void(const QString&)> onText;
};

std::vector<SBatchJob> Jobs(const QStringList& files, const QString& target, bool sameTitle) {
    auto presets = std::make_shared<const std::vector<SIsoPreset>>(SystemIsoPresets());
    std::vector<SBatchJob> jobs;
    for (int i = 0; i < files.size(); ++i) {
        SBatchJob job;
        job.tileIndex = i;
        job.title = sameTitle ? QStringLiteral("title") : QFileInfo(files[i]).completeBaseName();
        job.files = {files[i]};
        job.folder = target + "/";
        job.extension = ".png";  // 16 bits: the noise is measured on the file
        job.isoPresets = presets;
        jobs.push_back(job);
    }
    return jobs;
}

float NoiseOf(const QString& file) {
    MP_Picture p;
    if (!MP_LoadPicture(file.toStdString(), p).ok()) return -1.0f;
    MP_UI_CalcNoiseGrid(p.width, p.height, p.pixels.data());
    return MP_UI_EstimateDeNoiseAll(p.width, p.height, p.pixels.data(), 1);
}

}  // namespace

TEST(BatchRun, FiveNoisyPhotographsLastTileFirst) {
    App();
    QTemporaryDir source, target;
    const QStringList files = NoisyPictures(source.path());
    if (files.isEmpty()) GTEST_SKIP() << "no sample photographs";
    CRecordingReport report;
    CBatchProcessThread thread(Jobs(files, target.path(), true), false, report);
    std::vector<quint32> order;
    QObject::connect(&thread, &CBatchProcessThread::tileDone, &thread, [&](quint32 i) { order.push_back(i); },
                     Qt::DirectConnection);
    thread.start();
    ASSERT_TRUE(thread.wait(60000));
    EXPECT_EQ(order, (std::vector<quint32>{4, 3, 2, 1, 0}));
    // Same titles: the counter keeps every result.
    const QString t = target.path() + "/";
    EXPECT_EQ(thread.Written(), (QStringList{t + "title.png", t + "title_0.png", t + "title_1.png", t + "title_2.png",
                                             t + "title_3.png"}));
    EXPECT_EQ(thread.Failed(), 0);
    EXPECT_TRUE(report.saveErrors.isEmpty()) << report.saveErrors.join('\n').toStdString();
    EXPECT_EQ(report.texts.filter("1/5 abgeschlossen").size(), 1);
    EXPECT_TRUE(report.texts.last().startsWith("5/5 abgeschlossen"));
    // The results keep the pictures' size and hold less noise than the sources (pic4 is the
    // first written: title.png).
    for (int i = 0; i < 5; ++i) {
        const QString result = thread.Written()[i];
        const QString sourceFile = files[4 - i];
        int32_t w = 0, h = 0;
        ASSERT_TRUE(MP_ReadPictureSize(result.toStdString(), &w, &h).ok());
        EXPECT_EQ(w, 97);
        EXPECT_EQ(h, 61);
        EXPECT_LT(NoiseOf(result), NoiseOf(sourceFile)) << result.toStdString();
    }
}

TEST(BatchRun, CancelDuringTheSecondTileWritesTwo) {
    App();
    QTemporaryDir source, target;
    const QStringList files = NoisyPictures(source.path());
    if (files.isEmpty()) GTEST_SKIP() << "no sample photographs";
    CRecordingReport report;
    CBatchProcessThread thread(Jobs(files, target.path(), false), false, report);
    int started = 0;
    report.onText = [&](const QString& text) {
        if (text.startsWith("Bildvorbereitung") && ++started == 2) thread.RequestStop();
    };
    thread.start();
    ASSERT_TRUE(thread.wait(60000));
    EXPECT_EQ(thread.Written().size(), 2);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(report.texts.last().startsWith("2/5 abgeschlossen"));
}

TEST(BatchRun, FailedTileIsAnErrorAndTheRunGoesOn) {
    App();
    QTemporaryDir source, target;
    const QStringList files = NoisyPictures(source.path());
    if (files.isEmpty()) GTEST_SKIP() << "no sample photographs";
    std::vector<SBatchJob> jobs = Jobs(files.mid(0, 2), target.path(), false);
    jobs[1].files = {source.path() + "/missing.png"};
    // A preset run once instead of the search.
    jobs[0].automatic = false;
    for (const SIsoPreset& p : SystemIsoPresets())
        if (p.category == 2 && p.iso == 800) jobs[0].preset = std::make_shared<const CPostProcessing>(MakeIsoPresetChain(p, "p"));
    ASSERT_TRUE(jobs[0].preset);
    CRecordingReport report;
    CBatchProcessThread thread(jobs, false, report);
    thread.start();
    ASSERT_TRUE(thread.wait(60000));
    EXPECT_EQ(thread.Failed(), 1);
    EXPECT_EQ(thread.Written(), QStringList{target.path() + "/pic0.png"});
    const int error = report.levels.indexOf(2);
    ASSERT_GE(error, 0);
    EXPECT_EQ(report.texts[error], "pic1: Belichtungsreihe konnte nicht geladen werden.");
    EXPECT_EQ(report.texts.last(), "1/2 abgeschlossen");
    // Automatic off: the preset runs once.
    SBatchJob preview = jobs[0];
    preview.save = false;
    MP_Picture p;
    ASSERT_TRUE(MP_LoadPicture(files[0].toStdString(), p).ok());
    preview.pictures = {{p.width, p.height, p.pixels}};
    const SBatchJobResult r = RunBatchJob(preview, report);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.chainRuns, 1);
    EXPECT_EQ(r.picture.width, 97);
    EXPECT_LT(r.resultNoise, r.sourceNoise);
}
