/*
 * Declares the picker and the buttons it is made of. The picker hands each button its chapter and
 * category through Init, and a button reports a tap back through the picker's Instance(). Prices
 * and the pending confirmation live in the picker, while a button keeps only its category and its
 * nodes.
 */
#pragma once

#include "game/framework/screens/BaseOverlay.h"

namespace game {

/// One bet category of a machine: its range of bets, and what unlocks it.
class CategoryButton final : public engine::Behaviour {
public:
    // Can be called again on the same button: it rewrites the texts, the lock and the marks for
    // the new machine.
    void Init(int chapter, int p_category);
    void OnTap() const;
    void ChangeInteractable(bool on) const { m_button.SetInteractable(on); }
    void fillDownload(double progress) const;
    void SetDLLock(bool on) const { m_DLLock.SetActive(on); }
    void PlayUnlockAnimation() const { m_unlockAnimation.SetActive(true); }
    void tournamentHUD() const;

private:
    // Binding the tap here, as the member is initialised, means that the button needs no Awake of
    // its own.
    engine::Button m_button = Root().OnClick(this, &CategoryButton::OnTap);
    engine::Image m_icon = Child("m_icon");
    engine::Node m_diamondObj = Child("m_diamondObj");
    engine::Text m_diamondText = Child("m_diamondText");
    engine::Node m_levelObj = Child("m_levelObj");
    engine::Text m_levelText = Child("m_levelText");
    engine::Text m_minValue = Child("m_minValue");
    engine::Text m_maxValue = Child("m_maxValue");
    engine::Node m_unlockAnimation = Child("m_unlockAnimation");
    engine::Node m_DLLock = Child("m_DLLock");
    engine::Bar m_DLProgressBar = Child("m_DLProgressBar");
    engine::Text m_progressText = Child("m_progressText");
    engine::Node objectToDisable = Child("objectToDisable");
    engine::Node tournamentObjects = Child("tournamentObjects");
    // Set by Init to the button's place in m_catbutton, and sent back by OnTap.
    int category = 0;
};

/// The bet-category picker: an unlocked category enters the machine, and a locked one can be bought with diamonds.
class MachineSelectionOverlay final : public BaseOverlay<MachineSelectionOverlay> {
public:
    using BaseOverlay::Open;
    // This overload would hide the base's Open(), which is why the using-declaration above is
    // needed.
    void Open(int chapter);
    void Init(int chapter);
    void Close() override;

    void OnTapCategory(int category);
    void OpenPopup(int category, std::string_view text) const;
    void ClosePopup() const { m_popupObject.SetActive(false); }
    void ChangeInteractable(bool on) const;
    void DownloadingProgress(double progress) const;
    void SetDLLock(bool on) const;
    void UpdateJackpots() const;
    void OpenTournamentLobby();
    /// By a catalogue record's `index`.
    static std::vector<engine::Sprite> SlotImages();

    /// The chapter that it shows.
    int m_theme = 0;

private:
    void Awake() override;
    void EnterAt(int category);
    void Unlock(int category, int price);

    // The position in this list is the bet category, so the order of the nodes must follow the
    // order of the tiers.
    std::vector<CategoryButton*> m_catbutton = AttachAll<CategoryButton>("m_catbutton");
    engine::Node m_popupObject = Child("m_popupObject");
    engine::Text m_popupText = Child("m_popupText");
    engine::Node instantWinReferences = Child("instantWinReferences");
    // Diamond prices of m_theme by category, copied in Init. It may be shorter than m_catbutton; a
    // category past its end has no price and cannot be bought.
    std::vector<int> m_diamonds;
    // True until a tap has asked for confirmation; Init sets it again.
    bool m_isFirstTap = true;
    // The category awaiting its second tap, of meaning for a purchase only while m_isFirstTap is
    // false. DownloadingProgress and SetDLLock also use it to pick their button.
    int m_categoryTap = 0;
};

} // namespace game
