/*
 * Sets a new council's defaults and links councils and sessions in both directions.
 */
#include "school/tables/teaching/TableDor_ConseilDeClasse.h"

#include "school/tables/assessment/TableDor_SessionConseil.h"
#include "school/tables/teaching/TableDor_Cours.h"

namespace qv {

void TXiConseilDeClasse::InitialiserContenu(TypeConseilDeClasse& C) {
  // Assigning a blank record clears whatever the caller's record held, so the two defaults must
  // follow it.
  C = TypeConseilDeClasse{};
  C.EstExtrait = true;
  C.CouleurConseil = cCouleurConseilParDefaut;
}

TCardinalDynArray TXiConseilDeClasse::GetListeConseilsDeSession(Cardinal ASession) const {
  return ListeNumerosDeChamp(FIndexSessionExtrait, &TypeConseilDeClasse::NumeroSession, ASession);
}

Cardinal TXiConseilDeClasse::GetNumeroSessionDeConseil(Cardinal AConseil) const {
  const TArticle<TypeConseilDeClasse>* A = nullptr;
  // A is dereferenced only after a successful search; otherwise it may still be null.
  return ChercherArticle(AConseil, A) ? A->FContenu.NumeroSession : 0;
}

}  // namespace qv
