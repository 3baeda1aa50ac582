// What the dialog and dock bases, the about window and the widget library need of the main
// window: the information toggle and dock, the window rectangle to centre dialogs on and the
// home-page address. The main window installs itself; tests install a fake. While none is
// installed the bases behave as if the toggle were off and the dock did not exist.
#pragma once

#include <QRect>
#include <QString>

class IMainWindowServices {
public:
    virtual ~IMainWindowServices() = default;
    // The main window's frame rectangle (dialogs are centred on it).
    virtual QRect WindowRect() const = 0;
    // The check state and enabled state of the information toggle action.
    virtual bool InfoToggleChecked() const = 0;
    virtual bool InfoToggleEnabled() const = 0;
    // The information toggle switched from a dialog's info button (the toggle's own signal runs).
    virtual void ShowInfoClickedExternal(bool show) = 0;
    // A dialog with a help area closes: the toggle takes the state without emitting its
    // signals; the dock is shown when the toggle is enabled and checked, hidden otherwise.
    virtual void RestoreInfoToggle(bool checked) = 0;
    // The information dock: its HTML text and its visibility.
    virtual QString InfoText() const = 0;
    virtual void SetInfoText(const QString& html) = 0;
    virtual void HideInfoDock() = 0;
    virtual QString HomepageUrl() const = 0;
    // A radius control was drawn: the central preview shows its caption as the changing control
    // (the control hands its value, minimum + relative value x range, to the engine itself).
    virtual void RadiusControlPainted(const QString& caption, float value) {
        (void)caption;
        (void)value;
    }
};

IMainWindowServices* MainWindowServices();
void SetMainWindowServices(IMainWindowServices* services);
