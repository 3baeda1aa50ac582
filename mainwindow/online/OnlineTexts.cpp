/*
 * Helpers for the update check and the welcome page. They pack versions into one comparable
 * integer, and build request URLs only for allowed servers. They cache and read the versions
 * answer as an INI file, and produce HTML for the update notice, the news and the start page. A
 * digest of the welcome page is stored so the page can be shown only when it changes. No state is
 * kept between calls except what goes into the given files.
 */
#include "mainwindow/online/OnlineTexts.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include "app/Version.h"

namespace Online {

namespace {
// Translates in the main window's context.
QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }
}  // namespace

// Minor gets three decimal digits and build five: 2, 5, 17 gives 200500017. The order holds only
// while minor stays below 1000 and build below 100000.
int64_t VersionNumber(int64_t major, int64_t minor, int64_t build) { return (major * 1000 + minor) * 100000 + build; }

int64_t CurrentVersionNumber() {
    return VersionNumber(Quietra::kVersionMajor, Quietra::kVersionMinor, Quietra::kVersionBuild);
}

QString UsageName(const QString& product, const QString& edition) {
    // Every '#' is removed from the combined name.
    return QString("%1 %2").arg(product, edition).remove('#');
}

QString ProgramUsageName() {
    return UsageName(QCoreApplication::translate("Program", "VERSION_NAME QUIETRA"),
                     QCoreApplication::translate("Program", "EDITION_NAME QUIETRA"));
}

bool ServerAllowed(const QUrl& server) {
    if (!server.isValid() || server.host().isEmpty()) return false;
    const QString scheme = server.scheme().toLower();
    // Allows HTTPS, or plain HTTP only to the host 127.0.0.1. The scheme is compared lower-cased
    // and the host exactly.
    return scheme == "https" || (scheme == "http" && server.host() == "127.0.0.1");
}

QUrl RequestUrl(const QString& server, const QString& rest) {
    if (server.trimmed().isEmpty()) return QUrl();
    QUrl base(server.trimmed());
    if (!ServerAllowed(base)) return QUrl();
    // Trailing slashes are stripped so the fixed path joins with a single slash. Any path the
    // server address already has is kept in front of it.
    QString path = base.path();
    while (path.endsWith('/')) path.chop(1);
    base.setPath(path + "/vantix/int/" + rest);
    return base;
}

bool ReplaceVersionsCache(const QString& file, const QByteArray& answer) {
    // An empty answer leaves the existing cache as it is.
    if (answer.isEmpty()) return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // A newline follows the answer. The old cache is replaced only when commit succeeds.
    out.write(answer);
    out.write("\n");
    return out.commit();
}

SVersionsFile ReadVersionsCache(const QString& file, const QString& prefix, const QString& locale) {
    SVersionsFile v;
    // A missing file gives the record's defaults. Keys are the prefix plus "_major", "_minor" and
    // so on, and missing numbers read as 0.
    if (!QFileInfo(file).isFile()) return v;
    const QSettings s(file, QSettings::IniFormat);
    v.major = s.value(prefix + "_major", 0).toLongLong();
    v.minor = s.value(prefix + "_minor", 0).toLongLong();
    v.build = s.value(prefix + "_build", 0).toLongLong();
    v.downloadUrl = s.value(prefix + "_win_url").toString();
    // The news language is de_DE or fr_FR only for exactly that locale, otherwise en_GB.
    const QString language = locale == "de_DE" ? "de_DE" : locale == "fr_FR" ? "fr_FR" : "en_GB";
    v.news = s.value(prefix + "_" + language).toString();
    return v;
}

QString UpdateNoticeHtml(const SVersionsFile& v, const QString& prefix, const QString& allowedHost) {
    // Only a strictly newer version produces a notice; an equal or older one gives an empty
    // string.
    if (VersionNumber(v.major, v.minor, v.build) <= CurrentVersionNumber()) return QString();
    // Minor is padded to two digits and build to five: 2, 5, 17 gives " V2.05.00017".
    const QString version = QString::asprintf(" V%lld.%02lld.%05lld", static_cast<long long>(v.major),
                                              static_cast<long long>(v.minor), static_cast<long long>(v.build));
    const QUrl url(v.downloadUrl, QUrl::StrictMode);
    // The link shows only for a valid https URL whose host equals allowedHost, ignoring case. An
    // empty allowedHost therefore means no link.
    const bool linkAllowed = url.isValid() && url.scheme() == "https" && !allowedHost.isEmpty() &&
                             url.host().compare(allowedHost, Qt::CaseInsensitive) == 0;
    QString html = "<center><p><font size=\"5\" color=\"#afefaf\"><b>" + Tr("Eine neue Version ist verfügbar").toHtmlEscaped() +
                   "</b><br/>" + (prefix + version).toHtmlEscaped() + "<br/><br/>";
    if (linkAllowed) {
        // The fully encoded URL is escaped and used both as the href and as the visible text.
        const QString address = url.toString(QUrl::FullyEncoded).toHtmlEscaped();
        html += Tr("Zum Download bitte den Link anklicken").toHtmlEscaped() +
                "</font><br/><font size=\"5\" color=\"#efafaf\"><a href=\"" + address + "\">" + address + "</a>";
    }
    html += "</font><br/></p></center>";
    return html;
}

QString CurrentVersionHtml() {
    return "<center><p><font size=\"5\" color=\"#afefaf\">" + Tr("Sie benutze die aktuelle Version").toHtmlEscaped() +
           "</font></center>";
}

// Escaping comes first, so the <br/> tags inserted for line feeds stay intact.
QString NewsHtml(const QString& news) { return news.toHtmlEscaped().replace('\n', "<br/>"); }

QString StartPageHtml(unsigned backgroundRgb, const QString& dataFolder) {
    // Only the low 24 bits are used, as six lower-case hex digits: 0x1A2B3C gives "1a2b3c".
    const QString colour = QString("%1").arg(backgroundRgb & 0xFFFFFFu, 6, 16, QChar('0')).toLower();
    // The local file becomes an encoded file URL, which is then escaped for the attribute.
    const QString picture = QUrl::fromLocalFile(dataFolder + "/images/quietrabackpro.png").toString(QUrl::FullyEncoded);
    return "<html><body bgcolor=\"#" + colour + "\"><center> <p><img src=\"" + picture.toHtmlEscaped() +
           "\" ></p></center>";
}

QString CaptionSuffix(const QString& linkFile) {
    // A missing file or an empty "captiontext" gives an empty suffix; otherwise the caption
    // follows " - ".
    if (!QFileInfo(linkFile).isFile()) return QString();
    const QString caption = QSettings(linkFile, QSettings::IniFormat).value("captiontext").toString();
    return caption.isEmpty() ? QString() : " - " + caption;
}

QString WelcomeDigest(const QByteArray& page) {
    // The bytes are read as Latin-1 and re-encoded as UTF-8 before hashing, so each byte above 127
    // is hashed as two bytes. The result is the MD5 in hex.
    return QString::fromLatin1(
        QCryptographicHash::hash(QString::fromLatin1(page).toUtf8(), QCryptographicHash::Md5).toHex());
}

bool StoreWelcomeDigest(const QString& welcomeIni, const QByteArray& page, bool showAlways) {
    const QString digest = WelcomeDigest(page);
    QSettings settings(welcomeIni, QSettings::IniFormat);
    // Unless showAlways is set, an unchanged digest returns false and stores nothing. Otherwise
    // the digest is stored and true tells the caller to show the page.
    if (!showAlways && settings.value("Hash").toString() == digest) return false;
    settings.setValue("Hash", digest);
    return true;
}

}  // namespace Online
