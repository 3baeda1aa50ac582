/*
 * Implements the usage counters. The fixed kCounters table gives each counter its key and its add
 * or max rule, and a counter's position in the table is both its slot in m_values and its place in
 * the written file. LoadFromFile fills the values through QSettings and keeps every line that is
 * neither a header key nor a counter key. SaveLocked writes the header, all counters and those
 * kept lines. Every method that touches the values or the file takes m_mutex, and SaveLocked and
 * ValueLocked expect the caller to hold it already.
 */
#include "info/Statistic.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <limits>

#include "app/Version.h"

namespace {

// One row of the counter table; where it sits in kCounters decides its index into m_values and its
// line position in the file.
struct SCounterKey {
    // The key as written to and read from the file; IndexOf matches it exactly and
    // case-sensitively.
    const char* key;
    bool max;  // keeps the largest value given instead of the sum
};

// In file order; AddValue compares in this order too.
const SCounterKey kCounters[ZyrStatistic::kCounterCount] = {
    {"m_iProgramStarted", false},
    {"m_iSCPImports", false},
    {"m_iSCPImagesLoaded", false},
    {"m_iSCPLogFilesSaved", false},
    {"m_iSCPZoom100", false},
    {"m_iSCPZoom200", false},
    {"m_iSCPZoom300", false},
    {"m_iSCPZoom400", false},
    {"m_iSCPZoom500", false},
    {"m_iSCPZoom600", false},
    {"m_iSCPZoom700", false},
    {"m_iSCPZoom800", false},
    {"m_iSCPZoom900", false},
    {"m_iSCPZoom1000", false},
    {"m_iSCPQuality1", false},
    {"m_iSCPQuality2", false},
    {"m_iSCPQuality3", false},
    {"m_iSCPQuality4", false},
    {"m_iSCPQuality5", false},
    {"m_iSCPQuality6", false},
    {"m_iSCPQuality7", false},
    {"m_iImagesSaved", false},
    {"m_iExposureSeriesLoaded", false},
    {"m_iSingleImagesLoaded", false},
    {"m_iLIFImports", false},
    {"m_iLIFImagesLoaded", false},
    {"m_iProjectsLoaded", false},
    {"m_iProjectsSaved", false},
    {"m_iUndoLoaded", false},
    {"m_iUndoSaved", false},
    {"m_iImagesExported", false},
    {"m_iExposureSeriesExported", false},
    {"m_iPanoramaViewerOpened", false},
    {"m_iZyrPainterOpened", false},
    {"m_iImageBrowserOpened", false},
    {"m_iBatchProcessingOpened", false},
    {"m_iDragDropLoadProject", false},
    {"m_iDragDropLoadImage", false},
    {"m_iDragDropLoadSeries", false},
    {"m_iDragDropLoadFolder", false},
    {"m_iImagesFromPlugin", false},
    {"m_iBenchmarkOpened", false},
    {"m_iHomepageOpened", false},
    {"m_iHelpOpened", false},
    {"m_iAboutOpened", false},
    {"m_iOptionsOpened", false},
    {"m_iWindowsResetted", false},
    {"m_iHMirrorClicked", false},
    {"m_iVMirrorClicked", false},
    {"m_iRotateLeftClicked", false},
    {"m_iRotateRightClicked", false},
    {"m_iAlignScrollClicked", false},
    {"m_iAlignRotateClicked", false},
    {"m_iAlignZoomClicked", false},
    {"m_iAlignDetailClicked", false},
    {"m_iAlignMikroDetailClicked", false},
    {"m_iPresetCombinerOpened", false},
    {"m_iPresetGalleryCreated", false},
    {"m_iPresetCreated", false},
    {"m_iPresetDeleted", false},
    {"m_iPresetsImported", false},
    {"m_iPresetsExported", false},
    {"m_iAddonImported", false},
    {"m_iAddonDeleted", false},
    {"m_iExifViewed", false},
    {"m_iHistogramViewed", false},
    {"m_iCompareWindowViewed", false},
    {"m_iBorderPixelViewed", false},
    {"m_iLuminanceMapViewed", false},
    {"m_iLargestImageLoaded", true},
    {"m_iExposureSeriesImagesLoaded", false},
    {"m_iSeriesHighestImageAmount", true},
    {"m_iAnimModeUsed", false},
    {"m_iZyrDynamicHighUsed", false},
    {"m_iZyrDynamicOptimalUsed", false},
    {"m_iZyrDynamicCompressedUsed", false},
    {"m_iHighestPPCalcTime", true},
    {"m_iPresetRenamed", false},
    {"m_iPresetResorted", false},
    {"m_iRawDevMotiv0", false},
    {"m_iRawDevMotiv1", false},
    {"m_iRawDevMotiv2", false},
    {"m_iRawDevMotiv3", false},
    {"m_iRawDevMotiv4", false},
    {"m_iRawDevMotiv5", false},
    {"m_iRawDevMotiv6", false},
    {"m_iRawDevMotiv7", false},
    {"m_iRawDevMotiv8", false},
    {"m_iRawDevMotiv9", false},
    {"m_iWebAnimCreated", false},
    {"m_iVideoCreated", false},
    {"m_iVrmlCreated", false},
    {"m_iRawWindowOpened", false},
    {"m_iStencilWindowOpened", false},
    {"m_iSelectivePaintWindowOpened", false},
    {"m_iColorModuleOpened", false},
    {"m_iHistoryBrowserOpened", false},
    {"m_iOriginalImageCropOpened", false},
    {"m_iSequencePlayerOpened", false},
    {"m_iAnalyseExposureSeries", false},
    {"m_iZyrstyleConfig", false},
    {"m_iZyrstyleSaved", false},
};

// Clamps a 64-bit sum back into the int32 range so an add counter stops at the limit instead of
// wrapping: 2147483640 plus 10 gives 2147483647, and a negative n can pull it down no further than
// -2147483648.
int32_t Saturate(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// Report labels are looked up in the "Statistic" translation context; with no translation loaded
// the German source text comes back unchanged.
QString Tr(const char* text) { return QCoreApplication::translate("Statistic", text); }

}  // namespace

// index must lie in 0..kCounterCount-1; neither of these accessors checks it.
const char* ZyrStatistic::Key(int index) { return kCounters[index].key; }
bool ZyrStatistic::IsMaxCounter(int index) { return kCounters[index].max; }

// Linear search over all 102 keys, returning the first exact, case-sensitive match or -1, so
// "M_iProgramStarted" counts as unknown.
int ZyrStatistic::IndexOf(const QString& name) {
    for (int i = 0; i < kCounterCount; ++i)
        if (name == QLatin1String(kCounters[i].key)) return i;
    return -1;
}

// Loading before saving makes the first write carry the counters read and the kept foreign lines;
// with no readable file the counters stay 0 and a complete new file is written. The two calls each
// take the mutex on their own.
ZyrStatistic::ZyrStatistic(const QString& folder) : m_strFolder(folder) {
    LoadFromFile();
    SaveToFile();
}

ZyrStatistic::~ZyrStatistic() = default;

// One lock covers both the update and the rewrite, so writes from concurrent callers happen one
// after another and each file holds a consistent set of values.
void ZyrStatistic::AddValue(const QString& name, int n) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const int i = IndexOf(name);
    if (i >= 0) {
        int32_t& counter = m_values[size_t(i)];
        // A max counter keeps the larger of its value and n: at 5000, a call with 3000 leaves 5000
        // and one with 8000 sets 8000.
        if (kCounters[i].max) counter = std::max(counter, int32_t(n));
        else counter = Saturate(int64_t(counter) + n);
    }
    // The rewrite runs even for an unknown name, and its result is ignored here, so a failed write
    // only shows as the file keeping its previous content.
    SaveLocked();
}

// Reading under the lock keeps a value from being read while AddValue on another thread is
// changing it.
int ZyrStatistic::Value(const QString& name) const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const int i = IndexOf(name);
    return i >= 0 ? m_values[size_t(i)] : 0;
}

// Expects a key from the table, and the caller holds m_mutex; GetStatisticHtml calls it only with
// such keys while holding the lock.
int ZyrStatistic::ValueLocked(const char* key) const {
    return m_values[size_t(IndexOf(QLatin1String(key)))];
}

void ZyrStatistic::LoadFromFile() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Opening the file first tests that it is readable; when it is not, the values and the kept
    // lines stay as they were.
    QFile file(FilePath());
    if (!file.open(QIODevice::ReadOnly)) return;
    // The values through QSettings' own parser; the file's other lines are kept as they stand.
    const QSettings settings(FilePath(), QSettings::IniFormat);
    for (int i = 0; i < kCounterCount; ++i) {
        const QString key = QLatin1String(kCounters[i].key);
        // A counter absent from the file keeps its current value (0 at construction); one that is
        // present but not a whole number, such as "12x", becomes 0, while spaces around a number
        // are allowed by the trim.
        if (!settings.contains(key)) continue;
        bool ok = false;
        const int v = settings.value(key).toString().trimmed().toInt(&ok);
        m_values[size_t(i)] = ok ? v : 0;
    }
    // The kept lines are reset before rescanning so that a second load does not collect them
    // twice.
    m_foreignGeneral.clear();
    m_foreignSections.clear();
    // Lines before any section header count as part of the general section.
    bool general = true;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray line : lines) {
        // Strips the CR of CRLF lines so keys compare cleanly; each kept line is stored with its
        // own indentation but ends in a plain newline.
        if (line.endsWith('\r')) line.chop(1);
        const QByteArray t = line.trimmed();
        if (t.isEmpty()) continue;
        // The [General] header itself is dropped because SaveLocked writes its own; any other
        // header switches to foreign mode and is kept with the lines that follow it, and a later
        // [General] switches back.
        if (t.startsWith('[')) {
            general = t == "[General]";
            if (general) continue;
        }
        if (!general) {
            m_foreignSections += line + '\n';
            continue;
        }
        // A general line without '=' is compared whole; "VERSION = 250" gives the key "VERSION",
        // so that line is dropped and the next write replaces it with "VERSION=300".
        const int eq = t.indexOf('=');
        const QByteArray key = (eq < 0 ? t : t.left(eq)).trimmed();
        if (IsOwnKey(key)) continue;
        m_foreignGeneral += line + '\n';
    }
}

// The six header keys are the ones SaveLocked writes itself; dropping their old lines on load
// keeps each key to a single line in the next file.
bool ZyrStatistic::IsOwnKey(const QByteArray& key) {
    for (const char* h : {"Title", "VERSION_FAMILY", "VERSION", "VERSION_MAJOR", "VERSION_MINOR",
                          "VERSION_BUILD"})
        if (key == h) return true;
    return IndexOf(QString::fromLatin1(key)) >= 0;
}

// The public entry that takes the lock; SaveLocked is for callers that already hold it.
bool ZyrStatistic::SaveToFile() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return SaveLocked();
}

bool ZyrStatistic::SaveLocked() {
    // The file in QSettings' INI form: the header keys, the counters in table order, then what
    // the file held besides. Written to a temporary file that replaces the old one, so a failed
    // write leaves the last complete file.
    QByteArray text = "[General]\n";
    text += "Title=This values are generated for support and debug purposes.\n";
    text += "VERSION_FAMILY=Quietra\n";
    text += "VERSION=300\n";
    // The three version numbers come from the Quietra constants at build time.
    text += "VERSION_MAJOR=" + QByteArray::number(Quietra::kVersionMajor) + '\n';
    text += "VERSION_MINOR=" + QByteArray::number(Quietra::kVersionMinor) + '\n';
    text += "VERSION_BUILD=" + QByteArray::number(Quietra::kVersionBuild) + '\n';
    // Every counter is written, zero or not, in table order.
    for (int i = 0; i < kCounterCount; ++i)
        text += QByteArray(kCounters[i].key) + '=' + QByteArray::number(m_values[size_t(i)]) + '\n';
    text += m_foreignGeneral;
    // A blank line separates the general section from the kept foreign sections, which start with
    // their own header lines.
    if (!m_foreignSections.isEmpty()) text += '\n' + m_foreignSections;

    const QString path = FilePath();
    const QString temporary = path + QStringLiteral(".new");
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The write must return the full length and the flush must succeed; a short write counts as a
    // failure.
    const bool written = file.write(text) == text.size() && file.flush();
    file.close();
    // On a failed write or rename the ".new" file is removed and false is returned, so the
    // previous file is left in place.
    if (!written || std::rename(QFile::encodeName(temporary).constData(),
                                QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

QString ZyrStatistic::GetStatisticHtml() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Builds directly into m_strReport, cleared first, so the member holds this report after
    // return and the caller receives it by value.
    QString& r = m_strReport;
    r.clear();
    // Each line is a translated label, HTML-escaped so that labels such as "Laden & Speichern"
    // render correctly, then ": " and the counter value, then a line break.
    const auto line = [&](const char* label, const char* key) {
        r += Tr(label).toHtmlEscaped() + QStringLiteral(": %1").arg(ValueLocked(key)) + "<br/>";
    };
    const auto section = [&](const char* title) { r += "<b>" + Tr(title).toHtmlEscaped() + "</b><br/>"; };
    const auto sep = [&] { r += "<br/>"; };

    r += "<center>";
    r += "<font size=\"5\">";
    // The title is the program and edition names from the "Program" context, then the version tag
    // and an empty fourth argument, so it ends in " - " just before "Statistik".
    r += QStringLiteral("%1 %2 - %3%4 - ")
             .arg(QCoreApplication::translate("Program", "VERSION_NAME QUIETRA"),
                  QCoreApplication::translate("Program", "EDITION_NAME QUIETRA"),
                  QLatin1String(Quietra::kVersionTag), QString());
    r += Tr("Statistik") + "<br/><br/>";
    r += "</font>";
    r += "<font size=\"4\">";

    // Only a selection of counters appears in the report; the zoom and quality counters, among
    // others, are kept in the file but not shown.
    line("Programmstarts", "m_iProgramStarted"); sep();
    section("Laden & Speichern"); sep();
    line("Einzelbilder eingeladen", "m_iSingleImagesLoaded");
    line("Ergebnisbilder gespeichert", "m_iImagesSaved"); sep();
    line("Bestehende Projekte eingeladen", "m_iProjectsLoaded");
    line("Neue Projekte angelegt", "m_iProjectsSaved"); sep();
    // Shown in millions with two decimals, padded to width 6: a stored 24000000 prints " 24.00".
    r += Tr("Größte geladene Bilddatei (in Megapixel)").toHtmlEscaped() +
         QString::asprintf(": %6.2f", double(ValueLocked("m_iLargestImageLoaded")) / 1000000.0) +
         "<br/>";
    sep();
    line("An Externe Programme übertragene Bilddateien", "m_iImagesExported");
    line("Vom Plugin importierte Bilddateien", "m_iImagesFromPlugin"); sep();
    line("Gesicherte Wiederherstellungspunkte", "m_iUndoSaved");
    line("Geladene Wiederherstellungspunkte", "m_iUndoLoaded"); sep();
    line("Einzelbilder per Drag & Drop geladen", "m_iDragDropLoadImage");
    line("Projekte per Drag & Drop geladen", "m_iDragDropLoadProject");
    line("Ordner per Drag & Drop geladen", "m_iDragDropLoadFolder"); sep();
    line("Addons importiert", "m_iAddonImported");
    line("Addons entfernt", "m_iAddonDeleted"); sep(); sep();
    section("Post-Processing & Voreinstellungen"); sep();
    // Shown divided by 1000 with two decimals: a stored 12340 prints 12.34.
    r += Tr("Aufwendigste Berechnung (in Sekunden)").toHtmlEscaped() +
         QString::asprintf(": %.2f", double(ValueLocked("m_iHighestPPCalcTime")) / 1000.0) + "<br/>";
    sep();
    line("Voreinstellungen erzeugt", "m_iPresetCreated");
    line("Voreinstellungen gelöscht", "m_iPresetDeleted");
    line("Voreinstellungen importiert", "m_iPresetsImported");
    line("Voreinstellungen exportiert", "m_iPresetsExported");
    line("Voreinstellungen umbenannt", "m_iPresetRenamed"); sep(); sep(); sep();
    section("Modulnutzung"); sep();
    line("Bilddaten-Browser geöffnet", "m_iImageBrowserOpened");
    line("Stapelverarbeitung geöffnet", "m_iBatchProcessingOpened"); sep();
    line("EXIF-Informationen geöffnet", "m_iExifViewed");
    line("Histogramm geöffnet", "m_iHistogramViewed");
    line("RAW-Entwicklung geöffnet", "m_iRawWindowOpened");
    line("Kratzer & Sensorfehlerkorrektur geöffnet", "m_iStencilWindowOpened");
    line("lokale Anpassungen geöffnet", "m_iSelectivePaintWindowOpened");
    line("Verlaufs-Browser geöffnet", "m_iHistoryBrowserOpened"); sep(); sep();
    line("Einstellungen geöffnet", "m_iOptionsOpened");
    line("Benchmark geöffnet", "m_iBenchmarkOpened");
    line("Hilfe geöffnet", "m_iHelpOpened");
    line("Homepage aufgerufen", "m_iHomepageOpened");
    line("About Fenster angezeigt", "m_iAboutOpened"); sep();
    line("Fenster zurückgesetzt", "m_iWindowsResetted"); sep(); sep();
    section("Zusatzfunktionen"); sep();
    line("Eingangsbilddaten zugeschnitten", "m_iOriginalImageCropOpened"); sep();
    line("Belichtungsreihe horizontal gespiegelt", "m_iHMirrorClicked");
    line("Belichtungsreihe vertikal gespiegelt", "m_iVMirrorClicked");
    line("Belichtungsreihe nach links rotiert", "m_iRotateLeftClicked");
    line("Belichtungsreihe nach rechts rotiert", "m_iRotateRightClicked");
    r += "</font>";
    r += "</center>";
    return r;
}
