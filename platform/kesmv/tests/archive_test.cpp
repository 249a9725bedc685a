#include "scene_fixture.h"

#include "platform/kesmv/baum.h"
#include "platform/kesmv/kamera_bmp_3d.h"
#include "platform/kesmv/mv_ampel.h"
#include "platform/kesmv/mv_archive.h"
#include "platform/kesmv/mv_axis.h"
#include "platform/kesmv/mv_chain.h"
#include "platform/kesmv/mv_curve.h"
#include "platform/kesmv/mv_dummy.h"
#include "platform/kesmv/mv_dummy_fzg.h"
#include "platform/kesmv/mv_kreisverkehr.h"
#include "platform/kesmv/mv_kreuzung.h"
#include "platform/kesmv/mv_label.h"
#include "platform/kesmv/mv_messlatte.h"
#include "platform/kesmv/mv_poly.h"
#include "platform/kesmv/mv_rectangle.h"
#include "platform/kesmv/mv_ruler.h"
#include "platform/kesmv/mv_sensor.h"
#include "platform/kesmv/mv_strasse.h"
#include "platform/kesmv/mv_tangente.h"
#include "platform/kesmv/mv_vector.h"
#include "platform/kesmv/mv_verkzeichen.h"

#include "testing/desktop/stored_bytes.h"

#include <gtest/gtest.h>

using namespace SceneFixture;

namespace
{
template <class T> T* Find(const CMvList& list, int id)
{
    return dynamic_cast<T*>(list.FindByObjId(id));
}

TEST(SceneArchive, EveryClassRoundTrips)
{
    CMvList original(1);
    Build(original);
    const std::vector<BYTE> bytes = Store(original);

    CMvList loaded(1);
    ASSERT_TRUE(Load(loaded, bytes));
    ASSERT_EQ(loaded.GetCount(), original.GetCount());
    ASSERT_NE(loaded.GetRoot(), nullptr);
    EXPECT_TRUE(loaded.GetRoot()->IsKindOf(RUNTIME_CLASS(CMvMovieRoot)));
    EXPECT_STREQ(loaded.GetRoot()->GetName(), "Movieablauf (Einstellungen)");

    // Base fields, class and tree position of every object.
    for (int i = 0; i < original.GetCount(); ++i)
    {
        const CMvObject* a = original.GetAt(i);
        const CMvObject* b = loaded.GetAt(i);
        SCOPED_TRACE(a->GetName().GetString());
        EXPECT_EQ(a->GetRuntimeClass(), b->GetRuntimeClass());
        EXPECT_EQ(a->GetObjId(), b->GetObjId());
        EXPECT_STREQ(a->GetName(), b->GetName());
        EXPECT_TRUE(a->GetTransf() == b->GetTransf());
        EXPECT_TRUE(a->GetPaintAttr() == b->GetPaintAttr());
        EXPECT_EQ(a->GetWorkMode(), b->GetWorkMode());
        EXPECT_EQ(a->IsVisible(), b->IsVisible());
        EXPECT_EQ(a->IsBackground(), b->IsBackground());
        EXPECT_EQ(a->GetLinienLayer(), b->GetLinienLayer());
        const int parentId = a->GetParent() ? a->GetParent()->GetObjId() : -1;
        EXPECT_EQ(b->GetParent() ? b->GetParent()->GetObjId() : -1, parentId);
        EXPECT_EQ(a->GetChildCount(), b->GetChildCount());
        const MvRect ra = a->GetWorldMaxRect();
        const MvRect rb = b->GetWorldMaxRect();
        EXPECT_EQ(ra.left, rb.left);
        EXPECT_EQ(ra.top, rb.top);
        EXPECT_EQ(ra.right, rb.right);
        EXPECT_EQ(ra.bottom, rb.bottom);
    }
    EXPECT_EQ(loaded.FindByObjId(110)->GetParent(), loaded.GetRoot());

    // The fields of the classes.
    EXPECT_TRUE(Find<CFahrlinie>(loaded, 1800)->GetPath() == Find<CFahrlinie>(original, 1800)->GetPath());
    EXPECT_DOUBLE_EQ(Find<CFahrlinie>(loaded, 1800)->GetWegRelative(), 150.0);
    EXPECT_TRUE(Find<CMvFzg>(loaded, 1000)->GetUmriss() == Find<CMvFzg>(original, 1000)->GetUmriss());
    EXPECT_EQ(Find<CMvWheel>(loaded, 4306)->GetWheelNr(), 9);
    EXPECT_FALSE(Find<CMvWheel>(loaded, 4306)->IsPlaced());
    EXPECT_TRUE(Find<CMvWheel>(loaded, 1061)->IsPlaced());
    EXPECT_TRUE(Find<CMvBrakeLights>(loaded, 4400)->IsOn());
    EXPECT_EQ(Find<CMvFlashLights>(loaded, 4501)->GetSide(), 1);
    EXPECT_STREQ(Find<CMvFzgNr>(loaded, 1050)->GetText(), "1");
    EXPECT_DOUBLE_EQ(Find<CMvFzgNr>(loaded, 1050)->GetFontScale(), 0.5);
    EXPECT_TRUE(Find<CMvTrailer>(loaded, 5000)->IsDeichsel());
    const CMvDxf* dxf = Find<CMvDxf>(loaded, 7000);
    EXPECT_TRUE(dxf->IsValid());
    EXPECT_TRUE(dxf->GetPath() == Find<CMvDxf>(original, 7000)->GetPath());
    EXPECT_STREQ(dxf->GetFileName(), DrawingFile());
    // Storing the loaded scene gives the same bytes.
    EXPECT_EQ(Store(loaded), bytes);

    // The sight line found its ends again by their ids.
    auto* sight = Find<CMvSichtLin>(loaded, 1300);
    EXPECT_EQ(sight->GetObserver(), loaded.FindByObjId(1000));
    EXPECT_EQ(sight->GetTarget(), loaded.FindByObjId(7000));
    // An end that leaves the list is dropped, not left dangling.
    loaded.Remove(loaded.FindByObjId(7000), true);
    EXPECT_EQ(sight->GetTarget(), nullptr);
    EXPECT_TRUE(sight->GetMaxRect().IsEmpty());
    EXPECT_EQ(Find<CMvBitmap>(loaded, 7300)->GetRect().right, 10.0);
    EXPECT_TRUE(Find<C2D_Kompass>(loaded, 7400)->IsNorth());
    const auto* toward = Find<CMvSichtLin>(loaded, 1360);
    EXPECT_EQ(toward->GetFzg1(), 0);
    EXPECT_EQ(toward->GetFzg2(), 3);
    EXPECT_EQ(toward->GetTarget(), loaded.FindByObjId(110));
    EXPECT_EQ(toward->GetObserver(), nullptr);
    EXPECT_EQ(toward->GetTargetPoint(), (MvPoint{240, -100}));
    EXPECT_EQ(toward->GetOrigin2(), (MvPoint{5, 6}));
    EXPECT_TRUE(toward->GetPath() == Find<CMvSichtLin>(original, 1360)->GetPath());
    EXPECT_TRUE(Find<CMvPathObject>(loaded, 1400)->GetPath() == Find<CMvPathObject>(original, 1400)->GetPath());
    EXPECT_FALSE(Find<C2D_Kompass>(loaded, 7400)->IsSun());
}

// Every kind of scene object is stored and read back with the values its 3D counterpart is made from (3D type,
// elevation, height, width, lighting, model file), and each kind's own 3D values (roof, terrain, area style, road
// data, rod tilt, sign, traffic-light housing, street lamp light) come back too.
TEST(SceneArchive, EveryObjectKindKeepsIts3DValues)
{
    const CRuntimeClass* kinds[] = {
        RUNTIME_CLASS(CMvObject),       RUNTIME_CLASS(CMvRectangle),   RUNTIME_CLASS(CMvLabel),
        RUNTIME_CLASS(CMvFzgLabel),     RUNTIME_CLASS(CMvPoly),        RUNTIME_CLASS(CMvStrasse),
        RUNTIME_CLASS(CMvLine),         RUNTIME_CLASS(CMvMesslatte),   RUNTIME_CLASS(CMvKreuzung),
        RUNTIME_CLASS(CMvKreisverkehr), RUNTIME_CLASS(CMvBitmap),      RUNTIME_CLASS(CMvVerkzeichen),
        RUNTIME_CLASS(C2D_Kompass),     RUNTIME_CLASS(C3D_KameraBmp),  RUNTIME_CLASS(CMvAmpel),
        RUNTIME_CLASS(CMvDxf),          RUNTIME_CLASS(CBaum),          RUNTIME_CLASS(CMvFzg),
        RUNTIME_CLASS(CMvDummy),        RUNTIME_CLASS(CMvDummyFzg),    RUNTIME_CLASS(CMvWheel),
        RUNTIME_CLASS(CMvTrailer),      RUNTIME_CLASS(CMvBrakeLights), RUNTIME_CLASS(CMvFlashLights),
        RUNTIME_CLASS(CMvFzgNr),        RUNTIME_CLASS(CFahrlinie),     RUNTIME_CLASS(CMvSichtLin),
        RUNTIME_CLASS(CMvPathObject),   RUNTIME_CLASS(CMvGrid),        RUNTIME_CLASS(CMvAxis),
        RUNTIME_CLASS(CMvCurve),        RUNTIME_CLASS(CMvChain),       RUNTIME_CLASS(CMvRuler),
        RUNTIME_CLASS(CMvSensor),       RUNTIME_CLASS(CMvTangente),    RUNTIME_CLASS(CMvVector),
    };
    CMvList original(1);
    int id = 100;
    for (const CRuntimeClass* kind : kinds)
    {
        auto* object = dynamic_cast<CMvObject*>(kind->CreateObject());
        ASSERT_NE(object, nullptr) << kind->m_lpszClassName << " cannot be made from its stored class";
        object->SetObjId(++id);
        object->SetName(kind->m_lpszClassName);
        object->SetShowIn3D(true);
        object->Set3DType(id % 30);
        object->SetElevation(0.25 * id);
        object->SetHeightValue(1.5 + id);
        object->SetWidthValue(12.0 + id);
        object->SetAmbient(20.0 + id % 7);
        object->SetBrightness(60.0 + id % 5);
        object->SetModelFile(CString("Modelle/") + kind->m_lpszClassName + ".veskpkg");
        original.Add(object);
    }
    auto* house = dynamic_cast<CMvRectangle*>(original.GetAt(1));
    house->SetRoof(1, 8.5, 6.25, 2.75);
    auto* area = dynamic_cast<CMvPoly*>(original.GetAt(4));
    area->SetAreaStyle(2);
    auto* road = dynamic_cast<CMvStrasse*>(original.GetAt(5));
    road->SetStreetDataIndex(3);
    road->SetAreaStyle(1);
    auto* rod = dynamic_cast<CMvMesslatte*>(original.GetAt(7));
    rod->SetTiltAngle(12.5);
    CPath rodPath;
    rodPath.MoveTo(0, 0);
    rodPath.LineTo(500, 0);
    rod->SetPath(rodPath);
    auto* terrain = dynamic_cast<CMvBitmap*>(original.GetAt(10));
    terrain->SetTerrain(true);
    terrain->SetTerrainFile("Gelaende.veskpkg");
    auto* sign = dynamic_cast<CMvVerkzeichen*>(original.GetAt(11));
    sign->SetSignNumber(206);
    sign->SetSizeFactor(1.5);
    sign->SetFixedWidthHeight(1, 60, 90);
    sign->SetFixedSquare(1, 70);
    sign->SetShowPole(0);
    auto* lamp = dynamic_cast<CBaum*>(original.GetAt(16));
    lamp->SetLightOn(true);
    CBaum::LampLight lampLight;
    lampLight.range = 0.25;
    lampLight.type = 1;
    lampLight.direction = {30.0, -15.0, 40.0};
    lampLight.spread = 2.5;
    lamp->SetLampLight(lampLight);
    auto* light = dynamic_cast<CMvAmpel*>(original.GetAt(14));
    light->SetHousingSize(0.4, 0.35);
    light->SetHeightValue(1.2);
    light->SetLampDiameter(0.3);
    light->SetShowPole(0);

    const std::vector<BYTE> bytes = Store(original);
    CMvList loaded(1);
    ASSERT_TRUE(Load(loaded, bytes));
    ASSERT_EQ(loaded.GetCount(), original.GetCount());
    for (int i = 0; i < original.GetCount(); ++i)
    {
        const CMvObject* a = original.GetAt(i);
        const CMvObject* b = loaded.GetAt(i);
        SCOPED_TRACE(a->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(b->GetRuntimeClass(), a->GetRuntimeClass());
        EXPECT_TRUE(b->GetShowIn3D());
        EXPECT_EQ(b->Get3DType(), a->Get3DType());
        EXPECT_EQ(b->GetElevation(), a->GetElevation());
        EXPECT_EQ(b->GetHeightValue(), a->GetHeightValue());
        EXPECT_EQ(b->GetWidthValue(), a->GetWidthValue());
        EXPECT_EQ(b->GetAmbient(), a->GetAmbient());
        EXPECT_EQ(b->GetBrightness(), a->GetBrightness());
        EXPECT_STREQ(b->GetModelFile(), a->GetModelFile());
    }
    const auto* houseBack = dynamic_cast<const CMvRectangle*>(loaded.GetAt(1));
    EXPECT_EQ(houseBack->GetRoofFlag(), 1);
    EXPECT_EQ(houseBack->GetRoofLength(), 8.5);
    EXPECT_EQ(houseBack->GetRoofWidth(), 6.25);
    EXPECT_EQ(houseBack->GetRoofHeight(), 2.75);
    EXPECT_EQ(dynamic_cast<const CMvPoly*>(loaded.GetAt(4))->GetAreaStyle(), 2);
    const auto* roadBack = dynamic_cast<const CMvStrasse*>(loaded.GetAt(5));
    EXPECT_EQ(roadBack->GetStreetDataIndex(), 3);
    EXPECT_EQ(roadBack->GetAreaStyle(), 1);
    const auto* rodBack = dynamic_cast<const CMvMesslatte*>(loaded.GetAt(7));
    EXPECT_EQ(rodBack->GetTiltAngle(), 12.5);
    EXPECT_TRUE(rodBack->GetPath() == rodPath);
    const auto* terrainBack = dynamic_cast<const CMvBitmap*>(loaded.GetAt(10));
    EXPECT_TRUE(terrainBack->CheckTerrain(nullptr));
    EXPECT_STREQ(terrainBack->GetTerrainFile(), "Gelaende.veskpkg");
    const auto* signBack = dynamic_cast<const CMvVerkzeichen*>(loaded.GetAt(11));
    EXPECT_EQ(signBack->GetSignNumber(), 206);
    EXPECT_EQ(signBack->GetSizeFactor(), 1.5);
    EXPECT_EQ(signBack->GetFixedWidthHeight(), 1);
    EXPECT_EQ(signBack->GetFixedWidthHeightWidth(), 60);
    EXPECT_EQ(signBack->GetFixedWidthHeightHeight(), 90);
    EXPECT_EQ(signBack->GetFixedSquareValue(), 70);
    EXPECT_EQ(signBack->GetShowPole(), 0);
    const auto* lampBack = dynamic_cast<const CBaum*>(loaded.GetAt(16));
    EXPECT_TRUE(lampBack->IsLightOn());
    EXPECT_EQ(lampBack->GetLampLight().range, 0.25);
    EXPECT_EQ(lampBack->GetLampLight().type, 1);
    EXPECT_EQ(lampBack->GetLampLight().direction, lampLight.direction);
    EXPECT_EQ(lampBack->GetLampLight().spread, 2.5);
    const auto* lightBack = dynamic_cast<const CMvAmpel*>(loaded.GetAt(14));
    EXPECT_EQ(lightBack->GetHousingLength(), 0.4);
    EXPECT_EQ(lightBack->GetHousingWidth(), 0.35);
    EXPECT_EQ(lightBack->GetHeightValue(), 1.2);
    EXPECT_EQ(lightBack->GetLampDiameter(), 0.3);
    EXPECT_EQ(lightBack->GetShowPole(), 0);
}

// A scene object of the record version before the 3D values (1) reads with today's defaults for them.
TEST(SceneArchive, AnObjectOfTheOlderRecordReadsDefault3DValues)
{
    const std::vector<BYTE> old = TestSupport::Stored(
        [](CArchive& ar)
        {
            MvArchive::Version(ar, 1);
            ar << static_cast<LONG>(42) << CString("alt") << true << static_cast<DWORD>(0) << false
               << static_cast<LONG>(-1) << true << static_cast<LONG>(7);
            CMvTransf().Serialize(ar);
            CMvPaintAttr().Serialize(ar);
        });
    CMvObject read;
    ASSERT_TRUE(Load(read, old));
    const CMvObject defaults;
    EXPECT_EQ(read.GetObjId(), 42);
    EXPECT_EQ(read.GetID_3D(), 7);
    EXPECT_TRUE(read.GetShowIn3D());
    EXPECT_EQ(read.Get3DType(), defaults.Get3DType());
    EXPECT_EQ(read.GetHeightValue(), defaults.GetHeightValue());
    EXPECT_EQ(read.GetElevation(), defaults.GetElevation());
    EXPECT_EQ(read.GetAmbient(), defaults.GetAmbient());
    EXPECT_STREQ(read.GetModelFile(), "");
}

// Axes keep whether their range follows the curves; axes stored before they kept it (record version 1, the same
// fields without the switch) follow the curves.
TEST(SceneArchive, AxesKeepWhetherTheirRangeFollowsTheCurves)
{
    CMvAxis byHand(nullptr, "Achsen");
    byHand.SetAutoRange(false);
    byHand.CalcBestSteps(CDRect{-20.0, 0.0, 150.0, 12.0}, 0);
    std::vector<BYTE> bytes = Store(byHand);
    CMvAxis loaded;
    ASSERT_TRUE(Load(loaded, bytes));
    EXPECT_FALSE(loaded.IsAutoRange());
    EXPECT_EQ(loaded.GetRange(), byHand.GetRange());

    bytes[0] = 1;
    bytes[1] = 0;
    bytes.pop_back();
    CMvAxis old;
    old.SetAutoRange(false);
    ASSERT_TRUE(Load(old, bytes));
    EXPECT_TRUE(old.IsAutoRange());
    EXPECT_EQ(old.GetRange(), byHand.GetRange());
}

TEST(SceneArchive, VehicleKeepsItsDxfOutline)
{
    CMvFzg fzg(nullptr, 4, "Fahrzeug  5");
    fzg.SetDxf(new CMvDxf(nullptr, "", DrawingFile()));
    CPath outline;
    outline.MoveTo(0, 0);
    outline.LineTo(10, 0);
    fzg.SetUmrissExtern(outline);
    CMvFzg loaded;
    ASSERT_TRUE(Load(loaded, Store(fzg)));
    EXPECT_EQ(loaded.GetFzgNr(), 4);
    ASSERT_NE(loaded.GetDxf(), nullptr);
    EXPECT_TRUE(loaded.GetDxf()->GetPath() == fzg.GetDxf()->GetPath());
    EXPECT_TRUE(loaded.GetUmriss() == outline);
    // Dropping the outside outline builds the box of the body size again.
    loaded.InvalidateUmriss(true);
    EXPECT_NEAR(loaded.GetUmriss().GetMaxRect().Width(), 450.0, 1e-9);
}

// The 3D camera's picture object reads back as itself with its picture file, placement and flags; without its
// picture file it is not valid.
TEST(SceneArchive, ThreeDCameraPictureRoundTrips)
{
    CMvList original(1);
    auto* camera = new C3D_KameraBmp(nullptr, "/no/such/Camera.jpg");
    EXPECT_FALSE(camera->IsValid());
    camera->SetName("Camera 3D");
    camera->SetObjId(7500);
    camera->SetOrigin(MvPoint{-30, 20});
    camera->SetWorkMode(0x3C);
    original.Add(camera);

    CMvList loaded(1);
    ASSERT_TRUE(Load(loaded, Store(original)));
    const auto* back = Find<C3D_KameraBmp>(loaded, 7500);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->GetName(), "Camera 3D");
    EXPECT_STREQ(back->GetFileName(), "/no/such/Camera.jpg");
    EXPECT_EQ(back->GetOrigin(), (MvPoint{-30, 20}));
    EXPECT_EQ(back->GetWorkMode(), 0x3Cu);
    EXPECT_FALSE(back->IsValid());
}

// A path line keeps the phase numbers of its nodes and the index of its phase-start node; a line stored before
// they were kept (record version 1 of the line and its path) reads with none.
TEST(SceneArchive, PathLineKeepsNodePhasesAndItsPhaseStartNode)
{
    CFahrlinie line(nullptr, 2, "Fahrlinie  3");
    CPath path;
    path.MoveTo(-100, 0);
    path.AddNode(CPath::Node{0, 3, CPath::PHASE_MARK});
    path.AddNode(CPath::Node{-50, 0, CPath::LINETO, 7});
    path.LineTo(0, 0);
    line.SetPath(path);
    line.SetPhasenStartKnoten(0);
    CFahrlinie loaded;
    ASSERT_TRUE(Load(loaded, Store(line)));
    EXPECT_TRUE(loaded.GetPath() == path);
    EXPECT_EQ(loaded.GetPath().GetNode(2).phase, 7);
    EXPECT_EQ(loaded.GetPhasenStartKnoten(), 0);

    // The same line as version 1 wrote it: the line's fields without the index, the nodes without phases.
    CFahrlinie plain(nullptr, 2, "Fahrlinie  3");
    const std::vector<BYTE> stored = TestSupport::Stored(
        [&](CArchive& ar)
        {
            ar << static_cast<WORD>(1);
            plain.CMvObject::Serialize(ar);
            ar << static_cast<LONG>(2) << 0.0 << static_cast<LONG>(0);
            ar << static_cast<WORD>(1) << static_cast<DWORD>(path.GetNodeCount());
            for (const CPath::Node& n : path.GetNodes())
            {
                ar << n.x << n.y << static_cast<LONG>(n.kind);
            }
        });
    CFahrlinie old;
    old.SetPhasenStartKnoten(5);
    ASSERT_TRUE(Load(old, stored));
    EXPECT_EQ(old.GetPhasenStartKnoten(), -1);
    ASSERT_EQ(old.GetPath().GetNodeCount(), 4);
    EXPECT_EQ(old.GetPath().GetNode(2).phase, -1);
    EXPECT_EQ(old.GetPath().GetNode(1).kind, CPath::PHASE_MARK);
}

TEST(SceneArchive, EveryTruncationFailsCleanly)
{
    CMvList original(1);
    Build(original);
    const std::vector<BYTE> bytes = Store(original);
    for (size_t n = 0; n < bytes.size(); n += (n < 400 ? 1 : 7))
    {
        CMvList loaded(1);
        loaded.Add(new CMvObject(nullptr, "before"));
        const std::vector<BYTE> part(bytes.begin(), bytes.begin() + static_cast<long>(n));
        ASSERT_FALSE(Load(loaded, part)) << n;
        // A failed read leaves the list as it was.
        ASSERT_EQ(loaded.GetCount(), 1) << n;
    }
}

// The stored form of a list of plain objects with the given parent links, written by hand so that
// the links can be ones a list would never write.
std::vector<BYTE> ListBytes(const std::vector<LONG>& links, bool withRoot)
{
    return TestSupport::Stored(
        [&](CArchive& ar)
        {
            ar << WORD(1);
            CMvObject root;
            ar << static_cast<const CObject*>(withRoot ? &root : nullptr);
            ar << static_cast<DWORD>(links.size());
            std::vector<CMvObject> objects(links.size());
            for (const CMvObject& o : objects)
            {
                ar << static_cast<const CObject*>(&o);
            }
            for (LONG link : links)
            {
                ar << link;
            }
        });
}

TEST(SceneArchive, ParentLinksAreChecked)
{
    const struct
    {
        std::vector<LONG> links;
        bool root;
        bool ok;
    } cases[] = {
        {{-1, 0, 1}, false, true}, // a chain
        {{-2, 0}, true, true},     // under the root
        {{-2}, false, false},      // the root is missing
        {{3}, false, false},       // past the end
        {{-3}, false, false},      // unknown negative
        {{1, 0}, false, false},    // a loop
        {{0}, false, false},       // its own parent
    };
    for (const auto& c : cases)
    {
        CMvList list(1);
        EXPECT_EQ(Load(list, ListBytes(c.links, c.root)), c.ok) << c.links.size();
    }
    // Trees deeper than 64 levels are refused.
    for (const auto& [levels, ok] : {std::pair{64, true}, std::pair{65, false}})
    {
        std::vector<LONG> chain{-1};
        for (int i = 1; i < levels; ++i)
        {
            chain.push_back(i - 1);
        }
        CMvList list(1);
        EXPECT_EQ(Load(list, ListBytes(chain, false)), ok) << levels;
    }
}

TEST(SceneArchive, RefusesNewerVersionsAndSharedObjects)
{
    CMvList list(1);
    Build(list);
    std::vector<BYTE> bytes = Store(list);
    // The list's own version word comes first.
    std::vector<BYTE> newer = bytes;
    newer[0] = 2;
    CMvList a(1);
    EXPECT_FALSE(Load(a, newer));

    // One object written twice (the second time as a back reference) would have two owners.
    const std::vector<BYTE> stored = TestSupport::Stored(
        [&](CArchive& ar)
        {
            CMvObject o;
            ar << WORD(1) << static_cast<const CObject*>(nullptr) << DWORD(2) << static_cast<const CObject*>(&o)
               << static_cast<const CObject*>(&o) << LONG(-1) << LONG(-1);
        });
    CMvList b(1);
    EXPECT_FALSE(Load(b, stored));
}

TEST(SceneArchive, NumbersFromTheFileAreChecked)
{
    // A vehicle number outside 0 to 15: the number follows the vehicle's version word and the base record,
    // which is as long as that of a plain object with the same base fields.
    CMvFzg fzg(nullptr, 15, "x");
    CMvObject plain(nullptr, "x");
    const size_t offset = 2 + Store(plain).size();
    std::vector<BYTE> bytes = Store(fzg);
    ASSERT_EQ(bytes[offset], 15);
    CMvFzg loaded;
    ASSERT_TRUE(Load(loaded, bytes));
    bytes[offset] = 16;
    EXPECT_FALSE(Load(loaded, bytes));

    // A path node of an unknown kind.
    CPath path;
    path.MoveTo(1, 2);
    std::vector<BYTE> p = TestSupport::Stored([&](CArchive& ar) { path.Serialize(ar); });
    ASSERT_EQ(p[p.size() - 8], CPath::MOVETO); // the node's kind is the 32-bit value before its phase
    p[p.size() - 8] = 11;
    CMemFile in(p.data(), static_cast<UINT>(p.size()));
    CArchive ar(&in, CArchive::load);
    CPath back;
    bool threw = false;
    try
    {
        back.Serialize(ar);
    }
    catch (CException* e)
    {
        e->Delete();
        threw = true;
    }
    EXPECT_TRUE(threw);
}
} // namespace
