// What every importer that copies its description shares: once it has said that the factory may release the bytes,
// the resource keeps no view of them, so that nothing can read the file through the resource after the factory has
// unmapped it.
#include "engine/importers/csv_dictionary.h"
#include "engine/importers/tests/importer_calls.h"
#include "engine/importers/tests/importer_engine.h"
#include "engine/importers/xml_animation.h"
#include "engine/importers/xml_atlas.h"
#include "engine/importers/xml_dictionary.h"
#include "engine/importers/xml_graph.h"
#include "engine/resource/i_object.h"
#include "testing/case_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vesk;
using namespace Vesk::Resource;

TEST(XmlImporter, ResourcesKeepNoViewOfTheBytesTheyLetGo)
{
    struct Case
    {
        const char* what;
        ObjectCreateFunction create;
        const char* fileName;
        std::string text;
    };
    const Case cases[] = {
        {"graph", &XmlGraph::Create, "g.xml", "<Graph><Transform name=\"t\"/></Graph>"},
        {"animation", &XmlAnimation::Create, "a.xml", "<Animation><AlphaKey time=\"1\" value=\"0.5\"/></Animation>"},
        {"atlas", &XmlAtlas::Create, "r.xml",
         "<Atlas><Rectangle texCoordX1=\"0\" texCoordX2=\"1\" texCoordY1=\"0\" texCoordY2=\"1\"/></Atlas>"},
        {"XML dictionary", &XmlDictionary::Create, "d.xml", "<Dictionary><Text id=\"a\" value=\"x\"/></Dictionary>"},
        {"CSV dictionary", &CsvDictionary::Create, "d.csv", "a;x\n"},
    };
    TestSupport::ForEachCase(cases,
                             [](const Case& c)
                             {
                                 Result result;
                                 const std::unique_ptr<IObject> object = Resource::Testing::CreateFromText(
                                     c.create, c.text, IEnums::ResourceType::DEFAULT, nullptr, "r", c.fileName, result);
                                 ASSERT_NE(object, nullptr) << result.GetErrorsString().Begin();
                                 EXPECT_TRUE(object->GetObjectData().IsEmpty());
                             });
}
