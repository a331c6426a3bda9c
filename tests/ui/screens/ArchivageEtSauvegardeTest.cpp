// The backup and archive settings page over a stand-in administration: the frequency list both
// ways, the number of archives kept, the archive time against a fixed clock, the folders (the
// service mode's refusal of a network mount, the unreachable folder), the resets, a refused write
// shown, the page without a base and under the developer option.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "core/objets/ObjetInterfacable.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/FicheArchivageEtSauvegarde.h"
#include "ui/screens/PanelSaisiePage.h"
#include "ui/widgets/ConversionsQt.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"
#include "ui/widgets/Saisies.h"

namespace qv {
namespace {

// The served base's settings as the page reads and writes them; Refus makes every write fail.
class TAdminArchivageEssai : public TObjetInterfacable, public virtual IAdminGestionArchivageSauvegarde {
  QV_INTERFACES(TObjetInterfacable, IAdminGestionArchivageSauvegarde)
 public:
  TAdminArchivageEssai() : TObjetInterfacable(false) {}
  TInfosSauvegardeArchivage Infos;
  Cardinal Intervalle = 0;  // 0: 24 / Frequence
  // When not empty, the text of the exception thrown by the two Modifier methods.
  String Refus;
  // The names of the reset and Modifier calls in order, so a test can check both what was written
  // and that nothing was.
  std::vector<std::string> Appels;

  TInfosSauvegardeArchivage GetInfos() override { return Infos; }
  std::vector<TInfosArchiveSauvegarde> GetListeArchivesEtSauvegardes() override { return {}; }
  // Answers false and records nothing, like the other bare stubs here: a call through them would
  // leave no trace in Appels.
  bool SetInfosSauvegarde(const TInfosSauvegarde&) override { return false; }
  bool SetInfosArchivage(const TInfosArchivage&) override { return false; }
  String VerifierRepertoireSauvegarde() override { return {}; }
  String VerifierRepertoireArchivage() override { return {}; }
  void Reinitialiser(bool) override {}
  void LancerSauvegardeManuelle() override {}
  bool LancerArchivageManuel() override { return false; }
  String LancerArchivageSpecial() override { return {}; }
  // A forced Intervalle wins; otherwise the hours follow from the backups a day, 4 giving 24 / 4 =
  // 6. A frequency of zero answers 6 and so avoids the division by zero.
  Cardinal GetIntervalleSauvegarde() override {
    return Intervalle ? Intervalle : Infos.Sauvegarde.Frequence ? 24 / Infos.Sauvegarde.Frequence : 6;
  }
  String GetRepertoireSauvegardeParDefaut() override { return u"/defaut/sauvegardes"; }
  String GetRepertoireArchivageParDefaut() override { return u"/defaut/archives"; }
  // Changes the stored settings as well as recording the call, so a page that rereads them shows
  // the default folder.
  void ReinitialiserSauvegarde() override {
    Appels.push_back("ReinitialiserSauvegarde");
    Infos.Sauvegarde = {true, 24, u"/defaut/sauvegardes"};
  }
  // Records the call with its argument and leaves the settings untouched.
  void ReinitialiserArchivage(bool A) override { Appels.push_back(A ? "ReinitialiserArchivage(true)" : "ReinitialiserArchivage(false)"); }
  // The call is recorded before the refusal, so Appels holds attempts; Infos changes only when
  // nothing is thrown, which lets a test check that a refused write kept the old values.
  void ModifierSauvegarde(const TInfosSauvegarde& A) override {
    Appels.push_back("ModifierSauvegarde");
    if (!Refus.empty()) throw Exception(Refus);
    Infos.Sauvegarde = A;
  }
  // Same order as for the backup: recorded, then refused or stored.
  void ModifierArchivage(const TInfosArchivage& A) override {
    Appels.push_back("ModifierArchivage");
    if (!Refus.empty()) throw Exception(Refus);
    Infos.Archivage = A;
  }
};

struct TBoitesArchivage {
  std::vector<std::string> Messages;
  // This initializer runs before the constructor body, so the previous handler is saved before it
  // is replaced.
  TAfficheurMessage Ancien = AfficheurMessage();
  TBoitesArchivage() {
    AfficheurMessage() = [this](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
      // Only the text is kept, in UTF-8 so that it compares with plain literals; the title is
      // dropped.
      Messages.push_back(StringVersUtf8(AMessage));
      return mrOk;
    };
  }
  ~TBoitesArchivage() { AfficheurMessage() = Ancien; }
};

struct ArchivageEtSauvegarde : ::testing::Test {
  // Declared before Page and therefore destroyed after it: the page works on a reference to this
  // member.
  TAdminArchivageEssai Admin;
  TBoitesArchivage Boites;
  QTemporaryDir Dossier;
  std::unique_ptr<TFicheArchivageEtSauvegarde> Page;
  // The page's hooks read these at each call, so a test can change them after SetUp; what is
  // already displayed follows at the next Actualiser.
  bool Chargee = true, Imposes = false, Service = false;
  TDateTime Horloge = EncodeDateTime(2027, 1, 1, 14, 30, 0, 0);
  QString DossierChoisi;

  // The settings, the administration and the hooks are all in place before Actualiser, which fills
  // the page from them.
  void SetUp() override {
    // Four backups a day, so every 6 hours, into a folder that really exists and counts as
    // reachable.
    Admin.Infos.Sauvegarde = {true, 4, DepuisQString(Dossier.path())};
    // Archiving at 8:00 with 15 archives kept, the three options off, and the same existing
    // folder.
    Admin.Infos.Archivage = {true, EncodeTime(8, 0, 0, 0), 15, false, false, false, DepuisQString(Dossier.path())};
    Page = std::make_unique<TFicheArchivageEtSauvegarde>(nullptr);
    Page->SetAdministration(TRef<IAdminGestionArchivageSauvegarde>(&Admin));
    Page->BaseChargee = [this] { return Chargee; };
    Page->ParametresImposes = [this] { return Imposes; };
    Page->EnModeService = [this] { return Service; };
    // A path prefix decides what is a network mount, so the tests need no real one.
    Page->SurLecteurReseau = [](const String& D) { return D.rfind(u"/mnt/reseau", 0) == 0; };
    // Stands for the folder dialog: an empty DossierChoisi acts as a cancel. The path is
    // overwritten even then, so the page has to go by the returned value and not by the path.
    Page->ChoisirDossier = [this](QString& D) {
      EXPECT_TRUE(D.startsWith(QStringLiteral("/defaut/"))) << "starts from the default folder";
      D = DossierChoisi;
      return !DossierChoisi.isEmpty();
    };
    // A settable clock makes the next archive date predictable.
    Page->Maintenant = [this] { return Horloge; };
    Page->AfficherRestauration = [] {};
    Page->Actualiser();
  }
  std::string Freq() { return Page->LabelFreq->text().toStdString(); }
};

TEST_F(ArchivageEtSauvegarde, FrequenceDansLesDeuxSens) {
  // Every item writes its backups a day and reads back as itself.
  struct TCas {
    int Item;
    Cardinal ParJour;
    const char* Libelle;
  };
  // The items stand for 1, 2, 4, 6, 12 and 24 hours. Item 3 stores 24 / 6 = 4 backups a day, and
  // the administration turns that back into 6 hours, which selects item 3 again. The last label is
  // singular.
  for (const TCas& C : {TCas{0, 24, "(soit 24 sauvegardes)"}, TCas{1, 12, "(soit 12 sauvegardes)"}, TCas{2, 6, "(soit 6 sauvegardes)"},
                        TCas{3, 4, "(soit 4 sauvegardes)"}, TCas{4, 2, "(soit 2 sauvegardes)"}, TCas{5, 1, "(soit 1 sauvegarde)"}}) {
    Page->ChoisirFrequence(C.Item);
    EXPECT_EQ(Admin.Infos.Sauvegarde.Frequence, C.ParJour) << C.Item;
    EXPECT_EQ(Freq(), C.Libelle);
    EXPECT_EQ(Page->ComboBoxFrequenceSauvegardes->currentIndex(), C.Item);
  }
  EXPECT_EQ(Page->ComboBoxFrequenceSauvegardes->itemText(5), QStringLiteral("Toutes les 24 heures"));
  // An interval the list does not hold selects the first item.
  Admin.Intervalle = 3;
  // The loop left the list on its sixth item, so finding the first one afterwards is the effect of
  // this refresh.
  Page->Actualiser();
  EXPECT_EQ(Page->ComboBoxFrequenceSauvegardes->currentText(), QStringLiteral("Toutes les heures"));
}

TEST_F(ArchivageEtSauvegarde, NombreDArchivesConservees) {
  const std::string Invalide = "Valeur invalide : vous devez saisir une valeur comprise entre 1 et 30.";
  struct TCas {
    const char* Texte;
    std::vector<std::string> Messages;
    Cardinal Garde;
  };
  // The bounds 1 and 30 are accepted, and the values just outside them are refused with the range
  // message. Text that is not a number gets a message of its own.
  for (const TCas& C : {TCas{"0", {Invalide}, 15}, TCas{"31", {Invalide}, 15}, TCas{"ab", {"'ab' n'est pas une valeur entière correcte"}, 15},
                        TCas{"30", {}, 30}, TCas{"1", {}, 1}}) {
    Boites.Messages.clear();
    Admin.Appels.clear();
    Page->ValiderNombreArchives(QString::fromUtf8(C.Texte));
    EXPECT_EQ(Boites.Messages, C.Messages) << C.Texte;
    EXPECT_EQ(Admin.Infos.Archivage.NbArchives, C.Garde) << C.Texte;
    // Exactly one of the two lists is empty: a refused value gives a message and no write, an
    // accepted one a write and no message.
    EXPECT_EQ(Admin.Appels.empty(), !C.Messages.empty()) << "nothing written when refused";
    if (C.Messages.empty()) {
      EXPECT_EQ(Page->PanelNbArchivesConservees->Caption(), QString::fromUtf8(C.Texte));
    }
    // Back to 15, so that each row starts from the same stored value whatever the row before it
    // wrote.
    Admin.Infos.Archivage.NbArchives = 15;
  }
}

// A click on the panel opens the in-place input over it, two characters long, ended by Enter.
TEST_F(ArchivageEtSauvegarde, SaisieSurLePanneau) {
  Page->show();
  Page->activateWindow();
  // The key presses below need a field that can take the focus, so the test stops here if the
  // window does not become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Page.get()));
  // A watchdog: an input that does not end fails the test instead of waiting for ever.
  QTimer::singleShot(3000, Page.get(), [] {
    // The failure is reported when there was still an input to end after 3 seconds; ending it lets
    // the click below return.
    if (TerminerSaisieEnCours(true)) ADD_FAILURE() << "the input did not end";
  });
  QString Initial;
  // Queued before the click because the click does not return until the input ends; the timer
  // fires from the event loop that runs meanwhile.
  QTimer::singleShot(0, Page.get(), [&] {
    auto* Champ = dynamic_cast<QLineEdit*>(ChampSaisieEnCours());
    // Without an input field Initial stays empty, and the comparison with "15" below fails.
    if (!Champ) return;
    Initial = Champ->text();
    // The typed digits replace the 15 already there instead of being added to it.
    Champ->selectAll();
    // Three characters for a field that takes two: the 3 is dropped and 12 is stored.
    QTest::keyClicks(Champ, QStringLiteral("123"));
    QTest::keyClick(Champ, Qt::Key_Return);
  });
  Page->PanelNbArchivesConservees->OnClick(Page->PanelNbArchivesConservees);
  EXPECT_EQ(Initial, QStringLiteral("15"));
  EXPECT_EQ(Admin.Infos.Archivage.NbArchives, 12u);
  EXPECT_TRUE(Boites.Messages.empty());
}

TEST_F(ArchivageEtSauvegarde, HeureDArchivageEtProchainArchivage) {
  // 14:30 now: 09:15 is past, tomorrow; 18:00 is today.
  Page->ValiderHeureArchivage(EncodeTime(9, 15, 0, 0), QStringLiteral("09:15"));
  // A date and its time make one number, the time being the fraction of the day, so the two are
  // compared as a single value.
  EXPECT_DOUBLE_EQ(Admin.Infos.Archivage.DateProchain, EncodeDateTime(2027, 1, 2, 9, 15, 0, 0));
  EXPECT_EQ(Page->PanelHoraireArchivage->Caption(), QStringLiteral("09:15"));
  // 18:00 is still ahead of 14:30, so the day stays 1 January, whereas 09:15 moved to the 2nd.
  Page->ValiderHeureArchivage(EncodeTime(18, 0, 0, 0), QStringLiteral("18:00"));
  EXPECT_DOUBLE_EQ(Admin.Infos.Archivage.DateProchain, EncodeDateTime(2027, 1, 1, 18, 0, 0, 0));
  // The time is also stored alone as a fraction of a day, here 0.75.
  EXPECT_NEAR(Admin.Infos.Archivage.Heure, 18.0 / 24, 1e-9);
  EXPECT_EQ(Page->PanelHoraireArchivage->Caption(), QStringLiteral("18:00"));
}

TEST_F(ArchivageEtSauvegarde, DossiersEtModeService) {
  struct TCas {
    bool Service;
    // Empty means that the folder dialog was cancelled.
    const char* Choisi;
    std::vector<std::string> Messages;
    const char* Stocke;  // the backup folder afterwards
  };
  const std::string Refus =
      "Un service Windows a été créé pour ce planning. Les répertoires de sauvegarde et d'archivage ne peuvent donc pas "
      "être sur un lecteur réseau.";
  // The network mount is refused in service mode only; without the service it is accepted, with
  // the blank and the tab around it removed. A local folder passes in service mode, and a cancel
  // changes nothing. A null Stocke means the folder is expected to stay as it was.
  for (const TCas& C : {TCas{true, "/mnt/reseau/sauv", {Refus}, nullptr}, TCas{false, " /mnt/reseau/sauv\t", {}, "/mnt/reseau/sauv"},
                        TCas{true, "/srv/sauv", {}, "/srv/sauv"}, TCas{true, "", {}, nullptr}}) {
    // Every row starts from the temporary folder, so an unchanged folder can be told from one left
    // by the previous row.
    Admin.Infos.Sauvegarde.Destination = DepuisQString(Dossier.path());
    Service = C.Service;
    DossierChoisi = QString::fromUtf8(C.Choisi);
    Boites.Messages.clear();
    // 1 chooses the backup folder, 2 the archive folder.
    Page->Parcourir(1);
    EXPECT_EQ(Boites.Messages, C.Messages) << C.Choisi;
    EXPECT_EQ(StringVersUtf8(Admin.Infos.Sauvegarde.Destination), C.Stocke ? C.Stocke : Dossier.path().toStdString()) << C.Choisi;
  }
  // Service mode is still on from the last row, but this path is not under the network mount.
  DossierChoisi = QStringLiteral("/srv/arch");
  Page->Parcourir(2);
  EXPECT_EQ(Admin.Infos.Archivage.Destination, u"/srv/arch");
}

TEST_F(ArchivageEtSauvegarde, DossierInaccessibleEtProblemesDesTaches) {
  EXPECT_EQ(Page->LabelRepertoireDestinationSauv->text(), QStringLiteral("Répertoire de destination :"));
  EXPECT_TRUE(Page->FBoutonReinitSauvegarde->isHidden());
  EXPECT_EQ(Page->LabelMessageProblemeSauvegarde->text(), QString());
  // A subfolder that was never created, so it cannot be reached.
  Admin.Infos.Sauvegarde.Destination = DepuisQString(Dossier.filePath(QStringLiteral("absent")));
  // The fault flag is raised on the archive side and the missing folder is on the backup side,
  // which shows that each side reports its own trouble.
  Admin.Infos.ProblemeArchivage = true;
  Page->Actualiser();
  EXPECT_EQ(Page->LabelRepertoireDestinationSauv->text(), QStringLiteral("Répertoire de destination non accessible"));
  EXPECT_TRUE(Page->LabelRepertoireDestinationSauv->font().bold());
  EXPECT_FALSE(Page->FBoutonReinitSauvegarde->isHidden());
  EXPECT_TRUE(Page->FBoutonReinitaliserArchive->isHidden()) << "the archive folder is still reachable";
  EXPECT_TRUE(Page->LabelMessageProblemeArchivage->text().startsWith(QStringLiteral("Un problème a été détecté à l'archivage")));
  // Its reset.
  Page->FBoutonReinitSauvegarde->DeclencherClic();
  // The reset goes through its own method, without a ModifierSauvegarde as well.
  EXPECT_EQ(Admin.Appels, (std::vector<std::string>{"ReinitialiserSauvegarde"}));
  // The caption comes from the settings the reset put in place, so the page reread them after the
  // click.
  EXPECT_EQ(Page->KrTPanelCheminRepertoireSauv->Caption(), QStringLiteral("/defaut/sauvegardes"));
}

TEST_F(ArchivageEtSauvegarde, EcritureRefuseeMontreSonMessage) {
  Admin.Refus = u"Changement des paramètres de sauvegarde refusé : option du serveur";
  // Item 5 asks for one backup a day; the exception becomes a message, and the list returns to
  // what is stored instead of keeping the refused choice.
  Page->ChoisirFrequence(5);
  EXPECT_EQ(Boites.Messages, (std::vector<std::string>{"Changement des paramètres de sauvegarde refusé : option du serveur"}));
  EXPECT_EQ(Page->ComboBoxFrequenceSauvegardes->currentIndex(), 3) << "the stored 4 a day, every 6 hours";
  // The archive options take the other write path, and its refusal is shown the same way, as a
  // second message.
  Page->CBPhotos->SetChecked(true);
  EXPECT_EQ(Boites.Messages.size(), 2u);
  EXPECT_FALSE(Admin.Infos.Archivage.AvecPhotos);
}

TEST_F(ArchivageEtSauvegarde, CasesEtReinitialisations) {
  // Ticking a box writes at once, and touches that option without the others.
  Page->CBDocumentsJoints->SetChecked(true);
  EXPECT_TRUE(Admin.Infos.Archivage.AvecDocumentsJoints);
  EXPECT_FALSE(Admin.Infos.Archivage.AvecPhotos);
  // Drops the write recorded by the tick above, so the list below holds the resets alone.
  Admin.Appels.clear();
  // The general button resets the archive and then the backup; the next button resets the archive
  // alone, hence the third entry.
  Page->BtnDefaut->DeclencherClic();
  Page->FBoutonReinitaliserArchive->DeclencherClic();
  EXPECT_EQ(Admin.Appels, (std::vector<std::string>{"ReinitialiserArchivage(true)", "ReinitialiserSauvegarde",
                                                    "ReinitialiserArchivage(true)"}));
  // Under the developer option the page is disabled and the resets do nothing.
  Imposes = true;
  // The enabled state is worked out by the refresh, so changing the flag is not enough.
  Page->Actualiser();
  EXPECT_FALSE(Page->isEnabled());
  Admin.Appels.clear();
  // Called directly instead of through the buttons, to show that the methods themselves hold back.
  Page->ReinitialiserParametres();
  Page->ReinitialiserSauvegarde();
  EXPECT_TRUE(Admin.Appels.empty());
}

TEST_F(ArchivageEtSauvegarde, SansBaseNiAdministration) {
  Chargee = false;
  Page->Actualiser();
  EXPECT_TRUE(Page->PanelSauvegarde->isHidden());
  EXPECT_TRUE(Page->BtnDefaut->isHidden());
  EXPECT_FALSE(Page->LabelPasDeBase->isHidden());
  EXPECT_TRUE(Page->LabelPasDeBase->text().startsWith(
      QStringLiteral("L'accès aux paramètres de sauvegarde et d'archivage n'est possible que si une base est chargée.\nEn effet")));
  // Calling the page directly still writes nothing without a base, although the controls are
  // hidden.
  Page->ChoisirFrequence(0);
  EXPECT_TRUE(Admin.Appels.empty());
  // Without the administration nothing shows.
  Page->SetAdministration({});
  // With the base back, the hidden panel can come only from the absent administration, and the
  // message about the base no longer applies.
  Chargee = true;
  Page->Actualiser();
  EXPECT_TRUE(Page->PanelSauvegarde->isHidden());
  EXPECT_TRUE(Page->LabelPasDeBase->isHidden());
  // 10 is a valid number of archives, so it is the absent administration that stops the write.
  Page->ValiderNombreArchives(QStringLiteral("10"));
  EXPECT_TRUE(Admin.Appels.empty());
}

}  // namespace
}  // namespace qv
