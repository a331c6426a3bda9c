// The tests and marks of a school against SQLite on one file (WAL, synchronous=FULL), in one run:
//   1,000 students, 40 classes, 20 groups; 3,020 teaching services: 13 subject services per
//   class with 4 sub-services each, 7 services per group with their parts in two classes, each
//   part attached to its class's service of the same subject; 20,000 tests on the services that
//   name a class, each with its test-service relation; 20 marks per test (400,000).
//   (a) for every service, its tests through the walk with sub-services and attached services
//       (a group's service through its parts);
//   (b) for every student, his marks of the tests dated between two days;
//   (c) the same school in a served base reopened: its file as the commands of its filling left
//       it, then written whole.
// (a) and (b): SQLite gets the same rows in the same order, with the engine's indexes on the same
// fields; the walk is a recursive query over the services' parent and attachment columns (the
// edges the engine's walk follows in this school), each step through the index the engine uses
// (named with INDEXED BY and CROSS JOIN, so that the planner builds no index of its own per query).
// Both sides are filled outside the timing, the engine's pending index entries merged first. Every
// answer is counted and summed on both sides and compared. Times are the thread's processor time.
// (c): the served school base 0 on disk (made on a file with the server's service list) gets, in
// one commit, the students, teacher, subjects, classes and groups through their services, then the
// sub-subjects, the services (each with 7 grading-period links: the whole year and the six
// official periods, 21,140 links), the tests (each with its test-service relation, its main
// period a trimester, every other one a semester as its second) and the marks through the tables'
// checked creations; it is closed. Timed: (1) a second server opens the file exclusively, the
// commands replayed; it then writes the base whole, as the server's compaction does, and is
// closed; (2) a third server opens the file: every table read from its own section. SQLite keeps
// one file (WAL, synchronous=FULL, UTF-16 text) with the same rows (the students' login records
// copied from the served base) and the indexes the engine keeps on them, filled in one
// transaction and closed; timed: the file opened and every row of every table read into memory.
// Untimed, after each reading: the counts and checksums of every table (students, services with
// their subjects, classes, groups, fathers and attachments, period links, tests, test links,
// marks) must equal what was given. Prints times, elapsed and the process's processor time, and
// the ratios (server / SQLite).
#include <array>
#include <bit>
#include <map>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>

#include "bench/AideBanc.h"
#include "bench/AideBancCoursServis.h"
#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancEleves.h"
#include "bench/ModePetit.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "store/TacheCompactage.h"
#include "school/tables/assessment/Requetes_Devoir.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Groupe.h"

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

// 200 students, 8 classes, 4 groups and 2,000 tests in the small mode (set by main).
Cardinal KElevesNotes = 1000, KClassesBanc = 40, KGroupesNotes = 20, KDevoirs = 20000;
// Four sub-services per subject service keep the sub-subject numbers built in Donnees (100 + M *
// 10 + I) from running into those of the next subject, which holds as long as KSousServices stays
// at 10 or below. KMatieresGroupe must not exceed KMatieresClasse, since a group's part is
// attached to the class's service of the same subject.
constexpr int KMatieresClasse = 13, KSousServices = 4, KMatieresGroupe = 7, KNotesParDevoir = 20;
// Dates are whole days. A test falls from day 45170 to day 45469, the last day being left out by
// the modulo, and the queries keep days 45250 to 45350 with both ends included, so 101 of the 300
// possible days.
constexpr TDateTime KPremierJour = 45170, KDernierJour = 45470, KDebut = 45250, KFin = 45350;

// One teaching service in the numbering of the data, independent of either store. Classe, Groupe
// and Rattachement are 0 for none. A subject service that heads its own tree has itself as father,
// so Pere is never 0 once Donnees has finished.
struct TService {
  TypeGenreService Genre;
  Cardinal Matiere, Classe, Groupe, Pere, Rattachement;  // Pere, Rattachement: service numbers
};
// A test's number is its place in TDonnees::Devoirs plus one, and Service is a service number
// counted the same way.
struct TDevoir {
  Cardinal Service;
  TDateTime Date;
};
// Devoir and Eleve are numbers from 1. The pair occurs once at most, which the unique SQLite
// indexes on (devoir, eleve) require.
struct TNote {
  Cardinal Devoir, Eleve;
  TypeNote Note;
};
// The single source that both stores are filled from and that the checks of (c) are computed from.
// Order matters: a row's position plus one is its number, and other rows refer to it by that
// number.
struct TDonnees {
  std::vector<TService> Services;  // number I + 1
  std::vector<TDevoir> Devoirs;
  std::vector<TNote> Notes;
};

// The same data comes out on every run: the seed is fixed, the output of mt19937 is set by the C++
// standard, and the draws are reduced with a plain modulo, not with a library distribution whose
// results could vary. Fathers and class services are added before the rows that name them, and
// RemplirServeur depends on that order.
TDonnees Donnees() {
  TDonnees D;
  std::mt19937 Alea(17);
  // Returns the number of the service just added, which is the new size of the vector because
  // numbers start at 1.
  auto Ajouter = [&D](TService S) {
    D.Services.push_back(S);
    return static_cast<Cardinal>(D.Services.size());
  };
  // DeClasse[K][M - 1] is the number of class K's service of subject M. Slot 0 stays unused so
  // that K can index directly.
  std::vector<std::vector<Cardinal>> DeClasse(KClassesBanc + 1);
  for (Cardinal K = 1; K <= KClassesBanc; ++K)
    for (Cardinal M = 1; M <= KMatieresClasse; ++M) {
      const Cardinal S = Ajouter({GS_Matiere, M, K, 0, 0, 0});
      // The father can only be set after the insertion, since the service is its own father and
      // its number is not known before.
      D.Services[S - 1].Pere = S;
      DeClasse[K].push_back(S);
      // Subject 1 gets the sub-subjects 110 to 113 and subject 13 gets 230 to 233. The numbers do
      // not depend on K, so all classes share the same sub-subjects. With four of them, class 1's
      // subject 1 takes services 1 to 5 and its subject 2 starts at service 6.
      for (Cardinal I = 0; I < KSousServices; ++I) Ajouter({GS_SousMatiere, 100 + M * 10 + I, K, 0, S, 0});
    }
  for (Cardinal G = 1; G <= KGroupesNotes; ++G)
    for (Cardinal M = 1; M <= KMatieresGroupe; ++M) {
      // The group's own service names no class. It never receives a test itself, and its tests are
      // found only through the two parts added below.
      const Cardinal S = Ajouter({GS_Matiere, M, 0, G, 0, 0});
      D.Services[S - 1].Pere = S;
      // An even and an odd remainder always give two different classes. With 40 classes, group 1
      // takes classes 3 and 4, and group 20 wraps round to classes 1 and 2. In both sizes the
      // groups number half the classes, so each class belongs to exactly one group.
      for (Cardinal K : {1 + (G * 2) % KClassesBanc, 1 + (G * 2 + 1) % KClassesBanc})
        Ajouter({GS_Matiere, M, K, G, S, DeClasse[K][M - 1]});
    }
  // At full size this keeps 2,880 of the 3,020 services: the 140 services that stand for a whole
  // group are left out.
  std::vector<Cardinal> AvecClasse;
  for (Cardinal S = 1; S <= D.Services.size(); ++S)
    if (D.Services[S - 1].Classe != 0) AvecClasse.push_back(S);
  // The braced list is evaluated from left to right, so the service is drawn before the date.
  // Turning this into a call with two arguments would leave the order of the draws open and could
  // change the data.
  for (Cardinal I = 0; I < KDevoirs; ++I)
    D.Devoirs.push_back({AvecClasse[Alea() % AvecClasse.size()],
                         KPremierJour + static_cast<TDateTime>(Alea() % static_cast<unsigned>(KDernierJour - KPremierJour))});
  // The set drops a student drawn twice, so the loop goes on until 20 different ones are found. It
  // ends because there are at least 200 students to draw from. The marks come out sorted by test,
  // then by student, with values from 0 to 5119. The students are drawn from the whole school,
  // whatever class the test belongs to.
  for (Cardinal T = 1; T <= KDevoirs; ++T) {
    std::set<Cardinal> Eleves;
    while (Eleves.size() < KNotesParDevoir) Eleves.insert(1 + Alea() % KElevesNotes);
    for (Cardinal E : Eleves) D.Notes.push_back({T, E, static_cast<TypeNote>(Alea() % 0x1400)});
  }
  return D;
}

// Slot 0 belongs to the walk (tests reached, sum of their numbers) and slot 1 to the marks (marks
// kept, sum of their values). The two doubles are the times of the same two measures, in seconds.
struct TReponses {
  double Parcours = 0, NotesDEleves = 0;
  long long Nombres[2] = {}, Sommes[2] = {};
};

// The times are left out on purpose: two results are equal when the four counts and sums agree.
// The order in which the answers came has no effect on a sum and is therefore not compared.
bool operator==(const TReponses& A, const TReponses& B) {
  return std::equal(A.Nombres, A.Nombres + 2, B.Nombres) && std::equal(A.Sommes, A.Sommes + 2, B.Sommes);
}

// ---- The school base's tables.

TReponses MesurerTables(const TDonnees& AD) {
  // Each row is added under a number chosen here, the same one that SQLite receives as its id. The
  // sums of test numbers compared in main have a meaning only because of this.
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
      // Gives each test an identifier of its own, taken from its number.
      L.IdentifiantGUID.D1 = T;
    });
    // The relation repeats the service of the test. The SQLite walk finds tests through its copy
    // of these relations and not through the service column of the tests, so the two must agree.
    Ajouter(Liens, T, [&](TypeRelationDevoirService& L) { L.NumeroDevoir = T, L.NumeroService = AD.Devoirs[T - 1].Service; });
  }
  auto& Notes = *Base->Table<TXiNoteDEleve>();
  for (Cardinal N = 1; N <= AD.Notes.size(); ++N)
    Ajouter(Notes, N, [&](TypeNoteDEleve& L) {
      L.NumeroDevoir = AD.Notes[N - 1].Devoir, L.NumeroEleve = AD.Notes[N - 1].Eleve, L.Note = AD.Notes[N - 1].Note;
    });
  // Must stay between the last insertion and the first reading of the clock, or the first walks
  // would bear the cost of the merging.
  CompleterIndex(*Base);

  TReponses R;
  const TRequetesDevoir& Requetes = *Base->Requetes<TRequetesDevoir>();
  double Debut = TempsProcesseur();
  // A test counts once for each service that reaches it, so the total exceeds the number of tests.
  // One on a class's subject service counts once. One on a sub-service counts twice, for itself
  // and for its father. One on a group's part counts three times: for the part, for the group's
  // service and for the class service the part is attached to.
  for (Cardinal S = 1; S <= AD.Services.size(); ++S)
    for (Cardinal T : Requetes.GetListeDevoirsDeService(S, {AvecSousServices, AvecServicesRattaches}))
      ++R.Nombres[0], R.Sommes[0] += T;
  R.Parcours = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (Cardinal E = 1; E <= KElevesNotes; ++E)
    for (Cardinal N : Notes.NumerosNotesDEleve(E)) {
      const TypeNoteDEleve& Note = Notes.GetArticle(N, gaNil)->FContenu;
      const TDateTime Date = Devoirs.GetArticle(Note.NumeroDevoir, gaNil)->FContenu.DateDevoir;
      // Both ends are included, as with the BETWEEN of the SQLite query. Changing one comparison
      // alone would make the two sides differ.
      if (Date >= KDebut && Date <= KFin) ++R.Nombres[1], R.Sommes[1] += Note.Note;
    }
  R.NotesDEleves = TempsProcesseur() - Debut;
  return R;
}

// ---- SQLite.

TReponses MesurerSqlite(const TDonnees& AD, const fs::path& AFichier) {
  sqlite3* Db = nullptr;
  if (sqlite3_open(AFichier.string().c_str(), &Db) != SQLITE_OK) Echec("SQLite : ouverture impossible");
  // These settings come before the first BEGIN, because SQLite cannot switch to WAL inside a
  // transaction.
  Executer(Db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  // An INTEGER PRIMARY KEY is the rowid itself, so finding a test by its id needs no further
  // index. In the indexes on pere and rattachement the genre comes second, which lets each step of
  // the walk, an equality on both columns, read one continuous range.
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
  // One transaction for the whole filling. With synchronous=FULL, a commit per row would wait for
  // the disk at each insertion.
  Executer(Db, "BEGIN");
  sqlite3_stmt* Ins = Preparer(Db, "INSERT INTO services VALUES(?,?,?,?,?,?,?)");
  for (Cardinal S = 1; S <= AD.Services.size(); ++S) {
    const TService& X = AD.Services[S - 1];
    // The values stand in the order of the table's columns, since the INSERT names none.
    // Parameters are numbered from 1, hence the I + 1 below.
    const long long V[] = {S, X.Genre, X.Matiere, X.Classe, X.Groupe, X.Pere, X.Rattachement};
    for (int I = 0; I < 7; ++I) sqlite3_bind_int64(Ins, I + 1, V[I]);
    if (sqlite3_step(Ins) != SQLITE_DONE) Echec("SQLite : insertion");
    // A statement that has been stepped must be reset before it takes new values. The old bindings
    // survive the reset, but every one of them is overwritten on the next turn.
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
    // The relation is inserted only if its test went in, as the || stops at the first failure.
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
  // ANALYZE runs after the rows are in and before the two queries are prepared, so the planner has
  // statistics on the real contents when it chooses their plans.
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
  // CROSS JOIN makes SQLite start from the student's marks, through the index on (eleve, devoir),
  // then look up each test by its id. That index already delivers the marks of one student in the
  // order of their tests, which is the order asked for.
  sqlite3_stmt* NotesEleve = Preparer(
      Db,
      "SELECT n.note FROM notes n CROSS JOIN devoirs d ON d.id = n.devoir"
      " WHERE n.eleve = ?1 AND d.date BETWEEN ?2 AND ?3 ORDER BY n.devoir");
  TReponses R;
  // Holds one read transaction over both loops. Without it each SELECT would open and end its own,
  // and that cost would be counted in the times.
  Executer(Db, "BEGIN");
  double Debut = TempsProcesseur();
  // At full size, service 2601 is group 1's service of subject 1. It has no class, so the walk
  // goes to its parts 2602 and 2603 and only their tests count. The condition s.id <> w.id keeps
  // it from finding itself, its own father. Service 131, subject 1 of class 3, reaches its
  // sub-services 132 to 135 and the attached part 2602. UNION drops services already found, so the
  // recursion ends.
  for (Cardinal S = 1; S <= AD.Services.size(); ++S) {
    sqlite3_bind_int64(Parcours, 1, S);
    sqlite3_bind_int64(Parcours, 2, GS_Matiere);
    sqlite3_bind_int64(Parcours, 3, GS_SousMatiere);
    while (sqlite3_step(Parcours) == SQLITE_ROW) ++R.Nombres[0], R.Sommes[0] += sqlite3_column_int64(Parcours, 0);
    sqlite3_reset(Parcours);
  }
  // The clock is read before anything else is done, so the time covers binding, stepping and
  // resetting but not the preparation of the statements.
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

// ---- (c) The served base reopened, beside SQLite reading the same rows back.

constexpr int KPeriodesService = 7;  // the whole year (period 0) and the six official periods

// The given rows' texts: a subject, a sub-subject, a class, a group, a student.
String LibelleMatiere(Cardinal M) { return u"M" + IntToStr(M); }
// The prefix differs from that of a subject, so a sub-subject's text can never equal a subject's
// text.
String LibelleSousMatiere(Cardinal M) { return u"SM" + IntToStr(M); }
// Number 0 gives an empty text. Both readers use the same empty text for a service without class
// or group, so the checksums agree.
String NomClasse(Cardinal K) { return K == 0 ? String() : u"C" + IntToStr(K); }
String NomGroupe(Cardinal G) { return G == 0 ? String() : u"G" + IntToStr(G); }
String NomEleve(Cardinal E) { return u"E" + IntToStr(E); }
// Each student has a date of his own, 40001 for the first, so exchanging two students' dates would
// change the checksum.
TDateTime NaissanceEleve(Cardinal E) { return 40000 + E; }
// A period by its key on both sides: 0 for none (the whole year), else its built-in origin (1 to
// 6: the trimesters, the semesters, the year). A test's main period and its second one.
Cardinal PeriodePrincipale(Cardinal T) { return 1 + T % 3; }
// Test 5 has main period 1 + 5 % 3 = 3 and second period 4 + 2 % 2 = 4. Test 6 has main period 1
// and no second. The main period stays within 1 to 3 and the second one is 0, 4 or 5, so a test
// never has the same period twice.
Cardinal PeriodeSecondaire(Cardinal T) { return T % 2 ? 4 + (T / 2) % 2 : 0; }

// What a side holds, in terms of the ranks given: each table's count and the sum of its rows' mixes.
struct TRelu {
  // Checksums are added modulo 2^64, so rows may be read in any order. A row read twice still
  // shows, in the count as well as in the sum.
  uint64_t Nombres[6] = {}, Empreintes[6] = {};  // students, services, period links, tests, test links, marks
  bool operator==(const TRelu&) const = default;
};
// These values index both arrays of TRelu and the names in Difference. A table added here has to
// be added in those places too.
enum { REleves, RServices, RLiensPeriodes, RDevoirs, RLiensDevoirs, RNotes };

// AttenduServi, LireServeur and ReluSqlite each call this for the same table with the same values
// in the same order. A column added to the check must be added to all three.
void Compter(TRelu& AR, int ATable, std::initializer_list<uint64_t> AValeurs) {
  ++AR.Nombres[ATable];
  AR.Empreintes[ATable] += banc::Melange(AValeurs);
}

// Passes the exact bit pattern of a date to the mix. A plain conversion to an integer would lose
// any fraction of a day.
uint64_t Bits(double A) { return std::bit_cast<uint64_t>(A); }

// A service's subject as its text: its subject's label, a sub-subject service's sub-subject's.
uint64_t MelangeMatiere(TypeGenreService AGenre, Cardinal AMatiere) {
  // Subjects are compared by their text because their numbers differ on each side: the data, the
  // served base and SQLite each number them in their own way.
  return banc::MelangeTexte(AGenre == GS_Matiere ? LibelleMatiere(AMatiere) : LibelleSousMatiere(AMatiere));
}

// Computed from the data alone, without reading either store, so both are held to the same
// reference. Ranks are the numbers of the data, counted from 1.
TRelu AttenduServi(const TDonnees& AD) {
  TRelu R;
  for (Cardinal E = 1; E <= KElevesNotes; ++E)
    Compter(R, REleves, {E, banc::MelangeTexte(NomEleve(E)), banc::MelangeTexte(u"Léa"), Bits(NaissanceEleve(E))});
  for (Cardinal S = 1; S <= AD.Services.size(); ++S) {
    const TService& X = AD.Services[S - 1];
    Compter(R, RServices,
            {S, static_cast<uint64_t>(X.Genre), MelangeMatiere(X.Genre, X.Matiere), banc::MelangeTexte(NomClasse(X.Classe)),
             banc::MelangeTexte(NomGroupe(X.Groupe)), X.Pere, X.Rattachement});
    for (Cardinal P = 0; P < KPeriodesService; ++P) Compter(R, RLiensPeriodes, {S, P});
  }
  for (Cardinal T = 1; T <= AD.Devoirs.size(); ++T) {
    Compter(R, RDevoirs, {T, AD.Devoirs[T - 1].Service, Bits(AD.Devoirs[T - 1].Date)});
    Compter(R, RLiensDevoirs, {T, AD.Devoirs[T - 1].Service, PeriodePrincipale(T), PeriodeSecondaire(T)});
  }
  for (const TNote& N : AD.Notes) Compter(R, RNotes, {N.Devoir, N.Eleve, N.Note});
  return R;
}

// The served base's ranks: each table's articles in the order of their idents.
template <class TTable>
std::vector<size_t> Rangs(TTable& ATable) {
  // The result is indexed by an article's number and gives its rank. The check rests on idents
  // that rise in the order of creation: the third student created must come back as rank 3,
  // whatever number the base gave him.
  return banc::RangsDeNumeros(banc::NumerosParIdent(ATable));
}
// A number beyond the vector gives 0. No student, service or test has rank 0 in the expected
// values, so a link to a missing row shows up as a different checksum and does not read out of
// bounds.
size_t Rang(const std::vector<size_t>& ARangs, Cardinal N) { return N < ARangs.size() ? ARangs[N] : 0; }

// The students' login records as the served base made them, and each student's two (0: none).
struct TLoginsEleves {
  // Logins is one flat list over all students. ParEleve has one entry per student, at E - 1,
  // holding the idents of his records: slot 0 for NumeroAuthentifiant and slot 1 for
  // NumeroAuthentifiantENT.
  std::vector<TypeAuthentifiant> Logins;
  std::vector<std::array<Cardinal, 2>> ParEleve;
};

// Everything written in the served base, in one commit; the students' login records, for SQLite.
TLoginsEleves RemplirServeur(TBaseXiVlt& ABase, TListeProxiesServicesInvocables& AListe,
                                              const TDonnees& AD) {
  // The base hands out its own numbers, so each creation notes the number received and later rows
  // go through these notes to translate the data's numbers. The tables are therefore filled in the
  // order of their dependence: people, classes and groups, subjects, sub-subjects, services,
  // period links, tests with their links, and marks.
  const TRef<IServiceClasse> Classes = GetServiceClasse(&AListe);
  const TRef<IServiceGroupe> Groupes = GetServiceGroupe(&AListe);
  const TRef<IServiceEleve> Eleves = GetServiceEleve(&AListe);
  const TRef<IServiceMatiere> Matieres = GetServiceMatiere(&AListe);
  const TRef<IServiceProfesseur> Professeurs = GetServiceProfesseur(&AListe);
  if (!Classes || !Groupes || !Eleves || !Matieres || !Professeurs) Echec("services missing from the served base's list");
  // Opened before the first creation and validated after the last mark, so that the whole filling
  // is a single commit.
  TRef<ITransactionBase> Transaction = ABase.DebuterTransaction(cModeTransactionNormal);
  // The creations through the services return their number by reference. The variable is set to 0
  // before each call, so a refusal that leaves it untouched ends the run here and no row is later
  // linked to number 0.
  const auto Cree = [](Cardinal N, const char* AQuoi) {
    if (N == 0) Echec(std::string("served base: ") + AQuoi + " refused");
    return N;
  };
  // Classes and groups start with a 0 in front, so that class 0 or group 0 of the data translates
  // to none without a test. Students and services have no such entry and are read at number - 1.
  std::vector<Cardinal> NumerosEleves, NumerosClasses{0}, NumerosGroupes{0}, NumerosServices;
  std::map<Cardinal, Cardinal> NumerosMatieres, NumerosSousMatieres;
  TLoginsEleves Logins;
  auto& Authentifiants = *ABase.Table<TXiAuthentifiant>();
  auto& TableEleves = *ABase.Table<TXiEleve>();
  for (Cardinal E = 1; E <= KElevesNotes; ++E) {
    Cardinal N = 0;
    Eleves->Creer(NomEleve(E), u"Léa", NaissanceEleve(E), N);
    NumerosEleves.push_back(Cree(N, "a student"));
    // The student is read back to find the login records his creation attached to him.
    const TypeEleve L = TableEleves.Lire(N);
    std::array<Cardinal, 2> Idents{};
    for (const Cardinal A : {L.NumeroAuthentifiant, L.NumeroAuthentifiantENT})
      if (A) {
        Logins.Logins.push_back(Authentifiants.Lire(A));
        // What is kept is the record's ident and not its number in the table, because the SQLite
        // rows of the students refer to their login records by ident.
        Idents[A == L.NumeroAuthentifiant ? 0 : 1] = Logins.Logins.back().Ident;
      }
    Logins.ParEleve.push_back(Idents);
  }
  // One teacher gives every service. The SQLite side writes the constant 1 in the same column.
  Cardinal Professeur = 0;
  Professeurs->Creer(u"PROF", u"Anne", Professeur);
  Cree(Professeur, "the teacher");
  for (Cardinal K = 1; K <= KClassesBanc; ++K) {
    Cardinal N = 0;
    Classes->Creer(NomClasse(K), false, N);
    NumerosClasses.push_back(Cree(N, "a class"));
  }
  for (Cardinal G = 1; G <= KGroupesNotes; ++G) {
    Cardinal N = 0;
    Groupes->Creer(NomGroupe(G), false, false, N);
    NumerosGroupes.push_back(Cree(N, "a group"));
  }
  auto& SousMatieres = *ABase.Table<TXiSousMatiere>();
  // A full pass for the subjects comes first, since a sub-subject needs the number of its mother
  // subject. The map lets each subject be created once, though every class has a service for it.
  for (const TService& X : AD.Services) {
    if (X.Genre == GS_Matiere && !NumerosMatieres.count(X.Matiere)) {
      Cardinal N = 0;
      Matieres->Creer(LibelleMatiere(X.Matiere), LibelleMatiere(X.Matiere), 0, 0, false, false, N);
      NumerosMatieres[X.Matiere] = Cree(N, "a subject");
    }
  }
  for (const TService& X : AD.Services)
    if (X.Genre == GS_SousMatiere && !NumerosSousMatieres.count(X.Matiere))
      NumerosSousMatieres[X.Matiere] = Cree(banc::Creer(SousMatieres, [&](TypeSousMatiere& L) {
        // The mother is the subject of the father service. Sub-subject 112 first appears under
        // service 1, whose subject is 1. In every other class it hangs under a service of the same
        // subject, so its first appearance is enough to decide.
        L.NumeroMatiereMere = NumerosMatieres.at(AD.Services[X.Pere - 1].Matiere);
        L.Libelle = LibelleSousMatiere(X.Matiere);
      }), "a sub-subject");
  auto& Services = *ABase.Table<TXiService>();
  // The services must be created in the order of the data: a father and the service of an
  // attachment always have a smaller number, so their entries in NumerosServices are already there
  // when a later row asks for them.
  for (Cardinal S = 1; S <= AD.Services.size(); ++S) {
    const TService& X = AD.Services[S - 1];
    const Cardinal N = banc::Creer(Services, [&](TypeService& L) {
      L.GenreService = X.Genre;
      L.NumeroMatiere = X.Genre == GS_Matiere ? NumerosMatieres.at(X.Matiere) : NumerosSousMatieres.at(X.Matiere);
      L.NumeroClasse = NumerosClasses[X.Classe], L.NumeroGroupe = NumerosGroupes[X.Groupe];
      L.NumeroProfesseur = Professeur;
      // These two fields hold idents and not table numbers, hence the translation in two steps. A
      // service that is its own father has no ident yet and gets 0 for the moment.
      L.IdentServicePere = X.Pere == S ? 0 : Services.IdentDeNumero(NumerosServices[X.Pere - 1]);
      L.IdentServiceRattachement = X.Rattachement ? Services.IdentDeNumero(NumerosServices[X.Rattachement - 1]) : 0;
    });
    NumerosServices.push_back(N);
    // Only now is the ident known, so the row is read back, given itself as father and written a
    // second time. This must happen before the next services, which are to hang under it, are
    // created.
    if (X.Pere == S) {  // its own father
      TypeService L = Services.Lire(N);
      L.IdentServicePere = L.Ident;
      if (!Services.Modifier(N, L)) Echec("served base: a service's father refused");
    }
  }
  // The periods by key: the six official ones by their origin.
  std::vector<Cardinal> Periodes(KPeriodesService, 0);
  auto& TablePeriodes = *ABase.Table<TXiPeriodeNotation>();
  // Each official period is stored at the index of its origin, so the keys given by
  // PeriodePrincipale and PeriodeSecondaire can index the vector directly. Other periods of the
  // base are passed over.
  for (const Cardinal P : TablePeriodes.ListeNumeros()) {
    const TypeOrigineCreationPeriodeNotation O = TablePeriodes.Lire(P).OrigineCreation;
    if (EstOriginePeriodeOfficielle(O)) Periodes[static_cast<size_t>(O)] = P;
  }
  // Slot 0 is skipped because its 0 is intended: it stands for the whole year or for no second
  // period. A 0 anywhere else would silently turn a link to a period into a link to the whole
  // year.
  for (size_t K = 1; K < Periodes.size(); ++K)
    if (Periodes[K] == 0) Echec("served base: an official period is missing");
  auto& LiensPeriodes = *ABase.Table<TXiRelationPeriodeNotationService>();
  // Seven links per service, the first with period number 0. At full size that is 3,020 * 7 =
  // 21,140 rows.
  for (const Cardinal S : NumerosServices)
    for (const Cardinal P : Periodes)
      banc::Creer(LiensPeriodes, [&](TypeRelationPeriodeNotationService& L) {
        L.NumeroService = S, L.NumeroPeriodeNotation = P;
      });
  auto& Devoirs = *ABase.Table<TXiDevoir>();
  auto& LiensDevoirs = *ABase.Table<TXiRelationDevoirService>();
  std::vector<Cardinal> NumerosDevoirs;
  for (Cardinal T = 1; T <= AD.Devoirs.size(); ++T) {
    // The test and its relation take the same translated service number, as in the data.
    const Cardinal Service = NumerosServices[AD.Devoirs[T - 1].Service - 1];
    NumerosDevoirs.push_back(banc::Creer(Devoirs, [&](TypeDevoir& L) {
      L.NumeroService = Service, L.DateDevoir = AD.Devoirs[T - 1].Date, L.IdentifiantGUID.D1 = T;
    }));
    banc::Creer(LiensDevoirs, [&](TypeRelationDevoirService& L) {
      L.NumeroDevoir = NumerosDevoirs.back(), L.NumeroService = Service;
      // Test 5 has the keys 3 and 4, so the link receives the numbers the base gave to the periods
      // of origin 3 and 4.
      L.NumeroPeriodeNotationPrincipale = Periodes[PeriodePrincipale(T)];
      L.NumeroPeriodeNotationSecondaire = Periodes[PeriodeSecondaire(T)];
    });
  }
  auto& Notes = *ABase.Table<TXiNoteDEleve>();
  for (const TNote& X : AD.Notes)
    banc::Creer(Notes, [&](TypeNoteDEleve& L) {
      L.NumeroDevoir = NumerosDevoirs[X.Devoir - 1], L.NumeroEleve = NumerosEleves[X.Eleve - 1], L.Note = X.Note;
    });
  // The one commit of the filling. The login records in Logins are copies held in a vector, so the
  // caller can still use them after the server has been closed.
  Transaction->Valider();
  return Logins;
}

// Translates what the base holds back into the terms of the data: numbers become ranks, periods
// become their origins, and subjects, classes and groups become their texts. The result can then
// be compared with AttenduServi. It runs outside the timed part.
TRelu LireServeur(TBaseXiVlt& ABase) {
  TRelu R;
  auto& Eleves = *ABase.Table<TXiEleve>();
  auto& Services = *ABase.Table<TXiService>();
  auto& Devoirs = *ABase.Table<TXiDevoir>();
  auto& Periodes = *ABase.Table<TXiPeriodeNotation>();
  // The ranks are prepared before any row is mixed, because a service refers to other services and
  // the links and marks refer to students, services and tests.
  const std::vector<size_t> RangsEleves = Rangs(Eleves), RangsServices = Rangs(Services), RangsDevoirs = Rangs(Devoirs);
  // The reverse of the Periodes vector in RemplirServeur: a period's number gives back its origin,
  // and 0 stays 0.
  const auto Periode = [&](Cardinal P) {
    return P == 0 ? uint64_t{0} : static_cast<uint64_t>(Periodes.Lire(P).OrigineCreation);
  };
  for (const Cardinal N : Eleves.ListeNumeros()) {
    const TypeEleve E = Eleves.Lire(N);
    Compter(R, REleves, {Rang(RangsEleves, N), banc::MelangeTexte(E.Nom), banc::MelangeTexte(E.Prenom),
                         Bits(E.InfoNaissance.Date)});
  }
  auto& Matieres = *ABase.Table<TXiMatiere>();
  auto& SousMatieres = *ABase.Table<TXiSousMatiere>();
  auto& Classes = *ABase.Table<TXiClasse>();
  auto& Groupes = *ABase.Table<TXiGroupe>();
  for (const Cardinal N : Services.ListeNumeros()) {
    const TypeService S = Services.Lire(N);
    // NumeroMatiere points into one of two tables, and the genre of the service tells which. The
    // same number can exist in both.
    const String Matiere = S.GenreService == GS_Matiere ? Matieres.Lire(S.NumeroMatiere).Libelle
                                                        : SousMatieres.Lire(S.NumeroMatiere).Libelle;
    // The father and the attachment are asked for as numbers, which the table works out from the
    // stored idents, then turned into ranks. A service that is its own father must come back with
    // its own rank. The name of a group is checked through NomVELTRAC alone.
    Compter(R, RServices,
            {Rang(RangsServices, N), static_cast<uint64_t>(S.GenreService), banc::MelangeTexte(Matiere),
             banc::MelangeTexte(S.NumeroClasse ? Classes.Lire(S.NumeroClasse).Nom : String()),
             banc::MelangeTexte(S.NumeroGroupe ? Groupes.Lire(S.NumeroGroupe).NomVELTRAC : String()),
             Rang(RangsServices, Services.GetNumeroServicePere(N)),
             Rang(RangsServices, Services.GetNumeroServiceRattachement(N))});
  }
  auto& LiensPeriodes = *ABase.Table<TXiRelationPeriodeNotationService>();
  for (const Cardinal N : LiensPeriodes.ListeNumeros()) {
    const TypeRelationPeriodeNotationService L = LiensPeriodes.Lire(N);
    Compter(R, RLiensPeriodes, {Rang(RangsServices, L.NumeroService), Periode(L.NumeroPeriodeNotation)});
  }
  for (const Cardinal N : Devoirs.ListeNumeros()) {
    const TypeDevoir D = Devoirs.Lire(N);
    Compter(R, RDevoirs, {Rang(RangsDevoirs, N), Rang(RangsServices, D.NumeroService), Bits(D.DateDevoir)});
  }
  auto& LiensDevoirs = *ABase.Table<TXiRelationDevoirService>();
  for (const Cardinal N : LiensDevoirs.ListeNumeros()) {
    const TypeRelationDevoirService L = LiensDevoirs.Lire(N);
    Compter(R, RLiensDevoirs, {Rang(RangsDevoirs, L.NumeroDevoir), Rang(RangsServices, L.NumeroService),
                               Periode(L.NumeroPeriodeNotationPrincipale), Periode(L.NumeroPeriodeNotationSecondaire)});
  }
  auto& Notes = *ABase.Table<TXiNoteDEleve>();
  for (const Cardinal N : Notes.ListeNumeros()) {
    const TypeNoteDEleve L = Notes.GetArticle(N, gaNil)->FContenu;
    Compter(R, RNotes, {Rang(RangsDevoirs, L.NumeroDevoir), Rang(RangsEleves, L.NumeroEleve), L.Note});
  }
  return R;
}

// -- SQLite's side of (c).

void LierTexte(sqlite3_stmt* AInsertion, int AColonne, const String& ATexte) {
  // SQLite wants the length in bytes and not in characters, hence the * 2: the three characters of
  // Léa take 6 bytes. SQLITE_TRANSIENT makes SQLite copy the text at once, which is needed because
  // most callers pass a temporary that is gone before the statement runs.
  sqlite3_bind_text16(AInsertion, AColonne, ATexte.data(), static_cast<int>(ATexte.size() * 2), SQLITE_TRANSIENT);
}

void CreerSqliteServi(const std::string& AFichier, const TDonnees& AD, const TLoginsEleves& ALogins) {
  sqlite3* Db = nullptr;
  if (sqlite3_open(AFichier.c_str(), &Db) != SQLITE_OK) Echec("SQLite: opening " + AFichier);
  Executer(Db, "PRAGMA encoding = 'UTF-16le'");
  sqlite3_close(Db);
  Db = banc::OuvrirSqliteEleves(AFichier);
  banc::CreerTablesElevesSqlite(Db);
  // Subjects and sub-subjects share one table and are told apart by genre, so the unique key is
  // (genre, libelle). The insertion of the services uses that key to find a subject's ident. The
  // indexes exist before the rows, so they are maintained during the filling, which is not timed.
  Executer(Db,
           "CREATE INDEX eleve_nom ON eleve(nom, prenom, naissance);"
           "CREATE TABLE matiere(ident INTEGER PRIMARY KEY, genre INTEGER NOT NULL, libelle TEXT NOT NULL, "
           "mere INTEGER);"
           "CREATE UNIQUE INDEX matiere_libelle ON matiere(genre, libelle);"
           "CREATE TABLE classe(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL);"
           "CREATE UNIQUE INDEX classe_nom ON classe(nom);"
           "CREATE TABLE groupe(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL);"
           "CREATE UNIQUE INDEX groupe_nom ON groupe(nom);"
           "CREATE TABLE service(ident INTEGER PRIMARY KEY, genre INTEGER NOT NULL, matiere INTEGER NOT NULL, "
           "classe INTEGER, groupe INTEGER, professeur INTEGER NOT NULL, pere INTEGER, rattachement INTEGER);"
           "CREATE INDEX service_rattachement ON service(rattachement, genre, pere, ident);"
           "CREATE UNIQUE INDEX service_cle ON service(genre, matiere, classe, groupe, professeur);"
           "CREATE INDEX service_professeur ON service(professeur);"
           "CREATE INDEX service_groupe ON service(groupe, classe);"
           "CREATE INDEX service_classe ON service(classe, groupe);"
           "CREATE INDEX service_pere ON service(pere, genre);"
           "CREATE TABLE lienperiode(ident INTEGER PRIMARY KEY, service INTEGER NOT NULL, periode INTEGER NOT NULL, "
           "active INTEGER NOT NULL, coefficient INTEGER NOT NULL);"
           "CREATE UNIQUE INDEX lienperiode_periode ON lienperiode(periode, service);"
           "CREATE INDEX lienperiode_service ON lienperiode(service, periode);"
           "CREATE TABLE devoir(ident INTEGER PRIMARY KEY, guid INTEGER NOT NULL, service INTEGER NOT NULL, "
           "date REAL NOT NULL, coefficient INTEGER NOT NULL, creation REAL NOT NULL);"
           "CREATE INDEX devoir_service ON devoir(service, date);"
           "CREATE INDEX devoir_date ON devoir(date);"
           "CREATE INDEX devoir_creation ON devoir(creation, service);"
           "CREATE UNIQUE INDEX devoir_guid ON devoir(guid);"
           "CREATE TABLE liendevoir(ident INTEGER PRIMARY KEY, devoir INTEGER NOT NULL, service INTEGER NOT NULL, "
           "principale INTEGER NOT NULL, secondaire INTEGER NOT NULL);"
           "CREATE UNIQUE INDEX liendevoir_devoir ON liendevoir(devoir, service);"
           "CREATE INDEX liendevoir_service ON liendevoir(service, devoir);"
           "CREATE INDEX liendevoir_principale ON liendevoir(service, principale);"
           "CREATE INDEX liendevoir_secondaire ON liendevoir(service, secondaire);"
           "CREATE INDEX liendevoir_p ON liendevoir(principale);"
           "CREATE INDEX liendevoir_s ON liendevoir(secondaire);"
           "CREATE TABLE note(ident INTEGER PRIMARY KEY, note INTEGER NOT NULL, eleve INTEGER NOT NULL, "
           "devoir INTEGER NOT NULL);"
           "CREATE UNIQUE INDEX note_devoir ON note(devoir, eleve);"
           "CREATE INDEX note_eleve ON note(eleve, devoir);");
  Executer(Db, "BEGIN");
  sqlite3_stmt* S = Preparer(Db, banc::CInsertionAuthentifiant);
  for (const TypeAuthentifiant& A : ALogins.Logins) banc::InsererAuthentifiant(Db, S, A);
  sqlite3_finalize(S);
  S = Preparer(Db, "INSERT INTO eleve VALUES (?, ?, ?, ?, ?, ?, 0)");
  for (Cardinal E = 1; E <= KElevesNotes; ++E) {
    sqlite3_bind_int(S, 1, static_cast<int>(E));
    LierTexte(S, 2, NomEleve(E));
    LierTexte(S, 3, u"Léa");
    sqlite3_bind_double(S, 4, NaissanceEleve(E));
    // Parameters 5 and 6 take the two login idents noted by RemplirServeur, with 0 where the
    // student has none.
    for (int C = 0; C < 2; ++C) sqlite3_bind_int64(S, 5 + C, ALogins.ParEleve.at(E - 1)[static_cast<size_t>(C)]);
    Executer(Db, S);
  }
  sqlite3_finalize(S);
  // The subjects and sub-subjects (genre and number as the services name them), classes, groups.
  S = Preparer(Db, "INSERT INTO matiere(genre, libelle, mere) VALUES (?, ?, ?)");
  // The pair of genre and number is inserted only the first time it is seen, so the services yield
  // 13 subjects and 13 * 4 = 52 sub-subjects, 65 rows in all. SQLite numbers them in order of
  // first appearance: subject 1 gets ident 1, its sub-subjects 2 to 5, and subject 2 gets 6.
  std::set<std::pair<int, Cardinal>> Vues;
  for (const TService& X : AD.Services)
    if (Vues.insert({X.Genre, X.Matiere}).second) {
      sqlite3_bind_int(S, 1, X.Genre);
      LierTexte(S, 2, X.Genre == GS_Matiere ? LibelleMatiere(X.Matiere) : LibelleSousMatiere(X.Matiere));
      sqlite3_bind_int(S, 3, X.Genre == GS_Matiere ? 0 : static_cast<int>(AD.Services[X.Pere - 1].Matiere));
      Executer(Db, S);
    }
  sqlite3_finalize(S);
  S = Preparer(Db, "INSERT INTO classe VALUES (?, ?)");
  for (Cardinal K = 1; K <= KClassesBanc; ++K) {
    sqlite3_bind_int(S, 1, static_cast<int>(K));
    LierTexte(S, 2, NomClasse(K));
    Executer(Db, S);
  }
  sqlite3_finalize(S);
  S = Preparer(Db, "INSERT INTO groupe VALUES (?, ?)");
  for (Cardinal G = 1; G <= KGroupesNotes; ++G) {
    sqlite3_bind_int(S, 1, static_cast<int>(G));
    LierTexte(S, 2, NomGroupe(G));
    Executer(Db, S);
  }
  sqlite3_finalize(S);
  // The numbered parameters let the genre and the text serve both the row and the search for the
  // subject's ident, which differs from the data's number. If the subject were missing, the
  // subquery would give NULL and the NOT NULL on matiere would refuse the row.
  S = Preparer(Db, "INSERT INTO service VALUES (?, ?, (SELECT ident FROM matiere WHERE genre = ?2 AND libelle = ?3), ?4, ?5, 1, ?6, ?7)");
  sqlite3_stmt* Lien = Preparer(Db, "INSERT INTO lienperiode(service, periode, active, coefficient) VALUES (?, ?, 1, 256)");
  for (Cardinal I = 1; I <= AD.Services.size(); ++I) {
    const TService& X = AD.Services[I - 1];
    sqlite3_bind_int(S, 1, static_cast<int>(I));
    sqlite3_bind_int(S, 2, X.Genre);
    LierTexte(S, 3, X.Genre == GS_Matiere ? LibelleMatiere(X.Matiere) : LibelleSousMatiere(X.Matiere));
    // No class and no group are stored as 0 and not as NULL. ReluSqlite relies on this when it
    // looks up key 0.
    sqlite3_bind_int(S, 4, static_cast<int>(X.Classe));
    sqlite3_bind_int(S, 5, static_cast<int>(X.Groupe));
    // The idents are chosen here, so a service can name itself as father at once, without the
    // second write that the served base needs.
    sqlite3_bind_int(S, 6, static_cast<int>(X.Pere));
    sqlite3_bind_int(S, 7, static_cast<int>(X.Rattachement));
    Executer(Db, S);
    for (int P = 0; P < KPeriodesService; ++P) {
      sqlite3_bind_int(Lien, 1, static_cast<int>(I));
      sqlite3_bind_int(Lien, 2, P);
      Executer(Db, Lien);
    }
  }
  sqlite3_finalize(S);
  sqlite3_finalize(Lien);
  // The guid takes the test's number, as IdentifiantGUID.D1 does in the served base. The last two
  // columns are the same for every test.
  S = Preparer(Db, "INSERT INTO devoir VALUES (?, ?, ?, ?, 256, 0)");
  Lien = Preparer(Db, "INSERT INTO liendevoir VALUES (?, ?, ?, ?, ?)");
  for (Cardinal T = 1; T <= AD.Devoirs.size(); ++T) {
    sqlite3_bind_int(S, 1, static_cast<int>(T));
    sqlite3_bind_int(S, 2, static_cast<int>(T));
    sqlite3_bind_int(S, 3, static_cast<int>(AD.Devoirs[T - 1].Service));
    sqlite3_bind_double(S, 4, AD.Devoirs[T - 1].Date);
    Executer(Db, S);
    // In the order of liendevoir's columns: the link's ident, which equals the test's number as
    // there is one link per test, then the test, its service and its two periods by key.
    const int V[] = {static_cast<int>(T), static_cast<int>(T), static_cast<int>(AD.Devoirs[T - 1].Service),
                     static_cast<int>(PeriodePrincipale(T)), static_cast<int>(PeriodeSecondaire(T))};
    for (int C = 0; C < 5; ++C) sqlite3_bind_int(Lien, C + 1, V[C]);
    Executer(Db, Lien);
  }
  sqlite3_finalize(S);
  sqlite3_finalize(Lien);
  S = Preparer(Db, "INSERT INTO note VALUES (?, ?, ?, ?)");
  for (size_t N = 0; N < AD.Notes.size(); ++N) {
    sqlite3_bind_int(S, 1, static_cast<int>(N + 1));
    sqlite3_bind_int(S, 2, AD.Notes[N].Note);
    sqlite3_bind_int(S, 3, static_cast<int>(AD.Notes[N].Eleve));
    sqlite3_bind_int(S, 4, static_cast<int>(AD.Notes[N].Devoir));
    Executer(Db, S);
  }
  sqlite3_finalize(S);
  // The file is complete only from here on. Closing the last connection then also moves the
  // contents of the WAL into the main file, so the timed opening does not start with a log left
  // over from the filling.
  Executer(Db, "COMMIT");
  sqlite3_close(Db);
}

// SQLite's rows as read into memory.
struct TLignesSqlite {
  // The members of this and the following structures are filled by position in LireSqliteServi, in
  // the order of the columns of each SELECT. Most of them are plain int, so exchanging two of them
  // would compile and mix up the columns without a word.
  struct TEleve {
    int Ident;
    String Nom, Prenom;
    double Naissance;
    sqlite3_int64 Authentifiant, AuthentifiantENT;
  };
  struct TLogin {
    sqlite3_int64 Ident;
    int Genre, Connexion;
    // Kept as raw bytes, since neither field is read as text here.
    std::vector<uint8_t> Login, MotDePasse;
  };
  struct TMatiere {
    int Ident, Genre, Mere;
    String Libelle;
  };
  struct TNom {
    int Ident;
    String Nom;
  };
  struct TServiceLu {
    int Ident, Genre, Matiere, Classe, Groupe, Professeur, Pere, Rattachement;
  };
  struct TLienPeriode {
    int Ident, Service, Periode, Active, Coefficient;
  };
  struct TDevoirLu {
    int Ident, Guid, Service;
    double Date;
    int Coefficient;
    double Creation;
  };
  struct TLienDevoir {
    int Ident, Devoir, Service, Principale, Secondaire;
  };
  struct TNoteLue {
    int Ident, Note, Eleve, Devoir;
  };
  std::vector<TEleve> Eleves;
  std::vector<TLogin> Logins;
  std::vector<TMatiere> Matieres;
  std::vector<TNom> Classes, Groupes;
  std::vector<TServiceLu> Services;
  std::vector<TLienPeriode> LiensPeriodes;
  std::vector<TDevoirLu> Devoirs;
  std::vector<TLienDevoir> LiensDevoirs;
  std::vector<TNoteLue> Notes;
};

// Calls ALire once per row, while the statement still stands on that row. Whatever ALire needs
// later has to be copied, because the pointers to text and blobs end with the next step.
template <class TLire>
void ParcourirSqlite(sqlite3* ABase, const char* ASql, TLire&& ALire) {
  sqlite3_stmt* S = Preparer(ABase, ASql);
  int Etat;
  while ((Etat = sqlite3_step(S)) == SQLITE_ROW) ALire(S);
  // The loop ends on anything but a row. Only SQLITE_DONE means the table was read to its end, and
  // without this test an error halfway would pass for a shorter table.
  if (Etat != SQLITE_DONE) Echec(std::string("SQLite: ") + sqlite3_errmsg(ABase));
  sqlite3_finalize(S);
}

std::vector<uint8_t> Octets(sqlite3_stmt* S, int C) {
  const auto* P = static_cast<const uint8_t*>(sqlite3_column_blob(S, C));
  // SQLite returns a null pointer for NULL and also for a blob of length zero, and both give an
  // empty vector. The blob is asked for before its size, so that the size belongs to the form just
  // fetched.
  return P ? std::vector<uint8_t>(P, P + sqlite3_column_bytes(S, C)) : std::vector<uint8_t>();
}

// The file opened, every row of every table read (timed).
TLignesSqlite LireSqliteServi(const std::string& AFichier) {
  // Every column is turned into a value in memory, not just stepped over, so the cost of decoding
  // the rows is part of the time measured.
  TLignesSqlite L;
  sqlite3* Db = banc::OuvrirSqliteEleves(AFichier);
  const auto I = [](sqlite3_stmt* S, int C) { return sqlite3_column_int(S, C); };
  // No SELECT asks for an order, here or below. The check does not need one: the rows carry their
  // own idents and the checksums are sums.
  ParcourirSqlite(Db, "SELECT ident, genre, connexion, login, mdp FROM authentifiant", [&](sqlite3_stmt* S) {
    L.Logins.push_back({sqlite3_column_int64(S, 0), I(S, 1), I(S, 2), Octets(S, 3), Octets(S, 4)});
  });
  ParcourirSqlite(Db, "SELECT ident, nom, prenom, naissance, authentifiant, authentifiantent FROM eleve",
                  [&](sqlite3_stmt* S) {
    L.Eleves.push_back({I(S, 0), banc::Texte16(S, 1), banc::Texte16(S, 2), sqlite3_column_double(S, 3),
                        sqlite3_column_int64(S, 4), sqlite3_column_int64(S, 5)});
  });
  ParcourirSqlite(Db, "SELECT ident, genre, mere, libelle FROM matiere", [&](sqlite3_stmt* S) {
    L.Matieres.push_back({I(S, 0), I(S, 1), I(S, 2), banc::Texte16(S, 3)});
  });
  ParcourirSqlite(Db, "SELECT ident, nom FROM classe", [&](sqlite3_stmt* S) { L.Classes.push_back({I(S, 0), banc::Texte16(S, 1)}); });
  ParcourirSqlite(Db, "SELECT ident, nom FROM groupe", [&](sqlite3_stmt* S) { L.Groupes.push_back({I(S, 0), banc::Texte16(S, 1)}); });
  ParcourirSqlite(Db, "SELECT ident, genre, matiere, classe, groupe, professeur, pere, rattachement FROM service",
                  [&](sqlite3_stmt* S) {
                    L.Services.push_back({I(S, 0), I(S, 1), I(S, 2), I(S, 3), I(S, 4), I(S, 5), I(S, 6), I(S, 7)});
                  });
  ParcourirSqlite(Db, "SELECT ident, service, periode, active, coefficient FROM lienperiode", [&](sqlite3_stmt* S) {
    L.LiensPeriodes.push_back({I(S, 0), I(S, 1), I(S, 2), I(S, 3), I(S, 4)});
  });
  ParcourirSqlite(Db, "SELECT ident, guid, service, date, coefficient, creation FROM devoir", [&](sqlite3_stmt* S) {
    L.Devoirs.push_back({I(S, 0), I(S, 1), I(S, 2), sqlite3_column_double(S, 3), I(S, 4), sqlite3_column_double(S, 5)});
  });
  ParcourirSqlite(Db, "SELECT ident, devoir, service, principale, secondaire FROM liendevoir", [&](sqlite3_stmt* S) {
    L.LiensDevoirs.push_back({I(S, 0), I(S, 1), I(S, 2), I(S, 3), I(S, 4)});
  });
  ParcourirSqlite(Db, "SELECT ident, note, eleve, devoir FROM note", [&](sqlite3_stmt* S) {
    L.Notes.push_back({I(S, 0), I(S, 1), I(S, 2), I(S, 3)});
  });
  // The closing falls within the measured time, since main stops the clock only after this
  // function has returned.
  sqlite3_close(Db);
  return L;
}

// What SQLite read, in terms of the ranks given (the idents are the ranks from 1).
TRelu ReluSqlite(const TLignesSqlite& L) {
  // Unlike the served base, the idents of students, services and tests already are the numbers of
  // the data, so no ranks are needed. Only the subject's ident has to be turned into its text.
  TRelu R;
  // The map points into L.Matieres, which is constant and outlives it, so the labels are not
  // copied.
  std::map<int, const TLignesSqlite::TMatiere*> Matieres;
  for (const auto& M : L.Matieres) Matieres[M.Ident] = &M;
  // Key 0 is there from the start with an empty text, for services without class or group. Any
  // other unknown number makes at() throw.
  std::map<int, String> Classes{{0, String()}}, Groupes{{0, String()}};
  for (const auto& K : L.Classes) Classes[K.Ident] = K.Nom;
  for (const auto& G : L.Groupes) Groupes[G.Ident] = G.Nom;
  for (const auto& E : L.Eleves)
    Compter(R, REleves, {static_cast<uint64_t>(E.Ident), banc::MelangeTexte(E.Nom), banc::MelangeTexte(E.Prenom),
                         Bits(E.Naissance)});
  for (const auto& S : L.Services)
    Compter(R, RServices,
            {static_cast<uint64_t>(S.Ident), static_cast<uint64_t>(S.Genre), banc::MelangeTexte(Matieres.at(S.Matiere)->Libelle),
             banc::MelangeTexte(Classes.at(S.Classe)), banc::MelangeTexte(Groupes.at(S.Groupe)),
             static_cast<uint64_t>(S.Pere), static_cast<uint64_t>(S.Rattachement)});
  for (const auto& P : L.LiensPeriodes)
    Compter(R, RLiensPeriodes, {static_cast<uint64_t>(P.Service), static_cast<uint64_t>(P.Periode)});
  for (const auto& D : L.Devoirs)
    Compter(R, RDevoirs, {static_cast<uint64_t>(D.Ident), static_cast<uint64_t>(D.Service), Bits(D.Date)});
  for (const auto& D : L.LiensDevoirs)
    Compter(R, RLiensDevoirs, {static_cast<uint64_t>(D.Devoir), static_cast<uint64_t>(D.Service),
                               static_cast<uint64_t>(D.Principale), static_cast<uint64_t>(D.Secondaire)});
  for (const auto& N : L.Notes)
    Compter(R, RNotes, {static_cast<uint64_t>(N.Devoir), static_cast<uint64_t>(N.Eleve), static_cast<uint64_t>(N.Note)});
  return R;
}

// The first table whose count or checksum differs, or none.
std::string Difference(const TRelu& ALu, const TRelu& AAttendu) {
  // In the order of the enum that begins with REleves.
  static const char* const Noms[] = {"students", "services", "period links", "tests", "test links", "marks"};
  // Stops at the first difference. With equal counts and different checksums the text ends in a
  // remark, as in "400000 marks instead of 400000 (not the ones given)". An empty result means
  // that all six tables agree.
  for (int T = 0; T < 6; ++T)
    if (ALu.Nombres[T] != AAttendu.Nombres[T] || ALu.Empreintes[T] != AAttendu.Empreintes[T])
      return std::to_string(ALu.Nombres[T]) + " " + Noms[T] + " instead of " + std::to_string(AAttendu.Nombres[T]) +
             (ALu.Nombres[T] == AAttendu.Nombres[T] ? " (not the ones given)" : "");
  return {};
}

// Elapsed and processor time of one opening, both in seconds and printed in milliseconds.
struct TOuverture {
  double Secondes = 0, Processeur = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // The sizes must be set before Donnees reads them. The small size gives 8 * 65 + 4 * 21 = 604
  // services and 2,000 * 20 = 40,000 marks.
  if (LireModePetit(argc, argv)) KElevesNotes = 200, KClassesBanc = 8, KGroupesNotes = 4, KDevoirs = 2000;
  const TDonnees D = Donnees();
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_devoirs_notes");
  const TReponses Xi = MesurerTables(D);
  const TReponses Sql = MesurerSqlite(D, Dossier / "devoirs.sqlite");
  // Times are worth comparing only if both sides found the same answers, so a difference ends the
  // run before any time is printed.
  if (!(Xi == Sql)) {
    std::fprintf(stderr, "answers differ: tables %lld/%lld tests, %lld/%lld marks; SQLite %lld/%lld, %lld/%lld\n",
                 Xi.Nombres[0], Xi.Sommes[0], Xi.Nombres[1], Xi.Sommes[1], Sql.Nombres[0], Sql.Sommes[0],
                 Sql.Nombres[1], Sql.Sommes[1]);
    return 1;
  }

  // (c) The server: made and filled in one commit (its file then holds the filling's commands
  // after the new base), closed; reopened (timed) and checked, then written whole as the server's
  // compaction writes it, closed; reopened again (timed: every table read from its own section)
  // and checked.
  const TRelu Attendu = AttenduServi(D);
  // Declared outside the block because the login records are needed again for SQLite, long after
  // the first server is closed.
  TLoginsEleves Logins;
  {
    // The block bounds the server's life: it is destroyed at the closing brace, so the file is
    // released before Rouvrir opens it again exclusively.
    banc::TEcoleServieBanc Serveur(Dossier);
    Logins = RemplirServeur(Serveur.Base(), Serveur.Liste(), D);
    banc::TEcoleServieBanc::TraiterMessages();
  }
  // The constructor gets the addresses of both time fields and fills them for the opening. The
  // reading and comparison that follow are therefore not counted, and neither is the writing of
  // the whole base.
  const auto Rouvrir = [&](bool AEcrireEntiere) {
    TOuverture R;
    banc::TEcoleServieBanc Serveur(Dossier, &R.Secondes, &R.Processeur);
    const std::string Ecart = Difference(LireServeur(Serveur.Base()), Attendu);
    if (!Ecart.empty()) Echec("the reopened served base does not hold what it was given: " + Ecart);
    // Comes after the check, so the base is written whole only once it is known to hold the right
    // rows. The next opening finds the file in that form.
    if (AEcrireEntiere) Serveur.EcrireEntiere();
    banc::TEcoleServieBanc::TraiterMessages();
    return R;
  };
  // The order of these two calls is what makes them different measures. The first finds the
  // commands of the filling and leaves a file written whole, which the second then opens.
  const TOuverture Commandes = Rouvrir(true);
  const TOuverture Entiere = Rouvrir(false);

  // SQLite: made and filled, closed, reopened and read (timed), then what it read checked.
  const std::string FichierSqlite = (Dossier / "servi.sqlite").string();
  // Needs the login records gathered by RemplirServeur, so it cannot be moved ahead of the filling
  // of the served base.
  CreerSqliteServi(FichierSqlite, D, Logins);
  TOuverture Sqlite;
  // Processor time of the whole process, unlike the thread's time used for (a) and (b), so work
  // done on other threads counts as well.
  const double DebutProcesseur = banc::TempsProcessus();
  const auto Debut = banc::TChrono::now();
  const TLignesSqlite Lignes = LireSqliteServi(FichierSqlite);
  // Both clocks are read before the rows are checked, so ReluSqlite's maps and checksums are not
  // part of the time.
  Sqlite.Secondes = banc::Secondes(Debut);
  Sqlite.Processeur = banc::TempsProcessus() - DebutProcesseur;
  const std::string EcartSqlite = Difference(ReluSqlite(Lignes), Attendu);
  if (!EcartSqlite.empty()) Echec("SQLite does not read back what it was given: " + EcartSqlite);
  // The login records have no entry in TRelu. Only their number is compared.
  if (Lignes.Logins.size() != Logins.Logins.size()) Echec("SQLite does not read back the students' login records");

  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  std::error_code Ignore;
  // With an error code the removal does not throw, so a file that cannot be deleted does not cost
  // the results, which are printed afterwards.
  fs::remove_all(Dossier, Ignore);

  std::printf("%zu services, %zu tests, %zu marks, %u students\n", D.Services.size(), D.Devoirs.size(), D.Notes.size(),
              KElevesNotes);
  std::printf("%-66s %10s %10s %8s\n", "", "tables (s)", "SQLite (s)", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) {
    std::printf("%-66s %10.4f %10.4f %8.3f\n", ANom, A, B, A / B);
  };
  Ligne("(a) every service's tests, with sub- and attached services", Xi.Parcours, Sql.Parcours);
  Ligne("(b) every student's marks between two days", Xi.NotesDEleves, Sql.NotesDEleves);
  // The tables' counts speak for both sides, since the run ends earlier when they differ.
  std::printf("    %lld tests reached, %lld marks found\n", Xi.Nombres[0], Xi.Nombres[1]);
  std::printf("(c) reopened: %llu students, %llu services, %llu period links, %llu tests with %llu links, %llu marks "
              "(checked on each side)\n",
              static_cast<unsigned long long>(Attendu.Nombres[REleves]),
              static_cast<unsigned long long>(Attendu.Nombres[RServices]),
              static_cast<unsigned long long>(Attendu.Nombres[RLiensPeriodes]),
              static_cast<unsigned long long>(Attendu.Nombres[RDevoirs]),
              static_cast<unsigned long long>(Attendu.Nombres[RLiensDevoirs]),
              static_cast<unsigned long long>(Attendu.Nombres[RNotes]));
  std::printf("%-66s %10s %15s\n", "", "time (ms)", "processor (ms)");
  const auto LigneOuverture = [](const char* ANom, const TOuverture& A) {
    std::printf("%-66s %10.2f %15.2f\n", ANom, A.Secondes * 1000, A.Processeur * 1000);
  };
  LigneOuverture("server, the base written whole (every table read)", Entiere);
  LigneOuverture("server, the base followed by its filling's commands (replayed)", Commandes);
  LigneOuverture("SQLite (WAL, FULL: opened, every row read)", Sqlite);
  // A time can come out as 0 when the clock is too coarse for a short reading. The ratio is then
  // printed as 0 and no division by zero takes place.
  const auto Ratio = [](double A, double B) { return B > 0 ? A / B : 0.0; };
  std::printf("ratio server / SQLite: written whole: time %.3f, processor %.3f; commands replayed: time %.3f, "
              "processor %.3f\n",
              Ratio(Entiere.Secondes, Sqlite.Secondes), Ratio(Entiere.Processeur, Sqlite.Processeur),
              Ratio(Commandes.Secondes, Sqlite.Secondes), Ratio(Commandes.Processeur, Sqlite.Processeur));
  return 0;
}
