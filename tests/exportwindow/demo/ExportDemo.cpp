// "Ergebnisbild extern öffnen" and "Ergebnisbild drucken..." on a screen: a photograph is opened;
// the send command finds no editor, so the program chooser opens and is answered with a
// recording script (it writes its argument count and arguments to OUT/args.txt); then the
// print dialog is shown with a PDF file (OUT/page.pdf) as its printer and accepted. Screenshots
// of the window, the chooser and the print dialog go to SHOTDIR.
//   xvfb-run -a -s "-screen 0 1920x1080x24" exportwindow_demo PHOTO OUT SHOTDIR
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <iostream>

#include "../../common/DemoSupport.h"
#include "mainwindow/ExportPart.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WorkerJobs.h"

using quietra_demo::Shot;

namespace {

// Runs f on the first modal dialog of type T that shows up (polled), after a short pause.
template <class T>
void OnDialog(std::function<void(T*)> f) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            QTimer::singleShot(700, dialog, [dialog, f] { f(dialog); });
        }
    });
    timer->start(100);
}

void Settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Waits (at most 60 s) until the command can be chosen: the picture shown, no job running.
void WaitEnabled(QAction* action) {
    for (int i = 0; i < 300 && !action->isEnabled(); ++i) Settle(200);
    std::cout << action->text().toStdString() << (action->isEnabled() ? " enabled" : " still disabled") << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4) {
        std::cerr << "usage: exportwindow_demo PHOTO OUT SHOTDIR" << std::endl;
        return 2;
    }
    const QString photo = QString::fromLocal8Bit(argv[1]);
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    const QString shots = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(out);
    QDir().mkpath(shots);
    quietra_demo::CDemoEngine engine;
    // The recording "editor".
    const QString script = out + "/record.sh";
    {
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write(QString("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1/args.txt'\n").arg(out).toUtf8());
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(out + "/args.txt");

    // The first start's own questions (the grain default window and the like) are closed as
    // they come: the demo is about the export commands.
    QTimer others;
    QObject::connect(&others, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog || qobject_cast<QFileDialog*>(dialog) || qobject_cast<QPrintDialog*>(dialog)) return;
        std::cout << "closed: " << dialog->windowTitle().toStdString() << std::endl;
        dialog->reject();
    });
    others.start(300);
    SMainWindowOptions options;
    options.homePath = out + "/home/";
    ZyrMainWindow w(1, QStringList(), "Linux", options);
    w.resize(1600, 1000);
    w.show();
    w.loadImage(photo, true);
    w.Jobs().WaitIdle();
    Settle(1500);
    Shot(shots + "/1_photo.png");

    // No editor is configured: the chooser opens; the recording script is picked.
    OnDialog<QFileDialog>([script, shots](QFileDialog* chooser) {
        Shot(shots + "/2_chooser.png");
        // Typed into the dialog's file name field and confirmed, as a user picks it.
        if (auto* edit = chooser->findChild<QLineEdit*>("fileNameEdit")) edit->setText(script);
        QTimer::singleShot(500, chooser, [chooser] { QMetaObject::invokeMethod(chooser, "accept"); });
    });
    WaitEnabled(w.Action("sendResultImageToAct"));
    w.Action("sendResultImageToAct")->trigger();
    w.Jobs().WaitIdle();
    Settle(1500);
    QFile args(out + "/args.txt");
    if (args.open(QIODevice::ReadOnly)) std::cout << "script got:\n" << args.readAll().toStdString();
    else std::cout << "script did not run" << std::endl;

    // Printing: the print dialog with a PDF file as its printer, accepted.
    const QString pdf = out + "/page.pdf";
    QFile::remove(pdf);
    w.ExportPart().Hooks().askPrinter = [pdf, shots](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QPrintDialog dialog(&printer, nullptr);
        QTimer::singleShot(1200, &dialog, [&dialog, shots] {
            Shot(shots + "/3_print_dialog.png");
            dialog.accept();
        });
        return dialog.exec() == QDialog::Accepted;
    };
    QObject::connect(&w.ExportPart(), &CExportPart::printed,
                     [](bool ok) { std::cout << "printed: " << (ok ? "yes" : "no") << std::endl; });
    WaitEnabled(w.Action("printResultImageAct"));
    w.Action("printResultImageAct")->trigger();
    w.Jobs().WaitIdle();
    Settle(1000);
    Shot(shots + "/4_after_print.png");
    std::cout << "pdf " << pdf.toStdString() << " " << QFileInfo(pdf).size() << " bytes" << std::endl;
    w.close();
    return 0;
}
