// The menu bars over the published interfaces: the rules applied to the bar of the state, the
// putting in service refused before any dialog for a short supervisor password, failing closed
// without the authentication, and showing a result's messages and the backup page; the recent
// bases in both bars and the window choosing how many are kept; the base information item naming
// the start-up base.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include "core/base/Chaines.h"
#include "core/base/Unicode.h"
#include "core/config/OptionsCommunProduits.h"
#include "core/config/Registre.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/serial/Erreur.h"
#include "admin/served/AdminPublication.h"
#include "program/AdministrationServeur.h"
#include "server/I_GestionBaseDemarrageServeur.h"
#include "tests/support/core/base/CheminsTestOutils.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/ChoixAdministrationFenetre.h"
#include "ui/screens/FenetreNombreBases.h"
#include "ui/screens/ModuleMenusServeur.h"
#include "ui/widgets/QVMenus.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {
namespace {

// Stands in for the authentication service. The password rule reads MotDePasse, while the dialog's
// answer comes from Accepte and is counted in Dialogues, so a test can tell a refusal made before
// the dialog from one made by it.
class TAuthentificationEssai : public TObjetInterfacable, public virtual IAdministrationAuthentification {
  QV_INTERFACES(TObjetInterfacable, IAdministrationAuthentification)
 public:
  TAuthentificationEssai() : TObjetInterfacable(true) {}
  bool AuthentifierAdministrateur() override {
    ++Dialogues;
    return Accepte;
  }
  // The limit is eight characters, inclusive: "1234567" is too short and "12345678" is enough.
  bool MotDePasseSuperviseurSuffisant() override { return MotDePasse.size() >= 8; }
  bool AdministrationPermise() override { return true; }
  String MotDePasse = u"12345678";
  bool Accepte = true;
  int Dialogues = 0;
};

class TPublicationEssai : public TAdminServeurPublication {
 public:
  // Ends by throwing, never by returning. The counter therefore moves first, so that
  // MisesEnService still records the call. The outer result carries the heading, and the two
  // results added to it carry the detail lines that MiseEnService expects in the message.
  void MettreEnService() override {
    ++MisesEnService;
    const TRef<IResultat> R(Creer<TErreur>(true, String(u"Mise en service avec réserves")).get());
    R->AjouterResultat(Creer<TErreur>(true, String(u"Sauvegardes inactives")).get());
    R->AjouterResultat(Creer<TErreur>(true, String(u"Archives inactives")).get());
    throw EResultat(R);
  }
  int MisesEnService = 0;
};

struct TBoite {
  String Message, Titre;
};

// Gives each test a registry kept under a temporary folder, a recorder in place of the message
// boxes, and a list of the interfaces it published. The registry, the displayer and the extension
// dictionary outlive a test, so TearDown has to put all three back.
class ModuleMenusServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    // Written once the registry is open. BasesRecentesEtLeurNombre relies on this 3: it is the
    // number its window shows first.
    EcrireNombreBasesMemorisees(3);
    FAfficheur = AfficheurMessage();
    // Records the text and title and answers mrOk at once, so no box waits for a user. The lambda
    // holds this fixture, which is why the displayer saved just above must be put back in
    // TearDown.
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte, Byte, IControleAffichage*, bool,
                                bool) {
      FBoites.push_back({AMessage, ATitre});
      return mrOk;
    };
  }
  void TearDown() override {
    for (const TGUID& G : FPubliees) TSingletonDictionnaireExtensions::SupprimerExtension(G);
    AfficheurMessage() = FAfficheur;
    FinaliserRegistre();
  }
  template <class I, class T>
  void Publier(const TRef<T>& AObjet) {
    // The cast goes through I, so the pointer stored is the one belonging to the interface being
    // published. Its identifier is then noted for TearDown; an extension added without this method
    // would stay in the dictionary for the following tests.
    TSingletonDictionnaireExtensions::AjouterExtension(I::IID, TRef<IInterface>(static_cast<I*>(AObjet.get())));
    FPubliees.push_back(I::IID);
  }
  test::DossierTemporaire D;
  // Must stay declared after D, whose path it uses: members are built in declaration order and
  // destroyed in reverse. Both exist before SetUp opens the registry.
  test::VariableTemporaire Config{"QV_DOSSIER_CONFIG", D.Chemin().string() + "/config"};
  QWidget FFenetre;
  std::vector<TBoite> FBoites;
  std::vector<TGUID> FPubliees;
  TAfficheurMessage FAfficheur;
};

TEST_F(ModuleMenusServeur, LesReglesSurLaBarreSansBase) {
  TModuleMenusServeur M(&FFenetre);
  M.MettreAJourMenus();
  constexpr auto B = TypeBarreMenus::SansBase;
  // Stops the test on an unknown name, since the lines below dereference the item without checking
  // it.
  ASSERT_NE(M.Item(B, "AssistantDeConstructionDeBaseDebut"), nullptr);
  EXPECT_FALSE(M.Item(B, "AssistantDeConstructionDeBaseDebut")->isVisible());
  EXPECT_FALSE(M.Item(B, "CmdServeurDebutKRT")->isVisible());
  EXPECT_TRUE(M.Item(B, "NouvelleBaseDebut")->isVisible());
  // The internal menu: the shared option asks for the machine's permission, which is not given.
  EXPECT_FALSE(M.Item(B, "MenuSAV")->isVisible());
  // This option is global to the program. It is set back right after the update and before the
  // check, so neither a failure here nor a later test sees it changed. With the registry check
  // off, the menu's visibility follows the build constant alone.
  OptionsCommunProduitsCourantes.VerifRegistreMenuQuorvale = false;
  M.MettreAJourMenus();
  OptionsCommunProduitsCourantes.VerifRegistreMenuQuorvale = true;
  EXPECT_EQ(M.Item(B, "MenuSAV")->isVisible(), CConstructionDeveloppeur);
  // The users administration is the module's own screen; the others wait for theirs.
  EXPECT_TRUE(M.Item(B, "cmdAdminUtilisateursDebut")->isEnabled());
  EXPECT_FALSE(M.Item(B, "ParametresConnexion1")->isEnabled());
  // An empty handler is enough: the item is enabled because a handler exists, whatever it does.
  // The change is read after another MettreAJourMenus.
  M.AfficherParametresMessagerie = [] {};
  M.MettreAJourMenus();
  EXPECT_TRUE(M.Item(B, "ParametresConnexion1")->isEnabled());
  EXPECT_EQ(M.MenuDebut()->objectName(), QStringLiteral("MenuDebut"));
  EXPECT_EQ(M.MenuCharge()->Proprietes.MenuItemHeight, 17);
}

// A start-up base whose name is a public field, so the test can change it without telling the
// menus.
class TBaseDemarrageEssai : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
  QV_INTERFACES(TObjetInterfacable, IGestionBaseDemarrageServeur)
 public:
  TBaseDemarrageEssai() : TObjetInterfacable(true) {}
  bool GetChargementBase() override { return true; }
  void SetChargementBase(bool) override {}
  String GetNomBase() override { return Nom; }
  void SetNomBase(const String& ANom) override { Nom = ANom; }
  void Charger() override {}
  void Enregistrer() override {}
  String Nom = u"College 2026.vlt";
};

TEST_F(ModuleMenusServeur, InformationDeLaBaseNommeLaBaseDeDemarrage) {
  TModuleMenusServeur M(&FFenetre);
  // The same action is kept for the whole test, so the checks also show that an update rewrites
  // its text in place.
  QAction* A = M.Item(TypeBarreMenus::AvecBase, "CmdAfficherInformationBase");
  ASSERT_NE(A, nullptr);
  M.MettreAJourMenus();
  EXPECT_EQ(A->text(), QStringLiteral("A propos de la base"));  // nothing published: unchanged
  const TRef<TBaseDemarrageEssai> Demarrage(Creer<TBaseDemarrageEssai>());
  Publier<IGestionBaseDemarrageServeur>(Demarrage);
  M.MettreAJourMenus();
  EXPECT_EQ(A->text(), QStringLiteral("A propos de College 2026.vlt"));
  // Nothing notifies the menu of the new name. It is read again from the published object at the
  // next MettreAJourMenus, not remembered from the previous one.
  Demarrage->Nom = u"Lycee.vlt";
  M.MettreAJourMenus();
  EXPECT_EQ(A->text(), QStringLiteral("A propos de Lycee.vlt"));
}

TEST_F(ModuleMenusServeur, RechercheDeBaseDansLesDeuxBarres) {
  TModuleMenusServeur M(&FFenetre);
  M.MettreAJourMenus();
  QAction* A = M.Item(TypeBarreMenus::SansBase, "RechercherBase2");
  ASSERT_NE(A, nullptr);
  EXPECT_TRUE(A->isVisible());
  EXPECT_TRUE(A->isEnabled());
  // The search window opens, searching bases; closed by hand.
  QString Titre;
  // Armed before the trigger, because trigger() does not return while the modal window is open;
  // the callback runs inside that window's event loop. If no modal window is found, Titre stays
  // empty and the check on its start fails.
  QTimer::singleShot(50, [&] {
    if (QWidget* W = QApplication::activeModalWidget()) {
      Titre = W->windowTitle();
      W->close();
    }
  });
  A->trigger();
  EXPECT_TRUE(Titre.startsWith(QStringLiteral("Rechercher : Bases"))) << Titre.toStdString();
  ASSERT_NE(M.Item(TypeBarreMenus::AvecBase, "RechercherBase"), nullptr);
}

// The stages share the two published objects, so their counters add up across the blocks:
// Dialogues goes 0, 0, 1 and EcransUtilisateurs stays at 1 after the short password. The order of
// the blocks matters.
TEST_F(ModuleMenusServeur, MiseEnService) {
  int EcransUtilisateurs = 0;
  // Each run uses a new menu module and an empty list of boxes, so what a block sees comes from
  // its own click. The result is the number of refreshes, and the page asked for comes back
  // through APage.
  const auto Executer = [&](String& APage) {
    FBoites.clear();
    TModuleMenusServeur M(&FFenetre);
    M.AfficherPanel = [&](const String& ANom) { APage = ANom; };
    M.AfficherAdministrationUtilisateurs = [&] { ++EcransUtilisateurs; };
    int Rafraichis = 0;
    M.Actualiser = [&] { ++Rafraichis; };
    M.CmdActiverServeurClick();
    return Rafraichis;
  };
  // Without the authentication: nothing.
  {
    String P;
    EXPECT_EQ(Executer(P), 0);
    EXPECT_TRUE(FBoites.empty());
  }
  const TRef<TAuthentificationEssai> Auth = Creer<TAuthentificationEssai>();
  const TRef<TPublicationEssai> Pub = Creer<TPublicationEssai>();
  Publier<IAdministrationAuthentification>(Auth);
  Publier<IAdministrationGestionPublication>(Pub);
  // Seven characters: refused before any dialog, no refresh.
  {
    Auth->MotDePasse = u"1234567";
    String P;
    EXPECT_EQ(Executer(P), 0);
    EXPECT_EQ(Auth->Dialogues, 0);
    EXPECT_EQ(Pub->MisesEnService, 0);
    ASSERT_EQ(FBoites.size(), 1u);
    EXPECT_EQ(FBoites[0].Titre, u"Mot de passe obligatoire");
    EXPECT_NE(FBoites[0].Message.find(u"mot de passe au SPR"), String::npos);
    // Then the users administration, to give him one.
    EXPECT_EQ(EcransUtilisateurs, 1);
  }
  // The dialog refused: no putting in service, a refresh.
  {
    Auth->MotDePasse = u"12345678";
    // The refresh follows the dialog and not its success: a refused dialog still gives one,
    // whereas the short password, stopped earlier, gives none.
    Auth->Accepte = false;
    String P;
    EXPECT_EQ(Executer(P), 1);
    EXPECT_EQ(Auth->Dialogues, 1);
    EXPECT_EQ(Pub->MisesEnService, 0);
  }
  // A result: its messages, line by line, under its own, then the backup page.
  {
    Auth->Accepte = true;
    String P;
    EXPECT_EQ(Executer(P), 1);
    EXPECT_EQ(Pub->MisesEnService, 1);
    // Three results make a single box. The outer message becomes the title and the two inner ones
    // are joined by a line break. The exception thrown by the publication is handled inside the
    // click, otherwise it would end the test here.
    ASSERT_EQ(FBoites.size(), 1u);
    EXPECT_EQ(FBoites[0].Titre, u"Mise en service avec réserves");
    EXPECT_EQ(FBoites[0].Message, u"Sauvegardes inactives\r\nArchives inactives");
    EXPECT_EQ(P, u"TFicheArchivageEtSauvegarde");
  }
}

// No interface is published in this test, so each command must stop without a message.
TEST_F(ModuleMenusServeur, ServicesSansAuthentificationNeFontRien) {
  TModuleMenusServeur M(&FFenetre);
  M.CmdEnregistrerLeServiceClick();
  M.CmdDesEnregistrerLeServiceClick();
  M.CmdDesenregistrerLesServicesVeltracClick();
  // Fails the test if it is called, which shows that the missing authentication also blocks the
  // users screen and not only the service commands.
  M.AfficherAdministrationUtilisateurs = [] { ADD_FAILURE() << "opened without a password"; };
  M.CmdAdminUtilisateursClick();
  EXPECT_TRUE(FBoites.empty());
}

// Pairs of label and patterns become Qt filters joined by ";;", with the semicolons between
// patterns turned into spaces. A label that already shows its patterns does not get them twice, a
// final bar adds no empty filter, and a label without patterns gives nothing.
TEST(ChoixAdministrationFenetre, FiltresDesDialogues) {
  struct TCas {
    const char16_t* Filtre;
    const char* Attendu;
  };
  for (const TCas& C : {TCas{u"Fichiers VELTRAC (*.vlt)|*.vlt", "Fichiers VELTRAC (*.vlt)"},
                        TCas{u"Fichiers SAUV|*.SAUV;*.sauv|Tous|*.*|", "Fichiers SAUV (*.SAUV *.sauv);;Tous (*.*)"},
                        TCas{u"", ""}, TCas{u"seul", ""}})
    EXPECT_EQ(FiltreQt(C.Filtre), QString::fromUtf8(C.Attendu)) << C.Attendu;
}

// The visible entries of a recent-bases submenu.
std::vector<QString> Entrees(QAction* ASousMenu) {
  std::vector<QString> T;
  for (QAction* A : ASousMenu->menu()->actions())
    if (A->isVisible() && !A->isSeparator()) T.push_back(A->text());
  return T;
}

TEST_F(ModuleMenusServeur, BasesRecentesEtLeurNombre) {
  D.Ecrire("a.vlt", "x");
  D.Ecrire("b.vlt", "x");
  // Stored before the module is built: the submenus are checked below without any call to
  // MettreAJourMenus, so the list has to be ready from construction.
  EcrireValeurSession(u"Base 1", Utf8VersString((D.Chemin() / "a.vlt").string()));
  EcrireValeurSession(u"Base 2", Utf8VersString((D.Chemin() / "b.vlt").string()));
  TModuleMenusServeur M(&FFenetre);
  for (QAction* S : {M.Item(TypeBarreMenus::SansBase, "RechargerBaseDebut"), M.Item(TypeBarreMenus::AvecBase, "RechargerBase")}) {
    ASSERT_NE(S, nullptr);
    const std::vector<QString> T = Entrees(S);
    // Two bases and the final settings entry make three.
    ASSERT_EQ(T.size(), 3u);
    EXPECT_TRUE(T[0].endsWith(QStringLiteral(" - ") + QString::fromStdString((D.Chemin() / "a.vlt").string())));
    EXPECT_EQ(T[2], QStringLiteral("Paramétrage..."));
  }

  TFenetreNombreBases F(&FFenetre, [&] { M.ReconstruireMenusBases(); });
  ASSERT_EQ(F.ComboNombreBases()->count(), 20);
  EXPECT_EQ(F.ComboNombreBases()->itemText(0), QStringLiteral("1"));
  EXPECT_EQ(F.ComboNombreBases()->itemText(19), QStringLiteral("20"));
  EXPECT_EQ(F.ComboNombreBases()->currentText(), QStringLiteral("3"));
  // The button is enabled only while the choice differs from the number stored. That number, 3,
  // sits at index 2, so index 0 enables it and going back to index 2 disables it again.
  EXPECT_FALSE(F.BtnValider()->isEnabled());
  F.ComboNombreBases()->setCurrentIndex(0);
  EXPECT_TRUE(F.BtnValider()->isEnabled());
  F.ComboNombreBases()->setCurrentIndex(2);
  EXPECT_FALSE(F.BtnValider()->isEnabled());
  F.ComboNombreBases()->setCurrentIndex(0);
  // Queued before ShowModal, which blocks; the click is delivered once the modal loop runs.
  QTimer::singleShot(0, [&] { F.BtnValider()->click(); });
  EXPECT_EQ(F.ShowModal(), mrOk);
  EXPECT_EQ(NombreBasesMemorisees(), 1);
  // With one base kept, one base and the settings entry remain. The items are looked up again
  // because the window's callback has rebuilt the menus.
  for (QAction* S : {M.Item(TypeBarreMenus::SansBase, "RechargerBaseDebut"), M.Item(TypeBarreMenus::AvecBase, "RechargerBase")})
    EXPECT_EQ(Entrees(S).size(), 2u);
}

}  // namespace
}  // namespace qv
