// The automatic import's settings screen under the offscreen platform: opened for the planning
// product while the timetabling product's import is off, its texts; the box clicked turns on the
// daily import one hour from now with the hour panel in black; "Toutes les" enables the interval
// list, whose items are chosen by their index; "Valider" stores the settings through the service
// and closes with OK; "Annuler" stores nothing. Its picture goes to the screens' gallery folder.
#include <gtest/gtest.h>

#include <QImage>

#include "core/base/DateHeure.h"
#include "core/config/Registre.h"
#include "imports/timetable/ImportAutoKrT.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/ui/screens/BaseImportEcran.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/EcnImportAutoKrT.h"
#include "ui/screens/ModuleMenusServeur.h"
#include "ui/screens/PanelSaisiePage.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVGroupBox.h"
#include "ui/widgets/QVbsSkinBoxCtrls.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {
namespace {

// Drives the modal settings window from inside its own opening: a pilot set with DefinirPilote
// receives the window, clicks in it and closes it, and OuvrirFicheImportAutoKrT then returns the
// result. What was stored is read back with ParametresImportAutoKrTCourants. The fixture supplies
// the import base, the registry, a session folder and a fixed clock, which must all be in place
// before a window opens. Within one test the openings share the stored settings, so a later
// opening starts from what an earlier one validated.
class FicheImportAutoKrT : public testing::Test {
 protected:
  void SetUp() override {
    FBase = std::make_unique<test::TBaseImportEcran>();
    FBase->AjouterServiceParametresImportKrt();
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    // The folder the window is expected to show at its first opening; validating another folder
    // overwrites this same session value.
    EcrireValeurSession(u"Base ZQ", u"/srv/zq");
    // The clock stands still at 09:20, which makes "one hour from now" a fixed text, 10:20, in the
    // hour panel. The former clock is kept so that TearDown can put it back.
    FAncienneHorloge = DefinirHorloge([] { return EncodeDateTime(2027, 1, 4, 9, 20, 0, 0); });
  }
  void TearDown() override {
    DefinirHorloge(FAncienneHorloge);
    // The pilots capture locals of the test by reference. One left in place would be called by a
    // later window after those locals are gone.
    TFicheModale::DefinirPilote({});
    FinaliserRegistre();
    // Released last, in the reverse of SetUp, where the base is created before the registry.
    FBase.reset();
  }
  std::unique_ptr<test::TBaseImportEcran> FBase;
  test::DossierTemporaire FDossier;
  THorloge FAncienneHorloge;
};

TEST_F(FicheImportAutoKrT, LaCaseLesBoutonsEtLaValidation) {
  // Proves that the pilot ran: the expectations inside it would be skipped without a failure if no
  // window opened.
  bool Montree = false;
  TFicheModale::DefinirPilote([&](TFicheModale& AFiche) {
    // A cast to a reference throws std::bad_cast when another kind of window opens, so the wrong
    // screen cannot pass unnoticed.
    auto& F = dynamic_cast<TFicheImportAutoKrT&>(AFiche);
    Montree = true;
    EXPECT_EQ(F.LabelMessage->text().toStdU16String(),
              u"La récupération automatique permet de disposer immédiatement des modifications de l'emploi du temps "
              u"enregistrées dans ZELMORANTIQUE.");
    EXPECT_EQ(F.GBParametreImportAutoKRT->Caption().toStdU16String(), u"Activer l'import automatique à partir d'ZELMORANTIQUE");
    EXPECT_FALSE(F.GBParametreImportAutoKRT->CBChecked());
    EXPECT_EQ(F.PanelRepertoire->Caption(), QStringLiteral("/srv/zq"));
    EXPECT_FALSE(F.BtnParcourir->isEnabled());
    EXPECT_FALSE(F.RBHeureFixe->isEnabled());
    // The items start at one hour, so an index stands for its value plus one: index 1 reads "2
    // Heures" and index 11 is the twelfth.
    EXPECT_EQ(F.CBFrequence->count(), 12);
    EXPECT_EQ(F.CBFrequence->itemText(1), QStringLiteral("2 Heures"));

    F.GBParametreImportAutoKRT->CaseACocher()->Click();
    EXPECT_TRUE(F.GBParametreImportAutoKRT->CBChecked());
    EXPECT_TRUE(F.RBHeureFixe->Checked());
    EXPECT_TRUE(F.PanelHeureImport->isEnabled());
    EXPECT_EQ(F.PanelHeureImport->Caption(), QStringLiteral("10:20"));
    EXPECT_EQ(F.PanelHeureImport->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(F.CBFrequence->isEnabled());

    // The two choices exclude each other, and each enables its own control: the hour panel for the
    // fixed hour, the list for the interval.
    F.RBFrequenceFixe->Click();
    EXPECT_TRUE(F.RBFrequenceFixe->Checked());
    EXPECT_FALSE(F.RBHeureFixe->Checked());
    EXPECT_TRUE(F.CBFrequence->isEnabled());
    EXPECT_FALSE(F.PanelHeureImport->isEnabled());
    EXPECT_EQ(F.CBFrequence->currentIndex(), 0);
    F.ChoisirIntervalle(5);
    EXPECT_EQ(F.CBFrequence->currentIndex(), 5);
    // The spaces around the path are dropped before it is shown, and the stored folder has none
    // either.
    F.ValiderRepertoire(QStringLiteral(" /srv/planning "));
    EXPECT_EQ(F.PanelRepertoire->Caption(), QStringLiteral("/srv/planning"));
    // Taken before the click on "Valider", while the window is still open and shows the final
    // choices. The file is loaded again after the closing to check that a readable picture was
    // written.
    F.grab().toImage().save(QString::fromStdString((FDossier.Chemin() / "ecran-import-automatique.png").string()));
    F.BtnValider->DeclencherClic();
  });
  // The argument selects the product: false stores TI_ZQ as the import's source. The result is 1
  // after "Valider" and 2 after "Annuler".
  EXPECT_EQ(OuvrirFicheImportAutoKrT(false), 1);
  EXPECT_TRUE(Montree);
  const TypeParametresLectureAutoKrT R = ParametresImportAutoKrTCourants();
  EXPECT_EQ(R.FrequenceDActivation, FA_NHeure);
  // Index 5 was chosen in the list, which gives an interval of 5 + 1 = 6 hours.
  EXPECT_EQ(R.IntervalleDImport, 6u);
  EXPECT_EQ(R.ImportAutomatiqueDe, TI_ZQ);
  EXPECT_EQ(R.RepertoireDeLecture, u"/srv/planning");
  EXPECT_EQ(LireValeurSession(u"Base ZQ"), u"/srv/planning");
  EXPECT_FALSE(QImage(QString::fromStdString((FDossier.Chemin() / "ecran-import-automatique.png").string())).isNull());

  // Cancelled: nothing stored.
  TFicheModale::DefinirPilote([&](TFicheModale& AFiche) {
    auto& F = dynamic_cast<TFicheImportAutoKrT&>(AFiche);
    // The box is already ticked because this second opening loads what the first one stored.
    EXPECT_TRUE(F.GBParametreImportAutoKRT->CBChecked());
    F.RBPermanence->Click();
    F.BtnAnnuler->DeclencherClic();
  });
  EXPECT_EQ(OuvrirFicheImportAutoKrT(false), 2);
  // Still the interval of the first opening, although another choice was clicked before
  // cancelling.
  EXPECT_EQ(ParametresImportAutoKrTCourants().FrequenceDActivation, FA_NHeure);
}

// The menu's items: with the other product's import active, the question first; no opens nothing.
TEST_F(FicheImportAutoKrT, LeMenuDemandeAvantDeRemplacerLAutreProduit) {
  TFicheModale::DefinirPilote([](TFicheModale& AFiche) {
    auto& F = dynamic_cast<TFicheImportAutoKrT&>(AFiche);
    F.GBParametreImportAutoKRT->CaseACocher()->Click();
    F.BtnValider->DeclencherClic();
  });
  // Makes the other product's import the active one, the condition for the question below. Ticking
  // the box without choosing a frequency stores the daily one.
  ASSERT_EQ(OuvrirFicheImportAutoKrT(true), 1);
  ASSERT_EQ(ParametresImportAutoKrTCourants().FrequenceDActivation, FA_Jour);

  std::vector<String> Questions;
  Integer Reponse = mrNo;
  const TAfficheurMessage Ancien = AfficheurMessage();
  // Replaces the message display for the whole application. Reponse is captured by reference, so
  // changing the variable later changes the answer without installing another function.
  AfficheurMessage() = [&](bool, const String& AMessage, const String&, Byte, Byte, IControleAffichage*, bool, bool) {
    Questions.push_back(AMessage);
    return Reponse;
  };
  int Ouvertures = 0;
  TFicheModale::DefinirPilote([&](TFicheModale& AFiche) {
    ++Ouvertures;
    // Cancelling leaves the stored import as it was, so the next command still finds the other
    // product active.
    AFiche.FermerAvec(mrCancel);
  });
  QWidget Fenetre;
  TModuleMenusServeur M(&Fenetre);
  M.CmdImportAutoKrTClick();  // its own product: no question
  EXPECT_EQ(Ouvertures, 1);
  EXPECT_TRUE(Questions.empty());
  M.CmdImportAutoZQClick();
  // The count stays at 1 after the answer no: the question comes before the opening and stops it.
  EXPECT_EQ(Ouvertures, 1);
  ASSERT_EQ(Questions.size(), 1u);
  EXPECT_EQ(Questions[0], u"L'import automatique des données est déjà activé pour KRT.\n"
                          u"Voulez-vous le remplacer par l'import de données d'ZELMORANTIQUE ?");
  Reponse = mrYes;
  M.CmdImportAutoZQClick();
  EXPECT_EQ(Ouvertures, 2);
  AfficheurMessage() = Ancien;
}

}  // namespace
}  // namespace qv
