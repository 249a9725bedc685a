// The import dialog's side of the three-point alignment of a terrain mesh: the measuring points A, B and C picked
// on the mesh (document coordinates), the reference point, the typed real distances and elevation angles, and the
// alignment itself, which turns the viewer's last solve into the model rotation and multiplies the landscape scale
// so that the longer measured distance matches the typed one. The import dialog owns one; its controls show these
// values.
#pragma once

#include <string>

class ThreePointSolver;

struct AgiPoint
{
    double x = 0;
    double y = 0;
    double z = 0;
};

class CAgiPointAlignment
{
public:
    static constexpr double kMinimumArea = 50; // of the triangle A, B, C for a valid selection

    AgiPoint mPoints[3];
    int mPointSet[3] = {0, 0, 0};
    // The check states of the reference radio buttons A, B, C.
    int mReference[3] = {0, 0, 0};
    double mDistance[3] = {0, 0, 0}; // metres
    double mAngle[3] = {0, 0, 0};    // degrees
    std::string mErrorText[3] = {"-", "-", "-"};
    bool mSelectionValid = false;
    double mRotate[3] = {0, 0, 0}; // X, Y, Z, degrees
    double mLandscapeScale = 100;  // percent

    // Stores a point; one just picked (unchanged false) counts as set and clears the errors shown.
    void SetMeasuringPoint(int i, const AgiPoint& point, bool unchanged);
    // Valid when all three points are set and their triangle's area exceeds kMinimumArea.
    void CheckSelection();
    // The alignment ("Ausrichten"); without the viewer's solver nothing happens.
    void Calculate3PointTransform(const ThreePointSolver* solver);
    // Brings each rotation into -180..180 (one turn at most).
    void NormalizeRotation();

    // The two other points of reference r, in the order the alignment uses them.
    static void OtherPoints(int r, int& first, int& second);
};
