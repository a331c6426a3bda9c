// The teachers' accompanying absences to delete when an outing's teachers change, in one run:
// 300 outings of classes (one day each, under one of three outing motives), 3 to 6 linked
// teachers each, every linked teacher absent over a span covering his outing under its motive,
// and 4,000 teacher absences in all (the rest random spans under the outing or a personal
// motive). The school base's side asks, for every outing, the accompaniments to delete when none
// of its teachers is kept (TRequetesAbsenceRessource::GetAbsencesDAccompagnementASupprimer);
// SQLite gets the same rows with the same indexes and computes the same (outing, absence) pairs
// with one query. The pairs are compared. The rows are made outside the timing on both sides;
// times are the thread's processor time. Prints both times and the ratio (tables / SQLite).
#include <cinttypes>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/tables/life/Requetes_AbsenceRessource.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "school/tables/life/TableDor_RelationAbsenceRessourceProf.h"

using namespace qv;
using namespace qv::banc;

namespace {

constexpr int KProfs = 200, KClasses = 30, KPlacesJour = 20;
// The small mode takes a tenth of the outings and absences over a tenth of the days.
int KSorties = 300, KAbsencesProfs = 4000, KJours = 200;
// Motives 0 to 2 make teachers accompanying, 3 personal.
constexpr int KMotifs = 4;

struct TAbsenceBanc {
  int Genre, Ressource, Motif;
  Cardinal Debut, Fin;
};
struct TDonnees {
  std::vector<TAbsenceBanc> Absences;             // the outings first, then the teachers'
  std::vector<std::pair<int, int>> Liens;         // (outing index, teacher index)
};

TDonnees Donnees() {
  std::mt19937_64 Alea(7);
  TDonnees R;
  std::set<std::tuple<int, int, int, Cardinal>> Cles;
  const auto Ajouter = [&](const TAbsenceBanc& A) {
    if (!Cles.insert({A.Genre, A.Ressource, A.Motif, A.Debut}).second) return false;
    R.Absences.push_back(A);
    return true;
  };
  while (static_cast<int>(R.Absences.size()) < KSorties) {
    const Cardinal Jour = static_cast<Cardinal>(Alea() % KJours);
    const Cardinal Debut = Jour * KPlacesJour + static_cast<Cardinal>(Alea() % 8);
    Ajouter({static_cast<int>(TypeGenreRessource::Classe), static_cast<int>(Alea() % KClasses),
             static_cast<int>(Alea() % 3), Debut, Debut + 4 + static_cast<Cardinal>(Alea() % 8)});
  }
  for (int S = 0; S < KSorties; ++S) {
    std::set<int> Profs;
    const int N = 3 + static_cast<int>(Alea() % 4);
    while (static_cast<int>(Profs.size()) < N) Profs.insert(static_cast<int>(Alea() % KProfs));
    for (const int P : Profs) {
      R.Liens.push_back({S, P});
      const TAbsenceBanc& O = R.Absences[static_cast<size_t>(S)];
      const Cardinal Avant = static_cast<Cardinal>(Alea() % 3) * KPlacesJour;
      const Cardinal Debut = O.Debut > Avant ? O.Debut - Avant : 0;
      Ajouter({static_cast<int>(Professeur), P, O.Motif, Debut, O.Fin + static_cast<Cardinal>(Alea() % 3) * KPlacesJour});
    }
  }
  while (static_cast<int>(R.Absences.size()) < KSorties + KAbsencesProfs) {
    const Cardinal Debut = static_cast<Cardinal>(Alea() % (KJours * KPlacesJour));
    Ajouter({static_cast<int>(Professeur), static_cast<int>(Alea() % KProfs), static_cast<int>(Alea() % KMotifs), Debut,
             Debut + static_cast<Cardinal>(Alea() % (3 * KPlacesJour))});
  }
  return R;
}

// The (outing, absence) pairs, by their indexes from 1: their count and a checksum.
struct TMesure {
  double Temps = 0;
  int64_t Paires = 0, Somme = 0;
  void Ajouter(int64_t ASortie, int64_t AAbsence) {
    ++Paires;
    Somme += ASortie * 100000 + AAbsence;
  }
};

TMesure MesurerTables(const TDonnees& D) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  // Read without checks: the records' references are not the point.
  const auto SansControle = [](auto& ATable, Cardinal AIdent, auto&& ARemplir) {
    typename std::remove_reference_t<decltype(ATable)>::TEnregistrement L;
    ATable.InitialiserContenu(L);
    L.Ident = AIdent;
    ARemplir(L);
    const Cardinal N = ATable.CreerArticleSansControle(L);
    if (N == 0) Echec("tables : création refusée");
    return N;
  };
  std::vector<Cardinal> Profs, Classes, Motifs, Absences;
  for (int I = 0; I < KProfs; ++I)
    Profs.push_back(SansControle(*Base->Table<TXiProfesseur>(), 1000 + I, [&](TypeProfesseur& P) { P.Nom = u"Prof " + IntToStr(I); }));
  for (int I = 0; I < KClasses; ++I)
    Classes.push_back(SansControle(*Base->Table<TXiClasse>(), 2000 + I, [&](TypeClasse& C) { C.Nom = u"Classe " + IntToStr(I); }));
  for (int I = 0; I < KMotifs; ++I)
    Motifs.push_back(SansControle(*Base->Table<TXiMotifAbsenceRessource>(), 3000 + I, [&](TypeMotifAbsenceRessource& M) {
      M.Libelle = u"Motif " + IntToStr(I);
      M.StatutMotif[Professeur] = I < 3 ? Accompagnateur : Personnel;
      M.StatutMotif[TypeGenreRessource::Classe] = AbsEleve;
    }));
  std::map<Cardinal, int64_t> Indices;
  auto& TableAbsences = *Base->Table<TXiAbsenceRessource>();
  for (size_t I = 0; I < D.Absences.size(); ++I) {
    const TAbsenceBanc& A = D.Absences[I];
    const Cardinal N = SansControle(TableAbsences, 10000 + static_cast<Cardinal>(I), [&](TypeAbsenceRessource& L) {
      L.GenreRessource = static_cast<TypeGenreRessource>(A.Genre);
      L.NumeroRessource = (A.Genre == Professeur ? Profs : Classes)[static_cast<size_t>(A.Ressource)];
      L.NumeroMotif = Motifs[static_cast<size_t>(A.Motif)];
      L.PlaceDebut = A.Debut, L.PlaceFin = A.Fin;
    });
    Absences.push_back(N);
    Indices[N] = static_cast<int64_t>(I + 1);
  }
  auto& Liens = *Base->Table<TXiRelationAbsenceRessourceProf>();
  Cardinal Ident = 50000;
  for (const auto& [S, P] : D.Liens)
    SansControle(Liens, ++Ident, [&, S = S, P = P](TypeRelationAbsenceRessourceProf& L) {
      L.NumeroAbsenceRessource = Absences[static_cast<size_t>(S)], L.NumeroProf = Profs[static_cast<size_t>(P)];
    });
  CompleterIndex(*Base);
  const TRequetesAbsenceRessource& Requetes = *Base->Requetes<TRequetesAbsenceRessource>();
  TMesure M;
  std::vector<TCardinalDynArray> Listes;
  Listes.reserve(KSorties);
  const double Debut = TempsProcesseur();
  for (int S = 0; S < KSorties; ++S)
    Listes.push_back(Requetes.GetAbsencesDAccompagnementASupprimer(Absences[static_cast<size_t>(S)], {}));
  M.Temps = TempsProcesseur() - Debut;
  for (int S = 0; S < KSorties; ++S)
    for (const Cardinal N : Listes[static_cast<size_t>(S)]) M.Ajouter(S + 1, Indices.at(N));
  return M;
}

TMesure MesurerSQLite(const TDonnees& D) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(Base, "CREATE TABLE motifs (id INTEGER PRIMARY KEY, statut_prof INTEGER)");
  Executer(Base, "CREATE TABLE absences (id INTEGER PRIMARY KEY, genre INTEGER, ressource INTEGER, motif INTEGER "
                 "REFERENCES motifs, debut INTEGER, fin INTEGER)");
  CreerIndexAbsencesRessources(Base);
  Executer(Base, "CREATE TABLE liens (id INTEGER PRIMARY KEY, absence INTEGER REFERENCES absences, prof INTEGER)");
  Executer(Base, "CREATE UNIQUE INDEX liens_absence ON liens (absence, prof)");
  Executer(Base, "CREATE UNIQUE INDEX liens_prof ON liens (prof, absence)");
  Executer(Base, "BEGIN");
  for (int I = 0; I < KMotifs; ++I)
    Executer(Base, ("INSERT INTO motifs VALUES (" + std::to_string(I) + ", " +
                    std::to_string(static_cast<int>(I < 3 ? Accompagnateur : Personnel)) + ")").c_str());
  sqlite3_stmt* AbsenceI = Preparer(Base, "INSERT INTO absences VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  sqlite3_stmt* LienI = Preparer(Base, "INSERT INTO liens (absence, prof) VALUES (?1, ?2)");
  const auto Faire = [&](sqlite3_stmt* S) {
    if (sqlite3_step(S) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
    sqlite3_reset(S);
  };
  for (size_t I = 0; I < D.Absences.size(); ++I) {
    const TAbsenceBanc& A = D.Absences[I];
    sqlite3_bind_int64(AbsenceI, 1, static_cast<sqlite3_int64>(I + 1));
    sqlite3_bind_int(AbsenceI, 2, A.Genre);
    sqlite3_bind_int(AbsenceI, 3, A.Ressource);
    sqlite3_bind_int(AbsenceI, 4, A.Motif);
    sqlite3_bind_int64(AbsenceI, 5, A.Debut);
    sqlite3_bind_int64(AbsenceI, 6, A.Fin);
    Faire(AbsenceI);
  }
  for (const auto& [S, P] : D.Liens) {
    sqlite3_bind_int64(LienI, 1, S + 1);
    sqlite3_bind_int(LienI, 2, P);
    Faire(LienI);
  }
  Executer(Base, "COMMIT");
  sqlite3_finalize(AbsenceI);
  sqlite3_finalize(LienI);
  // A linked teacher's absence covering the outing under its motive, which makes teachers
  // accompanying, and no other outing of that teacher that it covers under the same motive.
  sqlite3_stmt* Paires = Preparer(Base,
      "SELECT o.id, p.id FROM absences o JOIN motifs m ON m.id = o.motif AND m.statut_prof = ?1 "
      "JOIN liens l ON l.absence = o.id "
      "JOIN absences p ON p.genre = ?2 AND p.ressource = l.prof AND p.motif = o.motif "
      "  AND p.debut <= o.debut AND p.fin >= o.fin "
      "WHERE o.id = ?3 AND o.genre IN (?4, ?5, ?6) AND NOT EXISTS (SELECT 1 FROM liens l2 "
      "  JOIN absences x ON x.id = l2.absence WHERE l2.prof = p.ressource AND x.id <> o.id "
      "  AND x.genre IN (?4, ?5, ?6) AND x.motif = p.motif AND p.debut <= x.debut AND p.fin >= x.fin)");
  TMesure M;
  std::vector<std::pair<int64_t, int64_t>> Lues;
  const double Debut = TempsProcesseur();
  for (int S = 0; S < KSorties; ++S) {
    sqlite3_bind_int(Paires, 1, static_cast<int>(Accompagnateur));
    sqlite3_bind_int(Paires, 2, static_cast<int>(Professeur));
    sqlite3_bind_int64(Paires, 3, S + 1);
    sqlite3_bind_int(Paires, 4, static_cast<int>(Groupe));
    sqlite3_bind_int(Paires, 5, static_cast<int>(TypeGenreRessource::Classe));
    sqlite3_bind_int(Paires, 6, static_cast<int>(PartieDivision));
    int Etat;
    while ((Etat = sqlite3_step(Paires)) == SQLITE_ROW)
      Lues.push_back({sqlite3_column_int64(Paires, 0), sqlite3_column_int64(Paires, 1)});
    if (Etat != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
    sqlite3_reset(Paires);
  }
  M.Temps = TempsProcesseur() - Debut;
  for (const auto& [S, A] : Lues) M.Ajouter(S, A);
  sqlite3_finalize(Paires);
  sqlite3_close(Base);
  return M;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    KSorties = 30;
    KAbsencesProfs = 400;
    KJours = 20;
  }
  InitialiserCore();
  const TDonnees D = Donnees();
  const TMesure Tables = MesurerTables(D);
  const TMesure Sqlite = MesurerSQLite(D);
  if (Tables.Paires != Sqlite.Paires || Tables.Somme != Sqlite.Somme)
    Echec("accompagnements différents : " + std::to_string(Tables.Paires) + " / " + std::to_string(Sqlite.Paires));
  if (Tables.Paires == 0) Echec("aucun accompagnement à supprimer");
  std::printf("%d sorties, %zu liens, %d absences de professeurs : %" PRId64 " accompagnements à supprimer\n", KSorties,
              D.Liens.size(), KAbsencesProfs, Tables.Paires);
  std::printf("  tables (une requête par sortie)      : %.4f s\n", Tables.Temps);
  std::printf("  SQLite (mêmes accompagnements)       : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport tables / SQLite              : %.2f\n", Tables.Temps / Sqlite.Temps);
  return 0;
}
