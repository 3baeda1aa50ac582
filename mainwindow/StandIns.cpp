#include "mainwindow/StandIns.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>

CStandInDock::CStandInDock(const QString& title, QWidget* parent) : QDockWidget(title, parent) {
    auto* label = new QLabel(title, this);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    setWidget(label);
}

void CStandInDock::Open() {
    Record(QStringLiteral("show"));
    show();
}

CStandInDialog::CStandInDialog(QWidget* parent) : QDialog(parent) {}

CInfoDock::CInfoDock(const QString& title, QWidget* parent)
    : QDockWidget(title, parent), m_browser(new QTextBrowser(this)) {
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(false);
    setWidget(m_browser);
}

void CInfoDock::SetInfoText(const QString& html) { m_browser->setHtml(html); }
QString CInfoDock::InfoText() const { return m_browser->toHtml(); }

void CInfoDock::SetStartPageMode(bool on) {
    const Qt::ScrollBarPolicy policy = on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    m_browser->setHorizontalScrollBarPolicy(policy);
    m_browser->setVerticalScrollBarPolicy(policy);
    m_browser->setFrameShape(on ? QFrame::NoFrame : QFrame::StyledPanel);
}

IStandInWindow* CWindowFactory::CreateDock(const QString& title, const QString& objectName,
                                           QWidget* parent) {
    auto* dock = new CStandInDock(title, parent);
    dock->setObjectName(objectName);
    dock->hide();
    return dock;
}

IStandInWindow* CWindowFactory::CreateDialog(const QString& objectName, QWidget* parent) {
    auto* dialog = new CStandInDialog(parent);
    if (!objectName.isEmpty()) dialog->setObjectName(objectName);
    dialog->hide();
    return dialog;
}
