// The text-import dialog's window under the offscreen platform: opened on a small file of
// subjects, the columns mapped through the grid's menu, the import run, its report shown under
// "Rapport d'import", the format it saved read by the administration command; cancelling the
// first chooser closes it unseen.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/ui/screens/BaseImportEcran.h"

#include "core/config/Registre.h"
#include "program/CommandeImportTexte.h"
#include "program/FormatImportTexte.h"
#include "ui/screens/EcnNewImportASCII.h"
#include "ui/screens/FicheImportSelectionChamps.h"

namespace qv {
namespace {

// Gives the dialog a test base, a registry and a temporary folder, and replaces the file chooser
// and the message boxes. TearDown closes the registry before releasing the base, the reverse of
// SetUp.
class FicheImportTexte : public testing::Test {
 protected:
  void SetUp() override {
    FBase = std::make_unique<test::TBaseImportEcran>();
    InitialiserRegistre(TypeVersion{{21, 0}, u"Serveur"}, 20);
    MemoriserFichierFormatImport(u"");
    FAncienChoix = TFicheNewImport::ChoixFichier();
    FAncienAfficheur = AfficheurMessage();
    AfficheurMessage() = [this](bool, const String& AMessage, const String& ATitre, Byte, Byte, IControleAffichage*, bool, bool) {
      FMessages.push_back({VersQString(ATitre), VersQString(AMessage)});
      // Answers "no" to whatever the dialog asks, so a question can neither block the test nor be
      // accepted by it.
      return mrNo;
    };
  }
  void TearDown() override {
    TFicheNewImport::ChoixFichier() = FAncienChoix;
    AfficheurMessage() = FAncienAfficheur;
    // The pilots hold references to the local variables of a test, so none may stay installed once
    // it ends.
    TFicheModale::DefinirPilote({});
    MemoriserFichierFormatImport(u"");
    FinaliserRegistre();
    FBase.reset();
  }
  static QString VersQString(const String& A) { return QString::fromStdU16String(A); }

  std::unique_ptr<test::TBaseImportEcran> FBase;
  test::DossierTemporaire FDossier;
  TFicheNewImport::TChoixFichier FAncienChoix;
  TAfficheurMessage FAncienAfficheur;
  std::vector<std::pair<QString, QString>> FMessages;
};

TEST_F(FicheImportTexte, ImporteUnPetitFichierEtMontreLeRapport) {
  // Two lines of two columns separated by a tab, the separator the dialog is expected to have
  // selected when it opens.
  FDossier.Ecrire("matieres.txt", "Francais\tFR\nAnglais\tAGL\n");
  const QString Fichier = QString::fromStdString((FDossier.Chemin() / "matieres.txt").string());
  // Takes the place of the file chooser. The ASauver check makes sure it is called to open a file,
  // never to save one.
  TFicheNewImport::ChoixFichier() = [&](const QString& ATitre, const QString&, const QString&, bool ASauver) {
    EXPECT_FALSE(ASauver);
    EXPECT_EQ(ATitre, QStringLiteral("Choisissez le fichier à importer"));
    return Fichier;
  };
  bool Montree = false;
  TFicheModale::DefinirPilote([&](TFicheModale& AFiche) {
    // A cast to a reference throws if another screen reaches the pilot, instead of carrying on
    // with the wrong type.
    auto& F = dynamic_cast<TFicheNewImport&>(AFiche);
    Montree = true;
    EXPECT_EQ(F.CBChoixDonnees->currentText(), QStringLiteral("Matières"));
    EXPECT_TRUE(F.SelTab->isChecked());
    // One header line by default: turned off from its box, both lines are data.
    EXPECT_TRUE(F.CBChampsPremiereLigne->isChecked());
    F.CBChampsPremiereLigne->click();
    EXPECT_FALSE(F.CBChampsPremiereLigne->isChecked());
    EXPECT_FALSE(F.ComboLignesIgnorees->isEnabled());
    ASSERT_EQ(F.AffListe->ColCount(), 2);
    EXPECT_EQ(F.AffListe->RowCount(), 4);
    // The two missing fields are the starred ones, "* Libellé" and "* Code". Mapping both below
    // empties this message.
    EXPECT_EQ(F.LabelMessageErreur->text(), QStringLiteral("2 champ(s) manquant(s)."));
    // The grid's menu maps the two columns.
    const auto Choisir = [&](const char16_t* AColonne, const QString& ALibelle) {
      // The ASSERT checks in this lambda leave the lambda only, not the test. A failed choice is
      // still reported, and the test goes on to the check of the error message.
      QMenu* M = F.MenuColonne(AColonne);
      ASSERT_NE(M, nullptr);
      QAction* Trouvee = nullptr;
      for (QAction* A : M->actions())
        if (A->text() == ALibelle) Trouvee = A;
      ASSERT_NE(Trouvee, nullptr) << ALibelle.toStdString();
      Trouvee->trigger();
    };
    Choisir(u"1", QStringLiteral("* Libellé"));
    Choisir(u"2", QStringLiteral("* Code"));
    EXPECT_EQ(F.LabelMessageErreur->text(), QString());
    F.grab().toImage().save(QString::fromStdString((FDossier.Chemin() / "import.png").string()));
    // Saved after the mapping, so that the file holds both columns; the second half of the test
    // reads it back.
    F.EnregistrerFormat(QString::fromStdString((FDossier.Chemin() / "matieres.xml").string()));
    // Drops anything shown before the import, so that the first message recorded is the report.
    FMessages.clear();
    F.Importer();
    F.FermerAvec(mrOk);
  });
  EXPECT_EQ(OuvrirImportFichierTexte(false, Utf8VersString((FDossier.Chemin() / "college.vlt").string())), mrOk);
  EXPECT_TRUE(Montree);
  ASSERT_FALSE(FMessages.empty());
  EXPECT_EQ(FMessages[0].first, QStringLiteral("Rapport d'import"));
  EXPECT_TRUE(FMessages[0].second.contains(QStringLiteral("2 matières ont été ajoutées"))) << FMessages[0].second.toStdString();
  EXPECT_NE(test::TBaseImportEcran::Matiere(u"Francais", u"FR"), 0u);
  EXPECT_TRUE(std::filesystem::exists(FDossier.Chemin() / "import.png"));

  // The format the dialog saved, given to the administration command: the same table's columns
  // and settings, and another file's rows previewed through them.
  TOptionsImportTexte Options;
  Options.Table = u"Matieres";
  LireFormatImportTexte(Utf8VersString((FDossier.Chemin() / "matieres.xml").string()), Options);
  // Each pair is a column number, counted from 1, and the field it feeds: the choice of "*
  // Libellé" for column 1 comes back as 1 and LIBELLE. The header count of 0 below comes from the
  // box turned off in the dialog.
  EXPECT_EQ(Options.Colonnes, (std::vector<std::pair<Integer, String>>{{1, u"LIBELLE"}, {2, u"CODE"}}));
  EXPECT_EQ(Options.Separateur, u'\t');
  EXPECT_EQ(Options.Entete, 0);
  FDossier.Ecrire("autres.txt", "Histoire\tHG\nMusique\tMU\n");
  // A different file from the one imported, which shows that the saved format applies to other
  // data with the same columns.
  Options.Fichier = Utf8VersString((FDossier.Chemin() / "autres.txt").string());
  EXPECT_EQ(StringVersUtf8(ApercuImportTexte(Options)),
            "Ligne 1\n  1 LIBELLE \"Histoire\" : accepté\n  2 CODE \"HG\" : accepté\n"
            "Ligne 2\n  1 LIBELLE \"Musique\" : accepté\n  2 CODE \"MU\" : accepté");
  // Zero means not found: the preview accepts the rows but adds nothing to the base.
  EXPECT_EQ(test::TBaseImportEcran::Matiere(u"Histoire", u"HG"), 0u);
}

TEST_F(FicheImportTexte, LePremierChoixAnnuleFermeSansMontrer) {
  // An empty path stands for a cancelled chooser. The dialog must then return mrCancel without
  // reaching the pilot, which would have set Montree.
  TFicheNewImport::ChoixFichier() = [](const QString&, const QString&, const QString&, bool) { return QString(); };
  bool Montree = false;
  TFicheModale::DefinirPilote([&](TFicheModale&) { Montree = true; });
  EXPECT_EQ(OuvrirImportFichierTexte(false, Utf8VersString((FDossier.Chemin() / "college.vlt").string())), mrCancel);
  EXPECT_FALSE(Montree);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A source that yields no rows. The selection screen needs only the list of fields and the chosen
// names, so the import methods do nothing.
class TSourceAnnuaire : public TSourceImportAvecSelection {
 public:
  TSourceAnnuaire() : TSourceImportAvecSelection(nullptr) {}
  void InitialiserSource() override {}
  Boolean ProchainTupleImport() override { return false; }
  void ImporterTuple(TCorrespondanceImport&) override {}
  TStringDynArray GetEntreeCourante() override { return {}; }
  Integer GetNumeroEntreeCourante() const override { return 0; }
};

TEST(FicheSelectionChamps, CasesEtValidation) {
  // Declared before the screen, which receives its address, so it is destroyed after it.
  TSourceAnnuaire S;
  S.FTousChampsSource = {{u"people", u"cn"}, {u"people", u"mail"}, {u"groups", u"gid"}};
  TypeListeString Choix;
  Choix.Ajouter(u"cn");
  S.SetListeChamps(Choix);
  TFicheImportSelectionChamps F;
  F.InitialiserSelection(tsiLDAP, &S);
  F.Disposer();
  // Three fields, their two groups and the title make six rows: title 0, people 1, cn 2, mail 3,
  // groups 4, gid 5. The clicks below use these numbers, with the column given first.
  EXPECT_EQ(F.ListeSelection->RowCount(), 6);
  // Fewer than five lines would be 150 high; five lines keep the form's own height.
  EXPECT_EQ(F.ListeSelection->geometry(), QRect(13, 7, F.ClientWidth() - 30, 397 - 40 - 43));
  // Only cn of the three fields is chosen at the start, hence the partly ticked image.
  EXPECT_EQ(F.Etat().ImageTitre(), String(CImageCertainesCochees));
  F.Cliquer(0, 0);  // the title's box: everything
  EXPECT_EQ(F.Etat().ImageTitre(), String(CImageToutesCochees));
  F.Cliquer(0, 5);  // gid off
  F.Cliquer(1, 2);  // the names' column: no change
  // Validation writes the choice back to the source, which is where the checks read it. With
  // everything ticked and gid removed, cn and mail remain, so index 1 is mail.
  F.ButtonOK->OnClick(F.ButtonOK);
  EXPECT_EQ(F.ModalResult(), mrOk);
  ASSERT_EQ(S.GetListeChamps().Count(), 2);
  EXPECT_EQ(S.GetListeChamps().GetElement(1), u"mail");
}

}  // namespace
}  // namespace qv
