/*
 * Answers questions on parent-teacher meetings by crossing the guardians' links to students with
 * the meetings of a session and the guardians linked to each meeting. The two questions on a
 * student's two guardians share one search and differ only in the number of guardians they accept.
 */
#include "school/tables/life/Requetes_Rencontres.h"

#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"

namespace qv {

TRequetesRencontres::TRequetesRencontres(TXiRelationEleveResponsable* ALiensEleves, TXiRencontre* ARencontres,
                                         TXiSessionRencontre* ASessions,
                                         TXiRelationRencontreResponsable* ALiensRencontres,
                                         TXiPeriodeCalendrier* APeriodes)
    : FLiensEleves(ALiensEleves),
      FRencontres(ARencontres),
      FSessions(ASessions),
      FLiensRencontres(ALiensRencontres),
      FPeriodes(APeriodes) {}

// The student himself is skipped, so his own meetings do not count; the search stops at the first
// other child who has one.
bool TRequetesRencontres::AutreEnfantAUneRencontre(Cardinal AResponsable, Cardinal AEleve, Cardinal ASession) const {
  for (const Cardinal E : FLiensEleves->GetElevesDontResponsableLegal(AResponsable))
    if (E != AEleve && !FRencontres->GetListeRencontresDeSessionEtEleve(ASession, E).empty()) return true;
  return false;
}

TypeDomaine TRequetesRencontres::DomaineDeSessionRencontre(Cardinal ASession) const {
  // With gaException a missing article raises instead of giving null, so both results are
  // dereferenced without a test.
  const Cardinal Periode = FSessions->GetArticle(ASession, gaException)->FContenu.NumeroPeriodeCalendrier;
  return FPeriodes->GetArticle(Periode, gaException)->FContenu.DomainePeriode;
}

// The template can be defined here because its only uses, the two methods below, are in the same
// source.
template <class TAccepter>
bool TRequetesRencontres::RencontreDeuxResponsablesLegaux(Cardinal AEleve, Cardinal ASession,
                                                          TAccepter&& AAccepter) const {
  if (!FLiensEleves->ADeuxResponsablesLegaux(AEleve)) return false;
  for (const Cardinal R : FRencontres->GetListeRencontresDeSessionEtEleve(ASession, AEleve))
    if (AAccepter(FLiensRencontres->GetListeRelationsDeRencontre(R).size())) return true;
  return false;
}

bool TRequetesRencontres::RencontreAvecPlusieursResponsables(Cardinal AEleve, Cardinal ASession) const {
  return RencontreDeuxResponsablesLegaux(AEleve, ASession, [](size_t N) { return N > 1; });
}

bool TRequetesRencontres::RencontreAvecUnSeulResponsable(Cardinal AEleve, Cardinal ASession) const {
  return RencontreDeuxResponsablesLegaux(AEleve, ASession, [](size_t N) { return N == 1; });
}

template <>
TRequetesRencontres* TBaseXiDor::CreerRequetesReellesVlt<TRequetesRencontres>() {
  // The arguments must keep the constructor's order; the new object is handed over as a
  // unique_ptr, so the caller gets a plain pointer it does not own.
  return EnregistrerRequetes(std::make_unique<TRequetesRencontres>(
      Table<TXiRelationEleveResponsable>(), Table<TXiRencontre>(), Table<TXiSessionRencontre>(),
      Table<TXiRelationRencontreResponsable>(), Table<TXiPeriodeCalendrier>()));
}

}  // namespace qv
