/*
 * Shows one picture's metadata as HTML tables in collapsible sections and offers a button that
 * opens the master's GPS position as a map link. The metadata arrives either at once, through
 * SetExposure or an exposure that has it already, or from a thread-pool read that RequestExposure
 * hands back to the GUI thread. Each request raises m_request, so a late read for an older request
 * is dropped. SetMetadata fills the sections by group number, and resizeContent fixes their
 * heights.
 */
#include "views/ExifDock.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QThreadPool>
#include <QVBoxLayout>
#include <memory>
#include <cstdio>

#include "app/Collapsible.h"
#include "app/widgets/Common.h"
#include "engine/core/EngineState.h"
#include "model/Exposure.h"
#include "views/ViewMath.h"

// Copies the latitude and longitude references and their decimal values from the exposure.
SGpsPosition SGpsPosition::Of(const CExposure& exposure) {
    return {exposure.m_sGpsLatitudeRef, exposure.m_sGpsLongitudeRef,
            exposure.GetGpsLatitudeDecimal(), exposure.GetGpsLongitudeDecimal()};
}

ZyrExifDockwidget::ZyrExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : ZyrDockWidget(title, parent, flags),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }),
      m_strMapBase(QString::fromLatin1(ViewMath::kDefaultMapBaseAddress)) {
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(282, 282);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int k = 0; k < kSections; ++k) {
        auto* section = new ZyrCollapsible(this);
        m_pContentLayout->addWidget(section);
        section->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        section->TitleLabel()->setTextFormat(Qt::PlainText);  // a maker's name is no markup
        auto* browser = new QTextBrowser(this);
        section->AddWidget(browser, true, true);
        browser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        // The first two sections start open; since this runs before the collapse signal is
        // connected, no resize is triggered.
        section->SetOpened(k < 2);
        connect(section, &ZyrCollapsible::collapse, this, &ZyrExifDockwidget::resizeContent);
        m_sections[size_t(k)] = section;
        m_browsers[size_t(k)] = browser;
    }
    auto* spacer = new QLabel(m_pContentWidget);
    spacer->setFixedHeight(10);
    m_pContentLayout->addWidget(spacer);
    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), m_pContentWidget);
    m_pGpsButton->setToolTip(GUI::ToolTipHtml(tr("tooltip GPS auf Google Maps öffnen")));
    m_pGpsButton->setFixedHeight(30);
    m_pContentLayout->addWidget(m_pGpsButton);
    connect(m_pGpsButton, &QPushButton::clicked, this, &ZyrExifDockwidget::gpsButtonClicked);
    ApplyDefaultOpenStates();
}

void ZyrExifDockwidget::ApplyDefaultOpenStates() {
    for (int k = 0; k < kSections; ++k) {
        // Blocks the collapse signal, so resetting does not run resizeContent once per section.
        const QSignalBlocker block(m_sections[size_t(k)]);
        m_sections[size_t(k)]->SetOpened(k < 2);
    }
}

void ZyrExifDockwidget::ResetSections() { ApplyDefaultOpenStates(); }

void ZyrExifDockwidget::Reset() {
    // Raising the request number makes any read still under way be discarded when it arrives.
    ++m_request;
    m_readPending = false;
    ResetSections();
}

void ZyrExifDockwidget::SetExposure(CExposure* exposure) {
    if (!exposure) return;
    ++m_request;
    m_readPending = false;
    // Reads the metadata in the calling thread, then shows it.
    const auto [titles, tables] = exposure->GetMetadata();
    SetMetadata(exposure->GetFileName(), titles, tables);
}

void ZyrExifDockwidget::RequestExposure(CExposure* exposure, ReadArrived arrived) {
    if (!exposure) return;
    const quint64 request = ++m_request;
    if (exposure->m_bMetadataLoaded) {
        m_readPending = false;
        SetMetadata(exposure->GetFileName(), exposure->m_MetadataTitles, exposure->m_MetadataTables);
        return;
    }
    // The file is read into an exposure of the worker's own; the picture itself is not touched
    // there (the GUI thread may read or replace it meanwhile).
    m_readPending = true;
    const QString path = exposure->GetFilePath();
    const QString name = exposure->GetFileName();
    // Shows the file name with empty tables at once, so the previous picture's data is not left
    // under the new title.
    SetMetadata(name, {}, {});  // the picture shown before is no longer the one asked for
    // The guarded pointer turns null if the dock is destroyed before the read ends.
    QPointer<ZyrExifDockwidget> self(this);
    QThreadPool::globalInstance()->start([self, request, path, name, arrived = std::move(arrived)] {
        auto read = std::make_shared<CExposure>();
        read->SetFilePath(path);
        read->GetMetadata();
        // The queued call on the application object runs the delivery in the GUI thread's event
        // loop.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, request, path, name, arrived, read] {
                if (!self || request != self->m_request) return;  // a newer request won
                self->m_readPending = false;
                self->SetMetadata(name, read->m_MetadataTitles, read->m_MetadataTables);
                // The caller receives the worker's exposure with the metadata it read.
                if (arrived) arrived(path, *read);
            },
            Qt::QueuedConnection);
    });
}

void ZyrExifDockwidget::SetMetadata(const QString& fileName, const std::map<int, QString>& titles,
                                    const std::map<int, QString>& tables) {
    setWindowTitle(m_strTitle + QStringLiteral(": ") + fileName);
    m_titles = titles;
    m_tables = tables;
    m_bHasMetadata = true;
    // Group numbers 1 to kSections map to sections 0 to kSections - 1; keys outside that range are
    // ignored.
    for (int group = 1; group <= kSections; ++group) {
        ZyrCollapsible* section = m_sections[size_t(group - 1)];
        const auto title = m_titles.find(group);
        // A group without a title hides its section; a group with a title but no table shows an
        // empty browser.
        if (title == m_titles.end()) {
            section->hide();
            continue;
        }
        section->SetTitle(title->second);
        const auto table = m_tables.find(group);
        m_browsers[size_t(group - 1)]->setHtml(table != m_tables.end() ? table->second : QString());
        section->show();
    }
    resizeContent();
}

void ZyrExifDockwidget::resizeContent() {
    // Until metadata has been set once, sizing is skipped.
    if (!m_bHasMetadata) return;
    int total = 0;
    for (int k = 0; k < kSections; ++k) {
        ZyrCollapsible* section = m_sections[size_t(k)];
        if (section->isHidden()) continue;
        const auto table = m_tables.find(k + 1);
        const int rows = table != m_tables.end() ? ViewMath::CountTableRows(table->second) : 0;
        // The height comes from the section's open state and the table's row count.
        const int height = ViewMath::ExifSectionHeight(section->IsOpened(), rows);
        section->setFixedHeight(height);
        section->setFixedWidth(580);
        total += height;
    }
    m_pContentWidget->setFixedWidth(m_sections[0]->width() + 20);
    m_pContentWidget->setFixedHeight(total + 50);
    setMaximumWidth(m_pContentWidget->width() + 20);
}

void ZyrExifDockwidget::showEvent(QShowEvent* event) {
    const std::optional<SGpsPosition> gps = m_masterGps ? m_masterGps() : std::nullopt;
    // The button appears only when the master function gives a position with a non-empty latitude.
    m_pGpsButton->setVisible(gps && !gps->latitude.isEmpty());
    ZyrDockWidget::showEvent(event);
    resizeContent();
    if (isVisible()) {
        // Floating, the dock may widen up to its content; docked, it is held at 282 pixels.
        if (isFloating()) {
            setMinimumWidth(282);
            setMaximumWidth(m_pContentWidget->width() + 20);
        } else {
            setFixedWidth(282);
        }
    }
}

QString ZyrExifDockwidget::GpsLink() const {
    const std::optional<SGpsPosition> gps = m_masterGps ? m_masterGps() : std::nullopt;
    // Without a master function or a position, the link is empty.
    if (!gps) return QString();
    return ViewMath::GpsMapLink(m_strMapBase, gps->latitudeRef, gps->latitude, gps->longitudeRef,
                                gps->longitude);
}

void ZyrExifDockwidget::gpsButtonClicked() {
    // Without a series, a master or a readable position there is nothing to open.
    const QString link = GpsLink();
    if (link.isEmpty()) return;
    // The opener can be empty, so nothing is opened then; the link is still logged when log output
    // is on.
    if (m_openUrl) m_openUrl(QUrl(link));
    if (MP_UI_GetLogOutput()) std::printf("OpenURL: %s\n", link.toUtf8().constData());
}

void ZyrExifDockwidget::closeEvent(QCloseEvent* event) {
    emit closeClicked();
    ZyrDockWidget::closeEvent(event);
}
