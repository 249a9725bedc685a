// Vesk::Input::GameControllerMapping: turns the raw, unlabelled data of a controller (axes by id, buttons by index,
// point-of-view angles) into the controller's axes and buttons by three tables, and reports to its controller only
// what changed since the raw data before. Setting the tables declares the mapped buttons and controls available.
//
// Lock order: the mapping's mutex, then (in the controller's setters) the controller's.
#pragma once

#include "engine/base/mutex.h"
#include "engine/input/i_game_controller.h"

namespace Vesk::Input
{
class GameControllerMapping final : public IGameControllerMapping
{
public:
    // The owner is not owned; it receives the reports.
    explicit GameControllerMapping(IGameController* owner);

    Bool GetRawData(RawData& raw) const override;
    Bool SetRawData(const RawData& raw) override;
    Bool GetMappings(Mappings& mappings) const override;
    Bool SetMappings(const Mappings& mappings) override;

    // The owner is going away; later raw data is kept but reported to nobody.
    void DetachOwner();

private:
    class Lock;
    void ApplyMappings();
    void ReportAvailability();

    System::Mutex mMutex;
    IGameController* mOwner;
    RawData mRaw;
    RawData mPreviousRaw;
    Bool mHasRawData = false;
    Mappings mMappings;
};
} // namespace Vesk::Input
