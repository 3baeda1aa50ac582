// The print layout (worked by hand) and a page printed offscreen into a PDF file.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "mainwindow/export/PrintPage.h"
#include "output/OutputTestSupport.h"

TEST(PrintLayout, OrientationByTheLongerSide) {
    EXPECT_TRUE(Export::PrintsLandscape(6000, 4000));
    EXPECT_FALSE(Export::PrintsLandscape(4000, 6000));
    EXPECT_FALSE(Export::PrintsLandscape(3000, 3000));
}

TEST(PrintLayout, FittedThenNinetyPercentCentred) {
    struct Case {
        int w, h;
        QRectF area;
        QRectF expected;
    };
    const Case cases[] = {
        // 21 x 16 units, 3000 x 2000: fitted 21 x 14, 90 % is 18.9 x 12.6, centred.
        {3000, 2000, QRectF(0, 0, 21, 16), QRectF(1.05, 1.7, 18.9, 12.6)},
        // Portrait picture on a wide area with an offset: fitted 200 x 300 (height bound), 180 x 270.
        {4000, 6000, QRectF(10, 20, 400, 300), QRectF(120, 35, 180, 270)},
        // A4 landscape at 1200 dpi (13200 x 9600 printable), 6000 x 4000: fitted 13200 x 8800.
        {6000, 4000, QRectF(0, 0, 13200, 9600), QRectF(660, 840, 11880, 7920)},
    };
    for (const Case& c : cases) {
        const QRectF r = Export::PrintTarget(c.w, c.h, c.area);
        EXPECT_NEAR(r.left(), c.expected.left(), 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(r.top(), c.expected.top(), 1e-9);
        EXPECT_NEAR(r.width(), c.expected.width(), 1e-9);
        EXPECT_NEAR(r.height(), c.expected.height(), 1e-9);
        // Centred: the margins on both sides are equal.
        EXPECT_NEAR(r.left() - c.area.left(), c.area.right() - r.right(), 1e-9);
        EXPECT_NEAR(r.top() - c.area.top(), c.area.bottom() - r.bottom(), 1e-9);
    }
    EXPECT_TRUE(Export::PrintTarget(0, 10, QRectF(0, 0, 10, 10)).isEmpty());
    EXPECT_TRUE(Export::PrintTarget(10, 10, QRectF(0, 0, 0, 10)).isEmpty());
}

TEST(PrintLayout, OffscreenPageIntoAPdfFile) {
    EnsureTestApp();
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/page.pdf";
    const int w = 97, h = 61;
    std::vector<uint16_t> picture(size_t(w) * h * 3, 0);
    for (size_t i = 0; i < picture.size(); i += 3) picture[i] = 65535;  // red
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(Export::PrintsLandscape(w, h) ? QPageLayout::Landscape : QPageLayout::Portrait);
    std::vector<float> marks;
    EXPECT_EQ(Export::PrintPicture(printer, picture.data(), w, h, [&](float p) { marks.push_back(p); }),
              Export::EPrintStatus::Ok);
    EXPECT_EQ(marks, std::vector<float>({0.0f, 0.05f, 0.15f, 0.95f, 1.0f}));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // One landscape page: the media box is wider than high.
    const QRegularExpressionMatch box =
        QRegularExpression(R"(/MediaBox \[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])").match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
    EXPECT_EQ(Export::PrintPicture(printer, nullptr, w, h), Export::EPrintStatus::NoPicture);
}
