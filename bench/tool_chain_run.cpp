// chain_run: runs a preset (an operator chain file) over a picture and writes the result.
//
//   chain_run --preset p.ini [--preview] [--threads=N] [--log] in.png out.png
//
// By default the chain runs as a plain run: each active entry's kernel once, in chain order,
// then the film-type step (no film type without the post-processing dock). --preview runs it
// as the program's preview run does (noise-reduction passes, result noise and the finishing
// steps). The result is written with 16 bits per channel for PNG and TIFF, 8 bits otherwise.
// Every operator step is shown on the terminal as it starts and ends.
//
// The result file is never the input picture: such an output is refused before anything runs.
//
// Exit codes: 0 success; 1 the preset, the picture or the result file failed; 2 bad usage;
// 3 the preset names an operator this build does not have (nothing is written).
#include <QFileInfo>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/EngineStartup.h"
#include "engine/core/EngineState.h"
#include "engine/core/TaskPool.h"
#include "engine/imaging/PictureFile.h"
#include "pipeline/chain/KernelRunner.h"
#include "pipeline/chain/PictureFile.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/chain/WorkBuffers.h"

namespace {

using Clock = std::chrono::steady_clock;

// The CPU runner, telling the terminal what runs.
class TerminalRunner : public IKernelRunner {
public:
    int32_t RunKernel(const char* name, int32_t width, int32_t height, uint16_t* src,
                      uint16_t* dst, int32_t srcBpp, int32_t dstBpp, MP_Params* params,
                      int32_t stepId, float start, float span, bool upload,
                      bool download) override {
        ++m_step;
        std::printf("[%d] %s ...\n", m_step, name);
        std::fflush(stdout);
        const auto t0 = Clock::now();
        const int32_t rc = m_cpu.RunKernel(name, width, height, src, dst, srcBpp, dstBpp, params,
                                           stepId, start, span, upload, download);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        std::printf("[%d] %s %s in %.3f s\n", m_step, name, rc == 0 ? "done" : "FAILED", s);
        std::fflush(stdout);
        return rc;
    }
    bool IsAvailable(const char* name) const override { return m_cpu.IsAvailable(name); }

private:
    CCpuKernelRunner m_cpu;
    int m_step = 0;
};

// What a preview run reports besides its kernels.
class TerminalObserver : public IChainRunObserver {
public:
    void SetResultNoise(float value, const QString& text, bool) override {
        std::printf("result noise %s (%.4f)\n", text.trimmed().toLocal8Bit().constData(),
                    static_cast<double>(value));
        std::fflush(stdout);
    }
};

int Usage() {
    std::fprintf(stderr,
                 "usage: chain_run --preset p.ini [--preview] [--threads=N] [--log] in out\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QString preset;
    bool preview = false;
    bool log = false;
    int threads = MP_MT_PoolThreadCount();
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--preset") == 0 && i + 1 < argc) {
            preset = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strncmp(a, "--preset=", 9) == 0) {
            preset = QString::fromLocal8Bit(a + 9);
        } else if (std::strcmp(a, "--preview") == 0) {
            preview = true;
        } else if (std::strcmp(a, "--log") == 0) {
            log = true;
        } else if (std::strncmp(a, "--threads=", 10) == 0) {
            char* end = nullptr;
            const long t = std::strtol(a + 10, &end, 10);
            if (!end || *end != '\0' || t < 1 || t > 1024) return Usage();
            threads = static_cast<int>(t);
        } else if (a[0] == '-' && a[1] == '-') {
            return Usage();
        } else {
            files.push_back(a);
        }
    }
    if (preset.isEmpty() || files.size() != 2) return Usage();

    // The output is checked before anything runs: never the input picture itself (also through
    // "./", a symbolic or a hard link), a writable format, a folder that takes files.
    MP_PictureSaveOptions saveOptions;
    saveOptions.sourcePath = files[0];
    const MP_PictureResult target = MP_CheckPictureTarget(files[1], saveOptions);
    if (!target.ok()) {
        std::fprintf(stderr, "chain_run: %s\n", target.message.c_str());
        return 1;
    }

    if (!QFileInfo(preset).isFile()) {
        std::fprintf(stderr, "chain_run: cannot read preset %s\n", preset.toLocal8Bit().constData());
        return 1;
    }
    CPostProcessing chain;
    chain.SetFileName(preset);
    if (!chain.Load()) {
        std::fprintf(stderr, "chain_run: preset %s cannot be used as it is (see above)\n",
                     preset.toLocal8Bit().constData());
        return 1;
    }
    TerminalRunner runner;
    const std::vector<QString> missing = chain.MissingKernels(runner);
    if (!missing.empty()) {
        for (const QString& k : missing)
            std::fprintf(stderr, "chain_run: operator %s is not available in this build\n",
                         k.toLatin1().constData());
        return 3;
    }

    MP_UI_InitEngine("", threads);
    MP_UI_SetLogOutput(log ? 1 : 0);
    std::vector<uint16_t> image;
    int32_t w = 0, h = 0;
    QString why;
    if (!LoadPictureRGB48(QString::fromLocal8Bit(files[0]), image, w, h, &why)) {
        std::fprintf(stderr, "chain_run: cannot read %s: %s\n", files[0], why.toLocal8Bit().constData());
        return 1;
    }
    const bool thumbnail = !preview;  // the plain run is the run without the preview steps
    if (ScaleToPostProcessingBuffer(image.data(), w, h, w, h, thumbnail) != 0) {
        std::fprintf(stderr, "chain_run: %s\n", ChainOutOfMemoryMessage().toLocal8Bit().constData());
        return 1;
    }
    std::printf("chain_run: %s, %d entries, %dx%d, %d threads\n",
                preset.toLocal8Bit().constData(), static_cast<int>(chain.Operators().size()), w, h,
                threads);
    SChainRunSettings settings;
    settings.dockExists = preview;  // the noise label of a preview run
    TerminalObserver observer;
    SChainRunContext context;
    context.settings = &settings;
    context.runner = &runner;
    context.observer = &observer;
    const auto t0 = Clock::now();
    const SChainRunResult result = chain.Process(w, h, thumbnail, context);
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    if (!result.ok) {
        std::fprintf(stderr, "chain_run: the run stopped: %s\n", result.message.toLocal8Bit().constData());
        ReleasePostProcessingBuffers();
        return result.code == -9 ? 3 : 1;
    }
    int32_t bw = 0, bh = 0;
    const uint16_t* out = GetPostProcessingBuffer(thumbnail, &bw, &bh);
    std::vector<uint16_t> result16(out, out + static_cast<size_t>(bw) * bh * 3);
    ReleasePostProcessingBuffers();
    if (!SavePictureRGB48(QString::fromLocal8Bit(files[1]), result16, bw, bh, QString::fromLocal8Bit(files[0]))) {
        std::fprintf(stderr, "chain_run: cannot write %s\n", files[1]);
        return 1;
    }
    std::printf("chain_run: %.3f s, %.2f MP/s\n", s, static_cast<double>(w) * h / 1e6 / s);
    return 0;
}
