/*
 * Lists the two references a head office cannot do without, NumeroCoordonnees and
 * NumeroCompagnieAssurance; losing either one is enough for the row's deletion.
 */
#include "verify/tables/VerificateurDor_SiegeSocial.h"

#include "school/tables/people/TableDor_SiegeSocial.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurSiegeSocial_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroCoordonnees"),
      Supprime(u"NumeroCompagnieAssurance"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSiegeSocial, TXiSiegeSocial)

}  // namespace qv
