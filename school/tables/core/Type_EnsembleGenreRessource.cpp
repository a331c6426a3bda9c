/*
 * Declares, on any table given, a reference whose target is told by a resource-kind field, so that
 * callers supply only the two field names and whether null is allowed.
 */
#include "school/tables/core/Type_EnsembleGenreRessource.h"

#include "tables/XiCS.h"
#include "school/tables/core/TypesGenresVlt.h"

namespace qv {

void DeclarerReferenceParGenreRessource(TXiClientServeur_& ATable, StringView AChampNumero, StringView AChampGenre,
                                        bool ANullAutorise) {
  ATable.DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, AChampNumero, AChampGenre, ANullAutorise);
}

}  // namespace qv
