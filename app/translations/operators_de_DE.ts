<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation>Einstellung „Abdunkeln“.</translation>
    </message>
    <message>
        <source>tooltip Ausdehnung</source>
        <translation>Einstellung „Ausdehnung“.</translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation>Einstellung „Belichtung“.</translation>
    </message>
    <message>
        <source>tooltip Beugung Blau</source>
        <translation>Einstellung „Beugung Blau“.</translation>
    </message>
    <message>
        <source>tooltip Beugung Grün</source>
        <translation>Einstellung „Beugung Grün“.</translation>
    </message>
    <message>
        <source>tooltip Beugung Rot</source>
        <translation>Einstellung „Beugung Rot“.</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Einstellung „Blau“.</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Einstellung „Cyan“.</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Einstellung „Details“.</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Einstellung „Dynamik“.</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Einstellung „Entfärbung“.</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Einstellung „Farbton“.</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Einstellung „Gamma Korrektur“.</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Einstellung „Gelb“.</translation>
    </message>
    <message>
        <source>tooltip Glätten</source>
        <translation>Einstellung „Glätten“.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Einstellung „Glättung“.</translation>
    </message>
    <message>
        <source>tooltip Grenzwert</source>
        <translation>Einstellung „Grenzwert“.</translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Einstellung „Größe“.</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Einstellung „Grün“.</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Einstellung „Helligkeit“.</translation>
    </message>
    <message>
        <source>tooltip Himmelblau</source>
        <translation>Einstellung „Himmelblau“.</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Einstellung „Himmelfarbe“.</translation>
    </message>
    <message>
        <source>tooltip ISO</source>
        <translation>Einstellung „ISO“.</translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation>Einstellung „Intensität“.</translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Einstellung „Iterationen“.</translation>
    </message>
    <message>
        <source>tooltip Justieren</source>
        <translation>Einstellung „Justieren“.</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Einstellung „Kontrast“.</translation>
    </message>
    <message>
        <source>tooltip Konturen</source>
        <translation>Einstellung „Konturen“.</translation>
    </message>
    <message>
        <source>tooltip Königsblau</source>
        <translation>Einstellung „Königsblau“.</translation>
    </message>
    <message>
        <source>tooltip Körnung</source>
        <translation>Einstellung „Körnung“.</translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Einstellung „Lichter“.</translation>
    </message>
    <message>
        <source>tooltip Lichter abschneiden</source>
        <translation>Einstellung „Lichter abschneiden“.</translation>
    </message>
    <message>
        <source>tooltip Lichter anpassen</source>
        <translation>Einstellung „Lichter anpassen“.</translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation>Einstellung „Lichter färben“.</translation>
    </message>
    <message>
        <source>tooltip Lichtkompression</source>
        <translation>Einstellung „Lichtkompression“.</translation>
    </message>
    <message>
        <source>tooltip Lila</source>
        <translation>Einstellung „Lila“.</translation>
    </message>
    <message>
        <source>tooltip Linie</source>
        <translation>Einstellung „Linie“.</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Einstellung „Luminanz addieren“.</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>Farbton, den die Maske wählt.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Kurve, nach der die Helligkeit die Maske bildet.</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Zeigt die Maske über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Addiert die Helligkeit des Bildes zur Maske.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Wie stark die Lichter die Maske bilden.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Wie stark die Helligkeit die Maske bildet.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>Wie stark die Mitteltöne die Maske bilden.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Untere Helligkeitsgrenze der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>Wie stark die Schatten die Maske bilden.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Wie stark die Sättigung die Maske bildet.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation>Wie weit eine Farbe vom gewählten Farbton abweichen darf.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Obere Helligkeitsgrenze der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Glättet die Maske.</translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>Wie stark die Details die Maske bilden.</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>Wie stark die Flächen ohne Details die Maske bilden.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Mitte der Vignette.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Radius der Vignette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Rahmen – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Körnung hinzufügen – Legt feines Filmkorn über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddMicroStructure</source>
        <translation>Mikrostruktur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Farbton korrigieren – Farbton, Sättigung und Helligkeit getrennt für einzelne Farbbereiche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Tonwerte justieren – Stellt die Helligkeit ein, ohne die Farben zu verschieben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Alterung – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Luftblasen – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Airbag – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Analoges_Korn – Korn aus echten Filmvorlagen in wählbarer Größe und Farbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Aquarell – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>RGB Transformation (autom.) – Findet Schwarz- und Weißpunkt und Gamma jedes Farbkanals selbst.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Weißkorrektur – Entfernt oder setzt Farbstiche und Helligkeit in den Lichtern und in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Chrominanz ausgleichen – Gleicht die Farbsättigung über das Bild aus.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Normalisieren (RGB) – Stellt jeden Farbkanal in Schatten und Lichtern getrennt ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Normalisieren – Zieht die Helligkeit auf den vollen Bereich von Schwarz bis Weiß.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Helligkeit Kontrast Gamma – Helligkeit, Kontrast und Gamma in einem Schritt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Schwarzweiß-Schwelle – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Rahmen – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Kugeln – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>C64 – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Kreide – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>chromatische Aberrationen korrigieren – Entfernt farbige Säume an Kanten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Farbsäume – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Chromatische Korrektur – Verschiebt die Farbkanäle gegeneinander, zum Bildrand hin stärker.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Farbbalance – Verschiebt die Farben zwischen Cyan und Rot, Magenta und Grün, Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entrauschen Farbwolken – Entfernt großflächige Farbwolken des Farbrauschens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Farbkanäle mischen – Tauscht Werte zwischen zwei Farbkanälen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Farbfilter – Legt einen Farbfilter über das Bild, wie vor dem Objektiv.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Farbkanal Gradation – Gradationskurve für jeden Farbkanal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Farbleuchtkraft – Hebt die Leuchtkraft der Farben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Licht/Schatten färben – Färbt Lichter und Schatten getrennt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Farbpalette – Sättigung einzelner Farben der Palette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Buntstift – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Farbton Weichzeichnung – Glättet die Farben und erhält die Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Farbsolarisation – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum</source>
        <translation>Farbspektrum – Farbe: ändert Farbtöne, Sättigung und Farbbalance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Farbtemperatur – Verschiebt die Farben nach der Farbtemperatur des Lichts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Farbdynamik – Hebt blasse Farben stärker als kräftige.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Comic – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Würfel – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Tageszeit – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Entrauschen (Banding) – Glättet Streifen und Stufen in sanften Verläufen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Entrauschen (Farbe) – Entrauscht die Farben und lässt die Helligkeit, wie sie ist.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Entrauschen (Flächen glätten) – Glättet ebene Flächen und lässt Kanten stehen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Entrauschen (Gap Fill) – Ersetzt vereinzelte Ausreißer durch Werte ihrer Nachbarn.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Entrauschen iterativ – Entrauschen und Schärfen: verbessert die Bildqualität.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Entrauschen Luminanz (HD) – Entrauscht die Helligkeit: jeder Bildpunkt wird aus ähnlichen Stellen seiner Umgebung gemittelt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Entrauschen Luminanz iterativ (HD) – Entrauscht die Helligkeit in mehreren, jeweils schwächeren Durchgängen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Entrauschen Luminanz (U2HD) – Entrauscht die Helligkeit mit einem Suchfenster bis zu 50 Bildpunkten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Entrauschen Luminanz (UHD) – Entrauscht die Helligkeit mit größerem Suchfenster, gründlicher und langsamer.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Entrauschen (Median) – Mischt den Median der Nachbarschaft ins Bild; entfernt Salz-und-Pfeffer-Rauschen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Details restaurieren – Holt feine Details zurück, die eine Entrauschung geglättet hat.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Entrauschen Varianz – Entrauschen und Schärfen: verbessert die Bildqualität.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Dilatation – Lässt helle Stellen in ihre Umgebung wachsen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Bewegungsunschärfe – Glättung: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Bewegungsunschärfe entfernen – Entrauschen und Schärfen: verbessert die Bildqualität.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Auflösen – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Dither (Floyd Steinberg) – Rastert das Bild auf grobe Farbstufen und verteilt den Fehler auf die Nachbarn.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Erosion – Lässt dunkle Stellen in ihre Umgebung wachsen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Belichtung einstellen – Hellt das Bild um Belichtungsstufen auf oder dunkelt es ab.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Lichteinfall – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Feuer – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Flagge – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Blitz – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Helligkeit ebnen – Ebnet die Helligkeit großer Flächen zu einer Grundfarbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Kirlian fließend – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Fotomosaik – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Fraktales_Korn – Korn aus Rauschen vieler Größen, wie bei Film.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Farbkanal Gamma – Gamma jedes Farbkanals für sich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Aura – Legt ein weiches Leuchten über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Gauss-Weichzeichnung – Zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Glasstruktur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Gradationskurve – Formt die Helligkeit mit einer Gradationskurve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Schärfen HD Gradient – Schärft die Kanten entlang ihres Helligkeitsgefälles.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Schärfen Gradient – Entrauschen und Schärfen: verbessert die Bildqualität.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Entrauschen (soften) – Glättet entlang der Kanten, nicht über sie hinweg.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Schärfen Luminance (HD) – Schärft die Helligkeit mit Hilfe ähnlicher Stellen der Umgebung, ohne das Rauschen zu verstärken.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Farbton Sättigung Belichtung – Farbton, Sättigung und Helligkeit des ganzen Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Motiv Hochformat – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Raster – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Schraffur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Spitzlichter wiederherstellen – Holt Zeichnung in fast ausgefressene Lichter zurück.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Histogramm Abgleich – Biegt die Gradation nach der Helligkeitsverteilung des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Unschärfe waagrecht – Glättung: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Spiegeln horizontal – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Horizont ausrichten – Dreht das Bild so, dass der Horizont waagrecht liegt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Farbtöne belichten – Hellt einzelne Farbtöne auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Farbtöne anpassen – Dreht die Farbtöne des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>kantenerhaltende Weichzeichnung – Glättet das Bild und erhält die Kanten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Kaleidoskop – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Schärfen Kernel RGB – Entrauschen und Schärfen: verbessert die Bildqualität.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Schärfen Kernel – Entrauschen und Schärfen: verbessert die Bildqualität.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Kirlian – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Objektivkorrektur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Blendenflecke – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Objektivleuchten – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Lichtrand – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Lichtmalerei – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Licht/Schatten anpassen – Schneidet Lichter und Schatten ab und hellt oder dunkelt sie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Fensterlicht – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Local Contrast – Hebt den Kontrast im Kleinen, ohne den großen zu verändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalKernelSharpen</source>
        <translation>Schärfen Kernel lokal – Entrauschen und Schärfen: verbessert die Bildqualität.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Farbkanal Gradation (logarithm.) – Gradationskurven der Farbkanäle auf logarithmischer Achse.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Gradationskurve (logarithm.) – Gradationskurve auf logarithmischer Helligkeitsachse.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Luminanz Kontrast – Hebt den Kontrast der Helligkeit und lässt die Farben, wie sie sind.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Magnet – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Mandelbrot – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>manueller RGB-Punkt – Schwarz- und Weißpunkt jedes Farbkanals von Hand.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Maske - Farbton – Maske aus den Stellen, deren Farbton dem gewählten gleicht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Mask Entrauschen Luminanz (HD) – Entrauscht die Helligkeit nur in den Flächen ohne Details; die Details bleiben unberührt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Maske - Details – Maske aus den detailreichen Stellen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Maske - Gradation – Maske aus der Helligkeit, geformt durch eine Kurve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Maske - Verlauf – Maske als Verlauf entlang einer Linie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Mask Schärfen Luminance (HD) – Schärft die Helligkeit nur dort, wo eine Detailmaske es zulässt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Maske - Lichter – Maske aus den hellen Stellen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Local Contrast (Mask) – Hebt den lokalen Kontrast, begrenzt durch eine Maske.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Maske - Luminanz – Maske aus der Helligkeit des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Maske - Mitteltöne – Maske aus den mittleren Helligkeiten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Maske - MinMax – Maske aus den Helligkeiten zwischen einem Schwarz- und einem Weißpunkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Maske - NonDetails – Maske aus den Flächen ohne Details.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Maske entfernen – Hebt eine vorher gesetzte Maske auf: die folgenden Operatoren wirken wieder auf das ganze Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Maske - Sättigung – Maske aus der Farbsättigung des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Maske - Schatten – Maske aus den dunklen Stellen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Maske - Vignette – Maske als Kreis um einen Mittelpunkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Mond – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Motiv – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Negativ – Farbe: ändert Farbtöne, Sättigung und Farbbalance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Ölbild – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Verschieben – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Ölfarbe – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Ornament – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Pinselmalerei – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Flächenmalerei – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Bleistift – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Perspektive korrigieren – Entzerrt stürzende Linien.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Plastik – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Pointillismus – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Polarlicht – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Polygone – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Pop-Art – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Posterisieren – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Psycho – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>RGB Transformation – Schwarzpunkt, Gamma und Weißpunkt jedes Farbkanals von Hand.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Drehunschärfe – Glättung: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Regen – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Nebel reduzieren – Entfernt Dunst: Schwarz- und Weißpunkt, Schatten und Lichter, großflächiger Kontrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Wasserspiegelung – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Regenbogen – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Drehung – Dreht das Bild um einen beliebigen Winkel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Scheren – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Farbkanal Sigmoid – S-Kurve für jeden Farbkanal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Himmel entrauschen – Glättet die himmelblauen Flächen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Rauch – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Schnee – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Seifenblasen – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Weicher Kontrast – Weicher Kontrast aus einer geglätteten Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Weiche Details – Hebt oder glättet weiche Details.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Kirlian weich – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Sternenhimmel – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Strecken – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Stoffstruktur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Risse – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Doppelbelichtung – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Staub – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Filmrahmen – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Feuerwerk – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Lichtquelle – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Laser – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Lichtstruktur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Metallstruktur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Papierstruktur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Camera obscura – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Puzzle – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Spotlicht – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Steinstruktur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Tonstruktur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Strukturvignette – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Wellenstruktur – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Buttercreme – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Crossentwicklung – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Dragan – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>High Key – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Holga – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Indian Summer – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Infrarot – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Lith-Print – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Lomo – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Low Key – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Orton – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Tonemapping Fattal – Presst große Helligkeitsunterschiede zusammen und hebt Makro- und Mikrodetails.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Themenmosaik – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Nebelschicht – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Farbwert kalibrieren – Biegt die Farb- und Helligkeitskurven um einen gewählten Farbton.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Trapez entzerren – Entzerrt ein trapezförmig verzogenes Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Strudel – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Schärfen Luminance (UHD) – Schärft die Helligkeit mit größerem Suchfenster.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Unterwasser – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Unschärfe senkrecht – Glättung: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Spiegeln vertikal – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Vignettierung – Dunkelt die Bildränder ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Warp – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Wellen – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Wachsmalerei – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>gewogener Schwarz/Weißpunkt – Findet Schwarz- und Weißpunkt im Histogramm und spreizt das Bild dazwischen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>manueller Weißabgleich – Macht die gewählte Farbe neutral.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Jahreszeit – Künstlerischer Effekt: verwandelt das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>manueller Schwarz/Weißpunkt – Setzt Schwarz- und Weißpunkt von Hand.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Percentile justieren – Setzt Schwarz- und Weißpunkt nach Anteilen des Histogramms.</translation>
    </message>
    <message>
        <source>tooltip Magenta</source>
        <translation>Einstellung „Magenta“.</translation>
    </message>
    <message>
        <source>tooltip Makrodetail</source>
        <translation>Einstellung „Makrodetail“.</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Einstellung „Maske anzeigen“.</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Einstellung „Maske glätten“.</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Einstellung „Maske invertieren“.</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Einstellung „Maskierung“.</translation>
    </message>
    <message>
        <source>tooltip Mikrodetail</source>
        <translation>Einstellung „Mikrodetail“.</translation>
    </message>
    <message>
        <source>tooltip Mitteltöne</source>
        <translation>Einstellung „Mitteltöne“.</translation>
    </message>
    <message>
        <source>tooltip Orange</source>
        <translation>Einstellung „Orange“.</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Einstellung „Position“.</translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Einstellung „Qualität“.</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Einstellung „Radius“.</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Einstellung „Rot“.</translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Einstellung „Schatten“.</translation>
    </message>
    <message>
        <source>tooltip Schatten abschneiden</source>
        <translation>Einstellung „Schatten abschneiden“.</translation>
    </message>
    <message>
        <source>tooltip Schatten anpassen</source>
        <translation>Einstellung „Schatten anpassen“.</translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation>Einstellung „Schatten färben“.</translation>
    </message>
    <message>
        <source>tooltip Schwarz</source>
        <translation>Einstellung „Schwarz“.</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Einstellung „Schwarzpunkt“.</translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation>Einstellung „Schärfe“.</translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation>Einstellung „Seitenverhältnis“.</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Einstellung „Stärke“.</translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation>Einstellung „Sättigung“.</translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation>Einstellung „Toleranz“.</translation>
    </message>
    <message>
        <source>tooltip Typ</source>
        <translation>Einstellung „Typ“.</translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation>Einstellung „Violett“.</translation>
    </message>
    <message>
        <source>tooltip Weiß</source>
        <translation>Einstellung „Weiß“.</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Einstellung „Weißpunkt“.</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Einstellung „Zentrum“.</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Einstellung „Zoom“.</translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Einstellung „Zufall“.</translation>
    </message>
    <message>
        <source>tooltip dunkle Lichter</source>
        <translation>Einstellung „dunkle Lichter“.</translation>
    </message>
    <message>
        <source>tooltip dunkle Mitteltöne</source>
        <translation>Einstellung „dunkle Mitteltöne“.</translation>
    </message>
    <message>
        <source>tooltip helle Lichter</source>
        <translation>Einstellung „helle Lichter“.</translation>
    </message>
    <message>
        <source>tooltip helle Mitteltöne</source>
        <translation>Einstellung „helle Mitteltöne“.</translation>
    </message>
    <message>
        <source>tooltip helle Schatten</source>
        <translation>Einstellung „helle Schatten“.</translation>
    </message>
    <message>
        <source>tooltip tiefe Schatten</source>
        <translation>Einstellung „tiefe Schatten“.</translation>
    </message>
</context>
<context>
    <name>ZyrPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>alle Filter ein</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masken Filter</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>alle Filter aus</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panoramafilter</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glättungsfilter</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>bis hierher aktivieren</translation>
    </message>
</context>
<context>
    <name>ZyrPostProcessingDockWidget</name>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz Addieren</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV Sättigung</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers Addieren</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ Multiplizieren</translation>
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
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>begrenzt Addieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
</context>
</TS>
