// The product's stored school base (TNetBaseVlt over TBaseXiVlt, its 344 stored tables and its
// parameter blocks) against SQLite on the same disk, on the same rows, in one run: a base of
// 2,000 students and 4,000 login records (two per student) is
//   (1) created: the store creates its file, fills the tables and writes the base whole;
//       SQLite creates its file and two tables and inserts the rows in one transaction;
//   (2) written whole again: the store rewrites its file (the compaction's write: a temporary
//       file forced to disk, then renamed); SQLite runs VACUUM and checkpoints its WAL;
//   (3) reopened: the store detects and reads its file into the tables; SQLite opens its file
//       and reads every row into the same records.
// SQLite keeps one file, in WAL mode with synchronous=FULL. Each side runs its three steps as one
// Google Benchmark case (manual time, best of three iterations); the report then prints each
// step's time for both sides, the ratio store / SQLite, and the time the store's instantiators
// took (the building of the stored tables at each version change, InstancierNetDonnees). The
// store writes every field of its records; SQLite holds the fields the rows were given.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>

#include "bench/AideBanc.h"
#include "bench/AideBancEleves.h"
#include "bench/AideBancStore.h"
#include "core/ordres/Initialisation.h"
#include "school/store/InitialisationSchoolStore.h"
#include "school/store/NetBaseVlt.h"
#include "school/store/NetParametresBaseDor.h"
#include "school/tables/TableDor_Authentifiant.h"
#include "school/tables/TableDor_Eleve.h"
#include "school/tables/TableDor_RegimeSortie.h"
#include "store/InitialisationStore.h"
#include "store/TacheCompactage.h"

namespace qv {
namespace {

using namespace banc;
namespace fs = std::filesystem;

constexpr int KEleves = 2000;

// Time spent building the stored tables, over the whole run.
double GTempsInstanciation = 0;
int GInstanciations = 0;

class TNetBaseVltBanc : public TNetBaseVlt {
 public:
  explicit TNetBaseVltBanc(TBaseXi* ABase) : TNetBaseVlt(0, &TNetFichierParametresVLT::Fabriquer, nullptr, nullptr, 0, ABase) {
    SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersBanc>()));
  }
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseVlt::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
  void InstancierNetDonnees() override {
    const auto Debut = TChrono::now();
    TNetBaseVlt::InstancierNetDonnees();
    GTempsInstanciation += Secondes(Debut);
    ++GInstanciations;
  }
};

// The exit regimes, which every student requires, stored as they are held.
TNetXi* InstancierRegimesBanc(TNetBaseDor* ANetBase) {
  return ANetBase->DeclarerTableNetMonoFichier(&FabriqueNetXi<TNetXiDorType<TypeRegimeSortie>>,
                                               TXiRegimeSortie::Classe(), {}, u"REGIMESORTIE");
}

struct TBaseBanc {
  TBaseBanc() {
    FXi->ApresVidage();
    FNet.reset(Construire<TNetBaseVltBanc>(FXi.get()));
  }
  ~TBaseBanc() {
    if (FNet) FNet->FermerFichiers();
    FNet.reset();
  }
  std::unique_ptr<TBaseXiVlt> FXi = TBaseXi::Creer<TBaseXiVlt>(0);
  std::unique_ptr<TNetBaseVltBanc> FNet;
};

// The rows of both sides: a login record and an ENT login record per student, one exit regime.
struct TLignes {
  explicit TLignes(const std::vector<TypeEleveBanc>& AEleves) {
    TXiAuthentifiant Modele;
    for (const TypeEleveBanc& E : AEleves) {
      for (Cardinal J = 0; J < 2; ++J) {
        TypeAuthentifiant A;
        Modele.InitialiserContenu(A);
        A.Ident = 2 * E.Ident + J;
        A.Login.SetValeur(u"ELEVE" + Utf8VersString(std::to_string(A.Ident)));
        Authentifiants.push_back(A);
      }
      Eleves.push_back(E);
    }
  }
  std::vector<TypeAuthentifiant> Authentifiants;
  std::vector<TypeEleveBanc> Eleves;
};

void Verifier(const TRef<IErreur>& AErreur, const char* AEtape) {
  if (AErreur) Echec(std::string(AEtape) + " : " + StringVersUtf8(AErreur->GetMessage()));
}

struct TTemps {
  double Creation = 1e9, Ecriture = 1e9, Ouverture = 1e9;
  double Total() const { return Creation + Ecriture + Ouverture; }
};
std::map<std::string, TTemps> GTemps;
fs::path GDossier;
const TLignes* GLignes = nullptr;

void Remplir(TBaseXiVlt& ABase, const TLignes& ALignes) {
  auto* Authentifiants = ABase.Table<TXiAuthentifiant>();
  auto* Regimes = ABase.Table<TXiRegimeSortie>();
  auto* Eleves = ABase.Table<TXiEleve>();
  TypeRegimeSortie Regime{};
  Regime.Ident = 1;
  const Cardinal NumeroRegime = Regimes->CreerArticleSansControle(Regime);
  std::vector<Cardinal> Logins;
  for (const TypeAuthentifiant& A : ALignes.Authentifiants) Logins.push_back(Authentifiants->CreerArticleSansControle(A));
  TypeEleve E;
  for (size_t I = 0; I < ALignes.Eleves.size(); ++I) {
    const TypeEleveBanc& L = ALignes.Eleves[I];
    Eleves->InitialiserContenu(E);
    E.Ident = L.Ident;
    E.Nom = L.Nom;
    E.Prenom = L.Prenom;
    E.InfoNaissance.Date = L.DateNaissance;
    E.NumeroAuthentifiant = Logins[2 * I];
    E.NumeroAuthentifiantENT = Logins[2 * I + 1];
    E.ScolariteActive.NumeroRegimeSortie = NumeroRegime;
    Eleves->CreerArticleSansControle(E);
  }
  for (TXiClientServeur_* T : std::initializer_list<TXiClientServeur_*>{Authentifiants, Regimes, Eleves})
    T->SetCompteurIdent(T->IdentDeNumero(T->ListeNumerosParIdent().back()));
}

void CycleStore(TTemps& ATemps) {
  const String Nom = Utf8VersString((GDossier / "ecole.vlt").string());
  fs::remove(GDossier / "ecole.vlt");
  TRef<IErreur> Erreur;
  {
    auto Debut = TChrono::now();
    TBaseBanc Base;
    Base.FNet->Creer(Nom, {GOF_LectureEcriture}, Erreur, nullptr, 0, 0, nullptr,
                     [&](TNetBase*) { Remplir(*Base.FXi, *GLignes); });
    ATemps.Creation = std::min(ATemps.Creation, Secondes(Debut));
    Verifier(Erreur, "création de la base");
    Debut = TChrono::now();
    EcrireNetBaseEntiere(Base.FNet.get(), Erreur);
    ATemps.Ecriture = std::min(ATemps.Ecriture, Secondes(Debut));
    Verifier(Erreur, "écriture entière");
  }
  const auto Debut = TChrono::now();
  TBaseBanc Relue;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  ATemps.Ouverture = std::min(ATemps.Ouverture, Secondes(Debut));
  Verifier(Erreur, "ouverture");
  if (Relue.FXi->Table<TXiEleve>()->NombreArticles() != GLignes->Eleves.size() ||
      Relue.FXi->Table<TXiAuthentifiant>()->NombreArticles() != GLignes->Authentifiants.size())
    Echec("articles manquants après ouverture");
}

void CycleSqlite(TTemps& ATemps) {
  const fs::path Fichier = GDossier / "ecole.db";
  for (const char* Suffixe : {"", "-wal", "-shm"}) fs::remove(Fichier.string() + Suffixe);
  const TLignes& L = *GLignes;
  auto Debut = TChrono::now();
  sqlite3* Base = OuvrirSqliteEleves(Fichier.string());
  CreerTablesElevesSqlite(Base);
  Executer(Base, "BEGIN");
  sqlite3_stmt* Login = Preparer(Base, CInsertionAuthentifiant);
  for (const TypeAuthentifiant& A : L.Authentifiants) InsererAuthentifiant(Base, Login, A);
  sqlite3_finalize(Login);
  sqlite3_stmt* Eleve = Preparer(Base, "INSERT INTO eleve VALUES (?, ?, ?, ?, ?, ?, 1)");
  for (const TypeEleveBanc& E : L.Eleves) {
    const std::string Nom = StringVersUtf8(E.Nom), Prenom = StringVersUtf8(E.Prenom);
    sqlite3_bind_int64(Eleve, 1, E.Ident);
    sqlite3_bind_text(Eleve, 2, Nom.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(Eleve, 3, Prenom.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(Eleve, 4, E.DateNaissance);
    sqlite3_bind_int64(Eleve, 5, 2 * E.Ident);
    sqlite3_bind_int64(Eleve, 6, 2 * E.Ident + 1);
    if (sqlite3_step(Eleve) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(Base));
    sqlite3_reset(Eleve);
  }
  sqlite3_finalize(Eleve);
  Executer(Base, "COMMIT");
  ATemps.Creation = std::min(ATemps.Creation, Secondes(Debut));

  Debut = TChrono::now();
  Executer(Base, "VACUUM");
  Executer(Base, "PRAGMA wal_checkpoint(TRUNCATE)");
  ATemps.Ecriture = std::min(ATemps.Ecriture, Secondes(Debut));
  sqlite3_close(Base);

  Debut = TChrono::now();
  Base = OuvrirSqliteEleves(Fichier.string());
  std::vector<TypeAuthentifiant> Logins;
  sqlite3_stmt* Lecture = Preparer(Base, "SELECT * FROM authentifiant");
  while (sqlite3_step(Lecture) == SQLITE_ROW) {
    TypeAuthentifiant A{};
    A.Ident = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 0));
    A.GenreAuthentifiant = static_cast<TypeGenreAuthentifiant>(sqlite3_column_int(Lecture, 1));
    A.GenreConnexion = static_cast<TypeGenreConnexion>(sqlite3_column_int(Lecture, 2));
    std::memcpy(A.Login.FValeurCryptee.data(), sqlite3_column_blob(Lecture, 3), A.Login.FValeurCryptee.size());
    std::memcpy(A.MotDePasse.FValeurCryptee.data(), sqlite3_column_blob(Lecture, 4), A.MotDePasse.FValeurCryptee.size());
    A.MasquerMDP = sqlite3_column_int(Lecture, 5) != 0;
    A.GenreModifMDP = static_cast<TypeModificationMotDePasse>(sqlite3_column_int(Lecture, 6));
    A.DateModifMDP = sqlite3_column_double(Lecture, 7);
    Logins.push_back(A);
  }
  sqlite3_finalize(Lecture);
  std::vector<TypeEleve> Eleves;
  Lecture = Preparer(Base, "SELECT * FROM eleve");
  while (sqlite3_step(Lecture) == SQLITE_ROW) {
    TypeEleve E{};
    E.Ident = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 0));
    E.Nom = Utf8VersString(reinterpret_cast<const char*>(sqlite3_column_text(Lecture, 1)));
    E.Prenom = Utf8VersString(reinterpret_cast<const char*>(sqlite3_column_text(Lecture, 2)));
    E.InfoNaissance.Date = sqlite3_column_double(Lecture, 3);
    E.NumeroAuthentifiant = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 4));
    E.NumeroAuthentifiantENT = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 5));
    E.ScolariteActive.NumeroRegimeSortie = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 6));
    Eleves.push_back(std::move(E));
  }
  sqlite3_finalize(Lecture);
  ATemps.Ouverture = std::min(ATemps.Ouverture, Secondes(Debut));
  sqlite3_close(Base);
  if (Eleves.size() != L.Eleves.size() || Logins.size() != L.Authentifiants.size()) Echec("SQLite : lignes manquantes");
}

void Mesurer(benchmark::State& AEtat, const std::string& ACote, void (*ACycle)(TTemps&)) {
  for (auto _ : AEtat) {
    TTemps Temps;
    ACycle(Temps);
    AEtat.SetIterationTime(Temps.Total());
    TTemps& Meilleur = GTemps[ACote];
    Meilleur.Creation = std::min(Meilleur.Creation, Temps.Creation);
    Meilleur.Ecriture = std::min(Meilleur.Ecriture, Temps.Ecriture);
    Meilleur.Ouverture = std::min(Meilleur.Ouverture, Temps.Ouverture);
  }
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  using namespace qv;
  InitialiserCore();
  InitialiserStore();
  InitialiserSchoolStore();
  RecenserInstanciateurNet(u"REGIMESORTIE", &InstancierRegimesBanc);

  const fs::path Racine = fs::temp_directory_path();
  std::string Modele = (Racine / "bench_base_ecole.XXXXXX").string();
  if (!mkdtemp(Modele.data())) banc::Echec("dossier temporaire impossible sous " + Racine.string());
  GDossier = Modele;
  const TLignes Lignes(banc::Eleves(KEleves, 7));
  GLignes = &Lignes;

  benchmark::RegisterBenchmark("BaseEcole/Store", [](benchmark::State& E) { Mesurer(E, "store", &CycleStore); })
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BaseEcole/SQLite", [](benchmark::State& E) { Mesurer(E, "sqlite", &CycleSqlite); })
      ->UseManualTime()
      ->Iterations(3)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code Ignoree;
  fs::remove_all(GDossier, Ignoree);
  if (GTemps.size() != 2) return 0;  // a filter left one side out

  const TTemps& S = GTemps["store"];
  const TTemps& Q = GTemps["sqlite"];
  std::printf("\n2,000 students and 4,000 login records, best of 3 (seconds)\n");
  std::printf("%-44s %10s %10s %8s\n", "", "store", "SQLite", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) { std::printf("%-44s %10.4f %10.4f %8.2f\n", ANom, A, B, A / B); };
  Ligne("(1) create (store: written whole)", S.Creation, Q.Creation);
  Ligne("(2) write whole again / VACUUM + checkpoint", S.Ecriture, Q.Ecriture);
  Ligne("(3) reopen and read every row", S.Ouverture, Q.Ouverture);
  Ligne("total", S.Total(), Q.Total());
  std::printf("store instantiators (InstancierNetDonnees): %.4f s in %d runs, %.5f s each\n", GTempsInstanciation,
              GInstanciations, GInstanciations ? GTempsInstanciation / GInstanciations : 0.0);
  return 0;
}
