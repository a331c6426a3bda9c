// The stored layouts of the reasons for leaving the establishment and of the DozeZod accounts:
// the layout each base gets, the current records as their byte fixtures through a whole base
// file, the older reasons from their short texts, a state byte outside its type.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include "common/TableCP_DozeZod.h"
#include "school/stored/life/NetTableCP_DozeZod.h"
#include "school/stored/lists/NetTableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"

namespace qv {
namespace test {
namespace {

class MotifsSortieDozeZodStockes : public StoreTest {
 protected:
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }
  static TypeMotDePasseCrypte MotDePasse() {
    TypeMotDePasseCrypte M{};
    for (size_t I = 0; I < sizeof(M); ++I) reinterpret_cast<Byte*>(&M)[I] = static_cast<Byte>(0xA0 + I);
    return M;
  }
};

TEST_F(MotifsSortieDozeZodStockes, LeLayoutSuitLeProduitEtLaVersion) {
  const std::pair<Integer, Integer> Tailles[] = {{InfoType<TypeNetMotifDeSortie>()->FTailleStockee, 16},
                                                 {InfoType<TypeNetMotifDeSortieDorAvant20_0_0>()->FTailleStockee, 114},
                                                 {InfoType<TypeNetMotifDeSortieVLTAvant11_0_0>()->FTailleStockee, 60},
                                                 {InfoType<TypeNetDozeZod>()->FTailleStockee, 45}};
  for (const auto& [Obtenue, Attendue] : Tailles) EXPECT_EQ(Obtenue, Attendue);
  VerifierLayouts({
      {u"MOTIFDESORTIE", PQV_VELTRAC, {9, 5}, u""},
      {u"MOTIFDESORTIE", PQV_VELTRAC, {10, 5}, u"TNetMotifDeSortieVLTAvant11_0_0"},
      {u"MOTIFDESORTIE", PQV_VELTRAC, {11, 0, 0}, u"TNetMotifDeSortieDorAvant20_0_0"},
      {u"MOTIFDESORTIE", PQV_KRT, {15}, u"TNetMotifDeSortieDorAvant20_0_0"},
      {u"MOTIFDESORTIE", PQV_DORVAN, {19}, u""},
      {u"MOTIFDESORTIE", PQV_VELTRAC, {21}, u"TNetMotifDeSortie"},
      // A base below 21 has no accounts stored, whatever its product.
      {u"DOZEZOD", PQV_VELTRAC, {20, 5}, u""},
      {u"DOZEZOD", PQV_KRT, {20, 5}, u""},
      {u"DOZEZOD", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetDozeZod"},
      {u"DOZEZOD", PQV_DORVAN, {21, 5}, u"TNetDozeZod"},
  });
}

// A reason and an account through a base file: the password's 28 bytes copied as they are, the
// merge's mark not stored.
TEST_F(MotifsSortieDozeZodStockes, UneBaseFichierRelitChaqueArticleALIdentique) {
  TOctetsBloc Compte;
  Compte.C(CanariArticle).C(7).Chaine(u"lea@exemple.fr");
  for (size_t I = 0; I < 28; ++I) Compte.Octet(static_cast<Byte>(0xA0 + I));
  Compte.Chaine(u"{42}").Octet(ELE_Normal).Chaine(u"ok");
  VerifierAllerRetourFichier(
      FDossier.Fichier("motifs.vlt"),
      {{u"MOTIFDESORTIE", TOctetsBloc().C(CanariArticle).C(5).Chaine(u"Déménagement").Chaine(u"DEM").Chaine(u"12").Octets()},
       {u"DOZEZOD", Compte.Octets()}},
      [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& R) {
        auto& Motifs = *R.Xi().Table<TXiMotifDeSortie>();
        EXPECT_EQ(Motifs.Lire(Motifs.NumeroDeIdent(5)), (TypeMotifDeSortie{5, u"Déménagement", u"DEM", u"12"}));
        auto& Comptes = *R.Xi().Table<TXiDozeZod>();
        const TypeDozeZod C = Comptes.Lire(Comptes.NumeroDeIdent(7));
        EXPECT_EQ(C.Email, u"lea@exemple.fr");
        EXPECT_EQ(C.MotDePasse, MotDePasse());
        EXPECT_EQ(C.Guid, u"{42}");
        EXPECT_EQ(C.Etat, ELE_Normal);
        EXPECT_EQ(C.Details, u"ok");
      });
}

// The older reasons from their short texts; an account's state beyond its type is an error of
// the record, which is kept with the first state.
TEST_F(MotifsSortieDozeZodStockes, MotifsAnciensEtEtatHorsType) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Ansi;
  } Cas[] = {{PQV_VELTRAC, {10, 5}, true}, {PQV_KRT, {15}, false}, {PQV_VELTRAC, {19}, false}};
  for (const TCas& C : Cas) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    TOctetsBloc B;
    if (C.Produit == PQV_VELTRAC && !C.Ansi) B.C(CanariArticle);
    B.C(3);
    if (C.Ansi) {
      ChaineCourteAnsi<40>(B, u"Départ");
      ChaineCourteAnsi<10>(B, u"DEP");
      ChaineCourteAnsi<3>(B, u"7");
    } else {
      ChaineCourte<40>(B, u"Départ");
      ChaineCourte<10>(B, u"DEP");
      ChaineCourte<2>(B, u"7");
    }
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"MOTIFDESORTIE"), B.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    auto& Motifs = *Base.Xi().Table<TXiMotifDeSortie>();
    EXPECT_EQ(Motifs.Lire(Motifs.NumeroDeIdent(3)), (TypeMotifDeSortie{3, u"Départ", u"DEP", u"7"}));
  }

  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 5});
  TOctetsBloc Compte;
  Compte.C(CanariArticle).C(8).Chaine(u"");
  for (size_t I = 0; I < 28; ++I) Compte.Octet(0);
  Compte.Chaine(u"").Octet(9).Chaine(u"");
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"DOZEZOD"), Compte.Octets(), 1, Erreur);
  EXPECT_TRUE(Erreur);
  auto& Comptes = *Base.Xi().Table<TXiDozeZod>();
  ASSERT_NE(Comptes.NumeroDeIdent(8), 0u);
  EXPECT_EQ(Comptes.Lire(Comptes.NumeroDeIdent(8)).Etat, ELE_DemandeCreation);
}

}  // namespace
}  // namespace test
}  // namespace qv
