// The start shared by the RAW window demos: the German texts, the main window on HOME after
// a first start, and the start-up notices answered with OK as a person would.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <iostream>

#include "mainwindow/MainWindow.h"

inline ZyrMainWindow* StartRawDemoWindow(const QString& home) {
    static QTranslator translator;
    if (translator.load(QCoreApplication::applicationDirPath() + "/../../app/translations/zyrvantix_de_DE.qm"))
        QCoreApplication::installTranslator(&translator);
    SMainWindowOptions options;
    options.homePath = home + "/";
    options.programFolder = QCoreApplication::applicationDirPath() + "/../../app";
    delete new ZyrMainWindow(-1, QString(), "Linux", options);  // the first start
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->show();
    return window;
}

inline void AnswerDemoNotices(QTimer& notices) {
    QObject::connect(&notices, &QTimer::timeout, [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                std::cout << "notice: " << box->text().toStdString() << std::endl;
                box->accept();
            }
    });
    notices.start(500);
}
