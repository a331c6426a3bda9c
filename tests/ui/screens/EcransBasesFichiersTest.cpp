// The base-file screens: the choosing frame's hiding and validity and its choice by nature, the
// information counts without the built-in records, and the file search over a tree holding a
// loop of links, stopped, with its deletion, renaming and opening.
#include <gtest/gtest.h>

#include <filesystem>

#include "admin/VltZipAbrevia.h"
#include "core/systeme/QVPath.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "ui/screens/EcnAffInformationBase.h"
#include "ui/screens/EcnRech.h"
#include "ui/screens/Frame_ChoixBasesAnneesPrecedentes.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using N = TypeNatureBaseAnneePrecedente;

TEST(ChoixBasesAnneesPrecedentes, ListeToujoursMasqueeValiditeEtNature) {
  DossierTemporaire D;
  D.Ecrire("a.vlt", "x");
  D.Ecrire("p.zip", "x");
  struct TCas {
    bool InterditLocal, InterditZip;
    bool LocalVisible, ZipVisible;
    N Nature;
  };
  // With nothing forbidden both files are filled in and the plain base wins. Forbidding one nature
  // hides its panel and leaves the other as the choice.
  for (const TCas& C : {TCas{false, false, true, true, N::NBAP_FICHIERBASE}, TCas{true, false, false, true, N::NBAP_ZIPPREPARATIONRENTREE},
                        TCas{false, true, true, false, N::NBAP_FICHIERBASE}}) {
    TFrameChoixBasesAnneesPrecedentes F;
    TypeConfigurationChoix Config;
    Config.AffichageBAP = true;
    Config.LabelChoixFichierOuRepertoire = u"Une base";
    Config.NatureInterdite[int(N::NBAP_FICHIERBASE)] = C.InterditLocal;
    Config.NatureInterdite[int(N::NBAP_ZIPPREPARATIONRENTREE)] = C.InterditZip;
    int Actualisations = 0;
    F.Configurer([&] { ++Actualisations; }, Config);
    EXPECT_TRUE(F.PanelListe->isHidden());
    EXPECT_EQ(!F.PanelLocal->isHidden(), C.LocalVisible);
    EXPECT_EQ(!F.PanelZip->isHidden(), C.ZipVisible);
    // Counted before any field is edited: configuring the frame is enough to call the refresh.
    EXPECT_GT(Actualisations, 0);
    EXPECT_FALSE(F.EstValide());
    // Both paths are filled in each case, even the one whose panel is hidden, so the nature
    // returned depends on what is allowed and not on which field has text.
    F.EditFichierOuRepertoire->setText(QString::fromStdString(D.Chemin().string() + "/a.vlt"));
    F.EditFichierZIP->setText(QString::fromStdString(D.Chemin().string() + "/p.zip"));
    EXPECT_TRUE(F.EstValide());
    TypeChoixBaseAnneePrecedente Choix;
    ASSERT_TRUE(F.GetChoix(Choix));
    EXPECT_EQ(Choix.Nature, C.Nature);
    // Text alone is not enough: the same fields with paths to files that do not exist make the
    // frame invalid again.
    F.EditFichierOuRepertoire->setText(QString::fromStdString(D.Chemin().string() + "/absent.vlt"));
    F.EditFichierZIP->setText(QString::fromStdString(D.Chemin().string() + "/absent.zip"));
    EXPECT_FALSE(F.EstValide());
  }
  TFrameChoixBasesAnneesPrecedentes F;
  // An empty callback and a default configuration are accepted.
  F.Configurer({}, {});
  // Choosing the zip releases the other radio button, and the enabled field follows the choice.
  F.Cliquer(F.RBChoixFichierZIP);
  EXPECT_FALSE(F.RadioParcourirFichierOuRepertoire->Checked());
  EXPECT_FALSE(F.EditFichierOuRepertoire->isEnabled());
  EXPECT_TRUE(F.EditFichierZIP->isEnabled());
  // The filter alternates a label and its masks, and its first pair gathers the three extensions.
  EXPECT_EQ(F.FiltreLocal(), u"Tous |*.vlt;*.sauv;*.arch|Base (*.vlt)|*.vlt|Sauvegarde (*.sauv)|*.sauv|Archive (*.arch)|*.arch");
}

TEST(InformationBase, ComptesSansLesArticlesParDefaut) {
  TComptesInformationBase C;
  C.Professeurs = 4;
  C.Classes = 3;
  C.Eleves = 30;
  C.Matieres = 1;
  C.Groupes = 0;
  C.Orientations = 2;
  // One built-in record is taken off the teachers, classes and subjects: 4 gives 3, 3 gives 2 and
  // 1 gives 0. Pupils and orientations are shown as counted, and 0 groups stays at 0 and never
  // goes negative.
  const std::vector<String> L = LignesComptesInformationBase(C, false);
  ASSERT_EQ(L.size(), 13u);
  EXPECT_EQ(L[0], u"- 3 professeurs");
  EXPECT_EQ(L[1], u"- 2 classes");
  EXPECT_EQ(L[2], u"- 30 élèves");
  EXPECT_EQ(L[3], u"- 0 matières");
  EXPECT_EQ(L[4], u"- 0 groupes");
  EXPECT_EQ(L[11], u"- 2 orientations");
  // The second argument removes one line from the list, 13 becoming 12.
  EXPECT_EQ(LignesComptesInformationBase(C, true).size(), 12u);
}

// Each test gets a fresh tree and a search whose boxes are replaced by callbacks: questions and
// messages are recorded, and the answer is "no" until a test changes it.
class Recherche : public testing::Test {
 protected:
  void SetUp() override {
    D.Ecrire("a/un.vlt", "1");
    D.Ecrire("a/b/deux.VLT", "2");
    D.Ecrire("a/b/c/trois.vlt", "3");
    D.Ecrire("a/autre.txt", "t");
    // A loop of links and a link to a base: neither followed nor listed.
    fs::create_directory_symlink(D.Chemin() / "a", D.Chemin() / "a/b/boucle");
    fs::create_symlink(D.Chemin() / "a/un.vlt", D.Chemin() / "a/lien.vlt");
    R = std::make_unique<TRechercheFichiers>(true);
    R->Confirmer = [this](const String& Q) {
      Questions.push_back(Q);
      return Reponse;
    };
    R->Signaler = [this](const String& M) { Messages.push_back(M); };
    // Yielding does nothing by default, so the search runs through without handling events; one
    // test replaces this to ask for a stop.
    R->Ceder = [] {};
  }
  // Sorted here so that the comparison does not depend on the order in which the disk returns the
  // files.
  std::vector<String> Noms() {
    std::vector<String> N;
    for (const TypeLigne& L : R->Lignes()) N.push_back(L.Nom);
    std::sort(N.begin(), N.end());
    return N;
  }
  DossierTemporaire D;
  std::unique_ptr<TRechercheFichiers> R;
  std::vector<String> Questions, Messages;
  bool Reponse = false;
};

TEST_F(Recherche, TrouveLesBasesSansSuivreLesLiensEtSArrete) {
  R->Rechercher(D.Texte());
  // The extension is matched without regard to case, which brings in deux.VLT, and the text file
  // is left out.
  EXPECT_EQ(Noms(), (std::vector<String>{u"deux.VLT", u"trois.vlt", u"un.vlt"}));
  // The four folders are the root, a, a/b and a/b/c. Following the link back to a would raise this
  // count.
  EXPECT_EQ(R->DossiersParcourus(), 4);
  EXPECT_EQ(R->Statut(), QStringLiteral("3 fichier(s) trouvés sur 4 dossiers parcourus."));
  // A mask without extension takes ".vlt"; a stop asked while yielding ends the search.
  R->EditNom->setText(QStringLiteral("trois"));
  R->Rechercher(D.Texte());
  EXPECT_EQ(Noms(), std::vector<String>{u"trois.vlt"});
  int Cessions = 0;
  R->Ceder = [&] {
    // The stop comes at the second yield, when only the root has been counted; it holds no file
    // itself, hence 0 files in 1 folder.
    if (++Cessions == 2) R->Arreter();
  };
  R->EditNom->setText(QStringLiteral("*.vlt"));
  R->Rechercher(D.Texte());
  EXPECT_EQ(R->DossiersParcourus(), 1);
  EXPECT_EQ(R->Statut(), QStringLiteral("0 fichier(s) trouvés sur 1 dossiers parcourus (recherche stoppée...)"));
  // Choosing this type also writes the mask and renames the open button, because opening a zip
  // means recovering the base first.
  R->ChoisirType(4);
  EXPECT_EQ(R->EditNom->text(), QStringLiteral("*.zip"));
  EXPECT_EQ(R->BtnOuvrirFichier->Caption(), u"Récupérer la base compactée");
}

TEST_F(Recherche, SupprimerRenommerOuvrir) {
  R->Rechercher(D.Texte());
  // Sorting fixes the row numbers used below: deux.VLT is 0, trois.vlt is 1 and un.vlt is 2.
  R->Trier(0);
  ASSERT_EQ(R->Lignes().size(), 3u);
  EXPECT_EQ(R->Lignes()[2].Nom, u"un.vlt");
  // Each asks; "no" changes nothing.
  EXPECT_FALSE(R->Supprimer(2));
  EXPECT_FALSE(R->Renommer(2, u"neuf.vlt"));
  EXPECT_EQ(Questions.size(), 2u);
  EXPECT_NE(Questions[1].find(u" par \n"), String::npos);
  EXPECT_TRUE(fs::exists(D.Chemin() / "a/un.vlt"));
  Reponse = true;
  // A new name that leads out of the folder is refused although the answer is now "yes". It gives
  // a message and no question, as the totals below show.
  EXPECT_FALSE(R->Renommer(2, u"../dehors.vlt"));
  EXPECT_TRUE(R->Renommer(2, u"neuf.vlt"));
  EXPECT_TRUE(fs::exists(D.Chemin() / "a/neuf.vlt"));
  // The row is updated in place, so the same index can be used for the deletion that follows.
  EXPECT_EQ(R->Lignes()[2].Nom, u"neuf.vlt");
  EXPECT_TRUE(R->Supprimer(2));
  EXPECT_FALSE(fs::exists(D.Chemin() / "a/neuf.vlt"));
  EXPECT_EQ(R->Lignes().size(), 2u);

  // The served base's file is neither deleted nor renamed, and nothing is asked.
  R->EstProtege = [this](const String& C) { return C == D.Texte("a/b/deux.VLT"); };
  EXPECT_FALSE(R->Supprimer(0));
  EXPECT_FALSE(R->Renommer(0, u"x.vlt"));
  // One message for the name leading outside and two for the protected file.
  EXPECT_EQ(Messages.size(), 3u);
  // Two questions answered "no", then one for the accepted renaming and one for the deletion; the
  // refusals added none.
  EXPECT_EQ(Questions.size(), 4u);
  EXPECT_TRUE(fs::exists(D.Chemin() / "a/b/deux.VLT"));

  std::vector<String> Ouverts;
  R->OuvrirBase = [&](const String& F) {
    Ouverts.push_back(F);
    return true;
  };
  EXPECT_TRUE(R->Ouvrir(1));
  ASSERT_EQ(Ouverts.size(), 1u);
  // The callback receives the full path, not just the name shown in the row.
  EXPECT_EQ(Ouverts[0], D.Texte("a/b/c/trois.vlt"));
}

// A compacted base found is unzipped by the checked restore and the base opened.
TEST_F(Recherche, BaseCompacteeRecupereePuisOuverte) {
  D.Ecrire("z/Lycee.vlt", "la base");
  String Zip;
  ASSERT_TRUE(TUtilitaireZipAb::CompresserFichierDastrel(D.Texte("z/Lycee.vlt"), false, Zip));
  // The original is removed, so the file read at the end can only come from the archive.
  fs::remove(D.Chemin() / "z/Lycee.vlt");
  R->ChoisirType(4);
  R->Rechercher(D.Texte("z"));
  ASSERT_EQ(R->Lignes().size(), 1u);
  std::vector<String> Ouverts;
  R->OuvrirBase = [&](const String& F) {
    Ouverts.push_back(F);
    return true;
  };
  EXPECT_TRUE(R->Ouvrir(0));
  ASSERT_EQ(Ouverts.size(), 1u);
  // What is opened is the restored base, not the zip that was selected in the list.
  EXPECT_EQ(ExtractFileName(Ouverts[0]), u"Lycee.vlt");
  EXPECT_EQ(D.Lire("z/Lycee.vlt"), "la base");
}

}  // namespace
}  // namespace qv
