// The docks and dialogs of later steps, until they are built: each is a stand-in with the
// object name, title and parent the finished window will have, and it records every call the
// main window makes on it, so the window's wiring can be checked before the window exists. All
// of them are made by one factory; the finished windows replace the factory's products one by
// one behind the same IStandInWindow calls.
#pragma once

#include <QDialog>
#include <QDockWidget>
#include <QString>
#include <QStringList>

class QTextBrowser;

// What the main window does with a dock or dialog that is not built yet.
class IStandInWindow {
public:
    virtual ~IStandInWindow() = default;
    virtual QWidget* Widget() = 0;
    // Opens the window (a dialog runs modally in the finished program; the stand-in only
    // records the call and shows nothing).
    virtual void Open() = 0;
    virtual void Record(const QString& call) = 0;
    virtual const QStringList& Calls() const = 0;
};

class CStandInDock : public QDockWidget, public IStandInWindow {
    Q_OBJECT
public:
    CStandInDock(const QString& title, QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override;
    void Record(const QString& call) override { m_calls << call; }
    const QStringList& Calls() const override { return m_calls; }

signals:
    void closeClicked();

private:
    QStringList m_calls;
};

class CStandInDialog : public QDialog, public IStandInWindow {
    Q_OBJECT
public:
    explicit CStandInDialog(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override { Record(QStringLiteral("exec")); }
    void Record(const QString& call) override { m_calls << call; }
    const QStringList& Calls() const override { return m_calls; }

private:
    QStringList m_calls;
};

// The information dock: a working dock with an HTML text view (the start page and the help
// texts are shown in it).
class CInfoDock : public QDockWidget {
    Q_OBJECT
public:
    CInfoDock(const QString& title, QWidget* parent);
    void SetInfoText(const QString& html);
    QString InfoText() const;
    // Start-page mode: the text view fills the dock without scroll bars.
    void SetStartPageMode(bool on);
    QTextBrowser* Browser() const { return m_browser; }

signals:
    void closeClicked();

private:
    QTextBrowser* m_browser;
};

class CWindowFactory {
public:
    virtual ~CWindowFactory() = default;
    // A dock: translated title, the main window as parent, the object name, hidden.
    virtual IStandInWindow* CreateDock(const QString& title, const QString& objectName,
                                       QWidget* parent);
    // A dialog: the main window as parent, the object name (may be empty), hidden.
    virtual IStandInWindow* CreateDialog(const QString& objectName, QWidget* parent);
};
