// The web statistics' services reached over the network by their wire indexes on the served
// base's list: one client records a page's statistic, then a student's connection days (his
// number travelling with his space), the other logged-in client hearing of the first; a
// "SIMULATION" page statistic changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceStatsPageInternet.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using StatsInternetReseau = essai::EcoleServieParIndiceTest;

TEST_F(StatsInternetReseau, PageEtUtilisateurParIndiceLAutreEstPrevenu) {
  const Cardinal Eleve = Preparer([&] {
    Cardinal N = 0;
    GetServiceEleve(Liste())->Creer(u"Bernard", u"Luc", EncodeDate(2011, 5, 2), N);
    return N;
  });
  const TDateTime Lundi = EncodeDate(2026, 12, 14);
  const auto Page = [&](TDateTime ADate, const TBytes& AAnnexes = {}) {
    return essai::RequeteOperation(*Liste(), IServiceStatsPageInternet::IID, "Creer",
                   {V("AOnglet", Onglet_Releve), V("AEspace", Espace_Eleve), V("ADate", ADate),
                    V("ANombreDAcces", Cardinal(5))},
                   AAnnexes);
  };
  TypeTableauFixeDeDomaineJour Jours{};
  Jours.AjouterJour(12, 14);
  const TBytes Utilisateur = essai::RequeteOperation(*Liste(), IServiceStatsUtilisateurInternet::IID, "Creer",
                                     {V("AEspace", Espace_Eleve), V("ANumeroArticleEspace", Eleve), V("AConnexion", Jours)});
  const TBytes& Simulation = essai::cAnnexesSimulation;
  TEssai Resultat;
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Page(Lundi), Utilisateur}, Page(Lundi + 1, Simulation), Resultat));
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  const TXiStatsPageInternet& Pages = *Xi().Table<TXiStatsPageInternet>();
  ASSERT_EQ(Pages.NombreArticles(), 1);
  const TypeStatsPageInternet P = Pages.Lire(Pages.ListeNumeros().front());
  EXPECT_EQ(P.Date, Lundi);
  EXPECT_EQ(P.NombreDAcces, 5u);
  const TXiStatsUtilisateurInternet& Utilisateurs = *Xi().Table<TXiStatsUtilisateurInternet>();
  ASSERT_EQ(Utilisateurs.NombreArticles(), 1);
  const TypeStatsUtilisateurInternet U = Utilisateurs.Lire(Utilisateurs.ListeNumeros().front());
  EXPECT_EQ(U.NumeroUtilisateur, Eleve);
  EXPECT_EQ(U.Connexion, Jours);
}

}  // namespace
}  // namespace qv
