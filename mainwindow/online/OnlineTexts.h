// The versions file of the maker's server and what the program makes of it, as plain functions:
// the request addresses, the lateness rule, the cache "versiondownload.ini", the version number
// and the update notice. GUI thread or any thread; no widget.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstdint>

namespace Online {

// An answer counts when it arrives at most this long after the requests were issued.
constexpr double kAnswerLimitMs = 2000.0;
inline bool IsLate(double elapsedMs) { return elapsedMs > kAnswerLimitMs; }

// (major × 1000 + minor) × 100,000 + build, in 64 bits; this program is 303,203,498.
int64_t VersionNumber(int64_t major, int64_t minor, int64_t build);
int64_t CurrentVersionNumber();

// "<product> <edition>" with every "#" removed: the usage name and the versions file's prefix.
QString UsageName(const QString& product, const QString& edition);
// The program's own: from the translations of "VERSION_NAME QUIETRA" and "EDITION_NAME QUIETRA".
QString ProgramUsageName();

// The address of a file below "/vantix/int/" of the configured server; empty (no request) when
// the setting is empty or names no https server (plain http only to 127.0.0.1).
QUrl RequestUrl(const QString& server, const QString& rest);
bool ServerAllowed(const QUrl& server);

// Replaces the cache with the answer (its text and one line end) through a temporary file; an
// empty answer changes nothing. True when the cache was replaced.
bool ReplaceVersionsCache(const QString& file, const QByteArray& answer);

struct SVersionsFile {
    int64_t major = 0, minor = 0, build = 0;  // 0 when a key is missing
    QString downloadUrl;
    QString news;  // the user's language: de_DE, fr_FR, else en_GB; no fallback
};
SVersionsFile ReadVersionsCache(const QString& file, const QString& prefix, const QString& locale);

// The notice of a newer version (HTML, every text from the file escaped; the link only for an
// https address on allowedHost), or "" when the file names no newer version.
QString UpdateNoticeHtml(const SVersionsFile& versions, const QString& prefix, const QString& allowedHost);
// What the update box says when the program is current.
QString CurrentVersionHtml();
// News for a rich-text box: shown as the text it is (markup escaped, line ends kept).
QString NewsHtml(const QString& news);

// The start page the info docks show while no picture is loaded: the view background (0xRRGGBB)
// as six lower-case hexadecimal digits and the start picture images/quietrabackpro.png of the
// program's data folder.
QString StartPageHtml(unsigned backgroundRgb, const QString& dataFolder);

// " - " + "captiontext" of the link file (settings/link_quietra.ini of the data folder), or "".
QString CaptionSuffix(const QString& linkFile);

// The welcome page's digest (MD5 of its text as UTF-8, 32 lower-case hexadecimal digits) is kept
// as "Hash" in welcome.ini; it is written when showAlways is on or the digest changed. True when
// written.
QString WelcomeDigest(const QByteArray& page);
bool StoreWelcomeDigest(const QString& welcomeIni, const QByteArray& page, bool showAlways);

}  // namespace Online
