/*
 * Verifies links between groups and divisions whose group number can point into two different
 * tables. The division has an ordinary deleting rule; the group is declared as having none and
 * goes to an article check that picks the table from the row's genre.
 */
#include "verify/tables/VerificateurDor_RelationGroupeDivisionGEP.h"

#include "core/base/Chaines.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/TableDor_RelationGroupeDivisionGEP.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationGroupeDivisionGEP_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroDivision"),
  };
  return cCorrecteurs;
}

std::span<const char16_t* const> TVerificateurRelationGroupeDivisionGEP_Base::ReferencesSansCorrecteur() const {
  // One fixed rule could not serve here, since the target table changes from row to row.
  static constexpr const char16_t* cSans[] = {u"NumeroGroupe"};
  return cSans;
}

void TVerificateurRelationGroupeDivisionGEP::AjouterVerificateurs() {
  TVerificateurRelationGroupeDivisionGEP_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurGroupeGEPDeRelationGroupeDivisionGEP>());
}

void TVerificateurGroupeGEPDeRelationGroupeDivisionGEP::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                               TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  TypeRelationGroupeDivisionGEP R{};
  // A row that cannot be read passes without error.
  if (!Base || !XiObj()->LireArticle(ANumero, &R)) return;
  // Number 12 with tgr_ClassePartie is sought among the divisions only, so a group 12 does not
  // save it; a row of another genre than these two is not held lost.
  const bool Perdu =
      (R.GenreRelationRessourceGEP == tgr_GroupeComposante && !Base->Table<TXiGroupeGEP>()->ArticleExiste(R.NumeroGroupe)) ||
      (R.GenreRelationRessourceGEP == tgr_ClassePartie && !Base->Table<TXiDivisionGEP>()->ArticleExiste(R.NumeroGroupe));
  if (Perdu) AErreur = NouvelleErreur(u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro " + IntToStr(ANumero));
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP)

}  // namespace qv
