/*
 * Checks that a family classifies at least one supported genre. The check has only a test here,
 * since its base class does the deleting, and it is registered after the inherited verifications.
 */
#include "verify/tables/VerificateurDor_Famille.h"

#include "core/base/Chaines.h"
#include "school/tables/assessment/TableDor_Famille.h"
#include "store/ExceptionsNet.h"

namespace qv {

void TVerificateurFamille::AjouterVerificateurs() {
  TVerificateurTableDor::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreFamille>());
}

void TVerificateurGenreFamille::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeFamille F{};
  XiObj()->LireArticle(ANumero, &F);
  const TypeGenresFamille G = F.GenresFamille;
  // One genre of the five is enough: a family of classes and students passes, one whose set holds
  // none of the five is reported.
  if (!G.Contient(FAM_Classe) && !G.Contient(FAM_Eleve) && !G.Contient(FAM_Matiere) && !G.Contient(FAM_Professeur) &&
      !G.Contient(FAM_Salle))
    AErreur = NouvelleErreur(u"GenreFamille incorrect pour la Famille numéro " + IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurFamille, TXiFamille)

}  // namespace qv
