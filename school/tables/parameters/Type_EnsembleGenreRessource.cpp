/*
 * Forwards a by-genre reference declaration to the table, adding the type information of
 * TypeGenreRessource so that the genre field's value can select the target table.
 */
#include "school/tables/parameters/Type_EnsembleGenreRessource.h"

#include "tables/XiCS.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

void DeclarerReferenceParGenreRessource(TXiClientServeur_& ATable, StringView AChampNumero, StringView AChampGenre,
                                        bool ANullAutorise) {
  ATable.DeclarerReferencementParGenre(InfoType<TypeGenreRessource>(), false, AChampNumero, AChampGenre, ANullAutorise);
}

}  // namespace qv
