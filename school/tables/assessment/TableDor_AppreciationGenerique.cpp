/*
 * Looks up a generic appraisal by family, teacher and text, either exactly or through an index
 * search on the reduced text.
 */
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"

#include "core/base/Chaines.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/TableDor.h"

namespace qv {

Cardinal TXiAppreciationGenerique::ChercherAppreciationGenerique(Cardinal AFamille, Cardinal AProfesseur,
                                                                 StringView ALibelle, bool AApproche) const {
  if (!AApproche) return GetNumeroAppreciationGenerique(AFamille, AProfesseur, String(ALibelle));
  TypeAppreciationGenerique LCle{};
  LCle.NumeroFamilleGenerique = AFamille;
  LCle.NumeroProfesseur = AProfesseur;
  LCle.Libelle = NomReduit(ALibelle);
  // The search can land on a neighbouring key, so the family, the teacher and the full text are
  // checked again before a number is accepted.
  return ChercherSansCasseNiAccents(FIndexFamilleProfesseurLibelle, LCle, 3, [&](const TypeAppreciationGenerique& A) {
    return A.NumeroFamilleGenerique == AFamille && A.NumeroProfesseur == AProfesseur &&
           !ChainesDifferentesSansCasseNiAccents(A.Libelle, ALibelle);
  });
}

}  // namespace qv
