// The usage counters and "statistic.ini": first write, add and max rules with their limits,
// what the file gives back, concurrent counting, and the report's texts.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <thread>

#include "StatisticTestSupport.h"
#include "info/Statistic.h"

namespace {

QSettings Ini(const STempHome& home) {
    return QSettings(home.Path() + "statistic.ini", QSettings::IniFormat);
}

}  // namespace

// A first construction writes the six header keys and every counter at 0.
TEST(Statistic, FirstConstructionWritesHeaderAndAllCounters) {
    STempHome home;
    ZyrStatistic s(home.Path());
    const QSettings ini(home.Path() + "statistic.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.allKeys().size(), 6 + 102);
    EXPECT_EQ(ini.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(ini.value("VERSION_FAMILY").toString(), "Quietra");
    EXPECT_EQ(ini.value("VERSION").toInt(), 300);
    EXPECT_EQ(ini.value("VERSION_MAJOR").toInt(), 3);
    EXPECT_EQ(ini.value("VERSION_MINOR").toInt(), 32);
    EXPECT_EQ(ini.value("VERSION_BUILD").toInt(), 3498);
    for (const char* key : {"m_iProgramStarted", "m_iSCPZoom1000", "m_iExifViewed",
                            "m_iLargestImageLoaded", "m_iZyrstyleSaved"})
        EXPECT_EQ(ini.value(key).toString(), "0") << key;
}

// Add counters sum (also negative amounts), max counters keep their largest value; both stop
// at the 32-bit limits instead of wrapping. Every call reaches the file at once.
TEST(Statistic, AddAndMaxRulesWithLimits) {
    STempHome home;
    ZyrStatistic s(home.Path());
    s.AddValue("m_iLargestImageLoaded", 1200000);
    s.AddValue("m_iLargestImageLoaded", 800000);
    EXPECT_EQ(s.Value("m_iLargestImageLoaded"), 1200000);
    s.AddValue("m_iExifViewed", 2);
    s.AddValue("m_iExifViewed", 3);
    EXPECT_EQ(s.Value("m_iExifViewed"), 5);
    s.AddValue("m_iWindowsResetted", -1);
    EXPECT_EQ(s.Value("m_iWindowsResetted"), -1);
    EXPECT_EQ(Ini(home).value("m_iExifViewed").toInt(), 5);
    EXPECT_EQ(Ini(home).value("m_iWindowsResetted").toInt(), -1);

    s.AddValue("m_iUndoSaved", 2147483000);
    s.AddValue("m_iUndoSaved", 1000);
    EXPECT_EQ(s.Value("m_iUndoSaved"), 2147483647);
    s.AddValue("m_iUndoLoaded", -2147483000);
    s.AddValue("m_iUndoLoaded", -1000);
    EXPECT_EQ(s.Value("m_iUndoLoaded"), -2147483647 - 1);
    // Names are compared exactly.
    s.AddValue("m_iexifviewed", 7);
    EXPECT_EQ(s.Value("m_iExifViewed"), 5);
}

// An unknown name changes nothing but still rewrites the file: a "VERSION" changed by hand is
// 300 again, and keys of the file that are no counters survive.
TEST(Statistic, UnknownNameRewritesAndForeignKeysSurvive) {
    STempHome home;
    {
        QSettings ini = Ini(home);
        ini.setValue("VERSION", 17);
        ini.setValue("MyOwnKey", "kept");
        ini.setValue("Other/List", QStringList{"a", "b, c"});
        ini.setValue("m_iExifViewed", 4);
    }
    ZyrStatistic s(home.Path());
    EXPECT_EQ(s.Value("m_iExifViewed"), 4);
    {
        QSettings ini = Ini(home);
        ini.setValue("VERSION", 18);
    }
    s.AddValue("no such counter", 5);
    const QSettings ini(home.Path() + "statistic.ini", QSettings::IniFormat);
    EXPECT_EQ(ini.value("VERSION").toInt(), 300);
    EXPECT_EQ(ini.value("MyOwnKey").toString(), "kept");
    EXPECT_EQ(ini.value("Other/List").toStringList(), (QStringList{"a", "b, c"}));
    EXPECT_EQ(ini.allKeys().size(), 6 + 102 + 2);
    EXPECT_EQ(ini.value("m_iExifViewed").toInt(), 4);
}

// A folder that cannot be written: the counters go on in memory, the write answers false.
TEST(Statistic, FailedWriteIsReported) {
    STempHome home;
    ZyrStatistic s(home.Path() + "missing/");
    s.AddValue("m_iExifViewed", 3);
    EXPECT_EQ(s.Value("m_iExifViewed"), 3);
    EXPECT_FALSE(s.SaveToFile());
    EXPECT_FALSE(QFile::exists(home.Path() + "missing/statistic.ini"));
}

// Values read back: a text that is no number reads 0, a missing key stays 0, the others keep
// counting from what the last run left.
TEST(Statistic, FileValuesAreCheckedBeforeUse) {
    STempHome home;
    {
        QSettings ini = Ini(home);
        ini.setValue("m_iExifViewed", "lots");
        ini.setValue("m_iHistogramViewed", "12x");
        ini.setValue("m_iProgramStarted", 41);
        ini.setValue("m_iLargestImageLoaded", "99999999999");
    }
    ZyrStatistic s(home.Path());
    EXPECT_EQ(s.Value("m_iExifViewed"), 0);
    EXPECT_EQ(s.Value("m_iHistogramViewed"), 0);
    EXPECT_EQ(s.Value("m_iLargestImageLoaded"), 0);
    EXPECT_EQ(s.Value("m_iBenchmarkOpened"), 0);
    s.AddValue("m_iProgramStarted", 1);
    EXPECT_EQ(ZyrStatistic(home.Path()).Value("m_iProgramStarted"), 42);
}

// Two threads counting at once lose no count. 10,000 calls each where the file cannot be
// written (the counting alone), and 500 each with the file written every time.
TEST(Statistic, ConcurrentAddValueLosesNothing) {
    STempHome home;
    const auto run = [](ZyrStatistic& s, int calls) {
        auto count = [&s, calls] {
            for (int i = 0; i < calls; ++i) {
                s.AddValue("m_iPresetCreated", 1);
                if (i % 10 == 0) s.AddValue("m_iHighestPPCalcTime", i);
            }
        };
        std::thread a(count), b(count);
        a.join();
        b.join();
    };
    ZyrStatistic memoryOnly(home.Path() + "missing/");
    run(memoryOnly, 10000);
    EXPECT_EQ(memoryOnly.Value("m_iPresetCreated"), 20000);
    EXPECT_EQ(memoryOnly.Value("m_iHighestPPCalcTime"), 9990);

    ZyrStatistic written(home.Path());
    run(written, 500);
    EXPECT_EQ(written.Value("m_iPresetCreated"), 1000);
    EXPECT_EQ(Ini(home).value("m_iPresetCreated").toInt(), 1000);
    EXPECT_EQ(Ini(home).value("m_iHighestPPCalcTime").toInt(), 490);
}

// The report with every counter 0 and with sample counters, word for word.
TEST(Statistic, ReportGoldenTexts) {
    TestApplication();
    STempHome home;
    ZyrStatistic s(home.Path());
    const QString zero = s.GetStatisticHtml();
    const QString head =
        "<center><font size=\"5\">VERSION_NAME QUIETRA EDITION_NAME QUIETRA - V3.32.03498 - "
        "Statistik<br/><br/></font><font size=\"4\">Programmstarts: 0<br/><br/>"
        "<b>Laden &amp; Speichern</b><br/><br/>Einzelbilder eingeladen: 0<br/>"
        "Ergebnisbilder gespeichert: 0<br/><br/>Bestehende Projekte eingeladen: 0<br/>"
        "Neue Projekte angelegt: 0<br/><br/>Größte geladene Bilddatei (in Megapixel):   0.00<br/>";
    EXPECT_TRUE(zero.startsWith(head)) << zero.left(head.size()).toStdString();
    EXPECT_TRUE(zero.contains("<b>Post-Processing &amp; Voreinstellungen</b><br/><br/>"
                              "Aufwendigste Berechnung (in Sekunden): 0.00<br/><br/>"
                              "Voreinstellungen erzeugt: 0<br/>"));
    EXPECT_TRUE(zero.endsWith("Belichtungsreihe nach links rotiert: 0<br/>"
                              "Belichtungsreihe nach rechts rotiert: 0<br/></font></center>"));
    EXPECT_EQ(zero.count("<br/>"), 70);
    EXPECT_EQ(zero.count(": 0<br/>"), 38);

    s.AddValue("m_iLargestImageLoaded", 2400000);
    s.AddValue("m_iHighestPPCalcTime", 1234);
    s.AddValue("m_iWindowsResetted", -1);
    s.AddValue("m_iProgramStarted", 2);
    const QString sample = s.GetStatisticHtml();
    EXPECT_TRUE(sample.contains("Programmstarts: 2<br/>"));
    EXPECT_TRUE(sample.contains("Größte geladene Bilddatei (in Megapixel):   2.40<br/>"));
    EXPECT_TRUE(sample.contains("Aufwendigste Berechnung (in Sekunden): 1.23<br/>"));
    EXPECT_TRUE(sample.contains("Fenster zurückgesetzt: -1<br/><br/><br/><b>Zusatzfunktionen</b>"));
}
