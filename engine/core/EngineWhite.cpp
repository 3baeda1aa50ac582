#include "EngineState.h"
#include "engine/imaging/ImageStatistics.h"

// White value of an exposure: a negative temperature measures the picture (channel means on
// the 4-pixel grid, each squared); any other temperature is converted from kelvin.
void MP_GetWhiteValue(float temperature, int32_t width, int32_t height, const uint16_t* image,
                      float* r, float* g, float* b) {
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    if (temperature < 0.0f) {
        // The sampled means only read the image.
        uint16_t* const pixels = const_cast<uint16_t*>(image);
        MP_GetChannelAveragesSampled(static_cast<float>(width), static_cast<float>(height),
                                     &pixels, &wr, &wg, &wb);
        wr *= wr;
        wg *= wg;
        wb *= wb;
    } else {
        MP_ColorTemperatureToRGB(temperature, &wr, &wg, &wb);
    }
    if (r) *r = wr;
    if (g) *g = wg;
    if (b) *b = wb;
}
