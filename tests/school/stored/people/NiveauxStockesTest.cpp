// The levels on a stored school base: the origins of the older levels from their labels, every
// older record converted, and the seven built-in levels found, adopted or made.
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/lists/NetTableDor_Niveau.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

namespace qv {
namespace test {
namespace {

// Stand-in of the conversion service the levels' manager calls, published for the life of a
// test: the table's checked creation, counted.
class TServicesNiveauxEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerNiveau(TBaseXi* ABase, const String& ALibelle) override {
    ++FCreations;
    return IServicesConversionNet::CreerNiveau(ABase, ALibelle);
  }
  Integer FCreations = 0;
};

class NiveauxStockes : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

  TRef<TServicesNiveauxEssai> FServices{Creer<TServicesNiveauxEssai>()};
};

// The origin of the older levels from their label, ignoring case, accents counting: the 2nde is
// "2ND" there, so that a level labelled "2NDE" stays the user's.
TEST_F(NiveauxStockes, LOrigineDesAnciensNiveauxVientDeLeurLibelle) {
  const std::pair<const char16_t*, TypeOrigineCreationNiveau> Cas[] = {
      {u"6EME", OCN_Pre_6EME}, {u"3eme", OCN_Pre_3EME}, {u"2nd", OCN_Pre_2ND},   {u"2NDE", OCN_Utilisateur},
      {u"1ère", OCN_Utilisateur}, {u"Terminale", OCN_Pre_TERMINALE}, {u"", OCN_Utilisateur}};
  for (const auto& [Libelle, Origine] : Cas) EXPECT_EQ(OrigineNiveauAncien(Libelle), Origine) << StringVersUtf8(Libelle);
}

// Every older size, hand-built, converts: 276 bytes raw below 11, 540 at 11.x, 26 in the
// timetabling product below 16 (no informative text), the four-byte origin below 21.
TEST_F(NiveauxStockes, LesAnciensNiveauxSontConvertis) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    TOctetsBloc Octets;
    TypeOrigineCreationNiveau Origine;
    const char16_t* Texte;
  };
  TOctetsBloc V10, V11, K15, D20;
  ChaineCourteAnsi<255>(ChaineCourteAnsi<10>(V10.C(7), u"2nd").B(false), u"Lycée").B(true).Octet(0).Octet(0).Octet(0);
  ChaineCourte<255>(ChaineCourte<10>(V11.C(CanariArticle).C(7), u"Terminale").B(true), u"Bac").B(true);
  ChaineCourte<10>(K15.C(7), u"5EME");
  D20.C(CanariArticle).C(7).Chaine(u"Seconde").C(0x300 + OCN_Pre_2ND).Chaine(u"Lycée").B(true);
  const TCas Cas[] = {{PQV_VELTRAC, {10, 5}, V10, OCN_Pre_2ND, u"Lycée"},
                      {PQV_VELTRAC, {11, 5}, V11, OCN_Pre_TERMINALE, u"Bac"},
                      {PQV_KRT, {15}, K15, OCN_Pre_5EME, u""},
                      {PQV_VELTRAC, {20}, D20, OCN_Pre_2ND, u"Lycée"}};
  EXPECT_EQ(V10.Octets().size(), 276u);
  EXPECT_EQ(K15.Octets().size(), 26u);
  for (const TCas& C : Cas) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"NIVEAU"), C.Octets.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    const auto& Niveaux = *Base.Xi().Table<TXiNiveau>();
    ASSERT_NE(Niveaux.NumeroDeIdent(7), 0u);
    const TypeNiveau N = Niveaux.Lire(Niveaux.NumeroDeIdent(7));
    EXPECT_EQ(N.OrigineCreation, C.Origine);
    EXPECT_EQ(N.TexteInformatif, String(C.Texte));
    EXPECT_EQ(N.PublierTexteInformatif, C.Produit != PQV_KRT);
  }
}

// The seven built-in levels: made on an empty base with their origins; a user's "2NDE" adopted
// unless a level of origin 5 exists; nothing made at a second pass; on a read-only base nothing
// made nor adopted, the level of the label recorded.
TEST_F(NiveauxStockes, LesNiveauxPredefinisSontTrouvesAdoptesOuCrees) {
  struct TCas {
    bool LectureSeule;
    const char16_t* Utilisateur;  // a level there before, of the user's origin unless "2nd"
  };
  for (const TCas C : {TCas{false, nullptr}, TCas{false, u"2NDE"}, TCas{false, u"2nd"}, TCas{true, u"2NDE"}}) {
    SCOPED_TRACE(testing::Message() << C.LectureSeule << " " << (C.Utilisateur ? StringVersUtf8(C.Utilisateur) : ""));
    FServices->FCreations = 0;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiNiveau& Niveaux = *Base.Xi().Table<TXiNiveau>();
    Cardinal Existant = 0;
    if (C.Utilisateur) {
      TypeNiveau N;
      Niveaux.InitialiserContenu(N);
      N.Ident = 50;
      N.Libelle = C.Utilisateur;
      N.OrigineCreation = OrigineNiveauAncien(N.Libelle);
      Existant = Niveaux.CreerArticleSansControle(N);
    }
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiNiveau::Classe(), C.LectureSeule);
    if (C.LectureSeule) {
      EXPECT_EQ(FServices->FCreations, 0);
      EXPECT_EQ(Niveaux.NombreArticles(), 1u);
      EXPECT_EQ(Niveaux.Lire(Existant).OrigineCreation, OCN_Utilisateur);
      EXPECT_EQ(Niveaux.OrigineDeNiveau(Existant), OCN_Pre_2ND);
      continue;
    }
    EXPECT_EQ(FServices->FCreations, C.Utilisateur ? 6 : 7);
    ASSERT_EQ(Niveaux.NombreArticles(), 7u);
    const char16_t* Libelles[] = {u"6EME", u"5EME", u"4EME", u"3EME", u"2NDE", u"1ERE", u"TERMINALE"};
    for (Integer O = OCN_Pre_6EME; O <= OCN_Pre_TERMINALE; ++O) {
      const Cardinal N = Niveaux.NiveauDOrigine(O);
      ASSERT_NE(N, 0u) << O;
      EXPECT_EQ(Niveaux.OrigineDeNiveau(N), O);
      EXPECT_EQ(Niveaux.Lire(N).Libelle, O == OCN_Pre_2ND && C.Utilisateur ? String(C.Utilisateur) : String(Libelles[O - 1]));
    }
    if (Existant) {
      EXPECT_EQ(Niveaux.Niveau2nde(), Existant);
    }
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
