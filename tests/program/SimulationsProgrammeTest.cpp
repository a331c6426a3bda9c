// Dry runs ("SIMULATION" annexes) through the built program, on each file a client's call
// reaches: the users base, and the settings file that holds the messaging profiles.
#include "tests/program/AideProgramme.h"
#include "messaging/ServiceProfilsMessagerie.h"
#include "tests/program/bases/EntreeAppelEssai.h"
#include "users/ServicesUTI.h"

namespace qv {
namespace {

class ProgrammeSimulations : public Programme {};

// The supervisor renames the server profile and himself (ident 1 each in a new users base) as
// dry runs on the users base's list, and adds a messaging profile as a dry run on the server's
// own list of kind 8: the renamings answer as a real call would, the profile is refused (that
// list could not undo it), and neither file changes. Killed, the program starts again on both
// files as they were; there another client logged in hears nothing of the same dry runs: the
// first change it hears of is a real one made after them.
TEST_F(ProgrammeSimulations, UneSimulationNEcritDansAucunFichier) {
  ASSERT_EQ(Administrer({"creer-base", (Racine() / "ecole.vlt").string(), "-mdpentree"}, "creation.txt", "motdepas\n"), 0);
  const Word Tcp = Installer();
  InitialiserCore();
  const fs::path Profils = Racine() / "donnees" / "Quorvale" / "Vlt2011.profils";
  const fs::path Reglages = Racine() / "config" / "quorvale-serveur.xcfg";
  using essai::TEnvironnementServeurEssai;
  TListeProxiesServicesInvocables Descriptions;
  Creer<TServiceProfilsMessagerie>(&Descriptions, TRef<IGestionProfilsMessagerie>());
  TypeProfilMessagerie Messagerie;
  Messagerie.Nom = u"Simulé";
  Messagerie.Parametres.NomServeur = u"smtp.ac.fr";
  const std::pair<Integer, TBytes> Ajout =
      essai::EntreeOperation(Descriptions, IServiceProfilsMessagerie::IID, "AjouterProfil", {essai::V("AProfil", Messagerie)});
  // The input of an operation on the article of ident 1 with one text (a name, an e-mail).
  TBytes Ident1(4, 0);
  Ident1[0] = 1;
  const auto Entree = [&](const std::string& ATexte) {
    TBytes E = Ident1;
    const TBytes T = essai::ChaineFormatter(ATexte);
    E.insert(E.end(), T.begin(), T.end());
    return E;
  };

  // A client logged in as the supervisor who declared himself to both lists of kind 8: the
  // users base's (its identifier) and the server's own.
  const auto Connecter = [&](essai::TClientEssaiServeur& AClient) {
    AClient.Connecter(Tcp);
    LoguerSuperviseur(AClient, "motdepas");
    const TGUID ListeUTI = ListePubliee(AClient, CGenreInterlocuteurBaseUtilisateurs);
    for (const TGUID& Liste : {ListeUTI, TGUID{}})
      EXPECT_FALSE(essai::ReponseException(AClient.Requete(
          u"TOrdreInvocationService", TEnvironnementServeurEssai::RequeteProxies(Liste, Liste == ListeUTI ? 16 : 8),
          CGenreInterlocuteurBaseUtilisateurs)));
    return ListeUTI;
  };
  const auto Appeler = [](essai::TClientEssaiServeur& AClient, const TBytes& ARequete) {
    return AClient.Requete(u"TOrdreInvocationService", ARequete, CGenreInterlocuteurBaseUtilisateurs);
  };
  // The three dry runs, answered; neither file changes.
  const auto Simuler = [&](essai::TClientEssaiServeur& AClient, const TGUID& AListeUTI) {
    const std::string ProfilsAvant = Lire(Profils), ReglagesAvant = Lire(Reglages);
    for (const auto& [Service, Indice] :
         {std::pair{IServiceProfilServeur::IID, essai::IndiceOperation<IServiceProfilServeur>(u"ModifierNom")},
          std::pair{IServiceUtilisateur::IID, essai::IndiceOperation<IServiceUtilisateur>(u"ModifierNom")}})
      EXPECT_FALSE(essai::ReponseException(Appeler(AClient, TEnvironnementServeurEssai::RequeteAppel(
                                                                AListeUTI, Service, Indice, Entree("Simulé"),
                                                                essai::cAnnexesSimulation))));
    EXPECT_TRUE(essai::ReponseContient(
        Appeler(AClient, TEnvironnementServeurEssai::RequeteAppel(TGUID{}, IServiceProfilsMessagerie::IID, Ajout.first,
                                                                  Ajout.second, essai::cAnnexesSimulation)),
        "format inconnu"));
    EXPECT_TRUE(Lire(Profils) == ProfilsAvant);
    EXPECT_TRUE(Lire(Reglages) == ReglagesAvant);
  };

  const pid_t Service = Lancer({"-svc"}, "service.txt");
  ASSERT_GT(Service, 0);
  ASSERT_TRUE(AttendreDemarrages(1)) << Lire(Racine() / "service.txt");
  const std::string ProfilsAvant = Lire(Profils), ReglagesAvant = Lire(Reglages);
  ASSERT_FALSE(ProfilsAvant.empty());
  {
    essai::TClientEssaiServeur A;
    Simuler(A, Connecter(A));
  }
  ASSERT_EQ(::kill(Service, SIGKILL), 0);
  EXPECT_EQ(Attendre(Service), -1);

  const pid_t Relance = Lancer({"-svc"}, "relance.txt");
  ASSERT_GT(Relance, 0);
  ASSERT_TRUE(AttendreDemarrages(2)) << Lire(Racine() / "relance.txt");
  EXPECT_TRUE(Lire(Profils) == ProfilsAvant);
  EXPECT_TRUE(Lire(Reglages) == ReglagesAvant);
  {
    essai::TClientEssaiServeur A, B;
    const TGUID ListeUTI = Connecter(A);
    Connecter(B);
    Simuler(A, ListeUTI);
    EXPECT_FALSE(essai::ReponseException(Appeler(
        A, TEnvironnementServeurEssai::RequeteAppel(ListeUTI, IServiceUtilisateur::IID,
                                                    essai::IndiceOperation<IServiceUtilisateur>(u"ModifierEmail"),
                                                    Entree("spr@ecole.fr")))));
    const TypeOrdreDecode Entendu = B.Attendre(CM_ENVOYER_OrdreReseau);
    TypeEnteteRequeteOrdreReseau Entete;
    ASSERT_GE(Entendu.Donnees.size(), TypeEnteteRequeteOrdreReseau::TailleOctets);
    Entete.LireOctets(Entendu.Donnees.data());
    EXPECT_EQ(Entete.NomClasse.EnChaine(), u"TORDREMODIFICATIONUTILISATEUR");
    const std::string Courriel = "spr@ecole.fr";
    EXPECT_NE(std::search(Entendu.Donnees.begin(), Entendu.Donnees.end(), Courriel.begin(), Courriel.end()),
              Entendu.Donnees.end());
  }
  ASSERT_EQ(::kill(Relance, SIGTERM), 0);
  EXPECT_EQ(Attendre(Relance), 0);
}

}  // namespace
}  // namespace qv
