// The store against SQLite on the same disk, on the same work, in one run:
//   (a) 10,000 transactions of one new article each, every one committed and forced to disk:
//       the base appends one "MA" command section to its file and flushes it (fdatasync);
//       SQLite runs one INSERT per transaction (WAL, synchronous=FULL); beside them, a raw loop
//       appends the very bytes the base appended for each transaction and calls fdatasync, the
//       floor of any durable append. The three take turns by blocks of 500 transactions, so that
//       the load of a shared machine and disk falls on all of them alike;
//   (b) opening a base of 200,000 articles: the base detects and reads its file into the
//       in-memory table; SQLite opens its file and reads every row into the same records; the
//       two take turns seven times and the best time of each is kept (a shared machine's load
//       comes and goes within a turn: the best of seven is where both sides meet it least);
//   (c) compacting that base: the base file written whole (the write the compaction task
//       uses: a temporary file forced to disk, then renamed over the old one); SQLite runs
//       VACUUM then checkpoints its WAL into the database file, so that both end with the
//       rewritten file on disk.
// Prints the times, the ratios of times (store / other) and, for (a), of throughputs (store /
// other). Everything works in one temporary folder, under the folder given as argument or the
// system's temporary folder ($TMPDIR). In the small mode ("--petit"), 300 transactions in turns
// of 100, and a base of 20,000 articles opened twice by each side.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "bench/AideBanc.h"
#include "bench/AideBancPetit.h"
#include "bench/AideBancStore.h"
#include "core/ordres/Initialisation.h"
#include "store/InitialisationStore.h"
#include "store/NetBaseMonoFichier.h"
#include "store/NetDatabaseFormatter.h"
#include "store/NetFichierParametres.h"
#include "store/NetXiDor.h"
#include "store/SchemaNet.h"
#include "store/TacheCompactage.h"
#include "tables/BaseXi.h"
#include "tables/Xi.h"

namespace qv {

class TXiElevesBanc : public TXiClientServeur<TypeEleveBanc> {
  QV_CLASSE(TXiElevesBanc)
};
QV_DEFINIR_CLASSE(TXiElevesBanc, TXiClientServeur<TypeEleveBanc>)

class TBaseElevesBanc : public TBaseXi {
 public:
  using TBaseXi::TBaseXi;
  void CreerTables() override { FEleves = AjouterTable(std::make_unique<TXiElevesBanc>()); }
  TXiElevesBanc* FEleves = nullptr;
};

// The stored layout is the in-memory record itself, read and written by the typed routines that
// every layout of a schema has.
class TNetXiElevesBanc : public TNetXiDorType<TypeEleveBanc, TypeEleveBanc, TNetXiMonoFichier> {
  QV_CLASSE(TNetXiElevesBanc)
 public:
  using TNetXiDorType::TNetXiDorType;
  QV_ROUTINES_NET_TYPEES
};
QV_DEFINIR_ROUTINES_NET_TYPEES(TNetXiElevesBanc)
QV_DEFINIR_CLASSE(TNetXiElevesBanc, TNetXiMonoFichier)

std::unique_ptr<TNetFichierParametres> FabriquerParametresBanc(TNetBase* ABase, const TClasseFormatterBinaire& AClasse) {
  return CreerPossede<TNetFichierParametres>(ABase, AClasse, u".vlt");
}

// A single-file base of one stored table "ELEVES".
class TNetBaseElevesBanc : public TNetBaseMonoFichier {
 public:
  explicit TNetBaseElevesBanc(TBaseElevesBanc* ABase)
      : TNetBaseMonoFichier(0, &FabriquerParametresBanc, nullptr, nullptr, TClasseFormatterBinaire::DeBinaryFormatter(),
                            0, ABase) {
    SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersBanc>()));
    SetVersion(GetVersionProgramme(), true);
  }
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  // A file this product's formatter recognises (code 1) is accepted unless the inherited check
  // refuses it.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseMonoFichier::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
  void InstancierNetDonnees() override {
    TNetBaseMonoFichier::InstancierNetDonnees();
    InstancierTable<TNetXiElevesBanc>(static_cast<TBaseElevesBanc*>(GetBaseXi())->FEleves, {}, u"ELEVES");
  }
};

// An in-memory base and its stored side.
struct TBaseBanc {
  TBaseBanc() : FXi(TBaseXi::Creer<TBaseElevesBanc>(0)), FNet(CreerPossede<TNetBaseElevesBanc>(FXi.get())) {}
  ~TBaseBanc() {
    if (FNet) FNet->FermerFichiers();
  }
  TXiElevesBanc* Eleves() const { return FXi->FEleves; }
  std::unique_ptr<TBaseElevesBanc> FXi;
  std::unique_ptr<TNetBaseElevesBanc> FNet;
};

}  // namespace qv

using namespace qv;
using namespace qv::banc;
namespace fs = std::filesystem;

namespace {

// Set first in main (smaller in the small mode).
int KTransactions = 10000;
int KBloc = 500;  // transactions per turn in (a)
int KArticles = 200000;
int KOuvertures = 7;  // turns in (b)

void Verifier(const TRef<IErreur>& AErreur, const char* AEtape) {
  if (AErreur) Echec(std::string(AEtape) + " : " + StringVersUtf8(AErreur->GetMessage()));
}

// The rows' text as SQLite takes it, converted once, outside the timings.
struct TLignesSqlite {
  explicit TLignesSqlite(const std::vector<TypeEleveBanc>& AEleves) : FEleves(AEleves) {
    for (const auto& E : AEleves) {
      FNoms.push_back(StringVersUtf8(E.Nom));
      FPrenoms.push_back(StringVersUtf8(E.Prenom));
    }
  }
  const std::vector<TypeEleveBanc>& FEleves;
  std::vector<std::string> FNoms, FPrenoms;
};

sqlite3* OuvrirSqlite(const fs::path& AFichier) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(AFichier.c_str(), &Base) != SQLITE_OK) Echec("SQLite : ouverture de " + AFichier.string());
  Executer(Base, "PRAGMA journal_mode=WAL");
  Executer(Base, "PRAGMA synchronous=FULL");
  return Base;
}

void CreerTableSqlite(sqlite3* ABase) {
  Executer(ABase, "CREATE TABLE eleve(ident INTEGER PRIMARY KEY, nom TEXT, prenom TEXT, naissance REAL, classe INTEGER)");
}

// Rows [ADebut, AFin) inserted by one INSERT each, each its own transaction unless the caller
// began one.
void Inserer(sqlite3* ABase, const TLignesSqlite& ALignes, size_t ADebut, size_t AFin) {
  sqlite3_stmt* Insertion = nullptr;
  sqlite3_prepare_v2(ABase, "INSERT INTO eleve VALUES (?, ?, ?, ?, ?)", -1, &Insertion, nullptr);
  for (size_t I = ADebut; I < AFin; ++I) {
    const TypeEleveBanc& E = ALignes.FEleves[I];
    sqlite3_bind_int64(Insertion, 1, E.Ident);
    sqlite3_bind_text(Insertion, 2, ALignes.FNoms[I].c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_text(Insertion, 3, ALignes.FPrenoms[I].c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_double(Insertion, 4, E.DateNaissance);
    sqlite3_bind_int64(Insertion, 5, E.NumeroClasse);
    if (sqlite3_step(Insertion) != SQLITE_DONE) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
    sqlite3_reset(Insertion);
  }
  sqlite3_finalize(Insertion);
}

Integer CompterLignes(sqlite3* ABase) {
  sqlite3_stmt* Compte = nullptr;
  sqlite3_prepare_v2(ABase, "SELECT count(*) FROM eleve", -1, &Compte, nullptr);
  const Integer N = sqlite3_step(Compte) == SQLITE_ROW ? sqlite3_column_int(Compte, 0) : -1;
  sqlite3_finalize(Compte);
  return N;
}

// A new base ANom (written whole, read back, open for writing), filled by ARemplir.
void CreerBase(TBaseBanc& ABase, const String& ANom, const std::function<void(TXiElevesBanc*)>& ARemplir) {
  TRef<IErreur> Erreur;
  ABase.FNet->Creer(ANom, {GOF_LectureEcriture}, Erreur, nullptr, 0, 0, nullptr,
                    [&](TNetBase*) { ARemplir(ABase.Eleves()); });
  Verifier(Erreur, "création de la base");
  if (!ABase.FNet->EstChargee()) Echec("base non chargée après création");
}

// The bytes of AFichier from AOctetDebut to its end.
std::string LireQueue(const fs::path& AFichier, std::uintmax_t AOctetDebut) {
  std::FILE* F = std::fopen(AFichier.c_str(), "rb");
  if (!F || std::fseek(F, static_cast<long>(AOctetDebut), SEEK_SET) != 0) Echec("lecture de " + AFichier.string());
  std::string R;
  char Tampon[65536];
  for (size_t N; (N = std::fread(Tampon, 1, sizeof Tampon, F)) > 0;) R.append(Tampon, N);
  std::fclose(F);
  return R;
}

// The command sections of AOctets, each whole ("CMD" as a string, the size, the content).
std::vector<std::string> DecouperSections(const std::string& AOctets) {
  std::vector<std::string> R;
  const auto Mot = [&](size_t APosition) {
    if (APosition + 4 > AOctets.size()) Echec("(a) section de commande incomplète");
    Cardinal V = 0;
    for (int I = 3; I >= 0; --I) V = V << 8 | static_cast<Byte>(AOctets[APosition + I]);
    return static_cast<size_t>(V);
  };
  for (size_t Position = 0; Position < AOctets.size();) {
    if (Mot(Position) != 3 || AOctets.compare(Position + 4, 3, "CMD") != 0) Echec("(a) section inattendue");
    const size_t Longueur = 4 + 3 + 4 + Mot(Position + 7);
    if (Position + Longueur > AOctets.size()) Echec("(a) section de commande incomplète");
    R.push_back(AOctets.substr(Position, Longueur));
    Position += Longueur;
  }
  return R;
}

// ---------------------------------------------------------------------------------------------
// (a) Durable commits, three sides taking turns

struct TTempsCommits {
  double Store = 0, Sqlite = 0, Brut = 0;
};

TTempsCommits MesurerCommits(const fs::path& ADossier, const std::vector<TypeEleveBanc>& ATransactions) {
  TTempsCommits T;
  // The store: each committed change is appended as a command and flushed.
  const fs::path FichierStore = ADossier / "transactions.vlt";
  TBaseBanc Base;
  CreerBase(Base, Utf8VersString(FichierStore.string()), [](TXiElevesBanc*) {});
  Base.FNet->AjouterEtat(EB_Chargee);
  Base.FNet->SetGenerationCommandes(true);
  Base.FNet->SetEcritureDirecteEtDiffusionActives(true);
  // SQLite: one INSERT per transaction (autocommit).
  sqlite3* Sqlite = OuvrirSqlite(ADossier / "transactions.db");
  CreerTableSqlite(Sqlite);
  const TLignesSqlite Lignes(ATransactions);
  // The raw loop: the store's command bytes of each transaction, appended then flushed.
  const fs::path FichierBrut = ADossier / "transactions.brut";
  const int Brut = ::open(FichierBrut.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (Brut < 0) Echec("(a) création de " + FichierBrut.string());
  std::uintmax_t OctetsBruts = 0;

  for (size_t Debut = 0; Debut < ATransactions.size(); Debut += KBloc) {
    const size_t Fin = std::min(ATransactions.size(), Debut + KBloc);
    const auto TailleAvant = fs::file_size(FichierStore);
    auto Chrono = TChrono::now();
    for (size_t I = Debut; I < Fin; ++I) {
      TRef<ITransactionBase> Transaction = Base.FXi->DebuterTransaction(cModeTransactionNormal);
      Base.Eleves()->Creer(ATransactions[I]);
      Transaction->Valider();
    }
    T.Store += Secondes(Chrono);
    if (Base.FNet->GetFichier(0)->BesoinFlush()) Echec("(a) commandes non forcées sur le disque");
    const std::vector<std::string> Sections = DecouperSections(LireQueue(FichierStore, TailleAvant));
    if (Sections.size() != Fin - Debut) Echec("(a) une section de commande par transaction attendue");

    Chrono = TChrono::now();
    Inserer(Sqlite, Lignes, Debut, Fin);
    T.Sqlite += Secondes(Chrono);

    Chrono = TChrono::now();
    for (const std::string& Section : Sections) {
      if (::write(Brut, Section.data(), Section.size()) != static_cast<ssize_t>(Section.size()) ||
          ::fdatasync(Brut) != 0)
        Echec("(a) écriture brute");
    }
    T.Brut += Secondes(Chrono);
    for (const std::string& Section : Sections) OctetsBruts += Section.size();
  }
  ::close(Brut);
  if (Base.Eleves()->NombreArticles() != ATransactions.size()) Echec("(a) articles manquants en mémoire");
  if (CompterLignes(Sqlite) != static_cast<Integer>(ATransactions.size())) Echec("(a) SQLite : lignes manquantes");
  sqlite3_close(Sqlite);
  if (fs::file_size(FichierBrut) != OctetsBruts) Echec("(a) fichier brut incomplet");
  return T;
}

// ---------------------------------------------------------------------------------------------
// (b) Opening and (c) compaction

struct TTempsBase {
  double Ouverture = 1e300, Compactage = 0;
  std::uintmax_t TailleCompactee = 0;  // bytes of the 200,000-article file after (c)
};

// (b) once: detection, read of the file, the table rebuilt in memory.
double OuvrirStore(const String& ANom, size_t AAttendus, std::unique_ptr<TBaseBanc>* AGardee = nullptr) {
  auto Base = std::make_unique<TBaseBanc>();
  TRef<IErreur> Erreur;
  const auto Debut = TChrono::now();
  Base->FNet->Ouvrir(ANom, {GOF_LectureEcriture}, Erreur);
  const double Temps = Secondes(Debut);
  Verifier(Erreur, "(b) ouverture");
  if (Base->Eleves()->NombreArticles() != AAttendus) Echec("(b) articles manquants après ouverture");
  if (AGardee) *AGardee = std::move(Base);
  return Temps;
}

// (b) once: the file opened and every row read into the records the tables hold.
double OuvrirSqliteEtLire(const fs::path& AFichier, size_t AAttendus, sqlite3** AGardee = nullptr) {
  const auto Debut = TChrono::now();
  sqlite3* Base = OuvrirSqlite(AFichier);
  std::vector<TypeEleveBanc> Lus;
  sqlite3_stmt* Lecture = nullptr;
  sqlite3_prepare_v2(Base, "SELECT ident, nom, prenom, naissance, classe FROM eleve", -1, &Lecture, nullptr);
  while (sqlite3_step(Lecture) == SQLITE_ROW) {
    TypeEleveBanc E;
    E.Ident = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 0));
    E.Nom = Texte16(Lecture, 1);
    E.Prenom = Texte16(Lecture, 2);
    E.DateNaissance = sqlite3_column_double(Lecture, 3);
    E.NumeroClasse = static_cast<Cardinal>(sqlite3_column_int64(Lecture, 4));
    Lus.push_back(std::move(E));
  }
  sqlite3_finalize(Lecture);
  const double Temps = Secondes(Debut);
  if (Lus.size() != AAttendus) Echec("SQLite : lignes manquantes");
  if (AGardee)
    *AGardee = Base;
  else
    sqlite3_close(Base);
  return Temps;
}

void MesurerBase(const fs::path& ADossier, const std::vector<TypeEleveBanc>& AArticles, TTempsBase& AStore,
                 TTempsBase& ASqlite) {
  const String Nom = Utf8VersString((ADossier / "eleves.vlt").string());
  const fs::path FichierSqlite = ADossier / "eleves.db";
  {
    TBaseBanc Base;
    CreerBase(Base, Nom, [&](TXiElevesBanc* AEleves) {
      for (const auto& E : AArticles) AEleves->Creer(E);
    });
  }
  {
    sqlite3* Base = OuvrirSqlite(FichierSqlite);
    CreerTableSqlite(Base);
    Executer(Base, "BEGIN");
    Inserer(Base, TLignesSqlite(AArticles), 0, AArticles.size());
    Executer(Base, "COMMIT");
    sqlite3_close(Base);  // the last connection checkpoints the WAL into the file
  }

  // (b) The two sides take turns; the last turn keeps both open for (c).
  std::unique_ptr<TBaseBanc> BaseStore;
  sqlite3* BaseSqlite = nullptr;
  for (int Tour = 0; Tour < KOuvertures; ++Tour) {
    const bool Dernier = Tour == KOuvertures - 1;
    AStore.Ouverture = std::min(AStore.Ouverture, OuvrirStore(Nom, AArticles.size(), Dernier ? &BaseStore : nullptr));
    ASqlite.Ouverture =
        std::min(ASqlite.Ouverture, OuvrirSqliteEtLire(FichierSqlite, AArticles.size(), Dernier ? &BaseSqlite : nullptr));
  }

  // (c) The base written whole over its file; VACUUM, then the WAL copied into the database file.
  TRef<IErreur> Erreur;
  auto Debut = TChrono::now();
  EcrireNetBaseEntiere(BaseStore->FNet.get(), Erreur);
  AStore.Compactage = Secondes(Debut);
  Verifier(Erreur, "(c) compactage");
  BaseStore.reset();
  Debut = TChrono::now();
  Executer(BaseSqlite, "VACUUM");
  Executer(BaseSqlite, "PRAGMA wal_checkpoint(TRUNCATE)");
  ASqlite.Compactage = Secondes(Debut);
  sqlite3_close(BaseSqlite);

  AStore.TailleCompactee = fs::file_size(StringVersUtf8(Nom));
  ASqlite.TailleCompactee = fs::file_size(FichierSqlite);
  TBaseBanc Relue;
  Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
  if (Relue.Eleves()->NombreArticles() != AArticles.size()) Echec("(c) articles manquants après compactage");
}

double ChargeMachine() {
  double Charge[1] = {0};
  return getloadavg(Charge, 1) == 1 ? Charge[0] : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KTransactions = 300, KBloc = 100, KArticles = 20000, KOuvertures = 2;
  InitialiserCore();
  InitialiserStore();

  const fs::path Racine = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
  std::string Modele = (Racine / "bench_store.XXXXXX").string();
  if (!mkdtemp(Modele.data())) Echec("dossier temporaire impossible sous " + Racine.string());
  const fs::path Dossier = Modele;

  const auto Transactions = Eleves(KTransactions, 11);
  const auto Articles = Eleves(KArticles, 42);
  const double ChargeAvant = ChargeMachine();
  TTempsCommits Commits;
  TTempsBase Store, Sql;
  try {
    Commits = MesurerCommits(Dossier, Transactions);
    MesurerBase(Dossier, Articles, Store, Sql);
  } catch (const std::exception& E) {
    Echec(E.what());
  }
  const double ChargeApres = ChargeMachine();
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  std::printf("folder %s, load average %.2f before, %.2f after\n", Racine.c_str(), ChargeAvant, ChargeApres);
  std::printf("%-60s %10s %10s %8s\n", "", "store (s)", "other (s)", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) {
    std::printf("%-60s %10.3f %10.3f %8.2f\n", ANom, A, B, A / B);
  };
  const std::string NombreArticles = Milliers(KArticles);
  Ligne(("(a) " + Milliers(KTransactions) + " transactions of one article, each flushed: SQLite").c_str(), Commits.Store,
        Commits.Sqlite);
  Ligne("(a) the same: raw append + fdatasync of the same bytes", Commits.Store, Commits.Brut);
  const std::string Ouvertures = std::to_string(KOuvertures);
  Ligne(("(b) opening a base of " + NombreArticles + " articles (best of " + Ouvertures + "): SQLite").c_str(),
        Store.Ouverture, Sql.Ouverture);
  Ligne("(c) compacting that base (whole write / VACUUM): SQLite", Store.Compactage, Sql.Compactage);
  std::printf("file of %s articles after (c): store %.1f MB, SQLite %.1f MB\n", NombreArticles.c_str(),
              Store.TailleCompactee / 1e6, Sql.TailleCompactee / 1e6);
  std::printf("targets: (a) store throughput / SQLite's %.2f (at least 1.0), / raw loop's %.2f (at least 0.8);\n"
              "         (b) store time / SQLite scan's %.2f (at most 0.5)\n",
              Commits.Sqlite / Commits.Store, Commits.Brut / Commits.Store, Store.Ouverture / Sql.Ouverture);
  return 0;
}
