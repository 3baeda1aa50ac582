<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME QUIETRA</source>
        <translation>Quietra 3.32</translation>
    </message>
    <message>
        <source>EDITION_NAME QUIETRA</source>
        <translation>Sans bruit</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>ZyrApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s'est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une grave erreur s'est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
</context>
<context>
    <name>ZyrProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>ZyrProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s'est produite : lisez le journal ou continuez</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Quietra Projektdatei</source>
        <translation>Fichier de projet Quietra</translation>
    </message>
</context>
<context>
    <name>ZyrMainWindow</name>
    <message>
        <source>Update-Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>HomepageURL QUIETRA PRO</source>
        <translation>https://quietra.example/fr/</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>CODE_HOMEPAGEURL?lang=fr</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module complémentaire n'est pas compatible avec</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module complémentaire nécessite au moins la version du programme</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Module complémentaire importé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module complémentaire a été importé avec succès.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module complémentaire, fermez le programme et redémarrez-le.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden:</source>
        <translation>Le module complémentaire n'a pas pu être importé :</translation>
    </message>
    <message>
        <source>Vantix Addon</source>
        <translation>Module complémentaire Vantix</translation>
    </message>
    <message>
        <source>Das Addon verweist auf Dateien außerhalb seines Ordners:</source>
        <translation>Le module complémentaire désigne des fichiers hors de son dossier :</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module complémentaire importé n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer le module complémentaire ?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Module complémentaire supprimé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module complémentaire a été supprimé.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette modification prendra effet au prochain démarrage de l&apos;application principale.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur les modules complémentaires</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Module complémentaire</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>désactivation</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l’interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir les valeurs par défaut de tous les réglages de l’interface ?</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de calcul</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir les valeurs par défaut de tous les réglages de calcul ?</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace d’annulation</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il reste peu d’espace pour d’autres points d’annulation. Nettoyer automatiquement les points d’annulation ?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l'image ne peut pas être modifiée en mode module filtre.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode module filtre.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d'images ne peuvent pas être utilisés en mode module filtre.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les images du module filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le mode autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode module filtre, les images ne peuvent être envoyées qu'au module filtre.</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des images</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mise en miroir des images</translation>
    </message>
    <message>
        <source>Synthetisches Bild</source>
        <translation>Image synthétique</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l'image</translation>
    </message>
    <message>
        <source>„%1“ ist zu groß.</source>
        <translation>« %1 » est trop grande.</translation>
    </message>
    <message>
        <source>Die Bilddatei „%1“ ist beschädigt.</source>
        <translation>Le fichier image « %1 » est endommagé.</translation>
    </message>
    <message>
        <source>„%1“ kann nicht gelesen werden.</source>
        <translation>« %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>In diesem Dateiformat kann „%1“ nicht gespeichert werden.</source>
        <translation>« %1 » ne peut pas être enregistré dans ce type de fichier.</translation>
    </message>
    <message>
        <source>„%1“ ist eines der geladenen Bilder und wird nicht überschrieben.</source>
        <translation>« %1 » est l'une des images chargées et n'est pas écrasée.</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht geschrieben werden.</source>
        <translation>« %1 » n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Es gibt kein Bild zum Speichern.</source>
        <translation>Il n'y a pas d'image à enregistrer.</translation>
    </message>
    <message>
        <source>Das Laden von „%1“ wurde abgebrochen.</source>
        <translation>Le chargement de « %1 » a été interrompu.</translation>
    </message>
    <message>
        <source>Alle Bilder</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Dieser Befehl ist noch nicht verfügbar.</source>
        <translation>Cette commande n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>„%1“ ist noch nicht verfügbar.</source>
        <translation>« %1 » n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>„%1“ ist keine Bilddatei.</source>
        <translation>« %1 » n'est pas un fichier image.</translation>
    </message>
    <message>
        <source>„%1“ wurde nicht gefunden.</source>
        <translation>« %1 » est introuvable.</translation>
    </message>
    <message>
        <source>„%1“ ist größer als die größte Bildgröße von %2 Megapixel und wurde beim Laden von %3 x %4 auf %5 x %6 Pixel verkleinert.</source>
        <translation>« %1 » dépasse la taille d'image maximale de %2 mégapixels et a été réduite de %3 x %4 à %5 x %6 pixels au chargement.</translation>
    </message>
    <message>
        <source>„%1“ wurde beim Laden von %2 x %3 auf %4 x %5 Pixel skaliert.</source>
        <translation>« %1 » a été mise à l'échelle de %2 x %3 à %4 x %5 pixels au chargement.</translation>
    </message>
    <message>
        <source>Dieser Bereich ist noch nicht verfügbar.</source>
        <translation>Ce panneau n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Fenêtre de réglage RAW</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/post-traitement</translation>
    </message>
    <message>
        <source>Farbmodul...</source>
        <translation>Module couleur...</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Style libre</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Taille de police 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Taille de police 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Taille de police 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Taille de police 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Taille de police 5</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Formats RAW...</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Berechnung mit OpenCL (GPU)</source>
        <translation>Calcul avec OpenCL (GPU)</translation>
    </message>
    <message>
        <source>Berechnung auf der CPU</source>
        <translation>Calcul sur le processeur</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d'accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Quietra Einzelbild laden...</source>
        <translation>Charger une image...</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Empiler une séquence d'images...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur d'images...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l'historique...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l'image résultat...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l'image résultat...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l'image résultat dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l'image résultat dans un autre programme</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Créer une série d'expositions...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Définir un point d'annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restaurer un point d'annulation</translation>
    </message>
    <message>
        <source>RAW-Entwicklung quietra...</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Natürliches Korn</source>
        <translation>Grain naturel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über Quietra...</source>
        <translation>À propos de Quietra...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d'information</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l'interface</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer un module</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur le module</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d'image</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d'expositions</translation>
    </message>
    <message>
        <source>Zyr Algorithmen</source>
        <translation>Algorithmes Zyr</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>Zyr-Histogramm</source>
        <translation>Histogramme Zyr</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Fenêtre chronologique</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Quietra Projektdatei</source>
        <translation>Fichier de projet Quietra</translation>
    </message>
    <message>
        <source>Quietra Einzelbild laden</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Charger une séquence d'images</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Au plus %1 images peuvent être chargées.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L'enregistrer ?</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Impossible de charger de nouvelles images en mode module filtre.</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l'image résultat</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Die Bildgröße passt nicht zum ersten Bild.</source>
        <translation>La taille de l'image ne correspond pas à la première image.</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l'enregistrement.</translation>
    </message>
    <message>
        <source>Keine Tiefenkarte vorhanden.</source>
        <translation>Aucune carte de profondeur disponible.</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme fichier image</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Pas assez de mémoire vive pour l'enregistrement.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Pas assez de mémoire pour recadrer l'image.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Pas assez de mémoire pour l'enregistrement.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n'a pas pu être créé</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als Zyr .hdr gespeichert.</source>
        <translation>est enregistré en .hdr Zyr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en .exr OpenEXR.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d'exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>Der Ordner %1 gehört zu keinem Projekt. Ersetzen?</source>
        <translation>Le dossier %1 n'appartient à aucun projet. Le remplacer ?</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d'écraser le projet</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers du projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Les fichiers du projet sont incomplets.</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>Die Kurvendatei "%1" konnte nicht geschrieben werden.</source>
        <translation>Le fichier de courbe « %1 » n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Le chargement est impossible pendant le traitement par lots.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Aucune nouvelle image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <source>Die Bildliste „%1“ nennt keine Bilder.</source>
        <translation>La liste d’images « %1 » ne nomme aucune image.</translation>
    </message>
    <message>
        <source>Es ist kein Ergebnisbild vorhanden.</source>
        <translation>Aucune image résultat n’est disponible.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden.</source>
        <translation>Le fichier « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Das Ergebnis kann nicht zurückgegeben werden: die Bildliste nennt kein Ziel.</source>
        <translation>Le résultat ne peut pas être renvoyé : la liste d’images ne nomme aucune destination.</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht berechnet werden.</source>
        <translation>L’image résultat n’a pas pu être calculée.</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>32-Bit Stapelverarbeitung...</source>
        <translation>Traitement par lots 32 bits...</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>L'analyse vérifie la luminosité et la netteté des images de la série d'expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Une seule image est active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Aucun problème n'a été trouvé dans les images actives de la série d'expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>très sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>très clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>légèrement flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Au moins une image reste active lors de la désactivation.</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images de biais</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images sombres</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images de plage uniforme</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images de lumière</translation>
    </message>
    <message>
        <source>BIASframe auswählen</source>
        <translation>Choisir l'image de biais maître</translation>
    </message>
    <message>
        <source>DARKframe auswählen</source>
        <translation>Choisir l'image sombre maître</translation>
    </message>
    <message>
        <source>FLATframe auswählen</source>
        <translation>Choisir l'image de plage uniforme maître</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Biais maître</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Sombre maître</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Plage uniforme maître</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Lumière maître</translation>
    </message>
    <message>
        <source>Helligkeit hoch, Farbe neutral</source>
        <translation>Luminosité élevée, couleur neutre</translation>
    </message>
    <message>
        <source>Helligkeit hoch, Farbe schief</source>
        <translation>Luminosité élevée, dominante de couleur</translation>
    </message>
    <message>
        <source>Helligkeit neutral, Farbe neutral</source>
        <translation>Luminosité neutre, couleur neutre</translation>
    </message>
    <message>
        <source>Helligkeit neutral, Farbe schief</source>
        <translation>Luminosité neutre, dominante de couleur</translation>
    </message>
    <message>
        <source>Helligkeit niedrig, Farbe neutral</source>
        <translation>Luminosité faible, couleur neutre</translation>
    </message>
    <message>
        <source>Helligkeit niedrig, Farbe schief</source>
        <translation>Luminosité faible, dominante de couleur</translation>
    </message>
    <message>
        <source>Schwarze oder weiße Pixel enthalten</source>
        <translation> - contient des pixels noirs ou blancs</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>L'empilement est terminé.</translation>
    </message>
    <message>
        <source>Der temporäre Ordner für das Stacking kann nicht angelegt werden.</source>
        <translation>Le dossier temporaire de l'empilement ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Eine temporäre Stacking-Datei kann nicht gelesen werden.</source>
        <translation>Un fichier temporaire d'empilement ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Eine temporäre Stacking-Datei kann nicht geschrieben werden.</source>
        <translation>Un fichier temporaire d'empilement ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Es wurde kein Bild gestapelt.</source>
        <translation>Aucune image n'a été empilée.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l'image empilée</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour traiter l'image</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Empilement terminé</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Suppression des perturbations</translation>
    </message>
    <message>
        <source>Wollen Sie eine Helligkeitskorrektur auf dem Flatframe durchführen lassen?</source>
        <translation>Luminosité de l'image uniforme %1 % (R %2 %, V %3 %, B %4 %) : %5. Voulez-vous corriger la luminosité de l'image uniforme ?</translation>
    </message>
    <message>
        <source>Zu wenig Festplattenplatz für temporäre Dateien.</source>
        <translation>Espace disque insuffisant pour les fichiers temporaires : %1 Go sont nécessaires dans %2.</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l'image empilée</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Das Programm „%1“ konnte nicht gestartet werden.</source>
        <translation>Le programme « %1 » n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Der Exportordner „%1“ kann nicht benutzt werden.</source>
        <translation>Le dossier d&apos;exportation « %1 » ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Vantix&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille de produits &apos;Vantix&apos; pour le transfert.</translation>
    </message>
    <message>
        <source>Es ist kein Bild zum Drucken geladen.</source>
        <translation>Aucune image n&apos;est chargée pour l&apos;impression.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Der Drucker hat die Seite nicht angenommen.</source>
        <translation>L&apos;imprimante n&apos;a pas accepté la page.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la série d&apos;expositions créée dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Restauration des points d&apos;annulation</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden.</source>
        <translation>Le fichier d'aide « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer pour l&apos;envoi ?</translation>
    </message>
    <message>
        <source>Hilfe...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquence d'images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l'animation web</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Für die Animation muss ein Bild geladen und berechnet sein.</source>
        <translation>L'animation nécessite une image chargée et calculée.</translation>
    </message>
    <message>
        <source>Nicht genügend Arbeitsspeicher für die Animation.</source>
        <translation>Mémoire insuffisante pour l'animation.</translation>
    </message>
    <message>
        <source>Der temporäre Ordner für die Bilder der Animation konnte nicht angelegt werden.</source>
        <translation>Le dossier temporaire des images de l'animation n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>Die Animation braucht das Ergebnisbild und das unbearbeitete Bild in gleicher Größe.</source>
        <translation>L'animation nécessite le résultat et l'image non traitée de même taille.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ der Animation fehlt.</source>
        <translation>L'image « %1 » de l'animation est manquante.</translation>
    </message>
    <message>
        <source>Das Bild „%1“ konnte nicht geschrieben werden.</source>
        <translation>L'image « %1 » n'a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ konnte nicht angelegt werden.</source>
        <translation>Le dossier « %1 » n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n'a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n'a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n'a pas la bonne résolution</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>Bilddatei übersteigt die Maximalgröße von %1 Megapixel.</source>
        <translation>Le fichier image dépasse la taille maximale de %1 mégapixels.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Die Bilddatei ist beschädigt (%1).</source>
        <translation>Le fichier image est endommagé (%1).</translation>
    </message>
    <message>
        <source>Operator nicht verfügbar</source>
        <translation>Opérateur non disponible</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l'exposition</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrement de la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Chargement de la base de textures</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d'images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l'image empilée...</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse de la série d'expositions</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l'alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>L'image maîtresse est réexposée temporairement</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est réexposée temporairement</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de l'aperçu de la série d'expositions</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l'image de la série d'expositions</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n'a pas pu être écrit</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n'a pas pu être chargé</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l'image de la série d'expositions</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d'aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image chargeables est atteint.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n'ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Le fichier image chargé a une résolution trop faible.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n'a pas la bonne résolution.</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l'optimisation de la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Détermination des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d'expositions terminée</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choisir la méthode ?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode voulez-vous utiliser pour le contrôle de pertinence ?</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Par pondération</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Par contenu</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Contrôle de pertinence</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n’a été trouvée.</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Supprimer l’image inutilisée ?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Supprimer les images inutilisées ?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire l’image inutilisée trouvée ?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire les %1 images inutilisées trouvées (sur %2) ?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la séquence réduite ?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Voulez-vous recharger la séquence d’images réduite ?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Ne pas recharger</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Raccord automatique des bords</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode doit raccorder les bords de la texture ?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>StencilCopy : des cercles pris aux endroits les plus semblables sont copiés sur les raccords ; idéal pour les structures irrégulières (pierre, écorce, nuages).</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>Radial : le centre reste, vers les bords l'image se fond dans une copie décalée.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>Symétrie : chaque côté est fondu avec son image miroir ; sans raccord visible, mais avec un reflet.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>Aucun raccord : l'image est seulement étirée à la taille de la texture.</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>StencilCopy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Aucun raccord</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Taille des structures</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous raccorder ?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>Structures très fines : petits cercles, p. ex. sable ou tissu.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>Structures fines : cercles moyens, p. ex. gravier ou feuillage.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>Structures grossières : grands cercles, p. ex. maçonnerie ou nuages.</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>structures très fines</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>structures fines</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>structures grossières</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Égalisation de la luminosité</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Faut-il égaliser automatiquement la luminosité ?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>L'égalisation compense les grandes différences de luminosité pour que les tuiles se raccordent sans taches plus claires ou plus sombres.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Égaliser la luminosité</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Ne pas égaliser</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse de la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Désactiver les images floues</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Désactiver les problèmes d'exposition</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d'images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d'images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images de biais</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images sombres</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images uniformes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images de lumière</translation>
    </message>
    <message>
        <source>Lightframes+ Dark/Flat</source>
        <translation>Images de lumière + sombre/uniforme</translation>
    </message>
    <message>
        <source>Bildausrichtungs-Modus</source>
        <translation>Mode d'alignement</translation>
    </message>
    <message>
        <source>Welchen Ausrichtungs-Typ möchten Sie verwenden?</source>
        <translation>Quel type d'alignement voulez-vous utiliser ?</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Bildausrichtungs-Motivauswahl</source>
        <translation>Sujet de l'alignement</translation>
    </message>
    <message>
        <source>Welche Motivart soll für die Ausrichtung verwenndet werden?</source>
        <translation>Quel type de sujet l'alignement doit-il prévoir ?</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Ciel étoilé</translation>
    </message>
    <message>
        <source>Landschaften/Personen</source>
        <translation>Paysages/personnes</translation>
    </message>
    <message>
        <source>Bokehaufnahmen</source>
        <translation>Photos bokeh</translation>
    </message>
    <message>
        <source>Auflösung erhöhen</source>
        <translation>Augmenter la résolution</translation>
    </message>
    <message>
        <source>Wollen Sie die Auflösung des gestackten Bildes erhöhen? (max 200)</source>
        <translation>Voulez-vous augmenter la résolution de l'image empilée ? (max 200)</translation>
    </message>
    <message>
        <source>Originalauflösung</source>
        <translation>Résolution d'origine</translation>
    </message>
    <message>
        <source>Faktor 2</source>
        <translation>Facteur 2</translation>
    </message>
    <message>
        <source>Darkframe Verrechnung</source>
        <translation>Calibrage par image sombre</translation>
    </message>
    <message>
        <source>Wie empfindlich soll die Darkframe-Verrechnung durchgeführt werden?</source>
        <translation>Quelle sensibilité pour le calibrage par image sombre ?</translation>
    </message>
    <message>
        <source>empfindlich</source>
        <translation>sensible</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>stabil</source>
        <translation>robuste</translation>
    </message>
    <message>
        <source>Flatframe Helligkeitskorrektur</source>
        <translation>Correction de luminosité de l'image uniforme</translation>
    </message>
    <message>
        <source>Helligkeit anpassen</source>
        <translation>Ajuster la luminosité</translation>
    </message>
    <message>
        <source>Ohne Anpassung weiter</source>
        <translation>Continuer sans ajustement</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Supprimer les perturbations</translation>
    </message>
    <message>
        <source>Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?</source>
        <translation>Quelle méthode de suppression des perturbations voulez-vous utiliser ?</translation>
    </message>
    <message>
        <source>Keins</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Sigma-Clipping</source>
        <translation>Écrêtage sigma</translation>
    </message>
    <message>
        <source>Nicht lineare Anpassung</source>
        <translation>Ajustement non linéaire</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 IL .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 IL .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 IL .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 IL .. +6)</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d&apos;exposition la série créée doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n'est pas une image</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l'image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>ZyrImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Calcul en temps réel activé/désactivé</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>recalculer</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à l'écran</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d'expositions</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Rotation de 90 degrés à gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Rotation de 90 degrés à droite</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Optimale Entrauschung wird ermittelt</source>
        <translation>Recherche du meilleur débruitage</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>ZyrHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Afficher la courbe de luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Afficher la courbe du rouge</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Afficher la courbe du vert</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Afficher la courbe du bleu</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Tracer les courbes en cumulé</translation>
    </message>
</context>
<context>
    <name>ZyrExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Ouvrir la position GPS sur une carte</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Ouvre la position GPS de l'image maître sur une carte en ligne</translation>
    </message>
</context>
<context>
    <name>ChainRunner</name>
    <message>
        <source>Operator nicht verfügbar: %1</source>
        <translation>Opérateur non disponible : %1</translation>
    </message>
    <message>
        <source>%1 fehlgeschlagen: %2 (%3)</source>
        <translation>Échec de %1 : %2 (%3)</translation>
    </message>
    <message>
        <source>Kein Arbeitspuffer vorhanden</source>
        <translation>Aucun tampon de travail</translation>
    </message>
</context>
<context>
    <name>ZyrStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer les statistiques</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement et enregistrement</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Images seules chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultat enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grande image chargée (mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images transmises à des programmes externes</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Images importées depuis le module</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points de restauration enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points de restauration chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images seules déposées</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets déposés</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers déposés</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Extensions importées</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Extensions supprimées</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement et préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (secondes)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Préréglages importés</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Préréglages exportés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur d'images ouvert</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Traitement par lots ouvert</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Développement RAW ouvert</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et défauts du capteur ouverte</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Retouches locales ouvertes</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur d'historique ouvert</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Options ouvertes</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Banc d'essai ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Page d'accueil visitée</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre À propos affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenêtres réinitialisées</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Images d'entrée recadrées</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série tournée vers la gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série tournée vers la droite</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
</context>
<context>
    <name>ZyrRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>tous les fabricants</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>N'afficher que les appareils d'un fabricant</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Ouvrir la liste dans le navigateur</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Fermer la liste</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ZyrShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvrir la liste dans le navigateur</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer la liste</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Réglage RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Navigateur d'historique</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Retouches locales</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Rayures et défauts du capteur</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Peintre de géométrie</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Page d'accueil</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Charger une série</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l'image résultat</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l'image résultat</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Image résultat vers le presse-papiers</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir l'image résultat ailleurs</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la série</translation>
    </message>
    <message>
        <source>[Menu]createExposureSeriesAct</source>
        <translation>Créer une série</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Placer un point d'annulation</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Rétablir un point d'annulation</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Réglage RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Page d'accueil web</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos de Quietra</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher/masquer l'interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à l'écran</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Mode temps réel</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Verrouiller la loupe</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Peindre : ajouter</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Peindre : ajouter avec limite</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Peindre : retirer</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Peindre : retirer avec limite</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Peindre : lisser</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Sélection par couleur</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinceau : remplir</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinceau : recherche des bords</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Moins d'opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Plus d'opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Moins de détection des bords</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Plus de détection des bords</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Moins de douceur</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Plus de douceur</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Masque activé/désactivé</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Sélectionner le précédent</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Sélectionner le suivant</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Tampons activés/désactivés</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouveau tampon</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Sélectionner le précédent</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Sélectionner le suivant</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>N'en afficher aucune</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Afficher la sélection</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>ZyrWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Afficher cette fenêtre à chaque démarrage</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre de bienvenue</translation>
    </message>
</context>
<context>
    <name>ZyrPostProcessingDockWidget</name>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Ouvrir la vue comparative</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Afficher la source et le résultat dans la grande fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Source à gauche, résultat à droite ; un clic change la disposition, %1 fige le point</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vue comparative</translation>
    </message>
    <message>
        <source>Filmkorn FAMILY_QUIETRA</source>
        <translation>Grain argentique Quietra</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grain naturel</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Plage tonale</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Ajoute du grain à l’image terminée</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Rétablir les valeurs par défaut du grain naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Activer ou désactiver le grain naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Tirer un nouveau motif de grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Forme des grains</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Intensité du grain en ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Taille des grains</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain sur toute l’image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain dans les hautes lumières</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain dans les ombres</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain dans les hautes lumières et les ombres</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Réinitialiser et désactiver le grain fractal</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Activer ou désactiver le grain fractal</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Intensité du grain fractal en ISO</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Qualité du grain fractal</translation>
    </message>
    <message>
        <source>Darkframe</source>
        <translation>Dark frame</translation>
    </message>
    <message>
        <source>Flatframe</source>
        <translation>Flat frame</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseDarkDelete Button</source>
        <translation>Retirer le dark frame</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseDarkFrame Button</source>
        <translation>Activer ou désactiver la correction par dark frame</translation>
    </message>
    <message>
        <source>Tooltip DarkShowButton</source>
        <translation>Afficher le dark frame</translation>
    </message>
    <message>
        <source>Tooltip DarkFlatFrameLoad Button</source>
        <translation>Charger un dark frame ou un flat frame</translation>
    </message>
    <message>
        <source>Tooltip FlatShowButton</source>
        <translation>Afficher le flat frame</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseFlatFrame Button</source>
        <translation>Activer ou désactiver la correction par flat frame</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseFlatDelete Button</source>
        <translation>Retirer le flat frame</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>Schwellwert</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Korrekturradius</source>
        <translation>Rayon de correction</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Correction des couleurs</translation>
    </message>
    <message>
        <source>Flatframe Stärke</source>
        <translation>Intensité du flat frame</translation>
    </message>
    <message>
        <source>tooltip DeNoiseIteration Slider</source>
        <translation>Passes de la correction des pixels chauds</translation>
    </message>
    <message>
        <source>tooltip DeNoiseSigma Slider</source>
        <translation>Luminosité à partir de laquelle un pixel est chaud</translation>
    </message>
    <message>
        <source>tooltip DeNoiseMatrix Slider</source>
        <translation>Rayon du remplacement</translation>
    </message>
    <message>
        <source>tooltip DeNoiseCloud Slider</source>
        <translation>Intensité de la correction des nuages de couleur</translation>
    </message>
    <message>
        <source>tooltip DeNoiseFlatIntensity Slider</source>
        <translation>Intensité de la correction par flat frame</translation>
    </message>
    <message>
        <source>Darkframe entfernen?</source>
        <translation>Retirer le dark frame ?</translation>
    </message>
    <message>
        <source>Soll das Darkframe wirklich entfernt werden?</source>
        <translation>Voulez-vous vraiment retirer le dark frame ?</translation>
    </message>
    <message>
        <source>Flatframe entfernen?</source>
        <translation>Retirer le flat frame ?</translation>
    </message>
    <message>
        <source>Soll das Flatframe wirklich entfernt werden?</source>
        <translation>Voulez-vous vraiment retirer le flat frame ?</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Nachbearbeitung</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Rauschverhalten</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>ISO-Wert der Aufnahme</source>
        <translation>Valeur ISO de la prise de vue</translation>
    </message>
    <message>
        <source>Quellbild-Rauschen:</source>
        <translation>Bruit source :</translation>
    </message>
    <message>
        <source>Ergebnisbild-Rauschen:</source>
        <translation>Bruit résultat :</translation>
    </message>
    <message>
        <source>Automatik</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Quellbild-Farbrauschen:</source>
        <translation>Bruit chromatique source :</translation>
    </message>
    <message>
        <source>Entrauschungs-Farbraum</source>
        <translation>Espace de débruitage</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Bereich reduzieren</source>
        <translation>Limiter à une zone</translation>
    </message>
    <message>
        <source>Korrekturbilder</source>
        <translation>Images de correction</translation>
    </message>
    <message>
        <source>Differenz-Kontrast</source>
        <translation>Contraste de différence</translation>
    </message>
    <message>
        <source>Bereichsgröße</source>
        <translation>Taille de la zone</translation>
    </message>
    <message>
        <source>Denoise Prime Plus aktivieren</source>
        <translation>Activer Denoise Prime Plus</translation>
    </message>
    <message>
        <source>Wollen Sie den Denoise Prime Plus Modus aktivieren?</source>
        <translation>Voulez-vous activer le mode Denoise Prime Plus ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Entrauschen erfolgreich</source>
        <translation>Débruitage réussi</translation>
    </message>
    <message>
        <source>Ihr Bild ist jetzt fertig entrauscht.&lt;br/&gt;&lt;br/&gt;Es enthält jetzt %1-mal weniger Bildrauschen.</source>
        <translation>Votre image est maintenant débruitée.&lt;br/&gt;&lt;br/&gt;Elle contient maintenant %1 fois moins de bruit.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>&gt; 60000</source>
        <translation>&gt; 60000</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Affiche les zones de finition de l'image</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Affiche les listes d'opérateurs de post-traitement</translation>
    </message>
    <message>
        <source>DockInfo PostProcessingDock</source>
        <translation>Ici, vous pilotez la réduction du bruit et la finition de l'image résultat.</translation>
    </message>
    <message>
        <source>tooltip Rauschverhalten</source>
        <translation>Mesurer et réduire le bruit de l'image</translation>
    </message>
    <message>
        <source>tooltip Denoise Analytic PlusButton</source>
        <translation>Afficher ou masquer l'analyse</translation>
    </message>
    <message>
        <source>tooltip DenoiseBefore Label</source>
        <translation>Bruit mesuré de l'image source et son équivalent ISO</translation>
    </message>
    <message>
        <source>tooltip DenoiseAfter Label</source>
        <translation>Bruit mesuré de l'image résultat et son équivalent ISO</translation>
    </message>
    <message>
        <source>tooltip Denoise Automatic PlusButton</source>
        <translation>Afficher ou masquer la section automatique</translation>
    </message>
    <message>
        <source>Denoise Prime 0</source>
        <translation>Prime 1,0</translation>
    </message>
    <message>
        <source>Denoise Prime 1</source>
        <translation>Prime 1,75</translation>
    </message>
    <message>
        <source>Denoise Prime 2</source>
        <translation>Prime Plus</translation>
    </message>
    <message>
        <source>tooltip Denoise Prime0 Button</source>
        <translation>Rayon de recherche normal du débruitage</translation>
    </message>
    <message>
        <source>tooltip Denoise Prime1 Button</source>
        <translation>Recherche élargie (facteur 1,75)</translation>
    </message>
    <message>
        <source>tooltip Denoise Prime2 Button</source>
        <translation>Recherche la plus large (facteur 2,5), plus lente</translation>
    </message>
    <message>
        <source>tooltip Messbereiche anzeigen</source>
        <translation>Marque les zones où le bruit a été mesuré</translation>
    </message>
    <message>
        <source>tooltip optimales Preset auswählen</source>
        <translation>Sélectionne le préréglage ISO qui atteint le niveau de bruit choisi</translation>
    </message>
    <message>
        <source>tooltip schärfen Preset auswählen</source>
        <translation>Sélectionne le préréglage ISO avec netteté</translation>
    </message>
    <message>
        <source>tooltip Customize auswählen</source>
        <translation>Réglages personnels : affiche les préréglages</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel0</source>
        <translation>Très peu de bruit résiduel</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel1</source>
        <translation>Peu de bruit résiduel</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel2</source>
        <translation>Bruit résiduel moyen</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel3</source>
        <translation>Plus de bruit résiduel</translation>
    </message>
    <message>
        <source>tooltip DeNoise AutoLevel4</source>
        <translation>Beaucoup de bruit résiduel</translation>
    </message>
    <message>
        <source>tooltip Quellbid-Farbrauschen</source>
        <translation>Bruit chromatique mesuré de l'image source</translation>
    </message>
    <message>
        <source>tooltip Denoise Colorspace PlusButton</source>
        <translation>Afficher ou masquer l'espace colorimétrique</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Mittelwert</source>
        <translation>Poids issus des sommes des canaux de l'image</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB weiss</source>
        <translation>Tous les canaux pondérés de même</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB rot</source>
        <translation>Rouge privilégié</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB orange</source>
        <translation>Orange privilégié</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB gelb</source>
        <translation>Jaune privilégié</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB grun</source>
        <translation>Vert privilégié</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB cyan</source>
        <translation>Cyan privilégié</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB blau</source>
        <translation>Bleu privilégié</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB violett</source>
        <translation>Violet privilégié</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseRGB Auge</source>
        <translation>Pondéré comme l'œil (0,3 / 0,5 / 0,2)</translation>
    </message>
    <message>
        <source>tooltip Denoise ShowChannels PlusButton</source>
        <translation>Afficher ou masquer l'affichage</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRGB</source>
        <translation>Résultat en RVB</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowLum</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowColormap</source>
        <translation>Carte des couleurs</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowRed</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowGreen</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowBlue</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowDifference</source>
        <translation>Différence avec l'image non traitée</translation>
    </message>
    <message>
        <source>tooltip DeNoiseChannelDifference Slider</source>
        <translation>Contraste de la vue de différence</translation>
    </message>
    <message>
        <source>tooltip Denoise ShowAreas PlusButton</source>
        <translation>Afficher ou masquer la zone</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 1</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseArea Button 2-8</source>
        <translation>Traiter uniquement dans cette zone</translation>
    </message>
    <message>
        <source>Tooltip DeNoiseShowArea Button</source>
        <translation>Afficher le contour de la zone</translation>
    </message>
    <message>
        <source>tooltip DeNoiseArea Slider</source>
        <translation>Taille de la zone</translation>
    </message>
    <message>
        <source>tooltip Denoise DarkFlat PlusButton</source>
        <translation>Afficher ou masquer les images de correction</translation>
    </message>
    <message>
        <source>Geometrie bearbeiten</source>
        <translation>Modifier la géométrie</translation>
    </message>
    <message>
        <source>Textur wählen</source>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Supprimer l'opérateur</translation>
    </message>
    <message>
        <source>Soll der Operator "%1" aus der Liste entfernt werden?</source>
        <translation>Supprimer l'opérateur « %1 » de la liste ?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Supprimer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Supprimer tous les opérateurs de la liste ?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Coller toutes les géométries du presse-papiers ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Supprimer toutes les géométries de cet effet ?</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et renvoyer le résultat à Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et renvoyer le résultat à Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et renvoyer le résultat à Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler : quitter sans renvoyer de résultat</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Assistant d’information</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Indique les fonctions spéciales actives</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Filtre couleur actif</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Film photo actif</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Assistant d’optimisation actif</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color actif</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Virage couleur actif</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Grain naturel actif</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Grain fractal actif</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>aucune fonction spéciale active</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Passer au mode finition (filtre couleur)</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Réinitialiser : filtre couleur</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Passer au mode finition (type de film)</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Réinitialiser : type de film</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Passer au mode finition (assistant d’optimisation)</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Réinitialiser : assistant d’optimisation</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Passer au mode finition (X Color)</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Réinitialiser : X Color</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Passer au mode finition (virage couleur)</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Réinitialiser : virage couleur</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Passer au mode finition (grain naturel)</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Réinitialiser : grain naturel</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Passer au mode finition (grain fractal)</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Réinitialiser : grain fractal</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres de post-traitement</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Tous les opérateurs que vous pouvez ajouter à la chaîne. Clic droit pour les filtres de catégorie.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>La chaîne actuelle dans l'ordre. Glissez pour réordonner, décochez pour désactiver une entrée, clic droit pour plus.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traite l'image comme un panorama fermé à 360 degrés.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Affiche ou masque le rayon sur l'aperçu.</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Copier vers l'original</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Intègre le résultat actuel dans les images de la série.</translation>
    </message>
    <message>
        <source>Dieser Befehl ist noch nicht verfügbar.</source>
        <translation>Cette commande n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Enregistre le résultat comme animation pour pages web.</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titre affiché avec l'animation.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auteur affiché avec l'animation.</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualité JPEG des images de l'animation.</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l'animation web</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Écrit l'animation web dans un dossier de votre choix.</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en gris</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Couleur dont les tons s'éclaircissent dans l'image grise.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensité du filtre coloré.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Retour à une conversion neutre.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Filtre blanc : neutre.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Teinte le résultat d'une couleur.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Supprime le virage.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage 1</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage 2</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage 3</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage 4</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage 5</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage 6</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage 7</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage 8</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Force avec laquelle le virage couvre l'image.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation de la couleur du virage.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Teinte de la couleur du virage.</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Supprime rayures et taches du capteur dans la fenêtre de correction</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvre la fenêtre de correction sur le résultat actuel</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Activer ou désactiver les corrections</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>retouches locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Peint des retouches dans les zones choisies de l'image</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen QUIETRA</source>
        <translation>Ouvrir les retouches locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen QUIETRA</source>
        <translation>Ouvre la fenêtre des retouches locales sur le résultat en taille réelle</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Activer ou désactiver les retouches locales</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Réinitialiser le type de film : aucun</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Comparer tous les types de film sur l'image et en choisir un</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Type de film appliqué à l'image</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Appliquer le type de film avant les filtres</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Appliquer le type de film après les filtres</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité du type de film</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Grain du type de film</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Effet de lumière du tone mapping</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tone mapping avec l'effet de la lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tone mapping avec l'effet du crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tone mapping avec l'effet de la nuit</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protège les détails fins lors du tone mapping</translation>
    </message>
    <message>
        <source>Ebenenmodus</source>
        <translation>Mode de calque</translation>
    </message>
    <message>
        <source>Das Ergebnis hat nicht die Größe der Bilder und wurde nicht übernommen.</source>
        <translation>Le résultat n'a pas la taille des images et n'a pas été copié.</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d’optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimise le débruitage, la tonalité, la clarté, la dynamique des couleurs et la netteté selon des tendances</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Comparer tous les types d’optimisation en variantes</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Type d’optimisation</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Supprimer toutes les tendances</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer toutes les optimisations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Opacité de l’optimisation</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Type d’optimisation : naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Type d’optimisation : brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Type d’optimisation : fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Type d’optimisation : doux</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Type d’optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Type d’optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Type d’optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Type d’optimisation : low key</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>débruitage optimal</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimiser le débruitage selon sa tendance</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Écart du débruitage par rapport à la tendance</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>tonalité optimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimiser la tonalité selon sa tendance</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Écart de la tonalité par rapport à la tendance</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimiser la clarté selon sa tendance</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Écart de la clarté par rapport à la tendance</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>dynamique optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimiser la dynamique des couleurs selon sa tendance</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Écart de la dynamique des couleurs par rapport à la tendance</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimiser la netteté selon sa tendance</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Écart de la netteté par rapport à la tendance</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Faut-il supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les réglages de l’assistant d’optimisation, les optimisations de la tonalité et de la clarté devraient être actives. Voulez-vous les activer ?</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel ne fonctionne qu’en mode aperçu. Activer le mode aperçu ?</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Comparer tous les modes de calque en variantes</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation>Module couleur</translation>
    </message>
    <message>
        <source>Nicht genügend Speicher für das Farbmodul.</source>
        <translation>Mémoire insuffisante pour le module couleur.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Noch keine Farbebenen</source>
        <translation>Pas encore de calques de couleur</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>Die Maske konnte nicht geschrieben werden:
%1</source>
        <translation>Le masque n'a pas pu être écrit :
%1</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarImage</name>
    <message>
        <source>tooltip Color Module Radar</source>
        <translation>L'image entière : cliquer ou glisser pour déplacer la partie visible, tourner la molette pour zoomer</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Module Zoom</source>
        <translation>Zoom de l'image</translation>
    </message>
    <message>
        <source>tooltip Color Module Zoom 1:1</source>
        <translation>Un pixel d'écran par pixel d'image</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>tooltip Color Module Realtime Update</source>
        <translation>Recalculer l'image pendant qu'une roue chromatique est déplacée</translation>
    </message>
    <message>
        <source>tooltip Color Module Pickable Mask Color</source>
        <translation>Couleur qui couvre ce qui ne peut pas être prélevé : noir ou blanc</translation>
    </message>
    <message>
        <source>tooltip Color Module Marker Color</source>
        <translation>Couleur du masque du calque ouvert</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>tooltip Color Module Color Under Mouse</source>
        <translation>Couleur sous le pointeur</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ouvrir ou fermer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Activer ou désactiver le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Prélever la couleur source dans l'image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Prélever la couleur cible sur le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Monter le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Descendre le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copier les réglages du calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Coller les réglages copiés</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Afficher le masque du calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Enregistrer le masque du calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Modifier la sélection sur le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Afficher ou masquer les curseurs source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Douceur du bord de la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copier la couleur source vers la cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Contraste de saturation de la cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Contraste de luminosité de la cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Réinitialiser les réglages de couleur</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur source</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation cible</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité cible</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Copier le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Remplacer ce calque par les réglages copiés ?</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les couleurs</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser les réglages de couleur ?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Copier la couleur source vers la cible ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Teinte de la couleur source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Saturation de la couleur source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Luminosité minimale de la couleur source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Supprimer ce calque ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Pinceau à pochoir</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Correction sélectionnée</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Nouvelle recherche</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Supprimer toutes les corrections de cette image ?</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Supprimer la correction sélectionnée ?</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Recherche rapide</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Bonne recherche</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Recherche soignée</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Anneau large</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Anneau le plus large</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Agrandit l'image ; les cercles se modifient dès que le plus petit cercle mesure six pixels à l'écran.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Montre le contraste local en luminosité pour faire ressortir poussières et taches.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la vue de contraste.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Affiche l'image avec ou sans ses corrections (touche S).</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Montre d'où chaque correction copie.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Soin de la recherche de l'endroit le plus ressemblant.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Le prochain clic sur l'image place une nouvelle correction (touche N).</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille de la prochaine correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Recherche à nouveau la source de chaque correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprime toutes les corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Laisse le programme choisir à nouveau la source de la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprime la correction sélectionnée (touche Suppr).</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Ferme la fenêtre ; l'aperçu montre les corrections.</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Fenêtre de réglage RAW</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Remettre tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Met à l'échelle l'image corrigée pour qu'aucun bord vide ne reste.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite l'image comme un panorama à 360 degrés dont les bords gauche et droit se rejoignent.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Remet chaque valeur de cette section à sa valeur par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Aucun préréglage n'est disponible pour cette section.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Préréglages de cette section.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Remettre les réglages de cette section à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Écraser les réglages personnels de la section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment écraser vos réglages personnels de cette section ?</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Débruitage / Netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre coloré</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Adaptation chromatique</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bruit de l'image</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction du blanc</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Correction du noir</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>Valeur IL</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Ombres et lumière</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Correction des franges colorées</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>FX couleur</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Distorsion de l'objectif</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon et perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Correction trapézoïdale</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Rapport d'aspect</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Sauvetage de l'image</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Développe chaque image utilisable de la série avec ces valeurs.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans développer.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Affiche toutes les sections.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>N'affiche que la section %1.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Température de couleur de la lumière, en kelvins, sur laquelle l'image est équilibrée.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Minutie du débruitage : plus haut est plus précis et plus lent.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Force avec laquelle le bruit de luminance est supprimé.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit chromatique</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Force avec laquelle le bruit chromatique est supprimé.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Supprime les grandes taches de couleur du bruit.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Atténue les bandes que le capteur laisse en lignes ou en colonnes.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Lisse le grain restant après le débruitage.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Remplace les pixels isolés trop clairs par leur voisinage.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Force de l'accentuation des contours.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Décale les couleurs entre cyan et rouge.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Décale les couleurs entre magenta et vert.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Décale les couleurs entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Luminosité du blanc avant la correction des couleurs.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Teinte le blanc entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Teinte le blanc entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Teinte le blanc entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Luminosité du noir avant la correction des couleurs.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Teinte le noir entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Teinte le noir entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Teinte le noir entre jaune et bleu.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Correction d'exposition en diaphragmes entiers.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL fin</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Correction d'exposition fine en fractions de diaphragme.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Renforce l'éclat des tons moyens.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Éclaircit ou assombrit l'image.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Éclaircit les zones sombres selon leur voisinage.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Écart entre les zones claires et sombres.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Éclaircit ou assombrit les ombres.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Ramène les tons les plus sombres à un niveau commun.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Ramène les tons les plus clairs à un niveau commun.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Assombrit ou éclaircit les hautes lumières.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Contraste avec une transition douce dans les hautes lumières et les ombres.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Luminosité qui devient noir pur.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Luminosité qui devient blanc pur.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Renforce le contraste des structures moyennes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Clarté dans les ombres.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Clarté dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Clarté dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Renforce les structures les plus fines.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Microdétails dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Microdétails dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Microdétails dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>details</source>
        <translation>détaillé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Renforce ou lisse les détails doux et étendus.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Décale le canal vert contre les franges colorées.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Décale le canal bleu contre les franges colorées.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Décale le canal rouge contre les franges colorées.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Supprime les franges colorées sur les bords contrastés.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Saturation de toutes les couleurs.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturation des couleurs peu saturées.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation des couleurs dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation des couleurs dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Donne aux couleurs un ton clair et pastel.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Retire la couleur de l'image comme un traitement sans blanchiment.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Gamma du canal rouge.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Gamma du canal vert.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Gamma du canal bleu.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Angle de teinte</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Fait tourner toutes les teintes sur le cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Décale la teinte des rouges.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Décale la teinte des orangés.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Décale la teinte des jaunes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Décale la teinte des verts.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Décale la teinte des bleus ciel.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Décale la teinte des bleus roi.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Décale la teinte des violets.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Décale la teinte des magentas.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Éclaircit ou assombrit les coins sombres de l'image.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d'objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrige la distorsion en barillet ou en coussinet de l'objectif.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Fait pivoter l'image, par exemple pour redresser l'horizon.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Incline la perspective autour de l'axe horizontal.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Incline la perspective autour de l'axe vertical.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Agrandit ou réduit l'image corrigée.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Corrige les lignes fuyantes de haut en bas.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Corrige les lignes fuyantes de gauche à droite.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Étire ou comprime l'image horizontalement.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Étire ou comprime l'image verticalement.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Modifie le rapport d'aspect de l'image.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Décale l'image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Décale l'image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume et brouillard</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Supprime ou ajoute de la brume et du brouillard.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Récupère du détail dans les hautes lumières brûlées.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Réduire le voile</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Atténue le voile gris de la lumière parasite dans l'objectif.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polariseur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Effet d'un filtre polarisant : ciel plus sombre, moins de reflets.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Adoucit l'image avec un filtre gaussien.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Pose une lueur douce autour des zones claires.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Vire l'image au brun comme une vieille photographie.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain de film</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Ajoute un grain de film.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Donne à l'image un aspect passé et vieilli.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Assombrit ou éclaircit l'image depuis le bord supérieur.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Assombrit ou éclaircit l'image depuis le bord inférieur.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Assombrit ou éclaircit l'image depuis le bord gauche.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Dégradé droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Assombrit ou éclaircit l'image depuis le bord droit.</translation>
    </message>
    <message>
        <source>Farbfilter Rot</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Rot</source>
        <translation>Effet d'un filtre rouge devant l'objectif.</translation>
    </message>
    <message>
        <source>Farbfilter Orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Orange</source>
        <translation>Effet d'un filtre orange devant l'objectif.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb</source>
        <translation>Effet d'un filtre jaune devant l'objectif.</translation>
    </message>
    <message>
        <source>Farbfilter Gelb-Grün</source>
        <translation>Filtre jaune-vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Gelb-Grün</source>
        <translation>Effet d'un filtre jaune-vert devant l'objectif.</translation>
    </message>
    <message>
        <source>Farbfilter Grün</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Grün</source>
        <translation>Effet d'un filtre vert devant l'objectif.</translation>
    </message>
    <message>
        <source>Farbfilter Cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Cyan</source>
        <translation>Effet d'un filtre cyan devant l'objectif.</translation>
    </message>
    <message>
        <source>Farbfilter Blau</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Blau</source>
        <translation>Effet d'un filtre bleu devant l'objectif.</translation>
    </message>
    <message>
        <source>Farbfilter Violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbfilter Violett</source>
        <translation>Effet d'un filtre violet devant l'objectif.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Rouge, vert et bleu de la couleur qui devient gris neutre.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maîtresse</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Agrandissement de l'aperçu, de l'image entière jusqu'à dix fois 1:1.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité de l'aperçu à l'écran seulement ; les valeurs de développement restent inchangées.</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Couleur sous le pointeur (RVB)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Couleur sous le pointeur (TSL)</translation>
    </message>
</context>
<context>
    <name>ZyrMainWindow</name>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>L'analyse vérifie la luminosité et la netteté des images de la série d'expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Une seule image est active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Aucun problème n'a été trouvé dans les images actives de la série d'expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>très sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>très clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>légèrement flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Au moins une image reste active lors de la désactivation.</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse de la série d'expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Désactiver les images floues</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Désactiver les problèmes d'exposition</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ZyrMainWindow</name>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images de biais</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images sombres</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images de plage uniforme</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images de lumière</translation>
    </message>
    <message>
        <source>BIASframe auswählen</source>
        <translation>Choisir l'image de biais maître</translation>
    </message>
    <message>
        <source>DARKframe auswählen</source>
        <translation>Choisir l'image sombre maître</translation>
    </message>
    <message>
        <source>FLATframe auswählen</source>
        <translation>Choisir l'image de plage uniforme maître</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Biais maître</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Sombre maître</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Plage uniforme maître</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Lumière maître</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>Mon image</translation>
    </message>
    <message>
        <source>Helligkeit hoch, Farbe neutral</source>
        <translation>Luminosité élevée, couleur neutre</translation>
    </message>
    <message>
        <source>Helligkeit hoch, Farbe schief</source>
        <translation>Luminosité élevée, dominante de couleur</translation>
    </message>
    <message>
        <source>Helligkeit neutral, Farbe neutral</source>
        <translation>Luminosité neutre, couleur neutre</translation>
    </message>
    <message>
        <source>Helligkeit neutral, Farbe schief</source>
        <translation>Luminosité neutre, dominante de couleur</translation>
    </message>
    <message>
        <source>Helligkeit niedrig, Farbe neutral</source>
        <translation>Luminosité faible, couleur neutre</translation>
    </message>
    <message>
        <source>Helligkeit niedrig, Farbe schief</source>
        <translation>Luminosité faible, dominante de couleur</translation>
    </message>
    <message>
        <source>Schwarze oder weiße Pixel enthalten</source>
        <translation> - contient des pixels noirs ou blancs</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>L'empilement est terminé.</translation>
    </message>
    <message>
        <source>Der temporäre Ordner für das Stacking kann nicht angelegt werden.</source>
        <translation>Le dossier temporaire de l'empilement ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Eine temporäre Stacking-Datei kann nicht gelesen werden.</source>
        <translation>Un fichier temporaire d'empilement ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Eine temporäre Stacking-Datei kann nicht geschrieben werden.</source>
        <translation>Un fichier temporaire d'empilement ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Es wurde kein Bild gestapelt.</source>
        <translation>Aucune image n'a été empilée.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l'image empilée</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour traiter l'image</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Empilement terminé</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Suppression des perturbations</translation>
    </message>
    <message>
        <source>Wollen Sie eine Helligkeitskorrektur auf dem Flatframe durchführen lassen?</source>
        <translation>Luminosité de l'image uniforme %1 % (R %2 %, V %3 %, B %4 %) : %5. Voulez-vous corriger la luminosité de l'image uniforme ?</translation>
    </message>
    <message>
        <source>Zu wenig Festplattenplatz für temporäre Dateien.</source>
        <translation>Espace disque insuffisant pour les fichiers temporaires : %1 Go sont nécessaires dans %2.</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l'image empilée</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d'images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d'images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images de biais</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images sombres</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images uniformes</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images de lumière</translation>
    </message>
    <message>
        <source>Lightframes+ Dark/Flat</source>
        <translation>Images de lumière + sombre/uniforme</translation>
    </message>
    <message>
        <source>Bildausrichtungs-Modus</source>
        <translation>Mode d'alignement</translation>
    </message>
    <message>
        <source>Welchen Ausrichtungs-Typ möchten Sie verwenden?</source>
        <translation>Quel type d'alignement voulez-vous utiliser ?</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Bildausrichtungs-Motivauswahl</source>
        <translation>Sujet de l'alignement</translation>
    </message>
    <message>
        <source>Welche Motivart soll für die Ausrichtung verwenndet werden?</source>
        <translation>Quel type de sujet l'alignement doit-il prévoir ?</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Ciel étoilé</translation>
    </message>
    <message>
        <source>Landschaften/Personen</source>
        <translation>Paysages/personnes</translation>
    </message>
    <message>
        <source>Bokehaufnahmen</source>
        <translation>Photos bokeh</translation>
    </message>
    <message>
        <source>Auflösung erhöhen</source>
        <translation>Augmenter la résolution</translation>
    </message>
    <message>
        <source>Wollen Sie die Auflösung des gestackten Bildes erhöhen? (max 200)</source>
        <translation>Voulez-vous augmenter la résolution de l'image empilée ? (max 200)</translation>
    </message>
    <message>
        <source>Originalauflösung</source>
        <translation>Résolution d'origine</translation>
    </message>
    <message>
        <source>Faktor 2</source>
        <translation>Facteur 2</translation>
    </message>
    <message>
        <source>Darkframe Verrechnung</source>
        <translation>Calibrage par image sombre</translation>
    </message>
    <message>
        <source>Wie empfindlich soll die Darkframe-Verrechnung durchgeführt werden?</source>
        <translation>Quelle sensibilité pour le calibrage par image sombre ?</translation>
    </message>
    <message>
        <source>empfindlich</source>
        <translation>sensible</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>stabil</source>
        <translation>robuste</translation>
    </message>
    <message>
        <source>Flatframe Helligkeitskorrektur</source>
        <translation>Correction de luminosité de l'image uniforme</translation>
    </message>
    <message>
        <source>Helligkeit anpassen</source>
        <translation>Ajuster la luminosité</translation>
    </message>
    <message>
        <source>Ohne Anpassung weiter</source>
        <translation>Continuer sans ajustement</translation>
    </message>
    <message>
        <source>Störungen entfernen</source>
        <translation>Supprimer les perturbations</translation>
    </message>
    <message>
        <source>Welches Verfahren zur Störungs-Entfernung wollen Sie verwenden?</source>
        <translation>Quelle méthode de suppression des perturbations voulez-vous utiliser ?</translation>
    </message>
    <message>
        <source>Keins</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Sigma-Clipping</source>
        <translation>Écrêtage sigma</translation>
    </message>
    <message>
        <source>Nicht lineare Anpassung</source>
        <translation>Ajustement non linéaire</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d'images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l'image empilée...</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse de la série d'expositions</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Balance des blancs à la pipette : cliquez sur un point gris neutre de l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Ramener les trois canaux de couleur à leurs valeurs de départ.</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Redresser l'horizon : tracez dans l'aperçu une ligne le long d'un bord qui doit être horizontal ou vertical.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Afficher la plage d'angle pendant le tracé de la ligne d'horizon.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Afficher ou masquer une grille sur l'aperçu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>La largeur des cellules de la grille.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>La netteté avec laquelle la grille apparaît.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ajouter un nouveau profil utilisateur avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Ramener tous les réglages à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Ramener les réglages aux valeurs enregistrées dans le profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Les profils d'appareil et d'utilisateur ; un clic droit sur une entrée permet de la sélectionner, renommer ou supprimer.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistrer les réglages actuels dans le profil sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Sélectionner le profil de l'appareil de cette image.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Ramener les réglages aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le profil ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Impossible d'ajouter d'autres profils utilisateur.</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil utilisateur</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
</context>
<context>
    <name>ZyrPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>surexposée</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>sous-exposée</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>sur-étendre</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>ombre profonde</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>artistique</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>inversée</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>personnalisée</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>plate</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>constante basse</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>couper les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>protéger les lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>protéger lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>centrée</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Prélever une couleur dans l'image</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Choisir la position dans l'image</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe dans le presse-papiers de courbes</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Reprendre la courbe du presse-papiers de courbes</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Refléter la courbe de gauche à droite</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Refléter la courbe de haut en bas</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger une courbe depuis un fichier</translation>
    </message>
</context>
<context>
    <name>ZyrTimelineDockWidget</name>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Supprimer un point d'annulation</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d'annulation ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Saisir une note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Saisissez une note :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrée d'annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entrées d'annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charger ce point d'annulation</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Modifier la note de ce point d'annulation</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point d'annulation</translation>
    </message>
</context>
<context>
    <name>ZyrExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d'exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Cette image ne peut pas être supprimée car c'est actuellement la seule image active.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZyrExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d'expositions</translation>
    </message>
    <message>
        <source>Zyr WeightPresets</source>
        <translation>Préréglages de pondération</translation>
    </message>
    <message>
        <source>Zyr WeightPreset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Zyr WeightPreset equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Zyr WeightPreset Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Zyr WeightPreset Congruence</source>
        <translation>Congruence</translation>
    </message>
    <message>
        <source>Zyr WeightPreset LuminanceCongruence</source>
        <translation>Luminance et congruence</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série d'expositions avec %n image</numerusform>
            <numerusform>Série d'expositions avec %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyser la série</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen</source>
        <translation>Retirer les images inutilisées</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihe analysieren</source>
        <translation>Vérifie les images de la série d&apos;expositions (trop sombres, trop claires, floues) et propose de les désactiver.</translation>
    </message>
    <message>
        <source>tooltip Ungenutzte Bilder entfernen</source>
        <translation>Trouve les images qui n&apos;apportent presque rien au résultat et propose de les retirer.</translation>
    </message>
</context>
<context>
    <name>ZyrOperatorDockWidget</name>
    <message>
        <source>Zyr Algorithmen</source>
        <translation>Algorithmes Zyr</translation>
    </message>
    <message>
        <source>Zyr Presets</source>
        <translation>Préréglages Zyr</translation>
    </message>
    <message>
        <source>tooltip ZyrPreset Groupbox</source>
        <translation>Le préréglage de fusion avec lequel les expositions sont fusionnées</translation>
    </message>
    <message>
        <source>Zyr Preset Durchschintt</source>
        <translation>Préréglage Zyr moyenne</translation>
    </message>
    <message>
        <source>Zyr Preset Entropie scharf</source>
        <translation>Préréglage Zyr entropie net</translation>
    </message>
    <message>
        <source>Zyr Preset Entropie normal</source>
        <translation>Préréglage Zyr entropie normal</translation>
    </message>
    <message>
        <source>Zyr Preset Entropie weich</source>
        <translation>Préréglage Zyr entropie doux</translation>
    </message>
    <message>
        <source>Zyr Preset Entropie sehr weich</source>
        <translation>Préréglage Zyr entropie très doux</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>lissage</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>Zyr-Dynamik</source>
        <translation>Dynamique Zyr</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : en mode image complète seulement</translation>
    </message>
    <message>
        <source>ZyrOperatorDockWidget quietra</source>
        <translation>Choisissez ici comment les expositions d'une série sont fusionnées.</translation>
    </message>
</context>
<context>
    <name>ZyrOperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>ZyrOptionsWindow</name>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d'affichage</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>Automatisch Entrauschungsqualität zurücksetzen</source>
        <translation>Réinitialiser automatiquement la qualité du débruitage</translation>
    </message>
    <message>
        <source>Automatische Entrauschungsoptimierung aktiv</source>
        <translation>Optimisation automatique du débruitage activée</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Afficher la fenêtre de recadrage à l'enregistrement</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d'expositions</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d'images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d'images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d'images ELE11</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d'images LR4</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur d'images / traitement par lots</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation de l'image à l'importation</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les confirmations est dangereux.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>Les réglages n'ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Programme de l'éditeur externe</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Abandonner les modifications et fermer</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Appliquer les modifications et fermer</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Remettre cette page aux valeurs par défaut</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Anglais GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Anglais US</translation>
    </message>
    <message>
        <source>Entrauschungsverhalten</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Prend effet après un redémarrage.</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images résultantes</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Image affichée en premier :</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d'origine</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer l'entrée d'exportation</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d'exportation :</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les fenêtres d'information</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Remettre le moteur de grain à ses valeurs standard</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue prend effet après un redémarrage du programme.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Texte placé avant le nom de fichier</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Premier affichage</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>Après 1 seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>Après 1/2 seconde</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours demander confirmation</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Exemple de nom de fichier d'exportation</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Texte placé après le nom de fichier</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage tonal/post-traitement</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver les infobulles</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les points d'annulation dans les projets</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Stockage des annulations</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Le programme lui-même ne peut pas être un éditeur externe ; son chemin a été retiré.</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d'image à virgule flottante.</translation>
    </message>
    <message>
        <source>Zyr Gamma-Wert</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Zyr-Bild</source>
        <translation>Image fusionnée</translation>
    </message>
    <message>
        <source>Zyr-Gamma in der Bildanzeige</source>
        <translation>Gamma de l'affichage de l'image</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>utiliser tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>ajouter automatiquement l'extension de fichier</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Points d'annulation automatiques</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>point d'annulation automatique avant le module de couleur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Zyr-Painter</source>
        <translation>point d'annulation automatique avant le pinceau</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>point d'annulation automatique avant la retouche sélective</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>point d'annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>point d'annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>ouvrir le navigateur d'images dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren</source>
        <translation>cocher « Inclure les sous-dossiers » dans le navigateur d'images / traitement par lots</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>points d'annulation maximum</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>espace libre minimum</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>meilleure</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>la plus rapide</translation>
    </message>
    <message>
        <source>ZyrOptionsWindow Programm quietra</source>
        <translation>&lt;p&gt;Réglages de tout le programme ; ils sont conservés dans options.ini et s'appliquent immédiatement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ZyrOptionsWindow ToolTips</source>
        <translation>&lt;p&gt;Les infobulles peuvent être désactivées.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ZyrOptionsWindow GammaConversion</source>
        <translation>&lt;p&gt;Le gamma sert aux formats d'image à virgule flottante.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ZyrOptionsWindow Compression</source>
        <translation>&lt;p&gt;Compression des fichiers de données des projets.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ZyrOptionsWindow Undo</source>
        <translation>&lt;p&gt;Points d'annulation enregistrés dans les projets et l'espace disque libre qu'ils laissent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ZyrOptionsWindow Fileformat</source>
        <translation>&lt;p&gt;Options d'enregistrement des formats JPEG, TIFF et PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ZyrOptionsWindow Automatics</source>
        <translation>&lt;p&gt;Ce que le programme fait de lui-même.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Ces réglages influent fortement sur le temps de calcul.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimale</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Fréquence d'échantillonnage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basse</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d'exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV (Rec. 601)</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV (Rec. 709)</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densité d'échantillonnage des filtres</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Taille des noyaux de filtre</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme des noyaux de filtre</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Forme et taille des noyaux de filtre</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>La méthode de lissage</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Allure de la courbe d'exposition</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>La courbe d'exposition</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre de passes de mappage tonal</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pondérations du calcul de luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Part du canal rouge dans la luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Part du canal vert dans la luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Part du canal bleu dans la luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Les couleurs</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Leur luminance avec ces pondérations</translation>
    </message>
    <message>
        <source>Server für Updates:</source>
        <translation>Serveur des mises à jour :</translation>
    </message>
    <message>
        <source>Online-Dienste</source>
        <translation>Services en ligne</translation>
    </message>
    <message>
        <source>anonyme Nutzungsstatistik senden</source>
        <translation>envoyer des statistiques d'utilisation anonymes</translation>
    </message>
    <message>
        <source>Tooltip Online Server</source>
        <translation>Adresse du serveur des versions et nouveautés (vide : aucune requête) ; prise en compte au prochain démarrage</translation>
    </message>
    <message>
        <source>Tooltip Nutzungsstatistik CheckBox</source>
        <translation>Signaler anonymement la plateforme au serveur au démarrage ; prise en compte au prochain démarrage</translation>
    </message>
</context>
<context>
    <name>ZyrGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un préréglage de dégradé</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Choisir ce dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>ZyrGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Choisir le grain par défaut</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Quel grain par défaut préférez-vous ?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Sans grain argentique</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Avec grain argentique</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Grain argentique désactivé par défaut</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Grain argentique activé par défaut</translation>
    </message>
</context>
<context>
    <name>ZyrTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style de mappage tonal</translation>
    </message>
    <message>
        <source>Welchen Zyr-Stil bevorzugen Sie?</source>
        <translation>Quel style préférez-vous ?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style</translation>
    </message>
</context>
<context>
    <name>ZyrStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personnaliser le style de l'interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personnaliser le style</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Design arrondi</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Design clair</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Cliquez ou faites glisser pour choisir la couleur du style</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur de style choisie</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Variantes claires des couleurs</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Coins arrondis des boutons et des cadres</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Utiliser ce style et fermer</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Fermer sans changer le style</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Sélecteur de texture</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer l’image résultat</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille du recadrage en pixels.</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel</source>
        <translation>%1 x %2  pixels</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Réinitialiser le recadrage au format.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Format du recadrage.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Part de largeur A.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Part de hauteur B.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Tirer les bords symétriquement autour du centre.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Pas de lignes guides.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Lignes de la section dorée.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Lignes des tiers.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale dorée.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marquer le centre.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Retourner la spirale horizontalement.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Retourner la spirale verticalement.</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Format de l’image</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Rapport A : B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Section dorée</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>DIN A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>DIN B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>DIN C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Demi-format 24 x 36</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texte écrit dans l’image enregistrée.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Fond gris dans l’aperçu.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petit texte.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Texte moyen.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grand texte.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Légende en bas.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Légende en haut.</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Réinitialiser tous les réglages.</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Redimensionner et enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Choisir la taille et enregistrer.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistrer avec ce recadrage.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadrer les images de la série.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Ne pas enregistrer.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Ne pas recadrer la série.</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Redimensionner et enregistrer</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Taille cible d’un préréglage.</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Pourcentage de la taille.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Largeur cible en pixels.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Hauteur cible en pixels.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Enregistrer à cette taille.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Retour au recadrage.</translation>
    </message>
    <message>
        <source>ScalePresetNone</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>Moitié de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>Quart de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>Neuvième de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>Seizième de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>Vingt-cinquième de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>Centième de la surface</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter 1500 pixels de large</translation>
    </message>
</context>
<context>
    <name>ZyrRAWDevelopmentWindow</name>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB-C</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB-E</translation>
    </message>
    <message>
        <source>RAW-Entwicklung quietra</source>
        <translation>Options d'importation quietra</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d'image</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l'échelle</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l'exposition</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>adapter à l'écran de l'appareil</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>optimisation automatique</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>rotation automatique</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>haute</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>ultra PLUS</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>réduire davantage le bruit des images sombres</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>corriger les pixels chauds</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimiser l'exposition</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>utiliser les données du capteur (RAW)</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>détail fin (MTB 2)</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>détail moyen (MTB 4)</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>détail grossier (MTB 6)</translation>
    </message>
    <message>
        <source>Detail-Typ:</source>
        <translation>Type de détail :</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>recadrer automatiquement les images alignées</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>aucune interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>courbe en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>courbe en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>courbe en S cubique</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>corriger le décalage</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>corriger la rotation de l'appareil</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>corriger le zoom de l'appareil</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>corriger les micro-détails</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>utiliser l'algorithme génétique</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>utiliser le MTB local</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>panorama</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Lumière de bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de fin de matinée/d'après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel nord</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : long temps de calcul</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Le mode d'alignement ultra PLUS entraîne des temps de calcul très longs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ZyrRAWDevelopmentWindow quietra Topic</source>
        <translation>&lt;h3&gt;Options d'importation&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>ZyrRAWDevelopmentWindow quietra</source>
        <translation>&lt;p&gt;Choisissez comment les images, les séries d'exposition et les fichiers RAW sont importés : espace colorimétrique, balance des blancs, options RAW et alignement d'une série. Les choix sont conservés ; la balance des blancs recommence à « automatique » à chaque démarrage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ZyrRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;« rotation automatique » tourne une image comme l'appareil l'a enregistrée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertir les images dans l'espace colorimétrique choisi</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>L'espace colorimétrique de destination</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Équilibrer les images à la température choisie</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Préréglages d'éclairage</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température en kelvins ; cliquez ou glissez sur la bande</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Options des fichiers RAW</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Normaliser les couleurs automatiquement</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Adapter la luminosité à l'aperçu de l'appareil</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimiser l'image automatiquement</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Tourner l'image selon l'appareil</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligner les images d'une série</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement normal</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement soigné</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement très soigné</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Alignement le plus soigné, très lent</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Taille des détails suivis par l'alignement</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation des images alignées</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Afficher cette fenêtre avant chaque nouvelle série</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Le type de motif (pour les statistiques)</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Motif : paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Motif : architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Motif : prise de vue nocturne</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Motif : portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Motif : voûtes anciennes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Motif : intérieur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Motif : plantes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Motif : plan d'eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Motif : macrophotographie</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Redimensionner les images au chargement</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>La surface en pourcentage de l'original</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>La méthode de redimensionnement</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduire le bruit des images au chargement</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Réduction du bruit : qualité normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Réduction du bruit : haute qualité</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Réduction du bruit : qualité maximale (lente)</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>La netteté que la réduction du bruit conserve</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Débruiter davantage les images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprimer les pixels chauds</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiser l'exposition des images au chargement</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Harmoniser les écarts d'exposition de la série</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Tenir compte des sources lumineuses de l'image</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Utiliser les données du capteur de l'appareil</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corriger les décalages entre les images</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corriger les rotations entre les images</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corriger les différences de taille entre les images</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Tenir compte des détails en mouvement lors de l'alignement</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Tenir compte des plus fins détails lors de l'alignement</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Chercher l'alignement par une méthode génétique (lente)</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Rogner les bords après l'alignement</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Jusqu'où les décalages sont recherchés</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>La précision de l'alignement</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprimer automatiquement les images fantômes des objets en mouvement</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecter le mouvement par petites zones plutôt que sur toute l'image</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>L'intensité du fondu de la correction des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>La netteté des bords des zones en mouvement</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>La série est un panoramique</translation>
    </message>
</context>
<context>
    <name>ZyrHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Visionneuse de l'historique</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd'hui</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Effacer l'historique</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l'historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l'historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>N'affiche que les entrées dont les chemins d'images contiennent ce texte</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Affiche les dernières images chargées</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Affiche les derniers projets enregistrés</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Jusqu'à quand remontent les entrées</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprime toutes les entrées de l'historique</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Parcourt toutes les entrées automatiquement</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Ferme l'historique ; un double-clic sur une entrée la charge</translation>
    </message>
</context>
<context>
    <name>ZyrPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Retour à la vue de départ</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverse la direction verticale de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverse la direction horizontale de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Fait tourner la vue automatiquement</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Ferme la visionneuse panoramique</translation>
    </message>
</context>
<context>
    <name>ZyrAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans choix ; un double-clic choisit une variante</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>En avant</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>En arrière</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fond enchaîné des images voisines</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Poids des cartes d'image</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablit les valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Ferme le lecteur de séquence</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Retouches locales</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Pinceau : peindre le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Pinceau : peindre le masque jusqu'à l'opacité, jamais au-delà</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Gomme : effacer le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Gomme : effacer le masque jusqu'à l'opacité, jamais en dessous</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Adoucir le masque sous le pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Créer le masque à partir d'une couleur de l'image : cliquer et glisser</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir une zone continue de couleur semblable</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Le pinceau couvre toute sa surface</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Le pinceau s'arrête aux contours de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Sélection par couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Sélection par luminosité</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Détection des contours</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Taille du pinceau en pixels de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Écart de couleur admis par rapport à la couleur choisie</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Force de chaque touche de pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Dans quelle mesure le pinceau s'arrête aux contours</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Bord adouci du pinceau</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Montage d'images</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Coloriser</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Activate</source>
        <translation>Activer ou désactiver la correction de cette zone</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Restaurer l'original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Couleurs plus intenses</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Couleurs atténuées</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Restaurer la couleur d'origine</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Renforcer la netteté</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Flouter</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Moins de détails</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Supprimer les yeux rouges</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Lisser la peau</translation>
    </message>
    <message>
        <source>mask_standard_effectblend_quietra</source>
        <translation>Post-traitement seulement ici</translation>
    </message>
    <message>
        <source>mask_composite_1</source>
        <translation>Montage 1</translation>
    </message>
    <message>
        <source>mask_composite_2</source>
        <translation>Montage 2</translation>
    </message>
    <message>
        <source>mask_composite_3</source>
        <translation>Montage 3</translation>
    </message>
    <message>
        <source>mask_composite_4</source>
        <translation>Montage 4</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Open Color Wheel</source>
        <translation>Choisir la couleur de cette zone sur le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Supprimer le masque et ses réglages</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Vider le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Réduire légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Réduire fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Agrandir légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Agrandir fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Lisser légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Lisser fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copier le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Coller le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Coller le masque : maximum</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Coller le masque : minimum</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Coller le masque : maximum moins minimum</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Charger un masque</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de cette zone ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>mask_texture_1</source>
        <translation>Texture 1</translation>
    </message>
    <message>
        <source>mask_texture_2</source>
        <translation>Texture 2</translation>
    </message>
    <message>
        <source>mask_texture_3</source>
        <translation>Texture 3</translation>
    </message>
    <message>
        <source>mask_texture_4</source>
        <translation>Texture 4</translation>
    </message>
    <message>
        <source>mask_texture_5</source>
        <translation>Texture 5</translation>
    </message>
    <message>
        <source>mask_texture_6</source>
        <translation>Texture 6</translation>
    </message>
    <message>
        <source>mask_texture_7</source>
        <translation>Texture 7</translation>
    </message>
    <message>
        <source>mask_texture_8</source>
        <translation>Texture 8</translation>
    </message>
    <message>
        <source>mask_texture_9</source>
        <translation>Texture 9</translation>
    </message>
    <message>
        <source>mask_texture_10</source>
        <translation>Texture 10</translation>
    </message>
    <message>
        <source>mask_texture_11</source>
        <translation>Texture 11</translation>
    </message>
    <message>
        <source>mask_texture_12</source>
        <translation>Texture 12</translation>
    </message>
    <message>
        <source>mask_texture_13</source>
        <translation>Texture 13</translation>
    </message>
    <message>
        <source>mask_texture_14</source>
        <translation>Texture 14</translation>
    </message>
    <message>
        <source>mask_texture_15</source>
        <translation>Texture 15</translation>
    </message>
    <message>
        <source>mask_texture_16</source>
        <translation>Texture 16</translation>
    </message>
    <message>
        <source>mask_colorize_1</source>
        <translation>Coloriser 1</translation>
    </message>
    <message>
        <source>mask_colorize_2</source>
        <translation>Coloriser 2</translation>
    </message>
    <message>
        <source>mask_colorize_3</source>
        <translation>Coloriser 3</translation>
    </message>
    <message>
        <source>mask_colorize_4</source>
        <translation>Coloriser 4</translation>
    </message>
    <message>
        <source>mask_colorize_5</source>
        <translation>Coloriser 5</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Filtre jaune-vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Filtre violet</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>tooltip Selective Painter Window Zoom 1:1</source>
        <translation>Un pixel de l'image par pixel d'écran</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Agrandissement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Vue d'ensemble : cliquer ou glisser pour déplacer la vue</translation>
    </message>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Vue d'ensemble</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Fermer la fenêtre ; les masques sont conservés</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Ligne de séparation verticale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Ligne de séparation horizontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Ligne de séparation du haut à droite vers le bas à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Ligne de séparation du haut à gauche vers le bas à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échanger les deux côtés</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marquer les plages de luminosité ou non</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Plage marquée : près d'un seuil, entre les seuils, en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Faites glisser les deux seuils ; un double clic en réinitialise un</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Partagé : traité à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Partagé : original à gauche, traité à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : traité à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : original à gauche, traité à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Vue d'ensemble de l'image ; cliquer ou glisser dessus pour s'y rendre</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe au triple de la taille</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur la souris</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté de la souris</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_QUIETRA</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_QUIETRA</source>
        <translation>Traité avec Quietra</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Ferme la vue et rejette</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Ferme la vue de comparaison</translation>
    </message>
</context>
<context>
    <name>ZyrPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>APS-C</source>
        <translation>APS-C</translation>
    </message>
    <message>
        <source>Vollformat</source>
        <translation>Plein format</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Nachtaufnahme</source>
        <translation>Photo de nuit</translation>
    </message>
    <message>
        <source>Astronomie</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Reprendre des préréglages d'un fichier</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Écrire vos préréglages dans un fichier</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Plus de préréglages sur le site web</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>N'afficher que les préréglages dont le nom ou le mot-clé contient ce texte</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Choisir un mot-clé des préréglages comme texte de recherche</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Texte libre</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Tous les mots-clés</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Un clic sur la vignette applique le préréglage à l'image</translation>
    </message>
    <message>
        <source>ZyrPresetsDockWidget quietra</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br&gt;Chaque vignette montre l'image avec un préréglage ; un clic l'applique.</translation>
    </message>
    <message>
        <source>ZyrPresetsDockWidget PresetImportExport</source>
        <translation>&lt;br&gt;Vos préréglages peuvent être copiés, renommés et supprimés.</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage trouvé ! Veuillez réinstaller...</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Le préréglage n'a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gelöscht werden: %1</source>
        <translation>Le préréglage n'a pas pu être supprimé : %1</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Tooltip Preset Weitere</source>
        <translation>Plus : combiner des préréglages, navigateur de préréglages, galerie HTML</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation>Combiner des préréglages...</translation>
    </message>
    <message>
        <source>Voreinstellungs-Browser...</source>
        <translation>Navigateur de préréglages...</translation>
    </message>
    <message>
        <source>HTML-Galerie erstellen...</source>
        <translation>Créer une galerie HTML...</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des modules complémentaires :</translation>
    </message>
    <message>
        <source>Nicht kopierte Presets:</source>
        <translation>Préréglages qui n'ont pas pu être copiés :</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n'est affiché</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d'images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Un très grand nombre de préréglages est actif pour le navigateur. Voulez-vous vraiment les calculer ?</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Annuler le calcul ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment arrêter le calcul de la galerie ?</translation>
    </message>
    <message>
        <source>Voreinstellungs-Browser</source>
        <translation>Navigateur de préréglages</translation>
    </message>
    <message>
        <source>Es ist kein Bild geladen.</source>
        <translation>Aucune image n'est chargée.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Créer la galerie à la taille de l'aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Der Ordner konnte nicht angelegt werden: %1</source>
        <translation>Le dossier n'a pas pu être créé : %1</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>HTML-Galerie</source>
        <translation>Galerie HTML</translation>
    </message>
    <message>
        <source>Die Galerie-Seite konnte nicht geschrieben werden: %1</source>
        <translation>La page de la galerie n'a pas pu être écrite : %1</translation>
    </message>
</context>
<context>
    <name>ZyrPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Premier préréglage (A)</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second préréglage (B) : ses étapes suivent celles de A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Le premier préréglage sur l'image actuelle</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Le second préréglage sur l'image actuelle</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Les deux préréglages l'un après l'autre : le nouveau préréglage</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Garder la combinaison comme nouveau préréglage</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans combiner</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>ZyrPresetCombineWindow Addition</source>
        <translation>&lt;p&gt;Choisissez deux préréglages. Le nouveau préréglage exécute toutes les étapes du premier, puis toutes celles du second.&lt;/p&gt;&lt;p&gt;« Combiner » le garde comme nouveau préréglage utilisateur sous le nom que vous lui donnez.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ZyrPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung "%1" wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Le préréglage n'a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Die Favoriten konnten nicht gespeichert werden: %1</source>
        <translation>Les favoris n'ont pas pu être enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Pourcentage :</translation>
    </message>
    <message>
        <source>sharpen</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <source>jpg</source>
        <translation>APS-C :</translation>
    </message>
    <message>
        <source>raw</source>
        <translation>Plein format :</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>Mobile :</translation>
    </message>
    <message>
        <source>web</source>
        <translation>Web :</translation>
    </message>
    <message>
        <source>nightshot</source>
        <translation>Photo de nuit :</translation>
    </message>
    <message>
        <source>astro</source>
        <translation>Astronomie :</translation>
    </message>
</context>
<context>
    <name>CBatchWindow</name>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>toutes les images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW de l'appareil</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>Tif</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>Zyr-Formate</source>
        <translation>Formats Zyr</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>Groupes de %1 images</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>Gruppierung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format cible :</translation>
    </message>
    <message>
        <source>Stopp</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur d'images</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir des dossiers source et cible valides...</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung ist noch nicht verfügbar.</source>
        <translation>Le traitement par lots n'est pas encore disponible.</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucune image.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Recherche d'images dans le dossier...</translation>
    </message>
    <message>
        <source>%1 Bilder geladen.</source>
        <translation>%1 images chargées.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>Jpeg 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>Open EXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Trier les fichiers sur le disque</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Masque de nom :</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les fichiers originaux</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Créer un sous-dossier par séquence</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Entrausch-Automatik</source>
        <translation>Débruitage automatique</translation>
    </message>
    <message>
        <source>Stärke:</source>
        <translation>Intensité :</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>ausgewogen</source>
        <translation>équilibré</translation>
    </message>
    <message>
        <source>leicht körnig</source>
        <translation>légèrement granuleux</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>granuleux</translation>
    </message>
    <message>
        <source>PP Voreinstellung Quietra:</source>
        <translation>Préréglage de post-traitement :</translation>
    </message>
    <message>
        <source>Prozentual</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d&apos;images terminée</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajustez les images ou lancez le calcul</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le tri de fichiers par lots a été activé.</translation>
    </message>
    <message>
        <source>Zyr Vorbereitung quietra:</source>
        <translation>Préparation RAW :</translation>
    </message>
    <message>
        <source>Tooltip Zyr Vorbereiten quietra</source>
        <translation>Ouvre la fenêtre de développement RAW : le traitement développe les fichiers RAW avec ses options.</translation>
    </message>
    <message>
        <source>RAW</source>
        <translation>RAW</translation>
    </message>
    <message>
        <source>Batch Zyr Preset</source>
        <translation>L&apos;opérateur de fusion du lot 32 bits.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Les images sont des panoramas à 360 degrés : leurs bords gauche et droit se rejoignent.</translation>
    </message>
</context>
<context>
    <name>CBatchSeriesTile</name>
    <message>
        <source>gefundene Belichtungsreihe quietra Browser</source>
        <translation>Une série trouvée dans le dossier. Double-cliquez sur son aperçu pour l'ouvrir comme projet.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe quietra</source>
        <translation>Une série trouvée dans le dossier ; les séries cochées sont traitées.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série d&apos;expositions n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
</context>
<context>
    <name>CBatchProcessThread</name>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé(s)</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Speichern fehlgeschlagen</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la géométrie choisie : du losange au rectangle en passant par l'ellipse</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Douceur du bord de la géométrie choisie</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Force avec laquelle la géométrie choisie laisse passer ou retient l'effet</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprime toutes les géométries de cet effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Nouvelle géométrie dans laquelle l'effet agit</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Nouvelle géométrie dans laquelle l'effet est retenu</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverse la géométrie choisie (agir / retenir)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplique la géométrie choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprime la géométrie choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverse toutes les géométries</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>N'afficher aucun masque sur l'image</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Afficher le masque de la géométrie choisie ; clic droit : opacité de l'affichage</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Afficher le masque de toutes les géométries ; clic droit : opacité de l'affichage</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Choisir la géométrie suivante</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Choisir la géométrie précédente</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Ferme la fenêtre ; toutes les modifications sont déjà appliquées</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Affichage fort</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Affichage faible</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de géométries</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les géométries ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ZyrMainWindow</name>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Das Programm „%1“ konnte nicht gestartet werden.</source>
        <translation>Le programme « %1 » n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>Der Exportordner „%1“ kann nicht benutzt werden.</source>
        <translation>Le dossier d&apos;exportation « %1 » ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Vantix&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille de produits &apos;Vantix&apos; pour le transfert.</translation>
    </message>
    <message>
        <source>Es ist kein Bild zum Drucken geladen.</source>
        <translation>Aucune image n&apos;est chargée pour l&apos;impression.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Der Drucker hat die Seite nicht angenommen.</source>
        <translation>L&apos;imprimante n&apos;a pas accepté la page.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la série d&apos;expositions créée dans votre éditeur externe ?</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 IL .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 IL .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 IL .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 IL .. +6)</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d&apos;exposition la série créée doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
</context>
<context>
    <name>ZyrMainWindow</name>
    <message>
        <source>Undo recovery</source>
        <translation>Restauration des points d&apos;annulation</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Opacité du masque affiché sur l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Couleur du masque affiché</translation>
    </message>
</context>
<context>
    <name>CSePa_CompositePage</name>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Charger l'image de ce montage</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Répéter l'image en mosaïque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Garder les proportions de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Retourner l'image horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Retourner l'image verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Proportions de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Agrandissement de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Décaler l'image horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Décaler l'image verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Luminosité de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Contraste de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Saturation de l'image</translation>
    </message>
</context>
<context>
    <name>CSePa_TexturePage</name>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Étirement horizontal</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Étirement vertical</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Structure de l'image</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Taille de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Étirer la texture horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Étirer la texture verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Décaler la texture horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Décaler la texture verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Luminosité de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contraste de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma du canal rouge</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma du canal vert</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma du canal bleu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Couleurs de la texture ou de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Reflets du relief</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Part de l'image visible à travers la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Déformer la texture horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Déformer la texture verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Afficher plus de boutons</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Masquer les boutons</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Créer la texture à partir d'une image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Enregistrer la texture comme image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Supprimer la texture</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Charger, enregistrer ou réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Supprimer toutes les textures personnelles</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Retour à l'image</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Cercle chromatique par paliers</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Retour à l'image sans choisir de couleur</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bild einladen</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
</context>
<context>
    <name>ZyrMainWindow</name>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des images</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>La zone choisie est inférieure à la taille minimale. La zone est ajustée</translation>
    </message>
</context>
<context>
    <name>ZyrBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Taille du texte du rapport</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Fermer le benchmark</translation>
    </message>
    <message>
        <source> - %1 logical cores</source>
        <translation> - %1 cœurs logiques</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Banding entfernen</source>
        <translation>Suppression du banding</translation>
    </message>
    <message>
        <source>Farbwolkung entfernen</source>
        <translation>Suppression des nuages de couleur</translation>
    </message>
    <message>
        <source>Hotpixel entfernen</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>Entrauschen &amp; Optimieren</source>
        <translation>Débruitage et optimisation</translation>
    </message>
</context>
</TS>
