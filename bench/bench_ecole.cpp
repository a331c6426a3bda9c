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
#include <string_view>

#include "bench/AideBancEcole.h"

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
  Executer(Base, "PRAGMA foreign_keys = ON");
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

}  // namespace

int main() {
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
  return 0;
}
