#include "engine/base/message.h"

namespace Vesk::Util
{
Message::~Message()
{
    Reply();
}

Bool Message::SetReplyEvent(System::Event* event)
{
    return AttachSharedReplyEvent(event, nullptr);
}

Bool Message::AttachSharedReplyEvent(System::Event* event, ReleaseFunction release)
{
    if (mReplyEvent != nullptr)
    {
        return false;
    }
    mReplyEvent = event;
    mReleaseReplyEvent = release;
    return true;
}

Bool Message::Reply()
{
    System::Event* event = mReplyEvent;
    const ReleaseFunction release = mReleaseReplyEvent;
    mReplyEvent = nullptr;
    mReleaseReplyEvent = nullptr;
    if (event == nullptr)
    {
        return false;
    }
    const Bool signalled = event->Signal();
    if (release != nullptr)
    {
        release(event);
    }
    return signalled;
}
} // namespace Vesk::Util
