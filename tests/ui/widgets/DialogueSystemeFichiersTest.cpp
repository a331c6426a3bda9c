// The file choosers, driven through their dialogs: the save-as filter, title and name for pdf,
// the default folder created for the occasion and removed again, the current folder unchanged,
// the check boxes' states, the deletion that spares folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "core/config/DonneesApplication.h"
#include "ui/widgets/DialoguesFichiers.h"
#include "ui/widgets/QVDialogueSystemeFichiers.h"

namespace qv {
namespace {

// SansFin leaves the closing to the action itself, as when it clicks a button that ends the
// dialog.
enum TFin { Refuser, Accepter, SansFin };
// Runs AAction on the dialog that opens next, then closes it as AFin says (its own button may).
void PiloterDialogue(std::function<void(QFileDialog*)> AAction, TFin AFin) {
  // The choosers block until their dialog closes, so this has to be called before them: the zero
  // timer fires from the dialog's own event loop. The action is moved into the lambda because it
  // runs after this function has returned. The references it captures stay valid, since the test
  // is still inside the blocking call.
  QTimer::singleShot(0, [AAction = std::move(AAction), AFin] {
    auto* D = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(D, nullptr);
    AAction(D);
    // Invoked by name because accept is protected in QFileDialog, whereas reject is a public slot.
    if (AFin == Accepter) QMetaObject::invokeMethod(D, "accept");
    if (AFin == Refuser) D->reject();
  });
}

class DialogueFichiers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The call hands back the former data folder, which TearDown puts back, so the redirection to
    // a temporary folder ends with each test. The path is given with its final slash.
    FAncien = DefinirRepertoireDonneesApplication((Donnees.path() + u'/').toStdU16String());
  }
  void TearDown() override { DefinirRepertoireDonneesApplication(FAncien); }
  // Donnees stands for the application's data folder and Ailleurs for a folder picked by the user.
  // They are separate so that a test can tell which of the two was used. Both are deleted with the
  // fixture, after TearDown.
  QTemporaryDir Donnees, Ailleurs;
  String FAncien;
};

TEST_F(DialogueFichiers, EnregistrerSousPdf) {
  const QString Courant = QDir::currentPath();
  QString Repertoire = Ailleurs.path(), Nom = QStringLiteral("rapport");
  QStringList Filtres;
  QString Titre;
  PiloterDialogue(
      [&](QFileDialog* D) {
        // Copied out while the dialog is open, to be compared once the call has returned.
        Filtres = D->nameFilters();
        Titre = D->windowTitle();
        D->selectFile(Ailleurs.path() + QStringLiteral("/rapport.pdf"));
      },
      Accepter);
  // Folder and name are both inputs and results: the chosen "rapport.pdf" comes back split, the
  // name without its extension.
  ASSERT_TRUE(TQVDialogueFichiers::EnregistrerLeFichierSous(Repertoire, Nom, false, QStringLiteral("pdf"),
                                                             QStringLiteral("pdf")));
  EXPECT_EQ(Filtres, QStringList{QStringLiteral("Fichiers PDF (*[pP][dD][fF])")});
  EXPECT_EQ(Titre, QStringLiteral("Enregistrer les fichiers *pdf sous :"));
  EXPECT_EQ(Nom, QStringLiteral("rapport"));
  EXPECT_EQ(Repertoire, Ailleurs.path());
  EXPECT_EQ(QDir::currentPath(), Courant);
}

TEST_F(DialogueFichiers, DossierParDefautCreePuisRetire) {
  // A folder under a file cannot be created: the data folder's "PDF" serves, the dialog opens
  // there, and is removed again when the file goes elsewhere.
  std::ofstream((Ailleurs.path() + QStringLiteral("/fichier")).toStdString()) << "x";
  // The subfolder is named after the extension in capitals: "pdf" gives "PDF".
  const QString Defaut = TQVDialogueFichiers::RepertoireFichierLocalParDefaut(QStringLiteral("pdf"));
  EXPECT_EQ(Defaut, QDir(Donnees.path()).filePath(QStringLiteral("PDF")));
  struct TCas {
    const char* Nom;
    // Two fields share their names with the enumerator Accepter and the fixture's Ailleurs. Inside
    // the loop the bare names still mean those, and the fields are reached through C.
    bool Accepter, Ailleurs, Reste;
  };
  for (const TCas& C : {TCas{"ailleurs", true, true, false}, TCas{"annule", false, false, false},
                        TCas{"dedans", true, false, true}}) {
    // Set anew for each case, because the call rewrites the folder.
    QString Repertoire = Ailleurs.path() + QStringLiteral("/fichier/sous"), Nom = QStringLiteral("r");
    QString Ouvert;
    PiloterDialogue(
        [&](QFileDialog* D) {
          Ouvert = D->directory().absolutePath();
          // The cancelled case also selects a file in the default folder, so its result shows that
          // a selection counts for nothing without acceptance.
          D->selectFile((C.Ailleurs ? Ailleurs.path() : Defaut) + QStringLiteral("/r.pdf"));
        },
        C.Accepter ? Accepter : Refuser);
    EXPECT_EQ(TQVDialogueFichiers::EnregistrerLeFichierSous(Repertoire, Nom, false, QStringLiteral("pdf"),
                                                             QStringLiteral("pdf")),
              C.Accepter)
        << C.Nom;
    EXPECT_EQ(Ouvert, Defaut) << C.Nom;
    // The folder stays only when the accepted file lies in it; both a cancel and a choice
    // elsewhere remove it.
    EXPECT_EQ(QFileInfo::exists(Defaut), C.Reste) << C.Nom;
    // A refusal empties the folder passed in, so the caller doesn't get its starting value back.
    EXPECT_EQ(Repertoire, C.Accepter ? (C.Ailleurs ? Ailleurs.path() : Defaut) : QString()) << C.Nom;
    // Clears what the "dedans" case leaves; rmdir removes only an empty folder and simply answers
    // false when there is none.
    QDir().rmdir(Defaut);
  }
}

TEST_F(DialogueFichiers, BoitesACocherEtSuppression) {
  QString Nom;
  // Three states against four captions below: three boxes are shown, and "Trop" gets none.
  std::vector<bool> Etats{true, false, true};
  PiloterDialogue(
      [&](QFileDialog* D) {
        auto* Z = dynamic_cast<TParametreZipSaveDialog*>(D);
        // A failed assertion leaves only this lambda; the driver then still accepts the dialog, so
        // the blocked call returns.
        ASSERT_NE(Z, nullptr);
        EXPECT_FALSE(Z->ConteneurHaut()->isVisible());
        EXPECT_EQ(Z->GroupBoxParametre()->Caption(), QStringLiteral("Joindre"));
        EXPECT_EQ(Z->NombreDeParametre(), 3u);
        EXPECT_FALSE(Z->Parametre(4)->isVisible());
        // Boxes are numbered from 1 and the states from 0. Ticking box 2 and unticking box 3 turns
        // {true, false, true} into {true, true, false}, box 1 keeping its initial state.
        Z->Parametre(2)->SetChecked(true);
        Z->Parametre(3)->SetChecked(false);
        D->selectFile(Ailleurs.path() + QStringLiteral("/sauvegarde.zip"));
      },
      Accepter);
  ASSERT_TRUE(TQVDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
      Nom, QStringLiteral("Archives|*.zip"), QStringLiteral("zip"), QStringLiteral("Joindre"),
      {QStringLiteral("Photos"), QStringLiteral("Lettres"), QStringLiteral("Courriers"), QStringLiteral("Trop")}, Etats,
      Ailleurs.path(), QStringLiteral("Compacter"), 0, nullptr));
  EXPECT_EQ(Nom, Ailleurs.path() + QStringLiteral("/sauvegarde.zip"));
  EXPECT_EQ(Etats, (std::vector<bool>{true, true, false}));
  // Deleting: a folder never, a link as a link, a missing name answers False.
  namespace fs = std::filesystem;
  const fs::path R = Ailleurs.path().toStdString();
  fs::create_directory(R / "dossier");
  std::ofstream(R / "cible.txt") << "x";
  // The link is deleted while its target still exists, which is what lets the checks below tell a
  // removed link from a removed target. The target itself goes last.
  fs::create_symlink(R / "cible.txt", R / "lien.txt");
  EXPECT_FALSE(TQVDialogueFichiers::SupprimerFichierExistant(Ailleurs.path() + QStringLiteral("/dossier")));
  EXPECT_TRUE(fs::is_directory(R / "dossier"));
  EXPECT_TRUE(TQVDialogueFichiers::SupprimerFichierExistant(Ailleurs.path() + QStringLiteral("/lien.txt")));
  EXPECT_TRUE(fs::exists(R / "cible.txt"));
  // is_symlink looks at the link itself, where exists would follow it to the target.
  EXPECT_FALSE(fs::is_symlink(R / "lien.txt"));
  EXPECT_FALSE(TQVDialogueFichiers::SupprimerFichierExistant(Ailleurs.path() + QStringLiteral("/absent.txt")));
  EXPECT_TRUE(TQVDialogueFichiers::SupprimerFichierExistant(Ailleurs.path() + QStringLiteral("/cible.txt")));
}

TEST_F(DialogueFichiers, ChoisirRepertoire) {
  const QString Courant = QDir::currentPath();
  QDir(Ailleurs.path()).mkdir(QStringLiteral("Bases"));
  QString Chemin = Ailleurs.path();
  PiloterDialogue(
      [&](QFileDialog* D) {
        auto* C = dynamic_cast<TChoixRepertoireDialog*>(D);
        ASSERT_NE(C, nullptr);
        EXPECT_EQ(C->windowTitle(), QStringLiteral("Enregistrer dans"));
        C->Selection(Ailleurs.path() + QStringLiteral("/Bases"));
        // The button closes the dialog as accepted, hence SansFin.
        C->BoutonAction()->click();
      },
      SansFin);
  ASSERT_TRUE(TQVDialogueFichiers::EnregistrerLesFichiersDans(Chemin, QStringLiteral("pdf"), false));
  EXPECT_EQ(Chemin, Ailleurs.path() + QStringLiteral("/Bases"));
  EXPECT_EQ(QDir::currentPath(), Courant);
  // The action button records the folder where the next dialog should open; by the time the call
  // returns that record must be empty again, or it would steer a later dialog.
  EXPECT_TRUE(RepertoireDialogueSuivant().isEmpty());
}

}  // namespace
}  // namespace qv
