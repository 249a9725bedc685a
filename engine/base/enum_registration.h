// Builds and registers the registry object of each enum of a group at program start. The objects are built
// before ordinary static objects so that GetEnum<T> is complete for every other initialiser.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/enum_namespace.h"
#include "engine/base/enum_tables.h"

#define VESK_REGISTER_ENUM(Type)                                                                                       \
    namespace                                                                                                          \
    {                                                                                                                  \
    __attribute__((init_priority(200))) const Enum<IEnums::Type>                                                       \
        g##Type##Enum(String(EnumTable<IEnums::Type>::typeName), IEnums::GetNamespace(),                               \
                      EnumTable<IEnums::Type>::rows, EnumTable<IEnums::Type>::rowCount);                               \
    }                                                                                                                  \
    template <> const Enum<IEnums::Type>& IEnums::GetEnum<IEnums::Type>()                                              \
    {                                                                                                                  \
        return g##Type##Enum;                                                                                          \
    }
