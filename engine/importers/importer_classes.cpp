#include "engine/importers/importer_classes.h"

#include "engine/importers/csv_dictionary.h"
#include "engine/importers/file_image_classes.h"
#include "engine/importers/mp4_video.h"
#include "engine/importers/ogg_audio.h"
#include "engine/importers/wav_audio.h"
#include "engine/importers/wmv_video.h"
#include "engine/importers/xml_animation.h"
#include "engine/importers/xml_atlas.h"
#include "engine/importers/xml_dictionary.h"
#include "engine/importers/xml_graph.h"
#include "engine/importers/xml_image.h"
#include "engine/importers/xml_package.h"
#include "engine/resource/creator_table.h"
#include "engine/resource/package_factory.h"

namespace Vesk::Resource
{
namespace
{
[[maybe_unused]] const Bool kBoundAtStart = BindImporterClasses();
} // namespace

Bool BindImporterClasses()
{
    Bool bound = XmlPackageFactory::BindXmlPackageClass(XmlPackage::GetStaticClassInfo());
    for (const ObjectClassInfo* record :
         {&XmlGraph::GetStaticClassInfo(), &XmlAnimation::GetStaticClassInfo(), &XmlAtlas::GetStaticClassInfo(),
          &XmlDictionary::GetStaticClassInfo(), &CsvDictionary::GetStaticClassInfo(), &XmlImage::GetStaticClassInfo(),
          &OggAudio::GetStaticClassInfo(), &WavAudio::GetStaticClassInfo(), &Mp4Video::GetStaticClassInfo(),
          &WmvVideo::GetStaticClassInfo()})
    {
        bound = BindCreatorClass(*record) && bound;
    }
    UInt32 images = 0;
    const ObjectClassInfo* const* imageClasses = GetFileImageClasses(images);
    for (UInt32 i = 0; i < images; ++i)
    {
        bound = BindCreatorClass(*imageClasses[i]) && bound;
    }
    return bound;
}
} // namespace Vesk::Resource
