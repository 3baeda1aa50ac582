// Preset files: one chain per INI file in the layout of QSettings' INI format.
//
// Values are stored as "uiValue" = trunc(value x 1000) and read back as uiValue x 0.001. The
// format has no room for negative values or NaN, and an operator's rows feed tables indexed by
// the values, so every value is clamped to the range of its block kind both when it is written
// and when it is read (NaN counts as 0): sliders, positions, curves, colours and lines 0..1, a
// layer mode a whole number 0..68 and its opacity 0..100 percent, a geometry direction a whole
// number 0..2 and the other geometry values 0..1.
//
// Keys are matched without regard to case. Operator groups are taken in numerical order and
// all of them are read; a gap in the numbering, an unknown kernel, a parameter group of an
// unknown kind or a gap in the parameter numbering is named on standard output and makes
// Load() answer false.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QVariant>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>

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

void Line(const QString& text) {
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

// All keys of an INI file by their lower-case path ("operator_000000/parameter_0/etype").
class CaseFreeIni {
public:
    explicit CaseFreeIni(const QString& path) {
        if (path.isEmpty() || !QFileInfo(path).isFile()) return;
        QSettings ini(path, QSettings::IniFormat);
        for (const QString& key : ini.allKeys()) m_values.insert(key.toLower(), ini.value(key));
    }
    bool Contains(const QString& key) const { return m_values.contains(key.toLower()); }
    QVariant Value(const QString& key) const { return m_values.value(key.toLower()); }
    // A text; an unquoted text with commas (which QSettings reads as a list) is joined again.
    QString Text(const QString& key) const {
        const QVariant v = Value(key);
        if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
        return v.toString();
    }
    bool Bool(const QString& key) const {
        const QVariant v = Value(key);
        return v.isValid() && v.toBool();
    }
    // A whole number; missing, unreadable or out-of-range text gives 0.
    int32_t Int(const QString& key) const {
        bool ok = false;
        const double d = Value(key).toString().trimmed().toDouble(&ok);
        if (!ok || !(d == d) || d < -2147483648.0 || d > 2147483647.0) return 0;
        return static_cast<int32_t>(std::trunc(d));
    }
    double Number(const QString& key) const {
        bool ok = false;
        const double d = Value(key).toString().trimmed().toDouble(&ok);
        return ok ? d : 0.0;
    }
    // Names of the direct subgroups of `prefix` (lower case; "" for the top level).
    QStringList Groups(const QString& prefix) const {
        const QString p = prefix.isEmpty() ? QString() : prefix.toLower() + QLatin1Char('/');
        QStringList names;
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            if (!it.key().startsWith(p)) continue;
            const QString rest = it.key().mid(p.size());
            const qsizetype slash = rest.indexOf(QLatin1Char('/'));
            if (slash > 0) {
                const QString g = rest.left(slash);
                if (!names.contains(g)) names.append(g);
            }
        }
        return names;
    }

private:
    QHash<QString, QVariant> m_values;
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
            for (size_t j = 0; j < blocks; ++j) {
                const SPPParameter& block = op.parameters[j];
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
    const CaseFreeIni ini(m_filePath);
    bool result = true;
    if (!m_appendMode) {
        m_operators.clear();
        const double stamp = ini.Number("TimeStamp");
        m_timeStamp = (stamp == stamp && stamp > 0.0)
                          ? static_cast<uint32_t>(std::min(stamp, 4294967295.0))
                          : 0u;
        m_displayName = ini.Text("DisplayName");
        m_category = ini.Text("Category");
        if (ini.Contains("Searchtag")) {
            m_searchTag = ini.Text("SearchTag");
            const QByteArray tag = m_searchTag.toUtf8();
            m_translatedSearchTag =
                QCoreApplication::translate("PPPresetCategory", tag.constData());
        } else {
            m_searchTag.clear();
            m_translatedSearchTag.clear();
        }
    }

    // Operator groups by number.
    static const QRegularExpression operatorName(QStringLiteral("^operator_(\\d{6,9})$"));
    std::map<int, QString> groups;
    for (const QString& g : ini.Groups(QString())) {
        const QRegularExpressionMatch m = operatorName.match(g);
        if (m.hasMatch()) groups.emplace(m.captured(1).toInt(), g);
    }
    IKernelRegister* reg = GetKernelRegister();
    int expected = 0;
    for (const auto& [number, group] : groups) {
        if (number != expected) {
            Line(m_filePath + QStringLiteral(" - Missing operator group ") +
                 QString::asprintf("Operator_%06d", expected));
            result = false;
        }
        expected = number + 1;
        const QString prefix = group + QLatin1Char('/');
        SPPOperator op;
        const QString kernel = ini.Text(prefix + "Kernel");
        if (reg && !reg->IsKernelLoaded(kernel)) {
            Line(m_filePath + QStringLiteral(" - Missing Effect: ") + kernel);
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
        for (const QString& g : ini.Groups(group)) {
            const int j = ParameterIndex(g);
            if (j >= 0) blocks.emplace(j, g);
        }
        bool hasGeometry = false;
        int nextBlock = 0;
        for (const auto& [j, blockGroup] : blocks) {
            if (j != nextBlock) {
                // Block k feeds row k: blocks after a hole would feed the wrong rows.
                Line(m_filePath + QStringLiteral(" - ") + op.kernel +
                     QStringLiteral(" - Missing parameter group ") + ParameterGroupName(nextBlock));
                result = false;
                break;
            }
            ++nextBlock;
            const QString bp = prefix + blockGroup + QLatin1Char('/');
            SPPParameter block;
            block.eType = ini.Int(bp + "eType");
            const int kept = PPValuesKept(block.eType);
            if (kept == 0) {
                Line(m_filePath + QStringLiteral(" - ") + op.kernel +
                     QStringLiteral(" - Unknown parameter kind %1 dropped").arg(block.eType));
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
                block.pfValues[e] = ClampBlockValue(block.eType, e, ini.Number(key) * 0.001);
            }
            if (block.eType == eGEO) hasGeometry = true;
            op.parameters.push_back(block);
        }
        if (!hasGeometry) {
            Line(op.kernel + QStringLiteral(" - added missing eGEO Param"));
            SPPParameter geo;
            geo.eType = eGEO;
            op.parameters.push_back(geo);
        }
        m_operators.push_back(std::move(op));
    }
    return result;
}
