// The averages of a served school base against SQLite computing the same weighted averages, in
// one run:
//   1,000 students in 40 classes (25 each, the whole year, trimesters); 12 subjects in 3
//   meta-subjects; per class 12 subject services, each with 2 sub-services (1,440 services);
//   per service and trimester 30 tests, 10 on the service and 10 on each sub-service
//   (43,200 tests), coefficients 1, 2 and 0.5 in turn, one test in 7 optional; a mark of every
//   student of the class for each test but one in 50 (about 1,060,000 marks, 0 to 20 in
//   hundredths); the class's trimesters weighted 1, 1 and 2; a subject in 4 takes the students'
//   bonus points, one student in 5 having 1 point in each of its services and trimesters.
//   (a) every student's yearly average in each of his 12 services (CalculerMoyenneAnnuelleDuService:
//       the three trimesters' net averages, each of the service's and its sub-services' marks
//       weighted by their test's coefficient, an optional mark counted only above the average of
//       the others, the bonus added and capped at 20; then weighted by the class's trimester
//       coefficients);
//   (b) each class's yearly average in each meta-subject (CalculerMoyenneClasseMetaMatiereAnnee:
//       the students' averages of their services of that meta-subject, averaged).
// SQLite holds the same marks, tests with their coefficients and optional flags, services,
// per-period settings with the bonus flag, students' bonus points and class period coefficients
// in one file, with indexes on the joined columns, and computes the same averages in two queries
// (the optional rule as a second pass over the first pass's averages of the ordinary marks).
// Both sides are filled outside the timing; every answer is compared (the server's averages are
// in hundredths, rounded at each division, so a difference up to 0.03 is allowed, and an optional
// mark within a hundredth of the others' average may be taken by one side only: up to 1% of the
// answers may differ more). Times are the thread's processor time; prints both and the ratios
// (server / SQLite).
// The small mode keeps 4 of the 40 classes, with all their services, tests and marks.
#include <cmath>
#include <filesystem>
#include <map>
#include <random>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "school/services/assessment/VltMoyenne.h"
#include "school/services/assessment/VltPeriodeNotation.h"
#include "school/services/teaching/I_ServiceClasse.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "store/ListeNetBases.h"

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

int KClassesMoyennes = 40;  // 4 in the small mode (set by main)
constexpr int KElevesClasse = 25, KMatieres = 12, KMetas = 3, KSousServices = 2, KDevoirsTrimestre = 30;
constexpr Word KCoefficients[] = {256, 512, 50};  // 1.00, 2.00, 0.50 (whole part, hundredths)
constexpr Word KCoefficientsTrimestres[] = {256, 256, 512};

TDateTime DebutAnnee() { return EncodeDate(2026, 9, 1); }
TDateTime FinTrimestre(int T) {
  return T == 0 ? EncodeDate(2026, 11, 30) : T == 1 ? EncodeDate(2027, 2, 28) : EncodeDate(2027, 6, 30);
}
TDateTime DebutTrimestre(int T) { return T == 0 ? DebutAnnee() : FinTrimestre(T - 1) + 1; }
bool AvecBonus(int AMatiere) { return AMatiere % 4 == 0; }
bool ABonus(int AEleve) { return AEleve % 5 == 0; }

struct TDevoirBanc {
  int Famille;  // the subject service's index (class * 12 + subject)
  int Trimestre;
  Word Coefficient;
  bool Facultatif;
};
struct TNoteBanc {
  int Devoir, Eleve;
  Word Note;
};
struct TDonnees {
  std::vector<TDevoirBanc> Devoirs;
  std::vector<TNoteBanc> Notes;
};

TDonnees Donnees() {
  TDonnees D;
  std::mt19937 Alea(119);
  for (int K = 0; K < KClassesMoyennes; ++K)
    for (int M = 0; M < KMatieres; ++M)
      for (int T = 0; T < 3; ++T)
        for (int I = 0; I < KDevoirsTrimestre; ++I) {
          const int N = static_cast<int>(D.Devoirs.size());
          D.Devoirs.push_back({K * KMatieres + M, T, KCoefficients[N % 3], N % 7 == 3});
          for (int E = 0; E < KElevesClasse; ++E)
            if (Alea() % 50 != 0)
              D.Notes.push_back({N, K * KElevesClasse + E, static_cast<Word>(((Alea() % 21) << 8) + Alea() % 100)});
        }
  return D;
}

// The sub-service (0: the subject service, 1 and 2 its sub-services) of a test: ten each.
int PartieDuDevoir(int ADevoir) { return ADevoir % KDevoirsTrimestre / 10; }

double EnPoints(Word ANote) { return (ANote >> 8) + (ANote & 0xFF) / 100.0; }

struct TServeur {
  std::vector<Cardinal> Eleves, Classes, Metas, Services;  // Services: the subject services by family
  std::vector<Cardinal> Periodes;                            // the three trimesters
};

TServeur RemplirServeur(TBaseXiVlt& B, TListeProxiesServicesInvocables& L, const TDonnees& AD) {
  const TRef<IServiceClasse> Classes = GetServiceClasse(&L);
  const TRef<IServiceEleve> Eleves = GetServiceEleve(&L);
  const TRef<IServiceMatiere> Matieres = GetServiceMatiere(&L);
  const TRef<IServiceProfesseur> Professeurs = GetServiceProfesseur(&L);
  if (!Classes || !Eleves || !Matieres || !Professeurs) Echec("services missing from the served base's list");
  TServeur S;
  TRef<ITransactionBase> Transaction = B.DebuterTransaction(cModeTransactionNormal);
  TParametresAnnee& Annee = *B.Parametres<TParametresAnnee>();
  Annee.SetPremiereEtDerniereDate(true, FinTrimestre(2), DebutAnnee());
  Annee.SetDateFinPeriodeNotationOfficielle(PremierTrimestre, FinTrimestre(0));
  Annee.SetDateFinPeriodeNotationOfficielle(SecondTrimestre, FinTrimestre(1));
  Annee.SetDateFinPeriodeNotationOfficielle(TroisiemeTrimestre, FinTrimestre(2));
  Annee.SetDateFinPeriodeNotationOfficielle(PremierSemestre, EncodeDate(2027, 1, 31));
  Annee.SetDateFinPeriodeNotationOfficielle(SecondSemestre, FinTrimestre(2));
  Annee.SetDateFinPeriodeNotationOfficielle(PeriodeContinue, FinTrimestre(2));
  B.Parametres<TParametresNotation>()->SetBaremeServiceNotation(20 << 8);
  const TXiPeriodeNotation& Periodes = *B.Table<TXiPeriodeNotation>();
  for (const TypeGenrePeriodeNotation G : {pnTrimestre1, pnTrimestre2, pnTrimestre3}) {
    S.Periodes.push_back(Periodes.GetNumeroPeriodePredefinie(G));
    if (S.Periodes.back() == 0) Echec("served base: a built-in trimester is missing");
  }
  Cardinal Professeur = 0;
  Professeurs->Creer(u"PROF", u"Anne", Professeur);
  for (int M = 0; M < KMetas; ++M)
    S.Metas.push_back(Creer(*B.Table<TXiMetaMatiere>(), [&](TypeMetaMatiere& X) { X.Libelle = u"F" + IntToStr(M); }));
  std::vector<Cardinal> NumerosMatieres;
  std::vector<std::array<Cardinal, KSousServices>> SousMatieres;
  for (int M = 0; M < KMatieres; ++M) {
    Cardinal N = 0;
    Matieres->Creer(u"M" + IntToStr(M), u"M" + IntToStr(M), S.Metas[M % KMetas], 0, false, false, N);
    if (N == 0) Echec("served base: a subject refused");
    NumerosMatieres.push_back(N);
    SousMatieres.push_back({});
    for (int X = 0; X < KSousServices; ++X)
      SousMatieres.back()[X] = Creer(*B.Table<TXiSousMatiere>(), [&](TypeSousMatiere& L) {
        L.NumeroMatiereMere = N;
        L.Libelle = u"SM" + IntToStr(M) + u"-" + IntToStr(X);
      });
  }
  auto& Membres = *B.Table<TXiRelationRessourceEleve>();
  auto& Services = *B.Table<TXiService>();
  auto& Reglages = *B.Table<TXiRelationPeriodeNotationService>();
  auto& PeriodesClasses = *B.Table<TXiRelationPeriodeNotationClasse>();
  std::vector<std::array<Cardinal, 1 + KSousServices>> Parties;  // by family: the service, its sub-services
  for (int K = 0; K < KClassesMoyennes; ++K) {
    Cardinal C = 0;
    Classes->Creer(u"C" + IntToStr(K), false, C);
    if (C == 0) Echec("served base: a class refused");
    S.Classes.push_back(C);
    TypeClasse Classe = B.Table<TXiClasse>()->Lire(C);
    Classe.GenreNotation = Trimestrielle;
    B.Table<TXiClasse>()->Modifier(C, Classe);
    // The class service links the class with every period; the trimesters get their weights.
    for (int T = 0; T < 3; ++T) {
      const Cardinal R = PeriodesClasses.GetNumeroRelation(C, S.Periodes[static_cast<size_t>(T)]);
      if (R == 0) {
        Creer(PeriodesClasses, [&](TypeRelationPeriodeNotationClasse& X) {
          X.NumeroClasse = C, X.NumeroPeriodeNotation = S.Periodes[static_cast<size_t>(T)];
          X.Coefficient = KCoefficientsTrimestres[T];
        });
      } else {
        TypeRelationPeriodeNotationClasse X = PeriodesClasses.Lire(R);
        X.Coefficient = KCoefficientsTrimestres[T];
        if (!PeriodesClasses.Modifier(R, X)) Echec("served base: a class period's weight refused");
      }
    }
    for (int E = 0; E < KElevesClasse; ++E) {
      Cardinal N = 0;
      Eleves->Creer(u"E" + IntToStr(K * KElevesClasse + E), u"Léa", 40000 + E, N);
      if (N == 0) Echec("served base: a student refused");
      S.Eleves.push_back(N);
      Creer(Membres, [&](TypeRelationRessourceEleve& X) {
        X.GenreRessource = TypeGenreRessource::Classe, X.NumeroRessource = C, X.NumeroEleve = N;
        X.DateDebut = DebutAnnee(), X.DateFin = FinTrimestre(2);
      });
    }
    for (int M = 0; M < KMatieres; ++M) {
      std::array<Cardinal, 1 + KSousServices> P{};
      P[0] = Creer(Services, [&](TypeService& X) {
        X.NumeroMatiere = NumerosMatieres[M], X.NumeroClasse = C, X.NumeroProfesseur = Professeur;
      });
      TypeService Pere = Services.Lire(P[0]);
      Pere.IdentServicePere = Pere.Ident;
      if (!Services.Modifier(P[0], Pere)) Echec("served base: a service's father refused");
      for (int X = 0; X < KSousServices; ++X)
        P[1 + X] = Creer(Services, [&](TypeService& L) {
          L.GenreService = GS_SousMatiere, L.NumeroMatiere = SousMatieres[M][X], L.NumeroClasse = C;
          L.NumeroProfesseur = Professeur, L.IdentServicePere = Pere.Ident;
        });
      for (int T = 0; T < 3; ++T) {
        const Cardinal R = Creer(Reglages, [&](TypeRelationPeriodeNotationService& X) {
          X.NumeroService = P[0], X.NumeroPeriodeNotation = S.Periodes[T], X.AvecBonus = AvecBonus(M);
        });
        if (AvecBonus(M))
          for (int E = 0; E < KElevesClasse; ++E)
            if (ABonus(K * KElevesClasse + E))
              Creer(*B.Table<TXiRelationEleveService>(), [&](TypeRelationEleveService& X) {
                X.NumeroEleve = S.Eleves[static_cast<size_t>(K * KElevesClasse + E)];
                X.NumeroRelationPeriodeNotationService = R, X.Bonus = 1 << 8;
              });
      }
      S.Services.push_back(P[0]);
      Parties.push_back(P);
    }
  }
  auto& Devoirs = *B.Table<TXiDevoir>();
  auto& Liens = *B.Table<TXiRelationDevoirService>();
  std::vector<Cardinal> NumerosDevoirs;
  for (size_t I = 0; I < AD.Devoirs.size(); ++I) {
    const TDevoirBanc& X = AD.Devoirs[I];
    const Cardinal Service = Parties[static_cast<size_t>(X.Famille)][static_cast<size_t>(PartieDuDevoir(static_cast<int>(I)))];
    NumerosDevoirs.push_back(Creer(Devoirs, [&](TypeDevoir& L) {
      L.NumeroService = Service, L.DateDevoir = DebutTrimestre(X.Trimestre) + 1 + static_cast<double>(I % 60);
      L.Coefficient = X.Coefficient, L.Facultatif = X.Facultatif, L.Bareme = 20 << 8;
      L.IdentifiantGUID.D1 = static_cast<Cardinal>(I + 1);
    }));
    Creer(Liens, [&](TypeRelationDevoirService& L) {
      L.NumeroDevoir = NumerosDevoirs.back(), L.NumeroService = Service;
      L.NumeroPeriodeNotationPrincipale = S.Periodes[static_cast<size_t>(X.Trimestre)];
    });
  }
  auto& Notes = *B.Table<TXiNoteDEleve>();
  for (const TNoteBanc& X : AD.Notes)
    Creer(Notes, [&](TypeNoteDEleve& L) {
      L.NumeroDevoir = NumerosDevoirs[static_cast<size_t>(X.Devoir)], L.NumeroEleve = S.Eleves[static_cast<size_t>(X.Eleve)];
      L.Note = X.Note;
    });
  Transaction->Valider();
  return S;
}

struct TReponses {
  std::vector<double> Annuelles;  // by (student, subject), 65535 as -1
  std::vector<double> Classes;    // by (class, meta-subject)
};
double Valeur(Word ANote) { return EstValeurNote(ANote) ? EnPoints(ANote) : -1; }

struct TMesure {
  double Annuelles = 0, Classes = 0;
};

TReponses MesurerServeur(TBaseXiVlt& B, const TServeur& S, TMesure& AMesure) {
  TReponses R;
  SetNumeroBaseCourante(static_cast<Integer>(B.NumeroBase()));
  TXiEleve& Eleves = *B.Table<TXiEleve>();
  TXiClasse& Classes = *B.Table<TXiClasse>();
  {
    TypeEtatNotation E = EtatNotationCourant();
    E.ChoixNotationCourant = NotationParDefaut;
    E.NumeroPeriodeNotationCourante = S.Periodes[0];
    RemplirCriteresPeriodeNotation(NotationParDefaut, S.Periodes[0], E.CriteresPeriodeNotation, 0, 0);
    ContexteNotation()->SetEtat(E);
  }
  double Debut = TempsProcesseur();
  for (int K = 0; K < KClassesMoyennes; ++K)
    for (int E = 0; E < KElevesClasse; ++E) {
      Eleves.Courant().Acceder(S.Eleves[static_cast<size_t>(K * KElevesClasse + E)]);
      for (int M = 0; M < KMatieres; ++M) {
        Word Brute = 0, Nette = 0;
        CalculerMoyenneAnnuelleDuService(S.Services[static_cast<size_t>(K * KMatieres + M)], 0,
                                         S.Classes[static_cast<size_t>(K)], Brute, Nette);
        R.Annuelles.push_back(Valeur(Nette));
      }
    }
  AMesure.Annuelles = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (int K = 0; K < KClassesMoyennes; ++K) {
    Classes.Courant().Acceder(S.Classes[static_cast<size_t>(K)]);
    for (int M = 0; M < KMetas; ++M) {
      Word Brute = 0, Nette = 0;
      CalculerMoyenneClasseMetaMatiereAnnee(S.Metas[static_cast<size_t>(M)], 0, Brute, Nette);
      R.Classes.push_back(Valeur(Nette));
    }
  }
  AMesure.Classes = TempsProcesseur() - Debut;
  return R;
}

// The SQLite side: the same rows, indexes on the joined columns.
void RemplirSqlite(sqlite3* Q, const TDonnees& AD) {
  Executer(Q, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;");
  Executer(Q,
           "CREATE TABLE devoir (id INTEGER PRIMARY KEY, famille INTEGER, trimestre INTEGER, coefficient REAL,"
           " facultatif INTEGER);"
           "CREATE TABLE note (devoir INTEGER, eleve INTEGER, note REAL);"
           "CREATE INDEX note_devoir ON note (devoir, eleve);"
           "CREATE TABLE service (famille INTEGER PRIMARY KEY, classe INTEGER, matiere INTEGER, meta INTEGER);"
           "CREATE TABLE reglage (famille INTEGER, trimestre INTEGER, avec_bonus INTEGER,"
           " PRIMARY KEY (famille, trimestre));"
           "CREATE TABLE bonus (eleve INTEGER, famille INTEGER, trimestre INTEGER, points REAL,"
           " PRIMARY KEY (eleve, famille, trimestre));"
           "CREATE TABLE eleve (id INTEGER PRIMARY KEY, classe INTEGER);"
           "CREATE TABLE periode_classe (classe INTEGER, trimestre INTEGER, coefficient REAL,"
           " PRIMARY KEY (classe, trimestre));");
  Executer(Q, "BEGIN");
  sqlite3_stmt* I = Preparer(Q, "INSERT INTO devoir VALUES (?, ?, ?, ?, ?)");
  for (size_t N = 0; N < AD.Devoirs.size(); ++N) {
    const TDevoirBanc& X = AD.Devoirs[N];
    sqlite3_bind_int64(I, 1, static_cast<sqlite3_int64>(N));
    sqlite3_bind_int64(I, 2, X.Famille);
    sqlite3_bind_int64(I, 3, X.Trimestre);
    sqlite3_bind_double(I, 4, EnPoints(X.Coefficient));
    sqlite3_bind_int64(I, 5, X.Facultatif);
    Executer(Q, I);
  }
  sqlite3_finalize(I);
  I = Preparer(Q, "INSERT INTO note VALUES (?, ?, ?)");
  for (const TNoteBanc& X : AD.Notes) {
    sqlite3_bind_int64(I, 1, X.Devoir);
    sqlite3_bind_int64(I, 2, X.Eleve);
    sqlite3_bind_double(I, 3, EnPoints(X.Note));
    Executer(Q, I);
  }
  sqlite3_finalize(I);
  I = Preparer(Q, "INSERT INTO service VALUES (?, ?, ?, ?)");
  sqlite3_stmt* J = Preparer(Q, "INSERT INTO reglage VALUES (?, ?, ?)");
  sqlite3_stmt* Bo = Preparer(Q, "INSERT INTO bonus VALUES (?, ?, ?, 1.0)");
  for (int K = 0; K < KClassesMoyennes; ++K)
    for (int M = 0; M < KMatieres; ++M) {
      const int F = K * KMatieres + M;
      sqlite3_bind_int64(I, 1, F);
      sqlite3_bind_int64(I, 2, K);
      sqlite3_bind_int64(I, 3, M);
      sqlite3_bind_int64(I, 4, M % KMetas);
      Executer(Q, I);
      for (int T = 0; T < 3; ++T) {
        sqlite3_bind_int64(J, 1, F);
        sqlite3_bind_int64(J, 2, T);
        sqlite3_bind_int64(J, 3, AvecBonus(M));
        Executer(Q, J);
        for (int E = 0; E < KElevesClasse; ++E)
          if (AvecBonus(M) && ABonus(K * KElevesClasse + E)) {
            sqlite3_bind_int64(Bo, 1, K * KElevesClasse + E);
            sqlite3_bind_int64(Bo, 2, F);
            sqlite3_bind_int64(Bo, 3, T);
            Executer(Q, Bo);
          }
      }
    }
  sqlite3_finalize(I);
  sqlite3_finalize(J);
  sqlite3_finalize(Bo);
  I = Preparer(Q, "INSERT INTO eleve VALUES (?, ?)");
  J = Preparer(Q, "INSERT INTO periode_classe VALUES (?, ?, ?)");
  for (int K = 0; K < KClassesMoyennes; ++K) {
    for (int E = 0; E < KElevesClasse; ++E) {
      sqlite3_bind_int64(I, 1, K * KElevesClasse + E);
      sqlite3_bind_int64(I, 2, K);
      Executer(Q, I);
    }
    for (int T = 0; T < 3; ++T) {
      sqlite3_bind_int64(J, 1, K);
      sqlite3_bind_int64(J, 2, T);
      sqlite3_bind_double(J, 3, EnPoints(KCoefficientsTrimestres[T]));
      Executer(Q, J);
    }
  }
  sqlite3_finalize(I);
  sqlite3_finalize(J);
  Executer(Q, "COMMIT");
}

// The trimesters' net averages: the ordinary marks' weighted average, the optional marks above it
// added, the bonus points added and capped at 20; the year's, weighted by the class's trimesters.
constexpr const char* KSqlAnnuelles = R"(
WITH marques AS (
  SELECT n.eleve, d.famille, d.trimestre, d.coefficient AS c, d.facultatif AS f, n.note
  FROM note n CROSS JOIN devoir d ON d.id = n.devoir),
ordinaires AS (
  SELECT eleve, famille, trimestre, SUM(note * c) / SUM(c) AS m0
  FROM marques WHERE f = 0 GROUP BY eleve, famille, trimestre),
retenues AS (
  SELECT m.eleve, m.famille, m.trimestre, SUM(m.note * m.c) AS s, SUM(m.c) AS w
  FROM marques m JOIN ordinaires o USING (eleve, famille, trimestre)
  WHERE m.f = 0 OR m.note > o.m0 GROUP BY m.eleve, m.famille, m.trimestre),
trimestres AS (
  SELECT r.eleve, r.famille, r.trimestre,
         MIN(20.0, r.s / r.w + CASE WHEN g.avec_bonus THEN COALESCE(b.points, 0) ELSE 0 END) AS nette
  FROM retenues r JOIN reglage g ON g.famille = r.famille AND g.trimestre = r.trimestre
  LEFT JOIN bonus b ON b.eleve = r.eleve AND b.famille = r.famille AND b.trimestre = r.trimestre)
SELECT t.eleve, s.matiere, SUM(t.nette * p.coefficient) / SUM(p.coefficient) AS annuelle
FROM trimestres t JOIN service s ON s.famille = t.famille
JOIN periode_classe p ON p.classe = s.classe AND p.trimestre = t.trimestre
GROUP BY t.eleve, t.famille ORDER BY t.eleve, s.matiere)";

TReponses MesurerSqlite(sqlite3* Q, TMesure& AMesure) {
  TReponses R;
  R.Annuelles.assign(static_cast<size_t>(KClassesMoyennes * KElevesClasse * KMatieres), -1);
  double Debut = TempsProcesseur();
  sqlite3_stmt* I = Preparer(Q, KSqlAnnuelles);
  while (sqlite3_step(I) == SQLITE_ROW)
    R.Annuelles[static_cast<size_t>(sqlite3_column_int64(I, 0) * KMatieres + sqlite3_column_int64(I, 1))] =
        sqlite3_column_double(I, 2);
  sqlite3_finalize(I);
  AMesure.Annuelles = TempsProcesseur() - Debut;
  // The classes' meta-subject averages from the students' yearly averages, kept in a table.
  Debut = TempsProcesseur();
  Executer(Q, (std::string("CREATE TEMP TABLE annuelle AS ") + KSqlAnnuelles).c_str());
  I = Preparer(Q,
               "WITH eleves AS ("
               " SELECT e.classe, s.meta, a.eleve, AVG(a.annuelle) AS m"
               " FROM annuelle a JOIN eleve e ON e.id = a.eleve"
               " JOIN service s ON s.classe = e.classe AND s.matiere = a.matiere"
               " GROUP BY e.classe, s.meta, a.eleve)"
               " SELECT classe, meta, AVG(m) FROM eleves GROUP BY classe, meta ORDER BY classe, meta");
  R.Classes.assign(static_cast<size_t>(KClassesMoyennes * KMetas), -1);
  while (sqlite3_step(I) == SQLITE_ROW)
    R.Classes[static_cast<size_t>(sqlite3_column_int64(I, 0) * KMetas + sqlite3_column_int64(I, 1))] =
        sqlite3_column_double(I, 2);
  sqlite3_finalize(I);
  AMesure.Classes = TempsProcesseur() - Debut;
  return R;
}

// The answers that differ by more than the tolerance.
int Ecarts(const std::vector<double>& A, const std::vector<double>& B, double ATolerance, const char* AQuoi) {
  if (A.size() != B.size()) Echec(std::string(AQuoi) + ": not as many answers");
  int R = 0;
  for (size_t I = 0; I < A.size(); ++I)
    if (std::fabs(A[I] - B[I]) > ATolerance) {
      if (R < 5) std::fprintf(stderr, "%s %zu: server %.2f, SQLite %.4f\n", AQuoi, I, A[I], B[I]);
      ++R;
    }
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KClassesMoyennes = 4;
  const TDonnees D = Donnees();
  const fs::path Dossier = DemarrerBancEcoleServie("bench_moyennes");
  TMesure Serveur, Sqlite;
  TReponses DuServeur;
  {
    TEcoleServieBanc Ecole(Dossier);
    const TServeur S = RemplirServeur(Ecole.Base(), Ecole.Liste(), D);
    TEcoleServieBanc::TraiterMessages();
    DuServeur = MesurerServeur(Ecole.Base(), S, Serveur);
  }
  sqlite3* Q = nullptr;
  if (sqlite3_open((Dossier / "moyennes.sqlite").string().c_str(), &Q) != SQLITE_OK) Echec("SQLite: open");
  RemplirSqlite(Q, D);
  const TReponses DeSqlite = MesurerSqlite(Q, Sqlite);
  sqlite3_close(Q);
  const int EcartsAnnuelles = Ecarts(DuServeur.Annuelles, DeSqlite.Annuelles, 0.03, "yearly average");
  const int EcartsClasses = Ecarts(DuServeur.Classes, DeSqlite.Classes, 0.03, "class average");
  std::printf("bench_moyennes: %zu tests, %zu marks; %zu yearly averages, %zu class averages\n", D.Devoirs.size(),
              D.Notes.size(), DuServeur.Annuelles.size(), DuServeur.Classes.size());
  std::printf("  yearly averages per service:   server %.3f s, SQLite %.3f s, ratio %.2f\n", Serveur.Annuelles,
              Sqlite.Annuelles, Serveur.Annuelles / Sqlite.Annuelles);
  std::printf("  class meta-subject averages:   server %.3f s, SQLite %.3f s, ratio %.2f\n", Serveur.Classes,
              Sqlite.Classes, Serveur.Classes / Sqlite.Classes);
  std::printf("  answers beyond 0.03: %d yearly, %d class\n", EcartsAnnuelles, EcartsClasses);
  fs::remove_all(Dossier);
  // An optional mark within a hundredth of the others' average may be taken on one side only.
  return EcartsAnnuelles * 100 <= static_cast<int>(DuServeur.Annuelles.size()) && EcartsClasses * 100 <= KClassesMoyennes * KMetas
             ? 0
             : 1;
}
