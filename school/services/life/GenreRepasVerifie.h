// The meal that a client names (0 midday, 1 evening), checked before it selects an element of a
// record's two-meal arrays: any other value raises "Modification impossible" over ATable, before
// anything is read or written.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/Type_RepasEleve.h"

namespace qv {

class TXiClientServeur_;

TypeGenreRepasEleve GenreRepasVerifie(TXiClientServeur_* ATable, Cardinal AGenreRepas);

}  // namespace qv
