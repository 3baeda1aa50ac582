// Picture metadata: the values the program works with and one HTML table per FreeImage model.
#include <QRegularExpression>

#include <exiv2/exiv2.hpp>

#include <memory>
#include <mutex>

#include <cmath>
#include <cstdio>

#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "model/FreeImageIO.h"

namespace {

// FreeImage writes a tag's text into one static buffer of the library, so two reads at once
// (the EXIF dock's worker and a load) would read each other's values: the conversions take
// turns and the text is copied before the next one may start.
QString TagText(FREE_IMAGE_MDMODEL model, FITAG* tag) {
    // One mutex is shared by every call. The lock stays held until the QString copy on the return
    // line is built, so the library's buffer cannot be overwritten while it is being copied.
    static std::mutex conversion;
    std::lock_guard<std::mutex> hold(conversion);
    const char* text = FreeImage_TagToString(model, tag);
    // A null text from the library gives an empty string instead of a failure.
    return QString::fromUtf8(text ? text : "");
}

}  // namespace

namespace ExposureMeta {

// The integer at the start of text (after blanks); ok tells whether there was one.
static int LeadingInt(const QString& text, bool* ok) {
    // The pattern is anchored at the start and takes an optional sign and the digits after it. For
    // example, "  -12abc" gives -12 and "abc" gives 0 with ok false.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) {
        if (ok) *ok = false;
        return 0;
    }
    bool good = false;
    // The capture is only digits, so toLongLong fails only when the number overflows 64 bits. That
    // case also reports no number.
    const long long v = m.captured(1).toLongLong(&good);
    if (ok) *ok = good;
    if (!good) return 0;
    // Values outside the 32-bit range are clamped rather than wrapped, so "99999999999" gives
    // INT32_MAX.
    return int(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// For "1/248 sec": slash = 1 and blank = 5, so n = 1, and d is read from the three characters
// "248" between them, giving 0.00403. For "2 sec" there is no slash, so n stays 0 and the whole
// seconds come back through d as 2.
float ParseExposureTime(const QString& value, int* numerator, int* denominator) {
    const int slash = value.indexOf('/');
    const int blank = value.lastIndexOf(' ');
    int n = 0, d = 0;
    if (slash >= 0) {
        n = LeadingInt(value.left(slash), nullptr);
        // The denominator runs up to the unit's blank only when that blank follows the slash;
        // otherwise it runs to the end of the text.
        const int end = blank > slash ? blank : int(value.size());
        d = LeadingInt(value.mid(slash + 1, end - slash - 1), nullptr);
    } else {
        d = LeadingInt(blank >= 0 ? value.left(blank) : value, nullptr);
    }
    if (numerator) *numerator = n;
    if (denominator) *denominator = d;
    // When no numerator was read, d holds the whole-seconds value of the "D unit" form.
    if (n == 0) return float(d);
    if (d != 0) return float(n) / float(d);
    return 0.0f;
}

// The passes run in order, and each moves c onto a grid value within tol of it. Since tol is under
// half the step, at most one value per pass matches. For example, 63 becomes 65 in the first pass,
// 248 becomes 250 in the third, and 98 becomes 100 in the first pass and stays 100 in the second.
// Values below 8 or above 10249 are returned unchanged.
int SnapShutter(int c) {
    struct Pass {
        int from, to, step, tol;
    };
    static const Pass passes[] = {{10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12},
                                  {500, 1000, 50, 24}, {1000, 10000, 500, 249}};
    for (const Pass& p : passes)
        for (int v = p.from; v <= p.to; v += p.step)
            if (c >= v - p.tol && c <= v + p.tol) c = v;
    return c;
}

QString FormatExposureTime(const QString& value) {
    int n = 0, d = 0;
    ParseExposureTime(value, &n, &d);
    // Whole-second texts such as "2 sec" (n = 0) and unparsed texts are shown as given.
    if (n <= 0 || d <= 0) return value;
    const int blank = value.lastIndexOf(' ');
    // The unit is whatever follows the last blank. Without a blank it is empty and the result ends
    // in a blank.
    const QString unit = blank >= 0 ? value.mid(blank + 1) : QString();
    const float t = float(n) / float(d);
    // At one second or longer, the seconds are truncated: "5/2 sec" becomes "2 sec".
    if (n >= d) return QString::asprintf("%i ", int(t)) + unit;
    // Shorter times are shown as 1/c with c snapped: "1/248 sec" gives 1/t = 248, which becomes
    // "1/250 sec".
    const int c = SnapShutter(int(std::lround(1.0f / t)));
    return QString::asprintf("1/%i ", c) + unit;
}

int32_t DateTimeFromText(const QString& text) {
    QString s = text;
    // With the blank turned into a colon, "2020:05:17 13:45:30" becomes six colon-separated
    // fields. These are peeled off from the right: second, minute, hour, day, month and year.
    s.replace(' ', ':');
    int parts[6] = {0, 0, 0, 0, 0, 0};  // second, minute, hour, day, month, year
    for (int i = 0; i < 6; ++i) {
        const int colon = s.lastIndexOf(':');
        bool ok = false;
        parts[i] = LeadingInt(s.mid(colon + 1), &ok);
        if (!ok) return -1;
        // Running out of colons is only allowed on the last (year) field. A text with fewer than
        // six fields is rejected.
        if (colon < 0) {
            if (i != 5) return -1;
            break;
        }
        s = s.left(colon);
    }
    const int second = parts[0], minute = parts[1], hour = parts[2], day = parts[3],
              month = parts[4], year = parts[5];
    if (year < 1980 || year > 2054) return -1;
    // Unreadable fields (month 13, hour 99, ...) would count days that do not exist.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 60)
        return -1;
    // February is given 28 days here; the leap day is added separately below.
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int64_t days = int64_t(year - 1980) * 365;
    // In 1980..2054, every year divisible by 4 is a leap year, including 2000, so one extra day is
    // counted for each such earlier year.
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0) ++days;
    // The current year's leap day counts only from March on. For "1980:03:01 00:00:00" this gives
    // 0 + 1 + 59 = 60 days, which is 5184000 seconds.
    if (year % 4 == 0 && month >= 3) ++days;
    for (int m = 1; m < month; ++m) days += lengths[m - 1];
    days += day - 1;
    return int32_t(((days * 24 + hour) * 60 + minute) * 60 + second);
}

int ResolutionFromDpm(unsigned dotsPerMetre) {
    // A dots-per-metre value is divided by 100 and multiplied by 2.54 to get dots per inch, then
    // rounded. For example, 11811 gives 299.9994, which becomes 300. A value of 0 gives 0.
    return int(double(dotsPerMetre) / 100.0 * double(2.54f) + 0.5);
}

int ResolutionFromText(const QString& text) {
    const QString t = text.trimmed();
    const int slash = t.indexOf('/');
    bool ok = false, okDenominator = true;
    // The text without a slash is read with a denominator of 1, so "72.00" gives 72 and "300/1"
    // gives 300.
    const double numerator = (slash < 0 ? t : t.left(slash)).trimmed().toDouble(&ok);
    const double denominator = slash < 0 ? 1.0 : t.mid(slash + 1).trimmed().toDouble(&okDenominator);
    // An unreadable part, or a zero or negative denominator such as "0/0", gives 0 instead of
    // dividing.
    if (!ok || !okDenominator || !(denominator > 0.0)) return 0;
    const double dpi = numerator / denominator;
    // Results below 0.5 (which would round to 0), infinite ones, and ones of a million or more all
    // give 0.
    return std::isfinite(dpi) && dpi >= 0.5 && dpi < 1e6 ? int(dpi + 0.5) : 0;
}

QString GpsDecimal(const QString& text) {
    if (text.isEmpty()) return QString();
    QString s = text;
    // Each call reads the integer before the next separator and drops everything up to and
    // including it. A missing separator consumes the rest, so later fields read 0.
    auto take = [&s](QChar separator) {
        const int at = s.indexOf(separator);
        const QString head = at >= 0 ? s.left(at) : s;
        const int v = LeadingInt(head, nullptr);
        s = at >= 0 ? s.mid(at + 1) : QString();
        return v;
    };
    const int degrees = take(':');
    const int minutes = take(':');
    const int seconds = take('.');
    const int hundredths = LeadingInt(s, nullptr);
    // For "48:51:29.50": 48 + 51/60 + 29/3600 + 50/360000 ≈ 48.8581944. The hemisphere is not
    // applied here, so the result is never negative.
    float v = float(degrees);
    v += float(minutes) / 60.0f;
    v += float(seconds) / 3600.0f;
    v += float(hundredths) / 360000.0f;
    return QString::asprintf("%.8f", double(v));
}

QString HtmlEscape(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace ExposureMeta

// ---------------------------------------------------------------------------------------------

std::pair<std::map<int, QString>, std::map<int, QString>> CExposure::GetMetadata() {
    // The file is read lazily on the first request. The pair holds copies of both maps.
    if (!m_bMetadataLoaded) LoadExif();
    return {m_MetadataTitles, m_MetadataTables};
}

void CExposure::TakeMetadata(const CExposure& read) {
    m_MetadataTitles = read.m_MetadataTitles;
    m_MetadataTables = read.m_MetadataTables;
    m_iResolutionX = read.m_iResolutionX;
    m_iResolutionY = read.m_iResolutionY;
    m_iIso = read.m_iIso;
    m_sMake = read.m_sMake;
    m_sModel = read.m_sModel;
    m_sFNumber = read.m_sFNumber;
    m_fExposureTime = read.m_fExposureTime;
    m_sExposureTime = read.m_sExposureTime;
    m_sGpsLatitudeRef = read.m_sGpsLatitudeRef;
    m_sGpsLongitudeRef = read.m_sGpsLongitudeRef;
    m_sGpsLatitude = read.m_sGpsLatitude;
    m_sGpsLongitude = read.m_sGpsLongitude;
    m_sDateTime = read.m_sDateTime;
    m_sDateTimeOriginal = read.m_sDateTimeOriginal;
    m_sFocalLength = read.m_sFocalLength;
    // A read that found no usable capture time (-1) keeps the time this exposure already has.
    if (read.m_iDateTime >= 0) m_iDateTime = read.m_iDateTime;  // found by the read
    // Marked loaded, so a later GetMetadata does not read the file again.
    m_bMetadataLoaded = true;
}

void CExposure::LoadExif() {
    const double start = MP_GetTimeStamp();
    const FREE_IMAGE_FORMAT format = FiReadableFormat(m_sFilePath);
    FIBITMAP* bitmap = nullptr;
    if (format == FIF_JPEG || format == FIF_PNG || format == FIF_TIFF || format == FIF_GIF) {
        // JPEG, PNG, TIFF and GIF skip pixel decoding where the format allows it. A RAW file is
        // opened through its embedded preview only.
        const int flags = FreeImage_FIFSupportsNoPixels(format) ? FIF_LOAD_NOPIXELS : 0;
        bitmap = ReadBitmapFile(format, m_sFilePath, flags);
    } else if (format == FIF_RAW) {
        bitmap = ReadBitmapFile(format, m_sFilePath, RAW_PREVIEW);
    }
    if (bitmap) {
        LoadMetadata(bitmap);
        FreeImage_Unload(bitmap);
    }
    auto hasTable = [this](int model) {
        const auto it = m_MetadataTables.find(model);
        return it != m_MetadataTables.end() && !it->second.isEmpty();
    };
    // The exiv2 read runs only when neither EXIF main nor EXIF advanced produced a non-empty
    // table.
    if (!hasTable(FIMD_EXIF_MAIN) && !hasTable(FIMD_EXIF_EXIF)) LoadExifWithExiv2();
    // This is set even when nothing was found, so a file without metadata is not read again on
    // every request.
    m_bMetadataLoaded = true;
    if (MP_UI_GetLogOutput()) std::printf("%11.4f ms LoadExif()\n", MP_GetElapsedMs(start));
}

void CExposure::LoadMetadata(FIBITMAP* bitmap) {
    if (!bitmap) return;
    // The resolution defaults to 300 when the bitmap carries none. XResolution and YResolution
    // tags read below can still replace it.
    m_iResolutionX = m_iResolutionY = 300;
    const int x = ExposureMeta::ResolutionFromDpm(FreeImage_GetDotsPerMeterX(bitmap));
    const int y = ExposureMeta::ResolutionFromDpm(FreeImage_GetDotsPerMeterY(bitmap));
    // The larger axis is used for both directions.
    const int r = std::max(x, y);
    if (r > 0) m_iResolutionX = m_iResolutionY = r;
    struct Model {
        int number;
        const char* title;
    };
    static const Model first[] = {{FIMD_COMMENTS, "Comments"},
                                  {FIMD_EXIF_MAIN, "Exif - main info"},
                                  {FIMD_EXIF_EXIF, "Exif - advanced info"},
                                  {FIMD_EXIF_GPS, "Exif GPS"},
                                  {FIMD_EXIF_INTEROP, "Exif interoperability"}};
    // A model is read only when it has tags. The tables are keyed by model number, so their order
    // in the map does not depend on this reading order.
    for (const Model& m : first)
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(m.number), bitmap) > 0)
            ReadMetadataModel(bitmap, QString::fromLatin1(m.title), m.number);
    FITAG* make = nullptr;
    if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) && make &&
        FreeImage_GetMetadataCount(FIMD_EXIF_MAKERNOTE, bitmap) > 0) {
        // The maker-note table is titled with the Make tag's text followed by " Makernote". It is
        // read only when both the tag and maker-note entries exist.
        ReadMetadataModel(bitmap, TagText(FIMD_EXIF_MAIN, make) + " Makernote", FIMD_EXIF_MAKERNOTE);
    }
    if (FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) > 0)
        ReadMetadataModel(bitmap, QStringLiteral("IPTC/NAA"), FIMD_IPTC);
    if (FreeImage_GetMetadataCount(FIMD_GEOTIFF, bitmap) > 0)
        ReadMetadataModel(bitmap, QStringLiteral("GEOTIFF"), FIMD_GEOTIFF);
}

void CExposure::ReadMetadataModel(FIBITMAP* bitmap, const QString& title, int model) {
    const auto md = FREE_IMAGE_MDMODEL(model);
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(md, bitmap, &tag);
    // A model with no first tag still gets an entry, with an empty title and an empty table.
    if (!handle) {
        m_MetadataTitles[model] = QString();
        m_MetadataTables[model] = QString();
        return;
    }
    QString table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
    // A do-while is used because the first tag comes from FindFirst. Each later tag comes from
    // FindNext until it returns false.
    do {
        const char* keyText = FreeImage_GetTagKey(tag);
        const char* description = FreeImage_GetTagDescription(tag);
        AddMetadataRow(table, QString::fromUtf8(keyText ? keyText : ""),
                       TagText(md, tag),
                       description ? QString::fromUtf8(description) : QString());
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    table += QStringLiteral("</table>");
    // The title and table are stored only after every row has been added.
    m_MetadataTitles[model] = title;
    m_MetadataTables[model] = table;
}

void CExposure::AddMetadataRow(QString& table, const QString& key, QString value,
                               const QString& description) {
    // The value is taken by copy, so the table can show a display form. "1/248 sec" is kept raw in
    // m_sExposureTime, stored as 0.00403 seconds, and shown as "1/250 sec".
    if (key == "ExposureTime") {
        m_sExposureTime = value;
        m_fExposureTime = ExposureMeta::ParseExposureTime(value);
        value = ExposureMeta::FormatExposureTime(value);
    } else if (key == "XResolution" || key == "YResolution") {
        // A text that is no resolution keeps the bitmap's (300 without one).
        if (const int v = ExposureMeta::ResolutionFromText(value); v > 0) m_iResolutionX = m_iResolutionY = v;
    } else if (key == "ISOSpeedRatings" || key == "Tag 0x8832") {
        bool ok = false;
        const int v = value.trimmed().toInt(&ok);
        // A text that is not a plain integer sets the ISO back to -1 rather than keeping an older
        // value.
        m_iIso = ok ? v : -1;
    } else if (key == "Make") {
        m_sMake = value;
    } else if (key == "Model") {
        m_sModel = value;
    } else if (key == "FNumber") {
        m_sFNumber = value;
    } else if (key == "FocalLength") {
        m_sFocalLength = value;
    } else if (key == "DateTime") {
        m_sDateTime = value;
    } else if (key == "DateTimeOriginal") {
        m_sDateTimeOriginal = value;
    } else if (key == "GPSLatitudeRef") {
        // Empty arguments leave the other GPS fields as they are, so one tag updates only its own
        // field.
        SetGps(value, {}, {}, {});
    } else if (key == "GPSLongitudeRef") {
        SetGps({}, value, {}, {});
    } else if (key == "GPSLatitude") {
        SetGps({}, {}, value, {});
    } else if (key == "GPSLongitude") {
        SetGps({}, {}, {}, value);
    }
    using ExposureMeta::HtmlEscape;
    // Without a description, the third cell holds a non-breaking space, so every row keeps three
    // columns.
    if (!description.isEmpty())
        table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>")
                     .arg(HtmlEscape(key), HtmlEscape(value), HtmlEscape(description));
    else
        table += QStringLiteral("<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>")
                     .arg(HtmlEscape(key), HtmlEscape(value));
}

// Without EXIF from FreeImage (a RAW file whose preview carries none, a PNG or WebP with an
// EXIF block FreeImage does not read), exiv2 reads the file and fills the same models: the
// main IFD as model 1, the EXIF sub-IFD as 2, GPS as 3, interoperability as 5.
bool CExposure::LoadExifWithExiv2() {
    std::unique_ptr<Exiv2::Image> image;
    try {
        // Opening or reading a file exiv2 cannot handle throws; that is treated the same as having
        // no EXIF.
        image = Exiv2::ImageFactory::open(m_sFilePath.toStdString());
        if (!image) return false;
        image->readMetadata();
    } catch (const std::exception&) {
        return false;
    }
    const Exiv2::ExifData& exif = image->exifData();
    if (exif.empty()) return false;
    struct Group {
        const char* prefix;
        int model;
        const char* title;
    };
    static const Group groups[] = {{"Exif.Image.", FIMD_EXIF_MAIN, "Exif - main info"},
                                   {"Exif.Photo.", FIMD_EXIF_EXIF, "Exif - advanced info"},
                                   {"Exif.GPSInfo.", FIMD_EXIF_GPS, "Exif GPS"},
                                   {"Exif.Iop.", FIMD_EXIF_INTEROP, "Exif interoperability"}};
    bool any = false;
    for (const Group& g : groups) {
        QString table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
        int rows = 0;
        for (const auto& datum : exif) {
            const std::string key = datum.key();
            // This is a prefix test: rfind starting at position 0 matches only at the start of the
            // key.
            if (key.rfind(g.prefix, 0) != 0) continue;
            const QString name = QString::fromStdString(datum.tagName());
            QString value;
            // A value that cannot be rendered as text drops its row. The other tags of the group
            // are still listed.
            try {
                value = QString::fromStdString(datum.toString());
            } catch (const std::exception&) {
                continue;
            }
            // The " sec" unit makes FormatExposureTime's text after the last blank, and so its
            // output, end in "sec".
            if (name == "ExposureTime") value += " sec";
            if (name == "DateTime" || name == "DateTimeOriginal") value = value.trimmed();
            QString description;
            // A tag without a known description keeps an empty one, which shows as a blank cell.
            try {
                description = QString::fromStdString(Exiv2::ExifKey(key).tagDesc());
            } catch (const std::exception&) {
            }
            AddMetadataRow(table, name, value, description);
            ++rows;
        }
        // A group with no rows leaves its model's existing entry untouched rather than emptying
        // it.
        if (rows == 0) continue;
        table += QStringLiteral("</table>");
        m_MetadataTitles[g.model] = QString::fromLatin1(g.title);
        m_MetadataTables[g.model] = table;
        any = true;
    }
    // The capture time as ReadDateTime takes it from a bitmap.
    const auto dt = exif.findKey(Exiv2::ExifKey("Exif.Image.DateTime"));
    // An unreadable or out-of-range time stores -1. The return value reports only whether a table
    // was made.
    if (dt != exif.end()) m_iDateTime = ExposureMeta::DateTimeFromText(QString::fromStdString(dt->toString()));
    return any;
}

void CExposure::ReadDateTime(FIBITMAP* bitmap) {
    FITAG* tag = nullptr;
    // A missing bitmap or DateTime tag clears the capture time to -1.
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        m_iDateTime = -1;
        return;
    }
    m_iDateTime = ExposureMeta::DateTimeFromText(TagText(FIMD_EXIF_MAIN, tag));
}

void CExposure::SetGps(const QString& latRef, const QString& lonRef, const QString& lat,
                       const QString& lon) {
    if (!latRef.isEmpty()) {
        QString r = latRef;
        // Only lowercase n and s are raised to N and S; any other text is stored as it is.
        r.replace('n', 'N').replace('s', 'S');
        m_sGpsLatitudeRef = r;
    }
    if (!lonRef.isEmpty()) {
        QString r = lonRef;
        r.replace('w', 'W').replace('e', 'E');
        m_sGpsLongitudeRef = r;
    }
    if (!lat.isEmpty()) m_sGpsLatitude = lat;
    if (!lon.isEmpty()) m_sGpsLongitude = lon;
}

// The latitude is converted without its reference letter, so the decimal is unsigned.
QString CExposure::GetGpsLatitudeDecimal() const { return ExposureMeta::GpsDecimal(m_sGpsLatitude); }
QString CExposure::GetGpsLongitudeDecimal() const { return ExposureMeta::GpsDecimal(m_sGpsLongitude); }
