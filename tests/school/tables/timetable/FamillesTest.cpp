// Families, their sub-families and the elements sorted into them: unique names, one membership
// per element and sub-family, the element checked in the table its kind designates, the lookups.
#include "AideRelationsCours.h"

#include "school/tables/assessment/TableDor_Famille.h"
#include "school/tables/assessment/TableDor_RelationFamille.h"
#include "school/tables/assessment/TableDor_SousFamille.h"

namespace qv {
namespace {

// Checks the rules that hold families, sub-families and their members together, by creating rows
// through the three tables and expecting a throw where a rule is broken. A family comes first,
// then its sub-families, then the memberships, since each row carries the number of the one above
// it. The lookups are then compared with the numbers those creations returned.
class Familles : public TAideRelationsCours {
 protected:
  Cardinal Famille(const char16_t* ANom, TypeGenresFamille AGenres) {
    TypeFamille F{};
    F.Nom = ANom;
    F.GenresFamille = AGenres;
    return FFamilles.Creer(F);
  }
  Cardinal SousFamille(Cardinal AFamille, const char16_t* ANom) {
    TypeSousFamille S{};
    S.NumeroFamille = AFamille;
    S.Nom = ANom;
    return FSousFamilles.Creer(S);
  }
  // The family is not asked of the caller but read from the sub-family, so the two numbers in the
  // row agree. The kind tells in which table AElement is looked up.
  Cardinal Membre(Cardinal ASousFamille, Cardinal AElement, TypeGenreFamille AGenre) {
    TypeRelationFamille R{};
    R.NumeroSousFamille = ASousFamille;
    R.NumeroFamille = FSousFamilles.FamilleDeSousFamille(ASousFamille);
    R.NumeroElement = AElement;
    R.GenreFamilleElement = AGenre;
    return FRelations.Creer(R);
  }
  TXiFamille& FFamilles = *FBase->Table<TXiFamille>();
  TXiSousFamille& FSousFamilles = *FBase->Table<TXiSousFamille>();
  TXiRelationFamille& FRelations = *FBase->Table<TXiRelationFamille>();
};

TEST_F(Familles, NomsUniquesEtGenres) {
  const Cardinal A = Famille(u"Options", TypeGenresFamille{FAM_Classe, FAM_Professeur});
  const Cardinal B = Famille(u"Niveaux", TypeGenresFamille{FAM_Classe});
  // The kinds are left empty here, so the refusal comes with a repeated name even when the rest
  // differs.
  EXPECT_ANY_THROW(Famille(u"Options", {}));
  EXPECT_EQ(FFamilles.ChercherParNom(u"Niveaux"), B);
  EXPECT_EQ(FFamilles.ChercherParNom(u"Autre"), 0u);
  // Number 0 is no family: its kinds are FAM_Aucun, and EstDeGenre below answers false for it.
  EXPECT_EQ(FFamilles.GenresDeFamille(0), TypeGenresFamille{FAM_Aucun});
  EXPECT_TRUE(FFamilles.EstDeGenre(A, FAM_Professeur));
  EXPECT_FALSE(FFamilles.EstDeGenre(B, FAM_Professeur));
  EXPECT_FALSE(FFamilles.EstDeGenre(A, static_cast<TypeGenreFamille>(8)));
  EXPECT_FALSE(FFamilles.EstDeGenre(0, FAM_Classe));
  // One name once within a family; each family its own.
  const Cardinal AZ = SousFamille(A, u"Z"), AL = SousFamille(A, u"Latin");
  EXPECT_ANY_THROW(SousFamille(A, u"Z"));
  const Cardinal BZ = SousFamille(B, u"Z");
  EXPECT_ANY_THROW(SousFamille(0, u"Y"));
  // Latin was created after Z but is expected first: the list follows the names, not the order of
  // creation.
  EXPECT_EQ(FSousFamilles.SousFamillesDeFamille(A), (TCardinalDynArray{AL, AZ}));
  EXPECT_EQ(FSousFamilles.FamilleDeSousFamille(BZ), B);
  EXPECT_EQ(FSousFamilles.FamilleDeSousFamille(BZ + 10), 0u);
}

TEST_F(Familles, UnElementUneFoisParSousFamille) {
  const Cardinal A = Famille(u"Options", TypeGenresFamille{FAM_Classe, FAM_Professeur});
  const Cardinal AZ = SousFamille(A, u"Z"), AL = SousFamille(A, u"Latin");
  const Cardinal P = UnProfesseur(11, u"DUPONT"), K = UneClasse(21, u"6A");
  // The same teacher may be in two sub-families of one family; what is refused below is the same
  // sub-family, element and kind a second time.
  const Cardinal R1 = Membre(AZ, P, FAM_Professeur), R2 = Membre(AL, P, FAM_Professeur);
  const Cardinal R3 = Membre(AZ, K, FAM_Classe);
  EXPECT_ANY_THROW(Membre(AZ, P, FAM_Professeur));
  // No element, or one missing from the table of its kind.
  EXPECT_ANY_THROW(Membre(AZ, 0, FAM_Classe));
  EXPECT_ANY_THROW(Membre(AZ, K + 10, FAM_Classe));
  EXPECT_EQ(FRelations.ChercherRelation(AL, P, FAM_Professeur), R2);
  // The kind is part of the search: P is in this sub-family as a teacher, so asking for the same
  // number as a class finds nothing.
  EXPECT_EQ(FRelations.ChercherRelation(AL, P, FAM_Classe), 0u);
  EXPECT_EQ(FRelations.RelationsDElement(P, FAM_Professeur), (TCardinalDynArray{R1, R2}));
  EXPECT_EQ(FRelations.RelationsDElement(K, FAM_Classe), TCardinalDynArray{R3});
  // R1, R2 and R3 make 3, which also shows that the refused creations left no row behind.
  // Sub-family AZ holds two of them, R1 and R3.
  EXPECT_EQ(FRelations.RelationsDeFamille(A).size(), 3u);
  EXPECT_EQ(FRelations.RelationsDeSousFamille(AZ).size(), 2u);
  EXPECT_EQ(FRelations.RelationsDeSousFamille(AL), TCardinalDynArray{R2});
}

}  // namespace
}  // namespace qv
