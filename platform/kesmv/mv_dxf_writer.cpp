#include "platform/kesmv/mv_dxf_writer.h"

#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/mv_list.h"

#include <dxflib/dl_dxf.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
std::string LayerOf(const CMvObject& obj)
{
    const std::string name = obj.GetName().GetString();
    return name.empty() ? std::string("0") : name;
}

const CPath* PathOf(const CMvObject& obj)
{
    if (const auto* curve = dynamic_cast<const CMvCurve*>(&obj))
    {
        return &curve->GetPath();
    }
    if (const auto* rect = dynamic_cast<const CMvRectangle*>(&obj))
    {
        return &rect->GetPath();
    }
    return nullptr;
}

// One polyline per figure of the path (a move starts a new one).
void WritePath(DL_Dxf& dxf, DL_WriterA& dw, const CPath& path, const CMvTransf& world, const DL_Attributes& attr)
{
    std::vector<std::vector<MvPoint>> figures;
    std::vector<bool> closed;
    for (const CPath::Node& n : path.GetNodes())
    {
        if (!CPath::IsDrawn(n.kind))
        {
            continue;
        }
        if ((n.kind & ~CPath::CLOSEFIGURE) == CPath::MOVETO || figures.empty())
        {
            figures.emplace_back();
            closed.push_back(false);
        }
        figures.back().push_back(world.DirectTransf(MvPoint{n.x, n.y}));
        if (n.kind & CPath::CLOSEFIGURE)
        {
            closed.back() = true;
        }
    }
    for (size_t f = 0; f < figures.size(); ++f)
    {
        if (figures[f].size() < 2)
        {
            continue;
        }
        dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(figures[f].size()), 0, 0, closed[f] ? 1 : 0), attr);
        for (const MvPoint& p : figures[f])
        {
            dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0.0, 0.0));
        }
        dxf.writePolylineEnd(dw);
    }
}
} // namespace

bool MvWriteDxf(const CMvList& list, const char* path)
{
    if (!path || !*path)
    {
        return false;
    }
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(path, DL_Codes::AC1009));
    if (!dw || dw->openFailed())
    {
        return false;
    }
    std::set<std::string> layers{"0"};
    for (int i = 0; i < list.GetCount(); ++i)
    {
        layers.insert(LayerOf(*list.GetAt(i)));
    }
    dxf.writeHeader(*dw);
    dw->sectionEnd();
    dw->sectionTables();
    dxf.writeVPort(*dw);
    dw->tableLinetypes(1);
    dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw->tableEnd();
    dw->tableLayers(static_cast<int>(layers.size()));
    for (const std::string& layer : layers)
    {
        dxf.writeLayer(*dw, DL_LayerData(layer, 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
    }
    dw->tableEnd();
    dw->sectionEnd();
    dw->sectionEntities();
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CMvObject& obj = *list.GetAt(i);
        const DL_Attributes attr(LayerOf(obj), 256, 0, "BYLAYER", 1.0);
        const CMvTransf world = obj.GetWorldTransf();
        if (const auto* label = dynamic_cast<const CMvLabel*>(&obj))
        {
            const MvRect r = world.MapRects(label->GetMaxRect());
            if (!r.IsEmpty() && !label->GetText().IsEmpty())
            {
                const double height = r.Height() > 0.0 ? r.Height() * 0.6 : 1.0;
                dxf.writeText(*dw,
                              DL_TextData(r.left, r.bottom + (r.Height() - height) / 2.0, 0.0, 0.0, 0.0, 0.0, height,
                                          1.0, 0, 0, 0, label->GetText().GetString(), "STANDARD", 0.0),
                              attr);
            }
            continue;
        }
        if (const CPath* p = PathOf(obj))
        {
            WritePath(dxf, *dw, *p, world, attr);
        }
    }
    dw->sectionEnd();
    dw->dxfEOF();
    dw->close();
    return true;
}
