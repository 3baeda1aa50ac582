// The frame stacking wizard: asks its questions through the main window's prompts service,
// collects a plain choices record, runs the StackingJob as a worker job under the progress
// window and writes the result through the program's picture save. The main window hands in
// what it knows as a plain environment record.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "mainwindow/export/ResultWriter.h"
#include "mainwindow/stacking/StackingCalc.h"

class IPrompts;
class IJobRunner;

namespace stacking {

struct SWizardEnvironment {
    QString homePath;            // per-user program folder (ends in "/"): lastsaveformat.ini
    QString singleImageFolder;   // option folders, empty when the option is empty
    QString seriesFolder;
    QString resultFolder;
    QString openFilter;          // the main window's picture filter
    QString saveFilter;          // the main window's save filter (holds the ten format names)
    QString tempFolder;          // system temporary folder + "/VantixStacking/"
    int delayMs = 0;             // show delay of the stacking progress window
    // Alignment values of the RAW import options.
    float searchRadius = 0.5f, precision = 0.5f;
    int interpolation = 2, alignQuality = 1;
    bool cameraDisplayMatch = false;  // "Kameradislay Anpassung"
    // The result writer's settings of the options (compression, quality).
    Export::SWriterOptions writerOptions;
    // The memory and disk figures (tests inject them); unset: the engine's.
    std::optional<SStackingBudget> budget;
};
// The temporary stacking folder under the system's temporary folder.
QString StackingTempFolder();

// The questions, in order; false when the user cancelled or chose no pictures (whatever was
// loaded is freed). Sets the engine's alignment threshold-bitmap size at the motif question.
bool AskStackingQuestions(IPrompts& prompts, const SWizardEnvironment& env, SStackingChoices& choices);

// The chosen output: path (empty when cancelled), the file the result writer is given (".tif"
// under the 32-bit TIFF filter is the ".tif32" file) and the format index 0..9 of the chosen name
// (-1: none of the ten).
struct SStackOutput {
    QString path;
    QString writerPath;
    int format = -1;
};
// Proposes the output name and asks for the file; remembers its folder in lastsaveformat.ini.
SStackOutput ChooseStackOutput(IPrompts& prompts, const SWizardEnvironment& env, const SStackingResult& result,
                               int kind);
// Writes the result through the program's result writer: format and depth by the ending, the
// float result for float formats, the reference picture's metadata. The failure text, empty on
// success.
QString WriteStackOutput(const SStackOutput& out, const SStackingResult& result,
                         const Export::SWriterOptions& options = Export::SWriterOptions());

// The whole wizard: questions, the calculation as a worker job, the save and the completion
// box. `finished` runs at every end (also after a cancel), on the GUI thread.
void RunStackingWizard(IPrompts& prompts, IJobRunner& jobs, const SWizardEnvironment& env,
                       std::function<void()> finished);

// Sets the engine's alignment threshold-bitmap size under the engine lock.
void SetAlignSizeLocked(int size);

}  // namespace stacking
