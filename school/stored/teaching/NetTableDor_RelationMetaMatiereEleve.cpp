/*
 * Reads the older links between pupils and grouped subjects, completing the shared field copy with
 * the subject and the pupil check, then registers the instantiator.
 */
#include "school/stored/teaching/NetTableDor_RelationMetaMatiereEleve.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"

namespace qv {

void TNetRelationMetaMatiereEleveVLTAvantDorvan::ConvertirNetEnXi(const TypeNetRelationMetaMatiereEleveVLTAvantDorvan& N,
                                                                  TypeRelationMetaMatiereEleve& X, TRef<IErreur>& E,
                                                                  Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  // Optional reference, hence false and no field name or record ident to report.
  X.NumeroMatiere = IdentVersNumero<TXiMatiere>(N.IdentMatiere, false, E);
  // Runs after the copy, since a pupil number of 0 means the lookup failed.
  if (X.NumeroEleve == 0) AbandonnerSiEleveHistorique(GetConvertisseurs(), N.IdentEleve, E);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONMETAMATIEREELEVE, &TInstanciateurRelationMetaMatiereEleve::Instancier)

}  // namespace qv
