// The infirmary's acts and symptoms reached over the network by their wire indexes on the served
// base's list: one client creates, the other logged-in client hears of it, then a "SIMULATION"
// call that changes neither the base nor its file; a standard user whose group lacks the
// infirmary right is refused a symptom's deletion and the symptom stays.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/lists/ServiceSymptomeMedical.interface.h"
#include "school/services/life/ServiceActeMedical.interface.h"
#include "school/tables/life/TableDor_ActeMedical.h"
#include "school/tables/lists/TableDor_SymptomeMedical.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/VltDroitFonctionnel.h"

namespace qv {
namespace {

using essai::V;
using InfirmerieReseau = essai::EcoleServieParIndiceTest;


// Sends encoded requests to the served base and then judges the outcome by reading that base's own
// tables. The first test builds its calls with Creer, hands the real ones and one trial to
// AppelerPuisEssayer, and checks the Resultat it fills. The second writes a group, a user and a
// symptom directly, then logs a client in as that user to send a single deletion. In both, the
// table checks come after the client calls, since they look at what those calls left behind.
TEST_F(InfirmerieReseau, ActeEtSymptomeParIndiceLAutreEstPrevenu) {
  TEssai Resultat;
  // EntreeOperation finds the index by the operation's name and encodes the named arguments with
  // it, so no index is hard-coded here. Empty annexes make a real call; cAnnexesSimulation turns
  // the same "Creer" into a trial.
  const auto Creer = [&](const TGUID& AService, const char16_t* ALibelle, const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, "Creer", {V("ALibelle", String(ALibelle))});
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  // Captures Resultat by reference, so it judges the latest trial and must be called after each
  // AppelerPuisEssayer. Both checks are needed: a call that ended in an exception could leave the
  // file unchanged too.
  const auto Verifier = [&] {
    EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
    EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
  };
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Creer(IServiceActeMedical::IID, u"Pansement")},
                                             Creer(IServiceActeMedical::IID, u"Essai", essai::cAnnexesSimulation), Resultat));
  Verifier();
  const TXiActeMedical& Actes = *Xi().Table<TXiActeMedical>();
  // The real call and the trial use different labels so that the lookup can tell them apart:
  // "Pansement" must have a number, while "Essai" must give 0, the value for a label that is
  // absent.
  EXPECT_NE(Actes.NumeroDeLibelle(u"Pansement"), 0u);
  EXPECT_EQ(Actes.NumeroDeLibelle(u"Essai"), 0u);

  const TXiSymptomeMedical& Symptomes = *Xi().Table<TXiSymptomeMedical>();
  // Counted before the calls, so the test doesn't depend on what the list already holds. One
  // creation and one trial must add exactly 1; a total of 2 more would mean that the trial was
  // kept.
  const Integer SymptomesAvant = Symptomes.NombreArticles();
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer({Creer(IServiceSymptomeMedical::IID, u"Toux")},
                                             Creer(IServiceSymptomeMedical::IID, u"Essai", essai::cAnnexesSimulation), Resultat));
  Verifier();
  EXPECT_EQ(Symptomes.NombreArticles(), SymptomesAvant + 1);
}

TEST_F(InfirmerieReseau, SansLeDroitInfirmerieUnSymptomeNeSeSupprimePas) {
  // DUPONT, a standard user whose group may modify with every right but the infirmary's.
  TXiGroupeUtilisateurs& Groupes = *FEnv->FGestionBase->GetBaseXi()->TableGroupesUtilisateurs();
  // Groups and assignments belong to the users' base, reached through FGestionBase, and not to the
  // school base that Xi() gives.
  TXiAffectationUtilisateur& Affectations = *FEnv->FGestionBase->GetBaseXi()->TableAffectationsUtilisateurs();
  TypeGroupeUtilisateurs G;
  Groupes.InitialiserContenu(G);
  G.Nom = u"Vie scolaire";
  G.Autorisations = GA_Modif;
  TypeEnsembleDroitsFonctionnels Droits = MasqueDroitsModification();
  Droits.Exclure(59);  // AccesDossierEleveInfirmerie
  G.Droits = Droits.EnOctets();
  TypeAffectationUtilisateur A;
  Affectations.InitialiserContenu(A);
  A.NumeroProfilServeur = FEnv->FGestionBase->GetBaseXi()->TableProfilsServeur()->GetNumeroProfilCourant();
  // The assignment joins a server profile, a user and a group by number, so the user and the group
  // are created before the assignment itself.
  A.NumeroUtilisateur = essai::TEnvironnementServeurEssai::CreerUtilisateur(*GetTableUtilisateurs(), u"Dupont", u"DUPONT",
                                                                            u"Secret2", GU_Standard);
  A.NumeroGroupeUtilisateurs = Groupes.Creer(G);
  Affectations.Creer(A);
  // Written through the table and not by a client, so DUPONT's missing right has no part in the
  // setup.
  const Cardinal Toux = Preparer([&] {
    TypeSymptomeMedical S{};
    S.Libelle = u"Toux";
    return Xi().Table<TXiSymptomeMedical>()->Creer(S);
  });

  // The request names the symptom by its ident, which Ident derives from the table number Toux.
  const TBytes Suppression = essai::RequeteOperation(*Liste(), IServiceSymptomeMedical::IID, "Supprimer",
                                                     {V("ANumeroSymptomeMedical", Ident<TXiSymptomeMedical>(Toux))});
  TBytes Reponse;
  FEnv->AvecClient([&] {
    essai::TClientEssaiServeur Client;
    Client.Connecter(FEnv->FPort);
    essai::TEnvironnementServeurEssai::Loguer(Client, u"DUPONT", u"Secret2");
    Client.Requete(u"TOrdreInvocationService",
                   essai::TEnvironnementServeurEssai::RequeteProxies(Liste()->IdentifiantReseau(), 2),
                   CGenreInterlocuteurProgrammes);
    Reponse = Client.Requete(u"TOrdreInvocationService", Suppression, CGenreInterlocuteurProgrammes);
  });
  // The message is checked as well as the exception, because a call could fail for a reason that
  // has nothing to do with rights.
  EXPECT_TRUE(essai::ReponseException(Reponse));
  EXPECT_TRUE(essai::ReponseContient(Reponse, "Droits insuffisants"));
  // Fatal on failure, since the next line reads this very article.
  ASSERT_TRUE(Xi().Table<TXiSymptomeMedical>()->ArticleExiste(Toux));
  EXPECT_EQ(Xi().Table<TXiSymptomeMedical>()->Lire(Toux).Libelle, u"Toux");
}

}  // namespace
}  // namespace qv
