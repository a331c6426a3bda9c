// quorvale-admin importer-moyennes as the README writes it: a copy of the base moved to the
// previous school year shows its seven rows and imports nothing without --confirmer, then is
// imported with it (the base written, the other file only read); a copy of the same year, one of
// a later year, a file that is no base, the base's own file and wrong command lines are refused.
#include <fstream>
#include <utility>

#include "core/base/DateHeure.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

// Builds a base dated 2026-2027 and source files for it, then runs the import command on them and
// checks its exit code, its printed text and the bytes of the files. The three dated sources are
// restored from one archive of the base, so they start from the same content and differ by their
// school year. The first test runs the command twice on the same pair, without and then with the
// confirmation; the second goes through a table of refusals.
class MoyennesParLaCommande : public Programme {
 protected:
  void SetUp() override {
    Programme::SetUp();
    // A fatal failure in the parent's SetUp only returns from that function, so it has to be
    // tested here before anything is built on it.
    if (HasFatalFailure()) return;
    FBase = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
      TBaseXiVlt& Xi = *AServie.GetBaseXiVlt();
      test::AjouterClasseEtEleve(Xi);
      // The last day comes before the first: 30 June 2027, then 1 September 2026.
      Xi.Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
    });
    FMemeAnnee = Racine() / "meme-annee.vlt";
    FAncienne = Racine() / "ancienne.vlt";
    FUlterieure = Racine() / "ulterieure.vlt";
    FPasUneBase = Racine() / "pas-une-base.vlt";
    const fs::path Zip = Racine() / "copie.zip";
    ASSERT_EQ(Administrer({"archiver-base", FBase.string(), Zip.string()}, "archive.txt"), 0) << Sortie("archive.txt");
    // Debut is the calendar year in which the copy's school year starts: 2025 gives 1 September
    // 2025 to 30 June 2026, and 2027 gives the "2027 - 2028" expected in a refusal below.
    for (const auto& [Fichier, Debut] : {std::pair{FMemeAnnee, 2026}, {FAncienne, 2025}, {FUlterieure, 2027}}) {
      ASSERT_EQ(Administrer({"restaurer-base", Zip.string(), Fichier.string()}, "restauration.txt"), 0)
          << Sortie("restauration.txt");
      // The archive already carries the 2026 dates, so this copy stays as restored.
      if (Debut == 2026) continue;
      test::TEnvironnementBasesServeur Environnement;
      TVltNetBaseServeur* Copie = Environnement.Servie();
      ASSERT_NE(Copie, nullptr);
      TRef<IErreur> Erreur;
      Copie->Ouvrir(Utf8VersString(Fichier.string()), {GOF_LectureEcriture}, Erreur);
      ASSERT_FALSE(Erreur && Erreur->EstErreur());
      Copie->GetBaseXiVlt()->Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(
          true, EncodeDate(Word(Debut + 1), 6, 30), EncodeDate(Word(Debut), 9, 1));
      // The command is given only the path of the copy, so the new dates must be in the file
      // before this pass ends.
      test::TEnvironnementBasesServeur::EcrireEtDecharger(Copie);
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before a command reads it.
    std::ofstream(FPasUneBase, std::ios::binary) << "ceci n'est pas une base";
  }
  std::string Sortie(const char* AFichier) { return Lire(Racine() / AFichier); }
  static bool Contient(const std::string& ATexte, const std::string& ALigne) {
    return ATexte.find(ALigne) != std::string::npos;
  }

  fs::path FBase, FMemeAnnee, FAncienne, FUlterieure, FPasUneBase;
};

TEST_F(MoyennesParLaCommande, MontreSansConfirmerPuisImporte) {
  const std::string Base = Lire(FBase), Ancienne = Lire(FAncienne);
  ASSERT_EQ(Administrer({"importer-moyennes", FBase.string(), FAncienne.string()}, "apercu.txt"), 0)
      << Sortie("apercu.txt");
  const std::string Apercu = Sortie("apercu.txt");
  // An entry ending in a newline fixes the value up to the end of its line, while one ending in ":
  // " only requires the label.
  for (const char* Ligne :
       {"Importation des moyennes de la base de l'année 2025-2026\n", "Nom de la base : ", "Etablissement : ",
        "Année Scolaire : 2025-2026\n", "Nombre de niveaux : ", "Nombre de notes : Aucune\n",
        "Appréciations brevet de 4ème : Aucune\n", "Autres années scolaires : Aucune\n",
        "Aucune moyenne n'a été importée"})
    EXPECT_TRUE(Contient(Apercu, Ligne)) << Ligne << "\n" << Apercu;
  // The bare label above would also match a count of none, so that value is excluded here.
  EXPECT_FALSE(Contient(Apercu, "Nombre de niveaux : Aucun\n")) << Apercu;
  EXPECT_EQ(Lire(FBase), Base);

  ASSERT_EQ(Administrer({"importer-moyennes", FBase.string(), FAncienne.string(), "--confirmer"}, "import.txt"), 0)
      << Sortie("import.txt");
  const std::string Import = Sortie("import.txt");
  // A source without notes is still a successful import: the exit code is 0 and the bytes of the
  // base change.
  EXPECT_TRUE(Contient(Import, "Nombre de notes : Aucune\n")) << Import;
  EXPECT_TRUE(Contient(Import, "Les moyennes ont été importées")) << Import;
  EXPECT_NE(Lire(FBase), Base);
  EXPECT_EQ(Lire(FAncienne), Ancienne);
}

TEST_F(MoyennesParLaCommande, RefuseLesAnneesLesFichiersEtLesLignesDeCommande) {
  const std::string B = FBase.string(), Avant = Lire(FBase);
  // Code 2 goes with a wrong command line and the usage text, code 1 with a well-formed line whose
  // file is refused. All the messages of a case must appear.
  const struct {
    std::vector<std::string> Arguments;
    int Code;
    std::vector<const char*> Messages;
  } Cas[] = {
      {{"importer-moyennes", B, FMemeAnnee.string(), "--confirmer"},
       1,
       {"Impossible d'importer les moyennes de l'année 2026-2027 dans votre base. Seules les années 2025-2026 et "
        "antérieures peuvent être importées."}},
      {{"importer-moyennes", B, FUlterieure.string(), "--confirmer"},
       1,
       {"La base contient des informations de l'année (2027 - 2028).", "L'import des données de cette base a échoué !"}},
      {{"importer-moyennes", B, FPasUneBase.string(), "--confirmer"},
       1,
       {"Erreur lors de la lecture de la base", "L'import des données de cette base a échoué !"}},
      {{"importer-moyennes", B, B, "--confirmer"}, 1, {"est celui d'une base ouverte", "L'import des données de cette base a échoué !"}},
      {{"importer-moyennes", B, (Racine() / "absente.vlt").string()}, 1, {"n'existe pas."}},
      {{"importer-moyennes", B}, 2, {"Usage"}},
      {{"importer-moyennes", B, FAncienne.string(), "--autre"}, 2, {"Usage"}},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Arguments.back());
    EXPECT_EQ(Administrer(C.Arguments, "refus.txt"), C.Code) << Sortie("refus.txt");
    for (const char* M : C.Messages) EXPECT_TRUE(Contient(Sortie("refus.txt"), M)) << M << "\n" << Sortie("refus.txt");
    // This label belongs to the summary shown before an import, so a refusal must come without it.
    EXPECT_FALSE(Contient(Sortie("refus.txt"), "Nom de la base")) << Sortie("refus.txt");
    // Compared within the loop, so that a write is reported under the case that caused it.
    EXPECT_EQ(Lire(FBase), Avant);
  }
}

}  // namespace
}  // namespace qv
