#include "engine/base/file.h"
#include "engine/base/non_copyable.h"
#include "engine/base/thread.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{
class Owner : public Vesk::NonCopyable
{
};
} // namespace

TEST(NonCopyable, OwnersOfThreadsAndStreamsCannotBeCopied)
{
    static_assert(std::is_default_constructible_v<Owner>);
    static_assert(!std::is_copy_constructible_v<Owner> && !std::is_copy_assignable_v<Owner>);
    static_assert(std::is_base_of_v<Vesk::NonCopyable, Vesk::System::Thread>);
    static_assert(std::is_base_of_v<Vesk::NonCopyable, Vesk::System::File>);
    static_assert(!std::is_copy_constructible_v<Vesk::System::File> && !std::is_copy_assignable_v<Vesk::System::File>);
    SUCCEED();
}
