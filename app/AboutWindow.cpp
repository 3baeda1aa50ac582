/*
 * Builds the about dialog on the info-dialog base: a top-centred column of three fixed-width
 * read-only text groups (version, credits, licences) and an OK button that closes the window. The
 * version group is filled last, from VersionText with the home-page address taken from the
 * main-window services, or an empty address when none are registered. Showing and finishing skip
 * the base class's help-area handling and go straight to QDialog.
 */
#include "app/AboutWindow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/MainWindowServices.h"
#include "app/WidgetIcons.h"
#include "app/widgets/Common.h"

namespace {

constexpr const char* kVersion = "V3.32.03498";

// Each group is a 680-pixel-wide box holding one browser of the given height; links in it open in
// the external browser and the context menu is turned off.
_QTextBrowser* AddGroup(QWidget* parent, QVBoxLayout* column, const QString& title,
                        int height) {
    auto* box = new QGroupBox(title, parent);
    box->setFixedWidth(680);
    auto* layout = new QVBoxLayout(box);
    auto* browser = new _QTextBrowser(box);
    browser->setFixedHeight(height);
    browser->setReadOnly(true);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->setOpenExternalLinks(true);
    layout->addWidget(browser);
    column->addWidget(box);
    return browser;
}

}  // namespace

QString ZyrAboutWindow::VersionText(const QString& homepageUrl) {
    QString about = tr("About Text");
    about.replace("CODE_HOMEPAGEURL", homepageUrl, Qt::CaseInsensitive);
    // The format takes five arguments; the third and fifth are empty, so the line reads name,
    // edition, "- ", the version and " - ", followed by the about text.
    return QString("<H4>%1 %2 -%3 %4%5 - ")
               .arg(QCoreApplication::translate("Program", "VERSION_NAME QUIETRA"),
                    QCoreApplication::translate("Program", "EDITION_NAME QUIETRA"), QString(),
                    QLatin1String(kVersion), QString()) +
           about;
}

ZyrAboutWindow::ZyrAboutWindow(QWidget* parent) : ZyrInfoDialog(parent) {
    setWindowIcon(ThemeIcon("About"));
    setWindowTitle(tr("Über Quietra"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    m_pVersion = AddGroup(this, column, tr("About Groupbox Version"), 110);
    _QTextBrowser* credits = AddGroup(this, column, tr("About Groupbox Credits"), 150);
    credits->setHtml(tr("About credits Liste"));
    _QTextBrowser* licences = AddGroup(this, column, tr("About Groupbox License"), 110);
    licences->setHtml(tr("About License Liste"));

    auto* row = new QHBoxLayout();
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(76, 34);
    m_pOkButton->setToolTip(GUI::ToolTipHtml(tr("About verlassen")));
    row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(row);

    IMainWindowServices* services = MainWindowServices();
    m_pVersion->setHtml(VersionText(services ? services->HomepageUrl() : QString()));
    connect(m_pOkButton, &QPushButton::clicked, this, &ZyrAboutWindow::confirmClicked);
}

void ZyrAboutWindow::confirmClicked() { close(); }

// Without a help area the about window ends like a plain dialog.
void ZyrAboutWindow::done(int result) { QDialog::done(result); }

// Calling QDialog directly skips the base class's syncing with the information toggle and its
// centring on the main window.
void ZyrAboutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
