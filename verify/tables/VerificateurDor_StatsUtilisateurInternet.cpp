/*
 * Keeps the Internet statistics rows only as long as their NumeroUtilisateur leads to an existing
 * row; the rule is a single entry in a constant list.
 */
#include "verify/tables/VerificateurDor_StatsUtilisateurInternet.h"

#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurStatsUtilisateurInternet_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroUtilisateur"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurStatsUtilisateurInternet, TXiStatsUtilisateurInternet)

}  // namespace qv
