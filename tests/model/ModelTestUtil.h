// Fakes and fixtures of the image model tests: a runner that records every operator call, a
// progress sink that records every report, settings records, temporary folders and small
// picture files (a DNG written with libtiff).
#pragma once

#include <FreeImage.h>

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/MP_Params.h"
#include "model/ModelServices.h"

struct RecordedCall {
    std::string kernel;
    int width = 0, height = 0;
    uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    MP_Params params{};
};

class FakeRunner : public IOperatorRunner {
public:
    int32_t Run(const char* kernel, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                MP_Params* params) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        RecordedCall c;
        c.kernel = kernel;
        c.width = width;
        c.height = height;
        c.src = src;
        c.dst = dst;
        if (params) c.params = *params;
        calls.push_back(c);
        return result;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (const auto& c : calls) n.push_back(c.kernel);
        return n;
    }
    std::vector<RecordedCall> calls;
    int32_t result = 0;
    std::mutex m_mutex;
};

struct ProgressEvent {
    std::string kind;  // "step", "text", "progress", "title"
    int step = 0;
    QString text;
    int level = 0;
    float fraction = 0;
};

class FakeProgress : public IModelProgress {
public:
    void AddStep(int stepId, bool) override { Add({"step", stepId, {}, 0, 0}); }
    void SendText(int stepId, const QString& text, int level) override {
        Add({"text", stepId, text, level, 0});
    }
    void SendProgress(int stepId, float fraction) override { Add({"progress", stepId, {}, 0, fraction}); }
    void SetTitle(const QString& text) override { Add({"title", 0, text, 0, 0}); }
    std::vector<QString> Texts() const {
        std::vector<QString> t;
        for (const auto& e : events)
            if (e.kind == "text") t.push_back(e.text);
        return t;
    }
    std::vector<float> Fractions() const {
        std::vector<float> f;
        for (const auto& e : events)
            if (e.kind == "progress") f.push_back(e.fraction);
        return f;
    }
    std::vector<ProgressEvent> events;

private:
    void Add(const ProgressEvent& e) {
        std::lock_guard<std::mutex> lock(m_mutex);
        events.push_back(e);
    }
    std::mutex m_mutex;
};

// Installs the fakes for one test and restores the defaults afterwards.
class ModelFakes {
public:
    ModelFakes() {
        Model::SetRunner(&runner);
        Model::SetProgress(&progress);
        Model::SetSettings(&settings);
    }
    ~ModelFakes() {
        Model::SetRunner(nullptr);
        Model::SetProgress(nullptr);
        Model::SetSettings(nullptr);
    }
    void SetRaw(const SRawImportOptions& o) { settings.SetRawImport(o); }
    void SetOptions(const SModelOptions& o) { settings.SetOptions(o); }
    FakeRunner runner;
    FakeProgress progress;
    CModelSettings settings;
};

// Writes a minimal camera DNG (16-bit RGGB Bayer mosaic of width x height) with libtiff.
// Every site holds `level` in green, level / 2 in red and blue. True on success.
bool WriteTestDng(const std::string& path, int width, int height, uint16_t level);
