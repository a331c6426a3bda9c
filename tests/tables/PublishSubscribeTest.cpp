/*
 * Checks a publisher that routes events along a tree of words. A subscription sits on the node of
 * a path prefix, and a notification climbs from the deepest matching node to the root, handing
 * each subscriber the words that follow its own node. The subscribers write to one shared journal,
 * whose order gives the order of the calls. Around this the tests cover how event paths are built
 * and decoded, how prefixes or the whole publisher are silenced, how nodes without use are pruned,
 * and what happens when a subscriber unsubscribes or throws during a notification.
 */
#include "tables/PublishSubscribe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Unicode.h"
#include "tables/ParametresBase.h"
#include "tables/ObjIntf.h"
#include "tables/PublishSubscribeStd.h"

namespace qv {
namespace {

using TMots = TStringDynArray;

// A publisher whose suspension the test sets.
class TPublisherTest : public TPublisherParametresBase {
 public:
  bool NotificationsSuspendues() override { return FSuspendues; }
  bool FSuspendues = false;
};

// Records what it hears, in a journal shared by several subscribers.
struct TAbonne {
  struct TEcoute {
    std::string FNom;
    TMots FSousChemin;
    void* FArg;
  };
  TAbonne(std::string ANom, std::vector<TEcoute>& AJournal) : FNom(std::move(ANom)), FJournal(AJournal) {}
  void Entendre(TPublisher*, const TStringDynArray& AEvenement, void* AArg) { FJournal.push_back({FNom, AEvenement, AArg}); }
  // Each call builds a new callback from the same object and method. The publisher must treat two
  // of them as equal, since Desabonner and the refusal of duplicates both receive a fresh one.
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonne::Entendre); }
  std::string FNom;
  std::vector<TEcoute>& FJournal;
};

class PublishSubscribe : public ::testing::Test {
 protected:
  std::vector<std::string> Noms() const {
    std::vector<std::string> L;
    for (const auto& E : FJournal) L.push_back(E.FNom);
    return L;
  }
  // Members are destroyed in reverse order, so the publisher goes first, then the subscribers its
  // callbacks point to, and last the journal they refer to. Keep this order of declaration.
  std::vector<TAbonne::TEcoute> FJournal;
  TAbonne FA{"A", FJournal}, FB{"B", FJournal}, FRacine{"racine", FJournal};
  TPublisherTest FPublisher;
};

TEST_F(PublishSubscribe, LePrefixeLePlusPrecisEntendPremier) {
  ASSERT_TRUE(FPublisher.Abonner({u"API", u"APICoursNormal"}, FA.Callback()));
  ASSERT_TRUE(FPublisher.AbonnerATout(FRacine.Callback()));
  int LArgument = 7;
  FPublisher.NotifierApi(u"APICoursNormal", cNotifApresModification, 12, &LArgument);
  ASSERT_EQ(FJournal.size(), 2u);
  EXPECT_EQ(FJournal[0].FNom, "A");
  // The node API, APICoursNormal has used up the first two words, which leaves the operation and
  // the number. The root uses up none and receives all four.
  EXPECT_EQ(FJournal[0].FSousChemin, (TMots{u"ApresModification", u"12"}));
  EXPECT_EQ(FJournal[0].FArg, &LArgument);
  EXPECT_EQ(FJournal[1].FNom, "racine");
  EXPECT_EQ(FJournal[1].FSousChemin, (TMots{u"API", u"APICoursNormal", u"ApresModification", u"12"}));
  // The node of the whole path receives an empty sub-path.
  FJournal.clear();
  FPublisher.Notifier({u"API", u"APICoursNormal"});
  EXPECT_TRUE(FJournal[0].FSousChemin.empty());
  // Suspended: no API event at all.
  FJournal.clear();
  FPublisher.FSuspendues = true;
  FPublisher.NotifierApi(u"APICoursNormal", cNotifApresModification, 12, nullptr);
  FPublisher.NotifierApiHebdo(cNotifAnnulationCours, 3, nullptr);
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(PublishSubscribe, CheminsDesEvenements) {
  EXPECT_EQ(TPublisherStd::EvenementApi(u"APICoursNormal", cNotifGenerique, 5),
            (TMots{u"API", u"APICoursNormal", u"NotifGenerique", u"5"}));
  // A generic operation with number 0 adds nothing to the path, whereas with number 5 the
  // operation's word stays so that the number keeps its place. Another operation with number 0
  // loses only the number.
  EXPECT_EQ(TPublisherStd::EvenementApi(u"APICoursNormal", cNotifGenerique, 0), (TMots{u"API", u"APICoursNormal"}));
  EXPECT_EQ(TPublisherStd::EvenementApi(u"X", cNotifAvantSuppression, 0), (TMots{u"API", u"X", u"AvantSuppression"}));
  EXPECT_EQ(TPublisherStd::EvenementApi({u"RESSOURCE", u"x"}), (TMots{u"API", u"RESSOURCE", u"x"}));
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(cNotifApresSupprSubstitut, 0), (TMots{u"HEBDO", u"NotifApSupprSubst"}));
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(cNotifAnnulationCours, 4), (TMots{u"HEBDO", u"NotifAnnulation", u"4"}));
  // The 0 is written out here because a further number follows it; without it, 9 would be read in
  // its place.
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(cNotifApresModifSubstitut, 0, 9),
            (TMots{u"HEBDO", u"NotifApModifSubst", u"0", u"9"}));
  EXPECT_EQ(MotOperation(cNotifApresFermeture), u"NotifApresFermeture");
  EXPECT_EQ(MotOperation(cNotifAvantSupprSubstitut), u"NotifAvSupprSubst");
}

TEST_F(PublishSubscribe, DecodageDesSousChemins) {
  // Starting values that no call below should leave behind: they show that the decoders reset
  // their output parameters when a word is missing.
  Cardinal N = 99;
  String LNom = u"x";
  EXPECT_EQ(TPublisherStd::OpEtArticle({u"ApresCreation"}, N), cNotifApresCreation);
  EXPECT_EQ(N, 0u);
  EXPECT_EQ(TPublisherStd::OpEtArticle({u"AvantSuppression", u"42"}, N), cNotifAvantSuppression);
  EXPECT_EQ(N, 42u);
  EXPECT_EQ(TPublisherStd::OpEtArticle({}, N), cNotifGenerique);
  EXPECT_EQ(TPublisherStd::QuelArticle(u"abc"), 0u);
  // The largest 32-bit number is accepted and the next one gives 0, the same answer as for text
  // that is not a number. A caller therefore cannot tell a bad number from a real 0.
  EXPECT_EQ(TPublisherStd::QuelArticle(u"4294967295"), 4294967295u);
  EXPECT_EQ(TPublisherStd::QuelArticle(u"4294967296"), 0u);
  EXPECT_EQ(TPublisherStd::QuelArticle(u""), 0u);
  // Operation words are case sensitive, and an unknown word falls back to the generic operation
  // instead of raising an error.
  EXPECT_EQ(TPublisherStd::QuelleOperation(u"apresCreation"), cNotifGenerique);
  EXPECT_EQ(TPublisherStd::QuelleOperation(u"ApresModification"), cNotifApresModification);
  EXPECT_EQ(TPublisherStd::Article({u"17", u"x"}), 17u);
  EXPECT_EQ(TPublisherStd::Article({}), 0u);
  // Here a name comes before the operation and the number. Whatever is missing from the end is
  // reported as generic, 0 or an empty name.
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle({u"TNetXiEleves", u"ApresModification", u"8"}, N, LNom),
            cNotifApresModification);
  EXPECT_EQ(N, 8u);
  EXPECT_EQ(LNom, u"TNetXiEleves");
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle({u"T"}, N, LNom), cNotifGenerique);
  EXPECT_EQ(N, 0u);
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle({}, N, LNom), cNotifGenerique);
  EXPECT_EQ(LNom, u"");
  // The second word is returned as text, not converted to a number.
  EXPECT_EQ(TPublisherStd::OpEtParametre({u"ApresModification", u"DATESANNEESCOLAIRE"}, LNom), cNotifApresModification);
  EXPECT_EQ(LNom, u"DATESANNEESCOLAIRE");
  EXPECT_EQ(TPublisherStd::OpEtParametre({u"ApresModification"}, LNom), cNotifApresModification);
  EXPECT_EQ(LNom, u"");
}

TEST_F(PublishSubscribe, AbonnementEnDoubleRefuse) {
  EXPECT_TRUE(FPublisher.Abonner({u"XICS"}, FA.Callback()));
  EXPECT_FALSE(FPublisher.Abonner({u"XICS"}, FA.Callback()));
  EXPECT_TRUE(FPublisher.Abonner({u"XICS"}, FB.Callback()));
  FPublisher.Notifier({u"XICS", u"T"});
  // A appears once, so the refused subscription added nothing. Within one node, subscribers hear
  // in the order in which they subscribed.
  EXPECT_EQ(Noms(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(PublishSubscribe, PrefixeDesactive) {
  FPublisher.Abonner({u"API"}, FA.Callback());
  FPublisher.AbonnerATout(FRacine.Callback());
  // Deactivating a node silences every event whose path goes through it, for the root's
  // subscribers too. Events on other branches are still heard.
  FPublisher.ActivationEvenement({u"API"}, false);
  FPublisher.NotifierApi(u"APICoursNormal", cNotifApresCreation, 1, nullptr);
  FPublisher.Notifier({u"API"});
  EXPECT_TRUE(FJournal.empty());
  FPublisher.Notifier({u"XICS", u"TXiEleves"});
  EXPECT_EQ(Noms(), std::vector<std::string>{"racine"});
  FPublisher.ActivationEvenement({u"API"}, true);
  FJournal.clear();
  FPublisher.Notifier({u"API", u"x"});
  EXPECT_EQ(Noms(), (std::vector<std::string>{"A", "racine"}));
  // Reactivating a node never deactivated takes it below zero: two deactivations silence it.
  FPublisher.ActivationEvenement({u"API"}, true);
  FPublisher.ActivationEvenement({u"API"}, false);
  FJournal.clear();
  FPublisher.Notifier({u"API"});
  EXPECT_EQ(FJournal.size(), 2u);
  // Counting deactivations minus reactivations, the node went 1, 0, -1 and then 0, where both
  // subscribers still heard. This call brings it to 1, and the event is silenced.
  FPublisher.ActivationEvenement({u"API"}, false);
  FJournal.clear();
  FPublisher.Notifier({u"API"});
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(PublishSubscribe, InhibitionsImbriquees) {
  FPublisher.Abonner({u"API"}, FA.Callback());
  FPublisher.InhiberAffichage();
  FPublisher.InhiberAffichage();
  // Inhibitions are counted: two calls minus one leave 1, so events stay silent until the second
  // DesinhiberAffichage brings the count to 0.
  FPublisher.DesinhiberAffichage();
  FPublisher.NotifierApi(u"X", cNotifGenerique, 0, nullptr);
  EXPECT_TRUE(FJournal.empty());
  FPublisher.DesinhiberAffichage();
  FPublisher.NotifierApi(u"X", cNotifGenerique, 0, nullptr);
  EXPECT_EQ(FJournal.size(), 1u);
  FPublisher.DesinhiberAffichage();  // nothing: the count is 0
  FPublisher.NotifierApi(u"X", cNotifGenerique, 0, nullptr);
  EXPECT_EQ(FJournal.size(), 2u);

  EXPECT_FALSE(FPublisher.GetBlocageApi());
  FPublisher.BloquerApi();
  EXPECT_TRUE(FPublisher.GetBlocageApi());
  FPublisher.NotifierApi(u"X", cNotifGenerique, 0, nullptr);  // blocking does not stop events
  EXPECT_EQ(FJournal.size(), 3u);
  FPublisher.DebloquerApi();
  FPublisher.DebloquerApi();
  EXPECT_FALSE(FPublisher.GetBlocageApi());
}

TEST_F(PublishSubscribe, DesabonnementEtElagage) {
  FPublisher.Abonner({u"API", u"X"}, FA.Callback());
  FPublisher.Abonner({u"API", u"X", u"Y"}, FB.Callback());
  // A path deeper than any node: the deepest existing node of it.
  EXPECT_TRUE(FPublisher.Desabonner({u"API", u"X", u"Y", u"Z", u"W"}, FB.Callback()));
  // Y is gone, so the deepest existing node of this path is now X, where B has no subscription.
  // The search does not go on to other nodes.
  EXPECT_FALSE(FPublisher.Desabonner({u"API", u"X", u"Y"}, FB.Callback()));
  // A subscribed on X, not on API: a shorter path does not reach the subscriptions below it.
  EXPECT_FALSE(FPublisher.Desabonner({u"API"}, FA.Callback()));
  ASSERT_EQ(FPublisher.Racine().FSuffixes.size(), 1u);
  EXPECT_TRUE(FPublisher.Racine().FSuffixes[0]->FSuffixes[0]->FSuffixes.empty());  // Y pruned
  // The first argument chooses the direction, false meaning unsubscribe. X loses its last
  // subscriber and is pruned, and API, left with neither child nor subscriber, goes with it.
  EXPECT_TRUE(FPublisher.AbonnerOuDesabonner(false, {u"API", u"X"}, FA.Callback()));
  EXPECT_TRUE(FPublisher.Racine().FSuffixes.empty());
  // A deactivated node stays until reactivated.
  FPublisher.ActivationEvenement({u"BASE", u"B"}, false);
  EXPECT_EQ(FPublisher.Racine().FSuffixes.size(), 1u);
  FPublisher.ActivationEvenement({u"BASE", u"B"}, true);
  EXPECT_TRUE(FPublisher.Racine().FSuffixes.empty());
}

TEST_F(PublishSubscribe, NoeudsElaguesReprisPourDAutresChemins) {
  // Three nodes pruned, then paths of other words and depths made from them.
  FPublisher.Abonner({u"API", u"XYZ", u"Y"}, FB.Callback());
  ASSERT_TRUE(FPublisher.Desabonner({u"API", u"XYZ", u"Y"}, FB.Callback()));
  ASSERT_TRUE(FPublisher.Racine().FSuffixes.empty());
  FPublisher.Abonner({u"BASE", u"Q"}, FA.Callback());
  // BASE already exists as the parent of Q, so this subscription joins that node instead of adding
  // a second one; the root must still have a single child.
  FPublisher.Abonner({u"BASE"}, FB.Callback());
  ASSERT_EQ(FPublisher.Racine().FSuffixes.size(), 1u);
  // These references stay valid through the loop below because B holds BASE and A holds Q, so
  // neither node can be pruned.
  const TNoeudEvenement& LBase = *FPublisher.Racine().FSuffixes[0];
  ASSERT_EQ(LBase.FSuffixes.size(), 1u);
  const TNoeudEvenement& LQ = *LBase.FSuffixes[0];
  EXPECT_EQ(LBase.FContenu, u"BASE");
  EXPECT_EQ(LQ.FContenu, u"Q");
  EXPECT_EQ(LQ.FParent, &LBase);
  EXPECT_EQ(LQ.FNiveau, 2);
  // A node taken back for another word needs its text, parent, level and key all set again. A key
  // left from the earlier word would make the search miss the node.
  EXPECT_EQ(LQ.FHashContenu, TNoeudEvenement::HashContenu(u"Q"));
  // A node deactivated and reactivated again and again: each time pruned, then taken back.
  for (int I = 0; I < 3; ++I) {
    FPublisher.ActivationEvenement({u"BASE", u"Q", u"7"}, false);
    // The deactivated node is the deepest of the path, yet it also silences A on Q and B on BASE
    // above it.
    FPublisher.Notifier({u"BASE", u"Q", u"7"});
    EXPECT_TRUE(FJournal.empty());
    FPublisher.ActivationEvenement({u"BASE", u"Q", u"7"}, true);
    EXPECT_TRUE(LQ.FSuffixes.empty());
  }
  FPublisher.Notifier({u"BASE", u"Q", u"7"});
  EXPECT_EQ(Noms(), (std::vector<std::string>{"A", "B"}));
  FJournal.clear();
  FPublisher.Notifier({u"API", u"XYZ", u"Y"});
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(PublishSubscribe, CasseEtCles) {
  FPublisher.Abonner({u"Api"}, FA.Callback());
  FPublisher.Notifier({u"API"});
  EXPECT_TRUE(FJournal.empty());
  // Words with the same key are told apart by their text.
  EXPECT_EQ(TNoeudEvenement::HashContenu(u"ab"), (2u << 24) + u'b' + (Cardinal(u'a') << 8));
  // The key holds the length in its top byte and the last characters below it. For ab that is
  // 33554432 + 24832 + 98 = 33579362. Both words here have four characters and end in abc, and
  // their first letter does not enter the key.
  EXPECT_EQ(TNoeudEvenement::HashContenu(u"xabc"), TNoeudEvenement::HashContenu(u"yabc"));
  FPublisher.Abonner({u"xabc"}, FB.Callback());
  FPublisher.Notifier({u"yabc"});
  EXPECT_TRUE(FJournal.empty());
  FPublisher.Notifier({u"xabc"});
  EXPECT_EQ(Noms(), std::vector<std::string>{"B"});
}

TEST_F(PublishSubscribe, ViderAbonnesGardeLesNoeuds) {
  FPublisher.Abonner({u"API", u"X"}, FA.Callback());
  FPublisher.AbonnerATout(FRacine.Callback());
  // Removes the subscribers of every node, root included, but does not prune: the API branch is
  // still there afterwards, unlike after a Desabonner.
  FPublisher.ViderAbonnes();
  FPublisher.Notifier({u"API", u"X"});
  EXPECT_TRUE(FJournal.empty());
  EXPECT_EQ(FPublisher.Racine().FSuffixes.size(), 1u);
}

// A subscriber that unsubscribes itself while it hears, pruning its node and its parent.
struct TAbonneQuiPart {
  TPublisher* FPublisher;
  int FEcoutes = 0;
  void Entendre(TPublisher*, const TStringDynArray&, void*) {
    ++FEcoutes;
    // The callback is rebuilt from the same object and method, which is enough to designate the
    // subscription now being called.
    FPublisher->Desabonner({u"A", u"B", u"C"}, TypeCallbackNotification(this, &TAbonneQuiPart::Entendre));
  }
};

TEST_F(PublishSubscribe, DesabonnementPendantUneNotification) {
  TAbonneQuiPart LPartant{&FPublisher};
  FPublisher.Abonner({u"A", u"B", u"C"}, TypeCallbackNotification(&LPartant, &TAbonneQuiPart::Entendre));
  FPublisher.Abonner({u"A", u"B", u"C"}, FA.Callback());
  FPublisher.AbonnerATout(FRacine.Callback());
  // A was copied before the first callback ran: it still hears. The root hears last although
  // the path's nodes were pruned on the way (the sanitizer build checks the walk).
  FPublisher.Desabonner({u"A", u"B", u"C"}, FA.Callback());
  FPublisher.Abonner({u"A", u"B", u"C"}, FA.Callback());
  // No node exists for D, so the climb starts at C. LPartant hears first and leaves, then A, then
  // the root.
  FPublisher.Notifier({u"A", u"B", u"C", u"D"});
  EXPECT_EQ(LPartant.FEcoutes, 1);
  EXPECT_EQ(Noms(), (std::vector<std::string>{"A", "racine"}));
  // A alone now; unsubscribing it from inside its own call prunes the whole branch.
  FPublisher.Desabonner({u"A", u"B", u"C"}, FA.Callback());
  // LPartant has already left and A has just been removed, so the branch was pruned. This call
  // builds it again with LPartant as its only subscriber.
  FPublisher.Abonner({u"A", u"B", u"C"}, TypeCallbackNotification(&LPartant, &TAbonneQuiPart::Entendre));
  FJournal.clear();
  FPublisher.Notifier({u"A", u"B", u"C"});
  EXPECT_EQ(LPartant.FEcoutes, 2);
  EXPECT_EQ(Noms(), std::vector<std::string>{"racine"});
  EXPECT_TRUE(FPublisher.Racine().FSuffixes.empty());
}

TEST_F(PublishSubscribe, ExceptionDUnAbonneArreteLaNotification) {
  FPublisher.Abonner({u"X"}, TypeCallbackNotification(CleIdentite, 1, [](TPublisher*, const TStringDynArray&, void*) {
                       throw Exception(u"refus");
                     }));
  FPublisher.AbonnerATout(FRacine.Callback());
  // The exception comes out of Notifier and the climb stops there, so the root hears nothing. The
  // next notification works as usual.
  EXPECT_THROW(FPublisher.Notifier({u"X"}), Exception);
  EXPECT_TRUE(FJournal.empty());
  FPublisher.Notifier({u"Y"});
  EXPECT_EQ(FJournal.size(), 1u);
}

// The API events raised and deactivated from the object's name, the operation and the number
// reach the same nodes as the paths EvenementApi builds.
TEST_F(PublishSubscribe, EvenementsApiSansCheminConstruit) {
  FPublisher.AbonnerATout(FRacine.Callback());
  // 0 gives a path without a number, 7 an ordinary one, and the last is the largest 32-bit value.
  for (const Cardinal N : {0u, 7u, 4294967295u}) {
    const TMots LChemin = TPublisherStd::EvenementApi(u"APICoursNormal", cNotifApresSuppression, N);
    // Each round crosses the two forms: deactivate by parts and reactivate by path, then the
    // reverse. If they named different nodes, the event would be heard or a deactivated node would
    // remain under the root.
    FPublisher.ActivationApi(u"APICoursNormal", cNotifApresSuppression, N, false);
    FPublisher.Notifier(LChemin);
    EXPECT_TRUE(FJournal.empty()) << N;
    FPublisher.ActivationEvenement(LChemin, true);
    EXPECT_TRUE(FPublisher.Racine().FSuffixes.empty()) << N;
    FPublisher.ActivationEvenement(LChemin, false);
    FPublisher.NotifierApi(u"APICoursNormal", cNotifApresSuppression, N, nullptr);
    EXPECT_TRUE(FJournal.empty()) << N;
    FPublisher.ActivationApi(u"APICoursNormal", cNotifApresSuppression, N, true);
    EXPECT_TRUE(FPublisher.Racine().FSuffixes.empty()) << N;
    FPublisher.NotifierApi(u"APICoursNormal", cNotifApresSuppression, N, nullptr);
    ASSERT_EQ(FJournal.size(), 1u);
    EXPECT_EQ(FJournal[0].FSousChemin, LChemin);
    FJournal.clear();
  }
  // A subscriber that changes the caller's name while it hears: the root still hears the event
  // as it was raised.
  String LObjet = u"APICoursNormal";
  // The node API is deeper than the root, so this callback changes the name before the root is
  // called. The words given to the root must not depend on the caller's string any more.
  FPublisher.Abonner({u"API"}, TypeCallbackNotification(CleIdentite, 2, [&LObjet](TPublisher*, const TStringDynArray&,
                                                                                 void*) { LObjet = u"Autre"; }));
  FPublisher.NotifierApi(LObjet, cNotifAvantModification, 12, nullptr);
  ASSERT_EQ(FJournal.size(), 1u);
  EXPECT_EQ(FJournal[0].FSousChemin, (TMots{u"API", u"APICoursNormal", u"AvantModification", u"12"}));
}

TEST(PublisherStd, SansReponseDeSuspensionErreurAbstraite) {
  TPublisherStd LPublisher;
  // This class gives no answer to NotificationsSuspendues, which NotifierApi has to ask before it
  // raises anything. A usable publisher must override it, as TPublisherTest does.
  EXPECT_THROW(LPublisher.NotifierApi(u"X", cNotifGenerique, 1, nullptr), EAbstractError);
}

TEST_F(PublishSubscribe, EvenementsDesParametresDeBase) {
  const TClasse& LClasse = TObjIntf::Classe();
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(LClasse, cNotifApresModification, u"DATESANNEESCOLAIRE"),
            (TMots{u"PARAMBASE", u"TObjIntf", u"ApresModification", u"DATESANNEESCOLAIRE"}));
  // With the generic operation the parameter's name is dropped as well, so the path stops at the
  // class. This differs from EvenementApi, which keeps the generic word when a number follows.
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(LClasse, cNotifGenerique, u"N"),
            (TMots{u"PARAMBASE", u"TObjIntf"}));
  EXPECT_EQ(TPublisherParametresBase::EvenementParametreBase(LClasse, cNotifApresCreation, u""),
            (TMots{u"PARAMBASE", u"TObjIntf", u"ApresCreation"}));
  // With an empty parameter name the subscription sits on the operation's node. It hears this
  // change for any parameter of the class and finds the parameter's name in the sub-path.
  EXPECT_TRUE(FPublisher.GestionAbonnementParametreBase(true, FA.Callback(), LClasse, u"", cNotifApresModification));
  FPublisher.FSuspendues = true;  // parameter events are not suspended
  FPublisher.NotifierParametreBase(LClasse, cNotifApresModification, u"DATESANNEESCOLAIRE", nullptr);
  ASSERT_EQ(FJournal.size(), 1u);
  EXPECT_EQ(FJournal[0].FSousChemin, TMots{u"DATESANNEESCOLAIRE"});
  // Unsubscribing needs the same class, parameter and operation as the subscription, since
  // together they form the path of the node.
  EXPECT_TRUE(FPublisher.GestionAbonnementParametreBase(false, FA.Callback(), LClasse, u"", cNotifApresModification));
}

}  // namespace
}  // namespace qv
