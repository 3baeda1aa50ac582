/*
 * Runs the significance check over the host: counts the counted pictures, asks for a method,
 * measures each counted picture and marks those below the threshold as unused, then asks whether
 * to remove them. Removal sets an undo point, detaches from the last index to the first,
 * recalculates and offers to reload the kept files. Every exit returns the SResult filled so far,
 * so the caller can tell where it stopped.
 */
#include "docks/postprocessing/Significance.h"

#include <QCoreApplication>

#include <cmath>

namespace Significance {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

}  // namespace

// e.g. 1 counted picture gives 655.35, 4 give 327.675, 100 give 65.535; 0 is treated like 1.
double Threshold(int counted) { return 655.35 / std::max(1.0, std::sqrt(double(counted))); }

SResult RunCheck(IHost& host) {
    SResult result;
    const std::vector<IHost::SPicture> pictures = host.Pictures();
    for (const IHost::SPicture& p : pictures) result.counted += p.counted ? 1 : 0;
    result.threshold = Threshold(result.counted);
    const double T = result.threshold;

    const int method = host.Ask(Tr("Methode auswählen?"), Tr("Methode auswählen?"),
                                Tr("Welche Methode wollen Sie für die Signifikanzprüfung anwenden?"),
                                {Tr("Gewichtsbasiert"), Tr("Inhaltsbasiert"), Tr("Abbrechen")});
    // The third button or a closed box (-1) ends the check with method still -1.
    if (method != eWeight && method != eContent) return result;
    result.method = method;

    // Uncounted pictures keep 65535, never fall below the threshold and are skipped at removal.
    std::vector<double> measures(pictures.size(), 65535.0);
    const int total = int(pictures.size());
    for (int i = 0; i < total; ++i) {
        if (pictures[size_t(i)].counted) {
            const std::optional<double> m = host.Measure(i, EMethod(method));
            if (!m) {
                // Without its buffer the measure would call the picture unused: stop instead.
                result.outOfMemory = true;
                host.TellOutOfMemory();
                return result;
            }
            measures[size_t(i)] = *m;
            // The trace shows the measure in its method's column and 65535 in the other.
            const double weightValue = method == eWeight ? *m : 65535.0;
            const double contentValue = method == eContent ? *m : 65535.0;
            QString line = QString::asprintf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f", i + 1,
                                             weightValue, contentValue, *m, T);
            // T > *m here and measures < T at removal are the same test, so each detached index is
            // one listed in unused.
            if (T > *m) {
                line += " (*) " + pictures[size_t(i)].fileName;
                result.unused.push_back(i);
            }
            host.Trace(line);
        }
        // Progress advances for every picture, counted or not.
        host.Progress(37, double(i + 1) / double(total));
    }

    const int unused = int(result.unused.size());
    if (unused == 0) {
        host.Tell(Tr("Keine ungenutzten Bilder gefunden"),
                  Tr("Es konnten keine ungenutzten Bilder gefunden werden."));
        return result;
    }
    const bool one = unused == 1;
    const QString text = one ? Tr("Ungenutztes Bild entfernen?") : Tr("Ungenutzte Bilder entfernen?");
    QString informative =
        one ? Tr("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?")
            : Tr("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?");
    // A translation may name the counts: %1 unused pictures of %2.
    if (informative.contains("%1")) informative = informative.arg(unused);
    // e.g. "%1 of %2" with 3 unused of 10: arg(3) gives "3 of %2", then arg(10) gives "3 of 10".
    if (informative.contains("%1") || informative.contains("%2")) informative = informative.arg(total);
    // Only the first button removes; any other answer returns with nothing detached.
    if (host.Ask(text, text, informative, {Tr("Entfernen"), Tr("Abbrechen")}) != 0) return result;

    host.SetUndoPoint();
    // Walking backwards keeps the indexes below i valid after each Detach, so removed and keep
    // come out last first.
    for (int i = total - 1; i >= 0; --i) {
        if (!pictures[size_t(i)].counted) continue;
        if (measures[size_t(i)] < T) {
            host.Detach(i);
            result.removed.push_back(i);
            host.Progress(38, double(result.removed.size()) / double(unused));
        } else {
            result.keep << pictures[size_t(i)].filePath;
        }
    }
    host.Recalculate();

    const QString reload = Tr("Reduzierte Bildasequenz laden?");
    if (host.Ask(reload, reload, Tr("Wollen Sie die reduzierte Bildsequenz erneut einladen?"),
                 {Tr("Neu Laden"), Tr("Nicht neu laden")}) == 0) {
        host.Reload(result.keep);
        result.reloaded = true;
    }
    return result;
}

}  // namespace Significance
