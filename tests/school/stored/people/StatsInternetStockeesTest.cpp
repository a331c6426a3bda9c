// The web spaces' statistics as tables and on a stored school base: a user's records by key and
// in number order, the user required in the table of his space (unchecked for a space without
// one), a guardian kept while his statistics name him, the 29th of February; the layout each base
// gets, a current record of each in a real base file kept as its byte fixture, and the older
// records (an inspector by his older agent, a guardian by his older family and rank, a page's
// statistic at its natural alignment).
#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/stored/people/InitialisationSchoolStore.h"
#include "school/stored/life/NetTableDor_StatsPageInternet.h"
#include "school/stored/life/NetTableDor_StatsUtilisateurInternet.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/life/TableDor_StatsPageInternet.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {
namespace test {
namespace {

constexpr Cardinal cProfesseur = 1, cResponsable = 2, cInspecteur = 5;

class StatsInternetStockees : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    InitialiserSchoolStore();
  }
  void TearDown() override { RetablirInstanciateursNetDor(); }
};

Cardinal Statistique(TXiStatsUtilisateurInternet& T, TypeGenreEspace AEspace, Cardinal AUtilisateur, Cardinal ARang) {
  TypeStatsUtilisateurInternet S{};
  S.Espace = AEspace;
  S.NumeroUtilisateur = AUtilisateur;
  S.RangUtilisateur = ARang;
  return T.Creer(S);
}

TEST_F(StatsInternetStockees, LesStatistiquesDUnUtilisateurEtSaReference) {
  TBaseDorEssai Base;
  Base.Charger(PQV_VELTRAC, {21, 0, 0, 0});
  TXiStatsUtilisateurInternet& T = *Base.Xi().Table<TXiStatsUtilisateurInternet>();
  const Cardinal Professeur = ArticleEssai<TXiProfesseur>(Base, cProfesseur);
  const Cardinal Responsable = ArticleEssai<TXiResponsable>(Base, cResponsable);
  const Cardinal Rang1 = Statistique(T, Espace_Professeur, Professeur, 1);
  const Cardinal Rang0 = Statistique(T, Espace_Professeur, Professeur, 0);
  const Cardinal Parent = Statistique(T, Espace_Parent, Responsable, 0);
  EXPECT_EQ(T.GetListeNumerosParUtilisateur(Espace_Professeur, Professeur), (TCardinalDynArray{Rang1, Rang0}));
  EXPECT_EQ(T.GetNumeroStatistique(Espace_Professeur, Professeur, 0), Rang0);
  EXPECT_EQ(T.GetNumeroStatistique(Espace_Eleve, Professeur, 0), 0u);
  EXPECT_ANY_THROW(Statistique(T, Espace_Professeur, Professeur, 1));
  // The user is required in his space's table; a space without one checks nothing.
  EXPECT_ANY_THROW(Statistique(T, Espace_Professeur, 0, 2));
  EXPECT_ANY_THROW(Statistique(T, Espace_Eleve, Professeur + 50, 0));
  EXPECT_NO_THROW(Statistique(T, Mobile_Eleve, 99, 0));
  // A guardian stays while his statistics name him.
  auto& Responsables = *Base.Xi().Table<TXiResponsable>();
  EXPECT_ANY_THROW(Responsables.Supprimer(Responsable));
  T.Supprimer(Parent);
  EXPECT_NO_THROW(Responsables.Supprimer(Responsable));

  TXiStatsPageInternet& Pages = *Base.Xi().Table<TXiStatsPageInternet>();
  TypeStatsPageInternet P{};
  P.Onglet = Onglet_EmploiDuTemps;
  P.Espace = Espace_Eleve;
  P.Date = 45000;
  Pages.Creer(P);
  EXPECT_ANY_THROW(Pages.Creer(P));
  P.Espace = Espace_Parent;
  EXPECT_NO_THROW(Pages.Creer(P));
}

TEST_F(StatsInternetStockees, ChaqueBaseALeLayoutDeSonProduitEtDeSaVersion) {
  VerifierLayouts({
      {u"STATSPAGEINTERNET", PQV_VELTRAC, {10, 9, 0, 0}, u"TNetStatsPageInternetVLTAvant11_0_0", 32},
      {u"STATSPAGEINTERNET", PQV_KRT, {15, 0, 0, 0}, u""},
      {u"STATSPAGEINTERNET", PQV_KRT, {16, 0, 0, 0}, u"TNetStatsPageInternet", 30},
      {u"STATSPAGEINTERNET", PQV_DORVAN, {19, 0, 0, 0}, u""},
      {u"STATSPAGEINTERNET", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetStatsPageInternet", 30},
      {u"STATSUTILISATEURINTERNET", PQV_VELTRAC, {10, 9, 0, 0}, u"TNetStatsUtilisateurInternetVLTAvant11_0_0", 64},
      {u"STATSUTILISATEURINTERNET", PQV_VELTRAC, {11, 5, 0, 0}, u"TNetStatsUtilisateurInternetVLTAvant12_0_0", 61},
      {u"STATSUTILISATEURINTERNET", PQV_KRT, {19, 0, 0, 0}, u""},
      {u"STATSUTILISATEURINTERNET", PQV_VELTRAC, {21, 0, 0, 0}, u"TNetStatsUtilisateurInternet", 61},
  });
}

// The teacher's connection on the 29th of February is bit 29 of February's set, the second one.
TEST_F(StatsInternetStockees, UneBaseFichierRelitLesStatistiquesALIdentique) {
  RecenserIdentsEssai<TXiProfesseur>(u"PROFESSEUR");
  TypeTableauFixeDeDomaineJour Connexion;
  Connexion.AjouterJour(2, 29);
  Connexion.AjouterJour(9, 3);
  ASSERT_EQ(Connexion.GetDomaineDuMois(1), Cardinal(1) << 29);
  TOctetsBloc U;
  U.C(CanariArticle).C(60).Octet(Espace_Professeur).C(cProfesseur).C(1);
  for (const Cardinal Mois : Connexion.FValeurs) U.C(Mois);
  TOctetsBloc P;
  P.C(CanariArticle).C(61).Octet(Onglet_EmploiDuTemps).Octet(Espace_Eleve).D(45001).C(12).C(30).D(0.25);
  VerifierAllerRetourFichier(
      FDossier.Fichier("stats.vlt"), {{u"STATSUTILISATEURINTERNET", U.Octets()}, {u"STATSPAGEINTERNET", P.Octets()}},
      [](TBaseDorEssai&) {}, [](TBaseDorEssai& B) { ArticleEssai<TXiProfesseur>(B, cProfesseur); },
      [&](TBaseDorEssai& Relue) {
        const TypeStatsUtilisateurInternet S = LuParIdent<TXiStatsUtilisateurInternet>(Relue, 60);
        EXPECT_EQ(S.Espace, Espace_Professeur);
        EXPECT_EQ(S.NumeroUtilisateur, NumeroDeIdentEssai<TXiProfesseur>(Relue, cProfesseur));
        EXPECT_EQ(S.RangUtilisateur, 1u);
        EXPECT_TRUE(S.Connexion.EstJourPresent(2, 29));
        EXPECT_TRUE(S.Connexion.EstJourPresent(9, 3));
        const TypeStatsPageInternet L = LuParIdent<TXiStatsPageInternet>(Relue, 61);
        EXPECT_EQ(L.Onglet, Onglet_EmploiDuTemps);
        EXPECT_EQ(L.Date, 45001.0);
        EXPECT_EQ(L.NombreDAcces, 12u);
        EXPECT_EQ(L.NombreDeVisualisation, 30u);
        EXPECT_EQ(L.TempsSurPage, 0.25);
      });
}

TEST_F(StatsInternetStockees, LesEnregistrementsAnciens) {
  {  // 11: an inspector by his older agent; a staff member not translated
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {11, 5, 0, 0});
    const Cardinal Inspecteur = ArticleEssai<TXiInspecteurPedagogique>(Base, cInspecteur);
    TDictionnaireConvertisseurs* D = StockeeDe(Base, u"STATSUTILISATEURINTERNET").GetConvertisseurs();
    ASSERT_TRUE(D);
    if (!D->Get(CNomConvertisseurAgentInspecteur)) D->AjouterTranslateurCardinal(CNomConvertisseurAgentInspecteur);
    D->AjouterTranslation(CNomConvertisseurAgentInspecteur, 7, cInspecteur);
    const auto Octets = [&](Cardinal AIdent, TypeGenreEspace AEspace, Cardinal AUtilisateur) {
      TOctetsBloc O = EnregistrementEssai(Base);
      O.C(AIdent).Octet(AEspace).C(AUtilisateur).C(0);
      for (Integer M = 0; M < 12; ++M) O.C(0);
      return O.Octets();
    };
    LireSansErreur(Base, u"STATSUTILISATEURINTERNET",
                   TOctetsBloc().Brut(Octets(1, Espace_Academie, 7)).Brut(Octets(2, Espace_Etablissement, 4)).Octets(), 2);
    EXPECT_EQ(LuParIdent<TXiStatsUtilisateurInternet>(Base, 1).NumeroUtilisateur, Inspecteur);
    EXPECT_EQ(LuParIdent<TXiStatsUtilisateurInternet>(Base, 2).NumeroUtilisateur, 0u);
  }
  {  // below 11, aligned: a guardian by his older family's guardians, ascending, at the rank
    TBaseDorEssai Base;
    Base.Charger(PQV_VELTRAC, {10, 9, 0, 0});
    const Cardinal Premier = ArticleEssai<TXiResponsable>(Base, 30, [](TypeResponsable& R) { R.Nom = u"A"; R.IdPrv = 0xFFFFFFFF; });
    const Cardinal Second = ArticleEssai<TXiResponsable>(Base, 31, [](TypeResponsable& R) { R.Nom = u"B"; R.IdPrv = 0xFFFFFFFF; });
    TResponsablesAvantDorvan& Familles = FamillesAnciennesEssai(*StockeeDe(Base, u"STATSUTILISATEURINTERNET").GetConvertisseurs());
    Familles.Ajouter(12, {Second, 1, false, false, false});
    Familles.Ajouter(12, {Premier, 2, false, false, false});
    const auto Octets = [&](Cardinal AIdent, Cardinal AFamille, Cardinal ARang) {
      TOctetsBloc O = EnregistrementEssai(Base);
      O.C(AIdent).Octet(Espace_Parent).Octet(0).Octet(0).Octet(0).C(AFamille).C(ARang);
      for (Integer M = 0; M < 12; ++M) O.C(M == 0 ? 6u : 0u);
      return O.Octets();
    };
    ASSERT_EQ(Octets(1, 12, 2).size(), EnregistrementEssai(Base).Octets().size() + 64u);
    TRef<IErreur> Erreur;
    LireArticles(StockeeDe(Base, u"STATSUTILISATEURINTERNET"),
                 TOctetsBloc().Brut(Octets(1, 12, 2)).Brut(Octets(2, 12, 9)).Brut(Octets(3, 40, 1)).Octets(), 3, Erreur);
    const TypeStatsUtilisateurInternet Rang2 = LuParIdent<TXiStatsUtilisateurInternet>(Base, 1);
    EXPECT_EQ(Rang2.NumeroUtilisateur, std::max(Premier, Second));
    EXPECT_EQ(Rang2.Connexion.GetDomaineDuMois(0), 6u);
    EXPECT_EQ(LuParIdent<TXiStatsUtilisateurInternet>(Base, 2).NumeroUtilisateur, std::min(Premier, Second));
    EXPECT_EQ(LuParIdent<TXiStatsUtilisateurInternet>(Base, 3).NumeroUtilisateur, 0u);
    // A page's statistic below 11: two bytes of padding after the space.
    TOctetsBloc P = EnregistrementEssai(Base);
    P.C(9).Octet(Onglet_Agenda).Octet(Espace_Parent).Octet(0).Octet(0).D(44000).C(3).C(5).D(0.5);
    LireSansErreur(Base, u"STATSPAGEINTERNET", P.Octets());
    const TypeStatsPageInternet L = LuParIdent<TXiStatsPageInternet>(Base, 9);
    EXPECT_EQ(L.Onglet, Onglet_Agenda);
    EXPECT_EQ(L.Espace, Espace_Parent);
    EXPECT_EQ(L.Date, 44000.0);
    EXPECT_EQ(L.NombreDAcces, 3u);
    EXPECT_EQ(L.NombreDeVisualisation, 5u);
    EXPECT_EQ(L.TempsSurPage, 0.5);
  }
}

}  // namespace
}  // namespace test
}  // namespace qv
