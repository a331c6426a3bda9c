// The tests and marks of a school against SQLite on one file (WAL, synchronous=FULL), in one run:
//   1,000 students, 40 classes, 20 groups; 3,020 teaching services: 13 subject services per
//   class with 4 sub-services each, 7 services per group with their parts in two classes, each
//   part attached to its class's service of the same subject; 20,000 tests on the services that
//   name a class, each with its test-service relation; 20 marks per test (400,000).
//   (a) for every service, its tests through the walk with sub-services and attached services
//       (a group's service through its parts);
//   (b) for every student, his marks of the tests dated between two days.
// SQLite gets the same rows in the same order, with the engine's indexes on the same fields; the
// walk is a recursive query over the services' parent and attachment columns (the edges the
// engine's walk follows in this school), each step through the index the engine uses (named with
// INDEXED BY and CROSS JOIN, so that the planner builds no index of its own per query). Both sides are filled
// outside the timing, the engine's pending index entries merged first. Every answer is counted
// and summed on both sides and compared. Times are the thread's processor time; prints both
// times and the ratios (tables / SQLite).
#include <filesystem>
#include <random>
#include <set>

#include "bench/AideBanc.h"
#include "bench/AideBancEcole.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/core/TableDor_Groupe.h"

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

constexpr int KElevesNotes = 1000, KClassesBanc = 40, KGroupesNotes = 20, KMatieresClasse = 13, KSousServices = 4,
              KMatieresGroupe = 7, KDevoirs = 20000, KNotesParDevoir = 20;
constexpr TDateTime KPremierJour = 45170, KDernierJour = 45470, KDebut = 45250, KFin = 45350;

struct TService {
  TypeGenreService Genre;
  Cardinal Matiere, Classe, Groupe, Pere, Rattachement;  // Pere, Rattachement: service numbers
};
struct TDevoir {
  Cardinal Service;
  TDateTime Date;
};
struct TNote {
  Cardinal Devoir, Eleve;
  TypeNote Note;
};
struct TDonnees {
  std::vector<TService> Services;  // number I + 1
  std::vector<TDevoir> Devoirs;
  std::vector<TNote> Notes;
};

TDonnees Donnees() {
  TDonnees D;
  std::mt19937 Alea(17);
  auto Ajouter = [&D](TService S) {
    D.Services.push_back(S);
    return static_cast<Cardinal>(D.Services.size());
  };
  std::vector<std::vector<Cardinal>> DeClasse(KClassesBanc + 1);
  for (Cardinal K = 1; K <= KClassesBanc; ++K)
    for (Cardinal M = 1; M <= KMatieresClasse; ++M) {
      const Cardinal S = Ajouter({GS_Matiere, M, K, 0, 0, 0});
      D.Services[S - 1].Pere = S;
      DeClasse[K].push_back(S);
      for (Cardinal I = 0; I < KSousServices; ++I) Ajouter({GS_SousMatiere, 100 + M * 10 + I, K, 0, S, 0});
    }
  for (Cardinal G = 1; G <= KGroupesNotes; ++G)
    for (Cardinal M = 1; M <= KMatieresGroupe; ++M) {
      const Cardinal S = Ajouter({GS_Matiere, M, 0, G, 0, 0});
      D.Services[S - 1].Pere = S;
      for (Cardinal K : {1 + (G * 2) % KClassesBanc, 1 + (G * 2 + 1) % KClassesBanc})
        Ajouter({GS_Matiere, M, K, G, S, DeClasse[K][M - 1]});
    }
  std::vector<Cardinal> AvecClasse;
  for (Cardinal S = 1; S <= D.Services.size(); ++S)
    if (D.Services[S - 1].Classe != 0) AvecClasse.push_back(S);
  for (int I = 0; I < KDevoirs; ++I)
    D.Devoirs.push_back({AvecClasse[Alea() % AvecClasse.size()],
                         KPremierJour + static_cast<TDateTime>(Alea() % static_cast<unsigned>(KDernierJour - KPremierJour))});
  for (Cardinal T = 1; T <= KDevoirs; ++T) {
    std::set<Cardinal> Eleves;
    while (Eleves.size() < KNotesParDevoir) Eleves.insert(1 + Alea() % KElevesNotes);
    for (Cardinal E : Eleves) D.Notes.push_back({T, E, static_cast<TypeNote>(Alea() % 0x1400)});
  }
  return D;
}

struct TResultat {
  double Parcours = 0, NotesDEleves = 0;
  long long Nombres[2] = {}, Sommes[2] = {};
};

bool operator==(const TResultat& A, const TResultat& B) {
  return std::equal(A.Nombres, A.Nombres + 2, B.Nombres) && std::equal(A.Sommes, A.Sommes + 2, B.Sommes);
}

// ---- The school base's tables.

TResultat MesurerTables(const TDonnees& AD) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  for (Cardinal K = 1; K <= KClassesBanc; ++K)
    Ajouter(*Base->Table<TXiClasse>(), K, [&](TypeClasse& L) { L.Nom = u"C" + IntToStr(K); });
  for (Cardinal G = 1; G <= KGroupesNotes; ++G)
    Ajouter(*Base->Table<TXiGroupe>(), G, [&](TypeGroupe& L) { L.NomKRT = L.NomVELTRAC = u"G" + IntToStr(G); });
  for (Cardinal E = 1; E <= KElevesNotes; ++E)
    Ajouter(*Base->Table<TXiEleve>(), E, [&](TypeEleve& L) { L.Nom = u"E" + IntToStr(E); });
  auto& Services = *Base->Table<TXiService>();
  for (Cardinal S = 1; S <= AD.Services.size(); ++S)
    Ajouter(Services, S, [&](TypeService& L) {
      const TService& X = AD.Services[S - 1];
      L.GenreService = X.Genre, L.NumeroMatiere = X.Matiere, L.NumeroClasse = X.Classe, L.NumeroGroupe = X.Groupe;
      L.IdentServicePere = X.Pere, L.IdentServiceRattachement = X.Rattachement;
    });
  auto& Devoirs = *Base->Table<TXiDevoir>();
  auto& Liens = *Base->Table<TXiRelationDevoirService>();
  for (Cardinal T = 1; T <= AD.Devoirs.size(); ++T) {
    Ajouter(Devoirs, T, [&](TypeDevoir& L) {
      L.NumeroService = AD.Devoirs[T - 1].Service, L.DateDevoir = AD.Devoirs[T - 1].Date;
      L.IdentifiantGUID.D1 = T;
    });
    Ajouter(Liens, T, [&](TypeRelationDevoirService& L) { L.NumeroDevoir = T, L.NumeroService = AD.Devoirs[T - 1].Service; });
  }
  auto& Notes = *Base->Table<TXiNoteDEleve>();
  for (Cardinal N = 1; N <= AD.Notes.size(); ++N)
    Ajouter(Notes, N, [&](TypeNoteDEleve& L) {
      L.NumeroDevoir = AD.Notes[N - 1].Devoir, L.NumeroEleve = AD.Notes[N - 1].Eleve, L.Note = AD.Notes[N - 1].Note;
    });
  CompleterIndex(*Base);

  TResultat R;
  const TRequetesDevoir& Requetes = *Base->Requetes<TRequetesDevoir>();
  double Debut = TempsProcesseur();
  for (Cardinal S = 1; S <= AD.Services.size(); ++S)
    for (Cardinal T : Requetes.GetListeDevoirsDeService(S, {AvecSousServices, AvecServicesRattaches}))
      ++R.Nombres[0], R.Sommes[0] += T;
  R.Parcours = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (Cardinal E = 1; E <= KElevesNotes; ++E)
    for (Cardinal N : Notes.NumerosNotesDEleve(E)) {
      const TypeNoteDEleve& Note = Notes.GetArticle(N, gaNil)->FContenu;
      const TDateTime Date = Devoirs.GetArticle(Note.NumeroDevoir, gaNil)->FContenu.DateDevoir;
      if (Date >= KDebut && Date <= KFin) ++R.Nombres[1], R.Sommes[1] += Note.Note;
    }
  R.NotesDEleves = TempsProcesseur() - Debut;
  return R;
}

// ---- SQLite.

TResultat MesurerSqlite(const TDonnees& AD, const fs::path& AFichier) {
  sqlite3* Db = nullptr;
  if (sqlite3_open(AFichier.string().c_str(), &Db) != SQLITE_OK) Echec("SQLite : ouverture impossible");
  Executer(Db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  Executer(Db,
           "CREATE TABLE services(id INTEGER PRIMARY KEY, genre INT, matiere INT, classe INT, groupe INT, pere INT,"
           " rattachement INT);"
           "CREATE INDEX services_pere ON services(pere, genre);"
           "CREATE INDEX services_rattachement ON services(rattachement, genre);"
           "CREATE INDEX services_cle ON services(genre, matiere, classe, groupe);"
           "CREATE TABLE devoirs(id INTEGER PRIMARY KEY, service INT, date REAL);"
           "CREATE INDEX devoirs_service ON devoirs(service, date);"
           "CREATE INDEX devoirs_date ON devoirs(date);"
           "CREATE TABLE liens(id INTEGER PRIMARY KEY, devoir INT, service INT);"
           "CREATE UNIQUE INDEX liens_devoir ON liens(devoir, service);"
           "CREATE INDEX liens_service ON liens(service, devoir);"
           "CREATE TABLE notes(id INTEGER PRIMARY KEY, note INT, eleve INT, devoir INT);"
           "CREATE UNIQUE INDEX notes_devoir ON notes(devoir, eleve);"
           "CREATE INDEX notes_eleve ON notes(eleve, devoir);");
  Executer(Db, "BEGIN");
  sqlite3_stmt* Ins = Preparer(Db, "INSERT INTO services VALUES(?,?,?,?,?,?,?)");
  for (Cardinal S = 1; S <= AD.Services.size(); ++S) {
    const TService& X = AD.Services[S - 1];
    const long long V[] = {S, X.Genre, X.Matiere, X.Classe, X.Groupe, X.Pere, X.Rattachement};
    for (int I = 0; I < 7; ++I) sqlite3_bind_int64(Ins, I + 1, V[I]);
    if (sqlite3_step(Ins) != SQLITE_DONE) Echec("SQLite : insertion");
    sqlite3_reset(Ins);
  }
  sqlite3_finalize(Ins);
  sqlite3_stmt* InsDevoir = Preparer(Db, "INSERT INTO devoirs VALUES(?,?,?)");
  sqlite3_stmt* InsLien = Preparer(Db, "INSERT INTO liens VALUES(?,?,?)");
  for (Cardinal T = 1; T <= AD.Devoirs.size(); ++T) {
    sqlite3_bind_int64(InsDevoir, 1, T);
    sqlite3_bind_int64(InsDevoir, 2, AD.Devoirs[T - 1].Service);
    sqlite3_bind_double(InsDevoir, 3, AD.Devoirs[T - 1].Date);
    sqlite3_bind_int64(InsLien, 1, T);
    sqlite3_bind_int64(InsLien, 2, T);
    sqlite3_bind_int64(InsLien, 3, AD.Devoirs[T - 1].Service);
    if (sqlite3_step(InsDevoir) != SQLITE_DONE || sqlite3_step(InsLien) != SQLITE_DONE) Echec("SQLite : insertion");
    sqlite3_reset(InsDevoir);
    sqlite3_reset(InsLien);
  }
  sqlite3_finalize(InsDevoir);
  sqlite3_finalize(InsLien);
  sqlite3_stmt* InsNote = Preparer(Db, "INSERT INTO notes VALUES(?,?,?,?)");
  for (Cardinal N = 1; N <= AD.Notes.size(); ++N) {
    sqlite3_bind_int64(InsNote, 1, N);
    sqlite3_bind_int64(InsNote, 2, AD.Notes[N - 1].Note);
    sqlite3_bind_int64(InsNote, 3, AD.Notes[N - 1].Eleve);
    sqlite3_bind_int64(InsNote, 4, AD.Notes[N - 1].Devoir);
    if (sqlite3_step(InsNote) != SQLITE_DONE) Echec("SQLite : insertion");
    sqlite3_reset(InsNote);
  }
  sqlite3_finalize(InsNote);
  Executer(Db, "COMMIT; ANALYZE;");

  // The walk: a subject service reaches its sub-services (their parent) and the parts attached
  // to it; a service without class its children of its kind (their parent). The tests of the
  // services reached that name a class.
  sqlite3_stmt* Parcours = Preparer(
      Db,
      "WITH RECURSIVE w(id, genre, classe) AS ("
      " SELECT id, genre, classe FROM services WHERE id = ?1"
      " UNION SELECT s.id, s.genre, s.classe FROM w JOIN services s INDEXED BY services_pere"
      "  ON s.pere = w.id AND s.genre = w.genre"
      "  WHERE w.classe = 0 AND s.id <> w.id"
      " UNION SELECT s.id, s.genre, s.classe FROM w JOIN services s INDEXED BY services_pere"
      "  ON s.pere = w.id AND s.genre = ?3"
      "  WHERE w.classe <> 0 AND w.genre = ?2"
      " UNION SELECT s.id, s.genre, s.classe FROM w JOIN services s INDEXED BY services_rattachement"
      "  ON s.rattachement = w.id AND s.genre = ?2"
      "  WHERE w.classe <> 0 AND w.genre = ?2)"
      " SELECT DISTINCT l.devoir FROM w CROSS JOIN liens l ON l.service = w.id WHERE w.classe <> 0 ORDER BY 1");
  sqlite3_stmt* NotesEleve = Preparer(
      Db,
      "SELECT n.note FROM notes n CROSS JOIN devoirs d ON d.id = n.devoir"
      " WHERE n.eleve = ?1 AND d.date BETWEEN ?2 AND ?3 ORDER BY n.devoir");
  TResultat R;
  Executer(Db, "BEGIN");
  double Debut = TempsProcesseur();
  for (Cardinal S = 1; S <= AD.Services.size(); ++S) {
    sqlite3_bind_int64(Parcours, 1, S);
    sqlite3_bind_int64(Parcours, 2, GS_Matiere);
    sqlite3_bind_int64(Parcours, 3, GS_SousMatiere);
    while (sqlite3_step(Parcours) == SQLITE_ROW) ++R.Nombres[0], R.Sommes[0] += sqlite3_column_int64(Parcours, 0);
    sqlite3_reset(Parcours);
  }
  R.Parcours = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (Cardinal E = 1; E <= KElevesNotes; ++E) {
    sqlite3_bind_int64(NotesEleve, 1, E);
    sqlite3_bind_double(NotesEleve, 2, KDebut);
    sqlite3_bind_double(NotesEleve, 3, KFin);
    while (sqlite3_step(NotesEleve) == SQLITE_ROW) ++R.Nombres[1], R.Sommes[1] += sqlite3_column_int64(NotesEleve, 0);
    sqlite3_reset(NotesEleve);
  }
  R.NotesDEleves = TempsProcesseur() - Debut;
  Executer(Db, "COMMIT");
  sqlite3_finalize(Parcours);
  sqlite3_finalize(NotesEleve);
  sqlite3_close(Db);
  return R;
}

}  // namespace

int main() {
  const TDonnees D = Donnees();
  const fs::path Racine = fs::temp_directory_path();
  std::string Modele = (Racine / "bench_devoirs_notes.XXXXXX").string();
  if (!mkdtemp(Modele.data())) Echec("dossier temporaire impossible sous " + Racine.string());
  const fs::path Dossier = Modele;
  const TResultat Xi = MesurerTables(D);
  const TResultat Sql = MesurerSqlite(D, Dossier / "devoirs.sqlite");
  std::error_code Ignore;
  fs::remove_all(Dossier, Ignore);
  if (!(Xi == Sql)) {
    std::fprintf(stderr, "answers differ: tables %lld/%lld tests, %lld/%lld marks; SQLite %lld/%lld, %lld/%lld\n",
                 Xi.Nombres[0], Xi.Sommes[0], Xi.Nombres[1], Xi.Sommes[1], Sql.Nombres[0], Sql.Sommes[0],
                 Sql.Nombres[1], Sql.Sommes[1]);
    return 1;
  }
  std::printf("%zu services, %zu tests, %zu marks, %d students\n", D.Services.size(), D.Devoirs.size(), D.Notes.size(),
              KElevesNotes);
  std::printf("%-58s %10s %10s %8s\n", "", "tables (s)", "SQLite (s)", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) {
    std::printf("%-58s %10.4f %10.4f %8.3f\n", ANom, A, B, A / B);
  };
  Ligne("(a) every service's tests, with sub- and attached services", Xi.Parcours, Sql.Parcours);
  Ligne("(b) every student's marks between two days", Xi.NotesDEleves, Sql.NotesDEleves);
  std::printf("    %lld tests reached, %lld marks found\n", Xi.Nombres[0], Xi.Nombres[1]);
  return 0;
}
