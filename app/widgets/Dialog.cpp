/*
 * CDialog::Show runs the dialog modally and sorts the outcome into accepted, rejected or closed by
 * the program, the last flagged by CloseControlled before it rejects. SecurityQuery asks a yes/no
 * question in a ZyrMessageBox unless it is disabled or the progress options suppress it, and
 * counts a skipped query as yes. Information shows a one-button message when asked to.
 */
#include "app/widgets/Dialog.h"

#include "app/DialogBases.h"
#include "app/Progress.h"
#include "app/widgets/Common.h"

namespace GUI {

CDialog::CDialog(QWidget* parent) : QDialog(parent, Qt::WindowFlags()) {}

const char* CDialog::ReturnValueName(EReturnValue value) {
    switch (value) {
        case eACCEPTED: return "eACCEPTED";
        case eREJECTED: return "eREJECTED";
        default: return "eCONTROLLED_CLOSED";
    }
}

CDialog::EReturnValue CDialog::Show() {
    // Cleared on each call, so a controlled close from an earlier run does not mark this one.
    m_bControlledClose = false;
    const int r = exec();
    EReturnValue result = eCONTROLLED_CLOSED;
    if (!m_bControlledClose) {
        // A controlled close, or any other exec code, gives eCONTROLLED_CLOSED.
        if (r == QDialog::Rejected) result = eREJECTED;
        else if (r == QDialog::Accepted) result = eACCEPTED;
    }
    Trace(QString("GUI::CDialog::Show() -> Return value: %1").arg(ReturnValueName(result)));
    return result;
}

void CDialog::CloseControlled() {
    // A hidden dialog is left alone and the flag stays unset.
    if (!isVisible()) return;
    m_bControlledClose = true;
    reject();
    Trace("GUI::CDialog::CloseControlled() -> Window closed.");
}

bool SecurityQuery(QWidget* parent, const QString& title, const QString& text,
                   const QString& yesText, const QString& noText, bool enabled,
                   bool suppressible) {
    // A disabled query counts as yes without asking.
    if (!enabled) return true;
    const IProgressOptions* options = ProgressOptions();
    // With no progress options available, queries are always shown.
    const bool shown = !options || options->SecurityQueriesShown();
    // A query that may not be suppressed is asked even when the options hide security queries;
    // otherwise a suppressed one counts as yes.
    if (shown || !suppressible) {
        ZyrMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
        box.exec();
        return box.IsYesClicked();
    }
    Trace("GUI::SecurityQuery() -> Security query suppressed.");
    return true;
}

void Information(QWidget* parent, const QString& title, const QString& text,
                 const QString& buttonText, bool show) {
    if (!show) return;
    // The empty string goes where SecurityQuery passes its yes text, so the box gets only the one
    // button text.
    ZyrMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.exec();
}

}  // namespace GUI
