// Every box and file dialog of the main window goes through one prompts service, so the
// window's decisions can be driven by a script in tests. Texts arrive translated.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class IPrompts {
public:
    enum EIcon { eInformation, eWarning, eQuestion, eCritical };
    virtual ~IPrompts() = default;
    // A box with up to three buttons (texts; empty ones are left out). Answers the index of the
    // clicked button, or -1 when the box was closed without one.
    virtual int Ask(EIcon icon, const QString& title, const QString& text,
                    const QStringList& buttons, int defaultButton) = 0;
    // A box with one "Ok" button.
    virtual void Tell(EIcon icon, const QString& title, const QString& text) = 0;
    // How a box with its own look is shown: its style sheet (placeholders already replaced), the
    // button that cancels (reject role, red button style; -1: none) and whether it has no parent.
    struct SBoxStyle {
        QString styleSheet;
        int cancelButton = -1;
        bool withoutParent = false;
        // The suggested answer in the green button style (-1: none); buttons' own style sheets
        // by index (empty or missing: none); with headlineAsText the title is shown as the box's
        // text (its window title left empty) and the text as the informative text below it.
        int greenButton = -1;
        QStringList buttonStyleSheets;
        bool headlineAsText = false;
    };
    // Ask with that look; services that draw no boxes answer as Ask does.
    virtual int AskStyled(EIcon icon, const QString& title, const QString& text, const QStringList& buttons,
                          int defaultButton, const SBoxStyle& style) {
        return Ask(icon, title, text, buttons, defaultButton);
    }
    // File dialogs: the chosen file(s), empty when cancelled. selectedFilter is read and
    // written (the filter entry chosen when the dialog closed).
    virtual QString OpenFile(const QString& title, const QString& folder, const QString& filter,
                             QString* selectedFilter) = 0;
    virtual QStringList OpenFiles(const QString& title, const QString& folder,
                                  const QString& filter, QString* selectedFilter) = 0;
    virtual QString SaveFile(const QString& title, const QString& folder, const QString& filter,
                             QString* selectedFilter) = 0;
};

// The real boxes (ZyrMessageBox style) and Qt's file dialogs, parented to the window.
class CWidgetPrompts : public IPrompts {
public:
    explicit CWidgetPrompts(QWidget* parent) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }
    int Ask(EIcon icon, const QString& title, const QString& text, const QStringList& buttons,
            int defaultButton) override;
    void Tell(EIcon icon, const QString& title, const QString& text) override;
    int AskStyled(EIcon icon, const QString& title, const QString& text, const QStringList& buttons,
                  int defaultButton, const SBoxStyle& style) override;
    QString OpenFile(const QString& title, const QString& folder, const QString& filter,
                     QString* selectedFilter) override;
    QStringList OpenFiles(const QString& title, const QString& folder, const QString& filter,
                          QString* selectedFilter) override;
    QString SaveFile(const QString& title, const QString& folder, const QString& filter,
                     QString* selectedFilter) override;

private:
    QWidget* m_parent;
};
