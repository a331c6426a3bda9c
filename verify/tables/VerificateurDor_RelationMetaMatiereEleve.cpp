/*
 * Checks the students' meta-subject choices in two stages: the declared references come first,
 * each deleting the choice when lost, then a row test looks for a second choice of the same
 * student for the same subject. The row test reads the sibling choices through the table itself
 * and uses the student and subject tables only to word its message.
 */
#include "verify/tables/VerificateurDor_RelationMetaMatiereEleve.h"

#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationMetaMatiereEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroMetaMatiere"),
      Supprime(u"NumeroEleve"),
      Supprime(u"NumeroMatiere"),
  };
  return cCorrecteurs;
}

void TVerificateurRelationMetaMatiereEleve::AjouterVerificateurs() {
  TVerificateurRelationMetaMatiereEleve_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceDesRelations>());
}

void TVerificateurCoherenceDesRelations::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // The cast holds only while this test is registered on the verifier of this very table.
  const auto* Relations = static_cast<const TXiRelationMetaMatiereEleve*>(XiObj());
  TypeRelationMetaMatiereEleve R{};
  // A choice without a subject cannot be a duplicate, so number 0 passes.
  if (!Relations->LireArticle(ANumero, R) || R.NumeroMatiere == 0) return;
  bool Double = false;
  for (Cardinal N : Relations->NumerosRelationsDEleve(R.NumeroEleve)) {
    TypeRelationMetaMatiereEleve Autre{};
    // The meta-subject is not compared. With choices 4 and 9 of one student both on subject 12,
    // testing 4 finds 9 and reports 4; once 4 is deleted, 9 finds only itself and stays.
    Double |= N != ANumero && Relations->LireArticle(N, Autre) && Autre.NumeroMatiere == R.NumeroMatiere;
  }
  if (!Double) return;
  TBaseXiDor* Base = GetBaseXiDor();
  // Both records stay blank if their table is missing; the error is raised all the same, with a
  // shorter text.
  TypeEleve E{};
  TypeMatiere M{};
  if (const TXiEleve* T = Base ? Base->ChercherTable<TXiEleve>() : nullptr) T->LireArticle(R.NumeroEleve, E);
  if (const TXiMatiere* T = Base ? Base->ChercherTable<TXiMatiere>() : nullptr) T->LireArticle(R.NumeroMatiere, M);
  const String Eleve = E.Prenom.empty() ? E.Nom : E.Nom + u" " + E.Prenom;
  GenerationErreurStandard(u"Erreur de doublon RelationMetaMatiereEleve : " + Eleve + u" " + M.Libelle, ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationMetaMatiereEleve, TXiRelationMetaMatiereEleve)

}  // namespace qv
