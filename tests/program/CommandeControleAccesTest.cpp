// quorvale-admin importer-mouvements, exporter-controle-acces, exporter-absences-dbf,
// importer-absences-dbf and importer-absences-base as the README writes them: a lateness and an unknown student's
// absence imported from a COBA file, the file written back processed with the former kept as
// .BAK, then read again with nothing imported; interrupted at its latch (SIGINT) the base and the
// movement file stay byte for byte; wrong command lines are refused.
#include <csignal>
#include <fstream>

#include "core/base/DateHeure.h"
#include "core/systeme/DBase.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "tests/program/AideBasesServeur.h"
#include "tests/program/AideProgramme.h"

namespace qv {
namespace {

// Builds a small school base, then runs quorvale-admin on it and judges each run by its exit code,
// its captured output and the bytes of the files it leaves. SetUp prepares the base, an empty
// movement folder and the student's identifier, which the tests share through the fixture's
// fields. A typical test takes byte snapshots with Lire, runs a command, then compares the files
// again. Retards and Traites look inside the written base and movement file, as bytes alone cannot
// show what was imported. Across the tests, 0 means done, 1 an operation refused, failed or
// interrupted, and 2 a wrong command line.
class MouvementsParLaCommande : public Programme {
 protected:
  // A fatal assertion in Programme::SetUp only leaves that function, so the failure is tested here
  // before a base is created on top of it.
  void SetUp() override {
    Programme::SetUp();
    if (HasFatalFailure()) return;
    FBase = BaseCreeeParLaCommande([&](TVltNetBaseServeur& AServie) {
      TBaseXiVlt& Xi = *AServie.GetBaseXiVlt();
      test::AjouterClasseEtEleve(Xi);
      TypeValeursGrille V;
      // Ten sequences of 1/24 of a day, one hour each, with two places per sequence: a place is
      // half an hour and a day has 20 of them. The place offsets expected by the tests depend on
      // these values.
      V.JoursOuvres = {true, true, true, true, true, false, false};
      V.PremierJourSemaine = 2;
      V.PlacesParSequence = 2;
      V.SequencesParJour = 10;
      V.DureeSequence = 1.0 / 24;
      Xi.Parametres<TParametresGrille>()->Initialiser(V);
      // The tests place their lateness and absence on 15 September 2026, a Tuesday, which lies
      // within these bounds and on an open day.
      Xi.Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, EncodeDate(2027, 6, 30), EncodeDate(2026, 9, 1));
      // Files carry the student's identifier, not the table's internal number, hence the
      // conversion. An empty table gives 0 instead of calling front() on an empty list, and the
      // assertion at the end of SetUp then stops the test.
      FIdentEleve = test::TableEleves(Xi)->ListeNumerosParIdent().empty()
                        ? 0
                        : test::TableEleves(Xi)->IdentDeNumero(test::TableEleves(Xi)->ListeNumerosParIdent().front());
    });
    FDossier = Racine() / "coba";
    fs::create_directories(FDossier);
    // With identifier 0 the lateness row would no longer name the base's student, and the import
    // tests would fail for a misleading reason.
    ASSERT_NE(FIdentEleve, 0u);
  }
  // COBA_MVT.DBF: a lateness at the day's fourth place for the student, an absence of a student
  // the base does not know.
  void EcrireMouvements() {
    // The table is built in a fixed order: columns, header, records, then Terminer. The name given
    // here becomes the file's name on disk, as the final save receives only the folder.
    TRef<IExportTable> T = CreerExportDBase(u"COBA_MVT.DBF");
    // Each AjouterChamp call fills one of these references, through which the column's value is
    // then set for every record.
    TRef<IChampExportNum> Id, Prof, Eleve, SDeb, SFin, Traite;
    TRef<IChampExportDate> Jour;
    TRef<IChampExportChaine> Heure, Genre, Retour;
    T->AjouterChampNumerique(u"ID_MVT", 8, 0, u"", Id);
    T->AjouterChampDate(u"DATE_MVT", 8, u"", Jour);
    T->AjouterChampChaine(u"HEURE_MVT", 12, u"", Heure);
    T->AjouterChampNumerique(u"ID_PROF", 8, 0, u"", Prof);
    T->AjouterChampNumerique(u"ID_ELEVE", 8, 0, u"", Eleve);
    T->AjouterChampNumerique(u"ID_SDEB", 8, 0, u"", SDeb);
    T->AjouterChampNumerique(u"ID_SFIN", 8, 0, u"", SFin);
    T->AjouterChampChaine(u"TYPE", 1, u"", Genre);
    T->AjouterChampChaine(u"HEURE_RET", 12, u"", Retour);
    T->AjouterChampNumerique(u"TRAITE", 1, 0, u"", Traite);
    // A dBase header describes every column ahead of the records, so all ten columns must be
    // declared before this call.
    T->EcrireEntete();
    const struct {
      Double Ident, Eleve;
      // The first row must succeed and the second must be ignored: 999999 fits the eight-digit
      // column but belongs to no student of the base. Having both in one file shows that an
      // unusable row does not stop the import of the other.
      const char16_t* Genre;
    } Lignes[] = {{11, Double(FIdentEleve), u"R"}, {12, 999999, u"A"}};
    for (const auto& L : Lignes) {
      T->NouvelEnregistrement();
      Id->SetValeur(L.Ident);
      Jour->SetDate(EncodeDate(2026, 9, 15));
      Heure->SetValeur(u"09:30", true);
      Prof->SetValeur(0);
      Eleve->SetValeur(L.Eleve);
      // Places are counted from 1 in this file, while Retards counts from 0: the 4 written here is
      // matched by an expected offset of 3.
      SDeb->SetValeur(4);
      SFin->SetValeur(4);
      Genre->SetValeur(L.Genre, true);
      Retour->SetValeur(u"", true);
      // Both rows start unprocessed, so the 1 later read by Traites can only come from the
      // command.
      Traite->SetValeur(0);
      T->EcrireEnregistrement();
    }
    TRef<IFluxImportExport> Flux;
    T->Terminer(Flux);
    EnregistrerFlux(Flux.get(), Utf8VersString(FDossier.string()));
  }
  // Returns the TRAITE value of each record in file order. The callback returns false to go on to
  // the next record; the import test relies on this by expecting two values.
  std::vector<Double> Traites() {
    std::vector<Double> R;
    TFichierDBase::ParcourirFichier(Utf8VersString((FDossier / "COBA_MVT.DBF").string()), [&](TFichierDBase& F) {
      R.push_back(F.LireNombre(u"TRAITE"));
      return false;
    });
    return R;
  }
  // The base's lateness: place within the day and duration.
  std::vector<std::pair<Integer, Cardinal>> Retards() {
    std::vector<std::pair<Integer, Cardinal>> R;
    // The base is opened in the test's own process, so what is read is what the command really
    // saved, independently of what it printed.
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Servie = Environnement.Servie();
    TRef<IErreur> Erreur;
    // Without a server the list comes back empty, which fails the callers' comparisons instead of
    // dereferencing null.
    if (!Servie) return R;
    // Read only, so that looking at the result does not alter the file.
    Servie->Ouvrir(Utf8VersString(FBase.string()), {GOF_LectureSeule}, Erreur);
    EXPECT_FALSE(Erreur && Erreur->EstErreur());
    TBaseXiVlt& Xi = *Servie->GetBaseXiVlt();
    // Places are numbered across the year. Subtracting the number of the day's first place leaves
    // an offset within the day, 0 for the first.
    const Integer Premiere = Xi.Requetes<TRequetesPlaces>()->PremierePlaceDeDate(EncodeDate(2026, 9, 15));
    TXiRetard& T = *Xi.Table<TXiRetard>();
    // Place is converted to a signed integer before the subtraction, so a lateness wrongly stored
    // before that day shows as a negative offset rather than a huge number.
    for (Cardinal N : T.ListeNumerosParIdent()) R.emplace_back(Integer(T.Lire(N).Place) - Premiere, T.Lire(N).Duree);
    // Closed before returning, since the tests go on to run commands on the same file.
    Servie->Fermer(false, 0, nullptr, 0);
    return R;
  }
  // Shared by the import and interruption tests, so that both exercise exactly the same command
  // line.
  std::vector<std::string> Commande() {
    return {"importer-mouvements", FBase.string(), FDossier.string(), "--systeme", "COBA"};
  }
  fs::path FBase, FDossier;
  // 0 stands for no student found.
  Cardinal FIdentEleve = 0;
};

// Runs the same import twice on one file. The first run must import the lateness and mark the
// rows; the second must find nothing left to do and still succeed.
TEST_F(MouvementsParLaCommande, ImporteEcritLeFichierTraiteEtNeReimportePas) {
  EcrireMouvements();
  // Taken before the command rewrites the file, for comparison with the .BAK.
  const std::string Fichier = Lire(FDossier / "COBA_MVT.DBF");
  ASSERT_EQ(Administrer(Commande(), "mvt.txt"), 0) << Lire(Racine() / "mvt.txt");
  const std::string Sortie = Lire(Racine() / "mvt.txt");
  EXPECT_NE(Sortie.find("1 retard a été récupéré dans la base\n"), std::string::npos) << Sortie;
  EXPECT_EQ(Sortie.find("absence"), std::string::npos) << "the unknown student's absence: " << Sortie;
  EXPECT_NE(Sortie.find("Base " + FBase.string() + " écrite"), std::string::npos) << Sortie;
  // Offset 3 is the day's fourth place. No column of the movement file holds a duration, so the 5
  // is supplied by the import.
  EXPECT_EQ(Retards(), (std::vector<std::pair<Integer, Cardinal>>{{3, 5}}));
  // The unknown student's row is marked as well, although nothing was imported from it; otherwise
  // it would come up again at each run.
  EXPECT_EQ(Traites(), (std::vector<Double>{1, 1}));
  EXPECT_EQ(Lire(FDossier / "COBA_MVT.BAK"), Fichier);

  ASSERT_EQ(Administrer(Commande(), "encore.txt"), 0) << Lire(Racine() / "encore.txt");
  EXPECT_NE(Lire(Racine() / "encore.txt").find("Aucune donnée importée"), std::string::npos) << Lire(Racine() / "encore.txt");
  // The count guards against a duplicate that the printed message alone would not reveal.
  EXPECT_EQ(Retards().size(), 1u);
}

// Stops the command at a known point of its work and checks that nothing was written by then,
// neither the base, the movement file nor a leftover beside it.
TEST_F(MouvementsParLaCommande, InterrompuLaBaseEtLeFichierRestentOctetPourOctet) {
  EcrireMouvements();
  const std::string Base = Lire(FBase), Fichier = Lire(FDossier / "COBA_MVT.DBF");
  const fs::path Point = Racine() / "point-mouvements";
  // The value pairs the name of a step with a path. The command creates that file on reaching the
  // step, which tells the test when to send the signal.
  FEnvironnementEnPlus = {"QV_POINT_ARRET_IMPORT=mouvements:" + Point.string()};
  // Started without waiting for its end, because the signal needs the process identifier while the
  // command is still running.
  const pid_t Pid = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(), Commande(), "arret.txt");
  ASSERT_GT(Pid, 0);
  // Polls every 20 ms, at most 6000 times, so about two minutes, and stops as soon as the latch
  // file appears.
  for (int I = 0; I < 6000 && !fs::exists(Point); ++I) ::usleep(20'000);
  ASSERT_TRUE(fs::exists(Point)) << Lire(Racine() / "arret.txt");
  ::kill(Pid, SIGINT);
  EXPECT_EQ(Attendre(Pid), 1);
  FEnvironnementEnPlus.clear();
  EXPECT_NE(Lire(Racine() / "arret.txt").find("Import interrompu : la base et le fichier des mouvements n'ont pas été modifiés."),
            std::string::npos)
      << Lire(Racine() / "arret.txt");
  EXPECT_EQ(Lire(FBase), Base);
  EXPECT_EQ(Lire(FDossier / "COBA_MVT.DBF"), Fichier);
  EXPECT_FALSE(fs::exists(FDossier / "COBA_MVT.BAK"));
  // Any other name in the folder, such as a temporary file, fails the test.
  for (const auto& E : fs::directory_iterator(FDossier)) EXPECT_EQ(E.path().filename(), "COBA_MVT.DBF");
}

// exporter-controle-acces: the files written, the base read only; again without --remplacer the
// export is cancelled, with it the files are written anew.
TEST_F(MouvementsParLaCommande, ExportDesFichiersDeControleDAcces) {
  const fs::path Export = Racine() / "export";
  fs::create_directories(Export);
  // Compared only after the three exports, so one check covers the successful, cancelled and
  // replacing runs.
  const std::string Base = Lire(FBase);
  ASSERT_EQ(Administrer({"exporter-controle-acces", FBase.string(), Export.string()}, "exp.txt"), 0)
      << Lire(Racine() / "exp.txt");
  EXPECT_NE(Lire(Racine() / "exp.txt").find("Les données ont été exportées avec succès"), std::string::npos);
  for (const char* Nom : {"EXP_ELEV.txt", "EXP_PROF.txt", "EXP_HEU.txt", "EXP_CLA.txt", "EXP_GRP.txt", "EXP_MAT.txt",
                          "EXP_SRV.txt", "EXP_COU.txt"})
    EXPECT_TRUE(fs::exists(Export / Nom)) << Nom;
  // rfind with position 0 can match only at the very start, so the first line must begin with the
  // student's identifier and name.
  EXPECT_EQ(Lire(Export / "EXP_ELEV.txt").rfind(std::to_string(FIdentEleve) + ",Martin,", 0), 0u) << Lire(Export / "EXP_ELEV.txt");
  // Both searches must stop at the same comma: the first one in the file has to be followed by 6A
  // and the line end. For a line "12,6A" both give 2.
  EXPECT_EQ(Lire(Export / "EXP_CLA.txt").find(",6A\r\n"), Lire(Export / "EXP_CLA.txt").find(',')) << "one class";

  // The command line is valid but the files now exist, hence 1 and not 2.
  EXPECT_EQ(Administrer({"exporter-controle-acces", FBase.string(), Export.string()}, "encore.txt"), 1);
  EXPECT_NE(Lire(Racine() / "encore.txt").find("L'export est annulé !"), std::string::npos) << Lire(Racine() / "encore.txt");
  EXPECT_EQ(Administrer({"exporter-controle-acces", FBase.string(), Export.string(), "--remplacer"}, "encore.txt"), 0)
      << Lire(Racine() / "encore.txt");
  EXPECT_EQ(Lire(FBase), Base);
  EXPECT_EQ(Administrer({"exporter-controle-acces", FBase.string()}, "refus.txt"), 2);
}

// exporter-absences-dbf: the twelve files written, the base read only, an existing file kept as
// .BAK.
TEST_F(MouvementsParLaCommande, ExportDesAbsencesEnDBase) {
  const fs::path Export = Racine() / "vlt";
  fs::create_directories(Export);
  { std::ofstream(Export / "VLT_SMS.DBF", std::ios::binary) << "ancien"; }
  const std::string Base = Lire(FBase);
  ASSERT_EQ(Administrer({"exporter-absences-dbf", FBase.string(), Export.string()}, "dbf.txt"), 0)
      << Lire(Racine() / "dbf.txt");
  EXPECT_NE(Lire(Racine() / "dbf.txt").find("Export terminé"), std::string::npos) << Lire(Racine() / "dbf.txt");
  for (const char* Nom : {"VLT_ABSENCE.DBF", "VLT_ABSENCE_INTERNAT.DBF", "VLT_ABSENCE_REPAS.DBF", "VLT_RETARD.DBF",
                          "VLT_MOTIFABS.DBF", "VLT_MOTIFRET.DBF", "VLT_CONSTANTE.DBF", "VLT_JOURFERIE.DBF",
                          "VLT_LETTRE.DBF", "VLT_SMS.DBF", "VLT_SUIVIS.DBF", "VLT_DISPENSE.DBF"})
    EXPECT_TRUE(fs::exists(Export / Nom)) << Nom;
  // The earlier content must survive under the same name with the extension changed, while the
  // export takes over the .DBF name.
  EXPECT_EQ(Lire(Export / "VLT_SMS.BAK"), "ancien");
  EXPECT_EQ(Lire(FBase), Base);
  EXPECT_EQ(Administrer({"exporter-absences-dbf", FBase.string()}, "refus.txt"), 2);
}

// importer-absences-dbf: the files exported from the base read back into it (its exemptions
// and the rest merged, the base written with its summary); without VLT_CONSTANTE.DBF nothing is
// imported and the base stays byte for byte; a wrong command line is refused.
TEST_F(MouvementsParLaCommande, ImportDesAbsencesEnDBase) {
  const fs::path Export = Racine() / "vlt";
  fs::create_directories(Export);
  // The export supplies a complete, consistent set of files, so the import is tested without
  // building any by hand.
  ASSERT_EQ(Administrer({"exporter-absences-dbf", FBase.string(), Export.string()}, "dbf.txt"), 0)
      << Lire(Racine() / "dbf.txt");
  ASSERT_EQ(Administrer({"importer-absences-dbf", FBase.string(), Export.string(), "--fermer-absences-ouvertes"},
                        "imp.txt"),
            0)
      << Lire(Racine() / "imp.txt");
  EXPECT_NE(Lire(Racine() / "imp.txt").find("L'import est terminé"), std::string::npos) << Lire(Racine() / "imp.txt");
  fs::remove(Export / "VLT_CONSTANTE.DBF");
  // Taken after the successful import, which has written the base; an earlier snapshot would not
  // match.
  const std::string Avant = Lire(FBase);
  EXPECT_EQ(Administrer({"importer-absences-dbf", FBase.string(), Export.string()}, "imp.txt"), 1);
  EXPECT_NE(Lire(Racine() / "imp.txt").find("L'import des absences et retards a échoué."), std::string::npos)
      << Lire(Racine() / "imp.txt");
  EXPECT_EQ(Lire(FBase), Avant);
  EXPECT_EQ(Administrer({"importer-absences-dbf", FBase.string()}, "refus.txt"), 2);
  EXPECT_EQ(Administrer({"importer-absences-dbf", FBase.string(), Export.string(), "--autre"}, "refus.txt"), 2);
}

// importer-absences-base: a copy of the base, restored from its archive and given an absence and
// a lateness of its student, imported back (the summary printed, the base written, the other file
// only read); interrupted at its latch the base stays byte for byte; the base's own file and
// wrong command lines are refused.
TEST_F(MouvementsParLaCommande, ImportDesAbsencesDUneAutreBase) {
  // Going through an archive gives a second base with the same student, so records added to the
  // copy can be matched to the original.
  const fs::path Zip = Racine() / "copie.zip", Autre = Racine() / "autre.vlt";
  ASSERT_EQ(Administrer({"archiver-base", FBase.string(), Zip.string()}, "archive.txt"), 0) << Lire(Racine() / "archive.txt");
  ASSERT_EQ(Administrer({"restaurer-base", Zip.string(), Autre.string()}, "restauration.txt"), 0)
      << Lire(Racine() / "restauration.txt");
  {
    // The block ends this environment before the commands run, leaving them the copy as it stands
    // on disk.
    test::TEnvironnementBasesServeur Environnement;
    TVltNetBaseServeur* Copie = Environnement.Servie();
    ASSERT_NE(Copie, nullptr);
    TRef<IErreur> Erreur;
    Copie->Ouvrir(Utf8VersString(Autre.string()), {GOF_LectureEcriture}, Erreur);
    ASSERT_FALSE(Erreur && Erreur->EstErreur());
    TBaseXiVlt& Xi = *Copie->GetBaseXiVlt();
    const Cardinal Eleve = test::TableEleves(Xi)->ListeNumerosParIdent().front();
    const Cardinal Premiere = Cardinal(Xi.Requetes<TRequetesPlaces>()->PremierePlaceDeDate(EncodeDate(2026, 9, 15)));
    TypeAbsenceEleve A;
    // Fills every field with its initial value first, so only those that matter to the test are
    // set below.
    Xi.Table<TXiAbsenceEleve>()->InitialiserContenu(A);
    A.Ident = 9001;
    A.NumeroEleve = Eleve;
    A.PlaceDebut = Premiere;
    A.PlaceFin = Premiere + 3;
    ASSERT_NE(Xi.Table<TXiAbsenceEleve>()->CreerArticleSansControle(A), 0u);
    TypeRetard R;
    Xi.Table<TXiRetard>()->InitialiserContenu(R);
    R.Ident = 9002;
    R.NumeroEleve = Eleve;
    // Offset 5 and duration 10 must be found again by Retards in the original base, as the pair
    // {5, 10}.
    R.Place = Premiere + 5;
    R.Duree = 10;
    ASSERT_NE(Xi.Table<TXiRetard>()->CreerArticleSansControle(R), 0u);
    // The records exist only in memory until this call writes them; the command reads the file.
    test::TEnvironnementBasesServeur::EcrireEtDecharger(Copie);
  }
  // Both snapshots come after the copy is saved, so its added records are part of the reference.
  const std::string Base = Lire(FBase), AutreAvant = Lire(Autre);
  const std::vector<std::string> Commande{"importer-absences-base", FBase.string(), Autre.string()};

  const fs::path Point = Racine() / "point-absences";
  FEnvironnementEnPlus = {"QV_POINT_ARRET_IMPORT=absences-base:" + Point.string()};
  const pid_t Pid = LancerProgramme((fs::path(FProgramme).parent_path() / "quorvale-admin").string(), Commande, "arret.txt");
  ASSERT_GT(Pid, 0);
  for (int I = 0; I < 6000 && !fs::exists(Point); ++I) ::usleep(20'000);
  ASSERT_TRUE(fs::exists(Point)) << Lire(Racine() / "arret.txt");
  ::kill(Pid, SIGINT);
  EXPECT_EQ(Attendre(Pid), 1);
  // Without this the next run of the same command would stop at the latch too.
  FEnvironnementEnPlus.clear();
  EXPECT_NE(Lire(Racine() / "arret.txt").find("Import interrompu : la base n'a pas été modifiée."), std::string::npos)
      << Lire(Racine() / "arret.txt");
  EXPECT_EQ(Lire(FBase), Base);

  // The same command, no longer interrupted, must now succeed on the untouched base.
  ASSERT_EQ(Administrer(Commande, "absences.txt"), 0) << Lire(Racine() / "absences.txt");
  const std::string Sortie = Lire(Racine() / "absences.txt");
  for (const char* Ligne : {"L'import est terminé", "  1 absence a été récupérée dans la base.", "  1 retard importé",
                            "  Aucune dispense importée", "Base " })
    EXPECT_NE(Sortie.find(Ligne), std::string::npos) << Ligne << "\n" << Sortie;
  // Exactly one lateness: the interrupted attempt left none behind.
  EXPECT_EQ(Retards(), (std::vector<std::pair<Integer, Cardinal>>{{5, 10}}));
  EXPECT_EQ(Lire(Autre), AutreAvant);

  // A new reference is needed, as the import has just changed the base.
  const std::string Ecrite = Lire(FBase);
  // The command line is well formed, so naming the base as its own source gives 1 rather than 2.
  EXPECT_EQ(Administrer({"importer-absences-base", FBase.string(), FBase.string()}, "refus.txt"), 1);
  EXPECT_NE(Lire(Racine() / "refus.txt").find("aucune absence n'a été importée"), std::string::npos)
      << Lire(Racine() / "refus.txt");
  EXPECT_EQ(Lire(FBase), Ecrite);
  EXPECT_EQ(Administrer({"importer-absences-base", FBase.string()}, "refus.txt"), 2);
  EXPECT_EQ(Administrer({"importer-absences-base", FBase.string(), Autre.string(), "--autre"}, "refus.txt"), 2);
}

TEST_F(MouvementsParLaCommande, LignesDeCommandeRefusees) {
  const std::string B = FBase.string(), D = FDossier.string(), Avant = Lire(FBase);
  // Code 2 covers a missing or unknown argument or system; code 1 covers a valid line whose folder
  // or movement file is absent. No test file is written first, so the folder D exists but is
  // empty.
  const struct {
    std::vector<std::string> Parametres;
    int Code;
  } Refus[] = {
      {{"importer-mouvements", B, D}, 2},
      {{"importer-mouvements", B, D, "--systeme", "ARC"}, 2},
      {{"importer-mouvements", B, "--systeme", "COBA"}, 2},
      {{"importer-mouvements", B, D, "--systeme", "COBA", "--autre"}, 2},
      {{"importer-mouvements", B, (Racine() / "absent").string(), "--systeme", "COBA"}, 1},
      {{"importer-mouvements", B, D, "--systeme", "GEDEP"}, 1},  // no GEDEP_MVT.DBF
  };
  for (const auto& R : Refus) {
    // Names the failing row by its last argument.
    SCOPED_TRACE(R.Parametres.back());
    EXPECT_EQ(Administrer(R.Parametres, "refus.txt"), R.Code) << Lire(Racine() / "refus.txt");
    EXPECT_EQ(Lire(FBase), Avant);
  }
  // Read after the loop, so the message looked for is that of the last row, GEDEP. A row added to
  // the table belongs before it.
  EXPECT_NE(Lire(Racine() / "refus.txt").find("L'import des absences et retards a échoué."), std::string::npos)
      << Lire(Racine() / "refus.txt");
}

}  // namespace
}  // namespace qv
