// The internships' services reached over the network by their wire indexes on the served base's
// list: an internship's date ranges (an array of records), a tutor link, a teacher link and a
// follow-up entry, the other logged-in client hearing of the first; the internship's deletion as a
// "SIMULATION" changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/life/ServiceRelationStageProfesseur.interface.h"
#include "school/services/life/ServiceStage.interface.h"
#include "school/services/life/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/core/ServiceSuiviStage.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "school/tables/life/TableDor_DatesStage.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/life/TableDor_RelationStageProfesseur.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using StagesReseau = essai::EcoleServieParIndiceTest;

TEST_F(StagesReseau, UnAppelParInterfaceLAutreEstPrevenu) {
  struct TPrepares {
    Cardinal Stage, Maitre, Professeur, Objet;
  };
  const TPrepares P = Preparer([&] {
    TBaseXiVlt& X = Xi();
    Cardinal Eleve = 0, Professeur = 0;
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), Eleve);
    GetServiceProfesseur(Liste())->Creer(u"Curie", u"Marie", Professeur);
    const Cardinal Entreprise = CreerArticleVide(X.Table<TXiEntreprise>(), [](TypeEntreprise& E) { E.RaisonSociale = u"Lenoir"; });
    const auto Login = [&](TypeGenreAuthentifiant AGenre, const String& ALogin) {
      TypeAuthentifiant A;
      X.Table<TXiAuthentifiant>()->InitialiserAuthentifiant(AGenre, GConnex_MaitresStages, A);
      A.Login.SetValeur(ALogin);
      return X.Table<TXiAuthentifiant>()->Creer(A);
    };
    const Cardinal Maitre = CreerArticleVide(X.Table<TXiMaitreDeStage>(), [&](TypeMaitreDeStage& M) {
      M.Nom = u"Durand";
      M.NumeroEntreprise = Entreprise;
      M.NumeroAuthentifiant = Login(GAut_Dorvan, u"ADURAND");
      M.NumeroAuthentifiantENT = Login(GAut_ENT, u"ENTDURAND");
    });
    const Cardinal Type = X.Table<TXiTypeDeStage>()->Creer(TypeTypeDeStage{0, OCTDS_Utilisateur, u"Atelier"});
    const Cardinal Session = X.Table<TXiSessionDeStage>()->Creer(TypeSessionDeStage{0, u"Printemps", Type});
    const Cardinal Sujet = X.Table<TXiSujetDeStage>()->Creer(TypeSujetDeStage{0, u"Vente"});
    Cardinal Stage = 0;
    GetServiceStage(Liste())->Creer(Session, Eleve, Entreprise, Sujet, Stage);
    const Cardinal Objet = CreerArticleVide(X.Table<TXiObjetDossier>(), [](TypeObjetDossier& O) { O.Libelle = u"Visite"; });
    return TPrepares{Stage, Maitre, Professeur, Objet};
  });
  ASSERT_NE(P.Stage, 0u);
  const auto Appel = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                         const TBytes& AAnnexes = {}) {
    return essai::RequeteOperation(*Liste(), AService, AOperation, AValeurs, AAnnexes);
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  const TIntervalDatetimeDynArray Dates = {{46300, 46304}, {46320.5, 46321}};
  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(
      {Appel(IServiceStage::IID, "ModifierDates", {V("ANumeroStage", P.Stage), V("ADates", Dates)}),
       Appel(IServiceRelationStageMaitreDeStage::IID, "Creer",
             {V("ANumeroStage", P.Stage), V("ANumeroMaitreDeStage", P.Maitre)}),
       Appel(IServiceRelationStageProfesseur::IID, "Creer",
             {V("ANumeroStage", P.Stage), V("ANumeroProfesseur", P.Professeur)}),
       Appel(IServiceSuiviStage::IID, "Creer",
             {V("ANumeroStage", P.Stage), V("ANumeroObjetDossier", P.Objet), V("ADate", TDateTime(46301))})},
      Appel(IServiceStage::IID, "Supprimer", {V("ANumeroStage", P.Stage)}, Simulation), Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  ASSERT_TRUE(Xi().Table<TXiStage>()->ArticleExiste(P.Stage));
  TIntervalDatetimeDynArray Lues;
  for (const Cardinal N : Xi().Table<TXiDatesStage>()->GetListeNumerosParStage(P.Stage)) {
    const TypeDatesStage D = Xi().Table<TXiDatesStage>()->Lire(N);
    Lues.push_back({D.DateDebut, D.DateFin});
  }
  EXPECT_EQ(Lues, Dates);
  EXPECT_EQ(Xi().Table<TXiRelationStageMaitreDeStage>()->GetListeNumerosParStage(P.Stage).size(), 1u);
  EXPECT_EQ(Xi().Table<TXiRelationStageProfesseur>()->GetListeNumerosParStage(P.Stage).size(), 1u);
  EXPECT_EQ(Xi().Table<TXiSuiviStage>()->GetListeNumerosParStage(P.Stage).size(), 1u);
}

}  // namespace
}  // namespace qv
