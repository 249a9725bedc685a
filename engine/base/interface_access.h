// The two accessors by which an object hands out one of its interfaces, one for a const object and one for a
// mutable one, written once: where an interface asks for them, and in a class that is that interface itself.
#pragma once

// In an interface: the pure virtual pair `const Type* Get<Name>Interface() const` and
// `Type* Get<Name>Interface()`. For example `VESK_DECLARE_INTERFACE_ACCESS(INode, Node);`.
#define VESK_DECLARE_INTERFACE_ACCESS(Type, Name)                                                                      \
    virtual const Type* Get##Name##Interface() const = 0;                                                              \
    virtual Type* Get##Name##Interface() = 0

// In a class that implements the interface itself: both accessors return the object. For example
// `VESK_INTERFACE_ACCESS_IS_THIS(INode, Node);` (the static_assert lets the use end in a semicolon).
#define VESK_INTERFACE_ACCESS_IS_THIS(Type, Name)                                                                      \
    const Type* Get##Name##Interface() const override                                                                  \
    {                                                                                                                  \
        return this;                                                                                                   \
    }                                                                                                                  \
    Type* Get##Name##Interface() override                                                                              \
    {                                                                                                                  \
        return this;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)
