// Every text of a layer and of the list has its German, English and French translation: no
// tooltip key is left on the built widgets, and the English and French ones show no German
// caption.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTranslator>

#include "LayerTestSupport.h"
#include "app/widgets/Sliders.h"
#include "colormodule/layers/ColorLayer.h"

#ifdef QUIETRA_APP_DIR
TEST(ColorLayerTranslation, NoKeyLeftInAnyLanguage) {
    TestApplication();
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString(QUIETRA_APP_DIR) + "/translations/zyrvantix_" + locale + ".qm"));
        QCoreApplication::installTranslator(&translator);
        {
            SListRig rig;
            rig.list.OnAddLayer();
            rig.list.Update(0);
            QStringList texts;
            for (QWidget* w : rig.list.findChildren<QWidget*>()) texts << w->toolTip();
            for (QLabel* l : rig.list.findChildren<QLabel*>()) texts << l->text();
            for (QAbstractButton* b : rig.list.findChildren<QAbstractButton*>()) texts << b->text();
            const QString all = texts.join(QStringLiteral("\n"));
            EXPECT_FALSE(all.contains("tooltip ")) << all.toStdString();
            if (QString(locale) != "de_DE") {
                for (const char* german : {"Quell Weichheit", "Ziel Farbton", "Parameterbereich", "Neuer Layer"})
                    EXPECT_FALSE(all.contains(german)) << german;
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}
#endif
