/*
 * Mends the participants' unavailabilities: the inherited reference checks are added first, then
 * the genre, the places and the duplicates. The genre's check stands ahead of the duplicates',
 * whose candidates are looked up by genre.
 */
#include "verify/tables/VerificateurDor_IndisponibiliteParticipantConseil.h"

#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurIndisponibiliteParticipantConseil_Base::CorrecteursReferences()
    const {
  // Losing either reference is enough to delete the line.
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroSession"),
      Supprime(u"NumeroParticipant"),
  };
  return cCorrecteurs;
}

void TVerificateurIndisponibiliteParticipantConseil::AjouterVerificateurs() {
  TVerificateurIndisponibiliteParticipantConseil_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil>());
  AjouterVerificationArticle(std::make_unique<TVerificateurPlacesDeIndisponibiliteParticipantConseil>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDoublonIndisponibiliteParticipantConseil>());
}

void TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil::Tester(Cardinal ANumero,
                                                                              TOptionsVerificationArticle&,
                                                                              TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeIndisponibiliteParticipantConseil I{};
  // The read comes first in the condition, so the genre is compared once the record is filled; an
  // article that cannot be read gives no error. PC_Personnel itself passes, the next value up is
  // reported.
  if (XiObj()->LireArticle(ANumero, &I) && static_cast<Integer>(I.GenreParticipant) > static_cast<Integer>(PC_Personnel))
    AErreur = NouvelleErreur(u"GenreParticipant incorrect pour le IndisponibiliteParticipantConseil numéro " +
                             IntToStr(ANumero));
}

TCardinalDynArray TVerificateurDoublonIndisponibiliteParticipantConseil::CandidatsDe(
    const TypeIndisponibiliteParticipantConseil& AIndisponibilite) const {
  // Genre and number go together: number 5 under two genres stands for two participants. The
  // session narrows the list further, so the same participant's places in another session are not
  // candidates.
  return static_cast<const TXiIndisponibiliteParticipantConseil*>(XiObj())
      ->GetListeIndisponibilitesDeParticipantDansSession(AIndisponibilite.NumeroParticipant,
                                                         AIndisponibilite.GenreParticipant, AIndisponibilite.NumeroSession);
}

QV_VERIFICATEUR_TABLE(TVerificateurIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil)

}  // namespace qv
