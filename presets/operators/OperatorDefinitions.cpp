/*
 * Reads the operator definitions from an XML resource built into the program. Parse gathers each
 * operator element and the parameter elements that follow it into raw records. It then lists the
 * visible operators of version 300 or below and places their slider parameters into slots with
 * Place. LoadEmbedded registers and reads the resource, parses it, and prints ErrorText when
 * parsing failed or the resource was empty.
 */
#include "presets/operators/OperatorDefinitions.h"

#include <cstdio>

#include <QFile>
#include <QXmlStreamReader>
#include <QtDebug>

// The resource lives in a static library; a program that reads it must register it.
static void InitOperatorsResource() { Q_INIT_RESOURCE(operators); }

namespace OperatorDefs {
namespace {

// A parameter as read, before Place decides whether it gets a slot; visible and type are compared
// as text, and order sets its position in the page order.
struct SRawParameter {
    QString visible, type;
    int order = 0;
    SParameter values;
};

struct SRawOperator {
    QString visible;
    int version = 0;
    SOperator values;
    std::vector<SRawParameter> parameters;
};

int ToInt(const QStringView text) { return text.toInt(nullptr, 10); }  // 0 when no integer

// Fills op's slots with the visible slider parameters among the first kSlots and lists their slot
// indices in pageOrder by ascending order, ties going to the lower slot. Example: three sliders
// with orders 2, 0, 1 give pageOrder 1, 2, 0. A parameter whose order is negative or not below the
// parameter count is never placed.
void Place(const SRawOperator& raw, SOperator& op) {
    const int n = int(raw.parameters.size());
    if (n > kSlots)
        qWarning("ZyrOperators.xml: operator %s has %d parameters; those past the eleventh are ignored",
                 qPrintable(raw.values.name), n);
    for (int o = 0; o < n; ++o) {
        for (int j = 0; j < std::min(n, kSlots); ++j) {
            const SRawParameter& p = raw.parameters[size_t(j)];
            if (p.order != o || p.visible != QLatin1String("1") || p.type != QLatin1String("slider")) continue;
            op.slotParams[size_t(j)] = p.values;
            op.pageOrder.push_back(j);
        }
    }
}

}  // namespace

SDefinitions Parse(const QByteArray& xml) {
    SDefinitions defs;
    QXmlStreamReader reader(xml);
    std::vector<SRawOperator> raw;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = reader.attributes();
        // Attributes left out take the document type's defaults.
        auto text = [&](const char* key, const char* fallback = "") {
            return a.hasAttribute(QLatin1String(key)) ? a.value(QLatin1String(key)).toString() : QString::fromLatin1(fallback);
        };
        if (reader.name() == QLatin1String("operator")) {
            SRawOperator op;
            op.visible = text("visible", "1");
            op.version = ToInt(text("version"));
            op.values.name = text("name");
            op.values.kernel = text("kernel");
            op.values.whiteOpacity = ToInt(text("whiteopacity"));
            raw.push_back(std::move(op));
        } else if (reader.name() == QLatin1String("parameter") && !raw.empty()) {
            SRawParameter p;
            p.visible = text("visible", "1");
            p.type = text("type", "slider");
            p.order = ToInt(text("order"));
            p.values.style = text("style");
            p.values.tooltip = text("tooltip");
            p.values.name = text("name");
            p.values.low = text("low");
            p.values.high = text("high");
            p.values.unit = text("unit");
            p.values.minimum = ToInt(text("min"));
            p.values.maximum = ToInt(text("max"));
            p.values.defaultRel = text("default").toFloat();
            // A missing or zero grating becomes 1.
            p.values.granularity = std::max(1, ToInt(text("grating")));
            raw.back().parameters.push_back(std::move(p));
        }
    }
    // The reader stops at the first error; operators read before it are still listed below.
    if (reader.hasError()) {
        defs.errorMessage = reader.errorString();
        defs.errorLine = int(reader.lineNumber());
        defs.errorColumn = int(reader.columnNumber());
    }
    for (const SRawOperator& op : raw) {
        if (op.visible != QLatin1String("1") || op.version > 300) continue;
        SOperator listed = op.values;
        Place(op, listed);
        defs.operators.push_back(std::move(listed));
    }
    return defs;
}

SDefinitions LoadEmbedded() {
    InitOperatorsResource();
    QFile file(QStringLiteral(":/operators/ZyrOperators.xml"));
    QByteArray content;
    if (file.open(QIODevice::ReadOnly)) content = file.readAll();
    SDefinitions defs = Parse(content);
    // An unreadable or empty resource is reported even when the parser gave no error, so it is
    // printed below.
    if (content.isEmpty() && defs.errorMessage.isEmpty()) defs.errorMessage = QStringLiteral("resource missing");
    const QString error = ErrorText(defs);
    if (!error.isEmpty()) printf("%s\n", qPrintable(error));
    return defs;
}

QString ErrorText(const SDefinitions& defs) {
    if (defs.errorMessage.isEmpty()) return {};
    return QStringLiteral("ERROR in ZyrOperators.xml: %1 at line %2 column %3")
        .arg(defs.errorMessage)
        .arg(defs.errorLine)
        .arg(defs.errorColumn);
}

}  // namespace OperatorDefs
