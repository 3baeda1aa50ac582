// The dialog base whose Show tells a controlled close from an accept or a reject, the
// confirmation question and the one-button information box.
#pragma once

#include <QDialog>
#include <QString>

namespace GUI {

class CDialog : public QDialog {
    Q_OBJECT
public:
    enum EReturnValue { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget* parent = nullptr);

    // Runs the dialog modally.
    EReturnValue Show();
    // Closes a visible dialog so that Show returns eCONTROLLED_CLOSED.
    void CloseControlled();
    bool IsControlledClose() const { return m_bControlledClose; }

    static const char* ReturnValueName(EReturnValue value);

protected:
    bool m_bControlledClose = false;
};

// Whether the operation may go on: asks unless the options switch suppresses a suppressible
// question (then yes); enabled false answers yes at once.
bool SecurityQuery(QWidget* parent, const QString& title, const QString& text,
                   const QString& yesText, const QString& noText, bool enabled = true,
                   bool suppressible = true);
void Information(QWidget* parent, const QString& title, const QString& text,
                 const QString& buttonText, bool show = true);

}  // namespace GUI
