// The operator definition files of the geometry operators and of the distortion add-on: every
// kernel defined once, accepted by the reading rules, and its parameter blocks, taken in the
// order the dock gives them (sliders, positions, lines, curves, colours, layer rows,
// geometries), land on the rows its driver reads.
#include <QDomDocument>
#include <QFile>
#include <QString>

#include <map>
#include <set>

#include "EffectsTestUtil.h"
#include "engine/core/KernelCatalogue.h"

namespace {

struct Definition {
    QString file, name, kernel, type, pano;
    std::string blocks;  // one letter per block in block order
    QDomElement element;
};

// Row layout each driver reads: S slider, P position, C curve, M layer row, G geometry.
const std::map<std::string, std::string> kRows = {
    {"MP_calcPixelTrapez", "SSSSMG"},     {"MP_calcPixelHorizon", "SSPMG"},
    {"MP_calcPixelRotate", "SSSPMG"},     {"MP_calcPixelPerspective", "SSSPMG"},
    {"MP_calcPixelOffset", "SSMG"},       {"MP_calcPixelAddFrame", "SPMG"},
    {"MP_calcPixelScissor", "SSSPMG"},    {"MP_calcPixelStretch", "SSSPMG"},
    {"MP_calcPixelMagnet", "SSSPMG"},     {"MP_calcPixelHorMirror", "SPMG"},
    {"MP_calcPixelVerMirror", "SPMG"},    {"MP_calcPixelDissolve", "SSSMG"},
    {"MP_calcPixelLensCorrection", "SPMG"}, {"MP_calcPixelChromaticMove", "SSSSPMG"},
    {"MP_calcPixelAirbag", "SSPMG"},      {"MP_calcPixelGlasStruct", "SSPMG"},
    {"MP_calcPixelTwirl", "SSSPMG"},      {"MP_calcPixelWaveDistort", "SSSSSCMG"},
    {"MP_calcPixelWarp", "SSPCMG"},
};

// Block letters of one kind, in document order of that kind's elements.
struct Kind {
    const char* element;
    char letter;
};
// The block order of a chain entry: sliders, positions, lines, curves, colours, combos,
// geometries.
const Kind kBlockOrder[] = {{"slider", 'S'}, {"position", 'P'}, {"line", 'L'}, {"spline", 'C'},
                            {"color", 'K'},  {"combo", 'M'},    {"geometry", 'G'}};

// The operators of one file; with a type, only the operators of that type.
std::vector<Definition> Read(const QString& file, const QString& type = {}) {
    std::vector<Definition> out;
    QFile f(QStringLiteral(QUIETRA_SOURCE_DIR "/pipeline/resources/operators/") + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    EXPECT_TRUE(doc.setContent(&f, false, &message, &line, &column))
        << file.toStdString() << ": " << message.toStdString() << " at line " << line << " column " << column;
    const QDomNodeList ops = doc.documentElement().elementsByTagName("operator");
    for (int i = 0; i < ops.count(); ++i) {
        const QDomElement e = ops.at(i).toElement();
        if (!type.isEmpty() && e.attribute("type") != type) continue;
        // Reading rules: accepted only when visible is exactly "1" and version is 3 or less.
        EXPECT_EQ(e.attribute("visible"), "1");
        bool ok = false;
        const int version = e.attribute("version").toInt(&ok);
        EXPECT_TRUE(ok && version <= 3) << e.attribute("kernel").toStdString();
        Definition d{file, e.attribute("name"), e.attribute("kernel"), e.attribute("type"), e.attribute("pano"), {}, e};
        for (const Kind& k : kBlockOrder) {
            const QDomNodeList params = e.elementsByTagName(k.element);
            for (int j = 0; j < params.count(); ++j) d.blocks += k.letter;
        }
        out.push_back(d);
    }
    return out;
}

// The record a chain entry built from the definition's defaults gives its kernel.
std::unique_ptr<MP_Params> DefaultRecord(const Definition& d) {
    auto p = fx::Record(-1);
    int row = 0;
    for (const Kind& k : kBlockOrder) {
        const QDomNodeList params = d.element.elementsByTagName(k.element);
        for (int j = 0; j < params.count(); ++j, ++row) {
            const QDomElement e = params.at(j).toElement();
            float* r = p->p[row];
            switch (k.letter) {
                case 'S': r[0] = e.attribute("default").toFloat(); break;
                case 'P': r[0] = e.attribute("x").toFloat(); r[1] = e.attribute("y").toFloat(); break;
                case 'C': fx::FlatCurve(*p, row, 1.0f); break;
                case 'M': r[0] = 0.0f; r[1] = 100.0f; break;
                default: break;
            }
        }
    }
    return p;
}

class OperatorDefinitions : public ::testing::Test {
protected:
    void SetUp() override {
        fx::EnsureEngine();
        embedded = Read("EffectOperators.xml", "geometry");
        addon = Read("AddonDistortions.xml");
    }
    std::vector<Definition> embedded, addon;
};

TEST_F(OperatorDefinitions, EveryKernelOnceWithTheRowsItsDriverReads) {
    std::set<std::string> seen;
    for (const auto* list : {&embedded, &addon}) {
        for (const Definition& d : *list) {
            const std::string kernel = d.kernel.toStdString();
            EXPECT_TRUE(seen.insert(d.kernel.toLower().toStdString()).second) << kernel << " defined twice";
            ASSERT_TRUE(kRows.count(kernel)) << kernel << " is not one of ours";
            EXPECT_EQ(d.blocks, kRows.at(kernel)) << kernel;
            // The catalogue's geometry and curve rows are the positions of those blocks.
            EXPECT_EQ(MP_GetKernelGeometryIndex(kernel.c_str()), int(d.blocks.find('G'))) << kernel;
            const size_t curve = d.blocks.find('C');
            EXPECT_EQ(MP_GetKernelSplineIndex(kernel.c_str()), curve == std::string::npos ? -1 : int(curve)) << kernel;
            EXPECT_FALSE(d.name.isEmpty());
            // Parameters are shown and accepted.
            for (const Kind& k : kBlockOrder) {
                const QDomNodeList params = d.element.elementsByTagName(k.element);
                for (int j = 0; j < params.count(); ++j) {
                    const QDomElement e = params.at(j).toElement();
                    EXPECT_EQ(e.attribute("visible"), "1") << kernel;
                    EXPECT_LE(e.attribute("version").toInt(), 3) << kernel;
                    if (k.letter == 'S') {
                        const float def = e.attribute("default").toFloat();
                        EXPECT_TRUE(def >= 0.0f && def <= 1.0f) << kernel;
                        EXPECT_LT(e.attribute("min").toInt(), e.attribute("max").toInt()) << kernel;
                    }
                }
            }
        }
    }
    EXPECT_EQ(seen.size(), kRows.size());
}

TEST_F(OperatorDefinitions, TheShippedFileHoldsTheFourGeometryOperators) {
    const std::map<QString, QString> names = {{"MP_calcPixelHorizon", "Horizont ausrichten"},
                                              {"MP_calcPixelRotate", "Drehung"},
                                              {"MP_calcPixelPerspective", "Perspektive korrigieren"},
                                              {"MP_calcPixelTrapez", "Trapez entzerren"}};
    ASSERT_EQ(embedded.size(), 4u);
    for (const Definition& d : embedded) {
        ASSERT_TRUE(names.count(d.kernel)) << d.kernel.toStdString();
        EXPECT_EQ(d.name, names.at(d.kernel));
        EXPECT_EQ(d.type, "geometry");
        EXPECT_EQ(d.pano, "0");
    }
    for (const Definition& d : addon) EXPECT_EQ(d.type, "artwork") << d.kernel.toStdString();
    // The zoom sliders start at 1:1 and everything else at its middle.
    for (const Definition& d : embedded) {
        const QDomNodeList sliders = d.element.elementsByTagName("slider");
        for (int j = 0; j < sliders.count(); ++j) {
            const QDomElement e = sliders.at(j).toElement();
            EXPECT_FLOAT_EQ(e.attribute("default").toFloat(), e.attribute("name") == "Zoom" ? 0.0f : 0.5f);
        }
    }
}

TEST_F(OperatorDefinitions, DefaultsRunAndTheShippedOperatorsStartNeutral) {
    const int w = 40, h = 32;  // centre (20, 16) on a pixel
    const fx::Image src = fx::Noise(w, h, 61);
    for (const auto* list : {&embedded, &addon}) {
        for (const Definition& d : *list) {
            auto p = DefaultRecord(d);
            fx::Image dst(src.size());
            const std::string kernel = d.kernel.toStdString();
            ASSERT_EQ(fx::Run(kernel.c_str(), w, h, src, dst, *p), MP_SUCCESS) << kernel;
            if (kernel == "MP_calcPixelTrapez" || kernel == "MP_calcPixelPerspective") {
                EXPECT_EQ(dst, src) << kernel;
            }
            if (kernel == "MP_calcPixelHorizon" || kernel == "MP_calcPixelRotate") {
                // The 1 / 0.9995 enlargement: centre pixel exact, no black pixel.
                for (int c = 0; c < 3; ++c) EXPECT_EQ(fx::Px(dst, w, 20, 16)[c], fx::Px(src, w, 20, 16)[c]) << kernel;
                for (size_t i = 0; i < dst.size(); i += 3)
                    EXPECT_GT(int(dst[i]) + dst[i + 1] + dst[i + 2], 0) << kernel;
            }
        }
    }
}

}  // namespace
