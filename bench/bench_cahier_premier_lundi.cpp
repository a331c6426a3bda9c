// The homework book's week shift when the year's first Monday moves, against SQLite on one file,
// in one run: 30,000 entries (1,000 courses, one entry per course for each of weeks 1 to 30, one
// lesson content each) in a served school base; every entry moved three weeks on by
// IServiceCahierDeTexte.ModifierDomaineSurModificationPremierLundi (the year ending at week 28:
// those past it, and those landing on a week without their course, deleted with their contents),
// then the last-date check over the entries left with the year ending at week 20
// (VerifierTableauSurModificationDerniereDate). SQLite gets the same rows (entries with a (course,
// weeks) index, links by entry and genre and by element, the contents) and does the same updates
// and deletions by prepared statements. Both run in one transaction, committed and forced to
// disk: the served base appends its commit to its file, SQLite keeps one file in WAL mode with
// synchronous=FULL, so that both commits are durable when the timing ends. The rows are made
// outside the timing. The entries left and their weeks are compared. Times are the thread's
// processor time. Prints both times and the ratio (services / SQLite).
#include <cinttypes>

#include "bench/AideBancEcole.h"
#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "bench/ZoneComptee.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "tables/I_TransactionBase.h"

using namespace qv;
using namespace qv::banc;

namespace {

constexpr int KSemaines = 30, KDecalage = 3, KFinAnnee = 28, KDerniereDate = 20;
// The small mode takes a tenth of the courses.
int KCours = 1000;

TypeDomaine Semaines(Integer A, Integer B) {
  TypeDomaine D;
  D.InclureIntervalle(A, B);
  return D;
}
// A course in four holds only the odd weeks.
TypeDomaine DomaineCours(int ACours) {
  TypeDomaine D = Semaines(1, 52);
  if (ACours % 4 == 0)
    for (Integer S = 2; S <= 52; S += 2) D.Exclure(S);
  return D;
}

struct TMesureCahier {
  double Temps = 0;
  long long Restantes = 0;
  uint64_t Somme = 0;
};

TMesureCahier MesurerServices(TEcoleServieBanc& AEcole) {
  TBaseXiVlt& Base = AEcole.Base();
  auto& Cours = *Base.Table<TXiCours>();
  auto& Cahiers = *Base.Table<TXiCahierDeTexte>();
  auto& Contenus = *Base.Table<TXiContenuDeCours>();
  auto& Liens = *Base.Table<TXiRelationCahierDeTexteElement>();
  std::vector<Cardinal> Entrees;
  {
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    std::vector<Cardinal> NumerosCours;
    for (int C = 0; C < KCours; ++C)
      NumerosCours.push_back(Creer(Cours, [&](TypeCours& L) { L.DomaineCours = DomaineCours(C); }));
    for (int S = 1; S <= KSemaines; ++S)
      for (int C = 0; C < KCours; ++C) {
        TypeDomaine D;
        D.Inclure(S);
        const Cardinal E = Creer(Cahiers, [&](TypeCahierDeTexte& L) {
          L.NumeroCours = NumerosCours[C];
          L.Domaine = D;
        });
        const Cardinal K = Creer(Contenus, [&](TypeContenuDeCours& L) { L.Titre = u"Séance"; });
        Creer(Liens, [&](TypeRelationCahierDeTexteElement& L) {
          L.NumeroCahierDeTexte = E;
          L.GenreElementCDT = tGECDT_ContenuDeCours;
          L.NumeroElementCDT = K;
        });
        Entrees.push_back(E);
      }
    T->Valider();
  }
  const TRef<IServiceCahierDeTexte> Service = GetServiceCahierDeTexte(&AEcole.Liste());
  TMesureCahier R;
  const double Debut = TempsProcesseur();
  {
    const TZoneComptee Zone("services");
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    for (const Cardinal E : Entrees) Service->ModifierDomaineSurModificationPremierLundi(E, KDecalage, Semaines(1, KFinAnnee));
    Service->VerifierTableauSurModificationDerniereDate(Cahiers.ListeNumeros(), Semaines(1, KDerniereDate),
                                                        OOT_ContinuerSiErreur);
    T->Valider();
  }
  R.Temps = TempsProcesseur() - Debut;
  for (const Cardinal E : Cahiers.ListeNumeros()) {
    ++R.Restantes;
    R.Somme += Cahiers.Lire(E).Domaine.ValeurMasquee() * Cahiers.Lire(E).NumeroCours;
  }
  if (static_cast<long long>(Contenus.NombreArticles()) != R.Restantes) Echec("services : contenus orphelins");
  return R;
}

TMesureCahier MesurerSqlite(const std::filesystem::path& AFichier) {
  sqlite3* B = OuvrirSqliteDurable(AFichier);
  Executer(B, "CREATE TABLE cours(id INTEGER PRIMARY KEY, domaine INTEGER NOT NULL)");
  Executer(B, "CREATE TABLE cahier(id INTEGER PRIMARY KEY, cours INTEGER NOT NULL, domaine INTEGER NOT NULL)");
  Executer(B, "CREATE INDEX cahier_cours_domaine ON cahier(cours, domaine)");
  Executer(B, "CREATE TABLE contenu(id INTEGER PRIMARY KEY, titre TEXT)");
  Executer(B, "CREATE TABLE lien(id INTEGER PRIMARY KEY, cahier INTEGER NOT NULL, genre INTEGER NOT NULL, "
              "element INTEGER NOT NULL, ordre INTEGER NOT NULL)");
  Executer(B, "CREATE UNIQUE INDEX lien_cle ON lien(cahier, genre, element)");
  Executer(B, "CREATE INDEX lien_ordre ON lien(cahier, genre, ordre)");
  Executer(B, "CREATE INDEX lien_element ON lien(genre, element)");
  Executer(B, "BEGIN");
  sqlite3_stmt* IC = Preparer(B, "INSERT INTO cours(id, domaine) VALUES(?1, ?2)");
  sqlite3_stmt* IE = Preparer(B, "INSERT INTO cahier(id, cours, domaine) VALUES(?1, ?2, ?3)");
  sqlite3_stmt* IK = Preparer(B, "INSERT INTO contenu(id, titre) VALUES(?1, 'Séance')");
  sqlite3_stmt* IL = Preparer(B, "INSERT INTO lien(cahier, genre, element, ordre) VALUES(?1, 0, ?2, 0)");
  for (int C = 0; C < KCours; ++C) {
    sqlite3_bind_int(IC, 1, C + 1);
    sqlite3_bind_int64(IC, 2, static_cast<sqlite3_int64>(DomaineCours(C).ValeurMasquee()));
    Executer(B, IC);
  }
  int N = 0;
  for (int S = 1; S <= KSemaines; ++S)
    for (int C = 0; C < KCours; ++C) {
      ++N;
      TypeDomaine D;
      D.Inclure(S);
      sqlite3_bind_int(IE, 1, N);
      sqlite3_bind_int(IE, 2, C + 1);
      sqlite3_bind_int64(IE, 3, static_cast<sqlite3_int64>(D.ValeurMasquee()));
      Executer(B, IE);
      sqlite3_bind_int(IK, 1, N);
      Executer(B, IK);
      sqlite3_bind_int(IL, 1, N);
      sqlite3_bind_int(IL, 2, N);
      Executer(B, IL);
    }
  Executer(B, "COMMIT");
  for (sqlite3_stmt* S : {IC, IE, IK, IL}) sqlite3_finalize(S);

  sqlite3_stmt* Lire = Preparer(B, "SELECT e.domaine, c.domaine FROM cahier e JOIN cours c ON c.id = e.cours WHERE e.id = ?1");
  sqlite3_stmt* Modifier = Preparer(B, "UPDATE cahier SET domaine = ?2 WHERE id = ?1");
  sqlite3_stmt* Elements = Preparer(B, "SELECT element FROM lien WHERE cahier = ?1 AND genre = 0 ORDER BY ordre");
  sqlite3_stmt* SupprimerLiens = Preparer(B, "DELETE FROM lien WHERE cahier = ?1");
  sqlite3_stmt* AutresLiens = Preparer(B, "SELECT cahier FROM lien WHERE genre = 0 AND element = ?1");
  sqlite3_stmt* SupprimerLiensElement = Preparer(B, "DELETE FROM lien WHERE genre = 0 AND element = ?1");
  sqlite3_stmt* SupprimerContenu = Preparer(B, "DELETE FROM contenu WHERE id = ?1");
  sqlite3_stmt* SupprimerCahier = Preparer(B, "DELETE FROM cahier WHERE id = ?1");
  sqlite3_stmt* HorsAnnee = Preparer(B, "SELECT id FROM cahier WHERE (domaine & ?1) = 0 ORDER BY id");
  // An entry deleted with its links and its contents (a content's other entries lose it).
  const auto Supprimer = [&](sqlite3_int64 AId) {
    std::vector<sqlite3_int64> Contenus;
    sqlite3_bind_int64(Elements, 1, AId);
    while (sqlite3_step(Elements) == SQLITE_ROW) Contenus.push_back(sqlite3_column_int64(Elements, 0));
    sqlite3_reset(Elements);
    sqlite3_bind_int64(SupprimerLiens, 1, AId);
    Executer(B, SupprimerLiens);
    for (const sqlite3_int64 K : Contenus) {
      sqlite3_bind_int64(SupprimerLiensElement, 1, K);
      Executer(B, SupprimerLiensElement);
      sqlite3_bind_int64(SupprimerContenu, 1, K);
      Executer(B, SupprimerContenu);
    }
    sqlite3_bind_int64(SupprimerCahier, 1, AId);
    Executer(B, SupprimerCahier);
  };
  (void)AutresLiens;
  TMesureCahier R;
  const uint64_t Annee = Semaines(1, KFinAnnee).ValeurMasquee();
  const double Debut = TempsProcesseur();
  {
    const TZoneComptee Zone("sqlite");
    Executer(B, "BEGIN");
    for (int E = 1; E <= N; ++E) {
      sqlite3_bind_int(Lire, 1, E);
      if (sqlite3_step(Lire) != SQLITE_ROW) {
        sqlite3_reset(Lire);
        continue;
      }
      const TypeDomaine Domaine(static_cast<uint64_t>(sqlite3_column_int64(Lire, 0)));
      const TypeDomaine DuCours(static_cast<uint64_t>(sqlite3_column_int64(Lire, 1)));
      sqlite3_reset(Lire);
      const Integer Semaine = Domaine.PremiereSemaine() + KDecalage;
      TypeDomaine Nouveau;
      Nouveau.Inclure(Semaine);
      if (Semaine > 0 && TypeDomaine(Annee).DerniereSemaine() >= Semaine && EstDomaineCommun(Nouveau, DuCours)) {
        sqlite3_bind_int(Modifier, 1, E);
        sqlite3_bind_int64(Modifier, 2, static_cast<sqlite3_int64>(Nouveau.ValeurMasquee()));
        Executer(B, Modifier);
      } else {
        Supprimer(E);
      }
    }
    std::vector<sqlite3_int64> Dehors;
    sqlite3_bind_int64(HorsAnnee, 1, static_cast<sqlite3_int64>(Semaines(1, KDerniereDate).ValeurMasquee()));
    while (sqlite3_step(HorsAnnee) == SQLITE_ROW) Dehors.push_back(sqlite3_column_int64(HorsAnnee, 0));
    sqlite3_reset(HorsAnnee);
    for (const sqlite3_int64 E : Dehors) Supprimer(E);
    Executer(B, "COMMIT");
  }
  R.Temps = TempsProcesseur() - Debut;
  sqlite3_stmt* Fin = Preparer(B, "SELECT domaine, cours FROM cahier");
  while (sqlite3_step(Fin) == SQLITE_ROW) {
    ++R.Restantes;
    R.Somme += static_cast<uint64_t>(sqlite3_column_int64(Fin, 0)) * static_cast<uint64_t>(sqlite3_column_int64(Fin, 1));
  }
  for (sqlite3_stmt* S : {Lire, Modifier, Elements, SupprimerLiens, AutresLiens, SupprimerLiensElement, SupprimerContenu,
                          SupprimerCahier, HorsAnnee, Fin})
    sqlite3_finalize(S);
  sqlite3_close(B);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) {
    KCours = 100;
  }
  const std::filesystem::path Dossier = DemarrerBancEcoleServie("bench_cahier_premier_lundi");
  TMesureCahier Services;
  {
    TEcoleServieBanc Ecole(Dossier);
    Services = MesurerServices(Ecole);
  }
  const TMesureCahier Sqlite = MesurerSqlite(Dossier / "cahier.sqlite");
  std::filesystem::remove_all(Dossier);
  if (Services.Restantes != Sqlite.Restantes || Services.Somme != Sqlite.Somme)
    Echec("résultats différents : " + std::to_string(Services.Restantes) + " / " + std::to_string(Sqlite.Restantes));
  std::printf("Décalage du premier lundi de %d entrées (%d cours, semaines 1 à %d, +%d semaines, fin à %d puis %d), "
              "%lld restantes\n",
              KCours * KSemaines, KCours, KSemaines, KDecalage, KFinAnnee, KDerniereDate, Services.Restantes);
  std::printf("  services (décalage puis dernière date) : %.4f s\n", Services.Temps);
  std::printf("  SQLite (mêmes mises à jour)            : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport services / SQLite              : %.2f\n", Services.Temps / Sqlite.Temps);
  return 0;
}
