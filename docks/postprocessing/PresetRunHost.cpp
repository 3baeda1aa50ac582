#include "docks/postprocessing/PresetRunHost.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>

#include "docks/postprocessing/PostProcessingDock.h"
#include "engine/core/EngineState.h"
#include "engine/denoising/NoiseEstimate.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/WorkBuffers.h"

namespace {

// Keeps the run's result noise (written on the worker, read after the wait).
class CNoiseObserver : public IChainRunObserver {
public:
    void SetResultNoise(float value, const QString&, bool) override { noise = value; }
    float noise = std::nanf("");
};

QString NoiseText(float noise) {
    const float shown = std::isfinite(noise) ? std::clamp(noise * 100.0f * 0.666f, 0.0f, 99.9f) : 0.0f;
    return QString::asprintf("%5.2f%%", static_cast<double>(shown));
}

}  // namespace

SPicture48 PictureFromImage(const QImage& source) {
    SPicture48 p;
    if (source.isNull()) return p;
    const QImage image = source.convertToFormat(QImage::Format_RGBX64);
    p.width = image.width();
    p.height = image.height();
    p.pixels.resize(size_t(p.width) * size_t(p.height) * 3);
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const uint16_t*>(image.constScanLine(y));
        uint16_t* out = &p.pixels[size_t(y) * size_t(p.width) * 3];
        for (int x = 0; x < p.width; ++x)
            for (int c = 0; c < 3; ++c) out[3 * x + c] = row[4 * x + c];
    }
    return p;
}

void AddGaussianNoise(SPicture48& picture, double sigma, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    for (uint16_t& v : picture.pixels) v = uint16_t(std::clamp(std::lround(v + noise(random)), 0L, 65535L));
}

CPresetRunHost::CPresetRunHost(std::vector<SIsoPreset> presets)
    : m_presets(std::move(presets)), m_runner(std::make_shared<CCpuKernelRunner>()) {}

CPresetRunHost::~CPresetRunHost() = default;

void CPresetRunHost::SetLuminanceWeights(float r, float g, float b) {
    m_weights[0] = r;
    m_weights[1] = g;
    m_weights[2] = b;
    MP_UI_SetLuminanceWeights(r, g, b);
}

void CPresetRunHost::SetPicture(SPicture48 picture, int boxWidth, int boxHeight, int iso) {
    m_preview = SPicture48();
    m_resultValid = false;
    m_current.clear();
    if (picture.width < 1 || picture.height < 1) return;
    int32_t bw = boxWidth, bh = boxHeight;
    FitIntoBox(bw, bh, picture.width, picture.height);
    float source = 0.0f;
    {
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        if (ScaleToPostProcessingBuffer(picture.pixels.data(), picture.width, picture.height, bw, bh, true) != 0) return;
        int32_t w = 0, h = 0;
        const uint16_t* buffer = GetPostProcessingBuffer(true, &w, &h);
        m_preview.width = w;
        m_preview.height = h;
        m_preview.pixels.assign(buffer, buffer + size_t(w) * size_t(h) * 3);
        ReleasePostProcessingBuffers();
        // The measuring areas of the preview serve the source and every result.
        MP_UI_CalcNoiseGrid(w, h, m_preview.pixels.data());
        source = MP_UI_EstimateDeNoiseAll(w, h, m_preview.pixels.data(), 1);
    }
    m_result = m_preview;
    m_resultNoise = source;
    if (m_pDock) {
        SNoiseFigures f;
        f.source = std::isfinite(source) ? source : std::nanf("");
        f.sourceText = NoiseText(source);
        f.iso = iso;
        m_pDock->ShowNoiseFigures(f);
    }
}

bool CPresetRunHost::Run(const SIsoPreset& preset, const SPicture48& in, SPicture48* out, float* noise,
                         QString* error) {
    if (in.width < 1 || in.height < 1) {
        if (error) *error = QStringLiteral("no picture");
        return false;
    }
    // The settings record is taken here, on the interface thread, before the run starts.
    SChainRunSettings settings = m_pDock ? m_pDock->CaptureRunSettings() : SChainRunSettings();
    settings.dockExists = true;
    settings.hasOptionLuminanceWeights = true;
    settings.optionLumR = m_weights[0];
    settings.optionLumG = m_weights[1];
    settings.optionLumB = m_weights[2];
    CPostProcessing chain = MakeIsoPresetChain(preset, QString());
    IKernelRunner* runner = m_runner.get();
    SChainRunResult result;
    // The interface thread waits for the run (joined, so the run's writes are seen here).
    auto run = [&in, &chain, &settings, runner, out, noise, &result] {
        CNoiseObserver observer;
        SChainRunContext context;
        context.settings = &settings;
        context.runner = runner;
        context.observer = &observer;
        std::lock_guard<std::recursive_mutex> lock(MP_EngineLock());
        if (ScaleToPostProcessingBuffer(in.pixels.data(), in.width, in.height, in.width, in.height, false) != 0) {
            result = SChainRunResult{false, -1, ChainOutOfMemoryMessage(), 0.0};
            return;
        }
        result = chain.Process(in.width, in.height, false, context);
        if (result.ok) {
            int32_t w = 0, h = 0;
            const uint16_t* buffer = GetPostProcessingBuffer(false, &w, &h);
            out->width = w;
            out->height = h;
            out->pixels.assign(buffer, buffer + size_t(w) * size_t(h) * 3);
            *noise = observer.noise;
        }
    };
    try {
        std::thread worker(run);
        worker.join();
    } catch (const std::system_error&) {
        run();  // no thread to be had: the run goes on this thread
    }
    if (!result.ok && error) *error = result.message;
    return result.ok;
}

bool CPresetRunHost::SelectPresetByTitle(const QString& title, int category) {
    const SIsoPreset* preset = m_presets.Find(title, CategoryText(2), CategoryText(3));
    if (!preset) return false;
    // The figure must belong to the preset just selected: run unless it already does.
    if (title == m_current && m_resultValid) return true;
    if (title != m_current) {
        m_current = title;
        m_chain = MakeIsoPresetChain(*preset, title);
        if (m_pDock) m_pDock->SetPostProcessing(&m_chain);
    }
    SPicture48 out;
    float noise = std::nanf("");
    m_resultValid = Run(*preset, m_preview, &out, &noise, nullptr);
    ++m_runs;
    if (m_resultValid) {
        m_result = std::move(out);
        m_resultNoise = noise;
        if (m_pDock) m_pDock->SetResultNoise(noise, NoiseText(noise), true);
    }
    return true;
}

void CPresetRunHost::UpdateCurrentPostProcessing() {
    // A control changed the settings: the shown result is out of date; run the current preset.
    m_resultValid = false;
    if (!m_current.isEmpty()) SelectPresetByTitle(m_current, 0);
}

bool CPresetRunHost::RunCurrent(const SPicture48& in, SPicture48* out, QString* error) {
    const SIsoPreset* preset = m_presets.Find(m_current, CategoryText(2), CategoryText(3));
    if (!preset) {
        if (error) *error = QStringLiteral("no preset selected");
        return false;
    }
    float noise = 0.0f;
    return Run(*preset, in, out, &noise, error);
}
