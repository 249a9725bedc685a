#include "app/photogrammetry/agi_point_alignment.h"

#include "app/photogrammetry/three_point_solver.h"
#include "engine/base/matrix.h"
#include "platform/plog/log.h"

#include <cmath>
#include <cstdio>

namespace
{
double Distance(const AgiPoint& a, const AgiPoint& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

std::string Percent(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.1f", value);
    return text;
}
} // namespace

void CAgiPointAlignment::OtherPoints(int r, int& first, int& second)
{
    static constexpr int kOthers[3][2] = {{1, 2}, {0, 2}, {1, 0}};
    first = kOthers[r][0];
    second = kOthers[r][1];
}

void CAgiPointAlignment::SetMeasuringPoint(int i, const AgiPoint& point, bool unchanged)
{
    mPoints[i] = point;
    if (!unchanged)
    {
        mPointSet[i] = 1;
        for (std::string& text : mErrorText)
        {
            text = "-";
        }
    }
    CheckSelection();
}

void CAgiPointAlignment::CheckSelection()
{
    bool valid = false;
    if (mPointSet[0] != 0 && mPointSet[1] != 0 && mPointSet[2] != 0)
    {
        const double a = Distance(mPoints[2], mPoints[1]);
        const double b = Distance(mPoints[0], mPoints[2]);
        const double c = Distance(mPoints[1], mPoints[0]);
        const double s = (a + b + c) / 2;
        const double radicand = s * (s - a) * (s - b) * (s - c);
        valid = radicand >= 0 && std::sqrt(radicand) > kMinimumArea;
    }
    mSelectionValid = valid;
}

void CAgiPointAlignment::Calculate3PointTransform(const ThreePointSolver* solver)
{
    if (solver == nullptr)
    {
        return;
    }
    PLOG_VERBOSE_("CAgiImportDlg::Calculate3PointTransform")
        << "Calculating optimum 3D angles and scaling to fit user-set points in mod";
    double factor = 1;
    for (std::string& text : mErrorText)
    {
        text = "-";
    }
    int reference = -1;
    for (int i = 0; i < 3 && reference < 0; ++i)
    {
        reference = mReference[i] != 0 ? i : -1;
    }
    if (reference >= 0)
    {
        int p = 0, q = 0;
        OtherPoints(reference, p, q);
        const double rp = Distance(mPoints[p], mPoints[reference]);
        const double rq = Distance(mPoints[q], mPoints[reference]);
        const double dp = mDistance[p];
        const double dq = mDistance[q];
        bool scaled = false;
        if (dp > dq && dp > 0 && rp > 0)
        {
            factor = 100 * dp / rp;
            scaled = true;
        }
        else if (dq > dp && dq > 0 && rq > 0)
        {
            factor = 100 * dq / rq;
            scaled = true;
        }
        if (scaled)
        {
            mErrorText[p] = Percent(std::fabs(rp * factor / dp - 100));
            mErrorText[q] = Percent(std::fabs(rq * factor / dq - 100));
        }
    }
    if (!solver->ArePointsSolved())
    {
        PLOG_WARNING_("CAgiImportDlg::Calculate3PointTransform")
            << "User-set points ABC on mesh are not valid! Returning without scaling adjustments.";
        return;
    }
    using Vector = ThreePointSolver::Vector;
    const Vector p0 = solver->GetSolvedPoint(0);
    Vector along = solver->GetSolvedPoint(1) - p0;
    along.Normalize();
    Vector across = solver->GetSolvedPoint(2) - p0;
    across.Normalize();
    Vector normal = along.Cross(across);
    normal.Normalize();
    if (normal.y > 0)
    {
        normal = -normal;
    }
    Vector w = normal.Cross(along);
    w.Normalize();
    // Rows: along, the upward normal, and the third direction; the plane of the three points becomes level.
    Vesk::Math::Matrix<Vesk::Float> m(Vesk::Math::Matrix<Vesk::Float>::kZero);
    const Vector rows[3] = {along, -normal, w};
    for (int r = 0; r < 3; ++r)
    {
        m.Set(static_cast<Vesk::UInt32>(r), 0, rows[r].x);
        m.Set(static_cast<Vesk::UInt32>(r), 1, rows[r].y);
        m.Set(static_cast<Vesk::UInt32>(r), 2, rows[r].z);
    }
    m.Set(3, 3, 1);
    const Vector angles = m.GetEulerAngles() * 57.29578f;
    mRotate[0] = angles.x;
    mRotate[1] = -angles.z;
    mRotate[2] = angles.y;
    NormalizeRotation();
    mLandscapeScale *= factor;
}

void CAgiPointAlignment::NormalizeRotation()
{
    for (double& angle : mRotate)
    {
        if (angle > 180)
        {
            angle -= 360;
        }
        else if (angle < -180)
        {
            angle += 360;
        }
    }
}
