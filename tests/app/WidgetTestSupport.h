// Shared pieces of the dialog and widget tests: a fake main window (information toggle and
// dock, window rectangle, home page), running code once a modal loop has started, and key
// and mouse helpers.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/MainWindowServices.h"

class FakeMainWindow : public IMainWindowServices {
public:
    QRect rect{100, 100, 801, 601};
    bool toggleChecked = false;
    bool toggleEnabled = true;
    bool dockVisible = false;
    QString infoText;
    QString homepage = "https://quietra.example/home";
    int externalClicks = 0;

    QRect WindowRect() const override { return rect; }
    bool InfoToggleChecked() const override { return toggleChecked; }
    bool InfoToggleEnabled() const override { return toggleEnabled; }
    void ShowInfoClickedExternal(bool show) override {
        ++externalClicks;
        toggleChecked = show;
    }
    void RestoreInfoToggle(bool checked) override {
        toggleChecked = checked;
        dockVisible = toggleEnabled && checked;
    }
    QString InfoText() const override { return infoText; }
    void SetInfoText(const QString& html) override { infoText = html; }
    void HideInfoDock() override { dockVisible = false; }
    QString HomepageUrl() const override { return homepage; }
    QString paintedCaption;
    float paintedValue = -1.0f;
    void RadiusControlPainted(const QString& caption, float value) override {
        paintedCaption = caption;
        paintedValue = value;
    }
};

// Installs the fake for the scope.
struct ScopedMainWindow {
    FakeMainWindow fake;
    ScopedMainWindow() { SetMainWindowServices(&fake); }
    ~ScopedMainWindow() { SetMainWindowServices(nullptr); }
};

// Runs the action once the next modal loop is running (polls the modal widget). Clearing the
// returned token stops a poll that has not acted yet.
inline std::shared_ptr<bool> WhenModal(std::function<void(QWidget*)> action, int tries = 200,
                                       std::shared_ptr<bool> token = nullptr) {
    if (!token) token = std::make_shared<bool>(true);
    QTimer::singleShot(5, [action, tries, token]() {
        if (!*token) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            *token = false;
            action(modal);
        } else if (tries > 0) {
            WhenModal(action, tries - 1, token);
        }
    });
    return token;
}
