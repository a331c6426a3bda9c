/*
 * Declares five references of two kinds: three whose loss deletes the line and two, the Efface
 * entries, which are emptied and leave it in place for the level's check.
 */
#include "verify/tables/VerificateurDor_InfosBrevetEleve.h"

#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurInfosBrevetEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroPalier"),
      Efface(u"NumeroRelationElevePilier"),
      Supprime(u"NumeroAvisChefDEtablissement"),
      Efface(u"NumeroNiveauDAcquisitionSocle"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurInfosBrevetEleve, TXiInfosBrevetEleve)

}  // namespace qv
