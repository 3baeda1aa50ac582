/*
 * Builds the gallery's names, HTML page and browser pictures, and runs the picture-writing loop.
 * Every name passes through CleanFileName. PageText assembles the page as a list of lines and
 * WritePage stores it through QSaveFile. RunGallery calls the SGalleryRun callbacks in a fixed
 * order for each preset: progress, writePicture, escapePressed, then askStop and clearEscape when
 * Escape was pressed. It collects the written file names that the page later lists.
 */
#include "presets/catalogue/PresetGallery.h"

#include <QElapsedTimer>
#include <QSaveFile>
#include <QUrl>
#include <new>

namespace PresetGallery {

QString CleanFileName(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Each bad character becomes exactly one "_", so only the trimming below changes the
        // length.
        const bool bad = c.category() == QChar::Other_Control || c == '/' || c == '\\' || c == ':' || c == '*' ||
                         c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        out += bad ? QChar('_') : c;
    }
    int start = 0;
    while (start < out.size() && (out[start] == '.' || out[start] == ' ')) ++start;
    out.remove(0, start);
    while (out.endsWith(' ')) out.chop(1);
    return out;
}

QString GalleryName(const QString& programName, const QDateTime& now) {
    const QDate d = now.date();
    // Drops the colons: "14:05:09" becomes "140509".
    const QString time = now.time().toString(QStringLiteral("HH:mm:ss")).remove(':');
    return CleanFileName(programName + QStringLiteral(" Gallery ") +
                         QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day()) + '_' + time);
}

QString GalleryCategory(const QString& caption) {
    const QString c = CleanFileName(caption);
    // Tested after cleaning, so a caption "." (cleaned to empty) also gives "gallery".
    return c.size() < 2 ? QStringLiteral("gallery") : c;
}

QString PictureFileName(int number, const QString& text) {
    // Example: 7 and "Web" give "007_Web.jpg"; numbers above 999 simply get longer.
    return QString::asprintf("%03d_", number) + CleanFileName(text) + QStringLiteral(".jpg");
}

namespace {
QString Link(const QString& path) {
    // "/" stays unencoded so the folder separators still work; the result is plain ASCII.
    return QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral("/")));
}
bool IsWebAddress(const QString& address) {
    // Only http or https with a host counts; surrounding blanks are ignored.
    const QUrl url(address.trimmed());
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}
}  // namespace

QString PageText(const SGalleryPage& page) {
    const QString T = page.title.toHtmlEscaped();
    const QString C = page.category.toHtmlEscaped();
    // Left unescaped here because every use goes through Link, which percent-encodes it.
    const QString P = QStringLiteral("images/") + page.category + '/';
    QStringList l;
    l << "<!DOCTYPE html>"
      << "    <html>"
      << "    <font face=\"Arial\">"
      << "    <head>"
      << "        <title>" + T + " - " + page.galleryWord.toHtmlEscaped() + "</title>"
      << "    </head>"
      << ""
      << "    <h1 align=\"center\">" + T + " - " + page.galleryWord.toHtmlEscaped() + " '" + C + "'" + "</h1>"
      << "    <hr>"
      << "";
    // The camera paragraph appears only when there is a model longer than one character or an ISO
    // above 0.
    const bool model = page.cameraModel.size() > 1;
    if (model || page.iso > 0) {
        QString p = "    <p align=\"center\">" + page.cameraWord.toHtmlEscaped() + ": ";
        if (model) p += page.cameraModel.toHtmlEscaped();
        if (model && page.iso > 0) p += " - ";
        if (page.iso > 0) p += page.isoWord.toHtmlEscaped() + ' ' + QString::number(page.iso);
        l << p + "</p>" << "";
    }
    l << "    <body bgcolor=\"#bebebe\">";
    const int n = int(page.entries.size());
    for (int j = 0; j < n; ++j) {
        const QString& E = page.entries[j];
        const QString link = Link(P + E);
        // Strips the four-character "NNN_" prefix and the ".jpg" suffix: "007_Web.jpg" gives
        // mid(4, 3) = "Web"; names shorter than 8 characters give an empty label.
        const QString L = E.mid(4, std::max<qsizetype>(0, E.size() - 8));
        // Four pictures per table with a blank line between tables; a row closes after every
        // fourth picture or the last. With 5 pictures, pictures 0..3 fill the first table and
        // picture 4 the second.
        if (j % 4 == 0 && j != 0) l << "";
        if (j % 4 == 0)
            l << "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">"
              << "            <tr>";
        l << "                <td align=\"center\"><a href=\"" + link + "\"><img border=\"0\" src=\"" + link +
                 "\" alt=\"" + E.toHtmlEscaped() + "\" width=\"400\"></a>";
        l << "                    <br/> <a href=\"" + link + "\">" + L.toHtmlEscaped() + "</a>";
        l << "                </td>";
        if (j % 4 == 3 || j == n - 1) l << "            </tr>" << "        </table>";
    }
    l << "    </body>"
      << ""
      << "    <hr>";
    const QString name = T + ' ' + page.version.toHtmlEscaped();
    // The address is encoded and then escaped for the attribute; an address that is not http(s)
    // leaves the name unlinked.
    const QString credit = IsWebAddress(page.homePage)
                               ? "<a href=\"" + QString::fromLatin1(QUrl(page.homePage.trimmed()).toEncoded()).toHtmlEscaped() +
                                     "\">" + name + "</a>"
                               : name;
    l << "    <p align=\"center\">" + page.createdWith.toHtmlEscaped() + ' ' + credit + " - " +
             page.date.toString().toHtmlEscaped() + "</p>"
      << ""
      << "</font>"
      << "</html>";
    // The trailing break makes every line, including the last, end with one.
    return l.join('\n') + '\n';
}

bool WritePage(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    const QByteArray data = text.toUtf8();
    // A short write discards the temporary file, so nothing appears at path.
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::vector<uint8_t> BrowserPicture(const uint16_t* rgb48, int width, int height, bool half, int* outWidth,
                                    int* outHeight) {
    const int s = half ? 2 : 1;
    // Halves round down: a width of 5 gives 2.
    const int w = width / s, h = height / s;
    *outWidth = w;
    *outHeight = h;
    // The sizes are set before this check, so the caller receives them even with an empty result.
    if (!rgb48 || w <= 0 || h <= 0) return {};
    std::vector<uint8_t> out;
    try {
        // An allocation that fails yields an empty picture instead of an exception.
        out.resize(size_t(w) * size_t(h) * 3);
    } catch (const std::bad_alloc&) {
        return {};
    }
    uint8_t* d = out.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The step s applies to both rows and columns, three samples per pixel; each value
            // keeps its high byte, so 65535 becomes 255 and 256 becomes 1.
            const uint16_t* p = rgb48 + (size_t(y) * s * size_t(width) + size_t(x) * s) * 3;
            *d++ = uint8_t(p[0] >> 8);
            *d++ = uint8_t(p[1] >> 8);
            *d++ = uint8_t(p[2] >> 8);
        }
    return out;
}

SGalleryResult RunGallery(const SGalleryRun& run) {
    SGalleryResult r;
    // The unprocessed picture is written before the clock starts, with index -1; without a
    // writePicture callback every picture counts as written.
    if (run.withOriginal) {
        const QString original = PictureFileName(0, run.originalWord);
        if (!run.writePicture || run.writePicture(-1, original))
            r.entries << original;
        else
            ++r.failed;
    }
    QElapsedTimer clock;
    clock.start();
    // Sums the time the stop question was open, which is subtracted from every elapsed value.
    qint64 paused = 0;
    const int n = int(run.names.size());
    bool redone = false;
    // k advances only at the end of the body, so the continue below repeats the same preset.
    for (int k = 0; k < n;) {
        // Reports the share of presets finished before this one: 3 of 10 gives 0.3.
        if (run.progress) run.progress(float(k) / float(n), double(clock.elapsed() - paused));
        const QString file = PictureFileName(k + 1, run.names[k]);
        const bool ok = !run.writePicture || run.writePicture(k, file);
        bool stop = false, redo = false;
        if (run.escapePressed && run.escapePressed()) {
            QElapsedTimer pause;
            pause.start();
            stop = run.askStop && run.askStop();
            if (!stop) {
                if (run.clearEscape) run.clearEscape();
                // Only on "Nein", for a failed picture that was not already repeated: each preset
                // is repeated at most once, and redone resets once a picture is accepted.
                redo = !ok && !redone;
            }
            paused += pause.elapsed();
        }
        if (redo) {
            redone = true;
            continue;
        }
        redone = false;
        if (ok)
            r.entries << file;
        else
            ++r.failed;
        ++r.done;
        ++k;
        // The current picture is counted before stopping, so done includes it; the final progress
        // call is then skipped.
        if (stop) {
            r.stopped = true;
            break;
        }
    }
    r.elapsedMs = double(clock.elapsed() - paused);
    if (run.progress && !r.stopped) run.progress(1.0f, r.elapsedMs);
    return r;
}

}  // namespace PresetGallery
