// The information dock: a read-only HTML view for the help and hint texts of every window.
// The main window makes two: the dock proper and the start page (no title bar, start mode:
// scroll bars hidden, the view centred on the middle of the text). Size-constrained, it keeps a
// side dock 282 pixels wide and a top or bottom dock 188 pixels high.
#pragma once

#include "app/DialogBases.h"

class ZyrInfoDockWidget : public ZyrDockWidget {
    Q_OBJECT
public:
    ZyrInfoDockWidget(const QString& title, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

    void SetInfoText(const QString& text);
    QString GetInfoText() const;
    void SetSizeConstrained(bool on);
    void SetStartMode(bool on) { m_bStartMode = on; }
    // The main window's name for the start mode.
    void SetStartPageMode(bool on) { SetStartMode(on); }
    bool IsStartMode() const { return m_bStartMode; }
    bool IsSizeConstrained() const { return m_bSizeConstrained; }
    QSize sizeHint() const override { return QSize(1, 1); }
    QString GetDockInfoText() override { return QString(); }
    QTextBrowser* Browser() const { return m_pBrowser; }

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CentreAndHideScrollBars();
    void ApplySizeRules();

    QTextBrowser* m_pBrowser = nullptr;
    bool m_bSizeConstrained = false;
    bool m_bStartMode = false;
};
