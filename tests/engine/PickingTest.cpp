// Rays from cameras through screen points against box, sphere and capsule colliders.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// With 960 pixels over a view 10 units high, one world unit is 96 pixels. The world origin lands
// at (270, 480) and the side edges of the view at x = -2.8125 and 2.8125.
struct PickScene : ::testing::Test {
    Engine e;
    Camera* cam = nullptr;
    void SetUp() override {
        e.input().setScreenSize(540, 960);
        auto& c = e.createObject("Main Camera");
        c.setLocalPosition({0, 0, -10});
        c.setTag("MainCamera");
        cam = &c.addComponent<Camera>();
        cam->orthographicSize = 5;
    }
    // Returns the name of the object the ray hits, or an empty string on a miss, so one comparison
    // checks both whether something was hit and what.
    std::string pick(Vec2 screen, float maxDistance = PhysicsWorld::kInfinity, int mask = PhysicsWorld::kDefaultRaycastLayers) {
        RaycastHit hit;
        if (!e.physics().raycast(cam->screenPointToRay(screen), hit, maxDistance, mask)) return "";
        return hit.gameObject->name();
    }
    template <class C>
    C& add(const std::string& name, Vec3 at) {
        auto& o = e.createObject(name);
        o.setLocalPosition(at);
        return o.addComponent<C>();
    }
};

}  // namespace

TEST_F(PickScene, ScreenAndWorldMapBothWays) {
    Vec3 s = cam->worldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(s.x, 270, 1e-3);
    EXPECT_NEAR(s.y, 480, 1e-3);
    EXPECT_NEAR(s.z, 10, 1e-3);
    // The z passed in is a depth from the camera, not a world z: 10 in front of a camera at z =
    // -10 is the plane z = 0.
    Vec3 top = cam->screenToWorldPoint({540, 960, 10});
    EXPECT_NEAR(top.y, 5, 1e-4);
    EXPECT_NEAR(top.x, 5 * 540.0f / 960.0f, 1e-4);
    EXPECT_EQ(Camera::main(e), cam);
}

TEST_F(PickScene, NearestShapeUnderThePointWins) {
    add<BoxCollider>("Far", {0, 0, 5}).size = {4, 4, 1};
    add<SphereCollider>("Near", {0, 0, 0}).radius = 1;
    // At x = 3 the stick clears the far box, which ends at x = 2. It maps to pixel 558, past the
    // 540 wide screen, and the ray is still cast there.
    auto& cap = add<CapsuleCollider>("Stick", {3, 0, 0});
    cap.radius = 0.5f;
    cap.height = 4;
    EXPECT_EQ(pick({270, 480}), "Near");
    Vec3 offCentre = cam->worldToScreenPoint({1.5f, 1.5f, 0});
    EXPECT_EQ(pick({offCentre.x, offCentre.y}), "Far");  // outside the sphere, inside the box
    // Height 4 includes the round ends, so on its axis the capsule stops at y = 2: 1.8 hits and
    // 2.2 misses.
    Vec3 capEnd = cam->worldToScreenPoint({3, 1.8f, 0});
    EXPECT_EQ(pick({capEnd.x, capEnd.y}), "Stick");
    Vec3 beyondCap = cam->worldToScreenPoint({3, 2.2f, 0});
    EXPECT_EQ(pick({beyondCap.x, beyondCap.y}), "");
}

TEST_F(PickScene, DistanceLayersAndInactiveCollidersLimitPicks) {
    auto& box = add<BoxCollider>("Dugme", {0, 0, 15});
    // That is 24.2 units, so a limit of 30 reaches the box and 20 falls short.
    EXPECT_EQ(pick({270, 480}, 30), "Dugme");  // from the near plane (z = -9.7) to the face at 14.5
    EXPECT_EQ(pick({270, 480}, 20), "");
    box.gameObject().setLayer(5);
    EXPECT_EQ(pick({270, 480}, 50, 1 << 0), "");
    EXPECT_EQ(pick({270, 480}, 50, 1 << 5), "Dugme");
    box.gameObject().setLayer(PhysicsWorld::kIgnoreRaycastLayer);
    EXPECT_EQ(pick({270, 480}), "");
    // Back to a layer the default mask accepts, so the next miss can come only from the disabled
    // collider.
    box.gameObject().setLayer(0);
    box.setEnabled(false);
    EXPECT_EQ(pick({270, 480}), "");
    box.setEnabled(true);
    box.gameObject().setActive(false);
    EXPECT_EQ(pick({270, 480}), "");
}

TEST_F(PickScene, RotatedScaledBoxAndPerspectiveCamera) {
    auto& box = add<BoxCollider>("Ruka", {0, 0, 0});
    box.gameObject().setLocalScale({4, 0.5f, 1});
    box.gameObject().setLocalEulerAngles({0, 0, 90});  // now 0.5 wide and 4 tall
    Vec3 high = cam->worldToScreenPoint({0, 1.8f, 0});
    Vec3 side = cam->worldToScreenPoint({0.5f, 0, 0});
    EXPECT_EQ(pick({high.x, high.y}), "Ruka");
    EXPECT_EQ(pick({side.x, side.y}), "");

    cam->orthographic = false;
    cam->fieldOfView = 60;
    // The projection changed, so the screen point has to be computed again for the same world
    // point.
    Vec3 s = cam->worldToScreenPoint({0, 1.8f, 0});
    EXPECT_EQ(pick({s.x, s.y}), "Ruka");
    Ray r = cam->screenPointToRay({s.x, s.y});
    RaycastHit hit;
    ASSERT_TRUE(e.physics().raycast(r, hit));
    EXPECT_NEAR(hit.point.y, 1.8f * 9.5f / 10.0f, 0.05f);  // entered at the front face, z = -0.5
}

TEST_F(PickScene, ABoxScaledToNothingIsNotHitAnywhere) {
    // The backdrop lies behind the small box and covers both points, so a false hit on the
    // shrunken box would show up as its name.
    auto& pod = add<BoxCollider>("Pod", {0, 0, 1});
    pod.size = {4, 4, 1};
    auto& stopalo = add<BoxCollider>("Stopalo", {1, 1, 0});
    stopalo.size = {0.5f, 0.3f, 0.2f};
    const Vec3 daleko = cam->worldToScreenPoint({-1.5f, -1.5f, 0}), na = cam->worldToScreenPoint({1, 1, 0});
    EXPECT_EQ(pick({na.x, na.y}), "Stopalo");
    // The last scale leaves a flat plate facing the camera that still covers its point on screen,
    // yet the ray must pass through. The distant point catches a zero extent being treated as
    // unbounded.
    for (Vec3 skala : {Vec3{0, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 1, 0}}) {
        stopalo.gameObject().setLocalScale(skala);  // a tucked foot shrinks away
        EXPECT_EQ(pick({na.x, na.y}), "Pod");
        EXPECT_EQ(pick({daleko.x, daleko.y}), "Pod");
    }
}
