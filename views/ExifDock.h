// The EXIF dock: the metadata of one picture as up to eight collapsible sections (main and
// advanced EXIF data, GPS, maker note, interoperability, IPTC, GeoTIFF), each an HTML table,
// and a button that opens the master picture's GPS position on a web map. The dock keeps its
// own copy of the shown picture's two metadata maps, so a picture deleted meanwhile (project
// reset, picture removed) leaves nothing dangling.
#pragma once

#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <map>
#include <optional>

#include "app/DialogBases.h"

class CExposure;
class QPushButton;
class ZyrCollapsible;

// A picture's GPS position as stored: reference letters and decimal degrees as text.
struct SGpsPosition {
    QString latitudeRef, longitudeRef;
    QString latitude, longitude;  // decimal degrees; empty latitude: no GPS data
    static SGpsPosition Of(const CExposure& exposure);
};

class ZyrExifDockwidget : public ZyrDockWidget {
    Q_OBJECT
public:
    static constexpr int kSections = 8;
    using MasterGps = std::function<std::optional<SGpsPosition>()>;
    using UrlOpener = std::function<bool(const QUrl&)>;

    ZyrExifDockwidget(const QString& title, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

    // Shows the metadata of a picture (read on first use); null shows nothing new.
    void SetExposure(CExposure* exposure);
    // The same without reading on this thread: a picture whose metadata are read shows at
    // once; otherwise its file is read on a worker and shown when the read arrives. The newest
    // request wins: a read that arrives after another request (or a Reset) is dropped. `read`
    // hears each read that was shown (GUI thread), with the exposure that holds it.
    using ReadArrived = std::function<void(const QString& path, const CExposure& read)>;
    void RequestExposure(CExposure* exposure, ReadArrived read = {});
    // Whether a requested read is still to arrive.
    bool ReadPending() const { return m_readPending; }
    // The same with the maps given: group number -> title and group number -> HTML table.
    void SetMetadata(const QString& fileName, const std::map<int, QString>& titles,
                     const std::map<int, QString>& tables);
    // Sections 0 and 1 open, the others closed, without resizing.
    void ResetSections();
    // Sections back to their defaults; a read still on its way is dropped.
    void Reset();

    // Where the GPS button finds the series' master picture (none: no series or no master).
    void SetMasterGps(MasterGps source) { m_masterGps = std::move(source); }
    // The map service's base address (understands "#map=zoom/lat/lon") and how links are opened
    // (default: the desktop's handler for web addresses, no shell).
    void SetMapBaseAddress(const QString& address) { m_strMapBase = address; }
    const QString& MapBaseAddress() const { return m_strMapBase; }
    void SetUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    // The link the GPS button opens now (empty: nothing to open).
    QString GpsLink() const;

    QString GetDockInfoText() override { return QString(); }
    ZyrCollapsible* Section(int k) const { return m_sections[size_t(k)]; }
    QTextBrowser* Browser(int k) const { return m_browsers[size_t(k)]; }
    QPushButton* GpsButton() const { return m_pGpsButton; }

signals:
    void closeClicked();

public slots:
    void resizeContent();
    void gpsButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyDefaultOpenStates();

    std::array<ZyrCollapsible*, kSections> m_sections{};
    std::array<QTextBrowser*, kSections> m_browsers{};
    QPushButton* m_pGpsButton = nullptr;
    bool m_bHasMetadata = false;
    quint64 m_request = 0;  // the newest request; a read of an older one is dropped
    bool m_readPending = false;
    std::map<int, QString> m_titles;
    std::map<int, QString> m_tables;
    MasterGps m_masterGps;
    UrlOpener m_openUrl;
    QString m_strMapBase;
};
