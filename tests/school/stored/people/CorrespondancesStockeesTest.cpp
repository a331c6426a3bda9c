// The correspondences with the timetabling product and the workspace's identifiers on a stored
// school base: the layout each base gets, the current records written back alike and through a
// base file, the ident of an article copied untranslated, and the older records converted (the
// clear login of this product's oldest bases ciphered at once, never journalled).
#include "tests/support/core/config/JournauxEssai.h"
#include "tests/support/school/stored/core/AideLectureEleve.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "core/base/Chaines.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/communication/NetTableDor_Correspondance.h"
#include "school/stored/communication/NetTableDor_CorrespondanceENT.h"
#include "school/tables/communication/TableDor_Correspondance.h"
#include "school/tables/communication/TableDor_CorrespondanceENT.h"

namespace qv {
namespace test {
namespace {

class CorrespondancesStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
};

TEST_F(CorrespondancesStockees, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  EXPECT_EQ(InfoType<TypeNetCorrespondance>()->FTailleStockee, 17);
  EXPECT_EQ(InfoType<TypeNetCorrespondanceVLTAvantDorvan>()->FTailleStockee, 113);
  EXPECT_EQ(sizeof(TypeNetCorrespondanceVLTAvant11_0_0), 64u);
  EXPECT_EQ(InfoType<TypeNetCorrespondanceENT>()->FTailleStockee, 77);
  EXPECT_EQ(InfoType<TypeNetCorrespondanceENTVLTAvantDorvan>()->FTailleStockee, 588);
  EXPECT_EQ(sizeof(TypeNetCorrespondanceENTVLTAvant11_0_0), 300u);
  // Only this product's older bases take older layouts; the shared format and the timetabling
  // product hold the tables from 20 on.
  VerifierLayouts({
      {u"CORRESPONDANCE", PQV_VELTRAC, {10, 9}, u"TNetCorrespondanceVLTAvant11_0_0"},
      {u"CORRESPONDANCE", PQV_VELTRAC, {11}, u"TNetCorrespondanceVLTAvantDorvan"},
      {u"CORRESPONDANCE", PQV_VELTRAC, {19, 9}, u"TNetCorrespondanceVLTAvantDorvan"},
      {u"CORRESPONDANCE", PQV_VELTRAC, {20}, u"TNetCorrespondance"},
      {u"CORRESPONDANCE", PQV_KRT, {19}, u""},
      {u"CORRESPONDANCE", PQV_KRT, {20, 0, 0, 0}, u"TNetCorrespondance"},
      {u"CORRESPONDANCE", PQV_DORVAN, {19}, u""},
      {u"CORRESPONDANCE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetCorrespondance"},
      {u"CORRESPONDANCE", PQV_ZQ, {8}, u"TNetCorrespondance"},
      {u"CORRESPONDANCEENT", PQV_VELTRAC, {10}, u"TNetCorrespondanceENTVLTAvant11_0_0"},
      {u"CORRESPONDANCEENT", PQV_VELTRAC, {11}, u"TNetCorrespondanceENTVLTAvantDorvan"},
      {u"CORRESPONDANCEENT", PQV_VELTRAC, {21}, u"TNetCorrespondanceENT"},
      {u"CORRESPONDANCEENT", PQV_KRT, {17}, u""},
      {u"CORRESPONDANCEENT", PQV_DORVAN, {20, 0, 0, 0}, u"TNetCorrespondanceENT"},
      {u"CORRESPONDANCEENT", PQV_ZQ, {8}, u"TNetCorrespondanceENT"},
  });
}

TBytes LoginCrypte(const String& ALogin) {
  TypeLoginCrypte L;
  L.SetValeur(ALogin);
  return TBytes(L.FValeurCryptee.begin(), L.FValeurCryptee.end());
}

// A correspondence naming the teacher of ident AIdentVLT (which no article need hold) and a
// workspace identifier of a teacher's login.
std::vector<TArticleStocke> Articles(Cardinal AIdent, Cardinal AIdentVLT, const TBytes& ALogin) {
  return {
      {u"CORRESPONDANCE",
       TOctetsBloc().C(CanariArticle).C(AIdent).C(AIdentVLT).Chaine(u"DUP").Chaine(u"Jean").Octet(ProfKrT).Octets()},
      {u"CORRESPONDANCEENT",
       TOctetsBloc().C(CanariArticle).C(AIdent + 1).Brut(ALogin).Octet(GRCE_Professeur).Chaine(u"ent-42").Octets()},
  };
}

TEST_F(CorrespondancesStockees, LesEnregistrementsCourantsSeRelisentEtSEcriventALIdentique) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21});
  const TBytes Login = LoginCrypte(u"dupont");
  // The ident names no teacher: loaded without checks, kept as it stands.
  VerifierArticlesReecrits(Base, Articles(1, 777, Login));
  const auto& Correspondances = *Base.Xi().Table<TXiCorrespondance>();
  EXPECT_EQ(Correspondances.Lire(1).IdentVLT, 777u);
  EXPECT_EQ(Correspondances.CorrespondancesDeRessource(ProfKrT, 777), TCardinalDynArray{1});
  const TypeCorrespondanceENT E = Base.Xi().Table<TXiCorrespondanceENT>()->Lire(1);
  EXPECT_EQ(E.IdentVELTRAC.GetValeur(), u"DUPONT");
  EXPECT_EQ(E.IdentENT, u"ent-42");
}

TEST_F(CorrespondancesStockees, UneBaseFichierRelitChaqueTableALIdentique) {
  const TBytes Login = LoginCrypte(u"martin");
  VerifierAllerRetourFichier(
      FDossier.Fichier("correspondances.vlt"), Articles(101, 555, Login), [](TBaseDorEssai&) {},
      [](TBaseDorEssai&) {},
      [](TBaseDorEssai& Relue) {
        const auto& Correspondances = *Relue.Xi().Table<TXiCorrespondance>();
        const TypeCorrespondance C = Correspondances.Lire(Correspondances.NumeroDeIdent(101));
        EXPECT_EQ(C.IdentVLT, 555u);
        EXPECT_EQ(C.Libelle2KrT, u"Jean");
        const auto& ENT = *Relue.Xi().Table<TXiCorrespondanceENT>();
        EXPECT_EQ(ENT.Lire(ENT.NumeroDeIdent(102)).IdentVELTRAC.GetValeur(), u"MARTIN");
      });
}

TEST_F(CorrespondancesStockees, LesEnregistrementsAnciensSontConvertis) {
  {
    // This product below 11: aligned, counted ANSI texts, the login in clear.
    TJournauxEssaiPublies Journaux;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10});
    TOctetsBloc Correspondance;
    Correspondance.C(7).C(31);
    ChaineCourteAnsi<25>(Correspondance, u"6ÈME A");
    ChaineCourteAnsi<25>(Correspondance, u"").Octet(ClasseKrT).Octet(0).Octet(0).Octet(0);
    TOctetsBloc ENT;
    ENT.C(8);
    ChaineCourteAnsi<35>(ENT, u" secretlogin ").Octet(GRCE_Eleve);
    ChaineCourteAnsi<255>(ENT, u"ent-é").Octet(0).Octet(0).Octet(0);
    // A second record of an unknown kind: its error names no login.
    TOctetsBloc Mauvais;
    Mauvais.C(9);
    ChaineCourteAnsi<35>(Mauvais, u"autrelogin").Octet(9);
    ChaineCourteAnsi<255>(Mauvais, u"x").Octet(0).Octet(0).Octet(0);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"CORRESPONDANCE"), Correspondance.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur);
    TBytes DeuxENT = ENT.Octets();
    DeuxENT.insert(DeuxENT.end(), Mauvais.Octets().begin(), Mauvais.Octets().end());
    LireArticles(StockeeDe(Base, u"CORRESPONDANCEENT"), DeuxENT, 2, Erreur);
    const TypeCorrespondance C = Base.Xi().Table<TXiCorrespondance>()->Lire(1);
    EXPECT_EQ(C.IdentVLT, 31u);
    EXPECT_EQ(C.Libelle1KrT, u"6ÈME A");
    EXPECT_EQ(C.Genre, ClasseKrT);
    const auto& Table = *Base.Xi().Table<TXiCorrespondanceENT>();
    const TypeCorrespondanceENT E = Table.Lire(Table.NumeroDeIdent(8));
    EXPECT_EQ(E.IdentVELTRAC.GetValeur(), u"SECRETLOGIN");
    EXPECT_EQ(E.GenreRessource, GRCE_Eleve);
    EXPECT_EQ(E.IdentENT, u"ent-é");
    // Nothing journalled or reported names a login.
    ASSERT_TRUE(Erreur);
    const String Messages = MessagesErreur(Erreur.get());
    for (const String& Texte : Journaux->FEntrees) {
      EXPECT_EQ(MajusculesFr(Texte).find(u"SECRETLOGIN"), String::npos);
      EXPECT_EQ(MajusculesFr(Texte).find(u"AUTRELOGIN"), String::npos);
    }
    EXPECT_EQ(MajusculesFr(Messages).find(u"SECRETLOGIN"), String::npos);
    EXPECT_EQ(MajusculesFr(Messages).find(u"AUTRELOGIN"), String::npos);
  }
  {
    // This product from 11 to 20: short texts, the login already ciphered.
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {15});
    TypeNetCorrespondanceVLTAvantDorvan N{};
    N.Ident = 11;
    N.IdentVLT = 12345;
    N.Libelle1KrT = TypeChaineCourte25(u"MATHS");
    N.Libelle2KrT = TypeChaineCourte25(u"Mathématiques");
    N.Genre = MatiereKrT;
    TypeNetCorrespondanceENTVLTAvantDorvan E{};
    E.Ident = 12;
    E.IdentVELTRAC.SetValeur(u"parent1");
    E.GenreRessource = GRCE_Responsable;
    E.IdentENT = TypeChaineCourte255(u"ent-parent");
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"CORRESPONDANCE"), OctetsChampParChamp(N), 1, Erreur);
    LireArticles(StockeeDe(Base, u"CORRESPONDANCEENT"), OctetsChampParChamp(E), 1, Erreur);
    EXPECT_FALSE(Erreur);
    const TypeCorrespondance C = Base.Xi().Table<TXiCorrespondance>()->Lire(1);
    EXPECT_EQ(C.IdentVLT, 12345u);
    EXPECT_EQ(C.Libelle2KrT, u"Mathématiques");
    const TypeCorrespondanceENT L = Base.Xi().Table<TXiCorrespondanceENT>()->Lire(1);
    EXPECT_EQ(L.IdentVELTRAC.GetValeur(), u"PARENT1");
    EXPECT_EQ(L.GenreRessource, GRCE_Responsable);
    EXPECT_EQ(L.IdentENT, u"ent-parent");
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
