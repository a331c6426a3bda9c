// The teacher-edition merge over a served school base, against SQLite on one file, in one run,
// in two parts.
//
// What a teacher grades: a 30-class school of 28 students a class, the owner teaching one subject
// service in six of its classes, 30 tests in each (180 tests, 5,040 marks of his students) and
// three appraisals of each of his students in the open period. His teacher-edition base holds
// the same school under the same idents and test GUIDs; in it he changed 30 tests (their marks
// too), changed the text of 400 appraisals and deleted 20 more. Timed: the merge
// (imports/bases/dastrel/VltImportDastrel.h) inside one base transaction, committed: every
// reference, test, test link, mark and appraisal looked up by its natural key, the 30 changed
// tests emptied and made again with their links and marks, the 400 appraisals changed and the 20
// deleted through their services. SQLite holds the same rows (an index per natural key) and makes
// the same lookups, deletes, inserts and updates in one transaction, committed. Checked: the
// merge's per-table counts and the rows left, equal on both sides.
//
// Stock comments: the served base holds the owner's 30 families of stock comments with 170
// comments each (5,100); his teacher-edition base holds copies of them under the same idents, 400
// new comments and the 20 comments he deleted; timed the same way.
//
// SQLite keeps its rows on one file in WAL mode with synchronous=FULL. The rows are made outside
// the timing. Times are the thread's processor time. Small mode (--petit or QV_BANC_PETIT): about
// a tenth.
#include <algorithm>
#include <cinttypes>
#include <map>
#include <string>
#include <vector>

#include "bench/AideBancEcoleServie.h"
#include "bench/ModePetit.h"
#include "imports/bases/dastrel/ServiceImportDastrel.h"
#include "imports/bases/dastrel/VltImportDastrel.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/parameters/Type_Note.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "tests/support/school/tables/core/ArticlesSansControleEssai.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tables/I_TransactionBase.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

using namespace qv;
using namespace qv::banc;

namespace {

// Full sizes, cut down by main in the small mode before anything is built. They give 30 x 170 =
// 5,100 comments at the start and 5,100 - 20 + 400 = 5,480 after the merge.
int KFamilles = 30, KParFamille = 170, KNouvelles = 400, KSupprimees = 20;

// Both the served base and the SQLite side build their texts here, so a given prefix and number
// yield the same key on both sides.
String Libelle(const char16_t* APrefixe, int ANumero) { return String(APrefixe) + Utf8VersString(std::to_string(ANumero)); }

// One side's result. Temps is in seconds; Crees and Supprimees say what the merge did, while
// Restantes is counted in the table afterwards, which lets main cross-check them.
struct TMesure {
  double Temps = 0;
  long long Crees = 0, Supprimees = 0, Restantes = 0;
};

// Fills the served base, builds the teacher's base from it in memory, then times the merge call
// alone. A Numero is local to one base while an Ident is shared, so every reference copied across
// has to be translated.
TMesure MesurerFusion(TEcoleServieBanc& AEcole) {
  TBaseXiVlt& Base = AEcole.Base();
  TXiFamilleGenerique& Familles = *Base.Table<TXiFamilleGenerique>();
  TXiAppreciationGenerique& Appreciations = *Base.Table<TXiAppreciationGenerique>();
  Cardinal Prof = 0;
  std::vector<Cardinal> NumerosFamilles;
  {
    // The starting rows get their own transaction, committed before the copies are read and well
    // before the clock starts.
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    test::PreparerProfesseurs(Base);
    const Cardinal Ident = test::CreerProfesseurAvecLogin(Base, u"DURAND", u"DURAND", u"Secret7",
                                                          test::CreerProfilProfesseur(Base, u"Professeurs"));
    // The helper returns an ident, but records refer to each other by number, hence the
    // conversion.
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
        // The number runs on across families: family 2, comment 5 gives 2 x 170 + 5 = 345. No text
        // repeats, and MesurerSqlite gets the family back with 345 / 170 = 2.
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
  // Keeping the ident is what ties this copy to the served teacher. Its number in the new base,
  // ProfD, may differ from Prof.
  PD.Ident = P.Ident;
  PD.Nom = P.Nom;
  PD.Prenom = P.Prenom;
  const Cardinal ProfD = ProfsD.CreerArticleSansControle(PD);
  // Names the owner of the teacher's base by ident, which has the same value in both bases.
  Dastrel->Parametres<TParametresPropriete>()->SetIdentProprietaire(P.Ident);
  std::vector<Cardinal> FamillesDastrel;
  for (Cardinal N : Familles.ListeNumeros()) {
    TypeFamilleGenerique F = Familles.Lire(N);
    // The other fields, the ident among them, are copied as they are; the teacher's number has to
    // become the one valid in this base.
    F.NumeroProfesseur = ProfD;
    FamillesDastrel.push_back(FamillesD.CreerArticleSansControle(F));
  }
  std::vector<Cardinal> Copies;
  for (Cardinal N : Appreciations.ListeNumeros()) {
    TypeAppreciationGenerique A = Appreciations.Lire(N);
    // Served number to ident, then ident to the number in the teacher's base. This needs the
    // families copied first, under their own idents.
    const Cardinal Famille = FamillesD.NumeroDeIdent(Familles.IdentDeNumero(A.NumeroFamilleGenerique));
    A.NumeroFamilleGenerique = Famille;
    A.NumeroProfesseur = ProfD;
    Copies.push_back(AppreciationsD.CreerArticleSansControle(A));
  }
  // Incremented before each use, so the first new comment gets 10000001. The start must stay above
  // the idents copied from the served base, or a new comment would share one with a copy.
  Cardinal IdentNouveau = 10000000;
  for (int I = 0; I < KNouvelles; ++I) {
    TypeAppreciationGenerique A;
    AppreciationsD.InitialiserContenu(A);
    A.Ident = ++IdentNouveau;
    // Dealt out in turn: 400 over 30 families gives 14 each to the first ten and 13 to the others.
    A.NumeroFamilleGenerique = FamillesDastrel[static_cast<size_t>(I % KFamilles)];
    A.NumeroProfesseur = ProfD;
    A.Libelle = Libelle(u"Nouvelle ", I);
    AppreciationsD.CreerArticleSansControle(A);
  }
  TArticlesSupprimes& Supprimes = *Dastrel->Parametres<TParametresDastrel>()->GetArticlesSupprimes();
  for (int I = 0; I < KSupprimees; ++I) {
    // Spreads the deletions over the copies: with 5,100 copies and 20 deletions the positions are
    // 0, 255, 510 up to 4,845. Multiplying before dividing keeps the spread when the division is
    // not exact, as in the small mode, where 51 and 2 give 0 and 25.
    const Cardinal N = Copies[static_cast<size_t>(I) * Copies.size() / static_cast<size_t>(KSupprimees)];
    // The call gets just a table and a number, so the article is recorded while it is still in the
    // table and removed afterwards.
    Supprimes.AjouterArticleSupprime(AppreciationsD, N);
    AppreciationsD.SupprimerEnMemoire(N);
  }

  TMesure R;
  Boolean Reussi = false;
  TVltInfosFusionClient* Infos = nullptr;
  // Everything above is preparation and stays out of the measure.
  const double Debut = TempsProcesseur();
  // The callback limits this merge to teachers, families and comments, unlike the one in
  // MesurerFusionNotes, which passes no list of tables.
  const TRef<IResultat> Resultat = FusionnerDansTransaction(
      Base, 0,
      [&](TImportDastrel& D) {
        D.Fusionner(*Dastrel, {Dastrel->GetTable(TXiProfesseur::Classe()), Dastrel->GetTable(TXiFamilleGenerique::Classe()),
                               Dastrel->GetTable(TXiAppreciationGenerique::Classe())});
      },
      Reussi, Infos);
  // Read before the report is examined and the rows are counted, so neither is timed.
  R.Temps = TempsProcesseur() - Debut;
  // The report comes back through a raw pointer; from here it is owned and freed on return.
  std::unique_ptr<TVltInfosFusionClient> Garde(Infos);
  // Stricter than the grades merge: a result object of any kind fails the run here, even one that
  // is not an error. When there is none, the message is left empty.
  if (!Reussi || Resultat || !Infos) Echec("the merge reported: " + (Resultat ? StringVersUtf8(Resultat->GetMessage()) : std::string()));
  const TypeInfosFusionClient I = Infos->LireInfos(TXiAppreciationGenerique::Classe().NomClasse());
  R.Crees = I.NombreArticlesCrees;
  R.Supprimees = I.NombreArticlesSupprimes;
  // Counts the whole table, so main's expected total holds only if the served base had no stock
  // comments before this function ran.
  R.Restantes = Appreciations.NombreArticles();
  return R;
}

// Loads the same families and comments into SQLite, then replays the merge as lookups by key,
// deletes and inserts. The one teacher is the constant 1 and the one genre the constant 0.
TMesure MesurerSqlite(const std::filesystem::path& AFichier) {
  sqlite3* B = OuvrirSqliteDurable(AFichier);
  Executer(B, "CREATE TABLE famille(id INTEGER PRIMARY KEY, genre INTEGER, libelle TEXT, prof INTEGER)");
  // The index holds every column the lookup tests, and SQLite adds the row id to it, so the search
  // by key is answered from the index alone.
  Executer(B, "CREATE INDEX famille_cle ON famille(genre, libelle, prof)");
  Executer(B, "CREATE TABLE appreciation(id INTEGER PRIMARY KEY, famille INTEGER, prof INTEGER, libelle TEXT)");
  Executer(B, "CREATE INDEX appreciation_cle ON appreciation(famille, prof, libelle)");
  const auto Texte = [](const String& S) { return StringVersUtf8(S); };
  // One transaction for the whole load, since outside it each insert would be committed by itself.
  // None of this is timed.
  Executer(B, "BEGIN");
  {
    sqlite3_stmt* IF = Preparer(B, "INSERT INTO famille(id, genre, libelle, prof) VALUES(?1, 0, ?2, 1)");
    sqlite3_stmt* IA = Preparer(B, "INSERT INTO appreciation(famille, prof, libelle) VALUES(?1, 1, ?2)");
    for (int F = 0; F < KFamilles; ++F) {
      const std::string L = Texte(Libelle(u"Famille ", F));
      // Ids start at 1 because Chercher returns 0 for a key that is not found.
      sqlite3_bind_int(IF, 1, F + 1);
      // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the local string may go at
      // the end of the turn.
      sqlite3_bind_text(IF, 2, L.c_str(), -1, SQLITE_TRANSIENT);
      Executer(B, IF);
      for (int A = 0; A < KParFamille; ++A) {
        const std::string LA = Texte(Libelle(u"Appréciation ", F * KParFamille + A));
        sqlite3_bind_int(IA, 1, F + 1);
        sqlite3_bind_text(IA, 2, LA.c_str(), -1, SQLITE_TRANSIENT);
        // The statement is bound again on the next turn, which SQLite refuses on a statement that
        // has been stepped and not reset; Executer therefore has to leave it reset.
        Executer(B, IA);
      }
    }
    sqlite3_finalize(IF);
    sqlite3_finalize(IA);
  }
  Executer(B, "COMMIT");
  // The four statements of the timed part are prepared before the clock starts, so parsing SQL
  // does not count.
  sqlite3_stmt* CF = Preparer(B, "SELECT id FROM famille WHERE genre = 0 AND libelle = ?1 AND prof = 1");
  sqlite3_stmt* CA = Preparer(B, "SELECT id FROM appreciation WHERE famille = ?1 AND prof = 1 AND libelle = ?2");
  sqlite3_stmt* IA = Preparer(B, "INSERT INTO appreciation(famille, prof, libelle) VALUES(?1, 1, ?2)");
  sqlite3_stmt* SA = Preparer(B, "DELETE FROM appreciation WHERE id = ?1");
  // Gives the id of the first row, or 0 when the step yields no row. The reset allows the next
  // binding and ends the read.
  const auto Chercher = [](sqlite3_stmt* S) {
    const int64_t Id = sqlite3_step(S) == SQLITE_ROW ? sqlite3_column_int64(S, 0) : 0;
    sqlite3_reset(S);
    return Id;
  };
  const int Total = KFamilles * KParFamille;
  TMesure R;
  // The timed part also includes making the label texts and converting them to UTF-8.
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
  // The same formula as for the teacher's base, applied to the comment's running number: 0, 255,
  // 510 and so on in the full mode.
  for (int I = 0; I < KSupprimees; ++I) Supprimee[static_cast<size_t>(I) * static_cast<size_t>(Total) / static_cast<size_t>(KSupprimees)] = true;
  for (int C = 0; C < Total; ++C) {
    if (!Supprimee[static_cast<size_t>(C)]) continue;
    const std::string L = Texte(Libelle(u"Appréciation ", C));
    // The family follows from the running number: comment 255 is in family 255 / 170 = 1, the
    // second one.
    sqlite3_bind_int64(CA, 1, Familles[static_cast<size_t>(C / KParFamille)]);
    sqlite3_bind_text(CA, 2, L.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(SA, 1, Chercher(CA));
    Executer(B, SA);
    // Counts the deletes asked for, not the rows removed. A delete that matched nothing would show
    // in Restantes, which is read from the table.
    ++R.Supprimees;
  }
  // Every comment the teacher kept or added looked up by its key, the missing ones inserted.
  const auto Fusionner = [&](int64_t AFamille, const std::string& ALibelle) {
    sqlite3_bind_int64(CA, 1, AFamille);
    sqlite3_bind_text(CA, 2, ALibelle.c_str(), -1, SQLITE_TRANSIENT);
    // A comment already there costs the lookup and no write. In the full mode 5,080 kept comments
    // stop here and the 400 new ones go on to the insert.
    if (Chercher(CA) != 0) return;
    sqlite3_bind_int64(IA, 1, AFamille);
    sqlite3_bind_text(IA, 2, ALibelle.c_str(), -1, SQLITE_TRANSIENT);
    Executer(B, IA);
    ++R.Crees;
  };
  for (int C = 0; C < Total; ++C)
    if (!Supprimee[static_cast<size_t>(C)]) Fusionner(Familles[static_cast<size_t>(C / KParFamille)], Texte(Libelle(u"Appréciation ", C)));
  // The same texts and the same dealing over families as in the teacher's base. None of these keys
  // exists yet, so each call ends in an insert.
  for (int I = 0; I < KNouvelles; ++I) Fusionner(Familles[static_cast<size_t>(I % KFamilles)], Texte(Libelle(u"Nouvelle ", I)));
  // The commit is inside the measure, as it is for the merge.
  Executer(B, "COMMIT");
  R.Temps = TempsProcesseur() - Debut;
  // SQLite refuses to close a connection that still has prepared statements, so they are finalized
  // before sqlite3_close.
  for (sqlite3_stmt* S : {CF, CA, IA, SA}) sqlite3_finalize(S);
  R.Restantes = ValeurEntiere(B, "SELECT count(*) FROM appreciation");
  sqlite3_close(B);
  return R;
}


// ---------------------------------------------------------------------------------------------
// What a teacher grades.

int KClasses = 30, KClassesProf = 6, KEleves = 28, KDevoirsParService = 30, KDevoirsModifies = 30, KRangs = 3,
    KAppModifiees = 400, KAppSupprimees = 20;

// The other fields are zero and the first carries the rank, so one rank gives the same GUID in
// both bases and two ranks never share one.
TGUID GuidDevoir(Cardinal ARang) {
  TGUID G{};
  G.D1 = 0x5EC00000 + ARang;
  return G;
}

// The graded school in one base, its numbers there; made the same way (same idents, same GUIDs)
// in the served base and in the teacher edition's.
struct TEcoleBanc {
  // Classes covers the whole school; Services, Devoirs, Notes and Appreciations cover the owner's
  // classes alone. In the full mode that is 30 classes, 6 services, 180 tests, 5,040 marks and 504
  // appraisals.
  std::vector<Cardinal> Classes, Services, Devoirs, Notes, Appreciations;
  std::vector<std::vector<Cardinal>> Eleves;  // per class
  Cardinal Periode = 0;
};
// Run once per base. The idents agree between the two bases because the same articles are made in
// the same order from the same starting counter; a creation added for one base only would shift
// all the idents after it.
TEcoleBanc CreerEcoleBanc(TBaseXiVlt& B, Cardinal AProprietaire, Cardinal AAutre) {
  TEcoleBanc E;
  Cardinal I = 20000000, IAutres = 30000000;
  Cardinal Etablissement = essai::PremierArticleOuVide<TXiEtablissementBase>(B, IAutres);
  // Number 0 means that no establishment is linked yet; a base that already has a link keeps it.
  if (TXiEtablissementBase& Bases = *B.Table<TXiEtablissementBase>(); Bases.Lire(Etablissement).NumeroEtablissement == 0) {
    TypeEtablissementBase EB = Bases.Lire(Etablissement);
    EB.NumeroEtablissement = essai::PremierArticleOuVide<TXiEtablissement>(B, IAutres);
    Bases.Modifier(Etablissement, EB);
  }
  const Cardinal Niveau = essai::PremierArticleOuVide<TXiNiveau>(B, IAutres);
  const Cardinal Maquette = essai::PremierArticleOuVide<TXiMaquetteReleve>(B, IAutres);
  const Cardinal Bulletin = essai::PremierArticleOuVide<TXiBulletin>(B, IAutres);
  const Cardinal Matiere = essai::ArticleSansControle<TXiMatiere>(B, I, [](TypeMatiere& M) {
    M.Libelle = u"MATHEMATIQUES BANC";
    M.Code = u"MATBC";
  });
  E.Periode = essai::ArticleSansControle<TXiPeriodeNotation>(B, I, [](TypePeriodeNotation& P) { P.Libelle = u"Période du banc"; });
  TXiService& Services = *B.Table<TXiService>();
  // Runs over all the services without restarting, so the 180 tests get ranks 1 to 180 and
  // distinct GUIDs.
  Cardinal NumeroDevoir = 0;
  for (int C = 0; C < KClasses; ++C) {
    const Cardinal Contraintes = essai::ArticleSansControle<TXiContraintesClasse>(B, IAutres, [](auto&) {});
    const Cardinal Classe = essai::ArticleSansControle<TXiClasse>(B, I, [&](TypeClasse& Cl) {
      Cl.Nom = Libelle(u"C", C);
      Cl.NumeroContraintes = Contraintes;
      Cl.NumeroEtablissementBase = Etablissement;
      Cl.NumeroNiveau = Niveau;
      Cl.NumeroMaquetteReleve = Maquette;
    });
    E.Classes.push_back(Classe);
    essai::ArticleSansControle<TXiRelationPeriodeNotationClasse>(B, I, [&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = Classe;
      R.NumeroPeriodeNotation = E.Periode;
      R.NumeroBulletin = Bulletin;
    });
    // Opens the list of the class being made; the loops below reach it through back().
    E.Eleves.emplace_back();
    for (int N = 0; N < KEleves; ++N) {
      // Numbered across the school: class 2, student 3 gives 2 x 28 + 3 = 59, so no two students
      // share a name or a login.
      const String Nom = Libelle(u"ELEVE", C * KEleves + N);
      // Each student gets two logins, kept apart by their prefixes, one per kind of
      // authentication.
      const Cardinal Propre = test::CreerAuthentifiant(B, u"BANC" + Nom, GAut_Dorvan, GConnex_Eleves);
      const Cardinal Ent = test::CreerAuthentifiant(B, u"ENTBANC" + Nom, GAut_ENT, GConnex_Eleves);
      const Cardinal Eleve = essai::ArticleSansControle<TXiEleve>(B, I, [&](TypeEleve& El) {
        El.Nom = Nom;
        El.Prenom = u"Banc";
        El.NumeroAuthentifiant = Propre;
        El.NumeroAuthentifiantENT = Ent;
      });
      E.Eleves.back().push_back(Eleve);
      essai::ArticleSansControle<TXiRelationRessourceEleve>(B, I, [&](TypeRelationRessourceEleve& R) {
        R.GenreRessource = TypeGenreRessource::Classe;
        R.NumeroRessource = Classe;
        R.NumeroEleve = Eleve;
        // Days 1 to 1000 take in day 10, the date given to every test below.
        R.DateDebut = 1;
        R.DateFin = 1000;
      });
    }
    // The first classes are the owner's (0 to 5 in the full mode); the others go to the second
    // teacher and get a service but no test, mark or appraisal.
    const bool DuProprietaire = C < KClassesProf;
    const Cardinal Service = essai::ArticleSansControle<TXiService>(B, I, [&](TypeService& S) {
      S.GenreService = GS_Matiere;
      S.NumeroMatiere = Matiere;
      S.NumeroClasse = Classe;
      S.NumeroProfesseur = DuProprietaire ? AProprietaire : AAutre;
    });
    // A service names itself as its parent, and its ident is known only once it has been created,
    // hence the second write.
    TypeService S = Services.Lire(Service);
    S.IdentServicePere = S.Ident;
    Services.Modifier(Service, S);
    essai::ArticleSansControle<TXiRelationPeriodeNotationService>(B, I, [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = Service;
      R.NumeroPeriodeNotation = E.Periode;
    });
    // Comes after the link between service and period, which the other teacher's services need as
    // well.
    if (!DuProprietaire) continue;
    E.Services.push_back(Service);
    for (int D = 0; D < KDevoirsParService; ++D) {
      const Cardinal Devoir = essai::ArticleSansControle<TXiDevoir>(B, I, [&](TypeDevoir& T) {
        // The increment must come before DateCreation is set in the same callback: the first test
        // gets rank 1 and creation value 101.
        T.IdentifiantGUID = GuidDevoir(++NumeroDevoir);
        T.NumeroService = Service;
        T.DateDevoir = 10;
        T.DateCreation = 100 + NumeroDevoir;
      });
      E.Devoirs.push_back(Devoir);
      essai::ArticleSansControle<TXiRelationDevoirService>(B, I, [&](TypeRelationDevoirService& L) {
        L.NumeroDevoir = Devoir;
        L.NumeroService = Service;
        L.NumeroPeriodeNotationPrincipale = E.Periode;
      });
      // One mark per student of the class: 28 for each test, 5,040 over 180 tests.
      for (const Cardinal Eleve : E.Eleves.back())
        E.Notes.push_back(essai::ArticleSansControle<TXiNoteDEleve>(B, I, [&](TypeNoteDEleve& N) {
          N.NumeroEleve = Eleve;
          N.NumeroDevoir = Devoir;
          N.Note = ComposerNote(10, 0);
        }));
    }
    // Class, then student, then rank: this order fixes each appraisal's position, which the two
    // functions below use to choose those changed or deleted. MesurerSqliteNotes walks the same
    // order. Class 1, student 2, rank 3 is at (28 + 2) x 3 + 2 = 92.
    for (const Cardinal Eleve : E.Eleves.back())
      for (int R = 1; R <= KRangs; ++R)
        E.Appreciations.push_back(essai::ArticleSansControle<TXiAppreciation>(B, I, [&](TypeAppreciation& A) {
          A.NumeroEleve = Eleve;
          A.NumeroClasse = Classe;
          A.NumeroService = Service;
          A.NumeroPeriodeNotation = E.Periode;
          A.Rang = static_cast<Cardinal>(R);
          A.Intitule = u"Appréciation du serveur";
        }));
  }
  return E;
}
// Which of the owner's tests and appraisals the teacher changed or deleted (spread evenly).
bool DevoirModifie(size_t ARang, size_t ATotal) { return ARang % (ATotal / static_cast<size_t>(KDevoirsModifies)) == 0; }
// Picks positions 3, 10, 17 and so on, one in seven, up to 19 x 7 + 3 = 136 for 20 deletions.
// There must be more appraisals than that last position for the count to be reached.
bool AppreciationSupprimee(size_t ARang) { return ARang % 7 == 3 && ARang / 7 < static_cast<size_t>(KAppSupprimees); }
// Takes the first 420 positions less the 20 deleted ones, which all lie among them, leaving
// exactly 400. In the small mode, the first 14 less positions 3 and 10 leave 12.
bool AppreciationModifiee(size_t ARang) { return !AppreciationSupprimee(ARang) && ARang < static_cast<size_t>(KAppModifiees + KAppSupprimees); }

// The first row of counters says what the merge did, the second what the tables hold afterwards.
// AppEcrites counts every appraisal written, AppModifiees those that now carry the teacher's text.
struct TMesureNotes {
  double Temps = 0;
  long long DevoirsCrees = 0, DevoirsSupprimes = 0, NotesCreees = 0, AppEcrites = 0, AppModifiees = 0, AppSupprimees = 0;
  long long Devoirs = 0, Notes = 0, Appreciations = 0;
};

// Builds the school twice, in the served base and in the teacher's, edits the second and times its
// merge into the first.
TMesureNotes MesurerFusionNotes(TEcoleServieBanc& AEcole) {
  TBaseXiVlt& Base = AEcole.Base();
  Cardinal Prof = 0, Autre = 0;
  {
    TRef<ITransactionBase> T = Base.DebuterTransaction(cModeTransactionNormal);
    test::PreparerProfesseurs(Base);
    const Cardinal Profil = test::CreerProfilProfesseur(Base, u"Professeurs notes");
    Prof = Base.Table<TXiProfesseur>()->NumeroDeIdent(test::CreerProfesseurAvecLogin(Base, u"MARTEL", u"MARTEL", u"Secret7", Profil));
    Autre = Base.Table<TXiProfesseur>()->NumeroDeIdent(test::CreerProfesseurAvecLogin(Base, u"LEBRUN", u"LEBRUN", u"Secret8", Profil));
    // The numbers returned are not needed: the edits are made in the other base, and the results
    // are counted over whole tables.
    CreerEcoleBanc(Base, Prof, Autre);
    T->Valider();
  }
  std::unique_ptr<TBaseXiVlt> Dastrel = TBaseXi::Creer<TBaseXiVlt>(7);
  TXiProfesseur& ProfsD = *Dastrel->Table<TXiProfesseur>();
  // Unlike in MesurerFusion, the copied teachers get idents of their own; last name and first name
  // are all they share with the served ones.
  Cardinal IdentsProfs = 40000000;
  const auto CopieProf = [&](Cardinal N) {
    const TypeProfesseur P = Base.Table<TXiProfesseur>()->Lire(N);
    return essai::ArticleSansControle<TXiProfesseur>(*Dastrel, IdentsProfs, [&](TypeProfesseur& C) {
      C.Nom = P.Nom;
      C.Prenom = P.Prenom;
    });
  };
  const Cardinal ProfD = CopieProf(Prof);
  const Cardinal AutreD = CopieProf(Autre);
  // The owner's ident is read from the teacher's base, as the copy does not have the served one.
  Dastrel->Parametres<TParametresPropriete>()->SetIdentProprietaire(ProfsD.Lire(ProfD).Ident);
  // From here on E holds numbers of the teacher's base, so it can be used with the D tables only.
  const TEcoleBanc E = CreerEcoleBanc(*Dastrel, ProfD, AutreD);
  TXiDevoir& DevoirsD = *Dastrel->Table<TXiDevoir>();
  TXiNoteDEleve& NotesD = *Dastrel->Table<TXiNoteDEleve>();
  TXiAppreciation& AppD = *Dastrel->Table<TXiAppreciation>();
  for (size_t D = 0; D < E.Devoirs.size(); ++D) {
    // With 180 tests and 30 changes the step is 6, giving tests 0, 6, 12 up to 174. The total must
    // be a multiple of KDevoirsModifies for the count to come out exactly.
    if (!DevoirModifie(D, E.Devoirs.size())) continue;
    TypeDevoir T = DevoirsD.Lire(E.Devoirs[D]);
    // The flag is all that changes on the test itself; its marks are changed in the next loop.
    T.ModificationClient = true;
    DevoirsD.Modifier(E.Devoirs[D], T);
  }
  for (const Cardinal N : E.Notes) {
    TypeNoteDEleve Note = NotesD.Lire(N);
    // Finds the position of the mark's test by a plain search, so a mark changes exactly when its
    // test does. The search is slow but not timed, and it succeeds for each mark because all of
    // them were made from these tests.
    if (!DevoirModifie(static_cast<size_t>(std::find(E.Devoirs.begin(), E.Devoirs.end(), Note.NumeroDevoir) - E.Devoirs.begin()),
                       E.Devoirs.size()))
      continue;
    Note.Note = ComposerNote(14, 0);
    NotesD.Modifier(N, Note);
  }
  TArticlesSupprimes& Supprimes = *Dastrel->Parametres<TParametresDastrel>()->GetArticlesSupprimes();
  for (size_t A = 0; A < E.Appreciations.size(); ++A) {
    // The two choices exclude each other, and a deleted appraisal is recorded before it leaves the
    // table.
    if (AppreciationSupprimee(A)) {
      Supprimes.AjouterArticleSupprime(AppD, E.Appreciations[A]);
      AppD.SupprimerEnMemoire(E.Appreciations[A]);
    } else if (AppreciationModifiee(A)) {
      TypeAppreciation Ap = AppD.Lire(E.Appreciations[A]);
      Ap.Intitule = u"Appréciation de l'édition";
      AppD.Modifier(E.Appreciations[A], Ap);
    }
  }

  TMesureNotes R;
  Boolean Reussi = false;
  TVltInfosFusionClient* Infos = nullptr;
  const double Debut = TempsProcesseur();
  const TRef<IResultat> Resultat = FusionnerDansTransaction(Base, 0, [&](TImportDastrel& D) { D.Fusionner(*Dastrel); }, Reussi, Infos);
  R.Temps = TempsProcesseur() - Debut;
  std::unique_ptr<TVltInfosFusionClient> Garde(Infos);
  // A result without error is accepted here, so the merge may return a message and still pass.
  if (!Reussi || !Infos || !EstResultatSansErreur(Resultat.get()))
    Echec("the merge of the grades reported: " + (Resultat ? StringVersUtf8(Resultat->GetMessage()) : std::string()));
  const TypeInfosFusionClient ID = Infos->LireInfos(TXiDevoir::Classe().NomClasse());
  const TypeInfosFusionClient IN = Infos->LireInfos(TXiNoteDEleve::Classe().NomClasse());
  const TypeInfosFusionClient IA = Infos->LireInfos(TXiAppreciation::Classe().NomClasse());
  R.DevoirsCrees = ID.NombreArticlesCrees;
  R.DevoirsSupprimes = ID.NombreArticlesSupprimes;
  R.NotesCreees = IN.NombreArticlesCrees;
  // Every appraisal found is written with the teacher's text, changed or not.
  R.AppEcrites = IA.NombreArticlesModifies;
  const TXiAppreciation& Apps = *Base.Table<TXiAppreciation>();
  // The report counts every appraisal written, so the changed ones are told apart by reading their
  // text: 400 of 484 in the full mode.
  for (Cardinal N : Apps.ListeNumeros())
    if (Apps.Lire(N).Intitule == u"Appréciation de l'édition") ++R.AppModifiees;
  R.AppSupprimees = IA.NombreArticlesSupprimes;
  // These totals cover whole tables, so main's checks need a served base that held no tests, marks
  // or appraisals beforehand.
  R.Devoirs = Base.Table<TXiDevoir>()->NombreArticles();
  R.Notes = Base.Table<TXiNoteDEleve>()->NombreArticles();
  R.Appreciations = Base.Table<TXiAppreciation>()->NombreArticles();
  return R;
}

// Replays the grades merge in SQLite on the owner's rows alone; the other classes, which have no
// tests or marks, are left out.
TMesureNotes MesurerSqliteNotes(const std::filesystem::path& AFichier) {
  sqlite3* B = OuvrirSqliteDurable(AFichier);
  // The guid is held as the test's rank, and UNIQUE gives it the index used by the lookups.
  Executer(B, "CREATE TABLE devoir(id INTEGER PRIMARY KEY, guid INTEGER UNIQUE, service INTEGER, modifie INTEGER, creation INTEGER)");
  Executer(B, "CREATE TABLE lien(id INTEGER PRIMARY KEY, devoir INTEGER, service INTEGER, periode INTEGER)");
  Executer(B, "CREATE INDEX lien_cle ON lien(devoir, service)");
  Executer(B, "CREATE TABLE note(id INTEGER PRIMARY KEY, eleve INTEGER, devoir INTEGER, note INTEGER)");
  // With the test as first column, the index also serves the search for all the marks of one test.
  Executer(B, "CREATE INDEX note_devoir ON note(devoir, eleve)");
  Executer(B, "CREATE TABLE appreciation(id INTEGER PRIMARY KEY, eleve INTEGER, classe INTEGER, service INTEGER, periode INTEGER, "
              "rang INTEGER, texte TEXT)");
  Executer(B, "CREATE UNIQUE INDEX appreciation_cle ON appreciation(eleve, classe, service, periode, rang)");
  // The owner's classes c (0..), their services c + 1, students c * KEleves + n + 1, period 1.
  Executer(B, "BEGIN");
  {
    // On loading, the id, the guid and the creation value are all the rank. Tests made again later
    // get a new id, so from then on the guid and the id differ.
    sqlite3_stmt* ID = Preparer(B, "INSERT INTO devoir(id, guid, service, modifie, creation) VALUES(?1, ?1, ?2, 0, ?1)");
    sqlite3_stmt* IL = Preparer(B, "INSERT INTO lien(devoir, service, periode) VALUES(?1, ?2, 1)");
    sqlite3_stmt* IN = Preparer(B, "INSERT INTO note(eleve, devoir, note) VALUES(?1, ?2, 2560)");
    sqlite3_stmt* IA = Preparer(B, "INSERT INTO appreciation(eleve, classe, service, periode, rang, texte) VALUES(?1, ?2, ?2, 1, ?3, ?4)");
    const std::string Texte = "Appréciation du serveur";
    int Devoir = 0;
    for (int C = 0; C < KClassesProf; ++C) {
      for (int D = 0; D < KDevoirsParService; ++D) {
        ++Devoir;
        sqlite3_bind_int(ID, 1, Devoir);
        sqlite3_bind_int(ID, 2, C + 1);
        Executer(B, ID);
        sqlite3_bind_int(IL, 1, Devoir);
        sqlite3_bind_int(IL, 2, C + 1);
        Executer(B, IL);
        for (int N = 0; N < KEleves; ++N) {
          sqlite3_bind_int(IN, 1, C * KEleves + N + 1);
          sqlite3_bind_int(IN, 2, Devoir);
          Executer(B, IN);
        }
      }
      for (int N = 0; N < KEleves; ++N)
        for (int Rg = 1; Rg <= KRangs; ++Rg) {
          sqlite3_bind_int(IA, 1, C * KEleves + N + 1);
          sqlite3_bind_int(IA, 2, C + 1);
          sqlite3_bind_int(IA, 3, Rg);
          sqlite3_bind_text(IA, 4, Texte.c_str(), -1, SQLITE_TRANSIENT);
          Executer(B, IA);
        }
    }
    for (sqlite3_stmt* S : {ID, IL, IN, IA}) sqlite3_finalize(S);
  }
  Executer(B, "COMMIT");
  sqlite3_stmt* CD = Preparer(B, "SELECT id FROM devoir WHERE guid = ?1");
  sqlite3_stmt* CL = Preparer(B, "SELECT id FROM lien WHERE devoir = ?1 AND service = ?2");
  // Finds every link of a test, to empty it; CL above looks for one test and service pair, to see
  // whether the link is still to be made.
  sqlite3_stmt* CLD = Preparer(B, "SELECT id FROM lien WHERE devoir = ?1");
  sqlite3_stmt* CND = Preparer(B, "SELECT id FROM note WHERE devoir = ?1");
  sqlite3_stmt* SL = Preparer(B, "DELETE FROM lien WHERE id = ?1");
  sqlite3_stmt* SN = Preparer(B, "DELETE FROM note WHERE id = ?1");
  sqlite3_stmt* SD = Preparer(B, "DELETE FROM devoir WHERE id = ?1");
  sqlite3_stmt* ID = Preparer(B, "INSERT INTO devoir(guid, service, modifie, creation) VALUES(?1, ?2, 1, ?1)");
  sqlite3_stmt* IL = Preparer(B, "INSERT INTO lien(devoir, service, periode) VALUES(?1, ?2, 1)");
  sqlite3_stmt* IN = Preparer(B, "INSERT INTO note(eleve, devoir, note) VALUES(?1, ?2, 3584)");
  sqlite3_stmt* CA = Preparer(B, "SELECT id FROM appreciation WHERE eleve = ?1 AND classe = ?2 AND service = ?2 AND periode = 1 AND rang = ?3");
  sqlite3_stmt* MA = Preparer(B, "UPDATE appreciation SET texte = ?2 WHERE id = ?1");
  sqlite3_stmt* SA = Preparer(B, "DELETE FROM appreciation WHERE id = ?1");
  // Reads all the ids and resets the statement before returning, so the deletes that follow do not
  // run while a read of the same table is open.
  const auto Lignes = [](sqlite3_stmt* S) {
    std::vector<int64_t> L;
    while (sqlite3_step(S) == SQLITE_ROW) L.push_back(sqlite3_column_int64(S, 0));
    sqlite3_reset(S);
    return L;
  };
  // The first id or 0, which cannot be a real row since the ids here start at 1.
  const auto Un = [&](sqlite3_stmt* S) {
    const std::vector<int64_t> L = Lignes(S);
    return L.empty() ? int64_t{0} : L.front();
  };
  const size_t Total = static_cast<size_t>(KClassesProf * KDevoirsParService);
  TMesureNotes R;
  const double Debut = TempsProcesseur();
  Executer(B, "BEGIN");
  // The deletions first, as the merge makes them: each deleted appraisal found by its key.
  size_t Rang = 0;
  const std::string TexteEdition = "Appréciation de l'édition", TexteServeur = "Appréciation du serveur";
  for (int C = 0; C < KClassesProf; ++C)
    for (int N = 0; N < KEleves; ++N)
      for (int Rg = 1; Rg <= KRangs; ++Rg, ++Rang) {
        // The position advances in the loop header, so skipping an appraisal does not put the
        // following ones out of step.
        if (!AppreciationSupprimee(Rang)) continue;
        sqlite3_bind_int(CA, 1, C * KEleves + N + 1);
        sqlite3_bind_int(CA, 2, C + 1);
        sqlite3_bind_int(CA, 3, Rg);
        sqlite3_bind_int64(SA, 1, Un(CA));
        Executer(B, SA);
        ++R.AppSupprimees;
      }
  // Every test by its GUID; a changed one emptied and made again; every link and mark after it.
  std::map<int, int64_t> Traduits;
  for (size_t D = 0; D < Total; ++D) {
    // Ranks and services start at 1: D = 31 is test 32 of service 31 / 30 + 1 = 2.
    const int Guid = static_cast<int>(D) + 1, Service = static_cast<int>(D) / KDevoirsParService + 1;
    sqlite3_bind_int(CD, 1, Guid);
    // Looked up before the test for a change, because the merge pays for this search on unchanged
    // tests too.
    const int64_t Servi = Un(CD);
    if (!DevoirModifie(D, Total)) continue;
    sqlite3_bind_int64(CLD, 1, Servi);
    // No foreign key ties the tables, so the links and marks must be deleted by hand. If the marks
    // were left, the 840 new ones would bring the total to 5,880 instead of 5,040.
    for (int64_t L : Lignes(CLD)) {
      sqlite3_bind_int64(SL, 1, L);
      Executer(B, SL);
    }
    sqlite3_bind_int64(CND, 1, Servi);
    for (int64_t N : Lignes(CND)) {
      sqlite3_bind_int64(SN, 1, N);
      Executer(B, SN);
    }
    // The old row has to go before the insert below, as the guid is unique and the new row uses
    // the same one.
    sqlite3_bind_int64(SD, 1, Servi);
    Executer(B, SD);
    ++R.DevoirsSupprimes;
    sqlite3_bind_int(ID, 1, Guid);
    sqlite3_bind_int(ID, 2, Service);
    Executer(B, ID);
    ++R.DevoirsCrees;
    // Must be read before another insert changes it. In the full mode the first changed test, guid
    // 1, comes back as id 181, one above the highest id; the links and marks made below need that
    // id.
    Traduits[Guid] = sqlite3_last_insert_rowid(B);
  }
  for (size_t D = 0; D < Total; ++D) {
    const int Guid = static_cast<int>(D) + 1, Service = static_cast<int>(D) / KDevoirsParService + 1;
    const auto T = Traduits.find(Guid);
    // Tests missing from the map were not changed and keep their links.
    if (T == Traduits.end()) continue;
    sqlite3_bind_int64(CL, 1, T->second);
    sqlite3_bind_int(CL, 2, Service);
    // A test just made has no link yet, so the insert follows each time; the search is there
    // because it is part of the work compared.
    if (Un(CL) == 0) {
      sqlite3_bind_int64(IL, 1, T->second);
      sqlite3_bind_int(IL, 2, Service);
      Executer(B, IL);
    }
  }
  for (size_t D = 0; D < Total; ++D) {
    const auto T = Traduits.find(static_cast<int>(D) + 1);
    if (T == Traduits.end()) continue;
    // The class index starts at 0, unlike Service above, since it enters the student formula: D =
    // 31 is class 1, whose first student is 28 + 0 + 1 = 29.
    const int C = static_cast<int>(D) / KDevoirsParService;
    for (int N = 0; N < KEleves; ++N) {
      sqlite3_bind_int(IN, 1, C * KEleves + N + 1);
      sqlite3_bind_int64(IN, 2, T->second);
      Executer(B, IN);
      ++R.NotesCreees;
    }
  }
  // Every appraisal kept looked up by its key, the changed ones written.
  Rang = 0;
  for (int C = 0; C < KClassesProf; ++C)
    for (int N = 0; N < KEleves; ++N)
      for (int Rg = 1; Rg <= KRangs; ++Rg, ++Rang) {
        if (AppreciationSupprimee(Rang)) continue;
        sqlite3_bind_int(CA, 1, C * KEleves + N + 1);
        sqlite3_bind_int(CA, 2, C + 1);
        sqlite3_bind_int(CA, 3, Rg);
        const int64_t A = Un(CA);
        // Written with the teacher's text, changed or not, as the merge writes it.
        sqlite3_bind_int64(MA, 1, A);
        // An unchanged appraisal gets its own text back, so the write takes place but does not
        // count in AppModifiees.
        sqlite3_bind_text(MA, 2, (AppreciationModifiee(Rang) ? TexteEdition : TexteServeur).c_str(), -1, SQLITE_TRANSIENT);
        Executer(B, MA);
        ++R.AppEcrites;
      }
  Executer(B, "COMMIT");
  R.Temps = TempsProcesseur() - Debut;
  for (sqlite3_stmt* S : {CD, CL, CLD, CND, SL, SN, SD, ID, IL, IN, CA, MA, SA}) sqlite3_finalize(S);
  R.Devoirs = ValeurEntiere(B, "SELECT count(*) FROM devoir");
  R.Notes = ValeurEntiere(B, "SELECT count(*) FROM note");
  R.Appreciations = ValeurEntiere(B, "SELECT count(*) FROM appreciation");
  // The doubled quote is SQL's way of writing one apostrophe; the text must equal TexteEdition
  // exactly or the count falls to 0.
  R.AppModifiees = ValeurEntiere(B, "SELECT count(*) FROM appreciation WHERE texte = 'Appréciation de l''édition'");
  sqlite3_close(B);
  return R;
}

// Gives every counter but not the time, so main can compare the two sides by comparing the
// strings. A counter added to TMesureNotes is compared only if it is added here too.
std::string Comptes(const TMesureNotes& M) {
  return "tests " + std::to_string(M.DevoirsCrees) + " created, " + std::to_string(M.DevoirsSupprimes) + " deleted, " +
         std::to_string(M.Devoirs) + " left; marks " + std::to_string(M.NotesCreees) + " created, " + std::to_string(M.Notes) +
         " left; appraisals " + std::to_string(M.AppEcrites) + " written, " + std::to_string(M.AppModifiees) + " changed, " + std::to_string(M.AppSupprimees) + " deleted, " +
         std::to_string(M.Appreciations) + " left";
}

}  // namespace

int main(int argc, char** argv) {
  // The sizes are globals read by all the functions above, so they are set before the first base
  // is made.
  if (LireModePetit(argc, argv)) {
    KFamilles = 3;
    KParFamille = 17;
    KNouvelles = 40;
    KSupprimees = 2;
    KClasses = 3;
    KClassesProf = 1;
    KEleves = 10;
    // One class with 9 tests, a multiple of the 3 changed ones: the step is 3 and tests 0, 3 and 6
    // are chosen.
    KDevoirsParService = 9;
    KDevoirsModifies = 3;
    KAppModifiees = 12;
    KAppSupprimees = 2;
  }
  const std::filesystem::path Dossier = DemarrerBancEcoleServie("bench_fusion_edition_professeur");
  TMesure Fusion;
  {
    // The block closes the served school before the SQLite side is measured.
    TEcoleServieBanc Ecole(Dossier);
    Fusion = MesurerFusion(Ecole);
  }
  const TMesure Sqlite = MesurerSqlite(Dossier / "fusion.sqlite");
  TMesureNotes Notes;
  // The second school starts in a folder of its own, so its tables do not contain the first part's
  // rows.
  std::filesystem::create_directories(Dossier / "notes");
  {
    TEcoleServieBanc Ecole(Dossier / "notes");
    Notes = MesurerFusionNotes(Ecole);
  }
  const TMesureNotes SqliteNotes = MesurerSqliteNotes(Dossier / "notes.sqlite");
  // Both schools and both SQLite files are closed by now. Removing the folder before the checks
  // means that a failed check leaves nothing on disk.
  std::filesystem::remove_all(Dossier);
  const long long Attendues = static_cast<long long>(KFamilles) * KParFamille - KSupprimees + KNouvelles;
  // The merge is checked against figures worked out from the sizes, and SQLite is then checked
  // against the merge, so an error common to both sides would still be caught.
  if (Fusion.Crees != KNouvelles || Fusion.Supprimees != KSupprimees || Fusion.Restantes != Attendues)
    Echec("merge counts: created " + std::to_string(Fusion.Crees) + ", deleted " + std::to_string(Fusion.Supprimees) +
          ", left " + std::to_string(Fusion.Restantes));
  if (Sqlite.Crees != Fusion.Crees || Sqlite.Supprimees != Fusion.Supprimees || Sqlite.Restantes != Fusion.Restantes)
    Echec("résultats différents : " + std::to_string(Sqlite.Restantes) + " / " + std::to_string(Fusion.Restantes));
  // In the full mode these are 28 marks per test, 180 tests and, below, 6 x 28 x 3 = 504
  // appraisals.
  const long long MarquesParDevoir = KEleves, DevoirsProf = static_cast<long long>(KClassesProf) * KDevoirsParService;
  const long long AppProf = static_cast<long long>(KClassesProf) * KEleves * KRangs;
  // Full mode: 30 tests deleted and made again with 180 left, 840 marks made with 5,040 left, and
  // 484 appraisals written and left, 400 of them changed.
  if (Notes.DevoirsCrees != KDevoirsModifies || Notes.DevoirsSupprimes != KDevoirsModifies || Notes.Devoirs != DevoirsProf ||
      Notes.NotesCreees != KDevoirsModifies * MarquesParDevoir || Notes.Notes != DevoirsProf * MarquesParDevoir ||
      Notes.AppModifiees != KAppModifiees || Notes.AppEcrites != AppProf - KAppSupprimees || Notes.AppSupprimees != KAppSupprimees || Notes.Appreciations != AppProf - KAppSupprimees)
    Echec("grades merge counts: " + Comptes(Notes));
  if (Comptes(Notes) != Comptes(SqliteNotes)) Echec("grades differ: " + Comptes(SqliteNotes) + " / " + Comptes(Notes));
  std::printf("Fusion des notes de l'édition professeur : %d classes, %d du professeur, %lld devoirs (%d modifiés), %lld notes, "
              "%d appréciations modifiées, %d supprimées\n",
              KClasses, KClassesProf, DevoirsProf, KDevoirsModifies, DevoirsProf * MarquesParDevoir, KAppModifiees, KAppSupprimees);
  std::printf("  fusion (services, une transaction)  : %.4f s\n", Notes.Temps);
  std::printf("  SQLite (mêmes recherches et écritures) : %.4f s\n", SqliteNotes.Temps);
  // Above 1, the merge used more processor time than SQLite.
  std::printf("  rapport fusion / SQLite             : %.2f\n", Notes.Temps / SqliteNotes.Temps);
  std::printf("Fusion d'une base de l'édition professeur : %d familles, %d appréciations, %d créées, %d supprimées\n",
              KFamilles, KFamilles * KParFamille, KNouvelles, KSupprimees);
  std::printf("  fusion (services, une transaction)  : %.4f s\n", Fusion.Temps);
  std::printf("  SQLite (mêmes recherches et écritures) : %.4f s\n", Sqlite.Temps);
  std::printf("  rapport fusion / SQLite             : %.2f\n", Fusion.Temps / Sqlite.Temps);
  return 0;
}
