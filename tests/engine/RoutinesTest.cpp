/*
 * Checks when work handed to a behaviour runs and what ends it: a stop, a destroyed or hidden
 * node, a scene load, or halted game time. Most tests let coroutines, timers, tweens and callbacks
 * append to one shared list of notes, then move the clock by Advance or Step. The list therefore
 * shows both what ran and in which order, and a missing note means that the work was ended.
 */
#include "engine/platform/Web.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Routines : EngineTest {
    // The note is taken by value so that the coroutine's frame holds its own copy across the wait;
    // a reference to the caller's temporary would dangle.
    Routine NoteAfter(Seconds delay, std::string note)
    {
        co_await Wait(delay);
        notes.push_back(std::move(note));
    }

    std::vector<std::string> notes;
};

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextSuspension)
{
    RoutineHandle handle;
    // The body waits a frame before it uses the handle, so the assignment is done by then. Reading
    // the captured string after the stop shows that the closure outlives it.
    handle = Make()->StartRoutine([&, held = std::string(64, 'x')]() -> Routine {
        co_await NextFrame();
        handle.Stop();
        notes.push_back(held.substr(0, 2));
        co_await NoteAfter(0s, "too late");
    });
    Advance(1s);
    EXPECT_THAT(notes, ElementsAre("xx"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OneThatDestroysItsOwnerStillFindsItUntilTheEndOfTheFrame)
{
    const Ref<Behaviour> owner = Make();
    const Node node = owner->Root();
    owner->StartRoutine([&]() -> Routine {
        co_await NextFrame();
        node.Destroy();
        notes.push_back(owner->Root().Name());
        co_await NoteAfter(0s, "too late");
    });
    Advance(1s);
    EXPECT_THAT(notes, ElementsAre("object"));
    EXPECT_FALSE(owner);
    EXPECT_FALSE(node);
    node.SetAlpha(0.5);
    EXPECT_EQ(node.Child("anything").Size(), Vec2());
}

TEST_F(Routines, HidingAnAncestorStopsRoutinesButNotTimedCallsOrTweens)
{
    const Node parent = Node::Create("parent");
    Behaviour* owner = Make(parent);
    owner->StartRoutine(NoteAfter(1s, "routine"));
    owner->Invoke(1s, [&] { notes.emplace_back("timed call"); });
    owner->TweenProperty(parent, "opacity", 0, {.duration = 2s, .onComplete = [&] { notes.emplace_back("tween"); }});
    parent.SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(NoteAfter(0s, "started while hidden")).IsRunning());
    // Shown again before any time passes, so a routine that was merely paused would still leave
    // its note within the three seconds.
    parent.SetActive(true);
    Advance(3s);
    EXPECT_THAT(notes, ElementsAre("timed call", "tween"));
}

TEST_F(Routines, ALateCallbackFindsNothingOfADestroyedOwner)
{
    Behaviour* owner = Make();
    Event<> event;
    Future<int> future;
    event.Subscribe(owner, [&] { notes.emplace_back("event"); });
    const Action guarded = owner->Guard([&] { notes.emplace_back("callback"); });
    Web::Send({.url = "https://127.0.0.1:1/"}, owner, [&](const WebResponse&) { notes.emplace_back("reply"); });
    owner->StartRoutine([&]() -> Routine { notes.push_back(std::to_string(co_await future)); });

    owner->Root().Destroy();
    // The first pass comes before any Step, so it covers the rest of the frame in which the owner
    // was destroyed.
    for (int frame = 0; frame < 30; ++frame, Step()) {
        event.Raise();
        guarded();
        future.Resolver()(7);
    }
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(Web::PendingCount(), 0);
}

TEST_F(Routines, ASceneLoadEndsEverythingButWhatIsKept)
{
    Scene::Register("next", [&] { notes.emplace_back("built"); });
    Behaviour* doomed = Make();
    Behaviour* kept = Make();
    kept->Root().KeepAcrossScenes();
    doomed->StartRoutine(NoteAfter(1s, "doomed"));
    doomed->InvokeRepeating(0.5s, 0.1s, [&] { notes.emplace_back("repeat"); });
    // The two moves are crossed: this one loses its owner in the load but keeps its target, the
    // next one the reverse.
    doomed->MoveTo(kept->Root(), {900, 0}, {.duration = 1s, .onComplete = [&] { notes.emplace_back("moved"); }});
    kept->MoveTo(doomed->Root(), {900, 0}, {.duration = 1s});
    kept->StartRoutine(NoteAfter(1s, "kept"));
    doomed->Invoke(0.2s, [] { Scene::Load("next"); });
    Advance(2s);
    EXPECT_THAT(notes, ElementsAre("built", "kept"));
    // The load at 0.2 s cuts the one-second move at 900 * 0.2 = 180.
    EXPECT_NEAR(kept->Root().Position().x, 180, 1);
}

TEST_F(Routines, TimeScaleZeroStopsGameTimeOnly)
{
    Behaviour* owner = Make();
    Time::SetScale(0);
    owner->StartRoutine(NoteAfter(2s, "game"));
    owner->StartRoutine([&]() -> Routine {
        co_await WaitRealTime(1s);
        notes.emplace_back("real");
    });
    owner->TweenProperty(owner->Root(), "opacity", 0, {.duration = 1s});
    Advance(10s);
    EXPECT_THAT(notes, ElementsAre("real"));
    EXPECT_EQ(owner->Root().Alpha(), 1);

    Time::SetScale(1);
    // One frame short of two seconds: had any of the ten halted seconds counted, the game note
    // would be there already.
    Advance(2s - Runtime::FRAME_TIME);
    EXPECT_EQ(notes.size(), 1U);
    Step();
    EXPECT_THAT(notes, ElementsAre("real", "game"));
}

TEST_F(Routines, ChainedTweensKeepAnEvenPaceAndStopByName)
{
    Behaviour* owner = Make();
    const WorldNode reel = Node::Create("reel", Scene::World());
    Action pass = [&] {
        owner->MoveTo(reel, reel.LocalPosition() + Vec2{0, 1}, {.speed = 7, .name = "pass", .onComplete = pass});
    };
    pass();
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        // A pass of 1 unit at speed 7 lasts about 8.57 frames, so the time left over must carry
        // into the next pass: frame 9 expects 1.05, not 1.
        ASSERT_NEAR(reel.LocalPosition().y, frame * 7 / 60.0, 1e-6);
    }
    EXPECT_LT(reel.ScreenPosition().y, Camera::ScreenSize().y / 2) << "the world's y points up";

    StopTween("pass");
    Advance(1s);
    EXPECT_NEAR(reel.LocalPosition().y, 7, 1e-6);
}

TEST_F(Routines, LifeCycleHooksRunInOrder)
{
    // Static because a local class cannot use its function's automatic variables.
    static std::string calls;
    struct Watcher : Behaviour {
        void Awake() override { calls += "awake "; }
        void OnEnable() override { calls += "enable "; }
        void Start() override { calls += "start "; }
        void Update() override { calls += "update "; }
        void OnDisable() override { calls += "disable "; }
        void OnDestroy() override { calls += "destroy"; }
    };
    const Node parent = Node::Create("parent");
    Make<Watcher>(parent);
    Step();
    parent.SetActive(false);
    Step();
    parent.SetActive(true);
    parent.Destroy();
    Step();
    // The hidden step adds no update, the second enable brings no second start, and destroying an
    // active object disables it first.
    EXPECT_EQ(calls, "awake enable start update disable enable disable destroy");
}

} // namespace
} // namespace engine
