// The RAW preview's view of the program's exposure series: its pictures (full size and preview)
// and the series' own development of one buffer, run by the calculation worker.
#pragma once

#include <functional>

#include "raw/module/RawModuleLabel.h"

class CRawModuleSeriesPipeline : public IRawModulePipeline {
public:
    // series: the current series (null: none); asked on the GUI thread only.
    explicit CRawModuleSeriesPipeline(std::function<CExposureSeries*()> series) : m_Series(std::move(series)) {}
    CExposureSeries* Series() const override { return m_Series ? m_Series() : nullptr; }
    bool HasSeries() const override { return Series() != nullptr; }
    int ExposureCount() const override;
    std::optional<SRawModuleExposureInfo> Exposure(int index) const override;
    bool Develop(const SRawModuleCalcRequest& request) override;

private:
    std::function<CExposureSeries*()> m_Series;
};
