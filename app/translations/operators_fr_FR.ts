<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>0: jede Kugel in der Mittelfarbe ihres Feldes, 1: in den Farben des Bildes darunter.</source>
        <translation>0 : chaque sphère dans la couleur moyenne de sa case, 1 : dans les couleurs de l'image dessous.</translation>
    </message>
    <message>
        <source>0: jeder Würfel in der Mittelfarbe seines Feldes, 1: in den Farben des Bildes darunter.</source>
        <translation>0 : chaque cube dans la couleur moyenne de sa case, 1 : dans les couleurs de l'image dessous.</translation>
    </message>
    <message>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>24:00</source>
        <translation>24:00</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Abnahme</source>
        <translation>Diminution</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Abstand der Farbtöne zwischen den Kacheln.</source>
        <translation>Écart de teinte entre les carreaux.</translation>
    </message>
    <message>
        <source>Abstand der Würfel.</source>
        <translation>Espacement des cubes.</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>Amplitude horizontal</source>
        <translation>Amplitude horizontale</translation>
    </message>
    <message>
        <source>Amplitude vertikal</source>
        <translation>Amplitude verticale</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grain analogique</translation>
    </message>
    <message>
        <source>Andere Anordnung der Kleckse.</source>
        <translation>Autre disposition des taches.</translation>
    </message>
    <message>
        <source>Andere Anordnung der Striche.</source>
        <translation>Autre disposition des traits.</translation>
    </message>
    <message>
        <source>Anfang kürzen</source>
        <translation>Raccourcir le début</translation>
    </message>
    <message>
        <source>Anfang und Ende des Blitzes.</source>
        <translation>Début et fin de l'éclair.</translation>
    </message>
    <message>
        <source>Anfang und Ende des Lichtvorhangs.</source>
        <translation>Début et fin du rideau de lumière.</translation>
    </message>
    <message>
        <source>Anteil der Helligkeit des Bildes, der in die Zellen zurückkehrt.</source>
        <translation>Part de la luminosité de l'image qui revient dans les cellules.</translation>
    </message>
    <message>
        <source>Anteil der Kernwerte, der erhalten bleibt.</source>
        <translation>Part des valeurs du noyau conservée.</translation>
    </message>
    <message>
        <source>Anteil der Tönung am Ergebnis.</source>
        <translation>Part du virage dans le résultat.</translation>
    </message>
    <message>
        <source>Anteil der Tönung über der Helligkeit des Bildes.</source>
        <translation>Part du virage selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>Anteil der Umgebung unter der Schwelle.</source>
        <translation>Part de l'entourage sous le seuil.</translation>
    </message>
    <message>
        <source>Anteil des Bildes im Papier.</source>
        <translation>Part de l'image dans le papier.</translation>
    </message>
    <message>
        <source>Anteil des Bildes unter dem Leuchten.</source>
        <translation>Part de l'image sous la lueur.</translation>
    </message>
    <message>
        <source>Anteil des Bildes unter den Flammen.</source>
        <translation>Part de l'image sous les flammes.</translation>
    </message>
    <message>
        <source>Anteil des Ergebnisses, der nur die Helligkeit ändert und die Farbe behält.</source>
        <translation>Part du résultat qui ne change que la luminosité et garde la couleur.</translation>
    </message>
    <message>
        <source>Anteil des Leuchtens gegenüber dem Strahlenmittel.</source>
        <translation>Part de la lueur par rapport à la moyenne des rayons.</translation>
    </message>
    <message>
        <source>Anteil des Medians am Ergebnis.</source>
        <translation>Part de la médiane dans le résultat.</translation>
    </message>
    <message>
        <source>Anteil des eigenen Bildpunkts, der in jedem Durchgang bleibt.</source>
        <translation>Part du pixel lui-même qui reste à chaque passe.</translation>
    </message>
    <message>
        <source>Anteil des geglätteten Bildes unter dem Leuchten.</source>
        <translation>Part de l'image lissée sous la lueur.</translation>
    </message>
    <message>
        <source>Anteil des zweiten Bildes über der Helligkeit des Bildes.</source>
        <translation>Part de la deuxième image selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>Anteil des zweiten Bildes.</source>
        <translation>Part de la deuxième image.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Anzahl der Blasen.</source>
        <translation>Nombre de bulles.</translation>
    </message>
    <message>
        <source>Anzahl der Durchgänge von großen zu kleinen Klecksen.</source>
        <translation>Nombre de passes des grandes aux petites taches.</translation>
    </message>
    <message>
        <source>Anzahl der Durchgänge von großen zu kleinen Strichen.</source>
        <translation>Nombre de passes des grands aux petits traits.</translation>
    </message>
    <message>
        <source>Anzahl der Durchgänge, in denen das Leuchten breiter wird.</source>
        <translation>Nombre de passes pendant lesquelles la lueur s'élargit.</translation>
    </message>
    <message>
        <source>Anzahl der Entrauschungsdurchgänge.</source>
        <translation>Nombre de passes de débruitage.</translation>
    </message>
    <message>
        <source>Anzahl der Linien.</source>
        <translation>Nombre de lignes.</translation>
    </message>
    <message>
        <source>Anzahl der Punkte.</source>
        <translation>Nombre de points.</translation>
    </message>
    <message>
        <source>Anzahl der Regentropfen.</source>
        <translation>Nombre de gouttes de pluie.</translation>
    </message>
    <message>
        <source>Anzahl der Schneeflocken.</source>
        <translation>Nombre de flocons de neige.</translation>
    </message>
    <message>
        <source>Anzahl der Spiegelsegmente.</source>
        <translation>Nombre de segments de miroir.</translation>
    </message>
    <message>
        <source>Anzahl der Staubflecken.</source>
        <translation>Nombre de taches de poussière.</translation>
    </message>
    <message>
        <source>Anzahl der Sterne.</source>
        <translation>Nombre d'étoiles.</translation>
    </message>
    <message>
        <source>Anzahl der Strahlen.</source>
        <translation>Nombre de rayons.</translation>
    </message>
    <message>
        <source>Anzahl der Striche.</source>
        <translation>Nombre de traits.</translation>
    </message>
    <message>
        <source>Anzahl der Suchschritte für die Gammawerte der Kanäle.</source>
        <translation>Nombre d'étapes de recherche des gammas des canaux.</translation>
    </message>
    <message>
        <source>Anzahl der Wellen über die Bildbreite.</source>
        <translation>Nombre de vagues sur la largeur de l'image.</translation>
    </message>
    <message>
        <source>Anzahl der Wellen über die Bildhöhe.</source>
        <translation>Nombre de vagues sur la hauteur de l'image.</translation>
    </message>
    <message>
        <source>Anzahl der Zellen entlang der längeren Bildseite.</source>
        <translation>Nombre de cellules le long du grand côté de l'image.</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Aquarelle</translation>
    </message>
    <message>
        <source>Art der Prägung.</source>
        <translation>Type de gaufrage.</translation>
    </message>
    <message>
        <source>Art der Risse.</source>
        <translation>Type de fissures.</translation>
    </message>
    <message>
        <source>Art der Wellen.</source>
        <translation>Type de vagues.</translation>
    </message>
    <message>
        <source>Art des Filmrahmens.</source>
        <translation>Type de cadre de film.</translation>
    </message>
    <message>
        <source>Art des Papiers.</source>
        <translation>Type de papier.</translation>
    </message>
    <message>
        <source>Art des Staubs.</source>
        <translation>Type de poussière.</translation>
    </message>
    <message>
        <source>Art des Steins.</source>
        <translation>Type de pierre.</translation>
    </message>
    <message>
        <source>Art des Stoffs.</source>
        <translation>Type de tissu.</translation>
    </message>
    <message>
        <source>Aufhellung</source>
        <translation>Éclaircissement</translation>
    </message>
    <message>
        <source>Aufhellung der Kreidefarben.</source>
        <translation>Éclaircissement des couleurs de craie.</translation>
    </message>
    <message>
        <source>Aufhellung zum Papierweiß nach Helligkeit.</source>
        <translation>Éclaircissement vers le blanc du papier selon la luminosité.</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissoudre</translation>
    </message>
    <message>
        <source>Aufsteigende Luftblasen als Licht über dem Bild.</source>
        <translation>Bulles d'air montantes en lumière sur l'image.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Estomper</translation>
    </message>
    <message>
        <source>Ausbreitung</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Ausdehnung des Ornaments.</source>
        <translation>Étendue de l'ornement.</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Cadrage</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Couleur de base</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Régler l'exposition</translation>
    </message>
    <message>
        <source>Bereiche</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Bereiche je Seite, aus denen die Kacheln geschnitten werden.</source>
        <translation>Zones par côté dans lesquelles les carreaux sont découpés.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction bleue</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction verte</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction rouge</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe</source>
        <translation>Flou de mouvement</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe entfernen</source>
        <translation>Supprimer le flou de mouvement</translation>
    </message>
    <message>
        <source>Biegt die Blaukurve um den gewählten Farbton.</source>
        <translation>Courbe la courbe du bleu autour de la teinte choisie.</translation>
    </message>
    <message>
        <source>Biegt die Grünkurve um den gewählten Farbton.</source>
        <translation>Courbe la courbe du vert autour de la teinte choisie.</translation>
    </message>
    <message>
        <source>Biegt die Helligkeitskurve um den gewählten Farbton.</source>
        <translation>Courbe la courbe de luminosité autour de la teinte choisie.</translation>
    </message>
    <message>
        <source>Biegt die Rotkurve um den gewählten Farbton.</source>
        <translation>Courbe la courbe du rouge autour de la teinte choisie.</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Bild im Papier</source>
        <translation>Image dans le papier</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blauanteil in den Lichtern.</source>
        <translation>Part de bleu dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Blauanteil in den Schatten.</source>
        <translation>Part de bleu dans les ombres.</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Bleistift</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Blendenflecke</source>
        <translation>Reflets d'objectif</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Blitzfarbe</source>
        <translation>Couleur de l'éclair</translation>
    </message>
    <message>
        <source>Bogenlänge</source>
        <translation>Longueur d'arc</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minutes d'arc</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Breite des Farbbands.</source>
        <translation>Largeur de la bande de couleurs.</translation>
    </message>
    <message>
        <source>Breite des Rahmens, gemessen an der längeren Bildseite.</source>
        <translation>Largeur du cadre, mesurée sur le grand côté de l'image.</translation>
    </message>
    <message>
        <source>Buntstift</source>
        <translation>Crayon de couleur</translation>
    </message>
    <message>
        <source>Buttercreme</source>
        <translation>Crème au beurre</translation>
    </message>
    <message>
        <source>Bänder</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>C64</source>
        <translation>C64</translation>
    </message>
    <message>
        <source>Camera obscura</source>
        <translation>Camera obscura</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Correction chromatique</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Équilibrer la chrominance</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Bande dessinée</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>Das Bild, das über dieses belichtet wird; ganz links das Bild selbst.</source>
        <translation>L'image exposée par-dessus celle-ci ; tout à gauche l'image elle-même.</translation>
    </message>
    <message>
        <source>Deckkraft der Farbe jedes Kleckses.</source>
        <translation>Opacité de la couleur de chaque tache.</translation>
    </message>
    <message>
        <source>Deckkraft der Farbe jedes Strichs.</source>
        <translation>Opacité de la couleur de chaque trait.</translation>
    </message>
    <message>
        <source>Deckkraft der Striche.</source>
        <translation>Opacité des traits.</translation>
    </message>
    <message>
        <source>Deckkraft der Zellränder in der Randfarbe.</source>
        <translation>Opacité des bords des cellules dans la couleur de bord.</translation>
    </message>
    <message>
        <source>Deckkraft des Farbreliefs.</source>
        <translation>Opacité du relief de couleur.</translation>
    </message>
    <message>
        <source>Deckung</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Der Farbton, um den die Kurven gebogen werden.</source>
        <translation>La teinte autour de laquelle les courbes sont courbées.</translation>
    </message>
    <message>
        <source>Der Raum, in den das Bild projiziert wird.</source>
        <translation>La pièce dans laquelle l'image est projetée.</translation>
    </message>
    <message>
        <source>Detailabhängigkeit</source>
        <translation>Dépendance aux détails</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restaurer les détails</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Dichte des Nebels auf der Linie.</source>
        <translation>Densité du brouillard sur la ligne.</translation>
    </message>
    <message>
        <source>Dichte des Rauchs.</source>
        <translation>Densité de la fumée.</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Dicke des Blitzes.</source>
        <translation>Épaisseur de l'éclair.</translation>
    </message>
    <message>
        <source>Die Farbe, die neutral werden soll.</source>
        <translation>La couleur qui doit devenir neutre.</translation>
    </message>
    <message>
        <source>Die Höhe der Wasserlinie.</source>
        <translation>La hauteur de la ligne d'eau.</translation>
    </message>
    <message>
        <source>Die Linie, entlang der der Nebel am dichtesten ist.</source>
        <translation>La ligne le long de laquelle le brouillard est le plus dense.</translation>
    </message>
    <message>
        <source>Die senkrechte Ausdehnung der Linie bestimmt die Höhe der Unschärfe.</source>
        <translation>L'étendue verticale de la ligne fixe la hauteur du flou.</translation>
    </message>
    <message>
        <source>Die waagrechte Ausdehnung der Linie bestimmt die Breite der Unschärfe.</source>
        <translation>L'étendue horizontale de la ligne fixe la largeur du flou.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Tramage (Floyd Steinberg)</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Double exposition</translation>
    </message>
    <message>
        <source>Dragan</source>
        <translation>Dragan</translation>
    </message>
    <message>
        <source>Drehpunkt des Kaleidoskops.</source>
        <translation>Pivot du kaléidoscope.</translation>
    </message>
    <message>
        <source>Dreht das Bild um bis zu zehn Grad, um den Horizont auszurichten.</source>
        <translation>Fait pivoter l'image jusqu'à dix degrés pour redresser l'horizon.</translation>
    </message>
    <message>
        <source>Dreht die Textur.</source>
        <translation>Fait tourner la texture.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Drehung der Farbvorlage.</source>
        <translation>Rotation du modèle de couleurs.</translation>
    </message>
    <message>
        <source>Drehung des Steinmusters.</source>
        <translation>Rotation du motif de pierre.</translation>
    </message>
    <message>
        <source>Drehung im Strudel.</source>
        <translation>Rotation dans le tourbillon.</translation>
    </message>
    <message>
        <source>Drehunschärfe</source>
        <translation>Flou radial</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Angle de rotation</translation>
    </message>
    <message>
        <source>Drehwinkel des Bildes.</source>
        <translation>Angle de rotation de l'image.</translation>
    </message>
    <message>
        <source>Dreiecke</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Dreiecke oder Vierecke aus je zwei Dreiecken.</source>
        <translation>Triangles, ou quadrilatères de deux triangles chacun.</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Dérive</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dunkelheit der Striche.</source>
        <translation>Obscurité des traits.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Ebenenmodus und Deckkraft</source>
        <translation>Mode de calque et opacité</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Couleur propre</translation>
    </message>
    <message>
        <source>Eine andere zufällige Form des Blitzes.</source>
        <translation>Une autre forme aléatoire de l'éclair.</translation>
    </message>
    <message>
        <source>Eine andere zufällige Form des Vorhangs.</source>
        <translation>Une autre forme aléatoire du rideau.</translation>
    </message>
    <message>
        <source>Eine andere zufällige Verteilung des Staubs.</source>
        <translation>Une autre répartition aléatoire de la poussière.</translation>
    </message>
    <message>
        <source>Empfindlichkeit für Bilddetails.</source>
        <translation>Sensibilité aux détails de l'image.</translation>
    </message>
    <message>
        <source>Ende kürzen</source>
        <translation>Raccourcir la fin</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Débruitage (bandes)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Débruitage (couleur)</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Débruitage (lisser les surfaces)</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Débruitage (comblement)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Débruitage (médian)</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Débruitage (adoucir)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Débruitage des nuages de couleur</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz (HD)</source>
        <translation>Débruitage luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz (U2HD)</source>
        <translation>Débruitage luminance (U2HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz (UHD)</source>
        <translation>Débruitage luminance (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz iterativ (HD)</source>
        <translation>Débruitage luminance itératif (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Varianz</source>
        <translation>Débruitage variance</translation>
    </message>
    <message>
        <source>Entrauschen iterativ</source>
        <translation>Débruitage itératif</translation>
    </message>
    <message>
        <source>Entzerrt ein Trapez, das links oder rechts schmaler ist.</source>
        <translation>Corrige un trapèze plus étroit à gauche ou à droite.</translation>
    </message>
    <message>
        <source>Entzerrt ein Trapez, das oben oder unten schmaler ist.</source>
        <translation>Corrige un trapèze plus étroit en haut ou en bas.</translation>
    </message>
    <message>
        <source>Erhalten</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Farbabweichung, bis zu der Bildpunkte zur Fläche gehören.</source>
        <translation>Écart de couleur jusqu'auquel les pixels appartiennent à la surface.</translation>
    </message>
    <message>
        <source>Farbanpassung</source>
        <translation>Ajustement des couleurs</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Sélection de couleur</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Farbe der Blendenflecke.</source>
        <translation>Couleur des reflets.</translation>
    </message>
    <message>
        <source>Farbe der Flammen.</source>
        <translation>Couleur des flammes.</translation>
    </message>
    <message>
        <source>Farbe der Menge.</source>
        <translation>Couleur de la quantité.</translation>
    </message>
    <message>
        <source>Farbe der Mischung.</source>
        <translation>Couleur du mélange.</translation>
    </message>
    <message>
        <source>Farbe der Tonung.</source>
        <translation>Couleur du virage.</translation>
    </message>
    <message>
        <source>Farbe der Umrisse.</source>
        <translation>Couleur des contours.</translation>
    </message>
    <message>
        <source>Farbe der Zellränder.</source>
        <translation>Couleur des bords des cellules.</translation>
    </message>
    <message>
        <source>Farbe des Blitzes.</source>
        <translation>Couleur de l'éclair.</translation>
    </message>
    <message>
        <source>Farbe des Himmels, in dem die Sterne erscheinen.</source>
        <translation>Couleur du ciel où les étoiles apparaissent.</translation>
    </message>
    <message>
        <source>Farbe des Leuchtens.</source>
        <translation>Couleur de la lueur.</translation>
    </message>
    <message>
        <source>Farbe des Leuchtens: grau, eigene Farben oder verstärkte Farben.</source>
        <translation>Couleur de la lueur : gris, couleurs propres ou couleurs renforcées.</translation>
    </message>
    <message>
        <source>Farbe des Lichts.</source>
        <translation>Couleur de la lumière.</translation>
    </message>
    <message>
        <source>Farbe des Mondes.</source>
        <translation>Couleur de la lune.</translation>
    </message>
    <message>
        <source>Farbe des Nebels.</source>
        <translation>Couleur du brouillard.</translation>
    </message>
    <message>
        <source>Farbe des Ornaments.</source>
        <translation>Couleur de l'ornement.</translation>
    </message>
    <message>
        <source>Farbe des Papiers.</source>
        <translation>Couleur du papier.</translation>
    </message>
    <message>
        <source>Farbe des Polarlichts.</source>
        <translation>Couleur de l'aurore.</translation>
    </message>
    <message>
        <source>Farbe des Rahmens.</source>
        <translation>Couleur du cadre.</translation>
    </message>
    <message>
        <source>Farbe des Rauchs.</source>
        <translation>Couleur de la fumée.</translation>
    </message>
    <message>
        <source>Farbe, zu der die Helligkeit geebnet wird.</source>
        <translation>Couleur vers laquelle la luminosité est égalisée.</translation>
    </message>
    <message>
        <source>Farbe, zu der die Spuren hin verblassen.</source>
        <translation>Couleur vers laquelle les traces s'estompent.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Farbintensität</source>
        <translation>Intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Gamma des canaux</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Courbe des canaux</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Courbe des canaux (logarithm.)</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Sigmoïde des canaux</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mélanger les canaux</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Farbphase</source>
        <translation>Phase de couleur</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Solarisation des couleurs</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Spectre de couleurs</translation>
    </message>
    <message>
        <source>Farbspreizung</source>
        <translation>Étalement des couleurs</translation>
    </message>
    <message>
        <source>Farbsättigung des Ergebnisses.</source>
        <translation>Saturation des couleurs du résultat.</translation>
    </message>
    <message>
        <source>Farbsäume</source>
        <translation>Franges colorées</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Farbtemperatur des Lichts im Bild.</source>
        <translation>Température de couleur de la lumière de l'image.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte saturation exposition</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Lissage de teinte</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Corriger la teinte</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Ajuster les teintes</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Exposer les teintes</translation>
    </message>
    <message>
        <source>Farbvorlage, nach der das Bild getönt wird.</source>
        <translation>Modèle de couleurs selon lequel l'image est virée.</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Calibrer la couleur</translation>
    </message>
    <message>
        <source>Farbwirbel</source>
        <translation>Tourbillon de couleurs</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finesse</translation>
    </message>
    <message>
        <source>Feinheit der Farbstufen.</source>
        <translation>Finesse des niveaux de couleur.</translation>
    </message>
    <message>
        <source>Feinheit der Helligkeitsstufen.</source>
        <translation>Finesse des niveaux de luminosité.</translation>
    </message>
    <message>
        <source>Feinheit der Kacheln: von 3 % bis 0,4 % der Bildseite.</source>
        <translation>Finesse des carreaux : de 3 % à 0,4 % du côté de l'image.</translation>
    </message>
    <message>
        <source>Feinheit der Kacheln: von 3 % bis 0,8 % der Bildseite.</source>
        <translation>Finesse des carreaux : de 3 % à 0,8 % du côté de l'image.</translation>
    </message>
    <message>
        <source>Fensterlicht</source>
        <translation>Lumière de fenêtre</translation>
    </message>
    <message>
        <source>Fenstertextur</source>
        <translation>Texture de fenêtre</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Feu d'artifice</translation>
    </message>
    <message>
        <source>Feuerwerkstextur</source>
        <translation>Texture de feu d'artifice</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Cadre de film</translation>
    </message>
    <message>
        <source>Flagge</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Flammenfarbe</source>
        <translation>Couleur des flammes</translation>
    </message>
    <message>
        <source>Fluss</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Flächenmalerei</source>
        <translation>Peinture en aplats</translation>
    </message>
    <message>
        <source>Flächenunschärfe</source>
        <translation>Flou de surface</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Form der Blaukurve.</source>
        <translation>Forme de la courbe du bleu.</translation>
    </message>
    <message>
        <source>Form der Farbkleckse.</source>
        <translation>Forme des taches de couleur.</translation>
    </message>
    <message>
        <source>Form der Grünkurve.</source>
        <translation>Forme de la courbe du vert.</translation>
    </message>
    <message>
        <source>Form der Kerne: spitz bei 0, flach bei 100.</source>
        <translation>Forme des noyaux : pointue à 0, plate à 100.</translation>
    </message>
    <message>
        <source>Form der Laserstrahlen.</source>
        <translation>Forme des rayons laser.</translation>
    </message>
    <message>
        <source>Form der Lichtquelle.</source>
        <translation>Forme de la source de lumière.</translation>
    </message>
    <message>
        <source>Form der Puzzleteile.</source>
        <translation>Forme des pièces du puzzle.</translation>
    </message>
    <message>
        <source>Form der Rotkurve.</source>
        <translation>Forme de la courbe du rouge.</translation>
    </message>
    <message>
        <source>Form der Vignette.</source>
        <translation>Forme du vignettage.</translation>
    </message>
    <message>
        <source>Form des Fensters.</source>
        <translation>Forme de la fenêtre.</translation>
    </message>
    <message>
        <source>Form des Feuerwerks.</source>
        <translation>Forme du feu d'artifice.</translation>
    </message>
    <message>
        <source>Form des Lichteinfalls.</source>
        <translation>Forme de la fuite de lumière.</translation>
    </message>
    <message>
        <source>Form des Lichtkegels.</source>
        <translation>Forme du cône de lumière.</translation>
    </message>
    <message>
        <source>Form des Lichtrahmens.</source>
        <translation>Forme du cadre lumineux.</translation>
    </message>
    <message>
        <source>Form des Pinsels.</source>
        <translation>Forme du pinceau.</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Mosaïque de photos</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Frequenz horizontal</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>Frequenz vertikal</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>Funkeln</source>
        <translation>Scintillement</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma part de bleu</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma part de vert</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma part de rouge</translation>
    </message>
    <message>
        <source>Gamma des Blaukanals.</source>
        <translation>Gamma du canal bleu.</translation>
    </message>
    <message>
        <source>Gamma des Grünkanals.</source>
        <translation>Gamma du canal vert.</translation>
    </message>
    <message>
        <source>Gamma des Rotkanals.</source>
        <translation>Gamma du canal rouge.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Gesamtstärke der Verschiebung.</source>
        <translation>Intensité globale du décalage.</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Structure de verre</translation>
    </message>
    <message>
        <source>Gleicht eine seitliche Verkippung aus.</source>
        <translation>Corrige une inclinaison latérale.</translation>
    </message>
    <message>
        <source>Gleicht eine tonnen- oder kissenförmige Verzeichnung aus.</source>
        <translation>Corrige une distorsion en barillet ou en coussinet.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe de tonalité</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Courbe de tonalité (logarithm.)</translation>
    </message>
    <message>
        <source>Gradationskurve des Blaukanals auf logarithmischer Achse.</source>
        <translation>Courbe de tonalité du canal bleu sur un axe logarithmique.</translation>
    </message>
    <message>
        <source>Gradationskurve des Blaukanals.</source>
        <translation>Courbe de tonalité du canal bleu.</translation>
    </message>
    <message>
        <source>Gradationskurve des Grünkanals auf logarithmischer Achse.</source>
        <translation>Courbe de tonalité du canal vert sur un axe logarithmique.</translation>
    </message>
    <message>
        <source>Gradationskurve des Grünkanals.</source>
        <translation>Courbe de tonalité du canal vert.</translation>
    </message>
    <message>
        <source>Gradationskurve des Rotkanals auf logarithmischer Achse.</source>
        <translation>Courbe de tonalité du canal rouge sur un axe logarithmique.</translation>
    </message>
    <message>
        <source>Gradationskurve des Rotkanals.</source>
        <translation>Courbe de tonalité du canal rouge.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Grundbild</source>
        <translation>Image de base</translation>
    </message>
    <message>
        <source>Grundstärke</source>
        <translation>Intensité de base</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Größe der Blasen.</source>
        <translation>Taille des bulles.</translation>
    </message>
    <message>
        <source>Größe der Blendenflecke.</source>
        <translation>Taille des reflets.</translation>
    </message>
    <message>
        <source>Größe der Farbflecken.</source>
        <translation>Taille des taches de couleur.</translation>
    </message>
    <message>
        <source>Größe der Flocken in den vorderen Schichten.</source>
        <translation>Taille des flocons des couches avant.</translation>
    </message>
    <message>
        <source>Größe der Kreidestriche und der Körnung.</source>
        <translation>Taille des traits de craie et du grain.</translation>
    </message>
    <message>
        <source>Größe der Kugelfelder: bis 5 % der kürzeren Bildseite.</source>
        <translation>Taille des cases des sphères : jusqu'à 5 % du petit côté de l'image.</translation>
    </message>
    <message>
        <source>Größe der Lichtquelle.</source>
        <translation>Taille de la source de lumière.</translation>
    </message>
    <message>
        <source>Größe der Papierstruktur.</source>
        <translation>Taille de la structure du papier.</translation>
    </message>
    <message>
        <source>Größe der Projektion.</source>
        <translation>Taille de la projection.</translation>
    </message>
    <message>
        <source>Größe der Prägung.</source>
        <translation>Taille du gaufrage.</translation>
    </message>
    <message>
        <source>Größe der Punkte.</source>
        <translation>Taille des points.</translation>
    </message>
    <message>
        <source>Größe der Puzzleteile.</source>
        <translation>Taille des pièces du puzzle.</translation>
    </message>
    <message>
        <source>Größe der Rasterpunkte.</source>
        <translation>Taille des points de trame.</translation>
    </message>
    <message>
        <source>Größe der Staubflecken.</source>
        <translation>Taille des taches de poussière.</translation>
    </message>
    <message>
        <source>Größe der Sterne.</source>
        <translation>Taille des étoiles.</translation>
    </message>
    <message>
        <source>Größe der Umgebung, aus der die Schwelle kommt.</source>
        <translation>Taille de l'entourage dont provient le seuil.</translation>
    </message>
    <message>
        <source>Größe der Würfel.</source>
        <translation>Taille des cubes.</translation>
    </message>
    <message>
        <source>Größe der ersten Striche.</source>
        <translation>Taille des premiers traits.</translation>
    </message>
    <message>
        <source>Größe des Bereichs, aus dem die Neigung des Reliefs geschätzt wird.</source>
        <translation>Taille de la zone d'où la pente du relief est estimée.</translation>
    </message>
    <message>
        <source>Größe des Feuerwerks.</source>
        <translation>Taille du feu d'artifice.</translation>
    </message>
    <message>
        <source>Größe des Lichtkegels.</source>
        <translation>Taille du cône de lumière.</translation>
    </message>
    <message>
        <source>Größe des Reliefs der Farbe.</source>
        <translation>Taille du relief de la couleur.</translation>
    </message>
    <message>
        <source>Größe des Rissmusters.</source>
        <translation>Taille du motif de fissures.</translation>
    </message>
    <message>
        <source>Größe des Steinmusters.</source>
        <translation>Taille du motif de pierre.</translation>
    </message>
    <message>
        <source>Größe des Stoffmusters.</source>
        <translation>Taille du motif de tissu.</translation>
    </message>
    <message>
        <source>Größe des Suchfensters: höher ist gründlicher und langsamer.</source>
        <translation>Taille de la fenêtre de recherche : plus haut est plus soigné et plus lent.</translation>
    </message>
    <message>
        <source>Größter Radius der gelernten Schärfungskerne.</source>
        <translation>Plus grand rayon des noyaux de netteté appris.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>Grünanteil in den Lichtern.</source>
        <translation>Part de vert dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Grünanteil in den Schatten.</source>
        <translation>Part de vert dans les ombres.</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Hebt oder senkt die Helligkeit des Ergebnisses.</source>
        <translation>Augmente ou baisse la luminosité du résultat.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <source>Helligkeit am Bildrand.</source>
        <translation>Luminosité au bord de l'image.</translation>
    </message>
    <message>
        <source>Helligkeit der Blasen.</source>
        <translation>Luminosité des bulles.</translation>
    </message>
    <message>
        <source>Helligkeit der Blendenflecke.</source>
        <translation>Luminosité des reflets.</translation>
    </message>
    <message>
        <source>Helligkeit der Flammen.</source>
        <translation>Luminosité des flammes.</translation>
    </message>
    <message>
        <source>Helligkeit der Flocken.</source>
        <translation>Luminosité des flocons.</translation>
    </message>
    <message>
        <source>Helligkeit der Herbstfarben.</source>
        <translation>Luminosité des couleurs d'automne.</translation>
    </message>
    <message>
        <source>Helligkeit der Lichtstrahlen.</source>
        <translation>Luminosité des rayons de lumière.</translation>
    </message>
    <message>
        <source>Helligkeit der Projektion.</source>
        <translation>Luminosité de la projection.</translation>
    </message>
    <message>
        <source>Helligkeit der scharfen Strahlen.</source>
        <translation>Luminosité des rayons nets.</translation>
    </message>
    <message>
        <source>Helligkeit des Feuerwerks.</source>
        <translation>Luminosité du feu d'artifice.</translation>
    </message>
    <message>
        <source>Helligkeit des Leuchtens der Kanten.</source>
        <translation>Luminosité de la lueur des contours.</translation>
    </message>
    <message>
        <source>Helligkeit des Leuchtens.</source>
        <translation>Luminosité de la lueur.</translation>
    </message>
    <message>
        <source>Helligkeit des Lichts und Tiefe der Schatten.</source>
        <translation>Luminosité de la lumière et profondeur des ombres.</translation>
    </message>
    <message>
        <source>Helligkeit des Lichts.</source>
        <translation>Luminosité de la lumière.</translation>
    </message>
    <message>
        <source>Helligkeit des Mondes.</source>
        <translation>Luminosité de la lune.</translation>
    </message>
    <message>
        <source>Helligkeit des Regenbogens.</source>
        <translation>Luminosité de l'arc-en-ciel.</translation>
    </message>
    <message>
        <source>Helligkeit des scharfen Lichts.</source>
        <translation>Luminosité de la lumière nette.</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Égaliser la luminosité</translation>
    </message>
    <message>
        <source>Helligkeitsdämpfung</source>
        <translation>Atténuation par la luminosité</translation>
    </message>
    <message>
        <source>Helligkeitsstufe, bis zu der Nachbarn zur Fläche gehören.</source>
        <translation>Écart de luminosité jusqu'auquel les voisins appartiennent à la surface.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>High Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Débruiter le ciel</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>Himmelsfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Égalisation d'histogramme</translation>
    </message>
    <message>
        <source>Holga</source>
        <translation>Holga</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Redresser l'horizon</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Härte</source>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Härte des Glanzlichts.</source>
        <translation>Dureté du reflet.</translation>
    </message>
    <message>
        <source>Härte des Lichts: weiche oder harte Übergänge zwischen Licht und Schatten.</source>
        <translation>Dureté de la lumière : transitions douces ou dures entre lumière et ombre.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Höhe des Horizonts; darunter erscheinen keine Sterne.</source>
        <translation>Hauteur de l'horizon ; aucune étoile n'apparaît en dessous.</translation>
    </message>
    <message>
        <source>Höhe einer Farbzelle; Zellen sind doppelt so breit.</source>
        <translation>Hauteur d'une cellule de couleur ; les cellules sont deux fois plus larges.</translation>
    </message>
    <message>
        <source>Höhe und Dichte der Wellen.</source>
        <translation>Hauteur et densité des vagues.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Indian Summer</source>
        <translation>Été indien</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Carreaux</translation>
    </message>
    <message>
        <source>Kacheln je Seite.</source>
        <translation>Carreaux par côté.</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>Kanten</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Kanteneinfluss</source>
        <translation>Influence des contours</translation>
    </message>
    <message>
        <source>Kantensuche</source>
        <translation>Recherche des contours</translation>
    </message>
    <message>
        <source>Kerndichte</source>
        <translation>Densité du noyau</translation>
    </message>
    <message>
        <source>Kernform</source>
        <translation>Forme du noyau</translation>
    </message>
    <message>
        <source>Kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>Kirlian fließend</source>
        <translation>Kirlian fluide</translation>
    </message>
    <message>
        <source>Kirlian weich</source>
        <translation>Kirlian doux</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>Klecks</source>
        <translation>Tache</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Kontrast des zweiten Bildes.</source>
        <translation>Contraste de la deuxième image.</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Korn</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Kornzufall</source>
        <translation>Hasard du grain</translation>
    </message>
    <message>
        <source>Kreide</source>
        <translation>Craie</translation>
    </message>
    <message>
        <source>Kräftigkeit der Striche.</source>
        <translation>Vigueur des traits.</translation>
    </message>
    <message>
        <source>Krümmung</source>
        <translation>Courbure</translation>
    </message>
    <message>
        <source>Kugeln</source>
        <translation>Sphères</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Granulation</translation>
    </message>
    <message>
        <source>Körnung der Kreide.</source>
        <translation>Grain de la craie.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>Lage des Steinmusters.</source>
        <translation>Position du motif de pierre.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Lasertextur</source>
        <translation>Texture laser</translation>
    </message>
    <message>
        <source>Lenkung</source>
        <translation>Guidage</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Leuchtfarbe</source>
        <translation>Couleur de lueur</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster lumière/ombre</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Colorer lumière/ombre</translation>
    </message>
    <message>
        <source>Lichteinfall</source>
        <translation>Fuite de lumière</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Hautes lumières bleu</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Colorer les hautes lumières</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Hautes lumières vert</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Hautes lumières rouge</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Couleur de la lumière</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression des lumières</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Peinture de lumière</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Bord lumineux</translation>
    </message>
    <message>
        <source>Lichtrichtung</source>
        <translation>Direction de la lumière</translation>
    </message>
    <message>
        <source>Lichtstruktur</source>
        <translation>Structure lumineuse</translation>
    </message>
    <message>
        <source>Lichttextur</source>
        <translation>Texture de lumière</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Couleur des lignes</translation>
    </message>
    <message>
        <source>Lith-Print</source>
        <translation>Tirage lith</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Contraste local (masque)</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Low Key</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Bulles d'air</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Contraste de luminance</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Ajouter la luminance</translation>
    </message>
    <message>
        <source>Luminanzanteil</source>
        <translation>Part de luminance</translation>
    </message>
    <message>
        <source>Luminanzschutz</source>
        <translation>Protection de la luminance</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Länge der Regenstriche.</source>
        <translation>Longueur des traits de pluie.</translation>
    </message>
    <message>
        <source>Länge der Strahlen im Verhältnis zur Bildhöhe.</source>
        <translation>Longueur des rayons par rapport à la hauteur de l'image.</translation>
    </message>
    <message>
        <source>Länge der Strahlen zum Zentrum.</source>
        <translation>Longueur des rayons vers le centre.</translation>
    </message>
    <message>
        <source>Länge der Striche.</source>
        <translation>Longueur des traits.</translation>
    </message>
    <message>
        <source>Länge der Verwischung.</source>
        <translation>Longueur du maculage.</translation>
    </message>
    <message>
        <source>Länge des Bogens, über den verwischt wird.</source>
        <translation>Longueur de l'arc le long duquel on floute.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminanz (HD)</source>
        <translation>Masque débruitage luminance (HD)</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Masque netteté luminance (HD)</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque - détails</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Masque - teinte</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque - courbe</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Masque - hautes lumières</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque - luminance</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque - min/max</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Masque - tons moyens</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Masque - hors détails</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Masque - ombres</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Masque - saturation</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Masque - dégradé</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Masque - vignette</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Menge des Filmkorns.</source>
        <translation>Quantité de grain de film.</translation>
    </message>
    <message>
        <source>Metallstruktur</source>
        <translation>Structure métallique</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <source>Mikrostruktur</source>
        <translation>Microstructure</translation>
    </message>
    <message>
        <source>Mischt eine Seite mit dem Spiegelbild der anderen.</source>
        <translation>Mélange un côté avec le reflet de l'autre.</translation>
    </message>
    <message>
        <source>Mitte der S-Kurve des Blaukanals.</source>
        <translation>Centre de la courbe en S du canal bleu.</translation>
    </message>
    <message>
        <source>Mitte der S-Kurve des Grünkanals.</source>
        <translation>Centre de la courbe en S du canal vert.</translation>
    </message>
    <message>
        <source>Mitte der S-Kurve des Rotkanals.</source>
        <translation>Centre de la courbe en S du canal rouge.</translation>
    </message>
    <message>
        <source>Mitte der Vignette.</source>
        <translation>Centre du vignettage.</translation>
    </message>
    <message>
        <source>Mittelpunkt der Ansicht.</source>
        <translation>Centre de la vue.</translation>
    </message>
    <message>
        <source>Mittelpunkt der Lichtquelle.</source>
        <translation>Centre de la source de lumière.</translation>
    </message>
    <message>
        <source>Mittelpunkt der Vignette.</source>
        <translation>Centre du vignettage.</translation>
    </message>
    <message>
        <source>Mittelpunkt der Wölbung.</source>
        <translation>Centre du bombement.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Bogens; er kann unter dem Bild liegen.</source>
        <translation>Centre de l'arc ; il peut se trouver sous l'image.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Feuerwerks.</source>
        <translation>Centre du feu d'artifice.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Leuchtens.</source>
        <translation>Centre de la lueur.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Lichtkegels.</source>
        <translation>Centre du cône de lumière.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Magneten.</source>
        <translation>Centre de l'aimant.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Mondes.</source>
        <translation>Centre de la lune.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Strudels.</source>
        <translation>Centre du tourbillon.</translation>
    </message>
    <message>
        <source>Mittelpunkt des verkleinerten Bildes.</source>
        <translation>Centre de l'image réduite.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Mondphase</source>
        <translation>Phase de la lune</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Motiv Hochformat</source>
        <translation>Motif portrait</translation>
    </message>
    <message>
        <source>Muster</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Muster des Lichts.</source>
        <translation>Motif de la lumière.</translation>
    </message>
    <message>
        <source>Muster des Nebels.</source>
        <translation>Motif du brouillard.</translation>
    </message>
    <message>
        <source>Nachleuchten</source>
        <translation>Rémanence</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire le voile</translation>
    </message>
    <message>
        <source>Nebelfarbe</source>
        <translation>Couleur du brouillard</translation>
    </message>
    <message>
        <source>Nebelschicht</source>
        <translation>Couche de brouillard</translation>
    </message>
    <message>
        <source>Nebeltextur</source>
        <translation>Texture du brouillard</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Neigung der Striche.</source>
        <translation>Inclinaison des traits.</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>Neumond an beiden Enden, Vollmond in der Mitte.</source>
        <translation>Nouvelle lune aux deux extrémités, pleine lune au milieu.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Hors détails</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normaliser</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normaliser (RVB)</translation>
    </message>
    <message>
        <source>Nummer des Musters.</source>
        <translation>Numéro du motif.</translation>
    </message>
    <message>
        <source>Nur Kanten über dieser Stärke leuchten.</source>
        <translation>Seuls les contours au-dessus de cette intensité brillent.</translation>
    </message>
    <message>
        <source>Ob die Spuren zum Hellen oder zum Dunklen laufen.</source>
        <translation>Si les traces vont vers le clair ou vers le sombre.</translation>
    </message>
    <message>
        <source>Objektivkorrektur</source>
        <translation>Correction d'objectif</translation>
    </message>
    <message>
        <source>Objektivleuchten</source>
        <translation>Halo d'objectif</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornement</translation>
    </message>
    <message>
        <source>Orton</source>
        <translation>Orton</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Papierfarbe</source>
        <translation>Couleur du papier</translation>
    </message>
    <message>
        <source>Papierstruktur</source>
        <translation>Structure de papier</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajuster les centiles</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Corriger la perspective</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Pinselmalerei</source>
        <translation>Peinture au pinceau</translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation>Plastique</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillisme</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurore polaire</translation>
    </message>
    <message>
        <source>Polygone</source>
        <translation>Polygones</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Posterisieren</source>
        <translation>Postériser</translation>
    </message>
    <message>
        <source>Psycho</source>
        <translation>Psycho</translation>
    </message>
    <message>
        <source>Punkt der schwächsten oder stärksten Verzeichnung.</source>
        <translation>Point de la distorsion la plus faible ou la plus forte.</translation>
    </message>
    <message>
        <source>Punkt ohne Farbsäume.</source>
        <translation>Point sans franges colorées.</translation>
    </message>
    <message>
        <source>Punkt, auf den die Strahlen zulaufen.</source>
        <translation>Point vers lequel convergent les rayons.</translation>
    </message>
    <message>
        <source>Punkt, der an seinem Platz bleibt.</source>
        <translation>Point qui reste en place.</translation>
    </message>
    <message>
        <source>Punkt, um den das Bild gedreht wird.</source>
        <translation>Point autour duquel l'image pivote.</translation>
    </message>
    <message>
        <source>Punktgröße</source>
        <translation>Taille des points</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>Transformation RVB</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>Transformation RVB (auto)</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Radius der Nachbarschaft, über die geglättet wird.</source>
        <translation>Rayon du voisinage sur lequel on lisse.</translation>
    </message>
    <message>
        <source>Radius der Vorglättung.</source>
        <translation>Rayon du prélissage.</translation>
    </message>
    <message>
        <source>Radius des Bogens.</source>
        <translation>Rayon de l'arc.</translation>
    </message>
    <message>
        <source>Radius des Leuchtens.</source>
        <translation>Rayon de la lueur.</translation>
    </message>
    <message>
        <source>Radius des Mondes.</source>
        <translation>Rayon de la lune.</translation>
    </message>
    <message>
        <source>Radius des Rings im Verhältnis zur kürzeren Bildseite.</source>
        <translation>Rayon de l'anneau par rapport au petit côté de l'image.</translation>
    </message>
    <message>
        <source>Radius des Strudels im Verhältnis zur kürzeren Bildseite.</source>
        <translation>Rayon du tourbillon par rapport au petit côté de l'image.</translation>
    </message>
    <message>
        <source>Radius, über den das Gefälle gemessen wird.</source>
        <translation>Rayon sur lequel le gradient est mesuré.</translation>
    </message>
    <message>
        <source>Radiusschritt</source>
        <translation>Pas du rayon</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Couleur du bord</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Lumière de bord</translation>
    </message>
    <message>
        <source>Randtextur</source>
        <translation>Texture de bord</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>Rauchfarbe</source>
        <translation>Couleur de la fumée</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Rechentiefe der Fraktalgrenze.</source>
        <translation>Profondeur de calcul de la frontière fractale.</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Reichweite der Umrisse und der Farbflächen.</source>
        <translation>Portée des contours et des aplats de couleur.</translation>
    </message>
    <message>
        <source>Reichweite, in der die Eckpunkte an Kanten gezogen werden.</source>
        <translation>Portée dans laquelle les sommets sont attirés vers les contours.</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Restfarbe</source>
        <translation>Couleur restante</translation>
    </message>
    <message>
        <source>Richtet stürzende Linien auf.</source>
        <translation>Redresse les lignes fuyantes.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Richtung und Länge der Bewegung, die entfernt wird.</source>
        <translation>Direction et longueur du mouvement supprimé.</translation>
    </message>
    <message>
        <source>Richtung und Stärke der Drehung.</source>
        <translation>Direction et intensité de la rotation.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Licht auf das Glas fällt.</source>
        <translation>Direction d'où la lumière tombe sur le verre.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Licht auf das Relief fällt.</source>
        <translation>Direction d'où la lumière tombe sur le relief.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Licht auf die Kugeln fällt.</source>
        <translation>Direction d'où la lumière tombe sur les sphères.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Licht fällt.</source>
        <translation>Direction d'où vient la lumière.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Relief beleuchtet wird.</source>
        <translation>Direction d'où le relief est éclairé.</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Fissures</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rouge-bleu</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rouge-vert</translation>
    </message>
    <message>
        <source>Rotanteil in den Lichtern.</source>
        <translation>Part de rouge dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Rotanteil in den Schatten.</source>
        <translation>Part de rouge dans les ombres.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Bords</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Ombres bleu</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Colorer les ombres</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Ombres vert</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Ombres rouge</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>Schert das Bild senkrecht.</source>
        <translation>Cisaille l'image verticalement.</translation>
    </message>
    <message>
        <source>Schert das Bild waagrecht.</source>
        <translation>Cisaille l'image horizontalement.</translation>
    </message>
    <message>
        <source>Schillernde Seifenblasen über dem Bild.</source>
        <translation>Bulles de savon irisées sur l'image.</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Schneidet das linke Ende des Bogens ab.</source>
        <translation>Coupe l'extrémité gauche de l'arc.</translation>
    </message>
    <message>
        <source>Schneidet das rechte Ende des Bogens ab.</source>
        <translation>Coupe l'extrémité droite de l'arc.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>Schräglage des Regens.</source>
        <translation>Inclinaison de la pluie.</translation>
    </message>
    <message>
        <source>Schutz</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>Schwarzpunkt des Blaukanals.</source>
        <translation>Point noir du canal bleu.</translation>
    </message>
    <message>
        <source>Schwarzpunkt des Grünkanals.</source>
        <translation>Point noir du canal vert.</translation>
    </message>
    <message>
        <source>Schwarzpunkt des Rotkanals.</source>
        <translation>Point noir du canal rouge.</translation>
    </message>
    <message>
        <source>Schwarzweiß-Schwelle</source>
        <translation>Seuil noir et blanc</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfen Gradient</source>
        <translation>Netteté gradient</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Netteté HD gradient</translation>
    </message>
    <message>
        <source>Schärfen Kernel</source>
        <translation>Netteté noyau</translation>
    </message>
    <message>
        <source>Schärfen Kernel RGB</source>
        <translation>Netteté noyau RVB</translation>
    </message>
    <message>
        <source>Schärfen Kernel lokal</source>
        <translation>Netteté noyau locale</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Netteté luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Netteté luminance (UHD)</translation>
    </message>
    <message>
        <source>Schützt Stellen mit großem Helligkeitsunterschied.</source>
        <translation>Protège les endroits à forte différence de luminosité.</translation>
    </message>
    <message>
        <source>Schützt Stellen, die sich schon stark ändern, vor weiterer Schärfung.</source>
        <translation>Protège les endroits qui changent déjà fortement d'une netteté supplémentaire.</translation>
    </message>
    <message>
        <source>Segmente</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Bulles de savon</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Rapport d'aspect</translation>
    </message>
    <message>
        <source>Seitliche Neigung der Flammen.</source>
        <translation>Inclinaison latérale des flammes.</translation>
    </message>
    <message>
        <source>Seitliche Neigung der Rauchfahnen.</source>
        <translation>Inclinaison latérale des panaches de fumée.</translation>
    </message>
    <message>
        <source>Selektive Geometrie</source>
        <translation>Géométrie sélective</translation>
    </message>
    <message>
        <source>Senkrechte Auslenkung der Wellen.</source>
        <translation>Déplacement vertical des vagues.</translation>
    </message>
    <message>
        <source>Senkrechte Spiegelachse.</source>
        <translation>Axe de miroir vertical.</translation>
    </message>
    <message>
        <source>Senkrechte Streckung des Spiegelbilds.</source>
        <translation>Étirement vertical du reflet.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Solarisation</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Solarisation der Farbflächen.</source>
        <translation>Solarisation des aplats de couleur.</translation>
    </message>
    <message>
        <source>Spiegeln horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Spiegeln vertikal</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>Spotlicht</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Spottextur</source>
        <translation>Texture de projecteur</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Poussière</translation>
    </message>
    <message>
        <source>Staubtextur</source>
        <translation>Texture de poussière</translation>
    </message>
    <message>
        <source>Staucht das Bild zum Zentrum hin.</source>
        <translation>Comprime l'image vers le centre.</translation>
    </message>
    <message>
        <source>Stauchung</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Steilheit der S-Kurve des Kanals.</source>
        <translation>Pente de la courbe en S du canal.</translation>
    </message>
    <message>
        <source>Steinstruktur</source>
        <translation>Structure de pierre</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Ciel étoilé</translation>
    </message>
    <message>
        <source>Stoffstruktur</source>
        <translation>Structure de tissu</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Strahlenstärke</source>
        <translation>Intensité des rayons</translation>
    </message>
    <message>
        <source>Strahlentiefe</source>
        <translation>Profondeur des rayons</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Streckt das Bild nach links oder rechts.</source>
        <translation>Étire l'image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Streckt das Bild nach oben oder unten.</source>
        <translation>Étire l'image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>Streckt oder staucht das Bild senkrecht.</source>
        <translation>Étire ou comprime l'image verticalement.</translation>
    </message>
    <message>
        <source>Streckt oder staucht das Bild waagrecht.</source>
        <translation>Étire ou comprime l'image horizontalement.</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Striche</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>Strichgröße</source>
        <translation>Taille des traits</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Strukturvignette</source>
        <translation>Vignette de structure</translation>
    </message>
    <message>
        <source>Stränge</source>
        <translation>Brins</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Stärke der Entrauschung eines Durchgangs.</source>
        <translation>Intensité du débruitage d'une passe.</translation>
    </message>
    <message>
        <source>Stärke der Entrauschung über der Helligkeit des Bildes.</source>
        <translation>Intensité du débruitage selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>Stärke der Glättung über der Helligkeit des Bildes.</source>
        <translation>Intensité du lissage selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>Stärke der Gradation.</source>
        <translation>Intensité de la courbe.</translation>
    </message>
    <message>
        <source>Stärke der Helligkeitsdynamik.</source>
        <translation>Intensité de la dynamique de luminosité.</translation>
    </message>
    <message>
        <source>Stärke der Lichtreflexe nach Helligkeit.</source>
        <translation>Intensité des reflets selon la luminosité.</translation>
    </message>
    <message>
        <source>Stärke der Schwarzweiß-Spreizung.</source>
        <translation>Intensité de l'étalement noir et blanc.</translation>
    </message>
    <message>
        <source>Stärke der Schärfung über der Helligkeit des Bildes.</source>
        <translation>Intensité de la netteté selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>Stärke der Schärfung.</source>
        <translation>Intensité de la netteté.</translation>
    </message>
    <message>
        <source>Stärke der Unschärfe über der Helligkeit des Bildes.</source>
        <translation>Intensité du flou selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>Stärke der Vorglättung und der Durchgänge.</source>
        <translation>Intensité du prélissage et des passes.</translation>
    </message>
    <message>
        <source>Stärke der Wirkung über der Helligkeit des Bildes.</source>
        <translation>Intensité de l'effet selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>Stärke des Effekts nach Helligkeit.</source>
        <translation>Intensité de l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Stärke des Lichts über der Helligkeit des Bildes.</source>
        <translation>Intensité de la lumière selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>Stärke des Looks.</source>
        <translation>Intensité du style.</translation>
    </message>
    <message>
        <source>Stärke des Wachsreliefs über dem Mosaik.</source>
        <translation>Intensité du relief de cire sur la mosaïque.</translation>
    </message>
    <message>
        <source>Stärke des lokalen Kontrasts am Anfang und Ende.</source>
        <translation>Intensité du contraste local au début et à la fin.</translation>
    </message>
    <message>
        <source>Stärke des lokalen Kontrasts in den Tonstufen.</source>
        <translation>Intensité du contraste local dans les niveaux de ton.</translation>
    </message>
    <message>
        <source>Stärke in blauen Bereichen.</source>
        <translation>Intensité dans les zones bleues.</translation>
    </message>
    <message>
        <source>Stärke in cyanfarbenen Bereichen.</source>
        <translation>Intensité dans les zones cyan.</translation>
    </message>
    <message>
        <source>Stärke in gelben Bereichen.</source>
        <translation>Intensité dans les zones jaunes.</translation>
    </message>
    <message>
        <source>Stärke in grauen und schwach gefärbten Bereichen.</source>
        <translation>Intensité dans les zones grises et peu colorées.</translation>
    </message>
    <message>
        <source>Stärke in grünen Bereichen.</source>
        <translation>Intensité dans les zones vertes.</translation>
    </message>
    <message>
        <source>Stärke in magentafarbenen Bereichen.</source>
        <translation>Intensité dans les zones magenta.</translation>
    </message>
    <message>
        <source>Stärke in roten Bereichen.</source>
        <translation>Intensité dans les zones rouges.</translation>
    </message>
    <message>
        <source>Stärke und Richtung des Fließens.</source>
        <translation>Intensité et direction de l'écoulement.</translation>
    </message>
    <message>
        <source>Stärke und Richtung des Verwischens entlang der Kanten.</source>
        <translation>Intensité et direction du maculage le long des contours.</translation>
    </message>
    <message>
        <source>Stärke und Weite des Leuchtens um den Blitz.</source>
        <translation>Intensité et portée de la lueur autour de l'éclair.</translation>
    </message>
    <message>
        <source>Stärke und Weite des Scheins um den Mond.</source>
        <translation>Intensité et portée du halo autour de la lune.</translation>
    </message>
    <message>
        <source>Stärke und Weite des weichen Lichtscheins.</source>
        <translation>Intensité et portée de la lueur douce.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sättigung der Herbstfarben.</source>
        <translation>Saturation des couleurs d'automne.</translation>
    </message>
    <message>
        <source>Sättigung des zweiten Bildes.</source>
        <translation>Saturation de la deuxième image.</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Moment de la journée</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Textur</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Texturensatz</source>
        <translation>Jeu de textures</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Mosaïque à thème</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Ton</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Mappage des tons Fattal</translation>
    </message>
    <message>
        <source>Tonfarbe</source>
        <translation>Couleur de ton</translation>
    </message>
    <message>
        <source>Tonkarte</source>
        <translation>Carte de tons</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Courbe de tons</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <source>Tonstruktur</source>
        <translation>Structure de ton</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Ajuster les valeurs tonales</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Corriger le trapèze</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Umkehren</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Umriss von Stern über Kreis bis zum abgerundeten Quadrat.</source>
        <translation>Contour de l'étoile au carré arrondi en passant par le cercle.</translation>
    </message>
    <message>
        <source>Umrisse</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Unschärfe senkrecht</source>
        <translation>Flou vertical</translation>
    </message>
    <message>
        <source>Unschärfe waagrecht</source>
        <translation>Flou horizontal</translation>
    </message>
    <message>
        <source>Unterwasser</source>
        <translation>Sous l'eau</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Verdreht das Bild mit wachsendem Abstand vom Zentrum stärker.</source>
        <translation>Tord l'image d'autant plus qu'on s'éloigne du centre.</translation>
    </message>
    <message>
        <source>Verdreht die Segmente nach außen.</source>
        <translation>Tord les segments vers l'extérieur.</translation>
    </message>
    <message>
        <source>Verdrehung</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Vergrößert das Bild um das Zentrum.</source>
        <translation>Agrandit l'image autour du centre.</translation>
    </message>
    <message>
        <source>Vergrößert das Bild um die Mitte.</source>
        <translation>Agrandit l'image autour de son milieu.</translation>
    </message>
    <message>
        <source>Vergrößert das Bild, um die schwarzen Ecken abzuschneiden.</source>
        <translation>Agrandit l'image pour couper les coins noirs.</translation>
    </message>
    <message>
        <source>Vergrößert die gedrehten Kopien.</source>
        <translation>Agrandit les copies pivotées.</translation>
    </message>
    <message>
        <source>Vergrößerung der Menge.</source>
        <translation>Agrandissement de la quantité.</translation>
    </message>
    <message>
        <source>Verhältnis des Radius einer Stufe zum Radius der vorigen.</source>
        <translation>Rapport du rayon d'un niveau à celui du précédent.</translation>
    </message>
    <message>
        <source>Verkleinert das Bild und lässt einen schwarzen Rahmen.</source>
        <translation>Réduit l'image et laisse un cadre noir.</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Tracé</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Décaler</translation>
    </message>
    <message>
        <source>Verschiebt alle Farbtöne.</source>
        <translation>Décale toutes les teintes.</translation>
    </message>
    <message>
        <source>Verschiebt alle Staubflecken.</source>
        <translation>Décale toutes les taches de poussière.</translation>
    </message>
    <message>
        <source>Verschiebt das Bild senkrecht; was hinausläuft, kommt auf der anderen Seite wieder herein.</source>
        <translation>Décale l'image verticalement ; ce qui sort revient de l'autre côté.</translation>
    </message>
    <message>
        <source>Verschiebt das Bild waagrecht; was hinausläuft, kommt auf der anderen Seite wieder herein.</source>
        <translation>Décale l'image horizontalement ; ce qui sort revient de l'autre côté.</translation>
    </message>
    <message>
        <source>Verschiebt den Farbton der Tönung.</source>
        <translation>Décale la teinte du virage.</translation>
    </message>
    <message>
        <source>Verschiebt den Farbton des Lichts.</source>
        <translation>Décale la teinte de la lumière.</translation>
    </message>
    <message>
        <source>Verschiebt den Helligkeitsverlauf.</source>
        <translation>Décale le dégradé de luminosité.</translation>
    </message>
    <message>
        <source>Verschiebt die Farben zwischen Cyan und Rot.</source>
        <translation>Décale les couleurs entre cyan et rouge.</translation>
    </message>
    <message>
        <source>Verschiebt die Farben zwischen Gelb und Blau.</source>
        <translation>Décale les couleurs entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Verschiebt die Farben zwischen Magenta und Grün.</source>
        <translation>Décale les couleurs entre magenta et vert.</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Verschiebung der Herbstfarben.</source>
        <translation>Décalage des couleurs d'automne.</translation>
    </message>
    <message>
        <source>Verschiebung und Schattierung durch das Glas.</source>
        <translation>Décalage et ombrage à travers le verre.</translation>
    </message>
    <message>
        <source>Verstärkung der Details.</source>
        <translation>Renforcement des détails.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Verwirbelung des Rauchs.</source>
        <translation>Tourbillonnement de la fumée.</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Ramification</translation>
    </message>
    <message>
        <source>Verändert die Sättigung der Tönung.</source>
        <translation>Modifie la saturation du virage.</translation>
    </message>
    <message>
        <source>Verändert die Sättigung des Lichts.</source>
        <translation>Modifie la saturation de la lumière.</translation>
    </message>
    <message>
        <source>Vierecke</source>
        <translation>Quadrilatères</translation>
    </message>
    <message>
        <source>Vignettenform</source>
        <translation>Forme du vignettage</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Von Mitternacht über Mittag bis zum Ende des Tages.</source>
        <translation>De minuit à la fin de la journée en passant par midi.</translation>
    </message>
    <message>
        <source>Waagrechte Auslenkung der Wellen.</source>
        <translation>Déplacement horizontal des vagues.</translation>
    </message>
    <message>
        <source>Waagrechte Spiegelachse.</source>
        <translation>Axe de miroir horizontal.</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Peinture à la cire</translation>
    </message>
    <message>
        <source>Wahl der Flagge.</source>
        <translation>Choix du drapeau.</translation>
    </message>
    <message>
        <source>Wahl des Motivs.</source>
        <translation>Choix du motif.</translation>
    </message>
    <message>
        <source>Wahl des Themas.</source>
        <translation>Choix du thème.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>Wasserspiegelung</source>
        <translation>Reflet dans l'eau</translation>
    </message>
    <message>
        <source>Weglänge</source>
        <translation>Longueur du trajet</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Weiches Leuchten der hellen Stellen.</source>
        <translation>Lueur douce des zones claires.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Weite</source>
        <translation>Ampleur</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction du blanc</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Weißpunkt des Blaukanals.</source>
        <translation>Point blanc du canal bleu.</translation>
    </message>
    <message>
        <source>Weißpunkt des Grünkanals.</source>
        <translation>Point blanc du canal vert.</translation>
    </message>
    <message>
        <source>Weißpunkt des Rotkanals.</source>
        <translation>Point blanc du canal rouge.</translation>
    </message>
    <message>
        <source>Welche Mikrostrukturen verwendet werden.</source>
        <translation>Microstructures utilisées.</translation>
    </message>
    <message>
        <source>Welcher Teil der Lichttextur über dem Bild liegt.</source>
        <translation>Partie de la texture de lumière posée sur l'image.</translation>
    </message>
    <message>
        <source>Welcher Teil des zweiten Bildes erscheint.</source>
        <translation>Partie de la deuxième image qui apparaît.</translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation>Vagues</translation>
    </message>
    <message>
        <source>Wellenstruktur</source>
        <translation>Structure ondulée</translation>
    </message>
    <message>
        <source>Wie deutlich das Spiegelbild auf dem Wasser erscheint.</source>
        <translation>Netteté du reflet sur l'eau.</translation>
    </message>
    <message>
        <source>Wie deutlich der Rahmen erscheint.</source>
        <translation>Visibilité du cadre.</translation>
    </message>
    <message>
        <source>Wie deutlich die Papierstruktur erscheint.</source>
        <translation>Visibilité de la structure du papier.</translation>
    </message>
    <message>
        <source>Wie deutlich die Strahlen hervortreten.</source>
        <translation>Netteté avec laquelle les rayons ressortent.</translation>
    </message>
    <message>
        <source>Wie durchsichtig die Tropfen sind.</source>
        <translation>Transparence des gouttes.</translation>
    </message>
    <message>
        <source>Wie genau der Himmel der Himmelsfarbe gleichen muss, damit Sterne erscheinen.</source>
        <translation>Fidélité requise du ciel à la couleur du ciel pour que les étoiles apparaissent.</translation>
    </message>
    <message>
        <source>Wie grob die Farbstufen sind, auf die das Bild gerastert wird.</source>
        <translation>Grossièreté des niveaux de couleur de la trame.</translation>
    </message>
    <message>
        <source>Wie großflächig die Helligkeit gemessen wird.</source>
        <translation>Étendue de la mesure de la luminosité.</translation>
    </message>
    <message>
        <source>Wie hart der Lichtkegel abfällt.</source>
        <translation>Dureté de la décroissance du cône de lumière.</translation>
    </message>
    <message>
        <source>Wie hart der Übergang zum unveränderten Bild ist.</source>
        <translation>Dureté de la transition vers l'image inchangée.</translation>
    </message>
    <message>
        <source>Wie hell die Punktmitte bleibt.</source>
        <translation>Luminosité conservée au centre des points.</translation>
    </message>
    <message>
        <source>Wie hoch die Flammen steigen.</source>
        <translation>Hauteur à laquelle montent les flammes.</translation>
    </message>
    <message>
        <source>Wie langsam die Lichtspuren verblassen.</source>
        <translation>Lenteur avec laquelle les traces lumineuses s'estompent.</translation>
    </message>
    <message>
        <source>Wie oft die Entrauschung nacheinander läuft, jedes Mal etwas schwächer.</source>
        <translation>Nombre de passes successives du débruitage, chacune un peu plus faible.</translation>
    </message>
    <message>
        <source>Wie oft die Helligkeit umklappt: von einer Welle bis zu drei.</source>
        <translation>Nombre de retournements de la luminosité : d'une vague à trois.</translation>
    </message>
    <message>
        <source>Wie oft die Linien schwingen.</source>
        <translation>Fréquence d'oscillation des lignes.</translation>
    </message>
    <message>
        <source>Wie oft jeder Bildpunkt mit einem zufälligen Nachbarn getauscht wird.</source>
        <translation>Nombre d'échanges de chaque pixel avec un voisin au hasard.</translation>
    </message>
    <message>
        <source>Wie oft sich Seitenäste abspalten.</source>
        <translation>Fréquence des ramifications latérales.</translation>
    </message>
    <message>
        <source>Wie oft sich die Glasstruktur über das Bild wiederholt.</source>
        <translation>Nombre de répétitions de la structure de verre sur l'image.</translation>
    </message>
    <message>
        <source>Wie schnell die Kleckse kleiner werden.</source>
        <translation>Vitesse à laquelle les taches rapetissent.</translation>
    </message>
    <message>
        <source>Wie schnell die Punkte mit der Dunkelheit wachsen.</source>
        <translation>Vitesse à laquelle les points grossissent avec l'obscurité.</translation>
    </message>
    <message>
        <source>Wie sehr die Schärfung den Details des Bildes folgt.</source>
        <translation>Dans quelle mesure la netteté suit les détails de l'image.</translation>
    </message>
    <message>
        <source>Wie sehr helle Bildteile den Nebel ausdünnen.</source>
        <translation>Dans quelle mesure les parties claires éclaircissent le brouillard.</translation>
    </message>
    <message>
        <source>Wie stark Kanten und Strukturen von der Glättung ausgenommen werden.</source>
        <translation>Dans quelle mesure les contours et textures échappent au lissage.</translation>
    </message>
    <message>
        <source>Wie stark das Bild aufgehellt wird.</source>
        <translation>Degré d'éclaircissement de l'image.</translation>
    </message>
    <message>
        <source>Wie stark das Bild vor dem Messen der Kanten geglättet wird.</source>
        <translation>Degré de lissage de l'image avant la mesure des contours.</translation>
    </message>
    <message>
        <source>Wie stark das Motiv einmultipliziert wird.</source>
        <translation>Intensité avec laquelle le motif est multiplié.</translation>
    </message>
    <message>
        <source>Wie stark das Muster das Bild aufhellt und abdunkelt.</source>
        <translation>Intensité avec laquelle le motif éclaircit et assombrit l'image.</translation>
    </message>
    <message>
        <source>Wie stark der Dunst entfernt wird.</source>
        <translation>Intensité de la suppression du voile.</translation>
    </message>
    <message>
        <source>Wie stark der Farbton mit der Helligkeit dreht.</source>
        <translation>Rotation de la teinte selon la luminosité.</translation>
    </message>
    <message>
        <source>Wie stark der Rauch den Kanten folgt.</source>
        <translation>Degré auquel la fumée suit les contours.</translation>
    </message>
    <message>
        <source>Wie stark der Vorhang hin und her schwingt.</source>
        <translation>Amplitude de l'ondulation du rideau.</translation>
    </message>
    <message>
        <source>Wie stark die Flagge deckt.</source>
        <translation>Couverture du drapeau.</translation>
    </message>
    <message>
        <source>Wie stark die Flammen den Kanten folgen.</source>
        <translation>Degré auquel les flammes suivent les contours.</translation>
    </message>
    <message>
        <source>Wie stark die Funken zittern; jeder Wert ein anderes Muster.</source>
        <translation>Scintillement des étincelles ; chaque valeur un autre motif.</translation>
    </message>
    <message>
        <source>Wie stark die Helligkeit geebnet wird.</source>
        <translation>Intensité de l'égalisation de la luminosité.</translation>
    </message>
    <message>
        <source>Wie stark die Helligkeit vor der Messung weichgezeichnet wird.</source>
        <translation>Intensité du flou de la luminosité avant la mesure.</translation>
    </message>
    <message>
        <source>Wie stark die Kanten der Teile gewölbt erscheinen.</source>
        <translation>Bombement apparent des bords des pièces.</translation>
    </message>
    <message>
        <source>Wie stark die Linien zum Ende hin schrumpfen.</source>
        <translation>Rétrécissement des lignes vers leur fin.</translation>
    </message>
    <message>
        <source>Wie stark die Prägung schattiert wird.</source>
        <translation>Intensité de l'ombrage du gaufrage.</translation>
    </message>
    <message>
        <source>Wie stark die Spuren dem Helligkeitsverlauf folgen.</source>
        <translation>Degré auquel les traces suivent le dégradé de luminosité.</translation>
    </message>
    <message>
        <source>Wie stark die Unschärfe leuchtet.</source>
        <translation>Intensité de la lueur du flou.</translation>
    </message>
    <message>
        <source>Wie stark die Wellen schattiert werden.</source>
        <translation>Intensité de l'ombrage des vagues.</translation>
    </message>
    <message>
        <source>Wie stark die Würfel je nach Helligkeit des Bildes decken.</source>
        <translation>Couverture des cubes selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>Wie stark flache Bereiche die Schärfung mindern.</source>
        <translation>Dans quelle mesure les zones plates réduisent la netteté.</translation>
    </message>
    <message>
        <source>Wie stark jede Kachel die Farbe des Bildes darunter annimmt.</source>
        <translation>Degré auquel chaque carreau prend la couleur de l'image dessous.</translation>
    </message>
    <message>
        <source>Wie stark schwache Kanten als Striche erscheinen.</source>
        <translation>Degré auquel les contours faibles apparaissent en traits.</translation>
    </message>
    <message>
        <source>Wie tief das Bild unter Wasser liegt: erst verschwindet Rot, dann Grün, dann Blau.</source>
        <translation>Profondeur de l'image sous l'eau : d'abord le rouge disparaît, puis le vert, puis le bleu.</translation>
    </message>
    <message>
        <source>Wie unruhig der Blitz verläuft.</source>
        <translation>Agitation du tracé de l'éclair.</translation>
    </message>
    <message>
        <source>Wie viel Farbe das Bleichen übrig lässt.</source>
        <translation>Quantité de couleur laissée par le blanchiment.</translation>
    </message>
    <message>
        <source>Wie viel der eigenen Farbe je Durchgang bleibt.</source>
        <translation>Part de la couleur propre conservée à chaque passe.</translation>
    </message>
    <message>
        <source>Wie viele Kanten Kreide tragen.</source>
        <translation>Nombre de contours portant de la craie.</translation>
    </message>
    <message>
        <source>Wie viele Kanten als Umrisse erscheinen.</source>
        <translation>Nombre de contours qui apparaissent comme traits.</translation>
    </message>
    <message>
        <source>Wie weich der Rahmen nach innen ausläuft; 0 gibt eine harte Kante.</source>
        <translation>Douceur du fondu du cadre vers l'intérieur ; 0 donne un bord net.</translation>
    </message>
    <message>
        <source>Wie weich die Kurven gebogen werden.</source>
        <translation>Douceur de la courbure des courbes.</translation>
    </message>
    <message>
        <source>Wie weit Grün und Blau ihre Werte tauschen.</source>
        <translation>Degré d'échange des valeurs du vert et du bleu.</translation>
    </message>
    <message>
        <source>Wie weit Rot und Blau ihre Werte tauschen.</source>
        <translation>Degré d'échange des valeurs du rouge et du bleu.</translation>
    </message>
    <message>
        <source>Wie weit Rot und Grün ihre Werte tauschen.</source>
        <translation>Degré d'échange des valeurs du rouge et du vert.</translation>
    </message>
    <message>
        <source>Wie weit Schwarz- und Weißpunkt in das Histogramm rücken.</source>
        <translation>Distance dont les points noir et blanc entrent dans l'histogramme.</translation>
    </message>
    <message>
        <source>Wie weit das Bild dem Relief der Textur folgend verschoben wird.</source>
        <translation>Distance dont l'image est décalée selon le relief de la texture.</translation>
    </message>
    <message>
        <source>Wie weit das Fensterlicht über das Bild hinausreicht.</source>
        <translation>Débordement de la lumière de fenêtre au-delà de l'image.</translation>
    </message>
    <message>
        <source>Wie weit der Blitz reicht.</source>
        <translation>Portée de l'éclair.</translation>
    </message>
    <message>
        <source>Wie weit der Lichteinfall über das Bild hinausreicht.</source>
        <translation>Débordement de la fuite de lumière au-delà de l'image.</translation>
    </message>
    <message>
        <source>Wie weit der Lichtrahmen über das Bild hinausreicht.</source>
        <translation>Débordement du cadre lumineux au-delà de l'image.</translation>
    </message>
    <message>
        <source>Wie weit der Nebel von der Linie reicht.</source>
        <translation>Portée du brouillard depuis la ligne.</translation>
    </message>
    <message>
        <source>Wie weit die Blasen um die Mitte verteilt sind.</source>
        <translation>Dispersion des bulles autour du milieu.</translation>
    </message>
    <message>
        <source>Wie weit die Farben ineinander laufen.</source>
        <translation>Degré auquel les couleurs se mélangent.</translation>
    </message>
    <message>
        <source>Wie weit die Lichter zum mittleren Grau gezogen werden.</source>
        <translation>Dans quelle mesure les hautes lumières tendent vers le gris moyen.</translation>
    </message>
    <message>
        <source>Wie weit die Mitte der Form über das Bild gezogen wird.</source>
        <translation>Étendue du milieu de la forme sur l'image.</translation>
    </message>
    <message>
        <source>Wie weit die Schatten zum mittleren Grau gezogen werden.</source>
        <translation>Dans quelle mesure les ombres tendent vers le gris moyen.</translation>
    </message>
    <message>
        <source>Wie weit die Strahlen über das Bild hinausreichen.</source>
        <translation>Débordement des rayons au-delà de l'image.</translation>
    </message>
    <message>
        <source>Wie weit die dunklen Stellen in ihre Umgebung wachsen.</source>
        <translation>Extension des zones sombres dans leur voisinage.</translation>
    </message>
    <message>
        <source>Wie weit die hellen Stellen in ihre Umgebung wachsen.</source>
        <translation>Extension des zones claires dans leur voisinage.</translation>
    </message>
    <message>
        <source>Wie weit eine Farbfläche wachsen darf.</source>
        <translation>Jusqu'où un aplat de couleur peut s'étendre.</translation>
    </message>
    <message>
        <source>Wie zufällig das Korn verteilt ist.</source>
        <translation>Répartition aléatoire du grain.</translation>
    </message>
    <message>
        <source>Wiederholungen</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Hiver</translation>
    </message>
    <message>
        <source>Winter, Frühling, Sommer, Herbst und wieder Winter über den Regler.</source>
        <translation>Hiver, printemps, été, automne et de nouveau hiver le long du curseur.</translation>
    </message>
    <message>
        <source>Wo die Lichtquelle liegt.</source>
        <translation>Position de la source de lumière.</translation>
    </message>
    <message>
        <source>Wählt ein anderes Wirbelmuster.</source>
        <translation>Choisit un autre motif de tourbillon.</translation>
    </message>
    <message>
        <source>Wölbt das Bild um das Zentrum.</source>
        <translation>Bombe l'image autour du centre.</translation>
    </message>
    <message>
        <source>Wölbung</source>
        <translation>Bombement</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Würfelgröße</source>
        <translation>Taille des cubes</translation>
    </message>
    <message>
        <source>Zellen</source>
        <translation>Cellules</translation>
    </message>
    <message>
        <source>Zellen ähnlicher Farbe werden zusammengefasst.</source>
        <translation>Les cellules de couleur proche sont fusionnées.</translation>
    </message>
    <message>
        <source>Zellgröße</source>
        <translation>Taille des cellules</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zentrum der Korrektur.</source>
        <translation>Centre de la correction.</translation>
    </message>
    <message>
        <source>Zickzack</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Zieht einen Ring um das Zentrum nach innen oder drückt ihn nach außen.</source>
        <translation>Tire un anneau autour du centre vers l'intérieur ou le pousse vers l'extérieur.</translation>
    </message>
    <message>
        <source>Zielhelligkeit, auf die der Median jedes Farbkanals gebracht wird.</source>
        <translation>Luminosité cible vers laquelle la médiane de chaque canal est amenée.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Zufällige Ablenkung der Spuren.</source>
        <translation>Déviation aléatoire des traces.</translation>
    </message>
    <message>
        <source>Zusammenfassen</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Zusätzliche Verschiebung des blauen Kanals.</source>
        <translation>Décalage supplémentaire du canal bleu.</translation>
    </message>
    <message>
        <source>Zusätzliche Verschiebung des grünen Kanals.</source>
        <translation>Décalage supplémentaire du canal vert.</translation>
    </message>
    <message>
        <source>Zusätzliche Verschiebung des roten Kanals.</source>
        <translation>Décalage supplémentaire du canal rouge.</translation>
    </message>
    <message>
        <source>Zusätzliche Zufallszahlen zwischen den Durchgängen.</source>
        <translation>Nombres aléatoires supplémentaires entre les passes.</translation>
    </message>
    <message>
        <source>Zweites Bild</source>
        <translation>Deuxième image</translation>
    </message>
    <message>
        <source>an</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger l'aberration chromatique</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>dense</translation>
    </message>
    <message>
        <source>dick</source>
        <translation>épais</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>drücken</source>
        <translation>pousser</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>hautes lumières sombres</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>tons moyens sombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>mince</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>une</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>gerade</source>
        <translation>droit</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>hautes lumières claires</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>tons moyens clairs</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>ombres claires</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Lissage préservant les contours</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>vif</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>court</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Point RVB manuel</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>spitz</source>
        <translation>pointu</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>stauchen</source>
        <translation>comprimer</translation>
    </message>
    <message>
        <source>strecken</source>
        <translation>étirer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>ombres profondes</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>nombreux</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu nombreux</translation>
    </message>
    <message>
        <source>wild</source>
        <translation>sauvage</translation>
    </message>
    <message>
        <source>ziehen</source>
        <translation>tirer</translation>
    </message>
    <message>
        <source>Ändert die Sättigung.</source>
        <translation>Modifie la saturation.</translation>
    </message>
    <message>
        <source>Ölbild</source>
        <translation>Peinture à l'huile</translation>
    </message>
    <message>
        <source>Ölfarbe</source>
        <translation>Couleur à l'huile</translation>
    </message>
    <message>
        <source>Über der Mitte dunkelt der Staub ab, darunter hellt er auf.</source>
        <translation>Au-dessus du milieu la poussière assombrit, en dessous elle éclaircit.</translation>
    </message>
    <message>
        <source>Über der Mitte dunkelt die Vignette ab, darunter hellt sie auf.</source>
        <translation>Au-dessus du milieu le vignettage assombrit, en dessous il éclaircit.</translation>
    </message>
    <message>
        <source>Über der Mitte steht die Projektion auf dem Kopf, wie in einer echten Camera obscura.</source>
        <translation>Au-dessus du milieu la projection est à l'envers, comme dans une vraie camera obscura.</translation>
    </message>
    <message>
        <source>Überlappung</source>
        <translation>Chevauchement</translation>
    </message>
    <message>
        <source>Überlappung der Detailbereiche der Durchgänge.</source>
        <translation>Chevauchement des zones de détail des passes.</translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation>Réglage « Assombrir ».</translation>
    </message>
    <message>
        <source>tooltip Ausdehnung</source>
        <translation>Réglage « Étendue ».</translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation>Réglage « Exposition ».</translation>
    </message>
    <message>
        <source>tooltip Beugung Blau</source>
        <translation>Réglage « Diffraction bleue ».</translation>
    </message>
    <message>
        <source>tooltip Beugung Grün</source>
        <translation>Réglage « Diffraction verte ».</translation>
    </message>
    <message>
        <source>tooltip Beugung Rot</source>
        <translation>Réglage « Diffraction rouge ».</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Réglage « Bleu ».</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Réglage « Cyan ».</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Réglage « Détails ».</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Réglage « Dynamique ».</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Réglage « Désaturation ».</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Réglage « Teinte ».</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Réglage « Correction gamma ».</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Réglage « Jaune ».</translation>
    </message>
    <message>
        <source>tooltip Glätten</source>
        <translation>Réglage « Lisser ».</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Réglage « Lissage ».</translation>
    </message>
    <message>
        <source>tooltip Grenzwert</source>
        <translation>Réglage « Limite ».</translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Réglage « Taille ».</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Réglage « Vert ».</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Réglage « Luminosité ».</translation>
    </message>
    <message>
        <source>tooltip Himmelblau</source>
        <translation>Réglage « Bleu ciel ».</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Réglage « Couleur du ciel ».</translation>
    </message>
    <message>
        <source>tooltip ISO</source>
        <translation>Réglage « ISO ».</translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation>Réglage « Intensité ».</translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Réglage « Itérations ».</translation>
    </message>
    <message>
        <source>tooltip Justieren</source>
        <translation>Réglage « Ajuster ».</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Réglage « Contraste ».</translation>
    </message>
    <message>
        <source>tooltip Konturen</source>
        <translation>Réglage « Contours ».</translation>
    </message>
    <message>
        <source>tooltip Königsblau</source>
        <translation>Réglage « Bleu roi ».</translation>
    </message>
    <message>
        <source>tooltip Körnung</source>
        <translation>Réglage « Granulation ».</translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Réglage « Hautes lumières ».</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Réglage « Écrêter les hautes lumières ».</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Réglage « Ajuster les hautes lumières ».</translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation>Réglage « Colorer les hautes lumières ».</translation>
    </message>
    <message>
        <source>tooltip Lichtkompression</source>
        <translation>Réglage « Compression des lumières ».</translation>
    </message>
    <message>
        <source>tooltip Lila</source>
        <translation>Réglage « Violet ».</translation>
    </message>
    <message>
        <source>tooltip Linie</source>
        <translation>Réglage « Ligne ».</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Réglage « Ajouter la luminance ».</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Teinte que le masque sélectionne.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Courbe selon laquelle la luminosité forme le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Affiche le masque sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Ajoute la luminosité de l'image au masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Intensité avec laquelle les hautes lumières forment le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Intensité avec laquelle la luminosité forme le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>Intensité avec laquelle les tons moyens forment le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Limite inférieure de luminosité du masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>Intensité avec laquelle les ombres forment le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Intensité avec laquelle la saturation forme le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation>Écart permis entre une couleur et la teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Limite supérieure de luminosité du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Lisse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>Intensité avec laquelle les détails forment le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>Intensité avec laquelle les zones sans détails forment le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Centre du vignettage.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Rayon du vignettage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Cadre – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Ajouter du grain – Pose un grain de film fin sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure</source>
        <translation>Microstructure – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Corriger la teinte – Teinte, saturation et luminosité séparément par plage de couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Ajuster les valeurs tonales – Règle la luminosité sans décaler les couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Vieillissement – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Bulles d'air – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Airbag – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Grain analogique – Grain issu de vrais films, dans une taille et une couleur au choix.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Aquarelle – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Transformation RVB (auto) – Trouve seul les points noir et blanc et le gamma de chaque canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Correction du blanc – Supprime ou ajoute des dominantes et de la luminosité dans les hautes lumières et les ombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Équilibrer la chrominance – Égalise la saturation sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Normaliser (RVB) – Règle chaque canal séparément dans les ombres et les hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Normaliser – Étend la luminosité à toute la plage du noir au blanc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Luminosité contraste gamma – Luminosité, contraste et gamma en une étape.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Seuil noir et blanc – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Cadre – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Sphères – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>C64 – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Craie – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Corriger l'aberration chromatique – Supprime les franges colorées des contours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Franges colorées – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Correction chromatique – Décale les canaux de couleur les uns par rapport aux autres, davantage vers le bord.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Balance des couleurs – Décale les couleurs entre cyan et rouge, magenta et vert, jaune et bleu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Débruitage des nuages de couleur – Supprime les grands nuages de couleur du bruit chromatique.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mélanger les canaux – Échange des valeurs entre deux canaux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Filtre de couleur – Pose un filtre coloré sur l'image, comme devant l'objectif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Courbe des canaux – Courbe de tonalité pour chaque canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Intensité des couleurs – Renforce l'éclat des couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Colorer lumière/ombre – Colore séparément hautes lumières et ombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Palette de couleurs – Saturation de couleurs isolées de la palette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Crayon de couleur – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Lissage de teinte – Lisse les couleurs en préservant la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarisation des couleurs – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum</source>
        <translation>Spectre de couleurs – Couleur : modifie les teintes, la saturation et l'équilibre des couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Température de couleur – Décale les couleurs selon la température de couleur de la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Vibrance – Renforce les couleurs pâles plus que les couleurs vives.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Bande dessinée – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Cubes – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Moment de la journée – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Débruitage (bandes) – Lisse les bandes et paliers des dégradés doux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Débruitage (couleur) – Débruite les couleurs et laisse la luminosité telle quelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Débruitage (lisser les surfaces) – Lisse les surfaces planes et préserve les contours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Débruitage (comblement) – Remplace les valeurs aberrantes isolées par celles de leurs voisins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Débruitage itératif – Débruitage et netteté : améliore la qualité de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Débruitage luminance (HD) – Débruite la luminosité : chaque pixel est moyenné à partir d'endroits semblables autour de lui.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Débruitage luminance itératif (HD) – Débruite la luminosité en plusieurs passes, chacune un peu plus faible.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Débruitage luminance (U2HD) – Débruite la luminosité avec une fenêtre de recherche jusqu'à 50 pixels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Débruitage luminance (UHD) – Débruite la luminosité avec une fenêtre de recherche plus grande, plus soigneusement et plus lentement.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Débruitage (médian) – Mélange la médiane du voisinage à l'image ; supprime le bruit poivre et sel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Restaurer les détails – Récupère les détails fins qu'un débruitage a lissés.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Débruitage variance – Débruitage et netteté : améliore la qualité de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Dilatation – Étend les zones claires dans leur voisinage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Flou de mouvement – Lissage : adoucit l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Supprimer le flou de mouvement – Débruitage et netteté : améliore la qualité de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissoudre – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Tramage (Floyd Steinberg) – Tramage de l'image en niveaux grossiers, l'erreur étant répartie sur les voisins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Érosion – Étend les zones sombres dans leur voisinage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Régler l'exposition – Éclaircit ou assombrit l'image par pas d'exposition.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Fuite de lumière – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Feu – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Drapeau – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Éclair – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Égaliser la luminosité – Égalise la luminosité des grandes zones vers une couleur de base.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Kirlian fluide – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Mosaïque de photos – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Grain fractal – Grain fait de bruit de nombreuses tailles, comme sur un film.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Gamma des canaux – Gamma de chaque canal séparément.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Aura – Pose une lueur douce sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Flou gaussien – Floute l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Structure de verre – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Courbe de tonalité – Façonne la luminosité avec une courbe de tonalité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Netteté HD gradient – Accentue les contours selon leur gradient de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Netteté gradient – Débruitage et netteté : améliore la qualité de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Débruitage (adoucir) – Lisse le long des contours, pas à travers.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Netteté luminance (HD) – Accentue la luminosité à l'aide d'endroits semblables alentour, sans renforcer le bruit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Teinte saturation exposition – Teinte, saturation et luminosité de toute l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Motif portrait – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Trame – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Hachures – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Récupérer les hautes lumières – Récupère du détail dans les hautes lumières presque brûlées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Égalisation d'histogramme – Courbe la gradation selon la répartition de luminosité de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Flou horizontal – Lissage : adoucit l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Miroir horizontal – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Redresser l'horizon – Fait tourner l'image pour que l'horizon soit horizontal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Exposer les teintes – Éclaircit ou assombrit certaines teintes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Ajuster les teintes – Fait tourner les teintes de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Lissage préservant les contours – Lisse l'image en préservant les contours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Kaléidoscope – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Netteté noyau RVB – Débruitage et netteté : améliore la qualité de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Netteté noyau – Débruitage et netteté : améliore la qualité de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Kirlian – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Correction d'objectif – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Reflets d'objectif – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Halo d'objectif – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Bord lumineux – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Peinture de lumière – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Ajuster lumière/ombre – Écrête hautes lumières et ombres et les éclaircit ou assombrit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Lumière de fenêtre – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Contraste local – Augmente le contraste local sans changer le contraste global.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen</source>
        <translation>Netteté noyau locale – Débruitage et netteté : améliore la qualité de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Courbe des canaux (logarithm.) – Courbes des canaux sur un axe logarithmique.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Courbe de tonalité (logarithm.) – Courbe de tonalité sur un axe de luminosité logarithmique.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Contraste de luminance – Augmente le contraste de luminosité et laisse les couleurs telles quelles.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Aimant – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Mandelbrot – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Point RVB manuel – Points noir et blanc de chaque canal à la main.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Masque - teinte – Masque des zones dont la teinte ressemble à celle choisie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Masque débruitage luminance (HD) – Débruite la luminosité dans les zones sans détails seulement ; les détails restent intacts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Masque - détails – Masque des zones détaillées de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Masque - courbe – Masque tiré de la luminosité, façonné par une courbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Masque - dégradé – Masque en dégradé le long d'une ligne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Masque netteté luminance (HD) – Accentue la luminosité seulement là où un masque de détails le permet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Masque - hautes lumières – Masque des zones claires de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Contraste local (masque) – Augmente le contraste local, limité par un masque.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Masque - luminance – Masque tiré de la luminosité de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Masque - tons moyens – Masque des luminosités moyennes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Masque - min/max – Masque des luminosités comprises entre un point noir et un point blanc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Masque - hors détails – Masque des zones sans détails.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Supprimer le masque – Lève un masque précédent : les opérateurs suivants agissent de nouveau sur toute l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Masque - saturation – Masque tiré de la saturation de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Masque - ombres – Masque des zones sombres de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Masque - vignette – Masque en cercle autour d'un centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Lune – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Motif – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Négatif – Couleur : modifie les teintes, la saturation et l'équilibre des couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Peinture à l'huile – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Décaler – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Couleur à l'huile – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Ornement – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Peinture au pinceau – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Peinture en aplats – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Crayon – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corriger la perspective – Corrige les lignes fuyantes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Plastique – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Pointillisme – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Aurore polaire – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Polygones – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Pop art – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Postériser – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Psycho – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Transformation RVB – Point noir, gamma et point blanc de chaque canal à la main.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Flou radial – Lissage : adoucit l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Pluie – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Réduire le voile – Supprime le voile : points noir et blanc, ombres et hautes lumières, contraste à grande échelle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Reflet dans l'eau – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Arc-en-ciel – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotation – Fait tourner l'image d'un angle quelconque.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Cisaillement – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Sigmoïde des canaux – Courbe en S pour chaque canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Débruiter le ciel – Lisse les zones bleu ciel de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Fumée – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Neige – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Bulles de savon – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Contraste doux – Contraste doux tiré d'une luminosité lissée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Détails doux – Renforce ou lisse les détails doux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Kirlian doux – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Ciel étoilé – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Étirer – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Structure de tissu – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Fissures – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Double exposition – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Poussière – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Cadre de film – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Feu d'artifice – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Source de lumière – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Laser – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Structure lumineuse – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Structure métallique – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Structure de papier – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Camera obscura – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Puzzle – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Projecteur – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Structure de pierre – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Structure de ton – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Vignette de structure – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Structure ondulée – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Crème au beurre – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Traitement croisé – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Dragan – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>High key – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Holga – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Été indien – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Infrarouge – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Tirage lith – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Lomo – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Low key – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Orton – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Mappage des tons Fattal – Comprime les grands écarts de luminosité et fait ressortir les macro- et microdétails.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Mosaïque à thème – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Couche de brouillard – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Calibrer la couleur – Courbe les courbes de couleur et de luminosité autour d'une teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Corriger le trapèze – Corrige une image déformée en trapèze.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Tourbillon – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Netteté luminance (UHD) – Accentue la luminosité avec une fenêtre de recherche plus grande.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Sous l'eau – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Flou vertical – Lissage : adoucit l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Miroir vertical – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Vignettage – Assombrit ou éclaircit les bords de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Déformation – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Vagues – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Peinture à la cire – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Point noir/blanc pondéré – Trouve les points noir et blanc dans l'histogramme et étale l'image entre eux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Balance des blancs manuelle – Rend neutre la couleur choisie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Saison – Effet artistique : transforme l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Point noir/blanc manuel – Place les points noir et blanc à la main.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Ajuster les centiles – Place les points noir et blanc selon des parts de l'histogramme.</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Réglage « Magenta ».</translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Réglage « Macro-détail ».</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Réglage « Afficher le masque ».</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Réglage « Lisser le masque ».</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Réglage « Inverser le masque ».</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Réglage « Masquage ».</translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Réglage « Micro-détail ».</translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation>Réglage « Tons moyens ».</translation>
    </message>
    <message>
        <source>tooltip Orange</source>
        <translation>Réglage « Orange ».</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Réglage « Position ».</translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Réglage « Qualité ».</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Réglage « Rayon ».</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Réglage « Rouge ».</translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Réglage « Ombres ».</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Réglage « Écrêter les ombres ».</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Réglage « Ajuster les ombres ».</translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation>Réglage « Colorer les ombres ».</translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Réglage « Noir ».</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Réglage « Point noir ».</translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation>Réglage « Netteté ».</translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation>Réglage « Rapport d'aspect ».</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Réglage « Intensité ».</translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation>Réglage « Saturation ».</translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation>Réglage « Tolérance ».</translation>
    </message>
    <message>
        <source>tooltip Typ</source>
        <translation>Réglage « Type ».</translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation>Réglage « Violet ».</translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Réglage « Blanc ».</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Réglage « Point blanc ».</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Réglage « Centre ».</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Réglage « Zoom ».</translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Réglage « Hasard ».</translation>
    </message>
    <message>
        <source>tooltip dunkle Lichter</source>
        <translation>Réglage « hautes lumières sombres ».</translation>
    </message>
    <message>
        <source>tooltip dunkle Mitteltöne</source>
        <translation>Réglage « tons moyens sombres ».</translation>
    </message>
    <message>
        <source>tooltip helle Lichter</source>
        <translation>Réglage « hautes lumières claires ».</translation>
    </message>
    <message>
        <source>tooltip helle Mitteltöne</source>
        <translation>Réglage « tons moyens clairs ».</translation>
    </message>
    <message>
        <source>tooltip helle Schatten</source>
        <translation>Réglage « ombres claires ».</translation>
    </message>
    <message>
        <source>tooltip tiefe Schatten</source>
        <translation>Réglage « ombres profondes ».</translation>
    </message>
</context>
<context>
    <name>ZyrTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>ajouter</translation>
    </message>
</context>
<context>
    <name>ZyrPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>tous les filtres</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtres d'exposition</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>aucun filtre</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Filtre panorama</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtres de lissage</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>tout supprimer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>désactiver</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>dupliquer</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>tout activer</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>tout désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activer seulement celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activer jusqu'ici</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>en haut de la liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>en bas de la liste</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>ZyrPostProcessingDockWidget</name>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d'exposition</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>Panoramafilter</source>
        <translation>Filtre panorama</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>tout activer</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>tout désactiver</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de la différence</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Étendre la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Comprimer la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Couleurs dominantes</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Gris dominants</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>TSL couleur</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>TSL teinte</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>TSL géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>TSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>TSL couleur maximale</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>TSL luminance maximale</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>TSL couleur minimale</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>TSL luminance minimale</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>TSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>TSV couleur</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>TSV teinte</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>TSV géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>TSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>TSV couleur maximale</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>TSV luminance maximale</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>TSV couleur minimale</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>TSV luminance minimale</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>TSV saturation</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Hautes lumières dominantes</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réfléchir</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Ombres dominantes</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières claires</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Fondu</translation>
    </message>
</context>
</TS>
