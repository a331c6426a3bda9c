#include "school/tables/core/TableDor_CoordonneesMemoire.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/TableDor_Departement.h"
#include "school/tables/core/TableDor_Pays.h"
#include "school/tables/core/TableDor_Ville.h"
#include "school/tables/core/TableDor_Coordonnees.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiCoordonneesMemoire_Base, TXiClientServeur<TypeCoordonnees>)
QV_DEFINIR_CLASSE(TXiCoordonneesMemoire, TXiCoordonneesMemoire_Base)

TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiPays* APays, TXiVille* AVilles)
    : TXiClientServeur<TypeCoordonnees>(2), FDepartements(ADepartements), FPays(APays), FVilles(AVilles) {
  FIndexDepartement = CreerIndex(false, {u"NumeroDepartement"});
  FIndexPays = CreerIndex(false, {u"NumeroPays"});
  FIndexVille = CreerIndex(false, {u"NumeroVille"});
}

void TXiCoordonneesMemoire_Base::DeclarerReferences() {
  TXiClientServeur<TypeCoordonnees>::DeclarerReferences();
  DeclarerReferencement(u"NumeroDepartement", FDepartements, true);
  DeclarerReferencement(u"NumeroPays", FPays, true);
  DeclarerReferencement(u"NumeroVille", FVilles, true);
}

TCardinalDynArray TXiCoordonneesMemoire::NumerosCoordonneesDePays(Cardinal ANumeroPays) const {
  return ListeNumerosDeChamp(FIndexPays, &TypeCoordonnees::NumeroPays, ANumeroPays);
}

TCardinalDynArray TXiCoordonneesMemoire::NumerosCoordonneesDeVille(Cardinal ANumeroVille) const {
  return ListeNumerosDeChamp(FIndexVille, &TypeCoordonnees::NumeroVille, ANumeroVille);
}

QV_FABRIQUE_TABLE_VLT(TXiCoordonneesMemoire)

}  // namespace qv
