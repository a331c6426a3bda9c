/*
 * Declares the correctors of a sanction's references, with no article check of its own: Supprime
 * for the file object, the nature and the pupil, Efface for the other three.
 */
#include "verify/tables/VerificateurDor_Sanction.h"

#include "school/tables/life/TableDor_Sanction.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSanction_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroObjetDossier"),
      Supprime(u"NumeroNatureSanction"),
      Supprime(u"NumeroEleve"),
      Efface(u"NumeroPersonnel"),
      Efface(u"NumeroLettreType"),
      Efface(u"NumeroSMSType"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSanction, TXiSanction)

}  // namespace qv
