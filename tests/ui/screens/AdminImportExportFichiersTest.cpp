// The window's import administration over real files (the absences of another base, STSWEB,
// SCONET, the previous year's averages, the construction from last year's base, the photos of a
// preparation archive): a school base written to its file and loaded as the current base through
// the server's base-file manager, the window's own environment (its boxes noted, its screens
// answered by the modal pilot, its file dialog by the test, a new base's name typed in the shared
// save dialog). Each flow that goes to its end writes the base's file, its operation recorded once
// in its history (read back from the file); each cancel or refusal leaves the file byte for byte
// as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/Unicode.h"
#include "store/ListeNetBases.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/ui/screens/BaseFichierEcran.h"
#include "ui/controls/QVMessagesAvecDelai.h"
#include "ui/screens/AdminImportExportFenetre.h"
#include "ui/screens/EcnAttributionPhoto.h"
#include "ui/screens/EcnCorrespondanceKrT.h"
#include "ui/screens/EcnImportSconetVLT.h"
#include "ui/screens/EcnNettoyage.h"
#include "ui/screens/EcnTransfertHistorique.h"
#include "ui/screens/Fiche_ChoixBasesAnneesPrecedentes.h"
#include "ui/widgets/DialoguesFichiers.h"
#include "ui/widgets/FicheModale.h"
#include "ui/widgets/QVbsSkinShellCtrls.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string LireOctets(const fs::path& AFichier) {
  std::ifstream F(AFichier, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

fs::path FichierStsCommis() {
  const char* Dossier = std::getenv("QV_DONNEES_NATIONALES");
  return fs::path(Dossier ? Dossier : "") / "stsweb" / "donnees" / "sts_emp_0750001A_2026.xml";
}

struct TBoiteFichiers {
  String Message, Titre;
  Byte Genre;
};

class AdminImportExportFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    FBase = std::make_unique<test::TBaseFichierEcran>(FDossier.Chemin());
    ASSERT_TRUE(FBase->Prete());
    Base = FBase->Base();
    FAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte AGenre, Byte, IControleAffichage*,
                                bool, bool) {
      Boites.push_back({AMessage, ATitre, AGenre});
      return AGenre == GBM_Confirmation ? Reponse : mrOk;
    };
    FPilote = TFicheModale::DefinirPilote([this](TFicheModale& AFiche) {
      ++Ecrans;
      if (dynamic_cast<TFicheCorrespondanceKrT*>(&AFiche)) {
        ++EcransCorrespondance;
        AFiche.FermerAvec(ValiderCorrespondance ? cCorrespondanceValidee : mrCancel);
        return;
      }
      // The choice of another base: the file typed, then launched (or cancelled).
      if (auto* Choix = dynamic_cast<TFicheChoixBasesAnneesPrecedentes*>(&AFiche)) {
        ++EcransChoixBase;
        Choix->Frame->EditFichierOuRepertoire->setText(QString::fromStdString(StringVersUtf8(FichierChoisi)));
        (LancerChoixBase ? Choix->BtnLancer : Choix->BtnAnnuler)->DeclencherClic();
        return;
      }
      // The SCONET screen opens in the data folder: the export's files there picked, then
      // imported (or cancelled).
      if (auto* Sconet = dynamic_cast<TFicheImportSconet*>(&AFiche)) {
        ++EcransSconet;
        if (!ImporterSconet) return;
        Sconet->ShellListView1->clearSelection();
        for (const char* N : {"Eleves.xml", "Commun.xml"}) {
          const QModelIndex I =
              Sconet->ShellListView1->Modele()->index(QString::fromStdString((Dossier() / "donnees" / N).string()));
          Sconet->ShellListView1->selectionModel()->select(I, QItemSelectionModel::Select);
        }
        Sconet->BtnAssociationClick();
        Sconet->BoutonChargerClick();
        return;
      }
      // The photos' screen: the next-year preparation archive chosen, then launched (or closed).
      if (auto* Photos = dynamic_cast<TFicheAffichageAttributionPhoto*>(&AFiche)) {
        ++EcransPhotos;
        if (LancerPhotos) {
          Photos->FrameChoixSource->Cliquer(Photos->FrameChoixSource->RBChoixFichierZIP);
          Photos->FrameChoixSource->EditFichierZIP->setText(QString::fromStdString(StringVersUtf8(FichierChoisi)));
          Photos->LancerAttributionClick();
        }
        AFiche.FermerAvec(mrCancel);
        return;
      }
      if (dynamic_cast<TFicheNettoyage*>(&AFiche)) {
        ++EcransNettoyage;
        AFiche.FermerAvec(ValiderNettoyage ? mrOk : mrCancel);
        return;
      }
      if (dynamic_cast<TFicheTransfertHistorique*>(&AFiche)) {
        ++EcransConfirmation;
        AFiche.FermerAvec(ConfirmerTransfert ? mrOk : mrCancel);
        return;
      }
      AFiche.FermerAvec(mrCancel);
    });
    FChoix = DefinirChoixFichierImportExport([this](const String& ATitre, const String&, const String&) {
      TitresChoix.push_back(ATitre);
      return FichierChoisi;
    });
    PublierAdminImportExportDonnees(EnvironnementAdminImportExportFenetre());
    Service = AdminImportExportDonnees();
    ASSERT_TRUE(Service);
    Avant = LireOctets(Base);
  }
  void TearDown() override {
    Service = {};
    RetirerAdminImportExportDonnees();
    DefinirChoixFichierImportExport(std::move(FChoix));
    TFicheModale::DefinirPilote(std::move(FPilote));
    AfficheurMessage() = FAfficheur;
    FBase.reset();
  }

  test::TBaseFichierEcran::TRelu Relire(TypeInfoBaseOperation AOperation) { return FBase->Relire(Base, AOperation); }
  bool Inchangee() const { return LireOctets(Base) == Avant; }
  String Messages() const {
    String T;
    for (const TBoiteFichiers& B : Boites) T += B.Message + u"\n";
    return T;
  }
  fs::path Dossier() const { return FDossier.Chemin(); }

  fs::path Base;
  std::string Avant;
  String FichierChoisi;
  std::vector<String> TitresChoix;
  std::vector<TBoiteFichiers> Boites;
  Integer Reponse = mrYes;
  Integer Ecrans = 0, EcransCorrespondance = 0, EcransChoixBase = 0, EcransConfirmation = 0, EcransSconet = 0,
          EcransNettoyage = 0, EcransPhotos = 0;
  bool ValiderCorrespondance = false, LancerChoixBase = true, ConfirmerTransfert = false, ImporterSconet = false,
       ValiderNettoyage = false, LancerPhotos = false;
  TRef<IAdminImportExportDonnees> Service;

 private:
  test::DossierTemporaire FDossier;
  // The shared dialogs the new base's name is asked in, for the test's time.
  TFicheGlobale FFicheGlobale;

 protected:
  std::unique_ptr<test::TBaseFichierEcran> FBase;

 private:
  TAfficheurMessage FAfficheur;
  TFicheModale::TPilote FPilote;
  TChoixFichierImportExport FChoix;
};

// Operation 8: the dialog cancelled, then a file that is no base (said in a box), leave the file
// as it was; a copy of the base is imported, the base written with one entry of the import.
TEST_F(AdminImportExportFichiers, AbsencesDUneAutreBase) {
  Service->RecupererAbsencesAutreBase();
  EXPECT_EQ(TitresChoix, std::vector<String>{u"Récupérer les absences de l'année en cours depuis une autre base"});
  EXPECT_TRUE(Inchangee());

  std::ofstream(Dossier() / "PasUneBase.vlt", std::ios::binary) << "ceci n'est pas une base";
  FichierChoisi = Utf8VersString((Dossier() / "PasUneBase.vlt").string());
  Boites.clear();
  Service->RecupererAbsencesAutreBase();
  EXPECT_NE(Messages().find(u"Fichier invalide"), String::npos) << StringVersUtf8(Messages());
  EXPECT_TRUE(Inchangee()) << StringVersUtf8(Messages());

  FichierChoisi = Utf8VersString((Dossier() / "Copie.vlt").string());
  Boites.clear();
  Service->RecupererAbsencesAutreBase();
  EXPECT_FALSE(Inchangee()) << StringVersUtf8(Messages());
  const test::TBaseFichierEcran::TRelu R = Relire(IBO_ImportAbsRetBase);
  ASSERT_TRUE(R.Lue);
  EXPECT_EQ(R.Operations, 1) << StringVersUtf8(Messages());
}

// Operation 16 over the committed STSWEB export: the dialog cancelled, then the teachers'
// correspondence cancelled, leave the file as it was (the screen shown once); the correspondence
// validated writes the base with its teachers and one entry of the update.
TEST_F(AdminImportExportFichiers, RecuperationSTSWEB) {
  Service->RecupererDonneesSTSWEB();
  EXPECT_EQ(TitresChoix, std::vector<String>{u"Choix du fichier STSWEB"});
  EXPECT_EQ(Ecrans, 0);
  EXPECT_TRUE(Inchangee());

  FichierChoisi = Utf8VersString(FichierStsCommis().string());
  ASSERT_TRUE(fs::exists(FichierStsCommis())) << FichierStsCommis();
  Service->RecupererDonneesSTSWEB();
  EXPECT_EQ(EcransCorrespondance, 1) << StringVersUtf8(Messages());
  EXPECT_TRUE(Inchangee()) << StringVersUtf8(Messages());

  ValiderCorrespondance = true;
  Boites.clear();
  Service->RecupererDonneesSTSWEB();
  EXPECT_FALSE(Inchangee()) << StringVersUtf8(Messages());
  const test::TBaseFichierEcran::TRelu R = Relire(IBO_ImportSTSMaj);
  ASSERT_TRUE(R.Lue);
  EXPECT_EQ(R.Operations, 1) << StringVersUtf8(Messages());
  EXPECT_GT(R.Professeurs, 0);
}

// Answers the next new base's name dialog, once it is shown, with that name (empty: cancelled).
void NommerNouvelleBase(const QString& ANom, int AEssais = 500) {
  QTimer::singleShot(AEssais == 500 ? 0 : 10, [ANom, AEssais] {
    auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!D) {
      if (AEssais > 0) NommerNouvelleBase(ANom, AEssais - 1);
      return;
    }
    if (ANom.isEmpty()) {
      D->reject();
      return;
    }
    D->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(ANom);
    QMetaObject::invokeMethod(D, "accept");
  });
}

// Operation 15 over the committed STSWEB export: the current base closed, the new base's name
// cancelled, nothing is built; named, the new base is built from the export and written to its
// file with its teachers and one entry of the STSWEB creation.
TEST_F(AdminImportExportFichiers, ConstructionSTSWEB) {
  const fs::path Neuve = Dossier() / "donnees" / "Bases de données" / "Neuve.vlt";
  FichierChoisi = Utf8VersString(FichierStsCommis().string());
  NommerNouvelleBase({});
  Service->ConstruireBaseDepuisSTSWEB();
  EXPECT_TRUE(TitresChoix.empty());
  EXPECT_FALSE(fs::exists(Neuve));

  NommerNouvelleBase(QStringLiteral("Neuve"));
  Service->ConstruireBaseDepuisSTSWEB();
  EXPECT_EQ(TitresChoix, std::vector<String>{u"Choix du fichier STSWEB"});
  ASSERT_TRUE(fs::exists(Neuve)) << StringVersUtf8(Messages());
  const test::TBaseFichierEcran::TRelu R = FBase->Relire(Neuve, IBO_CreationSTS);
  ASSERT_TRUE(R.Lue);
  EXPECT_EQ(R.Operations, 1) << StringVersUtf8(Messages());
  EXPECT_GT(R.Professeurs, 0);
}

// Operation 19 from a next-year preparation archive holding a student's photo under the
// archive's own naming rule: the screen closed gives nothing; launched, the student gets his
// photo back from the archive and the box says one photo was given.
TEST_F(AdminImportExportFichiers, PhotosDepuisUneArchive) {
  const fs::path Zip = Dossier() / "Preparation.zip";
  const fs::path Photo = FBase->ArchiverPhotoEleve(Zip);
  ASSERT_FALSE(Photo.empty());
  ASSERT_FALSE(fs::exists(Photo));
  FichierChoisi = Utf8VersString(Zip.string());
  Service->AttribuerPhotosAutomatiquement(0);
  EXPECT_EQ(EcransPhotos, 1);
  EXPECT_FALSE(fs::exists(Photo));

  LancerPhotos = true;
  Service->AttribuerPhotosAutomatiquement(0);
  EXPECT_EQ(EcransPhotos, 2);
  EXPECT_NE(Messages().find(u"Une photo a été attribuée."), String::npos) << StringVersUtf8(Messages());
  EXPECT_TRUE(fs::exists(Photo)) << StringVersUtf8(Messages());
}

// Operation 17 over the committed SCONET export (students and common files): the screen
// cancelled leaves the file as it was; the files imported create the students, the base written
// with one entry of the SCONET creation.
TEST_F(AdminImportExportFichiers, ElevesSconet) {
  const char* Donnees = std::getenv("QV_DONNEES_NATIONALES");
  ASSERT_NE(Donnees, nullptr);
  for (const char* N : {"Eleves.xml", "Commun.xml"})
    fs::copy_file(fs::path(Donnees) / "sconet" / "donnees" / N, Dossier() / "donnees" / N);
  Service->RecupererElevesSconet();
  EXPECT_EQ(EcransSconet, 1);
  EXPECT_TRUE(Inchangee()) << StringVersUtf8(Messages());

  ImporterSconet = true;
  Service->RecupererElevesSconet();
  EXPECT_EQ(EcransSconet, 2);
  EXPECT_NE(Messages().find(u"Le traitement a réussi."), String::npos) << StringVersUtf8(Messages());
  EXPECT_FALSE(Inchangee()) << StringVersUtf8(Messages());
  const test::TBaseFichierEcran::TRelu R = Relire(IBO_CreationSCO);
  ASSERT_TRUE(R.Lue);
  EXPECT_EQ(R.Operations, 1) << StringVersUtf8(Messages());
}

// Operation 6 over last year's copy: the choice cancelled, then the confirmation refused, leave
// the file as it was and the other base unread or only read; confirmed, the averages are
// imported, the base written with one entry of the import, last year's file untouched.
TEST_F(AdminImportExportFichiers, MoyennesDeLAnneePrecedente) {
  const fs::path Ancienne = Dossier() / "Ancienne.vlt";
  const std::string AncienneAvant = LireOctets(Ancienne);
  FichierChoisi = Utf8VersString(Ancienne.string());
  LancerChoixBase = false;
  Service->ImporterMoyennesAnneePrecedente();
  EXPECT_EQ(EcransChoixBase, 1);
  EXPECT_EQ(EcransConfirmation, 0);
  EXPECT_TRUE(Inchangee());

  LancerChoixBase = true;
  Service->ImporterMoyennesAnneePrecedente();
  EXPECT_EQ(EcransConfirmation, 1) << StringVersUtf8(Messages());
  EXPECT_TRUE(Inchangee()) << StringVersUtf8(Messages());

  ConfirmerTransfert = true;
  Boites.clear();
  Service->ImporterMoyennesAnneePrecedente();
  EXPECT_EQ(EcransConfirmation, 2) << StringVersUtf8(Messages());
  EXPECT_FALSE(Inchangee());
  EXPECT_TRUE(LireOctets(Ancienne) == AncienneAvant) << "last year's base written";
  const test::TBaseFichierEcran::TRelu R = Relire(IBO_ImportMoyenne);
  ASSERT_TRUE(R.Lue);
  EXPECT_EQ(R.Operations, 1);
}

// Operation 14: the current base closed, the dialog cancelled, nothing is read; last year's base
// read for the new year, its cleaning's screen cancelled or its new name cancelled, is closed
// unwritten (its file as it was, no base left in the slot); named, the new year's base is written.
TEST_F(AdminImportExportFichiers, ConstructionDepuisLAnneePrecedente) {
  Service->ConstruireBaseDepuisAnneePrecedente();
  EXPECT_EQ(Ecrans, 0);
  EXPECT_FALSE(EstNetBaseChargee(0));

  const fs::path Ancienne = Dossier() / "Ancienne.vlt";
  const std::string AncienneAvant = LireOctets(Ancienne);
  FichierChoisi = Utf8VersString(Ancienne.string());
  Service->ConstruireBaseDepuisAnneePrecedente();
  EXPECT_EQ(EcransNettoyage, 1) << StringVersUtf8(Messages());
  EXPECT_TRUE(LireOctets(Ancienne) == AncienneAvant) << "last year's base written";
  EXPECT_FALSE(EstNetBaseChargee(0));

  // The cleaning validated, the new name cancelled: closed unwritten as well.
  ValiderNettoyage = true;
  NommerNouvelleBase({});
  Service->ConstruireBaseDepuisAnneePrecedente();
  EXPECT_EQ(EcransNettoyage, 2);
  EXPECT_TRUE(LireOctets(Ancienne) == AncienneAvant) << "last year's base written";
  EXPECT_FALSE(EstNetBaseChargee(0));

  // Named: the new year's base written under that name with one entry of its making, last
  // year's file untouched, the new base loaded.
  NommerNouvelleBase(QStringLiteral("NouvelleAnnee"));
  Service->ConstruireBaseDepuisAnneePrecedente();
  const fs::path Nouvelle = Dossier() / "NouvelleAnnee.vlt";
  ASSERT_TRUE(fs::exists(Nouvelle)) << StringVersUtf8(Messages());
  EXPECT_TRUE(LireOctets(Ancienne) == AncienneAvant) << "last year's base written";
  EXPECT_TRUE(EstNetBaseChargee(0));
  const test::TBaseFichierEcran::TRelu R = FBase->Relire(Nouvelle, IBO_CreationDepuisAncienneBase);
  ASSERT_TRUE(R.Lue);
  EXPECT_EQ(R.Operations, 1);
}

}  // namespace
}  // namespace qv
