/*
 * Lists the in-memory addresses of a country or a town through the index on that field, and
 * supplies the table's factory.
 */
#include "school/tables/core/TableDor_CoordonneesMemoire.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Departement.h"
#include "school/tables/core/TableDor_Pays.h"
#include "school/tables/core/TableDor_Ville.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCoordonneesMemoire, TXiCoordonneesMemoire_Base)

TCardinalDynArray TXiCoordonneesMemoire::NumerosCoordonneesDePays(Cardinal ANumeroPays) const {
  // The index and the member pointer must designate the same field, here the country, for the
  // lookup to match.
  return ListeNumerosDeChamp(FIndexPays, &TypeCoordonnees::NumeroPays, ANumeroPays);
}

TCardinalDynArray TXiCoordonneesMemoire::NumerosCoordonneesDeVille(Cardinal ANumeroVille) const {
  return ListeNumerosDeChamp(FIndexVille, &TypeCoordonnees::NumeroVille, ANumeroVille);
}

QV_FABRIQUE_TABLE_VLT(TXiCoordonneesMemoire)

}  // namespace qv
