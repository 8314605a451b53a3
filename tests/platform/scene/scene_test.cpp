/*
 * Drives a scene by hand, one Step at a time, and checks the order in which components and
 * routines are called. Components and routines append words to one shared string, which the tests
 * compare with the expected sequence and empty between phases. Time is whatever a test passes to
 * Step, so frozen, short and overlong frames are exact and need no waiting. The last test leaves
 * the string aside and checks positions and rotations of a parent and its child.
 */
#include "platform/scene/scene.h"

#include "base/log.h"

#include <gtest/gtest.h>

namespace Kestrava::Engine {
namespace {

// Keeps a reference to the caller's string rather than a text of its own, because the component is
// destroyed inside a step and its last words must still be readable afterwards.
struct Reporter : Component {
    explicit Reporter(std::string& calls) : calls(calls) {}
    void Awake() override { calls += "awake "; }
    void OnEnable() override { calls += "enable "; }
    void Start() override { calls += "start "; }
    void FixedUpdate() override { calls += "fixed "; }
    void Update() override { calls += "update "; }
    void LateUpdate() override { calls += "late "; }
    void OnDisable() override { calls += "disable "; }
    void OnDestroy() override { calls += "destroy "; }
    std::string& calls;
};

// The order of the fields matters. The host is made from the scene, so it comes after it, and the
// string comes before the scene so that it outlives anything that still writes to it while the
// scene is torn down.
struct SceneTest : testing::Test {
    // The word is taken by value, so it lives in the coroutine's frame and is still there after
    // the wait, when the caller's temporary is long gone.
    Routine Say(std::string word, RoutineWait wait) {
        calls += word + "-in ";
        co_await wait;
        calls += word + "-out ";
    }

    std::string TakeCalls() { return std::exchange(calls, ""); }

    std::string calls;
    RoutineHandle handle;
    Scene scene;
    Component& host = scene.CreateObject("Host").AddComponent<Component>();
};

} // namespace

TEST_F(SceneTest, AComponentLivesFromActivationToTheEndOfItsLastFrame) {
    GameObject& parent = scene.CreateObject("Parent");
    parent.SetActive(false);
    // The parent is already inactive when the component is added, so not even its awake call may
    // come before the parent is activated.
    const Handle<Reporter> reporter = parent.CreateChild("Child").AddComponent<Reporter>(calls);
    scene.Step(0.02);
    EXPECT_EQ(TakeCalls(), "");

    parent.SetActive(true);
    // Destruction is put off to the end of the step: the handle stays valid here, and the
    // component still gets one whole frame before it is disabled and destroyed.
    parent.Destroy();
    EXPECT_TRUE(reporter);
    scene.Step(0.02);

    EXPECT_EQ(TakeCalls(), "awake enable start fixed update late disable destroy ");
    EXPECT_FALSE(reporter);
    EXPECT_THROW(reporter->IsEnabled(), MissingComponentError);
}

TEST_F(SceneTest, FrozenTimeStopsPhysicsAndGameWaitsButNotRealOnes) {
    host.StartRoutine(Say("game", WaitSeconds(0.1)));
    host.StartRoutine(Say("physics", NextPhysicsStep()));
    host.StartRoutine(Say("real", WaitRealSeconds(0.1)));
    // A routine runs up to its first wait inside StartRoutine, so the three "-in" words are
    // dropped here and only the wake-ups remain to be compared.
    TakeCalls();

    scene.GetTime().SetScale(0);
    scene.Step(0.2);
    EXPECT_EQ(TakeCalls(), "real-out ");

    scene.GetTime().SetScale(1);
    // A frame of 60 seconds is cut to the longest delta allowed, which is still enough to end the
    // game wait of 0.1 seconds. Physics wakes before the game wait although it was started second.
    scene.Step(60);
    EXPECT_EQ(TakeCalls(), "physics-out game-out ");
    EXPECT_FLOAT_EQ(scene.GetTime().Delta(), Time::MaxDelta);
}

TEST_F(SceneTest, NestedRoutinesLoseNoFrameAndStopWithTheirParent) {
    // The fixture is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, whereas captures stay in the lambda object.
    const auto outer = [](SceneTest& test) -> Routine {
        co_await test.Say("a", NextFrame());
        co_await test.Say("b", NextFrame());
    };
    handle = host.StartRoutine(outer(*this));
    EXPECT_EQ(TakeCalls(), "a-in ");
    scene.Step(0.01);
    // The end of the first nested routine and the start of the second fall in the same step, so
    // chaining them costs no extra frame.
    EXPECT_EQ(TakeCalls(), "a-out b-in ");

    host.GetObject().SetActive(false);
    scene.Step(0.01);
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, ARoutineMayStopItself) {
    const auto quitter = [](SceneTest& test) -> Routine {
        co_await NextFrame();
        // Stopping does not cut the running code short: the next line still executes, and the
        // routine ends at its next co_await, before the nested one has said a word. The second
        // step shows that nothing resumes it later.
        test.handle.Stop();
        test.calls += "stopped ";
        co_await test.Say("never", NextFrame());
    };
    handle = host.StartRoutine(quitter(*this));
    scene.Step(0.01);
    scene.Step(0.01);
    EXPECT_EQ(calls, "stopped ");
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnRoutine) {
    static constexpr auto inner = []() -> Routine {
        co_await NextFrame();
        throw Error("broken");
    };
    const auto outer = [](SceneTest& test) -> Routine {
        // The exception passes from the inner routine through this co_await into the outer one and
        // ends it too, so the line below is not reached. The other routine, started later, still
        // wakes in the same step.
        co_await inner();
        test.calls += "never ";
    };
    const LogCapture log;
    handle = host.StartRoutine(outer(*this));
    host.StartRoutine(Say("other", NextFrame()));
    scene.Step(0.01);

    EXPECT_EQ(calls, "other-in other-out ");
    EXPECT_FALSE(handle);
    EXPECT_TRUE(log.Contains("broken"));
}

TEST_F(SceneTest, ChildrenFollowTheirParentInALeftHandedWorld) {
    Transform& parent = host.GetTransform();
    Transform& child = host.GetObject().CreateChild("Child").GetTransform();
    child.SetLocalPosition(WorldForward);
    EXPECT_EQ(child.Position(), WorldForward);

    // A quarter turn about the vertical axis takes forward to the right, and the parent's scale of
    // 2 stretches the child's offset of one, which gives (2, 0, 0).
    parent.SetRotation(FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_LT(AngleBetween(child.Rotation(), LookRotation(WorldRight)), 0.01f);

    // With true the child keeps its place in the world, so its old world position becomes its
    // local one once it has no parent.
    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 0)), 1e-5f);
}

} // namespace Kestrava::Engine
