// The pictures of the three example projects, made by the program itself: noisy scenes of the
// kind it is for (a landscape at dusk, a colour chart, a town at night), the same bytes on
// every machine. Nothing of them ships as a file; the examples are made at their first use.
#pragma once

#include <QImage>
#include <QString>

namespace Project {

inline constexpr int kExampleCount = 3;

// Example 1..3 as a 16-bit RGB picture of the given size (null for another number or an empty
// size).
QImage MakeExamplePicture(int number, int width, int height);

// Writes example number's picture as a 16-bit PNG; false when it cannot be written.
bool WriteExamplePicture(int number, const QString& path, int width = 1200, int height = 800);

}  // namespace Project
