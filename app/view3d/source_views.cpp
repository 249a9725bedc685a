#include "app/view3d/source_views.h"

namespace
{
class NoSourceViews final : public ISourceViews
{
public:
    CMvView* GetActiveMovieView() override { return nullptr; }
    CMvView* GetActiveKolliView() override { return nullptr; }
    void SetMovieTime(CMvView*, double, int) override {}
    void ResetSimulation(CMvView*) override {}
};

NoSourceViews gNone;
ISourceViews* gViews = nullptr;
} // namespace

void SetSourceViews(ISourceViews* views)
{
    gViews = views;
}

ISourceViews& SourceViews()
{
    return gViews != nullptr ? *gViews : gNone;
}

CMvView* FindSourceView(int threeDSource)
{
    switch (threeDSource)
    {
    case kThreeDSourceMovie:
        return SourceViews().GetActiveMovieView();
    case kThreeDSourceKolli:
        return SourceViews().GetActiveKolliView();
    default:
        return nullptr;
    }
}
