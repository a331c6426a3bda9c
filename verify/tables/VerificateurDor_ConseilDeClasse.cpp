/*
 * Ties a class council to both its session and its course: losing either one is enough for the
 * record to be deleted, not merely emptied.
 */
#include "verify/tables/VerificateurDor_ConseilDeClasse.h"

#include "school/tables/teaching/TableDor_ConseilDeClasse.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurConseilDeClasse_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroSession"),
      Supprime(u"NumeroCours"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurConseilDeClasse, TXiConseilDeClasse)

}  // namespace qv
