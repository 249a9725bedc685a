// The companion file of a terrain picture's model ("<model>.info.txt"): where the model sits under the picture and
// how large it is. One entry a line: a two-letter key, a separator and a number from the fourth character on.
#pragma once

#include <optional>
#include <string>

struct TerrainImageInfo
{
    // The offset of the model in the picture's plane and the model point that stays put when the model is scaled
    // (x, y in the plane, z the height), as the placement uses them: the file's x values are negated, its y and z
    // swapped.
    double offsetX = 0;
    double offsetY = 0;
    float referenceSize = 50; // the picture width (metres) at which the model has its own size
    double pointX = 0;
    double pointY = 0;
    double pointZ = 0;
    // The model's box (metres), when the file gives it: length, width and height.
    std::optional<double> sizeX;
    std::optional<double> sizeY;
    std::optional<double> sizeZ;
    // Fractions of the picture cut away at the left, top, right and bottom.
    double cropLeft = 0;
    double cropTop = 0;
    double cropRight = 0;
    double cropBottom = 0;
};

// Reads the entries; a number that does not read counts as 0, unknown keys are ignored, a later entry wins.
TerrainImageInfo ParseTerrainImageInfo(const std::string& text);

// The companion file of a model file: its last extension replaced by ".info.txt"; "" when it has none.
std::string TerrainImageInfoPath(const std::string& modelFile);
