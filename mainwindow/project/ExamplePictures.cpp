/*
 * Draws three synthetic scenes pixel by pixel into 16-bit RGBX images and adds seeded, camera-like
 * noise, so the same number and size always give the same bytes. Each pixel centre is mapped to
 * 0..1 coordinates, one scene function gives its colour without noise, and one CRandom stream
 * supplies all the noise before WriteExamplePicture encodes the result as PNG.
 */
#include "mainwindow/project/ExamplePictures.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Project {
namespace {

// xorshift32: a fixed sequence, so every machine makes the same picture.
class CRandom {
public:
    // A zero state would stay zero under the shifts, so seed 0 becomes 1.
    explicit CRandom(uint32_t seed) : m_state(seed ? seed : 1u) {}
    float Uniform() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The top 24 bits divided by 2^24 give a value in [0, 1), and 24 bits fit a float's
        // mantissa exactly.
        return float(m_state >> 8) / 16777216.0f;
    }
    // About normal, mean 0 and deviation 1 (the sum of four uniforms).
    float Normal() { return (Uniform() + Uniform() + Uniform() + Uniform() - 2.0f) * 1.7320508f; }

private:
    uint32_t m_state;
};

struct SColour {
    float r, g, b;  // 0..1, linear enough for a test scene
};

SColour Mix(const SColour& a, const SColour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The scene without noise at (x, y) in 0..1.
SColour Landscape(float x, float y) {
    // y grows downward: t = clamp(1 - 1.6 y) is 1 at the top, where the sky is blue, and 0 from y
    // = 0.625 down, where it is the orange horizon.
    const SColour sky = Mix({0.95f, 0.62f, 0.35f}, {0.20f, 0.32f, 0.62f}, std::clamp(1.0f - y * 1.6f, 0.0f, 1.0f));
    // The vertical distance is stretched by 1.5, so the sun of radius 0.05 around (0.7, 0.42) is a
    // flat ellipse.
    const float sun = std::hypot(x - 0.7f, (y - 0.42f) * 1.5f);
    SColour c = sun < 0.05f ? SColour{1.0f, 0.92f, 0.7f} : sky;
    const float far = 0.55f + 0.05f * std::sin(x * 9.0f) + 0.03f * std::sin(x * 23.0f + 1.0f);
    const float near = 0.7f + 0.06f * std::sin(x * 5.0f + 2.0f);
    // The near hills are painted after the far ridge and cover it; at x = 0 the far ridge starts
    // at about y = 0.575 and the near hills at about 0.755.
    if (y > far) c = Mix({0.30f, 0.36f, 0.45f}, {0.22f, 0.30f, 0.25f}, std::clamp((y - far) * 6.0f, 0.0f, 1.0f));
    if (y > near) c = Mix({0.18f, 0.32f, 0.12f}, {0.08f, 0.14f, 0.06f}, std::clamp((y - near) * 3.0f, 0.0f, 1.0f));
    return c;
}

SColour ColourChart(float x, float y) {
    static const SColour patches[24] = {
        {0.45f, 0.32f, 0.26f}, {0.76f, 0.58f, 0.50f}, {0.36f, 0.48f, 0.61f}, {0.35f, 0.42f, 0.26f},
        {0.51f, 0.50f, 0.69f}, {0.40f, 0.74f, 0.67f}, {0.84f, 0.49f, 0.18f}, {0.29f, 0.36f, 0.65f},
        {0.76f, 0.33f, 0.38f}, {0.36f, 0.24f, 0.42f}, {0.62f, 0.74f, 0.25f}, {0.88f, 0.64f, 0.18f},
        {0.22f, 0.24f, 0.59f}, {0.27f, 0.58f, 0.29f}, {0.69f, 0.19f, 0.22f}, {0.93f, 0.78f, 0.12f},
        {0.73f, 0.33f, 0.58f}, {0.00f, 0.52f, 0.64f}, {0.95f, 0.95f, 0.95f}, {0.78f, 0.78f, 0.78f},
        {0.63f, 0.63f, 0.63f}, {0.48f, 0.48f, 0.48f}, {0.33f, 0.33f, 0.33f}, {0.20f, 0.20f, 0.20f}};
    // Six columns by four rows, and a pixel in the outer 8% of its cell on any side is the dark
    // gap; at x = 0.55, y = 0.3 this gives gx = 3.3 and gy = 1.2, so patch 1 * 6 + 3 = 9.
    const float gx = x * 6.0f, gy = y * 4.0f;
    const float fx = gx - std::floor(gx), fy = gy - std::floor(gy);
    if (fx < 0.08f || fx > 0.92f || fy < 0.08f || fy > 0.92f) return {0.06f, 0.06f, 0.06f};
    const int i = std::clamp(int(gy), 0, 3) * 6 + std::clamp(int(gx), 0, 5);
    return patches[i];
}

SColour Night(float x, float y) {
    SColour c = Mix({0.02f, 0.03f, 0.10f}, {0.10f, 0.07f, 0.14f}, y);
    // Houses: blocks of varying height with lit windows on a fixed grid.
    const int column = int(x * 16.0f);
    // Sixteen house columns with roofs between 0.45 and about 0.68; column 1 gives 7919 % 13 = 2,
    // so its roof lies at about 0.488.
    const float roof = 0.45f + 0.25f * float((column * 7919) % 13) / 13.0f;
    if (y > roof) {
        c = {0.05f, 0.05f, 0.06f};
        const float wx = x * 96.0f - std::floor(x * 96.0f), wy = y * 60.0f - std::floor(y * 60.0f);
        const int cell = int(x * 96.0f) * 131 + int(y * 60.0f) * 71;
        // Windows on a 96 by 60 grid fill the middle 40% of a cell, and about two cells in five
        // are lit.
        if (wx > 0.3f && wx < 0.7f && wy > 0.3f && wy < 0.7f && (cell % 5) < 2) c = {0.95f, 0.78f, 0.40f};
    }
    return c;
}

}  // namespace

QImage MakeExamplePicture(int number, int width, int height) {
    if (number < 1 || number > kExampleCount || width <= 0 || height <= 0) return QImage();
    QImage image(width, height, QImage::Format_RGBX64);
    if (image.isNull()) return image;
    // Each example has its own seed, and every pixel draws four normals in a fixed order
    // (luminance, then r, g, b), so any added draw changes every later pixel.
    CRandom noise(0x51ee7u + uint32_t(number) * 7919u);
    // Noise as a camera makes it: stronger in the shadows for the night, colour noise on top.
    const float luminanceNoise[] = {0.0f, 0.035f, 0.06f, 0.05f};
    const float colourNoise[] = {0.0f, 0.015f, 0.03f, 0.04f};
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgba64*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float fx = (float(x) + 0.5f) / float(width), fy = (float(y) + 0.5f) / float(height);
            const SColour c = number == 1 ? Landscape(fx, fy) : number == 2 ? ColourChart(fx, fy) : Night(fx, fy);
            // In the night scene, dark pixels get up to 1.5 times the luminance noise and bright
            // ones (channel sum 1 or more) get half of it.
            const float shadow = number == 3 ? 1.5f - std::min(1.0f, (c.r + c.g + c.b)) : 1.0f;
            const float l = noise.Normal() * luminanceNoise[number] * shadow;
            const float k = colourNoise[number];
            auto sample = [&](float v) {
                return uint16_t(std::clamp(v, 0.0f, 1.0f) * 65535.0f + 0.5f);
            };
            row[x] = QRgba64::fromRgba64(sample(c.r + l + noise.Normal() * k), sample(c.g + l + noise.Normal() * k),
                                         sample(c.b + l + noise.Normal() * k), 65535);
        }
    }
    return image;
}

bool WriteExamplePicture(int number, const QString& path, int width, int height) {
    const QImage image = MakeExamplePicture(number, width, height);
    if (image.isNull() || !QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    // QSaveFile writes aside and replaces path only on commit, so a failed save leaves no partial
    // PNG.
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

}  // namespace Project
