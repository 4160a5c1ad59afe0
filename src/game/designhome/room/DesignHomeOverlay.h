#pragma once

#include "engine/platform/Audio.h"
#include "game/designhome/room/DesignHomeParts.h"
#include "game/designhome/room/DesignHomeReward.h"
#include "game/framework/screens/BaseOverlay.h"

namespace services {
struct GraphResult;
}

namespace game {

/// The catalogue runs in mode `History`.
enum class DesignHomeMode { Lounge, Decorate, History, Catalogue };

/// The room editor of Vozida Reda.
class DesignHomeOverlay final : public BaseGameBundleOverlay<DesignHomeOverlay> {
public:
    /// For a player who has never submitted a room, opens the tutorial instead.
    void Open() override;
    /// The screen is forgotten at once, while it still fades.
    void Close() override;

    void OpenLoungeMode();
    void OpenDecorateMode();
    void OpenHistoryMode();
    void OpenCatalogueMode();
    DesignHomeMode GetMode() const { return m_mode; }
    void OnTapBackButton();
    void OnTapSubmit();
    void GoToSlots();

    // The room
    void SetSelectedFurniture(FurnitureClass furnitureClass);
    FurnitureClass GetSelectedFurniture() const { return m_selectedClass; }
    void SetFurniture(FurnitureClass furnitureClass, FurnitureType type) const;
    void SetFurnitureActive(FurnitureClass furnitureClass, bool shown) const;
    void RemoveSelectedFurniture() const;
    void ResetFurnitures() const;
    void SetToCurrentSetup();
    void SetSetting(const Room& room) const;
    /// `position` counts from the newest room.
    void SetSettingByHistory(const DesignHomeHistoryItem& item, int position);
    void SetSettingByCatalogue(FurnitureType type) const;
    /// The pieces that show.
    Room PlacedRoom() const;
    bool IsTablePlaced() const;
    /// The decorate footer lists the pieces owned now.
    void UpdateOwnedCounts() const
    {
        if (m_decorateFooter)
            m_decorateFooter->UpdateCounts();
    }

    void SetNodeMode(FurnitureClass furnitureClass, bool active) const;
    void SetAllNodesMode(bool active) const;
    void SetNodeActive(FurnitureClass furnitureClass, bool shown) const;
    void SetAllNodesActive(bool shown) const;

    // The panels
    void OpenInfo(const DesignHomeDecorateItem& item);
    void OnClickInfoDesignHome();
    void OnClickInfoFurniture();
    void OnClickCloseInfo();
    void OpenRewardScreen(std::uint64_t coinsReward, const std::vector<WonFurniture>& rewards, int furnitureCount,
                          int highestSame, FurnitureType type);
    void CloseRewardScreen() const
    {
        if (m_rewardScreen)
            m_rewardScreen->Close();
    }

    // For the back key
    /// Empty until decorating first begins.
    engine::Node DecorateFooter() const { return m_decorateFooter ? m_decorateFooter->Root() : engine::Node(); }
    engine::Node InfoScreen() const { return m_infoScreen ? m_infoScreen->Root() : engine::Node(); }
    /// Null until a room is first submitted.
    DesignHomeReward* RewardScreen() const { return m_rewardScreen; }
    const FurnitureViews& Furnitures() const { return m_furnitures; }
    engine::Node DesignHomeInfo() const { return designHomeInfo; }
    engine::Node FurnitureInfo() const { return furnitureInfo; }

    // Sharing
    void UpdateShareButtonCount();
    void ShowSharePreview();
    void CheckScreenshotConfirmation();
    void TakeAndUploadScreenshot();
    /// `room` is the index in the history of the room in the picture.
    static void HandleScreenshotResult(const services::GraphResult* result, int room);
    void ToggleRoomBackground(bool show);
    /// Moves the shared flags one room towards the start of the history.
    static void UpdateIsSharedIndex(bool adjust);

private:
    void Awake() override;
    void EnterMode(DesignHomeMode mode);
    static void CountTap(const char* preference, const std::string& buttonName);
    bool MayShare() const;
    /// Shows the help of that template, made the first time.
    void ShowHelp(engine::Node& help, std::string_view name);
    using Handler = void (DesignHomeOverlay::*)();
    /// Each of these buttons below `part` calls its handler.
    void BindButtons(const engine::Node& part, std::initializer_list<std::pair<const char*, Handler>> buttons);
    /// The footer of a mode other than the lounge, made when it is first opened.
    template <class Footer>
    Footer& Made(Footer*& footer, std::string_view name);
    DesignHomeDecorateFooter& DecorateFooterPart();
    DesignHomeHistoryFooter& HistoryFooterPart();
    DesignHomeHistoryFooter& CatalogueFooterPart();
    std::string CaptureRoom();

    DesignHomeLoungeFooter* m_loungeFooter = Attach<DesignHomeLoungeFooter>("m_loungeFooter");
    DesignHomeDecorateFooter* m_decorateFooter = nullptr;
    DesignHomeHistoryFooter* m_historyFooter = nullptr;
    DesignHomeHistoryFooter* catalogueFooter = nullptr;
    DesignHomeReward* m_rewardScreen = nullptr;
    engine::Node roomScreen = Child("roomScreen");
    FurnitureViews m_furnitures = AttachFurnitureViews(roomScreen);
    std::map<FurnitureClass, DesignHomeNodeButton*> m_nodeButtons;
    /// Each dialog is made when it is first asked for.
    engine::Node m_dialogPlace = Child("m_dialogPlace");
    game::DesignHomeInfo* m_infoScreen = nullptr;
    engine::Node designHomeInfo;
    engine::Node furnitureInfo;
    engine::Text catalogueText;
    engine::Node watermark = Child("watermark");
    /// Those that have been made.
    std::vector<engine::Button> shareBtn{Child("m_loungeFooter/shareBtn")};

    FurnitureClass m_selectedClass = FurnitureClass::Carpet;
    DesignHomeMode m_mode = DesignHomeMode::Lounge;
    engine::AudioClip prevBGM;
    bool rewardScreenOpened = false;
    /// The index in the history of the room that shows.
    int currentGalleryRoom = 0;
};

} // namespace game
