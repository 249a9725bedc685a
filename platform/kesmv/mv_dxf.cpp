#include "platform/kesmv/mv_dxf.h"

#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_dc.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

IMPLEMENT_SERIAL(CMvDxf, CMvObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr double kPi = 3.14159265358979323846;
// Arcs are drawn with one segment per 10 degrees at most, and at least 4.
constexpr double kArcStep = kPi / 18.0;

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
    {
        if (!std::isfinite(v) || std::fabs(v) > 1e12)
        {
            return false;
        }
    }
    return true;
}

// Collects the drawable entities of a DXF file into a path.
class PathCollector : public DL_CreationAdapter
{
public:
    explicit PathCollector(CPath& path) : mPath(path) {}

    bool Overflowed() const { return mOverflow; }

    void addLine(const DL_LineData& d) override
    {
        EndPolyline();
        if (Finite({d.x1, d.y1, d.x2, d.y2}) && Room(2))
        {
            mPath.MoveTo(d.x1, d.y1);
            mPath.LineTo(d.x2, d.y2);
        }
    }

    void addArc(const DL_ArcData& d) override
    {
        EndPolyline();
        double a1 = d.angle1 * kPi / 180.0;
        double a2 = d.angle2 * kPi / 180.0;
        if (!Finite({d.cx, d.cy, d.radius, a1, a2}) || d.radius <= 0.0)
        {
            return;
        }
        // Arcs run counter-clockwise from the start to the end angle.
        double sweep = std::fmod(a2 - a1, 2.0 * kPi);
        if (sweep <= 0.0)
        {
            sweep += 2.0 * kPi;
        }
        AddArc(d.cx, d.cy, d.radius, a1, sweep, false);
    }

    void addCircle(const DL_CircleData& d) override
    {
        EndPolyline();
        if (Finite({d.cx, d.cy, d.radius}) && d.radius > 0.0)
        {
            AddArc(d.cx, d.cy, d.radius, 0.0, 2.0 * kPi, true);
        }
    }

    void addPolyline(const DL_PolylineData& d) override
    {
        EndPolyline();
        mInPolyline = true;
        mClosed = (d.flags & 1) != 0;
        mFirstVertex = true;
    }

    void addVertex(const DL_VertexData& d) override
    {
        if (!mInPolyline || !Finite({d.x, d.y, d.bulge}))
        {
            return;
        }
        if (mFirstVertex)
        {
            if (Room(1))
            {
                mPath.MoveTo(d.x, d.y);
                mStart = MvPoint{d.x, d.y};
            }
            mFirstVertex = false;
        }
        else
        {
            AddBulgeSegment(mLast, MvPoint{d.x, d.y}, mBulge);
        }
        mLast = MvPoint{d.x, d.y};
        mBulge = d.bulge;
    }

    void endSequence() override { EndPolyline(); }
    void endEntity() override { EndPolyline(); }

    void Finish() { EndPolyline(); }

private:
    bool Room(int nodes)
    {
        if (mPath.GetNodeCount() + nodes > CMvDxf::kMaxNodes)
        {
            mOverflow = true;
            return false;
        }
        return true;
    }

    void EndPolyline()
    {
        if (!mInPolyline)
        {
            return;
        }
        mInPolyline = false;
        if (mClosed && !mFirstVertex)
        {
            AddBulgeSegment(mLast, mStart, mBulge);
            mPath.CloseFigure();
        }
    }

    void AddArc(double cx, double cy, double r, double start, double sweep, bool closed)
    {
        const int steps = std::max(4, static_cast<int>(std::ceil(sweep / kArcStep)));
        if (!Room(steps + 1))
        {
            return;
        }
        mPath.MoveTo(cx + r * std::cos(start), cy + r * std::sin(start));
        for (int i = 1; i <= steps; ++i)
        {
            const double a = start + sweep * i / steps;
            mPath.LineTo(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        if (closed)
        {
            mPath.CloseFigure();
        }
    }

    // A polyline segment whose bulge is the tangent of a quarter of its arc's angle (0: straight).
    void AddBulgeSegment(MvPoint a, MvPoint b, double bulge)
    {
        const double chord = std::hypot(b.x - a.x, b.y - a.y);
        if (std::fabs(bulge) < 1e-9 || chord <= 0.0)
        {
            if (Room(1))
            {
                mPath.LineTo(b.x, b.y);
            }
            return;
        }
        const double angle = 4.0 * std::atan(bulge);
        const double radius = chord / (2.0 * std::sin(std::fabs(angle) / 2.0));
        // Centre: from the chord's middle, along its normal towards the arc's inner side.
        const double mx = (a.x + b.x) / 2.0;
        const double my = (a.y + b.y) / 2.0;
        const double d = radius * std::cos(std::fabs(angle) / 2.0);
        const double nx = -(b.y - a.y) / chord;
        const double ny = (b.x - a.x) / chord;
        const double side = bulge > 0.0 ? 1.0 : -1.0;
        const double cx = mx + side * nx * d;
        const double cy = my + side * ny * d;
        const double start = std::atan2(a.y - cy, a.x - cx);
        const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(angle) / kArcStep)));
        if (!Room(steps))
        {
            return;
        }
        for (int i = 1; i < steps; ++i)
        {
            const double t = start + angle * i / steps;
            mPath.LineTo(cx + radius * std::cos(t), cy + radius * std::sin(t));
        }
        mPath.LineTo(b.x, b.y);
    }

    CPath& mPath;
    bool mOverflow = false;
    bool mInPolyline = false;
    bool mClosed = false;
    bool mFirstVertex = true;
    MvPoint mStart;
    MvPoint mLast;
    double mBulge = 0.0;
};

// The parser allocates from counts in the file and knows far more entity kinds than are drawn here,
// so it only ever sees a cleaned stream: the entities that are drawn (lines, arcs, circles and the
// two polyline forms with their vertices), their ordinary groups (no extended data), and checked
// vertex counts. Returns false for bytes that are not a text DXF group stream.
bool CleanDxf(std::istream& in, std::string& out)
{
    constexpr size_t kMaxLine = 2048;
    constexpr long kMaxVertices = 65536;
    const std::string_view drawn[] = {"LINE", "ARC", "CIRCLE", "LWPOLYLINE", "POLYLINE", "VERTEX", "SEQEND"};
    out = "0\nSECTION\n2\nENTITIES\n";
    std::string codeLine;
    std::string value;
    bool sawEntities = false;
    bool inEntities = false;
    bool sectionName = false;
    bool keep = false;
    std::string entity;
    auto trim = [](std::string& s)
    {
        while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        {
            s.pop_back();
        }
        size_t first = s.find_first_not_of(" \t");
        s.erase(0, first == std::string::npos ? s.size() : first);
    };
    while (std::getline(in, codeLine))
    {
        if (!std::getline(in, value) || codeLine.size() > kMaxLine || value.size() > kMaxLine)
        {
            return false;
        }
        trim(codeLine);
        trim(value);
        int code = 0;
        const auto [end, ec] = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(), code);
        if (ec != std::errc() || end != codeLine.data() + codeLine.size() || code < 0)
        {
            return false;
        }
        if (sectionName)
        {
            sectionName = false;
            if (code == 2 && value == "ENTITIES")
            {
                inEntities = sawEntities = true;
            }
            continue;
        }
        if (code == 0)
        {
            keep = false;
            if (value == "SECTION")
            {
                sectionName = true;
                inEntities = false;
            }
            else if (value == "ENDSEC")
            {
                inEntities = false;
            }
            else if (value == "EOF")
            {
                break;
            }
            else if (inEntities)
            {
                entity = value;
                for (std::string_view d : drawn)
                {
                    keep = keep || entity == d;
                }
                if (keep)
                {
                    out += "0\n" + entity + "\n";
                }
            }
            continue;
        }
        if (!keep || code >= 1000)
        {
            continue;
        }
        if (entity == "LWPOLYLINE" && code == 90)
        {
            long count = -1;
            const auto [vEnd, vEc] = std::from_chars(value.data(), value.data() + value.size(), count);
            if (vEc != std::errc() || count < 0 || count > kMaxVertices)
            {
                return false;
            }
        }
        out += std::to_string(code) + "\n" + value + "\n";
    }
    out += "0\nENDSEC\n0\nEOF\n";
    return sawEntities;
}

// Clips the segment to the rectangle (Liang-Barsky); false when nothing of it lies inside.
bool Clip(MvPoint& a, MvPoint& b, const MvRect& r)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.bottom, r.top - a.y};
    for (int i = 0; i < 4; ++i)
    {
        if (p[i] == 0.0)
        {
            if (q[i] < 0.0)
            {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
        {
            t0 = std::max(t0, t);
        }
        else
        {
            t1 = std::min(t1, t);
        }
        if (t0 > t1)
        {
            return false;
        }
    }
    const MvPoint a0 = a;
    a = MvPoint{a0.x + t0 * dx, a0.y + t0 * dy};
    b = MvPoint{a0.x + t1 * dx, a0.y + t1 * dy};
    return true;
}
} // namespace

CMvDxf::CMvDxf(CKesData* pData, const char* name, const char* path, int flag1, int flag2, const CMvTransf* pTransf)
    : CMvObject(pData, name), mFlag1(flag1), mFlag2(flag2)
{
    if (pTransf)
    {
        SetTransf(*pTransf);
    }
    if (path && *path)
    {
        Read(path);
    }
}

bool CMvDxf::Read(const char* path)
{
    mFileName = path ? path : "";
    std::ifstream in(mFileName.GetString(), std::ios::binary);
    if (!in)
    {
        mPath.Clear();
        mValid = false;
        return false;
    }
    return ReadStream(in);
}

bool CMvDxf::ReadFromMemory(const char* bytes, size_t size)
{
    std::istringstream in(std::string(bytes, size));
    return ReadStream(in);
}

bool CMvDxf::ReadStream(std::istream& in)
{
    CPath path;
    PathCollector collector(path);
    auto dxf = std::make_unique<DL_Dxf>();
    bool ok = false;
    try
    {
        std::string cleaned;
        if (CleanDxf(in, cleaned))
        {
            std::istringstream stream(cleaned);
            ok = dxf->in(stream, &collector);
        }
    }
    catch (...)
    {
        ok = false;
    }
    collector.Finish();
    if (!ok || collector.Overflowed())
    {
        mPath.Clear();
        mValid = false;
        return false;
    }
    mPath = std::move(path);
    mValid = true;
    Invalidate();
    return true;
}

MvRect CMvDxf::GetMaxRectInRect(const MvRect& rect) const
{
    MvRect out;
    if (rect.IsEmpty())
    {
        return out;
    }
    MvPoint current;
    MvPoint start;
    bool have = false;
    for (const CPath::Node& n : mPath.GetNodes())
    {
        if (!CPath::IsDrawn(n.kind))
        {
            continue;
        }
        const MvPoint p{n.x, n.y};
        if ((n.kind & ~CPath::CLOSEFIGURE) == CPath::MOVETO || !have)
        {
            current = start = p;
            have = true;
            if (rect.Contains(p))
            {
                out.Include(p);
            }
            continue;
        }
        auto addSegment = [&](MvPoint a, MvPoint b)
        {
            if (Clip(a, b, rect))
            {
                out.Include(a);
                out.Include(b);
            }
        };
        addSegment(current, p);
        current = p;
        if (n.kind & CPath::CLOSEFIGURE)
        {
            addSegment(current, start);
            current = start;
        }
    }
    return out;
}

void CMvDxf::Paint(CMvDC& dc) const
{
    CMvPaintAttr attr = GetPaintAttr();
    attr.SetBrushStyle(CMvPaintAttr::BrushNull);
    dc.SetPaint(attr, GetDrawFgColor());
    dc.DrawPath(mPath);
}

void CMvDxf::Serialize(CArchive& ar)
{
    MvArchive::Version(ar, 1);
    CMvObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << mFileName << mValid << static_cast<LONG>(mFlag1) << static_cast<LONG>(mFlag2);
    }
    else
    {
        LONG f1 = 0, f2 = 0;
        ar >> mFileName >> mValid >> f1 >> f2;
        mFlag1 = static_cast<int>(f1);
        mFlag2 = static_cast<int>(f2);
    }
    mPath.Serialize(ar);
}
