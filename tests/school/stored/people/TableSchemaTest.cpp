// A table that its schema alone declares (TableDor_EssaiSchema.schema, three fields, a current
// layout and one older): its record, table, layouts, choice of layout and registration come
// from the schema; the test registers its instantiator in one line, on a slot of the fixed list
// that no table takes yet, and gives the in-memory base the table.
#include <memory>

#include "tests/support/school/stored/core/AideBaseDor.h"
#include "tests/support/school/stored/people/AideParametresBaseDor.h"
#include "tests/school/stored/people/NetTableDor_EssaiSchema.schema.h"
#include "tests/support/core/serial/AideSerialisation.h"

namespace qv {
namespace test {
namespace {

class TableSchema : public StoreTest {
 protected:
  struct TNetXiArticles : TNetXi {
    using TNetXi::EcrireArticle;
    using TNetXi::LireArticle;
  };
  void SetUp() override {
    StoreTest::SetUp();
    RecenserInstanciateurNet(u"PROFESSION", &TInstanciateurEssaiSchema::Instancier);
  }
  // A base of that product and version holding the table.
  static std::unique_ptr<TBaseDorEssai> Base(TypeProduitQuorvale AProduit, std::initializer_list<Byte> AVersion) {
    auto Base = std::make_unique<TBaseDorEssai>();
    Base->Xi().AjouterTable(std::make_unique<TXiEssaiSchema>());
    Base->Charger(AProduit, AVersion);
    return Base;
  }
  static TNetXi* Stockee(TBaseDorEssai& ABase) { return ABase.Net().TrouverNetXi(u"PROFESSION"); }
  static TXiEssaiSchema& Table(TBaseDorEssai& ABase) { return *ABase.Xi().Table<TXiEssaiSchema>(); }
  static void Lire(TNetXi& ATable, const TBytes& AOctets, TRef<IErreur>& AErreur) {
    const auto Formatter = essai::Lecteur(AOctets);
    TypeEssaiSchema Article{};
    (ATable.*&TNetXiArticles::LireArticle)(Formatter.get(), AErreur, &Article);
    EXPECT_EQ(essai::Position(*Formatter), static_cast<Int64>(AOctets.size()));
  }
};

TEST_F(TableSchema, LesLayoutsDuSchemaOntSesTaillesEtSeChoisissentParProduitEtVersion) {
  EXPECT_EQ(InfoType<TypeNetEssaiSchema>()->FTailleStockee, 9);
  EXPECT_EQ(InfoType<TypeNetEssaiSchemaAvant20>()->FTailleStockee, 27);
  EXPECT_EQ((*InfoType<TypeNetEssaiSchemaAvant20>()->FChamps)[2].FDecalageStocke, 26);
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    const char16_t* Layout;  // nullptr: no stored table
  };
  const TCas Cas[] = {
      {PQV_VELTRAC, {21, 0, 0, 15}, u"TNetEssaiSchema"},
      {PQV_VELTRAC, {19, 9}, u"TNetEssaiSchemaAvant20"},
      {PQV_VELTRAC, {11}, nullptr},  // before the table appears in this product's bases
      {PQV_DORVAN, {11}, u"TNetEssaiSchemaAvant20"},
  };
  for (const TCas& C : Cas) {
    auto B = Base(C.Produit, C.Version);
    SCOPED_TRACE(C.Layout ? StringVersUtf8(C.Layout) : "none");
    TNetXi* Stocke = Stockee(*B);
    if (!C.Layout) {
      EXPECT_EQ(Stocke, nullptr);
      continue;
    }
    ASSERT_NE(Stocke, nullptr);
    EXPECT_EQ(Stocke->ClasseObjet().NomClasse(), C.Layout);
    EXPECT_EQ(Stocke->GetTable(), &Table(*B));
    // Every written layout, current or older, goes through the typed routines.
    EXPECT_TRUE(Stocke->AvecRoutinesNetTypees());
  }
}

TEST_F(TableSchema, UnArticleSEcritEtSeRelitEtUnAncienSeLit) {
  auto Ecrite = Base(PQV_VELTRAC, {21, 0, 0, 15});
  auto Relue = Base(PQV_VELTRAC, {21, 0, 0, 15});
  const TypeEssaiSchema E{4, u"Écrit", true};
  TRef<IErreur> Erreur;
  auto Formatter = essai::Ecrivain();
  (Stockee(*Ecrite)->*&TNetXiArticles::EcrireArticle)(Formatter.get(), Table(*Ecrite).CreerArticleSansControle(E),
                                                       Erreur);
  const TBytes Octets = essai::Ecrits(*Formatter);
  EXPECT_FALSE(Erreur);
  EXPECT_EQ(Octets.size(), 4u + 9u + 6u);  // the marker, the record, the text's UTF-8
  Lire(*Stockee(*Relue), Octets, Erreur);
  EXPECT_FALSE(Erreur);
  ASSERT_EQ(Table(*Relue).NombreArticles(), 1u);
  EXPECT_EQ(Table(*Relue).Lire(Table(*Relue).NumeroDeIdent(4)), E);

  // The older record: ident, the short text (its length cut at its room of 10), the flag.
  auto Ancienne = Base(PQV_VELTRAC, {19});
  TOctetsBloc O;
  O.C(CanariArticle).C(9).W(300);
  for (char16_t Car : std::u16string_view(u"Ancien_du_")) O.W(Car);
  O.B(true);
  ASSERT_EQ(O.Octets().size(), 4u + 27u);
  Lire(*Stockee(*Ancienne), O.Octets(), Erreur);
  EXPECT_FALSE(Erreur);
  ASSERT_EQ(Table(*Ancienne).NombreArticles(), 1u);
  const Cardinal Numero = Table(*Ancienne).NumeroDeIdent(9);
  EXPECT_EQ(Table(*Ancienne).Lire(Numero), (TypeEssaiSchema{9, u"Ancien_du_", true}));
}

}  // namespace
}  // namespace test
}  // namespace qv
