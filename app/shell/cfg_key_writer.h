// Stores the settings keys of the settings pages one by one through the configuration. The settings sheet is the
// writer; what it writes, in order, is what its Apply step promises, so tests watch Written.
#pragma once

#include "platform/basilo/kes_cfg.h"

class CCfgKeyWriter
{
public:
    virtual ~CCfgKeyWriter() = default;

    template <class T> void Put(const char* section, const char* key, T value)
    {
        KesCfg.ChangeVariablen(section, key, value);
        Written(section, key);
    }

protected:
    virtual void Written(const char* section, const char* key) {}
};
