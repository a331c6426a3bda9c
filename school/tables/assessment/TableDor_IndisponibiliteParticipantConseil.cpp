/*
 * Lists a participant's ranges from the participant index, compared on genre and number, then
 * keeps those of the session asked for. The order of the index is kept.
 */
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"

#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

TCardinalDynArray TXiIndisponibiliteParticipantConseil::GetListeIndisponibilitesDeParticipantDansSession(
    Cardinal AParticipant, TypeParticipantConseil AGenre, Cardinal ASession) const {
  TypeIndisponibiliteParticipantConseil C{};
  C.GenreParticipant = AGenre;
  C.NumeroParticipant = AParticipant;
  TCardinalDynArray R;
  // Session 0 is tested first, so no article is read when the ranges of every session are wanted.
  for (const Cardinal N : ListeNumerosDeCle(FIndexParticipant, C, 2))
    if (ASession == 0 || GetArticle(N, gaException)->FContenu.NumeroSession == ASession) R.push_back(N);
  return R;
}

}  // namespace qv
