/*
 * Sends a list's request one at a time: the loading flag on the list itself is the guard, and the
 * reply clears it.
 */
#include "game/competitions/lists/LazyList.h"

#include "game/framework/screens/BaseOverlay.h"

namespace game {

void LazyList::Fetch()
{
    if (IsLoading())
        return;
    m_list.SetLoading(true);
    m_request();
}

void LazyList::FetchIfEmpty()
{
    if (IsActive() && IsEmpty())
        Fetch();
}

bool LazyList::IsClosing() const
{
    const auto* screen = Root().GetInParents<Overlay>();
    return screen && screen->IsClosing();
}

} // namespace game
