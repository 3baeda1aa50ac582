/*
 * Writes HTML text as an A4 PDF. A QTextDocument lays out the text and prints it onto a QPdfWriter
 * that writes into a QSaveFile, so the file at path is replaced only when the final commit
 * succeeds. Each failure goes through one lambda that stores the reason, when a string is given,
 * and returns false.
 */
#include "app/help/HelpDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace Help {

bool WriteHelpPdf(const QString& html, const QString& path, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    // Text that is empty or only whitespace is refused before any folder or file is touched.
    if (html.trimmed().isEmpty()) return fail(QStringLiteral("no text for %1").arg(path));
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops the write.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("cannot make the folder of %1").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    {
        // The writer and document live only in this block, so they are gone before the written
        // size is checked and the file is committed.
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Quietra"));
        writer.setCreator(QStringLiteral("Quietra"));
        writer.setResolution(150);
        // A4 portrait with 18 mm on every side; at the resolution of 150 set above the text is
        // laid out in device pixels of that density.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        QTextDocument document;
        document.setHtml(html);
        document.print(&writer);
    }
    // An empty result throws the temporary file away, so an earlier guide at path stays untouched.
    if (file.size() == 0) {
        file.cancelWriting();
        return fail(QStringLiteral("nothing written to %1").arg(path));
    }
    // Only commit moves the temporary file to path; if that fails, the save file's own error text
    // is returned.
    if (!file.commit()) return fail(file.errorString());
    return true;
}

}  // namespace Help
