/*
 * Shows the window's prompts as QMessageBox boxes and Qt file dialogs parented to the window. Ask
 * wraps AskStyled with a plain button style sheet. AskStyled builds the box, adds one button per
 * non-empty text, gives the cancel and suggested buttons their colours, and widens each button to
 * fit its text. It then runs the box modally and maps the clicked button back to its index in the
 * given list. Tell is Ask with a single translated "Ok" button, and the file methods pass straight
 * through to QFileDialog's static functions.
 */
#include "mainwindow/Prompts.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/Style.h"

namespace {

// eInformation and any value not listed both fall through to the information icon.
QMessageBox::Icon BoxIcon(IPrompts::EIcon icon) {
    switch (icon) {
        case IPrompts::eWarning: return QMessageBox::Warning;
        case IPrompts::eQuestion: return QMessageBox::Question;
        case IPrompts::eCritical: return QMessageBox::Critical;
        default: return QMessageBox::Information;
    }
}

const char* kButtonStyle = "QPushButton{min-width:50px; min-height: 20px}";

}  // namespace

int CWidgetPrompts::Ask(EIcon icon, const QString& title, const QString& text,
                        const QStringList& buttons, int defaultButton) {
    SBoxStyle plain;
    plain.styleSheet = QString::fromLatin1(kButtonStyle);
    return AskStyled(icon, title, text, buttons, defaultButton, plain);
}

int CWidgetPrompts::AskStyled(EIcon icon, const QString& title, const QString& text,
                              const QStringList& buttons, int defaultButton, const SBoxStyle& style) {
    // With headlineAsText the window title stays empty, the title becomes the box's main text and
    // the text moves to the informative text (set just below); otherwise title and text keep their
    // usual places.
    QMessageBox box(BoxIcon(icon), style.headlineAsText ? QString() : title, style.headlineAsText ? title : text,
                    QMessageBox::NoButton, style.withoutParent ? nullptr : m_parent);
    if (style.headlineAsText) box.setInformativeText(text);
    box.setStyleSheet(style.styleSheet);
    std::vector<QPushButton*> made;
    for (int i = 0; i < buttons.size(); ++i) {
        const QString& b = buttons[i];
        // Only the button at cancelButton gets the reject role and the red style; every other
        // button gets the action role, and greenButton is styled only when it is not also the
        // cancel button.
        const bool cancel = i == style.cancelButton;
        QPushButton* button =
            b.isEmpty() ? nullptr : box.addButton(b, cancel ? QMessageBox::RejectRole : QMessageBox::ActionRole);
        if (button && i < style.buttonStyleSheets.size() && !style.buttonStyleSheets[i].isEmpty())
            button->setStyleSheet(style.buttonStyleSheets[i]);
        if (button && cancel) ActiveStyle().SetRedButtonStyle(button);
        else if (button && i == style.greenButton) ActiveStyle().SetGreenButtonStyle(button);
        // Room for the whole text: long answers (the stacking wizard's) are not cut; a wider
        // minimum from the style sheets (applied by the polish) stays.
        if (button) {
            button->ensurePolished();
            // The new minimum is the text's advance plus 24 px, but never below the minimum the
            // polish already set: a 100 px text gets 124 px, unless the style sheet asked for 150
            // px.
            button->setMinimumWidth(
                std::max(button->minimumWidth(), button->fontMetrics().horizontalAdvance(b) + 24));
        }
        made.push_back(button);
    }
    // The default is set only when the index is in range and a button was actually made for it.
    if (defaultButton >= 0 && defaultButton < int(made.size()) && made[defaultButton])
        box.setDefaultButton(made[defaultButton]);
    box.exec();
    // The index of the clicked button is returned; closing the box without a button, or clicking
    // none of these, answers -1.
    for (size_t i = 0; i < made.size(); ++i)
        if (made[i] && box.clickedButton() == made[i]) return int(i);
    return -1;
}

void CWidgetPrompts::Tell(EIcon icon, const QString& title, const QString& text) {
    Ask(icon, title, text, {QCoreApplication::translate("ZyrMainWindow", "Ok")}, 0);
}

QString CWidgetPrompts::OpenFile(const QString& title, const QString& folder,
                                 const QString& filter, QString* selectedFilter) {
    return QFileDialog::getOpenFileName(m_parent, title, folder, filter, selectedFilter);
}

QStringList CWidgetPrompts::OpenFiles(const QString& title, const QString& folder,
                                      const QString& filter, QString* selectedFilter) {
    return QFileDialog::getOpenFileNames(m_parent, title, folder, filter, selectedFilter);
}

QString CWidgetPrompts::SaveFile(const QString& title, const QString& folder,
                                 const QString& filter, QString* selectedFilter) {
    return QFileDialog::getSaveFileName(m_parent, title, folder, filter, selectedFilter);
}
