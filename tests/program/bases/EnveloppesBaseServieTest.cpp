// The infirmary visits' and the homework book's wrappers on a served school base, through the
// proxies of its service list: true when the service did the work, false when it raised; an empty
// deletion of entries calls nothing.
#include "core/base/DateHeure.h"
#include "school/services/teaching/VltCahierDeTexte.h"
#include "school/services/life/VltPassageInfirmerie.h"
#include "school/tables/life/TableDor_PassageInfirmerie.h"
#include "store/ListeNetBases.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

using EnveloppesBaseServie = essai::EcoleServieTest;

TEST_F(EnveloppesBaseServie, FauxQuandLeServiceLeve) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  ASSERT_EQ(GetNumeroBaseCourante(), 0);
  const Cardinal Eleve = test::CreerEleve(Xi(), u"Eleve", test::CreerAuthentifiant(Xi(), u"eleve", GAut_Dorvan, GConnex_Eleves));
  const TDateTime Depart = EncodeDate(2026, 12, 14) + 10.0 / 24;
  TXiPassageInfirmerie& Passages = *Xi().Table<TXiPassageInfirmerie>();
  ASSERT_TRUE(CreerPassageInfirmerieDeEleve(Eleve, Depart));
  const Cardinal Passage = Passages.Courant().NumeroArticleCourant();
  EXPECT_TRUE(ModifierCommentairePassage(Passage, u"Fièvre"));
  EXPECT_EQ(Passages.Lire(Passage).Commentaire, u"Fièvre");
  // The service raises: the same student leaving at the same time, a missing visit or student.
  EXPECT_FALSE(CreerPassageInfirmerieDeEleve(Eleve, Depart));
  EXPECT_FALSE(ModifierCommentairePassage(9999, u"Toux"));
  EXPECT_FALSE(CreerPassageInfirmerieDeEleve(9999, Depart + 1));
  EXPECT_EQ(Passages.NombreArticles(), 1);
  Preparation->Valider();

  // The homework book's service (a stand-in checking its references) raises on a missing course
  // or entry.
  Cardinal Cree = 7;
  TypeDomaine Semaines;
  Semaines.Inclure(3);
  EXPECT_FALSE(CreerCahierDeTexte(999, Semaines, Cree));
  EXPECT_FALSE(SupprimerCahierDeTexte(999, true));
  EXPECT_TRUE(SupprimerCahiersDeTexte({}, true));
}

}  // namespace
}  // namespace qv
