/*
 * Gives each engine test a fresh runtime on its own temporary folder, which the test moves on
 * frame by frame with Step or Advance; any defect left at the end fails it.
 */
#pragma once

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {

using namespace std::chrono_literals;

/// The engine alone, on the virtual clock, with an empty scene.
class EngineTest : public testing::Test {
protected:
    void TearDown() override
    {
        // Ends the runtime first, so that defects reported during its shutdown are counted too.
        m_runtime.reset();
        EXPECT_THAT(TakeDefects(), testing::IsEmpty());
    }

    void SetUp() override
    {
        m_runtime.emplace(Runtime::Options{.dataFolder = m_folder.Path(), .headless = true, .seed = 1});
    }
    void Step() { m_runtime->Step(); }

    void Advance(Seconds duration)
    {
        // Rounds to whole frames: less than half a frame makes no step.
        for (auto frames = std::lround(duration / Runtime::FRAME_TIME); frames > 0; --frames)
            Step();
    }

    template <class T = Behaviour>
    static T* Make(const Node& parent = {})
    {
        return Node::Create("object", parent).Add<T>();
    }

    drive::TemporaryFolder m_folder;
    std::optional<Runtime> m_runtime;
};

} // namespace engine
