// Vesk::Util::Message: the base of everything that engine threads hand to each other through a message queue.
// A message has an id, fixed at construction, that the receiving dispatch uses to pick a callback; derived classes
// add their payload. A synchronous sender attaches its reply event and waits until the message is destroyed (or its
// receiver calls Reply), so a receiver releases a waiting sender simply by letting go of the message.
#pragma once

#include "engine/base/event.h"
#include "engine/base/types.h"

namespace Vesk::Util
{
class Message
{
public:
    // The reserved ids keep the names their description gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    // Posted by a message thread to itself to end its loop; matches every request of a queue.
    static constexpr SInt32 QUIT_MESSAGE_ID = -2;
    // The id of the message that MessageDispatch::DispatchTimeout builds.
    static constexpr SInt32 TIMEOUT_MESSAGE_ID = -3;
    // NOLINTEND(readability-identifier-naming)

    explicit Message(SInt32 id) : mId(id) {}
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
    // Signals and detaches an attached reply event.
    virtual ~Message();
    virtual SInt32 GetId() const { return mId; }

    // Attaches the sender's event (not owned); false, changing nothing, when one is attached already.
    Bool SetReplyEvent(System::Event* event);
    // Signals and detaches the reply event now, releasing the sender before the message is destroyed; false when
    // no event is attached.
    Bool Reply();

private:
    friend class MessageQueue;
    using ReleaseFunction = void (*)(System::Event*);

    // Attaches an event that the signaller must also let go of once the signal is complete, because the sender
    // frees it as soon as both are done with it.
    Bool AttachSharedReplyEvent(System::Event* event, ReleaseFunction release);

    SInt32 mId;
    System::Event* mReplyEvent = nullptr;
    ReleaseFunction mReleaseReplyEvent = nullptr;
};
} // namespace Vesk::Util
