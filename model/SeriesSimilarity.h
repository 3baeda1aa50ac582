// The batch grouping's cheap side of CExposureSeries::CalcSimilarity: the threshold bitmaps made
// ahead (on a load thread) and an upper bound of the similarity that lets the grouping skip the
// full comparison with a series that cannot reach the bar.
#pragma once

class CExposure;
class CExposureSeries;

// Makes and keeps the picture's threshold bitmap (with its block counts) that the similarity and
// the bound compare, so that grouping later only counts bytes. False without a preview or memory.
bool MakeSimilarityBitmap(CExposure* exposure);

// Never below series.CalcSimilarity(candidate): the equal bytes of the kept bitmaps bounded by
// the counts of each level per block of 16 x 16 bytes; 1 when the bitmaps cannot be had.
float SimilarityBound(const CExposureSeries& series, CExposure* candidate);
