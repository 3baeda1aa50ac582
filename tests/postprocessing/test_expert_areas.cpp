// The expert areas built hidden in the post-processing dock: the film-type file (entries,
// separators, versions, the 512 cap, unusable values), the film-type area (ids, reset, pre/post),
// the light effects, the variant gallery's plan and tiles, and the film-type browser's answer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLayout>
#include <QTranslator>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "DockTestSupport.h"
#include "app/Style.h"
#include "app/widgets/ZyrSlider.h"
#include "docks/postprocessing/ExpertCopyToOriginal.h"
#include "docks/postprocessing/ExpertFilmTypes.h"
#include "docks/postprocessing/ExpertGallery.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "model/Series.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/OperatorListsPanel.h"
#include <QListWidgetItem>
#include "pipeline/widgets/ParameterPageWidget.h"

namespace {

// Four taken elements (entry, separator, entry, entry) among skipped ones.
const char* const kFixture = R"(<?xml version="1.0"?>
<filmtypes>
  <operator visible="1" version="300" name="ohne" grainstrength="0.2" whitepoint="1"/>
  <group>
    <operator visible="1" version="12" name="--- Separator ---"/>
  </group>
  <operator visible="0" version="1" name="unsichtbar" gradation="0.9"/>
  <operator visible="1" version="301" name="zu neu" gradation="0.9"/>
  <operator visible="1" name="warm" temperature="0.45" grainstrength="0.6" pal_mag="abc" vignette="nan"/>
  <operator visible="1" version="300" name="hart" contrast="0.8" grainstrength="0.35" grainsize="0.5" whitepoint="0.9"/>
</filmtypes>
)";

TEST(ExpertFilmTypeFile, TakesVisibleEntriesUpToVersion300WithSeparatorsOutsideTheIds) {
    const SFilmTypeFile f = FilmTypes::Parse(kFixture);
    ASSERT_EQ(f.rows.size(), 4u);
    const struct { const char* name; int id; } rows[] = {{"ohne", 0}, {"--- Separator ---", -1}, {"warm", 1}, {"hart", 2}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.rows[i].name, QString::fromUtf8(rows[i].name)) << i;
        EXPECT_EQ(f.rows[i].id, rows[i].id) << i;
    }
    ASSERT_EQ(f.values.size(), 3u);
    // columns: 1 brightness, 5 temperature, 6 grainstrength, 7 grainsize, 15 pal_mag, 22 vignette, 24 whitepoint
    EXPECT_FLOAT_EQ(f.values[1][5], 0.45f);
    EXPECT_FLOAT_EQ(f.values[1][6], 0.6f);
    EXPECT_EQ(f.values[1][7], 0.0f);   // no grainsize: 0
    EXPECT_EQ(f.values[1][15], 0.0f);  // "abc": 0
    EXPECT_EQ(f.values[1][22], 0.0f);  // "nan" is no usable number: 0
    EXPECT_EQ(f.values[1][24], 0.0f);  // missing white point reads 0 as any missing value
    EXPECT_FLOAT_EQ(f.values[2][2], 0.8f);
    EXPECT_FLOAT_EQ(f.values[2][7], 0.5f);
    EXPECT_FLOAT_EQ(f.values[2][24], 0.9f);
    EXPECT_EQ(f.listing, QStringLiteral("filmtypes: ohne, --- Separator ---, warm, hart, "));
    EXPECT_TRUE(f.error.isEmpty());
}

TEST(ExpertFilmTypeFile, StopsAt512EntriesAndKeepsWhatCameBeforeAParseError) {
    QByteArray xml = "<f>";
    for (int i = 0; i < 520; ++i) {
        xml += QByteArray("<operator visible=\"1\" name=\"e") + QByteArray::number(i) + "\"/>";
        if (i == 3) xml += "<operator visible=\"1\" name=\"Separator\"/>";
    }
    xml += "<operator visible=\"1\" name=\"late Separator\"/></f>";
    const SFilmTypeFile f = FilmTypes::Parse(xml);
    EXPECT_EQ(f.values.size(), 512u);
    ASSERT_EQ(f.rows.size(), 513u);  // 512 entries and the one separator before the cap
    EXPECT_EQ(f.rows.back().name, QStringLiteral("e511"));
    EXPECT_EQ(f.rows.back().id, 511);

    const SFilmTypeFile broken = FilmTypes::Parse("<f><operator visible=\"1\" name=\"a\"/><operator visible=\"1\" name=");
    ASSERT_EQ(broken.rows.size(), 1u);
    EXPECT_EQ(broken.rows[0].name, QStringLiteral("a"));
    EXPECT_TRUE(broken.error.startsWith(QStringLiteral("ERROR in filmtypes.xml: "))) << broken.error.toStdString();
    EXPECT_TRUE(broken.error.contains(QStringLiteral(" at line 1 column "))) << broken.error.toStdString();

    EXPECT_TRUE(FilmTypes::Read(QStringLiteral("/nonexistent/filmtypes_quietra.xml")).rows.empty());
    EXPECT_EQ(FilmTypes::FilePath(QStringLiteral("/opt/q/")), QStringLiteral("/opt/q/settings/filmtypes_quietra.xml"));
}

TEST(ExpertGalleryPlan, SkipsEmptyRowsHalvesFrom30AndMapsTheAnswerBackToRows) {
    const SGalleryPlan p = ExpertGallery::Plan({"a", "", "b", "c"}, 2);
    EXPECT_EQ(p.rows, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(p.names, (QStringList{"a", "b", "c"}));
    EXPECT_EQ(p.reference, 1);
    EXPECT_FALSE(p.half);
    const struct { int result, row; } answers[] = {{-2, -2}, {-1, 2}, {0, 0}, {1, 2}, {2, 3}, {3, 2}, {-7, 2}};
    for (const auto& a : answers) EXPECT_EQ(ExpertGallery::ChosenRow(p, a.result, 2), a.row) << a.result;

    QStringList many;
    for (int i = 0; i < 600; ++i) many << QStringLiteral("v%1").arg(i);
    EXPECT_FALSE(ExpertGallery::Plan(many.mid(0, 29), 0).half);
    EXPECT_TRUE(ExpertGallery::Plan(many.mid(0, 30), 0).half);
    EXPECT_EQ(ExpertGallery::Plan(many, 0).rows.size(), 512u);
}

// A browser's start from its combo: the title, the plan of the combo's texts around its current
// row and that row; a combo of separators alone opens nothing.
TEST(ExpertGalleryPlan, StartFromACombo) {
    DockApplication();
    QComboBox combo;
    combo.addItems({"a", "", "b"});
    combo.setCurrentIndex(2);
    SVariantGalleryRequest request;
    int rowBefore = -5;
    EXPECT_TRUE(ExpertGallery::StartRequest(combo, QStringLiteral("Filmtyp"), request, rowBefore));
    EXPECT_EQ(request.title, QStringLiteral("Filmtyp"));
    EXPECT_EQ(request.plan.rows, (std::vector<int>{0, 2}));
    EXPECT_EQ(request.plan.reference, 1);
    EXPECT_EQ(rowBefore, 2);

    QComboBox separators;
    separators.addItems({"", ""});
    separators.setCurrentIndex(1);
    EXPECT_FALSE(ExpertGallery::StartRequest(separators, QStringLiteral("x"), request, rowBefore));
    EXPECT_EQ(rowBefore, 1);
}

TEST(ExpertGalleryPlan, TilesThinBeyondHalfOnlyWhenTheBudgetAsksAndTakeHighBytes) {
    EXPECT_EQ(ExpertGallery::TileStep(10, 97, 61, false), 1);
    EXPECT_EQ(ExpertGallery::TileStep(30, 97, 61, true), 2);
    // 512 tiles of 6000 x 4000 in 384 MiB: (6000/s)(4000/s) <= 262144 first at s = 10 (600 x 400).
    EXPECT_EQ(ExpertGallery::TileStep(512, 6000, 4000, true), 10);

    std::vector<uint16_t> picture(5 * 3 * 3);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint16_t(i * 0x0100 + 0x7F);
    int w = 0, h = 0;
    const std::vector<uint8_t> full = ExpertGallery::TilePixels(picture.data(), 5, 3, 1, &w, &h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    ASSERT_EQ(full.size(), 45u);
    EXPECT_EQ(full[44], 44);
    const std::vector<uint8_t> half = ExpertGallery::TilePixels(picture.data(), 5, 3, 2, &w, &h);
    EXPECT_EQ(w, 2);  // 5 / 2
    EXPECT_EQ(h, 1);  // 3 / 2
    // pixels (0,0) and (2,0): samples 0..2 and 6..8
    EXPECT_EQ(half, (std::vector<uint8_t>{0, 1, 2, 6, 7, 8}));
    EXPECT_TRUE(ExpertGallery::TilePixels(nullptr, 5, 3, 1, &w, &h).empty());
}

// A host whose program folder holds the fixture and whose gallery answers from a script.
class CFilmTypeHost : public CRecordingHost {
public:
    CFilmTypeHost() {
        QDir(folder.path()).mkpath(QStringLiteral("settings"));
        QFile file(FilmTypes::FilePath(folder.path()));
        if (file.open(QIODevice::WriteOnly)) file.write(kFixture);
    }
    QString ProgramFolder() const override { return folder.path(); }
    void RunVariantGallery(const SVariantGalleryRequest& r, std::function<void(int)> done) override {
        request = r;
        ++galleries;
        done(answer);
    }
    void SetFilmTypOnAllPresets(int id) override { presetIds.push_back(id); }
    void StopPreviewCreation() override { ++stops; }
    void RecalculatePreviews(bool) override { ++previews; }
    QTemporaryDir folder;
    SVariantGalleryRequest request;
    int answer = -1, galleries = 0, stops = 0, previews = 0;
    std::vector<int> presetIds;
};

struct FilmTypeDock : public ::testing::Test {
    TDockFixture<CFilmTypeHost> f;
    ZyrPostProcessingDockWidget& d = *f.dock;
    CFilmTypeHost& host = f.host;
};

TEST_F(FilmTypeDock, RowsCarryIdsAndTheResetFollowsIdZero) {
    QComboBox* combo = d.m_pFilmTypComboBox;
    ASSERT_EQ(combo->count(), 4);
    EXPECT_TRUE(combo->itemText(1).isEmpty());  // the separator line
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(d.GetFilmTypeId(), 0);
    EXPECT_FALSE(d.m_pFilmTypResetButton->isEnabled());
    EXPECT_TRUE(d.m_pFilmTypGroupBox->isHidden());
    EXPECT_EQ(d.m_pFilmTypGrainingSlider->value(), 20);
    EXPECT_EQ(d.FilmTypeTable().size(), 3u);

    const int before = host.updates;
    combo->setCurrentIndex(3);
    EXPECT_EQ(d.GetFilmTypeId(), 2);
    EXPECT_EQ(d.GetFilmTypeIndex(), 2);
    EXPECT_EQ(f.chain.FilmType(), 2);
    EXPECT_EQ(host.presetIds.back(), 2);
    EXPECT_TRUE(d.m_pFilmTypResetButton->isEnabled());
    // "hart": grain strength 0.35; the slider truncates 100 x 0.35f (34.99999...) to 34
    EXPECT_EQ(d.m_pFilmTypGrainingSlider->value(), 34);
    EXPECT_FLOAT_EQ(d.FilmTypeGrain(), 0.34f);
    EXPECT_EQ(host.updates, before + 1);
    EXPECT_EQ(host.previews, 1);

    d.m_pFilmTypResetButton->click();
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(d.GetFilmTypeId(), 0);
    EXPECT_FALSE(d.m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(host.updates, before + 2);
}

TEST_F(FilmTypeDock, PlacementOnIdZeroSetsTheEngineWithoutRecalculating) {
    d.m_pFilmTypPreButton->setChecked(false);  // after the chain, whatever the engine held
    d.m_pFilmTypPostButton->setChecked(true);
    const int before = host.updates;
    d.m_pFilmTypPreButton->click();  // unchecked -> checked: before the chain
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    EXPECT_FALSE(d.m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(host.updates, before);
    d.m_pFilmTypComboBox->setCurrentIndex(2);  // "warm", id 1
    d.m_pFilmTypPreButton->click();           // back after the chain
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    EXPECT_TRUE(d.m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(host.updates, before + 2);
}

TEST_F(FilmTypeDock, BrowserTilesVaryTheFilmTypeAndTheAnswerPicksItsRow) {
    d.m_pFilmTypComboBox->setCurrentIndex(2);  // id 1
    const int before = host.updates;
    host.answer = -1;  // closed without a choice: the row before, nothing recalculated
    d.filmTypeTypBrowserButtonClicked();
    ASSERT_EQ(host.galleries, 1);
    EXPECT_EQ(host.request.plan.rows, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(host.request.plan.reference, 1);
    SChainRunSettings s;
    CPostProcessing chain;
    host.request.vary(2, s, chain);
    EXPECT_EQ(s.filmTypeIndex, 2);
    EXPECT_EQ(s.filmTypeIntensity, 1.0f);
    EXPECT_FLOAT_EQ(s.filmTypeGrain, 0.34f);  // the graining slider's 34 for 0.35
    EXPECT_EQ(d.m_pFilmTypComboBox->currentIndex(), 2);
    EXPECT_EQ(host.updates, before);

    host.answer = -2;  // a reset closed it
    d.filmTypeTypBrowserButtonClicked();
    EXPECT_EQ(d.m_pFilmTypComboBox->currentIndex(), 2);
    EXPECT_EQ(host.updates, before);

    host.answer = 2;  // tile 2 stands for row 3, id 2
    d.filmTypeTypBrowserButtonClicked();
    EXPECT_EQ(d.m_pFilmTypComboBox->currentIndex(), 3);
    EXPECT_EQ(d.GetFilmTypeId(), 2);
    EXPECT_EQ(f.chain.FilmType(), 2);
    EXPECT_EQ(host.updates, before + 1);
}

TEST_F(FilmTypeDock, LightEffectDaylightToNightRecalculatesOnceAndTheCheckedButtonNothing) {
    ASSERT_TRUE(d.m_pTonemappingMultipleButtons[0]->isChecked());
    EXPECT_TRUE(d.m_pLightEffectGroupBox->isHidden());
    EXPECT_EQ(d.m_pTonemappingEdgeProtectSlider->value(), 0);
    const int before = host.updates, previews = host.previews;
    d.m_pTonemappingMultipleButtons[2]->click();
    EXPECT_EQ(MP_UI_GetToneMappingMultiple(), 2);
    EXPECT_EQ(host.updates, before + 1);
    EXPECT_EQ(host.previews, previews + 1);
    EXPECT_FALSE(d.m_pTonemappingMultipleButtons[0]->isChecked());
    EXPECT_TRUE(d.m_pTonemappingMultipleButtons[2]->isChecked());
    EXPECT_EQ(d.ExpertState().toneMappingMultiple, 2);
    d.m_pTonemappingMultipleButtons[2]->click();  // unchecks it; the slot checks it again
    EXPECT_TRUE(d.m_pTonemappingMultipleButtons[2]->isChecked());
    EXPECT_EQ(host.updates, before + 1);
    // back to daylight for the other tests sharing the engine
    d.m_pTonemappingMultipleButtons[0]->click();
    EXPECT_EQ(MP_UI_GetToneMappingMultiple(), 0);
}

TEST_F(FilmTypeDock, LayerModeBrowserTilesEveryModeAndTheChosenTileSetsTheEntrysMode) {
    // The first operator whose page shows a layer row, added to the chain.
    CChainEditor& editor = d.m_pChainEditor->Editor();
    const auto& defs = d.m_pOperatorLists->Register().Definitions();
    int op = -1;
    for (int i = 0; i < int(defs.size()) && op < 0; ++i) {
        const SPageControl* c = editor.Page(i).Control(eCOMBO, 0);
        if (c && !c->comboCodes.empty()) op = i;
    }
    ASSERT_GE(op, 0);
    QListWidgetItem item;
    item.setData(kOperatorIndexRole, op);
    d.m_pChainEditor->addNewOperator(&item);
    ASSERT_EQ(f.chain.Operators().size(), 1u);
    QComboBox* combo = d.m_pChainEditor->CurrentPageWidget()->LayerCombo(0);
    ASSERT_EQ(combo->count(), 81);  // 66 modes and 15 separator lines
    const int before = combo->currentIndex();
    host.answer = -1;
    d.layermodeTypBrowserButtonClicked();
    ASSERT_EQ(host.galleries, 1);
    EXPECT_EQ(host.request.plan.rows.size(), 66u);
    EXPECT_TRUE(host.request.plan.half);
    EXPECT_EQ(combo->currentIndex(), before);
    // tile 10's copy of the chain carries that row's code; the dock's own chain is untouched
    const int row10 = host.request.plan.rows[10];
    const int code10 = editor.Page(op).Control(eCOMBO, 0)->comboCodes[size_t(row10)];
    ASSERT_GE(code10, 0);
    CPostProcessing copy = f.chain;
    SChainRunSettings settings;
    host.request.vary(10, settings, copy);
    const SPPParameter* block = CParameterPage::BlockOf(copy.Operators()[0], eCOMBO, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(int(block->pfValues[0]), code10);
    EXPECT_NE(int(CParameterPage::BlockOf(f.chain.Operators()[0], eCOMBO, 0)->pfValues[0]), code10);

    host.answer = 10;
    const int updates = host.updates;
    d.layermodeTypBrowserButtonClicked();
    EXPECT_EQ(combo->currentIndex(), row10);
    EXPECT_EQ(int(CParameterPage::BlockOf(f.chain.Operators()[0], eCOMBO, 0)->pfValues[0]), code10);
    EXPECT_GT(host.updates, updates);
    // The page's own (hidden) browser button reaches the same browser.
    host.answer = 20;
    d.m_pChainEditor->CurrentPageWidget()->LayerModeButton(0)->click();
    EXPECT_EQ(host.galleries, 3);
    EXPECT_EQ(combo->currentIndex(), host.request.plan.rows[20]);
}

TEST_F(FilmTypeDock, OptimizerKeepsDeviationsFromItsTrendsAndItsBrowserPicksAType) {
    EXPECT_TRUE(d.m_pOptimizerGroupBox->isHidden());
    EXPECT_FALSE(d.m_pOptimizeResetButton->isEnabled());
    ASSERT_EQ(d.m_pOptimizeTypComboBox->count(), 8);
    EXPECT_EQ(d.m_pOptimizeTypComboBox->itemText(7), QStringLiteral("Optimierungstyp: Low Key"));
    ZyrSlider* clarity = d.m_pOptimizeSliders[2];
    EXPECT_EQ(clarity->value(), 50);
    // 50 -> 70: the deviation 0.2 is the offset, one recalculation.
    int updates = host.updates;
    clarity->setValue(70);
    emit clarity->valueUpdated();
    EXPECT_NEAR(d.ExpertState().optimizeOffset[2], 0.2f, 1e-6);
    EXPECT_EQ(host.updates, updates + 1);
    // A trend of 0.6 shows 0.6 + 0.2 on the slider, its default the trend.
    d.SetOptimizeTrend(2, 0.6f);
    EXPECT_NEAR(clarity->valueRel(), 0.8f, 0.011f);

    // The reset with the confirmation option off: no question, the trend file gone, the
    // offsets 0, the slider back on its trend, the chain and the preset previews once.
    const QString trendFile = f.home.path() + QStringLiteral("/optimizer.ini");
    {
        QFile file(trendFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    host.safety = false;
    updates = host.updates;
    const int previews = host.previews;
    d.optimizeResetButtonClicked();
    EXPECT_EQ(host.asked, 0);
    EXPECT_FALSE(QFile::exists(trendFile));
    EXPECT_EQ(d.ExpertState().optimizeOffset[2], 0.0f);
    EXPECT_NEAR(clarity->valueRel(), 0.6f, 0.011f);
    EXPECT_EQ(host.updates, updates + 1);
    EXPECT_EQ(host.previews, previews + 1);
    // With the option on, "Nein" keeps everything.
    host.safety = true;
    host.CRecordingHost::answer = false;
    clarity->setValue(90);
    emit clarity->valueUpdated();
    d.optimizeResetButtonClicked();
    EXPECT_EQ(host.asked, 1);
    EXPECT_NEAR(d.ExpertState().optimizeOffset[2], 0.3f, 1e-6);

    // The browser with tonal value and clarity off asks first; "Nein" renders nothing.
    d.m_pOptimizeTypComboBox->setCurrentIndex(3);
    d.optimizeTypBrowserButtonClicked();
    EXPECT_EQ(host.asked, 2);
    EXPECT_EQ(host.galleries, 0);
    EXPECT_FALSE(d.m_pOptimizeButtons[1]->isChecked());
    // "Ja" switches both on (their stored offsets 0 back), then one tile per type, type 3 the
    // reference; closed without a choice the type stays.
    host.CRecordingHost::answer = true;
    host.answer = -1;
    d.optimizeTypBrowserButtonClicked();
    EXPECT_TRUE(d.m_pOptimizeButtons[1]->isChecked());
    EXPECT_TRUE(d.m_pOptimizeButtons[2]->isChecked());
    EXPECT_EQ(d.ExpertState().optimizeOffset[2], 0.0f);
    ASSERT_EQ(host.galleries, 1);
    EXPECT_EQ(host.request.plan.rows, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(host.request.plan.reference, 3);
    EXPECT_FALSE(host.request.plan.half);
    EXPECT_EQ(d.m_pOptimizeTypComboBox->currentIndex(), 3);
    // Both on now: no question; tile 6 chosen sets type 6 with one recalculation.
    host.answer = 6;
    updates = host.updates;
    d.optimizeTypBrowserButtonClicked();
    EXPECT_EQ(host.asked, 3);
    EXPECT_EQ(d.m_pOptimizeTypComboBox->currentIndex(), 6);
    EXPECT_EQ(host.updates, updates + 1);
}

// An exposure of w x h with a preview of pw x ph, every sample the given value.
CExposure* FlatPicture(int w, int h, int pw, int ph, uint16_t value) {
    auto* e = new CExposure();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = pw;
    e->m_iPreviewHeight = ph;
    if (!e->AllocateBuffers()) return e;
    std::fill(e->m_pImage, e->m_pImage + size_t(w) * h * 3, value);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + size_t(pw) * ph * 3, value);
    return e;
}

// The optimizer area's two switch buttons beside the reset button: in the area's fixed width each
// shows its whole text inside its padding and frame, in German and with the French texts.
namespace {
class CFrenchButtons : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "ZyrPostProcessingDockWidget") return {};
        if (QByteArray(source) == "Alle aktivieren") return QStringLiteral("Tout activer");
        if (QByteArray(source) == "Alle abschalten") return QStringLiteral("Tout désactiver");
        return {};
    }
    bool isEmpty() const override { return false; }
};
}  // namespace

TEST(ExpertOptimizerArea, SwitchButtonsShowTheirWholeTextInEveryLanguage) {
    for (bool french : {false, true}) {
        CFrenchButtons translator;
        if (french) QCoreApplication::installTranslator(&translator);
        TDockFixture<CRecordingHost> f;
        f.dock->setStyleSheet(ActiveStyle().ResolvedApplicationStyleSheet());  // as the main window has it
        QGroupBox* box = f.dock->m_pOptimizerGroupBox;
        box->ensurePolished();
        box->layout()->activate();
        QPushButton* on = f.dock->m_pOptimizeAllActiveButton;
        QPushButton* off = f.dock->m_pOptimizeAllInActiveButton;
        EXPECT_EQ(on->text(), french ? QStringLiteral("Tout activer") : QStringLiteral("Alle aktivieren"));
        EXPECT_EQ(off->text(), french ? QStringLiteral("Tout désactiver") : QStringLiteral("Alle abschalten"));
        for (QPushButton* b : {on, off}) {
            // The room the style leaves for the text inside padding and frame.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            EXPECT_GE(room.width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
            EXPECT_LE(b->geometry().right(), box->contentsRect().right()) << b->text().toStdString();
        }
        EXPECT_LT(on->geometry().right(), off->geometry().left());
        if (french) QCoreApplication::removeTranslator(&translator);
    }
}

TEST(ExpertCopyToOriginal, WritesRegularExposuresOnlyAndRefreshesThePreviewsAndSyntheticOnes) {
    DockApplication();
    StartEngine();
    CExposureSeries series;
    CExposure* a = FlatPicture(8, 6, 4, 3, 1000);
    CExposure* b = FlatPicture(8, 6, 4, 3, 1000);
    CExposure* synthetic = FlatPicture(8, 6, 4, 3, 3000);
    ASSERT_TRUE(a->m_pImage && b->m_pImage && synthetic->m_pImage);
    ASSERT_TRUE(series.InsertExposure(a) && series.InsertExposure(b) && series.InsertExposure(synthetic));
    synthetic->m_bSynthetic = true;
    series.UpdateMaster();
    // the master is the regular picture, the other one a dark frame
    CExposure* regular = series.Master() == b ? b : a;
    CExposure* dark = regular == a ? b : a;
    std::fill(dark->m_pImage, dark->m_pImage + 8 * 6 * 3, uint16_t(2000));
    dark->m_bDark = true;
    const std::vector<uint16_t> result(8 * 6 * 3, 40000);

    const std::vector<uint16_t> narrow(7 * 6 * 3, 40000);  // another size: refused, nothing written
    EXPECT_EQ(CopyToOriginal::CopyIntoExposures(series, narrow.data(), 7, 6), -1);
    EXPECT_EQ(regular->m_pImage[0], 1000);
    EXPECT_TRUE(synthetic->m_bActive);

    EXPECT_EQ(CopyToOriginal::CopyIntoExposures(series, result.data(), 8, 6), 1);
    EXPECT_TRUE(std::all_of(regular->m_pImage, regular->m_pImage + 8 * 6 * 3, [](uint16_t v) { return v == 40000; }));
    // the preview made again from the new picture: a flat picture stays flat
    EXPECT_TRUE(std::all_of(regular->m_pPreviewImage, regular->m_pPreviewImage + 4 * 3 * 3,
                            [](uint16_t v) { return v == 40000; }));
    EXPECT_TRUE(std::all_of(dark->m_pImage, dark->m_pImage + 8 * 6 * 3, [](uint16_t v) { return v == 2000; }));
    // the synthetic picture is made again from the master and switched off
    EXPECT_NE(synthetic->m_pImage[0], 3000);
    EXPECT_FALSE(synthetic->m_bActive);
    EXPECT_TRUE(regular->m_bActive);
    EXPECT_EQ(CopyToOriginal::CopyIntoExposures(series, nullptr, 8, 6), -1);
}

}  // namespace
