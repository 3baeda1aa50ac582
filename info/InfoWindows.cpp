/*
 * Builds the information dialogs: a statistics report, a RAW camera list, a shortcut list and a
 * welcome window. Each shows HTML in a read-only browser whose link clicks go through
 * Info::OpenWebLink. CInfoPageWindow is the shared frame of the two list windows. A subclass
 * constructor adds its own controls to m_pLayout, then calls AddBrowserAndButtons, which must run
 * before any SetPage because SetPage needs the browser it creates. SetPage stores the HTML so
 * browserClicked can export and open the same page. The welcome window keeps its check box state
 * in an ini file under the given folder.
 */
#include "info/InfoWindows.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShowEvent>
#include <QVBoxLayout>
#include <iostream>

#include "app/widgets/Common.h"
#include "app/widgets/Editors.h"
#include "info/InfoPages.h"
#include "info/Statistic.h"

namespace {

QString Tip(const char* context, const char* key) {
    return GUI::ToolTipHtml(QCoreApplication::translate(context, key));
}

// A read-only browser without context menus whose links go to Info::OpenWebLink.
QTextBrowser* MakeBrowser(QWidget* parent) {
    auto* browser = new QTextBrowser(parent);
    browser->setReadOnly(true);
    // With link opening off, the browser never navigates by itself. anchorClicked is the only
    // route, and it passes on only http and https links.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The lambda's context object is the browser, so the connection ends with it; the boolean
    // result is dropped.
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                     [](const QUrl& url) { Info::OpenWebLink(url); });
    return browser;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QString& tip, int width) {
    auto* button = new QPushButton(text, parent);
    // The given width at least; wider when the style's padding would clip the text.
    button->setFixedHeight(34);
    button->setMinimumWidth(width);
    button->setToolTip(tip);
    return button;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Statistics report

ZyrStatisticWindow::ZyrStatisticWindow(QWidget* parent, ZyrStatistic* statistic)
    : ZyrInfoDialog(parent), m_pStatistic(statistic) {
    const char* c = "ZyrStatisticWindow";
    setWindowTitle(QCoreApplication::translate(c, "Statistic Window Title"));
    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);
    m_pTextBrowser = MakeBrowser(this);
    // Fixed at 600x600 whatever the screen size, unlike the list windows, which take their size
    // from BrowserSize.
    m_pTextBrowser->setFixedSize(600, 600);
    layout->addWidget(m_pTextBrowser);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_pExitButton = MakeButton(this, QCoreApplication::translate(c, "Statistic Exit"),
                               Tip(c, "tooltip StatistikWindow verlassen"), 76);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pExitButton, &QPushButton::clicked, this, &ZyrStatisticWindow::exitClicked);
}

void ZyrStatisticWindow::showEvent(QShowEvent* event) {
    // Rebuilt on every show so the report is current; a null statistic shows an empty page.
    m_pTextBrowser->setHtml(m_pStatistic ? m_pStatistic->GetStatisticHtml() : QString());
    QDialog::showEvent(event);
}

void ZyrStatisticWindow::exitClicked() { close(); }
void ZyrStatisticWindow::done(int r) { QDialog::done(r); }

// ---------------------------------------------------------------------------------------------
// The list windows' frame

CInfoPageWindow::CInfoPageWindow(QWidget* parent, const QString& folder, const QString& fileName,
                                 const char* context)
    : ZyrInfoDialog(parent), m_strFolder(folder), m_strFileName(fileName), m_context(context) {
    // A trailing slash is added unless the folder is empty or already ends with one; for example,
    // "out" becomes "out/".
    if (!m_strFolder.isEmpty() && !m_strFolder.endsWith('/')) m_strFolder += '/';
    m_pLayout = new QVBoxLayout();
    m_pLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(m_pLayout);
}

void CInfoPageWindow::AddBrowserAndButtons(const char* browserTip, const char* closeTip) {
    // Sized once, at construction, from the screen as it is then; later screen changes do not
    // resize the browser.
    const QSize size = Info::BrowserSize(Info::ScreenSize().width(), Info::ScreenSize().height());
    m_pTextBrowser = MakeBrowser(this);
    m_pTextBrowser->setFixedSize(size);
    m_pLayout->addWidget(m_pTextBrowser);
    auto* row = new QHBoxLayout();
    m_pLayout->addLayout(row);
    m_pBrowserButton = MakeButton(this, QCoreApplication::translate(m_context, "im Browser öffnen"),
                                  Tip(m_context, browserTip), 126);
    row->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pCloseButton = MakeButton(this, QCoreApplication::translate(m_context, "Schließen"),
                                Tip(m_context, closeTip), 126);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &CInfoPageWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CInfoPageWindow::confirmClicked);
}

void CInfoPageWindow::SetPage(const QString& html) {
    // Kept beside the browser so that browserClicked exports exactly the HTML passed in, not the
    // browser's own HTML output.
    m_sHtml = html;
    m_pTextBrowser->setHtml(m_sHtml);
}

void CInfoPageWindow::browserClicked() {
    // A page that cannot be written is not opened; the old file stays as it was.
    if (!Info::ExportPage(ExportPath(), m_sHtml)) return;
    // The page is opened as a local file URL directly through the opener, so OpenWebLink's
    // http/https check does not apply; the opener's result is ignored.
    Info::UrlOpener().Open(QUrl::fromLocalFile(ExportPath()));
}

void CInfoPageWindow::confirmClicked() { close(); }
void CInfoPageWindow::done(int r) { QDialog::done(r); }

// ---------------------------------------------------------------------------------------------
// RAW camera list

ZyrRawformatWindow::ZyrRawformatWindow(QWidget* parent, const QString& folder)
    : CInfoPageWindow(parent, folder, QStringLiteral("rawformat.html"), "ZyrRawformatWindow") {
    const char* c = "ZyrRawformatWindow";
    setWindowTitle(QCoreApplication::translate(c, "Rawformat Window Title"));
    // The makers are derived from the same model list, so each index into m_slProducers matches
    // the filter index RawformatPage expects.
    m_slModels = Info::RawCameraModels();
    m_slProducers = Info::RawCameraMakers(m_slModels);

    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignCenter);
    m_pLayout->addLayout(row);
    m_pProducerLabel = new QLabel(QCoreApplication::translate(c, "Hersteller:"), this);
    row->addWidget(m_pProducerLabel);
    auto* combo = new GUI::CComboBox(this);
    m_pProducerComboBox = combo;
    combo->setFixedWidth(200);
    combo->setToolTip(Tip(c, "Tooltip Hersteller wählen"));
    // In the combo, index 0 is all makers, index 1 is the separator, and makers start at index 2;
    // UpdateHtml relies on this offset.
    combo->addItem(QCoreApplication::translate(c, "alle Hersteller"));
    combo->insertSeparator(1);
    for (const QString& maker : m_slProducers) combo->addItem(maker);
    combo->setMaxVisibleItems(30);
    row->addWidget(combo);
    // Connected after filling, so that filling builds no page.
    connect(combo, &QComboBox::currentIndexChanged, this, &ZyrRawformatWindow::producerSelected);

    AddBrowserAndButtons("Tooltip Rawformat im Browser öffnen", "Rawformat Window verlassen");
}

void ZyrRawformatWindow::UpdateHtml() {
    const int k = m_pProducerComboBox->currentIndex();
    // Index 0 or 1 gives -1 (all makers); for example, index 4 selects m_slProducers[2].
    SetPage(Info::RawformatPage(m_slModels, m_slProducers, k >= 2 ? k - 2 : -1));
}

void ZyrRawformatWindow::producerSelected(int) { UpdateHtml(); }

void ZyrRawformatWindow::showEvent(QShowEvent* event) {
    // Built on show rather than in the constructor, so the page follows the current combo choice.
    UpdateHtml();
    QDialog::showEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Shortcut list

ZyrShortcutWindow::ZyrShortcutWindow(QWidget* parent, const QString& folder)
    : CInfoPageWindow(parent, folder, QStringLiteral("shortcuts.html"), "ZyrShortcutWindow") {
    setWindowTitle(QCoreApplication::translate("ZyrShortcutWindow", "Shortcut Window Title"));
    AddBrowserAndButtons("Tooltip im Browser öffnen", "Shortcut Window verlassen");
}

// A null registry only clears the stored page that an export would write; the browser keeps what
// it showed.
void ZyrShortcutWindow::BuildShortcutList(const CShortcutRegistry* registry) {
    if (!registry) {
        m_sHtml.clear();
        return;
    }
    SetPage(Info::ShortcutPage(registry));
}

// ---------------------------------------------------------------------------------------------
// Welcome window

ZyrWelcomeWindow::ZyrWelcomeWindow(const QString& welcomeText, const QString& folder,
                                   QWidget* parent)
    : ZyrInfoDialog(parent) {
    const char* c = "ZyrWelcomeWindow";
    setWindowTitle(QCoreApplication::translate(c, "Willkommen"));
    // Passes the folder with a trailing slash unless it is empty or already ends with one, because
    // the ini path is built by plain concatenation.
    SetSettingsPath(folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/');
    auto* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(layout);
    m_sWelcomeText = welcomeText;
    m_pTextBrowser = MakeBrowser(this);
    // The welcome text is set once here; showEvent does not refresh it.
    m_pTextBrowser->setHtml(m_sWelcomeText);
    m_pTextBrowser->setFixedSize(640, 670);
    layout->addWidget(m_pTextBrowser);
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    m_pShowAlwaysCheckBox =
        new QCheckBox(QCoreApplication::translate(c, "Fenster immer anzeigen"), this);
    m_pShowAlwaysCheckBox->setToolTip(Tip(c, "tooltip Checkbox immer anzeigen"));
    row->addWidget(m_pShowAlwaysCheckBox);
    LoadShowAlways();
    // Connected after loading, so that loading writes nothing.
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &ZyrWelcomeWindow::showAlwaysClicked);
    m_pCloseButton = MakeButton(this, QCoreApplication::translate(c, "Schließen"),
                                Tip(c, "Welcome verlassen"), 76);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &ZyrWelcomeWindow::confirmClicked);
}

void ZyrWelcomeWindow::LoadShowAlways() {
    // Opened read-only on each call; nothing is cached between load and save.
    const QSettings settings(m_sSettingsPath + "welcome.ini", QSettings::IniFormat);
    if (settings.contains("ShowAlways")) {
        const bool on = settings.value("ShowAlways").toBool();
        // When the key exists, its value is echoed to standard output.
        std::cout << "WelcomeShowAlways " << (on ? 1 : 0) << std::endl;
        m_pShowAlwaysCheckBox->setChecked(on);
    } else {
        // A missing key, including a missing file, defaults to checked.
        m_pShowAlwaysCheckBox->setChecked(true);
    }
}

void ZyrWelcomeWindow::SaveShowAlways() {
    QSettings settings(m_sSettingsPath + "welcome.ini", QSettings::IniFormat);
    settings.setValue("ShowAlways", m_pShowAlwaysCheckBox->isChecked());
    // Written at once instead of waiting for the QSettings object to be destroyed.
    settings.sync();
}

void ZyrWelcomeWindow::ResetShowAlways() {
    // setChecked emits toggled but not clicked, so showAlwaysClicked does not fire here and the
    // save is made explicitly.
    m_pShowAlwaysCheckBox->setChecked(true);
    SaveShowAlways();
}

bool ZyrWelcomeWindow::IsShowAlwaysChecked() const { return m_pShowAlwaysCheckBox->isChecked(); }
// Saves on every user click, writing the box's state after the click.
void ZyrWelcomeWindow::showAlwaysClicked() { SaveShowAlways(); }
void ZyrWelcomeWindow::confirmClicked() { close(); }
void ZyrWelcomeWindow::done(int r) { QDialog::done(r); }
// Only forwards to QDialog; unlike the list windows, nothing is rebuilt on show.
void ZyrWelcomeWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
