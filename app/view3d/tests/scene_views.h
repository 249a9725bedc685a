// The movie view of a test's 2D scene with its background object and its object list, installed as the view that
// drives the 3D view while the object lives.
#pragma once

#include "app/view3d/source_views.h"
#include "platform/kesmv/mv_list.h"
#include "platform/kesmv/mv_object.h"
#include "platform/kesmv/mv_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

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

// `object` shown in 3D at (x, y) below the views' background and kept in `owner`; gives it.
template <class T>
T* Place(SceneViews& views, std::vector<std::unique_ptr<CMvObject>>& owner, std::unique_ptr<T> object, double x,
         double y)
{
    object->SetShowIn3D(true);
    object->SetOrigin(MvPoint{x, y});
    EXPECT_TRUE(object->SetParent(&views.Background()));
    T* placed = object.get();
    owner.push_back(std::move(object));
    return placed;
}
} // namespace SceneViewsTest
