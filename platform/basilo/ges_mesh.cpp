#include "platform/basilo/ges_mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

double CGesMesh::Calc_z(double x, double y, int, int) const
{
    for (const Triangle& t : mTriangles)
    {
        const double x1 = t[1][0] - t[0][0], y1 = t[1][1] - t[0][1];
        const double x2 = t[2][0] - t[0][0], y2 = t[2][1] - t[0][1];
        const double det = x1 * y2 - x2 * y1;
        if (std::fabs(det) < 1e-12)
        {
            continue;
        }
        // Barycentric coordinates of the point in the triangle's plan.
        const double px = x - t[0][0], py = y - t[0][1];
        const double u = (px * y2 - x2 * py) / det;
        const double v = (x1 * py - px * y1) / det;
        constexpr double kEdge = -1e-9;
        if (u >= kEdge && v >= kEdge && u + v <= 1.0 - kEdge)
        {
            return t[0][2] + u * (t[1][2] - t[0][2]) + v * (t[2][2] - t[0][2]);
        }
    }
    return 0.0;
}

void CGesMesh::SetSubMesh(int objId, std::vector<PlanPoint> outline, double friction)
{
    for (SubMesh& s : mSubMeshes)
    {
        if (s.mObjId == objId)
        {
            s.mOutline = std::move(outline);
            s.mFriction = friction;
            return;
        }
    }
    mSubMeshes.push_back(SubMesh{objId, std::move(outline), friction});
}

void CGesMesh::KeepSubMeshes(const std::vector<int>& objIds)
{
    std::erase_if(mSubMeshes,
                  [&](const SubMesh& s) { return std::find(objIds.begin(), objIds.end(), s.mObjId) == objIds.end(); });
}

const CGesMesh::SubMesh* CGesMesh::FindSubMesh(int objId) const
{
    for (const SubMesh& s : mSubMeshes)
    {
        if (s.mObjId == objId)
        {
            return &s;
        }
    }
    return nullptr;
}

void CGesMesh::CalcBounds()
{
    Bounds b;
    auto take = [&b](double x, double y)
    {
        if (!b.mValid)
        {
            b = Bounds{true, x, y, x, y};
            return;
        }
        b.mMinX = std::min(b.mMinX, x);
        b.mMinY = std::min(b.mMinY, y);
        b.mMaxX = std::max(b.mMaxX, x);
        b.mMaxY = std::max(b.mMaxY, y);
    };
    for (const Triangle& t : mTriangles)
    {
        for (const Point& p : t)
        {
            take(p[0], p[1]);
        }
    }
    for (const SubMesh& s : mSubMeshes)
    {
        for (const PlanPoint& p : s.mOutline)
        {
            take(p[0], p[1]);
        }
    }
    mBounds = b;
}

double CGesMesh::GetFriction(double x, double y) const
{
    for (const SubMesh& s : mSubMeshes)
    {
        bool inside = false;
        const size_t n = s.mOutline.size();
        for (size_t i = 0, j = n - 1; n >= 3 && i < n; j = i++)
        {
            const PlanPoint& a = s.mOutline[i];
            const PlanPoint& c = s.mOutline[j];
            if ((a[1] > y) != (c[1] > y) && x < (c[0] - a[0]) * (y - a[1]) / (c[1] - a[1]) + a[0])
            {
                inside = !inside;
            }
        }
        if (inside)
        {
            return s.mFriction;
        }
    }
    return -1.0;
}
