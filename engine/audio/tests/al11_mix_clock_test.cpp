// The device's mix clock and the schedule by which a streaming source is asked for its played buffers.
#include "engine/audio/al11_mix_clock.h"
#include "engine/audio/tests/al11_world.h"

#include <gtest/gtest.h>

using namespace Vesk;
using namespace Vesk::Audio;

TEST(Al11MixClock, ReadsHowFarTheCurrentContextsDeviceHasMixed)
{
    Al11::MixClock clock;
    clock.Read();
    EXPECT_LT(clock.Now(), 0) << "no current context";
    Vesk::Testing::LoopbackDevice device;
    clock.Read();
    const SInt64 start = clock.Now();
    ASSERT_GE(start, 0);
    device.Render(4410);
    clock.Read();
    EXPECT_NEAR(static_cast<double>(clock.Now() - start), 100e6, 1e3) << "a tenth of a second at 44.1 kHz";
}

TEST(Al11PlayedBuffersSchedule, AsksOnceTheBufferAtTheHeadCanHavePlayedThrough)
{
    constexpr SInt64 kLength = 92879818; // 4096 frames at 44.1 kHz, in nanoseconds
    constexpr SInt64 kNone = -1;
    Al11::PlayedBuffersSchedule schedule;
    EXPECT_TRUE(schedule.IsDue(0)) << "a fresh source";
    schedule.Asked(1000, kNone, kLength);
    EXPECT_TRUE(schedule.IsDue(2000)) << "nothing played through yet: every step asks";
    schedule.Asked(2000, kLength, kLength);
    // The buffer now at the head followed one that was still queued at 1000, so it started after 1000.
    EXPECT_FALSE(schedule.IsDue(2001));
    EXPECT_FALSE(schedule.IsDue(1000 + kLength - 1));
    EXPECT_TRUE(schedule.IsDue(1000 + kLength));
    EXPECT_TRUE(schedule.IsDue(-1)) << "a device without a clock";
    EXPECT_TRUE(schedule.IsDue(1500)) << "a clock that went back";
    schedule.Asked(1000 + kLength, kNone, kLength);
    EXPECT_TRUE(schedule.IsDue(1000 + kLength + 1)) << "asked early: the next step asks again";
    schedule.Restart();
    EXPECT_TRUE(schedule.IsDue(2001)) << "restarted";
}

TEST(Al11PlayedBuffersSchedule, BuffersPlayBackToBackFromWhereTheSourceStarted)
{
    // Started at 0 with buffers of kLength: the head's end is known exactly from the second buffer on, later than
    // the question before the played one says.
    constexpr SInt64 kLength = 1000;
    Al11::PlayedBuffersSchedule schedule;
    schedule.Restart(0);
    schedule.Asked(900, -1, kLength);
    schedule.Asked(1100, kLength, kLength);
    EXPECT_FALSE(schedule.IsDue(1999));
    EXPECT_TRUE(schedule.IsDue(2000));
    // Two buffers played between two questions (a long frame): the head started after both, at 3000.
    schedule.Asked(3500, 2 * kLength, kLength);
    EXPECT_FALSE(schedule.IsDue(3999));
    EXPECT_TRUE(schedule.IsDue(4000));
}

TEST(Al11PlayedBuffersSchedule, AHeadOfUnknownStartOrAnEmptyQueueIsAskedAtTheNextStep)
{
    constexpr SInt64 kLength = 92879818;
    Al11::PlayedBuffersSchedule schedule;
    schedule.Asked(5000, kLength, kLength);
    EXPECT_TRUE(schedule.IsDue(5001)) << "played through at the first question: the head's start is unknown";
    schedule.Asked(6000, kLength, -1);
    EXPECT_TRUE(schedule.IsDue(6001)) << "the whole queue played";
}
