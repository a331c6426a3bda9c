/*
 * Exercises an event that calls several handlers in subscription order, finds and removes them by
 * identity, and lets its list change while a raise is under way. Handlers write to one global
 * journal, which the fixture clears before each test and again before each raise made through its
 * own helper. An expected vector from that helper therefore describes a single raise. Tests that
 * raise the event directly compare what has gathered since the last clear. The last test covers
 * the manager that gives one event per event type.
 */
#include "core/base/MulticastEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {
namespace {

using TEvenementTexte = TGestionnaireEvenement<void(int, String&), struct TEvenementTexte_>;
using TAutreEvenementTexte = TGestionnaireEvenement<void(int, String&), struct TAutreEvenementTexte_>;

// Global because FonctionLibre has no object through which it could reach the fixture.
std::vector<std::string> GJournal;

// A subscriber that signs its journal entries with its name, so "a:1" tells both which object was
// called and with what value.
struct TAbonne {
  std::string FNom;
  explicit TAbonne(std::string ANom) : FNom(std::move(ANom)) {}
  void Recevoir(int AValeur, String& ATexte) {
    GJournal.push_back(FNom + ":" + std::to_string(AValeur));
    // Each call leaves one mark in the caller's string, which shows that handlers share it and how
    // many ran.
    ATexte += u"+";
  }
  void Autre(int, String&) { GJournal.push_back(FNom + ":autre"); }
  void Constante(int, String&) const { GJournal.push_back(FNom + ":const"); }
  virtual void Virtuelle(int, String&) { GJournal.push_back(FNom + ":virtuelle"); }
  virtual ~TAbonne() = default;
};

struct TAbonneDerive : TAbonne {
  using TAbonne::TAbonne;
  // Logs a different word from the base, so the journal tells which override ran.
  void Virtuelle(int, String&) override { GJournal.push_back(FNom + ":derivee"); }
};

void FonctionLibre(int AValeur, String&) { GJournal.push_back("libre:" + std::to_string(AValeur)); }

class MulticastEvents : public ::testing::Test {
 protected:
  void SetUp() override { GJournal.clear(); }
  // Clears, raises with a fresh text and returns a copy of the journal. Handlers that raise again
  // must call Evenement.Declencher directly, since going through here would erase the entries of
  // the outer raise.
  std::vector<std::string> Declencher(int AValeur = 1) {
    GJournal.clear();
    String Texte;
    Evenement.Declencher(AValeur, Texte);
    return GJournal;
  }
  TMulticastEvent<TEvenementTexte> Evenement;
  TAbonne A{"a"}, B{"b"}, C{"c"};
};

using V = std::vector<std::string>;

TEST_F(MulticastEvents, AppelleDansLOrdreDAbonnementAvecLesMemesArguments) {
  Evenement.Add(TEvenementTexte(&B, &TAbonne::Recevoir));
  Evenement.Add(TEvenementTexte(&A, &TAbonne::Recevoir));
  Evenement.Add(&FonctionLibre);
  Evenement.Add(TEvenementTexte(&C, &TAbonne::Recevoir));
  String Texte = u"x";
  Evenement.Invoke()(7, Texte);  // raised through the owner's handler
  EXPECT_EQ(GJournal, (V{"b:7", "a:7", "libre:7", "c:7"}));
  // A by-reference parameter is shared: each handler sees what the previous one did.
  EXPECT_EQ(Texte, u"x+++");
}

TEST_F(MulticastEvents, DoublonAppeleDeuxFoisEtRetireUnParUn) {
  const TEvenementTexte HA(&A, &TAbonne::Recevoir);
  Evenement.Add(HA);
  Evenement.Add(TEvenementTexte(&B, &TAbonne::Recevoir));
  Evenement.Add(HA);
  EXPECT_EQ(Declencher(), (V{"a:1", "b:1", "a:1"}));
  EXPECT_EQ(Evenement.IndexOf(HA), 0);
  EXPECT_EQ(Evenement.Remove(HA), 0);  // the first one goes
  EXPECT_EQ(Declencher(), (V{"b:1", "a:1"}));
  // The list is now B, A, so the remaining duplicate has moved from position 2 to 1.
  EXPECT_EQ(Evenement.IndexOf(HA), 1);
  EXPECT_EQ(Evenement.Remove(TEvenementTexte(&A, &TAbonne::Recevoir)), 1);  // an equal copy
  // Removing a handler that is absent returns -1 and leaves B subscribed.
  EXPECT_EQ(Evenement.Remove(HA), -1);
  EXPECT_EQ(Declencher(), (V{"b:1"}));
}

TEST_F(MulticastEvents, IdentiteObjetEtMethode) {
  TAbonneDerive D{"d"};
  struct TCas {
    TEvenementTexte X, Y;
    bool Egaux;
  };
  // Identity is the object plus the member pointer as written. The virtual method named through
  // the base and through the derived class gives two different handlers, although a call on D
  // would run the same override.
  const TCas Cas[] = {
      {{&A, &TAbonne::Recevoir}, {&A, &TAbonne::Recevoir}, true},
      {{&A, &TAbonne::Recevoir}, {&B, &TAbonne::Recevoir}, false},  // same method, other object
      {{&A, &TAbonne::Recevoir}, {&A, &TAbonne::Autre}, false},     // same object, other method
      {{&A, &TAbonne::Constante}, {&A, &TAbonne::Constante}, true},
      {{&D, &TAbonne::Virtuelle}, {&D, &TAbonne::Virtuelle}, true},
      {{&D, &TAbonne::Virtuelle}, {&D, &TAbonneDerive::Virtuelle}, false},
      {{&FonctionLibre}, {&FonctionLibre}, true},
      {{&FonctionLibre}, {&A, &TAbonne::Recevoir}, false},
      {{}, {}, true},
      {{}, {&FonctionLibre}, false},
      {{static_cast<TAbonne*>(nullptr), &TAbonne::Recevoir}, {}, true},  // nothing to call
  };
  for (size_t I = 0; I < std::size(Cas); ++I) {
    EXPECT_EQ(Cas[I].X == Cas[I].Y, Cas[I].Egaux) << "cas " << I;
    // Compared in both directions, because equality must not depend on which side is empty, free
    // or bound to an object.
    EXPECT_EQ(Cas[I].Y == Cas[I].X, Cas[I].Egaux) << "cas " << I;
  }
  // A virtual member function is called on the object's dynamic type.
  Evenement.Add(TEvenementTexte(&D, &TAbonne::Virtuelle));
  EXPECT_EQ(Declencher(), (V{"d:derivee"}));
}

TEST_F(MulticastEvents, CallableIdentifieParSaCle) {
  int Appels = 0;
  // Lambdas have no equality of their own, so the key passed with each one is what IndexOf and
  // Remove compare.
  Evenement.Add(TEvenementTexte(CleIdentite, &A, [&](int, String&) { ++Appels; }));
  Evenement.Add(TEvenementTexte(CleIdentite, std::string("b"), [&](int, String&) { Appels += 10; }));
  Declencher();
  EXPECT_EQ(Appels, 11);
  // Another lambda with the same key is the same handler; same value, other key type is not.
  EXPECT_EQ(Evenement.IndexOf(TEvenementTexte(CleIdentite, std::string("b"), [](int, String&) {})), 1);
  EXPECT_EQ(Evenement.IndexOf(TEvenementTexte(CleIdentite, static_cast<const void*>(&A), [](int, String&) {})), -1);
  // A key holding the address of A does not match a method bound to A.
  EXPECT_EQ(Evenement.IndexOf(TEvenementTexte(&A, &TAbonne::Recevoir)), -1);
  EXPECT_EQ(Evenement.Remove(TEvenementTexte(CleIdentite, &A, [](int, String&) {})), 0);
  Declencher();
  // Only the handler with key "b" is left, so the second raise adds 10 to 11.
  EXPECT_EQ(Appels, 21);
}

TEST_F(MulticastEvents, DesactivationsImbriquees) {
  Evenement.Add(TEvenementTexte(&A, &TAbonne::Recevoir));
  Evenement.Add(TEvenementTexte(&B, &TAbonne::Recevoir));
  Evenement.Disable();
  Evenement.Disable();
  EXPECT_TRUE(Declencher().empty());
  // Disable was called twice, so this first Enable still leaves the event disabled; the second one
  // restores the calls.
  Evenement.Enable();
  EXPECT_TRUE(Declencher().empty());
  EXPECT_TRUE(Evenement.EstDesactive());
  Evenement.Enable();
  EXPECT_EQ(Declencher(), (V{"a:1", "b:1"}));
}

TEST_F(MulticastEvents, AbonnementPendantLeDeclenchementAttendLeSuivant) {
  // Every raise subscribes C once more. The first raise ends with one C in the list, and the
  // second calls that one while adding another.
  Evenement.Add(TEvenementTexte(CleIdentite, 1, [&](int, String&) {
    GJournal.push_back("ajoute");
    Evenement.Add(TEvenementTexte(&C, &TAbonne::Recevoir));
  }));
  Evenement.Add(TEvenementTexte(&A, &TAbonne::Recevoir));
  EXPECT_EQ(Declencher(), (V{"ajoute", "a:1"}));
  EXPECT_EQ(Declencher(), (V{"ajoute", "a:1", "c:1"}));  // the second C waits again
}

TEST_F(MulticastEvents, DesabonnementPendantLeDeclenchement) {
  // The first handler removes itself (its closure holds state that must stay alive while it
  // runs), then removes a later handler, which is then not called; the others are called once.
  auto Etat = std::make_shared<std::string>("etat");
  Evenement.Add(TEvenementTexte(CleIdentite, 1, [this, Etat](int, String&) {
    EXPECT_EQ(Evenement.Remove(TEvenementTexte(CleIdentite, 1, [](int, String&) {})), 0);
    GJournal.push_back(*Etat);  // the closure is still alive after its own removal
    // Positions already reflect removals made during the raise: with the first handler gone the
    // list reads A, B, C, A, so C is at 2 and B at 1.
    EXPECT_EQ(Evenement.Remove(TEvenementTexte(&C, &TAbonne::Recevoir)), 2);
    EXPECT_EQ(Evenement.IndexOf(TEvenementTexte(&B, &TAbonne::Recevoir)), 1);
  }));
  // Drops the test's own reference, so the string lives only through the subscribed closure;
  // destroying that closure on Remove would leave the read of *Etat without an object.
  Etat.reset();
  Evenement.Add(TEvenementTexte(&A, &TAbonne::Recevoir));
  Evenement.Add(TEvenementTexte(&B, &TAbonne::Recevoir));
  Evenement.Add(TEvenementTexte(&C, &TAbonne::Recevoir));
  Evenement.Add(TEvenementTexte(&A, &TAbonne::Autre));
  EXPECT_EQ(Declencher(), (V{"etat", "a:1", "b:1", "a:autre"}));
  EXPECT_EQ(Declencher(), (V{"a:1", "b:1", "a:autre"}));
  EXPECT_EQ(Evenement.IndexOf(TEvenementTexte(&A, &TAbonne::Autre)), 2);
}

TEST_F(MulticastEvents, RetirerUnGestionnaireDejaAppeleNeSauteAucunSuivant) {
  Evenement.Add(TEvenementTexte(&A, &TAbonne::Recevoir));
  // Runs at position 1 and removes position 0, which moves B from 2 to 1. A loop that simply went
  // on to position 2 would skip B.
  Evenement.Add(TEvenementTexte(CleIdentite, 2, [this](int, String&) {
    Evenement.Remove(TEvenementTexte(&A, &TAbonne::Recevoir));
  }));
  Evenement.Add(TEvenementTexte(&B, &TAbonne::Recevoir));
  Evenement.Add(TEvenementTexte(&C, &TAbonne::Recevoir));
  EXPECT_EQ(Declencher(), (V{"a:1", "b:1", "c:1"}));
}

TEST_F(MulticastEvents, ExceptionArreteLeDeclenchementEtLaListeResteCoherente) {
  Evenement.Add(TEvenementTexte(&A, &TAbonne::Recevoir));
  // Removes and throws only for the value 1, so the same handler can take part in the later raise
  // with 2 and let B run.
  Evenement.Add(TEvenementTexte(CleIdentite, 2, [this](int AValeur, String&) {
    if (AValeur == 1) {
      Evenement.Remove(TEvenementTexte(&A, &TAbonne::Recevoir));
      throw std::runtime_error("refus");
    }
  }));
  Evenement.Add(TEvenementTexte(&B, &TAbonne::Recevoir));
  String Texte;
  EXPECT_THROW(Evenement.Declencher(1, Texte), std::runtime_error);
  // A ran before the exception; B comes after the throwing handler and is not reached.
  EXPECT_EQ(GJournal, (V{"a:1"}));
  // The removal made during the failed raise is applied once it is over.
  EXPECT_EQ(Evenement.IndexOf(TEvenementTexte(&B, &TAbonne::Recevoir)), 1);
  // The event is usable again after the exception: A is gone for good and B is called.
  EXPECT_EQ(Declencher(2), (V{"b:2"}));
}

TEST_F(MulticastEvents, DeclenchementImbrique) {
  int Profondeur = 0;
  Evenement.Add(TEvenementTexte(CleIdentite, 1, [&](int AValeur, String& ATexte) {
    GJournal.push_back("debut:" + std::to_string(AValeur));
    // Bounds the recursion. With 1, the handler raises once more with 0, where the first condition
    // fails and the nesting stops.
    if (AValeur > 0 && ++Profondeur < 3) {
      Evenement.Declencher(AValeur - 1, ATexte);
      // Removed inside the nested raise: the outer raise must not call it either.
      Evenement.Remove(TEvenementTexte(&B, &TAbonne::Recevoir));
    }
  }));
  Evenement.Add(TEvenementTexte(&B, &TAbonne::Recevoir));
  // The nested raise with 0 calls B and then B is removed, so the outer raise logs no "b:1".
  EXPECT_EQ(Declencher(1), (V{"debut:1", "debut:0", "b:0"}));
  EXPECT_EQ(Declencher(0), (V{"debut:0"}));
}

TEST_F(MulticastEvents, InvokeServDeGestionnaireUnique) {
  Evenement.Add(TEvenementTexte(&A, &TAbonne::Recevoir));
  // The result of Invoke fits a plain single-handler slot, and calling it raises the whole event.
  std::function<void(int, String&)> Unique = Evenement.Invoke();
  String Texte;
  Unique(3, Texte);
  EXPECT_EQ(GJournal, (V{"a:3"}));
  // An event can subscribe another one (of the same type) as a handler.
  TMulticastEvent<TEvenementTexte> Amont;
  Amont.Add(Evenement.Invoke());
  Amont.Add(TEvenementTexte(&B, &TAbonne::Recevoir));
  // Two results of Invoke on the same event compare equal, so a chained event can be found again
  // without keeping the first handler.
  EXPECT_EQ(Amont.IndexOf(Evenement.Invoke()), 0);
  GJournal.clear();
  Amont.Declencher(4, Texte);
  // Amont calls Evenement first, which calls A, and then its own subscriber B.
  EXPECT_EQ(GJournal, (V{"a:4", "b:4"}));
}

TEST(MulticastEventsManager, UnEvenementParTypeDEvenement) {
  TMulticastEventsManager Gestionnaire;
  auto& E1 = Gestionnaire.Event<TEvenementTexte>();
  auto& E2 = Gestionnaire.Event<TEvenementTexte>();
  EXPECT_EQ(&E1, &E2);
  // Same parameters, another event type: another event.
  auto& Autre = Gestionnaire.Event<TAutreEvenementTexte>();
  // The two events have different types, so their addresses are compared as untyped pointers.
  EXPECT_NE(static_cast<void*>(&Autre), static_cast<void*>(&E1));

  int Fermetures = 0;
  Gestionnaire.Event<TNotifFermetureApplication>().Add(
      TNotifFermetureApplication(CleIdentite, &Fermetures, [&] { ++Fermetures; }));
  // Asks the manager for the event again; the count of 1 shows that the handler was added to this
  // same event.
  Gestionnaire.Event<TNotifFermetureApplication>().Invoke()();
  EXPECT_EQ(Fermetures, 1);
}

}  // namespace
}  // namespace qv
