#include "engine/base/message_dispatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Vesk::AutoPointer;
using Vesk::SInt32;
using Vesk::Util::MakeMessageMethod;
using Vesk::Util::Message;
using Vesk::Util::MessageCallBack;
using Vesk::Util::MessageDispatch;

// Records the ids it receives; counts its own destruction.
class Recorder : public MessageCallBack
{
public:
    Recorder(std::vector<SInt32>* seen, int* destroyed) : mSeen(seen), mDestroyed(destroyed) {}
    ~Recorder() override { ++*mDestroyed; }
    bool Invoke(AutoPointer<Message>& message) override
    {
        mSeen->push_back(message->GetId());
        message.Reset();
        return true;
    }

private:
    std::vector<SInt32>* mSeen;
    int* mDestroyed;
};

struct TextMessage : Message
{
    explicit TextMessage(int value) : Message(8), value(value) {}
    int value;
};

struct Receiver
{
    void OnText(AutoPointer<TextMessage> message) { values.push_back(message->value); }
    std::vector<int> values;
};

class MessageDispatchTest : public ::testing::Test
{
protected:
    AutoPointer<MessageCallBack> MakeRecorder()
    {
        return AutoPointer<MessageCallBack>(new Recorder(&seen, &destroyed));
    }
    std::vector<SInt32> seen;
    int destroyed = 0;
};

TEST_F(MessageDispatchTest, UnknownIdsGoToTheDefault)
{
    MessageDispatch dispatch;
    std::vector<SInt32> defaultSeen;
    for (SInt32 id = 1; id <= 3; ++id)
    {
        EXPECT_TRUE(dispatch.AddCallBack(id, MakeRecorder()));
    }
    AutoPointer<Message> message(new Message(4));
    EXPECT_FALSE(dispatch.Dispatch(message));
    EXPECT_FALSE(message.IsNull()); // still the caller's

    EXPECT_TRUE(dispatch.SetDefaultCallBack(AutoPointer<MessageCallBack>(new Recorder(&defaultSeen, &destroyed))));
    EXPECT_TRUE(dispatch.Dispatch(message));
    EXPECT_EQ(defaultSeen, std::vector<SInt32>{4});
    message.Reset(new Message(2));
    EXPECT_TRUE(dispatch.Dispatch(message));
    EXPECT_EQ(seen, std::vector<SInt32>{2});

    AutoPointer<Message> none;
    EXPECT_FALSE(dispatch.Dispatch(none));
}

TEST_F(MessageDispatchTest, OneCallBackPerId)
{
    MessageDispatch dispatch;
    EXPECT_TRUE(dispatch.AddCallBack(5, MakeRecorder()));
    EXPECT_FALSE(dispatch.AddCallBack(5, MakeRecorder()));
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(dispatch.RemoveCallBack(6));
    EXPECT_TRUE(dispatch.RemoveCallBack(5));
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(dispatch.AddCallBack(5, MakeRecorder()));
}

TEST_F(MessageDispatchTest, ReplacingTheDefaultDestroysTheOldOne)
{
    MessageDispatch dispatch;
    MessageCallBack* first = new Recorder(&seen, &destroyed);
    EXPECT_TRUE(dispatch.SetDefaultCallBack(AutoPointer<MessageCallBack>(first)));
    EXPECT_TRUE(dispatch.SetDefaultCallBack(AutoPointer<MessageCallBack>(first))); // the same object: kept
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(dispatch.SetDefaultCallBack(MakeRecorder()));
    EXPECT_EQ(destroyed, 1);
}

TEST_F(MessageDispatchTest, TimeoutCallBackGetsTheTimeoutId)
{
    MessageDispatch dispatch;
    EXPECT_FALSE(dispatch.DispatchTimeout());
    EXPECT_TRUE(dispatch.SetTimeoutCallBack(MakeRecorder()));
    EXPECT_TRUE(dispatch.DispatchTimeout());
    EXPECT_EQ(seen, std::vector<SInt32>{Message::TIMEOUT_MESSAGE_ID});
}

TEST_F(MessageDispatchTest, DestructionReleasesEveryCallBack)
{
    {
        MessageDispatch dispatch;
        dispatch.AddCallBack(1, MakeRecorder());
        dispatch.AddCallBack(2, MakeRecorder());
        dispatch.SetDefaultCallBack(MakeRecorder());
        dispatch.SetTimeoutCallBack(MakeRecorder());
    }
    EXPECT_EQ(destroyed, 4);
}

TEST_F(MessageDispatchTest, MessageMethodHandsOverTheTypedMessage)
{
    MessageDispatch dispatch;
    Receiver receiver;
    EXPECT_TRUE(dispatch.AddCallBack(8, MakeMessageMethod(&receiver, &Receiver::OnText)));
    AutoPointer<Message> message(new TextMessage(77));
    EXPECT_TRUE(dispatch.Dispatch(message));
    EXPECT_TRUE(message.IsNull());
    EXPECT_EQ(receiver.values, std::vector<int>{77});
}
} // namespace
