// A session's parent-teacher meetings built in one run: 30 classes of 25 students, each class
// taught by 10 teachers of its own (one subject each), each student with one legal guardian. The
// school base's side runs the meeting service's ActualiserDeSession, which creates every meeting
// through the service with its subject and guardian links (7,500 meetings); SQLite gets the same
// meetings and links inserted with the same indexes in one transaction. The counts are compared.
// The school is made outside the timing on both sides; times are the thread's processor time.
// Prints both times and the ratio (tables / SQLite). In the small mode ("--petit"), 3 classes.
#include <cinttypes>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/services/life/ServiceDisponibiliteRencontre.h"
#include "school/services/life/ServiceRelationClasseSessionRencontre.h"
#include "school/services/life/ServiceRelationRencontreMatiere.h"
#include "school/services/life/ServiceRelationRencontreResponsable.h"
#include "school/services/life/ServiceRencontre.h"
#include "school/services/life/ServiceSessionRencontre.h"
#include "school/tables/life/TableDor_RelationClasseSessionRencontre.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.h"
#include "school/tables/life/TableDor_RelationRencontreResponsable.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "tests/support/school/services/core/AideServicesScolaires.h"

using namespace qv;
using namespace qv::banc;

namespace {

// Both measuring functions take their load from the class, pupil and teacher counts below, and
// each hands back a TMesure. MesurerTables builds a school, then times one service call that
// derives the meetings from it; MesurerSQLite derives nothing and inserts the rows from three
// nested loops. main sets KClassesSession before calling either, because both read it as they loop
// and a change in between would make their counts differ. It then checks the counts against the
// product of the three numbers, so a ratio is printed for equal work.
int KClassesSession = 30;  // set first in main (fewer in the small mode)
constexpr int KElevesParClasse = 25, KProfsParClasse = 10;
// Goes into the session on the tables side and into the duree column of each SQLite row.
constexpr Cardinal KDuree = 10;

// What one side reports: Temps covers the timed section alone, in seconds, and the three counts
// are read once the clock has stopped.
struct TMesure {
  double Temps = 0;
  int64_t Rencontres = 0, Matieres = 0, Responsables = 0;
};

TMesure MesurerTables() {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  PreparerGrilleEtAnnee(*Base, 20);
  // Declared after Base, so it is destroyed before the base it points to. Liste points inside it
  // and stays usable until the function returns.
  test::TEnvironnementServices Env(Base.get());
  TListeProxiesServicesInvocables* Liste = &Env.FListe;
  // The results of these calls are dropped: the code below finds the services it needs through
  // Liste.
  qv::Creer<TServiceSessionRencontre>(Liste, Base.get());
  qv::Creer<TServiceRencontre>(Liste, Base.get());
  qv::Creer<TServiceRelationRencontreMatiere>(Liste, Base.get());
  qv::Creer<TServiceRelationRencontreResponsable>(Liste, Base.get());
  qv::Creer<TServiceDisponibiliteRencontre>(Liste, Base.get());
  qv::Creer<TServiceRelationClasseSessionRencontre>(Liste, Base.get());

  // Articles read without checks, of idents of their own across the tables.
  Cardinal Ident = 1000;
  // Returns the article's number in its table, which the links below use, and not its Ident. Ident
  // is one counter captured by reference, so the first article gets 1001, the next 1002, whatever
  // table each goes into.
  const auto SansControle = [&](auto& ATable, auto&& ARemplir) {
    // ATable is a reference, so decltype gives a reference type, and the reference must be removed
    // before the nested record type can be named.
    typename std::remove_reference_t<decltype(ATable)>::TEnregistrement L;
    ATable.InitialiserContenu(L);
    L.Ident = ++Ident;
    // Runs after the defaults and the ident are set, so a caller fills in only the fields that
    // matter to it.
    ARemplir(L);
    const Cardinal N = ATable.CreerArticleSansControle(L);
    if (N == 0) Echec("tables : création refusée");
    return N;
  };
  // Ten subjects shared by all the classes: teacher P of every class teaches Matieres[P].
  std::vector<Cardinal> Matieres;
  for (int M = 0; M < KProfsParClasse; ++M)
    Matieres.push_back(Creer(*Base->Table<TXiMatiere>(), [&](TypeMatiere& X) { X.Libelle = u"Matière " + IntToStr(M); }));
  const Cardinal Periode = Creer(*Base->Table<TXiPeriodeCalendrier>(), [](TypePeriodeCalendrier& P) {
    P.Libelle = u"Trimestre 1";
    P.DomainePeriode.InclureIntervalle(1, 12);
  });
  // Filled by Creer through its last argument, then used for the class links and the timed call.
  Cardinal Session = 0;
  GetServiceSessionRencontre(Liste)->Creer(u"Novembre", EncodeDate(2026, 11, 20), 1020, 180, KDuree, Periode, false,
                                           GCMR_LaPlusEnseignee, Session);
  // Bounds of each pupil's class membership; the session's date, 20 November 2026, falls between
  // them.
  const double Rentree = EncodeDate(2026, 9, 1), Fin = EncodeDate(2027, 6, 30);
  const auto Lier = [&](Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) {
    Creer(*Base->Table<TXiRelationCoursRessource>(), [&](TypeRelationCoursRessource& L) {
      L.NumeroCours = ACours, L.GenreRessource = AGenre, L.NumeroRessource = ARessource;
      L.DomaineRelation = DomaineAnneeComplete;
    });
  };
  for (int K = 0; K < KClassesSession; ++K) {
    const Cardinal Classe =
        SansControle(*Base->Table<TXiClasse>(), [&](TypeClasse& C) { C.Nom = u"Classe " + IntToStr(K); });
    // Only receives the new link's number, which is not used afterwards.
    Cardinal Lien = 0;
    GetServiceRelationClasseSessionRencontre(Liste)->Creer(Classe, Session, Lien);
    // Teachers are not shared between classes: teacher 4 of class 3 is "Prof 34", while his
    // subject is still Matieres[4].
    for (int P = 0; P < KProfsParClasse; ++P) {
      const Cardinal Prof = SansControle(*Base->Table<TXiProfesseur>(),
                                         [&](TypeProfesseur& X) { X.Nom = u"Prof " + IntToStr(K * KProfsParClasse + P); });
      // The course itself carries the subject; the two Lier calls after it attach the class and
      // the teacher, which together give the class its ten teacher and subject pairs.
      const Cardinal Cours = Creer(*Base->Table<TXiCours>(), [&](TypeCours& C) {
        C.NumeroMatiere = Matieres[size_t(P)], C.Place = Cardinal(P), C.Duree = 2, C.Parente = CoursSimple, C.Etat = Pose;
        C.DomaineCours = C.DomainePotentiel = DomaineAnneeComplete;
      });
      Lier(Cours, TypeGenreRessource::Classe, Classe);
      Lier(Cours, Professeur, Prof);
    }
    for (int E = 0; E < KElevesParClasse; ++E) {
      // Running number over the whole school, so names and birth dates differ: pupil 3 of class 2
      // has rank 53 and birth date 38053.
      const int Rang = K * KElevesParClasse + E;
      const Cardinal Eleve = SansControle(*Base->Table<TXiEleve>(), [&](TypeEleve& X) {
        X.Nom = u"Élève " + IntToStr(Rang), X.InfoNaissance.Date = 38000.0 + Rang;
      });
      const Cardinal Responsable =
          SansControle(*Base->Table<TXiResponsable>(), [&](TypeResponsable& X) { X.Nom = u"Parent " + IntToStr(Rang); });
      Creer(*Base->Table<TXiRelationRessourceEleve>(), [&](TypeRelationRessourceEleve& L) {
        L.GenreRessource = TypeGenreRessource::Classe, L.NumeroRessource = Classe, L.NumeroEleve = Eleve;
        L.DateDebut = Rentree, L.DateFin = Fin;
      });
      // Exactly one legal guardian per pupil, which is why main expects as many guardian links as
      // meetings.
      SansControle(*Base->Table<TXiRelationEleveResponsable>(), [&](TypeRelationEleveResponsable& L) {
        L.NumeroEleve = Eleve, L.NumeroResponsable = Responsable, L.ResponsableLegal = 1;
      });
    }
  }
  // Placed after the last article of the school and before the clock starts, so its cost stays out
  // of Temps.
  CompleterIndex(*Base);
  const TRef<IServiceRencontre> Service = GetServiceRencontre(Liste);
  TMesure R;
  const double Debut = TempsProcesseur();
  Service->ActualiserDeSession(Session);
  R.Temps = TempsProcesseur() - Debut;
  // These count whole tables, not one session's articles; that works because the base is created
  // for this run and holds a single session.
  R.Rencontres = Base->Table<TXiRencontre>()->NombreArticles();
  R.Matieres = Base->Table<TXiRelationRencontreMatiere>()->NombreArticles();
  R.Responsables = Base->Table<TXiRelationRencontreResponsable>()->NombreArticles();
  return R;
}

// The database lives in memory, so no disk writes enter the time. Tables, indexes and prepared
// statements are made before the clock starts; BEGIN, the inserts and COMMIT are inside it.
TMesure MesurerSQLite() {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  // An INTEGER PRIMARY KEY is SQLite's rowid, so the id left out of the inserts is assigned by
  // SQLite and can be read back with sqlite3_last_insert_rowid.
  Executer(Base, "CREATE TABLE rencontres (id INTEGER PRIMARY KEY, session INTEGER, eleve INTEGER, classe INTEGER, "
                 "professeur INTEGER, place INTEGER, duree INTEGER, meilleure_place INTEGER, non_urgence INTEGER, "
                 "etat INTEGER, voeu_eleve INTEGER, voeu_professeur INTEGER, indispensable INTEGER, manuelle INTEGER)");
  // The indexes exist before the first row, so each insert pays for keeping them up to date within
  // the timed part.
  Executer(Base, "CREATE INDEX rencontres_1 ON rencontres (session, eleve, professeur)");
  Executer(Base, "CREATE INDEX rencontres_2 ON rencontres (eleve, session, professeur)");
  Executer(Base, "CREATE INDEX rencontres_3 ON rencontres (professeur, session, eleve)");
  Executer(Base, "CREATE INDEX rencontres_4 ON rencontres (classe, session)");
  Executer(Base, "CREATE INDEX rencontres_5 ON rencontres (session, etat, non_urgence)");
  Executer(Base, "CREATE TABLE rencontre_matiere (id INTEGER PRIMARY KEY, rencontre INTEGER, matiere INTEGER, "
                 "matiere_utilisateur INTEGER)");
  Executer(Base, "CREATE INDEX rencontre_matiere_1 ON rencontre_matiere (rencontre, matiere)");
  Executer(Base, "CREATE INDEX rencontre_matiere_2 ON rencontre_matiere (matiere)");
  Executer(Base, "CREATE INDEX rencontre_matiere_3 ON rencontre_matiere (matiere_utilisateur)");
  Executer(Base, "CREATE TABLE rencontre_responsable (id INTEGER PRIMARY KEY, rencontre INTEGER, responsable INTEGER)");
  Executer(Base, "CREATE UNIQUE INDEX rencontre_responsable_1 ON rencontre_responsable (rencontre, responsable)");
  Executer(Base, "CREATE INDEX rencontre_responsable_2 ON rencontre_responsable (responsable, rencontre)");
  // Only pupil, class, teacher and duration vary, as ?1 to ?4; the other columns are constants in
  // the text, with session 1 throughout.
  sqlite3_stmt* Rencontre = Preparer(Base, "INSERT INTO rencontres (session, eleve, classe, professeur, place, duree, "
                                           "meilleure_place, non_urgence, etat, voeu_eleve, voeu_professeur, indispensable, "
                                           "manuelle) VALUES (1, ?1, ?2, ?3, 1440, ?4, 1440, 0, 0, 0, 0, 1, 0)");
  sqlite3_stmt* Matiere = Preparer(Base, "INSERT INTO rencontre_matiere (rencontre, matiere, matiere_utilisateur) "
                                         "VALUES (?1, ?2, 0)");
  sqlite3_stmt* Responsable = Preparer(Base, "INSERT INTO rencontre_responsable (rencontre, responsable) VALUES (?1, ?2)");
  TMesure R;
  const double Debut = TempsProcesseur();
  // Without an explicit transaction SQLite would commit after each insert, three times per
  // meeting.
  Executer(Base, "BEGIN");
  for (int K = 0; K < KClassesSession; ++K)
    for (int E = 0; E < KElevesParClasse; ++E)
      for (int P = 0; P < KProfsParClasse; ++P) {
        const int Eleve = K * KElevesParClasse + E;
        sqlite3_bind_int(Rencontre, 1, Eleve);
        sqlite3_bind_int(Rencontre, 2, K);
        sqlite3_bind_int(Rencontre, 3, K * KProfsParClasse + P);
        sqlite3_bind_int(Rencontre, 4, int(KDuree));
        Executer(Base, Rencontre);
        // Read before the two link inserts, since each of them replaces the connection's last
        // rowid with its own.
        const int64_t Id = sqlite3_last_insert_rowid(Base);
        sqlite3_bind_int64(Matiere, 1, Id);
        sqlite3_bind_int(Matiere, 2, P);
        Executer(Base, Matiere);
        sqlite3_bind_int64(Responsable, 1, Id);
        // The pupil's number doubles as the guardian's, there being one guardian per pupil: pupil
        // 2 of class 1 is 27, and so is the guardian.
        sqlite3_bind_int(Responsable, 2, Eleve);
        Executer(Base, Responsable);
      }
  Executer(Base, "COMMIT");
  R.Temps = TempsProcesseur() - Debut;
  R.Rencontres = ValeurEntiere(Base, "SELECT COUNT(*) FROM rencontres");
  R.Matieres = ValeurEntiere(Base, "SELECT COUNT(*) FROM rencontre_matiere");
  R.Responsables = ValeurEntiere(Base, "SELECT COUNT(*) FROM rencontre_responsable");
  // Statements go before the connection: sqlite3_close refuses with SQLITE_BUSY while a prepared
  // statement remains.
  sqlite3_finalize(Rencontre);
  sqlite3_finalize(Matiere);
  sqlite3_finalize(Responsable);
  sqlite3_close(Base);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KClassesSession = 3;
  // Computed after the mode is read: 30 * 25 * 10 = 7,500 meetings, or 3 * 25 * 10 = 750 in the
  // small mode.
  const int KRencontres = KClassesSession * KElevesParClasse * KProfsParClasse;
  InitialiserCore();
  const TMesure T = MesurerTables();
  const TMesure S = MesurerSQLite();
  // The tables side is held to the expected number first, then SQLite to the tables side, so
  // passing both tests means all six counts equal KRencontres.
  if (T.Rencontres != KRencontres || T.Matieres != KRencontres || T.Responsables != KRencontres)
    Echec("tables : " + std::to_string(T.Rencontres) + " rencontres, " + std::to_string(T.Matieres) + " matières, " +
          std::to_string(T.Responsables) + " responsables");
  if (S.Rencontres != T.Rencontres || S.Matieres != T.Matieres || S.Responsables != T.Responsables)
    Echec("SQLite : résultats différents");
  std::printf("ActualiserDeSession : %d classes de %d élèves, %d professeurs chacune : %" PRId64
              " rencontres, autant de liens matière et responsable\n",
              KClassesSession, KElevesParClasse, KProfsParClasse, T.Rencontres);
  // A ratio above 1 means the services took longer than SQLite.
  std::printf("  tables (services) : %.3f s\n  SQLite (une transaction) : %.3f s\n  rapport : %.1f\n", T.Temps, S.Temps,
              T.Temps / S.Temps);
  return 0;
}
