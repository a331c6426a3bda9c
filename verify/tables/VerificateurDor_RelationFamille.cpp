/*
 * Checks family members in two stages: the reference rules delete rows whose targets are lost,
 * then an article check compares the family named by the row with the one its sub-family belongs
 * to.
 */
#include "verify/tables/VerificateurDor_RelationFamille.h"

#include "core/base/Chaines.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"
#include "store/ExceptionsNet.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationFamille_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroElement"),
      Supprime(u"NumeroFamille"),
      Supprime(u"NumeroSousFamille"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationFamille::AjouterVerificateurs() {
  TVerificateurRelationFamille_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceFamille>());
}

void TVerificateurCoherenceFamille::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeRelationFamille R{};
  XiObj()->LireArticle(ANumero, &R);
  TBaseXiDor* Base = GetBaseXiDor();
  TXiSousFamille* SousFamilles = Base ? Base->Table<TXiSousFamille>() : nullptr;
  // A missing sub-family is left to the reference rules, so only a mismatch with an existing
  // sub-family is reported here.
  if (!SousFamilles || !SousFamilles->ArticleExiste(R.NumeroSousFamille)) return;
  // Sub-family 7 of family 2 on a row naming family 3 gives an error, and the inherited correction
  // deletes the row.
  if (SousFamilles->Lire(R.NumeroSousFamille).NumeroFamille != R.NumeroFamille)
    AErreur = NouvelleErreur(u"Incohérence numeroFamille pour la Relation Famille numéro " + IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationFamille, TXiRelationFamille)

}  // namespace qv
