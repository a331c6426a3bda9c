// The store against SQLite on the same disk, on the same work, in one run:
//   (a) 10,000 transactions of one new article each, every one committed and forced to disk:
//       the base appends one "MA" command section to its file and flushes it (fsync);
//       SQLite runs one INSERT per transaction (WAL, synchronous=FULL);
//   (b) opening a base of 200,000 articles: the base detects and reads its file into the
//       in-memory table; SQLite opens its file and reads every row into the same records;
//   (c) compacting that base: the base file written whole (the write the compaction task
//       uses: a temporary file forced to disk, then renamed over the old one); SQLite runs
//       VACUUM then checkpoints its WAL into the database file, so that both end with the
//       rewritten file on disk.
// Prints both times and the ratio (store / SQLite). Both work in one temporary folder, under
// the folder given as argument or the system's temporary folder ($TMPDIR).
#include <stdlib.h>

#include <filesystem>

#include "bench/AideBanc.h"
#include "core/Initialisation.h"
#include "store/InitialisationStore.h"
#include "store/NetBaseMonoFichier.h"
#include "store/NetDatabaseFormatter.h"
#include "store/NetFichierParametres.h"
#include "store/NetXiDor.h"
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

// The stored layout is the in-memory record itself.
class TNetXiElevesBanc : public TNetXiDorType<TypeEleveBanc, TypeEleveBanc, TNetXiMonoFichier> {
  QV_CLASSE(TNetXiElevesBanc)
 public:
  using TNetXiDorType::TNetXiDorType;
};
QV_DEFINIR_CLASSE(TNetXiElevesBanc, TNetXiMonoFichier)

class TClasseFormatterBanc : public TClasseNetDatabaseFormatter {
 public:
  static const TClasseFormatterBanc& Instance() {
    static const TClasseFormatterBanc& L = *new TClasseFormatterBanc;
    return L;
  }
  String NomClasse() const override { return u"TFormatterBanc"; }
  Word GetSignature() const override { return 2896; }
  TypeProduitQuorvale GetProduitOrigine() const override { return PQV_VELTRAC; }
};

class TListeFormattersBanc : public TListeNetFormatterClass {
 protected:
  void DeclarerFormatters() override {
    FClasseEcriture = &TClasseFormatterBanc::Instance();
    FClassesDetection = {&TClasseFormatterBanc::Instance()};
  }
};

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

constexpr int KTransactions = 10000;
constexpr int KArticles = 200000;

void Verifier(const TRef<IErreur>& AErreur, const char* AEtape) {
  if (AErreur) Echec(std::string(AEtape) + " : " + StringVersUtf8(AErreur->GetMessage()));
}

struct TTemps {
  double Transactions = 0, Ouverture = 0, Compactage = 0;
  std::uintmax_t TailleCompactee = 0;  // bytes of the 200,000-article file after (c)
};

// ---------------------------------------------------------------------------------------------
// The store

// A new base ANom (written whole, read back, open for writing), filled by ARemplir.
void CreerBase(TBaseBanc& ABase, const String& ANom, const std::function<void(TXiElevesBanc*)>& ARemplir) {
  TRef<IErreur> Erreur;
  ABase.FNet->Creer(ANom, {GOF_LectureEcriture}, Erreur, nullptr, 0, 0, nullptr,
                    [&](TNetBase*) { ARemplir(ABase.Eleves()); });
  Verifier(Erreur, "création de la base");
  if (!ABase.FNet->EstChargee()) Echec("base non chargée après création");
}

TTemps MesurerStore(const fs::path& ADossier, const std::vector<TypeEleveBanc>& ATransactions,
                    const std::vector<TypeEleveBanc>& AArticles) {
  TTemps T;
  {
    // (a) In service: each committed change is appended as a command and flushed.
    const String Nom = Utf8VersString((ADossier / "transactions.vlt").string());
    TBaseBanc Base;
    CreerBase(Base, Nom, [](TXiElevesBanc*) {});
    Base.FNet->AjouterEtat(EB_Chargee);
    Base.FNet->SetGenerationCommandes(true);
    Base.FNet->SetEcritureDirecteEtDiffusionActives(true);
    const auto TailleAvant = fs::file_size(StringVersUtf8(Nom));
    const auto Debut = TChrono::now();
    for (const auto& E : ATransactions) {
      TRef<ITransactionBase> Transaction = Base.FXi->DebuterTransaction(cModeTransactionNormal);
      Base.Eleves()->Creer(E);
      Transaction->Valider();
    }
    T.Transactions = Secondes(Debut);
    if (Base.Eleves()->NombreArticles() != ATransactions.size()) Echec("(a) articles manquants en mémoire");
    if (Base.FNet->GetFichier(0)->BesoinFlush()) Echec("(a) commandes non forcées sur le disque");
    if (fs::file_size(StringVersUtf8(Nom)) <= TailleAvant + ATransactions.size() * 40)
      Echec("(a) le fichier n'a pas reçu les commandes");
  }

  const String Nom = Utf8VersString((ADossier / "eleves.vlt").string());
  {
    TBaseBanc Base;
    CreerBase(Base, Nom, [&](TXiElevesBanc* AEleves) {
      for (const auto& E : AArticles) AEleves->Creer(E);
    });
  }
  {
    // (b) Opening: detection, read of the file, the table rebuilt in memory.
    TBaseBanc Base;
    TRef<IErreur> Erreur;
    const auto Debut = TChrono::now();
    Base.FNet->Ouvrir(Nom, {GOF_LectureEcriture}, Erreur);
    T.Ouverture = Secondes(Debut);
    Verifier(Erreur, "(b) ouverture");
    if (Base.Eleves()->NombreArticles() != AArticles.size()) Echec("(b) articles manquants après ouverture");

    // (c) Compaction: the base written whole over its file.
    const auto DebutCompactage = TChrono::now();
    EcrireNetBaseEntiere(Base.FNet.get(), Erreur);
    T.Compactage = Secondes(DebutCompactage);
    Verifier(Erreur, "(c) compactage");
  }
  T.TailleCompactee = fs::file_size(StringVersUtf8(Nom));
  {
    TBaseBanc Relue;
    TRef<IErreur> Erreur;
    Relue.FNet->Ouvrir(Nom, {GOF_LectureSeule}, Erreur);
    if (Relue.Eleves()->NombreArticles() != AArticles.size()) Echec("(c) articles manquants après compactage");
  }
  return T;
}

// ---------------------------------------------------------------------------------------------
// SQLite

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

// One INSERT per row, each its own transaction unless the caller began one.
void Inserer(sqlite3* ABase, const TLignesSqlite& ALignes) {
  sqlite3_stmt* Insertion = nullptr;
  sqlite3_prepare_v2(ABase, "INSERT INTO eleve VALUES (?, ?, ?, ?, ?)", -1, &Insertion, nullptr);
  for (size_t I = 0; I < ALignes.FEleves.size(); ++I) {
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

String Texte16(sqlite3_stmt* ALecture, int AColonne) {
  const auto* Texte = static_cast<const char16_t*>(sqlite3_column_text16(ALecture, AColonne));
  return Texte ? String(Texte, static_cast<size_t>(sqlite3_column_bytes16(ALecture, AColonne)) / 2) : String();
}

TTemps MesurerSqlite(const fs::path& ADossier, const std::vector<TypeEleveBanc>& ATransactions,
                     const std::vector<TypeEleveBanc>& AArticles) {
  TTemps T;
  {
    // (a) One INSERT per transaction (autocommit).
    sqlite3* Base = OuvrirSqlite(ADossier / "transactions.db");
    CreerTableSqlite(Base);
    const TLignesSqlite Lignes(ATransactions);
    const auto Debut = TChrono::now();
    Inserer(Base, Lignes);
    T.Transactions = Secondes(Debut);
    sqlite3_close(Base);
  }

  const fs::path Fichier = ADossier / "eleves.db";
  {
    sqlite3* Base = OuvrirSqlite(Fichier);
    CreerTableSqlite(Base);
    Executer(Base, "BEGIN");
    Inserer(Base, TLignesSqlite(AArticles));
    Executer(Base, "COMMIT");
    sqlite3_close(Base);  // the last connection checkpoints the WAL into the file
  }
  {
    // (b) Opening and reading every row into the records the tables hold.
    const auto Debut = TChrono::now();
    sqlite3* Base = OuvrirSqlite(Fichier);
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
    T.Ouverture = Secondes(Debut);
    if (Lus.size() != AArticles.size()) Echec("SQLite : lignes manquantes");

    // (c) VACUUM, then the WAL copied into the database file.
    const auto DebutCompactage = TChrono::now();
    Executer(Base, "VACUUM");
    Executer(Base, "PRAGMA wal_checkpoint(TRUNCATE)");
    T.Compactage = Secondes(DebutCompactage);
    sqlite3_close(Base);
  }
  T.TailleCompactee = fs::file_size(Fichier);
  return T;
}

double ChargeMachine() {
  double Charge[1] = {0};
  return getloadavg(Charge, 1) == 1 ? Charge[0] : -1;
}

}  // namespace

int main(int argc, char** argv) {
  InitialiserCore();
  InitialiserStore();

  const fs::path Racine = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path();
  std::string Modele = (Racine / "bench_store.XXXXXX").string();
  if (!mkdtemp(Modele.data())) Echec("dossier temporaire impossible sous " + Racine.string());
  const fs::path Dossier = Modele;

  const auto Transactions = Eleves(KTransactions, 11);
  const auto Articles = Eleves(KArticles, 42);
  const double ChargeAvant = ChargeMachine();
  TTemps Store, Sql;
  try {
    Store = MesurerStore(Dossier, Transactions, Articles);
    Sql = MesurerSqlite(Dossier, Transactions, Articles);
  } catch (const std::exception& E) {
    Echec(E.what());
  }
  const double ChargeApres = ChargeMachine();
  std::error_code Ignoree;
  fs::remove_all(Dossier, Ignoree);

  std::printf("folder %s, load average %.2f before, %.2f after\n", Racine.c_str(), ChargeAvant, ChargeApres);
  std::printf("%-56s %10s %10s %8s\n", "", "store (s)", "SQLite (s)", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) {
    std::printf("%-56s %10.3f %10.3f %8.2f\n", ANom, A, B, A / B);
  };
  Ligne("(a) 10,000 transactions of one article, each flushed", Store.Transactions, Sql.Transactions);
  Ligne("(b) opening a base of 200,000 articles into memory", Store.Ouverture, Sql.Ouverture);
  Ligne("(c) compacting that base (whole write / VACUUM)", Store.Compactage, Sql.Compactage);
  std::printf("file of 200,000 articles after (c): store %.1f MB, SQLite %.1f MB\n", Store.TailleCompactee / 1e6,
              Sql.TailleCompactee / 1e6);
  return 0;
}
