// The people reference lists found by label in the current base: trimmed, ignoring case and
// accents for the lookups by label, exactly as the index compares for the existence tests.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/lists/VltListesReference.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/lists/TableDor_Pays.h"

namespace qv {
namespace test {
namespace {

using VltListesReference = BaseCourante;

TEST_F(VltListesReference, LibellesEtPays) {
  TypeLienParente L{};
  L.LibelleLong = u"PERE";
  const Cardinal LPere = FBase->Table<TXiLienParente>()->Creer(L);
  EXPECT_EQ(TLienParente::GetArticleNumero(u"  père "), LPere);
  EXPECT_EQ(TLienParente::GetArticleNumero(u"Mère"), 0u);
  EXPECT_EQ(TLienParente::StrLibelleLong(LPere), u"PERE");
  EXPECT_EQ(TLienParente::StrLibelleLong(0), u"");

  EXPECT_TRUE(TPays::GetArticlesParDefaut().empty());  // no country named "France" yet
  EXPECT_EQ(TPays::StrNom(0), u"");
  TypePays P{};
  P.Nom = u"Italie";
  P.Nationalite = u"Italienne";
  const Cardinal LItalie = FBase->Table<TXiPays>()->Creer(P);
  P.Nom = u"France";
  P.Nationalite = u"Française";
  const Cardinal LFrance = FBase->Table<TXiPays>()->Creer(P);
  EXPECT_EQ(TPays::GetArticlesParDefaut(), TCardinalDynArray{LFrance});
  EXPECT_TRUE(TPays::ExisteNom(u"Italie "));
  EXPECT_FALSE(ExistePaysParNom(u"Italie "));
  EXPECT_EQ(TPays::GetArticleNumeroDeNationalite(u"francaise"), LFrance);
  EXPECT_TRUE(ExistePaysParIdent(FBase->Table<TXiPays>()->IdentDeNumero(LItalie)));
  EXPECT_FALSE(ExisteCiviliteParIdent(12345));
}

}  // namespace
}  // namespace test
}  // namespace qv
