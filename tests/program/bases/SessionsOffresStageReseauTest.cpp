// The internship sessions', session resources', kinds', offers' and subjects' services reached over
// the network by their wire indexes on the served base's list: for each, one client's call is done
// and the other logged-in client hears of it; the same call as a "SIMULATION" changes neither the
// base nor its file. A session's date ranges travel whole, a resource by its genre, an offer's
// company, kind and subject by their idents.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/life/ServiceOffreDeStage.interface.h"
#include "school/services/life/ServiceRelationSessionDeStageRessource.interface.h"
#include "school/services/life/ServiceSessionDeStage.interface.h"
#include "school/services/life/ServiceSujetDeStage.interface.h"
#include "school/services/life/ServiceTypeDeStage.interface.h"
#include "school/tables/assessment/TableDor_DatesSession.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_RelationSessionDeStageRessource.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/life/TableDor_TypeDeStage.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using SessionsOffresStageReseau = essai::EcoleServieParIndiceTest;

TEST_F(SessionsOffresStageReseau, UnAppelParInterfaceLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  const auto Cree = [](auto&& ACreer) {
    Cardinal N = 0;
    ACreer(N);
    return N;
  };
  const Cardinal Classe = Cree([&](Cardinal& N) { GetServiceClasse(Liste())->Creer(u"3A", false, N); });
  const Cardinal Autre = Cree([&](Cardinal& N) { GetServiceClasse(Liste())->Creer(u"3B", false, N); });
  const Cardinal Session = Cree([&](Cardinal& N) { GetServiceSessionDeStage(Liste())->Creer(u"Printemps", N); });
  const Cardinal Sujet = Cree([&](Cardinal& N) { GetServiceSujetDeStage(Liste())->Creer(u"Vente", N); });
  TypeEntreprise E;
  Xi().Table<TXiEntreprise>()->InitialiserContenu(E);
  E.RaisonSociale = u"Lenoir";
  const Cardinal Entreprise = Xi().Table<TXiEntreprise>()->Creer(E);
  const Cardinal Type = Xi().Table<TXiTypeDeStage>()->NumeroTypeParDefaut();
  ASSERT_NE(Type, 0u);
  Preparation->Valider();

  struct TCas {
    const char* Nom;
    TGUID Service;
    const char* Operation;
    std::vector<essai::TValeur> Valeurs;
    TXiClientServeur_* Table;
    std::vector<essai::TValeur> Essai;
  };
  const TCas Cas[] = {
      {"offer", IServiceOffreDeStage::IID, "Creer",
       {V("ANumeroEntreprise", Entreprise), V("ANumeroTypeDeStage", Type), V("ANumeroSujetDeStage", Sujet)},
       Xi().Table<TXiOffreDeStage>(),
       {V("ANumeroEntreprise", Entreprise), V("ANumeroTypeDeStage", Type), V("ANumeroSujetDeStage", Sujet)}},
      {"kind", IServiceTypeDeStage::IID, "Creer", {V("ALibelle", String(u"Atelier"))}, Xi().Table<TXiTypeDeStage>(),
       {V("ALibelle", String(u"Atelier bis"))}},
      {"subject", IServiceSujetDeStage::IID, "Creer", {V("ALibelle", String(u"Accueil"))}, Xi().Table<TXiSujetDeStage>(),
       {V("ALibelle", String(u"Accueil bis"))}},
      {"session's dates", IServiceSessionDeStage::IID, "ModifierDates",
       {V("ANumeroSessionDeStage", Session), V("ADates", TIntervalDatetimeDynArray{{46500, 46510}})},
       Xi().Table<TXiDatesSession>(),
       {V("ANumeroSessionDeStage", Session), V("ADates", TIntervalDatetimeDynArray{{46500, 46510}, {46600, 46605}})}},
      {"session's class", IServiceRelationSessionDeStageRessource::IID, "Creer",
       {V("ANumeroSessionDeStage", Session), V("AGenreRessource", TypeGenreRessource::Classe), V("ANumeroRessource", Classe)},
       Xi().Table<TXiRelationSessionDeStageRessource>(),
       {V("ANumeroSessionDeStage", Session), V("AGenreRessource", TypeGenreRessource::Classe), V("ANumeroRessource", Autre)}},
  };
  const TBytes& Simulation = essai::cAnnexesSimulation;
  for (const TCas& K : Cas) {
    const auto Requete = [&](const std::vector<essai::TValeur>& AValeurs, const TBytes& AAnnexes) {
      const std::pair<Integer, TBytes> Appel = essai::EntreeOperation(*Liste(), K.Service, K.Operation, AValeurs);
      return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), K.Service, Appel.first,
                                                             Appel.second, AAnnexes);
    };
    const Cardinal Avant = K.Table->NombreArticles();
    TEssai Resultat;
    ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Requete(K.Valeurs, {})}, Requete(K.Essai, Simulation), Resultat))
        << K.Nom;
    EXPECT_FALSE(essai::ReponseException(Resultat.Reponse)) << K.Nom;
    EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres) << K.Nom;
    EXPECT_EQ(K.Table->NombreArticles(), Avant + 1) << K.Nom;
  }
  // The class's link as sent: its genre and its class.
  const Cardinal Lien =
      Xi().Table<TXiRelationSessionDeStageRessource>()->GetNumeroRelation(Session, TypeGenreRessource::Classe, Classe);
  EXPECT_NE(Lien, 0u);
  const auto& Dates = *Xi().Table<TXiDatesSession>();
  ASSERT_EQ(Dates.GetListeDatesDeSession(Session).size(), 1u);
  EXPECT_EQ(Dates.Lire(Dates.GetListeDatesDeSession(Session)[0]).DateFin, 46510);
}

}  // namespace
}  // namespace qv
