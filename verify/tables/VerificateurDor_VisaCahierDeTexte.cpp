/*
 * Gives the base verifier two deleting rows, so a visa does not outlive its text book or its
 * individual: losing either one is enough.
 */
#include "verify/tables/VerificateurDor_VisaCahierDeTexte.h"

#include "school/tables/life/TableDor_VisaCahierDeTexte.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurVisaCahierDeTexte_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroCahierDeTexte"),
      Supprime(u"NumeroIndividu"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurVisaCahierDeTexte, TXiVisaCahierDeTexte)

}  // namespace qv
