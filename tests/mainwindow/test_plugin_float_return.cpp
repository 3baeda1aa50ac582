// The float form of the filter plug-in's hand-over on the program's side: the exchange picture
// the plug-in writes ("PF", little-endian floats, top row first) read as every picture is read,
// then written back as the result. An unchanged picture must reach the host unchanged: same
// values, upright.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/EngineState.h"
#include "mainwindow/StartArgumentsPart.h"
#include "model/FreeImageIO.h"
#include "model/ImageImport.h"

namespace {

constexpr int kWidth = 3, kHeight = 2;

// Top row first. The picture holds 0 and 1, so the load's range stretch leaves it as it is.
const float kPicture[kHeight][kWidth][3] = {
    {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {0.25f, 0.5f, 0.75f}},
    {{0.1f, 0.2f, 0.3f}, {0.9f, 0.05f, 0.6f}, {0.5f, 0.5f, 0.5f}}};

QByteArray ExchangePicture() {
    QByteArray bytes = QByteArray("PF\n") + QByteArray::number(kWidth) + "\n" + QByteArray::number(kHeight) + "\n-1\n";
    bytes.append(reinterpret_cast<const char*>(kPicture), sizeof kPicture);  // little-endian machine
    return bytes;
}

std::vector<float> ReadFloats(const QString& path, const QByteArray& header) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith(header) || bytes.size() != header.size() + qsizetype(sizeof kPicture)) return {};
    std::vector<float> values(kWidth * kHeight * 3);
    std::memcpy(values.data(), bytes.constData() + header.size(), sizeof kPicture);
    return values;
}

}  // namespace

TEST(PluginFloatReturn, UnchangedPictureGoesBackWithItsValuesUpright) {
    ASSERT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    QTemporaryDir dir;
    const QString input = dir.path() + "/Quietra.pfm";
    {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(ExchangePicture()), ExchangePicture().size());
    }
    FIBITMAP* bitmap = LoadImageToFiBitmap(input, nullptr);
    ASSERT_NE(bitmap, nullptr);
    std::vector<uint16_t> rgb48(size_t(kWidth) * kHeight * 3);
    const int status = ConvertFiBitmapToRGB48(bitmap, rgb48.data(), true);
    FreeImage_Unload(bitmap);
    ASSERT_EQ(status, MP_IMPORT_OK);
    // The load raises the floats to 1 / 2.2 and truncates: 0.25 -> 0.53252 x 65535 = 34898.7
    // -> 34898 in the top row's third pixel; 1.0 -> 65535 in its second.
    EXPECT_EQ(rgb48[2 * 3 + 0], 34898);
    EXPECT_EQ(rgb48[1 * 3 + 1], 65535);
    EXPECT_EQ(rgb48[0], 0);

    const QString output = dir.path() + "/Quietra_Processed.pfm";
    QString error;
    ASSERT_TRUE(CStartArgumentsPart::WriteExchangeImage(output, rgb48.data(), kWidth, kHeight, &error)) << error.toStdString();
    const std::vector<float> back = ReadFloats(output, "PF\n3\n2\n-1\n");
    ASSERT_EQ(back.size(), size_t(kWidth * kHeight * 3));
    // One 16-bit step after the 1 / 2.2 load is at most 2.2 x 1.53e-5 = 3.4e-5 of the value
    // range; the tolerance 1e-4 allows that and float rounding. Writing v / 65535 without the
    // gamma gave 0.53 for 0.25: the host's picture came back brighter.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(back[size_t((y * kWidth + x) * 3 + c)], kPicture[y][x][c], 1e-4f)
                    << "row " << y << " column " << x << " channel " << c;
}
