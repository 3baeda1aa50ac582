// A pipeline for the preview tests: a few tiny pictures, developed by adding 1000 to red
// (kept at 65535). The worker can be held until the test lets it go.
#pragma once

#include <QSemaphore>
#include <atomic>
#include <vector>

#include "raw/module/RawModuleLabel.h"

struct SFakePicture {
    std::vector<uint16_t> pixels;
    int width = 0, height = 0;
    SRawModuleExposureInfo info;
};

class CFakePipeline : public IRawModulePipeline {
public:
    // A width x height picture of one colour.
    SFakePicture& Add(int width, int height, uint16_t r, uint16_t g, uint16_t b, bool master = false) {
        auto& p = m_Pictures.emplace_back(std::make_unique<SFakePicture>());
        p->width = width;
        p->height = height;
        for (int i = 0; i < width * height; ++i) p->pixels.insert(p->pixels.end(), {r, g, b});
        p->info.full = p->info.preview = SRawModuleImageRef{p->pixels.data(), width, height};
        p->info.master = master;
        return *p;
    }
    CExposureSeries* Series() const override { return nullptr; }
    bool HasSeries() const override { return m_bHasSeries; }
    int ExposureCount() const override { return int(m_Pictures.size()); }
    std::optional<SRawModuleExposureInfo> Exposure(int index) const override {
        if (index < 0 || index >= ExposureCount() || !m_Pictures[size_t(index)]) return std::nullopt;
        return m_Pictures[size_t(index)]->info;
    }
    bool Develop(const SRawModuleCalcRequest& r) override {
        if (m_bHold) m_Release.acquire();
        const size_t n = size_t(r.source.width) * size_t(r.source.height) * 3;
        for (size_t i = 0; i < n; ++i) {
            const int v = r.source.pixels[i] + (i % 3 == 0 ? 1000 : 0);
            r.target.pixels[i] = uint16_t(std::min(v, 65535));
        }
        ++m_iDeveloped;
        return true;
    }
    void Release() { m_Release.release(); }

    std::vector<std::unique_ptr<SFakePicture>> m_Pictures;
    bool m_bHasSeries = true;
    bool m_bHold = false;  // set before a start only
    std::atomic<int> m_iDeveloped{0};
    QSemaphore m_Release;
};
