// The timetable product's runs and resource importers over a small base: the predicates of the
// records a run needs, subjects, main teachers, GAEV memberships around the start date, the
// building run over a small export (and its failure rolled back by the caller), the recordings
// of a recovery run and the failed run's journal text.
#include "imports/timetable/VltImportKrT.h"

#include <cmath>
#include <set>

#include "imports/timetable/VltCorrespondanceKrT.h"
#include "imports/timetable/VltImportProfesseursKrT.h"
#include "school/services/teaching/VltRelationMatiereEleve.h"
#include "school/services/teaching/VltRelationRessourceEleve.h"
#include "school/services/teaching/JournalBase.h"
#include "school/tables/timetable/TableDor_JourFerie.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveElementPilier.h"
#include "school/tables/assessment/TableDor_RelationElevePilierDeCompetence.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/teaching/TableDor_SequenceGrille.h"
#include "tables/I_TransactionBase.h"
#include "tests/imports/timetable/AideImportKrT.h"
#include "tests/school/tables/timetable/AideCalendrier.h"

namespace qv {
namespace test {
namespace {

// Runs the import functions on a small base and a set of product tables, then reads both sides
// back to see what was created, linked or left alone. A test sets the run's kind and its chosen
// data in the shared FContexte, fills the product tables through the small makers and calls one
// importer. Set-up leaves a construction run with everything chosen, so a test about another run
// has to replace those two fields before its call. Product records point to the base by
// identifier, whereas tables are read by record number, hence the many conversions through
// IdentDeNumero and NumeroDeIdent.
class ImportKrT : public ImportKrTEssai {
 protected:
  void SetUp() override {
    // The parent's set-up has to come first, since the lines below already use FBase and
    // FContexte.
    ImportKrTEssai::SetUp();
    PreparerAnnee(*FBase);  // 1 September 2026 to 30 June 2027
    // The standard report template and report card a new class takes.
    TypeMaquetteReleve M{};
    M.Ident = 1;
    // The setter takes the record number that the creation returns, so the template has to exist
    // before it can be named as the standard one.
    FBase->Table<TXiMaquetteReleve>()->SetNumeroMaquetteStandard(
        FBase->Table<TXiMaquetteReleve>()->CreerArticleSansControle(M));
    TypeBulletin B{};
    B.Ident = 1;
    FBase->Table<TXiBulletin>()->SetNumeroBulletinStandard(FBase->Table<TXiBulletin>()->CreerArticleSansControle(B));
    // Fills the context's hooks with the importers' own functions; PredicatsSelonLesDonnees calls
    // ClasseAImporter through the context and relies on this.
    InstallerImporteursKrT(*FContexte);
    FContexte->Genre = cGenreImportConstructionKRT;
    FContexte->Donnees = {I_KRT_Tout};
  }

  // Small makers of product records (the product's tables keep the identifiers given).
  Cardinal MatiereKrT(Cardinal AIdent, const String& ACode, const String& ALibelle) {
    // Returns the record number, not AIdent. Product records name each other by ident, while Lire
    // takes the number: the class made with ident 10 in ConstruitLesRessources is read back with
    // Lire(1).
    TypeMatiereKrT M{};
    M.Ident = AIdent;
    M.CodeKrT = ACode;
    M.LibelleKrT = ALibelle;
    return FTables.XiMatiereKrT->Creer(M);
  }
  // The main teachers and the level are given by their product idents, with 0 for none.
  // ClasseKrT(10, "6A", 3, 0, 7) has teacher 3 first, no second teacher and level 7.
  Cardinal ClasseKrT(Cardinal AIdent, const String& ACode, Cardinal APP1 = 0, Cardinal APP2 = 0, Cardinal ANiveau = 0) {
    TypeClasseKrT C{};
    C.Ident = AIdent;
    C.CodeKrT = ACode;
    C.IdentPPrincipalKrT = APP1;
    C.IdentPPrincipal2KrT = APP2;
    C.IdentNiveauKrT = ANiveau;
    return FTables.XiClasseKrT->Creer(C);
  }
  // AIdentVLT is the identifier of a base group, not its record number; left at 0, the product
  // group starts unlinked.
  Cardinal GroupeKrT(Cardinal AIdent, const String& ANom, bool AGAEV, Cardinal AIdentVLT = 0) {
    TypeGroupeKrT G{};
    G.Ident = AIdent;
    G.NOM = ANom;
    G.GAEV = AGAEV;
    G.IdentGroupeVLT = AIdentVLT;
    return FTables.XiGroupeKrT->Creer(G);
  }
  // Unlike the other links to the base, the student is held by record number, so the result of
  // Eleve() goes in without conversion. Zero stands for a product student with no base student.
  void EleveKrT(Cardinal AIdent, Cardinal AClasseKrT, Cardinal AEleve) {
    TypeEleveKrT E{};
    E.IdentKrT = AIdent;
    E.IdClasseKrT = AClasseKrT;
    E.NumEleveVLT = AEleve;
    FTables.XiEleveKrT->Creer(E);
  }
  // The group is given by its product ident and the student by base record number.
  void MembreKrT(Cardinal AGroupeKrT, Cardinal AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeRelationGroupeEleveKrT R{};
    R.IdGroupeKrT = AGroupeKrT;
    R.NumEleveVLT = AEleve;
    R.Debut = ADebut;
    R.Fin = AFin;
    R.ATraiter = true;
    FTables.XiRelationGroupeEleveKrT->Creer(R);
  }
  // Makes a course with exactly one resource, which AGenre says to look for among the classes or
  // the groups. The link's ident is ten times the course's, 1000 for course 100 and 1010 for
  // course 101, so distinct courses give distinct links.
  void CoursKrT(Cardinal AIdent, Cardinal AMatiereKrT, TypeGenreRessource AGenre, Cardinal ARessourceKrT) {
    TypeCoursKrT C{};
    C.Ident = AIdent;
    C.IdentMatiereKrT = AMatiereKrT;
    FTables.XiCoursKrT->Creer(C);
    TypeRelationCoursKrT L{};
    L.Ident = AIdent * 10;
    L.IdentCoursKrT = AIdent;
    L.GenreRessource = AGenre;
    L.IdentRessourceKrT = ARessourceKrT;
    FTables.XiRelationCoursKrT->Creer(L);
  }

  TXiMatiere& Matieres() { return *FBase->Table<TXiMatiere>(); }
  TXiGroupe& Groupes() { return *FBase->Table<TXiGroupe>(); }
  TXiRelationRessourceEleve& Relations() { return *FBase->Table<TXiRelationRessourceEleve>(); }
  // Returns the record number; a comparison with a product record's IdentMatiereVLT has to go
  // through IdentDeNumero first.
  Cardinal MatiereBase(const String& ACode, const String& ALibelle) {
    return ArticleEssai<TXiMatiere>(*FBase, FIdent, [&](TypeMatiere& M) {
      M.Code = ACode;
      M.Libelle = ALibelle;
    });
  }
  // Both names get the same text, and AMAJAuto sets the mark that
  // ImportAutomatiqueNeCreeNiNeMarque expects an automatic run to leave alone.
  Cardinal GroupeBase(const String& ANom, bool AMAJAuto) {
    return ArticleEssai<TXiGroupe>(*FBase, FIdent, [&](TypeGroupe& G) {
      G.NomKRT = G.NomVELTRAC = ANom;
      G.MAJAutoDepuisKRT = AMAJAuto;
    });
  }
  // The group relations of a student, as (start, end) pairs in the table's order.
  std::vector<std::pair<TDateTime, TDateTime>> Appartenances(Cardinal AEleve, Cardinal AGroupe) {
    std::vector<std::pair<TDateTime, TDateTime>> R;
    TypeParcoursXi Parcours;
    Relations().InitialiserParcours(Parcours);
    TypeRelationRessourceEleve L;
    while (Relations().SuivantEtLire(Parcours, L))
      if (L.GenreRessource == Groupe && L.NumeroRessource == AGroupe &&
          L.NumeroEleve == AEleve)
        R.emplace_back(L.DateDebut, L.DateFin);
    // Sorted by start, then end, so the expected lists can be written in date order whatever order
    // the importer wrote the relations in.
    std::sort(R.begin(), R.end());
    return R;
  }
  String CodeMatiereBase(Cardinal AIdentVLT) {
    // An identifier that is not in the base gives number 0. Returning a text that is no subject's
    // code makes a missing link show up as a plain mismatch, without reading record 0.
    const Cardinal N = Matieres().NumeroDeIdent(AIdentVLT);
    return N ? Matieres().Lire(N).Code : u"<none>";
  }
};

// Course 100 names subject 1 and class 10, course 101 names subject 1 and group 20. Subject 2,
// class 11 and group 21 are named by no course, but class 11 has a student and group 21 a member,
// so each predicate has one record wanted for its courses and one for its students.
TEST_F(ImportKrT, PredicatsSelonLesDonnees) {
  const Cardinal Maths = MatiereKrT(1, u"MA", u"Maths");
  const Cardinal Dessin = MatiereKrT(2, u"DE", u"Dessin");
  const Cardinal ClasseCours = ClasseKrT(10, u"6A");
  const Cardinal ClasseEleves = ClasseKrT(11, u"6B");
  const Cardinal GroupeCours = GroupeKrT(20, u"G1", false);
  const Cardinal GroupeMembres = GroupeKrT(21, u"G2", true);
  CoursKrT(100, 1, TypeGenreRessource::Classe, 10);
  CoursKrT(101, 1, Groupe, 20);
  // Neither this student nor the member below has a base student, yet class 11 and group 21 are
  // expected in a run of new students: the predicates do not wait for that link.
  EleveKrT(500, 11, 0);
  MembreKrT(21, 0, Date(2026, 9, 1), Date(2027, 6, 30));

  struct Cas {
    const char* Nom;
    TypeSetDonneeImportKRT Donnees;
    bool Maths, Dessin, ClasseCours, ClasseEleves, GroupeCours, GroupeMembres, GAEVMembres;
  };
  // A courses run narrows the subjects to those of the courses, so Dessin drops out; the other
  // rows let both subjects through. Classes and groups follow the courses or the students chosen,
  // and with teachers alone none passes.
  const Cas LCas[] = {
      {"courses: what a course names", {I_KRT_Cours}, true, false, true, false, true, false, false},
      {"new students: classes and groups of students", {I_KRT_Eleve}, true, true, false, true, false, true, true},
      {"teachers alone: no class or group", {I_KRT_Professeur}, true, true, false, false, false, false, false},
      {"everything", {I_KRT_Tout}, true, true, true, true, true, true, true},
  };
  for (const Cas& X : LCas) {
    FContexte->Donnees = X.Donnees;
    EXPECT_EQ(MatiereKrTAImporter(*FContexte, Maths), X.Maths) << X.Nom;
    EXPECT_EQ(MatiereKrTAImporter(*FContexte, Dessin), X.Dessin) << X.Nom;
    EXPECT_EQ(ClasseKrTAImporter(*FContexte, ClasseCours), X.ClasseCours) << X.Nom;
    EXPECT_EQ(ClasseKrTAImporter(*FContexte, ClasseEleves), X.ClasseEleves) << X.Nom;
    EXPECT_EQ(GroupeKrTAImporter(*FContexte, GroupeCours), X.GroupeCours) << X.Nom;
    EXPECT_EQ(GroupeKrTAImporter(*FContexte, GroupeMembres), X.GroupeMembres) << X.Nom;
    // This predicate takes the group's product ident, 21, where the others take a record number.
    EXPECT_EQ(GroupeGAEVKrTAImporter(*FContexte, 21), X.GAEVMembres) << X.Nom;
    // The context's hooks are this unit's predicates.
    EXPECT_EQ(FContexte->ClasseAImporter(ClasseCours), X.ClasseCours) << X.Nom;
  }
}

TEST_F(ImportKrT, CorrespondancesSurLesPredicats) {
  // The correspondence asks only for what the run needs: a class a course names, not another.
  ClasseKrT(10, u"6A");
  ClasseKrT(11, u"6B");
  MatiereKrT(1, u"MA", u"Maths");
  struct Cas {
    const char* Nom;
    TypeSetDonneeImportKRT Donnees;
    bool AvecCours, Classes, Matieres;
  };
  // With teachers alone no subject is asked for, although MatiereKrTAImporter accepts subjects in
  // such a run, as the test above shows: the correspondence has a condition of its own on top of
  // the predicate.
  const Cas LCas[] = {
      {"courses, a course names 6A", {I_KRT_Cours}, true, true, true},
      {"courses, none names a class", {I_KRT_Cours}, false, false, false},
      {"teachers alone: neither subjects nor classes", {I_KRT_Professeur}, true, false, false},
  };
  for (const Cas& X : LCas) {
    // Both tables are emptied for each row. The course left by the first row would otherwise still
    // name 6A in the second, which expects nothing to be asked, and the third would add course 100
    // again.
    FTables.XiCoursKrT->Vider();
    FTables.XiRelationCoursKrT->Vider();
    if (X.AvecCours) CoursKrT(100, 1, TypeGenreRessource::Classe, 10);
    FContexte->Donnees = X.Donnees;
    EXPECT_EQ(ClassesKrTSansCorrespondant(*FContexte, false), X.Classes) << X.Nom;
    EXPECT_EQ(MatieresKrTSansCorrespondant(*FContexte, false), X.Matieres) << X.Nom;
  }
}

TEST_F(ImportKrT, MatieresCreeesOuRetrouvees) {
  const Cardinal Existante = MatiereBase(u"HG", u"Histoire");
  const Cardinal SansCode = MatiereKrT(1, u"", u"Latin");
  const Cardinal Doublon = MatiereKrT(2, u"HG", u"Histoire");
  const Cardinal Neuve = MatiereKrT(3, u"PH", u"Physique");
  // The importer writes its links into the product's records, so they are read again by number
  // after the call.
  ImporterMatieresKrT(*FContexte);

  // An empty code takes the label, in the base and in the product's record.
  const TypeMatiereKrT Latin = FTables.XiMatiereKrT->Lire(SansCode);
  // The label replaces the empty code in the product's record too, so later lookups by code find
  // the same text on both sides.
  EXPECT_EQ(Latin.CodeKrT, u"Latin");
  EXPECT_EQ(CodeMatiereBase(Latin.IdentMatiereVLT), u"Latin");
  // A subject the service refuses as a duplicate is linked to the base's of that code and label.
  EXPECT_EQ(FTables.XiMatiereKrT->Lire(Doublon).IdentMatiereVLT, Matieres().IdentDeNumero(Existante));
  EXPECT_EQ(CodeMatiereBase(FTables.XiMatiereKrT->Lire(Neuve).IdentMatiereVLT), u"PH");
}

// A recovery links its subjects without creating any: the stored correspondence first (when its
// subject is still in the base), then the base subject of that label and code; the base subjects'
// cursor stays where it was.
TEST_F(ImportKrT, MatieresAppariesSansCreation) {
  const Cardinal Histoire = MatiereBase(u"HG", u"Histoire"), Geo = MatiereBase(u"GEO", u"Géographie");
  const Cardinal Latin = MatiereBase(u"Latin", u"Latin");
  // A correspondence is keyed by the product's label first and its code second, the reverse of the
  // order MatiereKrT takes them in.
  const auto Correspondance = [&](const String& ALibelle, const String& ACode, Cardinal AIdentVLT) {
    ArticleEssai<TXiCorrespondance>(*FBase, FIdent, [&](TypeCorrespondance& C) {
      C.Genre = TypeCorrespondanceRessourceKrT::MatiereKrT;
      C.Libelle1KrT = ALibelle;
      C.Libelle2KrT = ACode;
      C.IdentVLT = AIdentVLT;
    });
  };
  // No base subject has this label or code (Geo is "Géographie", "GEO"), so the first case can be
  // linked through the stored correspondence alone.
  Correspondance(u"Hist-Géo", u"HGEO", Matieres().IdentDeNumero(Geo));
  Correspondance(u"Histoire", u"HG", 99999);  // its subject has gone
  struct Cas {
    const char* Nom;
    String Code, Libelle;
    Cardinal Attendu;
    String CodeLu;
  };
  // In the second case the stored identifier 99999 finds no subject, so the search goes on by
  // label and code and reaches Histoire. In the third the empty code first becomes "Latin", which
  // then matches the base subject with that code and label. The last matches nothing and has to
  // stay at 0.
  const Cas LCas[] = {
      {"stored correspondence", u"HGEO", u"Hist-Géo", Geo, u"HGEO"},
      {"stale correspondence: label and code", u"HG", u"Histoire", Histoire, u"HG"},
      {"empty code: the label", u"", u"Latin", Latin, u"Latin"},
      {"nothing alike: unlinked", u"PH", u"Physique", 0, u"PH"},
  };
  std::vector<Cardinal> Numeros;
  Cardinal Ident = 1;
  for (const Cas& X : LCas) Numeros.push_back(MatiereKrT(Ident++, X.Code, X.Libelle));
  TGestionCourant_& Curseur = *TXiCourant::GetGestionCourant(&Matieres());
  // The cursor is put on a known record before the run. Should this fail, the check of its
  // position afterwards would prove nothing, hence the assertion.
  ASSERT_TRUE(Curseur.Acceder(Latin));
  const Integer Avant = Matieres().NombreArticles();
  ApparierMatieresKrT(*FContexte);
  // An unchanged count shows that "Physique", which has no match, was not created, as
  // ImporterMatieresKrT would have done.
  EXPECT_EQ(Matieres().NombreArticles(), Avant);
  EXPECT_EQ(Curseur.NumeroArticleCourant(), Latin);
  for (std::size_t I = 0; I < std::size(LCas); ++I) {
    const TypeMatiereKrT M = FTables.XiMatiereKrT->Lire(Numeros[I]);
    // Attendu is a record number and the link an identifier; 0 is kept apart because it means
    // unlinked and has no record to convert.
    EXPECT_EQ(M.IdentMatiereVLT, LCas[I].Attendu ? Matieres().IdentDeNumero(LCas[I].Attendu) : 0u) << LCas[I].Nom;
    EXPECT_EQ(M.CodeKrT, LCas[I].CodeLu) << LCas[I].Nom;
  }
}

TEST_F(ImportKrT, ChoixDeMatieresDesEleves) {
  // The student's choices of the year are those of the product: a former one goes, the product's
  // come in; an unlinked student is left alone.
  const Cardinal Ancienne = MatiereBase(u"GR", u"Grec");
  const Cardinal E = Eleve(u"OPTION"), Autre = Eleve(u"AUTRE");
  // Both students must really hold Grec before the run, or its removal from one and its survival
  // for the other would show nothing.
  ASSERT_TRUE(AjouterMatiereALEleve(Ancienne, E, 1, false, IA_EnCours));
  ASSERT_TRUE(AjouterMatiereALEleve(Ancienne, Autre, 1, false, IA_EnCours));
  MatiereKrT(1, u"LA", u"Latin");
  // Product student 500 is tied to OPTION and 501 to nobody; class 0 is enough, as the choices do
  // not depend on a class.
  EleveKrT(500, 0, E);
  EleveKrT(501, 0, 0);
  // Both product students choose Latin, so the link to a base student is what sets their results
  // apart.
  for (const Cardinal Eleve_ : {500u, 501u}) {
    TypeRelationMatiereEleveKrT L{};
    L.Annee = IA_EnCours;
    L.IdentMatiereKrT = 1;
    L.IdentEleveKrT = Eleve_;
    L.Ordre = 1;
    FTables.XiRelationMatiereEleveKrT->Creer(L);
  }
  // The base has no Latin subject before this call: the same run has to create it and then hang
  // the student's choice on it.
  ImporterMatieresKrT(*FContexte);
  const auto Choix = [&](Cardinal AEleve) {
    std::set<String> R;
    const TXiRelationMatiereEleve& T = *FBase->Table<TXiRelationMatiereEleve>();
    TypeParcoursXi Parcours;
    T.InitialiserParcours(Parcours);
    TypeRelationMatiereEleve L;
    while (T.SuivantEtLire(Parcours, L))
      if (L.NumeroEleve == AEleve) R.insert(Matieres().Lire(L.NumeroMatiere).Code);
    return R;
  };
  EXPECT_EQ(Choix(E), (std::set<String>{u"LA"}));
  // No product student is linked to AUTRE, and the choice of 501 has no base student to go to, so
  // Grec stays.
  EXPECT_EQ(Choix(Autre), (std::set<String>{u"GR"}));
}

TEST_F(ImportKrT, ProfesseursPrincipaux) {
  const Cardinal Vide = ProfesseurBase(u"", u"");
  // The built-in teacher is known by the number recorded here, not by its empty name. Product
  // teachers 1 and 2, under names of their own, are both linked to it.
  Professeurs().SetNumeroProfesseurVide(Vide);
  const Cardinal Durand = ProfesseurBase(u"DURAND", u"Léa");
  const Cardinal IdVide = Professeurs().IdentDeNumero(Vide), IdDurand = Professeurs().IdentDeNumero(Durand);
  ProfesseurKrT(1, u"VIDE", u"A", IdVide);
  ProfesseurKrT(2, u"VIDE", u"B", IdVide);
  ProfesseurKrT(3, u"DURAND", u"Léa", IdDurand);
  ProfesseurKrT(4, u"PETIT", u"Jean");  // not linked

  struct Cas {
    const char* Nom;
    Cardinal PP1, PP2, Prof1, Prof2;
    bool Manquant;
  };
  // Teachers 1 and 2 lead to the built-in teacher and count as none, which is not a lack. Teacher
  // 3 in second place stays second and does not move up to first. Teacher 4 has no link, so its
  // place gives 0 and Manquant becomes true.
  const Cas LCas[] = {
      {"both the built-in teacher: none", 1, 2, 0, 0, false},
      {"the second alone", 0, 3, 0, Durand, false},
      {"an unlinked one is missing", 3, 4, Durand, 0, true},
  };
  for (const Cas& X : LCas) {
    // Starting from 99 shows that the function itself writes the 0 of an absent teacher.
    Cardinal P1 = 99, P2 = 99;
    bool Manquant = false;
    ProfesseursPrincipauxKrT(*FContexte, X.PP1, X.PP2, P1, P2, Manquant);
    EXPECT_EQ(P1, X.Prof1) << X.Nom;
    EXPECT_EQ(P2, X.Prof2) << X.Nom;
    EXPECT_EQ(Manquant, X.Manquant) << X.Nom;
  }

  // A class whose two main teachers are the built-in teacher gets none.
  ClasseKrT(10, u"6A", 1, 2);
  ImporterClassesKrT(*FContexte);
  const Cardinal Classe = Classes().NumeroDeIdent(FTables.XiClasseKrT->Lire(1).IdentClasseVLT);
  // Stops the test here when the class was not created, before record 0 is read.
  ASSERT_NE(Classe, 0u);
  EXPECT_EQ(Classes().Lire(Classe).NumeroProfPrincipal, 0u);
  EXPECT_EQ(Classes().Lire(Classe).NumeroProfPrincipal2, 0u);
}

// Covers the cut a recovery makes at date D: what the base holds before D stays, and from D on the
// product's memberships replace it, except for weeks in which the student has a mark in a test of
// the group.
TEST_F(ImportKrT, AppartenancesGAEVAutourDeLaDateDeDebut) {
  // A recovery bringing courses from week 10 on: D is the Monday of week 10.
  FContexte->Genre = cGenreImportRecuperationKRT;
  FContexte->Donnees = {I_KRT_Cours, I_KRT_Eleve};
  // D comes from the first week included here, so changing 10 moves each date that follows.
  FContexte->DomaineImportCours.InclureIntervalle(10, 52);
  // The whole part of a TDateTime is the day; floor drops any time of day so that the dates
  // compare exactly.
  const TDateTime Lundi1 = std::floor(FBase->Parametres<TParametresAnnee>()->GetPremiereDateSemaine());
  // Week 10 begins nine weeks after week 1, and 9 × 7 = 63 days.
  const TDateTime D = Lundi1 + 63;
  EXPECT_EQ(DateDebutGAEVKrT(*FContexte), D);
  const TDateTime Debut = Date(2026, 9, 1), Fin = Date(2027, 6, 30);

  // From here to the end of the test Groupe is a base group's number and hides the resource kind
  // of that name, which the fixture's helpers use.
  const Cardinal Groupe = GroupeBase(u"LV2", true);
  GroupeKrT(30, u"LV2", true, Groupes().IdentDeNumero(Groupe));
  const Cardinal Reste = Eleve(u"RESTE"), Parti = Eleve(u"PARTI"), Fini = Eleve(u"FINI");
  // In the base: all three from the start; PARTI also from D + 14 on.
  for (const Cardinal E : {Reste, Parti, Fini}) AjouterEleveAuGroupe(E, Groupe, Debut, D + 6);
  // This relation starts on the Monday of the week holding the marked test and runs on to the
  // year's end, leaving a long part to be removed.
  AjouterEleveAuGroupe(Parti, Groupe, D + 14, Fin);
  // PARTI has a mark in a test of the group on the Wednesday two weeks after D.
  const Cardinal ServiceGroupe = Service(GS_Matiere, 0, 0, Groupe, 0);
  const Cardinal Devoir = ArticleEssai<TXiDevoir>(*FBase, FIdent, [&](TypeDevoir& L) {
    L.NumeroService = ServiceGroupe;
    // D is a Monday, so D + 16 is the Wednesday of the week D + 14 to D + 20, the span expected to
    // survive.
    L.DateDevoir = D + 16;
  });
  ArticleEssai<TXiNoteDEleve>(*FBase, FIdent, [&](TypeNoteDEleve& L) {
    L.NumeroEleve = Parti;
    L.NumeroDevoir = Devoir;
  });
  // In the product: RESTE all year; FINI's membership ended at D; PARTI has none.
  MembreKrT(30, Reste, Debut, Fin);
  MembreKrT(30, Fini, Debut, D);
  ImporterGroupesGAEVKrT(*FContexte, false);

  using P = std::vector<std::pair<TDateTime, TDateTime>>;
  // RESTE's relation ended the day before D and the product's from D on join into one.
  EXPECT_EQ(Appartenances(Reste, Groupe), (P{{Debut, Fin}}));
  // A product membership that ends on D itself brings nothing from D on, so what is left is the
  // former relation cut at D - 1.
  EXPECT_EQ(Appartenances(Fini, Groupe), (P{{Debut, D - 1}}));
  // PARTI keeps the week of his marked test only.
  EXPECT_EQ(Appartenances(Parti, Groupe), (P{{Debut, D - 1}, {D + 14, D + 20}}));
}

// An automatic update must not add groups or switch on a group's automatic-update mark, but it
// still brings memberships into groups already linked.
TEST_F(ImportKrT, ImportAutomatiqueNeCreeNiNeMarque) {
  FContexte->Donnees = {I_KRT_Cours};
  FContexte->DomaineImportCours.InclureIntervalle(1, 52);
  const Cardinal NonMarque = GroupeBase(u"ESP", false);
  // This group is unlinked and a course names it, so the run does need it; that it stays out is
  // due to the automatic kind.
  const Cardinal Nouveau = GroupeKrT(40, u"NOUVEAU", true);
  // The product group is a GAEV one, the sort for which a construction run sets the mark, as ALL2
  // shows in ConstruitLesRessources. Here the base group's mark has to stay false.
  GroupeKrT(41, u"ESP", true, Groupes().IdentDeNumero(NonMarque));
  CoursKrT(200, 0, Groupe, 40);
  CoursKrT(201, 0, Groupe, 41);
  const Cardinal E = Eleve(u"ELEVE");
  MembreKrT(41, E, Date(2026, 9, 1), Date(2027, 6, 30));
  const Integer Avant = Groupes().NombreArticles();

  for (const Byte Genre : {cGenreImportMAJAutoCoursKRT, cGenreImportMAJAutoCoursZQ}) {
    FContexte->Genre = Genre;
    ImporterGroupesGAEVKrT(*FContexte, false);
    EXPECT_EQ(Groupes().NombreArticles(), Avant);
    EXPECT_EQ(FTables.XiGroupeKrT->Lire(Nouveau).IdentGroupeVLT, 0u);
    EXPECT_FALSE(Groupes().Lire(NonMarque).MAJAutoDepuisKRT);
    // The memberships of the existing group are still brought in.
    EXPECT_EQ(Appartenances(E, NonMarque).size(), 1u);
  }
}

// Adds an export that a test loads itself, since the rollback test has to load it again after
// recreating the product's tables. The base students' numbers are kept in fields across those
// loads.
class ConstructionKrT : public ImportKrT {
 protected:
  // A small export: a holiday, two subjects, a level, a class with its main teacher and level
  // and two students, a group with one member, a GAEV group with one member, a teacher.
  void RemplirExport() {
    TypeJourFerieKrT J{};
    J.DateDebut = Date(2026, 11, 11);
    J.DateFin = Date(2026, 11, 11);
    FTables.XiJourFerieKrT->Creer(J);
    MatiereKrT(1, u"MA", u"Maths");
    MatiereKrT(2, u"", u"Latin");
    TypeNiveauKrT L{};
    L.Ident = 7;
    L.Libelle = u"Sixième";
    L.TexteInformatif = u"Entrée au collège";
    FTables.XiNiveauKrT->Creer(L);
    ProfesseurKrT(3, u"DURAND", u"Léa");
    ClasseKrT(10, u"6A", 3, 0, 7);
    // Emptying the product's tables does not remove the base students, so a second load uses the
    // same two; creating them again would change the base between cases.
    if (FEleve1 == 0) FEleve1 = Eleve(u"UN");
    if (FEleve2 == 0) FEleve2 = Eleve(u"DEUX");
    EleveKrT(501, 10, FEleve1);
    EleveKrT(502, 10, FEleve2);
    GroupeKrT(20, u"LATIN", false);
    GroupeKrT(21, u"ALL2", true);
    MembreKrT(20, FEleve1, Date(2026, 9, 1), Date(2027, 6, 30));
    MembreKrT(21, FEleve2, Date(2026, 9, 1), Date(2027, 6, 30));
  }
  Cardinal FEleve1 = 0, FEleve2 = 0;
};

TEST_F(ConstructionKrT, ConstruitLesRessources) {
  RemplirExport();
  // The run is expected to set this flag, so it has to be false beforehand for the last check to
  // mean anything.
  ASSERT_FALSE(FBase->Parametres<TParametresGrille>()->GetGrilleImposeeParKRT());
  FContexte->DomaineImportCours.InclureIntervalle(1, 52);
  bool CoursCrees = false;
  // This hook returns true for failure, so false lets the construction go on; CoursCrees shows
  // that it was called at all.
  FContexte->CreerCoursKrT = [&] {
    CoursCrees = true;
    return false;
  };
  // The run's own result follows the same convention: false is success.
  EXPECT_FALSE(ConstruireBaseDepuisKrT(*FContexte));
  EXPECT_TRUE(CoursCrees);

  EXPECT_EQ(FBase->Table<TXiJourFerie>()->NombreArticles(), 1);
  // Records are numbered from 1 in the order of RemplirExport, so Lire(1) is Maths and Lire(2)
  // Latin, whatever idents they were given.
  EXPECT_NE(Matieres().NumeroDeIdent(FTables.XiMatiereKrT->Lire(1).IdentMatiereVLT), 0u);
  EXPECT_EQ(CodeMatiereBase(FTables.XiMatiereKrT->Lire(2).IdentMatiereVLT), u"Latin");
  const Cardinal Niveau = FBase->Table<TXiNiveau>()->NumeroDeIdent(FTables.XiNiveauKrT->Lire(1).IdentNiveauVLT);
  ASSERT_NE(Niveau, 0u);
  EXPECT_EQ(FBase->Table<TXiNiveau>()->Lire(Niveau).TexteInformatif, u"Entrée au collège");
  const Cardinal Prof = Professeurs().NumeroDeIdent(LireProfesseurKrT(1).IdentProfesseurVLT);
  ASSERT_NE(Prof, 0u);
  const Cardinal Classe = Classes().NumeroDeIdent(FTables.XiClasseKrT->Lire(1).IdentClasseVLT);
  ASSERT_NE(Classe, 0u);
  EXPECT_EQ(Classes().Lire(Classe).Nom, u"6A");
  // The class named its teacher and level by product idents 3 and 7. Finding the base's numbers
  // here means both were created and linked before the class was written.
  EXPECT_EQ(Classes().Lire(Classe).NumeroProfPrincipal, Prof);
  EXPECT_EQ(Classes().Lire(Classe).NumeroNiveau, Niveau);
  const Cardinal Latin = Groupes().NumeroDeIdent(FTables.XiGroupeKrT->Lire(1).IdentGroupeVLT);
  const Cardinal All2 = Groupes().NumeroDeIdent(FTables.XiGroupeKrT->Lire(2).IdentGroupeVLT);
  ASSERT_NE(Latin, 0u);
  ASSERT_NE(All2, 0u);
  // The automatic-update mark of a new group follows the product's GAEV flag: false for LATIN,
  // true for ALL2.
  EXPECT_FALSE(Groupes().Lire(Latin).MAJAutoDepuisKRT);
  EXPECT_TRUE(Groupes().Lire(All2).MAJAutoDepuisKRT);
  EXPECT_EQ(Appartenances(FEleve1, Latin).size(), 1u);
  EXPECT_EQ(Appartenances(FEleve2, All2).size(), 1u);
  Integer DansLaClasse = 0;
  TypeParcoursXi Parcours;
  Relations().InitialiserParcours(Parcours);
  TypeRelationRessourceEleve R;
  // The table also holds the two group memberships checked above, so relations are counted for
  // this class alone.
  while (Relations().SuivantEtLire(Parcours, R))
    if (R.GenreRessource == TypeGenreRessource::Classe && R.NumeroRessource == Classe) ++DansLaClasse;
  EXPECT_EQ(DansLaClasse, 2);
  EXPECT_TRUE(FBase->Parametres<TParametresGrille>()->GetGrilleImposeeParKRT());
}

// ConstruireBaseDepuisKrT reports a failure but does not undo what it wrote. The caller has to
// open the transaction first and cancel it on a true result, as done here.
TEST_F(ConstructionKrT, EchecAnnuleParLAppelantLaisseLaBaseInchangee) {
  RemplirExport();
  const auto Compter = [&] {
    return std::vector<Cardinal>{Matieres().NombreArticles(), Classes().NombreArticles(), Groupes().NombreArticles(),
                                Professeurs().NombreArticles(), Relations().NombreArticles(),
                                FBase->Table<TXiNiveau>()->NombreArticles(),
                                FBase->Table<TXiJourFerie>()->NombreArticles()};
  };
  // Counted after the export is loaded, because loading creates the base students; what differs
  // later comes from the run.
  const auto Avant = Compter();
  struct Cas {
    const char* Nom;
    std::function<bool()> Cours;
    bool Exception;
  };
  const Cas LCas[] = {
      {"the course creation fails", [] { return true; }, false},
      {"an exception of the server's family", []() -> bool { throw Exception(u"Import impossible"); }, true},
  };
  for (const Cas& X : LCas) {
    String Message;
    // Message lasts for one turn of the loop, so the handler that refers to it is set again each
    // time.
    FContexte->AfficherMessage = [&](const String& M) { Message = M; };
    FContexte->CreerCoursKrT = X.Cours;
    // Opened before the run so that cancelling covers everything the run writes, from the first
    // holiday on.
    const TRef<ITransactionBase> T = FBase->GestionnaireTransactions()->DebuterTransaction(cModeTransactionNormal);
    const bool Echec = ConstruireBaseDepuisKrT(*FContexte);
    EXPECT_TRUE(Echec) << X.Nom;
    EXPECT_NE(Compter(), Avant) << X.Nom;  // the run did write before it failed
    if (Echec) T->Annuler(); else T->Valider();
    EXPECT_EQ(Compter(), Avant) << X.Nom;
    // An exception is caught inside the run, shown through AfficherMessage and turned into a true
    // result. A hook that merely reports failure shows no text.
    EXPECT_EQ(Message, X.Exception ? u"Import impossible" : u"") << X.Nom;
    // The product's links written by the run are cleared for the next case.
    LibererTablesKrT(FTables);
    CreerTablesKrT(FTables);
    RemplirExport();
  }
}

TEST_F(ImportKrT, RecuperationDesProfesseursSeuls) {
  // Only new teachers: no class, group or subject comes in, the teacher does, once the teachers'
  // screen is validated as it stands; cancelled, the run fails.
  struct TValider : IChoixCorrespondanceKrT {
    Integer Resultat = 1;
    Integer Choisir(TCorrespondanceKrT&) override { return Resultat; }
  } Choix;
  FContexte->Genre = cGenreImportRecuperationKRT;
  FContexte->Donnees = {I_KRT_Professeur};
  const Cardinal Prof = ProfesseurKrT(3, u"DURAND", u"Léa");
  // The export does hold a class, two groups and a course naming the class, so their absence from
  // the base afterwards comes from the choice of teachers alone.
  ClasseKrT(10, u"6A");
  GroupeKrT(20, u"LATIN", false);
  GroupeKrT(21, u"ALL2", true);
  CoursKrT(100, 1, TypeGenreRessource::Classe, 10);
  const Integer Classes0 = Classes().NombreArticles(), Groupes0 = Groupes().NombreArticles();
  EXPECT_TRUE(RecupererDonneesKrT(*FContexte));  // no choices: the screen is cancelled
  EXPECT_EQ(LireProfesseurKrT(Prof).IdentProfesseurVLT, 0u);
  FContexte->ChoixCorrespondance = &Choix;
  Choix.Resultat = 2;
  EXPECT_TRUE(RecupererDonneesKrT(*FContexte));
  Choix.Resultat = 1;
  // The successful run comes last: it links the teacher, after which the record could no longer
  // show that a cancelled run leaves the link at 0.
  EXPECT_FALSE(RecupererDonneesKrT(*FContexte));
  EXPECT_EQ(Classes().NombreArticles(), Classes0);
  EXPECT_EQ(Groupes().NombreArticles(), Groupes0);
  EXPECT_NE(Professeurs().NumeroDeIdent(LireProfesseurKrT(Prof).IdentProfesseurVLT), 0u);
}

TEST_F(ImportKrT, NomsNationauxDesGroupesReinitialises) {
  // A recovery bringing students gives the groups' national names again (here none, the product
  // naming no group); an automatic one leaves them.
  const Cardinal G = ArticleEssai<TXiGroupe>(*FBase, FIdent, [](TypeGroupe& L) {
    L.NomKRT = L.NomVELTRAC = u"LATIN";
    L.NomGroupeGEP = u"LAT-GEP";
  });
  FContexte->Donnees = {I_KRT_Eleve};
  FContexte->Genre = cGenreImportMAJAutoCoursKRT;
  // The automatic run goes first because the recovery below empties the name; in the other order
  // there would be nothing left to preserve.
  EXPECT_FALSE(RecupererDonneesKrT(*FContexte));
  EXPECT_EQ(Groupes().Lire(G).NomGroupeGEP, u"LAT-GEP");
  FContexte->Genre = cGenreImportRecuperationKRT;
  EXPECT_FALSE(RecupererDonneesKrT(*FContexte));
  EXPECT_EQ(Groupes().Lire(G).NomGroupeGEP, u"");
}

// The hour labels: an unset start or end is set from its neighbours and a place's length, the
// labels given kept; a reset brings back those of a new base, from 08:00.
TEST_F(ImportKrT, LibellesHorairesCompletesEtReinitialises) {
  const TParametresGrille& G = *FBase->Parametres<TParametresGrille>();
  TParametresLibelle& L = *FBase->Parametres<TParametresLibelle>();
  // The last checks read the start of place 2, so the day needs at least three places.
  ASSERT_GE(G.PlacesParJour(), 3);
  // A TDateTime counts in days, so minutes are divided by 1440; a place of 60 minutes would be
  // about 0.0417.
  const TDateTime Place = G.MinutesParPlace() / 1440.0, Debut = EncodeTime(7, 30, 0, 0);
  // Times built by adding fractions of a day do not match bit for bit. The margin of 1e-6 day is
  // under a tenth of a second.
  const auto Proche = [](TDateTime A, TDateTime B) { return std::fabs(A - B) < 1e-6; };
  DansTransaction(FBase, [&] {
    L.ReinitialiserLibellesHoraires();  // every label unset
    L.SetHeureLibelleHoraire(H_Debut, 0, Debut);
  });
  EXPECT_TRUE(CompleterLibellesPlaces());
  EXPECT_TRUE(Proche(L.GetHeure(H_Debut, 0), Debut));
  // The end of a place is the start of the next. With 60-minute places, the single given start of
  // 07:30 would make both the end of place 0 and the start of place 1 08:30.
  for (Cardinal P = 1; P < static_cast<Cardinal>(G.PlacesParJour()); ++P) {
    EXPECT_TRUE(Proche(L.GetHeure(H_Debut, P), Debut + P * Place)) << P;
    EXPECT_TRUE(Proche(L.GetHeure(H_Fin, P - 1), Debut + P * Place)) << P;
  }
  // Lists shorter than a grid grown by a sequence: widened, their labels kept, the new places
  // following on.
  const Cardinal PlacesAvant = static_cast<Cardinal>(G.PlacesParJour());
  DansTransaction(FBase, [&] {
    FBase->Parametres<TParametresGrille>()->SetSequencesParJour(G.GetSequencesParJour() + 1);
  });
  const Cardinal Places = static_cast<Cardinal>(G.PlacesParJour());
  ASSERT_GT(Places, PlacesAvant);
  // The lists hold one entry more than the day has places. Growing the grid has not touched them,
  // which is the state the next call has to repair.
  ASSERT_EQ(L.GetLibellesHoraires()[H_Debut].size(), PlacesAvant + 1);
  EXPECT_TRUE(CompleterLibellesPlaces());
  EXPECT_EQ(L.GetLibellesHoraires()[H_Debut].size(), Places + 1);
  EXPECT_EQ(L.GetLibellesHoraires()[H_Fin].size(), Places + 1);
  for (Cardinal P = 0; P < Places; ++P) {
    // The sums still start from 07:30, so they check the kept labels and the added ones together.
    EXPECT_TRUE(Proche(L.GetHeure(H_Debut, P), Debut + P * Place)) << P;
    EXPECT_TRUE(Proche(L.GetHeure(H_Fin, P), Debut + (P + 1) * Place)) << P;
  }

  EXPECT_TRUE(ReinitialiserLibellesPlaces());
  EXPECT_TRUE(Proche(L.GetHeure(H_Debut, 0), EncodeTime(8, 0, 0, 0)));
  // Two places after 08:00, which would be 10:00 with 60-minute places; the 07:30 given earlier no
  // longer counts.
  EXPECT_TRUE(Proche(L.GetHeure(H_Debut, 2), EncodeTime(8, 0, 0, 0) + 2 * Place));
  EXPECT_EQ(L.GetLibellesHoraires()[H_Fin].size(), static_cast<size_t>(G.PlacesParJour()) + 1);
}

// Each student result on a pillar at a level gets a result on every element of that pillar and
// level it lacks, once: not those of another level or pillar, not one it has.
TEST_F(ImportKrT, ResultatsDesElementsDePilierCompletes) {
  const Cardinal Eleve1 = Eleve(u"UN");
  const auto Palier = [&](const String& ACode, Integer AOrdre) {
    return ArticleEssai<TXiPalier>(*FBase, FIdent, [&](TypePalier& P) {
      P.Libelle = P.Code = ACode;
      P.Ordre = AOrdre;
    });
  };
  const auto PilierDe = [&](const String& ACode, Integer AOrdre) {
    return ArticleEssai<TXiPilierDeCompetence>(*FBase, FIdent, [&](TypePilierDeCompetence& P) {
      P.Libelle = P.Code = ACode;
      P.Ordre = AOrdre;
    });
  };
  const Cardinal P3 = Palier(u"P3", 3), P4 = Palier(u"P4", 4);
  const Cardinal Pilier = PilierDe(u"C1", 1), Autre = PilierDe(u"C2", 2);
  const auto Element = [&](Cardinal APilier, Cardinal APalier, Integer AOrdre) {
    return ArticleEssai<TXiElementPilierDeCompetence>(*FBase, FIdent, [&](TypeElementPilierDeCompetence& E) {
      E.NumeroPilierDeCompetence = APilier;
      E.NumeroPalier = APalier;
      E.Ordre = AOrdre;
    });
  };
  const Cardinal E1 = Element(Pilier, P3, 1), E2 = Element(Pilier, P3, 2);
  // This element shares the pillar but not the level, and the next one the level but not the
  // pillar. Each would be picked up if one of the two conditions were dropped.
  Element(Pilier, P4, 1);
  Element(Autre, P3, 1);
  const Cardinal Relation = ArticleEssai<TXiRelationElevePilierDeCompetence>(
      *FBase, FIdent, [&](TypeRelationElevePilierDeCompetence& R) {
        R.NumeroEleve = Eleve1;
        R.NumeroPilierDeCompetence = Pilier;
        R.NumeroPalier = P3;
      });
  TXiRelationEleveElementPilier& Resultats = *FBase->Table<TXiRelationEleveElementPilier>();
  // The student already has a result on E1, so E2 is the one element still lacking.
  ArticleEssai<TXiRelationEleveElementPilier>(*FBase, FIdent, [&](TypeRelationEleveElementPilier& R) {
    R.NumeroEleve = Eleve1;
    R.NumeroElementPilier = E1;
    R.NumeroRelationElevePilier = Relation;
  });
  // The function returns how many results it created: 1, for E2.
  EXPECT_EQ(CompleterRelationsElevePilier(), 1);
  std::set<Cardinal> Elements;
  for (const Cardinal N : Resultats.GetListeRelationsDeRelationElevePilier(Relation)) {
    const TypeRelationEleveElementPilier R = Resultats.Lire(N);
    EXPECT_EQ(R.NumeroEleve, Eleve1);
    // A result added to fill a gap carries no acquisition level; it marks the element as present
    // without judging the student.
    EXPECT_EQ(R.NumeroNiveauDAcquisition, 0u);
    Elements.insert(R.NumeroElementPilier);
  }
  EXPECT_EQ(Elements, (std::set<Cardinal>{E1, E2}));
  // With both elements now covered, a second call finds nothing to add. The set above would hide a
  // duplicate, and this count rules one out.
  EXPECT_EQ(CompleterRelationsElevePilier(), 0);
}

// A recovery bringing courses marks the grid as imposed, deletes the grid's sequences and sets
// the hour labels back to their defaults for the product's, keeping the former ones aside; a
// recovery without courses gives every table its current record back, also when it fails.
TEST_F(ImportKrT, RecuperationGrilleEtCurseurs) {
  TParametresLibelle& L = *FBase->Parametres<TParametresLibelle>();
  const TDateTime Debut = EncodeTime(7, 45, 0, 0);
  DansTransaction(FBase, [&] {
    L.ReinitialiserLibellesHoraires();
    L.RemplirLibelleHeures(0, H_Debut, false, false, Debut);
  });
  // Taken by value, because the run is about to reset the labels that L refers to.
  const TypeLibellesHoraires Avant = L.GetLibellesHoraires();
  ArticleEssai<TXiSequenceGrille>(*FBase, FIdent, [](TypeSequenceGrille& S) { S.Nom = u"M1"; });
  FContexte->Genre = cGenreImportRecuperationKRT;
  FContexte->Donnees = {I_KRT_Cours};
  SCOPED_TRACE("a recovery bringing courses");
  // No time of day is negative, so if the hook were never called the comparison with 08:00 would
  // fail.
  TDateTime HeureLue = -1;
  // The hour is read at the moment the files would be, which shows the order: the reset to the
  // defaults has to come first, or it would wipe out the labels just read.
  FContexte->LireFichiersKrT = [&] { HeureLue = L.GetHeure(H_Debut, 0); };
  RecupererDonneesKrT(*FContexte);
  EXPECT_TRUE(FBase->Parametres<TParametresGrille>()->GetGrilleImposeeParKRT());
  EXPECT_EQ(FBase->Table<TXiSequenceGrille>()->NombreArticles(), 0);
  EXPECT_LT(std::fabs(HeureLue - EncodeTime(8, 0, 0, 0)), 1e-6) << "the product's labels are read over the defaults";
  EXPECT_EQ(FContexte->LibellesHorairesSauves, Avant);

  const Cardinal K1 = ClasseBase(u"6A"), K2 = ClasseBase(u"6B");
  TGestionCourant_& Curseur = *TXiCourant::GetGestionCourant(FBase->Table<TXiClasse>());
  struct Cas {
    const char* Nom;
    TypeSetDonneeImportKRT Donnees;
    bool Echec;
    Cardinal Attendu;
  };
  // Without courses the class cursor comes back to K1, whether or not the reading fails. With
  // courses it is not saved, so it stays on K2 where the hook left it.
  const Cas LCas[] = {
      {"teachers only: restored", {I_KRT_Professeur}, false, K1},
      {"teachers only, failing: restored", {I_KRT_Professeur}, true, K1},
      {"courses: not saved", {I_KRT_Cours}, false, K2},
  };
  for (const Cas& X : LCas) {
    ASSERT_TRUE(Curseur.Acceder(K1));
    FContexte->Donnees = X.Donnees;
    // The hook moves the cursor before it throws, so the failing case has something to restore.
    FContexte->LireFichiersKrT = [&] {
      Curseur.Acceder(K2);
      if (X.Echec) throw Exception(u"Fichier illisible");
    };
    RecupererDonneesKrT(*FContexte);
    EXPECT_EQ(Curseur.NumeroArticleCourant(), X.Attendu) << X.Nom;
    // An empty stack shows that each saved position was taken off again, also after the exception;
    // one left behind would be given back by a later restore.
    EXPECT_EQ(Curseur.PileSauvegarde().FCount, 0) << X.Nom;
  }
}

// Needs no base: the operations depend on the kind of run and the chosen data alone.
TEST(OperationsRecuperationKrT, ParGenreEtDonnees) {
  using V = std::vector<TypeInfoBaseOperation>;
  struct Cas {
    const char* Nom;
    Byte Genre;
    TypeSetDonneeImportKRT Donnees;
    V Operations;
  };
  // The result has a fixed order, students, then courses, then teachers, whatever order the data
  // are listed in. Courses give two operations, the import itself and IBO_ImportKRTAbsProf, the
  // latter even from ZQ. An automatic run gives its single operation whatever data are chosen.
  const Cas LCas[] = {
      {"automatic KRT records itself only", cGenreImportMAJAutoCoursKRT, {I_KRT_Cours, I_KRT_Eleve}, {IBO_ImportKRTAuto}},
      {"automatic ZQ", cGenreImportMAJAutoCoursZQ, {I_KRT_Cours}, {IBO_ImportZQAuto}},
      {"everything from KRT, in order", cGenreImportRecuperationKRT,
       {I_KRT_Professeur, I_KRT_Cours, I_KRT_MAJProfesseur, I_KRT_Eleve, I_KRT_MAJEleve},
       {IBO_ImportKRTEleve, IBO_ImportKRTMajEleve, IBO_ImportKRT, IBO_ImportKRTAbsProf, IBO_ImportKRTMajProf,
        IBO_ImportKRTProf}},
      {"students and courses from ZQ", cGenreImportRecuperationZQ, {I_KRT_Eleve, I_KRT_MAJEleve, I_KRT_Cours},
       {IBO_ImportZQEleve, IBO_ImportZQMajEleve, IBO_ImportZQ, IBO_ImportKRTAbsProf}},
      {"teachers from ZQ are KRT's operations", cGenreImportRecuperationZQ, {I_KRT_Professeur}, {IBO_ImportKRTProf}},
      {"nothing chosen", cGenreImportRecuperationKRT, {}, {}},
  };
  for (const Cas& X : LCas) EXPECT_EQ(OperationsRecuperationKrT(X.Genre, X.Donnees), X.Operations) << X.Nom;
}

TEST_F(ImportKrT, LibelleDEchecDeCetteOperation) {
  // The base's latest entry is some other operation: the failed run's text names its own.
  EnregistrerOperationInformationBase(IBO_ImportSCO);
  struct Cas {
    Byte Genre;
    TypeSetDonneeImportKRT Donnees;
    TypeInfoBaseOperation Operation;
  };
  // The operation is worked out from the context: the chosen data decide for a recovery, while the
  // automatic and construction kinds each have one of their own.
  const Cas LCas[] = {
      {cGenreImportRecuperationKRT, {I_KRT_Cours}, IBO_ImportKRT},
      {cGenreImportRecuperationZQ, {I_KRT_MAJEleve}, IBO_ImportZQMajEleve},
      {cGenreImportMAJAutoCoursKRT, {I_KRT_Cours}, IBO_ImportKRTAuto},
      {cGenreImportConstructionKRT, {I_KRT_Tout}, IBO_CreationKRT},
  };
  for (const Cas& X : LCas) {
    FContexte->Genre = X.Genre;
    FContexte->Donnees = X.Donnees;
    const String Texte = LibelleEchecImportKrT(*FContexte);
    EXPECT_NE(Texte.find(LibelleOperation(X.Operation)), String::npos);
    EXPECT_NE(Texte.find(u"Echec de l'opération"), String::npos);
    // The entry recorded at the top is the base's latest, so finding its label here would mean the
    // text had been taken from the journal and not from this run.
    EXPECT_EQ(Texte.find(LibelleOperation(IBO_ImportSCO)), String::npos);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
