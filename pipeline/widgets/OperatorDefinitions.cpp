/*
 * Reads operator elements from XML definition documents into SOperatorDefinition records and
 * indexes them in COperatorRegister by lower-case kernel name, by kernel hash and by type word.
 * EmbeddedOperatorDocument parses the embedded resource files once and gives each caller a fresh
 * document with the operators regrouped by type. LoadOperatorDefinitions feeds that document, then
 * each add-on file, to AddDocument. AddDocument applies the visibility, duplicate-name and
 * duplicate-hash rules and puts each operator's parameters into block order. Per-step reading
 * times build up in the register across documents, and WriteTimes writes them out.
 */
#include "pipeline/widgets/OperatorDefinitions.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace {

// The number of texture slots markTexture can be told about; slider min/max ranges are clamped
// into 0..kTextureSlots-1 before marking.
constexpr int kTextureSlots = 1280;

// Indexed by EPPOperatorType: position i holds the word whose enum value is i, so
// OperatorTypeOfWord can return the loop index directly.
const char* const kTypeWords[] = {"tonemapping", "enhance", "geometry", "exposure", "color", "smooth", "artwork", "mask"};
// The order in which the embedded files' operators are taken.
const char* const kTypeOrder[] = {"tonemapping", "mask", "enhance", "geometry", "exposure", "color", "smooth", "artwork"};

// Uses the attribute text as a translation key in the "PPOperators.xml" context; text with no
// translation comes back unchanged.
QString Translated(const QDomElement& e, const char* attribute) {
    const QByteArray text = e.attribute(QLatin1String(attribute)).toUtf8();
    return QCoreApplication::translate("PPOperators.xml", text.constData());
}

// Only the exact text "1" counts as true; "true", " 1" or a missing attribute all give false.
bool Flag(const QDomElement& e, const char* attribute) { return e.attribute(QLatin1String(attribute)) == QLatin1String("1"); }

// Surrounding whitespace is trimmed first; missing or non-numeric text gives 0, so version="x"
// reads as 0 and passes the version check in Shown.
int32_t Int(const QDomElement& e, const char* attribute) {
    bool ok = false;
    const int v = e.attribute(QLatin1String(attribute)).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Non-numeric, infinite or NaN values become 0.0f, so later clamps and comparisons always see a
// finite number.
float Float(const QDomElement& e, const char* attribute) {
    bool ok = false;
    const float v = e.attribute(QLatin1String(attribute)).trimmed().toFloat(&ok);
    return ok && std::isfinite(v) ? v : 0.0f;
}

// Whether a parameter or operator element is shown: visible="1" and version 3 or less.
bool Shown(const QDomElement& e) { return Flag(e, "visible") && Int(e, "version") <= 3; }

// Timing slots: init, base, then the kinds in the order of the lines.
enum { kInit, kBase, kCombo, kGeo, kSlider, kSpline, kLine, kPos, kColor };

// Links a parameter element name to its kind letter and to the timing slot that receives its
// reading time.
struct KindRead {
    const char* element;
    char letter;
    int timeSlot;
};
// The reading order of the kinds.
const KindRead kReadOrder[] = {{"combo", 'M', kCombo},   {"geometry", 'G', kGeo}, {"slider", 'S', kSlider},
                               {"line", 'L', kLine},     {"position", 'P', kPos}, {"spline", 'C', kSpline},
                               {"color", 'K', kColor}};
// The block order of a chain entry.
const char kBlockOrder[] = "SPLCKMG";

// Fills the fields common to all kinds, then only those of the given kind; every other field keeps
// its default zero or empty value. Layer rows ('M') get a tooltip but no name.
SOperatorParameter ReadParameter(const QDomElement& e, char kind) {
    SOperatorParameter p;
    p.kind = kind;
    p.shown = Shown(e);
    p.tooltip = Translated(e, "tooltip");
    if (kind != 'M') p.name = Translated(e, "name");
    switch (kind) {
        case 'S':
            p.isRadius = Flag(e, "isradius");
            p.style = Translated(e, "style");
            p.low = Translated(e, "low");
            p.high = Translated(e, "high");
            p.min = Int(e, "min");
            p.max = Int(e, "max");
            p.unit = e.attribute("unit");
            // The relative default is kept in 0..1: default="1.5" gives 1.0, and a missing or bad
            // value gives 0.0.
            p.defaultRel = std::clamp(Float(e, "default"), 0.0f, 1.0f);
            p.grating = Int(e, "grating");
            p.hasTexture = Flag(e, "hastexture");
            break;
        case 'L':
            p.x1 = Float(e, "x1"), p.y1 = Float(e, "y1"), p.x2 = Float(e, "x2"), p.y2 = Float(e, "y2");
            break;
        case 'P':
            // Negative integers are raised to 0 before the unsigned cast, so type="-3" gives 0
            // rather than a wrapped large value.
            p.positionType = uint32_t(std::max(0, Int(e, "type")));
            p.x1 = Float(e, "x"), p.y1 = Float(e, "y");
            break;
        case 'C':
            p.curveCategory = uint32_t(std::max(0, Int(e, "category")));
            p.curvePreset = uint32_t(std::max(0, Int(e, "default")));
            p.curveColor = uint32_t(std::max(0, Int(e, "color")));
            break;
        case 'K':
            p.r = Float(e, "r"), p.g = Float(e, "g"), p.b = Float(e, "b");
            break;
        default:
            break;
    }
    return p;
}

}  // namespace

// Outside any namespace, as the resource macro asks.
static void InitOperatorResource() { Q_INIT_RESOURCE(operators); }

// Exact, case-sensitive match against kTypeWords; "Color" or an unknown word falls back to
// eOP_ENHANCE.
EPPOperatorType OperatorTypeOfWord(const QString& word) {
    for (int i = 0; i < 8; ++i)
        if (word == QLatin1String(kTypeWords[i])) return EPPOperatorType(i);
    return eOP_ENHANCE;
}

// Out-of-range type values are clamped into the table's 0..7 rows; alpha 28 of 255 makes the
// colour a faint background, as NewOperatorItem uses it.
QColor OperatorCategoryColor(EPPOperatorType type) {
    static const int rgb[8][3] = {{255, 127, 57}, {248, 255, 57}, {118, 255, 57}, {57, 255, 211},
                                  {57, 99, 255},  {187, 57, 255}, {255, 57, 178}, {128, 128, 128}};
    const int* c = rgb[std::clamp(int(type), 0, 7)];
    return QColor(c[0], c[1], c[2], 28);
}

// Counts the parameters of one kind letter, whether shown or not.
int SOperatorDefinition::Count(char kind) const {
    return int(std::count_if(parameters.begin(), parameters.end(), [kind](const SOperatorParameter& p) { return p.kind == kind; }));
}

// An operator is skipped when it is not shown, has no kernel, has a kernel already registered in
// any letter case, or has a hash already taken. The first document to define a kernel therefore
// wins.
void COperatorRegister::AddDocument(const QDomDocument& doc) {
    const QDomNodeList ops = doc.documentElement().elementsByTagName(QStringLiteral("operator"));
    QElapsedTimer timer;
    for (int i = 0; i < ops.count(); ++i) {
        const QDomElement e = ops.at(i).toElement();
        timer.start();
        const bool shown = Shown(e);
        m_times.ms[kInit] += double(timer.nsecsElapsed()) / 1e6;
        m_times.count[kInit] += 1;
        if (!shown) continue;
        const QString kernel = e.attribute(QStringLiteral("kernel"));
        // Kernel names are compared without regard to case, so "Blur" after "blur" is dropped and
        // the earlier definition stays.
        if (kernel.isEmpty() || m_byLowerName.contains(kernel.toLower())) continue;
        const uint32_t hash = uint32_t(qHash(kernel));
        // The hash names the operator in the lists and the chain: a second kernel with the same
        // hash could never be found again.
        if (m_byHash.contains(hash)) continue;
        // The timer restarts for each step, so each timing slot gets only its own step's time;
        // init time is counted for every operator, skipped ones included.
        timer.start();
        SOperatorDefinition d;
        d.kernel = kernel;
        d.hash = hash;
        d.name = Translated(e, "name");
        d.typeWord = e.attribute(QStringLiteral("type"));
        d.type = OperatorTypeOfWord(d.typeWord);
        d.precalcSmooth = Int(e, "precalcSmooth");
        d.readBWPoint = Flag(e, "readBWpoint");
        d.calcBW = Flag(e, "calcBW");
        d.calcGradation = Flag(e, "calcGradation");
        d.pano = Flag(e, "pano");
        m_times.ms[kBase] += double(timer.nsecsElapsed()) / 1e6;
        m_times.count[kBase] += 1;
        // Parameters are first collected kind by kind in kReadOrder, each kind in document order,
        // so reading time can be assigned per kind.
        std::vector<SOperatorParameter> read;
        for (const KindRead& k : kReadOrder) {
            const QDomNodeList params = e.elementsByTagName(QLatin1String(k.element));
            for (int j = 0; j < params.count(); ++j) {
                timer.start();
                SOperatorParameter p = ReadParameter(params.at(j).toElement(), k.letter);
                // A texture slider marks every slot between its min and max inclusive, in either
                // order; min=1300, max=5 clamps to slots 5..1279. Nothing is marked while
                // markTexture is unset.
                if (p.kind == 'S' && p.hasTexture && markTexture) {
                    const int lo = std::clamp(std::min(p.min, p.max), 0, kTextureSlots - 1);
                    const int hi = std::clamp(std::max(p.min, p.max), 0, kTextureSlots - 1);
                    for (int slot = lo; slot <= hi; ++slot) markTexture(slot);
                }
                read.push_back(std::move(p));
                m_times.ms[k.timeSlot] += double(timer.nsecsElapsed()) / 1e6;
                m_times.count[k.timeSlot] += 1;
            }
        }
        // Regroups the collected parameters into kBlockOrder (S, P, L, C, K, M, G) while keeping
        // document order within each kind; this is the order stored in parameters.
        for (const char* kind = kBlockOrder; *kind; ++kind)
            for (const SOperatorParameter& p : read)
                if (p.kind == *kind) d.parameters.push_back(p);
        // Taken before push_back, so it is the position the definition will occupy in
        // m_definitions.
        const int index = int(m_definitions.size());
        // A new type word gets the next word index and an empty index list, which keeps
        // m_typeWords and m_byType the same length and aligned.
        int word = int(m_typeWords.indexOf(d.typeWord));
        if (word < 0) {
            word = int(m_typeWords.size());
            m_typeWords.append(d.typeWord);
            m_byType.emplace_back();
        }
        m_byType[size_t(word)].push_back(index);
        m_byLowerName.insert(kernel.toLower(), index);
        m_byHash.insert(hash, index);
        m_definitions.push_back(std::move(d));
    }
}

// Copies the type's index list and stable-sorts the copy by lower-cased display name, so equal
// names keep their insertion order; word must be a valid index into TypeWords().
std::vector<int> COperatorRegister::SortedIndexesOfType(int word) const {
    std::vector<int> out = m_byType[size_t(word)];
    std::stable_sort(out.begin(), out.end(), [this](int a, int b) {
        return m_definitions[size_t(a)].name.toLower() < m_definitions[size_t(b)].name.toLower();
    });
    return out;
}

bool COperatorRegister::IsKernelLoaded(const QString& name) const { return m_byLowerName.contains(name.toLower()); }

// For a case-insensitive match, returns the kernel name as it was first registered, e.g. "BLUR" ->
// "Blur"; unknown names are returned unchanged.
QString COperatorRegister::CanonicalName(const QString& name) const {
    const int i = m_byLowerName.value(name.toLower(), -1);
    return i < 0 ? name : m_definitions[size_t(i)].kernel;
}

// Times are cumulative over every AddDocument call so far; each line truncates to whole
// milliseconds, while the total sums the unrounded values.
void COperatorRegister::WriteTimes(QTextStream& out) const {
    static const char* const labels[9] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                          " eSPLINE ", " eLINE   ", " ePOS    ", " eOP_COLOR  "};
    double total = 0.0;
    for (int i = 0; i < 9; ++i) {
        out << labels[i] << qint64(m_times.ms[i]) << " ms (" << m_times.count[i] << ")\n";
        total += m_times.ms[i];
    }
    out << " total   " << total << " ms\n";
}

QStringList EmbeddedOperatorFiles() {
    // The static's initializer runs the resource registration once, on the first call, before any
    // resource path is used.
    static const bool once = (InitOperatorResource(), true);
    (void)once;
    return {QStringLiteral(":/operators/ToneMappingOperators.xml"), QStringLiteral(":/operators/SmoothOperators.xml"),
            QStringLiteral(":/operators/DenoiseOperators.xml"),     QStringLiteral(":/operators/EffectOperators.xml"),
            QStringLiteral(":/operators/ToneOperators.xml"),        QStringLiteral(":/operators/OverlayOperators.xml"),
            QStringLiteral(":/operators/AddonDistortions.xml"),     QStringLiteral(":/operators/AddonPainting.xml"),
            QStringLiteral(":/operators/AddonPatterns.xml"),        QStringLiteral(":/operators/AddonStyles.xml")};
}

QDomDocument EmbeddedOperatorDocument() {
    // The embedded files never change while the program runs: they are parsed once (every window
    // made in a process asks for them), and each caller gets a document of its own, imported from
    // the parsed ones under the lock.
    static std::mutex parsedLock;
    const std::lock_guard<std::mutex> lock(parsedLock);
    // Files that fail to open or parse are left out without a message, so docs may hold fewer than
    // the ten listed files.
    static const std::vector<QDomDocument> docs = [] {
        std::vector<QDomDocument> parsed;
        for (const QString& path : EmbeddedOperatorFiles()) {
            QFile f(path);
            QDomDocument d;
            if (f.open(QIODevice::ReadOnly) && d.setContent(&f)) parsed.push_back(d);
        }
        return parsed;
    }();
    QDomDocument out;
    QDomElement root = out.createElement(QStringLiteral("operators"));
    out.appendChild(root);
    QStringList known;
    for (const char* w : kTypeOrder) known << QLatin1String(w);
    // Appends deep copies of the operators whose type attribute satisfies wanted, scanning the
    // documents in file order and each in element order.
    auto take = [&](const std::function<bool(const QString&)>& wanted) {
        for (const QDomDocument& d : docs) {
            const QDomNodeList ops = d.documentElement().elementsByTagName(QStringLiteral("operator"));
            for (int i = 0; i < ops.count(); ++i) {
                const QDomElement e = ops.at(i).toElement();
                if (wanted(e.attribute(QStringLiteral("type")))) root.appendChild(out.importNode(e, true));
            }
        }
    };
    // One pass for each word in kTypeOrder, then one pass for every word outside that list, so
    // each operator is taken exactly once.
    for (const QString& word : known) take([&](const QString& t) { return t == word; });
    take([&](const QString& t) { return !known.contains(t); });
    return out;
}

// Refuses names that could point outside the add-on folder: "../x.xml" and "sub/x.xml" are
// refused, "x.xml" is taken.
bool IsSafeAddonFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String(".."));
}

void LoadOperatorDefinitions(COperatorRegister& reg, const QString& home, const QStringList& addonFiles,
                             QTextStream& out) {
    QElapsedTimer timer;
    timer.start();
    // The embedded document goes first, so its kernels take precedence over add-on kernels with
    // the same name or hash.
    reg.AddDocument(EmbeddedOperatorDocument());
    reg.WriteTimes(out);
    out << timer.elapsed() << " ms - AddEffectsToStackedWidget\n";
    timer.restart();
    for (const QString& name : addonFiles) {
        // Refused names are skipped without a message, as are files that do not open.
        if (!IsSafeAddonFileName(name)) continue;
        const QString path = home + QStringLiteral("Addons/xml/") + name;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        QDomDocument doc;
        QString message;
        int line = 0, column = 0;
        // The outcome is reported either way, and the document is passed to AddDocument even when
        // parsing failed.
        if (doc.setContent(&f, false, &message, &line, &column))
            out << "Addon XML " << path << " successful\n";
        else
            out << "ERROR in " << path << ": " << message << " at line " << line << " column " << column << "\n";
        reg.AddDocument(doc);
    }
    out << timer.elapsed() << " ms - Addons AddEffectsToStackedWidget\n";
    out.flush();
}
