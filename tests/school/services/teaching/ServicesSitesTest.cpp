// The sites, travel times and zones: the principal site kept, a site's deletion (its courses
// released, its rooms moved, its travel times gone both ways, nothing when a course is not
// released), the travel times made for a new site or for every missing pair, the site settings'
// commands, and the predefined zones.
#include <gtest/gtest.h>

#include "school/services/people/ServicesEtablissements.h"
#include "school/services/teaching/ServicesSalles.h"
#include "school/services/teaching/ServicesSites.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/timetable/TableDor_RelationSalles.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/teaching/TableDor_TrajetSite.h"
#include "services/ResultatsServices.h"
#include "tests/support/school/services/teaching/AideServicesCours.h"

namespace qv {
namespace test {
namespace {

// The course API, refusing every change of site when asked to.
class TAPICoursRefusantSite : public TAPICoursNormal {
 public:
  using TAPICoursNormal::TAPICoursNormal;
  TypeRefusMultiple ModifierSite(const TCardinalDynArray& L, Cardinal N, const TypeDomaine& D) override {
    if (FRefuser) return {TypeRefusCompte{TypeCodeRefus(1), static_cast<Cardinal>(L.size())}};
    return TAPICoursNormal::ModifierSite(L, N, D);
  }
  bool FRefuser = false;
};

// Records the commands of the site settings.
class TPersistanceSiteEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  QV_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
 public:
  TPersistanceSiteEssai() : TObjetInterfacable(true) {}
  void AvantModification() override {}
  void EnregistrerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>>, Integer, bool) override {
    FCommandes.push_back(AOperation);
  }
  bool ModificationHorsService() override { return false; }
  bool EstBaseAuxiliaire() override { return false; }
  String GetNomBase() override { return String(); }
  bool EstChargee() override { return true; }
  std::vector<Integer> FCommandes;
};

class ServicesSites : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    ServicesCoursTest::CreerServices();
    FApi = Creer<TAPICoursRefusantSite>(Liste(), nullptr, FBase.get());
    Creer<TServiceSalle>(Liste(), nullptr, FBase.get());
    Creer<TServiceSite>(Liste(), nullptr, FBase.get());
    Creer<TServiceTrajetSite>(Liste(), nullptr, FBase.get());
    Creer<TServiceZone>(Liste(), nullptr, FBase.get());
    Creer<TServiceEtablissement>(Liste(), nullptr, FBase.get());
  }
  TRef<IServiceSite> Sites() { return GetServiceSite(Liste()); }
  TRef<IServiceTrajetSite> Trajets() { return GetServiceTrajetSite(Liste()); }
  TRef<IServiceZone> Zones() { return GetServiceZone(Liste()); }
  TXiTrajetSite& TableTrajets() { return *FBase->Table<TXiTrajetSite>(); }
  TXiSalle& Salles() { return *FBase->Table<TXiSalle>(); }
  Cardinal Principal() { return FBase->Table<TXiSite>()->NumeroSitePrincipal(); }

  // The travel times as (from, to, time), in record order.
  std::vector<std::tuple<Cardinal, Cardinal, Double>> LesTrajets() {
    std::vector<std::tuple<Cardinal, Cardinal, Double>> R;
    for (const Cardinal N : NumerosArticlesTels(TableTrajets(), [](const TypeTrajetSite&) { return true; })) {
      const TypeTrajetSite T = TableTrajets().Lire(N);
      R.emplace_back(T.NumeroSiteA, T.NumeroSiteB, T.DureeTrajet.FValeur);
    }
    return R;
  }
  Cardinal Salle(const char16_t* ANom, Cardinal ASite, Integer AOccurences = 1) {
    TypeSalle S;
    Salles().InitialiserContenu(S);
    S.Nom = ANom;
    S.NumeroSite = ASite;
    S.NombreDOccurences = AOccurences;
    return Salles().Creer(S);
  }

  TRef<TAPICoursRefusantSite> FApi;
};

TEST_F(ServicesSites, LeSitePrincipalChangeDeNomMaisResteLa) {
  Sites()->ModifierNom(Principal(), u"Central");
  Sites()->ModifierCouleur(Principal(), 0xFF);
  EXPECT_EQ(FBase->Table<TXiSite>()->Lire(Principal()).Nom, u"Central");
  EXPECT_THROW(Sites()->Supprimer(Principal()), Exception);
  EXPECT_THROW(Sites()->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_TRUE(FBase->Table<TXiSite>()->ArticleExiste(Principal()));
  Cardinal N = 0;
  EXPECT_THROW(Sites()->Creer(u"Annexe", 0, N), Exception);  // the name once
}

// The annex holds a group whose member stands on a third site, a course, and travel times both
// ways; a course the course service does not release keeps everything in place.
TEST_F(ServicesSites, SupprimerUnSiteLibereSesCoursDeplaceSesSallesEtEffaceSesTrajets) {
  Cardinal Tiers = 0;
  Sites()->Creer(u"Tiers", 0, Tiers);
  const Cardinal G = Salle(u"G", FAnnexe, 2), M = Salle(u"M", Tiers), Seule = Salle(u"S", FAnnexe);
  TypeRelationSalles R{};
  R.NumeroGroupe = G;
  R.NumeroSalle = M;
  R.PrioriteSalle = 1;
  FBase->Table<TXiRelationSalles>()->Creer(R);
  Trajets()->CreerDesSitesExistants();
  ASSERT_EQ(LesTrajets().size(), 6u);
  TypeCours C;
  Cours().InitialiserContenu(C);
  C.NumeroMatiere = FMaths;
  C.NumeroSite = FAnnexe;
  const Cardinal Cours_ = Cours().Creer(C);

  FApi->FRefuser = true;
  EXPECT_THROW(Sites()->Supprimer(FAnnexe), EResultat);
  EXPECT_TRUE(FBase->Table<TXiSite>()->ArticleExiste(FAnnexe));
  EXPECT_EQ(Salles().Lire(Seule).NumeroSite, FAnnexe);
  EXPECT_EQ(LesTrajets().size(), 6u);

  FApi->FRefuser = false;
  Sites()->Supprimer(FAnnexe);
  EXPECT_FALSE(FBase->Table<TXiSite>()->ArticleExiste(FAnnexe));
  EXPECT_EQ(Cours().Lire(Cours_).NumeroSite, 0u);
  for (const Cardinal X : {G, M, Seule}) EXPECT_EQ(Salles().Lire(X).NumeroSite, Principal()) << X;
  using T = std::tuple<Cardinal, Cardinal, Double>;
  EXPECT_EQ(LesTrajets(), (std::vector<T>{{Principal(), Tiers, 0.0}, {Tiers, Principal(), 0.0}}));
}

TEST_F(ServicesSites, LesTrajetsDUnNouveauSitePuisDeTousLesSites) {
  using T = std::tuple<Cardinal, Cardinal, Double>;
  const Cardinal P = Principal(), A = FAnnexe;
  Cardinal S3 = 0;
  Sites()->Creer(u"Trois", 0, S3);
  Trajets()->CreerDuSite(S3);
  EXPECT_EQ(LesTrajets(), (std::vector<T>{{P, S3, 0.0}, {S3, P, 0.0}, {A, S3, 0.0}, {S3, A, 0.0}}));
  EXPECT_THROW(Trajets()->CreerDuSite(S3), Exception);
  EXPECT_EQ(LesTrajets().size(), 4u);
  EXPECT_THROW(Trajets()->CreerDuSite(0), EExceptionArticleInexistant);

  // Only the way from the principal site to the annex: five more, its own time kept; the time
  // of one way leaves the way back alone.
  TableTrajets().Vider();
  Cardinal PA = 0;
  Trajets()->Creer(P, A, TypeDuree::Creer(0.5), PA);
  Trajets()->CreerDesSitesExistants();
  const auto L = LesTrajets();
  ASSERT_EQ(L.size(), 6u);
  EXPECT_EQ(L[0], (T{P, A, 0.5}));
  Trajets()->ModifierDureeTrajet(PA, TypeDuree::Creer(0.25));
  for (const T& X : LesTrajets())
    EXPECT_EQ(std::get<2>(X), std::get<0>(X) == P && std::get<1>(X) == A ? 0.25 : 0.0);
  Cardinal N = 0;
  EXPECT_THROW(Trajets()->Creer(P, 0, TypeDuree(), N), Exception);
}

// Pauses 0 and 4 change nothing; a setting given its own value records no command.
TEST_F(ServicesSites, LesReglagesDesSitesNEnregistrentQueDesChangements) {
  // Not the store tests' own class of that name (tests/support/store/AideStore.h).
  ::qv::TParametresSite& P = *FBase->Parametres<::qv::TParametresSite>();
  const TRef<TPersistanceSiteEssai> Persistance = Creer<TPersistanceSiteEssai>();
  P.SetPersistance(Persistance.get());
  for (const Cardinal Pause : {0u, 4u}) {
    Sites()->ModifierActivationPause(Pause, true);
    Sites()->ModifierPositionPause(Pause, 7);
  }
  Sites()->ModifierGenreActivation(P.GetGenreActivation());
  Sites()->ModifierMaxChangementsProfs(P.GetMaxChangementsProfs());
  EXPECT_TRUE(Persistance->FCommandes.empty());
  Sites()->ModifierActivationPause(2, !P.GetActivationPause(2));
  Sites()->ModifierMaxChangementsEleves(P.GetMaxChangementsEleves() + 1);
  Sites()->ModifierGenreActivation(SurPauses);
  EXPECT_EQ(Persistance->FCommandes.size(), 3u);
  EXPECT_EQ(P.GetGenreActivation(), SurPauses);
  P.SetPersistance(nullptr);
}

// A predefined zone is refused whatever the flag; a user's zone keeps its Ident when changed and
// leaves its establishments without zone.
TEST_F(ServicesSites, LesZonesPredefiniesRestentEtLesAutresLibereLeursEtablissements) {
  TXiZone& Table = *FBase->Table<TXiZone>();
  TypeZone Z{};
  Z.OrigineCreation = OCZ_Pre_Etranger;
  Z.Libelle = u"Etranger";
  const Cardinal Predefinie = Table.Creer(Z);
  for (const Boolean Forcer : {false, true}) EXPECT_THROW(Zones()->Supprimer(Predefinie, Forcer), Exception);
  Z.Libelle = u"Autre";
  EXPECT_THROW(Zones()->Modifier(Predefinie, Z), Exception);
  EXPECT_EQ(Table.Lire(Predefinie).Libelle, u"Etranger");

  Cardinal Zone = 0;
  Zones()->Creer(u"Nord", Zone);
  EXPECT_EQ(Table.Lire(Zone).OrigineCreation, OCZ_Utilisateur);
  const Cardinal Ident = Table.Lire(Zone).Ident;
  TypeZone Changee = Table.Lire(Zone);
  Changee.Ident = Ident + 77;
  Changee.Libelle = u"Nord-Est";
  Changee.Ordre = 4;
  Zones()->Modifier(Zone, Changee);
  EXPECT_EQ(Table.Lire(Zone).Ident, Ident);
  EXPECT_EQ(Table.Lire(Zone).Ordre, 4u);
  TypeEtablissement E;
  FBase->Table<TXiEtablissement>()->InitialiserContenu(E);
  E.Nom = u"Collège";
  E.NumeroZone = Zone;
  const Cardinal Etab = FBase->Table<TXiEtablissement>()->CreerArticleSansControle(E);
  Zones()->Supprimer(Zone, false);
  EXPECT_FALSE(Table.ArticleExiste(Zone));
  EXPECT_EQ(FBase->Table<TXiEtablissement>()->Lire(Etab).NumeroZone, 0u);
  EXPECT_THROW(Zones()->Supprimer(Zone, false), Exception);
}

}  // namespace
}  // namespace test
}  // namespace qv
