// The expert areas' record: its project rows (order, read rules, what a read sets regardless of
// the file), the dock's list filters restored from a project, the web animation's quality.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QGroupBox>
#include <QSettings>
#include <QTemporaryDir>
#include <cmath>

#include "DockTestSupport.h"
#include "app/widgets/ZyrSlider.h"
#include "docks/postprocessing/DockProjectTable.h"
#include "docks/postprocessing/ExpertState.h"
#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/OperatorListsPanel.h"

namespace {

// A dock over a recording host and a chain, in a fresh home folder.
template <typename Host>
struct SDockFixture {
    // Declared first because members are built in declaration order: the application and engine
    // exist before the folder, host, chain and dock are constructed.
    struct SStarted {
        SStarted() {
            DockApplication();
            StartEngine();
        }
    } started;
    QTemporaryDir home;
    Host host;
    CPostProcessing chain;
    // The home folder gets a trailing slash; the dock is built after chain and host and is
    // destroyed before them, in reverse order of declaration.
    ZyrPostProcessingDockWidget dock{"Expertenmodus", nullptr, &host, home.path() + "/"};
};

class ExpertProject : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, so the project file never carries keys from another
    // test.
    QString Path() const { return m_dir.filePath("e.quietraProject"); }
    QTemporaryDir m_dir;
};

// Linear search of the project table by key, giving the row index or -1 when no row has that key.
int IndexOf(const char* key) {
    const auto& t = DockProject::Table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].key == key) return int(i);
    return -1;
}

// The keys only have to appear in rising order; other rows may lie between them.
TEST_F(ExpertProject, RowsOneToThirtyNineSitAroundTheMagnifierRowInOrder) {
    const char* order[] = {"ToneMapping", "PostProcess", "Radar", "EnhanceButton", "GeometryButton", "ExposureButton",
                           "ColorizeButton", "SmoothButton", "ArtisticButton", "MaskButton", "PanoramaButton",
                           "ParnoramaMode", "RadiusDisplay", "GreyScaleColor", "GreyScaleSaturation", "FilmTyp",
                           "FilmTypPrePost", "FilmTypIntensitySlider", "FilmTypGrainingSlider",
                           "TonemappingMultipleMode", "TonemappingEdgeProtectExponent", "StructureDetectionTyp",
                           "StructureDetectionValueSmooth", "StructureDetectionValue1", "StructureDetectionValue4",
                           "StructureDetectionRecoverTyp0/Value1", "StructureDetectionRecoverTyp0/Value4",
                           "StructureDetectionRecoverTyp1/Value1", "StructureDetectionRecoverTyp10/Value4",
                           "m_pOptimizeOpacitySlider", "OptimizerDeNoiseChecked", "OptimizerSharpenChecked",
                           "OptimizerDeNoiseTrend", "OptimizerSharpenTrend", "StencilAmount"};
    // Starts at -1 so the first key may sit at row 0.
    int last = -1;
    for (const char* key : order) {
        const int i = IndexOf(key);
        // Asserted so a missing key stops the loop before -1 is compared as an order.
        ASSERT_GE(i, 0) << key;
        EXPECT_GT(i, last) << key;
        last = i;
    }
    // ToneMapping opens the table, so every later index is counted from it.
    EXPECT_EQ(IndexOf("ToneMapping"), 0);
    // rows 4-27 (24 keys), the 11 x 4 remembered structure values, rows 29-39 (11 keys)
    EXPECT_EQ(IndexOf("StencilAmount") - IndexOf("Radar") - 1, 24 + 44 + 11);
}

// Builds a state where each field a read might touch is away from its default, so a read visibly
// either overwrites or keeps each one.
SExpertState Changed() {
    SExpertState s;
    s.toneMappingOpen = s.postProcessOpen = true;
    s.category[2] = false;  // geometry
    s.category[7] = false;  // mask
    s.panorama = s.panoramaMode = s.radiusDisplay = true;
    s.greyColor.rel = 0.2f;
    s.greySaturation.rel = 0.7f;
    s.filmType = 5;
    s.filmTypePrePost = 0;
    s.filmGraining.rel = 0.9f;
    s.toneMappingMultiple = 2;
    s.edgeProtect.rel = 0.1f;
    s.structureType = 7;
    s.structureSmooth.rel = 0.6f;
    s.structureValues = {0.4f, 0.6f, 0.8f, 1.0f};
    // The remembered values of type 3 are written under StructureDetectionRecoverTyp3 with
    // one-based value names, so index 1 (0.2) lands in Value2.
    s.structureTypeValues[3] = {0.1f, 0.2f, 0.3f, 0.4f};
    s.optimizeOpacity.rel = 0.3f;
    s.optimizeChecked[1] = true;
    // Offset index 4 is written as OptimizerSharpenTrend, where the read-back check finds -0.2.
    s.optimizeOffset[4] = -0.2f;
    return s;
}

TEST_F(ExpertProject, ReadRestoresSwitchesAndResetsTheAssistants) {
    SDockProjectState saved;
    saved.expert = Changed();
    {
        QSettings out(Path(), QSettings::IniFormat);
        // Scoped so the file is written when this QSettings is destroyed, before the read opens
        // it.
        DockProject::Save(out, saved, nullptr);
        EXPECT_EQ(out.value("PostProcessingDock/StructureDetectionRecoverTyp3/Value2").toFloat(), 0.2f);
        EXPECT_EQ(out.value("PostProcessingDock/FilmTyp").toInt(), 5);
        EXPECT_EQ(out.value("PostProcessingDock/OptimizerSharpenTrend").toFloat(), -0.2f);
    }
    QSettings in(Path(), QSettings::IniFormat);
    SDockProjectState loaded;
    // Set before the read to show which fields it leaves alone: values never read must keep these.
    loaded.expert.optimizeOpacity.rel = 0.55f;  // never read: kept
    loaded.expert.structureTypeValues[3][1] = 0.95f;
    DockProject::Load(in, loaded, nullptr);
    const SExpertState& e = loaded.expert;
    EXPECT_TRUE(e.toneMappingOpen && e.postProcessOpen);
    EXPECT_FALSE(e.category[2]);
    EXPECT_FALSE(e.category[7]);
    // Categories that Changed did not touch stay on in the fresh state, so only the stored off
    // categories turn off.
    EXPECT_TRUE(e.category[1] && e.category[3] && e.category[6]);
    EXPECT_TRUE(e.panorama && e.panoramaMode && e.radiusDisplay);
    EXPECT_EQ(e.greyColor.rel, 0.2f);
    EXPECT_EQ(e.greySaturation.rel, 0.7f);
    EXPECT_EQ(e.filmTypePrePost, 0);
    // set by the read whatever was saved: first film type with its graining default, light
    // effects off, structure type 0 with 0.25, 1, 1, 1, 1
    EXPECT_EQ(e.filmType, 0);
    EXPECT_EQ(e.filmGraining.rel, e.filmGraining.defaultRel);
    EXPECT_EQ(e.toneMappingMultiple, 0);
    EXPECT_EQ(e.edgeProtect.rel, 0.0f);  // the detail protection's default
    EXPECT_EQ(e.structureType, 0);
    EXPECT_EQ(e.structureSmooth.rel, 0.25f);
    EXPECT_EQ(e.structureValues, (std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f}));
    // the optimizer and the remembered structure values keep what they were
    EXPECT_EQ(e.optimizeOpacity.rel, 0.55f);
    EXPECT_EQ(e.structureTypeValues[3][1], 0.95f);
    // Saved as true, yet the loaded state's default false remains: the read skips the optimizer
    // switches.
    EXPECT_FALSE(e.optimizeChecked[1]);
}

TEST_F(ExpertProject, MissingAndUnusableKeys) {
    // Keys to write, then the expected grey colour, grey saturation and film placement after the
    // read.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, QVariant>> keys;
        float color, saturation;
        int prePost;
    };
    // The grey pair is taken only together: the colour key alone, or with a NaN saturation, leaves
    // 0.5 and 0; values out of range are clamped, 3.0 to 1.0 and -1.0 to 0; a placement of 7 or
    // text falls back to 1.
    const Case cases[] = {
        {"no group", {}, 0.5f, 0.0f, 1},
        {"only the colour key", {{"GreyScaleColor", 0.3f}}, 0.5f, 0.0f, 1},
        {"both grey keys, placement 0", {{"GreyScaleColor", 0.3f}, {"GreyScaleSaturation", 0.4f}, {"FilmTypPrePost", 0}},
         0.3f, 0.4f, 0},
        {"NaN saturation, placement 7", {{"GreyScaleColor", 0.3f}, {"GreyScaleSaturation", std::nanf("")}, {"FilmTypPrePost", 7}},
         0.5f, 0.0f, 1},
        {"out of range, placement text", {{"GreyScaleColor", 3.0f}, {"GreyScaleSaturation", -1.0f}, {"FilmTypPrePost", "x"}},
         1.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        // Removed each round so no key from the previous case remains in the file.
        QFile::remove(Path());
        {
            QSettings out(Path(), QSettings::IniFormat);
            // A key outside the dock's group keeps the file from being empty, so the first case is
            // a file without the PostProcessingDock group.
            out.setValue("Other/Key", 1);
            for (const auto& [key, value] : c.keys) out.setValue(QStringLiteral("PostProcessingDock/") + key, value);
        }
        QSettings in(Path(), QSettings::IniFormat);
        SDockProjectState s;
        // Starting from Changed shows which fields a read resets even when their keys are missing.
        s.expert = Changed();
        DockProject::Load(in, s, nullptr);
        const SExpertState& e = s.expert;
        EXPECT_FLOAT_EQ(e.greyColor.rel, c.color) << c.what;
        EXPECT_FLOAT_EQ(e.greySaturation.rel, c.saturation) << c.what;
        EXPECT_EQ(e.filmTypePrePost, c.prePost) << c.what;
        // missing: both areas closed, panorama, its mode and the radius display off, every
        // category left as it was
        EXPECT_FALSE(e.toneMappingOpen || e.postProcessOpen) << c.what;
        EXPECT_FALSE(e.panorama || e.panoramaMode || e.radiusDisplay) << c.what;
        // Category 2 keeps the false Changed gave it and category 1 stays on: missing keys leave
        // the categories as they were.
        EXPECT_FALSE(e.category[2]) << c.what;
        EXPECT_TRUE(e.category[1]) << c.what;
    }
}

TEST(WebAnimation, QualityFromTheSliderPosition) {
    // The quality is 10 + 90 x rel, truncated and held within 1 to 100: 0.5 gives 55 and 0.778
    // gives 80.02, so 80; -5 gives -440, held at 1; 2 gives 190, held at 100; NaN gives 80.
    const std::pair<float, int> cases[] = {{0.778f, 80}, {0.0f, 10}, {1.0f, 100}, {0.5f, 55},
                                           {-5.0f, 1},   {2.0f, 100}, {std::nanf(""), 80}};
    for (const auto& [rel, quality] : cases) EXPECT_EQ(Expert::WebAnimQuality(rel), quality) << rel;
}

// The dock: a project without the group keeps every operator listed; a stored "off" category
// hides its operators and is written back as off.
TEST(DockExpertProject, CategoriesFromTheProjectFilterTheList) {
    SDockFixture<CRecordingHost> f;
    auto& dock = f.dock;
    auto& home = f.home;
    auto& chain = f.chain;
    dock.SetPostProcessing(&chain);
    QListWidget* list = dock.m_pOperatorLists->PostProcessList();
    // Counts rows not hidden, since a filter hides rows rather than removing them.
    auto visible = [list] {
        int n = 0;
        for (int i = 0; i < list->count(); ++i) n += list->item(i)->isHidden() ? 0 : 1;
        return n;
    };
    const int all = visible();
    // More than 100 operators, so a filtered list is clearly smaller than the full one.
    ASSERT_GT(all, 100);
    {
        QSettings empty(home.filePath("empty.ini"), QSettings::IniFormat);
        empty.setValue("Other/Key", 1);
        dock.LoadProject(empty, QString());
    }
    EXPECT_EQ(visible(), all);
    {
        QSettings p(home.filePath("p.ini"), QSettings::IniFormat);
        p.setValue("PostProcessingDock/EnhanceButton", false);
        // The placement key is read as well and reaches the engine, checked below through
        // MP_UI_GetFilmTypPrePost.
        p.setValue("PostProcessingDock/FilmTypPrePost", 0);
        dock.LoadProject(p, QString());
    }
    EXPECT_FALSE(dock.m_pOperatorLists->CategoryButton(eOP_ENHANCE)->isChecked());
    EXPECT_TRUE(dock.m_pOperatorLists->CategoryButton(eOP_GEOMETRY)->isChecked());
    EXPECT_LT(visible(), all);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    QSettings out(home.filePath("out.ini"), QSettings::IniFormat);
    // The off category is written back as false, and geometry, absent from the project, as true.
    dock.SaveProject(out, QString());
    EXPECT_EQ(out.value("PostProcessingDock/EnhanceButton").toBool(), false);
    EXPECT_EQ(out.value("PostProcessingDock/GeometryButton").toBool(), true);
}

}  // namespace

namespace {

// The area titles count what the lists show: the post-processing list's shown of all, the
// chosen list's checked of all; the chosen list grows by one free row.
TEST(DockExpertLists, TitlesCountShownAndCheckedRows) {
    SDockFixture<CRecordingHost> f;
    auto& dock = f.dock;
    auto& host = f.host;
    auto& chain = f.chain;
    dock.SetPostProcessing(&chain);
    QListWidget* pp = dock.m_pOperatorLists->PostProcessList();
    // all is the row count; the title shows shown rows over this total.
    const QString all = QString::number(pp->count());
    EXPECT_EQ(dock.m_pPostProcessCollapsible->TitleLabel()->text(), "Post-Processing Filter (" + all + "/" + all + ")");
    EXPECT_EQ(dock.m_pChosenGroupBox->title(), "gewählte Filter (0/0)");
    QListWidget* chosen = dock.m_pChainEditor->ChosenList();
    // An empty chosen list still has one free row: trunc(17.9) = 17 plus 2 gives 19.
    EXPECT_EQ(chosen->height(), 19);

    // A search matching nothing hides every row, so the title reads 0 of all; clearing it restores
    // the full list for the additions below.
    dock.m_pOperatorLists->SearchEdit()->setText("no operator has this name");
    EXPECT_EQ(dock.m_pPostProcessCollapsible->TitleLabel()->text(), "Post-Processing Filter (0/" + all + ")");
    dock.m_pOperatorLists->SearchEdit()->clear();

    dock.m_pChainEditor->addNewOperator(pp->item(0));
    dock.m_pChainEditor->addNewOperator(pp->item(1));
    ASSERT_EQ(chosen->count(), 2);
    EXPECT_EQ(chain.Operators().size(), 2u);
    EXPECT_EQ(dock.m_pChosenGroupBox->title(), "gewählte Filter (2/2)");
    const int runs = host.updates;
    // Unchecking changes only the checked count in the title, 1 of 2, while the entry stays in the
    // list.
    chosen->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dock.m_pChosenGroupBox->title(), "gewählte Filter (1/2)");
    EXPECT_GT(host.updates, runs);  // the unchecked entry runs the chain again
    EXPECT_EQ(chosen->height(), 2 + 53);  // three rows: trunc(3 x 17.9) = 53
}

}  // namespace

namespace {

// Records each hue and intensity pair the dock sends to all presets.
class CGreyHost : public CRecordingHost {
public:
    void SetGreyScaleOnAllPresets(float hue, float intensity) override { presetGrey.push_back({hue, intensity}); }
    std::vector<std::pair<float, float>> presetGrey;
};

// The hidden grey conversion: a filter click reaches the chain and every preset; only the
// neutral state disables the reset; a project read sets the sliders without a recalculation.
TEST(DockGreyConversion, FiltersReachChainAndPresets) {
    SDockFixture<CGreyHost> f;
    auto& dock = f.dock;
    auto& host = f.host;
    auto& home = f.home;
    auto& chain = f.chain;
    dock.SetPostProcessing(&chain);
    QPushButton* reset = dock.m_pColorFilterButton[0];
    EXPECT_FALSE(reset->isEnabled());
    // The grey area is built hidden, yet its buttons and sliders can still be driven.
    EXPECT_FALSE(dock.m_pGreyScaleGroupBox->isVisibleTo(&dock));
    dock.m_pColorFilterButton[2]->click();  // red
    EXPECT_FLOAT_EQ(chain.GreyScaleColor(), 0.0f);
    EXPECT_FLOAT_EQ(chain.GreyScaleIntensity(), 100.0f / 300.0f);  // 0.333 lands on slider value 100
    EXPECT_EQ(dock.m_pGreyScaleIntensitySlider->value(), 100);
    EXPECT_TRUE(reset->isEnabled());
    ASSERT_EQ(host.presetGrey.size(), 1u);
    // One filter click gives one chain update and one preset call.
    EXPECT_EQ(host.updates, 1);
    dock.m_pColorFilterButton[1]->click();  // white: neutral again
    EXPECT_FLOAT_EQ(chain.GreyScaleColor(), 0.5f);
    EXPECT_FALSE(reset->isEnabled());
    dock.m_pGreyScaleColorSlider->setValue(181);  // one degree off neutral
    emit dock.m_pGreyScaleColorSlider->valueUpdated();
    EXPECT_TRUE(reset->isEnabled());
    EXPECT_NEAR(chain.GreyScaleColor(), 181.0f / 360.0f, 1e-6);

    QSettings p(home.filePath("p.ini"), QSettings::IniFormat);
    // The hue 2/3 lands on slider 240 (2/3 x 360) and the intensity 1/3 on 100 of the slider's
    // 300.
    p.setValue("PostProcessingDock/GreyScaleColor", 2.0f / 3.0f);
    p.setValue("PostProcessingDock/GreyScaleSaturation", 1.0f / 3.0f);
    // Taken before the read to show that LoadProject sets the sliders without running the chain
    // again.
    const int runs = host.updates;
    dock.LoadProject(p, QString());
    EXPECT_EQ(dock.m_pGreyScaleColorSlider->value(), 240);
    EXPECT_EQ(dock.m_pGreyScaleIntensitySlider->value(), 100);
    EXPECT_TRUE(reset->isEnabled());
    // The presets still receive the hue read from the project, even with no recalculation.
    EXPECT_EQ(host.presetGrey.back().first, 2.0f / 3.0f);
    EXPECT_EQ(host.updates, runs);
}

TEST(DockColorTones, PresetsShowTheSlidersAndRecolourTheGroove) {
    SDockFixture<CRecordingHost> f;
    auto& dock = f.dock;
    (void)f.chain;
    EXPECT_FALSE(dock.m_pColorTonesResetButton->isEnabled());
    // Preset 3 shows its sliders at hue 180 and saturation 60; the reset unchecks it, hides the
    // sliders and disables itself.
    dock.m_pColorTonesButtons[3]->click();
    EXPECT_TRUE(dock.m_pColorTonesButtons[3]->isChecked());
    EXPECT_TRUE(dock.m_pColorTonesHueSlider->isVisibleTo(dock.m_pColorTonesGroupBox));
    EXPECT_EQ(dock.m_pColorTonesHueSlider->value(), 180);
    EXPECT_EQ(dock.m_pColorTonesSaturationSlider->value(), 60);
    dock.m_pColorTonesButtons[3]->click();  // clicked again: stays checked
    EXPECT_TRUE(dock.m_pColorTonesButtons[3]->isChecked());
    dock.m_pColorTonesResetButton->click();
    EXPECT_FALSE(dock.m_pColorTonesButtons[3]->isChecked());
    EXPECT_FALSE(dock.m_pColorTonesHueSlider->isVisibleTo(dock.m_pColorTonesGroupBox));
    EXPECT_FALSE(dock.m_pColorTonesResetButton->isEnabled());
}

}  // namespace

namespace {

// Records every structure type sent to the presets, along with the last strengths and colours; the
// unnamed parameters are ignored.
class CStructureHost : public CRecordingHost {
public:
    void SetStructureDetectionOnAllPresets(int type, float, const std::array<float, 4>& values, bool,
                                           const std::array<uint32_t, 4>& colors) override {
        types.push_back(type);
        last = values;
        lastColors = colors;
    }
    std::vector<int> types;
    std::array<float, 4> last{};
    std::array<uint32_t, 4> lastColors{};
};

// The hidden structure assistant driven by its buttons and sliders; a project read puts it back
// to type 0 with 25 % smoothing and full strengths.
TEST(DockStructure, ValuesKeptAcrossTypesAndRestoredByTheOwnButton) {
    SDockFixture<CStructureHost> f;
    auto& dock = f.dock;
    auto& host = f.host;
    auto& home = f.home;
    auto& chain = f.chain;
    dock.SetPostProcessing(&chain);
    // Reads the four strength sliders' positions.
    auto values = [&dock] {
        std::array<int, 4> v{};
        for (int i = 0; i < 4; ++i) v[size_t(i)] = dock.m_pStructureSliders[size_t(i)]->value();
        return v;
    };
    QWidget* box = dock.m_pStructureGroupBox;
    // Sliders stay hidden and the show button disabled until a type other than 0 is chosen.
    EXPECT_FALSE(dock.m_pStructureSliders[0]->isVisibleTo(box));
    EXPECT_FALSE(dock.m_pStructureShowButton->isEnabled());
    dock.m_pStructureTypButtons[1]->click();
    EXPECT_TRUE(dock.m_pStructureSliders[0]->isVisibleTo(box));
    EXPECT_TRUE(dock.m_pStructureShowButton->isEnabled());
    // Each slider is set and released in turn, so the four values are stored for type 1.
    const int moves[4] = {40, 60, 80, 100};
    for (int i = 0; i < 4; ++i) {
        dock.m_pStructureSliders[size_t(i)]->setValue(moves[i]);
        emit dock.m_pStructureSliders[size_t(i)]->valueUpdated();
    }
    // Type 5 opens at full strengths, and type 1 keeps its values: switching back brings 40 to 100
    // back, and the host receives 0.4 for the first.
    dock.m_pStructureTypButtons[5]->click();
    EXPECT_EQ(values(), (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_EQ(host.lastColors[1], 0xdf5f1fu);
    dock.m_pStructureTypButtons[1]->click();
    EXPECT_EQ(values(), (std::array<int, 4>{40, 60, 80, 100}));
    EXPECT_TRUE(dock.m_pStructureTypButtons[1]->isChecked());
    EXPECT_FLOAT_EQ(host.last[0], 0.4f);
    // to zero, then the type's own button: the values from before come back, the type stays
    const int runs = host.updates;
    // To zero is one recalculation; a second click finds the values already at zero and runs
    // nothing.
    dock.m_pStructureTypToZeroButton->click();
    EXPECT_EQ(values(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(host.updates, runs + 1);
    dock.m_pStructureTypToZeroButton->click();  // already zero: nothing recalculated
    EXPECT_EQ(host.updates, runs + 1);
    // The type's own button brings back the values from before the zeroing and keeps the type
    // checked.
    dock.m_pStructureTypButtons[1]->click();
    EXPECT_EQ(values(), (std::array<int, 4>{40, 60, 80, 100}));
    EXPECT_TRUE(dock.m_pStructureTypButtons[1]->isChecked());
    dock.m_pStructureTypButtons[9]->click();  // three classes: the fourth slider hides
    EXPECT_FALSE(dock.m_pStructureSliders[3]->isVisibleTo(box));

    QSettings p(home.filePath("p.ini"), QSettings::IniFormat);
    // The file names type 9, yet the read puts the assistant back to type 0 with smoothing 25 and
    // full strengths, hiding the sliders.
    p.setValue("PostProcessingDock/StructureDetectionTyp", 9);
    dock.LoadProject(p, QString());
    EXPECT_TRUE(dock.m_pStructureTypButtons[0]->isChecked());
    EXPECT_EQ(values(), (std::array<int, 4>{100, 100, 100, 100}));
    EXPECT_EQ(dock.m_pStructureSmoothSlider->value(), 25);
    EXPECT_FALSE(dock.m_pStructureSliders[0]->isVisibleTo(box));
}

}  // namespace
