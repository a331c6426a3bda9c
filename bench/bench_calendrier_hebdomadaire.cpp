// The weekly calendar rebuilt, then an alternation deleted, against SQLite on one file, in one run:
// a served school base with a year of 52 open weeks, its weekly calendar made by its model (52
// weeks, each with its period, its alternation and their links), a second calendar whose period
// "Bloc" carries a user alternation X, and 25,000 courses: 5,000 on X, the others on the weekly
// alternations. Timed: IServiceCalendrier.ReinitialiserDeModele of the weekly model, then
// IServiceAlternance.Supprimer of X (its 5,000 courses taking the empty alternation, its link
// deleted). SQLite gets the same rows, copied from the base once made (alternations by code and
// origin, periods by weeks and label, links by alternation and calendar, by calendar and period
// and by period, courses by alternation), and does the same reads, inserts, updates and deletions
// by prepared statements. Both run in one transaction, committed and forced to disk: the served
// base appends its commit to its file, SQLite keeps one file in WAL mode with synchronous=FULL, so
// that both commits are durable when the timing ends. The rows are made outside the timing. The courses' alternations, the weekly calendar's periods and links are compared. Times
// are the thread's processor time. Prints both times and the ratio (services / SQLite).
#include <cinttypes>
#include <map>

#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "school/services/timetable/ServiceAlternance.h"
#include "school/services/timetable/ServiceCalendrier.h"
#include "school/services/timetable/ServicePeriodeCalendrier.h"
#include "school/services/timetable/UtilitaireAnneeScolaire.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/I_TransactionBase.h"

using namespace qv;
using namespace qv::banc;

namespace {

// Sets both the length of the year and the number of weekly periods. PreparerEcole derives the
// last date from it and both sides walk weeks 1 to KSemaines, so a change here moves everything
// together. Week masks are 64-bit, which leaves room for 52 weeks.
constexpr int KSemaines = 52;
// The small mode takes a tenth of the courses.
int KCours = 25000, KSurX = 5000;

// SQLite integers are signed, so these masks are cast to sqlite3_int64 when bound and back to
// uint64_t when read. The round trip keeps every bit.
uint64_t Masque(const TypeDomaine& A) { return A.ValeurMasquee(); }

// What both sides end with.
struct TMesureCalendrier {
  double Temps = 0;
  // Multiplying by the course's number makes the sum notice which course holds which alternation.
  // Courses 3 and 4 on alternations 5 and 6 give 15 + 24 = 39; exchanged they give 18 + 20 = 38.
  // The sum needs no row order, and unsigned overflow would wrap alike on both sides.
  uint64_t SommeCours = 0;  // the sum over the courses of number x alternation
  long long SurVide = 0;    // courses on the empty alternation
  long long Periodes = 0, Liens = 0;
  uint64_t SommePeriodes = 0;  // the sum over the weekly calendar's periods of their weeks' mask
  // Starts at true, the value main refuses, so a side that never sets it cannot pass the
  // comparison.
  bool XExiste = true;
};

// The rows both sides start from, and the numbers the SQLite side needs.
struct TEtat {
  // Row numbers given by the base. Copier keeps them as SQLite ids, so the same numbers name the
  // same rows on both sides.
  Cardinal Vide = 0, Annee = 0, Hebdo = 0, Autre = 0, X = 0;
  // Holds Hebdo then Autre. Semaine walks this list to find an alternation's links, so a calendar
  // added in PreparerEcole has to be added here too.
  std::vector<Cardinal> Calendriers;  // by rank
  std::vector<Cardinal> Annuelles;    // the empty alternation, H, Q, Q1 and Q2 (those that exist)
  TDateTime Premiere = 0, Derniere = 0;
  TDomaineDynArray Frequences;
};

// Reads the served base once the timing has ended. It leaves Temps at 0 for the caller to fill,
// and its figures must stay defined as those at the end of MesurerSqlite, since main compares them
// one by one.
TMesureCalendrier Resultat(TBaseXiVlt& ABase, const TEtat& AEtat) {
  TMesureCalendrier R;
  auto& Cours = *ABase.Table<TXiCours>();
  for (const Cardinal C : Cours.ListeNumeros()) {
    const Cardinal A = Cours.Lire(C).NumeroAlternance;
    R.SommeCours += uint64_t(C) * A;
    if (A == AEtat.Vide) ++R.SurVide;
  }
  auto& Liens = *ABase.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  for (const Cardinal P : Liens.PeriodesDeCalendrier(AEtat.Hebdo, 1)) {
    ++R.Periodes;
    R.SommePeriodes += Masque(ABase.Table<TXiPeriodeCalendrier>()->Lire(P).DomainePeriode);
  }
  R.Liens = static_cast<long long>(Liens.NumerosRelationsDeCalendrier(AEtat.Hebdo).size());
  R.XExiste = ABase.Table<TXiAlternance>()->ArticleExiste(AEtat.X);
  return R;
}

// The year, the calendars, X and the courses, through the services where they have one.
TEtat PreparerEcole(TEcoleServieBanc& AEcole) {
  TBaseXiVlt& Base = AEcole.Base();
  TListeProxiesServicesInvocables* Liste = &AEcole.Liste();
  TEtat E;
  // All the preparation is one transaction, validated just before the return. Copier and the timed
  // part therefore start from committed rows.
  TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
  TParametresAnnee& Annee = *Base.Parametres<TParametresAnnee>();
  E.Premiere = EncodeDate(2025, 9, 1);
  // The first date is a Monday; adding 7 x 52 - 1 = 363 days gives the Sunday that closes week 52,
  // both ends included.
  E.Derniere = E.Premiere + 7 * KSemaines - 1;
  Annee.SetPremiereEtDerniereDate(true, E.Derniere, E.Premiere);
  TypeDomaine Impaires, Paires;
  for (Integer S = 1; S <= KSemaines; ++S) (S % 2 ? Impaires : Paires).Inclure(S);
  // The order is all weeks, odd weeks, even weeks. The same array serves to create the weekly
  // calendar here and to reset it in MesurerServices.
  E.Frequences = {SemainesDe(1, KSemaines), Impaires, Paires};
  auto& Calendriers = *Base.Table<TXiCalendrier>();
  // Calendars already in the base go first, so that the two created next are the ones
  // E.Calendriers lists and the ones Semaine meets when it reads the calendrier table.
  for (const Cardinal C : Calendriers.ListeNumeros()) GetServiceCalendrier(Liste)->Supprimer(C);
  GetServiceCalendrier(Liste)->Creer(u"Semaines", Hebdomadaire, 1, E.Hebdo);
  GetServiceCalendrier(Liste)->Creer(u"Stages", Personnalise, 2, E.Autre);
  E.Calendriers = {E.Hebdo, E.Autre};
  const TRef<IServicePeriodeCalendrier> Periodes = GetServicePeriodeCalendrier(Liste);
  // Has to run before the week-by-week search below, which stops the bench if a week number has no
  // alternation bearing it as code.
  Periodes->CreerPourCalendrier(Hebdomadaire, E.Hebdo, E.Premiere, E.Derniere, E.Frequences);
  Cardinal Bloc = 0;
  Periodes->Creer(OCPC_Utilisateur, u"Bloc", SemainesDe(1, 26), E.Autre, Bloc);
  GetServiceAlternance(Liste)->Creer(OCA_Utilisateur, u"X", 1, {H}, DomaineVide, E.X);
  // Ties X to the period "Bloc" in the second calendar. This link is what the deletion of X has to
  // undo besides its courses.
  Periodes->ModifierAlternance(Bloc, E.X);
  auto& Alternances = *Base.Table<TXiAlternance>();
  E.Vide = Alternances.GetNumeroParOrigine(OCA_Vide);
  E.Annuelles = {E.Vide};
  // A result of 0 means that no alternation has this origin; it is left out, so E.Annuelles holds
  // usable numbers only.
  for (const auto O : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
    if (Alternances.GetNumeroParOrigine(O) != 0) E.Annuelles.push_back(Alternances.GetNumeroParOrigine(O));
  E.Annee = Base.Table<TXiPeriodeCalendrier>()->NumeroPeriodeAnneeComplete();
  // Indexed by week number from 1, hence one slot more than there are weeks; slot 0 is not used.
  std::vector<Cardinal> ParSemaine(KSemaines + 1);
  for (Integer S = 1; S <= KSemaines; ++S) {
    ParSemaine[S] = Alternances.ChercherParCode(Utf8VersString(std::to_string(S)));
    if (ParSemaine[S] == 0) Echec("services : semaine sans alternance");
  }
  auto& Cours = *Base.Table<TXiCours>();
  for (int C = 0; C < KCours; ++C)
    Creer(Cours, [&](TypeCours& L) {
      L.StatutCours = EnseignementNormal;
      // Whole-year potential weeks matter to Reaffecter, which moves a course only when these
      // weeks equal the ones it is given. A one-week mask therefore matches none of these courses.
      L.DomainePotentiel = DomaineAnneeComplete;
      // The first KSurX courses take X; the rest go round the weeks. Course 5000 gives 1 + 5000 %
      // 52 = 1 + 8, so week 9. The 20,000 others leave at least 384 courses on each week, so each
      // weekly alternation stays in use, as the last check of Reinitialiser requires.
      L.NumeroAlternance = C < KSurX ? E.X : ParSemaine[1 + C % KSemaines];
      L.NumeroCalendrier = C < KSurX ? E.Autre : E.Hebdo;
    });
  T->Valider();
  return E;
}

// The clock runs from before the transaction opens until after it is validated, so the commit is
// counted. AEtat must come from PreparerEcole on this same base.
TMesureCalendrier MesurerServices(TEcoleServieBanc& AEcole, const TEtat& AEtat) {
  TBaseXiVlt& Base = AEcole.Base();
  const TRef<IServiceCalendrier> Calendriers = GetServiceCalendrier(&AEcole.Liste());
  const TRef<IServiceAlternance> Alternances = GetServiceAlternance(&AEcole.Liste());
  const double Debut = TempsProcesseur();
  {
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    Calendriers->ReinitialiserDeModele(Hebdomadaire, AEtat.Premiere, AEtat.Derniere, AEtat.Frequences);
    Alternances->Supprimer(AEtat.X);
    T->Valider();
  }
  // Taken before Resultat runs, so the reading of the results is not counted. It is stored
  // afterwards because Resultat returns a whole new measure.
  const double Temps = TempsProcesseur() - Debut;
  TMesureCalendrier R = Resultat(Base, AEtat);
  R.Temps = Temps;
  return R;
}

// ---- SQLite ------------------------------------------------------------------------------------

struct TSqlite {
  sqlite3* B = nullptr;
  std::map<std::string, sqlite3_stmt*> Instructions;
  // Prepares a statement the first time its text is asked for and returns the same one afterwards.
  // Calling S twice with one text, once to bind and once to execute, therefore acts on a single
  // statement. It also means that a loop still stepping a statement must not ask for the same text
  // inside; Colonne avoids this by finishing its read first.
  sqlite3_stmt* operator()(const char* ASql) {
    sqlite3_stmt*& S = Instructions[ASql];
    if (!S) S = Preparer(B, ASql);
    return S;
  }
  // Statements are finalized before the connection closes, because sqlite3_close refuses to close
  // while prepared statements remain. In MesurerSqlite this runs on return, so before main removes
  // the folder.
  ~TSqlite() {
    for (auto& [Sql, S] : Instructions) sqlite3_finalize(S);
    sqlite3_close(B);
  }
};

// SQLite numbers parameters from 1, hence the increment before use. Parameters beyond the list
// keep their earlier binding, since a reset does not clear bindings; Semaine relies on this when
// it binds a text first and passes the rest, or nothing, through Valeur.
void Lier(sqlite3_stmt* S, std::initializer_list<sqlite3_int64> AValeurs) {
  int I = 0;
  for (const sqlite3_int64 V : AValeurs) sqlite3_bind_int64(S, ++I, V);
}
// Reads the first column of all rows into a vector before returning. Callers can then delete or
// update those same rows, or run the same statement again, while they walk the list.
std::vector<sqlite3_int64> Colonne(sqlite3_stmt* S, std::initializer_list<sqlite3_int64> AValeurs) {
  Lier(S, AValeurs);
  std::vector<sqlite3_int64> R;
  while (sqlite3_step(S) == SQLITE_ROW) R.push_back(sqlite3_column_int64(S, 0));
  // Without the reset the statement would stay open on its last run, and the next binding on it
  // would be refused.
  sqlite3_reset(S);
  return R;
}
// Returns the first row's value, or ASinon when there is no row. Callers here keep the default 0,
// so 0 reads as "not found" for ids and as "no weeks" for masks.
sqlite3_int64 Valeur(sqlite3_stmt* S, std::initializer_list<sqlite3_int64> AValeurs, sqlite3_int64 ASinon = 0) {
  const std::vector<sqlite3_int64> R = Colonne(S, AValeurs);
  return R.empty() ? ASinon : R[0];
}

// A row whose second column is a text.
void InsererAvecTexte(sqlite3* B, sqlite3_stmt* I, std::initializer_list<sqlite3_int64> AValeurs, const String& ATexte) {
  // The list carries a 0 as placeholder in second position so that the later parameters keep their
  // rank. The text must be bound after it, or the placeholder would overwrite it.
  Lier(I, AValeurs);
  const std::string Texte = StringVersUtf8(ATexte);
  // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the local string need not
  // outlive the call.
  sqlite3_bind_text(I, 2, Texte.c_str(), -1, SQLITE_TRANSIENT);
  Executer(B, I);
}

// The rows of the base, copied.
void Copier(TSqlite& S, TBaseXiVlt& ABase) {
  Executer(S.B, "CREATE TABLE alternance(id INTEGER PRIMARY KEY, code TEXT NOT NULL, origine INTEGER NOT NULL, "
                "domaine INTEGER NOT NULL, choix INTEGER NOT NULL, numerateur INTEGER NOT NULL)");
  Executer(S.B, "CREATE INDEX alternance_code ON alternance(code)");
  Executer(S.B, "CREATE INDEX alternance_origine ON alternance(origine)");
  Executer(S.B, "CREATE TABLE periode(id INTEGER PRIMARY KEY, libelle TEXT NOT NULL, domaine INTEGER NOT NULL, "
                "origine INTEGER NOT NULL, abreviation TEXT, couleur INTEGER, racine TEXT, cloturee INTEGER)");
  // Serves the search in Semaine, which looks for a period by weeks and label before inserting it.
  Executer(S.B, "CREATE INDEX periode_domaine_libelle ON periode(domaine, libelle)");
  Executer(S.B, "CREATE TABLE calendrier(id INTEGER PRIMARY KEY, modele INTEGER NOT NULL, rang INTEGER NOT NULL)");
  Executer(S.B, "CREATE TABLE lien(id INTEGER PRIMARY KEY, alternance INTEGER NOT NULL, periode INTEGER NOT NULL, "
                "calendrier INTEGER NOT NULL, origine INTEGER NOT NULL)");
  // Also serves searches by alternation alone, as in DomaineDAlternance, because alternation is
  // its first column.
  Executer(S.B, "CREATE INDEX lien_alternance ON lien(alternance, calendrier)");
  Executer(S.B, "CREATE INDEX lien_calendrier ON lien(calendrier, periode)");
  Executer(S.B, "CREATE INDEX lien_periode ON lien(periode)");
  Executer(S.B, "CREATE TABLE cours(id INTEGER PRIMARY KEY, alternance INTEGER NOT NULL, calendrier INTEGER NOT NULL, "
                "potentiel INTEGER NOT NULL, statut INTEGER NOT NULL)");
  Executer(S.B, "CREATE INDEX cours_alternance ON cours(alternance)");
  // The parent-meeting sessions by period, the course links and precision entries by alternation
  // (none in this school).
  Executer(S.B, "CREATE TABLE session(id INTEGER PRIMARY KEY, periode INTEGER NOT NULL)");
  Executer(S.B, "CREATE INDEX session_periode ON session(periode)");
  Executer(S.B, "CREATE TABLE relation_cours(id INTEGER PRIMARY KEY, alternance INTEGER NOT NULL)");
  Executer(S.B, "CREATE INDEX relation_cours_alternance ON relation_cours(alternance)");
  Executer(S.B, "CREATE TABLE precision(id INTEGER PRIMARY KEY, alternance INTEGER NOT NULL)");
  Executer(S.B, "CREATE INDEX precision_alternance ON precision(alternance)");
  // One transaction for the whole copy; otherwise each insertion would be a commit of its own. It
  // must be committed before the return, since MesurerSqlite opens another one and SQLite does not
  // nest BEGIN.
  Executer(S.B, "BEGIN");
  sqlite3_stmt* IA = S("INSERT INTO alternance VALUES(?1, ?2, ?3, ?4, 0, ?5)");
  auto& Alternances = *ABase.Table<TXiAlternance>();
  for (const Cardinal N : Alternances.ListeNumeros()) {
    const TypeAlternance& A = Alternances.Lire(N);
    InsererAvecTexte(S.B, IA, {N, 0, A.OrigineCreation, static_cast<sqlite3_int64>(Masque(A.DomaineAlternance)), A.Numerateur},
                     A.Code);
  }
  sqlite3_stmt* IP = S("INSERT INTO periode VALUES(?1, ?2, ?3, ?4, '', 0, '', 0)");
  auto& Periodes = *ABase.Table<TXiPeriodeCalendrier>();
  for (const Cardinal N : Periodes.ListeNumeros()) {
    const TypePeriodeCalendrier& P = Periodes.Lire(N);
    InsererAvecTexte(S.B, IP, {N, 0, static_cast<sqlite3_int64>(Masque(P.DomainePeriode)), P.OrigineCreation}, P.Libelle);
  }
  sqlite3_stmt* IC = S("INSERT INTO calendrier VALUES(?1, ?2, ?3)");
  auto& Calendriers = *ABase.Table<TXiCalendrier>();
  for (const Cardinal N : Calendriers.ListeNumeros()) {
    Lier(IC, {N, Calendriers.Lire(N).ModeleCalendrier, Calendriers.Lire(N).Rang});
    Executer(S.B, IC);
  }
  sqlite3_stmt* IL = S("INSERT INTO lien VALUES(?1, ?2, ?3, ?4, ?5)");
  auto& Liens = *ABase.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  for (const Cardinal N : Liens.ListeNumeros()) {
    const TypeRelationAlternancePeriodeCalendrierCalendrier& L = Liens.Lire(N);
    Lier(IL, {N, L.NumeroAlternance, L.NumeroPeriodeCalendrier, L.NumeroCalendrier, L.OrigineCreation});
    Executer(S.B, IL);
  }
  sqlite3_stmt* IK = S("INSERT INTO cours VALUES(?1, ?2, ?3, ?4, ?5)");
  auto& Cours = *ABase.Table<TXiCours>();
  for (const Cardinal N : Cours.ListeNumeros()) {
    const TypeCours& C = Cours.Lire(N);
    Lier(IK, {N, C.NumeroAlternance, C.NumeroCalendrier, static_cast<sqlite3_int64>(Masque(C.DomainePotentiel)),
              static_cast<sqlite3_int64>(C.StatutCours)});
    Executer(S.B, IK);
  }
  Executer(S.B, "COMMIT");
}

// The steps of the services, statement by statement.
struct TServicesSqlite {
  TSqlite& S;
  const TEtat& E;

  // Unites the weeks of all periods linked to the alternation, in whatever calendar: links to
  // periods of weeks 1 and 3 give {1, 3}. No link gives 0.
  uint64_t DomaineDAlternance(sqlite3_int64 A) {
    uint64_t R = 0;
    for (const sqlite3_int64 D : Colonne(S("SELECT p.domaine FROM lien l JOIN periode p ON p.id = l.periode "
                                           "WHERE l.alternance = ?1"),
                                         {A}))
      R |= static_cast<uint64_t>(D);
    return R;
  }
  void ModifierDomaine(sqlite3_int64 A, uint64_t D) {
    Lier(S("UPDATE alternance SET domaine = ?2 WHERE id = ?1"), {A, static_cast<sqlite3_int64>(D)});
    Executer(S.B, S("UPDATE alternance SET domaine = ?2 WHERE id = ?1"));
  }
  // Counts within one calendar; calendar 0 stands for links tied to none.
  sqlite3_int64 NombreLiens(sqlite3_int64 A, sqlite3_int64 C) {
    return Valeur(S("SELECT COUNT(*) FROM lien WHERE alternance = ?1 AND calendrier = ?2"), {A, C});
  }
  // A link deleted, the tidy step, the alternation's weeks again the union of its periods'.
  void SupprimerLien(sqlite3_int64 L) {
    // The link must still exist. Its alternation and calendar are read before the deletion,
    // because the steps that follow need both and the row will be gone.
    sqlite3_stmt* Lire = S("SELECT alternance, calendrier FROM lien WHERE id = ?1");
    Lier(Lire, {L});
    if (sqlite3_step(Lire) != SQLITE_ROW) Echec("SQLite : lien");
    const sqlite3_int64 X = sqlite3_column_int64(Lire, 0), C = sqlite3_column_int64(Lire, 1);
    sqlite3_reset(Lire);
    Lier(S("DELETE FROM lien WHERE id = ?1"), {L});
    Executer(S.B, S("DELETE FROM lien WHERE id = ?1"));
    if (X != E.Vide) {
      const std::vector<sqlite3_int64> Restants =
          Colonne(S("SELECT id FROM lien WHERE alternance = ?1 AND calendrier = ?2"), {X, C});
      // When the alternation keeps a single link in this calendar, that link goes too if another
      // alternation has the same period as its only one there. Say X held weeks 1 and 2 and Y only
      // week 2: deleting X's link to week 1 leaves X on week 2, which Y already holds alone, so X
      // loses it as well.
      if (Restants.size() == 1) {
        const sqlite3_int64 P1 = Valeur(S("SELECT periode FROM lien WHERE id = ?1"), {Restants[0]});
        for (const sqlite3_int64 Y : Colonne(S("SELECT alternance FROM lien WHERE calendrier = ?1 AND periode = ?2"), {C, P1})) {
          // Passes over X itself, the empty alternation, and those with several links in the
          // calendar. The first that remains settles the matter, and the break keeps the link from
          // being deleted twice.
          if (Y == X || Y == E.Vide || NombreLiens(Y, C) != 1) continue;
          Lier(S("DELETE FROM lien WHERE id = ?1"), {Restants[0]});
          Executer(S.B, S("DELETE FROM lien WHERE id = ?1"));
          break;
        }
      }
    }
    // Comes after both possible deletions so that the union counts only the links left. The empty
    // alternation keeps no weeks whatever periods it is linked to.
    ModifierDomaine(X, X == E.Vide ? 0 : DomaineDAlternance(X));
  }
  // The courses of alternation AAncienne in the calendar on those weeks take ANouvelle.
  void Reaffecter(sqlite3_int64 ACalendrier, uint64_t ADomaine, sqlite3_int64 ANouvelle, sqlite3_int64 AAncienne) {
    sqlite3_stmt* Q = S("SELECT id, statut, calendrier, potentiel FROM cours WHERE alternance = ?1");
    Lier(Q, {AAncienne});
    // Ids are gathered first and updated after the reset: the update changes the very column this
    // query selects on.
    std::vector<sqlite3_int64> L;
    while (sqlite3_step(Q) == SQLITE_ROW)
      if (sqlite3_column_int64(Q, 1) == EnseignementNormal && sqlite3_column_int64(Q, 2) == ACalendrier &&
          static_cast<uint64_t>(sqlite3_column_int64(Q, 3)) == ADomaine)
        L.push_back(sqlite3_column_int64(Q, 0));
    sqlite3_reset(Q);
    for (const sqlite3_int64 C : L) ModifierAlternanceCours(C, ANouvelle);
  }
  // A course's alternation changed on every week: the course and its calendar read, then written.
  void ModifierAlternanceCours(sqlite3_int64 C, sqlite3_int64 A) {
    const sqlite3_int64 Calendrier = Valeur(S("SELECT calendrier FROM cours WHERE id = ?1"), {C});
    if (Calendrier != 0) Valeur(S("SELECT modele FROM calendrier WHERE id = ?1"), {Calendrier});
    Lier(S("UPDATE cours SET alternance = ?2 WHERE id = ?1"), {C, A});
    Executer(S.B, S("UPDATE cours SET alternance = ?2 WHERE id = ?1"));
  }
  sqlite3_int64 AlternanceDePeriode(sqlite3_int64 P, sqlite3_int64 C) {
    // Keeps the alternations whose only link in this calendar is to this period. The answer is a
    // number only when there is exactly one; none or several give -1, which cannot be a row's
    // number here.
    std::vector<sqlite3_int64> Propres;
    for (const sqlite3_int64 A : Colonne(S("SELECT alternance FROM lien WHERE calendrier = ?1 AND periode = ?2"), {C, P}))
      if (NombreLiens(A, C) == 1) Propres.push_back(A);
    if (Propres.size() == 1) return Propres[0];
    // Several or none: the yearly set of the whole-year period names H; here it never matches.
    for (const sqlite3_int64 A : Colonne(S("SELECT alternance FROM lien WHERE calendrier = 0 AND periode = ?1"), {E.Annee}))
      NombreLiens(A, 0);
    return -1;
  }
  // A link made by the links' service: its references checked, then inserted.
  void CreerLien(sqlite3_int64 A, sqlite3_int64 P, sqlite3_int64 C) {
    // Calendar 0 means no calendar and is accepted unchecked; the alternation and the period must
    // exist.
    if (Valeur(S("SELECT COUNT(*) FROM alternance WHERE id = ?1"), {A}) == 0 ||
        Valeur(S("SELECT COUNT(*) FROM periode WHERE id = ?1"), {P}) == 0 ||
        (C != 0 && Valeur(S("SELECT COUNT(*) FROM calendrier WHERE id = ?1"), {C}) == 0))
      Echec("SQLite : référence");
    Lier(S("INSERT INTO lien(alternance, periode, calendrier, origine) VALUES(?1, ?2, ?3, 0)"), {A, P, C});
    Executer(S.B, S("INSERT INTO lien(alternance, periode, calendrier, origine) VALUES(?1, ?2, ?3, 0)"));
  }
  // The week's period made again with its alternation.
  void Semaine(Integer I) {
    const std::string Code = std::to_string(I), Libelle = "Semaine " + Code;
    sqlite3_stmt* ParCode = S("SELECT id FROM alternance WHERE code = ?1");
    sqlite3_bind_text(ParCode, 1, Code.c_str(), -1, SQLITE_TRANSIENT);
    // The code is already bound, so the value list is empty. PreparerEcole has checked that each
    // week has its alternation, and the reset deletes periods and links but no alternation.
    const sqlite3_int64 A = Valeur(ParCode, {});
    Lier(S("UPDATE alternance SET choix = 1 WHERE id = ?1"), {A});
    Executer(S.B, S("UPDATE alternance SET choix = 1 WHERE id = ?1"));
    const uint64_t D = Masque(SemainesDe(I, I));
    sqlite3_stmt* Chercher = S("SELECT id FROM periode WHERE domaine = ?1 AND libelle = ?2");
    sqlite3_bind_text(Chercher, 2, Libelle.c_str(), -1, SQLITE_TRANSIENT);
    // Reinitialiser must have deleted the weekly periods before this runs; one still present stops
    // the comparison instead of being doubled.
    if (Valeur(Chercher, {static_cast<sqlite3_int64>(D)}) != 0) Echec("SQLite : période restée");
    sqlite3_stmt* Inserer = S("INSERT INTO periode(libelle, domaine, origine, cloturee) VALUES(?1, ?2, 0, 0)");
    sqlite3_bind_text(Inserer, 1, Libelle.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(Inserer, 2, static_cast<sqlite3_int64>(D));
    Executer(S.B, Inserer);
    // Read at once, because the link inserted next would replace the last row id. The new periods
    // need not get the numbers the services give them: the final check sums their weeks, not their
    // ids.
    const sqlite3_int64 P = sqlite3_last_insert_rowid(S.B);
    CreerLien(E.Vide, P, E.Hebdo);
    for (const char* Sql : {"UPDATE periode SET abreviation = ?2 WHERE id = ?1", "UPDATE periode SET couleur = ?2 WHERE id = ?1",
                            "UPDATE periode SET racine = ?2 WHERE id = ?1"}) {
      Lier(S(Sql), {P, I});
      Executer(S.B, S(Sql));
    }
    Valeur(S("SELECT cloturee FROM periode WHERE id = ?1"), {P});
    Valeur(S("SELECT id FROM lien WHERE alternance = ?1 AND calendrier = ?3 AND periode = ?2"), {E.Vide, P, E.Hebdo});
    // The period's alternation: in each calendar holding the period.
    const uint64_t DP = static_cast<uint64_t>(Valeur(S("SELECT domaine FROM periode WHERE id = ?1"), {P}));
    // The period has just been linked to the weekly calendar alone, so the other calendars are
    // passed over by the count below.
    for (const sqlite3_int64 C : Colonne(S("SELECT id FROM calendrier ORDER BY id"), {})) {
      if (Valeur(S("SELECT COUNT(*) FROM lien WHERE calendrier = ?1 AND periode = ?2"), {C, P}) == 0) continue;
      const sqlite3_int64 Ancienne = AlternanceDePeriode(P, C);
      if (Ancienne == A) continue;
      // For week 1 the empty alternation can have just one link in the calendar, the one made
      // above, and is then returned as the former alternation. Once it has several there, the
      // answer is -1 and this step is skipped.
      if (Ancienne != -1) {
        const sqlite3_int64 L =
            Valeur(S("SELECT id FROM lien WHERE alternance = ?1 AND calendrier = ?3 AND periode = ?2"), {Ancienne, P, C});
        // The former link is removed only if that alternation's weeks, over all calendars, are
        // exactly the period's. One that covers more weeks keeps it.
        if (L != 0 && DomaineDAlternance(Ancienne) == DP) SupprimerLien(L);
      }
      // Must be read before the deletions below, as SupprimerLien rewrites the alternation's
      // weeks.
      const uint64_t DA = static_cast<uint64_t>(Valeur(S("SELECT domaine FROM alternance WHERE id = ?1"), {A}));
      for (const sqlite3_int64 L : Colonne(S("SELECT id FROM lien WHERE alternance = ?1 AND calendrier = ?2"), {A, 0}))
        SupprimerLien(L);
      for (const Cardinal C2 : E.Calendriers) {
        uint64_t U = 0;
        const std::vector<sqlite3_int64> Liens2 =
            Colonne(S("SELECT id FROM lien WHERE alternance = ?1 AND calendrier = ?2"), {A, C2});
        for (const sqlite3_int64 L : Liens2)
          U |= static_cast<uint64_t>(
              Valeur(S("SELECT p.domaine FROM lien l JOIN periode p ON p.id = l.periode WHERE l.id = ?1"), {L}));
        // A calendar where the alternation already covers exactly these weeks is left alone.
        // Otherwise, an absence of links included (U = 0), its links go and its matching courses
        // take the empty alternation.
        if (U == DP) continue;
        for (const sqlite3_int64 L : Liens2) SupprimerLien(L);
        Reaffecter(C2, DA, E.Vide, A);
      }
      // Follows the deletions, each of which recomputes these weeks from the remaining links. The
      // link created next makes the union of periods agree with the value written.
      ModifierDomaine(A, DP);
      CreerLien(A, P, C);
      if (Ancienne != -1) Reaffecter(C, DP, A, Ancienne);
    }
  }

  void Reinitialiser() {
    const sqlite3_int64 C = E.Hebdo;
    std::vector<sqlite3_int64> Propres;
    // Keeps the periods linked to this calendar and no other. The whole-year period and those
    // shared with another calendar lose their links further down but not their row.
    for (const sqlite3_int64 P : Colonne(S("SELECT DISTINCT periode FROM lien WHERE calendrier = ?1"), {C})) {
      if (P == E.Annee) continue;
      if (Valeur(S("SELECT COUNT(DISTINCT calendrier) FROM lien WHERE periode = ?1"), {P}) == 1) Propres.push_back(P);
    }
    for (const sqlite3_int64 P : Propres) {
      if (!Colonne(S("SELECT id FROM session WHERE periode = ?1"), {P}).empty()) Echec("SQLite : sessions");
      for (const sqlite3_int64 L : Colonne(S("SELECT id FROM lien WHERE periode = ?1"), {P})) {
        // Read before SupprimerLien, after which the row no longer exists.
        const sqlite3_int64 A = Valeur(S("SELECT alternance FROM lien WHERE id = ?1"), {L});
        SupprimerLien(L);
        Valeur(S("SELECT domaine FROM alternance WHERE id = ?1"), {A});  // made yearly again: not a yearly code
      }
      // The period goes after its links, so no link is left pointing to a missing row and each
      // recomputed union still finds the periods it joins.
      Lier(S("DELETE FROM periode WHERE id = ?1"), {P});
      Executer(S.B, S("DELETE FROM periode WHERE id = ?1"));
    }
    // What remains here are links to the whole-year period or to shared periods. They must be gone
    // before the weeks are rebuilt, since Semaine counts the links of the calendar to decide what
    // to replace.
    for (const sqlite3_int64 L : Colonne(S("SELECT id FROM lien WHERE calendrier = ?1"), {C})) SupprimerLien(L);
    for (Integer I = 1; I <= KSemaines; ++I) Semaine(I);
    // The yearly alternations tied to the whole-year period in the calendar: the empty one, and
    // H, Q, Q1, Q2 when their weeks are none or the whole year.
    for (const Cardinal A : E.Annuelles) {
      const uint64_t D = DomaineDAlternance(A);
      // The empty alternation is always linked. Another one is skipped when it covers part of the
      // year, for example the odd weeks only.
      if (A != E.Vide && D != 0 && D != Masque(DomaineAnneeComplete)) continue;
      if (Valeur(S("SELECT id FROM lien WHERE alternance = ?1 AND calendrier = ?3 AND periode = ?2"), {A, E.Annee, C}) != 0)
        continue;
      Lier(S("INSERT INTO lien(alternance, periode, calendrier, origine) VALUES(?1, ?2, ?3, 0)"), {A, E.Annee, C});
      Executer(S.B, S("INSERT INTO lien(alternance, periode, calendrier, origine) VALUES(?1, ?2, ?3, 0)"));
    }
    // The weekly alternations nothing uses any more.
    for (const sqlite3_int64 A : Colonne(S("SELECT id FROM alternance WHERE origine = ?1"), {OCA_Expl_Hebdo}))
      if (Valeur(S("SELECT COUNT(*) FROM cours WHERE alternance = ?1"), {A}) == 0 &&
          Valeur(S("SELECT COUNT(*) FROM lien WHERE alternance = ?1"), {A}) == 0)
        Echec("SQLite : alternance hebdomadaire inutilisée");
  }

  // Courses leave the alternation first, then its links go, then its row, so nothing refers to it
  // once it is deleted. The course list is complete before the first update, which takes courses
  // out of that very selection.
  void SupprimerAlternance(sqlite3_int64 X) {
    for (const sqlite3_int64 C : Colonne(S("SELECT id FROM cours WHERE alternance = ?1"), {X})) ModifierAlternanceCours(C, E.Vide);
    if (!Colonne(S("SELECT id FROM relation_cours WHERE alternance = ?1"), {X}).empty() ||
        !Colonne(S("SELECT id FROM precision WHERE alternance = ?1"), {X}).empty())
      Echec("SQLite : liens de cours");
    for (const sqlite3_int64 L : Colonne(S("SELECT id FROM lien WHERE alternance = ?1"), {X})) SupprimerLien(L);
    Lier(S("DELETE FROM alternance WHERE id = ?1"), {X});
    Executer(S.B, S("DELETE FROM alternance WHERE id = ?1"));
  }
};

// Needs the base as PreparerEcole left it. The copy ends before the clock starts; the clock stops
// after the commit, and the results are read after that.
TMesureCalendrier MesurerSqlite(TBaseXiVlt& ABase, const TEtat& AEtat, const std::filesystem::path& AFichier) {
  TSqlite S;
  S.B = OuvrirSqliteDurable(AFichier);
  Copier(S, ABase);
  TServicesSqlite Services{S, AEtat};
  TMesureCalendrier R;
  const double Debut = TempsProcesseur();
  Executer(S.B, "BEGIN");
  // Same order as in MesurerServices: the reset, then the deletion of X.
  Services.Reinitialiser();
  Services.SupprimerAlternance(AEtat.X);
  Executer(S.B, "COMMIT");
  R.Temps = TempsProcesseur() - Debut;
  sqlite3_stmt* Cours = S("SELECT id, alternance FROM cours");
  while (sqlite3_step(Cours) == SQLITE_ROW) {
    const auto A = static_cast<Cardinal>(sqlite3_column_int64(Cours, 1));
    R.SommeCours += static_cast<uint64_t>(sqlite3_column_int64(Cours, 0)) * A;
    if (A == AEtat.Vide) ++R.SurVide;
  }
  sqlite3_reset(Cours);
  // The period table is filtered with IN instead of being joined to the links, so a period linked
  // to both the empty alternation and its own counts once. The whole-year period is excluded here,
  // while its links do count in Liens.
  for (const sqlite3_int64 D :
       Colonne(S("SELECT p.domaine FROM periode p WHERE p.id <> ?2 AND p.id IN (SELECT periode FROM lien WHERE calendrier = ?1)"),
               {AEtat.Hebdo, AEtat.Annee})) {
    ++R.Periodes;
    R.SommePeriodes += static_cast<uint64_t>(D);
  }
  R.Liens = Valeur(S("SELECT COUNT(*) FROM lien WHERE calendrier = ?1"), {AEtat.Hebdo});
  R.XExiste = Valeur(S("SELECT COUNT(*) FROM alternance WHERE id = ?1"), {AEtat.X}) != 0;
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  // The sizes must be set before PreparerEcole reads them. The small mode keeps a fifth of the
  // courses on X and leaves 2,000 for the 52 weeks, at least 38 each.
  if (LireModePetit(argc, argv)) {
    KCours = 2500;
    KSurX = 500;
  }
  const std::filesystem::path Dossier = DemarrerBancEcoleServie("bench_calendrier_hebdomadaire");
  TMesureCalendrier Services, Sqlite;
  {
    TEcoleServieBanc Ecole(Dossier);
    const TEtat Etat = PreparerEcole(Ecole);
    // SQLite first: it copies the rows before the services change them.
    Sqlite = MesurerSqlite(Ecole.Base(), Etat, Dossier / "calendrier.sqlite");
    Services = MesurerServices(Ecole, Etat);
  }
  // Done once the block above has released the base, and before the comparison, so a mismatch
  // leaves no files behind.
  std::filesystem::remove_all(Dossier);
  // XExiste is tested on each side and not compared: two sides that both kept X would otherwise
  // agree.
  if (Services.SommeCours != Sqlite.SommeCours || Services.SurVide != Sqlite.SurVide ||
      Services.Periodes != Sqlite.Periodes || Services.SommePeriodes != Sqlite.SommePeriodes ||
      Services.Liens != Sqlite.Liens || Services.XExiste || Sqlite.XExiste)
    Echec("résultats différents : " + std::to_string(Services.SurVide) + "/" + std::to_string(Sqlite.SurVide) +
          " cours sur la vide, " + std::to_string(Services.Periodes) + "/" + std::to_string(Sqlite.Periodes) +
          " périodes, " + std::to_string(Services.Liens) + "/" + std::to_string(Sqlite.Liens) + " liens");
  std::printf("Calendrier hebdomadaire réinitialisé (%d semaines) puis alternance de %d cours supprimée, sur %d cours ; "
              "%lld périodes, %lld liens\n",
              KSemaines, KSurX, KCours, Services.Periodes, Services.Liens);
  std::printf("  services (réinitialisation puis suppression) : %.4f s\n", Services.Temps);
  std::printf("  SQLite (mêmes lectures et écritures)         : %.4f s\n", Sqlite.Temps);
  // Below 1, the services took less processor time than SQLite.
  std::printf("  rapport services / SQLite                    : %.2f\n", Services.Temps / Sqlite.Temps);
  return 0;
}
