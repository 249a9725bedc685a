// The OBJ viewer's solver of the three-point alignment: from three points picked on the mesh, one of them the
// reference, and the elevation angle under which the reference sees each of the other two, it finds where those
// two lie once brought onto the reference's level. The viewer logic owns one, feeds it the picked points and
// angles, and solves on every frame; the import dialog's alignment reads the last solve.
//
// Vectors are the engine's four-float vectors in the mesh's own coordinates (w 0). Single precision, with the
// engine's table sine and cosine, as the rest of the viewer.
#pragma once

#include "engine/base/types.h"
#include "engine/base/vector.h"

class ThreePointSolver
{
public:
    using Vector = Vesk::Math::Vector<Vesk::Float>;

    void SetPickedPoint(int i, const Vector& point);
    const Vector& GetPickedPoint(int i) const { return mPicked[i]; }
    void SetPointAngle(int i, Vesk::Float degrees);

    // The reference r and its two others i and j: solved[0] = P[r]; solved[1] and solved[2] the others, moved
    // onto the reference's level where their angle is not 0. A failing in-plane solve clears the solved flag.
    void SolvePoints(int r, int i, int j);
    void InvalidateSolvedPoints() { mSolved = false; }
    // The position, relative to the reference, of the point at u brought onto the reference's level when it is
    // seen under the angle a and the other point (at v) under b. The zero vector, and the solved flag cleared,
    // when the distances and angles do not fit together.
    Vector SolveInPlanePoint(const Vector& u, const Vector& v, Vesk::Float a, Vesk::Float b);

    bool ArePointsSolved() const { return mSolved; }
    // In role order: 0 the reference, 1 the first other point, 2 the second.
    const Vector& GetSolvedPoint(int k) const { return mRoles[k]; }
    // By point number (A, B, C).
    const Vector& GetSolvedPointByNumber(int i) const { return mByNumber[i]; }

private:
    Vector mPicked[3] = {Vector(Vector::kZero), Vector(Vector::kZero), Vector(Vector::kZero)};
    Vesk::Float mAngle[3] = {0, 0, 0}; // radians
    bool mSolved = false;
    Vector mRoles[3] = {Vector(Vector::kZero), Vector(Vector::kZero), Vector(Vector::kZero)};
    Vector mByNumber[3] = {Vector(Vector::kZero), Vector(Vector::kZero), Vector(Vector::kZero)};
};
