// Project files: the writer with a participant writing raw exposure data (three pictures of
// the given megapixels, 6 bytes a pixel), the reader, the undo folder copy beside the kernel's
// copy_file_range, the undo storage's clean-up and an undo point's preview and thumbnail.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "mainwindow/project/ProjectFile.h"
#include "mainwindow/project/ProjectFolders.h"
#include "mainwindow/project/UndoPoints.h"
#include "pipeline/chain/Project.h"

namespace {

// The size is megapixels x 1,000,000 x 6 bytes, e.g. 24 gives 144,000,000. The buffer starts
// uninitialized, and one byte every 4096 is set to its page number so each page is written once
// before timing.
QByteArray Data(int64_t megapixels) {
    QByteArray d(qsizetype(megapixels * 1000000 * 6), Qt::Uninitialized);
    for (qsizetype i = 0; i < d.size(); i += 4096) d[i] = char(i >> 12);
    return d;
}

// True only when the file opens and one write call takes the whole buffer.
bool WriteFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

void BM_WriteProject(benchmark::State& state) {
    const QByteArray data = Data(state.range(0));
    QTemporaryDir dir;
    Project::SWriteRequest r;
    r.projectPath = dir.filePath("Bench.quietraProject");
    r.undoSave = false;
    // The participant records one size key per exposure and writes three data files into the
    // folder it is handed. WriteFile is evaluated before ok, so every file is attempted even after
    // an earlier failure.
    r.saveParticipants = [&](QSettings& s, const QString& folder) {
        bool ok = true;
        for (int i = 0; i < 3; ++i) {
            s.setValue(QString::asprintf("Exposure%04i/Size", i), data.size());
            ok = WriteFile(folder + QString::asprintf("/image%d.dat", i), data) && ok;
        }
        return ok;
    };
    for (auto _ : state)
        if (!Project::WriteProject(r).ok) state.SkipWithError("write failed");
    // Bytes processed count the three data files per iteration, not the keys.
    state.SetBytesProcessed(state.iterations() * 3 * data.size());
}
BENCHMARK(BM_WriteProject)->Arg(2)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same save in its two halves: the part that stays on the GUI thread (the checks, the keys,
// the temporary folder; the participant hands its data files over as work) and the worker's
// part (the data files and the swap).
void BM_WriteProjectHalves(benchmark::State& state) {
    const QByteArray data = Data(state.range(0));
    // The second argument picks the half that is timed: 0 times BeginWrite, 1 times FinishWrite,
    // and the other half runs paused.
    const bool guiPart = state.range(1) == 0;
    QTemporaryDir dir;
    Project::SWriteRequest r;
    r.projectPath = dir.filePath("Bench.quietraProject");
    r.undoSave = false;
    r.saveParticipants = [&](QSettings& s, const QString& folder) {
        for (int i = 0; i < 3; ++i) {
            s.setValue(QString::asprintf("Exposure%04i/Size", i), data.size());
            const QString file = folder + QString::asprintf("/image%d.dat", i);
            // The file path is captured by value because this loop's QString is gone before the
            // work runs; data is captured by reference and lives until the benchmark returns.
            IProject::AddDataWork([&data, file] { return WriteFile(file, data); });
        }
        return true;
    };
    for (auto _ : state) {
        Project::SPendingWrite pending;
        if (!guiPart) state.PauseTiming();
        const bool begun = Project::BeginWrite(r, pending).ok;
        if (!guiPart) state.ResumeTiming();
        else state.PauseTiming();
        const bool finished = begun && Project::FinishWrite(r, pending).ok;
        if (guiPart) state.ResumeTiming();
        // A failed begin also skips FinishWrite, through the begun check.
        if (!finished) state.SkipWithError("write failed");
    }
    state.SetLabel(guiPart ? "GUI thread" : "worker");
}
BENCHMARK(BM_WriteProjectHalves)->Args({24, 0})->Args({24, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadProject(benchmark::State& state) {
    const QByteArray data = Data(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath("Bench.quietraProject");
    Project::SWriteRequest r;
    r.projectPath = path;
    r.undoSave = false;
    r.saveParticipants = [&](QSettings&, const QString& folder) {
        for (int i = 0; i < 3; ++i) WriteFile(folder + QString::asprintf("/image%d.dat", i), data);
        return true;
    };
    // The project is written once before the loop; the result is not checked, and a failed write
    // shows only as zero bytes read.
    Project::WriteProject(r);
    for (auto _ : state) {
        int64_t bytes = 0;
        // The reader callback reads each data file whole; bytes goes to DoNotOptimize so the reads
        // are kept.
        Project::ReadProject(path, [&](QSettings&, const QString& folder) {
            for (int i = 0; i < 3; ++i) {
                QFile f(folder + QString::asprintf("/image%d.dat", i));
                if (f.open(QIODevice::ReadOnly)) bytes += f.readAll().size();
            }
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * 3 * data.size());
}
BENCHMARK(BM_ReadProject)->Arg(2)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

// An undo folder of three data files copied with CopyDir, and the same files copied with
// copy_file_range.
void BM_CopyDir(benchmark::State& state) {
    const QByteArray data = Data(state.range(0));
    QTemporaryDir dir;
    const QString source = dir.filePath("temp0");
    // The source mirrors an undo folder: temp0 holding undo.quietradata with three data files.
    QDir().mkpath(source + "/undo.quietradata");
    for (int i = 0; i < 3; ++i) WriteFile(source + QString::asprintf("/undo.quietradata/image%d.dat", i), data);
    for (auto _ : state) {
        state.PauseTiming();
        // The previous copy is removed untimed, so each CopyDir writes into a fresh target.
        Project::RemoveDir(dir.filePath("copy"));
        state.ResumeTiming();
        if (!Project::CopyDir(source, dir.filePath("copy"), true)) state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(state.iterations() * 3 * data.size());
}
BENCHMARK(BM_CopyDir)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyFileRange(benchmark::State& state) {
    const QByteArray data = Data(state.range(0));
    QTemporaryDir dir;
    for (int i = 0; i < 3; ++i) WriteFile(dir.filePath(QString::asprintf("image%d.dat", i)), data);
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            // Opening and closing each file is inside the timed loop, and O_TRUNC empties the
            // copies from the previous iteration.
            const int in = ::open(QFile::encodeName(dir.filePath(QString::asprintf("image%d.dat", i))).constData(), O_RDONLY);
            const int out = ::open(QFile::encodeName(dir.filePath(QString::asprintf("copy%d.dat", i))).constData(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ssize_t left = data.size();
            while (left > 0) {
                // copy_file_range may copy fewer bytes than asked, so it is called until nothing
                // is left; an error or a zero return ends the file early.
                const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(left), 0);
                if (n <= 0) break;
                left -= n;
            }
            ::close(in);
            ::close(out);
        }
    }
    state.SetBytesProcessed(state.iterations() * 3 * data.size());
}
BENCHMARK(BM_CopyFileRange)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten undo points of 2 MP each removed.
void BM_ClearUndo(benchmark::State& state) {
    // 2 MP gives 12,000,000 bytes per undo point.
    const QByteArray data = Data(2);
    QTemporaryDir dir;
    const QString home = dir.path() + "/";
    for (auto _ : state) {
        state.PauseTiming();
        // ClearUndo removes the points, so all ten are rebuilt untimed before every iteration.
        for (int i = 0; i < 10; ++i) {
            const QString folder = Project::UndoFolderIn(home, i) + "/undo.quietradata";
            QDir().mkpath(folder);
            WriteFile(folder + "/image0.dat", data);
        }
        state.ResumeTiming();
        Project::ClearUndo(home);
    }
}
BENCHMARK(BM_ClearUndo)->Unit(benchmark::kMillisecond)->UseRealTime();

// An undo point's preview, thumbnail and caption from a picture of the given megapixels
// (4:3), for a 1920-pixel screen.
void BM_UndoExtras(benchmark::State& state) {
    // For 4:3, w = sqrt(MP x 1e6 x 4 / 3) and h = w x 3 / 4: 24 gives w = 5656 and h = 4242,
    // 23,992,752 pixels.
    const int w = int(std::sqrt(double(state.range(0)) * 1e6 * 4 / 3)), h = w * 3 / 4;
    // Every sample holds the same value, 20000.
    std::vector<uint16_t> image(size_t(w) * h * 3, 20000);
    QTemporaryDir dir;
    for (auto _ : state)
        benchmark::DoNotOptimize(Project::WriteUndoExtras(dir.path(), image.data(), w, h, 1920,
                                                          0x2E2E2E, "caption"));
}
BENCHMARK(BM_UndoExtras)->Arg(24)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
