// The movie view of a 2D scene with its background object, installed as the view that drives the 3D view while the
// fixture lives.
#pragma once

#include "app/view3d/source_views.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_view.h"

namespace SceneViewsTest
{
class SceneViews : public ISourceViews
{
public:
    SceneViews()
    {
        mView.SetBackgroundObj(&mBackground);
        SetSourceViews(this);
    }
    ~SceneViews() override { SetSourceViews(nullptr); }
    SceneViews(const SceneViews&) = delete;
    SceneViews& operator=(const SceneViews&) = delete;

    CMvView* GetActiveMovieView() override { return &mView; }
    CMvView* GetActiveKolliView() override { return nullptr; }
    void SetMovieTime(CMvView*, double, int) override {}
    void ResetSimulation(CMvView*) override {}
    CMvObject& Background() { return mBackground; }

private:
    CMvView mView;
    CMvObject mBackground{nullptr, "Hintergrund"};
};
} // namespace SceneViewsTest
