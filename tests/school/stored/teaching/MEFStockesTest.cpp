// The curricula, national curricula, statistical codes and class-curriculum links on a stored
// school base: the layout each base gets, current articles through a real base file, every older
// size converted, the duplicated curricula of this product's older bases dropped and the links
// that named them redirected.
#include "school/stored/teaching/NetTableDor_MEF.h"
#include "school/stored/lists/NetTableDor_MEFGEP.h"
#include "school/stored/lists/NetTableDor_MEFStat4GEP.h"
#include "school/stored/teaching/NetTableDor_RelationClasseMEF.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_MEFGEP.h"
#include "school/tables/lists/TableDor_MEFStat4GEP.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"

namespace qv {
namespace test {
namespace {

class MEFStockes : public StoreTest {
 protected:
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }
  // The class of ident 30 the links name.
  static Cardinal Classe(TBaseXiVlt& X) {
    TypeClasse C;
    X.Table<TXiClasse>()->InitialiserContenu(C);
    C.Ident = 30;
    C.Nom = u"6A";
    return X.Table<TXiClasse>()->CreerArticleSansControle(C);
  }
};

TEST_F(MEFStockes, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"MEF", PQV_DORVAN, {19}, u""},
      {u"MEF", PQV_DORVAN, {20, 0, 0, 0}, u"TNetMEF"},
      {u"MEF", PQV_KRT, {19}, u"TNetMEFKRTAvant2000"},
      {u"MEF", PQV_VELTRAC, {10, 0, 0}, u"TNetMEFVLTAvant10_0_1"},
      {u"MEF", PQV_VELTRAC, {10, 0, 1}, u"TNetMEFVLTAvant11_0_0"},
      {u"MEF", PQV_VELTRAC, {11, 9}, u"TNetMEFVLTAvant12_0_0"},
      {u"MEF", PQV_VELTRAC, {12}, u"TNetMEFVLTAvant2000"},
      {u"MEF", PQV_VELTRAC, {20}, u"TNetMEF"},
      {u"MEFGEP", PQV_VELTRAC, {11, 9}, u""},
      {u"MEFGEP", PQV_VELTRAC, {12, 0, 0}, u""},  // three numbers stay below 12.0.0.0
      {u"MEFGEP", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetMEFGEPDorAvant2000"},
      {u"MEFGEP", PQV_KRT, {15, 9}, u"TNetMEFGEPKRTAvant1600"},
      {u"MEFGEP", PQV_KRT, {16}, u"TNetMEFGEPDorAvant2000"},
      {u"MEFGEP", PQV_KRT, {20}, u"TNetMEFGEP"},
      {u"MEFSTAT4GEP", PQV_DORVAN, {19, 9}, u""},
      {u"MEFSTAT4GEP", PQV_KRT, {15}, u"TNetMEFStat4GEPDorAvant2000"},
      {u"MEFSTAT4GEP", PQV_VELTRAC, {20}, u"TNetMEFStat4GEP"},
      {u"RELATIONCLASSEMEF", PQV_VELTRAC, {10, 9}, u"TNetRelationClasseMEFVLTAvant11_0_0"},
      {u"RELATIONCLASSEMEF", PQV_VELTRAC, {11}, u"TNetRelationClasseMEFVLTAvant12_0_0"},
      {u"RELATIONCLASSEMEF", PQV_VELTRAC, {12}, u"TNetRelationClasseMEF"},
      {u"RELATIONCLASSEMEF", PQV_KRT, {10}, u"TNetRelationClasseMEF"},
  });
}

// A new base file keeps a statistical code (9 bytes and more), a national curriculum naming it
// (32) and a curriculum naming it and a level (41), each string adding its UTF-8 length; the
// references come back. A class's link to a curriculum (12 bytes) is written back alike.
TEST_F(MEFStockes, UneBaseFichierRelitChaqueTableALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"MEFSTAT4GEP", TOctetsBloc().C(CanariArticle).C(100).Chaine(u"1001").B(true).Octets()},
      {u"MEFGEP", TOctetsBloc().C(CanariArticle).C(101).Chaine(u"10010012110").Chaine(u"2111").Chaine(u"1000")
                      .Chaine(u"6E").Chaine(u"SIXIÈME").C(120).C(100).Octets()},
      {u"MEF", TOctetsBloc().C(CanariArticle).C(102).Chaine(u"10010012110").Chaine(u"2111").Chaine(u"1000")
                   .Chaine(u"6E").Chaine(u"SIXIÈME").C(40).C(101).C(28).C(110).B(true).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("mef.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) {
        TypeNiveau N;
        B.Xi().Table<TXiNiveau>()->InitialiserContenu(N);
        N.Ident = 40;
        N.Libelle = u"Sixième";
        B.Xi().Table<TXiNiveau>()->CreerArticleSansControle(N);
      },
      [](TBaseDorEssai& Relue) {
        TBaseXiVlt& X = Relue.Xi();
        const auto& Curricula = *X.Table<TXiMEF>();
        const TypeMEF M = Curricula.Lire(Curricula.NumeroDeIdent(102));
        EXPECT_EQ(X.Table<TXiNiveau>()->Lire(M.NumeroNiveau).Libelle, u"Sixième");
        const TypeMEFGEP G = X.Table<TXiMEFGEP>()->Lire(M.NumeroMEFGEP);
        EXPECT_EQ(X.Table<TXiMEFStat4GEP>()->Lire(G.NumeroMEFStat4).Code, u"1001");
      });
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  const Cardinal Classe6A = Classe(Base.Xi());
  TypeMEF M;
  Base.Xi().Table<TXiMEF>()->InitialiserContenu(M);
  M.Ident = 102;
  const Cardinal Cursus = Base.Xi().Table<TXiMEF>()->CreerArticleSansControle(M);
  VerifierArticlesReecrits(Base, {{u"RELATIONCLASSEMEF", TOctetsBloc().C(CanariArticle).C(103).C(30).C(102).Octets()}});
  const auto& Liens = *Base.Xi().Table<TXiRelationClasseMEF>();
  EXPECT_EQ(Liens.Lire(Liens.NumeroDeIdent(103)), (TypeRelationClasseMEF{103, Classe6A, Cursus}));
}

// This product's base at 11.x with two curricula of codes (2111, 1000), idents 5 and 9: the
// second is dropped without a report and a class link naming 9 names curriculum 5; a link naming a
// curriculum never read names none, with its error.
TEST_F(MEFStockes, LesMEFEnDoubleDesAnciennesBasesSontFondus) {
  for (const std::initializer_list<Byte> Version : {std::initializer_list<Byte>{11, 5}, {10, 5}, {10, 0}}) {
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, Version);
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")));
    const Cardinal Classe6A = Classe(Base.Xi());
    const bool Marqueur = Version.begin()[0] >= 11;  // field by field from 11, with a marker
    TOctetsBloc MEFs;
    for (const auto& [Ident, Libelle] : {std::pair<Cardinal, const char16_t*>{5, u"SIXIEME"}, {9, u"6EME BIS"}}) {
      if (Marqueur) MEFs.C(CanariArticle);
      MEFs.C(Ident);
      if (Marqueur) ChaineCourte<11>(ChaineCourte<40>(ChaineCourte<6>(ChaineCourte<6>(MEFs, u"2111"), u"1000"), Libelle), u"100100");
      else if (Version.begin()[1] == 5)
        ChaineCourteAnsi<12>(ChaineCourteAnsi<40>(ChaineCourteAnsi<6>(ChaineCourteAnsi<6>(MEFs, u"2111"), u"1000"), Libelle), u"100100");
      else ChaineCourteAnsi<41>(ChaineCourteAnsi<6>(ChaineCourteAnsi<6>(MEFs, u"2111"), u"1000"), Libelle);
    }
    EXPECT_EQ(MEFs.Octets().size(), Marqueur ? 2 * (4 + 138u) : Version.begin()[1] == 5 ? 2 * 72u : 2 * 60u);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"MEF"), MEFs.Octets(), 2, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    const auto& Curricula = *Base.Xi().Table<TXiMEF>();
    ASSERT_EQ(Curricula.NombreArticles(), 1u);
    const Cardinal Garde = Curricula.NumeroDeIdent(5);
    ASSERT_NE(Garde, 0u);
    EXPECT_EQ(Curricula.Lire(Garde).LibelleLong, u"SIXIEME");
    EXPECT_EQ(Curricula.Lire(Garde).Matricule, String(Version.begin()[1] == 0 && !Marqueur ? u"" : u"100100"));
    TOctetsBloc Liens;
    for (const Cardinal IdentMEF : {9u, 77u}) {
      if (Marqueur) Liens.C(CanariArticle);
      Liens.C(IdentMEF * 10).C(30).C(IdentMEF);
    }
    LireArticles(StockeeDe(Base, u"RELATIONCLASSEMEF"), Liens.Octets(), 2, Erreur);
    EXPECT_NE(Messages(Erreur).find(u"TXiMEF"), String::npos) << StringVersUtf8(Messages(Erreur));
    const auto& Relations = *Base.Xi().Table<TXiRelationClasseMEF>();
    const TypeRelationClasseMEF Lien = Relations.Lire(Relations.NumeroDeIdent(90));
    EXPECT_EQ(Lien.NumeroClasse, Classe6A);
    EXPECT_EQ(Lien.NumeroMEF, Garde);
    ASSERT_NE(Relations.NumeroDeIdent(770), 0u);
    EXPECT_EQ(Relations.Lire(Relations.NumeroDeIdent(770)).NumeroMEF, 0u);
  }
}

// The older sizes of the other layouts: the timetabling product's curricula (167 bytes) keep
// every field; its national curricula below 16 (164) find their statistical code by its text, a
// blank one naming none without error, an unknown one with "Code MEF Stat4 Inexistant"; from 16
// (158) by its ident; the statistical codes (15).
TEST_F(MEFStockes, LesAnciensEnregistrementsSontConvertis) {
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {15});
    TRef<IErreur> Erreur;
    TOctetsBloc Code;
    ChaineCourte<4>(Code.C(3), u"1001").B(true);
    EXPECT_EQ(Code.Octets().size(), 15u);
    LireArticles(StockeeDe(Base, u"MEFSTAT4GEP"), Code.Octets(), 1, Erreur);
    const Cardinal Stat = Base.Xi().Table<TXiMEFStat4GEP>()->NumeroDeIdent(3);
    ASSERT_NE(Stat, 0u);
    EXPECT_TRUE(Base.Xi().Table<TXiMEFStat4GEP>()->Lire(Stat).IndemnitePP);
    const auto National = [](Cardinal AIdent, const char16_t* ACode) {
      TOctetsBloc O;
      ChaineCourte<5>(ChaineCourte<6>(ChaineCourte<11>(O.C(AIdent), u"10010012110"), u"2111"), IntToStr(AIdent));
      ChaineCourte<40>(ChaineCourte<6>(O, u"6E"), u"SIXIEME").C(25);
      return ChaineCourte<4>(O, ACode);
    };
    EXPECT_EQ(National(4, u"").Octets().size(), 164u);
    const std::tuple<Cardinal, const char16_t*, Cardinal, bool> Cas[] = {
        {4, u"1001", Stat, false}, {5, u"", 0, false}, {6, u"9999", 0, true}};
    for (const auto& [Ident, Texte, Attendu, AvecErreur] : Cas) {
      TRef<IErreur> E;
      LireArticles(StockeeDe(Base, u"MEFGEP"), National(Ident, Texte).Octets(), 1, E);
      EXPECT_EQ(Messages(E).find(u"Code MEF Stat4 Inexistant") != String::npos, AvecErreur) << StringVersUtf8(Messages(E));
      const auto& Nationaux = *Base.Xi().Table<TXiMEFGEP>();
      ASSERT_NE(Nationaux.NumeroDeIdent(Ident), 0u);
      const TypeMEFGEP G = Nationaux.Lire(Nationaux.NumeroDeIdent(Ident));
      EXPECT_EQ(G.NumeroMEFStat4, Attendu);
      EXPECT_EQ(G.Effectif, 25u);
      EXPECT_EQ(G.LibelleLong, u"SIXIEME");
    }
  }
  {
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {19});
    TypeNiveau N;
    Base.Xi().Table<TXiNiveau>()->InitialiserContenu(N);
    N.Ident = 40;
    const Cardinal Niveau = Base.Xi().Table<TXiNiveau>()->CreerArticleSansControle(N);
    TOctetsBloc Stat, National, Cursus;
    ChaineCourte<4>(Stat.C(CanariArticle).C(3), u"1001").B(false);
    ChaineCourte<40>(ChaineCourte<6>(ChaineCourte<5>(ChaineCourte<6>(ChaineCourte<11>(National.C(CanariArticle).C(4), u"M"), u"2111"), u"100"), u"6E"), u"SIXIEME").C(25).C(3);
    ChaineCourte<40>(ChaineCourte<6>(ChaineCourte<5>(ChaineCourte<6>(ChaineCourte<11>(Cursus.C(CanariArticle).C(5), u"M"), u"2111"), u"100"), u"6E"), u"SIXIEME").C(40).C(4).C(28).C(30).B(true);
    EXPECT_EQ(National.Octets().size(), 4 + 158u);
    EXPECT_EQ(Cursus.Octets().size(), 4 + 167u);
    for (const auto& [Nom, Octets] : {std::pair<const char16_t*, TOctetsBloc*>{u"MEFSTAT4GEP", &Stat}, {u"MEFGEP", &National}, {u"MEF", &Cursus}}) {
      TRef<IErreur> Erreur;
      LireArticles(StockeeDe(Base, Nom), Octets->Octets(), 1, Erreur);
      EXPECT_FALSE(Erreur) << StringVersUtf8(Nom) << " " << StringVersUtf8(Messages(Erreur));
    }
    const auto& Curricula = *Base.Xi().Table<TXiMEF>();
    const TypeMEF M = Curricula.Lire(Curricula.NumeroDeIdent(5));
    EXPECT_EQ(M.Code2, u"100");
    EXPECT_EQ(M.NumeroNiveau, Niveau);
    EXPECT_EQ(M.EffectifMEF, 30u);
    EXPECT_TRUE(M.CreationManuelle);
    const TypeMEFGEP G = Base.Xi().Table<TXiMEFGEP>()->Lire(M.NumeroMEFGEP);
    EXPECT_EQ(G.NumeroMEFStat4, Base.Xi().Table<TXiMEFStat4GEP>()->NumeroDeIdent(3));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
