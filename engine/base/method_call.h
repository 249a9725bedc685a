// Vesk::Util::MethodCall0, MethodCall3 and MethodCall6: method calls (i_method_call.h) of an object's Bool member
// with zero, three or six arguments, stored by value when the call is made.
#pragma once

#include "engine/base/i_method_call.h"
#include "engine/base/types.h"

#include <tuple>
#include <utility>

namespace Vesk::Util
{
template <class Object, class... Arguments> class MethodCall final : public IMethodCall
{
public:
    using Member = Bool (Object::*)(Arguments...);

    MethodCall(Object* object, Member member, Arguments... arguments)
        : mObject(object), mMember(member), mArguments(std::move(arguments)...)
    {
    }

    Bool Invoke() const override
    {
        const Bool result =
            std::apply([this](const Arguments&... arguments) { return (mObject->*mMember)(arguments...); }, mArguments);
        delete this;
        return result;
    }

private:
    Object* mObject;
    Member mMember;
    std::tuple<Arguments...> mArguments;
};

template <class Object> using MethodCall0 = MethodCall<Object>;
template <class Object, class A1, class A2, class A3> using MethodCall3 = MethodCall<Object, A1, A2, A3>;
template <class Object, class A1, class A2, class A3, class A4, class A5, class A6>
using MethodCall6 = MethodCall<Object, A1, A2, A3, A4, A5, A6>;
} // namespace Vesk::Util
