// The forecast service links' and forecast courses' services reached over the network by their
// wire indexes on the served base's list: a client links a son to its father and makes the son's
// forecast course, the other logged-in client hears of it; a "SIMULATION" deletion of a link
// changes neither the base nor its file; a client makes a forecast course from a whole record.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/ServiceCoursPrevisionnel.interface.h"
#include "school/services/teaching/ServiceRelationServicePrevisionnelMatiereMEF.interface.h"
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"
#include "tests/support/store/OctetsBloc.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;
using test::TOctetsBloc;

using LiensEtCoursPrevisionnelsReseau = essai::EcoleServieParIndiceTest;

TEST_F(LiensEtCoursPrevisionnelsReseau, UnClientRattacheUnFilsEtCreeSonCoursLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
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
  Preparation->Valider();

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

// A client makes a forecast course from a whole record, its compositions in the stored form (the
// course's table is stored); a dry run of another one leaves the table and the file as they were.
TEST_F(LiensEtCoursPrevisionnelsReseau, UnClientCreeUnCoursPrevisionnelSurModeleAvecSesCompositions) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  const Cardinal Matiere = CreerArticleVide(Xi().Table<TXiMatiere>(), [](TypeMatiere& M) { M.Libelle = M.Code = u"MATHS"; });
  const Cardinal Classe = CreerArticleVide(Xi().Table<TXiClassePrev>(), [](TypeClassePrev& C) { C.Nom = u"2A"; });
  const Cardinal Service = CreerArticleVide(Xi().Table<TXiServicePrevisionnel>(), [&](TypeServicePrevisionnel& S) {
    S.NumeroClassePrev = Classe;
    S.NumeroMatiere = Matiere;
    S.DureeClasse = TypeDuree::Creer(3.0 / 24);
  });
  Preparation->Valider();
  // The record as stored: ident, level, service, alignment, then the compositions.
  const auto Cours = [&](Cardinal AService) {
    TOctetsBloc O;
    O.C(0).C(0).C(AService).C(0).I(2);
    return O.C(2).D(1.0 / 24).B(false).B(true).C(1).D(1.0 / 24).B(true).B(false).Octets();
  };
  const TBytes Simulation = {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'};
  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Requete<IServiceCoursPrevisionnel>(u"CreerSurModele", Cours(Ident<TXiServicePrevisionnel>(Service)))},
      Requete<IServiceCoursPrevisionnel>(u"CreerSurModele", Cours(0), Simulation), Resultat));
  auto* Table = Xi().Table<TXiCoursPrevisionnel>();
  ASSERT_EQ(Table->NombreArticles(), 1u);
  TypeCoursPrevisionnel C;
  ASSERT_NE(Table->LireParServiceEtAlignement(Service, 0, C), 0u);
  EXPECT_EQ(C.ListeCompositions.VersTableau(), (TDynArrayCompositionCoursPrev{{2, TypeDuree{1.0 / 24}, false, true},
                                                                             {1, TypeDuree{1.0 / 24}, true, false}}));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
