// The examples' own pictures: the same bytes every time, the scene under the noise, no picture
// for an unknown number.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "mainwindow/project/ExamplePictures.h"

using Project::MakeExamplePicture;

TEST(ExamplePictures, SameBytesAndTheChartUnderTheNoise) {
    const QImage a = MakeExamplePicture(2, 120, 80);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a.size(), QSize(120, 80));
    EXPECT_EQ(a, MakeExamplePicture(2, 120, 80));
    EXPECT_NE(a, MakeExamplePicture(1, 120, 80));
    // The first patch spans x 0..20, y 0..20 with a dark border of 8 %: its inside averages to
    // the patch colour (0.45, 0.32, 0.26) within 2 % of full scale.
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x, ++n) {
            const QRgba64 p = a.pixelColor(x, y).rgba64();
            sum[0] += p.red(), sum[1] += p.green(), sum[2] += p.blue();
        }
    const double expected[3] = {0.45, 0.32, 0.26};
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(sum[c] / n / 65535.0, expected[c], 0.02) << c;
}

TEST(ExamplePictures, UnknownNumbersAndSizes) {
    EXPECT_TRUE(MakeExamplePicture(0, 10, 10).isNull());
    EXPECT_TRUE(MakeExamplePicture(4, 10, 10).isNull());
    EXPECT_TRUE(MakeExamplePicture(1, 0, 10).isNull());
    QTemporaryDir tmp;
    const QString path = tmp.filePath("x/3.png");
    ASSERT_TRUE(Project::WriteExamplePicture(3, path, 64, 48));
    const QImage read(path);
    EXPECT_EQ(read.size(), QSize(64, 48));
    EXPECT_EQ(read.depth(), 64);  // 16 bits a channel
    EXPECT_FALSE(Project::WriteExamplePicture(3, tmp.filePath("x/3.png/inside.png"), 64, 48));
}
