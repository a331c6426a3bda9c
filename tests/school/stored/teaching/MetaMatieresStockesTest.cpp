// The meta-subjects on a stored school base (and the levels' layout choice): the layout each
// base gets, a current article through a real base file, the older records converted (origins
// from their labels), and the built-in articles found, adopted or made.
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/teaching/NetTableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

namespace qv {
namespace test {
namespace {

// Stand-ins of the conversion services the managers call, published for the life of a test: the
// tables' checked creations, each counted.
class TServicesOrganisationEssai : public TServicesConversionRefuses {
 public:
  Cardinal CreerMetaMatiere(TBaseXi* ABase, const String& ALibelle, const String& ALibelleLong,
                            Cardinal APilier) override {
    ++FCreations;
    return IServicesConversionNet::CreerMetaMatiere(ABase, ALibelle, ALibelleLong, APilier);
  }
  Cardinal CreerNiveau(TBaseXi* ABase, const String& ALibelle) override {
    ++FCreations;
    return IServicesConversionNet::CreerNiveau(ABase, ALibelle);
  }
  Integer FCreations = 0;
};

class MetaMatieresNiveauxStockes : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

  TRef<TServicesOrganisationEssai> FServices{Creer<TServicesOrganisationEssai>()};
};

TEST_F(MetaMatieresNiveauxStockes, LeLayoutSuitLeProduitLaVersionEtLEdition) {
  struct TCas {
    const char16_t* Table;
    TypeProduitQuorvale Produit;
    std::initializer_list<Byte> Version;
    bool Dastrel;
    const char16_t* Layout;  // empty: no stored table
  };
  const TCas Cas[] = {
      {u"METAMATIERE", PQV_DORVAN, {19, 9}, false, u""},
      {u"METAMATIERE", PQV_DORVAN, {20, 0, 0, 0}, false, u"TNetMetaMatiere"},
      {u"METAMATIERE", PQV_KRT, {15, 9}, false, u""},
      {u"METAMATIERE", PQV_KRT, {16, 0, 0}, false, u""},  // three numbers stay below 16.0.0.0
      {u"METAMATIERE", PQV_KRT, {16, 0, 0, 0}, false, u"TNetMetaMatiereKRTAvant20_0_0"},
      {u"METAMATIERE", PQV_KRT, {20}, false, u"TNetMetaMatiere"},
      {u"METAMATIERE", PQV_VELTRAC, {10, 9}, false, u"TNetMetaMatiereVLTAvant11_0_0"},
      {u"METAMATIERE", PQV_VELTRAC, {10, 9}, true, u"TNetMetaMatiereDastrelVLTAvant11_0_0"},
      {u"METAMATIERE", PQV_VELTRAC, {11, 5}, false, u"TNetMetaMatiereVLTAvant12_0_0"},
      {u"METAMATIERE", PQV_VELTRAC, {12, 0}, false, u"TNetMetaMatiereVltAvant2000"},
      {u"METAMATIERE", PQV_VELTRAC, {19, 9}, false, u"TNetMetaMatiereVltAvant2000"},
      {u"METAMATIERE", PQV_VELTRAC, {21}, false, u"TNetMetaMatiere"},
      {u"NIVEAU", PQV_DORVAN, {19}, false, u""},
      {u"NIVEAU", PQV_DORVAN, {20, 0, 0, 0}, false, u"TNetNiveauDorvanAvant21_0_0"},
      {u"NIVEAU", PQV_VELTRAC, {10, 9}, false, u"TNetNiveauVLTAvant11_0_0"},
      {u"NIVEAU", PQV_VELTRAC, {10, 9}, true, u"TNetNiveauVLTAvant11_0_0"},
      {u"NIVEAU", PQV_VELTRAC, {11, 0}, false, u"TNetNiveauVLTAvant12_0_0"},
      {u"NIVEAU", PQV_VELTRAC, {12, 0}, false, u"TNetNiveauDorvanAvant21_0_0"},
      {u"NIVEAU", PQV_KRT, {15, 9}, false, u"TNetNiveauKRTAvant1600"},
      {u"NIVEAU", PQV_KRT, {16}, false, u"TNetNiveauDorvanAvant21_0_0"},
      {u"NIVEAU", PQV_KRT, {21}, false, u"TNetNiveau"},
  };
  TBaseDorEssai Base;
  for (const TCas& C : Cas) {
    Base.NouvelleBaseStockee();
    Base.Charger(C.Produit, C.Version, C.Dastrel);
    TNetXi* Table = Base.Net().TrouverNetXi(C.Table);
    EXPECT_EQ(Table ? Table->ClasseObjet().NomClasse() : String(), String(C.Layout))
        << StringVersUtf8(C.Table) << " " << static_cast<int>(C.Produit) << " "
        << StringVersUtf8(VersionEnChaine(Base.Net().GetVersion(), u".")) << " " << C.Dastrel;
  }
}

// A new base file keeps a user's meta-subject as its 21 bytes and more (each string adding its
// UTF-8 length), beside the 29 built-in ones. (The base file keeps no competence pillars: the
// meta-subject names none.)
TEST_F(MetaMatieresNiveauxStockes, UneBaseFichierRelitLesArticlesALIdentique) {
  const std::vector<TArticleStocke> Articles = {
      {u"METAMATIERE",
       TOctetsBloc().C(CanariArticle).C(100).Octet(OCMM_Utilisateur).Chaine(u"Théâtre").Chaine(u"ATELIER THÉÂTRE")
           .I(0x00FF00).C(0).Octets()},
  };
  VerifierAllerRetourFichier(FDossier.Fichier("organisation.vlt"), Articles, [](TBaseDorEssai&) {},
                             [](TBaseDorEssai&) {}, [](TBaseDorEssai& Relue) {
                               const auto& Metas = *Relue.Xi().Table<TXiMetaMatiere>();
                               const TypeMetaMatiere M = Metas.Lire(Metas.NumeroDeIdent(100));
                               EXPECT_EQ(M.LibelleLong, u"ATELIER THÉÂTRE");
                               EXPECT_EQ(M.CouleurMeta, 0x00FF00);
                               EXPECT_EQ(Metas.NombreArticles(), 29u + 1);
                               EXPECT_NE(Metas.ChercherParOrigineCreation(OCMM_Pre_B2I), 0u);
                             });
}

// The origin of this product's meta-subjects before 12: the built-in row of their label when they
// were deletable, ignoring case but not accents; the user's otherwise.
TEST_F(MetaMatieresNiveauxStockes, LOrigineDesAnciennesMetaMatieresVientDeLeurLibelle) {
  struct TCas {
    const char16_t* Libelle;
    bool Supprimable;
    TypeOrigineCreationMetaMatiere Origine;
  };
  const TCas Cas[] = {
      {u"Latin", true, OCMM_Pre_Latin},
      {u"Latin", false, OCMM_Utilisateur},
      {u"eps", true, OCMM_Pre_EPS},
      {u"MATHÉMATIQUES", true, OCMM_Utilisateur},  // accents count
      {u"Cinéma", true, OCMM_Utilisateur},
      // the long label shared by four rows is not looked at
      {u"OPTION FACULTATIVE", true, OCMM_Utilisateur},
  };
  for (const TCas& C : Cas)
    EXPECT_EQ(OrigineMetaMatiereAncienne(C.Libelle, C.Supprimable), C.Origine)
        << StringVersUtf8(C.Libelle) << " " << C.Supprimable;
}

// Every older size, hand-built, converts: the labels from their fixed room, the origin kept or
// derived, the pillar (12 to 19) found, the teacher edition's order and display kept.
TEST_F(MetaMatieresNiveauxStockes, LesAnciennesMetaMatieresSontConverties) {
  const auto Lire = [](TBaseDorEssai& ABase, const TOctetsBloc& AOctets) {
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(ABase, u"METAMATIERE"), AOctets.Octets(), 1, Erreur);
    EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
    const auto& Metas = *ABase.Xi().Table<TXiMetaMatiere>();
    return Metas.Lire(Metas.NumeroDeIdent(7));
  };
  {  // below 11, raw and aligned: 92 bytes, 100 in the teacher edition
    for (const bool Dastrel : {false, true}) {
      TBaseDorEssai Base;
      Base.Charger(PQV_VELTRAC, {10, 5}, Dastrel);
      TOctetsBloc O;
      ChaineCourteAnsi<50>(ChaineCourteAnsi<30>(O.C(7), u"Latin"), u"Langue ancienne").B(true).Octet(0).I(0x123456);
      if (Dastrel) O.C(3).B(false).Octet(0).Octet(0).Octet(0);
      EXPECT_EQ(O.Octets().size(), Dastrel ? 100u : 92u);
      const TypeMetaMatiere M = Lire(Base, O);
      EXPECT_EQ(M.Libelle, u"Latin");
      EXPECT_EQ(M.LibelleLong, u"Langue ancienne");
      EXPECT_EQ(M.OrigineCreation, OCMM_Pre_Latin);
      EXPECT_EQ(M.CouleurMeta, 0x123456);
      // the teacher edition's own order and display; elsewhere a new meta-subject's: last, shown
      EXPECT_EQ(M.Ordre, Dastrel ? 3u : 0xFFFFFFFFu);
      EXPECT_EQ(M.EstAffichee, !Dastrel);
    }
  }
  {  // 11.x, field by field: 173 bytes, not deletable
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5});
    TOctetsBloc O;
    ChaineCourte<50>(ChaineCourte<30>(O.C(CanariArticle).C(7), u"Latin"), u"").B(false).I(5);
    const TypeMetaMatiere M = Lire(Base, O);
    EXPECT_EQ(M.OrigineCreation, OCMM_Utilisateur);
    EXPECT_EQ(M.CouleurMeta, 5);
  }
  {  // 12 to 19: the origin stored, the pillar by its ident
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {19, 5});
    TypePilierDeCompetence P{};
    P.Ident = 90;
    P.Code = u"MATH";
    const Cardinal Pilier = Base.Xi().Table<TXiPilierDeCompetence>()->CreerArticleSansControle(P);
    TOctetsBloc O;
    ChaineCourte<50>(ChaineCourte<30>(O.C(CanariArticle).C(7).Octet(OCMM_Pre_SVT), u"SVT"), u"SCIENCES").I(9).C(90);
    const TypeMetaMatiere M = Lire(Base, O);
    EXPECT_EQ(M.OrigineCreation, OCMM_Pre_SVT);
    EXPECT_EQ(M.LibelleLong, u"SCIENCES");
    EXPECT_EQ(M.NumeroPilierDeCompetence, Pilier);
  }
  {  // the timetabling product 16 to 19: no pillar
    TBaseDorEssai Base;
    Base.Charger(PQV_KRT, {17});
    TOctetsBloc O;
    ChaineCourte<50>(ChaineCourte<30>(O.C(CanariArticle).C(7).Octet(OCMM_Pre_LV2), u"LV2"), u"ALLEMAND").I(1);
    const TypeMetaMatiere M = Lire(Base, O);
    EXPECT_EQ(M.OrigineCreation, OCMM_Pre_LV2);
    EXPECT_EQ(M.NumeroPilierDeCompetence, 0u);
  }
}

// The 29 built-in meta-subjects: made in order on an empty base, each in the pillar of its code
// when there is one; a user's "EPS" adopted as row 6, even on a read-only base; nothing made at a
// second pass nor on a read-only base.
TEST_F(MetaMatieresNiveauxStockes, LesMetaMatieresPredefiniesSontTrouveesAdopteesOuCreees) {
  struct TCas {
    bool LectureSeule;
    bool AvecEPS;
  };
  for (const TCas C : {TCas{false, false}, TCas{false, true}, TCas{true, true}, TCas{true, false}}) {
    SCOPED_TRACE(testing::Message() << C.LectureSeule << " " << C.AvecEPS);
    FServices->FCreations = 0;
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiMetaMatiere& Metas = *Base.Xi().Table<TXiMetaMatiere>();
    TypePilierDeCompetence P{};
    P.Ident = 90;
    P.Code = u"MATH";
    const Cardinal Math = Base.Xi().Table<TXiPilierDeCompetence>()->CreerArticleSansControle(P);
    Cardinal EPS = 0;
    if (C.AvecEPS) {
      TypeMetaMatiere M;
      Metas.InitialiserContenu(M);
      M.Ident = 50;
      M.Libelle = u"EPS";
      EPS = Metas.CreerArticleSansControle(M);
    }
    for (int Passage = 0; Passage < 2; ++Passage)
      Base.Xi().InitialiserArticlesInitiaux(&TXiMetaMatiere::Classe(), C.LectureSeule);
    if (C.AvecEPS) {
      EXPECT_EQ(Metas.ChercherParOrigineCreation(OCMM_Pre_EPS), EPS);
    }
    if (C.LectureSeule) {
      EXPECT_EQ(FServices->FCreations, 0);
      EXPECT_EQ(Metas.NombreArticles(), C.AvecEPS ? 1u : 0u);
      continue;
    }
    EXPECT_EQ(FServices->FCreations, C.AvecEPS ? 28 : 29);
    ASSERT_EQ(Metas.NombreArticles(), 29u);
    for (const TMetaMatierePredefinie& R : cMetaMatieresPredefinies) {
      const Cardinal N = Metas.ChercherParOrigineCreation(R.Origine);
      ASSERT_NE(N, 0u) << StringVersUtf8(R.Libelle);
      const TypeMetaMatiere M = Metas.Lire(N);
      EXPECT_EQ(M.Libelle, String(R.Libelle));
      if (N == EPS) continue;
      EXPECT_EQ(M.LibelleLong, String(R.LibelleLong));
      EXPECT_EQ(M.NumeroPilierDeCompetence, String(R.CodePilier) == u"MATH" ? Math : 0u) << StringVersUtf8(R.Libelle);
    }
    // made in the rows' order: French first, the regional language's A2 level last
    EXPECT_LT(Metas.Lire(Metas.ChercherParOrigineCreation(OCMM_Pre_Francais)).Ident,
              Metas.Lire(Metas.ChercherParOrigineCreation(OCMM_Pre_NiveauA2EnLangueRegionale)).Ident);
    EXPECT_FALSE(Metas.EstModifiable(Metas.ChercherParOrigineCreation(OCMM_Pre_LV1)));
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
