<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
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
        <translation>0: each sphere in the mean colour of its field, 1: in the colours of the picture beneath.</translation>
    </message>
    <message>
        <source>0: jeder Würfel in der Mittelfarbe seines Feldes, 1: in den Farben des Bildes darunter.</source>
        <translation>0: each cube in the mean colour of its field, 1: in the colours of the picture beneath.</translation>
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
        <translation>Darken</translation>
    </message>
    <message>
        <source>Abnahme</source>
        <translation>Decrease</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Abstand der Farbtöne zwischen den Kacheln.</source>
        <translation>Hue distance between the tiles.</translation>
    </message>
    <message>
        <source>Abstand der Würfel.</source>
        <translation>Distance between the cubes.</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <source>Amplitude horizontal</source>
        <translation>Horizontal amplitude</translation>
    </message>
    <message>
        <source>Amplitude vertikal</source>
        <translation>Vertical amplitude</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analogue grain</translation>
    </message>
    <message>
        <source>Andere Anordnung der Kleckse.</source>
        <translation>Another arrangement of the blots.</translation>
    </message>
    <message>
        <source>Andere Anordnung der Striche.</source>
        <translation>Another arrangement of the strokes.</translation>
    </message>
    <message>
        <source>Anfang kürzen</source>
        <translation>Trim start</translation>
    </message>
    <message>
        <source>Anfang und Ende des Blitzes.</source>
        <translation>Start and end of the lightning.</translation>
    </message>
    <message>
        <source>Anfang und Ende des Lichtvorhangs.</source>
        <translation>Start and end of the light curtain.</translation>
    </message>
    <message>
        <source>Anteil der Helligkeit des Bildes, der in die Zellen zurückkehrt.</source>
        <translation>Share of the picture's brightness that returns into the cells.</translation>
    </message>
    <message>
        <source>Anteil der Kernwerte, der erhalten bleibt.</source>
        <translation>Share of the kernel values that is kept.</translation>
    </message>
    <message>
        <source>Anteil der Tönung am Ergebnis.</source>
        <translation>Share of the toning in the result.</translation>
    </message>
    <message>
        <source>Anteil der Tönung über der Helligkeit des Bildes.</source>
        <translation>Share of the toning over the picture's brightness.</translation>
    </message>
    <message>
        <source>Anteil der Umgebung unter der Schwelle.</source>
        <translation>Share of the surroundings below the threshold.</translation>
    </message>
    <message>
        <source>Anteil des Bildes im Papier.</source>
        <translation>Share of the picture in the paper.</translation>
    </message>
    <message>
        <source>Anteil des Bildes unter dem Leuchten.</source>
        <translation>Share of the picture beneath the glow.</translation>
    </message>
    <message>
        <source>Anteil des Bildes unter den Flammen.</source>
        <translation>Share of the picture beneath the flames.</translation>
    </message>
    <message>
        <source>Anteil des Ergebnisses, der nur die Helligkeit ändert und die Farbe behält.</source>
        <translation>Share of the result that changes only the brightness and keeps the colour.</translation>
    </message>
    <message>
        <source>Anteil des Leuchtens gegenüber dem Strahlenmittel.</source>
        <translation>Share of the glow against the mean of the rays.</translation>
    </message>
    <message>
        <source>Anteil des Medians am Ergebnis.</source>
        <translation>Share of the median in the result.</translation>
    </message>
    <message>
        <source>Anteil des eigenen Bildpunkts, der in jedem Durchgang bleibt.</source>
        <translation>Share of the pixel itself that stays in each pass.</translation>
    </message>
    <message>
        <source>Anteil des geglätteten Bildes unter dem Leuchten.</source>
        <translation>Share of the smoothed picture beneath the glow.</translation>
    </message>
    <message>
        <source>Anteil des zweiten Bildes über der Helligkeit des Bildes.</source>
        <translation>Share of the second picture over the picture's brightness.</translation>
    </message>
    <message>
        <source>Anteil des zweiten Bildes.</source>
        <translation>Share of the second picture.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Anzahl der Blasen.</source>
        <translation>Number of bubbles.</translation>
    </message>
    <message>
        <source>Anzahl der Durchgänge von großen zu kleinen Klecksen.</source>
        <translation>Number of passes from large to small blots.</translation>
    </message>
    <message>
        <source>Anzahl der Durchgänge von großen zu kleinen Strichen.</source>
        <translation>Number of passes from large to small strokes.</translation>
    </message>
    <message>
        <source>Anzahl der Durchgänge, in denen das Leuchten breiter wird.</source>
        <translation>Number of passes in which the glow widens.</translation>
    </message>
    <message>
        <source>Anzahl der Entrauschungsdurchgänge.</source>
        <translation>Number of denoising passes.</translation>
    </message>
    <message>
        <source>Anzahl der Linien.</source>
        <translation>Number of lines.</translation>
    </message>
    <message>
        <source>Anzahl der Punkte.</source>
        <translation>Number of dots.</translation>
    </message>
    <message>
        <source>Anzahl der Regentropfen.</source>
        <translation>Number of raindrops.</translation>
    </message>
    <message>
        <source>Anzahl der Schneeflocken.</source>
        <translation>Number of snowflakes.</translation>
    </message>
    <message>
        <source>Anzahl der Spiegelsegmente.</source>
        <translation>Number of mirror segments.</translation>
    </message>
    <message>
        <source>Anzahl der Staubflecken.</source>
        <translation>Number of dust specks.</translation>
    </message>
    <message>
        <source>Anzahl der Sterne.</source>
        <translation>Number of stars.</translation>
    </message>
    <message>
        <source>Anzahl der Strahlen.</source>
        <translation>Number of rays.</translation>
    </message>
    <message>
        <source>Anzahl der Striche.</source>
        <translation>Number of strokes.</translation>
    </message>
    <message>
        <source>Anzahl der Suchschritte für die Gammawerte der Kanäle.</source>
        <translation>Number of search steps for the channels' gamma values.</translation>
    </message>
    <message>
        <source>Anzahl der Wellen über die Bildbreite.</source>
        <translation>Number of waves across the picture's width.</translation>
    </message>
    <message>
        <source>Anzahl der Wellen über die Bildhöhe.</source>
        <translation>Number of waves across the picture's height.</translation>
    </message>
    <message>
        <source>Anzahl der Zellen entlang der längeren Bildseite.</source>
        <translation>Number of cells along the longer side of the picture.</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Watercolour</translation>
    </message>
    <message>
        <source>Art der Prägung.</source>
        <translation>Kind of embossing.</translation>
    </message>
    <message>
        <source>Art der Risse.</source>
        <translation>Kind of cracks.</translation>
    </message>
    <message>
        <source>Art der Wellen.</source>
        <translation>Kind of waves.</translation>
    </message>
    <message>
        <source>Art des Filmrahmens.</source>
        <translation>Kind of film frame.</translation>
    </message>
    <message>
        <source>Art des Papiers.</source>
        <translation>Kind of paper.</translation>
    </message>
    <message>
        <source>Art des Staubs.</source>
        <translation>Kind of dust.</translation>
    </message>
    <message>
        <source>Art des Steins.</source>
        <translation>Kind of stone.</translation>
    </message>
    <message>
        <source>Art des Stoffs.</source>
        <translation>Kind of cloth.</translation>
    </message>
    <message>
        <source>Aufhellung</source>
        <translation>Brightening</translation>
    </message>
    <message>
        <source>Aufhellung der Kreidefarben.</source>
        <translation>Brightening of the chalk colours.</translation>
    </message>
    <message>
        <source>Aufhellung zum Papierweiß nach Helligkeit.</source>
        <translation>Brightening towards the paper white by brightness.</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Aufsteigende Luftblasen als Licht über dem Bild.</source>
        <translation>Rising air bubbles as light over the picture.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <source>Ausbreitung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Extent</translation>
    </message>
    <message>
        <source>Ausdehnung des Ornaments.</source>
        <translation>Extent of the ornament.</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Base colour</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Belichtung einstellen</source>
        <translation>Set exposure</translation>
    </message>
    <message>
        <source>Bereiche</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Bereiche je Seite, aus denen die Kacheln geschnitten werden.</source>
        <translation>Areas per side from which the tiles are cut.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Blue diffraction</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Green diffraction</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Red diffraction</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe</source>
        <translation>Motion blur</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe entfernen</source>
        <translation>Remove motion blur</translation>
    </message>
    <message>
        <source>Biegt die Blaukurve um den gewählten Farbton.</source>
        <translation>Bends the blue curve around the chosen hue.</translation>
    </message>
    <message>
        <source>Biegt die Grünkurve um den gewählten Farbton.</source>
        <translation>Bends the green curve around the chosen hue.</translation>
    </message>
    <message>
        <source>Biegt die Helligkeitskurve um den gewählten Farbton.</source>
        <translation>Bends the brightness curve around the chosen hue.</translation>
    </message>
    <message>
        <source>Biegt die Rotkurve um den gewählten Farbton.</source>
        <translation>Bends the red curve around the chosen hue.</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Bild im Papier</source>
        <translation>Picture in the paper</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Blauanteil in den Lichtern.</source>
        <translation>Blue share in the highlights.</translation>
    </message>
    <message>
        <source>Blauanteil in den Schatten.</source>
        <translation>Blue share in the shadows.</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>Bleistift</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Blendenflecke</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>Blitzfarbe</source>
        <translation>Lightning colour</translation>
    </message>
    <message>
        <source>Bogenlänge</source>
        <translation>Arc length</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Arc minutes</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Breite des Farbbands.</source>
        <translation>Width of the colour band.</translation>
    </message>
    <message>
        <source>Breite des Rahmens, gemessen an der längeren Bildseite.</source>
        <translation>Width of the frame, measured on the longer side of the picture.</translation>
    </message>
    <message>
        <source>Buntstift</source>
        <translation>Coloured pencil</translation>
    </message>
    <message>
        <source>Buttercreme</source>
        <translation>Buttercream</translation>
    </message>
    <message>
        <source>Bänder</source>
        <translation>Bands</translation>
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
        <translation>Chromatic correction</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Balance chrominance</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Cross processing</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <source>Das Bild, das über dieses belichtet wird; ganz links das Bild selbst.</source>
        <translation>The picture exposed over this one; at the far left the picture itself.</translation>
    </message>
    <message>
        <source>Deckkraft der Farbe jedes Kleckses.</source>
        <translation>Opacity of each blot's colour.</translation>
    </message>
    <message>
        <source>Deckkraft der Farbe jedes Strichs.</source>
        <translation>Opacity of each stroke's colour.</translation>
    </message>
    <message>
        <source>Deckkraft der Striche.</source>
        <translation>Opacity of the strokes.</translation>
    </message>
    <message>
        <source>Deckkraft der Zellränder in der Randfarbe.</source>
        <translation>Opacity of the cell borders in the border colour.</translation>
    </message>
    <message>
        <source>Deckkraft des Farbreliefs.</source>
        <translation>Opacity of the colour relief.</translation>
    </message>
    <message>
        <source>Deckung</source>
        <translation>Coverage</translation>
    </message>
    <message>
        <source>Der Farbton, um den die Kurven gebogen werden.</source>
        <translation>The hue the curves are bent around.</translation>
    </message>
    <message>
        <source>Der Raum, in den das Bild projiziert wird.</source>
        <translation>The room the picture is projected into.</translation>
    </message>
    <message>
        <source>Detailabhängigkeit</source>
        <translation>Detail dependence</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restore details</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Dichte des Nebels auf der Linie.</source>
        <translation>Density of the fog on the line.</translation>
    </message>
    <message>
        <source>Dichte des Rauchs.</source>
        <translation>Density of the smoke.</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Dicke des Blitzes.</source>
        <translation>Thickness of the lightning.</translation>
    </message>
    <message>
        <source>Die Farbe, die neutral werden soll.</source>
        <translation>The colour that is to become neutral.</translation>
    </message>
    <message>
        <source>Die Höhe der Wasserlinie.</source>
        <translation>The height of the waterline.</translation>
    </message>
    <message>
        <source>Die Linie, entlang der der Nebel am dichtesten ist.</source>
        <translation>The line along which the fog is densest.</translation>
    </message>
    <message>
        <source>Die senkrechte Ausdehnung der Linie bestimmt die Höhe der Unschärfe.</source>
        <translation>The line's vertical extent sets the height of the blur.</translation>
    </message>
    <message>
        <source>Die waagrechte Ausdehnung der Linie bestimmt die Breite der Unschärfe.</source>
        <translation>The line's horizontal extent sets the width of the blur.</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Dither (Floyd Steinberg)</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Double exposure</translation>
    </message>
    <message>
        <source>Dragan</source>
        <translation>Dragan</translation>
    </message>
    <message>
        <source>Drehpunkt des Kaleidoskops.</source>
        <translation>Pivot of the kaleidoscope.</translation>
    </message>
    <message>
        <source>Dreht das Bild um bis zu zehn Grad, um den Horizont auszurichten.</source>
        <translation>Turns the picture by up to ten degrees to level the horizon.</translation>
    </message>
    <message>
        <source>Dreht die Textur.</source>
        <translation>Turns the texture.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Drehung der Farbvorlage.</source>
        <translation>Rotation of the colour template.</translation>
    </message>
    <message>
        <source>Drehung des Steinmusters.</source>
        <translation>Rotation of the stone pattern.</translation>
    </message>
    <message>
        <source>Drehung im Strudel.</source>
        <translation>Rotation in the twirl.</translation>
    </message>
    <message>
        <source>Drehunschärfe</source>
        <translation>Radial blur</translation>
    </message>
    <message>
        <source>Drehwinkel</source>
        <translation>Turning angle</translation>
    </message>
    <message>
        <source>Drehwinkel des Bildes.</source>
        <translation>Rotation angle of the picture.</translation>
    </message>
    <message>
        <source>Dreiecke</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Dreiecke oder Vierecke aus je zwei Dreiecken.</source>
        <translation>Triangles, or quadrilaterals of two triangles each.</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Dunkelheit der Striche.</source>
        <translation>Darkness of the strokes.</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamics</translation>
    </message>
    <message>
        <source>Ebenenmodus und Deckkraft</source>
        <translation>Layer mode and opacity</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Own colour</translation>
    </message>
    <message>
        <source>Eine andere zufällige Form des Blitzes.</source>
        <translation>Another random shape of the lightning.</translation>
    </message>
    <message>
        <source>Eine andere zufällige Form des Vorhangs.</source>
        <translation>Another random shape of the curtain.</translation>
    </message>
    <message>
        <source>Eine andere zufällige Verteilung des Staubs.</source>
        <translation>Another random spread of the dust.</translation>
    </message>
    <message>
        <source>Empfindlichkeit für Bilddetails.</source>
        <translation>Sensitivity to picture details.</translation>
    </message>
    <message>
        <source>Ende kürzen</source>
        <translation>Trim end</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Denoise (banding)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Denoise (colour)</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Denoise (smooth areas)</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Denoise (gap fill)</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Denoise (median)</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Denoise (soften)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Denoise colour clouds</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz (HD)</source>
        <translation>Denoise luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz (U2HD)</source>
        <translation>Denoise luminance (U2HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz (UHD)</source>
        <translation>Denoise luminance (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminanz iterativ (HD)</source>
        <translation>Denoise luminance iterative (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Varianz</source>
        <translation>Denoise variance</translation>
    </message>
    <message>
        <source>Entrauschen iterativ</source>
        <translation>Denoise iterative</translation>
    </message>
    <message>
        <source>Entzerrt ein Trapez, das links oder rechts schmaler ist.</source>
        <translation>Corrects a keystone that is narrower on the left or the right.</translation>
    </message>
    <message>
        <source>Entzerrt ein Trapez, das oben oder unten schmaler ist.</source>
        <translation>Corrects a keystone that is narrower at the top or the bottom.</translation>
    </message>
    <message>
        <source>Erhalten</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Farbabweichung, bis zu der Bildpunkte zur Fläche gehören.</source>
        <translation>Colour difference up to which pixels belong to the area.</translation>
    </message>
    <message>
        <source>Farbanpassung</source>
        <translation>Colour adjustment</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Colour selection</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Farbe der Blendenflecke.</source>
        <translation>Colour of the lens flare.</translation>
    </message>
    <message>
        <source>Farbe der Flammen.</source>
        <translation>Colour of the flames.</translation>
    </message>
    <message>
        <source>Farbe der Menge.</source>
        <translation>Colour of the amount.</translation>
    </message>
    <message>
        <source>Farbe der Mischung.</source>
        <translation>Colour of the mix.</translation>
    </message>
    <message>
        <source>Farbe der Tonung.</source>
        <translation>Colour of the toning.</translation>
    </message>
    <message>
        <source>Farbe der Umrisse.</source>
        <translation>Colour of the outlines.</translation>
    </message>
    <message>
        <source>Farbe der Zellränder.</source>
        <translation>Colour of the cell borders.</translation>
    </message>
    <message>
        <source>Farbe des Blitzes.</source>
        <translation>Colour of the lightning.</translation>
    </message>
    <message>
        <source>Farbe des Himmels, in dem die Sterne erscheinen.</source>
        <translation>Colour of the sky in which the stars appear.</translation>
    </message>
    <message>
        <source>Farbe des Leuchtens.</source>
        <translation>Colour of the glow.</translation>
    </message>
    <message>
        <source>Farbe des Leuchtens: grau, eigene Farben oder verstärkte Farben.</source>
        <translation>Colour of the glow: grey, own colours or stronger colours.</translation>
    </message>
    <message>
        <source>Farbe des Lichts.</source>
        <translation>Colour of the light.</translation>
    </message>
    <message>
        <source>Farbe des Mondes.</source>
        <translation>Colour of the moon.</translation>
    </message>
    <message>
        <source>Farbe des Nebels.</source>
        <translation>Colour of the fog.</translation>
    </message>
    <message>
        <source>Farbe des Ornaments.</source>
        <translation>Colour of the ornament.</translation>
    </message>
    <message>
        <source>Farbe des Papiers.</source>
        <translation>Colour of the paper.</translation>
    </message>
    <message>
        <source>Farbe des Polarlichts.</source>
        <translation>Colour of the aurora.</translation>
    </message>
    <message>
        <source>Farbe des Rahmens.</source>
        <translation>Colour of the frame.</translation>
    </message>
    <message>
        <source>Farbe des Rauchs.</source>
        <translation>Colour of the smoke.</translation>
    </message>
    <message>
        <source>Farbe, zu der die Helligkeit geebnet wird.</source>
        <translation>Colour the brightness is evened out towards.</translation>
    </message>
    <message>
        <source>Farbe, zu der die Spuren hin verblassen.</source>
        <translation>Colour towards which the trails fade.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>Farbintensität</source>
        <translation>Colour intensity</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Colour channel gamma</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Colour channel curve</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Colour channel curve (logarithmic)</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Colour channel sigmoid</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mix colour channels</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour intensity</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Farbphase</source>
        <translation>Colour phase</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Colour solarisation</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Colour spectrum</translation>
    </message>
    <message>
        <source>Farbspreizung</source>
        <translation>Colour spread</translation>
    </message>
    <message>
        <source>Farbsättigung des Ergebnisses.</source>
        <translation>Colour saturation of the result.</translation>
    </message>
    <message>
        <source>Farbsäume</source>
        <translation>Colour fringes</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Farbtemperatur des Lichts im Bild.</source>
        <translation>Colour temperature of the light in the picture.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue saturation exposure</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue smoothing</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Correct hue</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Adjust hues</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose hues</translation>
    </message>
    <message>
        <source>Farbvorlage, nach der das Bild getönt wird.</source>
        <translation>Colour template the picture is toned after.</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Calibrate colour</translation>
    </message>
    <message>
        <source>Farbwirbel</source>
        <translation>Colour swirl</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>Feinheit der Farbstufen.</source>
        <translation>Fineness of the colour levels.</translation>
    </message>
    <message>
        <source>Feinheit der Helligkeitsstufen.</source>
        <translation>Fineness of the brightness levels.</translation>
    </message>
    <message>
        <source>Feinheit der Kacheln: von 3 % bis 0,4 % der Bildseite.</source>
        <translation>Fineness of the tiles: from 3 % to 0.4 % of the picture side.</translation>
    </message>
    <message>
        <source>Feinheit der Kacheln: von 3 % bis 0,8 % der Bildseite.</source>
        <translation>Fineness of the tiles: from 3 % to 0.8 % of the picture side.</translation>
    </message>
    <message>
        <source>Fensterlicht</source>
        <translation>Window light</translation>
    </message>
    <message>
        <source>Fenstertextur</source>
        <translation>Window texture</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Fireworks</translation>
    </message>
    <message>
        <source>Feuerwerkstextur</source>
        <translation>Firework texture</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Film frame</translation>
    </message>
    <message>
        <source>Flagge</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Flammenfarbe</source>
        <translation>Flame colour</translation>
    </message>
    <message>
        <source>Fluss</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>Flächenmalerei</source>
        <translation>Area painting</translation>
    </message>
    <message>
        <source>Flächenunschärfe</source>
        <translation>Area blur</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Form der Blaukurve.</source>
        <translation>Shape of the blue curve.</translation>
    </message>
    <message>
        <source>Form der Farbkleckse.</source>
        <translation>Shape of the colour blots.</translation>
    </message>
    <message>
        <source>Form der Grünkurve.</source>
        <translation>Shape of the green curve.</translation>
    </message>
    <message>
        <source>Form der Kerne: spitz bei 0, flach bei 100.</source>
        <translation>Shape of the kernels: pointed at 0, flat at 100.</translation>
    </message>
    <message>
        <source>Form der Laserstrahlen.</source>
        <translation>Shape of the laser beams.</translation>
    </message>
    <message>
        <source>Form der Lichtquelle.</source>
        <translation>Shape of the light source.</translation>
    </message>
    <message>
        <source>Form der Puzzleteile.</source>
        <translation>Shape of the puzzle pieces.</translation>
    </message>
    <message>
        <source>Form der Rotkurve.</source>
        <translation>Shape of the red curve.</translation>
    </message>
    <message>
        <source>Form der Vignette.</source>
        <translation>Shape of the vignette.</translation>
    </message>
    <message>
        <source>Form des Fensters.</source>
        <translation>Shape of the window.</translation>
    </message>
    <message>
        <source>Form des Feuerwerks.</source>
        <translation>Shape of the fireworks.</translation>
    </message>
    <message>
        <source>Form des Lichteinfalls.</source>
        <translation>Shape of the light leak.</translation>
    </message>
    <message>
        <source>Form des Lichtkegels.</source>
        <translation>Shape of the light cone.</translation>
    </message>
    <message>
        <source>Form des Lichtrahmens.</source>
        <translation>Shape of the light frame.</translation>
    </message>
    <message>
        <source>Form des Pinsels.</source>
        <translation>Shape of the brush.</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Photo mosaic</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Frequenz horizontal</source>
        <translation>Horizontal frequency</translation>
    </message>
    <message>
        <source>Frequenz vertikal</source>
        <translation>Vertical frequency</translation>
    </message>
    <message>
        <source>Funkeln</source>
        <translation>Sparkle</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma blue share</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma green share</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma red share</translation>
    </message>
    <message>
        <source>Gamma des Blaukanals.</source>
        <translation>Gamma of the blue channel.</translation>
    </message>
    <message>
        <source>Gamma des Grünkanals.</source>
        <translation>Gamma of the green channel.</translation>
    </message>
    <message>
        <source>Gamma des Rotkanals.</source>
        <translation>Gamma of the red channel.</translation>
    </message>
    <message>
        <source>Gauss-Weichzeichnung</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Gesamtstärke der Verschiebung.</source>
        <translation>Overall strength of the shift.</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Glass structure</translation>
    </message>
    <message>
        <source>Gleicht eine seitliche Verkippung aus.</source>
        <translation>Corrects a sideways tilt.</translation>
    </message>
    <message>
        <source>Gleicht eine tonnen- oder kissenförmige Verzeichnung aus.</source>
        <translation>Corrects barrel or pincushion distortion.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>Gradationskurve (logarithm.)</source>
        <translation>Tone curve (logarithmic)</translation>
    </message>
    <message>
        <source>Gradationskurve des Blaukanals auf logarithmischer Achse.</source>
        <translation>Tone curve of the blue channel on a logarithmic axis.</translation>
    </message>
    <message>
        <source>Gradationskurve des Blaukanals.</source>
        <translation>Tone curve of the blue channel.</translation>
    </message>
    <message>
        <source>Gradationskurve des Grünkanals auf logarithmischer Achse.</source>
        <translation>Tone curve of the green channel on a logarithmic axis.</translation>
    </message>
    <message>
        <source>Gradationskurve des Grünkanals.</source>
        <translation>Tone curve of the green channel.</translation>
    </message>
    <message>
        <source>Gradationskurve des Rotkanals auf logarithmischer Achse.</source>
        <translation>Tone curve of the red channel on a logarithmic axis.</translation>
    </message>
    <message>
        <source>Gradationskurve des Rotkanals.</source>
        <translation>Tone curve of the red channel.</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Grundbild</source>
        <translation>Base picture</translation>
    </message>
    <message>
        <source>Grundstärke</source>
        <translation>Base strength</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Größe der Blasen.</source>
        <translation>Size of the bubbles.</translation>
    </message>
    <message>
        <source>Größe der Blendenflecke.</source>
        <translation>Size of the lens flare.</translation>
    </message>
    <message>
        <source>Größe der Farbflecken.</source>
        <translation>Size of the colour patches.</translation>
    </message>
    <message>
        <source>Größe der Flocken in den vorderen Schichten.</source>
        <translation>Size of the flakes in the front layers.</translation>
    </message>
    <message>
        <source>Größe der Kreidestriche und der Körnung.</source>
        <translation>Size of the chalk strokes and the grain.</translation>
    </message>
    <message>
        <source>Größe der Kugelfelder: bis 5 % der kürzeren Bildseite.</source>
        <translation>Size of the sphere fields: up to 5 % of the shorter picture side.</translation>
    </message>
    <message>
        <source>Größe der Lichtquelle.</source>
        <translation>Size of the light source.</translation>
    </message>
    <message>
        <source>Größe der Papierstruktur.</source>
        <translation>Size of the paper texture.</translation>
    </message>
    <message>
        <source>Größe der Projektion.</source>
        <translation>Size of the projection.</translation>
    </message>
    <message>
        <source>Größe der Prägung.</source>
        <translation>Size of the embossing.</translation>
    </message>
    <message>
        <source>Größe der Punkte.</source>
        <translation>Size of the dots.</translation>
    </message>
    <message>
        <source>Größe der Puzzleteile.</source>
        <translation>Size of the puzzle pieces.</translation>
    </message>
    <message>
        <source>Größe der Rasterpunkte.</source>
        <translation>Size of the halftone dots.</translation>
    </message>
    <message>
        <source>Größe der Staubflecken.</source>
        <translation>Size of the dust specks.</translation>
    </message>
    <message>
        <source>Größe der Sterne.</source>
        <translation>Size of the stars.</translation>
    </message>
    <message>
        <source>Größe der Umgebung, aus der die Schwelle kommt.</source>
        <translation>Size of the surroundings the threshold comes from.</translation>
    </message>
    <message>
        <source>Größe der Würfel.</source>
        <translation>Size of the cubes.</translation>
    </message>
    <message>
        <source>Größe der ersten Striche.</source>
        <translation>Size of the first strokes.</translation>
    </message>
    <message>
        <source>Größe des Bereichs, aus dem die Neigung des Reliefs geschätzt wird.</source>
        <translation>Size of the area from which the slope of the relief is estimated.</translation>
    </message>
    <message>
        <source>Größe des Feuerwerks.</source>
        <translation>Size of the fireworks.</translation>
    </message>
    <message>
        <source>Größe des Lichtkegels.</source>
        <translation>Size of the light cone.</translation>
    </message>
    <message>
        <source>Größe des Reliefs der Farbe.</source>
        <translation>Size of the colour's relief.</translation>
    </message>
    <message>
        <source>Größe des Rissmusters.</source>
        <translation>Size of the crack pattern.</translation>
    </message>
    <message>
        <source>Größe des Steinmusters.</source>
        <translation>Size of the stone pattern.</translation>
    </message>
    <message>
        <source>Größe des Stoffmusters.</source>
        <translation>Size of the cloth pattern.</translation>
    </message>
    <message>
        <source>Größe des Suchfensters: höher ist gründlicher und langsamer.</source>
        <translation>Size of the search window: higher is more thorough and slower.</translation>
    </message>
    <message>
        <source>Größter Radius der gelernten Schärfungskerne.</source>
        <translation>Largest radius of the learned sharpening kernels.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Green-blue</translation>
    </message>
    <message>
        <source>Grünanteil in den Lichtern.</source>
        <translation>Green share in the highlights.</translation>
    </message>
    <message>
        <source>Grünanteil in den Schatten.</source>
        <translation>Green share in the shadows.</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>Hebt oder senkt die Helligkeit des Ergebnisses.</source>
        <translation>Raises or lowers the brightness of the result.</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <source>Helligkeit am Bildrand.</source>
        <translation>Brightness at the picture's edge.</translation>
    </message>
    <message>
        <source>Helligkeit der Blasen.</source>
        <translation>Brightness of the bubbles.</translation>
    </message>
    <message>
        <source>Helligkeit der Blendenflecke.</source>
        <translation>Brightness of the lens flare.</translation>
    </message>
    <message>
        <source>Helligkeit der Flammen.</source>
        <translation>Brightness of the flames.</translation>
    </message>
    <message>
        <source>Helligkeit der Flocken.</source>
        <translation>Brightness of the flakes.</translation>
    </message>
    <message>
        <source>Helligkeit der Herbstfarben.</source>
        <translation>Brightness of the autumn colours.</translation>
    </message>
    <message>
        <source>Helligkeit der Lichtstrahlen.</source>
        <translation>Brightness of the light rays.</translation>
    </message>
    <message>
        <source>Helligkeit der Projektion.</source>
        <translation>Brightness of the projection.</translation>
    </message>
    <message>
        <source>Helligkeit der scharfen Strahlen.</source>
        <translation>Brightness of the sharp beams.</translation>
    </message>
    <message>
        <source>Helligkeit des Feuerwerks.</source>
        <translation>Brightness of the fireworks.</translation>
    </message>
    <message>
        <source>Helligkeit des Leuchtens der Kanten.</source>
        <translation>Brightness of the edges' glow.</translation>
    </message>
    <message>
        <source>Helligkeit des Leuchtens.</source>
        <translation>Brightness of the glow.</translation>
    </message>
    <message>
        <source>Helligkeit des Lichts und Tiefe der Schatten.</source>
        <translation>Brightness of the light and depth of the shadows.</translation>
    </message>
    <message>
        <source>Helligkeit des Lichts.</source>
        <translation>Brightness of the light.</translation>
    </message>
    <message>
        <source>Helligkeit des Mondes.</source>
        <translation>Brightness of the moon.</translation>
    </message>
    <message>
        <source>Helligkeit des Regenbogens.</source>
        <translation>Brightness of the rainbow.</translation>
    </message>
    <message>
        <source>Helligkeit des scharfen Lichts.</source>
        <translation>Brightness of the sharp light.</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Even out brightness</translation>
    </message>
    <message>
        <source>Helligkeitsdämpfung</source>
        <translation>Brightness damping</translation>
    </message>
    <message>
        <source>Helligkeitsstufe, bis zu der Nachbarn zur Fläche gehören.</source>
        <translation>Brightness step up to which neighbours belong to the area.</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>High Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Denoise sky</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>Himmelsfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram equalisation</translation>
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
        <translation>Level horizon</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Härte</source>
        <translation>Hardness</translation>
    </message>
    <message>
        <source>Härte des Glanzlichts.</source>
        <translation>Hardness of the highlight.</translation>
    </message>
    <message>
        <source>Härte des Lichts: weiche oder harte Übergänge zwischen Licht und Schatten.</source>
        <translation>Hardness of the light: soft or hard transitions between light and shadow.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Höhe des Horizonts; darunter erscheinen keine Sterne.</source>
        <translation>Height of the horizon; no stars appear below it.</translation>
    </message>
    <message>
        <source>Höhe einer Farbzelle; Zellen sind doppelt so breit.</source>
        <translation>Height of a colour cell; cells are twice as wide.</translation>
    </message>
    <message>
        <source>Höhe und Dichte der Wellen.</source>
        <translation>Height and density of the waves.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Indian Summer</source>
        <translation>Indian summer</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Justieren</source>
        <translation>Adjust</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Kacheln je Seite.</source>
        <translation>Tiles per side.</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>Kanten</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Kanteneinfluss</source>
        <translation>Edge influence</translation>
    </message>
    <message>
        <source>Kantensuche</source>
        <translation>Edge search</translation>
    </message>
    <message>
        <source>Kerndichte</source>
        <translation>Kernel density</translation>
    </message>
    <message>
        <source>Kernform</source>
        <translation>Kernel shape</translation>
    </message>
    <message>
        <source>Kirlian</source>
        <translation>Kirlian</translation>
    </message>
    <message>
        <source>Kirlian fließend</source>
        <translation>Kirlian flowing</translation>
    </message>
    <message>
        <source>Kirlian weich</source>
        <translation>Kirlian soft</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>Klecks</source>
        <translation>Blot</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Kontrast des zweiten Bildes.</source>
        <translation>Contrast of the second picture.</translation>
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
        <translation>Grain randomness</translation>
    </message>
    <message>
        <source>Kreide</source>
        <translation>Chalk</translation>
    </message>
    <message>
        <source>Kräftigkeit der Striche.</source>
        <translation>Strength of the strokes.</translation>
    </message>
    <message>
        <source>Krümmung</source>
        <translation>Curvature</translation>
    </message>
    <message>
        <source>Kugeln</source>
        <translation>Spheres</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Graininess</translation>
    </message>
    <message>
        <source>Körnung der Kreide.</source>
        <translation>Grain of the chalk.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>Lage des Steinmusters.</source>
        <translation>Position of the stone pattern.</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Lasertextur</source>
        <translation>Laser texture</translation>
    </message>
    <message>
        <source>Lenkung</source>
        <translation>Steering</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Leuchtfarbe</source>
        <translation>Glow colour</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust light/shadow</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Colour light/shadow</translation>
    </message>
    <message>
        <source>Lichteinfall</source>
        <translation>Light leak</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>Lichter blau</source>
        <translation>Highlights blue</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Colour highlights</translation>
    </message>
    <message>
        <source>Lichter grün</source>
        <translation>Highlights green</translation>
    </message>
    <message>
        <source>Lichter rot</source>
        <translation>Highlights red</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Light colour</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Light compression</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Light painting</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Light border</translation>
    </message>
    <message>
        <source>Lichtrichtung</source>
        <translation>Light direction</translation>
    </message>
    <message>
        <source>Lichtstruktur</source>
        <translation>Light structure</translation>
    </message>
    <message>
        <source>Lichttextur</source>
        <translation>Light texture</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Lith-Print</source>
        <translation>Lith print</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Local contrast (mask)</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Local contrast</translation>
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
        <translation>Air bubbles</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Luminanz Kontrast</source>
        <translation>Luminance contrast</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Add luminance</translation>
    </message>
    <message>
        <source>Luminanzanteil</source>
        <translation>Luminance share</translation>
    </message>
    <message>
        <source>Luminanzschutz</source>
        <translation>Luminance protection</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Länge der Regenstriche.</source>
        <translation>Length of the rain streaks.</translation>
    </message>
    <message>
        <source>Länge der Strahlen im Verhältnis zur Bildhöhe.</source>
        <translation>Length of the rays relative to the picture height.</translation>
    </message>
    <message>
        <source>Länge der Strahlen zum Zentrum.</source>
        <translation>Length of the rays towards the centre.</translation>
    </message>
    <message>
        <source>Länge der Striche.</source>
        <translation>Length of the strokes.</translation>
    </message>
    <message>
        <source>Länge der Verwischung.</source>
        <translation>Length of the smear.</translation>
    </message>
    <message>
        <source>Länge des Bogens, über den verwischt wird.</source>
        <translation>Length of the arc that is blurred along.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminanz (HD)</source>
        <translation>Mask denoise luminance (HD)</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Mask sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Mask - details</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Mask - hue</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Mask - curve</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Mask - highlights</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Mask - luminance</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Mask - min/max</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Mask - midtones</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Mask - non-details</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Mask - shadows</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Mask - saturation</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Mask - gradient</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Mask - vignette</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Menge des Filmkorns.</source>
        <translation>Amount of film grain.</translation>
    </message>
    <message>
        <source>Metallstruktur</source>
        <translation>Metal structure</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Mikrostruktur</source>
        <translation>Micro structure</translation>
    </message>
    <message>
        <source>Mischt eine Seite mit dem Spiegelbild der anderen.</source>
        <translation>Mixes one side with the mirror image of the other.</translation>
    </message>
    <message>
        <source>Mitte der S-Kurve des Blaukanals.</source>
        <translation>Centre of the blue channel's S-curve.</translation>
    </message>
    <message>
        <source>Mitte der S-Kurve des Grünkanals.</source>
        <translation>Centre of the green channel's S-curve.</translation>
    </message>
    <message>
        <source>Mitte der S-Kurve des Rotkanals.</source>
        <translation>Centre of the red channel's S-curve.</translation>
    </message>
    <message>
        <source>Mitte der Vignette.</source>
        <translation>Centre of the vignette.</translation>
    </message>
    <message>
        <source>Mittelpunkt der Ansicht.</source>
        <translation>Centre of the view.</translation>
    </message>
    <message>
        <source>Mittelpunkt der Lichtquelle.</source>
        <translation>Centre of the light source.</translation>
    </message>
    <message>
        <source>Mittelpunkt der Vignette.</source>
        <translation>Centre of the vignette.</translation>
    </message>
    <message>
        <source>Mittelpunkt der Wölbung.</source>
        <translation>Centre of the bulge.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Bogens; er kann unter dem Bild liegen.</source>
        <translation>Centre of the arc; it may lie below the picture.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Feuerwerks.</source>
        <translation>Centre of the fireworks.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Leuchtens.</source>
        <translation>Centre of the glow.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Lichtkegels.</source>
        <translation>Centre of the light cone.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Magneten.</source>
        <translation>Centre of the magnet.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Mondes.</source>
        <translation>Centre of the moon.</translation>
    </message>
    <message>
        <source>Mittelpunkt des Strudels.</source>
        <translation>Centre of the twirl.</translation>
    </message>
    <message>
        <source>Mittelpunkt des verkleinerten Bildes.</source>
        <translation>Centre of the reduced picture.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Mondphase</source>
        <translation>Moon phase</translation>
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
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Muster des Lichts.</source>
        <translation>Pattern of the light.</translation>
    </message>
    <message>
        <source>Muster des Nebels.</source>
        <translation>Pattern of the fog.</translation>
    </message>
    <message>
        <source>Nachleuchten</source>
        <translation>Afterglow</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>Nebelfarbe</source>
        <translation>Fog colour</translation>
    </message>
    <message>
        <source>Nebelschicht</source>
        <translation>Fog layer</translation>
    </message>
    <message>
        <source>Nebeltextur</source>
        <translation>Fog texture</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Neigung der Striche.</source>
        <translation>Slant of the strokes.</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>New moon</translation>
    </message>
    <message>
        <source>Neumond an beiden Enden, Vollmond in der Mitte.</source>
        <translation>New moon at both ends, full moon in the middle.</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Non-details</translation>
    </message>
    <message>
        <source>Normalisieren</source>
        <translation>Normalise</translation>
    </message>
    <message>
        <source>Normalisieren (RGB)</source>
        <translation>Normalise (RGB)</translation>
    </message>
    <message>
        <source>Nummer des Musters.</source>
        <translation>Number of the pattern.</translation>
    </message>
    <message>
        <source>Nur Kanten über dieser Stärke leuchten.</source>
        <translation>Only edges above this strength glow.</translation>
    </message>
    <message>
        <source>Ob die Spuren zum Hellen oder zum Dunklen laufen.</source>
        <translation>Whether the trails run towards light or dark.</translation>
    </message>
    <message>
        <source>Objektivkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Objektivleuchten</source>
        <translation>Lens glow</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Orton</source>
        <translation>Orton</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Papierfarbe</source>
        <translation>Paper colour</translation>
    </message>
    <message>
        <source>Papierstruktur</source>
        <translation>Paper structure</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Adjust percentiles</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct perspective</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Pinselmalerei</source>
        <translation>Brush painting</translation>
    </message>
    <message>
        <source>Plastik</source>
        <translation>Plastic</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillism</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Polygone</source>
        <translation>Polygons</translation>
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
        <translation>Posterise</translation>
    </message>
    <message>
        <source>Psycho</source>
        <translation>Psycho</translation>
    </message>
    <message>
        <source>Punkt der schwächsten oder stärksten Verzeichnung.</source>
        <translation>Point of the weakest or strongest distortion.</translation>
    </message>
    <message>
        <source>Punkt ohne Farbsäume.</source>
        <translation>Point without colour fringes.</translation>
    </message>
    <message>
        <source>Punkt, auf den die Strahlen zulaufen.</source>
        <translation>Point the rays run towards.</translation>
    </message>
    <message>
        <source>Punkt, der an seinem Platz bleibt.</source>
        <translation>Point that stays in place.</translation>
    </message>
    <message>
        <source>Punkt, um den das Bild gedreht wird.</source>
        <translation>Point about which the picture is turned.</translation>
    </message>
    <message>
        <source>Punktgröße</source>
        <translation>Dot size</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>RGB transformation</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>RGB transformation (auto)</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Radius der Nachbarschaft, über die geglättet wird.</source>
        <translation>Radius of the neighbourhood that is smoothed over.</translation>
    </message>
    <message>
        <source>Radius der Vorglättung.</source>
        <translation>Radius of the pre-smoothing.</translation>
    </message>
    <message>
        <source>Radius des Bogens.</source>
        <translation>Radius of the arc.</translation>
    </message>
    <message>
        <source>Radius des Leuchtens.</source>
        <translation>Radius of the glow.</translation>
    </message>
    <message>
        <source>Radius des Mondes.</source>
        <translation>Radius of the moon.</translation>
    </message>
    <message>
        <source>Radius des Rings im Verhältnis zur kürzeren Bildseite.</source>
        <translation>Radius of the ring relative to the shorter picture side.</translation>
    </message>
    <message>
        <source>Radius des Strudels im Verhältnis zur kürzeren Bildseite.</source>
        <translation>Radius of the twirl relative to the shorter picture side.</translation>
    </message>
    <message>
        <source>Radius, über den das Gefälle gemessen wird.</source>
        <translation>Radius over which the gradient is measured.</translation>
    </message>
    <message>
        <source>Radiusschritt</source>
        <translation>Radius step</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Border light</translation>
    </message>
    <message>
        <source>Randtextur</source>
        <translation>Border texture</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Halftone</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>Rauchfarbe</source>
        <translation>Smoke colour</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Rechentiefe der Fraktalgrenze.</source>
        <translation>Computing depth of the fractal border.</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Reichweite der Umrisse und der Farbflächen.</source>
        <translation>Reach of the outlines and the colour areas.</translation>
    </message>
    <message>
        <source>Reichweite, in der die Eckpunkte an Kanten gezogen werden.</source>
        <translation>Reach within which the corner points are pulled to edges.</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Restfarbe</source>
        <translation>Remaining colour</translation>
    </message>
    <message>
        <source>Richtet stürzende Linien auf.</source>
        <translation>Straightens converging lines.</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Richtung und Länge der Bewegung, die entfernt wird.</source>
        <translation>Direction and length of the motion that is removed.</translation>
    </message>
    <message>
        <source>Richtung und Stärke der Drehung.</source>
        <translation>Direction and strength of the turn.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Licht auf das Glas fällt.</source>
        <translation>Direction from which the light falls on the glass.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Licht auf das Relief fällt.</source>
        <translation>Direction from which the light falls on the relief.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Licht auf die Kugeln fällt.</source>
        <translation>Direction from which the light falls on the spheres.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Licht fällt.</source>
        <translation>Direction from which the light falls.</translation>
    </message>
    <message>
        <source>Richtung, aus der das Relief beleuchtet wird.</source>
        <translation>Direction the relief is lit from.</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Cracks</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Red-blue</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red-green</translation>
    </message>
    <message>
        <source>Rotanteil in den Lichtern.</source>
        <translation>Red share in the highlights.</translation>
    </message>
    <message>
        <source>Rotanteil in den Schatten.</source>
        <translation>Red share in the shadows.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Borders</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>Schatten blau</source>
        <translation>Shadows blue</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Colour shadows</translation>
    </message>
    <message>
        <source>Schatten grün</source>
        <translation>Shadows green</translation>
    </message>
    <message>
        <source>Schatten rot</source>
        <translation>Shadows red</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>Schert das Bild senkrecht.</source>
        <translation>Shears the picture vertically.</translation>
    </message>
    <message>
        <source>Schert das Bild waagrecht.</source>
        <translation>Shears the picture horizontally.</translation>
    </message>
    <message>
        <source>Schillernde Seifenblasen über dem Bild.</source>
        <translation>Iridescent soap bubbles over the picture.</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Schneidet das linke Ende des Bogens ab.</source>
        <translation>Cuts off the left end of the arc.</translation>
    </message>
    <message>
        <source>Schneidet das rechte Ende des Bogens ab.</source>
        <translation>Cuts off the right end of the arc.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Schräglage des Regens.</source>
        <translation>Slant of the rain.</translation>
    </message>
    <message>
        <source>Schutz</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>Schwarzpunkt des Blaukanals.</source>
        <translation>Black point of the blue channel.</translation>
    </message>
    <message>
        <source>Schwarzpunkt des Grünkanals.</source>
        <translation>Black point of the green channel.</translation>
    </message>
    <message>
        <source>Schwarzpunkt des Rotkanals.</source>
        <translation>Black point of the red channel.</translation>
    </message>
    <message>
        <source>Schwarzweiß-Schwelle</source>
        <translation>Black and white threshold</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Schärfen Gradient</source>
        <translation>Sharpen gradient</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Sharpen HD gradient</translation>
    </message>
    <message>
        <source>Schärfen Kernel</source>
        <translation>Sharpen kernel</translation>
    </message>
    <message>
        <source>Schärfen Kernel RGB</source>
        <translation>Sharpen kernel RGB</translation>
    </message>
    <message>
        <source>Schärfen Kernel lokal</source>
        <translation>Sharpen kernel local</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Sharpen luminance (UHD)</translation>
    </message>
    <message>
        <source>Schützt Stellen mit großem Helligkeitsunterschied.</source>
        <translation>Protects places with a large brightness difference.</translation>
    </message>
    <message>
        <source>Schützt Stellen, die sich schon stark ändern, vor weiterer Schärfung.</source>
        <translation>Protects places that already change strongly from further sharpening.</translation>
    </message>
    <message>
        <source>Segmente</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap bubbles</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Seitliche Neigung der Flammen.</source>
        <translation>Sideways slant of the flames.</translation>
    </message>
    <message>
        <source>Seitliche Neigung der Rauchfahnen.</source>
        <translation>Sideways slant of the smoke plumes.</translation>
    </message>
    <message>
        <source>Selektive Geometrie</source>
        <translation>Selective geometry</translation>
    </message>
    <message>
        <source>Senkrechte Auslenkung der Wellen.</source>
        <translation>Vertical displacement of the waves.</translation>
    </message>
    <message>
        <source>Senkrechte Spiegelachse.</source>
        <translation>Vertical mirror axis.</translation>
    </message>
    <message>
        <source>Senkrechte Streckung des Spiegelbilds.</source>
        <translation>Vertical stretch of the reflection.</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Solarisation</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Solarisation der Farbflächen.</source>
        <translation>Solarisation of the colour areas.</translation>
    </message>
    <message>
        <source>Spiegeln horizontal</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>Spiegeln vertikal</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>Spotlicht</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Spottextur</source>
        <translation>Spot texture</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Dust</translation>
    </message>
    <message>
        <source>Staubtextur</source>
        <translation>Dust texture</translation>
    </message>
    <message>
        <source>Staucht das Bild zum Zentrum hin.</source>
        <translation>Compresses the picture towards the centre.</translation>
    </message>
    <message>
        <source>Stauchung</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Steilheit der S-Kurve des Kanals.</source>
        <translation>Steepness of the channel's S-curve.</translation>
    </message>
    <message>
        <source>Steinstruktur</source>
        <translation>Stone structure</translation>
    </message>
    <message>
        <source>Stern</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Starry sky</translation>
    </message>
    <message>
        <source>Stoffstruktur</source>
        <translation>Cloth structure</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Strahlenstärke</source>
        <translation>Ray strength</translation>
    </message>
    <message>
        <source>Strahlentiefe</source>
        <translation>Ray depth</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Streckt das Bild nach links oder rechts.</source>
        <translation>Stretches the picture to the left or right.</translation>
    </message>
    <message>
        <source>Streckt das Bild nach oben oder unten.</source>
        <translation>Stretches the picture upwards or downwards.</translation>
    </message>
    <message>
        <source>Streckt oder staucht das Bild senkrecht.</source>
        <translation>Stretches or compresses the picture vertically.</translation>
    </message>
    <message>
        <source>Streckt oder staucht das Bild waagrecht.</source>
        <translation>Stretches or compresses the picture horizontally.</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Scatter</translation>
    </message>
    <message>
        <source>Striche</source>
        <translation>Strokes</translation>
    </message>
    <message>
        <source>Strichgröße</source>
        <translation>Stroke size</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>Strukturvignette</source>
        <translation>Structure vignette</translation>
    </message>
    <message>
        <source>Stränge</source>
        <translation>Strands</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Stärke der Entrauschung eines Durchgangs.</source>
        <translation>Denoising strength of one pass.</translation>
    </message>
    <message>
        <source>Stärke der Entrauschung über der Helligkeit des Bildes.</source>
        <translation>Denoising strength over the picture's brightness.</translation>
    </message>
    <message>
        <source>Stärke der Glättung über der Helligkeit des Bildes.</source>
        <translation>Smoothing strength over the picture's brightness.</translation>
    </message>
    <message>
        <source>Stärke der Gradation.</source>
        <translation>Strength of the curve.</translation>
    </message>
    <message>
        <source>Stärke der Helligkeitsdynamik.</source>
        <translation>Strength of the brightness dynamics.</translation>
    </message>
    <message>
        <source>Stärke der Lichtreflexe nach Helligkeit.</source>
        <translation>Strength of the light reflections by brightness.</translation>
    </message>
    <message>
        <source>Stärke der Schwarzweiß-Spreizung.</source>
        <translation>Strength of the black and white spread.</translation>
    </message>
    <message>
        <source>Stärke der Schärfung über der Helligkeit des Bildes.</source>
        <translation>Sharpening strength over the picture's brightness.</translation>
    </message>
    <message>
        <source>Stärke der Schärfung.</source>
        <translation>Strength of the sharpening.</translation>
    </message>
    <message>
        <source>Stärke der Unschärfe über der Helligkeit des Bildes.</source>
        <translation>Blur strength over the picture's brightness.</translation>
    </message>
    <message>
        <source>Stärke der Vorglättung und der Durchgänge.</source>
        <translation>Strength of the pre-smoothing and of the passes.</translation>
    </message>
    <message>
        <source>Stärke der Wirkung über der Helligkeit des Bildes.</source>
        <translation>Strength of the effect over the picture's brightness.</translation>
    </message>
    <message>
        <source>Stärke des Effekts nach Helligkeit.</source>
        <translation>Strength of the effect by brightness.</translation>
    </message>
    <message>
        <source>Stärke des Lichts über der Helligkeit des Bildes.</source>
        <translation>Strength of the light over the picture's brightness.</translation>
    </message>
    <message>
        <source>Stärke des Looks.</source>
        <translation>Strength of the look.</translation>
    </message>
    <message>
        <source>Stärke des Wachsreliefs über dem Mosaik.</source>
        <translation>Strength of the wax relief over the mosaic.</translation>
    </message>
    <message>
        <source>Stärke des lokalen Kontrasts am Anfang und Ende.</source>
        <translation>Strength of the local contrast at the start and the end.</translation>
    </message>
    <message>
        <source>Stärke des lokalen Kontrasts in den Tonstufen.</source>
        <translation>Strength of the local contrast in the tone levels.</translation>
    </message>
    <message>
        <source>Stärke in blauen Bereichen.</source>
        <translation>Strength in blue areas.</translation>
    </message>
    <message>
        <source>Stärke in cyanfarbenen Bereichen.</source>
        <translation>Strength in cyan areas.</translation>
    </message>
    <message>
        <source>Stärke in gelben Bereichen.</source>
        <translation>Strength in yellow areas.</translation>
    </message>
    <message>
        <source>Stärke in grauen und schwach gefärbten Bereichen.</source>
        <translation>Strength in grey and weakly coloured areas.</translation>
    </message>
    <message>
        <source>Stärke in grünen Bereichen.</source>
        <translation>Strength in green areas.</translation>
    </message>
    <message>
        <source>Stärke in magentafarbenen Bereichen.</source>
        <translation>Strength in magenta areas.</translation>
    </message>
    <message>
        <source>Stärke in roten Bereichen.</source>
        <translation>Strength in red areas.</translation>
    </message>
    <message>
        <source>Stärke und Richtung des Fließens.</source>
        <translation>Strength and direction of the flow.</translation>
    </message>
    <message>
        <source>Stärke und Richtung des Verwischens entlang der Kanten.</source>
        <translation>Strength and direction of the smear along the edges.</translation>
    </message>
    <message>
        <source>Stärke und Weite des Leuchtens um den Blitz.</source>
        <translation>Strength and reach of the glow around the lightning.</translation>
    </message>
    <message>
        <source>Stärke und Weite des Scheins um den Mond.</source>
        <translation>Strength and reach of the glow around the moon.</translation>
    </message>
    <message>
        <source>Stärke und Weite des weichen Lichtscheins.</source>
        <translation>Strength and reach of the soft glow.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sättigung der Herbstfarben.</source>
        <translation>Saturation of the autumn colours.</translation>
    </message>
    <message>
        <source>Sättigung des zweiten Bildes.</source>
        <translation>Saturation of the second picture.</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Textur</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Texturensatz</source>
        <translation>Texture set</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Theme mosaic</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Ton</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <source>Tonfarbe</source>
        <translation>Tone colour</translation>
    </message>
    <message>
        <source>Tonkarte</source>
        <translation>Tone map</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Tonstruktur</source>
        <translation>Tone structure</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Adjust tonal values</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Keystone</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Correct keystone</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Umkehren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Umriss von Stern über Kreis bis zum abgerundeten Quadrat.</source>
        <translation>Outline from star through circle to rounded square.</translation>
    </message>
    <message>
        <source>Umrisse</source>
        <translation>Outlines</translation>
    </message>
    <message>
        <source>Unschärfe senkrecht</source>
        <translation>Vertical blur</translation>
    </message>
    <message>
        <source>Unschärfe waagrecht</source>
        <translation>Horizontal blur</translation>
    </message>
    <message>
        <source>Unterwasser</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Verdreht das Bild mit wachsendem Abstand vom Zentrum stärker.</source>
        <translation>Twists the picture more the farther it is from the centre.</translation>
    </message>
    <message>
        <source>Verdreht die Segmente nach außen.</source>
        <translation>Twists the segments outwards.</translation>
    </message>
    <message>
        <source>Verdrehung</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Vergrößert das Bild um das Zentrum.</source>
        <translation>Enlarges the picture about the centre.</translation>
    </message>
    <message>
        <source>Vergrößert das Bild um die Mitte.</source>
        <translation>Enlarges the picture about its middle.</translation>
    </message>
    <message>
        <source>Vergrößert das Bild, um die schwarzen Ecken abzuschneiden.</source>
        <translation>Enlarges the picture to cut off the black corners.</translation>
    </message>
    <message>
        <source>Vergrößert die gedrehten Kopien.</source>
        <translation>Enlarges the turned copies.</translation>
    </message>
    <message>
        <source>Vergrößerung der Menge.</source>
        <translation>Enlargement of the amount.</translation>
    </message>
    <message>
        <source>Verhältnis des Radius einer Stufe zum Radius der vorigen.</source>
        <translation>Ratio of one level's radius to the previous one's.</translation>
    </message>
    <message>
        <source>Verkleinert das Bild und lässt einen schwarzen Rahmen.</source>
        <translation>Reduces the picture and leaves a black frame.</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Course</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Verschiebt alle Farbtöne.</source>
        <translation>Shifts all hues.</translation>
    </message>
    <message>
        <source>Verschiebt alle Staubflecken.</source>
        <translation>Shifts all dust specks.</translation>
    </message>
    <message>
        <source>Verschiebt das Bild senkrecht; was hinausläuft, kommt auf der anderen Seite wieder herein.</source>
        <translation>Shifts the picture vertically; what runs out comes back in on the other side.</translation>
    </message>
    <message>
        <source>Verschiebt das Bild waagrecht; was hinausläuft, kommt auf der anderen Seite wieder herein.</source>
        <translation>Shifts the picture horizontally; what runs out comes back in on the other side.</translation>
    </message>
    <message>
        <source>Verschiebt den Farbton der Tönung.</source>
        <translation>Shifts the hue of the toning.</translation>
    </message>
    <message>
        <source>Verschiebt den Farbton des Lichts.</source>
        <translation>Shifts the hue of the light.</translation>
    </message>
    <message>
        <source>Verschiebt den Helligkeitsverlauf.</source>
        <translation>Shifts the brightness gradient.</translation>
    </message>
    <message>
        <source>Verschiebt die Farben zwischen Cyan und Rot.</source>
        <translation>Shifts the colours between cyan and red.</translation>
    </message>
    <message>
        <source>Verschiebt die Farben zwischen Gelb und Blau.</source>
        <translation>Shifts the colours between yellow and blue.</translation>
    </message>
    <message>
        <source>Verschiebt die Farben zwischen Magenta und Grün.</source>
        <translation>Shifts the colours between magenta and green.</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>Verschiebung der Herbstfarben.</source>
        <translation>Shift of the autumn colours.</translation>
    </message>
    <message>
        <source>Verschiebung und Schattierung durch das Glas.</source>
        <translation>Shift and shading through the glass.</translation>
    </message>
    <message>
        <source>Verstärkung der Details.</source>
        <translation>Enhancement of the details.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Verwirbelung des Rauchs.</source>
        <translation>Swirling of the smoke.</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Branching</translation>
    </message>
    <message>
        <source>Verändert die Sättigung der Tönung.</source>
        <translation>Changes the saturation of the toning.</translation>
    </message>
    <message>
        <source>Verändert die Sättigung des Lichts.</source>
        <translation>Changes the saturation of the light.</translation>
    </message>
    <message>
        <source>Vierecke</source>
        <translation>Quadrilaterals</translation>
    </message>
    <message>
        <source>Vignettenform</source>
        <translation>Vignette shape</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Von Mitternacht über Mittag bis zum Ende des Tages.</source>
        <translation>From midnight through noon to the end of the day.</translation>
    </message>
    <message>
        <source>Waagrechte Auslenkung der Wellen.</source>
        <translation>Horizontal displacement of the waves.</translation>
    </message>
    <message>
        <source>Waagrechte Spiegelachse.</source>
        <translation>Horizontal mirror axis.</translation>
    </message>
    <message>
        <source>Wachsmalerei</source>
        <translation>Wax painting</translation>
    </message>
    <message>
        <source>Wahl der Flagge.</source>
        <translation>Choice of the flag.</translation>
    </message>
    <message>
        <source>Wahl des Motivs.</source>
        <translation>Choice of the motif.</translation>
    </message>
    <message>
        <source>Wahl des Themas.</source>
        <translation>Choice of the theme.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Wasserspiegelung</source>
        <translation>Water reflection</translation>
    </message>
    <message>
        <source>Weglänge</source>
        <translation>Path length</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>Weiches Leuchten der hellen Stellen.</source>
        <translation>Soft glow of the bright places.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>Weite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>Weißpunkt des Blaukanals.</source>
        <translation>White point of the blue channel.</translation>
    </message>
    <message>
        <source>Weißpunkt des Grünkanals.</source>
        <translation>White point of the green channel.</translation>
    </message>
    <message>
        <source>Weißpunkt des Rotkanals.</source>
        <translation>White point of the red channel.</translation>
    </message>
    <message>
        <source>Welche Mikrostrukturen verwendet werden.</source>
        <translation>Which micro structures are used.</translation>
    </message>
    <message>
        <source>Welcher Teil der Lichttextur über dem Bild liegt.</source>
        <translation>Which part of the light texture lies over the picture.</translation>
    </message>
    <message>
        <source>Welcher Teil des zweiten Bildes erscheint.</source>
        <translation>Which part of the second picture appears.</translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Wellenstruktur</source>
        <translation>Wave structure</translation>
    </message>
    <message>
        <source>Wie deutlich das Spiegelbild auf dem Wasser erscheint.</source>
        <translation>How clearly the reflection shows on the water.</translation>
    </message>
    <message>
        <source>Wie deutlich der Rahmen erscheint.</source>
        <translation>How clearly the frame shows.</translation>
    </message>
    <message>
        <source>Wie deutlich die Papierstruktur erscheint.</source>
        <translation>How clearly the paper texture shows.</translation>
    </message>
    <message>
        <source>Wie deutlich die Strahlen hervortreten.</source>
        <translation>How clearly the rays stand out.</translation>
    </message>
    <message>
        <source>Wie durchsichtig die Tropfen sind.</source>
        <translation>How transparent the drops are.</translation>
    </message>
    <message>
        <source>Wie genau der Himmel der Himmelsfarbe gleichen muss, damit Sterne erscheinen.</source>
        <translation>How closely the sky must match the sky colour for stars to appear.</translation>
    </message>
    <message>
        <source>Wie grob die Farbstufen sind, auf die das Bild gerastert wird.</source>
        <translation>How coarse the colour steps are that the picture is dithered to.</translation>
    </message>
    <message>
        <source>Wie großflächig die Helligkeit gemessen wird.</source>
        <translation>Over how large an area the brightness is measured.</translation>
    </message>
    <message>
        <source>Wie hart der Lichtkegel abfällt.</source>
        <translation>How hard the light cone falls off.</translation>
    </message>
    <message>
        <source>Wie hart der Übergang zum unveränderten Bild ist.</source>
        <translation>How hard the transition to the unchanged picture is.</translation>
    </message>
    <message>
        <source>Wie hell die Punktmitte bleibt.</source>
        <translation>How bright the middle of a dot stays.</translation>
    </message>
    <message>
        <source>Wie hoch die Flammen steigen.</source>
        <translation>How high the flames rise.</translation>
    </message>
    <message>
        <source>Wie langsam die Lichtspuren verblassen.</source>
        <translation>How slowly the light trails fade.</translation>
    </message>
    <message>
        <source>Wie oft die Entrauschung nacheinander läuft, jedes Mal etwas schwächer.</source>
        <translation>How often the denoising runs in a row, a little weaker each time.</translation>
    </message>
    <message>
        <source>Wie oft die Helligkeit umklappt: von einer Welle bis zu drei.</source>
        <translation>How often the brightness folds over: from one wave up to three.</translation>
    </message>
    <message>
        <source>Wie oft die Linien schwingen.</source>
        <translation>How often the lines oscillate.</translation>
    </message>
    <message>
        <source>Wie oft jeder Bildpunkt mit einem zufälligen Nachbarn getauscht wird.</source>
        <translation>How often each pixel is swapped with a random neighbour.</translation>
    </message>
    <message>
        <source>Wie oft sich Seitenäste abspalten.</source>
        <translation>How often side branches split off.</translation>
    </message>
    <message>
        <source>Wie oft sich die Glasstruktur über das Bild wiederholt.</source>
        <translation>How often the glass structure repeats across the picture.</translation>
    </message>
    <message>
        <source>Wie schnell die Kleckse kleiner werden.</source>
        <translation>How fast the blots become smaller.</translation>
    </message>
    <message>
        <source>Wie schnell die Punkte mit der Dunkelheit wachsen.</source>
        <translation>How fast the dots grow with darkness.</translation>
    </message>
    <message>
        <source>Wie sehr die Schärfung den Details des Bildes folgt.</source>
        <translation>How much the sharpening follows the picture's details.</translation>
    </message>
    <message>
        <source>Wie sehr helle Bildteile den Nebel ausdünnen.</source>
        <translation>How much bright parts of the picture thin the fog.</translation>
    </message>
    <message>
        <source>Wie stark Kanten und Strukturen von der Glättung ausgenommen werden.</source>
        <translation>How strongly edges and textures are kept from the smoothing.</translation>
    </message>
    <message>
        <source>Wie stark das Bild aufgehellt wird.</source>
        <translation>How much the picture is brightened.</translation>
    </message>
    <message>
        <source>Wie stark das Bild vor dem Messen der Kanten geglättet wird.</source>
        <translation>How much the picture is smoothed before the edges are measured.</translation>
    </message>
    <message>
        <source>Wie stark das Motiv einmultipliziert wird.</source>
        <translation>How strongly the motif is multiplied in.</translation>
    </message>
    <message>
        <source>Wie stark das Muster das Bild aufhellt und abdunkelt.</source>
        <translation>How strongly the pattern lightens and darkens the picture.</translation>
    </message>
    <message>
        <source>Wie stark der Dunst entfernt wird.</source>
        <translation>How strongly the haze is removed.</translation>
    </message>
    <message>
        <source>Wie stark der Farbton mit der Helligkeit dreht.</source>
        <translation>How much the hue turns with the brightness.</translation>
    </message>
    <message>
        <source>Wie stark der Rauch den Kanten folgt.</source>
        <translation>How closely the smoke follows the edges.</translation>
    </message>
    <message>
        <source>Wie stark der Vorhang hin und her schwingt.</source>
        <translation>How strongly the curtain sways.</translation>
    </message>
    <message>
        <source>Wie stark die Flagge deckt.</source>
        <translation>How strongly the flag covers.</translation>
    </message>
    <message>
        <source>Wie stark die Flammen den Kanten folgen.</source>
        <translation>How closely the flames follow the edges.</translation>
    </message>
    <message>
        <source>Wie stark die Funken zittern; jeder Wert ein anderes Muster.</source>
        <translation>How strongly the sparks shimmer; every value another pattern.</translation>
    </message>
    <message>
        <source>Wie stark die Helligkeit geebnet wird.</source>
        <translation>How strongly the brightness is evened out.</translation>
    </message>
    <message>
        <source>Wie stark die Helligkeit vor der Messung weichgezeichnet wird.</source>
        <translation>How strongly the brightness is blurred before measuring.</translation>
    </message>
    <message>
        <source>Wie stark die Kanten der Teile gewölbt erscheinen.</source>
        <translation>How strongly the edges of the pieces appear curved.</translation>
    </message>
    <message>
        <source>Wie stark die Linien zum Ende hin schrumpfen.</source>
        <translation>How much the lines shrink towards their end.</translation>
    </message>
    <message>
        <source>Wie stark die Prägung schattiert wird.</source>
        <translation>How strongly the embossing is shaded.</translation>
    </message>
    <message>
        <source>Wie stark die Spuren dem Helligkeitsverlauf folgen.</source>
        <translation>How closely the trails follow the brightness gradient.</translation>
    </message>
    <message>
        <source>Wie stark die Unschärfe leuchtet.</source>
        <translation>How strongly the blur glows.</translation>
    </message>
    <message>
        <source>Wie stark die Wellen schattiert werden.</source>
        <translation>How strongly the waves are shaded.</translation>
    </message>
    <message>
        <source>Wie stark die Würfel je nach Helligkeit des Bildes decken.</source>
        <translation>How strongly the cubes cover, by the picture's brightness.</translation>
    </message>
    <message>
        <source>Wie stark flache Bereiche die Schärfung mindern.</source>
        <translation>How strongly flat areas reduce the sharpening.</translation>
    </message>
    <message>
        <source>Wie stark jede Kachel die Farbe des Bildes darunter annimmt.</source>
        <translation>How much each tile takes on the colour of the picture beneath.</translation>
    </message>
    <message>
        <source>Wie stark schwache Kanten als Striche erscheinen.</source>
        <translation>How strongly weak edges appear as strokes.</translation>
    </message>
    <message>
        <source>Wie tief das Bild unter Wasser liegt: erst verschwindet Rot, dann Grün, dann Blau.</source>
        <translation>How deep under water the picture lies: first red disappears, then green, then blue.</translation>
    </message>
    <message>
        <source>Wie unruhig der Blitz verläuft.</source>
        <translation>How restless the lightning's path is.</translation>
    </message>
    <message>
        <source>Wie viel Farbe das Bleichen übrig lässt.</source>
        <translation>How much colour the bleaching leaves.</translation>
    </message>
    <message>
        <source>Wie viel der eigenen Farbe je Durchgang bleibt.</source>
        <translation>How much of the own colour stays per pass.</translation>
    </message>
    <message>
        <source>Wie viele Kanten Kreide tragen.</source>
        <translation>How many edges carry chalk.</translation>
    </message>
    <message>
        <source>Wie viele Kanten als Umrisse erscheinen.</source>
        <translation>How many edges appear as outlines.</translation>
    </message>
    <message>
        <source>Wie weich der Rahmen nach innen ausläuft; 0 gibt eine harte Kante.</source>
        <translation>How softly the frame fades inwards; 0 gives a hard edge.</translation>
    </message>
    <message>
        <source>Wie weich die Kurven gebogen werden.</source>
        <translation>How softly the curves are bent.</translation>
    </message>
    <message>
        <source>Wie weit Grün und Blau ihre Werte tauschen.</source>
        <translation>How far green and blue swap their values.</translation>
    </message>
    <message>
        <source>Wie weit Rot und Blau ihre Werte tauschen.</source>
        <translation>How far red and blue swap their values.</translation>
    </message>
    <message>
        <source>Wie weit Rot und Grün ihre Werte tauschen.</source>
        <translation>How far red and green swap their values.</translation>
    </message>
    <message>
        <source>Wie weit Schwarz- und Weißpunkt in das Histogramm rücken.</source>
        <translation>How far the black and white points move into the histogram.</translation>
    </message>
    <message>
        <source>Wie weit das Bild dem Relief der Textur folgend verschoben wird.</source>
        <translation>How far the picture is shifted along the texture's relief.</translation>
    </message>
    <message>
        <source>Wie weit das Fensterlicht über das Bild hinausreicht.</source>
        <translation>How far the window light reaches beyond the picture.</translation>
    </message>
    <message>
        <source>Wie weit der Blitz reicht.</source>
        <translation>How far the lightning reaches.</translation>
    </message>
    <message>
        <source>Wie weit der Lichteinfall über das Bild hinausreicht.</source>
        <translation>How far the light leak reaches beyond the picture.</translation>
    </message>
    <message>
        <source>Wie weit der Lichtrahmen über das Bild hinausreicht.</source>
        <translation>How far the light frame reaches beyond the picture.</translation>
    </message>
    <message>
        <source>Wie weit der Nebel von der Linie reicht.</source>
        <translation>How far the fog reaches from the line.</translation>
    </message>
    <message>
        <source>Wie weit die Blasen um die Mitte verteilt sind.</source>
        <translation>How far the bubbles spread about the middle.</translation>
    </message>
    <message>
        <source>Wie weit die Farben ineinander laufen.</source>
        <translation>How far the colours run into each other.</translation>
    </message>
    <message>
        <source>Wie weit die Lichter zum mittleren Grau gezogen werden.</source>
        <translation>How far the highlights are pulled towards mid-grey.</translation>
    </message>
    <message>
        <source>Wie weit die Mitte der Form über das Bild gezogen wird.</source>
        <translation>How far the middle of the shape is spread over the picture.</translation>
    </message>
    <message>
        <source>Wie weit die Schatten zum mittleren Grau gezogen werden.</source>
        <translation>How far the shadows are pulled towards mid-grey.</translation>
    </message>
    <message>
        <source>Wie weit die Strahlen über das Bild hinausreichen.</source>
        <translation>How far the beams reach beyond the picture.</translation>
    </message>
    <message>
        <source>Wie weit die dunklen Stellen in ihre Umgebung wachsen.</source>
        <translation>How far the dark places grow into their surroundings.</translation>
    </message>
    <message>
        <source>Wie weit die hellen Stellen in ihre Umgebung wachsen.</source>
        <translation>How far the bright places grow into their surroundings.</translation>
    </message>
    <message>
        <source>Wie weit eine Farbfläche wachsen darf.</source>
        <translation>How far a colour area may grow.</translation>
    </message>
    <message>
        <source>Wie zufällig das Korn verteilt ist.</source>
        <translation>How randomly the grain is spread.</translation>
    </message>
    <message>
        <source>Wiederholungen</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>Winter, Frühling, Sommer, Herbst und wieder Winter über den Regler.</source>
        <translation>Winter, spring, summer, autumn and winter again along the slider.</translation>
    </message>
    <message>
        <source>Wo die Lichtquelle liegt.</source>
        <translation>Where the light source lies.</translation>
    </message>
    <message>
        <source>Wählt ein anderes Wirbelmuster.</source>
        <translation>Chooses another swirl pattern.</translation>
    </message>
    <message>
        <source>Wölbt das Bild um das Zentrum.</source>
        <translation>Bulges the picture about the centre.</translation>
    </message>
    <message>
        <source>Wölbung</source>
        <translation>Bulge</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Würfelgröße</source>
        <translation>Cube size</translation>
    </message>
    <message>
        <source>Zellen</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Zellen ähnlicher Farbe werden zusammengefasst.</source>
        <translation>Cells of similar colour are merged.</translation>
    </message>
    <message>
        <source>Zellgröße</source>
        <translation>Cell size</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zentrum der Korrektur.</source>
        <translation>Centre of the correction.</translation>
    </message>
    <message>
        <source>Zickzack</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Zieht einen Ring um das Zentrum nach innen oder drückt ihn nach außen.</source>
        <translation>Pulls a ring about the centre inwards or pushes it outwards.</translation>
    </message>
    <message>
        <source>Zielhelligkeit, auf die der Median jedes Farbkanals gebracht wird.</source>
        <translation>Target brightness each colour channel's median is brought to.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>Zufällige Ablenkung der Spuren.</source>
        <translation>Random deflection of the trails.</translation>
    </message>
    <message>
        <source>Zusammenfassen</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Zusätzliche Verschiebung des blauen Kanals.</source>
        <translation>Additional shift of the blue channel.</translation>
    </message>
    <message>
        <source>Zusätzliche Verschiebung des grünen Kanals.</source>
        <translation>Additional shift of the green channel.</translation>
    </message>
    <message>
        <source>Zusätzliche Verschiebung des roten Kanals.</source>
        <translation>Additional shift of the red channel.</translation>
    </message>
    <message>
        <source>Zusätzliche Zufallszahlen zwischen den Durchgängen.</source>
        <translation>Additional random numbers between the passes.</translation>
    </message>
    <message>
        <source>Zweites Bild</source>
        <translation>Second picture</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Correct chromatic aberration</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>dense</translation>
    </message>
    <message>
        <source>dick</source>
        <translation>thick</translation>
    </message>
    <message>
        <source>drei</source>
        <translation>three</translation>
    </message>
    <message>
        <source>drücken</source>
        <translation>push</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>dark highlights</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>dark midtones</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>thin</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>one</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>gerade</source>
        <translation>straight</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>less</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Weighted black/white point</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>light</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>bright highlights</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>bright midtones</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>bright shadows</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Edge-preserving smoothing</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Manual RGB point</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Manual black/white point</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Manual white balance</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>spitz</source>
        <translation>pointed</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>stauchen</source>
        <translation>compress</translation>
    </message>
    <message>
        <source>strecken</source>
        <translation>stretch</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>more</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>deep shadows</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>much</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>little</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>wild</source>
        <translation>wild</translation>
    </message>
    <message>
        <source>ziehen</source>
        <translation>pull</translation>
    </message>
    <message>
        <source>Ändert die Sättigung.</source>
        <translation>Changes the saturation.</translation>
    </message>
    <message>
        <source>Ölbild</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>Ölfarbe</source>
        <translation>Oil colour</translation>
    </message>
    <message>
        <source>Über der Mitte dunkelt der Staub ab, darunter hellt er auf.</source>
        <translation>Above the middle the dust darkens, below it brightens.</translation>
    </message>
    <message>
        <source>Über der Mitte dunkelt die Vignette ab, darunter hellt sie auf.</source>
        <translation>Above the middle the vignette darkens, below it brightens.</translation>
    </message>
    <message>
        <source>Über der Mitte steht die Projektion auf dem Kopf, wie in einer echten Camera obscura.</source>
        <translation>Above the middle the projection stands upside down, as in a real camera obscura.</translation>
    </message>
    <message>
        <source>Überlappung</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>Überlappung der Detailbereiche der Durchgänge.</source>
        <translation>Overlap of the passes' detail areas.</translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation>Setting “Darken”.</translation>
    </message>
    <message>
        <source>tooltip Ausdehnung</source>
        <translation>Setting “Extent”.</translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation>Setting “Exposure”.</translation>
    </message>
    <message>
        <source>tooltip Beugung Blau</source>
        <translation>Setting “Blue diffraction”.</translation>
    </message>
    <message>
        <source>tooltip Beugung Grün</source>
        <translation>Setting “Green diffraction”.</translation>
    </message>
    <message>
        <source>tooltip Beugung Rot</source>
        <translation>Setting “Red diffraction”.</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Setting “Blue”.</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Setting “Cyan”.</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Setting “Details”.</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Setting “Dynamics”.</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Setting “Desaturation”.</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Setting “Hue”.</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Setting “Gamma correction”.</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Setting “Yellow”.</translation>
    </message>
    <message>
        <source>tooltip Glätten</source>
        <translation>Setting “Smooth”.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Setting “Smoothing”.</translation>
    </message>
    <message>
        <source>tooltip Grenzwert</source>
        <translation>Setting “Limit”.</translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Setting “Size”.</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Setting “Green”.</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Setting “Brightness”.</translation>
    </message>
    <message>
        <source>tooltip Himmelblau</source>
        <translation>Setting “Sky blue”.</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Setting “Sky colour”.</translation>
    </message>
    <message>
        <source>tooltip ISO</source>
        <translation>Setting “ISO”.</translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation>Setting “Intensity”.</translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Setting “Iterations”.</translation>
    </message>
    <message>
        <source>tooltip Justieren</source>
        <translation>Setting “Adjust”.</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Setting “Contrast”.</translation>
    </message>
    <message>
        <source>tooltip Konturen</source>
        <translation>Setting “Contours”.</translation>
    </message>
    <message>
        <source>tooltip Königsblau</source>
        <translation>Setting “Royal blue”.</translation>
    </message>
    <message>
        <source>tooltip Körnung</source>
        <translation>Setting “Graininess”.</translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Setting “Highlights”.</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Setting “Clip highlights”.</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Setting “Adjust highlights”.</translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation>Setting “Colour highlights”.</translation>
    </message>
    <message>
        <source>tooltip Lichtkompression</source>
        <translation>Setting “Light compression”.</translation>
    </message>
    <message>
        <source>tooltip Lila</source>
        <translation>Setting “Purple”.</translation>
    </message>
    <message>
        <source>tooltip Linie</source>
        <translation>Setting “Line”.</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Setting “Add luminance”.</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Hue the mask selects.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Curve by which the brightness forms the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Shows the mask over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Adds the picture's brightness to the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>How strongly the highlights form the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>How strongly the brightness forms the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>How strongly the midtones form the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Lower brightness limit of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>How strongly the shadows form the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>How strongly the saturation forms the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation>How far a colour may differ from the chosen hue.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Upper brightness limit of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Smooths the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>How strongly the details form the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>How strongly the areas without detail form the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Centre of the vignette.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Radius of the vignette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Frame – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Add grain – Lays fine film grain over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure</source>
        <translation>Micro structure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Correct hue – Hue, saturation and lightness separately for single colour ranges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Adjust tonal values – Sets the brightness without shifting the colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Ageing – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Air bubbles – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Airbag – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Analogue grain – Grain from real film samples in a chosen size and colour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Watercolour – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>RGB transformation (auto) – Finds black point, white point and gamma of each colour channel by itself.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>White correction – Removes or adds colour casts and brightness in the highlights and in the shadows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Balance chrominance – Evens out the colour saturation over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Normalise (RGB) – Sets every colour channel separately in the shadows and the highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Normalise – Stretches the brightness to the full range from black to white.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Brightness contrast gamma – Brightness, contrast and gamma in one step.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Black and white threshold – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Frame – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Spheres – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>C64 – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Chalk – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Correct chromatic aberration – Removes coloured fringes at edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Colour fringes – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Chromatic correction – Shifts the colour channels against each other, more towards the edge.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Colour balance – Shifts the colours between cyan and red, magenta and green, yellow and blue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Denoise colour clouds – Removes the large colour clouds of colour noise.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mix colour channels – Swaps values between two colour channels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Colour filter – Lays a colour filter over the picture, as in front of the lens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Colour channel curve – Tone curve for each colour channel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Colour intensity – Raises the luminosity of the colours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Colour light/shadow – Colours highlights and shadows separately.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Colour palette – Saturation of single colours of the palette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Coloured pencil – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Hue smoothing – Smooths the colours and keeps the brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Colour solarisation – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum</source>
        <translation>Colour spectrum – Colour: changes hues, saturation and colour balance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Colour temperature – Shifts the colours after the light's colour temperature.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Vibrance – Raises pale colours more than strong ones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Comic – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Cubes – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Time of day – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Denoise (banding) – Smooths stripes and steps in soft gradients.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Denoise (colour) – Denoises the colours and leaves the brightness as it is.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Denoise (smooth areas) – Smooths flat areas and leaves edges standing.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Denoise (gap fill) – Replaces single outliers by values of their neighbours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Denoise iterative – Denoise and sharpen: improves the picture quality.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Denoise luminance (HD) – Denoises the brightness: every pixel is averaged from similar places around it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Denoise luminance iterative (HD) – Denoises the brightness in several passes, each a little weaker.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Denoise luminance (U2HD) – Denoises the brightness with a search window of up to 50 pixels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Denoise luminance (UHD) – Denoises the brightness with a larger search window, more thoroughly and more slowly.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Denoise (median) – Mixes the neighbourhood's median into the picture; removes salt-and-pepper noise.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Restore details – Brings back fine detail that a denoising smoothed away.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Denoise variance – Denoise and sharpen: improves the picture quality.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Dilation – Lets bright places grow into their surroundings.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Motion blur – Smoothing: softens the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Remove motion blur – Denoise and sharpen: improves the picture quality.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissolve – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Dither (Floyd Steinberg) – Dithers the picture to coarse colour steps and spreads the error to the neighbours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Erosion – Lets dark places grow into their surroundings.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Set exposure – Brightens or darkens the picture by exposure steps.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Light leak – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Fire – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Flag – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Lightning – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Even out brightness – Evens out the brightness of large areas towards a base colour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Kirlian flowing – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Photo mosaic – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Fractal grain – Grain from noise of many sizes, as on film.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Colour channel gamma – Gamma of each colour channel on its own.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Aura – Lays a soft glow over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Gaussian blur – Blurs the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Glass structure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Tone curve – Shapes the brightness with a tone curve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Sharpen HD gradient – Sharpens the edges along their brightness gradient.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Sharpen gradient – Denoise and sharpen: improves the picture quality.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Denoise (soften) – Smooths along the edges, not across them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Sharpen luminance (HD) – Sharpens the brightness with the help of similar places around, without raising the noise.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Hue saturation exposure – Hue, saturation and lightness of the whole picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Motif portrait – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Halftone – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Hatching – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Recover highlights – Brings detail back into nearly blown highlights.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Histogram equalisation – Bends the tone curve after the picture's brightness distribution.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Horizontal blur – Smoothing: softens the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Mirror horizontally – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Level horizon – Turns the picture so that the horizon lies level.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Expose hues – Lightens or darkens single hues.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Adjust hues – Turns the hues of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Edge-preserving smoothing – Smooths the picture and keeps the edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Kaleidoscope – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Sharpen kernel RGB – Denoise and sharpen: improves the picture quality.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Sharpen kernel – Denoise and sharpen: improves the picture quality.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Kirlian – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Lens correction – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Lens flare – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Lens glow – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Light border – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Light painting – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Adjust light/shadow – Clips highlights and shadows and lightens or darkens them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Window light – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Local contrast – Raises the contrast in the small without changing the large.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen</source>
        <translation>Sharpen kernel local – Denoise and sharpen: improves the picture quality.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Colour channel curve (logarithmic) – Tone curves of the colour channels on a logarithmic axis.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Tone curve (logarithmic) – Tone curve on a logarithmic brightness axis.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Luminance contrast – Raises the contrast of the brightness and leaves the colours as they are.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Magnet – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Mandelbrot – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Manual RGB point – Black and white point of each colour channel by hand.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Mask - hue – Mask from the places whose hue matches the chosen one.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Mask denoise luminance (HD) – Denoises the brightness only in the areas without detail; the details stay untouched.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Mask - details – Mask from the detailed places of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Mask - curve – Mask from the brightness, shaped by a curve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Mask - gradient – Mask as a gradient along a line.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Mask sharpen luminance (HD) – Sharpens the brightness only where a detail mask lets it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Mask - highlights – Mask from the bright places of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Local contrast (mask) – Raises the local contrast, limited by a mask.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Mask - luminance – Mask from the picture's brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Mask - midtones – Mask from the middle brightness values.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Mask - min/max – Mask from the brightness values between a black and a white point.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Mask - non-details – Mask from the areas without detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Remove mask – Lifts an earlier mask: the following operators act on the whole picture again.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Mask - saturation – Mask from the picture's colour saturation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Mask - shadows – Mask from the dark places of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Mask - vignette – Mask as a circle around a centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Moon – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Motif – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Negative – Colour: changes hues, saturation and colour balance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Oil painting – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Offset – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Oil colour – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Ornament – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Brush painting – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Area painting – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Pencil – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Correct perspective – Corrects converging lines.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Plastic – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Pointillism – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Aurora – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Polygons – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Pop art – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Posterise – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Psycho – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>RGB transformation – Black point, gamma and white point of each colour channel by hand.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Radial blur – Smoothing: softens the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Rain – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Reduce haze – Removes haze: black and white points, shadows and highlights, large-scale contrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Water reflection – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Rainbow – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotation – Turns the picture by any angle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Shear – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Colour channel sigmoid – S-curve for each colour channel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Denoise sky – Smooths the sky-blue areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Smoke – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Snow – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Soap bubbles – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Soft contrast – Soft contrast from a smoothed brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Soft details – Raises or smooths soft detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Kirlian soft – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Starry sky – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Stretch – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Cloth structure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Cracks – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Double exposure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Dust – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Film frame – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Fireworks – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Light source – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Laser – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Light structure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Metal structure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Paper structure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Camera obscura – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Puzzle – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Spotlight – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Stone structure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Tone structure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Structure vignette – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Wave structure – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Buttercream – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Cross processing – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Dragan – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>High key – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Holga – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Indian summer – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Infrared – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Lith print – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Lomo – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Low key – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Orton – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Tone mapping Fattal – Compresses large brightness differences and lifts macro and micro detail.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Theme mosaic – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Fog layer – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Calibrate colour – Bends the colour and brightness curves around a chosen hue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Correct keystone – Corrects a keystone-distorted picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Twirl – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Sharpen luminance (UHD) – Sharpens the brightness with a larger search window.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Under water – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Vertical blur – Smoothing: softens the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Mirror vertically – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Vignetting – Darkens or brightens the picture's edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Warp – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Waves – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Wax painting – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Weighted black/white point – Finds the black and white points in the histogram and stretches the picture between them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Manual white balance – Makes the chosen colour neutral.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Season – Artistic effect: transforms the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Manual black/white point – Sets the black and white points by hand.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Adjust percentiles – Sets black and white point by shares of the histogram.</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Setting “Magenta”.</translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Setting “Macro detail”.</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Setting “Show mask”.</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Setting “Smooth mask”.</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Setting “Invert mask”.</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Setting “Masking”.</translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Setting “Micro detail”.</translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation>Setting “Midtones”.</translation>
    </message>
    <message>
        <source>tooltip Orange</source>
        <translation>Setting “Orange”.</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Setting “Position”.</translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Setting “Quality”.</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Setting “Radius”.</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Setting “Red”.</translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Setting “Shadows”.</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Setting “Clip shadows”.</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Setting “Adjust shadows”.</translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation>Setting “Colour shadows”.</translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Setting “Black”.</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Setting “Black point”.</translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation>Setting “Sharpness”.</translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation>Setting “Aspect ratio”.</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Setting “Strength”.</translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation>Setting “Saturation”.</translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation>Setting “Tolerance”.</translation>
    </message>
    <message>
        <source>tooltip Typ</source>
        <translation>Setting “Type”.</translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation>Setting “Violet”.</translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Setting “White”.</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Setting “White point”.</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Setting “Centre”.</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Setting “Zoom”.</translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Setting “Randomness”.</translation>
    </message>
    <message>
        <source>tooltip dunkle Lichter</source>
        <translation>Setting “dark highlights”.</translation>
    </message>
    <message>
        <source>tooltip dunkle Mitteltöne</source>
        <translation>Setting “dark midtones”.</translation>
    </message>
    <message>
        <source>tooltip helle Lichter</source>
        <translation>Setting “bright highlights”.</translation>
    </message>
    <message>
        <source>tooltip helle Mitteltöne</source>
        <translation>Setting “bright midtones”.</translation>
    </message>
    <message>
        <source>tooltip helle Schatten</source>
        <translation>Setting “bright shadows”.</translation>
    </message>
    <message>
        <source>tooltip tiefe Schatten</source>
        <translation>Setting “deep shadows”.</translation>
    </message>
</context>
<context>
    <name>ZyrTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
</context>
<context>
    <name>ZyrPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>all filters on</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>all filters off</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama filter</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing filters</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activate</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>remove all</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deactivate</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>duplicate</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>activate all</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>deactivate all</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activate only this</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activate up to this</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>to the top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>to the bottom</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>ZyrPostProcessingDockWidget</name>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>Panoramafilter</source>
        <translation>Panorama filter</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>all on</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>all off</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Add difference</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand colour</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress colour</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colours dominate</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Greys dominate</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL hue</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL geometric</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL maximum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV hue</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV geometric</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV maximum colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV saturation</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratic division</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Add (limited)</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Cross-fade</translation>
    </message>
</context>
</TS>
