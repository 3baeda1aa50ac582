// Two small areas of the post-processing dock: the export buttons that send the result back to
// the application that handed the pictures over (with a cancel button for the filter plug-in),
// and the information area that lists the active special functions (the grains).
#pragma once

#include <QObject>
#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

// The four export buttons, hidden until a hand-over names its application.
class CExportArea : public QObject {
    Q_OBJECT
public:
    // Makes the buttons as children of parent and adds them to layout in this order:
    // Lightroom, Photoshop, Photoshop Elements, cancel.
    CExportArea(QWidget* parent, QLayout* layout);

    // Shows the button of exactly this application ("Lightroom", "Photoshop", "Photoshop
    // Elements", compared with case) and the cancel button for plug-in type "FILTER".
    void SetImportApplication(const QString& application, const QString& pluginType);
    // The green and red button styles again (after a style change).
    void ApplyStyleSheets();

    QPushButton* LightroomButton() const { return m_buttons[0]; }
    QPushButton* PhotoshopButton() const { return m_buttons[1]; }
    QPushButton* PhotoshopElementsButton() const { return m_buttons[2]; }
    QPushButton* CancelButton() const { return m_buttons[3]; }

signals:
    // One of the three export buttons: finish and send the result back (the receiver follows
    // from the stored import application, not from the button).
    void exportRequested();
    // The cancel button: end without a result and without the save question.
    void cancelRequested();

private:
    std::array<QPushButton*, 4> m_buttons{};
};

// "Informations-Assistent": seven rows of function button, label and clear button and the
// closing label; rows 6 and 7 follow the natural and the fractal grain's reset buttons.
class CExpertInfoArea : public QObject {
    Q_OBJECT
public:
    // The group box is made as a child of parent; the caller adds it to its layout.
    CExpertInfoArea(QWidget* parent, QPushButton* grainAnalogReset, QPushButton* grainFraktalReset);

    QGroupBox* Box() const { return m_box; }
    // The grain controls are built after the area: their reset buttons are handed in then.
    void SetGrainResetButtons(QPushButton* grainAnalogReset, QPushButton* grainFraktalReset) {
        m_grainAnalogReset = grainAnalogReset;
        m_grainFraktalReset = grainFraktalReset;
    }
    // Rows 1 to 5 hidden; row 6 shown while the natural grain's reset is enabled, row 7 while
    // the fractal grain's is; the closing label while neither.
    void Recalc();
    bool RowVisible(int row) const;  // row 1..7
    QLabel* ClosingLabel() const { return m_closing; }
    QPushButton* ClearButton(int row) const { return m_rows[size_t(row - 1)].clear; }

signals:
    // A function button: switch the dock to its finish mode.
    void finishModeRequested();

private:
    void ClearClicked(int row);

    struct SRow {
        QPushButton* function = nullptr;
        QLabel* label = nullptr;
        QPushButton* clear = nullptr;
    };
    QGroupBox* m_box = nullptr;
    std::array<SRow, 7> m_rows{};
    QLabel* m_closing = nullptr;
    QPushButton* m_grainAnalogReset;
    QPushButton* m_grainFraktalReset;
};
