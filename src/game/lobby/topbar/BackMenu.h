/*
 * Declares a menu whose entries call its own tap handlers. The lobby, pay table, inbox, social,
 * mansion and collection entries are kept as fields, which OpenMenu uses to show or hide them.
 * Awake wires the news, coins and settings buttons without keeping them.
 */
#pragma once

#include "game/framework/Framework.h"

namespace game {

/// The top bar's drop-down menu.
class BackMenu final : public engine::Behaviour {
public:
    void OpenMenu() const;
    // Makes no sound; Choose adds that for the handlers that need it.
    void CloseMenu() const { SetActive(false); }
    // Needs no menu, as it works through the confirmation and the top bar alone.
    static void GoToMainMenu();

    void OnTapMainLobby() const;
    void OnTapSubLobby() const;
    void OnTapPayTable() const;
    void OnTapNews() const;
    void OnTapInbox() const;
    void OnTapSocial() const;
    void OnTapMansion() const;
    void OnTapCollection() const;
    void OnTapGetCoins() const;
    void OnTapSettings() const;

private:
    void Awake() override;
    /// Plays the tap sound, and closes the menu.
    void Choose() const;

    engine::Node m_bgImg = Child("m_bgImg");
    // The initialiser finds the child, wires its tap and keeps the result, so Awake need not
    // repeat these entries.
    engine::Node m_mainLobbyButton = Child("m_mainLobbyButton").OnClick(this, &BackMenu::OnTapMainLobby);
    engine::Node m_subLobbyButton = Child("m_subLobbyButton").OnClick(this, &BackMenu::OnTapSubLobby);
    engine::Node m_payTableButton = Child("m_payTableButton").OnClick(this, &BackMenu::OnTapPayTable);
    engine::Node m_inboxButton = Child("m_inboxButton").OnClick(this, &BackMenu::OnTapInbox);
    engine::Node m_socialButton = Child("m_socialButton").OnClick(this, &BackMenu::OnTapSocial);
    engine::Node m_mansionButton = Child("m_mansionButton").OnClick(this, &BackMenu::OnTapMansion);
    engine::Node m_collectionButton = Child("m_collectionButton").OnClick(this, &BackMenu::OnTapCollection);
};

} // namespace game
