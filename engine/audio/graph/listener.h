// Vesk::Graph::Listener: the node that owns one audio listener of the audio renderer, ties it to the audio view of a
// view node, and sends it its volume, maximum distance, distance model and world transform. During the input and
// output passes of its children it occupies its listener slot (only slot 0 exists; a negative slot occupies none),
// so the sound nodes below it are heard by it.
#pragma once

#include "engine/base/interface_access.h"
#include "engine/base/matrix.h"
#include "engine/graph/i_listener.h"
#include "engine/graph/i_subject.h"
#include "engine/graph/i_view.h"
#include "engine/graph/node.h"
#include "engine/graph/node_target.h"
#include "engine/graph/world_transform_record.h"

namespace Vesk::Audio
{
class IObject;
class IView;
} // namespace Vesk::Audio

namespace Vesk::Graph
{
class Listener : public Node, public ISubject, public IListener
{
public:
    static constexpr SInt32 kMaxSlot = 0;

    explicit Listener(const IFactory* factory);

    static const ClassInfo& GetStaticClassInfo();
    static INode* Create(const IFactory* factory);

    const ClassInfo& GetClassInfo() const override;
    void ResetToDefaults() override;
    VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);

    // The world transform record and its orthogonal inverse; sent to the audio listener at the next finish-output
    // pass.
    Bool SetTransform(const Math::Matrix<Float>& transform) override;
    const Math::Matrix<Float>& GetTransform() const override { return mWorld.Get(); }
    const Math::Matrix<Float>& GetInverseTransform() const { return mInverseTransform; }

    // False for a slot above 0.
    Bool SetSlot(SInt32 slot) override;
    SInt32 GetSlot() const override { return mSlot; }
    VESK_INTERFACE_ACCESS_IS_THIS(ISubject, Subject);
    IGenericNodeTarget<IView>* GetViewNodeTarget() override { return &mView; }
    const IGenericNodeTarget<IView>* GetViewNodeTarget() const override { return &mView; }
    Bool SetVolume(Float volume) override;
    Float GetVolume() const override { return mVolume; }
    Bool SetMaxDistance(Float distance) override;
    Float GetMaxDistance() const override { return mMaxDistance; }
    Bool SetDistanceModel(IEnums::DistanceModel model) override;
    IEnums::DistanceModel GetDistanceModel() const override { return mDistanceModel; }
    UInt32 GetNumberOfListenerObjects() const override { return 1; }
    Audio::IListener* GetListenerObject(UInt32) const override { return mAudioListener; }

    Bool FinishInput(IFinishInputTracker*) override { return true; }
    Bool FinishOutput(IFinishOutputTracker* tracker) override;

protected:
    UInt32 GetInputControllerMask() const override { return Node::GetInputControllerMask() | 0x1; }
    UInt32 GetOutputControllerMask() const override { return Node::GetOutputControllerMask() | 0x1; }
    Bool DeserializeBaseAttribute(IDeserializeAttributeTracker* tracker) override;
    Bool InitSelf(IInitTracker* tracker) override;
    Bool DeInitSelf(IDeInitTracker* tracker) override;
    Bool ProcessInputSelf(IProcessInputTracker* tracker) override;
    Bool ProcessInputChildren(IProcessInputTracker* tracker) override;
    Bool ProcessOutputSelf(IProcessOutputTracker* tracker) override;
    Bool ProcessOutputChildren(IProcessOutputTracker* tracker) override;

private:
    void SetDefaults();
    Audio::IView* GetCurrentAudioView() const;

    NodeTarget<IView, 1> mView;
    Float mVolume = 1.0f;
    Float mMaxDistance = 1.0e37f;
    IEnums::DistanceModel mDistanceModel = IEnums::DistanceModel::INVERSE_CLAMPED;
    SInt32 mSlot = 0;
    WorldTransformRecord mWorld;
    Math::Matrix<Float> mInverseTransform;
    Audio::IObject* mAudioObject = nullptr;
    Audio::IListener* mAudioListener = nullptr;
    Audio::IView* mAudioView = nullptr;
    IListener* mSavedListener = nullptr;
};
} // namespace Vesk::Graph
