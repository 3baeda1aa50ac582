/*
 * Reads preset files as INI text to sort import candidates into result codes, collects those codes
 * into an HTML report and copies or exports preset files. ReadHeader is the single reader of a
 * file's header; both ReadInstalledKeys and CheckImportPresetFile use it, so an installed file and
 * a candidate are compared by the same three keys. CImportReport maps each code to one of five
 * sections, counts codes and sections separately, and builds each section's list only from its
 * first entry on.
 */
#include "presets/catalogue/PresetExchange.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include "pipeline/chain/PostProcessing.h"
#include "presets/catalogue/PresetCatalogue.h"
#include "presets/catalogue/PresetGallery.h"

namespace PresetExchange {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrPresetsDockWidget", text); }

// The header of a file as INI text; nothing (no keys) for a file that is too large or no INI
// text at all.
struct SHeader {
    bool readable = false;
    bool hasTimeStamp = false, hasDisplayName = false, hasCategory = false;
    SPresetKeys keys;
    bool hasVersion = false;
    long long family = 0, number = 0;
};

SHeader ReadHeader(const QString& path) {
    SHeader h;
    const QFileInfo info(path);
    // Files that are not plain files, or that are larger than kMaxImportBytes, are not parsed and
    // come back with every flag false.
    if (!info.isFile() || info.size() > kMaxImportBytes) return h;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return h;
    h.readable = true;
    // Whether a key is present is stored apart from its value, so an empty value still counts as
    // present.
    h.hasTimeStamp = ini.contains("TimeStamp");
    h.hasDisplayName = ini.contains("DisplayName");
    h.hasCategory = ini.contains("Category");
    h.keys = {ini.value("TimeStamp").toString(), ini.value("DisplayName").toString(),
              ini.value("Category").toString()};
    h.hasVersion = ini.contains("VersionFamily") && ini.contains("VersionMajor") &&
                   ini.contains("VersionMinor") && ini.contains("VersionBuild");
    if (h.hasVersion) {
        h.family = ini.value("VersionFamily").toLongLong();
        // Major counts 10,000,000, minor 100,000 and build 1: version 3.2 with build 15 gives
        // 30,200,015.
        h.number = ini.value("VersionBuild").toLongLong() + ini.value("VersionMajor").toLongLong() * 10000000LL +
                   ini.value("VersionMinor").toLongLong() * 100000LL;
    }
    return h;
}

const char* const kHeadings[5] = {
    QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Importierte Presets:"),
    QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Bereits vorhandene Presets:"),
    QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Inkompatible Presets:"),
    QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Fehlerhafte Presets:"),
    QT_TRANSLATE_NOOP("ZyrPresetsDockWidget", "Zu Addons gehörende Presets:"),
};

}  // namespace

std::vector<SPresetKeys> ReadInstalledKeys(const QString& systemFolder, const QString& userFolder) {
    std::vector<SPresetKeys> keys;
    QStringList files = PresetCatalogue::ListFiles(systemFolder, PresetCatalogue::SystemNameFilter());
    // Only system and user files form the installed set; files in the add-on folder are not
    // compared.
    files += PresetCatalogue::ListFiles(userFolder, QStringLiteral("quietrapp_vu_*.ini"));
    for (const QString& f : files) {
        const SHeader h = ReadHeader(f);
        if (h.readable) keys.push_back(h.keys);
    }
    return keys;
}

int CheckImportPresetFile(const QString& path, const std::vector<SPresetKeys>& installed) {
    const SHeader h = ReadHeader(path);
    int code = eImported;
    // Each later check overwrites the code, so a missing category wins: a file without a time
    // stamp and without a category gets eNoCategory.
    if (!h.hasTimeStamp) code = eNoTimeStamp;
    if (!h.hasDisplayName) code = eNoDisplayName;
    if (!h.hasCategory) code = eNoCategory;
    if (h.hasVersion) {
        if (h.family != kVersionFamily) code = eIncompatible;
        // A number above the limit returns at once, whatever fields are missing; a file without
        // all four version keys skips both version checks.
        if (h.number > kVersionLimit) return eIncompatible;
    }
    // A path containing "pp_va_" is reported as an add-on preset, but only when no other check
    // failed.
    if (code == eImported && path.contains(QLatin1String("pp_va_"))) return eAddon;
    if (code == eImported)
        for (const SPresetKeys& k : installed)
            if (k == h.keys) return ePresent;
    return code;
}

int CImportReport::Section(int code) {
    switch (code) {
        case eImported: return 0;
        case ePresent: return 1;
        case eIncompatible: return 2;
        case eAddon: return 4;
        // Every code not named above, such as the missing-field codes, lands in section 3.
        default: return 3;
    }
}

void CImportReport::Add(int code, const QString& fileName) {
    // Codes outside 0..eAddon are counted as eNoCategory, so both arrays are always indexed in
    // range.
    if (code < 0 || code > eAddon) code = eNoCategory;
    const int s = Section(code);
    ++m_codeCounts[size_t(code)];
    // The first entry of a section opens it with a colour, green for section 0 and red for the
    // others, and its translated heading.
    if (m_sectionCounts[size_t(s)]++ == 0)
        m_lists[size_t(s)] = QStringLiteral("<font color=\"%1\">").arg(s == 0 ? "#5fbf5f" : "#bf5f5f") +
                             Tr(kHeadings[s]);
    // File names are escaped because the report is HTML.
    m_lists[size_t(s)] += QStringLiteral("<br/> - ") + fileName.toHtmlEscaped();
}

QString CImportReport::Text() const {
    QStringList parts;
    for (int s = 0; s < 5; ++s)
        if (m_sectionCounts[size_t(s)] > 0) parts << m_lists[size_t(s)] + QStringLiteral("</font>");
    return parts.join(QStringLiteral("<br/><br/>"));
}

int CImportReport::Count(int code) const { return code >= 0 && code <= eAddon ? m_codeCounts[size_t(code)] : 0; }

bool CopyPresetFile(const QString& source, const QString& target) {
    // An existing target is never overwritten; the copy fails instead.
    if (QFileInfo::exists(target)) return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError) return false;
    // QSaveFile writes to a temporary file, and only commit puts it at target, so a short write
    // cancelled below leaves no target file.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    if (out.write(data) != data.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QString ProposedExportName(const CPostProcessing& chain, const QString& fallback) {
    // When the cleaned name is empty, the fallback is used.
    const QString name = PresetGallery::CleanFileName(chain.GetTranslatedCategoryAndName());
    return name.isEmpty() ? fallback : name;
}

QString DialogStartFolder(const QString& lastDialogPath, const QString& presetsFolder) {
    // A non-empty presets folder always takes precedence over the last path used in a dialog.
    return presetsFolder.isEmpty() ? lastDialogPath : presetsFolder;
}

bool ExportPreset(const CPostProcessing& chain, const QString& path) {
    CPostProcessing copy(chain);
    // SaveAs runs on a copy, so whatever it changes in the chain stays off the caller's object.
    return copy.SaveAs(path, true);
}

}  // namespace PresetExchange
