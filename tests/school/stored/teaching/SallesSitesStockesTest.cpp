// The rooms, staging rooms, room-group memberships, sites and travel times on a stored school
// base: the layout and appearance by writer kind and version, the current records written to a
// base file and read back, the older records read from their hand-built bytes (the timetabling
// product's rooms losing their e-mail, its default site becoming the main one), and the built-in
// room with an empty name and main site.
#include "tests/support/school/stored/core/AideTablesStockees.h"

#include <optional>
#include <tuple>

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/timetable/NetTableDor_RelationSalles.h"
#include "school/stored/timetable/NetTableDor_Salle.h"
#include "school/stored/timetable/NetTableDor_SalleGEP.h"
#include "school/stored/lists/NetTableDor_Site.h"
#include "school/stored/teaching/NetTableDor_TrajetSite.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/timetable/TableDor_SalleGEP.h"
#include "school/tables/teaching/TableDor_TrajetSite.h"
#include "tests/support/school/stored/teaching/ServicesEnseignementEssai.h"

namespace qv {
namespace test {
namespace {

class SallesSitesStockes : public StoreTest {
 protected:
  void TearDown() override { RetablirInstanciateursNetDor(); }
  static String Messages(const TRef<IErreur>& E) { return E ? MessagesErreur(E.get()) : String(); }

  static Cardinal CreerSite(TBaseDorEssai& B, Cardinal AIdent, const String& ANom,
                            TypeOrigineCreationSite AOrigine = OCS_Utilisateur) {
    return B.Xi().Table<TXiSite>()->CreerArticleSansControle(TypeSite{AIdent, AOrigine, ANom, 0});
  }
  static Cardinal CreerSalle(TBaseDorEssai& B, Cardinal AIdent, const String& ANom, Cardinal ASite) {
    TypeSalle S{};
    S.Ident = AIdent;
    S.Nom = ANom;
    S.NombreDOccurences = 1;
    S.NumeroSite = ASite;
    return B.Xi().Table<TXiSalle>()->CreerArticleSansControle(S);
  }
  template <class TTable>
  static typename TTable::TEnregistrement Lu(TBaseDorEssai& B, Cardinal AIdent) {
    auto& T = *B.Xi().Table<TTable>();
    const Cardinal N = T.NumeroDeIdent(AIdent);
    EXPECT_NE(N, 0u) << AIdent;
    return N ? T.Lire(N) : typename TTable::TEnregistrement{};
  }
};

TEST_F(SallesSitesStockes, LeLayoutSuitLeProduitEtLaVersion) {
  const std::pair<Integer, Integer> Tailles[] = {
      {InfoType<TypeNetSalle>()->FTailleStockee, 32},
      {InfoType<TypeNetSalleKRTAvant1600>()->FTailleStockee, 256},
      {InfoType<TypeNetSalleGEP>()->FTailleStockee, 9},
      {InfoType<TypeNetSalleGEPDorAvant20_0_0>()->FTailleStockee, 37},
      {InfoType<TypeNetRelationSalles>()->FTailleStockee, 16},
      {InfoType<TypeNetSite>()->FTailleStockee, 13},
      {InfoType<TypeNetSiteKRTAvant1600>()->FTailleStockee, 71},
      {InfoType<TypeNetSiteDorAvant20_0_0>()->FTailleStockee, 71},
      {InfoType<TypeNetTrajetSite>()->FTailleStockee, 20}};
  for (const auto& [Obtenue, Attendue] : Tailles) EXPECT_EQ(Obtenue, Attendue);

  VerifierLayouts({
      // The timetabling product: every version; its own older rooms and sites below 16.
      {u"SALLE", PQV_KRT, {15, 5}, u"TNetSalleKRTAvant1600"},
      {u"SALLE", PQV_KRT, {16, 0}, u"TNetSalle"},
      {u"SITE", PQV_KRT, {15, 5}, u"TNetSiteKRTAvant1600"},
      {u"SITE", PQV_KRT, {16, 0}, u"TNetSiteDorAvant20_0_0"},
      {u"SALLEGEP", PQV_KRT, {15, 5}, u"TNetSalleGEPDorAvant20_0_0"},
      {u"TRAJETSITE", PQV_KRT, {9}, u"TNetTrajetSite"},
      // This product: none of the five before 12.0.0.0, a two-number 12.0 being below it.
      {u"SALLE", PQV_VELTRAC, {11, 9}, u""},
      {u"SITE", PQV_VELTRAC, {12, 0}, u""},
      {u"RELATIONSALLES", PQV_VELTRAC, {12, 0}, u""},
      {u"TRAJETSITE", PQV_VELTRAC, {12, 0}, u""},
      {u"SALLEGEP", PQV_VELTRAC, {12, 0}, u""},
      {u"SALLE", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetSalle"},
      {u"SITE", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetSiteDorAvant20_0_0"},
      {u"SALLEGEP", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetSalleGEPDorAvant20_0_0"},
      {u"RELATIONSALLES", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetRelationSalles"},
      {u"TRAJETSITE", PQV_VELTRAC, {12, 0, 0, 0}, u"TNetTrajetSite"},
      {u"SITE", PQV_VELTRAC, {19, 9}, u"TNetSiteDorAvant20_0_0"},
      {u"SITE", PQV_VELTRAC, {21}, u"TNetSite"},
      {u"SALLEGEP", PQV_VELTRAC, {21}, u"TNetSalleGEP"},
      // The shared format: from 20.0.0.0.
      {u"SALLE", PQV_DORVAN, {19, 9}, u""},
      {u"SITE", PQV_DORVAN, {20, 0, 0}, u""},
      {u"SALLE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetSalle"},
      {u"SITE", PQV_DORVAN, {20, 0, 0, 0}, u"TNetSite"},
  });
}

// The current records as their fixtures, in a base file written whole and opened again: every
// reference found again by ident.
TEST_F(SallesSitesStockes, UneBaseFichierRelitSallesEtSites) {
  const std::vector<TArticleStocke> Articles = {
      {u"SITE", TOctetsBloc().C(CanariArticle).C(3).Octet(OCS_Utilisateur).Chaine(u"Annexe").I(255).Octets()},
      {u"SITE", TOctetsBloc().C(CanariArticle).C(4).Octet(OCS_Pre_Principal).Chaine(u"Lycée").I(12632256).Octets()},
      {u"SALLEGEP", TOctetsBloc().C(CanariArticle).C(5).Chaine(u"B12").B(true).Octets()},
      {u"SALLE", TOctetsBloc()
                     .C(CanariArticle).C(6).Chaine(u"Labo").I(1).C(24).C(3).C(5).Chaine(u"Paillasses")
                     .Chaine(u"labo@exemple.fr").Octets()},
      {u"SALLE", TOctetsBloc().C(CanariArticle).C(7).Chaine(u"Gymnases").I(2).C(0).C(4).C(0).Chaine(u"").Chaine(u"").Octets()},
      {u"RELATIONSALLES", TOctetsBloc().C(CanariArticle).C(8).C(7).C(6).C(2).Octets()},
      {u"TRAJETSITE", TOctetsBloc().C(CanariArticle).C(9).C(3).C(4).D(0.0125).Octets()},
  };
  VerifierAllerRetourFichier(
      FDossier.Fichier("salles.vlt"), Articles, [](TBaseDorEssai&) {}, [](TBaseDorEssai&) {},
      [](TBaseDorEssai& R) {
        TBaseXiVlt& X = R.Xi();
        const Cardinal Annexe = X.Table<TXiSite>()->NumeroDeIdent(3), Lycee = X.Table<TXiSite>()->NumeroDeIdent(4);
        const TypeSalle Labo = Lu<TXiSalle>(R, 6);
        EXPECT_EQ(Labo.Nom, u"Labo");
        EXPECT_EQ(Labo.Capacite, 24u);
        EXPECT_EQ(Labo.NumeroSite, Annexe);
        EXPECT_EQ(Labo.NumeroSalleGEP, X.Table<TXiSalleGEP>()->NumeroDeIdent(5));
        EXPECT_EQ(Labo.EmailResponsable, u"labo@exemple.fr");
        EXPECT_TRUE(X.Table<TXiSalle>()->EstGroupeDeSalles(X.Table<TXiSalle>()->NumeroDeIdent(7)));
        const TypeRelationSalles Lien = Lu<TXiRelationSalles>(R, 8);
        EXPECT_EQ(Lien.NumeroGroupe, X.Table<TXiSalle>()->NumeroDeIdent(7));
        EXPECT_EQ(Lien.NumeroSalle, X.Table<TXiSalle>()->NumeroDeIdent(6));
        const TypeTrajetSite Trajet = Lu<TXiTrajetSite>(R, 9);
        EXPECT_EQ(Trajet.NumeroSiteA, Annexe);
        EXPECT_EQ(Trajet.NumeroSiteB, Lycee);
        EXPECT_EQ(Lu<TXiSite>(R, 4).OrigineCreation, OCS_Pre_Principal);
        EXPECT_TRUE(Lu<TXiSalleGEP>(R, 5).Traite);
      });
}

// The timetabling product below 16: a 256-byte room whose e-mail is lost, a 71-byte site whose
// default flag makes it the main site, after which the manager makes no second one.
TEST_F(SallesSitesStockes, LesSallesEtSitesDuProduitDEmploiDuTempsAvant16) {
  TServicesEnseignementPublies Services;
  TBaseDorEssai Base;
  Base.Charger(PQV_KRT, {15, 5});
  TOctetsBloc Sites;
  for (const auto& [Ident, Nom, Defaut] : {std::tuple{3u, u"Centre", true}, std::tuple{4u, u"Annexe", false}}) {
    Sites.C(Ident);  // no article marker before 16
    ChaineCourte<30>(Sites, Nom).I(0x00FF00).B(Defaut);
  }
  TOctetsBloc Salle;
  Salle.C(6);
  ChaineCourte<15>(Salle, u"Salle 101").I(1).C(30).C(4).C(0);
  ChaineCourte<40>(Salle, u"Vidéoprojecteur");
  ChaineCourte<60>(Salle, u"perdu@exemple.fr");
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"SITE"), Sites.Octets(), 2, Erreur);
  LireArticles(StockeeDe(Base, u"SALLE"), Salle.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));

  EXPECT_EQ(Lu<TXiSite>(Base, 3).OrigineCreation, OCS_Pre_Principal);
  EXPECT_EQ(Lu<TXiSite>(Base, 4), (TypeSite{4, OCS_Utilisateur, u"Annexe", 0x00FF00}));
  const TypeSalle S = Lu<TXiSalle>(Base, 6);
  EXPECT_EQ(S.Nom, u"Salle 101");
  EXPECT_EQ(S.Capacite, 30u);
  EXPECT_EQ(S.NumeroSite, Base.Xi().Table<TXiSite>()->NumeroDeIdent(4));
  EXPECT_EQ(S.Infos, u"Vidéoprojecteur");
  EXPECT_EQ(S.EmailResponsable, u"");

  TXiSite& TableSites = *Base.Xi().Table<TXiSite>();
  Base.Xi().InitialiserArticlesInitiaux(&TXiSite::Classe(), false);
  EXPECT_EQ(TableSites.NombreArticles(), 2u);
  EXPECT_EQ(TableSites.NumeroSitePrincipal(), TableSites.NumeroDeIdent(3));
}

// This product's older sites and staging rooms (12 to 19) with their wide short texts; a staging
// room of 15 characters keeps them all. A group membership whose group is 0 records its error and
// is still read.
TEST_F(SallesSitesStockes, LesAnciensEnregistrementsEtLesReferencesManquantes) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {15});
  TOctetsBloc Site;
  Site.C(CanariArticle).C(3).Octet(OCS_Pre_Principal);
  ChaineCourte<30>(Site, u"Cité scolaire").I(12632256);
  TOctetsBloc GEP;
  GEP.C(CanariArticle).C(5);
  ChaineCourte<15>(GEP, u"ABCDEFGHIJKLMNO").B(true);
  TRef<IErreur> Erreur;
  LireArticles(StockeeDe(Base, u"SITE"), Site.Octets(), 1, Erreur);
  LireArticles(StockeeDe(Base, u"SALLEGEP"), GEP.Octets(), 1, Erreur);
  EXPECT_FALSE(Erreur) << StringVersUtf8(Messages(Erreur));
  EXPECT_EQ(Lu<TXiSite>(Base, 3), (TypeSite{3, OCS_Pre_Principal, u"Cité scolaire", 12632256}));
  EXPECT_EQ(Lu<TXiSalleGEP>(Base, 5), (TypeSalleGEP{5, u"ABCDEFGHIJKLMNO", true}));

  CreerSalle(Base, 6, u"S1", Base.Xi().Table<TXiSite>()->NumeroDeIdent(3));
  LireArticles(StockeeDe(Base, u"RELATIONSALLES"), TOctetsBloc().C(CanariArticle).C(8).C(0).C(6).C(1).Octets(), 1,
               Erreur);
  ASSERT_TRUE(Erreur);
  EXPECT_NE(Messages(Erreur).find(u"Article inexistant"), String::npos) << StringVersUtf8(Messages(Erreur));
  const TypeRelationSalles Lien = Lu<TXiRelationSalles>(Base, 8);
  EXPECT_EQ(Lien.NumeroGroupe, 0u);
  EXPECT_EQ(Lien.NumeroSalle, Base.Xi().Table<TXiSalle>()->NumeroDeIdent(6));
}

// The room with an empty name and the main site, by base: made on an empty base (the site first,
// so that the room lies on it), a user's empty-named room and main site kept, nothing more at a
// second pass, nothing made on a read-only base (both numbers then 0), and 0 without services.
TEST_F(SallesSitesStockes, LaSalleVideEtLeSitePrincipal) {
  struct TCas {
    bool LectureSeule;
    bool AvecLignesUtilisateur;
    bool AvecServices;
  };
  for (const TCas& C : {TCas{false, false, true}, TCas{false, true, true}, TCas{true, false, true},
                        TCas{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << C.LectureSeule << " " << C.AvecLignesUtilisateur << " " << C.AvecServices);
    std::optional<TServicesEnseignementPublies> Services;
    if (C.AvecServices) Services.emplace();
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {21});
    TXiSite& Sites = *Base.Xi().Table<TXiSite>();
    TXiSalle& Salles = *Base.Xi().Table<TXiSalle>();
    Cardinal SiteUtilisateur = 0, SalleUtilisateur = 0;
    if (C.AvecLignesUtilisateur) {
      SiteUtilisateur = CreerSite(Base, 30, u"Mon site", OCS_Pre_Principal);
      SalleUtilisateur = CreerSalle(Base, 31, u"", SiteUtilisateur);
    }
    for (int Passage = 0; Passage < 2; ++Passage)
      for (const TClasse* T : {&TXiSite::Classe(), &TXiSalle::Classe()})
        Base.Xi().InitialiserArticlesInitiaux(T, C.LectureSeule);
    if (C.LectureSeule || !C.AvecServices) {
      EXPECT_EQ(Sites.NombreArticles() + Salles.NombreArticles(), 0u);
      EXPECT_EQ(Sites.NumeroSitePrincipal(), 0u);
      EXPECT_EQ(Salles.NumeroSalleParDefaut(), 0u);
      continue;
    }
    ASSERT_EQ(Sites.NombreArticles(), 1u);
    ASSERT_EQ(Salles.NombreArticles(), 1u);
    if (C.AvecLignesUtilisateur) {
      EXPECT_EQ(Sites.NumeroSitePrincipal(), SiteUtilisateur);
      EXPECT_EQ(Salles.NumeroSalleParDefaut(), SalleUtilisateur);
      continue;
    }
    const TypeSite Principal = Sites.Lire(Sites.NumeroSitePrincipal());
    EXPECT_EQ(Principal.Nom, u"Principal");
    EXPECT_EQ(Principal.Couleur, 12632256);
    EXPECT_EQ(Principal.OrigineCreation, OCS_Pre_Principal);
    const TypeSalle Vide = Salles.Lire(Salles.NumeroSalleParDefaut());
    EXPECT_EQ(Vide.Nom, u"");
    EXPECT_EQ(Vide.NumeroSite, Sites.NumeroSitePrincipal());
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
