/*
 * Mends the councils' unavailabilities in steps: the inherited checks, with the council's
 * reference, are added first, then the places, then the duplicates. Both added checks supply just
 * what their shared templates ask for, a session number and a list of candidates.
 */
#include "verify/tables/VerificateurDor_IndisponibiliteConseil.h"

#include "school/tables/teaching/TableDor_ConseilDeClasse.h"
#include "school/tables/assessment/TableDor_IndisponibiliteConseil.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurIndisponibiliteConseil_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroConseil"),
  };
  return cCorrecteurs;
}

void TVerificateurIndisponibiliteConseil::AjouterVerificateurs() {
  TVerificateurIndisponibiliteConseil_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurPlacesDeIndisponibiliteConseil>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDoublonIndisponibiliteConseil>());
}

// The session is reached through the councils' table, from the record's council; without a base or
// that table the result is 0.
Cardinal TVerificateurPlacesDeIndisponibiliteConseil::SessionDe(const TypeIndisponibiliteConseil& AIndisponibilite) const {
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiConseilDeClasse* Conseils = Base ? Base->ChercherTable<TXiConseilDeClasse>() : nullptr;
  return Conseils ? Conseils->GetNumeroSessionDeConseil(AIndisponibilite.NumeroConseil) : 0;
}

TCardinalDynArray TVerificateurDoublonIndisponibiliteConseil::CandidatsDe(
    const TypeIndisponibiliteConseil& AIndisponibilite) const {
  // The cast relies on the factory below, which ties this verifier to TXiIndisponibiliteConseil.
  return static_cast<const TXiIndisponibiliteConseil*>(XiObj())->GetListeIndisponibilitesDeConseil(
      AIndisponibilite.NumeroConseil);
}

QV_VERIFICATEUR_TABLE(TVerificateurIndisponibiliteConseil, TXiIndisponibiliteConseil)

}  // namespace qv
