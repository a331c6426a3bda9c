// The relation tables of teaching organisation: a teacher's subjects with the main ones first,
// the built-in articles they refuse, the class-subject weight, incompatible teachers listed on
// both sides, and the disciplines of a forecast structure's slots.
#include "school/tables/core/BaseXiVlt.h"

#include "core/base/Chaines.h"

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationClasseMatiere.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/people/TableDor_RelationProfMatiere.h"
#include "school/tables/people/TableDor_RelationProfsIncompatibles.h"
#include "school/tables/people/TableDor_RelationRemplacantMatiere.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "tables/XiCS.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Builds an in-memory base for the organisation tables and gives each test short ways to add
// subjects and teachers. The constructor creates one built-in subject and one built-in teacher,
// registers their numbers, then has the tables declare their forbidden values; the tests rely on
// this when they expect links to those two articles to throw. Each test then creates its own
// articles and links, keeps the numbers returned, and compares the queries' answers with them.
// Since gtest builds a new fixture for each test, no article passes from one test to the next.
class RelationsOrganisation : public testing::Test {
 protected:
  RelationsOrganisation() {
    FMatiereVide = Matiere(u"");
    Table<TXiMatiere>().SetNumeroMatiereVide(FMatiereVide);
    FProfVide = Professeur(1);
    Table<TXiProfesseur>().SetNumeroProfesseurVide(FProfVide);
    // Comes after both numbers are registered, since the values refused later are these two,
    // FMatiereVide and FProfVide.
    FBase->DeclarerValeursInterditesDesTables();
  }
  template <class T>
  T& Table() { return *FBase->Table<T>(); }
  Cardinal Matiere(const char16_t* ALibelle) {
    TypeMatiere L{};
    L.Libelle = ALibelle;
    return Table<TXiMatiere>().Creer(L);
  }
  // The teachers' own references do not matter here: read as from a file.
  Cardinal Professeur(Cardinal AIdent) {
    TypeProfesseur L{};
    L.Ident = AIdent;
    // The name follows the identifier, so teacher 10 is called P10 and teachers made with
    // different identifiers have different names.
    L.Nom = u"P" + IntToStr(static_cast<Integer>(AIdent));
    return Table<TXiProfesseur>().CreerArticleSansControle(L);
  }

  std::unique_ptr<TBaseXiVlt> FBase = TBaseXi::Creer<TBaseXiVlt>(0);
  Cardinal FMatiereVide = 0, FProfVide = 0;
};

TEST_F(RelationsOrganisation, MatieresDuProfesseurPrincipalesDAbord) {
  auto& Liens = Table<TXiRelationProfMatiere>();
  const Cardinal B = Matiere(u"B"), A = Matiere(u"A");
  const Cardinal P = Professeur(10);
  const auto Lier = [&](Cardinal AProf, Cardinal AMatiere, bool APrincipale) {
    TypeRelationProfMatiere L{};
    L.NumeroProf = AProf;
    L.NumeroMatiere = AMatiere;
    L.MatierePrincipale = APrincipale;
    return Liens.Creer(L);
  };
  // The secondary link is created first, so the expected {LA, LB} cannot come from creation order.
  // The queries return link numbers, not subject or teacher numbers.
  const Cardinal LB = Lier(P, B, false), LA = Lier(P, A, true);
  EXPECT_EQ(Liens.MatieresDuProfesseur(P), (TCardinalDynArray{LA, LB}));
  EXPECT_EQ(Liens.ProfesseursDeMatiere(A), TCardinalDynArray{LA});
  EXPECT_EQ(Liens.ChercherRelation(A, P), LA);
  // A pair without a link gives 0 and does not throw. The subject comes first and the teacher
  // second; both are Cardinal, so a swap would compile.
  EXPECT_EQ(Liens.ChercherRelation(A, FProfVide), 0u);
  EXPECT_ANY_THROW(Lier(P, A, false));            // once per teacher and subject
  EXPECT_ANY_THROW(Lier(P, FMatiereVide, false));  // the built-in subject
  EXPECT_ANY_THROW(Lier(FProfVide, B, false));     // the built-in teacher
}

TEST_F(RelationsOrganisation, IncompatiblesEtRemplacants) {
  auto& Incompatibles = Table<TXiRelationProfsIncompatibles>();
  const Cardinal P = Professeur(10), Q = Professeur(11);
  const auto Paire = [&](Cardinal A, Cardinal B) {
    TypeRelationProfsIncompatibles L{};
    L.NumeroProf1 = A;
    L.NumeroProf2 = B;
    return Incompatibles.Creer(L);
  };
  // P with Q, Q with P and even P with himself are three distinct accepted links.
  const Cardinal PQ = Paire(P, Q), QP = Paire(Q, P), PP = Paire(P, P);
  EXPECT_ANY_THROW(Paire(P, FProfVide));
  // P's links as first teacher (PP, PQ) are followed by those as second teacher (PP, QP). PP has P
  // on both sides, so it is listed twice, and a caller cannot take the result for a set.
  EXPECT_EQ(Incompatibles.RelationsDeProfesseur(P), (TCardinalDynArray{PP, PQ, PP, QP}));

  auto& Remplacants = Table<TXiRelationRemplacantMatiere>();
  const Cardinal M = Matiere(u"M");
  TypeRelationRemplacantMatiere R{};
  R.NumeroRemplacant = Q;
  R.NumeroMatiere = M;
  const Cardinal N = Remplacants.Creer(R);
  // Here the replacement comes first and the subject second, the reverse of the lookup in the
  // teacher-subject table.
  EXPECT_EQ(Remplacants.ChercherRelation(Q, M), N);
  EXPECT_EQ(Remplacants.RemplacantsDeMatiere(M), TCardinalDynArray{N});
  EXPECT_EQ(Remplacants.MatieresDeRemplacant(Q), TCardinalDynArray{N});
}

TEST_F(RelationsOrganisation, PoidsDUneMatiereDeClasse) {
  TypeRelationClasseMatiere L{};
  Table<TXiRelationClasseMatiere>().InitialiserContenu(L);
  EXPECT_EQ(L.Poids, 1u);
}

TEST_F(RelationsOrganisation, DisciplinesDesPlacesDUneStructure) {
  auto& Structures = Table<TXiStructurePRV>();
  auto& Places = Table<TXiRelationDisciplineStructurePRV>();
  TypePonderation P{};
  P.Numerateur = P.Denominateur = 1;
  const Cardinal Ponderation = Table<TXiPonderation>().Creer(P);
  const Cardinal M = Matiere(u"M");
  TypeStructurePRV S{};
  S.NumeroMatiere = S.NumeroSousMatiere = M;
  S.NumeroPonderation = Ponderation;
  const Cardinal S1 = Structures.Creer(S);
  S.GenreDuree = gdpDedoublee;
  // S is reused, so S2 differs from S1 by its GenreDuree alone. Both carry subject M, which lets
  // the query by subject gather slots from the two structures.
  const Cardinal S2 = Structures.Creer(S);
  TypeDiscipline D{};
  D.Nom = u"Lettres";
  const Cardinal Lettres = Table<TXiDiscipline>().Creer(D);
  D.Nom = u"Sciences";
  const Cardinal Sciences = Table<TXiDiscipline>().Creer(D);
  const auto Place = [&](Cardinal AStructure, TypeGenreStructure AGenre, Cardinal AIndice, Cardinal ADiscipline) {
    TypeRelationDisciplineStructurePRV L{};
    L.NumeroStructure = AStructure;
    L.GenreStructure = AGenre;
    L.IndiceStructure = AIndice;
    L.NumeroDiscipline = ADiscipline;
    return Places.Creer(L);
  };
  // Discipline 0 stands for a slot without discipline. G1 is created before C1 and C2, so an
  // answer that lists it last is not in creation order.
  const Cardinal G1 = Place(S1, GS_Groupe, 1, Lettres), C1 = Place(S1, GS_Classe, 1, 0),
                 C2 = Place(S1, GS_Classe, 2, Sciences), X = Place(S2, GS_Classe, 1, 0);
  // Structure, genre and index identify a slot: C2 already holds (S1, GS_Classe, 2), and a
  // different discipline does not make room for a second one.
  EXPECT_ANY_THROW(Place(S1, GS_Classe, 2, 0));
  EXPECT_EQ(Places.DisciplinesDeStructure(S1), (TCardinalDynArray{C1, C2, G1}));  // by genre, then slot
  // A slot without discipline suits every discipline asked: C1 (0) and G1 (Lettres) are kept, C2
  // (Sciences) is not.
  EXPECT_EQ(Places.DisciplinesDeStructurePourDiscipline(S1, Lettres), (TCardinalDynArray{C1, G1}));
  // Over both structures of M, C1 and X have no discipline and C2 has Sciences, so G1 alone is
  // dropped.
  EXPECT_EQ(Places.DisciplinesDeMatierePourDiscipline(M, Sciences), (TCardinalDynArray{C1, C2, X}));
  EXPECT_EQ(Places.DisciplinesDeStructureDeGenre(S1, GS_Groupe), TCardinalDynArray{G1});
  // In this query 0 is matched as a value of its own: it finds the slots without discipline, not
  // all slots.
  EXPECT_EQ(Places.StructuresDeDiscipline(0), (TCardinalDynArray{C1, X}));
}

}  // namespace
}  // namespace qv
