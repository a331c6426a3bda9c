/*
 * Sorts the references by consequence: a lost student or object deletes the article, while the
 * five others, people and place, are just emptied; the array is static because the span points
 * into it.
 */
#include "verify/tables/VerificateurDor_Dossier.h"

#include "school/tables/life/TableDor_Dossier.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurDossier_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroObjetDossier"),
      Efface(u"NumeroPersonnel"),
      Efface(u"NumeroProfesseur"),
      Efface(u"NumeroLieuDossier"),
      Efface(u"NumeroVictime"),
      Efface(u"NumeroTemoin"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurDossier, TXiDossier)

}  // namespace qv
