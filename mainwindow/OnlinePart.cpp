/*
 * Runs the main window's online start-up and its online commands. Settings and translations are
 * read once in the constructor; Start() then stamps the start time and issues the welcome, version
 * and usage requests. Each download answers through its own slot, and the slots share the start
 * stamp, so an answer that arrives late can be ignored. The version check's evaluation drives the
 * news button's icon, and ShowNews either shows the news or falls back to OpenHomepage.
 */
#include "mainwindow/OnlinePart.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>

#include "app/FileDownloader.h"
#include "app/LanguageManager.h"
#include "mainwindow/ActionIcons.h"
#include "mainwindow/Prompts.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }

// Milliseconds on a monotonic clock whose zero is the first call, since the static timer only
// starts then.
double SteadyMs() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return double(clock.nsecsElapsed()) / 1e6;
}

// "Linux 64-Bit", "Windows 64-Bit", ...: the platform the usage request names.
QString PlatformName() {
    QString os = QSysInfo::productType();
    // Capitalises the first letter, so "windows" with a word size of 64 gives "Windows 64-Bit"; an
    // empty product type gives " 64-Bit".
    if (!os.isEmpty()) os[0] = os[0].toUpper();
    return os + " " + QString::number(QSysInfo::WordSize) + "-Bit";
}

bool IsWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

}  // namespace

// Options are read once here, so a later change to options.ini needs a new instance.
COnlinePart::COnlinePart(SSetup setup, QWidget* window) : QObject(window), m_setup(std::move(setup)) {
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    nowMs = SteadyMs;
    const QSettings options(m_setup.homePath + "options.ini", QSettings::IniFormat);
    m_server = options.value("online/server").toString().trimmed();
    m_usageOptIn = options.value("online/usageStatistics", false).toBool();
    const CLanguageManager* language = CLanguageManager::instance();
    m_locale = language ? language->m_strLocale : QString();
    if (m_locale.isEmpty()) m_locale = QStringLiteral("de_DE");  // the source language
    m_captionSuffix = Online::CaptionSuffix(m_setup.programFolder + "/settings/link_quietra.ini");
    // The home page's address comes from the translations; an entry that is no https address
    // (an untranslated key) gives none.
    m_homepageAddress = Tr("HomepageURL QUIETRA PRO").trimmed();
    if (!IsWebAddress(m_homepageAddress)) m_homepageAddress.clear();

    Online::SVersionCheckSetup check;
    check.server = m_server;
    check.cacheFile = m_setup.homePath + "versiondownload.ini";
    check.prefix = Online::ProgramUsageName();
    check.locale = m_locale;
    // The lambda calls the nowMs member at call time, so a clock that tests swap in later also
    // reaches the version check.
    check.nowMs = [this] { return nowMs(); };
    check.showBox = [this](const QString& html) {
        if (m_setup.prompts) m_setup.prompts->Tell(IPrompts::eInformation, Tr("Update-Information"), html);
    };
    check.trace = m_setup.trace;
    m_versions = std::make_unique<Online::CVersionCheck>(check, this);

    m_newsButton = new QPushButton(window);
    m_newsButton->setObjectName("m_pNewsButton");
    m_newsButton->setFixedWidth(68);  // beside the menus: as high as the menu bar
    m_newsButton->setFlat(true);
    m_newsButton->setToolTip(Tr("Neuigkeiten"));
    m_newsButton->setIcon(ActionIcon("Korvell"));
    connect(m_newsButton, &QPushButton::clicked, this, &COnlinePart::ShowNews);
    // Each evaluation resets the icon, so it goes back to "Korvell" when later news is empty.
    connect(m_versions.get(), &Online::CVersionCheck::evaluated, this, [this] {
        m_newsButton->setIcon(ActionIcon(m_versions->NewsText().isEmpty() ? "Korvell" : "KorvellNews"));
    });
}

COnlinePart::~COnlinePart() = default;

// Measured from the stamp set by Start(); before Start() that stamp is 0.
bool COnlinePart::Late() const { return Online::IsLate(nowMs() - m_startMs); }

void COnlinePart::Start() {
    m_startMs = nowMs();
    const QUrl welcome = Online::RequestUrl(m_server, "welcome_quietra_" + m_locale + ".html");
    // welcomeDone is only emitted from this downloader's answer, so there is no signal without a
    // welcome request.
    if (!welcome.isEmpty()) {
        m_welcome = std::make_unique<FileDownloader>(welcome);
        connect(m_welcome.get(), &FileDownloader::downloaded, this, &COnlinePart::OnWelcome);
    }
    m_versions->Start();
    // The usage request only for a user who agreed to it.
    const QUrl usage = Online::RequestUrl(m_server, "stat/" + Online::ProgramUsageName() + "_" + PlatformName() + ".txt");
    // The address is built in every case, but the request is only made after opt-in.
    if (m_usageOptIn && !usage.isEmpty()) {
        if (m_setup.trace) m_setup.trace("Starting Download: " + usage.toString());
        m_usage = std::make_unique<FileDownloader>(usage);
        connect(m_usage.get(), &FileDownloader::downloaded, this, &COnlinePart::OnUsage);
    }
}

void COnlinePart::OnWelcome() {
    const QString ini = m_setup.homePath + "welcome.ini";
    const bool showAlways = QSettings(ini, QSettings::IniFormat).value("ShowAlways", true).toBool();
    const QByteArray page = m_welcome->downloadedData();
    // Lateness only counts when ShowAlways is false; with the default true, a late page is still
    // stored.
    if (!showAlways && Late()) {
        if (m_setup.trace) m_setup.trace("Welcome Window skipped (2000ms elapsed)");
    } else if (page.isEmpty()) {
        // A failed request brings no page: the digest of the last one stays.
    } else if (!Online::StoreWelcomeDigest(ini, page, showAlways) && m_setup.trace) {
        m_setup.trace("Welcome Window skipped (hash identical)");
    }
    // Emitted on every branch, including skipped and empty answers.
    emit welcomeDone();
}

void COnlinePart::OnUsage() {
    // Without a trace sink the usage answer is ignored entirely.
    if (!m_setup.trace) return;
    if (Late()) {
        m_setup.trace("StatText skipped (2000ms elapsed)");
        return;
    }
    m_setup.trace("---------- downloaded stat/*.txt ------------");
    m_setup.trace(QString::fromLatin1(m_usage->downloadedData()));
    m_setup.trace("------ end downloaded stat/*.txt ------------");
}

void COnlinePart::ShowNews() {
    const QString news = m_versions->NewsText();
    if (news.isEmpty()) {
        OpenHomepage();
    } else if (m_setup.prompts) {
        m_setup.prompts->Tell(IPrompts::eInformation, Tr("Neuigkeiten"), Online::NewsHtml(news));
    }
}

void COnlinePart::OpenHomepage() {
    // Counted before validation, so the counter also rises when no browser opens.
    if (m_setup.countHomepage) m_setup.countHomepage();
    QString address = Tr("Homepage URL");
    // With an empty stored address the placeholder just disappears, and the result usually fails
    // the check below.
    address.replace("CODE_HOMEPAGEURL", m_homepageAddress, Qt::CaseInsensitive);
    // Only a web address reaches the browser.
    if (IsWebAddress(address.trimmed())) openUrl(QUrl(address.trimmed()));
    else if (m_setup.trace) m_setup.trace("Homepage: no web address configured");
}
