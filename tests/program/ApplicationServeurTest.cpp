// The server application's start and stop in this process: the network server, its
// interlocutors, the users base and the connected user, in that order, and all gone at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "admin/ModeleSauvegardeArchivage.h"
#include "http/I_GestionStatistiquesHebergement.h"
#include "admin/served/AdminPublication.h"
#include "program/ApplicationServeur.h"
#include "app/PersistanceParametresApplicatif.h"
#include "app/CmdLine.h"
#include "admin/served/FichiersServeur.h"
#include "app/ServiceNTQuorvale.h"
#include "app/ServiceQuorvale.h"
#include "core/base/Asio.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "server/ParametreSecuriteClientServeur.h"
#include "core/config/FournisseurLogStatistiques.h"
#include "core/config/Journal.h"
#include "core/ordres/Initialisation.h"
#include "server/ChargementProxiesBaseServeur.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "server/CommandesServeur.h"
#include "server/ModuleServeurDonnees.h"
#include "store/InitialisationStore.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "core/config/OptionsLibrairies.h"
#include "http/DeclarationFichiersInternet.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionNetBaseUtilisateurs.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/NetBaseUtilisateurs.h"
#include "users/TableUTI_ProfilServeur.h"
#include "users/OrdresModificationBaseUtilisateurs.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Runs a check once the start is over (as the last start step), then ends the loop.
class TApplicationServeurDemarree : public TApplicationServeur {
 public:
  std::function<void()> Verifier;

 protected:
  void DemarrerConsoleAdministration() override {
    if (Verifier) Verifier();
    asio::post(Application().Contexte(), [] { Application().Terminate(); });
  }
};

TEST(ApplicationServeur, FichiersWebIncorrectsJournalisesEtArretSaufDebug) {
  DossierTemporaire Dossier;
  test::TJournauxEssaiPublies Journaux;
  // A declaration whose main file is not among the program's files.
  TDeclarationFichiersHttp Declaration(u"ABSENTE\\main.xml", u"ABSENTE", Dossier.Texte());
  ASSERT_TRUE(Declaration.ExisteFichiersIncorrects());
  const String Message = Declaration.GetMessageFichiersIncorrects();
  struct TApplicationVerifiee : TApplicationServeur {
    using TApplicationServeur::VerifierFichiersWeb;
  };
  auto A = CreerPossede<TApplicationVerifiee>();
  for (const bool Debug : {true, false}) {
    SCOPED_TRACE(Debug);
    OptionsLibrairiesCourantes.debug = Debug;
    A->VerifierFichiersWeb(Declaration);
    EXPECT_EQ(Application().Terminated(), !Debug);
    Application().AnnulerTerminaison();
  }
  OptionsLibrairiesCourantes.debug = false;
  ASSERT_EQ(Journaux->FEntrees.size(), 2u);
  EXPECT_NE(Journaux->FEntrees[1].find(u"|Anomalie|"), String::npos) << StringVersUtf8(Journaux->FEntrees[1]);
  EXPECT_NE(Journaux->FEntrees[1].find(Message), String::npos);

  // Complete files: nothing said, the program goes on.
  Journaux->FEntrees.clear();
  TDeclarationFichiersHttp Console(u"AdministrationServeur\\Declaration\\main.xml", u"AdministrationServeur", Dossier.Texte());
  A->VerifierFichiersWeb(Console);
  EXPECT_FALSE(Application().Terminated());
  EXPECT_TRUE(Journaux->FEntrees.empty());
}

TEST(ApplicationServeur, DemarrageCreeLeServeurSesInterlocuteursPuisLaBaseUtilisateurs) {
  DossierTemporaire Dossier;
  // Given back at the end: the later cases of the process keep the folders they were given.
  std::vector<std::unique_ptr<test::VariableTemporaire>> Variables;
  for (const auto& [Nom, Sous] : {std::pair("QV_DOSSIER_VERROUS", "verrous"), std::pair("QV_DOSSIER_CONFIG", "config"),
                                  std::pair("QV_DOSSIER_SYSTEMD", "systemd"), std::pair("XDG_DATA_HOME", "donnees")}) {
    fs::create_directories(Dossier.Chemin() / Sous);
    Variables.push_back(std::make_unique<test::VariableTemporaire>(Nom, (Dossier.Chemin() / Sous).string()));
  }
  InitialiserCore();
  InitialiserStore();
  DeclarerOrdresModificationBaseUtilisateurs();
  DeclarerOrdresModuleServeur();
  TCmdLine::DefinirParametres({u"/opt/quorvale/quorvale-serveur"});
  TServiceNTQuorvale::Creer();
  CreerEvenementsServices();
  auto A = CreerPossede<TApplicationServeurDemarree>();
  EnregistrerApplicationCourante(A.get());
  bool Verifie = false;
  A->Verifier = [&] {
    Verifie = true;
    const TRef<IServeur> Serveur = GetServeur();
    ASSERT_TRUE(Serveur);
    EXPECT_TRUE(GetServeurDonnees());
    EXPECT_FALSE(Serveur->EstActif());  // in service only with a loaded base
    ASSERT_TRUE(A->ModuleServeur());
    // The users base's list reached the interlocutor of kind 8.
    const TRef<IGestionnaireInterlocuteurs> Interlocuteurs = GetGestionnaireInterlocuteurs();
    ASSERT_TRUE(Interlocuteurs);
    const TRef<IInterlocuteur> Genre8 = Interlocuteurs->GetInterlocuteur(CGenreInterlocuteurBaseUtilisateurs);
    ASSERT_TRUE(Genre8);
    TListeProxiesServicesInvocables* ListeUtilisateurs = GetGestionNetBaseUtilisateurs()->GetNetBase()->GetListeProxies();
    ASSERT_NE(ListeUtilisateurs, nullptr);
    EXPECT_EQ(Genre8->GetListeProxies(ListeUtilisateurs->IdentifiantReseau()), ListeUtilisateurs);
    for (const Integer Genre : {1, 2, 4}) EXPECT_TRUE(Interlocuteurs->GetInterlocuteur(Genre)) << Genre;
    const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
    ASSERT_TRUE(Connecte);
    EXPECT_EQ(Connecte->Statut(), NonAutorise);
    // The security settings, published, hold the server's black-lister at the default level.
    const TRef<IAdminParametresSecuriteClientServeur> Securite = Supports<IAdminParametresSecuriteClientServeur>(
        TSingletonDictionnaireExtensions::GetExtension(IAdminParametresSecuriteClientServeur::IID));
    ASSERT_TRUE(Securite);
    EXPECT_EQ(Securite->GetParametres(), TParametreSecuriteClientServeur::ParametresParDefaut());
    EXPECT_EQ(A->ModuleServeur()->Serveur()->BlackListage().FLimiteBlackListage[0], 300u);
    // They are the first statistics provider of the published list, and web data entry is journalled.
    const TRef<IListeFournisseurLogStatistiques> Fournisseurs = Supports<IListeFournisseurLogStatistiques>(
        TSingletonDictionnaireExtensions::GetExtension(IListeFournisseurLogStatistiques::IID));
    ASSERT_TRUE(Fournisseurs);
    ASSERT_EQ(Fournisseurs->GetNombre(), 1);
    EXPECT_EQ(Fournisseurs->GetFournisseur(0).get(),
              static_cast<IFournisseurLogStatistiques*>(dynamic_cast<TParametreSecuriteClientServeur*>(Securite.get())));
    // The hosting statistics' daily transfer and the backup and archive model are published.
    EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IGestionStatistiquesHebergement::IID));
    EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IModeleSauvegardeArchivage::IID));
    ASSERT_NE(TCustomJournal::TrouverJournal(u"SaisieHttp"), nullptr);
    EXPECT_TRUE(TCustomJournal::TrouverJournal(u"SaisieHttp")->GetActif());
    // The server runs under the users base's current server profile.
    TXiProfilServeur* Profils = GetTableProfilsServeur();
    ASSERT_TRUE(Profils);
    EXPECT_NE(Serveur->GetIdentProfilServeur(), 0u);
    EXPECT_EQ(Serveur->GetIdentProfilServeur(), Profils->IdentDeNumero(Profils->GetNumeroProfilCourant()));
    // Base-file managers are the server's.
    const auto Gestionnaire = TGestionnaireFichier::CreerDepuisApplication(u"B.vlt", nullptr, {});
    EXPECT_TRUE(dynamic_cast<TGestionnaireFichierServeur*>(Gestionnaire.get()));
    // A port saved by the administration during the run.
    const TRef<IAdministrationGestionPublication> Publication = Supports<IAdministrationGestionPublication>(
        TSingletonDictionnaireExtensions::GetExtension(IAdministrationGestionPublication::IID));
    ASSERT_TRUE(Publication);
    Publication->SetPortTcpServeur(u"49411");
    Publication->EnregistrerParametresPublication();
  };
  A->Executer();
  EXPECT_TRUE(Verifie);
  EXPECT_FALSE(GetServeur());
  EXPECT_FALSE(GetGestionUtilisateurConnecte());
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IAdminParametresSecuriteClientServeur::IID));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IListeFournisseurLogStatistiques::IID));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IGestionStatistiquesHebergement::IID));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IModeleSauvegardeArchivage::IID));
  EXPECT_EQ(TCustomJournal::TrouverJournal(u"SaisieHttp"), nullptr);
  EXPECT_EQ(A->ModuleServeur(), nullptr);
  EXPECT_FALSE(GetInstanciateurGestionnaireFichier());
  // The stop saved what the server held, not what was read at start.
  TypeParametresConnexionServeur Relus;
  Creer<TStockageParametresConnexionServeur>(true, CreerPersistanceParametresApplicatif())->Lire(Relus);
  EXPECT_EQ(Relus.PortTCP, u"49411");
  OublierApplicationCourante();
  A.reset();
  TServiceNTQuorvale::Liberer();
  LibererEvenementsServices();
  LibererVerrousInstances();
}

}  // namespace
}  // namespace qv
