// The information windows of info/ behind the main window's dialog interfaces. Each records
// its calls like a stand-in, so the window's wiring reads the same in tests.
#pragma once

#include "info/InfoWindows.h"
#include "mainwindow/StandIns.h"

// Open runs the window modally.
template <class Window, class Interface>
class TInfoPart : public Window, public Interface, public CCallLog {
public:
    using Window::Window;
    QWidget* Widget() override { return this; }
    void Open() override {
        Record(QStringLiteral("exec"));
        this->exec();
    }
};

class CStatisticPart : public TInfoPart<ZyrStatisticWindow, IStatisticWindow> {
public:
    using TInfoPart::TInfoPart;
};

class CRawformatPart : public TInfoPart<ZyrRawformatWindow, IRawformatWindow> {
public:
    using TInfoPart::TInfoPart;
};

class CShortcutPart : public TInfoPart<ZyrShortcutWindow, IShortcutWindow> {
public:
    using TInfoPart::TInfoPart;
    void BuildShortcutList(const CShortcutRegistry* registry) override {
        Record(QStringLiteral("BuildShortcutList"));
        ZyrShortcutWindow::BuildShortcutList(registry);
    }
};

class CWelcomePart : public TInfoPart<ZyrWelcomeWindow, IWelcomeWindow> {
public:
    using TInfoPart::TInfoPart;
    bool IsShowAlwaysChecked() const override { return ZyrWelcomeWindow::IsShowAlwaysChecked(); }
    void ResetShowAlways() override {
        Record(QStringLiteral("ResetShowAlways"));
        ZyrWelcomeWindow::ResetShowAlways();
    }
};
