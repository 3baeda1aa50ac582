// The list the filter plug-in writes, read by the program's list reader.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "HandOver.h"
#include "mainwindow/StartArguments.h"

TEST(HandOverList, ThePluginsListReadsBackWhole) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // A folder name with characters XML must escape and a non-ASCII letter.
    const QString folder = base.path() + QString::fromUtf8("/a&b<c>d'e\"f ü");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string list = quietra_plugin::MakeImageList(folder.toStdString(), "Quietra.pfm", "Quietra_Processed.pfm", 1);
    const StartArguments::SHandOverList read = StartArguments::ParseHandOverList(QByteArray::fromStdString(list));
    EXPECT_TRUE(read.readToEnd);
    EXPECT_TRUE(read.refused.isEmpty()) << read.refused.join("; ").toStdString();
    EXPECT_EQ(read.sourceApplication, "Photoshop");
    EXPECT_EQ(read.pluginType, "FILTER");
    EXPECT_EQ(read.imageCount, 1);
    EXPECT_EQ(read.importPath, folder);
    EXPECT_EQ(read.exportPath, folder);
    EXPECT_EQ(read.exportImage, "Quietra_Processed.pfm");
    EXPECT_EQ(read.sourcePath, "");
    EXPECT_EQ(read.picturePaths, QStringList{folder + "/Quietra.pfm"});
}
