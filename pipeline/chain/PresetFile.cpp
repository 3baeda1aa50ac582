// Preset files: one chain per INI file in the layout of QSettings' INI format.
//
// Values are stored as "uiValue" = trunc(value x 1000) and read back as uiValue x 0.001. The
// format has no room for negative values or NaN, and an operator's rows feed tables indexed by
// the values, so every value is clamped to the range of its block kind both when it is written
// and when it is read: sliders, positions, curves, colours and lines 0..1, a layer mode a whole
// number 0..68 and its opacity 0..100 percent, a geometry direction a whole number 0..2 and the
// other geometry values 0..1. A NaN (no usable value) becomes what the dispatcher makes of it
// (engine/core/ParamSanitize.h: a slider's neutral position, full opacity, an even spline), so
// a preset and a direct call run an operator alike.
//
// Keys are matched without regard to case. Operator groups are taken in numerical order and
// all of them are read; a gap in the numbering, an unknown kernel, a parameter group of an
// unknown kind or a gap in the parameter numbering is named on standard output and makes
// Load() answer false.
//
// The file is read once into a table (PresetIni), so loading takes time in proportion to the
// file. A file that is not a preset is refused whole with the line that shows it: no preset keys
// and no operator groups, a line that is not INI text (binary data, UTF-16, a line without "="),
// a known key whose value cannot be read, more operators than a chain holds. Keys and sections
// given twice keep their first value, with a warning.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/core/ParamSanitize.h"
#include "pipeline/chain/KernelRegister.h"
#include "pipeline/chain/PostProcessing.h"

namespace {

// The value a block of `kind` may hold at `index`.
float ClampBlockValue(int32_t kind, int index, double v) {
    if (!(v == v)) return 0.0f;  // NaN
    double lo = 0.0, hi = 1.0;
    bool whole = false;
    if (kind == eCOMBO) {
        if (index == 0) {
            hi = 68.0;
            whole = true;
        } else {
            hi = 100.0;
        }
    } else if (kind == eGEO && index % 8 == 0) {
        hi = 2.0;
        whole = true;
    }
    v = std::clamp(v, lo, hi);
    if (whole) v = std::trunc(v);
    return static_cast<float>(v);
}

// Replaces every NaN among the operator's blocks (block k feeds row k of its record) by the value
// the dispatcher would hand the operator instead, then keeps it in its block's range.
void ReplaceNaNValues(const QString& kernel, std::vector<SPPParameter>& blocks) {
    bool any = false;
    for (const SPPParameter& b : blocks)
        for (float v : b.pfValues) any = any || std::isnan(v);
    if (!any) return;
    auto record = std::make_unique<MP_Params>();
    const size_t rows = std::min<size_t>(blocks.size(), MP_MAX_PARAMETER);
    for (size_t k = 0; k < rows; ++k)
        std::copy(blocks[k].pfValues.begin(), blocks[k].pfValues.end(), record->p[k]);
    MP_SanitizeParams(kernel.toUtf8().constData(), record.get());
    for (size_t k = 0; k < blocks.size(); ++k)
        for (int e = 0; e < MP_MAX_PARAMETERSETS; ++e) {
            float& v = blocks[k].pfValues[e];
            if (std::isnan(v)) v = ClampBlockValue(blocks[k].eType, e, k < rows ? record->p[k][e] : 0.0f);
        }
}

void Line(const QString& text) {
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// The whole file read once into a table: every key by its lower-case path ("operator_000000/
// parameter_0/etype") with its value and line, and the direct subgroups of every group, so each
// look-up costs the same however long the file is and loading grows linearly with it.
//
// The layout is that of QSettings' INI files: "[Section]" lines ("[General]" for keys outside any
// group), "key=value" lines with "\" between the levels of a key, "%XX" escapes in names, values
// in quotes or plain with backslash escapes, comments after ";" or "#". A line that is none of
// these (binary data, text in another encoding, a line without "=") makes the file unreadable; a
// key or section given twice keeps its first value and is named as a warning.
class PresetIni {
public:
    struct Entry {
        QString value;
        int line = 0;
    };

    // Reads path. False with `error` set when the file is not readable as a preset file; a
    // missing file reads as an empty one.
    bool Read(const QString& path, QStringList& warnings, QString& error) {
        QFile file(path);
        if (path.isEmpty() || !QFileInfo(path).isFile()) return true;
        if (file.size() > kMaxPresetBytes) {
            error = QStringLiteral("the file has %1 bytes; a preset file has at most %2")
                        .arg(file.size())
                        .arg(kMaxPresetBytes);
            return false;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            error = QStringLiteral("cannot be read: ") + file.errorString();
            return false;
        }
        QByteArray bytes = file.readAll();
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        QString section;  // lower-case group path of the current section ("" = General)
        qsizetype from = 0;
        for (int lineNo = 1; from < bytes.size(); ++lineNo) {
            qsizetype to = bytes.indexOf('\n', from);
            if (to < 0) to = bytes.size();
            QByteArrayView raw(bytes.constData() + from, to - from);
            from = to + 1;
            if (raw.endsWith('\r')) raw.chop(1);
            for (const char c : raw) {
                if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F) {
                    error = QStringLiteral("line %1 holds binary data, not text").arg(lineNo);
                    return false;
                }
            }
            if (!raw.isValidUtf8()) {
                error = QStringLiteral("line %1 is not UTF-8 text").arg(lineNo);
                return false;
            }
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
                continue;
            if (line.startsWith(QLatin1Char('['))) {
                const QString name = line.endsWith(QLatin1Char(']'))
                                         ? UnescapeKey(line.mid(1, line.size() - 2).trimmed())
                                         : QString();
                if (name.isEmpty()) {
                    error = QStringLiteral("line %1 is not a section name: %2").arg(lineNo).arg(Shown(line));
                    return false;
                }
                section = name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? QString()
                                                                                             : name.toLower();
                const auto seen = m_sections.constFind(section);
                if (seen != m_sections.cend())
                    Warn(warnings, QStringLiteral("line %1: section [%2] appears again (first on line %3); "
                                                  "keys it already has keep their first values")
                                       .arg(QString::number(lineNo), name, QString::number(*seen)));
                else
                    m_sections.insert(section, lineNo);
                continue;
            }
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            const QString key = eq > 0 ? UnescapeKey(line.left(eq).trimmed()) : QString();
            if (key.isEmpty()) {
                error = QStringLiteral("line %1 is neither a section, a key nor a comment: %2")
                            .arg(lineNo)
                            .arg(Shown(line));
                return false;
            }
            const QString path = section.isEmpty() ? key.toLower() : section + QLatin1Char('/') + key.toLower();
            const auto seen = m_values.constFind(path);
            if (seen != m_values.cend()) {
                Warn(warnings, QStringLiteral("line %1: key %2 given again (first on line %3); the first value is kept")
                                   .arg(QString::number(lineNo), key, QString::number(seen->line)));
                continue;
            }
            m_values.insert(path, Entry{UnescapeValue(line.mid(eq + 1).trimmed()), lineNo});
            AddGroups(path);
        }
        if (m_suppressed > 0)
            warnings.append(QStringLiteral("%1 more warnings of this kind").arg(m_suppressed));
        return true;
    }

    const Entry* Find(const QString& key) const {
        const auto it = m_values.constFind(key.toLower());
        return it == m_values.cend() ? nullptr : &*it;
    }
    bool Contains(const QString& key) const { return Find(key) != nullptr; }
    QString Text(const QString& key) const {
        const Entry* e = Find(key);
        return e ? e->value : QString();
    }
    // Names of the direct subgroups of `prefix` (lower case; "" for the top level).
    QStringList Groups(const QString& prefix) const {
        const auto it = m_groups.constFind(prefix.toLower());
        return it == m_groups.cend() ? QStringList() : QStringList(it->cbegin(), it->cend());
    }

private:
    static constexpr qint64 kMaxPresetBytes = qint64(64) << 20;
    static constexpr int kMaxWarnings = 20;

    void Warn(QStringList& warnings, const QString& text) {
        if (warnings.size() < kMaxWarnings)
            warnings.append(text);
        else
            ++m_suppressed;
    }

    // Every group on the way to a key knows its direct subgroup.
    void AddGroups(const QString& path) {
        qsizetype start = 0;
        QString parent;
        for (;;) {
            const qsizetype slash = path.indexOf(QLatin1Char('/'), start);
            if (slash < 0) break;
            const QString group = path.mid(start, slash - start);
            m_groups[parent].insert(group);
            parent = path.left(slash);
            start = slash + 1;
        }
    }

    static QString Shown(const QString& line) {
        return line.size() > 60 ? line.left(57) + QStringLiteral("...") : line;
    }

    // "%XX" and "%UXXXX" escapes, "\" between the levels of a key.
    static QString UnescapeKey(const QString& key) {
        QString out;
        out.reserve(key.size());
        for (qsizetype i = 0; i < key.size(); ++i) {
            const QChar c = key[i];
            if (c == QLatin1Char('\\')) {
                out += QLatin1Char('/');
                continue;
            }
            // The digits after "%U" or "%": four or two.
            const bool wide = i + 1 < key.size() && key[i + 1] == QLatin1Char('U');
            const qsizetype from = i + (wide ? 2 : 1), digits = wide ? 4 : 2;
            bool ok = false;
            const ushort u = c == QLatin1Char('%') && from + digits <= key.size()
                                 ? key.mid(from, digits).toUShort(&ok, 16)
                                 : ushort(0);
            if (ok) {
                out += QChar(u);
                i = from + digits - 1;
            } else {
                out += c;
            }
        }
        return out;
    }

    // Quotes removed and backslash escapes resolved; "@@" is a text starting with "@".
    static QString UnescapeValue(const QString& value) {
        QString out;
        out.reserve(value.size());
        for (qsizetype i = 0; i < value.size(); ++i) {
            const QChar c = value[i];
            if (c == QLatin1Char('"')) continue;
            if (c != QLatin1Char('\\') || i + 1 >= value.size()) {
                out += c;
                continue;
            }
            const QChar e = value[++i];
            switch (e.unicode()) {
                case 'n': out += QLatin1Char('\n'); break;
                case 't': out += QLatin1Char('\t'); break;
                case 'r': out += QLatin1Char('\r'); break;
                case 'a': out += QLatin1Char('\a'); break;
                case 'b': out += QLatin1Char('\b'); break;
                case 'f': out += QLatin1Char('\f'); break;
                case 'v': out += QLatin1Char('\v'); break;
                case 'x': {
                    qsizetype n = 0;
                    while (n < 4 && i + 1 + n < value.size() && isxdigit(value[i + 1 + n].toLatin1())) ++n;
                    if (n > 0) {
                        out += QChar(value.mid(i + 1, n).toUShort(nullptr, 16));
                        i += n;
                    }
                    break;
                }
                default: out += e; break;
            }
        }
        if (out.startsWith(QLatin1String("@@"))) out.remove(0, 1);
        return out;
    }

    QHash<QString, Entry> m_values;
    QHash<QString, QSet<QString>> m_groups;
    QHash<QString, int> m_sections;
    int m_suppressed = 0;
};

// Typed reads of the table that name the line of a value they cannot read. The first such line
// is kept in `error`.
class PresetValues {
public:
    PresetValues(const PresetIni& ini, QString& error) : m_ini(ini), m_error(error) {}

    bool Contains(const QString& key) const { return m_ini.Contains(key); }
    QString Text(const QString& key) const { return m_ini.Text(key); }
    // A number; missing gives `missing`; text that is no number is an error.
    double Number(const QString& key, double missing = 0.0) const {
        const PresetIni::Entry* e = m_ini.Find(key);
        if (!e) return missing;
        bool ok = false;
        const double d = e->value.trimmed().toDouble(&ok);
        if (ok) return d;
        Fail(*e, key, QStringLiteral("a number"));
        return missing;
    }
    // A whole number; missing, NaN or out-of-range values give 0.
    int32_t Int(const QString& key) const {
        const double d = Number(key);
        if (!(d == d) || d < -2147483648.0 || d > 2147483647.0) return 0;
        return static_cast<int32_t>(std::trunc(d));
    }
    // "true" or "false" (or 1 and 0); missing gives false.
    bool Bool(const QString& key) const {
        const PresetIni::Entry* e = m_ini.Find(key);
        if (!e) return false;
        const QString v = e->value.trimmed().toLower();
        if (v == QLatin1String("true") || v == QLatin1String("1")) return true;
        if (v == QLatin1String("false") || v == QLatin1String("0")) return false;
        Fail(*e, key, QStringLiteral("true or false"));
        return false;
    }

private:
    void Fail(const PresetIni::Entry& e, const QString& key, const QString& expected) const {
        if (!m_error.isEmpty()) return;
        m_error = QStringLiteral("line %1: the value '%2' of %3 is not %4")
                      .arg(QString::number(e.line), e.value.left(40), key, expected);
    }
    const PresetIni& m_ini;
    QString& m_error;
};

// Index of a parameter group name ("parameter_0".."parameter_f"), -1 for another name.
int ParameterIndex(const QString& lowerName) {
    for (int j = 0; j < 16; ++j)
        if (lowerName == CPostProcessing::ParameterGroupName(j).toLower()) return j;
    return -1;
}

}  // namespace

bool CPostProcessing::Save(bool asUser) {
    if (m_filePath.isEmpty()) return false;
    static std::atomic<unsigned> counter{0};
    const QString temp = m_filePath + QStringLiteral(".tmp%1-%2")
                                          .arg(QCoreApplication::applicationPid())
                                          .arg(counter.fetch_add(1));
    const bool storeAsUser = asUser && m_category != QLatin1String("user");
    {
        QSettings ini(temp, QSettings::IniFormat);
        ini.clear();
        ini.setValue("TimeStamp", storeAsUser ? CurrentUtcTimeStamp() : m_timeStamp);
        ini.setValue("DisplayName", m_displayName);
        ini.setValue("Category", storeAsUser ? QStringLiteral("user") : m_category);
        ini.setValue("SearchTag", m_searchTag);
        ini.setValue("VersionMajor", 3);
        ini.setValue("VersionMinor", 32);
        ini.setValue("VersionBuild", 3498);
        ini.setValue("VersionFamily", 5);
        for (size_t i = 0; i < m_operators.size(); ++i) {
            const SPPOperator& op = m_operators[i];
            ini.beginGroup(QString::asprintf("Operator_%06d", static_cast<int>(i)));
            ini.setValue("Kernel", op.kernel);
            ini.setValue("eType", op.eType);
            ini.setValue("bActive", op.bActive);
            ini.setValue("iprecalcSmooth", op.iprecalcSmooth);
            ini.setValue("bReadBWPoint", op.bReadBWPoint);
            ini.setValue("bCalcBW", op.bCalcBW);
            ini.setValue("bCalcGradation", op.bCalcGradation);
            const size_t blocks = std::min<size_t>(op.parameters.size(), 16);
            std::vector<SPPParameter> values(op.parameters.begin(), op.parameters.begin() + blocks);
            ReplaceNaNValues(op.kernel, values);
            for (size_t j = 0; j < blocks; ++j) {
                const SPPParameter& block = values[j];
                std::array<float, MP_MAX_PARAMETERSETS> v{};
                int n = 0;
                for (int e = 0; e < MP_MAX_PARAMETERSETS; ++e) {
                    v[e] = ClampBlockValue(block.eType, e, block.pfValues[e]);
                    if (v[e] != 0.0f) n = e + 1;
                }
                ini.beginGroup(ParameterGroupName(static_cast<int>(j)));
                ini.setValue("eType", block.eType);
                ini.beginWriteArray("pfValues", n);
                for (int e = 0; e < n; ++e) {
                    if (v[e] == 0.0f) continue;
                    ini.setArrayIndex(e);
                    // Truncated toward zero; the clamp keeps the product inside 32 bits.
                    const int64_t stored = static_cast<int64_t>(static_cast<double>(v[e]) * 1000.0);
                    ini.setValue("uiValue", static_cast<uint32_t>(stored & 0xFFFFFFFF));
                }
                ini.endArray();
                ini.endGroup();
            }
            ini.endGroup();
        }
        ini.sync();
        if (ini.status() != QSettings::NoError) {
            QFile::remove(temp);
            return false;
        }
    }
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(m_filePath).constData()) !=
        0) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool CPostProcessing::SaveAs(const QString& path, bool asUser) {
    const QString saved = m_filePath;
    m_filePath = path;
    const bool ok = Save(asUser);
    m_filePath = saved;
    return ok;
}

bool CPostProcessing::AppendFromFile(const QString& path) {
    const QString saved = m_filePath;
    m_filePath = path;
    m_appendMode = true;
    const bool ok = Load();
    m_appendMode = false;
    m_filePath = saved;
    return ok;
}

bool CPostProcessing::Load() {
    m_loadProblems.clear();
    // Every line is named with the file: "<path> - <text>".
    auto report = [this](const QString& text) {
        m_loadProblems.append(text);
        Line(m_filePath + QStringLiteral(" - ") + text);
    };
    PresetIni file;
    QStringList warnings;
    QString error;
    const bool readable = file.Read(m_filePath, warnings, error);
    for (const QString& w : warnings) report(w);
    if (!readable) {
        report(QStringLiteral("not a preset: ") + error);
        return false;
    }
    static const QRegularExpression operatorName(QStringLiteral("^operator_(\\d{6,9})$"));
    std::map<int, QString> groups;
    for (const QString& g : file.Groups(QString())) {
        const QRegularExpressionMatch m = operatorName.match(g);
        if (m.hasMatch()) groups.emplace(m.captured(1).toInt(), g);
    }
    static const char* const headerKeys[] = {"TimeStamp", "DisplayName", "Category", "SearchTag",
                                             "VersionMajor", "VersionMinor", "VersionBuild", "VersionFamily"};
    const bool hasHeader = std::any_of(std::begin(headerKeys), std::end(headerKeys),
                                       [&](const char* k) { return file.Contains(QLatin1String(k)); });
    // A missing file reads as an empty preset; a file that exists must be one.
    if (QFileInfo(m_filePath).isFile() && !hasHeader && groups.empty()) {
        report(QStringLiteral("not a preset: the file has no preset keys and no operator groups"));
        return false;
    }
    const size_t held = m_appendMode ? m_operators.size() : 0;
    if (groups.size() + held > PP_MAX_CHAIN_OPERATORS) {
        report(QStringLiteral("%1 operators: a chain holds at most %2")
                   .arg(groups.size() + held)
                   .arg(PP_MAX_CHAIN_OPERATORS));
        return false;
    }

    // Everything is read into local values first: a value that cannot be read leaves the chain
    // as it was.
    const PresetValues ini(file, error);
    bool result = true;
    uint32_t timeStamp = 0;
    QString displayName, category, searchTag, translatedSearchTag;
    if (!m_appendMode) {
        const double stamp = ini.Number("TimeStamp");
        timeStamp = (stamp == stamp && stamp > 0.0) ? static_cast<uint32_t>(std::min(stamp, 4294967295.0)) : 0u;
        displayName = ini.Text("DisplayName");
        category = ini.Text("Category");
        if (ini.Contains("Searchtag")) {
            searchTag = ini.Text("SearchTag");
            const QByteArray tag = searchTag.toUtf8();
            translatedSearchTag = QCoreApplication::translate("PPPresetCategory", tag.constData());
        }
    }

    IKernelRegister* reg = GetKernelRegister();
    std::vector<SPPOperator> operators;
    operators.reserve(groups.size());
    int expected = 0;
    for (const auto& [number, group] : groups) {
        if (number != expected) {
            report(QStringLiteral("Missing operator group ") + QString::asprintf("Operator_%06d", expected));
            result = false;
        }
        expected = number + 1;
        const QString prefix = group + QLatin1Char('/');
        SPPOperator op;
        const QString kernel = ini.Text(prefix + "Kernel");
        if (reg && !reg->IsKernelLoaded(kernel)) {
            report(QStringLiteral("Missing Effect: ") + kernel);
            result = false;
            continue;
        }
        op.kernel = reg ? reg->CanonicalName(kernel) : kernel;
        op.kernelHash = static_cast<uint32_t>(qHash(op.kernel));
        op.eType = ini.Int(prefix + "eType");
        op.bActive = ini.Bool(prefix + "bActive");
        op.iprecalcSmooth = ini.Int(prefix + "iprecalcSmooth");
        op.bReadBWPoint = ini.Bool(prefix + "bReadBWPoint");
        op.bCalcBW = ini.Bool(prefix + "bCalcBW");
        op.bCalcGradation = ini.Bool(prefix + "bCalcGradation");

        std::map<int, QString> blocks;
        for (const QString& g : file.Groups(group)) {
            const int j = ParameterIndex(g);
            if (j >= 0) blocks.emplace(j, g);
        }
        bool hasGeometry = false;
        int nextBlock = 0;
        for (const auto& [j, blockGroup] : blocks) {
            if (j != nextBlock) {
                // Block k feeds row k: blocks after a hole would feed the wrong rows.
                report(op.kernel + QStringLiteral(" - Missing parameter group ") + ParameterGroupName(nextBlock));
                result = false;
                break;
            }
            ++nextBlock;
            const QString bp = prefix + blockGroup + QLatin1Char('/');
            SPPParameter block;
            block.eType = ini.Int(bp + "eType");
            const int kept = PPValuesKept(block.eType);
            if (kept == 0) {
                report(op.kernel + QStringLiteral(" - Unknown parameter kind %1 dropped").arg(block.eType));
                result = false;
                continue;
            }
            const double sizeValue = ini.Number(bp + "pfValues/size");
            const int size = (sizeValue == sizeValue && sizeValue > 0.0)
                                 ? static_cast<int>(std::min<double>(sizeValue, kept))
                                 : 0;
            for (int e = 0; e < size; ++e) {
                const QString key = bp + QStringLiteral("pfValues/%1/uiValue").arg(e + 1);
                if (!ini.Contains(key)) continue;
                const double v = ini.Number(key) * 0.001;
                block.pfValues[e] = std::isnan(v) ? std::nanf("") : ClampBlockValue(block.eType, e, v);
            }
            if (block.eType == eGEO) hasGeometry = true;
            op.parameters.push_back(block);
        }
        ReplaceNaNValues(op.kernel, op.parameters);
        if (!hasGeometry) {
            Line(op.kernel + QStringLiteral(" - added missing eGEO Param"));
            SPPParameter geo;
            geo.eType = eGEO;
            op.parameters.push_back(geo);
        }
        operators.push_back(std::move(op));
    }
    if (!error.isEmpty()) {
        report(QStringLiteral("not a preset: ") + error);
        return false;
    }
    if (!m_appendMode) {
        m_operators.clear();
        m_timeStamp = timeStamp;
        m_displayName = displayName;
        m_category = category;
        m_searchTag = searchTag;
        m_translatedSearchTag = translatedSearchTag;
    }
    for (SPPOperator& op : operators) m_operators.push_back(std::move(op));
    return result;
}
