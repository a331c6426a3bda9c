// The server's calls of the course-labels-by-week service: a row pinned, made current and
// deleted, one by one or by array; a refused row answers false and leaves nothing.
#include "tests/support/school/services/core/AideBaseCourante.h"
#include "school/services/core/ServicesConversionNetServices.h"
#include "school/services/timetable/VltEtiquetteCours.h"
#include "school/services/timetable/VltRelationCoursEtiquette.h"
#include "school/served/NetBaseClientServeurVLT.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"

namespace qv {
namespace test {
namespace {

class VltRelationCoursEtiquette : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    Creer<TServiceRelationCoursEtiquette>(Liste(), FBase);
    TXiCours& T = *FBase->Table<TXiCours>();
    TypeCours C{};
    T.InitialiserContenu(C);
    C.Ident = 501;
    C.DomaineCours = DomaineAnneeComplete;
    // A replacement course: tagged on any week (a normal one only where it does not run).
    C.StatutCours = EnseignementRemplacement;
    FCours = T.CreerArticleSansControle(C);
    TypeEtiquetteCours E{};
    E.Raison = u"Sortie";
    FEtiquette = FBase->Table<TXiEtiquetteCours>()->Creer(E);
  }
  TXiRelationCoursEtiquette& Relations() { return *FBase->Table<TXiRelationCoursEtiquette>(); }
  Cardinal FCours = 0, FEtiquette = 0;
};

TEST_F(VltRelationCoursEtiquette, CreerRendCouranteEtRefuseUnDoublon) {
  ASSERT_TRUE(CreerRelationCoursEtiquette(FCours, FEtiquette, 5));
  const Cardinal R5 = Relations().Courant().NumeroArticleCourant();
  ASSERT_NE(R5, 0u);
  EXPECT_EQ(Relations().EtiquetteDeCoursEnSemaine(FCours, 5), FEtiquette);
  // The same course and week again, a missing course or label, a week outside the year.
  EXPECT_FALSE(CreerRelationCoursEtiquette(FCours, FEtiquette, 5));
  EXPECT_FALSE(CreerRelationCoursEtiquette(FCours + 1, FEtiquette, 6));
  EXPECT_FALSE(CreerRelationCoursEtiquette(FCours, FEtiquette + 1, 6));
  EXPECT_FALSE(CreerRelationCoursEtiquette(FCours, FEtiquette, 0));
  EXPECT_FALSE(CreerRelationCoursEtiquette(FCours, FEtiquette, 53));
  EXPECT_EQ(Relations().NombreArticles(), 1u);
  EXPECT_EQ(Relations().Courant().NumeroArticleCourant(), R5);

  ASSERT_TRUE(CreerRelationCoursEtiquette(FCours, FEtiquette, 6));
  const Cardinal R6 = Relations().Courant().NumeroArticleCourant();
  ASSERT_TRUE(CreerRelationCoursEtiquette(FCours, FEtiquette, 7));
  EXPECT_TRUE(SupprimerTableauRelationsCoursEtiquette({}));
  EXPECT_FALSE(SupprimerRelationCoursEtiquette(999));
  EXPECT_TRUE(SupprimerRelationCoursEtiquette(R6));
  EXPECT_EQ(Relations().RelationsDeCours(FCours).size(), 2u);
  // An array with a missing row deletes the others and answers false.
  TCardinalDynArray LTous = Relations().RelationsDeCours(FCours);
  LTous.push_back(999);
  EXPECT_FALSE(SupprimerTableauRelationsCoursEtiquette(LTous));
  EXPECT_EQ(Relations().NombreArticles(), 0u);
}

TEST_F(VltRelationCoursEtiquette, SansServiceFaux) {
  TSetupBaseXi::SetServices(FBase, nullptr);
  EXPECT_FALSE(CreerRelationCoursEtiquette(FCours, FEtiquette, 5));
  TSetupBaseXi::SetServices(FBase, Liste());
  EXPECT_EQ(Relations().NombreArticles(), 0u);
}

// The load step of an older base of this product: the users' labels of an older standard text
// ("Absence") go with the labels by week that carry them; the others stay; a protected one is
// refused, journalled, and the next goes on. The step is installed under its name.
TEST_F(VltRelationCoursEtiquette, LesEtiquettesReconnuesDUneAncienneBaseSontSupprimees) {
  TJournauxEssaiPublies Journaux;
  PublierServicesConversionNet();
  struct TRetrait {
    ~TRetrait() { RetirerServicesConversionNet(); }
  } Retrait;
  InstallerTraitementApresChargementEtiquettesCours();
  const TTravailEtapeClientServeur Etape = DefinirEtapeClientServeur(ECS_EtiquettesCoursEcartees, {});
  DefinirEtapeClientServeur(ECS_EtiquettesCoursEcartees, Etape);
  EXPECT_TRUE(Etape);
  TXiEtiquetteCours& Etiquettes = *FBase->Table<TXiEtiquetteCours>();
  const auto Etiquette = [&](const char16_t* ARaison, TypeOrigineCreationEtiquetteCours AOrigine) {
    TypeEtiquetteCours E{};
    E.Raison = ARaison;
    E.OrigineCreation = AOrigine;
    return Etiquettes.Creer(E);
  };
  const Cardinal Absence = Etiquette(u"Absence", OCEC_Utilisateur);
  const Cardinal Protegee = Etiquette(u"Maintenu", OCEC_Utilisateur);
  const Cardinal Maintenu = Etiquette(u"Maintien de séance", OCEC_Pre_Maintenu);
  Etiquettes.ProtegerContreSuppression(Protegee);
  ASSERT_TRUE(CreerRelationCoursEtiquette(FCours, Absence, 5));
  ASSERT_TRUE(CreerRelationCoursEtiquette(FCours, FEtiquette, 6));

  EXPECT_EQ(EcarterEtiquettesCoursReconnues(*FNetBase), 1);
  EXPECT_FALSE(Etiquettes.ArticleExiste(Absence));
  EXPECT_EQ(Relations().EtiquetteDeCoursEnSemaine(FCours, 5), 0u);
  EXPECT_EQ(Relations().EtiquetteDeCoursEnSemaine(FCours, 6), FEtiquette);
  for (const Cardinal N : {FEtiquette, Protegee, Maintenu}) EXPECT_TRUE(Etiquettes.ArticleExiste(N));
  ASSERT_EQ(Journaux->FEntrees.size(), 1u);
  EXPECT_NE(Journaux->FEntrees[0].find(u"Maintenu"), String::npos);
}

}  // namespace
}  // namespace test
}  // namespace qv
