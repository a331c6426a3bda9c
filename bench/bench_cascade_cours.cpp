// The deletion of courses with what hangs on them, against SQLite on one file, in one run: 25,000
// courses in a served school base, each with two tags (weeks 5 and 6), an availability, a
// cancellation (weeks 5 to 8), a homework entry and a substitution (a course kept as its
// substitute); 2,000 of them (one in twelve from the first) deleted one by one through the direct course access
// (IServiceCours_DirectBasNiveau.DoSupprimerCours), whose cascade deletes them through their
// services. SQLite gets the same rows, with the values the served base's rows hold in every
// indexed column, the same indexes as the served base's tables (the course table's nineteen, the
// tags' three, the cancellations' two, one each for the availabilities and homework entries, two
// for the substitutions; a descending column stays descending, a unique index unique) and, with
// foreign keys on, a reference to the course from every column the served base checks before a
// course goes (the tags, cancellations, homework entries, both courses of a substitution, a
// course's father; an availability names its article by kind and number, which SQLite cannot
// declare); it deletes the same rows by prepared statements. Both run in one transaction,
// committed and forced to disk: the served base appends its commit to its file, SQLite keeps one
// file in WAL mode with synchronous=FULL, so that both commits are durable when the timing ends.
// The rows are made outside the timing. The rows left in each table are counted and compared.
// Times are the thread's processor time. Prints both times and the ratio (services / SQLite),
// then SQLite's time and the ratio on two narrower schemas: the same indexes without the foreign
// keys, and the schema this comparison had before (one index on the course of each table, no
// course column but its weeks, no foreign key).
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
  int GenreDisponibilite = 0;  // the availabilities' kind as the served base made them
};

// The indexed columns of the course table, in the order of the SQLite table's columns after its
// number and weeks (NumeroCoursPere last, a reference to the course table).
constexpr const char* KColonnesCours[] = {
    "matiere", "place", "identkrt", "statut", "dansdomaine", "estextrait", "etat", "parente",
    "tri1",    "tri2",  "serviceevs", "raisonechec", "identifiant", "alternance", "calendrier",
    "libelle", "modalite", "ponderation", "site", "pere"};
constexpr size_t KNombreColonnesCours = std::size(KColonnesCours);
using TColonnesCours = std::array<long long, KNombreColonnesCours>;

// A course's indexed values as the served base holds them; its father is null when the course
// is its own (a simple or father course) or has none.
TColonnesCours ColonnesCours(const TypeCours& C, Cardinal ANumero) {
  const long long Pere = C.NumeroCoursPere == ANumero ? 0 : C.NumeroCoursPere;
  return {C.NumeroMatiere,          C.Place,           C.IdentKrT,         int(C.StatutCours),
          int(C.DansDomaine),       int(C.EstExtrait), int(C.Etat),        int(C.Parente),
          C.ValeurTri1,             C.ValeurTri2,      C.NumeroServiceEVS, int(C.RaisonEchec),
          C.IdentifiantCours,       C.NumeroAlternance, C.NumeroCalendrier, C.NumeroLibelle,
          C.NumeroModalite,         C.NumeroPonderation, C.NumeroSite,     Pere};
}

TMesureCascade MesurerServices(TEcoleServieBanc& AEcole, std::vector<TColonnesCours>& AColonnes) {
  TBaseXiVlt& Base = AEcole.Base();
  auto& Cours = *Base.Table<TXiCours>();
  auto& Etiquettes = *Base.Table<TXiRelationCoursEtiquette>();
  auto& Disponibilites = *Base.Table<TXiDisponibilite>();
  auto& Annulations = *Base.Table<TXiAnnulationCours>();
  auto& Cahiers = *Base.Table<TXiCahierDeTexte>();
  auto& Substituts = *Base.Table<TXiRelationCoursSubstitut>();
  std::vector<Cardinal> NumerosCours;
  Cardinal PremiereDisponibilite = 0;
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
      const Cardinal D = Creer(Disponibilites, [&](TypeDisponibilite& L) {
        L.GenreArticle = GA_Cours;
        L.NumeroArticle = N;
        L.DomaineDisponibilite = Semaines(1, 30);
      });
      if (C == 0) PremiereDisponibilite = D;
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
  for (const Cardinal N : NumerosCours) {
    TypeCours C;
    if (!Cours.LireArticle(N, C)) Echec("cours illisible");
    AColonnes.push_back(ColonnesCours(C, N));
  }
  TypeDisponibilite Disponibilite;
  if (!Disponibilites.LireArticle(PremiereDisponibilite, Disponibilite)) Echec("disponibilité illisible");
  const TRef<IServiceCours_DirectBasNiveau> Service = GetServiceCours_DirectBasNiveau(&AEcole.Liste());
  TMesureCascade R;
  R.GenreDisponibilite = int(Disponibilite.GenreDisponibilite);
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

// The course table's indexes as the served base keeps them, in its order.
constexpr const char* KIndexCours[] = {
    "matiere, place", "place, matiere", "identkrt", "matiere, place DESC", "statut, place",
    "statut, dansdomaine DESC, estextrait DESC, etat, parente",
    "statut, dansdomaine, estextrait, tri1, tri2, pere, parente", "serviceevs", "statut, parente, pere",
    "statut, parente, dansdomaine, estextrait, etat, raisonechec", "statut, tri1, tri2, pere, parente",
    "identifiant", "alternance", "calendrier", "pere", "libelle", "modalite", "ponderation", "site"};

// SQLite's schemas: the same columns, indexes and references as the served base's tables (the
// header); the same without the references; the narrow one, one index on the course of each table.
enum class TSchema { Memes, MemesSansReferences, Etroit };

TMesureCascade MesurerSqlite(const std::filesystem::path& AFichier, TSchema ASchema,
                             const std::vector<TColonnesCours>& AColonnes, int AGenreDisponibilite) {
  sqlite3* B = OuvrirSqliteDurable(AFichier);
  const bool Memes = ASchema != TSchema::Etroit;
  const bool References = ASchema == TSchema::Memes;
  const std::string RefCours = References ? " REFERENCES cours(id)" : "";
  if (References) ActiverClesEtrangeres(B);
  if (Memes) {
    std::string Table = "CREATE TABLE cours(id INTEGER PRIMARY KEY, domaine INTEGER NOT NULL";
    for (const char* Colonne : KColonnesCours) Table += std::string(", ") + Colonne + " INTEGER";
    Executer(B, (Table + RefCours + ")").c_str());  // the father, last
    CreerIndexNumerotes(B, "cours", KIndexCours);
  } else {
    Executer(B, "CREATE TABLE cours(id INTEGER PRIMARY KEY, domaine INTEGER NOT NULL)");
  }
  Executer(B, ("CREATE TABLE etiquette(id INTEGER PRIMARY KEY, cours INTEGER NOT NULL" + RefCours +
               ", etiquette INTEGER NOT NULL, semaine INTEGER NOT NULL)")
                  .c_str());
  Executer(B, "CREATE UNIQUE INDEX etiquette_cours_semaine ON etiquette(cours, semaine)");
  if (Memes) {
    Executer(B, "CREATE INDEX etiquette_cours ON etiquette(cours, etiquette, semaine)");
    Executer(B, "CREATE INDEX etiquette_etiquette ON etiquette(etiquette, cours, semaine)");
  }
  Executer(B, "CREATE TABLE dispo(id INTEGER PRIMARY KEY, genre INTEGER NOT NULL, article INTEGER NOT NULL, "
              "genredispo INTEGER NOT NULL, domaine INTEGER NOT NULL)");
  Executer(B, Memes ? "CREATE INDEX dispo_article ON dispo(genre, article, genredispo)"
                    : "CREATE INDEX dispo_article ON dispo(genre, article)");
  Executer(B, ("CREATE TABLE annulation(id INTEGER PRIMARY KEY, cours INTEGER NOT NULL" + RefCours +
               ", genre INTEGER NOT NULL, cause INTEGER NOT NULL, domaine INTEGER NOT NULL)")
                  .c_str());
  Executer(B, "CREATE UNIQUE INDEX annulation_cours ON annulation(cours, genre, cause)");
  if (Memes) Executer(B, "CREATE INDEX annulation_cause ON annulation(genre, cause)");
  Executer(B, ("CREATE TABLE cahier(id INTEGER PRIMARY KEY, cours INTEGER NOT NULL" + RefCours +
               ", domaine INTEGER NOT NULL)")
                  .c_str());
  Executer(B, "CREATE INDEX cahier_cours_domaine ON cahier(cours, domaine)");
  Executer(B, ("CREATE TABLE substitut(id INTEGER PRIMARY KEY, normal INTEGER NOT NULL" + RefCours +
               ", substitut INTEGER NOT NULL" + RefCours + ", domaine INTEGER NOT NULL)")
                  .c_str());
  Executer(B, "CREATE UNIQUE INDEX substitut_normal ON substitut(normal, substitut)");
  Executer(B, "CREATE INDEX substitut_substitut ON substitut(substitut, normal)");
  Executer(B, "BEGIN");
  std::string InsertionCours = "INSERT INTO cours(id, domaine";
  std::string Valeurs = "VALUES(?1, ?2";
  if (Memes)
    for (size_t K = 0; K < KNombreColonnesCours; ++K) {
      InsertionCours += std::string(", ") + KColonnesCours[K];
      Valeurs += ", ?" + std::to_string(K + 3);
    }
  sqlite3_stmt* IC = Preparer(B, (InsertionCours + ") " + Valeurs + ")").c_str());
  sqlite3_stmt* IE = Preparer(B, "INSERT INTO etiquette(cours, etiquette, semaine) VALUES(?1, 1, ?2)");
  sqlite3_stmt* ID = Preparer(B, "INSERT INTO dispo(genre, article, genredispo, domaine) VALUES(?1, ?2, ?4, ?3)");
  sqlite3_stmt* IA = Preparer(B, "INSERT INTO annulation(cours, genre, cause, domaine) VALUES(?1, ?2, 0, ?3)");
  sqlite3_stmt* IK = Preparer(B, "INSERT INTO cahier(cours, domaine) VALUES(?1, ?2)");
  sqlite3_stmt* IS = Preparer(B, "INSERT INTO substitut(normal, substitut, domaine) VALUES(?1, ?2, ?3)");
  for (int C = 0; C < KCours; ++C) {
    sqlite3_bind_int(IC, 1, C + 1);
    sqlite3_bind_int64(IC, 2, static_cast<sqlite3_int64>(Semaines(1, 30).ValeurMasquee()));
    if (Memes) {
      const TColonnesCours& V = AColonnes[C];
      for (size_t K = 0; K + 1 < KNombreColonnesCours; ++K) sqlite3_bind_int64(IC, int(K + 3), V[K]);
      // Every course of this base is simple: none has a father but itself.
      if (V.back() != 0) Echec("cours fils inattendu");
      sqlite3_bind_null(IC, int(KNombreColonnesCours + 2));
    }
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
    sqlite3_bind_int(ID, 4, AGenreDisponibilite);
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
  std::vector<TColonnesCours> Colonnes;
  {
    TEcoleServieBanc Ecole(Dossier);
    Services = MesurerServices(Ecole, Colonnes);
  }
  const int Genre = Services.GenreDisponibilite;
  const TMesureCascade Sqlite = MesurerSqlite(Dossier / "cascade.sqlite", TSchema::Memes, Colonnes, Genre);
  const TMesureCascade SansReferences =
      MesurerSqlite(Dossier / "cascade-index.sqlite", TSchema::MemesSansReferences, Colonnes, Genre);
  const TMesureCascade Etroit = MesurerSqlite(Dossier / "cascade-etroit.sqlite", TSchema::Etroit, Colonnes, Genre);
  std::filesystem::remove_all(Dossier);
  for (const TMesureCascade* S : {&Sqlite, &SansReferences, &Etroit})
    if (Services.Restes != S->Restes || Services.SommeCours != S->SommeCours)
      Echec("résultats différents : " + std::to_string(Services.Restes[0]) + " / " + std::to_string(S->Restes[0]));
  const long long Attendus = KCours - KSupprimes;
  if (Services.Restes[0] != Attendus || Services.Restes[1] != 2 * Attendus || Services.Restes[5] != Attendus)
    Echec("lignes restantes inattendues");
  std::printf("Suppression de %d cours sur %d, chacun avec deux étiquettes, une disponibilité, une annulation, "
              "une entrée de cahier de textes et une substitution\n",
              KSupprimes, KCours);
  std::printf("  services (cascade par cours)  : %.4f s\n", Services.Temps);
  std::printf("  SQLite (mêmes suppressions)   : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport services / SQLite     : %.2f\n", Services.Temps / Sqlite.Temps);
  std::printf("  SQLite, mêmes index sans clé étrangère : %.4f s, rapport %.2f\n", SansReferences.Temps,
              Services.Temps / SansReferences.Temps);
  std::printf("  SQLite, schéma étroit (un index par cours, sans clé étrangère) : %.4f s, rapport %.2f\n",
              Etroit.Temps, Services.Temps / Etroit.Temps);
  return 0;
}
