/*
 * Gives a new session its default day, calendar period and subject choice, and reads a session's
 * day back.
 */
#include "school/tables/life/TableDor_SessionRencontre.h"

#include <algorithm>

#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"

namespace qv {

void TXiSessionRencontre::InitialiserContenu(TypeSessionRencontre& S) {
  TXiSessionRencontre_Base::InitialiserContenu(S);
  S.Jour = DateOf(Date());
  // Both bounds lose their time of day, so the day stays a whole date; the first date must not
  // come after the last.
  if (FAnnee) S.Jour = std::clamp(S.Jour, DateOf(FAnnee->GetPremiereDate()), DateOf(FAnnee->GetDerniereDate()));
  S.NumeroPeriodeCalendrier = FPeriodes ? FPeriodes->NumeroPeriodeAnneeComplete() : 0;
  S.ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
}

TDateTime TXiSessionRencontre::GetJourSessionRencontre(Cardinal ASession) const {
  return GetArticle(ASession, gaException)->FContenu.Jour;
}

}  // namespace qv
