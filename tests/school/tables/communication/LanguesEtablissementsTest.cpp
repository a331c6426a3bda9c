// The languages an establishment offers: a language's links in the order of the establishments'
// numbers, whatever the order they were made in.
#include <gtest/gtest.h>

#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_RelationEtablissementLV1.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_Etablissement.h"

namespace qv {
namespace {

// Links three establishments to two languages in an order unlike the establishments' own, then
// reads the links back language by language. The three lambdas share the Ident counter, so no two
// records of the test have the same Ident. Each lambda returns the number its table gave the new
// record, and these numbers, not the Idents, are what the links store and what the expected lists
// hold.
TEST(LanguesEtablissements, LiensDUneLangueParNumeroDEtablissement) {
  const std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(0);
  Cardinal Ident = 100;
  const auto Etablissement = [&](const char16_t* ANom) {
    TypeEtablissement E{};
    Base->Table<TXiEtablissement>()->InitialiserContenu(E);
    E.Ident = ++Ident;
    E.Nom = ANom;
    return Base->Table<TXiEtablissement>()->CreerArticleSansControle(E);
  };
  const auto Langue = [&](const char16_t* ALibelle) {
    TypeLV1 L{};
    L.Ident = ++Ident;
    L.Libelle = ALibelle;
    return Base->Table<TXiLV1>()->CreerArticleSansControle(L);
  };
  TXiRelationEtablissementLV1& Liens = *Base->Table<TXiRelationEtablissementLV1>();
  const auto Lier = [&](Cardinal AEtablissement, Cardinal ALangue) {
    TypeRelationEtablissementLV1 R{};
    R.Ident = ++Ident;
    R.NumeroEtablissement = AEtablissement;
    R.NumeroLV1 = ALangue;
    return Liens.CreerArticleSansControle(R);
  };
  const Cardinal A = Etablissement(u"A"), B = Etablissement(u"B"), C = Etablissement(u"C");
  const Cardinal Anglais = Langue(u"ANGLAIS"), Allemand = Langue(u"ALLEMAND");
  // Declarators are initialised from left to right, so C is linked to ANGLAIS before A and B. The
  // expected order A, B, C therefore cannot come from the order of creation.
  const Cardinal CAnglais = Lier(C, Anglais), AAllemand = Lier(A, Allemand), AAnglais = Lier(A, Anglais),
                 BAnglais = Lier(B, Anglais);
  EXPECT_EQ(Liens.NumerosRelationsDeLV1(Anglais), (TCardinalDynArray{AAnglais, BAnglais, CAnglais}));
  EXPECT_EQ(Liens.NumerosRelationsDeLV1(Allemand), (TCardinalDynArray{AAllemand}));
  // A number that no link holds gives an empty list, not an exception.
  EXPECT_EQ(Liens.NumerosRelationsDeLV1(Allemand + 1), TCardinalDynArray{});
}

}  // namespace
}  // namespace qv
