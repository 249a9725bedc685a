// The engine's touchable handler for the tests of nodes with touch areas, recording what the input passes add: each
// touch area, and the screen area it was added in.
#pragma once

#include "engine/input/touchable_handler.h"

#include <vector>

namespace Vesk::Graph::Testing
{
class AddingTouchableHandler final : public Input::ITouchableHandler
{
public:
    Input::IScreenArea* CreateScreenArea() override { return mHandler.CreateScreenArea(); }
    Bool DestroyScreenArea(Input::IScreenArea*& area) override { return mHandler.DestroyScreenArea(area); }
    Input::ITouchArea* CreateTouchArea(IEnums::TouchAreaShape shape) override
    {
        return mHandler.CreateTouchArea(shape);
    }
    Bool DestroyTouchArea(Input::ITouchArea*& area) override { return mHandler.DestroyTouchArea(area); }
    Bool AddTouchArea(Input::ITouchArea* area, Input::IScreenArea* nested) override
    {
        mAdded.push_back(area);
        mNested.push_back(nested);
        return true;
    }

    Input::TouchableHandler mHandler;
    std::vector<Input::ITouchArea*> mAdded;
    std::vector<const Input::IScreenArea*> mNested;
};
} // namespace Vesk::Graph::Testing
