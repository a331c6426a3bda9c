// The course labels by week of a served school base, pinned through the proxies of its service
// list: a row is created and made current; a second row for the same course and week answers
// false and stores nothing.
#include "school/helpers/VltRelationCoursEtiquette.h"
#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "store/ListeNetBases.h"
#include "tests/program/bases/AideEcoleServieReseau.h"

namespace qv {
namespace {

class EtiquettesCoursBaseServie : public essai::EcoleServieTest {};

TEST_F(EtiquettesCoursBaseServie, UneLigneParCoursEtSemaineParLesProxies) {
  ASSERT_EQ(GetNumeroBaseCourante(), 0);
  TypeCours C{};
  Xi().Table<TXiCours>()->InitialiserContenu(C);
  C.Ident = 9001;
  C.DomaineCours = DomaineAnneeComplete;
  const Cardinal Cours = Xi().Table<TXiCours>()->CreerArticleSansControle(C);
  TypeEtiquetteCours E{};
  E.Ident = 9002;
  E.Raison = u"Sortie scolaire";
  const Cardinal Etiquette = Xi().Table<TXiEtiquetteCours>()->CreerArticleSansControle(E);
  TXiRelationCoursEtiquette& Relations = *Xi().Table<TXiRelationCoursEtiquette>();

  ASSERT_TRUE(CreerRelationCoursEtiquette(Cours, Etiquette, 12));
  const Cardinal Ligne = Relations.Courant().NumeroArticleCourant();
  ASSERT_NE(Ligne, 0u);
  EXPECT_EQ(Relations.EtiquetteDeCoursEnSemaine(Cours, 12), Etiquette);

  EXPECT_FALSE(CreerRelationCoursEtiquette(Cours, Etiquette, 12));
  EXPECT_EQ(Relations.NombreArticles(), 1u);
  EXPECT_EQ(Relations.Courant().NumeroArticleCourant(), Ligne);
}

}  // namespace
}  // namespace qv
