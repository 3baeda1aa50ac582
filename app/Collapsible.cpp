/*
 * Implements a group box whose header row, an arrow icon and a bold title, toggles the section.
 * Widgets and layouts are listed through AddWidget, RegisterWidget, AddLayout and AddSpacer;
 * SetOpened shows or hides the listed widgets, swaps the listed layouts' margins between their
 * saved values and zero, shrinks the bottom margin when closed and emits collapse. The arrow name
 * follows the open and changed flags. Turning collapsibility off forces the section open and
 * remembers its state for when it is turned back on.
 */
#include "app/Collapsible.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/Style.h"
#include "app/WidgetIcons.h"

namespace {

constexpr int kSide = 11, kTop = 2, kBottomOpen = 11, kBottomClosed = 2;

// The hover colour placeholder gets a different suffix for collapsible and fixed sections; the
// active style fills in the actual values.
QString TitleStyle(bool collapsible) {
    return ActiveStyle().ReplaceStylePlaceholders(
        QString("QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover "
                "{ color: #STYLE_TEXTCOLOR%1; }")
            .arg(collapsible ? "-4" : "-1"));
}

}  // namespace

void ZyrCollapsibleHeader::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // A press of any mouse button on the header toggles the section.
    emit clicked();
}

ZyrCollapsible::ZyrCollapsible(QWidget* parent) : QGroupBox(parent) {
    m_pMainLayout = new QVBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(kSide, kTop, kSide, kBottomOpen);

    m_pHeader = new ZyrCollapsibleHeader(this);
    auto* row = new QHBoxLayout(m_pHeader);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addWidget(m_pHeader);
    connect(m_pHeader, &ZyrCollapsibleHeader::clicked, this, &ZyrCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_pArrowLabel);
    // The arrow label must exist before UpdateArrow, which sets its pixmap.
    UpdateArrow();

    m_pTitleLabel = new QLabel(m_pHeader);
    m_pTitleLabel->setFixedWidth(200);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTitleLabel->setStyleSheet(TitleStyle(true));
    row->addWidget(m_pTitleLabel);
}

void ZyrCollapsible::SetTitle(const QString& text) { m_pTitleLabel->setText(text); }

void ZyrCollapsible::MoveToolTipToTitle() {
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void ZyrCollapsible::AddWidget(QWidget* widget, bool addToLayout, bool hideWhenClosed) {
    if (!widget) return;
    if (addToLayout) m_pMainLayout->addWidget(widget);
    // A widget can be toggled without being placed here, for example when it sits in a layout
    // added on its own.
    if (hideWhenClosed) m_Widgets.append(widget);
}

void ZyrCollapsible::RegisterWidget(QWidget* widget) {
    if (widget) m_Widgets.append(widget);
}

void ZyrCollapsible::AddLayout(QLayout* layout, bool hideWhenClosed) {
    if (!layout) return;
    m_pMainLayout->addLayout(layout);
    if (hideWhenClosed) {
        m_Layouts.append(layout);
        // The margins saved here are restored on opening; m_Layouts and m_Margins stay
        // index-aligned because entries are only ever appended.
        m_Margins.append(layout->contentsMargins());
    }
}

QWidget* ZyrCollapsible::AddSpacer(int height, bool addToLayout, bool hideWhenClosed) {
    auto* spacer = new QWidget(this);
    spacer->setFixedHeight(height);
    spacer->setStyleSheet(ActiveStyle().ReplaceStylePlaceholders("background: transparent;"));
    AddWidget(spacer, addToLayout, hideWhenClosed);
    return spacer;
}

void ZyrCollapsible::SetOpened(bool open) {
    // While not collapsible every call is ignored, so SetCollapsible opens the section before it
    // clears the flag.
    if (!m_bCollapsible) return;
    for (const QPointer<QWidget>& widget : m_Widgets)
        if (widget) widget->setVisible(open);
    for (qsizetype i = 0; i < m_Layouts.size(); ++i)
        if (m_Layouts[i]) m_Layouts[i]->setContentsMargins(open ? m_Margins[i] : QMargins(0, 0, 0, 0));
    m_bOpened = open;
    UpdateArrow();
    m_pMainLayout->setContentsMargins(kSide, kTop, kSide, open ? kBottomOpen : kBottomClosed);
    // Emitted on every call that passes the check, even when the open state did not change.
    emit collapse();
}

void ZyrCollapsible::collapseClicked() {
    if (m_bCollapsible) SetOpened(!m_bOpened);
}

void ZyrCollapsible::SetChanged(bool changed) {
    if (changed == m_bChanged) return;
    m_bChanged = changed;
    UpdateArrow();
}

void ZyrCollapsible::SetCollapsible(bool on) {
    if (on == m_bCollapsible) return;
    if (!on) {
        m_bRememberedOpen = m_bOpened;
        SetOpened(true);
        m_bCollapsible = false;
        m_pArrowLabel->hide();
    } else {
        m_bCollapsible = true;
        // The flag is set first, or SetOpened would ignore the call. Example: a closed section
        // made non-collapsible opens, and made collapsible again it closes.
        SetOpened(m_bRememberedOpen);
        m_pArrowLabel->show();
    }
    m_pTitleLabel->setStyleSheet(TitleStyle(on));
}

void ZyrCollapsible::UpdateArrow() {
    // For example, an open section with changes shows "CollapsableArrowUp_Changed".
    m_strArrow = QString(m_bOpened ? "CollapsableArrowUp" : "CollapsableArrowDown") +
                 (m_bChanged ? "_Changed" : "");
    m_pArrowLabel->setPixmap(ThemeIcon(m_strArrow).pixmap(16, 16));
}
