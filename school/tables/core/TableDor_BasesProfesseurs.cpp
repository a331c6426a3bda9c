#include "school/tables/core/TableDor_BasesProfesseurs.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_Professeur.h"

#include "school/tables/core/ClassesBaseXiVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiBasesProfesseurs, TXiClientServeur<TypeBasesProfesseurs>)

TXiBasesProfesseurs::TXiBasesProfesseurs(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  FIndex1 = CreerIndex(true, {u"NumeroProfesseur", u"NoGeneration", u"InfosRecuperees[ExportBaseProfesseur].Date"});
  FIndex2 = CreerIndex(false, {u"NumeroProfesseur", u"!InfosRecuperees[ImportBaseProfesseur].Date"});
  FIndex3 = CreerIndex(false, {u"NumeroProfesseur"});
}

void TXiBasesProfesseurs::DeclarerReferences() {
  TXiClientServeur<TypeBasesProfesseurs>::DeclarerReferences();
  DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
}

TCardinalDynArray TXiBasesProfesseurs::ListeBasesDuProfesseur(Cardinal ANumeroProfesseur) const {
  TypeBasesProfesseurs Cle;
  Cle.NumeroProfesseur = ANumeroProfesseur;
  return ListeNumerosDeCle(FIndex3, Cle);
}

QV_FABRIQUE_TABLE_VLT(TXiBasesProfesseurs)

}  // namespace qv
