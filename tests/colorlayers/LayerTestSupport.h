// Helpers of the colour layer tests: the application object, a host that records what the
// layers ask of the dialog, a layer list wired as the dialog wires it (every SigUpdate runs the
// list's update and is recorded), and scripted mouse events for the wheel.
#pragma once

#include <QApplication>
#include <QAbstractButton>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "app/Progress.h"
#include "colormodule/ColorLayerList.h"
#include "colormodule/layers/ColorControls.h"
#include "tests/common/TestApp.h"

inline QApplication& TestApplication() {
    return quietra_test::TestApplication("test_colorlayers");
}

struct SFakeHost : ColorModule::IColorModuleHost {
    bool shortcutEnabled = false;
    bool viewPicksDestination = false;
    bool realtime = false;
    void SetPickShortcutEnabled(bool on) override { shortcutEnabled = on; }
    void SetViewPicksDestination(bool on) override { viewPicksDestination = on; }
    bool IsRealtime() const override { return realtime; }
};

// Confirmation questions answered yes without a box (the options switch "do not ask").
struct SQuietOptions : IProgressOptions {
    bool shown = false;
    int ProgressDisplayIndex() const override { return 0; }
    bool SecurityQueriesShown() const override { return shown; }
};

struct SListRig {
    SFakeHost host;
    SQuietOptions options;
    ColorModule::CColorControls list;
    std::vector<unsigned> flags;

    explicit SListRig(bool disableWhilePicking = true)
        : list((TestApplication(), host), disableWhilePicking, nullptr,
               QStringLiteral(QUIETRA_SOURCE_DIR "/app/settings/shortcuts.ini")) {
        SetProgressOptions(&options);
        QObject::connect(&list, &ColorModule::CColorLayerList::SigUpdate, &list, [this](unsigned f) {
            flags.push_back(f);
            list.Update(f);
        });
        list.resize(400, 900);
        list.show();
    }
    ~SListRig() { SetProgressOptions(nullptr); }
    ColorModule::CColorLayer* Layer(int i) const { return list.Layer(i); }
};

// Answers the next confirmation box with the button of that text; asked tells whether one came.
struct SAnswer {
    bool asked = false;
    explicit SAnswer(const QString& button) {
        auto* timer = new QTimer();
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, button] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            asked = true;
            for (auto* b : modal->findChildren<QAbstractButton*>())
                if (b->text() == button) b->click();
            timer->stop();
            timer->deleteLater();
        });
        timer->start();
        m_timer = timer;
    }
    ~SAnswer() {
        if (m_timer) m_timer->deleteLater();
    }
    QPointer<QTimer> m_timer;
};

// Mouse events sent straight to a widget (no window system in between).
inline void SendMouse(QWidget* w, QEvent::Type type, const QPointF& pos, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
inline void MoveTo(QWidget* w, const QPointF& p, bool pressed = false) {
    SendMouse(w, QEvent::MouseMove, p, pressed ? Qt::LeftButton : Qt::NoButton);
}
inline void Press(QWidget* w, const QPointF& p) { SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton); }
inline void Release(QWidget* w, const QPointF& p) { SendMouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton); }
inline void DoubleClick(QWidget* w, const QPointF& p) {
    SendMouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton);
}
