// A rotating backup of the served base beside a plain copy of its file and SQLite's online
// backup of the same rows, in one run, with the longest stall of the event loop while the
// backup runs.
//
// The served school base gets, in one commit, the school of bench/AideBancEcole.h: its 12
// subjects and 25,000 courses (each child linked to its father), its 150 teachers, 60 classes and
// 2,000 students with their class memberships over the year (through the services), then a service
// for each class and subject (720), 5 tests a service (3,600) with their test-service relations,
// a mark for each student of the class in each test (120,000) and 20 absences a student on
// distinct days (40,000); the base is then written whole, as the compaction writes it.
//   (1) The backup: the served base's task worker (TSauvegardeBase.Sauvegarder) notes the
//       committed image on the loop and copies it on its worker into "Ecole01.sauv" (a temporary
//       file forced to disk, renamed, the folder forced); the loop serves its messages meanwhile,
//       each of its turns timed: the longest turn, the call itself included, is the stall.
//   (2) cp + fsync: the base's file read and written into another file in 1 MiB pieces, then
//       forced to disk.
//   (3) SQLite: every table of the served base as a table of its own (its article number as the
//       row id, a column per leaf field: bench/AideBancTablesSqlite.h), every article a row, in
//       one file (WAL, synchronous=FULL, UTF-16 text), checkpointed; timed: its online backup
//       (sqlite3_backup_step of every page at once) into a new file with synchronous=FULL.
// The backup is checked byte-equal to the base's file; SQLite's copy is checked to hold the
// same number of rows. Prints the sizes, the three times, the ratios to the backup and the
// longest stall. In the small mode ("--petit"), the school of 200 students and 2,500 courses of
// bench/AideBancEcolePetite.h (120 services, 600 tests, 12,000 marks, 4,000 absences).

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "bench/AideBanc.h"
#include "bench/AideBancAnneeServie.h"
#include "bench/AideBancEcolePetite.h"
#include "bench/AideBancEcoleServie.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/systeme/QVPath.h"
#include "admin/served/SauvegardeArchivageBaseServie.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// The file copied in 1 MiB pieces into ACible, then forced to disk.
void CopierEtForcer(const fs::path& ASource, const fs::path& ACible) {
  const int Entree = ::open(ASource.c_str(), O_RDONLY | O_CLOEXEC);
  const int Sortie = ::open(ACible.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (Entree < 0 || Sortie < 0) banc::Echec("cp: open");
  std::vector<char> Tampon(size_t{1} << 20);
  for (ssize_t Lus; (Lus = ::read(Entree, Tampon.data(), Tampon.size())) > 0;)
    if (::write(Sortie, Tampon.data(), static_cast<size_t>(Lus)) != Lus) banc::Echec("cp: write");
  if (::fsync(Sortie) != 0) banc::Echec("cp: fsync");
  ::close(Entree);
  ::close(Sortie);
}

std::string Lire(const fs::path& AChemin) {
  std::ifstream F(AChemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(F), {});
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  banc::LireModePetit(argc, argv);
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_sauvegarde_base");
  banc::TEcoleServieBanc Serveur(Dossier);
  const banc::TEcole Ecole = banc::EcoleSelonMode();
  banc::RemplirEtEcrireAnnee(Serveur, Ecole);
  TNetBase* Net = Serveur.FEnv.FBase;
  const fs::path Fichier = detail::CheminSysteme(Net->GetNomFichier());

  // (1) The backup, the loop turning meanwhile.
  TParametresTachesAuto* Taches = ParametresTachesAutoBase(Net);
  if (!Taches) banc::Echec("no automatic-task parameters");
  TypeParametresSauvegarde S = Taches->GetParametresSauvegarde();
  S.SauvegardeActive = false;  // no timer: the backup is asked below
  S.FrequenceSauvegarde = 4;
  S.CompteurDerniereSauvegarde = 0;
  S.RepertoireSauvegarde = Utf8VersString((Dossier / "sauvegardes").string());
  Taches->SetParametresSauvegarde(S);
  DemarrerSauvegardeArchivageBaseServie(Net);
  TSauvegardeArchivageBaseServie* Servie = SauvegardeArchivageBaseServie();
  if (!Servie) banc::Echec("no backups for the served base");
  const std::string Attendu = Lire(Fichier);
  const auto Debut = banc::TChrono::now();
  TRef<IErreur> Erreur;
  Servie->Sauvegarde().Sauvegarder(Erreur);
  double Arret = banc::Secondes(Debut);
  if (Erreur) banc::Echec("the backup refused: " + StringVersUtf8(Erreur->GetMessage()));
  long Tours = 0;
  while (Servie->Travaux().EnCours()) {
    const auto Tour = banc::TChrono::now();
    Application().ProcessMessages();
    Arret = std::max(Arret, banc::Secondes(Tour));
    ++Tours;
  }
  const double Sauvegarde = banc::Secondes(Debut);
  if (Lire(Dossier / "sauvegardes" / "Ecole01.sauv") != Attendu) banc::Echec("the backup differs from the base's file");
  ArreterSauvegardeArchivageBaseServie();

  // (2) cp + fsync.
  const auto DebutCopie = banc::TChrono::now();
  CopierEtForcer(Fichier, Dossier / "copie.vlt");
  const double Copie = banc::Secondes(DebutCopie);

  // (3) SQLite's online backup of the same rows.
  const std::string Source = (Dossier / "ecole.sqlite").string();
  sqlite3* Q = banc::OuvrirSqliteTables(Source);
  int HorsTable = 0;
  const int64_t Lignes = banc::CopierDansSqlite(Serveur.Base(), Q, banc::TablesSqliteDeBase(Serveur.Base(), HorsTable));
  banc::Executer(Q, "PRAGMA wal_checkpoint(TRUNCATE)");
  sqlite3* Cible = nullptr;
  if (sqlite3_open((Dossier / "copie.sqlite").string().c_str(), &Cible) != SQLITE_OK) banc::Echec("SQLite: open copy");
  banc::Executer(Cible, "PRAGMA synchronous=FULL");
  const auto DebutSqlite = banc::TChrono::now();
  sqlite3_backup* B = sqlite3_backup_init(Cible, "main", Q, "main");
  if (!B || sqlite3_backup_step(B, -1) != SQLITE_DONE || sqlite3_backup_finish(B) != SQLITE_OK)
    banc::Echec(std::string("SQLite backup: ") + sqlite3_errmsg(Cible));
  const double Sqlite = banc::Secondes(DebutSqlite);
  if (banc::CompterLignes(Cible) != Lignes) banc::Echec("SQLite's copy does not hold every row");
  sqlite3_close(Cible);
  sqlite3_close(Q);

  std::printf("served base %ju bytes (%d students, %zu courses); SQLite %ju bytes, %lld rows (%d fields held as\n"
              "objects or dynamic arrays left out)\n",
              static_cast<uintmax_t>(fs::file_size(Fichier)), static_cast<int>(Ecole.Eleves.size()), Ecole.Cours.size(),
              static_cast<uintmax_t>(fs::file_size(Source)), static_cast<long long>(Lignes), HorsTable);
  std::printf("backup (noted on the loop, copied off it)  %8.4f s\n", Sauvegarde);
  std::printf("cp + fsync of the base's file              %8.4f s\n", Copie);
  std::printf("SQLite online backup of the same rows      %8.4f s\n", Sqlite);
  std::printf("ratio backup / cp + fsync                  %8.2f\n", Sauvegarde / Copie);
  std::printf("ratio backup / SQLite backup               %8.2f\n", Sauvegarde / Sqlite);
  std::printf("longest event-loop stall during the backup %8.4f s (%ld turns)\n", Arret, Tours);
  std::error_code E;
  fs::remove_all(Dossier, E);
  return 0;
}
