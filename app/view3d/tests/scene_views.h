// The movie view of a test's 2D scene with its background object and its object list, installed as the view that
// drives the 3D view while the object lives.
#pragma once

#include "app/view3d/source_views.h"
#include "platform/kesmv/mv_list.h"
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
        mView.SetMvList(&mList);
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
    CMvView& View() { return mView; }
    // The view's list, which owns what is added to it.
    CMvList& List() { return mList; }

private:
    CMvView mView;
    CMvObject mBackground{nullptr, "Hintergrund"};
    CMvList mList{1};
};
} // namespace SceneViewsTest
