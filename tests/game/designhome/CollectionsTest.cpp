/*
 * Asks the manager for each collectible's name and checks that its caption on the collections
 * screen is not cut off at three window shapes.
 */
#include "game/designhome/collections/CollectiblesManager.h"
#include "game/lobby/topbar/TopBarHUD.h"
#include "support/GameTest.h"

namespace game {
namespace {

struct Collections : GameTest {
    void SetUp() override { LaunchToLobby(); }
};

TEST_F(Collections, EveryItemsNameShowsWholeAtEveryShape)
{
    TopBarHUD::Instance()->OnClickCollections();
    // The rows are made over several frames, so the search waits until the reward text with index
    // 9 exists.
    Play("until CollectionOverlay/m_RewardText[9]");
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1024, 768), std::pair(1600, 720)}) {
        Play(fmt::format("size {} {}\nwait 0.5", width, height));
        for (int collection = 0; collection < COLLECTION_COUNT; ++collection) {
            for (int item = 0; item < COLLECTIBLES_COUNT; ++item) {
                const std::string name = CollectiblesManager::Instance()->GetCollectionNames(
                    static_cast<CollectiblesType>(collection), item);
                const auto captions = drive::Inspector::Find(fmt::format("\"{}\"", name));
                // Stops the test at a name with no caption on screen, because front() on an empty
                // result is undefined.
                ASSERT_FALSE(captions.empty()) << name;
                EXPECT_FALSE(captions.front().GetBool("truncated")) << name << " at " << width << "x" << height;
            }
        }
    }
}

} // namespace
} // namespace game
