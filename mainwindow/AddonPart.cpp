// The add-on commands that work on installed packages: "Addon entfernen" deletes a package's
// description copy and operator definitions (its settings and textures go with the next start's
// clean-up), "Addon Informationen" shows the start check's findings and this run's imports and
// removals. Neither changes the add-on table: every change takes effect at the next start.
#include <QCoreApplication>
#include <QDir>

#include "mainwindow/MainWindow.h"
#include "mainwindow/Prompts.h"
#include "mainwindow/assets/AddonStore.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("ZyrMainWindow", text); }
}  // namespace

QString ZyrMainWindow::AddonProductName() const {
    return QString("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME QUIETRA"),
                                QCoreApplication::translate("Program", "EDITION_NAME QUIETRA"));
}

void ZyrMainWindow::removeAddonClicked() {
    const QString folder = m_strProgramHomePath + "Addons/";
    const QStringList packages =
        QDir(folder).entryList({QString("*") + Assets::kAddonExtension}, QDir::Files, QDir::Name);
    if (Assets::CountInstalledAddons(m_addons) == 0 || packages.isEmpty()) {
        m_prompts->Tell(IPrompts::eWarning, Tr("Warnung"), Tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    QString filter = Tr("Vantix Addon") + " (*" + Assets::kAddonExtension + ")";
    const QString chosen = m_prompts->OpenFile(Tr("Addon entfernen"), folder, filter, &filter);
    if (chosen.isEmpty()) return;
    CountStatistic("m_iAddonDeleted", 1);
    const QString name = QString(chosen).replace('\\', '/').section('/', -1);
    const int answer = m_prompts->Ask(IPrompts::eQuestion, Tr("Addon entfernen"),
                                      name + "\r\n\r\n" + Tr("Wollen Sie das Addon wirklich entfernen?"),
                                      {Tr("Ja"), Tr("Nein")}, 1);
    if (answer != 0) return;
    const Assets::SAddonRemoval r = Assets::RemoveAddon(m_strProgramHomePath, name);
    for (const QString& path : r.deleted) *m_trace << " Removed: " << path.toStdString() << std::endl;
    m_prompts->Tell(IPrompts::eInformation, Tr("Addon entfernt"),
                    Tr("Das Addon wurde erfolgtreich entfernt.") + "\r\n\r\n\r\n" + Tr("NEUSTART erforderlich:") + "\r\n\r\n" +
                        Tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    m_removedAddons.removeAll(name);
    m_removedAddons << name;
}

void ZyrMainWindow::infoAddonClicked() {
    m_prompts->Tell(IPrompts::eInformation, Tr("Addon Information"),
                    Assets::AddonInformationHtml(m_addons, m_importedAddons, m_removedAddons, AddonProductName()));
}
