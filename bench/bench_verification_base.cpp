// A full verification of a served school base without correction, beside SQLite checking the same
// rows' references as foreign keys, at 3,000 and at 1,500 students.
//
// The served base gets, in one commit, the school of bench/AideBancEcole.h grown to the size (60
// classes, 150 teachers, 20,000 simple courses and 1,000 fathers of 4 at 3,000 students, in
// proportion below), each class's services with their tests and marks, 20 absences a student, two
// guardians a student with their links, and a follow-up of every other absence; then, outside the
// stored tables' commands, one follow-up in 200 naming an absence that does not exist and one
// guardian link in 200 a guardian that does not exist.
//   (1) The verifier built (TVerificateurBaseVlt over the base, every table checker at once).
//   (2) Its references pass alone: each verified table's VerifierReferencements in the base's
//       table order, the faulty articles noted.
//   (3) The whole verification (Verifier with {OV_AvecMessage, OV_InvocationManuelle}): both
//       passes, the report made.
//   (4) SQLite: every table of the base as a table of its own (bench/AideBancTablesSqlite.h) in
//       one file, each verified table's declared references as foreign keys (a reference to an
//       ident to the destination's unique ident column; a reference by genre as one column per
//       genre of the base's genre map, holding the number when the row is of that genre; 0 where
//       the reference may be empty as NULL); timed: PRAGMA foreign_key_check over the file.
// Checked: the references pass, the whole verification's report ("Article numéro ...") and SQLite
// find the same number of faulty rows, at least the ones made. Prints the counts, the times (the
// thread's processor time, the shortest of 5 runs of (2), (3) and (4)), the ratios and the growth
// from 1,500 to 3,000 students. Then one more whole verification, untimed, with the library option
// database.coutVerificateurs: its TOP-10 of the slowest checks as the verifier writes it to the
// debugger output, each line followed by the check's class, those above a tenth of that run marked.
// In the small mode ("--petit"), 200 and 100 students, one run each.

#include <sqlite3.h>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "bench/AideBanc.h"
#include "bench/AideBancAnneeServie.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/AideBancTablesSqlite.h"
#include "bench/ModePetit.h"
#include "core/config/OptionsLibrairies.h"
#include "core/systeme/Storage.h"
#include "program/VerificationBase.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "verify/VerificateurBaseVlt.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
constexpr int KFauteTous = 200;   // one faulty follow-up and guardian link in this many
constexpr int KRepetitions = 5;   // runs of each timed part at full size, the shortest kept

// The school of bench/AideBancEcole.h at AEleves students, its classes, teachers and courses in
// proportion to 3,000 students for 60 classes (a course's father named by rank, as there).
banc::TEcole EcoleDe(int AEleves) {
  banc::TEcole E = banc::Ecole();
  const double F = AEleves / 3000.0;
  const auto Part = [F](int ANombre) { return std::max(1, static_cast<int>(std::lround(ANombre * F))); };
  E.Classes.resize(static_cast<size_t>(Part(banc::KClasses)));
  E.Professeurs.resize(static_cast<size_t>(Part(banc::KProfesseurs)));
  const auto Personnes = banc::Eleves(banc::KProfesseurs + AEleves, 42);
  E.Eleves.clear();
  for (int I = 0; I < AEleves; ++I)
    E.Eleves.push_back({Personnes[banc::KProfesseurs + I].Nom, Personnes[banc::KProfesseurs + I].Prenom, 38000.0 + I});
  E.Relations.clear();
  const int Simples = Part(banc::KCoursSimples), Peres = Part(banc::KPeres);
  const auto Premier = E.Cours.begin() + banc::KCoursSimples;
  std::vector<banc::TEcole::TCours> Cours(E.Cours.begin(), E.Cours.begin() + Simples);
  Cours.insert(Cours.end(), Premier, Premier + Peres * (1 + banc::KFilsParPere));
  for (auto C = Cours.begin() + Simples; C != Cours.end(); ++C)
    if (C->Pere) C->Pere -= static_cast<Cardinal>(banc::KCoursSimples - Simples);
  E.Cours = std::move(Cours);
  return E;
}

// Two guardians a student with their links, and a follow-up of every other absence, through the
// tables' checked creations.
void AjouterResponsablesEtSuivis(TBaseXiVlt& B) {
  auto& Authentifiants = *B.Table<TXiAuthentifiant>();
  auto& Responsables = *B.Table<TXiResponsable>();
  auto& Liens = *B.Table<TXiRelationEleveResponsable>();
  Integer Logins = 0;
  const auto Authentifiant = [&] {
    TypeAuthentifiant A{};
    Authentifiants.InitialiserAuthentifiant(GAut_Dorvan, GConnex_Resp, A);
    A.Login.SetValeur(u"R" + IntToStr(++Logins));
    const Cardinal N = Authentifiants.Creer(A);
    if (N == 0) banc::Echec("a login record refused");
    return N;
  };
  const TXiEleve& Eleves = *B.Table<TXiEleve>();
  for (const Cardinal E : Eleves.ListeNumeros()) {
    const String Nom = Eleves.Lire(E).Nom;
    for (int R = 0; R < 2; ++R) {
      const Cardinal N = banc::Creer(Responsables, [&](TypeResponsable& L) {
        L.Nom = Nom, L.Prenoms = (R == 0 ? u"Anne " : u"Marc ") + IntToStr(E);
        L.NumeroAuthentifiant = Authentifiant();
        L.NumeroAuthentifiantENT = Authentifiant();
      });
      banc::Creer(Liens, [&](TypeRelationEleveResponsable& L) { L.NumeroEleve = E, L.NumeroResponsable = N; });
    }
  }
  auto& Suivis = *B.Table<TXiSuiviAbsenceRetard>();
  Integer Rang = 0;
  for (const Cardinal A : B.Table<TXiAbsenceEleve>()->ListeNumeros())
    if (Rang++ % 2 == 0)
      banc::Creer(Suivis, [&](TypeSuiviAbsenceRetard& L) { L.GenreAbsenceRetard = GAR_Absence, L.NumeroElement = A; });
}

// One follow-up and one guardian link in KFauteTous copied in memory (no stored command), each
// copy naming an absence, or a guardian, that does not exist (a number of its own); the number of
// faulty rows made.
int AjouterFautes(TBaseXiVlt& B) {
  int Fautes = 0;
  Cardinal Ident = 0x70000000, Absent = 0x6FFFFFFF;
  const auto Copier = [&](auto& ATable, auto AFausser) {
    const TCardinalDynArray Numeros = ATable.ListeNumeros();
    for (size_t I = 0; I < Numeros.size(); I += KFauteTous) {
      auto L = ATable.Lire(Numeros[I]);
      L.Ident = ++Ident;
      AFausser(L);
      if (ATable.CreerArticleSansControle(L) == 0) banc::Echec("a faulty row refused");
      ++Fautes;
    }
  };
  Copier(*B.Table<TXiSuiviAbsenceRetard>(), [&](TypeSuiviAbsenceRetard& L) { L.NumeroElement = Absent--; });
  Copier(*B.Table<TXiRelationEleveResponsable>(), [&](TypeRelationEleveResponsable& L) { L.NumeroResponsable = Absent--; });
  return Fautes;
}

struct TMesure {
  int Eleves = 0, Fautes = 0;
  Integer Articles = 0, ArticlesVerifies = 0, TablesVerifiees = 0;
  double Construction = 0, References = 0, Verification = 0, Sqlite = 0;
  size_t DuPassage = 0, DuRapport = 0, DeSqlite = 0;
  size_t Cles = 0, ClesOmises = 0;
  // The TOP-10 of the run with coutVerificateurs, its lines as written then completed.
  std::vector<std::string> Top;
};

// The class of a check, without its namespace.
std::string NomDeVerification(const TVerificationArticle& AVerification) {
  int Etat = 0;
  char* Nom = abi::__cxa_demangle(typeid(AVerification).name(), nullptr, nullptr, &Etat);
  std::string R = Etat == 0 && Nom ? Nom : typeid(AVerification).name();
  std::free(Nom);
  return R.starts_with("qv::") ? R.substr(4) : R;
}

// One whole verification with the checks' times measured: the TOP-10 the verifier writes, its
// title first; each line "  N : T ms pour le vérificateur n°P de la table X" followed by the
// class of check P of table X, and by a mark when T is above a tenth of the title's total.
std::vector<std::string> TopDix(TBaseXiVlt& B, TVerificateurBaseVlt& V, IOptionsVerification* AOptions) {
  std::vector<std::string> Lignes;
  const TSortieDebogage Avant = DefinirSortieDebogage([&](StringView T) { Lignes.push_back(StringVersUtf8(T)); });
  OptionsLibrairiesCourantes.database.coutVerificateurs = true;
  TRef<IErreur> Rapport;
  V.Verifier(AOptions, Rapport);
  OptionsLibrairiesCourantes.database.coutVerificateurs = false;
  DefinirSortieDebogage(Avant);
  std::map<std::string, TVerificateurTable*> ParClasse;
  for (Integer I = 0; I < B.NombreTables(); ++I)
    if (TVerificateurTable* T = V.GetVerificateurTable(B.GetTableParIndice(I))) ParClasse[StringVersUtf8(T->ClassXi())] = T;
  long Total = 0;
  for (std::string& L : Lignes) {
    if (const size_t P = L.find("(total = "); P != std::string::npos) {
      Total = std::atol(L.c_str() + P + 9);
      continue;
    }
    const size_t Deux = L.find(" : "), Ms = L.find(" ms "), Numero = L.find("n°"), De = L.find(" de la table ");
    if (Deux == std::string::npos || Ms == std::string::npos || Numero == std::string::npos || De == std::string::npos)
      continue;
    const long Temps = std::atol(L.c_str() + Deux + 3);
    const size_t Position = std::strtoul(L.c_str() + Numero + std::strlen("n°"), nullptr, 10);
    const auto T = ParClasse.find(L.substr(De + 13));
    if (T != ParClasse.end() && Position >= 1 && Position <= T->second->VerificationsArticles().size())
      L += " : " + NomDeVerification(*T->second->VerificationsArticles()[Position - 1]);
    if (Total > 0 && Temps * 10 > Total) L += "  [more than a tenth of the run]";
  }
  return Lignes;
}

// A foreign key of SQLite: the column, the parent table and its key column.
struct TCleEtrangere {
  std::string Colonne, Parent, ClePere;
};
// A reference by genre's column of one genre: its parameter, the genre, the number's field.
// One column per table a reference by genre may point to; a row's genre gives its table (several
// genres may give one table).
struct TColonneGenre {
  int Rang;
  const TXiClientServeur_* Table;
  const TReferencementParGenre* Reference;
};

// The base's tables in SQLite with their references as foreign keys, every article a row; then
// foreign_key_check timed. The faulty rows (distinct table and row) it found.
size_t MesurerSqlite(TBaseXiVlt& B, TVerificateurBaseVlt& V, const fs::path& AFichier, TMesure& AMesure) {
  std::vector<banc::TTableSqliteDeBase> Tables;
  std::map<const TXiClientServeur_*, std::string> Noms;
  for (Integer I = 0; I < B.NombreTables(); ++I) {
    TXiClientServeur_* Xi = B.GetTableParIndice(I);
    if (!Xi || !Xi->Descripteur().FInfoType) continue;
    std::set<String> Exclus;
    for (const TInfoChamp* C : TInfosChamps::DuType(Xi->Descripteur().FInfoType).GetListeChamps()) {
      banc::TTableSqlite::TGenreColonne G;
      if (C->FTypeInfo && !banc::TTableSqlite::GenreSiColonne(*C, G)) Exclus.insert(C->FNomChamp);
    }
    auto Table = std::make_unique<banc::TTableSqlite>("t" + std::to_string(I), Xi->Descripteur().FInfoType, Exclus);
    if (Table->NombreColonnes() == 0) continue;
    Noms[Xi] = "t" + std::to_string(I);
    Tables.push_back({I, std::move(Table)});
  }
  sqlite3* Q = banc::OuvrirSqliteTables(AFichier.string());
  std::set<std::string> IdentsUniques;
  banc::Executer(Q, "BEGIN");
  for (const banc::TTableSqliteDeBase& T : Tables) {
    TXiClientServeur_* Xi = B.GetTableParIndice(T.Indice);
    std::vector<TCleEtrangere> Cles;
    std::vector<std::pair<int, const TImplReferencement*>> Vides;  // a number 0 written NULL
    std::vector<TColonneGenre> Genres;
    int Suivant = 2 + static_cast<int>(T.Table->NombreColonnes());
    std::string Ajouts;
    if (V.GetVerificateurTable(Xi))
      for (const TReferencement* R : Xi->ReferencementsDeclares()) {
        const auto* Impl = dynamic_cast<const TImplReferencement*>(R);
        const String Champ = R->Champ()->FNomChamp;
        const int Rang = T.Table->RangColonne(Champ);
        if (!Impl || Rang == 0) {
          ++AMesure.ClesOmises;
          continue;
        }
        const std::string Colonne = StringVersUtf8(Champ);
        const std::string ClePere = Impl->ParIdent() ? "\"Ident\"" : "Numero";
        if (const auto* G = dynamic_cast<const TReferencementParGenre*>(R)) {
          const std::vector<TXiClientServeur_*> Dest = G->TablesDest();
          for (size_t K = 0; K < Dest.size(); ++K) {
            if (!Dest[K]) continue;
            const auto P = Noms.find(Dest[K]);
            if (P == Noms.end()) {
              ++AMesure.ClesOmises;
              continue;
            }
            const std::string Nom = Colonne + "#" + std::to_string(K);
            Ajouts += ", \"" + Nom + "\" INTEGER";
            Cles.push_back({"\"" + Nom + "\"", P->second, ClePere});
            Genres.push_back({Suivant++, Dest[K], G});
          }
          continue;
        }
        const TXiClientServeur_* Dest = R->TableDest(nullptr);
        const auto P = Dest ? Noms.find(Dest) : Noms.end();
        if (P == Noms.end()) {
          ++AMesure.ClesOmises;
          continue;
        }
        Cles.push_back({"\"" + Colonne + "\"", P->second, ClePere});
        if (Impl->NullAutorise()) Vides.emplace_back(Rang, Impl);
      }
    std::string Creation = T.Table->Creation();
    Creation.pop_back();
    Creation += Ajouts;
    for (const TCleEtrangere& C : Cles) {
      Creation += ", FOREIGN KEY(" + C.Colonne + ") REFERENCES " + C.Parent + "(" + C.ClePere + ")";
      if (C.ClePere != "Numero") IdentsUniques.insert(C.Parent);
    }
    banc::Executer(Q, (Creation + ")").c_str());
    AMesure.Cles += Cles.size();
    std::string Insertion = T.Table->Insertion();
    Insertion.pop_back();
    for (size_t K = 0; K < Genres.size(); ++K) Insertion += ", ?";
    sqlite3_stmt* I = banc::Preparer(Q, (Insertion + ")").c_str());
    for (const Cardinal N : Xi->ListeNumeros()) {
      const void* Article = Xi->ContenuArticle(Xi->GetArticle(N, gaException));
      T.Table->Lier(I, N, Article);
      for (const auto& [Rang, R] : Vides)
        if (*static_cast<const Cardinal*>(R->Champ()->Valeur(Article)) == 0) sqlite3_bind_null(I, Rang);
      for (const TColonneGenre& G : Genres) {
        const Cardinal Valeur = *static_cast<const Cardinal*>(G.Reference->Champ()->Valeur(Article));
        if (G.Reference->TableDest(Article) != G.Table || (Valeur == 0 && G.Reference->NullAutorise())) sqlite3_bind_null(I, G.Rang);
        else sqlite3_bind_int64(I, G.Rang, Valeur);
      }
      banc::Executer(Q, I);
    }
    sqlite3_finalize(I);
  }
  for (const std::string& T : IdentsUniques)
    banc::Executer(Q, ("CREATE UNIQUE INDEX " + T + "_ident ON " + T + "(\"Ident\")").c_str());
  banc::Executer(Q, "COMMIT");

  std::set<std::pair<std::string, sqlite3_int64>> Fautives;
  for (int R = 0; R < banc::Taille(KRepetitions, 1); ++R) {
    Fautives.clear();
    const double Debut = banc::TempsProcesseur();
    sqlite3_stmt* S = banc::Preparer(Q, "PRAGMA foreign_key_check");
    int Code;
    while ((Code = sqlite3_step(S)) == SQLITE_ROW)
      Fautives.emplace(reinterpret_cast<const char*>(sqlite3_column_text(S, 0)), sqlite3_column_int64(S, 1));
    if (Code != SQLITE_DONE) banc::Echec(std::string("SQLite : ") + sqlite3_errmsg(Q));
    sqlite3_finalize(S);
    const double Temps = banc::TempsProcesseur() - Debut;
    AMesure.Sqlite = R == 0 ? Temps : std::min(AMesure.Sqlite, Temps);
  }
  sqlite3_close(Q);
  return Fautives.size();
}

size_t Occurrences(const String& ATexte, const String& AMotif) {
  size_t N = 0;
  for (size_t P = ATexte.find(AMotif); P != String::npos; P = ATexte.find(AMotif, P + AMotif.size())) ++N;
  return N;
}

TMesure Mesurer(const fs::path& ADossier, int AEleves) {
  TMesure M;
  M.Eleves = AEleves;
  fs::create_directories(ADossier);
  banc::TEcoleServieBanc Ecole(ADossier);
  TBaseXiVlt& B = Ecole.Base();
  {
    TRef<ITransactionBase> Transaction = B.DebuterTransaction(cModeTransactionNormal);
    banc::PreparerGrilleEtAnnee(B, banc::KPlacesJour);
    banc::RemplirEcoleServie(B, Ecole.Liste(), EcoleDe(AEleves));
    AjouterResponsablesEtSuivis(B);
    Transaction->Valider();
  }
  banc::TEcoleServieBanc::TraiterMessages();
  M.Fautes = AjouterFautes(B);
  for (Integer I = 0; I < B.NombreTables(); ++I)
    if (TXiClientServeur_* Xi = B.GetTableParIndice(I)) M.Articles += Xi->NombreArticles();
  banc::CompleterIndex(B);

  double Debut = banc::TempsProcesseur();
  TRef<TVerificateurBaseVlt> V = CreerVerificateurBaseVlt(&B);
  M.Construction = banc::TempsProcesseur() - Debut;
  for (Integer I = 0; I < B.NombreTables(); ++I)
    if (TXiClientServeur_* Xi = B.GetTableParIndice(I); Xi && V->GetVerificateurTable(Xi)) {
      ++M.TablesVerifiees;
      M.ArticlesVerifies += Xi->NombreArticles();
    }
  TRef<IOptionsVerification> O;
  CreerOptionsVerification({OV_AvecMessage, OV_InvocationManuelle}, O);

  // Each run KRepetitions times (a run changes nothing), its shortest time kept.
  for (int R = 0; R < banc::Taille(KRepetitions, 1); ++R) {
    Debut = banc::TempsProcesseur();
    TArticlesEnErreur EnErreur;
    for (Integer I = 0; I < B.NombreTables(); ++I)
      if (TVerificateurTable* T = V->GetVerificateurTable(B.GetTableParIndice(I))) {
        TRef<IErreur> E;
        T->VerifierReferencements(O.get(), &EnErreur, E);
      }
    const double Temps = banc::TempsProcesseur() - Debut;
    M.References = R == 0 ? Temps : std::min(M.References, Temps);
    M.DuPassage = 0;
    for (const auto& [Table, Numeros] : EnErreur) M.DuPassage += Numeros.size();

    Debut = banc::TempsProcesseur();
    TRef<IErreur> Rapport;
    V->Verifier(O.get(), Rapport);
    const double Verification = banc::TempsProcesseur() - Debut;
    M.Verification = R == 0 ? Verification : std::min(M.Verification, Verification);
    M.DuRapport = Occurrences(TexteRapportVerification(Rapport.get()), u"Article numéro ");
  }

  M.DeSqlite = MesurerSqlite(B, *V, ADossier / "references.sqlite", M);
  M.Top = TopDix(B, *V, O.get());
  V = nullptr;
  return M;
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  const bool Petit = banc::LireModePetit(argc, argv);
  const fs::path Dossier = banc::DemarrerBancEcoleServie("bench_verification_base");
  std::vector<TMesure> Mesures;
  for (const int Eleves : {Petit ? 200 : 3000, Petit ? 100 : 1500})
    Mesures.push_back(Mesurer(Dossier / std::to_string(Eleves), Eleves));
  bool Correct = true;
  for (const TMesure& M : Mesures) {
    std::printf("bench_verification_base: %d students, %d articles, %d tables verified holding %d; %d faulty rows made; "
                "faulty rows found: references pass %zu, report %zu, SQLite %zu (%zu foreign keys, %zu references left out)\n",
                M.Eleves, M.Articles, M.TablesVerifiees, M.ArticlesVerifies, M.Fautes, M.DuPassage, M.DuRapport,
                M.DeSqlite, M.Cles, M.ClesOmises);
    std::printf("  verifier built %.4f s; references pass %.4f s, SQLite foreign_key_check %.4f s, ratio %.2f; "
                "whole verification %.4f s, ratio to SQLite %.2f\n",
                M.Construction, M.References, M.Sqlite, M.References / M.Sqlite, M.Verification,
                M.Verification / M.Sqlite);
    std::printf("  TOP-10 of one more whole verification (database.coutVerificateurs):\n");
    for (const std::string& L : M.Top) std::printf("  %s\n", L.c_str());
    Correct &= !M.Top.empty();
    Correct &= M.DuPassage == M.DuRapport && M.DuPassage == M.DeSqlite && M.DuPassage >= static_cast<size_t>(M.Fautes);
  }
  std::printf("  growth from %d to %d students: references pass %.2f, whole verification %.2f, SQLite %.2f\n",
              Mesures[1].Eleves, Mesures[0].Eleves, Mesures[0].References / Mesures[1].References,
              Mesures[0].Verification / Mesures[1].Verification, Mesures[0].Sqlite / Mesures[1].Sqlite);
  fs::remove_all(Dossier);
  return Correct ? 0 : 1;
}
