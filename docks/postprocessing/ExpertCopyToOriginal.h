// "Copy to original" of the post-processing dock's expert mode, on the series: the full-size
// result baked into every regular exposure (not synthetic, not a dark or flat frame), each
// exposure's preview made again from it, the synthetic exposures made again from the new
// pictures and switched inactive. GUI thread, while no job touches the series.
#pragma once

#include <cstdint>

class CExposureSeries;

namespace CopyToOriginal {
// Answers the number of exposures written, or -1 (nothing written) when the result is empty or
// a regular exposure has another size than the result.
int CopyIntoExposures(CExposureSeries& series, const uint16_t* rgb48, int width, int height);
}  // namespace CopyToOriginal
