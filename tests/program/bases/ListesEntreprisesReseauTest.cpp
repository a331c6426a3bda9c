// The trades', professional domains', companies' functions' and business sectors' services reached
// over the network by their wire indexes on the served base's list: for each, one client's
// creation is done and the other logged-in client hears of it; the same call as a "SIMULATION"
// changes neither the base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/life/ServiceDomaineProfessionnel.interface.h"
#include "school/services/life/ServiceFonctionEntreprise.interface.h"
#include "school/services/life/ServiceMetier.interface.h"
#include "school/services/life/ServiceSecteurDActivite.interface.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_Metier.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using ListesEntreprisesReseau = essai::EcoleServieParIndiceTest;

TEST_F(ListesEntreprisesReseau, UnAppelParInterfaceLAutreEstPrevenu) {
  struct TCas {
    const char* Nom;
    TGUID Service;
    const char* Parametre;
    TXiClientServeur_* Table;
  };
  // Each label is unique in its table: the dry run gives another.
  const TCas Cas[] = {
      {"trade", IServiceMetier::IID, "ALibelle", Xi().Table<TXiMetier>()},
      {"domain", IServiceDomaineProfessionnel::IID, "ALibelle", Xi().Table<TXiDomaineProfessionnel>()},
      {"function", IServiceFonctionEntreprise::IID, "ANom", Xi().Table<TXiFonctionEntreprise>()},
      {"sector", IServiceSecteurDActivite::IID, "ALibelle", Xi().Table<TXiSecteurDActivite>()},
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  for (const TCas& K : Cas) {
    const auto Requete = [&](const String& ALibelle, const TBytes& AAnnexes) {
      const std::pair<Integer, TBytes> Appel =
          essai::EntreeOperation(*Liste(), K.Service, "Creer", {V(K.Parametre, ALibelle)});
      return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), K.Service, Appel.first,
                                                             Appel.second, AAnnexes);
    };
    const Cardinal Avant = K.Table->NombreArticles();
    TEssai Resultat;
    ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Requete(u"Vente", {})}, Requete(u"Vente bis", Simulation), Resultat))
        << K.Nom;
    EXPECT_FALSE(essai::ReponseException(Resultat.Reponse)) << K.Nom;
    EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres) << K.Nom;
    EXPECT_EQ(K.Table->NombreArticles(), Avant + 1) << K.Nom;
  }
}

}  // namespace
}  // namespace qv
