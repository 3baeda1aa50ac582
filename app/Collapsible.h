// The collapsible section of the docks and panels: a clickable header with an arrow and a bold
// title; a click hides or shows the section's listed widgets and zeroes or restores the
// margins of its listed layouts.
#pragma once

#include <QGroupBox>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QVarLengthArray>

class QLabel;
class QLayout;
class QHBoxLayout;
class QVBoxLayout;

class ZyrCollapsibleHeader : public QWidget {
    Q_OBJECT
public:
    explicit ZyrCollapsibleHeader(QWidget* parent = nullptr) : QWidget(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class ZyrCollapsible : public QGroupBox {
    Q_OBJECT
public:
    explicit ZyrCollapsible(QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    void MoveToolTipToTitle();
    bool IsOpened() const { return m_bOpened; }
    bool IsChanged() const { return m_bChanged; }
    bool IsCollapsible() const { return m_bCollapsible; }
    void AddWidget(QWidget* widget, bool addToLayout, bool hideWhenClosed);
    void RegisterWidget(QWidget* widget);
    void AddLayout(QLayout* layout, bool hideWhenClosed);
    QWidget* AddSpacer(int height, bool addToLayout, bool hideWhenClosed);
    void SetOpened(bool open);
    void SetChanged(bool changed);
    void SetCollapsible(bool on);

    // The theme name of the arrow currently shown.
    const QString& ArrowName() const { return m_strArrow; }
    QVBoxLayout* MainLayout() const { return m_pMainLayout; }
    ZyrCollapsibleHeader* Header() const { return m_pHeader; }
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    QLabel* ArrowLabel() const { return m_pArrowLabel; }

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void UpdateArrow();
    void UpdateTitleStyle();

    QVBoxLayout* m_pMainLayout = nullptr;
    ZyrCollapsibleHeader* m_pHeader = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pArrowLabel = nullptr;
    bool m_bOpened = true;
    bool m_bChanged = false;
    bool m_bCollapsible = true;
    bool m_bRememberedOpen = true;
    QString m_strArrow;
    // Guarded: a listed widget or layout that its owner deletes drops out of the toggling.
    QVarLengthArray<QPointer<QWidget>, 256> m_Widgets;
    QVarLengthArray<QPointer<QLayout>, 256> m_Layouts;
    QVarLengthArray<QMargins, 256> m_Margins;
};
