// The national subjects on a stored school base: the layout each base gets, a current record
// through a real base file, the older 172-byte record, and the SCONET codes of this product's
// subjects below 12 turned into links with national subjects once the base is read.
#include "school/stored/teaching/NetTableDor_Matiere.h"
#include "school/stored/teaching/NetTableDor_MatiereGEP.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace {

class MatieresGEPStockees : public StoreTest {
 protected:
  // A national subject of that code and key in the base establishment AEtablissement.
  static Cardinal Nationale(TBaseXiVlt& X, Cardinal AIdent, const String& ACode, const String& AMatricule,
                            Cardinal AEtablissement) {
    TypeMatiereGEP M{};
    M.Ident = AIdent;
    M.Code = ACode;
    M.Matricule = AMatricule;
    M.NumeroEtablissementBase = AEtablissement;
    return X.Table<TXiMatiereGEP>()->CreerArticleSansControle(M);
  }
  // The 172 bytes of the older layouts after the optional canary.
  static void NationaleAncienne(TOctetsBloc& O, Cardinal AIdent, Cardinal AEtablissement) {
    O.C(AIdent);
    ChaineCourte<6>(O, u"030201");
    ChaineCourte<6>(O, u"ANGLAI");
    ChaineCourte<25>(O, u"Anglais LV1");
    ChaineCourte<40>(O, u"Anglais langue vivante 1");
    O.B(true).B(false).C(AEtablissement);
  }
};

TEST_F(MatieresGEPStockees, LeLayoutSuitLeProduitEtLaVersion) {
  VerifierLayouts({
      {u"MATIEREGEP", PQV_VELTRAC, {11, 9, 0, 0}, u""},
      {u"MATIEREGEP", PQV_VELTRAC, {12, 0, 0}, u""},  // three numbers stay below 12.0.0.0
      {u"MATIEREGEP", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetMatiereGEPDorAvant20_0_0"},
      {u"MATIEREGEP", PQV_VELTRAC, {20}, u"TNetMatiereGEP"},
      {u"MATIEREGEP", PQV_DORVAN, {19, 9}, u""},
      {u"MATIEREGEP", PQV_DORVAN, {20, 0, 0, 0}, u"TNetMatiereGEP"},
      {u"MATIEREGEP", PQV_KRT, {15, 9}, u"TNetMatiereGEPKRTAvant1600"},
      {u"MATIEREGEP", PQV_KRT, {16}, u"TNetMatiereGEPDorAvant20_0_0"},
      {u"MATIEREGEP", PQV_KRT, {21}, u"TNetMatiereGEP"},
  });
}

// A new base file keeps a national subject (26 bytes and its strings' UTF-8 lengths) with its
// base establishment.
TEST_F(MatieresGEPStockees, UneBaseFichierRelitLaMatiereALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"MATIEREGEP", TOctetsBloc().C(CanariArticle).C(50).Chaine(u"030201").Chaine(u"ANGLAI").Chaine(u"Anglais")
                          .Chaine(u"Anglais LV1").B(true).B(false).C(5).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("matgep.vlt"), Articles, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& B) { EtablissementBaseEssai(B.Xi(), 5); },
      [](TBaseDorEssai& Relue) {
        TBaseXiVlt& X = Relue.Xi();
        const auto& Matieres = *X.Table<TXiMatiereGEP>();
        const TypeMatiereGEP M = Matieres.Lire(Matieres.NumeroDeIdent(50));
        EXPECT_EQ(M.Matricule, u"030201");
        EXPECT_EQ(M.Code, u"ANGLAI");
        EXPECT_EQ(M.LibelleLong, u"Anglais LV1");
        EXPECT_TRUE(M.ETP);
        EXPECT_FALSE(M.Traite);
        EXPECT_EQ(X.Table<TXiEtablissementBase>()->Lire(M.NumeroEtablissementBase).Ident, 5u);
      });
}

// The 172-byte record: the timetabling product's names its own establishment, which the
// translator turns into the base establishment's ident (none without a pair: an error, the
// subject still loaded); the other bases name the base establishment.
TEST_F(MatieresGEPStockees, LAncienEnregistrementDe172OctetsSeLit) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    Cardinal IdentEtablissement;
    bool Erreur;
  };
  for (const TCas& C : {TCas{PQV_KRT, {15, 9}, 77, false}, TCas{PQV_KRT, {15, 9}, 78, true},
                        TCas{PQV_VELTRAC, {12, 0, 0, 0}, 5, false}}) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    SCOPED_TRACE(StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) + " " +
                 std::to_string(C.IdentEtablissement));
    const Cardinal Etablissement = EtablissementBaseEssai(Base.Xi(), 5);
    TNetXi& Stockee = StockeeDe(Base, u"MATIEREGEP");
    // The translator the timetabling product's older establishments fill, with one pair.
    TDictionnaireConvertisseurs& Convertisseurs = *Stockee.GetConvertisseurs();
    if (!Convertisseurs.Get(u"SuppressionEtablissementKRTAvantDorvan"))
      Convertisseurs.AjouterTranslateurCardinal(u"SuppressionEtablissementKRTAvantDorvan");
    Convertisseurs.AjouterTranslation(u"SuppressionEtablissementKRTAvantDorvan", 77, 5);
    TOctetsBloc O;
    if (FormatEnregistrementProduit(C.Produit, Base.Net().GetVersion()).Canaris) O.C(CanariArticle);
    NationaleAncienne(O, 50, C.IdentEtablissement);
    TRef<IErreur> Erreur;
    LireArticles(Stockee, O.Octets(), 1, Erreur);
    EXPECT_EQ(static_cast<bool>(Erreur), C.Erreur) << StringVersUtf8(MessagesDe(Erreur));
    const auto& Matieres = *Base.Xi().Table<TXiMatiereGEP>();
    const Cardinal N = Matieres.NumeroDeIdent(50);
    ASSERT_NE(N, 0u);
    const TypeMatiereGEP M = Matieres.Lire(N);
    EXPECT_EQ(M.Matricule, u"030201");
    EXPECT_EQ(M.Code, u"ANGLAI");
    EXPECT_EQ(M.Libelle, u"Anglais LV1");
    EXPECT_EQ(M.LibelleLong, u"Anglais langue vivante 1");
    EXPECT_TRUE(M.ETP);
    EXPECT_FALSE(M.Traite);
    EXPECT_EQ(M.NumeroEtablissementBase, C.Erreur ? 0u : Etablissement);
  }
}

// Only this product's bases below 12 register the converter of the subjects' SCONET codes.
TEST_F(MatieresGEPStockees, LeConvertisseurDesCodesSconetSuitLaVersion) {
  struct TCas {
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Convertisseur;
  };
  for (const TCas& C : {TCas{PQV_VELTRAC, {10, 0, 0}, true}, TCas{PQV_VELTRAC, {11, 9}, true},
                        TCas{PQV_VELTRAC, {12}, false}, TCas{PQV_KRT, {11}, false}}) {
    TBaseDorEssai Base;
    Base.Charger(C.Produit, C.Version);
    const TDictionnaireConvertisseurs* Dictionnaire = StockeeDe(Base, u"MATIERE").GetConvertisseurs();
    EXPECT_EQ(ConvertisseurAvantDorvan<TConvertisseurMatiereVLTAvantDorvan>(Dictionnaire,
                                                                           CNomConvertisseurCodeSconetMatiere) != nullptr,
              C.Convertisseur)
        << static_cast<int>(C.Produit) << " " << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u"."));
  }
}

// The SCONET conversion on a base of 11.5 whose subjects are read from their 250-byte records:
// one subject per case, beside the national subjects of the main establishment the case holds.
TEST_F(MatieresGEPStockees, LesCodesSconetDeviennentDesLiensAvecLesMatieresNationales) {
  struct TCas {
    const char16_t* Code;
    const char16_t* CodeSconet;
    std::vector<const char16_t*> CodesPris;  // the national codes the main establishment has
    const char16_t* CodeAttendu;             // empty: no national subject, no link
  };
  const TCas Cas[] = {
      {u"ANGLAIS", u"030201", {}, u"ANGLAI"},
      {u"ANGLAIS", u"030201", {u"ANGLAI"}, u"ANGL0"},
      {u"ANGLAIS", u"030201", {u"ANGLAI", u"ANGL0"}, u"ANGL1"},
      {u"EP", u"100100", {}, u"EP"},
      {u"EP", u"100100", {u"EP"}, u"EP0"},
      {u"EP", u"", {}, u""},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(testing::Message() << StringVersUtf8(C.Code) << " " << StringVersUtf8(C.CodeSconet) << " "
                                    << C.CodesPris.size());
    TServicesEnseignementPublies Services;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    TBaseXiVlt& X = Base.Xi();
    const Cardinal Principal = EtablissementBaseEssai(X, 5);
    const Cardinal Autre = EtablissementBaseEssai(X, 6, Et_Secondaire);
    auto& Nationales = *X.Table<TXiMatiereGEP>();
    Cardinal Ident = 100;
    // The other establishment's subjects do not take a code.
    for (const char16_t* Code : {u"ANGLAI", u"EP"}) Nationale(X, ++Ident, Code, String(u"A") + Code, Autre);
    for (const char16_t* Code : C.CodesPris) Nationale(X, ++Ident, Code, String(u"P") + Code, Principal);
    const Cardinal AvantConversion = Nationales.NombreArticles();
    TNetXi& Stockee = StockeeDe(Base, u"MATIERE");
    TOctetsBloc O;
    if (FormatEnregistrementProduit(PQV_VELTRAC, Base.Net().GetVersion()).Canaris) O.C(CanariArticle);
    O.C(20);
    ChaineCourte<16>(O, C.Code);
    ChaineCourte<30>(O, u"Matière " + String(C.Code));
    ChaineCourte<65>(O, u"");
    O.C(0);
    ChaineCourte<6>(O, C.CodeSconet);
    TRef<IErreur> Erreur;
    LireArticles(Stockee, O.Octets(), 1, Erreur);
    auto* Convertisseur = ConvertisseurAvantDorvan<TConvertisseurMatiereVLTAvantDorvan>(
        Stockee.GetConvertisseurs(), CNomConvertisseurCodeSconetMatiere);
    ASSERT_NE(Convertisseur, nullptr);
    EXPECT_EQ(Convertisseur->GetCodeSconet(20), String(C.CodeSconet));
    Convertisseur->Convertir();

    const Cardinal Matiere = X.Table<TXiMatiere>()->NumeroDeIdent(20);
    const auto& Liens = *X.Table<TXiRelationMatiereMatiereGEP>();
    if (String(C.CodeAttendu).empty()) {
      EXPECT_EQ(Liens.NombreArticles(), 0u);
      EXPECT_EQ(Nationales.NombreArticles(), AvantConversion);
      continue;
    }
    ASSERT_EQ(Nationales.NombreArticles(), AvantConversion + 1);
    const Cardinal NumeroNationale = Nationales.ChercherParEtablissementEtMatricule(Principal, C.CodeSconet);
    ASSERT_NE(NumeroNationale, 0u);
    const TypeMatiereGEP M = Nationales.Lire(NumeroNationale);
    EXPECT_EQ(M.Code, String(C.CodeAttendu));
    EXPECT_EQ(M.Libelle, u"Matière " + String(C.Code));
    ASSERT_EQ(Liens.NombreArticles(), 1u);
    const TypeRelationMatiereMatiereGEP L = Liens.Lire(Liens.ListeNumeros()[0]);
    EXPECT_EQ(L.NumeroMatiere, Matiere);
    EXPECT_EQ(L.NumeroMatiereGEP, NumeroNationale);
    EXPECT_EQ(L.CodeMatiereGEP, String(C.CodeAttendu));
    EXPECT_EQ(L.MatriculeMatiereGEP, String(C.CodeSconet));
  }
}

// One conversion over several subjects: a national subject of that key is linked as it is; a
// subject whose 99 codes are all taken, and one whose link is refused, are rolled back alone
// (no national subject left for them), and the subjects after them are still linked.
TEST_F(MatieresGEPStockees, UneMatiereAbandonneeNEmpechePasLesSuivantes) {
  TServicesEnseignementPublies Services;
  Services->FRefuserLienDeCode = u"ALL";
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {11, 5});
  TBaseXiVlt& X = Base.Xi();
  const Cardinal Principal = EtablissementBaseEssai(X, 5);
  auto& Nationales = *X.Table<TXiMatiereGEP>();
  // Every code an "ANGLAIS" may take, and a national subject of key 040000 coded "HG".
  Nationale(X, 100, u"ANGLAI", u"X", Principal);
  for (Integer I = 0; I <= 97; ++I) Nationale(X, 101 + I, u"ANGL" + IntToStr(I), u"X" + IntToStr(I), Principal);
  const Cardinal HG = Nationale(X, 200, u"HG", u"040000", Principal);
  const Cardinal AvantConversion = Nationales.NombreArticles();

  auto& Matieres = *X.Table<TXiMatiere>();
  auto Matiere = [&](Cardinal AIdent, const String& ACode) {
    TypeMatiere M{};
    M.Ident = AIdent;
    M.Code = ACode;
    M.Libelle = ACode;
    return Matieres.CreerArticleSansControle(M);
  };
  Matiere(20, u"ANGLAIS");
  Matiere(21, u"ALL");
  const Cardinal Histoire = Matiere(22, u"HISTGEO");
  const Cardinal EP = Matiere(23, u"EP");
  TConvertisseurMatiereVLTAvantDorvan Convertisseur(&X);
  Convertisseur.AjouterCodeSconet(20, u"030201");
  Convertisseur.AjouterCodeSconet(21, u"030301");
  Convertisseur.AjouterCodeSconet(22, u"040000");
  Convertisseur.AjouterCodeSconet(23, u"100100");
  Convertisseur.Convertir();

  // Only EP's national subject is new; the refused link took its national subject with it.
  EXPECT_EQ(Nationales.NombreArticles(), AvantConversion + 1);
  EXPECT_EQ(Nationales.ChercherParEtablissementEtMatricule(Principal, u"030201"), 0u);
  EXPECT_EQ(Nationales.ChercherParEtablissementEtMatricule(Principal, u"030301"), 0u);
  const auto& Liens = *X.Table<TXiRelationMatiereMatiereGEP>();
  ASSERT_EQ(Liens.NombreArticles(), 2u);
  ASSERT_NE(Liens.ChercherRelation(Histoire, HG), 0u);
  EXPECT_EQ(Liens.Lire(Liens.ChercherRelation(Histoire, HG)).CodeMatiereGEP, u"HG");
  const Cardinal NationaleEP = Nationales.ChercherParEtablissementEtMatricule(Principal, u"100100");
  ASSERT_NE(NationaleEP, 0u);
  EXPECT_EQ(Nationales.Lire(NationaleEP).Code, u"EP");
  EXPECT_NE(Liens.ChercherRelation(EP, NationaleEP), 0u);
}

}  // namespace
}  // namespace test
}  // namespace qv
