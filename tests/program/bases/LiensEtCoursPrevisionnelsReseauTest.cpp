// The forecast service links' and forecast courses' services reached over the network by their
// wire indexes on the served base's list: a client links a son to its father and makes the son's
// forecast course, the other logged-in client hears of it; a "SIMULATION" deletion of a link
// changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/people/I_ServiceCoursPrevisionnel.h"
#include "school/services/people/I_ServicesLiensServicesPrevisionnels.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_CoursPrevisionnel.h"
#include "school/tables/timetable/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/timetable/TableDor_ServicePrevisionnel.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;

using LiensEtCoursPrevisionnelsReseau = essai::EcoleServieParIndiceTest;

TEST_F(LiensEtCoursPrevisionnelsReseau, UnClientRattacheUnFilsEtCreeSonCoursLAutreEstPrevenu) {
  const Cardinal Matiere = CreerArticleVide(Xi().Table<TXiMatiere>(), [](TypeMatiere& M) { M.Libelle = M.Code = u"MATHS"; });
  const Cardinal Classe = CreerArticleVide(Xi().Table<TXiClassePrev>(), [](TypeClassePrev& C) { C.Nom = u"2A"; });
  auto* Services = Xi().Table<TXiServicePrevisionnel>();
  const auto Service = [&](double AHeures) {
    return CreerArticleVide(Services, [&](TypeServicePrevisionnel& S) {
      S.NumeroClassePrev = Classe;
      S.NumeroMatiere = Matiere;
      S.EstPere = false;
      S.DureeClasse = TypeDuree::Creer(AHeures / 24);
    });
  };
  const Cardinal Pere = Service(0), Fils = Service(2), AncienPere = Service(0), AncienFils = Service(1);
  Cardinal AncienLien = 0;
  GetServiceRelationServicesPrevisionnels(Liste())->Creer(AncienPere, AncienFils, AncienLien);

  const std::vector<TBytes> Requetes = {
      Requete<IServiceRelationServicesPrevisionnels>(
          u"Creer", EntreeNombresEtTextes({Ident<TXiServicePrevisionnel>(Pere), Ident<TXiServicePrevisionnel>(Fils)})),
      Requete<IServiceCoursPrevisionnel>(u"CreerPourService",
                                         EntreeNombresEtTextes({Ident<TXiServicePrevisionnel>(Fils), 0})),
  };
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  const TBytes Essai = Requete<IServiceRelationServicesPrevisionnels>(
      u"Supprimer", EntreeNombresEtTextes({Ident<TXiRelationServicesPrevisionnels>(AncienLien)}), Simulation);

  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));
  auto* Liens = Xi().Table<TXiRelationServicesPrevisionnels>();
  EXPECT_EQ(Liens->PereDeService(Fils), Pere);
  EXPECT_EQ(Services->Lire(Pere).NumeroServicePere, Pere);
  EXPECT_TRUE(Services->Lire(Pere).EstPere);
  EXPECT_EQ(Services->Lire(Fils).NumeroServicePere, Pere);
  TypeCoursPrevisionnel Cours;
  EXPECT_NE(Xi().Table<TXiCoursPrevisionnel>()->LireParServiceEtAlignement(Fils, 0, Cours), 0u);
  // The dry run: answered, the link and its son as they were, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_TRUE(Liens->ArticleExiste(AncienLien));
  EXPECT_EQ(Services->Lire(AncienFils).NumeroServicePere, AncienPere);
  EXPECT_FALSE(Services->Lire(AncienFils).EstPere);
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
