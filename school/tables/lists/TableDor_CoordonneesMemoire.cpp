/*
 * Finds the in-memory addresses of a country or of a town, each search pairing a field with the
 * index on that field; the lists hold article numbers, not records.
 */
#include "school/tables/lists/TableDor_CoordonneesMemoire.h"

#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {

TCardinalDynArray TXiCoordonneesMemoire::NumerosCoordonneesDePays(Cardinal ANumeroPays) const {
  return ListeNumerosDeChamp(FIndexPays, &TypeCoordonnees::NumeroPays, ANumeroPays);
}

TCardinalDynArray TXiCoordonneesMemoire::NumerosCoordonneesDeVille(Cardinal ANumeroVille) const {
  return ListeNumerosDeChamp(FIndexVille, &TypeCoordonnees::NumeroVille, ANumeroVille);
}

}  // namespace qv
