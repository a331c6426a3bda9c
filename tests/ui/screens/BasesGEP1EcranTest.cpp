// The file-finding screen under the offscreen platform: its banners and main button over real
// folders (none of the timetable product's files; the other base's files without their constants,
// then all of them; a movement file with its only datum unticked), the constants kept ticked; the
// import flag and the chosen data while it is open; a construction whose new base is not named
// leaving the slot free, and one named saved in the default folder of bases.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/GestionnaireFichier.h"
#include "core/config/DonneesApplication.h"
#include "core/systeme/QVFile.h"
#include "imports/bases/ImportEnCours.h"
#include "imports/timetable/ImportAutomatiqueKrT.h"
#include "school/tables/core/BaseXiVlt.h"
#include "store/InstanciateurBase.h"
#include "store/ListeNetBases.h"
#include "tests/support/admin/served/AideIHMGestionFichier.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/store/AideStore.h"
#include "ui/screens/EcnBasesGEP1.h"
#include "ui/widgets/QVCheckBox.h"
#include "ui/widgets/QVbsSkinButton.h"

namespace qv {
namespace test {
namespace {

class FicheBasesGEP1 : public testing::Test {
 protected:
  void SetUp() override {
    FAfficheur = std::exchange(AfficheurMessage(), [this](bool, const String& AMessage, const String&, Byte, Byte,
                                                          IControleAffichage*, bool, bool) -> Integer {
      FMessages.push_back(AMessage);
      return mrNo;
    });
  }
  void TearDown() override {
    AfficheurMessage() = std::move(FAfficheur);
    GenreImportEnCours = cGenreImportAucun;
  }
  void Fichiers(std::initializer_list<const char*> ANoms) {
    for (const char* N : ANoms) FDossier.Ecrire(N, "");
  }
  String Dossier() const { return FDossier.Texte(); }

  DossierTemporaire FDossier;
  std::vector<String> FMessages;
  TAfficheurMessage FAfficheur;
};

QString Texte(const QLabel* ALabel) { return ALabel->text(); }

TEST_F(FicheBasesGEP1, BandeauxEtBoutonSelonLeDossier) {
  const char* CVltTous[] = {"VLT_CONSTANTE.DBF", "VLT_JOURFERIE.DBF", "VLT_LETTRE.DBF", "VLT_SMS.DBF",
                            "VLT_MOTIFABS.DBF", "VLT_ABSENCE.DBF", "VLT_ABSENCE_INTERNAT.DBF", "VLT_ABSENCE_REPAS.DBF",
                            "VLT_MOTIFRET.DBF", "VLT_RETARD.DBF", "VLT_DISPENSE.DBF", "VLT_SUIVIS.DBF"};
  {
    // A recovery from a folder without any table of the product: nothing chosen, nothing to do.
    TFicheBasesGEP1 F(cGenreImportRecuperationKRT);
    EXPECT_TRUE(FicheImportOuverte);
    EXPECT_EQ(F.Caption(), u"Récupérer des données depuis KRT");
    EXPECT_EQ(F.BtnPrincipal->Caption(), u"Valider");
    EXPECT_FALSE(F.PanelChoixKrT->isHidden());
    F.ShellTreeView1Change(Dossier());
    EXPECT_EQ(F.FichiersTrouves(), 0u);
    EXPECT_FALSE(F.PanelBaseIncomplete->isHidden());
    EXPECT_EQ(Texte(F.PanelBaseIncomplete), QStringLiteral("Cochez les données que vous souhaitez récupérer"));
    EXPECT_TRUE(F.PanelBaseComplete->isHidden());
    EXPECT_FALSE(F.BtnPrincipal->isEnabled());
    // A box ticked: its datum chosen.
    F.CBChoix[0]->Click();
    EXPECT_TRUE(DonneesImportSelectionnees.Contient(I_KRT_Cours));
    EXPECT_EQ(Texte(F.PanelBaseIncomplete), QStringLiteral("Certaines données sélectionnées sont manquantes"));
  }
  EXPECT_FALSE(FicheImportOuverte);
  EXPECT_TRUE(DonneesImportSelectionnees.EstVide());

  {
    // The other base's files without their constants: nothing can be read, whatever is ticked.
    Fichiers({"VLT_ABSENCE.DBF", "VLT_RETARD.DBF"});
    TFicheBasesGEP1 F(cGenreImportAbsencesDBase);
    EXPECT_EQ(F.BtnPrincipal->Caption(), u"Importer");
    EXPECT_TRUE(F.PanelChoixKrT->isHidden());
    F.ShellTreeView1Change(Dossier());
    EXPECT_EQ(F.FichiersTrouves(), 2u);
    EXPECT_EQ(F.ListFichiers->rowCount(), 10);
    EXPECT_EQ(Texte(F.PanelBaseIncomplete), QStringLiteral("Un fichier indispensable est manquant"));
    EXPECT_FALSE(F.BtnPrincipal->isEnabled());
    // The constants' tick does not go; another datum's does, and the screen stays refused.
    EXPECT_EQ(F.ListFichiers->item(0, 1)->text(), QStringLiteral("Constantes"));
    F.ListFichiersClic(0, 0);
    EXPECT_TRUE(F.Donnees()[0].Coche);
    F.ListFichiersClic(1, 0);
    EXPECT_FALSE(F.Donnees()[1].Coche);
    EXPECT_EQ(Texte(F.PanelBaseIncomplete), QStringLiteral("Un fichier indispensable est manquant"));
    EXPECT_FALSE(F.BtnPrincipal->isEnabled());

    // All of them: everything can be brought in.
    for (const char* N : CVltTous) FDossier.Ecrire(N, "");
    F.ShellTreeView1Change(Dossier());
    EXPECT_EQ(F.FichiersTrouves(), 12u);
    EXPECT_TRUE(F.PanelBaseIncomplete->isHidden());
    EXPECT_EQ(Texte(F.PanelBaseComplete), QStringLiteral("Récupération de toutes les données"));
    EXPECT_TRUE(F.BtnPrincipal->isEnabled());
    // A detailed row shows its files one per line, without the extension.
    const int Internat = 5;
    ASSERT_EQ(F.ListFichiers->item(Internat, 1)->text(), QStringLiteral("AbsenceInternat"));
    EXPECT_EQ(F.ListFichiers->item(Internat, 3)->text(), QStringLiteral("2 données"));
    F.ListFichiersClic(Internat, 3);
    EXPECT_EQ(F.ListFichiers->item(Internat, 3)->text(), QStringLiteral("VLT_MOTIFABS\nVLT_ABSENCE_INTERNAT"));
    EXPECT_EQ(F.ListFichiers->rowHeight(Internat), 40);
  }

  {
    // A movement file whose only datum is unticked: nothing is chosen.
    Fichiers({"COBA_MVT.DBF"});
    TFicheBasesGEP1 F(cGenreImportAbsencesCOBA);
    EXPECT_EQ(F.Caption(), u"Récupérer les absences et retards de COBA");
    EXPECT_EQ(Texte(F.LabelTitreDossier), QStringLiteral("Localisation du fichier COBA_MVT.DBF"));
    F.ShellTreeView1Change(Dossier());
    EXPECT_EQ(Texte(F.PanelBaseComplete), QStringLiteral("Récupération de toutes les données"));
    EXPECT_TRUE(F.BtnPrincipal->isEnabled());
    F.ListFichiersClic(0, 0);
    EXPECT_EQ(Texte(F.PanelBaseIncomplete), QStringLiteral("Aucune donnée sélectionnée"));
    EXPECT_TRUE(F.PanelBaseComplete->isHidden());
    EXPECT_FALSE(F.BtnPrincipal->isEnabled());
  }
  EXPECT_TRUE(FMessages.empty());
}

TEST_F(FicheBasesGEP1, PasDeReimportAutomatiqueTantQueLEcranEstOuvert) {
  // The automatic re-import asks the flag before anything else.
  for (const Byte Genre : {cGenreImportRecuperationKRT, cGenreImportAbsencesCOBA}) {
    ReinitialiserEtatImportAutoKrT();
    auto F = std::make_unique<TFicheBasesGEP1>(Genre);
    EXPECT_TRUE(FicheImportOuverte);
    EXPECT_FALSE(ImportAutomatiqueKrT());
    F.reset();
    EXPECT_FALSE(FicheImportOuverte);
  }
}

// The slots of the list made as the program makes them, over a test base.
class TInstanciateurBasesEssai : public TCustomInstanciateurBase {
 public:
  TInstanciateurBasesEssai() : TCustomInstanciateurBase(false) {}
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    ABaseXi = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    ANetBase = CreerPossede<TBaseEssai>(CreerVersion({21}), ANumero);
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = {}; }
};

class ConstructionFicheBasesGEP1 : public FicheBasesGEP1 {
 protected:
  void SetUp() override {
    FicheBasesGEP1::SetUp();
    InitialiserCore();
    InitialiserStore();
    FDonneesAvant = DefinirRepertoireDonneesApplication(FDonnees.Texte());
    TListeNetBases& Liste = GetListeBases();
    Liste.Vider();
    Liste.SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<TInstanciateurBasesEssai>().get()));
    FIHM = Creer<TIHMEssai>();
    Fichiers({"KRT_COURS.DBF"});
  }
  void TearDown() override {
    TListeNetBases& Liste = GetListeBases();
    Liste.Vider();
    Liste.SetInstanciateurBase({});
    DefinirRepertoireDonneesApplication(FDonneesAvant);
    FicheBasesGEP1::TearDown();
  }
  // A construction whose reading brings nothing: the file prompts alone decide.
  bool Construire(TFicheBasesGEP1& F) {
    F.IHMGestionFichier = TRef<IIHMGestionFichier>(FIHM.get());
    F.Lecture = [this](ICollectionFluxImportExport* ACollection, TTablesKrT&) {
      ++FLectures;
      EXPECT_TRUE(EstNetBaseChargee(GetNumeroBaseCourante()));
      EXPECT_TRUE(ACollection->Contient(u"KRT_COURS.DBF"));
      return false;
    };
    F.ShellTreeView1Change(Dossier());
    return F.TransfererDBaseKrT2Veltrac();
  }
  DossierTemporaire FDonnees;
  String FDonneesAvant;
  TRef<TIHMEssai> FIHM;
  int FLectures = 0;
};

TEST_F(ConstructionFicheBasesGEP1, NomRefuseLaissePlaceLibre) {
  TFicheBasesGEP1 F(cGenreImportConstructionKRT);
  FIHM->FRefuser = true;
  EXPECT_FALSE(Construire(F));
  EXPECT_EQ(FLectures, 1);
  // The export held only the courses' table: the build goes on with what it has.
  EXPECT_EQ(F.FichiersTrouves(), 1u);
  EXPECT_EQ(Texte(F.PanelBaseIncomplete), QStringLiteral("Certaines données sélectionnées sont manquantes"));
  EXPECT_TRUE(F.BtnPrincipal->isEnabled());
  for (int R = 0; R < F.ListFichiers->rowCount(); ++R)
    if (F.ListFichiers->item(R, 1)->text() == QStringLiteral("Cours")) {
      EXPECT_EQ(F.ListFichiers->item(R, 1)->foreground().color(), QColor(Qt::red));
    }
  // The name was asked in the default folder of bases, made for it.
  ASSERT_EQ(FIHM->FDossiersProposes.size(), 1u);
  EXPECT_EQ(FIHM->FDossiersProposes[0], RacineBasesParDefaut());
  EXPECT_FALSE(EstNetBaseChargee(GetNumeroBaseCourante()));
  EXPECT_FALSE(EstNetBaseAssignee(GetNumeroBaseCourante()));
  EXPECT_EQ(GetRangLibreNetBase(), GetNumeroBaseCourante());
}

TEST_F(ConstructionFicheBasesGEP1, NomDonneLaBaseEstEnregistree) {
  TFicheBasesGEP1 F(cGenreImportConstructionKRT);
  FIHM->FNom = u"Nouvelle.vlt";
  EXPECT_TRUE(Construire(F));
  ASSERT_TRUE(EstNetBaseChargee(GetNumeroBaseCourante()));
  const String Fichier = RacineBasesParDefaut() + u"Nouvelle.vlt";
  EXPECT_EQ(GetNetBaseParNumero(GetNumeroBaseCourante())->GetNomFichier(), Fichier);
  EXPECT_TRUE(TFile::Exists(Fichier));

  // On that base, the other base's absences: what is read is what the list chose, as the screen
  // read it, under the declared names, in a folder gone afterwards.
  FDossier.Ecrire("VLT_CONSTANTE.DBF", "constantes");
  FDossier.Ecrire("vlt_absence.dbf", "absences");
  FDossier.Ecrire("VLT_RETARD.DBF", "retards");
  TFicheBasesGEP1 A(cGenreImportAbsencesDBase);
  A.ShellTreeView1Change(Dossier());
  FDossier.Ecrire("VLT_CONSTANTE.DBF", "changé depuis");
  for (int R = 0; R < A.ListFichiers->rowCount(); ++R)
    if (A.ListFichiers->item(R, 1)->text() == QStringLiteral("Retard")) A.ListFichiersClic(R, 0);
  String Lu;
  std::map<std::string, std::string> Fichiers;
  A.ImportAbsences = [&](const String& ADossier) {
    Lu = ADossier;
    for (const auto& E : std::filesystem::directory_iterator(StringVersUtf8(ADossier))) {
      std::ifstream F(E.path(), std::ios::binary);
      Fichiers[E.path().filename().string()] = std::string(std::istreambuf_iterator<char>(F), {});
    }
    TResultatImportAbsencesDBF R;
    R.Messages.push_back(u"L'import des absences et retards a échoué.");
    return R;
  };
  EXPECT_FALSE(A.ImporterAbsenceVLT());
  EXPECT_EQ(Fichiers, (std::map<std::string, std::string>{{"VLT_ABSENCE.DBF", "absences"},
                                                          {"VLT_CONSTANTE.DBF", "constantes"}}));
  EXPECT_NE(Lu, Dossier());
  EXPECT_FALSE(std::filesystem::exists(StringVersUtf8(Lu)));
  EXPECT_EQ(FMessages, (std::vector<String>{u"L'import des absences et retards a échoué."}));
}

}  // namespace
}  // namespace test
}  // namespace qv
