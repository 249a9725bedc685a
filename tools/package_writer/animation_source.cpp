#include "tools/package_writer/animation_source.h"

#include "engine/importers/xml_animation.h"

#include <memory>

namespace Vesk::Resource::AnimationSource
{
Bool Convert(const ConstData& xml, const String& fileName, Data& out, std::string& error)
{
    Result result;
    Bool releaseData = true;
    std::unique_ptr<IObject> animation(XmlAnimation::Create(nullptr, nullptr, IEnums::ResourceType::ANIMATION, nullptr,
                                                            String("animation"), fileName,
                                                            IEnums::FileCategory::DEFAULT, xml, releaseData, result));
    if (animation == nullptr || result.HasWarnings())
    {
        error = result.HasErrors()     ? result.GetErrorText(0).Begin()
                : result.HasWarnings() ? result.GetWarningText(0).Begin()
                                       : "the document element is not <Animation>";
        return false;
    }
    if (!animation->CreateBinary(out))
    {
        error = "the animation is too large for an animation file";
        return false;
    }
    return true;
}
} // namespace Vesk::Resource::AnimationSource
