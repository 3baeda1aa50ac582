// The frames every window is built from: the dialog base with an optional help area that
// mirrors the information dock, the dock base with a fixed width and a scrolling content area,
// the yes/no message box, the one-line input dialog and the text browser without context menus.
#pragma once

#include <QDialog>
#include <QDockWidget>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QVBoxLayout>
#include <QTextBrowser>

class QHBoxLayout;
class QVBoxLayout;
class QPushButton;
class QScrollArea;

class _QTextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit _QTextBrowser(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class ZyrInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit ZyrInfoDialog(QWidget* parent = nullptr);

    // Appends the separator and the side layout (info button above the help text) to the main
    // layout; a derived dialog calls it after it has filled the main layout.
    void CreateInfoButton();
    // Adjusts the size to the contents; with centre, moves the dialog's frame centre onto the
    // main window's centre.
    void AdjustAndCentre(bool centre);

    QHBoxLayout* MainLayout() const { return m_pMainLayout; }
    QPushButton* InfoButton() const { return m_pInfoButton; }
    _QTextBrowser* HelpText() const { return m_pHelpText; }

signals:
    void showInfo(bool bShow);

public slots:
    void done(int result) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

    QHBoxLayout* m_pMainLayout = nullptr;
    QVBoxLayout* m_pSideLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pHelpText = nullptr;
};

class ZyrDockWidget : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kDockWidth = 282;
    static constexpr int kContentWidth = kDockWidth - 10;

    ZyrDockWidget(const QString& title, QWidget* parent = nullptr,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZyrDockWidget() override;

    // On: the title becomes ">> title <<" and the information dock shows this dock's help text.
    void SetHighlighted(bool on);
    // The dock's translated help text (HTML).
    virtual QString GetDockInfoText() = 0;

    const QString& Title() const { return m_strTitle; }
    QWidget* ContentWidget() const { return m_pContentWidget; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    QVBoxLayout* ContentLayout() const { return m_pContentLayout; }
    QVBoxLayout* InnerLayout() const { return m_pInnerLayout; }

protected:
    QString m_strTitle;
    QWidget* m_pContentWidget = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QPointer<QVBoxLayout> m_pInnerLayout;  // placed by a derived dock, or deleted with the dock
};

class ZyrMessageBox : public QMessageBox {
    Q_OBJECT
public:
    ZyrMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, const QString& yesText, const QString& noText);
    ~ZyrMessageBox() override;

    void SetYesDefault();
    bool IsYesClicked() const;

    QPushButton* YesButton() const { return m_pYesButton; }
    QPushButton* NoButton() const { return m_pNoButton; }

private:
    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

class ZyrInputDialog : public QInputDialog {
    Q_OBJECT
public:
    ZyrInputDialog(QWidget* parent, const QString& title, const QString& label,
                   const QString& text, const QString& okText, const QString& cancelText);
};
