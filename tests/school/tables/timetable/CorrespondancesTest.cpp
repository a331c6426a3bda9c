// The correspondences with the timetabling product (an article named by its ident, in the table
// the genre selects) and the digital workspace's identifiers (a ciphered login and an
// identifier), in a school base: their keys, the reference by ident and the lookup.
#include "AideRelationsCours.h"

#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/communication/TableDor_CorrespondanceENT.h"

namespace qv {
namespace {

class Correspondances : public TAideRelationsCours {
 protected:
  Correspondances() {
    // Idents far from the numbers: a number passed for an ident names nothing.
    FDupont = UnProfesseur(11, u"DUPONT");
    F6A = UneClasse(31, u"6A");
  }
  TypeCorrespondance LCorrespondance(const char16_t* ALibelle1, const char16_t* ALibelle2,
                                     TypeCorrespondanceRessourceKrT AGenre, Cardinal AIdent) {
    TypeCorrespondance C;
    FCorrespondances.InitialiserContenu(C);
    C.Libelle1KrT = ALibelle1;
    C.Libelle2KrT = ALibelle2;
    C.Genre = AGenre;
    C.IdentVLT = AIdent;
    return C;
  }
  Cardinal Correspondance(const char16_t* ALibelle1, const char16_t* ALibelle2, TypeCorrespondanceRessourceKrT AGenre,
                          Cardinal AIdent) {
    return FCorrespondances.Creer(LCorrespondance(ALibelle1, ALibelle2, AGenre, AIdent));
  }
  Cardinal CorrespondanceENT(TypeGenreRessourceCorrespondanceENT AGenre, const char16_t* ALogin, const char16_t* AIdentENT) {
    TypeCorrespondanceENT C;
    FENT.InitialiserContenu(C);
    C.GenreRessource = AGenre;
    C.IdentVELTRAC.SetValeur(ALogin);
    C.IdentENT = AIdentENT;
    return FENT.Creer(C);
  }

  TXiCorrespondance& FCorrespondances = *FBase->Table<TXiCorrespondance>();
  TXiCorrespondanceENT& FENT = *FBase->Table<TXiCorrespondanceENT>();
  Cardinal FDupont = 0, F6A = 0;
};

TEST_F(Correspondances, DeuxLibellesEtUnGenreUneFois) {
  const Cardinal C1 = Correspondance(u"DUP", u"Jean", ProfKrT, 11);
  EXPECT_ANY_THROW(Correspondance(u"DUP", u"Jean", ProfKrT, 11));
  // Whatever the article, the same labels and genre stand for one article only.
  UnProfesseur(12, u"MARTIN");
  EXPECT_ANY_THROW(Correspondance(u"DUP", u"Jean", ProfKrT, 12));
  // The same labels under another genre; another resource for the same article.
  const Cardinal C2 = Correspondance(u"DUP", u"Jean", MatiereKrT, 2);
  const Cardinal C3 = Correspondance(u"DUPONT", u"", ProfKrT, 11);
  EXPECT_EQ(FCorrespondances.CorrespondancesDeRessource(ProfKrT, 11), (TCardinalDynArray{C1, C3}));
  EXPECT_EQ(FCorrespondances.CorrespondancesDeRessource(MatiereKrT, 2), TCardinalDynArray{C2});
  EXPECT_TRUE(FCorrespondances.CorrespondancesDeRessource(ClasseKrT, 11).empty());
  EXPECT_TRUE(FCorrespondances.CorrespondancesDeRessource(ProfKrT, FDupont).empty());
}

TEST_F(Correspondances, LArticleEstNommeParSonIdent) {
  ASSERT_EQ(FDupont, 1u);
  ASSERT_EQ(F6A, 1u);
  // The teacher and the class by their idents; their numbers (1) name no article; 0 is refused.
  EXPECT_NE(Correspondance(u"DUP", u"", ProfKrT, 11), 0u);
  EXPECT_NE(Correspondance(u"6A", u"", ClasseKrT, 31), 0u);
  EXPECT_ANY_THROW(Correspondance(u"DUP2", u"", ProfKrT, FDupont));
  EXPECT_ANY_THROW(Correspondance(u"6A2", u"", ClasseKrT, F6A));
  EXPECT_ANY_THROW(Correspondance(u"X", u"", ClasseKrT, 0));
  // An ident of another genre's table.
  EXPECT_ANY_THROW(Correspondance(u"Y", u"", GroupeKrT, 31));
  EXPECT_EQ(FCorrespondances.NombreArticles(), 2u);
  // An article a correspondence names stays.
  EXPECT_ANY_THROW(FProfesseurs.Supprimer(FDupont));
}

TEST_F(Correspondances, UnTripletGenreLoginIdentifiantUneFois) {
  const Cardinal P1 = CorrespondanceENT(GRCE_Professeur, u"dupont", u"ENT-1");
  // Blanks and case make no other login.
  EXPECT_ANY_THROW(CorrespondanceENT(GRCE_Professeur, u" DUPONT ", u"ENT-1"));
  // Another identifier of the login, the identifier of another login, the login as staff.
  CorrespondanceENT(GRCE_Professeur, u"dupont", u"ENT-2");
  CorrespondanceENT(GRCE_Professeur, u"martin", u"ENT-1");
  const Cardinal Personnel = CorrespondanceENT(GRCE_Personnel, u"dupont", u"ENT-1");
  EXPECT_EQ(FENT.NombreArticles(), 4u);
  EXPECT_NE(P1, Personnel);
  TypeLoginCrypte Login;
  Login.SetValeur(u"DUPONT");
  // Ciphered anew each time: the engine's comparer tells the logins equal.
  const TypeCorrespondanceENT Lue = FENT.Lire(Personnel);
  EXPECT_EQ(ComparerLoginsCryptes(&Lue.IdentVELTRAC, &Login), 0);
  EXPECT_EQ(Lue.GenreRessource, GRCE_Personnel);
}

}  // namespace
}  // namespace qv
