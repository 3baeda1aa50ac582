/*
 * Builds a standalone HTML page as a list of lines. The lines are the doctype and title, fixed
 * script and style text with the delay and frame count filled in, an optional heading, the
 * animation box, a hidden block that preloads all frames, date and time, and a credit line with an
 * optional homepage link. They are joined with line feeds and encoded as UTF-8. WriteWebPage
 * writes the bytes through QSaveFile, so a failed write leaves any existing page untouched. The
 * frame count here must match the JPEG files in ImageSequence, which are named from 0000.jpg
 * upward.
 */
#include "mainwindow/export/WebPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace Export {

namespace {

// Milliseconds between frames; it replaces %DELAY% in the script.
constexpr int kFrameDelayMs = 1000;
// Replaces %COUNT% and also sets the number of preloaded images. The script wraps its index from
// count - 1 back to 0.
constexpr int kFrameCount = 14;

// The script that advances the frames, and the style of the boxes: fixed text.
const char* const kHead[] = {
    "<SCRIPT language=\"JavaScript\">;",
    "var DelayMs = %DELAY%;",
    "var AnimationArr = new Array ();",
    "    AnimationArr[0] = new Array ();",
    "    AnimationArr[0][1] = %COUNT%;",
    "    AnimationArr[0][2] = 0;",
    "    AnimationArr[0][3] = null;",
    "function StartAnimation() {",
    "    for (var i = 0; i < AnimationArr.length; i++)",
    "        Next(i);",
    "}",
    "function ShowImage(idx) {",
    "    var ImageAnimator = window.document.getElementById(\"Animation\");",
    "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);",
    "    ImageAnimator.onload = NextImage;",
    "    ImageAnimator.src = CurrentImage.src;",
    "}",
    "function Next(idx) {",
    "    AnimationArr[idx][2]++;",
    "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)",
    "        AnimationArr[idx][2] = 0;",
    "    ShowImage(idx);",
    "}",
    "function NextImage(idx) {",
    "    if (isNaN(parseInt(idx)))",
    "        idx = 0;",
    "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);",
    "}",
    "</SCRIPT>",
    "<style>",
    "    BR.clear {",
    "        height: 2px;",
    "        font-size: 2px;",
    "        clear: both;",
    "    }",
    "    #LoadAllImages {",
    "        display: none;",
    "    }",
    "    #ImageStart {",
    "        float: left;",
    "        margin: 0 0px;",
    "        padding: 3px;",
    "        border: 3px solid #808080;",
    "    }",
    "    #resolution {",
    "        float: left;",
    "        margin: 0 0px;",
    "        padding: 3px;",
    "        border: 3px solid #808080;",
    "        display: none;",
    "    }",
    "</style>",
    "</head>",
    "<body bgcolor=\"#272727\">",
    "<font face=Arial,Verdana>",
};

// The visible image with id "Animation" starts at frame 0000; the script swaps its source.
const char* const kFrameBox[] = {
    "<div id=\"frame\">",
    " <br class=\"clear\" />",
    " <div id=\"content\">",
    "  <br class=\"clear\"/>",
    "  <div id=\"images-container\">",
    "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" valign=\"top\" /></div>",
    "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>",
    "    <br class=\"clear\"/>",
    "  </div>",
    " <br class=\"clear\"/>",
    " </div>",
    " <br class=\"clear\"/>",
    "</div>",
};

// Starts the animation from window.onload, after the preloaded images have loaded.
const char* const kTail[] = {
    "</font>",
    "</body>",
    "<SCRIPT language=\"JavaScript\">",
    "    window.onload = function() \t{",
    "        StartAnimation();",
    "    }",
    "</SCRIPT>",
    "</html>",
};

// The homepage setting as a link target: "http://" added unless it names its scheme.
QString HomepageLink(const QString& address) {
    const QString a = address.trimmed();
    if (a.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        a.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return a;
    return QStringLiteral("http://") + a;
}

}  // namespace

QString WebPageTitle(const QString& displayName, const QString& editionName) {
    return QStringLiteral("%1 %2 - %3").arg(displayName, editionName, QStringLiteral("V3.32.03498"));
}

QByteArray WebPageText(const SWebPageTexts& texts) {
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
          << QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">") << QStringLiteral("<head>")
          << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />")
          << QStringLiteral(" <title>") + texts.pageTitle.toHtmlEscaped() + QStringLiteral("</title>");
    // The placeholders are replaced on every line; lines without them pass through unchanged.
    for (const char* line : kHead)
        lines << QString::fromLatin1(line)
                     .replace(QLatin1String("%DELAY%"), QString::number(kFrameDelayMs))
                     .replace(QLatin1String("%COUNT%"), QString::number(kFrameCount));
    // An empty heading adds no line at all.
    if (!texts.heading.isEmpty())
        lines << QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> ") + texts.heading.toHtmlEscaped() +
                     QStringLiteral("</br>");
    for (const char* line : kFrameBox) lines << QString::fromLatin1(line);
    QString all = QStringLiteral("<div id=\"LoadAllImages\">");
    for (int n = 0; n < kFrameCount; ++n)
        all += QStringLiteral(" <img src=\"ImageSequence/%1.jpg\" id=\"FP%2\"/>").arg(n, 4, 10, QLatin1Char('0')).arg(n);
    lines << all + QStringLiteral("</div>");
    lines << QStringLiteral(" <font size=\"4\" color=\"#cfcfcf\">") + texts.dateText.toHtmlEscaped() +
                 QStringLiteral(", ") + texts.timeText.toHtmlEscaped() + QStringLiteral("</font></br></br>");
    // The title is escaped once and reused as the credit's link text.
    const QString name = texts.pageTitle.toHtmlEscaped();
    // Without a homepage the title appears as plain text. With one, the address is escaped after
    // the scheme is added, so a quote cannot end the attribute.
    const QString link = texts.homepage.trimmed().isEmpty()
                             ? name
                             : QStringLiteral("<a href=\"") + HomepageLink(texts.homepage).toHtmlEscaped() +
                                   QStringLiteral("\">") + name + QStringLiteral("</a>");
    lines << QStringLiteral(" <font size=\"5\" color=\"#cfcfcf\">") + texts.createdWith.toHtmlEscaped() +
                 QStringLiteral(" ") + link + QStringLiteral("</font></br>");
    for (const char* line : kTail) lines << QString::fromLatin1(line);
    // A line feed also follows the last line.
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool WriteWebPage(const QString& folder, const SWebPageTexts& texts, QString* error) {
    const QString path = folder + QStringLiteral("/Web.html");
    QSaveFile file(path);
    const QByteArray bytes = WebPageText(texts);
    // A short write counts as failure. commit is then not reached, so QSaveFile discards its
    // temporary file and the old page stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        // error may be null; then only the false return reports the failure.
        if (error)
            *error = QCoreApplication::translate("ZyrMainWindow", "Die Datei „%1“ konnte nicht geschrieben werden.")
                         .arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

}  // namespace Export
