// The companies', head offices', trade links' and tutors' services reached over the network by
// their wire indexes on the served base's list: for each, one client's creation is done and the
// other logged-in client hears of it; the same call as a "SIMULATION" changes neither the base
// nor its file.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "school/services/life/ServiceRelationEntrepriseMetier.interface.h"
#include "school/services/people/I_ServiceEntreprise.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/people/ServiceSiegeSocial.interface.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_RelationEntrepriseMetier.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::TValeur;
using essai::V;
using EntreprisesReseau = essai::EcoleServieParIndiceTest;

TEST_F(EntreprisesReseau, UnAppelParInterfaceLAutreEstPrevenu) {
  // What the tutor and the trade link name, made before the clients call.
  const auto Faits = Preparer([&] {
    TypeEntreprise E;
    Xi().Table<TXiEntreprise>()->InitialiserContenu(E);
    E.RaisonSociale = u"Atelier";
    std::vector<Cardinal> M;
    for (const char16_t* L : {u"Menuisier", u"Ébéniste"}) {
      TypeMetier X;
      Xi().Table<TXiMetier>()->InitialiserContenu(X);
      X.Libelle = L;
      M.push_back(Xi().Table<TXiMetier>()->Creer(X));
    }
    return std::pair{Xi().Table<TXiEntreprise>()->Creer(E), M};
  });
  const Cardinal Entreprise = Faits.first;
  const std::vector<Cardinal> Metiers = Faits.second;
  struct TCas {
    const char* Nom;
    TGUID Service;
    TXiClientServeur_* Table;
    // The call's values: the first for the call made, the second for the dry run.
    std::function<std::vector<TValeur>(int)> Valeurs;
  };
  const TCas Cas[] = {
      {"company", IServiceEntreprise::IID, Xi().Table<TXiEntreprise>(),
       [](int I) { return std::vector<TValeur>{V("ARaisonSociale", String(I ? u"Garage" : u"Scierie"))}; }},
      {"head office", IServiceSiegeSocial::IID, Xi().Table<TXiSiegeSocial>(),
       [](int I) { return std::vector<TValeur>{V("ANom", String(I ? u"Groupe Sud" : u"Groupe Nord"))}; }},
      {"tutor", IServiceMaitreDeStage::IID, Xi().Table<TXiMaitreDeStage>(),
       [&](int I) {
         return std::vector<TValeur>{V("ANumeroEntreprise", Entreprise), V("ANom", String(I ? u"Martin" : u"Durand")),
                                     V("APrenoms", String(u"Anne"))};
       }},
      {"trade link", IServiceRelationEntrepriseMetier::IID, Xi().Table<TXiRelationEntrepriseMetier>(),
       [&](int I) { return std::vector<TValeur>{V("ANumeroEntreprise", Entreprise), V("ANumeroMetier", Metiers[I])}; }},
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  for (const TCas& K : Cas) {
    const auto Requete = [&](int I, const TBytes& AAnnexes) {
      const std::pair<Integer, TBytes> Appel = essai::EntreeOperation(*Liste(), K.Service, "Creer", K.Valeurs(I));
      return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), K.Service, Appel.first,
                                                             Appel.second, AAnnexes);
    };
    const Cardinal Avant = K.Table->NombreArticles();
    TEssai Resultat;
    ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Requete(0, {})}, Requete(1, Simulation), Resultat)) << K.Nom;
    EXPECT_FALSE(essai::ReponseException(Resultat.Reponse)) << K.Nom;
    EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres) << K.Nom;
    EXPECT_EQ(K.Table->NombreArticles(), Avant + 1) << K.Nom;
  }
}

}  // namespace
}  // namespace qv
