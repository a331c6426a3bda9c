// The homework book's link tables and queries over a school base with courses: the folders'
// tree (last position, ancestors), an element's documents, a teacher's progressions by title and
// by level and subject, and the entries whose course a cancellation or a substitution removes.
#include "AideAnnulationsEtSubstituts.h"
#include "AideSemaines.h"

#include "school/tables/teaching/Requetes_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/people/TableDor_RelationProgressionProfesseur.h"

namespace qv {
namespace {

// Each test fills the base's tables through small local lambdas that create one record per call,
// then queries the link tables or the request object and compares the numbers returned. Creation
// order is chosen to differ from the expected result order wherever sorting matters, so reordering
// the set-up lines can empty a check of its meaning. The base comes from the parent fixture, along
// with the teachers, subjects and course helpers used below.
class LiensCahierDeTexte : public TAideAnnulationsEtSubstituts {
 protected:
  // Returned by reference, so the records a lambda creates are the ones the queries then read.
  template <class TTable>
  TTable& Table() {
    return *FBase->Table<TTable>();
  }
};

TEST_F(LiensCahierDeTexte, ArbreDesDossiers) {
  auto& Liens = Table<TXiRelationDossierProgression>();
  const Cardinal Racine = Article(Table<TXiDossierProgression>(), 1), Pere = Article(Table<TXiDossierProgression>(), 2);
  auto Lier = [&](Cardinal APere, Cardinal AFils, Integer AOrdre) {
    return Nouveau(Liens, [&](TypeRelationDossierProgression& L) {
      L.NumeroPere = APere;
      L.NumeroFils = AFils;
      L.Ordre = AOrdre;
    });
  };
  // Gives the tree two levels, so that the ancestor checks have to climb through Pere to reach
  // Racine.
  Lier(Racine, Pere, 1);
  TCardinalDynArray Fils;
  // The highest order is neither the last one created nor the number of sons: orders 1, 5, 3 must
  // give 5, where the last link would give 3 and a count would also give 3.
  for (const Integer Ordre : {1, 5, 3}) {
    Fils.push_back(Article(Table<TXiDossierProgression>(), 10 + Ordre));
    Lier(Pere, Fils.back(), Ordre);
  }
  EXPECT_EQ(Liens.DernierOrdre(Pere), 5);
  // A folder without sons answers 0.
  EXPECT_EQ(Liens.DernierOrdre(Fils[0]), 0);
  EXPECT_TRUE(Liens.EstDescendantDe(Fils[1], Racine));  // its grandparent
  EXPECT_TRUE(Liens.EstDescendantDe(Fils[1], Pere));
  EXPECT_FALSE(Liens.EstDescendantDe(Racine, Pere));  // a root has no ancestor
  // The relation is strict: a folder is not its own descendant.
  EXPECT_FALSE(Liens.EstDescendantDe(Racine, Racine));
}

// A homework and a lesson content of one number: the homework's documents are its own.
TEST_F(LiensCahierDeTexte, DocumentsDUnElement) {
  const Cardinal Travail = Article(Table<TXiTravailAFaire>(), 1), Contenu = Article(Table<TXiContenuDeCours>(), 1);
  // The two elements must share a number, otherwise the queries below could tell them apart
  // without looking at the genre.
  ASSERT_EQ(Travail, Contenu);
  auto Document = [&](Cardinal AIdent) {
    return Article(Table<TXiDocumentJoint>(), AIdent,
                   [&](TypeDocumentJoint& D) { D.LienExterne.LibellePublie = u"D" + IntToStr(AIdent); });
  };
  const Cardinal D1 = Document(1), D2 = Document(2), D3 = Document(3);
  auto Joindre = [&](Cardinal ADocument, TypeGenreElementCDT AGenre, Cardinal AElement) {
    return Nouveau(Table<TXiRelationDocumentJointTAF>(), [&](TypeRelationDocumentJointTAF& L) {
      L.NumeroDocumentJoint = ADocument;
      L.GenreElementCDT = AGenre;
      L.NumeroElementCDT = AElement;
    });
  };
  // D3 is linked before D1, and the expected list is {D3, D1}: the order follows the links, not
  // the document numbers.
  Joindre(D3, tGECDT_TravailAFaire, Travail);
  Joindre(D1, tGECDT_TravailAFaire, Travail);
  Joindre(D2, tGECDT_ContenuDeCours, Contenu);
  auto& Liens = Table<TXiRelationDocumentJointTAF>();
  EXPECT_EQ(Liens.GetDocumentsDElement(Travail, tGECDT_TravailAFaire), (TCardinalDynArray{D3, D1}));
  EXPECT_EQ(Liens.GetDocumentsDElement(Contenu, tGECDT_ContenuDeCours), TCardinalDynArray{D2});
  // An element number that no link names gives an empty list.
  EXPECT_TRUE(Liens.GetDocumentsDElement(2, tGECDT_TravailAFaire).empty());
}

TEST_F(LiensCahierDeTexte, ProgressionsDUnProfesseur) {
  // The refused share further down targets the teacher registered here, so this set-up comes
  // before any link is made.
  FProfesseurs.SetNumeroProfesseurVide(UnProfesseur(1, u"VIDE"));
  FBase->DeclarerValeursInterditesDesTables();
  const Cardinal Sixieme = Article(Table<TXiNiveau>(), 1, [](TypeNiveau& N) { N.Libelle = u"6e"; });
  const Cardinal Cinquieme = Article(Table<TXiNiveau>(), 2, [](TypeNiveau& N) { N.Libelle = u"5e"; });
  auto Progression = [&](const char16_t* ATitre, Cardinal ANiveau, Cardinal AMatiere) {
    return Nouveau(Table<TXiProgression>(), [&](TypeProgression& P) {
      P.Titre = ATitre;
      P.NumeroNiveau = ANiveau;
      P.NumeroMatiere = AMatiere;
    });
  };
  auto& Liens = Table<TXiRelationProgressionProfesseur>();
  auto Partager = [&](Cardinal AProgression, Cardinal AProfesseur) {
    return Nouveau(Liens, [&](TypeRelationProgressionProfesseur& L) {
      L.NumeroProgression = AProgression;
      L.NumeroProfesseur = AProfesseur;
    });
  };
  const Cardinal Geometrie = Progression(u"Géométrie", Sixieme, FMaths);
  const Cardinal Algebre = Progression(u"Algèbre", Cinquieme, FMaths);
  // Same level and subject as Géométrie but shared with the other teacher, so only the teacher
  // criterion can exclude it.
  const Cardinal Autre = Progression(u"Calcul", Sixieme, FMaths);
  const Cardinal Lecture = Progression(u"Lecture", Sixieme, FFrancais);
  // Linked as Lecture, Géométrie, Algèbre and created as Géométrie, Algèbre, Lecture: the expected
  // title order matches neither.
  for (const Cardinal P : {Lecture, Geometrie, Algebre}) Partager(P, FDupont);
  Partager(Autre, FMartin);
  EXPECT_ANY_THROW(Partager(Autre, FProfesseurs.NumeroProfesseurVide()));  // the first built-in teacher
  EXPECT_EQ(Liens.GetProgressionsDeProfesseurTriees(FDupont), (TCardinalDynArray{Algebre, Geometrie, Lecture}));
  // Of Dupont's three, Algèbre fails on the level and Lecture on the subject, which leaves
  // Géométrie.
  EXPECT_EQ(Liens.GetProgressionsDeProfesseurPourNiveauMatiere(FDupont, Sixieme, FMaths), TCardinalDynArray{Geometrie});
  // Algèbre has this level and subject but belongs to Dupont; Martin's only progression is of the
  // other level.
  EXPECT_TRUE(Liens.GetProgressionsDeProfesseurPourNiveauMatiere(FMartin, Cinquieme, FMaths).empty());
  EXPECT_TRUE(Liens.GetProgressionsDeProfesseurTriees(0).empty());
}

// An entry is unavailable when a cancellation or a substitution takes its course on its own weeks
// and its weeks meet those asked.
TEST_F(LiensCahierDeTexte, EntreesIndisponibles) {
  const Cardinal Annule = CoursDe(1, 2, FDupont), Remplace = CoursDe(5, 2, FDupont), Normal = CoursDe(9, 2, FMartin);
  const Cardinal LeSubstitut = CoursDe(13, 2, FMartin, EnseignementRemplacement);
  // The cancellation covers week 5 only and the substitution week 8 only; the entries' weeks below
  // are set around these two.
  Annulation(Annule, cacManuelle, 0, Semaines(5, 5));
  Substitut(Remplace, LeSubstitut, Semaines(8, 8));
  auto Entree = [&](Cardinal ACours, TypeDomaine ADomaine) {
    // The count plus one gives a fresh number as long as entries are only added, as here.
    return Article(Table<TXiCahierDeTexte>(), Table<TXiCahierDeTexte>().NombreArticles() + 1, [&](TypeCahierDeTexte& E) {
      E.NumeroCours = ACours;
      E.Domaine = ADomaine;
    });
  };
  const Cardinal EAnnule = Entree(Annule, Semaines(4, 6));
  Entree(Annule, Semaines(1, 3));  // its weeks are not cancelled
  const Cardinal ERemplace = Entree(Remplace, Semaines(8, 9));
  Entree(Normal, Semaines(1, 52));
  const TRequetesCahierDeTexte& Requetes = *FBase->Requetes<TRequetesCahierDeTexte>();
  EXPECT_EQ(Requetes.GetEntreesIndisponibles(Semaines(1, 52)), (TCardinalDynArray{EAnnule, ERemplace}));
  // The substitution is in week 8, yet asking for week 9 finds the entry: its own weeks 8 to 9
  // meet both. The weeks asked are compared with the entry's, not with the substitution's.
  EXPECT_EQ(Requetes.GetEntreesIndisponibles(Semaines(9, 9)), TCardinalDynArray{ERemplace});
  // Weeks 1 to 3 do hold an entry of the cancelled course, but the cancellation in week 5 misses
  // it, and the entry of weeks 4 to 6 is not asked for.
  EXPECT_TRUE(Requetes.GetEntreesIndisponibles(Semaines(1, 3)).empty());
  // Only bits 0 and 53 are set, and neither may match an unavailable entry. The 64-bit operand is
  // needed because shifting a 32-bit one by 53 is undefined.
  EXPECT_TRUE(Requetes.GetEntreesIndisponibles(TypeDomaine(uint64_t(1) | (uint64_t(1) << 53))).empty());
}

}  // namespace
}  // namespace qv
