/*
 * Picks the picture for a sweepstake from its short code: codes that begin with "ALL_" share one
 * global icon, the others have their own lookup.
 */
#include "game/backend/api/AWSResponseModels.h"

#include "game/competitions/prizes/StellonsImagesDataManager.h"
#include "game/framework/assets/UnpackedThemeStorage.h"

namespace game::AWSResponseModels {

engine::Sprite EntriesSubmittedDataModel::IconSprite() const
{
    if (!shortCode.starts_with("ALL_"))
        return StellonsImageData::GetStelIcon(shortCode, false);
    // Without the storage the sprite stays empty.
    const UnpackedThemeStorage* storage = UnpackedThemeStorage::Instance();
    return storage ? storage->sweepsIconGlobal : engine::Sprite();
}

} // namespace game::AWSResponseModels
