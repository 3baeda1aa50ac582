/*
 * Runs the version check in two steps. Start builds the address, takes the time stamp and creates
 * the downloader. The downloader's downloaded signal brings OnDownloaded, which applies the
 * lateness rule, may replace the cache, and then calls Evaluate. Evaluate reads the cache that is
 * on disk into the notice and news texts and emits evaluated.
 */
#include "mainwindow/online/VersionCheck.h"

#include "app/FileDownloader.h"

namespace Online {

CVersionCheck::CVersionCheck(SVersionCheckSetup setup, QObject* parent) : QObject(parent), m_setup(std::move(setup)) {}

CVersionCheck::~CVersionCheck() = default;

void CVersionCheck::Trace(const QString& line) const {
    if (m_setup.trace) m_setup.trace(line);
}

void CVersionCheck::Start() {
    const QUrl url = RequestUrl(m_setup.server, "versions.ini");
    // An empty address means no server or a refused one. No downloader is made, so RequestIssued
    // stays false and Evaluate never runs for this object.
    if (url.isEmpty()) return;
    m_startMs = m_setup.nowMs ? m_setup.nowMs() : 0.0;
    Trace("Starting Download: " + url.toString());
    m_downloader = std::make_unique<FileDownloader>(url);
    connect(m_downloader.get(), &FileDownloader::downloaded, this, &CVersionCheck::OnDownloaded);
}

void CVersionCheck::OnDownloaded() {
    // Without a clock both stamps are 0, so elapsed is 0 and no answer is ever late.
    const double elapsed = (m_setup.nowMs ? m_setup.nowMs() : 0.0) - m_startMs;
    if (IsLate(elapsed)) {
        Trace("VersionText skipped (2000ms elapsed)");
    } else if (ReplaceVersionsCache(m_setup.cacheFile, m_downloader->downloadedData())) {
        Trace("Writing File: " + m_setup.cacheFile);
    }
    // Runs in every branch, so a late, empty or unwritable answer still evaluates the cache an
    // earlier run left behind.
    Evaluate();
}

void CVersionCheck::Evaluate() {
    m_updateText.clear();
    m_newsText.clear();
    const SVersionsFile v = ReadVersionsCache(m_setup.cacheFile, m_setup.prefix, m_setup.locale);
    m_newsText = v.news;
    Trace("|" + m_setup.prefix + "| act: " + QString::number(CurrentVersionNumber()) +
          " - dwn: " + QString::number(VersionNumber(v.major, v.minor, v.build)));
    m_updateText = UpdateNoticeHtml(v, m_setup.prefix, QUrl(m_setup.server).host());
    // false: the box appears here only when the file names a newer version.
    ShowUpdateInformation(false);
    emit evaluated();
}

void CVersionCheck::ShowUpdateInformation(bool showWhenCurrent) {
    if (m_updateText.isEmpty() && !showWhenCurrent) return;
    const QString html = m_updateText.isEmpty() ? CurrentVersionHtml() : m_updateText;
    if (m_setup.showBox) m_setup.showBox(html);
}

}  // namespace Online
