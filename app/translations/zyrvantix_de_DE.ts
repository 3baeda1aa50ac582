<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME QUIETRA</source>
        <translation>Quietra 3.32</translation>
    </message>
</context>
<context>
    <name>ZyrImagePreview</name>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>horizontal spiegeln</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>vertikal spiegeln</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
</context>
<context>
    <name>ZyrHistogramDockWidget</name>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Luminanzkurve anzeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Rotkurve anzeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Grünkurve anzeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Blaukurve anzeigen</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Kurven kumulativ zeichnen</translation>
    </message>
</context>
<context>
    <name>ZyrExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>GPS-Position auf einer Karte öffnen</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Öffnet die GPS-Position des Masterbildes auf einer Webkarte</translation>
    </message>
</context>
</TS>
