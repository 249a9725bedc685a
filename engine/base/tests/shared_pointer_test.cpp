#include "engine/base/auto_pointer.h"
#include "engine/base/shared_pointer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace
{
using Vesk::AutoPointer;
using Vesk::NoDeleter;
using Vesk::SharedPointer;
using Vesk::SharedPointerPrivate::CounterBase;

struct Base
{
    virtual ~Base() = default;
};

struct Counted : Base
{
    explicit Counted(int* deletions) : deletions(deletions) {}
    ~Counted() override { ++*deletions; }
    int* deletions;
};

// Keeps a weak reference to its own counter, as the logic layer's objects do, and gives it back when it dies.
struct SelfAware
{
    explicit SelfAware(bool* counterAliveAtDeath) : alive(counterAliveAtDeath) {}
    ~SelfAware()
    {
        *alive = counter->GetWeakCount() == 2;
        counter->RemoveReference();
    }
    bool* alive;
    CounterBase* counter = nullptr;
};

TEST(SharedPointer, LastReleaseDeletesTheObject)
{
    int deletions = 0;
    {
        SharedPointer<Counted> a(new Counted(&deletions));
        EXPECT_EQ(a.GetCounter()->GetUseCount(), 1);
        EXPECT_EQ(a.GetCounter()->GetWeakCount(), 1);
        {
            SharedPointer<Counted> b(a);
            SharedPointer<Base> c(b);
            EXPECT_EQ(a.GetCounter()->GetUseCount(), 3);
            EXPECT_TRUE(c == a);
        }
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ(a.GetCounter()->GetUseCount(), 1);
    }
    EXPECT_EQ(deletions, 1);
}

// An object made shared from the start lives in its counter's block: it dies with the last shared pointer, also
// one of a base type, while a weak reference keeps only the counter (the address sanitizer sees the block go).
TEST(SharedPointer, MadeSharedObjectDiesWithTheLastPointerAndItsBlockWithTheCounter)
{
    int deletions = 0;
    CounterBase* counter = nullptr;
    {
        SharedPointer<Counted> made = Vesk::MakeShared<Counted>(&deletions);
        counter = made.GetCounter();
        EXPECT_EQ(counter->GetUseCount(), 1);
        EXPECT_EQ(counter->GetWeakCount(), 1);
        counter->AddWeakReference();
        SharedPointer<Base> base(made);
        made.Reset();
        EXPECT_EQ(deletions, 0);
        EXPECT_EQ(counter->GetUseCount(), 1);
    }
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(counter->GetWeakCount(), 1);
    counter->RemoveReference();
}

TEST(SharedPointer, AssignmentToItselfOrASharerChangesNoCounts)
{
    int deletions = 0;
    int otherDeletions = 0;
    SharedPointer<Counted> a(new Counted(&deletions));
    SharedPointer<Counted> b(a);
    SharedPointer<Counted>& alias = a;
    a = alias;
    a = b;
    EXPECT_EQ(a.GetCounter()->GetUseCount(), 2);

    SharedPointer<Counted> other(new Counted(&otherDeletions));
    b = other;
    EXPECT_EQ(a.GetCounter()->GetUseCount(), 1);
    EXPECT_EQ(other.GetCounter()->GetUseCount(), 2);
    a = other;
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(otherDeletions, 0);
}

TEST(SharedPointer, EmptyPointersTouchNoCounts)
{
    SharedPointer<Counted> empty;
    SharedPointer<Counted> copy(empty);
    EXPECT_EQ(copy.GetCounter(), nullptr);
    EXPECT_TRUE(copy.IsNull());
    SharedPointer<Counted> fromNull(nullptr);
    EXPECT_EQ(fromNull.GetCounter(), nullptr);

    int deletions = 0;
    SharedPointer<Counted> full(new Counted(&deletions));
    full = empty;
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(full.GetCounter(), nullptr);
}

TEST(SharedPointer, NoDeleterLeavesTheObjectAlive)
{
    int deletions = 0;
    Counted object(&deletions);
    {
        SharedPointer<Counted> a(&object, NoDeleter());
        SharedPointer<Counted> b(a);
    }
    EXPECT_EQ(deletions, 0);
}

TEST(SharedPointer, WeakReferenceKeepsTheCounterUntilTheObjectDies)
{
    bool counterAlive = false;
    {
        SelfAware* object = new SelfAware(&counterAlive);
        SharedPointer<SelfAware> pointer(object);
        object->counter = pointer.GetCounter();
        object->counter->AddWeakReference();
        SharedPointer<SelfAware> second(object, object->counter);
        EXPECT_EQ(second.GetCounter()->GetUseCount(), 2);
    }
    // The object was disposed first, while its counter still held both weak references; ASan checks that the
    // counter was deleted exactly once after that.
    EXPECT_TRUE(counterAlive);
}

// A list node that owns the next one.
struct Node
{
    explicit Node(int* deletions) : deletions(deletions) {}
    ~Node() { ++*deletions; }
    int* deletions;
    SharedPointer<Node> next;
};

TEST(SharedPointer, ReleasingTheObjectThatHoldsTheOtherPointerIsSafe)
{
    int deletions = 0;
    SharedPointer<Node> head(new Node(&deletions));
    head->next = SharedPointer<Node>(new Node(&deletions));
    head->next->next = SharedPointer<Node>(new Node(&deletions));
    Node* third = head->next->next.Get();

    // Walking a list by moving from the node that the assignment releases.
    head = std::move(head->next);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(head.GetCounter()->GetUseCount(), 1);
    // The same by copying.
    head = head->next;
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(head.Get(), third);
    EXPECT_EQ(head.GetCounter()->GetUseCount(), 1);

    // An object kept alive only by a reference to itself lets go of it: the release deletes the object and with it
    // the very pointer being reset.
    head->next = head;
    SharedPointer<Node>& self = head->next;
    head.Reset();
    EXPECT_EQ(deletions, 2);
    self.Reset();
    EXPECT_EQ(deletions, 3);
}

TEST(SharedPointer, CopiesOnManyThreadsCountExactly)
{
    int deletions = 0;
    SharedPointer<Counted> shared(new Counted(&deletions));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [shared]
            {
                for (int i = 0; i < 20000; ++i)
                {
                    SharedPointer<Counted> copy(shared);
                    SharedPointer<Counted> other;
                    other = copy;
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    EXPECT_EQ(shared.GetCounter()->GetUseCount(), 1);
    EXPECT_EQ(deletions, 0);
    shared.Reset();
    EXPECT_EQ(deletions, 1);
}

TEST(AutoPointer, SingleOwner)
{
    int deletions = 0;
    AutoPointer<Counted> a(new Counted(&deletions));
    AutoPointer<Base> b(std::move(a));
    EXPECT_TRUE(a.IsNull());
    EXPECT_FALSE(b.IsNull());
    b.Reset(b.Get()); // resetting to the held object keeps it
    EXPECT_EQ(deletions, 0);
    b.Reset();
    EXPECT_EQ(deletions, 1);
    AutoPointer<Counted> c(new Counted(&deletions));
    Counted* raw = c.Detach();
    EXPECT_TRUE(c.IsNull());
    delete raw;
    EXPECT_EQ(deletions, 2);
}
} // namespace
