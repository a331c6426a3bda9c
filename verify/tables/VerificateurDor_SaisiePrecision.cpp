/*
 * Declares the correctors for the references of TXiSaisiePrecision. Three of them fall back on a
 * record whose number is asked of its own table, through small functions that receive the base.
 */
#include "verify/tables/VerificateurDor_SaisiePrecision.h"

#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"

namespace qv {

namespace {

// Like the two functions below, gives 0 when the base does not provide the table.
Cardinal MatiereVide(TBaseXiDor& ABase) {
  const TXiMatiere* T = ABase.Table<TXiMatiere>();
  return T ? T->NumeroMatiereVide() : 0;
}
Cardinal AlternanceVidePrecisee(TBaseXiDor& ABase) {
  const TXiAlternance* T = ABase.Table<TXiAlternance>();
  return T ? T->NumeroAlternanceVide() : 0;
}
Cardinal PonderationPrincipale(TBaseXiDor& ABase) {
  const TXiPonderation* T = ABase.Table<TXiPonderation>();
  return T ? T->NumeroPonderationPrincipale() : 0;
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurSaisiePrecision_Base::CorrecteursReferences() const {
  // The array holds function addresses rather than record numbers: the numbers depend on the base
  // being verified and cannot be known at compile time.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroRelationCoursRessource"),
      Efface(u"NumeroPartitionImposee"),
      ParDefaut(u"NumeroMatierePrecisee", &MatiereVide),
      ParDefaut(u"NumeroAlternancePrecisee", &AlternanceVidePrecisee),
      ParDefaut(u"NumeroPonderationPrecisee", &PonderationPrincipale),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurSaisiePrecision, TXiSaisiePrecision)

}  // namespace qv
