// A realistic school in the school base's real tables against SQLite in memory, in one run:
//   (a) 12 subjects, 150 teachers, 60 classes, 2,000 students (each with his two login
//       records), 2,200 student-class relations (one student in ten changes class in January)
//       and 25,000 courses (20,000 simple ones, 1,000 fathers of 4 children each), created in one
//       transaction with every reference checked, then committed;
//   (b) the students of each class on a date, the courses of each subject, the real place of
//       every course (a child's is its father's place, plus its own offset when the father is
//       placed).
// SQLite gets the same rows in the same order, with the same indexes as the tables (text keys
// under the same French collator ignoring case, logins compared as bytes), foreign keys on
// (PRAGMA foreign_keys) for the references, prepared statements inside one transaction. Both
// sides are in memory: nothing is written to disk on either side. Every query's results are
// summed on both sides and compared, so nothing is skipped or optimised away. The engine's
// side also checks references SQLite has no table for (constraints, statuses, layouts...): it
// does at least the same work, as it does holding whole records where SQLite's rows hold the
// indexed and filled columns only. The engine's pending index entries are merged inside the
// timing window, as SQLite's indexes are complete after each statement. Times are the thread's processor time. Prints both times and
// the ratio (tables / SQLite).
//   (c) The teaching team of each of the 2,000 students over the year: the school's courses each
//       linked to a teacher and a class over the course's weeks (one in five with a second
//       teacher over the first half-year's weeks), each class with a principal teacher; the
//       engine's EquipePedagogiqueDEleve without and with each teacher's time per subject, beside
//       SQLite finding the same teacher sets (one query per student over his memberships, the
//       membership's weeks computed by a function of the same arithmetic). Filling is outside the
//       timing on both sides; every set is checked equal on both sides (count, sum, a hash).
//   (d) The same timetable, one course in seven in week A only and one in seven in week B only,
//       each course also in one of 80 rooms, and 5,000 cancellations of distinct courses (manual,
//       to make room or temporary, over one to three weeks): the occupation grids (A and B weeks)
//       of every class and room over a month with their associated resources
//       (OccupationAvecAssociees, every status, courses unavailable in the month left out), the
//       courses of each of the 2,000 students over the year (CoursDEleve, normal courses without
//       fathers) and the cancelled weeks of every course (DomaineIndisponibiliteCours), beside
//       SQLite on the same rows and indexes, in the same base as (c), answering with the occupied
//       cells (the highest course number on each), the same course sets and the same weeks; every
//       set is checked equal on both sides.
// In the small mode, (c) and (d) ask for one student in ten (the same school).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "bench/AideBancEcole.h"
#include "bench/ModePetit.h"
#include "school/tables/assessment/Requetes_EquipePedagogique.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/Requetes_CalculDisponibilite.h"
#include "school/tables/timetable/Requetes_CoursDEleve.h"
#include "school/tables/timetable/Requetes_Substituts.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/Type_MatiereDuree.h"

using namespace qv;
using namespace qv::banc;

namespace {

struct TResultat {
  double Remplissage = 0, Requetes = 0;
  long long ElevesDeClasses = 0, CoursDeMatieres = 0, SommePlaces = 0;
};

bool operator==(const TResultat& A, const TResultat& B) {
  return A.ElevesDeClasses == B.ElevesDeClasses && A.CoursDeMatieres == B.CoursDeMatieres &&
         A.SommePlaces == B.SommePlaces;
}

// ---- The school base's tables.

Integer NombreIndexesSqlite();

TResultat MesurerTables(const TEcole& AEcole) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  auto& Authentifiants = *Base->Table<TXiAuthentifiant>();
  auto& ElevesT = *Base->Table<TXiEleve>();
  auto& Relations = *Base->Table<TXiRelationRessourceEleve>();
  auto& Cours = *Base->Table<TXiCours>();
  CreerArticlesInitiaux(*Base);
  const Cardinal DecalageAuth = Authentifiants.NombreArticles();

  TResultat R;
  double Debut = TempsProcesseur();
  // One level on every table of the base (a base without store has no transaction manager).
  TypeTransactionBaseXi Transaction;
  TSetupBaseXi::DebuterTransactionTables(Base.get(), Transaction);
  const Integer Logins = RemplirEcole(*Base, AEcole, true);
  const Integer Indexes = CompleterIndex(*Base);
  TSetupBaseXi::ValiderTransactionTables(Transaction);
  R.Remplissage = TempsProcesseur() - Debut;
  if (Indexes < NombreIndexesSqlite()) Echec("tables : moins d'index que SQLite");
  if (Cours.NombreArticles() != AEcole.Cours.size() || ElevesT.NombreArticles() != AEcole.Eleves.size() ||
      Authentifiants.NombreArticles() - DecalageAuth != static_cast<Cardinal>(Logins))
    Echec("tables : remplissage incomplet");

  Debut = TempsProcesseur();
  for (Cardinal C = 1; C <= KClasses; ++C) {
    const TypeEnsembleCardinal LEleves =
        Relations.ElevesDeRessourceSurPeriode(C, Classe, AEcole.DateRequete, AEcole.DateRequete);
    for (const Cardinal E : LEleves.GetTableau()) R.ElevesDeClasses += E;
  }
  for (Cardinal M = 2; M <= KMatieres + 1; ++M)
    for (const Cardinal N : Cours.NumerosCoursDeMatiere(M)) R.CoursDeMatieres += N;
  for (Cardinal N = 1; N <= AEcole.Cours.size(); ++N) R.SommePlaces += Cours.PlaceReelleDeCours(N);
  R.Requetes = TempsProcesseur() - Debut;
  return R;
}

// ---- SQLite.

// The tables' indexes, one for one (a descending field where the engine's is reversed, a
// partial index where the engine's is filtered), with the columns they need.
const char* const KSchema[] = {
    "CREATE TABLE matiere(Numero INTEGER PRIMARY KEY, Libelle TEXT COLLATE FR, Code TEXT COLLATE FR, CouleurMatiere, ValeurTriMatiere, EstExtraite, NumeroMetaMatiere, NumeroDiscipline)",
    "CREATE UNIQUE INDEX matiere_LibelleCode ON matiere(Libelle, Code)",
    "CREATE INDEX matiere_Code ON matiere(Code)",
    "CREATE INDEX matiere_Couleur ON matiere(CouleurMatiere)",
    "CREATE INDEX matiere_ValeurTri ON matiere(ValeurTriMatiere)",
    "CREATE INDEX matiere_ExtraitesValeurTri ON matiere(EstExtraite DESC, ValeurTriMatiere)",
    "CREATE INDEX matiere_MetaMatiere ON matiere(NumeroMetaMatiere)",
    "CREATE INDEX matiere_ExtraitesCodeLibelle ON matiere(EstExtraite DESC, Code, Libelle)",
    "CREATE INDEX matiere_Discipline ON matiere(NumeroDiscipline)",
    "CREATE TABLE authentifiant(Numero INTEGER PRIMARY KEY, Login BLOB, GenreAuthentifiant, GenreConnexion)",
    "CREATE UNIQUE INDEX authentifiant_Login ON authentifiant(Login, GenreAuthentifiant, GenreConnexion)",
    "CREATE INDEX authentifiant_Genres ON authentifiant(GenreAuthentifiant, GenreConnexion)",
    "CREATE TABLE professeur(Numero INTEGER PRIMARY KEY, Nom TEXT COLLATE FR, Prenom TEXT COLLATE FR, EstExtrait, DureeRestante, NUMEN TEXT COLLATE FR, NumeroAuthentifiant REFERENCES authentifiant, NumeroAuthentifiantCAS, NumeroAuthentifiantENT, NumeroAuthentifiantDastrel, NumeroAutorisation, NumeroCivilite, NumeroContraintes, NumeroCoordonnees, NumeroDiscipline, NumeroDisciplineRecrut, NumeroEtablissementVS, NumeroFonctionProf, NumeroGrade, NumeroInspecteur, NumeroDozeZod, NumeroMatierePref REFERENCES matiere, NumeroModaliteAffectation, NumeroModaliteService, NumeroNatureSupport, NumeroStatut, NumeroVilleNaissance)",
    "CREATE UNIQUE INDEX professeur_NomPrenom ON professeur(Nom, Prenom)",
    "CREATE INDEX professeur_ExtraitsNomPrenom ON professeur(EstExtrait DESC, Nom, Prenom)",
    "CREATE INDEX professeur_DureeRestante ON professeur(DureeRestante)",
    "CREATE INDEX professeur_Nom ON professeur(Nom)",
    "CREATE INDEX professeur_NUMEN ON professeur(NUMEN)",
    "CREATE INDEX professeur_Authentifiant ON professeur(NumeroAuthentifiant)",
    "CREATE INDEX professeur_AuthentifiantCAS ON professeur(NumeroAuthentifiantCAS)",
    "CREATE INDEX professeur_AuthentifiantENT ON professeur(NumeroAuthentifiantENT)",
    "CREATE INDEX professeur_AuthentifiantDastrel ON professeur(NumeroAuthentifiantDastrel)",
    "CREATE INDEX professeur_Autorisation ON professeur(NumeroAutorisation)",
    "CREATE INDEX professeur_Civilite ON professeur(NumeroCivilite)",
    "CREATE INDEX professeur_Contraintes ON professeur(NumeroContraintes)",
    "CREATE INDEX professeur_Coordonnees ON professeur(NumeroCoordonnees)",
    "CREATE INDEX professeur_Discipline ON professeur(NumeroDiscipline)",
    "CREATE INDEX professeur_DisciplineRecrut ON professeur(NumeroDisciplineRecrut)",
    "CREATE INDEX professeur_EtablissementVS ON professeur(NumeroEtablissementVS)",
    "CREATE INDEX professeur_FonctionProf ON professeur(NumeroFonctionProf)",
    "CREATE INDEX professeur_Grade ON professeur(NumeroGrade)",
    "CREATE INDEX professeur_Inspecteur ON professeur(NumeroInspecteur)",
    "CREATE INDEX professeur_DozeZod ON professeur(NumeroDozeZod)",
    "CREATE INDEX professeur_MatierePref ON professeur(NumeroMatierePref)",
    "CREATE INDEX professeur_ModaliteAffectation ON professeur(NumeroModaliteAffectation)",
    "CREATE INDEX professeur_ModaliteService ON professeur(NumeroModaliteService)",
    "CREATE INDEX professeur_NatureSupport ON professeur(NumeroNatureSupport)",
    "CREATE INDEX professeur_Statut ON professeur(NumeroStatut)",
    "CREATE INDEX professeur_VilleNaissance ON professeur(NumeroVilleNaissance)",
    "CREATE TABLE classe(Numero INTEGER PRIMARY KEY, Nom TEXT COLLATE FR, Visible, EstExtrait, NumeroProfPrincipal, NumeroProfPrincipal2, NumeroDivisionGEP, OrigineCreation, NumeroCalendrier, NumeroContraintes, NumeroEtablissementBase, NumeroExamenScolaire, NumeroFiliere, NumeroMaquetteReleve, NumeroNiveau)",
    "CREATE UNIQUE INDEX classe_Nom ON classe(Nom)",
    "CREATE INDEX classe_VisiblesExtraites ON classe(Visible DESC, EstExtrait DESC, Nom)",
    "CREATE INDEX classe_ProfPrincipal ON classe(NumeroProfPrincipal)",
    "CREATE INDEX classe_ProfPrincipal2 ON classe(NumeroProfPrincipal2)",
    "CREATE INDEX classe_DivisionGEP ON classe(NumeroDivisionGEP)",
    "CREATE INDEX classe_Vide ON classe(OrigineCreation) WHERE OrigineCreation = 0",
    "CREATE INDEX classe_Calendrier ON classe(NumeroCalendrier)",
    "CREATE INDEX classe_Contraintes ON classe(NumeroContraintes)",
    "CREATE INDEX classe_EtablissementBase ON classe(NumeroEtablissementBase)",
    "CREATE INDEX classe_ExamenScolaire ON classe(NumeroExamenScolaire)",
    "CREATE INDEX classe_Filiere ON classe(NumeroFiliere)",
    "CREATE INDEX classe_MaquetteReleve ON classe(NumeroMaquetteReleve)",
    "CREATE INDEX classe_Niveau ON classe(NumeroNiveau)",
    "CREATE TABLE eleve(Numero INTEGER PRIMARY KEY, Nom TEXT COLLATE FR, Prenom TEXT COLLATE FR, InfoNaissance_Date, IdentSconet TEXT COLLATE FR, NumeroDefautEtablissementBase, EstExportePostBac, NumeroEleveGEP, EstExtrait, NumeroNational TEXT COLLATE FR, NumeroDansEtablissement, IdPrv, NumeroAuthentifiantENT REFERENCES authentifiant, NumeroAuthentifiant REFERENCES authentifiant, NumeroAuthentifiantCAS, NumeroCivilite, NumeroCompagnieAssurance, NumeroCoordonnees, NomDivisionGEP TEXT COLLATE FR, NumeroDossierMedical, NumeroDernierEtablissement, ScolaritePrecedente_NumeroEtablissement, NumeroExamenScolaire, NumeroDozeZod, ScolariteActive_NumeroMEF, ScolaritePrecedente_NumeroMEF, NumeroMotifDeSortie, InfoNaissance_NumeroPaysNaissance, InfoNaissance_NumeroPaysNat, NumeroProvenance, ScolariteActive_NumeroRegimeEleve, ScolariteActive_NumeroRegimeSortie, ScolariteActive_NumeroStatutEleve, ScolaritePrecedente_NumeroStatutEleve, InfoNaissance_NumeroVilleNaissance)",
    "CREATE UNIQUE INDEX eleve_NomPrenomNaissance ON eleve(Nom, Prenom, InfoNaissance_Date)",
    "CREATE INDEX eleve_SconetEtablissementBase ON eleve(IdentSconet, NumeroDefautEtablissementBase)",
    "CREATE INDEX eleve_ExportePostBacNomPrenom ON eleve(EstExportePostBac DESC, Nom, Prenom)",
    "CREATE INDEX eleve_EleveGEP ON eleve(NumeroEleveGEP)",
    "CREATE INDEX eleve_ExtraitNomPrenom ON eleve(EstExtrait DESC, Nom, Prenom)",
    "CREATE INDEX eleve_NumeroNational ON eleve(NumeroNational) WHERE NumeroNational <> ''",
    "CREATE INDEX eleve_NumeroDansEtablissement ON eleve(NumeroDansEtablissement)",
    "CREATE INDEX eleve_IdPrv ON eleve(IdPrv)",
    "CREATE INDEX eleve_AuthentifiantENT ON eleve(NumeroAuthentifiantENT)",
    "CREATE INDEX eleve_Authentifiant ON eleve(NumeroAuthentifiant)",
    "CREATE INDEX eleve_AuthentifiantCAS ON eleve(NumeroAuthentifiantCAS) WHERE NumeroAuthentifiantCAS <> 0",
    "CREATE INDEX eleve_Civilite ON eleve(NumeroCivilite)",
    "CREATE INDEX eleve_CompagnieAssurance ON eleve(NumeroCompagnieAssurance)",
    "CREATE INDEX eleve_Coordonnees ON eleve(NumeroCoordonnees)",
    "CREATE INDEX eleve_NomDivisionGEP ON eleve(NomDivisionGEP)",
    "CREATE INDEX eleve_DossierMedical ON eleve(NumeroDossierMedical)",
    "CREATE INDEX eleve_DernierEtablissement ON eleve(NumeroDernierEtablissement)",
    "CREATE INDEX eleve_EtablissementPrecedent ON eleve(ScolaritePrecedente_NumeroEtablissement)",
    "CREATE INDEX eleve_EtablissementBase ON eleve(NumeroDefautEtablissementBase)",
    "CREATE INDEX eleve_ExamenScolaire ON eleve(NumeroExamenScolaire)",
    "CREATE INDEX eleve_DozeZod ON eleve(NumeroDozeZod)",
    "CREATE INDEX eleve_MEF ON eleve(ScolariteActive_NumeroMEF)",
    "CREATE INDEX eleve_MEFPrecedent ON eleve(ScolaritePrecedente_NumeroMEF)",
    "CREATE INDEX eleve_MotifDeSortie ON eleve(NumeroMotifDeSortie)",
    "CREATE INDEX eleve_PaysNaissance ON eleve(InfoNaissance_NumeroPaysNaissance)",
    "CREATE INDEX eleve_PaysNationalite ON eleve(InfoNaissance_NumeroPaysNat)",
    "CREATE INDEX eleve_Provenance ON eleve(NumeroProvenance)",
    "CREATE INDEX eleve_RegimeEleve ON eleve(ScolariteActive_NumeroRegimeEleve)",
    "CREATE INDEX eleve_RegimeSortie ON eleve(ScolariteActive_NumeroRegimeSortie)",
    "CREATE INDEX eleve_StatutEleve ON eleve(ScolariteActive_NumeroStatutEleve)",
    "CREATE INDEX eleve_StatutElevePrecedent ON eleve(ScolaritePrecedente_NumeroStatutEleve)",
    "CREATE INDEX eleve_VilleNaissance ON eleve(InfoNaissance_NumeroVilleNaissance)",
    "CREATE TABLE relation(Numero INTEGER PRIMARY KEY, GenreRessource, NumeroRessource REFERENCES classe, NumeroEleve REFERENCES eleve, DateFin, DateDebut)",
    "CREATE UNIQUE INDEX relation_RessourceEleveFin ON relation(GenreRessource, NumeroRessource, NumeroEleve, DateFin)",
    "CREATE INDEX relation_EleveRessourceFin ON relation(NumeroEleve, GenreRessource, NumeroRessource, DateFin)",
    "CREATE INDEX relation_GenreEleve ON relation(GenreRessource, NumeroEleve)",
    "CREATE INDEX relation_RessourceFinEleve ON relation(GenreRessource, NumeroRessource, DateFin, NumeroEleve)",
    "CREATE INDEX relation_EleveFinRessource ON relation(NumeroEleve, GenreRessource, DateFin, NumeroRessource)",
    "CREATE TABLE cours(Numero INTEGER PRIMARY KEY, NumeroMatiere REFERENCES matiere, Place, IdentKrT TEXT COLLATE FR, StatutCours, DansDomaine, EstExtrait, Etat, Parente, ValeurTri1, ValeurTri2, NumeroCoursPere REFERENCES cours, NumeroServiceEVS, RaisonEchec, IdentifiantCours, NumeroAlternance, NumeroCalendrier, NumeroLibelle, NumeroModalite, NumeroPonderation, NumeroSite, Duree)",
    "CREATE INDEX cours_MatierePlace ON cours(NumeroMatiere, Place)",
    "CREATE INDEX cours_PlaceMatiere ON cours(Place, NumeroMatiere)",
    "CREATE INDEX cours_IdentKrT ON cours(IdentKrT)",
    "CREATE INDEX cours_MatierePlaceDecroissante ON cours(NumeroMatiere, Place DESC)",
    "CREATE INDEX cours_StatutPlace ON cours(StatutCours, Place)",
    "CREATE INDEX cours_StatutEtat ON cours(StatutCours, DansDomaine DESC, EstExtrait DESC, Etat, Parente)",
    "CREATE INDEX cours_StatutTri ON cours(StatutCours, DansDomaine, EstExtrait, ValeurTri1, ValeurTri2, NumeroCoursPere, Parente)",
    "CREATE INDEX cours_ServiceEVS ON cours(NumeroServiceEVS)",
    "CREATE INDEX cours_StatutParentePere ON cours(StatutCours, Parente, NumeroCoursPere)",
    "CREATE INDEX cours_StatutParenteEchec ON cours(StatutCours, Parente, DansDomaine, EstExtrait, Etat, RaisonEchec)",
    "CREATE INDEX cours_StatutValeursTri ON cours(StatutCours, ValeurTri1, ValeurTri2, NumeroCoursPere, Parente)",
    "CREATE INDEX cours_IdentifiantCours ON cours(IdentifiantCours)",
    "CREATE INDEX cours_Alternance ON cours(NumeroAlternance)",
    "CREATE INDEX cours_Calendrier ON cours(NumeroCalendrier)",
    "CREATE INDEX cours_CoursPere ON cours(NumeroCoursPere)",
    "CREATE INDEX cours_Libelle ON cours(NumeroLibelle)",
    "CREATE INDEX cours_Modalite ON cours(NumeroModalite)",
    "CREATE INDEX cours_Ponderation ON cours(NumeroPonderation)",
    "CREATE INDEX cours_Site ON cours(NumeroSite)",
};

Integer NombreIndexesSqlite() {
  Integer N = 0;
  for (const char* S : KSchema) N += std::string_view(S).find(" INDEX ") != std::string_view::npos;
  return N;
}

void Etape(sqlite3* ABase, sqlite3_stmt* AInstruction, int AAttendu) {
  if (sqlite3_step(AInstruction) != AAttendu) Echec(std::string("SQLite : ") + sqlite3_errmsg(ABase));
  if (AAttendu == SQLITE_DONE) sqlite3_reset(AInstruction);
}

void Texte(sqlite3_stmt* AInstruction, int AIndice, const String& ATexte) {
  sqlite3_bind_text16(AInstruction, AIndice, ATexte.data(), static_cast<int>(ATexte.size() * 2), SQLITE_STATIC);
}

TResultat MesurerSqlite(const TEcole& AEcole) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  Executer(Base, "PRAGMA encoding = 'UTF-16le'");
  ActiverClesEtrangeres(Base);
  if (sqlite3_create_collation(Base, "FR", SQLITE_UTF16_ALIGNED, nullptr, &CollationFr) != SQLITE_OK)
    Echec("SQLite : collation");
  for (const char* S : KSchema) Executer(Base, S);
  // The empty subject, as on the engine's side.
  Executer(Base, "INSERT INTO matiere(Numero, Libelle, Code) VALUES (1, '', '')");
  sqlite3_stmt* Matiere = Preparer(Base, "INSERT INTO matiere(Libelle, Code) VALUES (?, '')");
  sqlite3_stmt* Auth = Preparer(Base, "INSERT INTO authentifiant(Login, GenreAuthentifiant, GenreConnexion) VALUES (?, ?, ?)");
  sqlite3_stmt* Prof = Preparer(Base,
      "INSERT INTO professeur(Nom, Prenom, NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantDastrel, "
      "NumeroMatierePref) VALUES (?, ?, ?, ?, ?, 1)");
  sqlite3_stmt* ClasseI = Preparer(Base, "INSERT INTO classe(Nom, OrigineCreation) VALUES (?, 1)");
  sqlite3_stmt* Eleve = Preparer(Base,
      "INSERT INTO eleve(Nom, Prenom, InfoNaissance_Date, NumeroAuthentifiant, NumeroAuthentifiantENT) "
      "VALUES (?, ?, ?, ?, ?)");
  sqlite3_stmt* Relation = Preparer(Base,
      "INSERT INTO relation(GenreRessource, NumeroRessource, NumeroEleve, DateDebut, DateFin) VALUES (?, ?, ?, ?, ?)");
  sqlite3_stmt* CoursI = Preparer(Base,
      "INSERT INTO cours(NumeroMatiere, NumeroCoursPere, Place, Duree, Parente, Etat) VALUES (?, ?, ?, ?, ?, ?)");

  TResultat R;
  double Debut = TempsProcesseur();
  Executer(Base, "BEGIN");
  for (const String& M : AEcole.Matieres) {
    Texte(Matiere, 1, M);
    Etape(Base, Matiere, SQLITE_DONE);
  }
  Integer Logins = 0;
  auto Authentifiant = [&](TypeGenreConnexion AConnexion) {
    const String L = u"L" + IntToStr(++Logins);
    sqlite3_bind_blob(Auth, 1, L.data(), static_cast<int>(L.size() * 2), SQLITE_TRANSIENT);
    sqlite3_bind_int(Auth, 2, GAut_Dorvan);
    sqlite3_bind_int(Auth, 3, AConnexion);
    Etape(Base, Auth, SQLITE_DONE);
    return sqlite3_last_insert_rowid(Base);
  };
  for (const auto& P : AEcole.Professeurs) {
    Texte(Prof, 1, P.Nom);
    Texte(Prof, 2, P.Prenom);
    const auto A = Authentifiant(GConnex_PersonnelProfs);
    for (int I = 3; I <= 5; ++I) sqlite3_bind_int64(Prof, I, A);
    Etape(Base, Prof, SQLITE_DONE);
  }
  for (const String& C : AEcole.Classes) {
    Texte(ClasseI, 1, C);
    Etape(Base, ClasseI, SQLITE_DONE);
  }
  for (const auto& E : AEcole.Eleves) {
    Texte(Eleve, 1, E.Nom);
    Texte(Eleve, 2, E.Prenom);
    sqlite3_bind_double(Eleve, 3, E.Naissance);
    sqlite3_bind_int64(Eleve, 4, Authentifiant(GConnex_Eleves));
    sqlite3_bind_int64(Eleve, 5, Authentifiant(GConnex_Eleves));
    Etape(Base, Eleve, SQLITE_DONE);
  }
  for (const auto& Rel : AEcole.Relations) {
    sqlite3_bind_int(Relation, 1, Classe);
    sqlite3_bind_int64(Relation, 2, Rel.Classe);
    sqlite3_bind_int64(Relation, 3, Rel.Eleve);
    sqlite3_bind_double(Relation, 4, Rel.Debut);
    sqlite3_bind_double(Relation, 5, Rel.Fin);
    Etape(Base, Relation, SQLITE_DONE);
  }
  for (const auto& C : AEcole.Cours) {
    sqlite3_bind_int64(CoursI, 1, C.Matiere + 1);
    if (C.Pere == 0)
      sqlite3_bind_null(CoursI, 2);
    else
      sqlite3_bind_int64(CoursI, 2, C.Pere);
    sqlite3_bind_int64(CoursI, 3, C.Place);
    sqlite3_bind_int64(CoursI, 4, C.Duree);
    sqlite3_bind_int(CoursI, 5, C.Parente);
    sqlite3_bind_int(CoursI, 6, C.Etat);
    Etape(Base, CoursI, SQLITE_DONE);
  }
  Executer(Base, "COMMIT");
  R.Remplissage = TempsProcesseur() - Debut;
  for (sqlite3_stmt* S : {Matiere, Auth, Prof, ClasseI, Eleve, Relation, CoursI}) sqlite3_finalize(S);

  sqlite3_stmt* ElevesClasse = Preparer(Base,
      "SELECT DISTINCT NumeroEleve FROM relation WHERE GenreRessource = ? AND NumeroRessource = ? AND DateFin >= ? "
      "AND DateDebut <= ?");
  sqlite3_stmt* CoursMatiere = Preparer(Base, "SELECT Numero FROM cours WHERE NumeroMatiere = ? ORDER BY Place DESC");
  sqlite3_stmt* Place = Preparer(Base,
      "SELECT CASE WHEN c.Parente <> ? THEN c.Place WHEN p.Etat IN (?, ?) THEN p.Place + c.Place ELSE p.Place END "
      "FROM cours c LEFT JOIN cours p ON p.Numero = c.NumeroCoursPere WHERE c.Numero = ?");
  Debut = TempsProcesseur();
  for (Cardinal C = 1; C <= KClasses; ++C) {
    sqlite3_bind_int(ElevesClasse, 1, Classe);
    sqlite3_bind_int64(ElevesClasse, 2, C);
    sqlite3_bind_double(ElevesClasse, 3, AEcole.DateRequete);
    sqlite3_bind_double(ElevesClasse, 4, AEcole.DateRequete);
    while (sqlite3_step(ElevesClasse) == SQLITE_ROW) R.ElevesDeClasses += sqlite3_column_int64(ElevesClasse, 0);
    sqlite3_reset(ElevesClasse);
  }
  for (Cardinal M = 2; M <= KMatieres + 1; ++M) {
    sqlite3_bind_int64(CoursMatiere, 1, M);
    while (sqlite3_step(CoursMatiere) == SQLITE_ROW) R.CoursDeMatieres += sqlite3_column_int64(CoursMatiere, 0);
    sqlite3_reset(CoursMatiere);
  }
  sqlite3_bind_int(Place, 1, CoursFils);
  sqlite3_bind_int(Place, 2, Impose);
  sqlite3_bind_int(Place, 3, Pose);
  for (Cardinal N = 1; N <= AEcole.Cours.size(); ++N) {
    sqlite3_bind_int64(Place, 4, N);
    if (sqlite3_step(Place) != SQLITE_ROW) Echec("SQLite : cours absent");
    R.SommePlaces += sqlite3_column_int64(Place, 0);
    sqlite3_reset(Place);
  }
  R.Requetes = TempsProcesseur() - Debut;
  for (sqlite3_stmt* S : {ElevesClasse, CoursMatiere, Place}) sqlite3_finalize(S);
  sqlite3_close(Base);
  return R;
}

// ---- (c) Teaching teams and (d) the timetable with its cancellations.

struct TLienEquipe {
  Cardinal Cours;
  TypeGenreRessource Genre;
  Cardinal Ressource;
  TypeDomaine Domaine;
};

constexpr int KSalles = 80, KAnnulations = 5000;
// The students whose team and courses (c) and (d) ask for: every one, or one in ten in the small
// mode (set by main).
Cardinal KPasEleves = 1;

// The course-resource links, in course order: a class and a teacher over the course's weeks (one
// course in five with a second teacher over the first half-year's weeks), and a room.
std::vector<TLienEquipe> LiensEquipes(const TEcole& AEcole) {
  std::mt19937 Alea(13), AleaSalles(17);
  const auto Tirage = [](std::mt19937& AAlea, Cardinal AMax) { return 1 + static_cast<Cardinal>(AAlea() % AMax); };
  TypeDomaine LPremierSemestre;
  LPremierSemestre.InclureIntervalle(1, 26);
  std::vector<TLienEquipe> R;
  for (Cardinal N = 1; N <= AEcole.Cours.size(); ++N) {
    const TypeDomaine D = AEcole.Cours[N - 1].Domaine;
    R.push_back({N, Classe, Tirage(Alea, KClasses), D});
    const Cardinal P = Tirage(Alea, KProfesseurs);
    R.push_back({N, Professeur, P, D});
    if (N % 5 == 0) R.push_back({N, Professeur, 1 + P % KProfesseurs, D * LPremierSemestre});
    R.push_back({N, Salle, Tirage(AleaSalles, KSalles), D});
  }
  return R;
}

// The cancellations: 5,000 distinct courses, each cancelled manually, to make room or temporarily
// over one to three weeks.
struct TAnnulation {
  Cardinal Cours;
  TypeCauseAnnulationCours Genre;
  TypeDomaine Domaine;
};
std::vector<TAnnulation> Annulations(const TEcole& AEcole) {
  std::mt19937 Alea(29);
  std::vector<Cardinal> LCours(AEcole.Cours.size());
  for (Cardinal N = 1; N <= LCours.size(); ++N) LCours[N - 1] = N;
  std::shuffle(LCours.begin(), LCours.end(), Alea);
  static constexpr TypeCauseAnnulationCours KGenres[] = {cacManuelle, cacPourFairePlace, cacTemporaire};
  std::vector<TAnnulation> R;
  for (int I = 0; I < KAnnulations; ++I) {
    const Integer Debut = 1 + static_cast<Integer>(Alea() % 50);
    TypeDomaine D;
    D.InclureIntervalle(Debut, Debut + static_cast<Integer>(Alea() % 3));
    R.push_back({LCours[static_cast<size_t>(I)], KGenres[I % 3], D});
  }
  return R;
}

// The school's courses with their week kinds: one in seven in week A only, one in seven in week B.
TEcole EcoleEmploiDuTemps(const TEcole& AEcole) {
  TEcole R = AEcole;
  for (size_t I = 0; I < R.Cours.size(); ++I) R.Cours[I].Periode = I % 7 == 1 ? SemaineA : I % 7 == 2 ? SemaineB : SemaineAB;
  return R;
}

Cardinal ProfPrincipal(Cardinal AClasse) { return 1 + (AClasse * 7) % KProfesseurs; }

// Sets of (key, value) pairs compared across the two engines: their count, sum of values and an
// order-free hash.
struct TEnsembles {
  unsigned long long Nombre = 0, Somme = 0, Empreinte = 0;
  void Compter(unsigned long long ACle, unsigned long long AValeur) {
    ++Nombre;
    Somme += AValeur;
    Empreinte += (ACle * 1000003ull + AValeur) * 0x9E3779B97F4A7C15ull;
  }
  bool MemesEnsembles(const TEnsembles& B) const {
    return Nombre == B.Nombre && Somme == B.Somme && Empreinte == B.Empreinte;
  }
};

void Comparer(const char* AQuoi, const TEnsembles& ATables, const TEnsembles& ASqlite) {
  if (!ATables.MemesEnsembles(ASqlite))
    Echec(std::string("les deux moteurs n'ont pas trouvé les mêmes ") + AQuoi + " : " + std::to_string(ATables.Nombre) +
          "/" + std::to_string(ASqlite.Nombre) + " " + std::to_string(ATables.Somme) + "/" +
          std::to_string(ASqlite.Somme));
}

struct TEquipes : TEnsembles {
  double SansDurees = 0, AvecDurees = 0, Sqlite = 0;
  double Durees = 0;
};

// (d)'s results on one side: the occupied cells of every class's and room's two grids, each
// student's courses, each course's cancelled weeks; and the times.
struct TEmploiDuTemps {
  TEnsembles Cellules, CoursEleves, Indisponibles;
  double Occupations = 0, CoursDEleves = 0, Indisponibilites = 0;
};

// The cell of grid AGrille (0 A, 1 B) at APlace of a resource, as a key.
unsigned long long CleCellule(TypeGenreRessource AGenre, Cardinal ARessource, int AGrille, Integer APlace) {
  return ((static_cast<unsigned long long>(AGenre) * 1000 + ARessource) * 2 + static_cast<unsigned>(AGrille)) * 1000 +
         static_cast<unsigned long long>(APlace);
}

// The weeks of the occupations (a month) and the year's dates.
TypeDomaine SemainesOccupation() {
  TypeDomaine R;
  R.InclureIntervalle(9, 12);
  return R;
}
const TDateTime KPremiereDate = EncodeDate(2026, 9, 1), KDerniereDate = EncodeDate(2027, 6, 30);

void PreparerAnneeEquipes(TBaseXiVlt& ABase) {
  TypeValeursGrille V;
  V.JoursOuvres = {true, true, true, true, true, false, false};
  V.PremierJourSemaine = 2;
  V.PlacesParSequence = 2;
  V.SequencesParJour = 10;
  V.DureeSequence = 1.0 / 24;
  ABase.Parametres<TParametresGrille>()->Initialiser(V);
  ABase.Parametres<TParametresAnnee>()->SetPremiereEtDerniereDate(true, KDerniereDate, KPremiereDate);
}

// The engine's base of (c) and (d), filled outside the timing.
std::unique_ptr<TBaseXiVlt> BaseEmploiDuTemps(const TEcole& AEcole, const std::vector<TLienEquipe>& ALiens,
                                             const std::vector<TAnnulation>& AAnnulations) {
  auto Base = TBaseXi::Creer<TBaseXiVlt>(0);
  CreerArticlesInitiaux(*Base);
  PreparerAnneeEquipes(*Base);
  TypeTransactionBaseXi Transaction;
  TSetupBaseXi::DebuterTransactionTables(Base.get(), Transaction);
  RemplirEcole(*Base, AEcole, true);
  auto& Classes = *Base->Table<TXiClasse>();
  for (Cardinal C = 1; C <= KClasses; ++C) {
    TypeClasse L = Classes.Lire(C);
    L.NumeroProfPrincipal = ProfPrincipal(C);
    if (!Classes.Modifier(C, L)) Echec("tables : classe non modifiée");
  }
  auto& Sites = *Base->Table<TXiSite>();
  Sites.SetNumeroSitePrincipal(Creer(Sites, [](TypeSite& S) { S.Nom = u"Principal"; }));
  for (int I = 1; I <= KSalles; ++I) Creer(*Base->Table<TXiSalle>(), [&](TypeSalle& S) { S.Nom = u"Salle " + IntToStr(I); });
  auto& Liens = *Base->Table<TXiRelationCoursRessource>();
  for (const TLienEquipe& L : ALiens)
    Creer(Liens, [&](TypeRelationCoursRessource& E) {
      E.NumeroCours = L.Cours, E.GenreRessource = L.Genre, E.NumeroRessource = L.Ressource, E.DomaineRelation = L.Domaine;
    });
  for (const TAnnulation& A : AAnnulations)
    Creer(*Base->Table<TXiAnnulationCours>(), [&](TypeAnnulationCours& E) {
      E.NumeroCours = A.Cours, E.GenreCauseAnnulation = A.Genre, E.DomaineAnnulation = A.Domaine;
    });
  TSetupBaseXi::ValiderTransactionTables(Transaction);
  CompleterIndex(*Base);
  return Base;
}

// The engine's side of (c), twice: without and with durations.
TEquipes MesurerEquipesTables(TBaseXiVlt& ABase, const TEcole& AEcole) {
  const auto& Requetes = *ABase.Requetes<TRequetesEquipePedagogique>();
  TEquipes R, LAvec;
  double Debut = TempsProcesseur();
  for (Cardinal E = 1; E <= AEcole.Eleves.size(); E += KPasEleves)
    for (const Cardinal P :
         Requetes.EquipePedagogiqueDEleve(E, DomaineAnneeComplete, nullptr, 0, false, true).GetTableau())
      R.Compter(E, P);
  R.SansDurees = TempsProcesseur() - Debut;
  TListeMatiereDureeParRessource LDurees;
  Debut = TempsProcesseur();
  for (Cardinal E = 1; E <= AEcole.Eleves.size(); E += KPasEleves) {
    LDurees.Vider();
    for (const Cardinal P :
         Requetes.EquipePedagogiqueDEleve(E, DomaineAnneeComplete, &LDurees, 0, true, true).GetTableau()) {
      LAvec.Compter(E, P);
      R.Durees += LDurees.DureePourLaRessource(P).FValeur;
    }
  }
  R.AvecDurees = TempsProcesseur() - Debut;
  if (!R.MemesEnsembles(LAvec)) Echec("tables : les équipes changent avec les durées");
  if (R.Durees <= 0) Echec("tables : aucune durée");
  return R;
}

// The engine's side of (d): the occupation with associated resources of every class and room over
// the month (every status, courses unavailable in it left out), the courses of every student over
// the year (normal ones, fathers excluded), the cancelled weeks of every course.
TEmploiDuTemps MesurerEmploiDuTempsTables(TBaseXiVlt& ABase, const TEcole& AEcole) {
  const auto& Occupation = *ABase.Requetes<TRequetesCalculDisponibilite>();
  const auto& CoursEleve = *ABase.Requetes<TRequetesCoursDEleve>();
  const auto& Substituts = *ABase.Requetes<TRequetesSubstituts>();
  const TypeDomaine W = SemainesOccupation();
  TEmploiDuTemps R;
  TypeGrillesOccupation G;
  const auto CompterGrilles = [&](TypeGenreRessource AGenre, Cardinal ARessource) {
    for (int g = 0; g < 2; ++g)
      for (size_t p = 0; p < G[static_cast<size_t>(g)].size(); ++p)
        if (const Cardinal X = G[static_cast<size_t>(g)][p]; X != 0)
          R.Cellules.Compter(CleCellule(AGenre, ARessource, g, static_cast<Integer>(p)), X);
  };
  double Debut = TempsProcesseur();
  for (Cardinal C = 1; C <= KClasses; ++C) {
    Occupation.OccupationAvecAssociees(Classe, C, G, true, W, false);
    CompterGrilles(Classe, C);
  }
  for (Cardinal S = 1; S <= KSalles; ++S) {
    Occupation.OccupationAvecAssociees(Salle, S, G, true, W, false);
    CompterGrilles(Salle, S);
  }
  R.Occupations = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (Cardinal E = 1; E <= AEcole.Eleves.size(); E += KPasEleves)
    for (const Cardinal N : CoursEleve.CoursDEleve(E, TypeStatutsCours{EnseignementNormal},
                                                   TypeParentesCours{CoursPere}, 0, KPremiereDate, KDerniereDate))
      R.CoursEleves.Compter(E, N);
  R.CoursDEleves = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (Cardinal N = 1; N <= AEcole.Cours.size(); ++N) {
    const TypeDomaine D = Substituts.DomaineIndisponibiliteCours(N, DomaineAnneeComplete, CausesAnnulation);
    if (!D.EstVide()) R.Indisponibles.Compter(N, D.ValeurMasquee());
  }
  R.Indisponibilites = TempsProcesseur() - Debut;
  return R;
}

// semaines(debut, fin): the weeks from that of debut to that of fin as the engine's 64-bit week
// set (bit n for week n, weeks 1 to 52), the week of a date counted in whole days from the first
// day of the year's first week.
void FonctionSemaines(sqlite3_context* AContexte, int, sqlite3_value** AValeurs) {
  const double P = *static_cast<const double*>(sqlite3_user_data(AContexte));
  const auto Semaine = [P](double D) { return static_cast<long long>(std::floor((std::floor(D) - P) / 7)) + 1; };
  const long long A = std::max(Semaine(sqlite3_value_double(AValeurs[0])), 1ll),
                  B = std::min(Semaine(sqlite3_value_double(AValeurs[1])), 52ll);
  unsigned long long M = 0;
  for (long long S = A; S <= B; ++S) M |= 1ull << S;
  sqlite3_result_int64(AContexte, static_cast<sqlite3_int64>(M));
}

// ou(x): the bitwise or of the group's values (NULL for no row), as the engine unites week sets.
void EtapeOu(sqlite3_context* AContexte, int, sqlite3_value** AValeurs) {
  auto* Somme = static_cast<sqlite3_int64*>(sqlite3_aggregate_context(AContexte, sizeof(sqlite3_int64)));
  if (Somme) *Somme |= sqlite3_value_int64(AValeurs[0]);
}
void FinOu(sqlite3_context* AContexte) {
  auto* Somme = static_cast<sqlite3_int64*>(sqlite3_aggregate_context(AContexte, 0));
  if (Somme)
    sqlite3_result_int64(AContexte, *Somme);
  else
    sqlite3_result_null(AContexte);
}

// SQLite's base of (c) and (d), in memory, with the same rows and the engine's indexes on what the
// queries read. APremiereDateSemaine (the first date of the year's first week) goes to the week
// function; APlacesParSemaine fills the table of the grid week's places.
sqlite3* BaseSqliteEmploiDuTemps(const TEcole& AEcole, const std::vector<TLienEquipe>& ALiens,
                                 const std::vector<TAnnulation>& AAnnulations, double& APremiereDateSemaine,
                                 Integer APlacesParSemaine) {
  sqlite3* Base = nullptr;
  if (sqlite3_open(":memory:", &Base) != SQLITE_OK) Echec("SQLite : ouverture");
  if (sqlite3_create_function(Base, "semaines", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, &APremiereDateSemaine,
                              &FonctionSemaines, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_create_function(Base, "ou", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, &EtapeOu,
                              &FinOu) != SQLITE_OK)
    Echec("SQLite : fonction");
  for (const char* S : {
           "CREATE TABLE classe(Numero INTEGER PRIMARY KEY, NumeroProfPrincipal, NumeroProfPrincipal2)",
           "CREATE TABLE relation(Numero INTEGER PRIMARY KEY, GenreRessource, NumeroRessource, NumeroEleve, DateDebut, "
           "DateFin)",
           "CREATE INDEX relation_EleveRessourceFin ON relation(NumeroEleve, GenreRessource, NumeroRessource, DateFin)",
           "CREATE TABLE cours(Numero INTEGER PRIMARY KEY, StatutCours, Parente, NumeroCoursPere, Place, Duree, Etat, "
           "Periode)",
           "CREATE TABLE lien(Numero INTEGER PRIMARY KEY, NumeroCours, GenreRessource, NumeroRessource, DomaineRelation)",
           "CREATE INDEX lien_Ressource ON lien(GenreRessource, NumeroRessource, NumeroCours)",
           "CREATE INDEX lien_Cours ON lien(NumeroCours, GenreRessource, NumeroRessource)",
           // Typed columns: compared with a course's row id, an untyped one could not use its index.
           "CREATE TABLE annulation(Numero INTEGER PRIMARY KEY, NumeroCours INTEGER, GenreCauseAnnulation INTEGER, "
           "NumeroCauseAnnulation INTEGER, DomaineAnnulation INTEGER)",
           "CREATE UNIQUE INDEX annulation_Cours ON annulation(NumeroCours, GenreCauseAnnulation, NumeroCauseAnnulation)",
           "CREATE INDEX annulation_Cause ON annulation(GenreCauseAnnulation, NumeroCauseAnnulation)",
           // The places of the grid week and its two grids (0 the A weeks, 1 the B weeks).
           "CREATE TABLE place(n INTEGER PRIMARY KEY)",
           "CREATE TABLE grille(g INTEGER PRIMARY KEY)",
           "INSERT INTO grille VALUES (0), (1)",
       })
    Executer(Base, S);
  Executer(Base, "BEGIN");
  sqlite3_stmt* ClasseI = Preparer(Base, "INSERT INTO classe(Numero, NumeroProfPrincipal, NumeroProfPrincipal2) VALUES (?, ?, 0)");
  for (Cardinal C = 1; C <= KClasses; ++C) {
    sqlite3_bind_int64(ClasseI, 1, C);
    sqlite3_bind_int64(ClasseI, 2, ProfPrincipal(C));
    Etape(Base, ClasseI, SQLITE_DONE);
  }
  sqlite3_stmt* RelationI = Preparer(Base,
      "INSERT INTO relation(GenreRessource, NumeroRessource, NumeroEleve, DateDebut, DateFin) VALUES (?, ?, ?, ?, ?)");
  for (const auto& Rel : AEcole.Relations) {
    sqlite3_bind_int(RelationI, 1, Classe);
    sqlite3_bind_int64(RelationI, 2, Rel.Classe);
    sqlite3_bind_int64(RelationI, 3, Rel.Eleve);
    sqlite3_bind_double(RelationI, 4, Rel.Debut);
    sqlite3_bind_double(RelationI, 5, Rel.Fin);
    Etape(Base, RelationI, SQLITE_DONE);
  }
  sqlite3_stmt* CoursI = Preparer(Base,
      "INSERT INTO cours(StatutCours, Parente, NumeroCoursPere, Place, Duree, Etat, Periode) VALUES (?, ?, ?, ?, ?, ?, ?)");
  for (const auto& C : AEcole.Cours) {
    sqlite3_bind_int(CoursI, 1, EnseignementNormal);
    sqlite3_bind_int(CoursI, 2, C.Parente);
    sqlite3_bind_int64(CoursI, 3, C.Pere);
    sqlite3_bind_int64(CoursI, 4, C.Place);
    sqlite3_bind_int64(CoursI, 5, C.Duree);
    sqlite3_bind_int(CoursI, 6, C.Etat);
    sqlite3_bind_int(CoursI, 7, C.Periode);
    Etape(Base, CoursI, SQLITE_DONE);
  }
  sqlite3_stmt* LienI = Preparer(Base,
      "INSERT INTO lien(NumeroCours, GenreRessource, NumeroRessource, DomaineRelation) VALUES (?, ?, ?, ?)");
  for (const TLienEquipe& L : ALiens) {
    sqlite3_bind_int64(LienI, 1, L.Cours);
    sqlite3_bind_int(LienI, 2, L.Genre);
    sqlite3_bind_int64(LienI, 3, L.Ressource);
    sqlite3_bind_int64(LienI, 4, static_cast<sqlite3_int64>(L.Domaine.ValeurMasquee()));
    Etape(Base, LienI, SQLITE_DONE);
  }
  sqlite3_stmt* AnnulationI = Preparer(Base,
      "INSERT INTO annulation(NumeroCours, GenreCauseAnnulation, NumeroCauseAnnulation, DomaineAnnulation) "
      "VALUES (?, ?, 0, ?)");
  for (const TAnnulation& A : AAnnulations) {
    sqlite3_bind_int64(AnnulationI, 1, A.Cours);
    sqlite3_bind_int(AnnulationI, 2, A.Genre);
    sqlite3_bind_int64(AnnulationI, 3, static_cast<sqlite3_int64>(A.Domaine.ValeurMasquee()));
    Etape(Base, AnnulationI, SQLITE_DONE);
  }
  sqlite3_stmt* PlaceI = Preparer(Base, "INSERT INTO place(n) VALUES (?)");
  for (Integer P = 0; P < APlacesParSemaine; ++P) {
    sqlite3_bind_int64(PlaceI, 1, P);
    Etape(Base, PlaceI, SQLITE_DONE);
  }
  Executer(Base, "COMMIT");
  for (sqlite3_stmt* S : {ClasseI, RelationI, CoursI, LienI, AnnulationI, PlaceI}) sqlite3_finalize(S);
  Executer(Base, "ANALYZE");
  return Base;
}

// The students' memberships in classes over the year with their weeks: ?1 student, ?2 and ?3 the
// year's first and last dates, ?4 the class genre.
#define QV_SQL_MEMBRES                                                                                   \
  "WITH m(classe, w) AS (SELECT NumeroRessource, semaines(max(DateDebut, ?2), min(DateFin, ?3)) FROM relation " \
  "WHERE NumeroEleve = ?1 AND GenreRessource = ?4 AND DateDebut <= ?3 AND DateFin >= ?2) "

void LierAnnee(sqlite3_stmt* AInstruction) {
  sqlite3_bind_double(AInstruction, 2, KPremiereDate);
  sqlite3_bind_double(AInstruction, 3, KDerniereDate);
  sqlite3_bind_int(AInstruction, 4, Classe);
}

void MesurerEquipesSqlite(sqlite3* ABase, const TEcole& AEcole, TEquipes& AResultat) {
  // ?5 the normal status, ?6 the father kinship, ?7 the teacher genre.
  sqlite3_stmt* Equipe = Preparer(ABase,
      QV_SQL_MEMBRES
      "SELECT t.NumeroRessource FROM m JOIN lien c ON c.GenreRessource = ?4 AND c.NumeroRessource = m.classe "
      "AND (c.DomaineRelation & m.w) <> 0 JOIN cours k ON k.Numero = c.NumeroCours AND k.StatutCours = ?5 "
      "AND k.Parente <> ?6 JOIN lien t ON t.NumeroCours = c.NumeroCours AND t.GenreRessource = ?7 "
      "AND (t.DomaineRelation & c.DomaineRelation & m.w) <> 0 "
      "UNION SELECT l.NumeroProfPrincipal FROM m JOIN classe l ON l.Numero = m.classe WHERE l.NumeroProfPrincipal <> 0 "
      "UNION SELECT l.NumeroProfPrincipal2 FROM m JOIN classe l ON l.Numero = m.classe WHERE l.NumeroProfPrincipal2 <> 0 "
      "ORDER BY 1");
  LierAnnee(Equipe);
  sqlite3_bind_int(Equipe, 5, EnseignementNormal);
  sqlite3_bind_int(Equipe, 6, CoursPere);
  sqlite3_bind_int(Equipe, 7, Professeur);
  TEquipes R;
  const double Debut = TempsProcesseur();
  for (Cardinal E = 1; E <= AEcole.Eleves.size(); E += KPasEleves) {
    sqlite3_bind_int64(Equipe, 1, E);
    while (sqlite3_step(Equipe) == SQLITE_ROW) R.Compter(E, static_cast<Cardinal>(sqlite3_column_int64(Equipe, 0)));
    sqlite3_reset(Equipe);
  }
  AResultat.Sqlite = TempsProcesseur() - Debut;
  sqlite3_finalize(Equipe);
  Comparer("équipes", AResultat, R);
}

// SQLite's side of (d), the same three passes. The occupation: the resource's courses over the
// month with every status, no father, no cancellation meeting the month (the base has no substitute,
// council or holiday, the other causes of unavailability), each placed at its real place (a child's
// is its father's, plus its own offset when the father is placed) on the cells of its duration
// within the grid week, in the A grid unless it is a B week course and in the B grid unless it is
// an A week one; a cell shows the highest course number on it, as the engine's last placed.
TEmploiDuTemps MesurerEmploiDuTempsSqlite(sqlite3* ABase, const TEcole& AEcole, Integer APlacesParSemaine) {
  // ?1 genre, ?2 resource, ?3 the month's weeks, ?4 the father kinship, ?5 the child kinship,
  // ?6 and ?7 the placed states, ?8 and ?9 the A and B week kinds, ?10 the places of the grid
  // week, ?11 to ?14 the statuses, ?15 to ?18 the cancellations' kinds.
  sqlite3_stmt* Occupation = Preparer(ABase,
      "WITH k(n, p, d, per) AS (SELECT c.Numero, CASE WHEN c.Parente <> ?5 THEN c.Place WHEN f.Etat IN (?6, ?7) "
      "THEN f.Place + c.Place ELSE f.Place END, c.Duree, c.Periode FROM lien l JOIN cours c ON c.Numero = l.NumeroCours "
      "LEFT JOIN cours f ON f.Numero = c.NumeroCoursPere WHERE l.GenreRessource = ?1 AND l.NumeroRessource = ?2 "
      "AND (l.DomaineRelation & ?3) <> 0 AND c.StatutCours IN (?11, ?12, ?13, ?14) AND c.Parente <> ?4 "
      "AND NOT EXISTS (SELECT 1 FROM annulation a WHERE a.NumeroCours = c.Numero "
      "AND a.GenreCauseAnnulation IN (?15, ?16, ?17, ?18) AND (a.DomaineAnnulation & ?3) <> 0)) "
      "SELECT g.g, x.n, max(k.n) FROM k JOIN grille g ON k.per <> CASE g.g WHEN 0 THEN ?9 ELSE ?8 END "
      "JOIN place x ON x.n >= k.p AND x.n < k.p + k.d AND x.n < ?10 GROUP BY g.g, x.n");
  sqlite3_bind_int64(Occupation, 3, static_cast<sqlite3_int64>(SemainesOccupation().ValeurMasquee()));
  sqlite3_bind_int(Occupation, 4, CoursPere);
  sqlite3_bind_int(Occupation, 5, CoursFils);
  sqlite3_bind_int(Occupation, 6, Impose);
  sqlite3_bind_int(Occupation, 7, Pose);
  sqlite3_bind_int(Occupation, 8, SemaineA);
  sqlite3_bind_int(Occupation, 9, SemaineB);
  sqlite3_bind_int64(Occupation, 10, APlacesParSemaine);
  int I = 11;
  for (const TypeStatutCours S : {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule, EnseignementPermanence})
    sqlite3_bind_int(Occupation, I++, S);
  for (const TypeCauseAnnulationCours G : {cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire})
    sqlite3_bind_int(Occupation, I++, G);
  // ?5 the normal status, ?6 the father kinship.
  sqlite3_stmt* CoursEleve = Preparer(ABase,
      QV_SQL_MEMBRES
      "SELECT DISTINCT c.NumeroCours FROM m JOIN lien c ON c.GenreRessource = ?4 AND c.NumeroRessource = m.classe "
      "AND (c.DomaineRelation & m.w) <> 0 JOIN cours k ON k.Numero = c.NumeroCours AND k.StatutCours = ?5 "
      "AND k.Parente <> ?6 ORDER BY 1");
  LierAnnee(CoursEleve);
  sqlite3_bind_int(CoursEleve, 5, EnseignementNormal);
  sqlite3_bind_int(CoursEleve, 6, CoursPere);
  // ?1 course, ?2 to ?5 the cancellations' kinds.
  sqlite3_stmt* Annulees = Preparer(ABase,
      "SELECT ou(DomaineAnnulation) FROM annulation WHERE NumeroCours = ?1 AND GenreCauseAnnulation IN (?2, ?3, ?4, ?5)");
  I = 2;
  for (const TypeCauseAnnulationCours G : {cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire})
    sqlite3_bind_int(Annulees, I++, G);
  const auto Annee = static_cast<sqlite3_int64>(DomaineAnneeComplete.ValeurMasquee());

  TEmploiDuTemps R;
  const auto Occuper = [&](TypeGenreRessource AGenre, Cardinal ARessource) {
    sqlite3_bind_int(Occupation, 1, AGenre);
    sqlite3_bind_int64(Occupation, 2, ARessource);
    while (sqlite3_step(Occupation) == SQLITE_ROW)
      R.Cellules.Compter(CleCellule(AGenre, ARessource, sqlite3_column_int(Occupation, 0),
                                    static_cast<Integer>(sqlite3_column_int64(Occupation, 1))),
                         static_cast<unsigned long long>(sqlite3_column_int64(Occupation, 2)));
    sqlite3_reset(Occupation);
  };
  double Debut = TempsProcesseur();
  for (Cardinal C = 1; C <= KClasses; ++C) Occuper(Classe, C);
  for (Cardinal S = 1; S <= KSalles; ++S) Occuper(Salle, S);
  R.Occupations = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (Cardinal E = 1; E <= AEcole.Eleves.size(); E += KPasEleves) {
    sqlite3_bind_int64(CoursEleve, 1, E);
    while (sqlite3_step(CoursEleve) == SQLITE_ROW)
      R.CoursEleves.Compter(E, static_cast<unsigned long long>(sqlite3_column_int64(CoursEleve, 0)));
    sqlite3_reset(CoursEleve);
  }
  R.CoursDEleves = TempsProcesseur() - Debut;
  Debut = TempsProcesseur();
  for (Cardinal N = 1; N <= AEcole.Cours.size(); ++N) {
    sqlite3_bind_int64(Annulees, 1, N);
    if (sqlite3_step(Annulees) != SQLITE_ROW) Echec("SQLite : annulations");
    const sqlite3_int64 D = sqlite3_column_int64(Annulees, 0) & Annee;
    if (D != 0) R.Indisponibles.Compter(N, static_cast<unsigned long long>(D));
    sqlite3_reset(Annulees);
  }
  R.Indisponibilites = TempsProcesseur() - Debut;
  for (sqlite3_stmt* S : {Occupation, CoursEleve, Annulees}) sqlite3_finalize(S);
  return R;
}

}  // namespace

int main(int argc, char** argv) {
  if (LireModePetit(argc, argv)) KPasEleves = 10;
  InitialiserCore();
  const TEcole E = Ecole();
  const TResultat Xi = MesurerTables(E);
  const TResultat Sql = MesurerSqlite(E);
  if (!(Xi == Sql))
    Echec("les deux moteurs n'ont pas trouvé les mêmes résultats : " + std::to_string(Xi.ElevesDeClasses) + "/" +
          std::to_string(Sql.ElevesDeClasses) + " " + std::to_string(Xi.CoursDeMatieres) + "/" +
          std::to_string(Sql.CoursDeMatieres) + " " + std::to_string(Xi.SommePlaces) + "/" +
          std::to_string(Sql.SommePlaces));
  std::printf("%-62s %10s %10s %8s\n", "", "tables (s)", "SQLite (s)", "ratio");
  const auto Ligne = [](const char* ANom, double A, double B) {
    std::printf("%-62s %10.4f %10.4f %8.3f\n", ANom, A, B, A / B);
  };
  Ligne("(a) school filled, references checked, 1 transaction, commit", Xi.Remplissage, Sql.Remplissage);
  Ligne("(b) students of each class on a date, courses of each subject,", Xi.Requetes, Sql.Requetes);
  std::printf("    real place of every course\n");

  const TEcole LEcole = EcoleEmploiDuTemps(E);
  const std::vector<TLienEquipe> LLiens = LiensEquipes(LEcole);
  const std::vector<TAnnulation> LAnnulations = Annulations(LEcole);
  const auto LBase = BaseEmploiDuTemps(LEcole, LLiens, LAnnulations);
  double LPremiereDateSemaine = LBase->Parametres<TParametresAnnee>()->GetPremiereDateSemaine();
  const Integer LPlaces = LBase->Parametres<TParametresGrille>()->PlacesParSemaine();
  sqlite3* LSqlite = BaseSqliteEmploiDuTemps(LEcole, LLiens, LAnnulations, LPremiereDateSemaine, LPlaces);

  TEquipes LEquipes = MesurerEquipesTables(*LBase, LEcole);
  MesurerEquipesSqlite(LSqlite, LEcole, LEquipes);
  Ligne("(c) teaching team of each student over the year", LEquipes.SansDurees, LEquipes.Sqlite);
  Ligne("    the same with each teacher's time per subject", LEquipes.AvecDurees, LEquipes.Sqlite);
  const size_t Equipes = (E.Eleves.size() + KPasEleves - 1) / KPasEleves;
  std::printf("    %llu teachers in %zu teams (%.1f a student)\n", LEquipes.Nombre, Equipes,
              double(LEquipes.Nombre) / double(Equipes));

  const TEmploiDuTemps T = MesurerEmploiDuTempsTables(*LBase, LEcole);
  const TEmploiDuTemps S = MesurerEmploiDuTempsSqlite(LSqlite, LEcole, LPlaces);
  sqlite3_close(LSqlite);
  Comparer("grilles", T.Cellules, S.Cellules);
  Comparer("cours d'élèves", T.CoursEleves, S.CoursEleves);
  Comparer("semaines annulées", T.Indisponibles, S.Indisponibles);
  Ligne("(d) occupation grids of every class and room over a month", T.Occupations, S.Occupations);
  Ligne("    courses of each student over the year", T.CoursDEleves, S.CoursDEleves);
  Ligne("    cancelled weeks of every course", T.Indisponibilites, S.Indisponibilites);
  std::printf("    %llu occupied cells, %llu student courses, %llu cancelled courses (%d cancellations)\n",
              T.Cellules.Nombre, T.CoursEleves.Nombre, T.Indisponibles.Nombre, KAnnulations);
  return 0;
}
