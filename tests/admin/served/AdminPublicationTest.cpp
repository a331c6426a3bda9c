// The publication service over a data server on a free port: what keeps the base out of
// service, advice given once in service, and the question asked before a stop.
#include "admin/served/AdminPublication.h"

#include <gtest/gtest.h>

#include "admin/served/ControleurEtatApplication.h"
#include "admin/served/ParametresServeur.h"
#include "app/PersistanceParametresApplicatif.h"
#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/Erreur.h"
#include "server/ServeurQv.h"
#include "tests/support/admin/served/AideEtatServeur.h"
#include "tests/support/core/base/CheminsTestOutils.h"

namespace qv {
namespace {

// A loaded base whose files are reachable, or not, as told.
class TPublicationEssai : public TAdminServeurPublication {
 public:
  bool FBaseChargee = true;
  bool FFichiersAccessibles = true;
  bool FModeService = false;

 protected:
  bool EnModeService() override { return FModeService; }
  bool BaseChargee() override { return FBaseChargee; }
  bool FichiersBaseAccessibles() override { return FFichiersAccessibles; }
};

class TConfirmationEssai : public TObjetInterfacable, public virtual IConfirmationArret {
  QV_INTERFACES(TObjetInterfacable, IConfirmationArret)
 public:
  explicit TConfirmationEssai(bool AReponse) : TObjetInterfacable(true), FReponse(AReponse) {}
  bool Confirmer(const String& AQuestion) override {
    FQuestions.push_back(AQuestion);
    return FReponse;
  }
  bool FReponse;
  std::vector<String> FQuestions;
};

class Publication : public ::testing::Test {
 protected:
  void SetUp() override {
    FServeur->SetAvecUdp(false);
    FServeur->SetPortTcpLocal(u"0");
    FServeur->Tcp()->FAdresseLocale = u"127.0.0.1";
    FControleur = Creer<TVltControleurEtatApplication>(true, false);
    TSingletonDictionnaireExtensions::AjouterExtension(IControleurEtatApplication::IID,
                                                       TRef<IInterface>(static_cast<IControleurEtatApplication*>(FControleur.get())));
    FService->SetServeurDonnees(TRef<IServeur>(FServeur.get()));
  }
  void TearDown() override {
    FService->SetServeurDonnees({});
    FServeur->Desactiver(0, true, true, true);
    TSingletonDictionnaireExtensions::SupprimerExtension(IControleurEtatApplication::IID);
  }
  void AjouterControle(TRef<IResultat> AResultat) {
    FControleur->AjouterControle(TRef<IControleEtatApplication>(Creer<test::TControleEssai>(std::move(AResultat)).get()));
  }
  // The message of what MettreEnService raises ("" when nothing).
  template <class E = Exception>
  std::string Refus() {
    try {
      FService->MettreEnService();
    } catch (const E& X) {
      return StringVersUtf8(X.Message());
    }
    return {};
  }
  Cardinal Client(TypeGenreProcess AGenre, TypeStatutConnection AStatut, Cardinal AProfil = 0) {
    TypeClientIP C;
    C.GenreClient = AGenre;
    C.Statut = AStatut;
    C.IdentProfilServeur = AProfil;
    C.IdentConnexion = static_cast<Integer>(++FNombreClients);
    return FServeur->ClientsConnectes()->Creer(C);
  }

  test::TBaseUtilisateursEssai FUtilisateurs{u"12345678"};
  std::unique_ptr<TQvServeurDonnees> FServeur = CreerPossede<TQvServeurDonnees>();
  TRef<TVltControleurEtatApplication> FControleur;
  TRef<TPublicationEssai> FService = Creer<TPublicationEssai>();
  Cardinal FNombreClients = 0;
};

TEST_F(Publication, RefusAvantMiseEnService) {
  // No base in the list of bases: the service's own test.
  const auto SansBase = Creer<TAdminServeurPublication>();
  SansBase->SetServeurDonnees(TRef<IServeur>(FServeur.get()));
  try {
    SansBase->MettreEnService();
    ADD_FAILURE();
  } catch (const EExceptionGestionPublication& E) {
    EXPECT_EQ(StringVersUtf8(E.Message()), "Activation du Serveur impossible car aucune base n'est actuellement chargée.");
  }
  SansBase->SetServeurDonnees({});

  FService->FFichiersAccessibles = false;
  EXPECT_EQ(Refus<EExceptionGestionPublication>(), "Les fichiers de la base sont inaccessibles.");
  FService->FFichiersAccessibles = true;

  // The supervisor's password needs 8 characters.
  TXiUtilisateur& U = *GetTableUtilisateurs();
  TypeUtilisateur Spr;
  U.LireArticleExistant(U.NumeroSuperviseur(), Spr);
  Spr.MotDePasse.SetValeur(u"1234567");
  U.Modifier(U.NumeroSuperviseur(), Spr);
  EXPECT_EQ(Refus<REMiseEnServiceImpossibleMdpSPRNonValide>(),
            "Vous devez attribuer un mot de passe au SPR pour mettre la base en service.\r\nDe même, définissez, pour les "
            "utilisateurs administratifs, un identifiant et un mot de passe indispensables pour se connecter à la base.");
  // Only a developer build lets the option waive it.
  OptionsCommunProduitsCourantes.autoriser_mdpSPR_vide = true;
  const std::string AvecOption = Refus();
  OptionsCommunProduitsCourantes.autoriser_mdpSPR_vide = false;
  EXPECT_EQ(AvecOption.empty(), CConstructionDeveloppeur);
  FServeur->Desactiver(0, true, true, true);

  // A state check's error, after advice: nothing is activated.
  AjouterControle(TRef<IResultat>(Creer<TResultat>().get()));
  AjouterControle(TRef<IResultat>(Creer<TErreur>(true, u"Sauvegarde impossible").get()));
  EXPECT_EQ(Refus<EResultat>(), "Mise en service impossible");
  EXPECT_FALSE(FServeur->EstActif());
}

TEST_F(Publication, ConseilApresMiseEnService) {
  EXPECT_EQ(Refus(), "");
  EXPECT_TRUE(FServeur->EstActif());
  FServeur->Desactiver(0, true, true, true);

  AjouterControle(TRef<IResultat>(Creer<TResultat>().get()));
  try {
    FService->MettreEnService();
    ADD_FAILURE();
  } catch (EExceptionResultatSansErreur& E) {
    EXPECT_EQ(E.GetResultat()->GetMessage(), u"Conseil");
  }
  EXPECT_TRUE(FServeur->EstActif());
}

TEST_F(Publication, QuestionAvantArret) {
  const auto Demander = [&] {
    bool Accepter = true;
    FServeur->GetPublisherServeur()->NotifierEvenementServeur(ES_QueryDesactivation, &Accepter);
    return Accepter;
  };
  // The table of connections exists while the server is in service.
  ASSERT_EQ(Refus(), "");
  // Nobody connected (a connection not logged in, another profile's user): no question.
  Client(GP_Client, NonAutorise);
  Client(GP_Client, AutoriseModif, 7);
  EXPECT_TRUE(Demander());

  Client(GP_Client, AutoriseModif);
  Client(GP_Client, AutoriseConsult);
  Client(GP_Relais, AutoriseModif);
  EXPECT_EQ(QuestionArretServeur(CompterConnexionsServeur(*FServeur)),
            u"2 utilisateurs sont connectés.\r\nUn VELTRAC relais est connecté.\r\nConfirmez-vous l'arrêt du serveur ?");
  EXPECT_EQ(QuestionArretServeur({1, 2, 0}),
            u"Un utilisateur est connecté.\r\n2 serveurs .Net sont connectés.\r\nConfirmez-vous l'arrêt du serveur ?");
  EXPECT_EQ(QuestionArretServeur({0, 1, 3}),
            u"La base est publiée sur Internet avec VELTRAC.net.\r\n3 VELTRAC relais sont connectés.\r\n"
            u"Confirmez-vous l'arrêt du serveur ?");
  // Without a confirmation the stop is refused.
  EXPECT_FALSE(Demander());
  const auto Non = Creer<TConfirmationEssai>(false);
  const auto Oui = Creer<TConfirmationEssai>(true);
  FService->SetConfirmationArret(TRef<IConfirmationArret>(Non.get()));
  EXPECT_FALSE(Demander());
  FService->SetConfirmationArret(TRef<IConfirmationArret>(Oui.get()));
  EXPECT_TRUE(Demander());
  ASSERT_EQ(Oui->FQuestions.size(), 1u);
  EXPECT_EQ(Oui->FQuestions[0], QuestionArretServeur({2, 0, 1}));
}

TEST_F(Publication, ReglagesDuServeur) {
  FService->SetPortTcpServeur(u"49400");
  FService->SetActiverUdp(true);
  EXPECT_EQ(FServeur->GetPortTcpServeur(), u"49400");
  EXPECT_TRUE(FService->GetActiverUdp());
  // As a service, the start-up base must be loaded.
  FService->FModeService = true;
  EXPECT_THROW(FService->SetRechargerDerniereBase(false), EExceptionGestionPublication);
  FService->SetRechargerDerniereBase(true);
}

// Saving from the administration writes what the server holds, its clients to contact too.
TEST_F(Publication, EnregistrementGardeLesClientsAContacter) {
  test::DossierTemporaire Dossier;
  const String Fichier = Dossier.Fichier("reglages.xcfg");
  const auto Stockage = [&] {
    return Creer<TStockageParametresConnexionServeur>(
        true, TRef<IPersistanceParametresApplicatif>(Creer<TPersistanceParametresApplicatif>(true, Fichier).get()));
  };
  const auto Publie = Stockage();
  TSingletonDictionnaireExtensions::AjouterExtension(IStockageParametresConnexionServeur::IID,
                                                     TRef<IInterface>(Publie.get()));
  TypeClientAContacter Relais;
  Relais.Adresse = u"relais.lan";
  Relais.Port = u"49310";
  Relais.Nom = u"Relais";
  FServeur->AjouterClientAContacter(Relais);
  FService->SetPortTcpServeur(u"49411");
  FService->EnregistrerParametresPublication();
  TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresConnexionServeur::IID);

  TypeParametresConnexionServeur Relus;
  Stockage()->Lire(Relus);
  EXPECT_EQ(Relus.PortTCP, u"49411");
  ASSERT_EQ(Relus.ClientsAContacter.size(), 1u);
  EXPECT_EQ(Relus.ClientsAContacter[0].Adresse, u"relais.lan");
  EXPECT_EQ(Relus.ClientsAContacter[0].Port, u"49310");
  EXPECT_EQ(Relus.ClientsAContacter[0].Nom, u"Relais");
}

}  // namespace
}  // namespace qv
