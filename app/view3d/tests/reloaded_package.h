// A package (a package file, or an XML package folder) loaded through a resource collection of its own on the tools'
// file interface, as the import tests check what the package builder wrote and the scene tests convert their XML
// packages: the collection is made at construction and taken down with the object, the package with it.
#pragma once

#include "engine/base/string.h"
#include "engine/base/tools_file_interface.h"
#include "engine/core/i_platform_configuration.h"
#include "engine/core/linked_configurations.h"
#include "engine/resource/factory.h"
#include "engine/resource/i_package.h"

#include <gtest/gtest.h>

#include <string>

class ReloadedPackage
{
public:
    explicit ReloadedPackage(const std::string& file)
        : mPlatform(Vesk::Util::LinkedConfigurations::Create()),
          mFactory(Vesk::Resource::Factory::Create(mPlatform->GetAppConfiguration(), &mFiles))
    {
        EXPECT_TRUE(mFactory->Init());
        mCollection = mFactory->CreateCollection();
        EXPECT_TRUE(mCollection->Init());
        mPackage = mCollection->CreatePackage(Vesk::String(), nullptr, Vesk::String(file.c_str()),
                                              Vesk::IEnums::FileCategory::CURRENT, mResult);
    }
    ~ReloadedPackage()
    {
        if (mPackage != nullptr)
        {
            mCollection->DestroyPackage(mPackage);
        }
        mCollection->DeInit();
        mFactory->DestroyCollection(mCollection);
        mFactory->DeInit();
        Vesk::Resource::Factory::Destroy(mFactory);
        Vesk::Util::LinkedConfigurations::Destroy(mPlatform);
    }
    ReloadedPackage(const ReloadedPackage&) = delete;
    ReloadedPackage& operator=(const ReloadedPackage&) = delete;

    // The package; null when it did not load (Result says why).
    Vesk::Resource::IPackage* Package() const { return mPackage; }
    const Vesk::Result& Result() const { return mResult; }

private:
    Vesk::Util::ToolsFileInterface mFiles;
    Vesk::IPlatformConfiguration* mPlatform;
    Vesk::Resource::IFactory* mFactory;
    Vesk::Resource::ICollection* mCollection = nullptr;
    Vesk::Resource::IPackage* mPackage = nullptr;
    Vesk::Result mResult;
};
