/*
 * An internship offer needs its company, its internship type and its subject all together: losing
 * any one of the three is enough to delete it.
 */
#include "verify/tables/VerificateurDor_OffreDeStage.h"

#include "school/tables/life/TableDor_OffreDeStage.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurOffreDeStage_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroEntreprise"),
      Supprime(u"NumeroTypeDeStage"),
      Supprime(u"NumeroSujetDeStage"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurOffreDeStage, TXiOffreDeStage)

}  // namespace qv
