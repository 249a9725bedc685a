// Expansions of the configuration item tables (platform_configuration_items.h, engine_configuration_items.h,
// app_configuration_items.h). A table row is X(KIND, arguments...); the interface expands the rows into pure
// virtual accessors (VESK_CONFIG_DECLARE) and the implementation into accessors over stored items
// (VESK_CONFIG_IMPLEMENT). The tests expand the same rows into their checks, so every item that a table lists
// has its accessors, its default and its change counting checked from one place.
//
// Kinds of the engine and app configurations (every set of a different value counts, Part of ConfigItem):
//   ITEM (Name, Type, Default)            Set<Name>, Get<Name>, Has<Name>Changed
//   ITEM_IS (Name, Type, Default)         as ITEM, plus Is<Name> (value): exact comparison
//   ITEM_PLAIN (Name, Type, Default)      Set<Name>, Get<Name>; counted, but without a query of its own
//   ITEM_IS_GETTER (Name, Default)        a Bool read by Is<Name> (); Set<Name>, Has<Name>Changed
//   ITEM_CUSTOM (Name, Type, Default)     Get<Name>, Has<Name>Changed; Set<Name> is written by hand
//   ITEM_DERIVED (Name, Type, Default)    Get<Name>, Has<Name>Changed; computed by the configuration
//   PAIR (Name, Type, A, B, DefA, DefB)   Set<Name> (a, b), Get<Name><A>, Get<Name><B>, Has<Name>Changed
//   PAIR_CUSTOM, PAIR_DERIVED             as ITEM_CUSTOM and ITEM_DERIVED for a pair
//   QUAD (Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)
//   RANGE (Name, Type, DefMin, DefMax)    Set<Name> (v) stores v as both bounds, Set<Name>Range (min, max),
//                                         GetMin<Name>, GetMax<Name>, Has<Name>Changed
// Kinds of the platform configuration (no counts; setters store unconditionally):
//   P_ITEM (Name, Type, Default)          Set<Name>, Get<Name>
//   P_FAMILY (Name, Type, Default)        as P_ITEM, plus Is<Name> (value) that matches a family (low byte 0)
//   P_IS_GETTER (Name, Default)           Set<Name>, Is<Name> ()
//   P_CUSTOM (Name, Type, Default)        Get<Name>; Set<Name> is written by hand
//   P_PAIR (Name, Type, A, B, DefA, DefB), P_QUAD (Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)
#pragma once

#include "engine/core/config_item.h"

#define VESK_CONFIG_DECLARE(kind, ...) VESK_CONFIG_DECLARE_##kind(__VA_ARGS__)
#define VESK_CONFIG_IMPLEMENT(kind, ...) VESK_CONFIG_IMPLEMENT_##kind(__VA_ARGS__)

// ---- interface declarations

#define VESK_CONFIG_DECLARE_GET(Name, Type) virtual ::Vesk::Util::ConfigArg<Type> Get##Name() const = 0;
#define VESK_CONFIG_DECLARE_SET(Name, Type) virtual void Set##Name(::Vesk::Util::ConfigArg<Type> value) = 0;
#define VESK_CONFIG_DECLARE_HAS(Name) virtual ::Vesk::Bool Has##Name##Changed(::Vesk::UInt32& seenCount) const = 0;

#define VESK_CONFIG_DECLARE_ITEM(Name, Type, Default)                                                                  \
    VESK_CONFIG_DECLARE_SET(Name, Type) VESK_CONFIG_DECLARE_GET(Name, Type) VESK_CONFIG_DECLARE_HAS(Name)
#define VESK_CONFIG_DECLARE_ITEM_IS(Name, Type, Default)                                                               \
    VESK_CONFIG_DECLARE_SET(Name, Type)                                                                                \
    VESK_CONFIG_DECLARE_GET(Name, Type) virtual ::Vesk::Bool Is##Name(::Vesk::Util::ConfigArg<Type> value) const = 0;  \
    VESK_CONFIG_DECLARE_HAS(Name)
#define VESK_CONFIG_DECLARE_ITEM_PLAIN(Name, Type, Default)                                                            \
    VESK_CONFIG_DECLARE_SET(Name, Type) VESK_CONFIG_DECLARE_GET(Name, Type)
#define VESK_CONFIG_DECLARE_ITEM_IS_GETTER(Name, Default)                                                              \
    VESK_CONFIG_DECLARE_SET(Name, ::Vesk::Bool) virtual ::Vesk::Bool Is##Name() const = 0;                             \
    VESK_CONFIG_DECLARE_HAS(Name)
#define VESK_CONFIG_DECLARE_ITEM_CUSTOM(Name, Type, Default) VESK_CONFIG_DECLARE_ITEM(Name, Type, Default)
#define VESK_CONFIG_DECLARE_ITEM_DERIVED(Name, Type, Default)                                                          \
    VESK_CONFIG_DECLARE_GET(Name, Type) VESK_CONFIG_DECLARE_HAS(Name)

#define VESK_CONFIG_DECLARE_PAIR_GETTERS(Name, Type, A, B)                                                             \
    virtual Type Get##Name##A() const = 0;                                                                             \
    virtual Type Get##Name##B() const = 0;
#define VESK_CONFIG_DECLARE_PAIR(Name, Type, A, B, DefA, DefB)                                                         \
    virtual void Set##Name(Type a, Type b) = 0;                                                                        \
    VESK_CONFIG_DECLARE_PAIR_GETTERS(Name, Type, A, B) VESK_CONFIG_DECLARE_HAS(Name)
#define VESK_CONFIG_DECLARE_PAIR_CUSTOM(Name, Type, A, B, DefA, DefB)                                                  \
    VESK_CONFIG_DECLARE_PAIR(Name, Type, A, B, DefA, DefB)
#define VESK_CONFIG_DECLARE_PAIR_DERIVED(Name, Type, A, B, DefA, DefB)                                                 \
    VESK_CONFIG_DECLARE_PAIR_GETTERS(Name, Type, A, B) VESK_CONFIG_DECLARE_HAS(Name)
#define VESK_CONFIG_DECLARE_QUAD(Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)                                       \
    virtual void Set##Name(Type a, Type b, Type c, Type d) = 0;                                                        \
    virtual Type Get##Name##A() const = 0;                                                                             \
    virtual Type Get##Name##B() const = 0;                                                                             \
    virtual Type Get##Name##C() const = 0;                                                                             \
    virtual Type Get##Name##D() const = 0;                                                                             \
    VESK_CONFIG_DECLARE_HAS(Name)
#define VESK_CONFIG_DECLARE_RANGE(Name, Type, DefMin, DefMax)                                                          \
    virtual void Set##Name(Type value) = 0;                                                                            \
    virtual void Set##Name##Range(Type minimum, Type maximum) = 0;                                                     \
    virtual Type GetMin##Name() const = 0;                                                                             \
    virtual Type GetMax##Name() const = 0;                                                                             \
    VESK_CONFIG_DECLARE_HAS(Name)

#define VESK_CONFIG_DECLARE_P_ITEM(Name, Type, Default) VESK_CONFIG_DECLARE_ITEM_PLAIN(Name, Type, Default)
#define VESK_CONFIG_DECLARE_P_FAMILY(Name, Type, Default)                                                              \
    VESK_CONFIG_DECLARE_SET(Name, Type)                                                                                \
    VESK_CONFIG_DECLARE_GET(Name, Type) virtual ::Vesk::Bool Is##Name(Type value) const = 0;
#define VESK_CONFIG_DECLARE_P_IS_GETTER(Name, Default)                                                                 \
    VESK_CONFIG_DECLARE_SET(Name, ::Vesk::Bool) virtual ::Vesk::Bool Is##Name() const = 0;
#define VESK_CONFIG_DECLARE_P_CUSTOM(Name, Type, Default) VESK_CONFIG_DECLARE_ITEM_PLAIN(Name, Type, Default)
#define VESK_CONFIG_DECLARE_P_PAIR(Name, Type, A, B, DefA, DefB)                                                       \
    virtual void Set##Name(Type a, Type b) = 0;                                                                        \
    VESK_CONFIG_DECLARE_PAIR_GETTERS(Name, Type, A, B)
#define VESK_CONFIG_DECLARE_P_QUAD(Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)                                     \
    virtual void Set##Name(Type a, Type b, Type c, Type d) = 0;                                                        \
    virtual Type Get##Name##A() const = 0;                                                                             \
    virtual Type Get##Name##B() const = 0;                                                                             \
    virtual Type Get##Name##C() const = 0;                                                                             \
    virtual Type Get##Name##D() const = 0;

// ---- implementations (inside a class with a `UInt32 mChangeCount` member; they leave the access at public)

#define VESK_CONFIG_IMPLEMENT_GET(Name, Type)                                                                          \
    ::Vesk::Util::ConfigArg<Type> Get##Name() const override                                                           \
    {                                                                                                                  \
        return m##Name.Get();                                                                                          \
    }
#define VESK_CONFIG_IMPLEMENT_HAS(Name)                                                                                \
    ::Vesk::Bool Has##Name##Changed(::Vesk::UInt32& seenCount) const override                                          \
    {                                                                                                                  \
        return m##Name.HasChanged(seenCount);                                                                          \
    }
#define VESK_CONFIG_IMPLEMENT_MEMBER(Name, Type, Default)                                                              \
private:                                                                                                               \
    ::Vesk::Util::ConfigItem<Type> m##Name{Type(Default)};                                                             \
                                                                                                                       \
public:
#define VESK_CONFIG_IMPLEMENT_SET(Name, Type)                                                                          \
    void Set##Name(::Vesk::Util::ConfigArg<Type> value) override                                                       \
    {                                                                                                                  \
        m##Name.Set(value, mChangeCount);                                                                              \
    }

#define VESK_CONFIG_IMPLEMENT_ITEM(Name, Type, Default)                                                                \
    VESK_CONFIG_IMPLEMENT_SET(Name, Type)                                                                              \
    VESK_CONFIG_IMPLEMENT_GET(Name, Type)                                                                              \
    VESK_CONFIG_IMPLEMENT_HAS(Name) VESK_CONFIG_IMPLEMENT_MEMBER(Name, Type, Default)
#define VESK_CONFIG_IMPLEMENT_ITEM_IS(Name, Type, Default)                                                             \
    VESK_CONFIG_IMPLEMENT_ITEM(Name, Type, Default)                                                                    \
    ::Vesk::Bool Is##Name(::Vesk::Util::ConfigArg<Type> value) const override                                          \
    {                                                                                                                  \
        return m##Name.Get() == value;                                                                                 \
    }
#define VESK_CONFIG_IMPLEMENT_ITEM_PLAIN(Name, Type, Default)                                                          \
    VESK_CONFIG_IMPLEMENT_SET(Name, Type)                                                                              \
    VESK_CONFIG_IMPLEMENT_GET(Name, Type) VESK_CONFIG_IMPLEMENT_MEMBER(Name, Type, Default)
#define VESK_CONFIG_IMPLEMENT_ITEM_IS_GETTER(Name, Default)                                                            \
    VESK_CONFIG_IMPLEMENT_SET(Name, ::Vesk::Bool)                                                                      \
    ::Vesk::Bool Is##Name() const override                                                                             \
    {                                                                                                                  \
        return m##Name.Get();                                                                                          \
    }                                                                                                                  \
    VESK_CONFIG_IMPLEMENT_HAS(Name) VESK_CONFIG_IMPLEMENT_MEMBER(Name, ::Vesk::Bool, Default)
#define VESK_CONFIG_IMPLEMENT_ITEM_CUSTOM(Name, Type, Default)                                                         \
    void Set##Name(::Vesk::Util::ConfigArg<Type> value) override;                                                      \
    VESK_CONFIG_IMPLEMENT_GET(Name, Type)                                                                              \
    VESK_CONFIG_IMPLEMENT_HAS(Name) VESK_CONFIG_IMPLEMENT_MEMBER(Name, Type, Default)
#define VESK_CONFIG_IMPLEMENT_ITEM_DERIVED(Name, Type, Default)                                                        \
    VESK_CONFIG_IMPLEMENT_GET(Name, Type)                                                                              \
    VESK_CONFIG_IMPLEMENT_HAS(Name) VESK_CONFIG_IMPLEMENT_MEMBER(Name, Type, Default)

#define VESK_CONFIG_IMPLEMENT_PAIR_COMMON(Name, Type, A, B, DefA, DefB)                                                \
    Type Get##Name##A() const override                                                                                 \
    {                                                                                                                  \
        return m##Name.Get(0);                                                                                         \
    }                                                                                                                  \
    Type Get##Name##B() const override                                                                                 \
    {                                                                                                                  \
        return m##Name.Get(1);                                                                                         \
    }                                                                                                                  \
    VESK_CONFIG_IMPLEMENT_HAS(Name)                                                                                    \
private:                                                                                                               \
    ::Vesk::Util::ConfigGroup<Type, 2> m##Name{{Type(DefA), Type(DefB)}};                                              \
                                                                                                                       \
public:
#define VESK_CONFIG_IMPLEMENT_PAIR(Name, Type, A, B, DefA, DefB)                                                       \
    void Set##Name(Type a, Type b) override                                                                            \
    {                                                                                                                  \
        m##Name.Set({a, b}, mChangeCount);                                                                             \
    }                                                                                                                  \
    VESK_CONFIG_IMPLEMENT_PAIR_COMMON(Name, Type, A, B, DefA, DefB)
#define VESK_CONFIG_IMPLEMENT_PAIR_CUSTOM(Name, Type, A, B, DefA, DefB)                                                \
    void Set##Name(Type a, Type b) override;                                                                           \
    VESK_CONFIG_IMPLEMENT_PAIR_COMMON(Name, Type, A, B, DefA, DefB)
#define VESK_CONFIG_IMPLEMENT_PAIR_DERIVED(Name, Type, A, B, DefA, DefB)                                               \
    VESK_CONFIG_IMPLEMENT_PAIR_COMMON(Name, Type, A, B, DefA, DefB)
#define VESK_CONFIG_IMPLEMENT_QUAD(Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)                                     \
    void Set##Name(Type a, Type b, Type c, Type d) override                                                            \
    {                                                                                                                  \
        m##Name.Set({a, b, c, d}, mChangeCount);                                                                       \
    }                                                                                                                  \
    Type Get##Name##A() const override                                                                                 \
    {                                                                                                                  \
        return m##Name.Get(0);                                                                                         \
    }                                                                                                                  \
    Type Get##Name##B() const override                                                                                 \
    {                                                                                                                  \
        return m##Name.Get(1);                                                                                         \
    }                                                                                                                  \
    Type Get##Name##C() const override                                                                                 \
    {                                                                                                                  \
        return m##Name.Get(2);                                                                                         \
    }                                                                                                                  \
    Type Get##Name##D() const override                                                                                 \
    {                                                                                                                  \
        return m##Name.Get(3);                                                                                         \
    }                                                                                                                  \
    VESK_CONFIG_IMPLEMENT_HAS(Name)                                                                                    \
private:                                                                                                               \
    ::Vesk::Util::ConfigGroup<Type, 4> m##Name{{Type(DefA), Type(DefB), Type(DefC), Type(DefD)}};                      \
                                                                                                                       \
public:
#define VESK_CONFIG_IMPLEMENT_RANGE(Name, Type, DefMin, DefMax)                                                        \
    void Set##Name(Type value) override                                                                                \
    {                                                                                                                  \
        m##Name.Set({value, value}, mChangeCount);                                                                     \
    }                                                                                                                  \
    void Set##Name##Range(Type minimum, Type maximum) override                                                         \
    {                                                                                                                  \
        m##Name.Set({minimum, maximum}, mChangeCount);                                                                 \
    }                                                                                                                  \
    Type GetMin##Name() const override                                                                                 \
    {                                                                                                                  \
        return m##Name.Get(0);                                                                                         \
    }                                                                                                                  \
    Type GetMax##Name() const override                                                                                 \
    {                                                                                                                  \
        return m##Name.Get(1);                                                                                         \
    }                                                                                                                  \
    VESK_CONFIG_IMPLEMENT_HAS(Name)                                                                                    \
private:                                                                                                               \
    ::Vesk::Util::ConfigGroup<Type, 2> m##Name{{Type(DefMin), Type(DefMax)}};                                          \
                                                                                                                       \
public:

#define VESK_CONFIG_IMPLEMENT_P_MEMBER(Name, Type, Default)                                                            \
private:                                                                                                               \
    Type m##Name = Type(Default);                                                                                      \
                                                                                                                       \
public:
#define VESK_CONFIG_IMPLEMENT_P_GET(Name, Type)                                                                        \
    ::Vesk::Util::ConfigArg<Type> Get##Name() const override                                                           \
    {                                                                                                                  \
        return m##Name;                                                                                                \
    }
#define VESK_CONFIG_IMPLEMENT_P_ITEM(Name, Type, Default)                                                              \
    void Set##Name(::Vesk::Util::ConfigArg<Type> value) override                                                       \
    {                                                                                                                  \
        m##Name = value;                                                                                               \
    }                                                                                                                  \
    VESK_CONFIG_IMPLEMENT_P_GET(Name, Type) VESK_CONFIG_IMPLEMENT_P_MEMBER(Name, Type, Default)
#define VESK_CONFIG_IMPLEMENT_P_FAMILY(Name, Type, Default)                                                            \
    VESK_CONFIG_IMPLEMENT_P_ITEM(Name, Type, Default)                                                                  \
    ::Vesk::Bool Is##Name(Type value) const override                                                                   \
    {                                                                                                                  \
        return ::Vesk::Util::IsSameOrFamily(static_cast<::Vesk::UInt32>(value), static_cast<::Vesk::UInt32>(m##Name)); \
    }
#define VESK_CONFIG_IMPLEMENT_P_IS_GETTER(Name, Default)                                                               \
    void Set##Name(::Vesk::Bool value) override                                                                        \
    {                                                                                                                  \
        m##Name = value;                                                                                               \
    }                                                                                                                  \
    ::Vesk::Bool Is##Name() const override                                                                             \
    {                                                                                                                  \
        return m##Name;                                                                                                \
    }                                                                                                                  \
    VESK_CONFIG_IMPLEMENT_P_MEMBER(Name, ::Vesk::Bool, Default)
#define VESK_CONFIG_IMPLEMENT_P_CUSTOM(Name, Type, Default)                                                            \
    void Set##Name(::Vesk::Util::ConfigArg<Type> value) override;                                                      \
    VESK_CONFIG_IMPLEMENT_P_GET(Name, Type) VESK_CONFIG_IMPLEMENT_P_MEMBER(Name, Type, Default)
#define VESK_CONFIG_IMPLEMENT_P_PAIR(Name, Type, A, B, DefA, DefB)                                                     \
    void Set##Name(Type a, Type b) override                                                                            \
    {                                                                                                                  \
        m##Name = {a, b};                                                                                              \
    }                                                                                                                  \
    Type Get##Name##A() const override                                                                                 \
    {                                                                                                                  \
        return m##Name[0];                                                                                             \
    }                                                                                                                  \
    Type Get##Name##B() const override                                                                                 \
    {                                                                                                                  \
        return m##Name[1];                                                                                             \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    std::array<Type, 2> m##Name{Type(DefA), Type(DefB)};                                                               \
                                                                                                                       \
public:
#define VESK_CONFIG_IMPLEMENT_P_QUAD(Name, Type, A, B, C, D, DefA, DefB, DefC, DefD)                                   \
    void Set##Name(Type a, Type b, Type c, Type d) override                                                            \
    {                                                                                                                  \
        m##Name = {a, b, c, d};                                                                                        \
    }                                                                                                                  \
    Type Get##Name##A() const override                                                                                 \
    {                                                                                                                  \
        return m##Name[0];                                                                                             \
    }                                                                                                                  \
    Type Get##Name##B() const override                                                                                 \
    {                                                                                                                  \
        return m##Name[1];                                                                                             \
    }                                                                                                                  \
    Type Get##Name##C() const override                                                                                 \
    {                                                                                                                  \
        return m##Name[2];                                                                                             \
    }                                                                                                                  \
    Type Get##Name##D() const override                                                                                 \
    {                                                                                                                  \
        return m##Name[3];                                                                                             \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    std::array<Type, 4> m##Name{Type(DefA), Type(DefB), Type(DefC), Type(DefD)};                                       \
                                                                                                                       \
public:

namespace Vesk::Util
{
// A query whose low byte is 0 names a whole family (for example every device of one maker) and matches every
// stored member of it; any other query matches only itself.
inline Bool IsSameOrFamily(UInt32 query, UInt32 stored)
{
    if ((query & 0xFFu) != 0)
    {
        return query == stored;
    }
    return query == (stored & ~0xFFu);
}
} // namespace Vesk::Util
