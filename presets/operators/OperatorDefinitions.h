// The fusion operators of the operator dock, read from the embedded ZyrOperators.xml: which
// operators are listed, their kernels and their parameter sliders (range, granularity, default,
// captions) with the order in which the sliders appear on the operator's page. Plain data; the
// dock builds its widgets from it.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace OperatorDefs {

inline constexpr int kSlots = 11;       // parameter blocks of a series' record
inline constexpr int kBlockFloats = 256;

struct SParameter {
    QString name, low, high, unit, style, tooltip;  // untranslated texts
    int minimum = 0;
    int maximum = 0;
    int granularity = 1;  // 0 in the file means 1
    float defaultRel = 0.0f;
};

struct SOperator {
    QString name;    // untranslated
    QString kernel;
    int whiteOpacity = 0;
    std::array<std::optional<SParameter>, kSlots> slotParams;  // slot = document position
    std::vector<int> pageOrder;                                // slots in page order
};

struct SDefinitions {
    std::vector<SOperator> operators;  // listed operators, list order
    QString errorMessage;              // empty when the document parsed
    int errorLine = 0;
    int errorColumn = 0;
};

// Parses a document; a parse error keeps what was read before it.
SDefinitions Parse(const QByteArray& xml);
// The embedded ":/operators/ZyrOperators.xml" (needs the pipeline_widgets resources linked).
SDefinitions LoadEmbedded();
// The parse message printed for a failed document ("" when it parsed).
QString ErrorText(const SDefinitions& defs);

}  // namespace OperatorDefs
