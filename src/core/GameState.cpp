/*
 * Hands both conversions of the root state to the shared record code, so no field is listed here.
 */
#include "core/GameState.h"

namespace Brannok {

Json GameState::ToJson(JsonForm form) const {
    return RecordJson::ToTree(*this, form);
}

GameState GameState::FromJson(const Json& j) {
    return RecordJson::FromTree<GameState>(j);
}

} // namespace Brannok
