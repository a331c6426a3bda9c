#include "school/tables/core/TableDor_Statut.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiStatut, TXiClientServeur<TypeStatut>)

TXiStatut::TXiStatut() {
  FIndexOrigineLibelle = CreerIndex(false, {u"!OrigineCreation", u"Libelle"});
  FIndexOrigineStatut = CreerIndex(false, {u"!OrigineCreation", u"Statut"});
}

void TXiStatut::InitialiserContenu(TypeStatut& AEnregistrement) {
  TXiLibellePredefini<TypeStatut>::InitialiserContenu(AEnregistrement);
  AEnregistrement.Statut = STP_Definitif;
}

QV_FABRIQUE_TABLE_VLT(TXiStatut)

}  // namespace qv
