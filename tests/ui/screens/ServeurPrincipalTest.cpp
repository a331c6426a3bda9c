// The main window over fake server and administration interfaces: page switching (the selected
// button again, a protected page refused), the connected-users page forced while the server is
// active, the close query by the kinds connected, a recent base whose file is gone, the backup
// page shown on demand, the connections line, the socket errors journalled and the refused
// activation's box.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/config/Registre.h"
#include "core/objets/DictionnaireExtensions.h"
#include "admin/hosting/AdminGestionBase.h"
#include "program/AdministrationServeur.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/services/ServeurEssai.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/EcnServeurPrincipal.h"
#include "ui/screens/ModuleMenusServeur.h"
#include "ui/widgets/KrtSpeedButton.h"
#include "ui/widgets/QVFlatBoutonImage.h"
#include "ui/widgets/QVSkinPanel.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/QVFrame.h"
#include "ui/widgets/QVMenus.h"

namespace qv {
namespace {

// Stands in for the administrator's login dialog. The window's requests are counted in Dialogues
// and answered with Accepte, so one test can refuse a page and then grant another. The two other
// questions are answered yes throughout, which leaves Accepte as the one way to refuse.
class TAuthentificationFenetre : public TObjetInterfacable, public virtual IAdministrationAuthentification {
  QV_INTERFACES(TObjetInterfacable, IAdministrationAuthentification)
 public:
  TAuthentificationFenetre() : TObjetInterfacable(true) {}
  bool AuthentifierAdministrateur() override {
    ++Dialogues;
    return Accepte;
  }
  bool MotDePasseSuperviseurSuffisant() override { return true; }
  bool AdministrationPermise() override { return true; }
  bool Accepte = true;
  int Dialogues = 0;
};

// The server as the window sees it, reduced to a flag, a publisher and a client table. The
// publisher and the table are handed out by address, so what a test notifies or adds goes through
// the very objects the window uses.
class TServeurFenetre : public TServeurEssai {
 public:
  bool EstActif() override { return Actif; }
  TPublisherServeur* GetPublisherServeur() override { return &Publisher; }
  TXiClientConnecte* ClientsConnectes() override { return &Table; }
  Cardinal GetIdentProfilServeur() override { return 7; }
  // Keeps the reason and stops at once, without notifying anything. A test that wants the window
  // to learn of a change of state has to send the event through Publisher itself.
  void Desactiver(Integer AMode, bool, bool, bool) override {
    Arrets.push_back(AMode);
    Actif = false;
  }
  void SetNomApplication(const String& ANom) override { NomApplication = ANom; }
  // A logged-in client of the server's profile.
  void Connecter(TypeGenreProcess AGenre, TypeStatutConnection AStatut, TypeModeDeLogin AMode = ML_ModeAdministratif,
                 Byte AGenreUtilisateur = 0) {
    // The number is the table's size plus one: 1 for the first client, 2 for the next. It stays
    // unique because the tests remove clients by emptying the whole table, never one at a time.
    TypeClientIP C;
    C.IdentConnexion = static_cast<Integer>(Table.ListeNumeros().size() + 1);
    C.GenreClient = AGenre;
    C.Statut = AStatut;
    C.ModeDeLogin = AMode;
    C.GenreUtilisateur = AGenreUtilisateur;
    // Must equal what GetIdentProfilServeur returns, since the connections line is about the
    // clients of the server's own profile.
    C.IdentProfilServeur = 7;
    Table.Creer(C);
  }
  bool Actif = false;
  std::vector<Integer> Arrets;
  String NomApplication;
  TPublisherServeur Publisher;
  TXiClientConnecte Table;
};

// Base management in which opening is the one command that succeeds. The other commands answer
// false, so a test that sees a base in Ouvertes knows it came through OuvrirBase.
class TGestionBaseFenetre : public TObjetInterfacable, public virtual IAdministrationGestionBase {
  QV_INTERFACES(TObjetInterfacable, IAdministrationGestionBase)
 public:
  TGestionBaseFenetre() : TObjetInterfacable(true) {}
  bool CreerBase() override { return false; }
  bool OuvrirBase(const String& ANom, const TRef<IIHMGestionFichier>&) override {
    // The name is kept without looking at the disk. Whether the file exists has to be settled by
    // the window before this call.
    Ouvertes.push_back(ANom);
    return true;
  }
  bool EnregistrerBase() override { return false; }
  bool EnregistrerBaseSous() override { return false; }
  bool CopierBase() override { return false; }
  bool ArchiverBase() override { return false; }
  bool RecupererArchive() override { return false; }
  bool ChargerFichierHebergement() override { return false; }
  void GetCarteIdentiteBase(const String&, String&) override {}
  std::vector<String> Ouvertes;
};

// Publishes the fake server and authentication before a test builds its window, and takes them
// away afterwards. The window is a local of the test body, so it is destroyed before TearDown
// removes what it uses.
class ServeurPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture's members are built before SetUp runs, so QV_DOSSIER_CONFIG already points into
    // the temporary folder when the registry is initialised.
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    // The replacement below captures this fixture, so the earlier function has to be kept and put
    // back in TearDown. Otherwise the global one would point to a destroyed object in the next
    // test.
    FAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      FBoites.push_back(AMessage);
      // Read at the moment of the question, so a test can change FReponse between two questions to
      // the same window.
      return FReponse;
    };
    Publier<IServeur>(FServeur);
    Publier<IAdministrationAuthentification>(FAuth);
  }
  void TearDown() override {
    // Goes by the recorded identifiers, which also covers an interface that a test published in
    // its own body, such as base management.
    for (const TGUID& G : FPubliees) TSingletonDictionnaireExtensions::SupprimerExtension(G);
    AfficheurMessage() = FAfficheur;
    FinaliserRegistre();
  }
  template <class I, class T>
  void Publier(const TRef<T>& AObjet) {
    TSingletonDictionnaireExtensions::AjouterExtension(I::IID, TRef<IInterface>(static_cast<I*>(AObjet.get())));
    FPubliees.push_back(I::IID);
  }
  // The current page's object name, or an empty string on the home page, where PageCourante is
  // null.
  static QString Page(const TFormServeurPrincipal& F) { return F.PageCourante() ? F.PageCourante()->objectName() : QString(); }

  // Declared before Config, whose initialiser calls D.Chemin(): members are initialised in the
  // order of their declaration.
  test::DossierTemporaire D;
  test::VariableTemporaire Config{"QV_DOSSIER_CONFIG", D.Chemin().string() + "/config"};
  TRef<TServeurFenetre> FServeur = Creer<TServeurFenetre>();
  TRef<TAuthentificationFenetre> FAuth = Creer<TAuthentificationFenetre>();
  std::vector<String> FBoites;
  Integer FReponse = mrYes;
  std::vector<TGUID> FPubliees;
  TAfficheurMessage FAfficheur;
};

TEST_F(ServeurPrincipal, DispositionAuDemarrage) {
  TFormServeurPrincipal F;
  F.show();
  // The panel alone has the fixed size. The window is taller by the height of its menu bar, which
  // depends on the style and is therefore read, not written as a number.
  EXPECT_EQ(F.PanelServeur->size(), QSize(794, 542));
  EXPECT_EQ(F.height(), 542 + F.MenuCourant()->height());
  // Without a base: the bar without a base, the activation disabled, the home page.
  EXPECT_EQ(F.MenuCourant(), F.ModuleMenus()->MenuDebut());
  EXPECT_FALSE(F.BtnActivation->isEnabled());
  EXPECT_EQ(F.PageCourante(), nullptr);
  EXPECT_EQ(F.BoutonSelectionne(), F.BtnAccueil);
  EXPECT_TRUE(F.BtnAccueil->Enfonce());
  EXPECT_EQ(F.LabelEtatServeur->text(), QStringLiteral("Serveur arrêté"));
  EXPECT_EQ(F.LabelTitreBase->text(), QStringLiteral(" Base : "));
  // The side bar from the right edge less 4, without gaps, in the table's order.
  int Droite = 790;
  // Walks the bar backwards from 790: the last button starts at 710, the one before it at 630, and
  // so on by 80. A button missing from the bar, or out of order, shifts the expected places.
  for (auto It = F.Boutons.rbegin(); It != F.Boutons.rend(); ++It) {
    EXPECT_EQ((*It)->geometry(), QRect(Droite - 80, 9, 80, 26)) << (*It)->objectName().toStdString();
    Droite -= 80;
  }
  EXPECT_EQ(F.Boutons.front(), F.BtnAccueil);
  EXPECT_EQ(F.BtnParametresSauvegarde->Hint, u"Paramètres de sauvegarde");
  // The home page's titles and buttons, 8 pixels apart from top 160.
  EXPECT_EQ(F.LabelTitreCreation->y(), 160);
  // QRect::bottom() is the last row inside the rectangle, hence 9 for a gap of 8. A title 20 high
  // at 160 ends at row 179, the button starts at 188, and rows 180 to 187 stay free.
  EXPECT_EQ(F.ButtonCreerUneBase->y(), F.LabelTitreCreation->geometry().bottom() + 9);
  EXPECT_EQ(F.ButtonRecherche->y(), F.ButtonOuvrir->geometry().bottom() + 9);
  // The idle pass names the application.
  F.SurInactivite();
  EXPECT_EQ(FServeur->NomApplication, u"VELTRAC");
}

TEST_F(ServeurPrincipal, CommandesDonneesParLaFenetre) {
  TFormServeurPrincipal F;
  F.show();
  F.SurInactivite();
  // The window gives the about box, the event journal and the messaging settings to both bars.
  for (const auto& [Barre, Noms] :
       {std::pair{TypeBarreMenus::SansBase, std::vector<const char*>{"AproposDebut", "CmdJournalEvenementD", "ParametresConnexion1"}},
        std::pair{TypeBarreMenus::AvecBase, std::vector<const char*>{"Apropos1", "CmdJournalEvenement", "CmdParametresConnexion"}}})
    for (const char* Nom : Noms) {
      // The same three commands bear different names in the two bars, so each is looked up by bar
      // and name together.
      QAction* A = F.ModuleMenus()->Item(Barre, Nom);
      ASSERT_NE(A, nullptr) << Nom;
      EXPECT_TRUE(A->isEnabled()) << Nom;
    }
  // Emptied so that the count of one below belongs to the about box alone.
  FBoites.clear();
  F.ModuleMenus()->Item(TypeBarreMenus::SansBase, "AproposDebut")->trigger();
  ASSERT_EQ(FBoites.size(), 1u);
  EXPECT_NE(FBoites[0].find(u"VELTRAC"), String::npos);
}

// Follows one window through an open page, a refused page, a granted page, a page shown by name
// and the way home. Each step starts from the state the one before has left, so their order
// matters.
TEST_F(ServeurPrincipal, ChangementsDePage) {
  TFormServeurPrincipal F;
  F.show();
  F.BtnAccesClient->Click();
  EXPECT_EQ(Page(F), QStringLiteral("TFrameUtilisateursConnectesServeur"));
  // The connected-users page opens without asking for the administrator.
  EXPECT_EQ(FAuth->Dialogues, 0);
  // The frame's address is kept, not its name, so the checks below would also notice a page
  // rebuilt under the same name.
  TQVSkinFrame* Avant = F.PageCourante();
  // The selected button again: still down, the same page.
  F.BtnAccesClient->Click();
  EXPECT_TRUE(F.BtnAccesClient->Enfonce());
  EXPECT_EQ(F.PageCourante(), Avant);
  // 0x00FFFF is the yellow of the selected button, 0xFFFFFF the white of the others.
  EXPECT_EQ(F.BtnAccesClient->Police.Couleur, 0x00FFFFu);

  // A protected page refused: the previous page, its button down and yellow, the other white.
  FAuth->Accepte = false;
  F.BtnParametresSecurite->Click();
  // The refused request was really made. Without this count, a button that did nothing would pass
  // the checks that follow.
  EXPECT_EQ(FAuth->Dialogues, 1);
  EXPECT_EQ(F.PageCourante(), Avant);
  EXPECT_EQ(F.BoutonSelectionne(), F.BtnAccesClient);
  EXPECT_TRUE(F.BtnAccesClient->Enfonce());
  EXPECT_FALSE(F.BtnParametresSecurite->Enfonce());
  EXPECT_EQ(F.BtnAccesClient->Police.Couleur, 0x00FFFFu);
  EXPECT_EQ(F.BtnParametresSecurite->Police.Couleur, 0xFFFFFFu);

  // Granted: the page of the button.
  FAuth->Accepte = true;
  F.BtnParametresConnexion->Click();
  EXPECT_EQ(Page(F), QStringLiteral("TFicheParametresConnexion"));
  EXPECT_EQ(F.BoutonSelectionne(), F.BtnParametresConnexion);

  // Another name than the backup page's changes nothing; the backup page keeps the selection
  // and asks nothing.
  const int Dialogues = FAuth->Dialogues;
  F.AfficherPanel(u"TFicheParametresConnexion");
  F.AfficherPanel(u"Autre");
  EXPECT_EQ(Page(F), QStringLiteral("TFicheParametresConnexion"));
  F.AfficherPanel(u"TFicheArchivageEtSauvegarde");
  EXPECT_EQ(Page(F), QStringLiteral("TFicheArchivageEtSauvegarde"));
  // The page shown and the button selected are two separate states: here the backup page is up
  // while the connection settings button stays selected. Neither can be deduced from the other.
  EXPECT_EQ(F.BoutonSelectionne(), F.BtnParametresConnexion);
  EXPECT_EQ(FAuth->Dialogues, Dialogues);

  // Home: no page frame.
  F.BtnAccueil->Click();
  EXPECT_EQ(F.PageCourante(), nullptr);
  // The home page has no frame of its own; the image panel comes back in place of one.
  EXPECT_FALSE(F.KrTPanelImage->isHidden());
}

TEST_F(ServeurPrincipal, ServeurActifForceLaPageDesConnectes) {
  TFormServeurPrincipal F;
  F.show();
  // The window hears the publisher only between this call and the one with false at the end of the
  // test.
  F.AbonnerEvenements(true);
  // The server's own flag is changed before the event is sent, so the window finds the same state
  // whether it reads the event's value or asks the server.
  FServeur->Actif = true;
  bool Actif = true;
  FServeur->Publisher.NotifierEvenementServeur(ES_OnChangementActivationTcp, &Actif);
  EXPECT_TRUE(F.BtnAccueil->isHidden());
  EXPECT_EQ(Page(F), QStringLiteral("TFrameUtilisateursConnectesServeur"));
  EXPECT_EQ(F.LabelEtatServeur->text(), QStringLiteral("Serveur en service"));
  EXPECT_EQ(F.BtnAccesClient->Police.Couleur, 0x00FFFFu);
  // Another page chosen: the next refresh shows the connected users again.
  F.BtnParametresSauvegarde->Click();
  EXPECT_EQ(Page(F), QStringLiteral("TFicheArchivageEtSauvegarde"));
  F.Actualiser();
  EXPECT_EQ(Page(F), QStringLiteral("TFrameUtilisateursConnectesServeur"));
  // From here on this variable hides the fixture's Page function, which is why the check after the
  // stop compares frames and not names.
  TQVSkinFrame* Page = F.PageCourante();
  // Stopped: the home button back, the page as it was.
  FServeur->Actif = false;
  Actif = false;
  FServeur->Publisher.NotifierEvenementServeur(ES_OnChangementActivationTcp, &Actif);
  EXPECT_FALSE(F.BtnAccueil->isHidden());
  EXPECT_EQ(F.PageCourante(), Page);
  EXPECT_EQ(F.LabelEtatServeur->text(), QStringLiteral("Serveur arrêté"));
  // The base loaded and unloaded switch the bars.
  bool Chargee = true;
  FServeur->Publisher.NotifierEvenementServeur(ES_OnChargementBase, &Chargee);
  EXPECT_EQ(F.MenuCourant(), F.ModuleMenus()->MenuCharge());
  EXPECT_TRUE(F.BtnActivation->isEnabled());
  Chargee = false;
  FServeur->Publisher.NotifierEvenementServeur(ES_OnChargementBase, &Chargee);
  EXPECT_EQ(F.MenuCourant(), F.ModuleMenus()->MenuDebut());
  // The activation follows the base: enabled by the loading, disabled again by the unloading.
  EXPECT_FALSE(F.BtnActivation->isEnabled());
  // Unsubscribed: the events reach the window no more.
  F.AbonnerEvenements(false);
  FServeur->Publisher.NotifierEvenementServeur(ES_OnRefusActivation, nullptr);
  // A refused activation puts up a box when the window is subscribed, as the socket error test
  // shows, so no box here means that the event did not arrive.
  EXPECT_TRUE(FBoites.empty());
}

// Runs the close query once for each kind of client connected. Status and mode count together: a
// teacher with restricted modification is not asked about, while a connection in the same mode but
// in consultation is.
TEST_F(ServeurPrincipal, FermetureSelonLesConnectes) {
  struct TCas {
    const char* Nom;
    TypeGenreProcess Genre;
    TypeStatutConnection Statut;
    TypeModeDeLogin Mode;
    // Whether the question is expected. A case that expects none must close even though the
    // prepared answer is No.
    bool Demande;
  };
  for (const TCas& C : {TCas{"personne", GP_Inconnu, NonAutorise, ML_ModeAdministratif, false},
                        TCas{"enseignant", GP_Client, AutoriseModifRestreinte, ML_ModeEnseignant, false},
                        TCas{"vie scolaire", GP_Client, AutoriseModif, ML_VieScolaire, false},
                        TCas{"VELTRAC.net", GP_ServeurHttp, AutoriseModif, ML_ModeAdministratif, false},
                        TCas{"modification", GP_Client, AutoriseModif, ML_ModeAdministratif, true},
                        TCas{"consultation", GP_Client, AutoriseConsult, ML_ModeEnseignant, true}}) {
    SCOPED_TRACE(C.Nom);
    FServeur->Table.Vider();
    // NonAutorise serves the table as the mark for nobody connected: no client is added at all.
    if (C.Statut != NonAutorise) FServeur->Connecter(C.Genre, C.Statut, C.Mode);
    FServeur->Actif = true;
    // The fake server outlives the rounds, so its stops, its clients and the boxes are reset each
    // time. The window is new in each round.
    FServeur->Arrets.clear();
    FBoites.clear();
    TFormServeurPrincipal F;
    // "Non": the server keeps running and the window stays.
    FReponse = mrNo;
    EXPECT_EQ(F.FormCloseQuery(), !C.Demande);
    EXPECT_EQ(FBoites.size(), C.Demande ? 1u : 0u);
    if (C.Demande) {
      EXPECT_EQ(FBoites[0], u"Voulez-vous vraiment quitter le serveur ?");
      EXPECT_TRUE(FServeur->Actif);
      EXPECT_TRUE(FServeur->Arrets.empty());
      FReponse = mrYes;
      // The same window is asked a second time: an earlier No does not prevent a later Yes.
      EXPECT_TRUE(F.FormCloseQuery());
    }
    // Closing stops the server with the reason 2.
    EXPECT_EQ(FServeur->Arrets, std::vector<Integer>{2});
    EXPECT_FALSE(FServeur->Actif);
  }
  // The administrator refused: the window stays, nothing asked.
  FAuth->Accepte = false;
  FBoites.clear();
  TFormServeurPrincipal F;
  // The last round left the server stopped, so the administrator's agreement is needed even when
  // nothing is running.
  EXPECT_FALSE(F.FormCloseQuery());
  EXPECT_TRUE(FBoites.empty());
}

TEST_F(ServeurPrincipal, LigneDesConnexions) {
  // Two modifications, one teacher by kind and one by mode, a school-life login, three
  // consultations, a web front end, and neither a relay nor a client of another profile.
  FServeur->Connecter(GP_Client, AutoriseModif);
  FServeur->Connecter(GP_Client, AutoriseModifRestreinte);
  FServeur->Connecter(GP_Client, AutoriseModif, ML_ModeAdministratif, 1);
  FServeur->Connecter(GP_Client, AutoriseModifRestreinte, ML_ModeEnseignant);
  FServeur->Connecter(GP_Client, AutoriseModif, ML_VieScolaire);
  for (int I = 0; I < 3; ++I) FServeur->Connecter(GP_Client, AutoriseConsult);
  FServeur->Connecter(GP_ServeurHttp, AutoriseModif);
  FServeur->Connecter(GP_Relais, AutoriseModif);
  FServeur->Connecter(GP_Client, DemandeModif);
  // Built by hand because Connecter would give it the server's profile. Its number 99 lies well
  // away from those Connecter has given, 1 to 11.
  TypeClientIP Autre;
  Autre.IdentConnexion = 99;
  Autre.GenreClient = GP_Client;
  Autre.IdentProfilServeur = 8;
  FServeur->Table.Creer(Autre);
  TFormServeurPrincipal F;
  F.show();
  // Nine are five modifications of various modes, three consultations and one web front end. The
  // two ordinary modifications count in the total but have no part of their own in the brackets.
  // The relay, the request still waiting and the other profile's client are left out.
  EXPECT_EQ(F.LabelServeursEnService->text(),
            QStringLiteral("CLIENTS CONNECTES : 9 (dont 2 en mode enseignant - 3 en mode consultation - 1 en mode vie "
                           "scolaire - 1 VELTRAC.net)"));
  // A new connection refreshes the line through the server's event.
  F.AbonnerEvenements(true);
  FServeur->Connecter(GP_ServeurHttp, AutoriseModif);
  FServeur->Publisher.NotifierEvenementServeur(ES_OnChangementClientsConnectes, nullptr);
  // Total and detail must move together: 9 becomes 10 and the web front ends go from 1 to 2.
  EXPECT_TRUE(F.LabelServeursEnService->text().startsWith(QStringLiteral("CLIENTS CONNECTES : 10 ")));
  EXPECT_TRUE(F.LabelServeursEnService->text().endsWith(QStringLiteral("- 2 VELTRAC.net)")));
}

TEST_F(ServeurPrincipal, ErreursDeSocketEtRefusDActivation) {
  // Declared before the window, so the journals are still there when the window is destroyed.
  test::TJournauxEssaiPublies Journaux;
  TFormServeurPrincipal F;
  F.AbonnerEvenements(true);
  // Four errors are sent and three entries expected: a disconnection is not journalled. The lookup
  // error has no wording of its own and gets the text for an unknown error.
  for (const TypeErreurSocket E : {eeGeneral, eeDisconnect, eeAccept, eeLookup}) {
    TypeMsgErreurSocketTCP M;
    M.ErrorEvent = E;
    M.Adresse = u"192.0.2.4";
    FServeur->Publisher.NotifierEvenementServeur(ES_OnErreurSocketTCP, &M);
  }
  EXPECT_EQ(Journaux->FEntrees,
            (std::vector<String>{
                u"Base|Anomalie|Une erreur réseau est survenue (\"Erreur générale\" sur le socket \"192.0.2.4\").|Réseau|1",
                u"Base|Anomalie|Une erreur réseau est survenue (\"Problème acceptation connexion cliente\" sur le socket "
                u"\"192.0.2.4\").|Réseau|1",
                u"Base|Anomalie|Une erreur réseau est survenue (\"Erreur inconnue\" sur le socket \"192.0.2.4\").|Réseau|1"}));
  // A network error goes to the journal without interrupting anyone with a box.
  EXPECT_TRUE(FBoites.empty());
  FServeur->Publisher.NotifierEvenementServeur(ES_OnRefusActivation, nullptr);
  EXPECT_EQ(FBoites, std::vector<String>{u"Vous devez charger une base avant d'activer le serveur."});
}

TEST_F(ServeurPrincipal, BaseRecenteDisparue) {
  const TRef<TGestionBaseFenetre> Gestion = Creer<TGestionBaseFenetre>();
  // Published before the window is built, like the interfaces of SetUp.
  Publier<IAdministrationGestionBase>(Gestion);
  // Just this file is created. The second entry's path is well formed but leads to nothing.
  D.Ecrire("la.vlt", "x");
  EcrireValeurSession(u"Base 1", Utf8VersString((D.Chemin() / "la.vlt").string()));
  EcrireValeurSession(u"Base 2", Utf8VersString((D.Chemin() / "partie.vlt").string()));
  TFormServeurPrincipal F;
  // Number 2 has an entry whose file is absent, and number 3 has no entry written by the test.
  // Neither may reach OuvrirBase.
  F.RechargerBaseNumeroClick(2);
  F.RechargerBaseNumeroClick(3);
  EXPECT_TRUE(Gestion->Ouvertes.empty());
  // The entry whose file exists is opened with the complete path that was stored, which shows that
  // the two earlier calls did not fail for want of base management.
  F.RechargerBaseNumeroClick(1);
  EXPECT_EQ(Gestion->Ouvertes, std::vector<String>{Utf8VersString((D.Chemin() / "la.vlt").string())});
}

}  // namespace
}  // namespace qv
