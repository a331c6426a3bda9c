// The student-guardian links' service: the first flags of a new link, the recomputation of the
// recipients by legal rank and address, and the swap of the two legal guardians.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "core/base/Chaines.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "tests/support/tables/HookModificationsParArticle.h"

namespace qv {
namespace test {
namespace {

class ServiceRelationEleveResponsable : public ServicesEleves {
 protected:
  TXiResponsable& Responsables() { return *FBase->Table<TXiResponsable>(); }
  TXiRelationEleveResponsable& Liens() { return *FBase->Table<TXiRelationEleveResponsable>(); }
  TRef<IServiceRelationEleveResponsable> Service() { return GetServiceRelationEleveResponsable(Liste()); }
  // A guardian living at that first line (none: no address), paper mail as given.
  Cardinal Responsable(const String& AAdresse1, bool ACourrier = true) {
    Cardinal N = 0;
    GetServiceResponsable(Liste())->Creer(u"R" + IntToStr(Responsables().NombreArticles()), u"Jean", AAdresse1, 0, N);
    const Cardinal Adresse = Responsables().Lire(N).NumeroCoordonnees;
    if (Adresse) ServiceDesAdresses()->ModifierCourrierPapierAutorise(Adresse, ACourrier);
    return N;
  }
  // A link with every recipient flag set to AFlags.
  Cardinal Lien(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang, bool AFlags) {
    Cardinal N = 0;
    Service()->CreerAvecInfosComplet(AEleve, AResponsable, 0, AFlags, AFlags, AFlags, AFlags, ARang, N);
    return N;
  }
  // Report cards, student's information, meetings.
  std::array<bool, 3> Drapeaux(Cardinal ALien) {
    const TypeRelationEleveResponsable R = Liens().Lire(ALien);
    return {R.DestinataireBulletin, R.DestinataireInfosEleve, R.DestinataireInfosRencontre};
  }
};

TEST_F(ServiceRelationEleveResponsable, CreerDonneLesPremiersDrapeauxSelonLeRang) {
  const Cardinal E = Eleve(u"Dupont");
  Cardinal L1 = 0, L2 = 0, L0 = 0;
  Service()->Creer(E, Responsable(u"a"), 1, L1);
  Service()->Creer(E, Responsable(u"b"), 2, L2);
  Service()->Creer(E, Responsable(u"c"), 0, L0);
  const auto Lire = [&](Cardinal L) {
    const TypeRelationEleveResponsable R = Liens().Lire(L);
    return std::array<bool, 5>{R.DestinataireBulletin, R.DestinataireInfosEleve, R.DestinataireInfosProfesseur,
                               R.DestinataireInfosRencontre, R.AccesEspaceParents};
  };
  EXPECT_EQ(Lire(L1), (std::array<bool, 5>{true, true, false, false, true}));
  EXPECT_EQ(Lire(L2), (std::array<bool, 5>{false, false, false, false, true}));
  EXPECT_EQ(Lire(L0), (std::array<bool, 5>{false, false, false, false, false}));
  // A second first legal guardian is refused by the table; a missing guardian before it.
  Cardinal Refuse = 0;
  EXPECT_ANY_THROW(Service()->Creer(E, Responsable(u"d"), 1, Refuse));
  EXPECT_THROW(Service()->Creer(E, 9999, 0, Refuse), EExceptionArticleInexistant);
  EXPECT_EQ(Liens().NombreArticles(), 3u);
}

TEST_F(ServiceRelationEleveResponsable, LeRecalculDesDestinatairesSuitLeRangEtLAdresse) {
  struct Cas {
    const char* Nom;
    const char16_t* Adresse1;  // the first legal guardian's (nullptr: there is none)
    const char16_t* Adresse2;  // the second's ("": no address)
    bool RencontresSeparees;
    std::array<bool, 3> Second;  // report cards, information, meetings of the second
  };
  const Cas Table[] = {
      {"même adresse", u"1 rue Haute", u" 1 RUE HAUTE ", false, {false, false, false}},
      {"même adresse, rencontres séparées", u"1 rue Haute", u"1 rue Haute", true, {false, false, true}},
      {"adresse différente", u"1 rue Haute", u"9 rue Basse", false, {true, true, true}},
      {"seconde adresse vide", u"1 rue Haute", u"", false, {false, false, false}},
      {"second sans premier", nullptr, u"1 rue Haute", false, {true, true, true}},
  };
  for (const Cas& C : Table) {
    SCOPED_TRACE(C.Nom);
    const Cardinal E = Eleve(String(u"Eleve") + IntToStr(Eleves().NombreArticles()));
    ServiceDesEleves()->ModifierRencontresSepareesDesResponsables(E, C.RencontresSeparees);
    const Cardinal L1 = C.Adresse1 ? Lien(E, Responsable(C.Adresse1), 1, false) : 0;
    const Cardinal L2 = Lien(E, Responsable(C.Adresse2), 2, !C.Second[0]);
    const Cardinal L0 = Lien(E, Responsable(u"5 place"), 0, true);
    Service()->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves({E});
    if (L1) {
      EXPECT_EQ(Drapeaux(L1), (std::array<bool, 3>{true, true, true}));
    }
    EXPECT_EQ(Drapeaux(L2), C.Second);
    EXPECT_EQ(Drapeaux(L0), (std::array<bool, 3>{true, true, true}));  // not a legal guardian: untouched
  }
}

TEST_F(ServiceRelationEleveResponsable, LePremierResponsableSeTrouveQuelQueSoitLOrdreDesLiens) {
  // The second guardians' links come first, the students' in reverse order: each second
  // guardian is still compared with his own student's first one, for the recipients as for the
  // parents' space.
  const Cardinal A = Eleve(u"A"), B = Eleve(u"B"), C = Eleve(u"C");
  const Cardinal LB2 = Lien(B, Responsable(u"9 rue Basse"), 2, false);
  const Cardinal LA2 = Lien(A, Responsable(u"1 rue Haute"), 2, true);
  const Cardinal LC2 = Lien(C, Responsable(u"4 rue Neuve"), 2, false);  // C has no first guardian
  const Cardinal LB1 = Lien(B, Responsable(u"1 rue Haute"), 1, false);
  const Cardinal LA1 = Lien(A, Responsable(u"1 rue Haute"), 1, false);
  Service()->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
  for (const Cardinal L : {LA1, LB1, LB2, LC2}) EXPECT_EQ(Drapeaux(L), (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(Drapeaux(LA2), (std::array<bool, 3>{false, false, false}));
  Service()->ReinitialiserAccesEspaceParents();
  const auto Acces = [&](Cardinal L) { return Liens().Lire(L).AccesEspaceParents; };
  for (const Cardinal L : {LA1, LB1, LB2, LC2}) EXPECT_TRUE(Acces(L));
  EXPECT_FALSE(Acces(LA2));
}

TEST_F(ServiceRelationEleveResponsable, LeCourrierPapierEstAccordeJamaisRetireEtUneListeVideVautToutLaBase) {
  const Cardinal A = Eleve(u"A");
  const Cardinal B = Eleve(u"B");
  const Cardinal G1 = Responsable(u"1 rue Haute", false);
  const Cardinal G2 = Responsable(u"1 rue Haute", true);
  const Cardinal LA1 = Lien(A, G1, 1, false);
  const Cardinal LA2 = Lien(A, G2, 2, true);
  const Cardinal LB1 = Lien(B, Responsable(u"3 rue Neuve"), 1, false);
  // No student with a link given: the whole base.
  Service()->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves({});
  EXPECT_EQ(Drapeaux(LA1), (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(Drapeaux(LA2), (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(Drapeaux(LB1), (std::array<bool, 3>{true, true, true}));
  EXPECT_TRUE(Responsables().CourrierPapierAutorise(G1));
  EXPECT_TRUE(Responsables().CourrierPapierAutorise(G2));
  // Given guardians: only their links change.
  ServiceDesEleves()->ModifierRencontresSepareesDesResponsables(A, true);
  Service()->ModifierDestinataireBulletin(LB1, false);
  Service()->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables({G2});
  EXPECT_TRUE(Drapeaux(LA2)[2]);
  EXPECT_FALSE(Drapeaux(LB1)[0]);
}

TEST_F(ServiceRelationEleveResponsable, LeRecalculNEcritQueLesDrapeauxQuiChangent) {
  // A's guardians already hold what the rule gives them, B's the opposite: only B's are written,
  // once for each flag that changes, and every flag ends as the rule says.
  const Cardinal A = Eleve(u"A");
  const Cardinal B = Eleve(u"B");
  const Cardinal GA1 = Responsable(u"1 rue Haute"), GA2 = Responsable(u"1 rue Haute");
  const Cardinal GB1 = Responsable(u"2 rue Haute"), GB2 = Responsable(u"2 rue Haute");
  const Cardinal LA1 = Lien(A, GA1, 1, true), LA2 = Lien(A, GA2, 2, false);
  const Cardinal LB1 = Lien(B, GB1, 1, false), LB2 = Lien(B, GB2, 2, true);
  const TRef<IServiceResponsable> Gardiens = GetServiceResponsable(Liste());
  for (const auto& [G, Valeur] : {std::pair{GA1, true}, {GA2, false}, {GB1, false}, {GB2, true}})
    Gardiens->ModifierDestinataireInfosGenerales(G, Valeur);
  THookModificationsParArticle EcritsLiens(&Liens()), EcritsGardiens(&Responsables());
  Liens().AjouterHook(&EcritsLiens);
  Responsables().AjouterHook(&EcritsGardiens);
  Service()->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
  Liens().RetirerHook(&EcritsLiens);
  Responsables().RetirerHook(&EcritsGardiens);
  EXPECT_EQ(EcritsLiens.FNombres, (std::map<Cardinal, int>{{LB1, 3}, {LB2, 3}}));
  EXPECT_EQ(EcritsGardiens.FNombres, (std::map<Cardinal, int>{{GB1, 1}, {GB2, 1}}));
  for (const Cardinal L : {LA1, LB1}) EXPECT_EQ(Drapeaux(L), (std::array<bool, 3>{true, true, true}));
  for (const Cardinal L : {LA2, LB2}) EXPECT_EQ(Drapeaux(L), (std::array<bool, 3>{false, false, false}));
  for (const Cardinal G : {GA1, GB1}) EXPECT_TRUE(Responsables().Lire(G).DestinataireInfosGenerales);
  for (const Cardinal G : {GA2, GB2}) EXPECT_FALSE(Responsables().Lire(G).DestinataireInfosGenerales);
}

// A hook that refuses every change of the articles it names.
class THookRefusModification : public THookXi {
 public:
  THookRefusModification(TXi_* ATable, std::set<Cardinal> ARefuses) : THookXi(ATable), FRefuses(std::move(ARefuses)) {}
  bool AvantModification(Cardinal N, const void*, const void*) override { return !FRefuses.contains(N); }
  std::unique_ptr<TObjIntf> InitTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjIntf*) override {}
  void ValiderTransaction(TObjIntf*) override {}

 private:
  std::set<Cardinal> FRefuses;
};

TEST_F(ServiceRelationEleveResponsable, UnElementRefuseNeRetientQueLuiDansSonEtape) {
  // Three students whose first guardians receive nothing yet: B's link and C's guardian refuse
  // every change. Each step still writes the others, before and after the refused one, and
  // leaves the refused one as it was.
  const Cardinal A = Eleve(u"A"), B = Eleve(u"B"), C = Eleve(u"C");
  const Cardinal GA = Responsable(u"1 rue Haute"), GB = Responsable(u"2 rue Haute"), GC = Responsable(u"3 rue Haute");
  const Cardinal LA = Lien(A, GA, 1, false), LB = Lien(B, GB, 1, false), LC = Lien(C, GC, 1, false);
  const TRef<IServiceResponsable> Gardiens = GetServiceResponsable(Liste());
  for (const Cardinal G : {GA, GB, GC}) Gardiens->ModifierDestinataireInfosGenerales(G, false);
  THookRefusModification RefusLiens(&Liens(), {LB}), RefusGardiens(&Responsables(), {GC});
  Liens().AjouterHook(&RefusLiens);
  Responsables().AjouterHook(&RefusGardiens);
  Service()->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
  Liens().RetirerHook(&RefusLiens);
  Responsables().RetirerHook(&RefusGardiens);
  for (const Cardinal L : {LA, LC}) EXPECT_EQ(Drapeaux(L), (std::array<bool, 3>{true, true, true})) << L;
  EXPECT_EQ(Drapeaux(LB), (std::array<bool, 3>{false, false, false}));
  for (const Cardinal G : {GA, GB}) EXPECT_TRUE(Responsables().Lire(G).DestinataireInfosGenerales) << G;
  EXPECT_FALSE(Responsables().Lire(GC).DestinataireInfosGenerales);
}

TEST_F(ServiceRelationEleveResponsable, PermuterEchangeLesRangsEtGardeLeResteOuNeChangeRien) {
  const Cardinal E = Eleve(u"Dupont");
  const Cardinal G1 = Responsable(u"a");
  const Cardinal G2 = Responsable(u"b");
  const Cardinal L1 = Lien(E, G1, 1, true);
  Service()->ModifierLienParente(L1, 0);
  // One legal guardian only: refused, nothing changed.
  EXPECT_THROW(Service()->PermuterResponsablesLegaux(E, 1, 2), EExceptionArticleInexistant);
  EXPECT_EQ(Liens().Lire(L1).ResponsableLegal, 1u);
  Lien(E, G2, 2, false);
  const TRef<IResultat> R = Service()->PermuterResponsablesLegauxDesEleves({E}, 1, 2, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Supports<IResultatOperationTableau>(R)->NbErreurs(), 0);
  const TypeRelationEleveResponsable N1 = Liens().Lire(Liens().GetNumeroRelationParRang(E, 1));
  const TypeRelationEleveResponsable N2 = Liens().Lire(Liens().GetNumeroRelationParRang(E, 2));
  EXPECT_EQ(N1.NumeroResponsable, G2);
  EXPECT_FALSE(N1.DestinataireBulletin);
  EXPECT_EQ(N2.NumeroResponsable, G1);
  EXPECT_TRUE(N2.DestinataireBulletin);
  EXPECT_TRUE(N2.DestinataireInfosProfesseur);
}

}  // namespace
}  // namespace test
}  // namespace qv
