// Every text the operator lists and pages show has its English and French entry in the context
// "PPOperators.xml", and every key text ("tooltip ...") its German one: the test names each
// missing entry.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QSet>

#include "pipeline/widgets/OperatorDefinitions.h"

namespace {

// source -> translation of one context of a translation file in the source tree.
QMap<QString, QString> Messages(const QString& locale, const QString& context) {
    // Maps each source text to its translation. Contexts with the given name are merged, and a
    // repeated source keeps the last translation read.
    QMap<QString, QString> out;
    // QUIETRA_SOURCE_DIR is a string literal joined to the rest at compile time, so the .ts files
    // are read from the source tree.
    QFile f(QStringLiteral(QUIETRA_SOURCE_DIR "/app/translations/operators_%1.ts").arg(locale));
    // Failures are recorded but reading goes on, returning an empty or partial map so the Missing
    // report still lists every text.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << locale.toStdString();
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(&f)) << locale.toStdString();
    const QDomNodeList contexts = doc.documentElement().elementsByTagName("context");
    for (int i = 0; i < contexts.count(); ++i) {
        const QDomElement c = contexts.at(i).toElement();
        if (c.firstChildElement("name").text() != context) continue;
        const QDomNodeList messages = c.elementsByTagName("message");
        for (int j = 0; j < messages.count(); ++j) {
            const QDomElement m = messages.at(j).toElement();
            out.insert(m.firstChildElement("source").text(), m.firstChildElement("translation").text());
        }
    }
    return out;
}

bool Shown(const QDomElement& e) {
    // The same acceptance rule the register applies: visible exactly "1" and version at most 3,
    // with a missing version reading as 0.
    return e.attribute("visible") == "1" && e.attribute("version").toInt() <= 3;
}

// The texts of the accepted operators and of their shown controls, and the keys among them.
struct Texts {
    QSet<QString> all, keys;
};

Texts OperatorTexts() {
    Texts t;
    const QDomDocument doc = EmbeddedOperatorDocument();
    const QDomNodeList ops = doc.documentElement().elementsByTagName("operator");
    for (int i = 0; i < ops.count(); ++i) {
        const QDomElement op = ops.at(i).toElement();
        if (!Shown(op)) continue;
        t.all << op.attribute("name");
        // Every shown operator contributes a tooltip key built from its kernel, whether or not the
        // document writes that key anywhere.
        t.keys << "tooltip " + op.attribute("kernel");
        // "*" matches descendants at every depth, so nested controls are checked too.
        const QDomNodeList children = op.elementsByTagName("*");
        for (int j = 0; j < children.count(); ++j) {
            const QDomElement e = children.at(j).toElement();
            if (!Shown(e)) continue;
            // Blank name, low and high attributes are skipped; the other texts go in as written,
            // untrimmed.
            for (const char* a : {"name", "low", "high"})
                if (!e.attribute(a).trimmed().isEmpty()) t.all << e.attribute(a);
            const QString tip = e.attribute("tooltip");
            // Tooltips starting with "tooltip " are keys; any other non-blank tooltip counts as a
            // plain text.
            if (tip.startsWith("tooltip ")) t.keys << tip;
            else if (!tip.trimmed().isEmpty()) t.all << tip;
        }
    }
    // Keys also need English and French entries, so they join the full set.
    t.all += t.keys;
    return t;
}

// A text counts as missing when absent and also when its translation is blank. Sorting gives a
// stable message that must equal "" to pass.
std::string Missing(const QSet<QString>& wanted, const QMap<QString, QString>& have) {
    QStringList missing;
    for (const QString& s : wanted)
        if (have.value(s).trimmed().isEmpty()) missing << s;
    missing.sort();
    return missing.join(" | ").toStdString();
}

TEST(OperatorTranslations, EveryTextHasItsEntries) {
    const Texts t = OperatorTexts();
    // The lower bound keeps an empty or unreadable embedded document from passing every later
    // check with nothing to check.
    ASSERT_GT(t.all.size(), 300);
    for (const char* locale : {"en_GB", "fr_FR"}) {
        const auto have = Messages(locale, "PPOperators.xml");
        EXPECT_EQ(Missing(t.all, have), "") << locale << " lacks these";
    }
    EXPECT_EQ(Missing(t.keys, Messages("de_DE", "PPOperators.xml")), "") << "de_DE lacks these keys";
}

TEST(OperatorTranslations, ListsFiltersAndBlendModes) {
    const QSet<QString> lists = {"hinzufügen"};
    const QSet<QString> pp = {"m_pFilterAllAct",  "m_pFilterEnhanceAct",  "m_pFilterGeometryAct", "m_pFilterExposureAct",
                              "m_pFilterColorizeAct", "m_pFilterSmoothAct", "m_pFilterArtisticAct", "m_pFilterMaskAct",
                              "m_pFilterPanoramaAct", "m_pFilterNoneAct"};
    QSet<QString> blend;
    for (const char* key : {"Blendmode Normal", "Blendmode Multiplizieren", "Blendmode Negativ Multiplizieren",
                            "Blendmode HSL Maximum Farbe"})
        blend << QString::fromUtf8(key);
    for (const char* locale : {"en_GB", "fr_FR"}) {
        EXPECT_EQ(Missing(lists, Messages(locale, "ZyrTonemappingListWidget")), "") << locale;
        EXPECT_EQ(Missing(pp, Messages(locale, "ZyrPostProcessListWidget")), "") << locale;
        EXPECT_EQ(Missing(blend, Messages(locale, "ZyrPostProcessingDockWidget")), "") << locale;
    }
    // The member-name keys read as German words in the German program.
    EXPECT_EQ(Missing(pp, Messages("de_DE", "ZyrPostProcessListWidget")), "");
    // value() gives an empty string for an absent entry, so this also fails when the entry is
    // missing.
    EXPECT_EQ(Messages("en_GB", "ZyrPostProcessingDockWidget").value("Blendmode Negativ Multiplizieren"), "Screen");
}

}  // namespace
