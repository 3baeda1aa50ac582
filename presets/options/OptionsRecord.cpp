/*
 * Reads and writes the program options as an INI file through QSettings, with one key per
 * SProgramOptions field. Reading validates each value and falls back to a default record. Writing
 * goes to a temporary file that is then renamed over the target. Helpers give default editor
 * names, undo amounts, export extensions and example names, and clean a record's export names and
 * editor paths. PushEngineOptions sends the engine-relevant options through IEngineOptions, whose
 * CEngineOptions forwards each setter to the engine call of the same name.
 */
#include "presets/options/OptionsRecord.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/StartupFiles.h"
#include "engine/core/EngineState.h"

namespace Options {

namespace {

// The keys follow the order of the folders array and are used by both the reader and the writer.
const char* const kPathKeys[kDefaultFolders] = {"paths/vantix", "paths/series", "paths/single",
                                                "paths/results", "paths/presets"};
// Slot 0 has no suffix, so its keys are plain "external/editor" and "external/editorname".
const char* const kEditorSuffix[kEditorSlots] = {"",  "_cs6", "_lr4", "_ele11", "5", "6",
                                                 "7", "8",    "9",    "10",     "11", "12"};

QString EditorPathKey(int slot) { return QStringLiteral("external/editor") + kEditorSuffix[slot]; }
QString EditorNameKey(int slot) {
    return QStringLiteral("external/editorname") + kEditorSuffix[slot];
}

// The automatic switches in the file's order.
struct SAutoKey {
    const char* key;
    bool SProgramOptions::*member;
};
const SAutoKey kAutoKeys[] = {
    {"automatics/m_pResetGrainEngineCheckBox", &SProgramOptions::resetGrainEngine},
    {"automatics/m_pAutoDenoiseCheckBox", &SProgramOptions::autoDenoise},
    {"automatics/m_pDenoiseQualityResetCheckBox", &SProgramOptions::denoiseQualityReset},
    {"automatics/m_pAutoSafeBoxCheckBox", &SProgramOptions::securityQueries},
    {"automatics/m_pAutoInfoBoxCheckBox", &SProgramOptions::infoBoxes},
    {"automatics/m_pAutoUndoRAWCheckBox", &SProgramOptions::autoUndoRaw},
    {"automatics/m_pAutoUndoZyrpaintCheckBox", &SProgramOptions::autoUndoZyrpaint},
    {"automatics/m_pAutoUndoStencilCheckBox", &SProgramOptions::autoUndoStencil},
    {"automatics/m_pAutoUndoSelectivePaintCheckBox", &SProgramOptions::autoUndoSelectivePaint},
    {"automatics/m_pAutoUndoColorModuleCheckBox", &SProgramOptions::autoUndoColorModule},
    {"automatics/m_pAutoRawDevOnImportCheckBox", &SProgramOptions::rawDevOnImport},
    {"automatics/m_pAutoSaveImageCropWindowCheckBox", &SProgramOptions::cropWindowOnSave},
    {"automatics/m_pBatchRecsursiveCheckBox", &SProgramOptions::batchRecursive},
    {"automatics/m_pBatchAutoLoadCheckBox", &SProgramOptions::batchAutoLoad},
    {"automatics/m_pBatchAutoAddExtensionCheckBox", &SProgramOptions::batchAutoAddExtension},
};

// A compound slider's position as its relative value in 0..1, and back: minimum + the integer
// part of (maximum - minimum + 1) x relative, which restores the whole-number value exactly.
float Relative(int value, int minimum, int maximum) {
    return float(value - minimum) / float(maximum - minimum);
}
int FromRelative(float relative, int minimum, int maximum) {
    // Example: compression level 3 of 0..5 is stored as 0.6, and 6 x 0.6 = 3.6 gives 3 again. JPEG
    // quality 85 of 10..100 is stored as 0.8333, and 91 x 0.8333 = 75.8 gives 85. The clamp
    // catches relative 1, which would give maximum + 1.
    const int v = minimum + int(float(maximum - minimum + 1) * relative);
    return std::clamp(v, minimum, maximum);
}

// Plain decimal text for a float key (QSettings would store a serialized variant).
QString FloatText(float value) { return QString::number(double(value), 'g', 9); }

// Holds a reference, so it must not outlive the QSettings it reads.
class CReader {
public:
    explicit CReader(QSettings& s) : m_s(s) {}
    bool Has(const char* key) const { return m_s.contains(QLatin1String(key)); }
    bool Has(const QString& key) const { return m_s.contains(key); }
    QString Text(const QString& key) const { return m_s.value(key).toString(); }
    // Check states and bools: any text other than empty, "0" and "false" is true.
    bool Bool(const char* key) const { return m_s.value(QLatin1String(key)).toBool(); }
    // An int in first..last; a value that cannot be read or lies outside is `fallback`.
    int Index(const char* key, int first, int last, int fallback) const {
        bool ok = false;
        const int v = m_s.value(QLatin1String(key)).toInt(&ok);
        return ok && v >= first && v <= last ? v : fallback;
    }
    // A float (plain text or a serialized variant); NaN or unreadable is `fallback`.
    double Number(const char* key, double fallback) const {
        bool ok = false;
        const double v = m_s.value(QLatin1String(key)).toDouble(&ok);
        return ok && std::isfinite(v) ? v : fallback;
    }

private:
    QSettings& m_s;
};

}  // namespace

int DriveSizeGB(const QString& folder) {
    // The per-user folder does not exist before the first start: ask for its nearest parent.
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    // Walks up until a directory exists. The loop stops at the root, where path() returns the name
    // itself.
    while (!QFileInfo(existing).isDir() && existing != QFileInfo(existing).path())
        existing = QFileInfo(existing).path();
    double total = -1.0, freeGB = -1.0;
    MP_UI_GetDiskSpace(QFile::encodeName(existing).constData(), &total, &freeGB);
    // Reports the engine's total truncated to a whole number, or 0 when the engine gives none.
    return total > 0.0 ? int(total) : 0;
}

QString DefaultEditorName(int slot) {
    switch (slot) {
    case 0: return QCoreApplication::translate("ZyrOptionsWindow", "Bildbearbeiter");
    case 1: return QCoreApplication::translate("ZyrOptionsWindow", "Bildbearbeiter CS6");
    case 2: return QCoreApplication::translate("ZyrOptionsWindow", "Bildbearbeiter LR4");
    case 3: return QCoreApplication::translate("ZyrOptionsWindow", "Bildbearbeiter ELE11");
    default: return QStringLiteral("---");
    }
}

bool EditorRenamable(int slot) { return slot < 1 || slot > 3; }

int UndoAmount(int index) {
    // The index is clamped to 0..5, so out-of-range indices give the first or last amount.
    static const int kAmounts[] = {1, 5, 10, 20, 50, 134217727};
    return kAmounts[std::clamp(index, 0, 5)];
}

QString ExportExtension(int saveFormat) {
    switch (saveFormat) {
    case 0: return QStringLiteral(".tif");
    case 1: return QStringLiteral(".jpg");
    default: return QStringLiteral(".tiff");
    }
}

SProgramOptions DefaultOptions(int driveSizeGB) {
    SProgramOptions o;
    for (int i = 0; i < kEditorSlots; ++i) o.editorNames[i] = DefaultEditorName(i);
    // Example: a drive size of 512 gives 51, a size of 5 gives 1, and an unknown size (0) also
    // gives 1.
    o.undoSafetyGB = driveSizeGB > 0 ? std::max(1, driveSizeGB / 10) : 1;
    return o;
}

QString OptionsFilePath() { return Startup::ProgramHomePath() + QStringLiteral("options.ini"); }

bool ReadOptionsFile(const QString& path, SProgramOptions& o, int driveSizeGB) {
    // Returns false without touching o when the file is missing or unreadable.
    if (!QFileInfo(path).isFile()) return false;
    QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) return false;
    const CReader r(s);
    // d only supplies fallbacks. A field whose key is absent keeps o's incoming value, except the
    // fields assigned unconditionally below.
    const SProgramOptions d = DefaultOptions(driveSizeGB);

    // Folders are always assigned: a missing key yields an empty path.
    for (int i = 0; i < kDefaultFolders; ++i) o.folders[i] = r.Text(kPathKeys[i]);
    if (r.Has("external/useoriginalpath")) o.useOriginalPath = r.Bool("external/useoriginalpath");
    if (r.Has("external/saveformat"))
        o.saveFormat = r.Index("external/saveformat", 0, 2, d.saveFormat);
    // The editor index is reset before it is read. Slot 0's path is read even when its key is
    // missing.
    o.editorIndex = 0;
    o.editorPaths[0] = r.Text(EditorPathKey(0));
    for (int i = 1; i < kEditorSlots; ++i)
        if (r.Has(EditorPathKey(i))) o.editorPaths[i] = r.Text(EditorPathKey(i));
    for (int i = 0; i < kEditorSlots; ++i)
        if (r.Has(EditorNameKey(i))) o.editorNames[i] = r.Text(EditorNameKey(i));
    if (r.Has("external/index")) o.editorIndex = r.Index("external/index", 0, kEditorSlots - 1, 0);
    if (r.Has("external/exportprefix")) o.exportPrefix = r.Text("external/exportprefix");
    if (r.Has("external/exportsuffix")) o.exportSuffix = r.Text("external/exportsuffix");
    if (r.Has("gamma/value")) {
        const double g = r.Number("gamma/value", d.gamma);
        // The spin box holds one decimal in 0.1..9.9.
        o.gamma = g >= 0.05 && g < 9.95 ? std::round(g * 10.0) / 10.0 : d.gamma;
    }
    o.gammaView = r.Has("gamma/view") && r.Bool("gamma/view");
    // A missing key is the default (on); a stored opt-out holds.
    o.openClActivated = r.Has("OpenCL/activated") ? r.Bool("OpenCL/activated") : true;
    if (r.Has("compression/level")) {
        const double rel = r.Number("compression/level", -1.0);
        // The file stores the level as a relative value 0..1. Anything outside that range falls
        // back to the default.
        o.compressionLevel = rel >= 0.0 && rel <= 1.0 ? FromRelative(float(rel), 0, 5)
                                                      : d.compressionLevel;
    }
    if (r.Has("compression/multithreadcompression"))
        o.multithreadCompression = r.Bool("compression/multithreadcompression");
    if (r.Has("compression/undosave")) o.undoSave = r.Bool("compression/undosave");
    if (r.Has("compression/undoamountindex"))
        o.undoAmountIndex = r.Index("compression/undoamountindex", 0, 5, d.undoAmountIndex);
    if (r.Has("compression/undosafetymem")) {
        // The spin box: whole gigabytes in 1..drive size (1..1 when the size is unknown).
        const double v = r.Number("compression/undosafetymem", d.undoSafetyGB);
        // Example: 7.6 on a 500-size drive gives 8. With an unknown size, every value becomes 1.
        o.undoSafetyGB = std::clamp(std::round(v), 1.0, double(std::max(1, driveSizeGB)));
    }
    if (r.Has("ToolTips/enabled")) o.toolTips = r.Bool("ToolTips/enabled");
    // A missing key gives 3, while an unreadable or out-of-range value gives the default.
    o.progressIndex = r.Has("ProgressBar/m_pProgressBarComboBox")
                          ? r.Index("ProgressBar/m_pProgressBarComboBox", 0, 3, d.progressIndex)
                          : 3;
    if (r.Has("fileformat/m_pFFjpgQualitySlider")) {
        const double rel = r.Number("fileformat/m_pFFjpgQualitySlider", -1.0);
        o.jpegQuality =
            rel >= 0.0 && rel <= 1.0 ? FromRelative(float(rel), 10, 100) : d.jpegQuality;
    }
    if (r.Has("fileformat/m_pFFjpgProgressiveCheckBox"))
        o.jpegProgressive = r.Bool("fileformat/m_pFFjpgProgressiveCheckBox");
    if (r.Has("fileformat/m_pFFjpgOptimizeCheckBox"))
        o.jpegOptimize = r.Bool("fileformat/m_pFFjpgOptimizeCheckBox");
    if (r.Has("fileformat/m_pFFtifCompressionComboBox"))
        o.tifCompression = r.Index("fileformat/m_pFFtifCompressionComboBox", 0, 3, d.tifCompression);
    if (r.Has("fileformat/m_pFFpngCompressionComboBox"))
        o.pngCompression = r.Index("fileformat/m_pFFpngCompressionComboBox", 0, 3, d.pngCompression);
    if (r.Has("fileformat/m_pFFpngInterlaceCheckBox"))
        o.pngInterlace = r.Bool("fileformat/m_pFFpngInterlaceCheckBox");
    if (r.Has("automatics/m_pAutoFirstImageComboBox"))
        o.autoFirstImage = r.Index("automatics/m_pAutoFirstImageComboBox", 0, 1, d.autoFirstImage);
    for (const SAutoKey& k : kAutoKeys) {
        if (r.Has(k.key)) o.*k.member = r.Bool(k.key);
    }
    // These three come up checked when their key is missing; the others keep their state.
    if (!r.Has("automatics/m_pAutoDenoiseCheckBox")) o.autoDenoise = true;
    if (!r.Has("automatics/m_pDenoiseQualityResetCheckBox")) o.denoiseQualityReset = true;
    if (!r.Has("automatics/m_pAutoInfoBoxCheckBox")) o.infoBoxes = true;
    // An absent server key yields an empty string.
    o.onlineServer = r.Text(QStringLiteral("online/server")).trimmed();
    o.usageStatistics = r.Has("online/usageStatistics") && r.Bool("online/usageStatistics");
    return true;
}

bool WriteOptionsFile(const QString& path, const SProgramOptions& o) {
    const QFileInfo target(path);
    // Creates the target's folder first. If that fails, nothing is written.
    if (!QDir().mkpath(target.absolutePath())) return false;
    const QString temp = path + QStringLiteral(".tmp");
    // Removes any stale temporary file first, so QSettings does not load leftover keys from it and
    // write them back.
    QFile::remove(temp);
    {
        QSettings s(temp, QSettings::IniFormat);
        // Stored as check states 2 and 0. The reader's Bool treats both "2" and true as on.
        auto checkState = [](bool on) { return on ? 2 : 0; };
        for (int i = 0; i < kDefaultFolders; ++i) s.setValue(kPathKeys[i], o.folders[i]);
        s.setValue("external/useoriginalpath", o.useOriginalPath);
        s.setValue("external/saveformat", o.saveFormat);
        for (int i = 0; i < kEditorSlots; ++i) s.setValue(EditorPathKey(i), o.editorPaths[i]);
        for (int i = 0; i < kEditorSlots; ++i) s.setValue(EditorNameKey(i), o.editorNames[i]);
        s.setValue("external/index", o.editorIndex);
        s.setValue("external/exportprefix", o.exportPrefix);
        s.setValue("external/exportsuffix", o.exportSuffix);
        s.setValue("gamma/value", o.gamma);
        s.setValue("gamma/view", o.gammaView);
        s.setValue("OpenCL/activated", checkState(o.openClActivated));
        s.setValue("compression/level", FloatText(Relative(o.compressionLevel, 0, 5)));
        s.setValue("compression/multithreadcompression", o.multithreadCompression);
        s.setValue("compression/undosave", o.undoSave);
        s.setValue("compression/undoamountindex", o.undoAmountIndex);
        s.setValue("compression/undosafetymem", o.undoSafetyGB);
        s.setValue("ToolTips/enabled", checkState(o.toolTips));
        s.setValue("ProgressBar/m_pProgressBarComboBox", o.progressIndex);
        s.setValue("fileformat/m_pFFjpgQualitySlider", FloatText(Relative(o.jpegQuality, 10, 100)));
        s.setValue("fileformat/m_pFFjpgProgressiveCheckBox", o.jpegProgressive);
        s.setValue("fileformat/m_pFFjpgOptimizeCheckBox", o.jpegOptimize);
        s.setValue("fileformat/m_pFFtifCompressionComboBox", o.tifCompression);
        s.setValue("fileformat/m_pFFpngCompressionComboBox", o.pngCompression);
        s.setValue("fileformat/m_pFFpngInterlaceCheckBox", o.pngInterlace);
        s.setValue("automatics/m_pAutoFirstImageComboBox", o.autoFirstImage);
        for (const SAutoKey& k : kAutoKeys) s.setValue(k.key, o.*k.member);
        // Written only when set, so a missing key reads back as empty or off.
        if (!o.onlineServer.trimmed().isEmpty()) s.setValue("online/server", o.onlineServer.trimmed());
        if (o.usageStatistics) s.setValue("online/usageStatistics", true);
        // Flushes before the status check, so write errors show up here rather than at
        // destruction.
        s.sync();
        if (s.status() != QSettings::NoError) {
            QFile::remove(temp);
            return false;
        }
    }
    // QSettings keeps a parsed file while its size and time stamp stay the same, and two writes
    // within one tick of the file system's clock can leave both: the new file gets a time stamp
    // after the old one, so every reader sees the new values.
    const QDateTime before = target.exists() ? target.lastModified() : QDateTime();
    // Example: if the old file is stamped 10:00:00.000 and the new one the same, the new one gets
    // 10:00:00.001.
    if (before.isValid() && QFileInfo(temp).lastModified() <= before) {
        QFile stamp(temp);
        if (stamp.open(QIODevice::ReadWrite)) stamp.setFileTime(before.addMSecs(1), QFileDevice::FileModificationTime);
    }
    // Failures before this point leave the target file untouched.
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

QString CleanExportName(const QString& text) {
    static const QString kAllowed = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    // Replaces each disallowed character one for one, so the length is kept. For example, "a.b/c"
    // becomes "a_b_c", and non-ASCII letters are replaced too.
    QString out = text;
    for (QChar& c : out)
        if (!kAllowed.contains(c)) c = QLatin1Char('_');
    return out;
}

QString ExportExample(const SProgramOptions& o) {
    QString name;
    if (!o.exportPrefix.isEmpty()) name += o.exportPrefix + QLatin1Char('_');
    name += QCoreApplication::translate("ZyrOptionsWindow", "Dateiname");
    if (!o.exportSuffix.isEmpty()) name += QLatin1Char('_') + o.exportSuffix;
    // Example: prefix "P", suffix "S" and format 1 give "-> <b>P_Dateiname_S.jpg</b>", using the
    // translated word.
    return QStringLiteral("-> <b>") + name + ExportExtension(o.saveFormat) + QStringLiteral("</b>");
}

bool IsProgramItself(const QString& path, const QString& programPath) {
    if (path.isEmpty() || programPath.isEmpty()) return false;
    // Canonical paths resolve symlinks and are empty for files that do not exist, so a missing
    // file never matches.
    const QString a = QFileInfo(path).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(programPath).canonicalFilePath();
}

// Returns whether any editor path was cleared. The export names are cleaned in any case.
bool SanitizeOptions(SProgramOptions& o, const QString& programPath) {
    o.exportPrefix = CleanExportName(o.exportPrefix);
    o.exportSuffix = CleanExportName(o.exportSuffix);
    bool cleared = false;
    for (QString& p : o.editorPaths) {
        if (IsProgramItself(p, programPath)) {
            p.clear();
            cleared = true;
        }
    }
    return cleared;
}

void CEngineOptions::SetGamma(float gamma) { MP_UI_SetGamma(gamma); }
void CEngineOptions::SetCalcForceMode(int mode) { MP_UI_SetCalcForceMode(mode); }
void CEngineOptions::SetCompressionLevel(int level) { MP_UI_SetCompressionLevel(level); }
void CEngineOptions::SetUndoSave(int on) { MP_UI_SetUndoSave(on); }

void PushEngineOptions(const SProgramOptions& o, bool openClUsable, IEngineOptions& engine) {
    engine.SetGamma(float(o.gamma));
    // CPU mode is forced unless OpenCL is both usable and switched on.
    engine.SetCalcForceMode(openClUsable && o.openClActivated ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    engine.SetCompressionLevel(int(5.0f * Relative(o.compressionLevel, 0, 5)));
    engine.SetUndoSave(o.undoSave ? 1 : 0);
}

}  // namespace Options
