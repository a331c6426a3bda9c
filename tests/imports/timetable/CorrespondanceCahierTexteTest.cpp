// The homework-book entries left without course carried over to the new courses, on a small
// base: the rows built (header, course and entry rows, folding), the choices applied (moved,
// merged with their contents, homework items and documents, deleted), a cancellation that
// changes nothing, the choices' file (pairs and applies, a bad line refuses the whole file, no
// file cancels) and the service wrappers' answers.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "imports/timetable/VltCorrespondanceCahierTexte.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/timetable/ServiceTravailAFaire.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "tests/support/core/base/DossierTemporaire.h"
#include "tests/support/school/services/core/AideBaseCourante.h"

namespace qv {
namespace test {
namespace {

// A domain holding just the listed weeks, so SemainesDe({3}) is week 3 alone. A default
// TypeDomaine, passed as {} to Cours below, holds no week: that is how the tests make a course
// emptied of its weeks.
TypeDomaine SemainesDe(std::initializer_list<Integer> ASemaines) {
  TypeDomaine D;
  for (const Integer S : ASemaines) D.Inclure(S);
  return D;
}

// The timetable's answers: each course's teachers, class and group as the test sets them.
class TRequetesCahiersEssai : public IRequetesCorrespondanceCahierTexte {
 public:
  // The map's operator[] inserts an empty list for a course the test did not set up, so an unknown
  // course has no teachers and does not throw. The same lookup gives class 0 in ClasseDeCours.
  TCardinalDynArray ProfesseursDeCours(Cardinal ACours) override { return Professeurs[ACours]; }
  Cardinal ClasseDeCours(Cardinal ACours) override { return Classes[ACours]; }
  Cardinal GroupeDeCours(Cardinal) override { return 0; }
  // Teachers 1 and 2 sort the same way by number and by name, so a list sorted on either key reads
  // {1, 2} and "DURAND/MARTIN".
  String NomProfesseur(Cardinal P) override { return P == 1 ? u"DURAND" : P == 2 ? u"MARTIN" : u"?"; }
  // The two searches find no course and the date is 0, so the new course of a row comes from the
  // test's own choice and not from these answers.
  TCardinalDynArray CoursDuProfesseurSurDomaine(Cardinal, const TypeDomaine&) override { return {}; }
  TCardinalDynArray CoursSimilairesDeClasseOuGroupe(const TypeCours&, Cardinal, Cardinal) override { return {}; }
  TDateTime DateDuCoursEnSemaine(const TypeCours&, Integer) override { return 0; }
  std::map<Cardinal, TCardinalDynArray> Professeurs;
  std::map<Cardinal, Cardinal> Classes;
};

// A choice of the test: each entry's course from the map, then validated or not.
class TChoixCahiersEssai : public IChoixCahiersDeTextes {
 public:
  // Lire gives a row that is changed locally and has to be written back with Modifier. The courses
  // are stored in the rows even when Valider is false, so a cancelled run has real choices to
  // discard.
  bool Choisir(TXiCorrespondanceCahierTexte& ATable) override {
    ++Appels;
    for (const Cardinal N : ATable.ListeNumeros()) {
      TypeCorrespondanceCahierTexte L = ATable.Lire(N);
      if (!TXiCorrespondanceCahierTexte::EstLigneCahier(L)) continue;
      // An entry missing from the map gets course 0, which stands for "Aucun" and deletes the
      // entry when the choices are applied. A test has to list the entries it wants to keep.
      L.NumeroNouveauCours = Cours[L.NumeroCahierTexte];
      ATable.Modifier(N, L);
    }
    return Valider;
  }
  std::map<Cardinal, Cardinal> Cours;
  bool Valider = true;
  // Counts the times the choice was asked for, so that a test can tell "accepted" from "not asked
  // at all": both make the association answer true.
  Integer Appels = 0;
};

// Holds the base, the timetable's answers and small builders that write records straight into the
// tables. A test creates courses first, then the entries on them, then contents, homework items
// and documents, since each builder needs the number the previous one returned.
class CorrespondanceCahierTexte : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    // The homework service needs the base, so it is created after the parent's SetUp. Its
    // reference is not kept here: Travail gets the service back through Liste().
    Creer<TServiceTravailAFaire>(Liste(), FBase);
    DefinirRequetesCorrespondanceCahierTexte(FRequetes);
  }
  void TearDown() override {
    // The installed answers and the correspondence table are reached through free functions, so
    // they would outlive this fixture and reach the next test. LignesConstruitesEtDeploiement, for
    // one, ends with its table still built. Both are dropped before the base they work with is
    // torn down.
    DefinirRequetesCorrespondanceCahierTexte({});
    LibererCorrespondanceCahierTexte();
    BaseCourante::TearDown();
  }
  template <class T>
  T& Table() {
    return *FBase->Table<T>();
  }
  // A course of that subject and weeks, taught by the teachers to the class.
  Cardinal Cours(Cardinal AMatiere, const TypeDomaine& ADomaine, TCardinalDynArray AProfs = {1}, Cardinal AClasse = 0) {
    TypeCours C{};
    // Fills the defaults first; called after the assignments below, it could overwrite them.
    Table<TXiCours>().InitialiserContenu(C);
    // Idents start at 8001 while record numbers are given by the table, so code that confuses the
    // two shows up in a small base.
    C.Ident = ++FIdent;
    C.NumeroMatiere = AMatiere;
    C.DomaineCours = ADomaine;
    const Cardinal N = Table<TXiCours>().CreerArticleSansControle(C);
    // The answers are keyed by the record number, known once the record is created, and not by the
    // Ident. FRequetes is shared with the installed object, so courses added after SetUp are seen
    // at once.
    FRequetes->Professeurs[N] = AProfs;
    FRequetes->Classes[N] = AClasse;
    return N;
  }
  // The entry keeps weeks of its own, apart from those of its course. That is what lets an entry
  // for week 3 hang on a course that no longer has any week.
  Cardinal Cahier(Cardinal ACours, const TypeDomaine& ADomaine) {
    TypeCahierDeTexte C{};
    C.Ident = ++FIdent;
    C.NumeroCours = ACours;
    C.Domaine = ADomaine;
    return Table<TXiCahierDeTexte>().CreerArticleSansControle(C);
  }
  // Goes through the service and not the table, because Titres reads the contents back through the
  // relation between entry and element, which a bare content record would lack.
  Cardinal Contenu(Cardinal ACahier, const String& ATitre) {
    Cardinal N = 0;
    GetServiceContenuDeCours(Liste())->CreerDeCahierDeTexte(ACahier, 0, ATitre, u"texte " + ATitre, N);
    return N;
  }
  // Created through the service for the same reason as Contenu: Travaux finds homework items by
  // their relation to the entry.
  Cardinal Travail(Cardinal ACahier, const String& ALibelle) {
    Cardinal N = 0;
    GetServiceTravailAFaire(Liste())->CreerDeCahierDeTexte(ACahier, G2_AFaire, ALibelle, 45000, N);
    return N;
  }
  // A document linked to an element.
  Cardinal Document(TypeGenreElementCDT AGenre, Cardinal AElement) {
    // Two records are written: the document, then the relation that ties it to the element. The
    // relation carries the element's kind as well as its number, since a content and a homework
    // item live in separate tables and may share a number. The number returned is the document's,
    // not the relation's.
    TypeDocumentJoint D{};
    D.Ident = ++FIdent;
    D.LienExterne.LibellePublie = u"document " + IntToStr(Integer(D.Ident));
    const Cardinal ND = Table<TXiDocumentJoint>().CreerArticleSansControle(D);
    TypeRelationDocumentJointTAF R{};
    R.Ident = ++FIdent;
    R.NumeroDocumentJoint = ND;
    R.GenreElementCDT = AGenre;
    R.NumeroElementCDT = AElement;
    Table<TXiRelationDocumentJointTAF>().CreerArticleSansControle(R);
    return ND;
  }
  // Titles in the order in which the relation table lists the elements. ChoixAppliques relies on
  // it to check that merged contents come after those already there.
  std::vector<String> Titres(Cardinal ACahier) {
    std::vector<String> R;
    for (const Cardinal K : Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(ACahier, tGECDT_ContenuDeCours))
      R.push_back(Table<TXiContenuDeCours>().Lire(K).Titre);
    return R;
  }
  std::vector<String> Travaux(Cardinal ACahier) {
    std::vector<String> R;
    for (const Cardinal K : Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(ACahier, tGECDT_TravailAFaire))
      R.push_back(Table<TXiTravailAFaire>().Lire(K).Libelle);
    return R;
  }
  // Follows the relations to the documents' own numbers, so a test can compare them with what
  // Document returned. An element without relation gives an empty list.
  TCardinalDynArray DocumentsDe(TypeGenreElementCDT AGenre, Cardinal AElement) {
    TCardinalDynArray R;
    for (const Cardinal L : Table<TXiRelationDocumentJointTAF>().RelationsDeElement(AGenre, AElement))
      R.push_back(Table<TXiRelationDocumentJointTAF>().Lire(L).NumeroDocumentJoint);
    return R;
  }
  bool Existe(Cardinal ACahier) { return Table<TXiCahierDeTexte>().ArticleExiste(ACahier); }
  Cardinal CoursDe(Cardinal ACahier) { return Table<TXiCahierDeTexte>().Lire(ACahier).NumeroCours; }
  // The rows in display order: 'H' header, 'C' course row, 'E' entry row, with its entry.
  std::vector<std::pair<char, Cardinal>> Rangees() {
    // Ranks run from 1 to NombreLignesVisibles, and LigneDeRang turns a rank into a row number, so
    // folded rows do not appear. The table has to be built before the call, as its pointer is
    // dereferenced directly.
    std::vector<std::pair<char, Cardinal>> R;
    TXiCorrespondanceCahierTexte& T = *TableCorrespondanceCahierTexte();
    for (Integer I = 1; I <= T.NombreLignesVisibles(); ++I) {
      const TypeCorrespondanceCahierTexte L = T.Lire(T.LigneDeRang(I));
      // The header flag is tested first, then the course flag; what remains is an entry row. A
      // header gives entry 0, and a course row gives the number of its course's first entry.
      R.emplace_back(L.LigneDeCumul ? 'H' : L.LigneCoursCumul ? 'C' : 'E', L.NumeroCahierTexte);
    }
    return R;
  }

  std::shared_ptr<TRequetesCahiersEssai> FRequetes = std::make_shared<TRequetesCahiersEssai>();
  // Shared by courses, entries, documents and relations, so no Ident is used twice within a test,
  // even across tables.
  Cardinal FIdent = 8000;
};

TEST_F(CorrespondanceCahierTexte, LignesConstruitesEtDeploiement) {
  // No entry left without course: nothing asked, true.
  TChoixCahiersEssai Choix;
  EXPECT_TRUE(AssocierCahiersDeTexteAuxNouveauxCours({}, &Choix));
  EXPECT_EQ(Choix.Appels, 0);

  // K1 and K2 have the same subject and the same two teachers in a different order, so sorting the
  // teachers puts them under one header. K3 has another subject and one teacher, hence a second
  // header. None of the three has weeks.
  const Cardinal K1 = Cours(50, {}, {2, 1}), K2 = Cours(50, {}, {1, 2}), K3 = Cours(60, {}, {1});
  const Cardinal E1 = Cahier(K1, SemainesDe({3})), E2 = Cahier(K1, SemainesDe({4})), E3 = Cahier(K2, SemainesDe({3}));
  const Cardinal E4 = Cahier(K3, SemainesDe({3}));
  ConstruireCorrespondanceCahierTexte({E1, E2, 99999, E3, E4});
  TXiCorrespondanceCahierTexte& T = *TableCorrespondanceCahierTexte();
  // Two (teachers, subject) pairs, three emptied courses, four entries; the unreadable entry adds nothing.
  EXPECT_EQ(T.NombreArticles(), 2u + 3u + 4u);
  // "DURAND" before "DURAND/MARTIN"; K1's teachers sorted.
  const TypeCorrespondanceCahierTexte LigneK1 = T.Lire(T.LigneDeRang(4));
  // Rank 4 is K1: the header "DURAND", K3, the header "DURAND/MARTIN", then K1, with K2 at rank 5.
  // The folded table shows these 5 rows although it holds 9.
  EXPECT_TRUE(LigneK1.LigneCoursCumul);
  EXPECT_EQ(LigneK1.NumeroCahierTexte, E1);
  EXPECT_EQ(LigneK1.NomsProfesseur, u"DURAND/MARTIN");
  EXPECT_EQ(LigneK1.TableauProfs, (TCardinalDynArray{1, 2}));
  EXPECT_FALSE(LigneK1.CDTDeployer);
  // Gives K1's entry rows even while they are folded, and leaves its course row out: E1 and E2
  // make 2.
  EXPECT_EQ(T.LignesCahiersDeCours(K1).size(), 2u);
  // Folded: headers and course rows only.
  using R = std::vector<std::pair<char, Cardinal>>;
  EXPECT_EQ(Rangees(), (R{{'H', 0}, {'C', E4}, {'H', 0}, {'C', E1}, {'C', E3}}));
  // Unfolding K1 inserts its two entry rows just below it, so 5 visible rows become 7. E1 then
  // shows twice, once on the course row and once on its own. K1 stays at rank 4, while K2 goes
  // from 5 to 7.
  DeployerLigne(T.LigneDeRang(4));
  EXPECT_TRUE(T.Lire(T.LigneDeRang(4)).CDTDeployer);
  EXPECT_EQ(Rangees(), (R{{'H', 0}, {'C', E4}, {'H', 0}, {'C', E1}, {'E', E1}, {'E', E2}, {'C', E3}}));
  DeployerLigne(T.LigneDeRang(1));  // a header: nothing
  EXPECT_EQ(T.NombreLignesVisibles(), 7);
  // The same call folds the row again. Rank 4 can be reused because the rows were inserted after
  // it.
  DeployerLigne(T.LigneDeRang(4));
  EXPECT_EQ(T.NombreLignesVisibles(), 5);
}

TEST_F(CorrespondanceCahierTexte, ChoixAppliques) {
  // E1 and E2 of emptied courses for weeks 3; E3 for weeks 5; K already has B for weeks 5.
  const Cardinal A1 = Cours(50, {}), A2 = Cours(50, {}, {1}, 7), A3 = Cours(50, {});
  // K's weeks 1 to 5 cover those of E1, E2 and E3, so the outcome for these depends on the entries
  // K already has for the same weeks.
  const Cardinal K = Cours(50, SemainesDe({1, 2, 3, 4, 5})), L = Cours(50, SemainesDe({3}));
  const Cardinal E1 = Cahier(A1, SemainesDe({3})), E2 = Cahier(A2, SemainesDe({3})), E3 = Cahier(A3, SemainesDe({5}));
  const Cardinal B = Cahier(K, SemainesDe({5}));
  // E3 gets one element of each kind, each with a document, so its merge has four things to carry:
  // a content, a homework item and two document links.
  const Cardinal C3 = Contenu(E3, u"chapitre"), T3 = Travail(E3, u"exercice 4");
  const Cardinal D1 = Document(tGECDT_ContenuDeCours, C3), D2 = Document(tGECDT_TravailAFaire, T3);
  // B holds a content beforehand, so the merge can be seen to add to it and not to replace it.
  Contenu(B, u"déjà là");
  const Cardinal E4 = Cahier(A3, SemainesDe({6}));

  TChoixCahiersEssai Choix;
  // Two entries to one course and the same weeks: the lower moved, the other merged into it.
  Choix.Cours = {{E1, K}, {E2, K}, {E3, K}, {E4, 0}};
  // E1 (week 3) finds no entry of K for that week and is moved. E2, also week 3, then meets E1
  // there and is merged into it. E3 (week 5) meets B. E4 has course 0 and is deleted.
  EXPECT_TRUE(AssocierCahiersDeTexteAuxNouveauxCours({E1, E2, E3, E4}, &Choix));
  // The table is released at the end of the run, so the results are checked in the base and not in
  // the rows.
  EXPECT_EQ(TableCorrespondanceCahierTexte(), nullptr);
  EXPECT_TRUE(Existe(E1));
  EXPECT_EQ(CoursDe(E1), K);
  EXPECT_FALSE(Existe(E2));
  // E3 merged into B: its content, homework item and their documents now B's.
  EXPECT_FALSE(Existe(E3));
  EXPECT_EQ(Titres(B), (std::vector<String>{u"déjà là", u"chapitre"}));
  EXPECT_EQ(Travaux(B), (std::vector<String>{u"exercice 4"}));
  // The numbers are read back from B instead of using C3 and T3, so the test holds whether the
  // merge moves the elements or creates new ones. The content is at index 1, after "déjà là".
  const Cardinal NouveauContenu = Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(B, tGECDT_ContenuDeCours)[1];
  const Cardinal NouveauTravail = Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(B, tGECDT_TravailAFaire)[0];
  // The same document numbers are expected: the documents are linked to B's elements, not copied,
  // and have to survive the deletion of E3.
  EXPECT_EQ(DocumentsDe(tGECDT_ContenuDeCours, NouveauContenu), (TCardinalDynArray{D1}));
  EXPECT_EQ(DocumentsDe(tGECDT_TravailAFaire, NouveauTravail), (TCardinalDynArray{D2}));
  EXPECT_TRUE(Table<TXiDocumentJoint>().ArticleExiste(D1));
  // "Aucun": deleted.
  EXPECT_FALSE(Existe(E4));
  EXPECT_TRUE(Existe(B));
  (void)L;
}

TEST_F(CorrespondanceCahierTexte, QuestionsDuChoixEtAnnulation) {
  // M has week 3 alone, so E2's week 4 lies outside it, while K has both weeks. B occupies week 3
  // of K, which is what brings up the merge question.
  const Cardinal A = Cours(50, {}), K = Cours(50, SemainesDe({3, 4})), M = Cours(50, SemainesDe({3}));
  const Cardinal E1 = Cahier(A, SemainesDe({3})), E2 = Cahier(A, SemainesDe({4}));
  const Cardinal B = Cahier(K, SemainesDe({3}));
  ConstruireCorrespondanceCahierTexte({E1, E2});
  TXiCorrespondanceCahierTexte& T = *TableCorrespondanceCahierTexte();
  // Rank 1 is the single header and rank 2 the row of the emptied course A. The row number is kept
  // because the choices below address the row and not its rank.
  const Cardinal LigneCours = T.LigneDeRang(2);
  std::vector<String> Questions;
  bool Reponse = false;
  // Reponse is captured by reference, so setting it to true later turns the following answers into
  // Yes without another lambda. Questions records what was asked, in order.
  const auto Question = [&](const String& AQ) {
    Questions.push_back(AQ);
    return Reponse;
  };
  // K has B for the weeks of the course row's entry (E1, week 3): the merge question; No keeps.
  EXPECT_FALSE(ChoisirNouveauCours(LigneCours, K, Question));
  EXPECT_EQ(Questions, (std::vector<String>{cQuestionFusionCahiers}));
  EXPECT_EQ(T.Lire(LigneCours).NumeroNouveauCours, 0u);
  // Both entries still have course 0 after the No, so the check for rows without course stays
  // true.
  EXPECT_TRUE(AuMoinsUneLigneSansCours());
  // M has no entry: no question, every row of the emptied course takes it.
  EXPECT_TRUE(ChoisirNouveauCours(LigneCours, M, Question));
  EXPECT_EQ(Questions.size(), 1u);
  for (const Cardinal N : T.LignesCahiersDeCours(A)) EXPECT_EQ(T.Lire(N).NumeroNouveauCours, M);
  EXPECT_FALSE(AuMoinsUneLigneSansCours());
  Reponse = true;
  // The row already holds M from the step before. A Yes to the merge question replaces that choice
  // by K.
  EXPECT_TRUE(ChoisirNouveauCours(LigneCours, K, Question));
  EXPECT_EQ(T.Lire(LigneCours).NumeroNouveauCours, K);
  EXPECT_FALSE(ChoisirNouveauCours(T.LigneDeRang(1), K, Question));  // a header row

  // Cancelled: false and nothing changed.
  TChoixCahiersEssai Choix;
  // Both choices would change the base if applied: E1 would be deleted and E2 moved to K. That
  // gives the cancellation something to leave undone.
  Choix.Cours = {{E1, 0}, {E2, K}};
  Choix.Valider = false;
  const Integer Avant = Integer(Table<TXiCahierDeTexte>().NombreArticles());
  // The table built by hand above still exists when this call starts; none is left afterwards,
  // even though the choice was cancelled.
  EXPECT_FALSE(AssocierCahiersDeTexteAuxNouveauxCours({E1, E2}, &Choix));
  EXPECT_EQ(Integer(Table<TXiCahierDeTexte>().NombreArticles()), Avant);
  EXPECT_EQ(CoursDe(E1), A);
  EXPECT_EQ(CoursDe(E2), A);
  EXPECT_TRUE(Existe(B));
  EXPECT_EQ(TableCorrespondanceCahierTexte(), nullptr);
}

TEST_F(CorrespondanceCahierTexte, FichierDesChoix) {
  DossierTemporaire Dossier;
  // Written in binary so that the line ends and the byte order mark reach the reader as given. The
  // temporary stream closes at the end of its statement, so the file is complete when its path is
  // returned. A name used again overwrites the earlier file.
  const auto Fichier = [&](const char* ANom, const std::string& ATexte) {
    const std::filesystem::path P = Dossier.Chemin() / ANom;
    std::ofstream(P, std::ios::binary) << ATexte;
    return Utf8VersString(P.string());
  };
  // The reading alone: blank lines skipped; each fault names the file and its line.
  struct TCas {
    const char* Nom;
    std::string Texte;
    Integer Lignes;    // -1: refused
    // Counted from 1, blank lines included; 0 for a file that is accepted.
    Integer LigneErreur;
  };
  const TCas Cas[] = {
      {"bon", "\xEF\xBB\xBF" "12;30\r\n\n 13 ; 0 \n", 2, 0},
      {"texte", "12;30\nabc;4\n", -1, 2},
      {"sans point-virgule", "12 30\n", -1, 1},
      {"trois champs", "12;30;4\n", -1, 1},
      {"cahier nul", "0;30\n", -1, 1},
      {"trop grand", "4294967296;1\n", -1, 1},
      {"négatif", "12;-1\n", -1, 1},
      {"deux fois", "12;30\n12;31\n", -1, 2},
      {"trop longue", "12;" + std::string(400, '1') + "\n", -1, 1},
      {"trop de lignes, vides comprises", std::string(100000, '\n') + "12;30\n", -1, 100001},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    const String Chemin = Fichier("f.txt", C.Texte);
    std::vector<TChoixCahierFichier> Lus;
    String Erreur;
    const bool Lu = LireFichierCahiersDeTextes(Chemin, Lus, Erreur);
    EXPECT_EQ(Lu, C.Lignes >= 0);
    if (Lu) {
      EXPECT_EQ(Integer(Lus.size()), C.Lignes);
    } else {
      EXPECT_TRUE(Lus.empty());
      // rfind from position 0 compared with 0 tests that the message starts with the path and the
      // line; the wording after it is left free.
      EXPECT_EQ(Erreur.rfind(Chemin + u", ligne " + IntToStr(C.LigneErreur) + u" : ", 0), 0u) << StringVersUtf8(Erreur);
    }
  }
  {
    // Missing, a link to a good file, a folder: refused, naming the file.
    const String Bon = Fichier("lien-cible.txt", "12;30\n");
    const std::filesystem::path Lien = Dossier.Chemin() / "lien.txt";
    // The link's target is a valid file, read with success below, so the refusal comes from its
    // being a link and not from its content.
    std::filesystem::create_symlink(Dossier.Chemin() / "lien-cible.txt", Lien);
    for (const String& Chemin : {Fichier("x", "") + u"-absent", Utf8VersString(Lien.string()),
                                 Utf8VersString(Dossier.Chemin().string())}) {
      std::vector<TChoixCahierFichier> Lus;
      String Erreur;
      EXPECT_FALSE(LireFichierCahiersDeTextes(Chemin, Lus, Erreur)) << StringVersUtf8(Chemin);
      // The fault concerns the file as a whole, so the message has the path alone, without a line
      // number.
      EXPECT_EQ(Erreur.rfind(Chemin + u" : ", 0), 0u) << StringVersUtf8(Erreur);
    }
    std::vector<TChoixCahierFichier> Lus;
    String Erreur;
    EXPECT_TRUE(LireFichierCahiersDeTextes(Bon, Lus, Erreur));
  }

  // The file pairs and applies: E1 to K, E2 deleted.
  const Cardinal A = Cours(50, {}), K = Cours(50, SemainesDe({3}));
  const Cardinal E1 = Cahier(A, SemainesDe({3})), E2 = Cahier(A, SemainesDe({4}));
  std::vector<String> Sortie;
  const auto Ecrire = [&](const String& S) { Sortie.push_back(S); };
  const Integer Avant = Integer(Table<TXiCahierDeTexte>().NombreArticles());
  {
    // A bad line refuses the whole file: nothing stored.
    TChoixCahiersDeTextesFichier Mauvais(Fichier("m.txt", std::to_string(E1) + ";" + std::to_string(K) + "\n" + std::to_string(E2) + ";x\n"), Ecrire);
    // The first line is a valid pair, E1 to K. It must not be applied when the second is refused.
    EXPECT_FALSE(AssocierCahiersDeTexteAuxNouveauxCours({E1, E2}, &Mauvais));
    EXPECT_NE(Mauvais.Erreur().find(u", ligne 2 : "), String::npos);
    // An entry of the file that is not one of those left without course; a course that does not
    // exist; an entry without its line.
    for (const std::string& T : {std::to_string(E1) + ";" + std::to_string(K) + "\n" + std::to_string(E2) + ";0\n9999;0\n",
                                 std::to_string(E1) + ";9999\n" + std::to_string(E2) + ";0\n", std::to_string(E1) + ";" + std::to_string(K) + "\n"}) {
      TChoixCahiersDeTextesFichier F(Fichier("n.txt", T), Ecrire);
      // In each of the three files the syntax is good, so the refusal comes from comparing the
      // pairs with the list {E1, E2} and with the courses of the base.
      EXPECT_FALSE(AssocierCahiersDeTexteAuxNouveauxCours({E1, E2}, &F)) << T;
    }
    EXPECT_EQ(Integer(Table<TXiCahierDeTexte>().NombreArticles()), Avant);
    EXPECT_EQ(CoursDe(E1), A);
    EXPECT_EQ(Sortie.back(), cMessageImportAnnule);
  }
  {
    // No file: the default cancels and prints the entries left without course.
    Sortie.clear();
    TChoixCahiersDeTextesParDefaut Defaut(Ecrire);
    EXPECT_FALSE(AssocierCahiersDeTexteAuxNouveauxCours({E1, E2}, &Defaut));
    // An assertion that stops the test, since Sortie[0] is read next. Sortie was cleared above, so
    // these three lines are the default's own.
    ASSERT_EQ(Sortie.size(), 3u);
    EXPECT_NE(Sortie[0].find(IntToStr(Integer(E1))), String::npos);
    EXPECT_EQ(Integer(Table<TXiCahierDeTexte>().NombreArticles()), Avant);
    // Nothing installed: the same default.
    const auto Ancien = DefinirChoixCahiersDeTextes(nullptr);
    // Called without a choice, the association takes the installed one, and falls back on the
    // default when that is null. The installed choice is global, so the former one is put back
    // just after.
    EXPECT_FALSE(AssocierCahiersDeTexteAuxNouveauxCours({E1, E2}));
    DefinirChoixCahiersDeTextes(Ancien);
  }
  TChoixCahiersDeTextesFichier Bon(Fichier("b.txt", std::to_string(E1) + ";" + std::to_string(K) + "\n" + std::to_string(E2) + ";0\n"), Ecrire);
  // The refused attempts left E1 and E2 on the emptied course, so the same two entries can be
  // given again and this time are handled.
  EXPECT_TRUE(AssocierCahiersDeTexteAuxNouveauxCours({E1, E2}, &Bon));
  EXPECT_EQ(CoursDe(E1), K);
  EXPECT_FALSE(Existe(E2));
}

TEST_F(CorrespondanceCahierTexte, EnveloppesDesServices) {
  const Cardinal K = Cours(50, SemainesDe({3}));
  const Cardinal E = Cahier(K, SemainesDe({3}));
  Cardinal Cree = 0;
  EXPECT_TRUE(CreerContenuDeCahierDeTexte(E, 0, u"titre", u"texte", Cree));
  // Cree is overwritten by the next creation, so each number is copied before going on.
  const Cardinal C = Cree;
  EXPECT_NE(C, 0u);
  // The creation also leaves the table's current record on the new content.
  EXPECT_EQ(Table<TXiContenuDeCours>().Courant().NumeroArticleCourant(), C);
  EXPECT_TRUE(CreerTravailAFaireDeCahierDeTexte(E, G1_AApprendre, u"leçon", 45001, Cree));
  const Cardinal W = Cree;
  const Cardinal D = Document(tGECDT_TravailAFaire, W);
  // The link has its own number, distinct from the document's: the calls below modify and delete
  // the relation, not the document.
  const Cardinal Lien = Table<TXiRelationDocumentJointTAF>().RelationsDeElement(tGECDT_TravailAFaire, W)[0];
  // Read whole, then changed in one field, so the modification passes the content's other values
  // unchanged.
  TypeContenuDeCours Modele = Table<TXiContenuDeCours>().Lire(C);
  Modele.Titre = u"autre";
  TypeRelationDocumentJointTAF Relation = Table<TXiRelationDocumentJointTAF>().Lire(Lien);
  struct TCas {
    const char* Nom;
    // Stored as functions so that the calls run in the loop, in table order, and not while the
    // table is being built.
    std::function<bool()> Appel;
    bool Attendu;
  };
  // The order matters. The modifications come before the deletions of the same records, and the
  // link is deleted before the homework item it hangs on, so each expected true still finds its
  // record. The number 99999 stands for a missing record.
  const TCas Cas[] = {
      {"contenu sur une entrée absente", [&] { return CreerContenuDeCahierDeTexte(99999, 0, u"t", u"x", Cree); }, false},
      {"travail sur une entrée absente", [&] { return CreerTravailAFaireDeCahierDeTexte(99999, G0_Tous, u"x", 1, Cree); }, false},
      {"modifier un contenu", [&] { return ModifierContenuDeCours(C, Modele); }, true},
      {"modifier un contenu absent", [&] { return ModifierContenuDeCours(99999, Modele); }, false},
      {"libellé", [&] { return ModifierLibelleTravailAFaire(W, u"relire"); }, true},
      {"libellé absent", [&] { return ModifierLibelleTravailAFaire(99999, u"relire"); }, false},
      {"date", [&] { return ModifierDateTravailAFaire(W, 45010); }, true},
      {"date absente", [&] { return ModifierDateTravailAFaire(99999, 45010); }, false},
      {"lien", [&] { return ModifierRelationDocumentJointTAF(Lien, Relation); }, true},
      {"lien absent", [&] { return ModifierRelationDocumentJointTAF(99999, Relation); }, false},
      {"supprimer un lien absent", [&] { return SupprimerRelationDocumentJointTAF(99999, false); }, false},
      {"supprimer le lien", [&] { return SupprimerRelationDocumentJointTAF(Lien, false); }, true},
      {"supprimer un travail absent", [&] { return SupprimerTravailAFaire(99999, false); }, false},
      {"supprimer le travail", [&] { return SupprimerTravailAFaire(W, false); }, true},
      {"supprimer un contenu absent", [&] { return SupprimerContenuDeCours(99999, false); }, false},
      {"supprimer le contenu", [&] { return SupprimerContenuDeCours(C, false); }, true},
  };
  for (const TCas& Cas1 : Cas) EXPECT_EQ(Cas1.Appel(), Cas1.Attendu) << Cas1.Nom;
  // The answers alone would not show that the records are gone, so the base is read again.
  EXPECT_FALSE(Table<TXiTravailAFaire>().ArticleExiste(W));
  EXPECT_FALSE(Table<TXiContenuDeCours>().ArticleExiste(C));
  (void)D;
}

}  // namespace
}  // namespace test
}  // namespace qv
