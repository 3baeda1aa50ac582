// A geometry picker over 256 plain floats that counts its calls, for the painter's tests and demo.
#pragma once

#include <algorithm>

#include "views/GeometryModel.h"

class CGeometryTestPicker : public IGeometryPicker {
public:
    float values[kGeometryFloats] = {};
    int resets = 0, emitted = 0, setCalls = 0;
    void GetGeometrySet(int slot, float v[8]) const override {
        for (int k = 0; k < 8; ++k) v[k] = values[8 * slot + k];
    }
    void SetGeometrySet(int slot, const float v[8]) override {
        ++setCalls;
        for (int k = 0; k < 8; ++k) values[8 * slot + k] = v[k];
    }
    void SetPointsFromValues() override {
        ++resets;
        std::fill(values, values + kGeometryFloats, 0.0f);
    }
    void EmitValueUpdated() override { ++emitted; }
};
