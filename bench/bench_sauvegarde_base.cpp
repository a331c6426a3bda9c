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
// longest stall.

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "bench/AideBanc.h"
#include "bench/AideBancCoursServis.h"
#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancTablesSqlite.h"
#include "core/base/ApplicationPlateforme.h"
#include "core/systeme/QVPath.h"
#include "program/SauvegardeArchivageBaseServie.h"
#include "school/services/core/I_ServiceClasse.h"
#include "school/services/core/I_ServiceRelationRessourceEleve.h"
#include "school/services/people/I_ServiceEleve.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/assessment/TableDor_AbsenceEleve.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_TachesAuto.h"
#include "services/ServiceDeListe.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
constexpr Cardinal KDevoirsParService = 5;
constexpr Cardinal KAbsencesParEleve = 20;
constexpr Cardinal KPlacesJour = 20;

// The school in the served base, in the open transaction: the subjects and courses, the classes
// and students with their class memberships through their services, then the services, tests,
// marks and absences through the tables' checked creations.
void RemplirEcoleServie(TBaseXiVlt& ABase, TListeProxiesServicesInvocables& AListe, const banc::TEcole& AEcole) {
  const std::vector<Cardinal> Matieres = banc::RemplirCoursServis(ABase, AEcole).Matieres;
  const TRef<IServiceClasse> ServiceClasses = GetServiceClasse(&AListe);
  const TRef<IServiceEleve> ServiceEleves = GetServiceEleve(&AListe);
  const TRef<IServiceRelationRessourceEleveDor> Membres = ServiceRecense<IServiceRelationRessourceEleveDor>(&AListe);
  const TRef<IServiceProfesseur> ServiceProfesseurs = GetServiceProfesseur(&AListe);
  if (!ServiceClasses || !ServiceEleves || !Membres || !ServiceProfesseurs)
    banc::Echec("services missing from the served base's list");
  std::vector<Cardinal> Professeurs;
  for (const auto& P : AEcole.Professeurs) {
    Cardinal N = 0;
    ServiceProfesseurs->Creer(P.Nom, P.Prenom, N);
    if (N == 0) banc::Echec("a teacher refused");
    Professeurs.push_back(N);
  }
  const TParametresAnnee& Annee = *ABase.Parametres<TParametresAnnee>();
  std::vector<Cardinal> Classes;
  for (const String& C : AEcole.Classes) {
    Cardinal N = 0;
    ServiceClasses->Creer(C, false, N);
    if (N == 0) banc::Echec("a class refused");
    Classes.push_back(N);
  }
  std::vector<Cardinal> Eleves;
  std::vector<std::vector<Cardinal>> ElevesDeClasse(Classes.size());
  for (size_t E = 0; E < AEcole.Eleves.size(); ++E) {
    Cardinal N = 0, Lien = 0;
    ServiceEleves->Creer(AEcole.Eleves[E].Nom, AEcole.Eleves[E].Prenom, AEcole.Eleves[E].Naissance, N);
    if (N == 0) banc::Echec("a student refused");
    Eleves.push_back(N);
    ElevesDeClasse[E % Classes.size()].push_back(N);
    Membres->CreerAvecDates(Classes[E % Classes.size()], TypeGenreRessource::Classe, N, Annee.GetPremiereDate(),
                            Annee.GetDerniereDate(), Lien);
  }
  auto& Services = *ABase.Table<TXiService>();
  auto& Devoirs = *ABase.Table<TXiDevoir>();
  auto& Liens = *ABase.Table<TXiRelationDevoirService>();
  auto& Notes = *ABase.Table<TXiNoteDEleve>();
  auto& Absences = *ABase.Table<TXiAbsenceEleve>();
  Cardinal Periode = 0;
  auto& Periodes = *ABase.Table<TXiPeriodeNotation>();
  for (const Cardinal P : Periodes.ListeNumeros())
    if (EstOriginePeriodeOfficielle(Periodes.Lire(P).OrigineCreation)) Periode = P;
  if (Periode == 0) banc::Echec("no official grading period");
  Cardinal Devoir = 0;
  for (size_t C = 0; C < Classes.size(); ++C)
    for (size_t M = 0; M < Matieres.size(); ++M) {
      const Cardinal S = banc::Creer(Services, [&](TypeService& L) {
        L.GenreService = GS_Matiere, L.NumeroMatiere = Matieres[M], L.NumeroClasse = Classes[C];
        L.NumeroProfesseur = Professeurs[(C * Matieres.size() + M) % Professeurs.size()];
      });
      TypeService L = Services.Lire(S);
      L.IdentServicePere = L.Ident;
      if (!Services.Modifier(S, L)) banc::Echec("a service's father refused");
      for (Cardinal T = 0; T < KDevoirsParService; ++T) {
        const Cardinal D = banc::Creer(Devoirs, [&](TypeDevoir& X) {
          X.NumeroService = S, X.DateDevoir = EncodeDate(2026, 9, 14) + 7 * T + static_cast<double>(M);
          X.IdentifiantGUID.D1 = ++Devoir;
        });
        banc::Creer(Liens, [&](TypeRelationDevoirService& X) {
          X.NumeroDevoir = D, X.NumeroService = S, X.NumeroPeriodeNotationPrincipale = Periode;
        });
        for (const Cardinal E : ElevesDeClasse[C])
          banc::Creer(Notes, [&](TypeNoteDEleve& X) {
            X.NumeroDevoir = D, X.NumeroEleve = E, X.Note = static_cast<TypeNote>((E * 7 + D) % 0x1400);
          });
      }
    }
  for (size_t E = 0; E < Eleves.size(); ++E)
    for (Cardinal A = 0; A < KAbsencesParEleve; ++A)
      banc::Creer(Absences, [&](TypeAbsenceEleve& X) {
        X.NumeroEleve = Eleves[E];
        X.PlaceDebut = static_cast<Cardinal>((1 + A) * 7 * KPlacesJour + (E % 5) * KPlacesJour + (E % 4));
        X.PlaceFin = X.PlaceDebut + 3;
      });
}

// Every table of the base in one SQLite file, every article a row (the fields a row cannot hold,
// objects and dynamic arrays, counted into AHorsTable); the number of rows.
int64_t CopierDansSqlite(TBaseXiVlt& ABase, sqlite3* ASqlite, int& AHorsTable) {
  int64_t Lignes = 0;
  banc::Executer(ASqlite, "BEGIN");
  for (Integer I = 0; I < ABase.NombreTables(); ++I) {
    TXiClientServeur_* Xi = ABase.GetTableParIndice(I);
    if (!Xi || Xi->NombreArticles() == 0 || !Xi->Descripteur().FInfoType) continue;
    std::set<String> HorsTable;
    for (const TInfoChamp* C : TInfosChamps::DuType(Xi->Descripteur().FInfoType).GetListeChamps()) {
      banc::TTableSqlite::TGenreColonne G;
      if (C->FTypeInfo && !banc::TTableSqlite::GenreSiColonne(*C, G)) HorsTable.insert(C->FNomChamp);
    }
    AHorsTable += static_cast<int>(HorsTable.size());
    const banc::TTableSqlite Table("t" + std::to_string(I), Xi->Descripteur().FInfoType, HorsTable);
    if (Table.NombreColonnes() == 0) continue;
    banc::Executer(ASqlite, Table.Creation().c_str());
    sqlite3_stmt* Insertion = banc::Preparer(ASqlite, Table.Insertion().c_str());
    for (const Cardinal N : Xi->ListeNumeros()) {
      Table.Lier(Insertion, N, Xi->ContenuArticle(Xi->GetArticle(N, gaException)));
      banc::Executer(ASqlite, Insertion);
      ++Lignes;
    }
    sqlite3_finalize(Insertion);
  }
  banc::Executer(ASqlite, "COMMIT");
  return Lignes;
}

int64_t CompterLignes(sqlite3* ASqlite) {
  int64_t Lignes = 0;
  sqlite3_stmt* Tables = banc::Preparer(ASqlite, "SELECT name FROM sqlite_master WHERE type='table'");
  std::vector<std::string> Noms;
  while (sqlite3_step(Tables) == SQLITE_ROW) Noms.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(Tables, 0)));
  sqlite3_finalize(Tables);
  for (const std::string& N : Noms) Lignes += banc::ValeurEntiere(ASqlite, ("SELECT COUNT(*) FROM " + N).c_str());
  return Lignes;
}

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

int main() {
  using namespace qv;
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_sauvegarde_base");
  banc::TEcoleServieBanc Serveur(Dossier);
  const banc::TEcole Ecole = banc::Ecole();
  {
    TBaseXiVlt& Base = Serveur.Base();
    TRef<ITransactionBase> Transaction = Base.DebuterTransaction(cModeTransactionNormal);
    banc::PreparerGrilleEtAnnee(Base, KPlacesJour);
    RemplirEcoleServie(Base, Serveur.Liste(), Ecole);
    Transaction->Valider();
  }
  banc::TEcoleServieBanc::TraiterMessages();
  Serveur.EcrireEntiere();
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
  const int64_t Lignes = CopierDansSqlite(Serveur.Base(), Q, HorsTable);
  banc::Executer(Q, "PRAGMA wal_checkpoint(TRUNCATE)");
  sqlite3* Cible = nullptr;
  if (sqlite3_open((Dossier / "copie.sqlite").string().c_str(), &Cible) != SQLITE_OK) banc::Echec("SQLite: open copy");
  banc::Executer(Cible, "PRAGMA synchronous=FULL");
  const auto DebutSqlite = banc::TChrono::now();
  sqlite3_backup* B = sqlite3_backup_init(Cible, "main", Q, "main");
  if (!B || sqlite3_backup_step(B, -1) != SQLITE_DONE || sqlite3_backup_finish(B) != SQLITE_OK)
    banc::Echec(std::string("SQLite backup: ") + sqlite3_errmsg(Cible));
  const double Sqlite = banc::Secondes(DebutSqlite);
  if (CompterLignes(Cible) != Lignes) banc::Echec("SQLite's copy does not hold every row");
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
