// What the screen demos share (built with the tests, never run by them): the engine started as
// the program starts it on the CPU (with the program's generated textures), prompts that answer
// "yes" and hand out the demo's files, and screenshots of the whole screen with ImageMagick's
// import (under xvfb-run).
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <iostream>

#include "app/Style.h"
#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/textures/TextureGenerator.h"
#include "mainwindow/Prompts.h"

namespace quietra_demo {

// Prompts of a demo: every question answered with the first button, every box written out (and
// shown too when `widgets` is set), the open and save dialogs answered with `open` and `save`.
class CDemoPrompts : public IPrompts {
public:
    QString open, save;
    CWidgetPrompts* widgets = nullptr;
    int Ask(EIcon, const QString&, const QString& text, const QStringList&, int) override {
        std::cout << "box: " << text.toStdString() << std::endl;
        return 1;
    }
    void Tell(EIcon icon, const QString& title, const QString& text) override {
        std::cout << "box: " << text.toStdString() << std::endl;
        if (widgets) widgets->Tell(icon, title, text);
    }
    QString OpenFile(const QString&, const QString&, const QString&, QString*) override { return open; }
    QStringList OpenFiles(const QString&, const QString&, const QString&, QString*) override {
        return open.isEmpty() ? QStringList() : QStringList{open};
    }
    QString SaveFile(const QString&, const QString&, const QString&, QString*) override { return save; }
};

// The engine as the program's start leaves it on the CPU (the memory budget the largest picture
// follows), and the style active until the demo ends.
class CDemoEngine {
public:
    CDemoEngine() {
        MP_UI_InitEngine("", 0);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_FillSystemTextures();  // the program's own textures, as its start makes them
        SetActiveStyle(&m_style);
    }
    ~CDemoEngine() { SetActiveStyle(nullptr); }
    CDemoEngine(const CDemoEngine&) = delete;
    CDemoEngine& operator=(const CDemoEngine&) = delete;

private:
    CStyle m_style;
};

// The program's catalogue of one language from the build's translations folder, installed while
// the object lives (the German one gives titles their product and edition names).
class CDemoCatalogue {
public:
    explicit CDemoCatalogue(const QString& locale = "de_DE") {
        if (m_translator.load("zyrvantix_" + locale,
                              QCoreApplication::applicationDirPath() + "/../../app/translations"))
            QCoreApplication::installTranslator(&m_translator);
    }
    ~CDemoCatalogue() { QCoreApplication::removeTranslator(&m_translator); }
    CDemoCatalogue(const CDemoCatalogue&) = delete;
    CDemoCatalogue& operator=(const CDemoCatalogue&) = delete;

private:
    QTranslator m_translator;
};

inline void Shot(const QString& file) {
    QProcess::execute("import", {"-window", "root", file});
    std::cout << "screenshot " << file.toStdString() << std::endl;
}

}  // namespace quietra_demo
