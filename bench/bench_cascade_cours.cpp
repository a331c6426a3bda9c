// The deletion of courses with what hangs on them, against SQLite on one file, in one run: 25,000
// courses in a served school base, each with two tags (weeks 5 and 6), an availability, a
// cancellation (weeks 5 to 8), a homework entry and a substitution (a course kept as its
// substitute); 2,000 of them (one in twelve from the first) deleted one by one through the direct course access
// (IServiceCours_DirectBasNiveau.DoSupprimerCours), whose cascade deletes them through their
// services. SQLite gets the same rows with an index on the course of each table (the tags by
// course and week, the availabilities by kind and article, the substitutions by normal and by
// substitute course) and deletes the same rows by prepared statements. Both run in one
// transaction, committed and forced to disk: the served base appends its commit to its file,
// SQLite keeps one file in WAL mode with synchronous=FULL, so that both commits are durable when
// the timing ends. The rows are made outside the timing. The rows left in each table are
// counted and compared. Times are the thread's processor time. Prints both times and the ratio
// (services / SQLite).
#include <array>
#include <cinttypes>

#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "bench/ZoneComptee.h"
#include "school/services/teaching/I_ServiceCoursDirect.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_Disponibilite.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "tables/I_TransactionBase.h"

using namespace qv;
using namespace qv::banc;

namespace {

constexpr int KPas = 12;
// The small mode takes a tenth of the courses and deletions.
int KCours = 25000, KSupprimes = 2000;

// The substitute of course C: the seventh of its twelve (of the twelve before for a last, shorter
// one), never deleted.
int Substitut(int C) { return C / KPas * KPas + 6 < KCours ? C / KPas * KPas + 6 : C / KPas * KPas - 6; }

TypeDomaine Semaines(Integer A, Integer B) {
  TypeDomaine D;
  D.InclureIntervalle(A, B);
  return D;
}

// The rows left: courses, tags, availabilities, cancellations, homework entries, substitutions.
using TRestes = std::array<long long, 6>;

struct TMesureCascade {
  double Temps = 0;
  TRestes Restes{};
  uint64_t SommeCours = 0;
};

TMesureCascade MesurerServices(TEcoleServieBanc& AEcole) {
  TBaseXiVlt& Base = AEcole.Base();
  auto& Cours = *Base.Table<TXiCours>();
  auto& Etiquettes = *Base.Table<TXiRelationCoursEtiquette>();
  auto& Disponibilites = *Base.Table<TXiDisponibilite>();
  auto& Annulations = *Base.Table<TXiAnnulationCours>();
  auto& Cahiers = *Base.Table<TXiCahierDeTexte>();
  auto& Substituts = *Base.Table<TXiRelationCoursSubstitut>();
  std::vector<Cardinal> NumerosCours;
  {
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    const Cardinal Etiquette = Creer(*Base.Table<TXiEtiquetteCours>(), [](TypeEtiquetteCours& E) { E.Code = u"R"; });
    for (int C = 0; C < KCours; ++C)
      NumerosCours.push_back(Creer(Cours, [&](TypeCours& L) { L.DomaineCours = Semaines(1, 30); }));
    for (int C = 0; C < KCours; ++C) {
      const Cardinal N = NumerosCours[C];
      for (const Cardinal S : {5u, 6u})
        Creer(Etiquettes, [&](TypeRelationCoursEtiquette& L) {
          L.NumeroCours = N;
          L.NumeroEtiquetteCours = Etiquette;
          L.Semaine = S;
        });
      Creer(Disponibilites, [&](TypeDisponibilite& L) {
        L.GenreArticle = GA_Cours;
        L.NumeroArticle = N;
        L.DomaineDisponibilite = Semaines(1, 30);
      });
      Creer(Annulations, [&](TypeAnnulationCours& L) {
        L.NumeroCours = N;
        L.GenreCauseAnnulation = cacManuelle;
        L.DomaineAnnulation = Semaines(5, 8);
      });
      Creer(Cahiers, [&](TypeCahierDeTexte& L) {
        L.NumeroCours = N;
        L.Domaine = Semaines(3, 3);
      });
      Creer(Substituts, [&](TypeRelationCoursSubstitut& L) {
        L.NumeroCoursNormal = N;
        L.NumeroCoursSubstitut = NumerosCours[Substitut(C)];
        L.Domaine = Semaines(5, 8);
      });
    }
    T->Valider();
  }
  const TRef<IServiceCours_DirectBasNiveau> Service = GetServiceCours_DirectBasNiveau(&AEcole.Liste());
  TMesureCascade R;
  const double Debut = TempsProcesseur();
  {
    const TZoneComptee Zone("services");
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    for (int K = 0; K < KSupprimes; ++K) Service->DoSupprimerCours(NumerosCours[K * KPas], false);
    T->Valider();
  }
  R.Temps = TempsProcesseur() - Debut;
  R.Restes = {static_cast<long long>(Cours.NombreArticles()),          static_cast<long long>(Etiquettes.NombreArticles()),
              static_cast<long long>(Disponibilites.NombreArticles()), static_cast<long long>(Annulations.NombreArticles()),
              static_cast<long long>(Cahiers.NombreArticles()),        static_cast<long long>(Substituts.NombreArticles())};
  for (int C = 0; C < KCours; ++C)
    if (Cours.ArticleExiste(NumerosCours[C])) R.SommeCours += static_cast<uint64_t>(C + 1);
  return R;
}

TMesureCascade MesurerSqlite(const std::filesystem::path& AFichier) {
  sqlite3* B = OuvrirSqliteDurable(AFichier);
  Executer(B, "CREATE TABLE cours(id INTEGER PRIMARY KEY, domaine INTEGER NOT NULL)");
  Executer(B, "CREATE TABLE etiquette(id INTEGER PRIMARY KEY, cours INTEGER NOT NULL, etiquette INTEGER NOT NULL, "
              "semaine INTEGER NOT NULL)");
  Executer(B, "CREATE UNIQUE INDEX etiquette_cours_semaine ON etiquette(cours, semaine)");
  Executer(B, "CREATE TABLE dispo(id INTEGER PRIMARY KEY, genre INTEGER NOT NULL, article INTEGER NOT NULL, "
              "domaine INTEGER NOT NULL)");
  Executer(B, "CREATE INDEX dispo_article ON dispo(genre, article)");
  Executer(B, "CREATE TABLE annulation(id INTEGER PRIMARY KEY, cours INTEGER NOT NULL, genre INTEGER NOT NULL, "
              "cause INTEGER NOT NULL, domaine INTEGER NOT NULL)");
  Executer(B, "CREATE UNIQUE INDEX annulation_cours ON annulation(cours, genre, cause)");
  Executer(B, "CREATE TABLE cahier(id INTEGER PRIMARY KEY, cours INTEGER NOT NULL, domaine INTEGER NOT NULL)");
  Executer(B, "CREATE INDEX cahier_cours_domaine ON cahier(cours, domaine)");
  Executer(B, "CREATE TABLE substitut(id INTEGER PRIMARY KEY, normal INTEGER NOT NULL, substitut INTEGER NOT NULL, "
              "domaine INTEGER NOT NULL)");
  Executer(B, "CREATE UNIQUE INDEX substitut_normal ON substitut(normal, substitut)");
  Executer(B, "CREATE INDEX substitut_substitut ON substitut(substitut, normal)");
  Executer(B, "BEGIN");
  sqlite3_stmt* IC = Preparer(B, "INSERT INTO cours(id, domaine) VALUES(?1, ?2)");
  sqlite3_stmt* IE = Preparer(B, "INSERT INTO etiquette(cours, etiquette, semaine) VALUES(?1, 1, ?2)");
  sqlite3_stmt* ID = Preparer(B, "INSERT INTO dispo(genre, article, domaine) VALUES(?1, ?2, ?3)");
  sqlite3_stmt* IA = Preparer(B, "INSERT INTO annulation(cours, genre, cause, domaine) VALUES(?1, ?2, 0, ?3)");
  sqlite3_stmt* IK = Preparer(B, "INSERT INTO cahier(cours, domaine) VALUES(?1, ?2)");
  sqlite3_stmt* IS = Preparer(B, "INSERT INTO substitut(normal, substitut, domaine) VALUES(?1, ?2, ?3)");
  for (int C = 0; C < KCours; ++C) {
    sqlite3_bind_int(IC, 1, C + 1);
    sqlite3_bind_int64(IC, 2, static_cast<sqlite3_int64>(Semaines(1, 30).ValeurMasquee()));
    Executer(B, IC);
  }
  for (int C = 0; C < KCours; ++C) {
    for (const int S : {5, 6}) {
      sqlite3_bind_int(IE, 1, C + 1);
      sqlite3_bind_int(IE, 2, S);
      Executer(B, IE);
    }
    sqlite3_bind_int(ID, 1, int(GA_Cours));
    sqlite3_bind_int(ID, 2, C + 1);
    sqlite3_bind_int64(ID, 3, static_cast<sqlite3_int64>(Semaines(1, 30).ValeurMasquee()));
    Executer(B, ID);
    sqlite3_bind_int(IA, 1, C + 1);
    sqlite3_bind_int(IA, 2, int(cacManuelle));
    sqlite3_bind_int64(IA, 3, static_cast<sqlite3_int64>(Semaines(5, 8).ValeurMasquee()));
    Executer(B, IA);
    sqlite3_bind_int(IK, 1, C + 1);
    sqlite3_bind_int64(IK, 2, static_cast<sqlite3_int64>(Semaines(3, 3).ValeurMasquee()));
    Executer(B, IK);
    sqlite3_bind_int(IS, 1, C + 1);
    sqlite3_bind_int(IS, 2, Substitut(C) + 1);
    sqlite3_bind_int64(IS, 3, static_cast<sqlite3_int64>(Semaines(5, 8).ValeurMasquee()));
    Executer(B, IS);
  }
  Executer(B, "COMMIT");
  for (sqlite3_stmt* S : {IC, IE, ID, IA, IK, IS}) sqlite3_finalize(S);

  std::vector<sqlite3_stmt*> Suppressions = {
      Preparer(B, "DELETE FROM etiquette WHERE cours = ?1"),
      Preparer(B, ("DELETE FROM dispo WHERE genre = " + std::to_string(int(GA_Cours)) + " AND article = ?1").c_str()),
      Preparer(B, "DELETE FROM annulation WHERE cours = ?1"),
      Preparer(B, "DELETE FROM cahier WHERE cours = ?1"),
      Preparer(B, "DELETE FROM substitut WHERE normal = ?1"),
      Preparer(B, "DELETE FROM cours WHERE id = ?1"),
  };
  TMesureCascade R;
  const double Debut = TempsProcesseur();
  {
    const TZoneComptee Zone("sqlite");
    Executer(B, "BEGIN");
    for (int K = 0; K < KSupprimes; ++K)
      for (sqlite3_stmt* S : Suppressions) {
        sqlite3_bind_int(S, 1, K * KPas + 1);
        Executer(B, S);
      }
    Executer(B, "COMMIT");
  }
  R.Temps = TempsProcesseur() - Debut;
  for (sqlite3_stmt* S : Suppressions) sqlite3_finalize(S);
  const char* Tables[] = {"cours", "etiquette", "dispo", "annulation", "cahier", "substitut"};
  for (size_t T = 0; T < R.Restes.size(); ++T) {
    sqlite3_stmt* Compte = Preparer(B, (std::string("SELECT count(*) FROM ") + Tables[T]).c_str());
    if (sqlite3_step(Compte) == SQLITE_ROW) R.Restes[T] = sqlite3_column_int64(Compte, 0);
    sqlite3_finalize(Compte);
  }
  sqlite3_stmt* Somme = Preparer(B, "SELECT coalesce(sum(id), 0) FROM cours");
  if (sqlite3_step(Somme) == SQLITE_ROW) R.SommeCours = static_cast<uint64_t>(sqlite3_column_int64(Somme, 0));
  sqlite3_finalize(Somme);
  sqlite3_close(B);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    KCours = 2500;
    KSupprimes = 200;
  }
  const std::filesystem::path Dossier = DemarrerBancEcoleServie("bench_cascade_cours");
  TMesureCascade Services;
  {
    TEcoleServieBanc Ecole(Dossier);
    Services = MesurerServices(Ecole);
  }
  const TMesureCascade Sqlite = MesurerSqlite(Dossier / "cascade.sqlite");
  std::filesystem::remove_all(Dossier);
  if (Services.Restes != Sqlite.Restes || Services.SommeCours != Sqlite.SommeCours)
    Echec("résultats différents : " + std::to_string(Services.Restes[0]) + " / " + std::to_string(Sqlite.Restes[0]));
  const long long Attendus = KCours - KSupprimes;
  if (Services.Restes[0] != Attendus || Services.Restes[1] != 2 * Attendus || Services.Restes[5] != Attendus)
    Echec("lignes restantes inattendues");
  std::printf("Suppression de %d cours sur %d, chacun avec deux étiquettes, une disponibilité, une annulation, "
              "une entrée de cahier de textes et une substitution\n",
              KSupprimes, KCours);
  std::printf("  services (cascade par cours)  : %.4f s\n", Services.Temps);
  std::printf("  SQLite (mêmes suppressions)   : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport services / SQLite     : %.2f\n", Services.Temps / Sqlite.Temps);
  return 0;
}
