// The operator definition files as shipped: every kernel of the engine's table defined exactly
// once, blocks that fit the rows the kernels read, the program's own list of 103 operators with
// its flags, and defaults under which a blending kernel at opacity 0 leaves the picture alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <map>
#include <set>
#include <string>

#include "common/KernelRun.h"
#include "common/TestTextures.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/KernelCatalogue.h"
#include "engine/core/KernelTable.h"
#include "pipeline/widgets/OperatorDefinitions.h"

namespace {

struct FileOperator {
    QString file, kernel, type;
    bool visible = false;
    int version = 0;
    std::string blocks;  // block letters in the order a chain entry holds them
    QDomElement element;
};

// Every operator element of every definition file (the fusion file included), read directly.
std::vector<FileOperator> AllFileOperators() {
    std::vector<FileOperator> out;
    QStringList files = EmbeddedOperatorFiles();
    files << QStringLiteral(":/operators/ZyrOperators.xml");
    for (const QString& path : files) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        QDomDocument doc;
        QString message;
        int line = 0, column = 0;
        EXPECT_TRUE(doc.setContent(&f, false, &message, &line, &column))
            << path.toStdString() << ": " << message.toStdString() << " line " << line << " column " << column;
        const QDomNodeList ops = doc.documentElement().elementsByTagName("operator");
        for (int i = 0; i < ops.count(); ++i) {
            const QDomElement e = ops.at(i).toElement();
            FileOperator o{path, e.attribute("kernel"), e.attribute("type"), e.attribute("visible") == "1",
                           e.attribute("version").toInt(), {}, e};
            for (auto [element, letter] : {std::pair{"slider", 'S'}, {"position", 'P'}, {"line", 'L'}, {"spline", 'C'},
                                           {"color", 'K'}, {"combo", 'M'}, {"geometry", 'G'}})
                o.blocks.append(size_t(e.elementsByTagName(element).count()), letter);
            out.push_back(o);
        }
    }
    return out;
}

TEST(DefinitionFiles, EveryKernelOfTheTableHasExactlyOneDefinition) {
    std::map<std::string, int> seen;
    for (const FileOperator& o : AllFileOperators()) ++seen[o.kernel.toStdString()];
    std::set<std::string> table;
    for (const MP_KernelEntry& e : MP_GetKernelTable()) {
        table.insert(e.name);
        EXPECT_EQ(seen[e.name], 1) << e.name;
    }
    for (const auto& [kernel, n] : seen) EXPECT_TRUE(table.count(kernel)) << kernel << " is no kernel of the table";
    EXPECT_EQ(table.size(), MP_KERNEL_COUNT);
}

TEST(DefinitionFiles, BlocksFitTheRowsTheCatalogueNames) {
    for (const FileOperator& o : AllFileOperators()) {
        if (o.file.endsWith("ZyrOperators.xml")) continue;  // fusion members: sliders by order only
        const std::string kernel = o.kernel.toStdString();
        // A record has 11 rows; blocks beyond them would never reach the kernel.
        EXPECT_LE(o.blocks.size(), 11u) << kernel;
        const int geometry = MP_GetKernelGeometryIndex(kernel.c_str());
        const int spline = MP_GetKernelSplineIndex(kernel.c_str());
        const size_t g = o.blocks.find('G'), c = o.blocks.find('C');
        if (geometry >= 0) {
            EXPECT_EQ(int(g), geometry) << kernel << " " << o.blocks;
        }
        if (spline >= 0) {
            EXPECT_EQ(int(c), spline) << kernel << " " << o.blocks;
        }
        // Blocks stand in the chain entry's order: S P L C K M G.
        std::string sorted = o.blocks;
        std::stable_sort(sorted.begin(), sorted.end(), [](char a, char b) {
            return std::string("SPLCKMG").find(a) < std::string("SPLCKMG").find(b);
        });
        EXPECT_EQ(o.blocks, sorted) << kernel;
        // Slider ranges and defaults as the reading rules take them; texture slots inside the table.
        const QDomNodeList sliders = o.element.elementsByTagName("slider");
        for (int j = 0; j < sliders.count(); ++j) {
            const QDomElement s = sliders.at(j).toElement();
            const float def = s.attribute("default").toFloat();
            EXPECT_TRUE(def >= 0.0f && def <= 1.0f) << kernel << " slider " << j;
            EXPECT_LT(s.attribute("min").toInt(), s.attribute("max").toInt()) << kernel << " slider " << j;
            if (s.attribute("hastexture") == "1") {
                EXPECT_GE(s.attribute("min").toInt(), 0) << kernel;
                EXPECT_LT(s.attribute("max").toInt(), 1280) << kernel;
            }
        }
    }
}

// The program's own list: the kernels by type in file order, with the version 14 entries.
TEST(DefinitionFiles, TheProgramsOwnHundredAndThreeOperators) {
    const std::map<QString, std::vector<const char*>> shipped = {
        {"tonemapping", {"TMfattal"}},
        {"mask", {"MaskRemove", "MaskDetail", "MaskLuminance", "MaskSaturation", "MaskColor", "MaskHighlights",
                  "MaskShadows", "MaskMinMax", "MaskGradation", "MaskMidtones", "MaskNonDetail", "MaskGradient",
                  "MaskVignette", "MaskChannelR", "MaskChannelG", "MaskChannelB", "MaskSkin", "MaskProtectSkin",
                  "MaskSky", "MaskGrass"}},
        {"enhance", {"MaskDeNoiseLumHD", "MaskHDLumSharpen", "ColorClouds", "DeNoiseLumHD", "DeNoiseLumUHD",
                     "DeNoiseLumU2HD", "DeNoiseLumIterHD", "DeNoiseGapfill", "DeNoiseRecover", "DitherFS",
                     "DeNoiseColor", "DeNoiseFlatten", "DeNoiseBanding", "GradientSoften", "GradientHDSharpen",
                     "HDLumSharpen", "UHDLumSharpen", "DeNoiseMedian", "SkySmooth", "Erode", "Dilate", "DeNoiseHD",
                     "DeNoiseUHD", "DeNoiseU2HD", "U2HDLumSharpen"}},
        {"geometry", {"Horizon", "Rotate", "Perspective", "Trapez"}},
        {"exposure", {"HistogramEqualize", "BWcorrection", "percentbwpoint", "WeighedBW", "BalanceShadowLight",
                      "ExposureValue", "MaskLocalContrast", "LuminanceContrast", "FlattenLuminance", "ReduceFog",
                      "HighlightRecover", "SoftDetail", "BasicTools", "LightShadow", "manualbwpoint", "Vignette",
                      "GradationLagrange", "LogGradationLagrange", "AdjustLuminance", "AddGrain", "FractalGrain",
                      "AnalogGrain", "LocalContrast", "SoftContrast"}},
        {"color", {"BalanceRGBShadowLight", "GammaColor", "ColorFilter", "ColorVibrance", "ChromaticZoom",
                   "AutoRGBTransform", "RGBTransform", "ToneCalibrate", "AdjustHSL", "SigmoidColor", "BalanceChroma",
                   "ColorGradation", "LogColorGradation", "ColorExchange", "ChromaticAberration", "ColorIntensity",
                   "ColorTemperature", "HSL", "HueShift", "HueExpose", "ColorLightShadow", "Whitebalance",
                   "ColorBalance", "ColorPalette", "ManualRGBpoint"}},
        {"smooth", {"GaussSmooth", "GaussAura", "ImageSmooth", "ColorSmooth"}},
    };
    const std::set<QString> version14 = {"MaskChannelR", "MaskChannelG", "MaskChannelB", "MaskSkin",
                                         "MaskProtectSkin", "MaskSky", "MaskGrass", "DeNoiseHD", "DeNoiseUHD",
                                         "DeNoiseU2HD", "U2HDLumSharpen"};
    std::map<QString, FileOperator> byKernel;
    for (const FileOperator& o : AllFileOperators()) byKernel[o.kernel] = o;
    int total = 0, accepted = 0, pano0 = 0, gradation = 0;
    for (const auto& [type, names] : shipped) {
        for (const char* n : names) {
            const QString kernel = QStringLiteral("MP_calcPixel") + n;
            ASSERT_TRUE(byKernel.count(kernel)) << n;
            const FileOperator& o = byKernel[kernel];
            ++total;
            EXPECT_TRUE(o.visible) << n;
            EXPECT_EQ(o.type, type) << n;
            EXPECT_EQ(o.version, version14.count(n) ? 14 : 1) << n;
            accepted += o.visible && o.version <= 3;
            pano0 += o.element.attribute("pano") == "0";
            gradation += o.element.attribute("calcGradation") == "1";
            for (const char* a : {"precalcSmooth", "readBWpoint", "calcBW"}) EXPECT_EQ(o.element.attribute(a), "0") << n;
            // One layer row and one geometry each.
            EXPECT_EQ(o.element.elementsByTagName("combo").count(), 1) << n;
            EXPECT_EQ(o.element.elementsByTagName("geometry").count(), 1) << n;
        }
    }
    EXPECT_EQ(total, 103);
    EXPECT_EQ(accepted, 92);
    EXPECT_EQ(pano0, 26);
    EXPECT_EQ(gradation, 1);
    EXPECT_EQ(byKernel["MP_calcPixelTMfattal"].element.attribute("calcGradation"), "1");
    // No other definition asks for the gradation pre-pass.
    for (const auto& [kernel, o] : byKernel)
        if (kernel != "MP_calcPixelTMfattal") {
            EXPECT_NE(o.element.attribute("calcGradation"), "1") << kernel.toStdString();
        }
}

// The four operators whose rows are given element by element.
TEST(DefinitionFiles, TheFourTellingRows) {
    std::map<QString, FileOperator> byKernel;
    for (const FileOperator& o : AllFileOperators()) byKernel[o.kernel] = o;
    struct Slider {
        const char* name;
        const char* unit;
        int min, max;
        float def;
        bool texture;
    };
    auto sliders = [&](const char* kernel) {
        std::vector<QDomElement> out;
        const QDomNodeList l = byKernel[kernel].element.elementsByTagName("slider");
        for (int i = 0; i < l.count(); ++i) out.push_back(l.at(i).toElement());
        return out;
    };
    auto check = [&](const char* kernel, const std::vector<Slider>& want) {
        const auto got = sliders(kernel);
        ASSERT_EQ(got.size(), want.size()) << kernel;
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].attribute("name"), QString::fromUtf8(want[i].name)) << kernel << " " << i;
            if (want[i].unit) {
                EXPECT_EQ(got[i].attribute("unit"), want[i].unit) << kernel << " " << i;
            }
            EXPECT_EQ(got[i].attribute("min").toInt(), want[i].min) << kernel << " " << i;
            EXPECT_EQ(got[i].attribute("max").toInt(), want[i].max) << kernel << " " << i;
            EXPECT_NEAR(got[i].attribute("default").toFloat(), want[i].def, 1e-6) << kernel << " " << i;
            EXPECT_EQ(got[i].attribute("hastexture") == "1", want[i].texture) << kernel << " " << i;
        }
    };
    check("MP_calcPixelTMfattal", {{"Radius", "px", 1, 500, 0.5f, false},
                                   {"Intensität", "%", 0, 100, 0.65f, false},
                                   {"Lichtkompression", "%", 0, 100, 0.25f, false},
                                   {"Makrodetail", "%", 0, 100, 0.5f, false},
                                   {"Mikrodetail", "%", 0, 100, 0.0f, false}});
    EXPECT_EQ(sliders("MP_calcPixelTMfattal")[0].attribute("isradius"), "1");
    EXPECT_EQ(byKernel["MP_calcPixelTMfattal"].blocks, "SSSSSCMG");
    EXPECT_EQ(byKernel["MP_calcPixelTMfattal"].element.attribute("name"), "Tonemapping Fattal");

    const FileOperator& remove = byKernel["MP_calcPixelMaskRemove"];
    EXPECT_EQ(remove.blocks, "MG");
    EXPECT_EQ(remove.element.firstChildElement("combo").attribute("visible"), "0");
    EXPECT_EQ(remove.element.firstChildElement("geometry").attribute("visible"), "0");

    check("MP_calcPixelMaskGradient", {{"Ausdehnung", "%", 1, 100, 0.5f, false},
                                       {"Maske invertieren", nullptr, 0, 1, 0.0f, false},
                                       {"Maske anzeigen", "%", 0, 100, 0.0f, false}});
    const QDomElement line = byKernel["MP_calcPixelMaskGradient"].element.firstChildElement("line");
    EXPECT_EQ(line.attribute("name"), "Position");
    EXPECT_FLOAT_EQ(line.attribute("x1").toFloat(), 0.10f);
    EXPECT_FLOAT_EQ(line.attribute("y1").toFloat(), 0.50f);
    EXPECT_FLOAT_EQ(line.attribute("x2").toFloat(), 0.90f);
    EXPECT_FLOAT_EQ(line.attribute("y2").toFloat(), 0.50f);
    EXPECT_EQ(byKernel["MP_calcPixelMaskGradient"].blocks, "SSSLMG");

    check("MP_calcPixelAnalogGrain", {{"Typ", nullptr, 900, 917, 0.0f, true},
                                      {"ISO", nullptr, 0, 6400, 0.125f, false},
                                      {"Größe", "%", 1, 100, 0.251f, false},
                                      {"Zufall", nullptr, 0, 1000, 0.5f, false}});
    EXPECT_EQ(byKernel["MP_calcPixelAnalogGrain"].blocks, "SSSSCKMG");
    const QDomElement colour = byKernel["MP_calcPixelAnalogGrain"].element.firstChildElement("color");
    EXPECT_EQ(colour.attribute("name"), "Farbton");
    for (const char* c : {"r", "g", "b"}) EXPECT_FLOAT_EQ(colour.attribute(c).toFloat(), 1.0f);
}

// Every row a user sees has a caption that says what it does: no numbered stand-in ("Wert 3").
TEST(DefinitionFiles, OfferedRowsHaveRealCaptions) {
    const QRegularExpression standIn(QStringLiteral("^Wert \\d+$"));
    int offered = 0;
    for (const FileOperator& o : AllFileOperators()) {
        if (!o.visible || o.version > 3) continue;
        ++offered;
        for (QDomElement e = o.element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.attribute("visible") != "1") continue;
            EXPECT_FALSE(standIn.match(e.attribute("name")).hasMatch())
                << o.kernel.toStdString() << " " << e.tagName().toStdString() << " \"" << e.attribute("name").toStdString()
                << "\"";
        }
    }
    EXPECT_GT(offered, 200);
}

// Operators whose rows are told in prose: each block is the kind the kernel reads in that row
// (a texture choice, a point, a line, a colour), and texture choices span the kernel's slots.
TEST(DefinitionFiles, ProseRowsHaveTheKindsTheKernelsRead) {
    struct Case {
        const char* kernel;
        const char* blocks;
        int firstSlot, lastSlot;  // of the texture slider in row 0, -1 without one
    };
    const Case cases[] = {
        {"MP_calcPixelTiltFog", "SSSSLKMG", 520, 527},        // texture, width, strength, damping, line, colour
        {"MP_calcPixelReflection", "SSSPMG", -1, -1},         // strength, stretch, waves, horizon point
        {"MP_calcPixelStructureDust", "SSSSSPMG", 61, 67},    // texture, count, size, tone, variant, offset
        {"MP_calcPixelStructureTone", "SSSSSSSCMG", 140, 171},
        {"MP_calcPixelStructureStone", "SSSSSPMG", 200, 227},  // ... rotation, position
        {"MP_calcPixelStructurePaper", "SSSKMG", 18, 24},      // paper colour in row 3
        {"MP_calcPixelStructureMetal", "SSSSPMG", 25, 31},     // light direction in row 4
        {"MP_calcPixelStructureWave", "SSSPMG", 400, 403},
        {"MP_calcPixelStructurePuzzle", "SSSPMG", 33, 39},
        {"MP_calcPixelStructureCloth", "SSSSMG", 4, 10},
        {"MP_calcPixelStructureCrack", "SSSSMG", 11, 17},
        {"MP_calcPixelStructureVignette", "SSSPMG", 240, 260},
        {"MP_calcPixelLensGlow", "SSSSSPKMG", -1, -1},        // centre row 5, colour row 6
        {"MP_calcPixelRegenbogen", "SSSSSPMG", -1, -1},
        {"MP_calcPixelPolarLight", "SSSSLKMG", -1, -1},       // path row 4, colour row 5
        {"MP_calcPixelFlash", "SSSSSSLKMG", -1, -1},
        {"MP_calcPixelHorBlur", "SLCMG", -1, -1},             // glow, line, luminance curve
        {"MP_calcPixelVerBlur", "SLCMG", -1, -1},
        {"MP_calcPixelSoftBorderlight", "SSSSSSCMG", -1, -1},  // four border values before the curve
        {"MP_calcPixelLightBorder", "SSSSSSSCMG", 630, 653},   // border textures, halo strength in row 4
        {"MP_calcPixelStructureGlow", "SSSSSSPCMG", 600, 623},  // glow textures, centre in row 6
        {"MP_calcPixelStructureSpot", "SSSSSPKMG", 740, 763},
        {"MP_calcPixelDirSharpen", "SLCMG", -1, -1},
        {"MP_calcPixelFlattenLuminance", "SSSKMG", -1, -1},   // base colour in row 3
        {"MP_calcPixelToneCalibrate", "SSSSSSKMG", -1, -1},   // picked colour in row 6
        {"MP_calcPixelWhitebalance", "KMG", -1, -1},
        {"MP_calcPixelMaskLocalContrast", "SSSSSSSCMG", -1, -1},  // mask rows 2..6 before the curve in row 7
        {"MP_calcPixelColorGradation", "CCCMG", -1, -1},          // red, green and blue curves
        {"MP_calcPixelAutoRGBTransform", "SSMG", -1, -1},
        {"MP_calcPixelManualRGBpoint", "SSSSSSMG", -1, -1},
    };
    std::map<QString, FileOperator> byKernel;
    for (const FileOperator& o : AllFileOperators()) byKernel[o.kernel] = o;
    for (const Case& c : cases) {
        ASSERT_TRUE(byKernel.count(c.kernel)) << c.kernel;
        const FileOperator& o = byKernel[c.kernel];
        EXPECT_EQ(o.blocks, c.blocks) << c.kernel;
        const QDomElement first = o.element.firstChildElement("slider");
        EXPECT_EQ(first.attribute("hastexture") == "1", c.firstSlot >= 0) << c.kernel;
        if (c.firstSlot >= 0) {
            EXPECT_EQ(first.attribute("min").toInt(), c.firstSlot) << c.kernel;
            EXPECT_EQ(first.attribute("max").toInt(), c.lastSlot) << c.kernel;
        }
    }
}

// Reading the embedded document marks exactly the grain textures of AnalogGrain among 900..917.
TEST(DefinitionFiles, AnalogGrainMarksItsTextures) {
    COperatorRegister reg;
    std::set<int> marked;
    reg.markTexture = [&](int slot) { marked.insert(slot); };
    reg.AddDocument(EmbeddedOperatorDocument());
    for (int slot = 900; slot <= 917; ++slot) EXPECT_TRUE(marked.count(slot)) << slot;
    EXPECT_FALSE(marked.count(899));
    EXPECT_FALSE(marked.count(918));
}

// A chain entry of the definition's defaults: sliders at their relative default, positions and
// lines at their points, curves flat at 1, colours from r, g, b, the layer row as given.
std::unique_ptr<MP_Params> DefaultRecord(const SOperatorDefinition& d, float opacity) {
    auto p = quietra_test::ChainRecord(-1);
    p->kernel_exponent = 4.0f;
    for (size_t row = 0; row < d.parameters.size() && row < 11; ++row) {
        const SOperatorParameter& q = d.parameters[row];
        float* r = p->p[row];
        switch (q.kind) {
            case 'S': r[0] = q.defaultRel; break;
            case 'P': r[0] = q.x1, r[1] = q.y1; break;
            case 'L': r[0] = q.x1, r[1] = q.y1, r[2] = q.x2, r[3] = q.y2; break;
            case 'C': quietra_test::FlatSpline(*p, int(row), 1.0f); break;
            case 'K': r[2] = q.r, r[3] = q.g, r[4] = q.b; break;
            case 'M': r[0] = 0.0f, r[1] = opacity; break;
            default: break;
        }
    }
    return p;
}

// At opacity 0 a kernel that blends its result through its layer row gives the source back
// (±1 for the round trip through floats). Masks write the mask, not a blend. A few kernels add a
// pass after their layer blend by design; their largest difference at the default blocks is
// bounded here so that a change still shows. Each blend stores trunc(c x 65535), which can lose
// 1 on the way back from floats; a kernel that blends n times at the layer opacity, each time on
// the result of the last, may therefore lose n, and so may a gain applied to a lost 1.
TEST(DefinitionFiles, BlendingKernelsAtOpacityZeroReturnThePicture) {
    const std::map<std::string, int> afterTheBlend = {
        {"MP_calcPixelGaussAura", 65535},          // black and white point stretch after the blend
        {"MP_calcPixelLightBorder", 65535},        // halo pass added at full opacity
        {"MP_calcPixelLightWindow", 65535},        // halo pass added at full opacity
        {"MP_calcPixelFaultExposure", 65535},      // halo pass added at full opacity
        {"MP_calcPixelStructureLaser", 65535},     // halo pass added at full opacity
        {"MP_calcPixelFire", 65535},               // glow pass added at full opacity
        {"MP_calcPixelPaintbrush", 65535},         // relief pass with its own opacity row
        {"MP_calcPixelStructureGlow", 2},          // sharp pass, then halo pass, both at the layer opacity
        {"MP_calcPixelStructureLight", 2},         // light blend, then the level step at the layer opacity
        {"MP_calcPixelStructureFirework", 3},      // three glow passes, each at the layer opacity
        {"MP_calcPixelOelbild", 2},                // region blend, then the wax relief at the layer opacity
        {"MP_calcPixelMaskDeNoiseLumHD", 2},       // blended pass (-1) mixed in with a mask gain up to 1.375
        {"MP_calcPixelMaskHDLumSharpen", 2},       // blended pass (-1) mixed in with a mask gain up to 1.375
    };
    MP_UI_InitEngine(nullptr, 2);
    quietra_test::FillSystemTextures();
    COperatorRegister reg;
    QDomDocument all = EmbeddedOperatorDocument();
    // The hidden operators too: read with every operator accepted.
    const QDomNodeList ops = all.documentElement().elementsByTagName("operator");
    for (int i = 0; i < ops.count(); ++i) {
        QDomElement e = ops.at(i).toElement();
        e.setAttribute("visible", "1");
        e.setAttribute("version", "1");
    }
    reg.AddDocument(all);
    const int w = 23, h = 17;
    const quietra_test::Image src = quietra_test::Noise(w, h, 5);
    int checked = 0;
    for (const SOperatorDefinition& d : reg.Definitions()) {
        const std::string kernel = d.kernel.toStdString();
        const int index = MP_FindKernel(kernel.c_str());
        if (index < 0 || !MP_GetKernelTable()[size_t(index)].routine || d.Count('M') != 1) continue;
        if (MP_IsMaskKernel(kernel.c_str())) continue;
        auto p = DefaultRecord(d, 0.0f);
        // Some kernels read the destination (the chain hands them the picture in both buffers).
        quietra_test::Image dst = src;
        ASSERT_EQ(quietra_test::Run(kernel.c_str(), w, h, src, dst, *p), MP_SUCCESS) << kernel;
        ++checked;
        const auto it = afterTheBlend.find(kernel);
        EXPECT_LE(quietra_test::MaxDiff(src, dst), it == afterTheBlend.end() ? 1 : it->second) << kernel;
    }
    EXPECT_GT(checked, 250);
}

}  // namespace
