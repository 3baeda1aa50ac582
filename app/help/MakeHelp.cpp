// Build step: MakeHelp <guide.html> <out.pdf> writes the PDF guide of one language.
#include <QFile>
#include <QGuiApplication>
#include <QStringConverter>
#include <QTextStream>
#include <cstdio>

#include "app/help/HelpDocument.h"

int main(int argc, char** argv) {
    // The application object is made first because the text layout and the PDF painting need the
    // GUI side of Qt, such as fonts.
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The argument list includes the program's own name, so exactly two paths are expected; a
    // wrong count exits with 2, while read or write failures exit with 1.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: MakeHelp guide.html out.pdf\n");
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "MakeHelp: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // The bytes are always read as UTF-8, whatever encoding the HTML itself declares.
    const QString html = QString::fromUtf8(in.readAll());
    QString error;
    if (!Help::WriteHelpPdf(html, args[2], &error)) {
        std::fprintf(stderr, "MakeHelp: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
