// The teacher-edition merge over a served school base, against SQLite on one file, in one run.
// The served base holds the owner's 30 families of stock comments with 170 comments each (5,100);
// his teacher-edition base holds copies of them under the same idents, 400 new comments and the
// 20 comments he deleted. Timed: the merge (imports/bases/dastrel/VltImportDastrel.h) inside one
// base transaction, committed: every family and comment looked up by its natural key in the
// served base, the 400 created and the 20 deleted through their services, the served base
// appending its commit to its file. SQLite keeps the same rows on one file in WAL mode with
// synchronous=FULL, with an index per natural key, and makes the same lookups, inserts and
// deletes in one transaction, committed. The rows are made outside the timing. Checked: the
// merge's per-table counts (created and deleted) and the comments left, equal on both sides.
// Times are the thread's processor time. Small mode (--petit or QV_BANC_PETIT): a tenth.
#include <cinttypes>
#include <string>
#include <vector>

#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "imports/bases/dastrel/ServiceImportDastrel.h"
#include "imports/bases/dastrel/VltImportDastrel.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/I_TransactionBase.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

using namespace qv;
using namespace qv::banc;

namespace {

int KFamilles = 30, KParFamille = 170, KNouvelles = 400, KSupprimees = 20;

String Libelle(const char16_t* APrefixe, int ANumero) { return String(APrefixe) + Utf8VersString(std::to_string(ANumero)); }

struct TMesure {
  double Temps = 0;
  long long Crees = 0, Supprimees = 0, Restantes = 0;
};

TMesure MesurerFusion(TEcoleServieBanc& AEcole) {
  TBaseXiVlt& Base = AEcole.Base();
  TXiFamilleGenerique& Familles = *Base.Table<TXiFamilleGenerique>();
  TXiAppreciationGenerique& Appreciations = *Base.Table<TXiAppreciationGenerique>();
  Cardinal Prof = 0;
  std::vector<Cardinal> NumerosFamilles;
  {
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    test::PreparerProfesseurs(Base);
    const Cardinal Ident = test::CreerProfesseurAvecLogin(Base, u"DURAND", u"DURAND", u"Secret7",
                                                          test::CreerProfilProfesseur(Base, u"Professeurs"));
    Prof = Base.Table<TXiProfesseur>()->NumeroDeIdent(Ident);
    for (int F = 0; F < KFamilles; ++F) {
      TypeFamilleGenerique Fa;
      Familles.InitialiserContenu(Fa);
      Fa.Libelle = Libelle(u"Famille ", F);
      Fa.NumeroProfesseur = Prof;
      NumerosFamilles.push_back(Familles.Creer(Fa));
      for (int A = 0; A < KParFamille; ++A) {
        TypeAppreciationGenerique Ap;
        Appreciations.InitialiserContenu(Ap);
        Ap.NumeroFamilleGenerique = NumerosFamilles.back();
        Ap.NumeroProfesseur = Prof;
        Ap.Libelle = Libelle(u"Appréciation ", F * KParFamille + A);
        Appreciations.Creer(Ap);
      }
    }
    T->Valider();
  }
  // The teacher edition's base: copies under the same idents, the new comments, the deleted ones.
  std::unique_ptr<TBaseXiVlt> Dastrel = TBaseXi::Creer<TBaseXiVlt>(7);
  TXiProfesseur& ProfsD = *Dastrel->Table<TXiProfesseur>();
  TXiFamilleGenerique& FamillesD = *Dastrel->Table<TXiFamilleGenerique>();
  TXiAppreciationGenerique& AppreciationsD = *Dastrel->Table<TXiAppreciationGenerique>();
  TypeProfesseur P = Base.Table<TXiProfesseur>()->Lire(Prof);
  TypeProfesseur PD;
  ProfsD.InitialiserContenu(PD);
  PD.Ident = P.Ident;
  PD.Nom = P.Nom;
  PD.Prenom = P.Prenom;
  const Cardinal ProfD = ProfsD.CreerArticleSansControle(PD);
  Dastrel->Parametres<TParametresPropriete>()->SetIdentProprietaire(P.Ident);
  std::vector<Cardinal> FamillesDastrel;
  for (Cardinal N : Familles.ListeNumeros()) {
    TypeFamilleGenerique F = Familles.Lire(N);
    F.NumeroProfesseur = ProfD;
    FamillesDastrel.push_back(FamillesD.CreerArticleSansControle(F));
  }
  std::vector<Cardinal> Copies;
  for (Cardinal N : Appreciations.ListeNumeros()) {
    TypeAppreciationGenerique A = Appreciations.Lire(N);
    const Cardinal Famille = FamillesD.NumeroDeIdent(Familles.IdentDeNumero(A.NumeroFamilleGenerique));
    A.NumeroFamilleGenerique = Famille;
    A.NumeroProfesseur = ProfD;
    Copies.push_back(AppreciationsD.CreerArticleSansControle(A));
  }
  Cardinal IdentNouveau = 10000000;
  for (int I = 0; I < KNouvelles; ++I) {
    TypeAppreciationGenerique A;
    AppreciationsD.InitialiserContenu(A);
    A.Ident = ++IdentNouveau;
    A.NumeroFamilleGenerique = FamillesDastrel[static_cast<size_t>(I % KFamilles)];
    A.NumeroProfesseur = ProfD;
    A.Libelle = Libelle(u"Nouvelle ", I);
    AppreciationsD.CreerArticleSansControle(A);
  }
  TArticlesSupprimes& Supprimes = *Dastrel->Parametres<TParametresDastrel>()->GetArticlesSupprimes();
  for (int I = 0; I < KSupprimees; ++I) {
    const Cardinal N = Copies[static_cast<size_t>(I) * Copies.size() / static_cast<size_t>(KSupprimees)];
    Supprimes.AjouterArticleSupprime(AppreciationsD, N);
    AppreciationsD.SupprimerEnMemoire(N);
  }

  TMesure R;
  Boolean Reussi = false;
  TVltInfosFusionClient* Infos = nullptr;
  const double Debut = TempsProcesseur();
  const TRef<IResultat> Resultat = FusionnerDansTransaction(
      Base, 0,
      [&](TImportDastrel& D) {
        D.Fusionner(*Dastrel, {Dastrel->GetTable(TXiProfesseur::Classe()), Dastrel->GetTable(TXiFamilleGenerique::Classe()),
                               Dastrel->GetTable(TXiAppreciationGenerique::Classe())});
      },
      Reussi, Infos);
  R.Temps = TempsProcesseur() - Debut;
  std::unique_ptr<TVltInfosFusionClient> Garde(Infos);
  if (!Reussi || Resultat || !Infos) Echec("the merge reported: " + (Resultat ? StringVersUtf8(Resultat->GetMessage()) : std::string()));
  const TypeInfosFusionClient I = Infos->LireInfos(TXiAppreciationGenerique::Classe().NomClasse());
  R.Crees = I.NombreArticlesCrees;
  R.Supprimees = I.NombreArticlesSupprimes;
  R.Restantes = Appreciations.NombreArticles();
  return R;
}

TMesure MesurerSqlite(const std::filesystem::path& AFichier) {
  sqlite3* B = OuvrirSqliteDurable(AFichier);
  Executer(B, "CREATE TABLE famille(id INTEGER PRIMARY KEY, genre INTEGER, libelle TEXT, prof INTEGER)");
  Executer(B, "CREATE INDEX famille_cle ON famille(genre, libelle, prof)");
  Executer(B, "CREATE TABLE appreciation(id INTEGER PRIMARY KEY, famille INTEGER, prof INTEGER, libelle TEXT)");
  Executer(B, "CREATE INDEX appreciation_cle ON appreciation(famille, prof, libelle)");
  const auto Texte = [](const String& S) { return StringVersUtf8(S); };
  Executer(B, "BEGIN");
  {
    sqlite3_stmt* IF = Preparer(B, "INSERT INTO famille(id, genre, libelle, prof) VALUES(?1, 0, ?2, 1)");
    sqlite3_stmt* IA = Preparer(B, "INSERT INTO appreciation(famille, prof, libelle) VALUES(?1, 1, ?2)");
    for (int F = 0; F < KFamilles; ++F) {
      const std::string L = Texte(Libelle(u"Famille ", F));
      sqlite3_bind_int(IF, 1, F + 1);
      sqlite3_bind_text(IF, 2, L.c_str(), -1, SQLITE_TRANSIENT);
      Executer(B, IF);
      for (int A = 0; A < KParFamille; ++A) {
        const std::string LA = Texte(Libelle(u"Appréciation ", F * KParFamille + A));
        sqlite3_bind_int(IA, 1, F + 1);
        sqlite3_bind_text(IA, 2, LA.c_str(), -1, SQLITE_TRANSIENT);
        Executer(B, IA);
      }
    }
    sqlite3_finalize(IF);
    sqlite3_finalize(IA);
  }
  Executer(B, "COMMIT");
  sqlite3_stmt* CF = Preparer(B, "SELECT id FROM famille WHERE genre = 0 AND libelle = ?1 AND prof = 1");
  sqlite3_stmt* CA = Preparer(B, "SELECT id FROM appreciation WHERE famille = ?1 AND prof = 1 AND libelle = ?2");
  sqlite3_stmt* IA = Preparer(B, "INSERT INTO appreciation(famille, prof, libelle) VALUES(?1, 1, ?2)");
  sqlite3_stmt* SA = Preparer(B, "DELETE FROM appreciation WHERE id = ?1");
  const auto Chercher = [](sqlite3_stmt* S) {
    const int64_t Id = sqlite3_step(S) == SQLITE_ROW ? sqlite3_column_int64(S, 0) : 0;
    sqlite3_reset(S);
    return Id;
  };
  const int Total = KFamilles * KParFamille;
  TMesure R;
  const double Debut = TempsProcesseur();
  Executer(B, "BEGIN");
  std::vector<int64_t> Familles;
  for (int F = 0; F < KFamilles; ++F) {
    const std::string L = Texte(Libelle(u"Famille ", F));
    sqlite3_bind_text(CF, 1, L.c_str(), -1, SQLITE_TRANSIENT);
    Familles.push_back(Chercher(CF));
  }
  // The deletions first, as the merge makes them: each deleted comment found by its key.
  std::vector<bool> Supprimee(static_cast<size_t>(Total), false);
  for (int I = 0; I < KSupprimees; ++I) Supprimee[static_cast<size_t>(I) * static_cast<size_t>(Total) / static_cast<size_t>(KSupprimees)] = true;
  for (int C = 0; C < Total; ++C) {
    if (!Supprimee[static_cast<size_t>(C)]) continue;
    const std::string L = Texte(Libelle(u"Appréciation ", C));
    sqlite3_bind_int64(CA, 1, Familles[static_cast<size_t>(C / KParFamille)]);
    sqlite3_bind_text(CA, 2, L.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(SA, 1, Chercher(CA));
    Executer(B, SA);
    ++R.Supprimees;
  }
  // Every comment the teacher kept or added looked up by its key, the missing ones inserted.
  const auto Fusionner = [&](int64_t AFamille, const std::string& ALibelle) {
    sqlite3_bind_int64(CA, 1, AFamille);
    sqlite3_bind_text(CA, 2, ALibelle.c_str(), -1, SQLITE_TRANSIENT);
    if (Chercher(CA) != 0) return;
    sqlite3_bind_int64(IA, 1, AFamille);
    sqlite3_bind_text(IA, 2, ALibelle.c_str(), -1, SQLITE_TRANSIENT);
    Executer(B, IA);
    ++R.Crees;
  };
  for (int C = 0; C < Total; ++C)
    if (!Supprimee[static_cast<size_t>(C)]) Fusionner(Familles[static_cast<size_t>(C / KParFamille)], Texte(Libelle(u"Appréciation ", C)));
  for (int I = 0; I < KNouvelles; ++I) Fusionner(Familles[static_cast<size_t>(I % KFamilles)], Texte(Libelle(u"Nouvelle ", I)));
  Executer(B, "COMMIT");
  R.Temps = TempsProcesseur() - Debut;
  for (sqlite3_stmt* S : {CF, CA, IA, SA}) sqlite3_finalize(S);
  R.Restantes = ValeurEntiere(B, "SELECT count(*) FROM appreciation");
  sqlite3_close(B);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    KFamilles = 3;
    KParFamille = 17;
    KNouvelles = 40;
    KSupprimees = 2;
  }
  const std::filesystem::path Dossier = DemarrerBancEcoleServie("bench_fusion_edition_professeur");
  TMesure Fusion;
  {
    TEcoleServieBanc Ecole(Dossier);
    Fusion = MesurerFusion(Ecole);
  }
  const TMesure Sqlite = MesurerSqlite(Dossier / "fusion.sqlite");
  std::filesystem::remove_all(Dossier);
  const long long Attendues = static_cast<long long>(KFamilles) * KParFamille - KSupprimees + KNouvelles;
  if (Fusion.Crees != KNouvelles || Fusion.Supprimees != KSupprimees || Fusion.Restantes != Attendues)
    Echec("merge counts: created " + std::to_string(Fusion.Crees) + ", deleted " + std::to_string(Fusion.Supprimees) +
          ", left " + std::to_string(Fusion.Restantes));
  if (Sqlite.Crees != Fusion.Crees || Sqlite.Supprimees != Fusion.Supprimees || Sqlite.Restantes != Fusion.Restantes)
    Echec("résultats différents : " + std::to_string(Sqlite.Restantes) + " / " + std::to_string(Fusion.Restantes));
  std::printf("Fusion d'une base de l'édition professeur : %d familles, %d appréciations, %d créées, %d supprimées\n",
              KFamilles, KFamilles * KParFamille, KNouvelles, KSupprimees);
  std::printf("  fusion (services, une transaction)  : %.4f s\n", Fusion.Temps);
  std::printf("  SQLite (mêmes recherches et écritures) : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport fusion / SQLite             : %.2f\n", Fusion.Temps / Sqlite.Temps);
  return 0;
}
