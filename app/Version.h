// The program's version and its single-instance key.
#pragma once

namespace Quietra {
constexpr int kVersionMajor = 3;
constexpr int kVersionMinor = 32;
constexpr int kVersionBuild = 3498;
constexpr int kFamilyVersion = 5;
constexpr int kFamilyGeneration = 3;
constexpr const char* kVersionText = "3.32.3498";
constexpr const char* kVersionTag = "V3.32.03498";
// "QUIETRA_%1_%2_EEA559B7" with both numbers 3.
constexpr const char* kInstanceKeyPattern = "QUIETRA_%1_%2_EEA559B7";
constexpr const char* kProductFolder = "Quietra";
}  // namespace Quietra
