#pragma once

#include "sandbox/core/Routes.h"

/// Each area adds its routes, and its share of the accounts, from a folder of its own.
namespace sandbox {

void AddAccountRoutes(Routes& routes);
void AddIdentityRoutes(Routes& routes);

void AddEconomyRoutes(Routes& routes);

// Slot machines
void AddSlotsRoutes(Routes& routes);
void AddPrizePage(Routes& routes);
void AddJackpotRoutes(Routes& routes);

// Lobby
void AddCatalogueRoutes(Routes& routes);
void AddPromotionRoutes(Routes& routes);

// Competitions and social
void AddTournamentRoutes(Routes& routes);
void AddSweepstakesRoutes(Routes& routes);
void AddLeaderboardRoutes(Routes& routes);
void AddSocialGraphRoutes(Routes& routes);
void AddGiftRoutes(Routes& routes);
void AddAvatarRoutes(Routes& routes);
void AddFacebookFriendRoutes(Routes& routes);

// Vozida Reda and the collections
void AddDesignHomeRoutes(Routes& routes);

inline void AddAllAreas(Routes& routes)
{
    AddAccountRoutes(routes);
    AddIdentityRoutes(routes);

    AddEconomyRoutes(routes);

    // Slot machines
    AddSlotsRoutes(routes);
    AddPrizePage(routes);
    AddJackpotRoutes(routes);

    // Lobby
    AddCatalogueRoutes(routes);
    AddPromotionRoutes(routes);

    // Competitions and social
    AddTournamentRoutes(routes);
    AddSweepstakesRoutes(routes);
    AddLeaderboardRoutes(routes);
    AddSocialGraphRoutes(routes);
    AddGiftRoutes(routes);
    AddAvatarRoutes(routes);
    AddFacebookFriendRoutes(routes);

    // Vozida Reda and the collections
    AddDesignHomeRoutes(routes);
}

} // namespace sandbox
