// The kernel's building blocks: external indices, collectables, set texts, the class map.
#include <gtest/gtest.h>

#include "imports/national/kernel/AssociationClasseObjet.h"
#include "imports/national/kernel/Collectable.h"
#include "imports/national/kernel/GestionnaireIndicesExternes.h"

namespace qv {
namespace essais_collectables {

// Gives 0 .. ADernier.
void Donner(TGestionnaireIndicesExternes& G, Integer ADernier) {
  // A failed ASSERT leaves this function but not the test that called it; it also requires the
  // function to return void.
  for (Integer I = 0; I <= ADernier; ++I) ASSERT_EQ(G.NouvelIndice(), I);
}

TEST(GestionnaireIndicesExternes, DonneRecycleLePlusPetitEtRogneLeHaut) {
  TGestionnaireIndicesExternes G;
  Donner(G, 2);
  EXPECT_TRUE(G.LibererIndiceExterne(1));
  // The freed index 1 is given again before a new one is; once no freed index is left, numbering
  // goes on with 3.
  EXPECT_EQ(G.NouvelIndice(), 1);
  EXPECT_EQ(G.NouvelIndice(), 3);

  // 0..5 given, 3 and 4 freed: freeing 5 trims them all.
  TGestionnaireIndicesExternes H;
  Donner(H, 5);
  EXPECT_TRUE(H.LibererIndiceExterne(3));
  EXPECT_TRUE(H.LibererIndiceExterne(4));
  EXPECT_TRUE(H.LibererIndiceExterne(5));
  // With 3, 4 and 5 all free, the highest index given falls to 2 and nothing stays in the free
  // list. 3 is then given as a new index, not as a recycled one.
  EXPECT_EQ(H.PlusGrandIndiceExterneAttribue(), 2);
  EXPECT_EQ(H.NombreIndicesLibres(), 0);
  EXPECT_EQ(H.NouvelIndice(), 3);
}

// A refusal is a false result, not an exception: index 2 is already free, 6 is one past the
// highest given, and the others are negative or null.
TEST(GestionnaireIndicesExternes, LibererDeuxFoisOuHorsBornes) {
  TGestionnaireIndicesExternes G;
  Donner(G, 5);
  EXPECT_TRUE(G.LibererIndiceExterne(2));
  EXPECT_FALSE(G.LibererIndiceExterne(2));
  EXPECT_FALSE(G.LibererIndiceExterne(-1));
  EXPECT_FALSE(G.LibererIndiceExterne(6));
  EXPECT_FALSE(G.LibererIndiceExterne(KIndiceArticleNul));
}

TEST(GestionnaireIndicesExternes, TraductionsAvecDeuxLibere) {
  TGestionnaireIndicesExternes G;
  Donner(G, 5);
  ASSERT_TRUE(G.LibererIndiceExterne(2));
  struct Cas {
    Integer Externe;
    bool Vivant;
    Integer Interne;
  };
  // The position is the external index less the number of freed indices below it: with 2 freed, 0
  // and 1 keep their value, 3 becomes 2 and 5 becomes 4.
  for (const Cas& C : {Cas{0, true, 0}, Cas{1, true, 1}, Cas{2, false, 0}, Cas{3, true, 2}, Cas{4, true, 3},
                       Cas{5, true, 4}, Cas{6, false, 0}, Cas{-1, false, 0}}) {
    Integer Interne = -99;
    EXPECT_EQ(G.IndiceExterneEnIndiceInterne(C.Externe, Interne), C.Vivant) << C.Externe;
    // The value in Interne is checked for live indices alone; for the others the false result is
    // all the test relies on. The way back must then return the index it started from.
    if (C.Vivant) {
      EXPECT_EQ(Interne, C.Interne) << C.Externe;
      Integer Externe = -99;
      EXPECT_TRUE(G.IndiceInterneEnIndiceExterne(C.Interne, Externe));
      EXPECT_EQ(Externe, C.Externe);
    }
  }
  Integer Externe = -99;
  // Five indices are alive, so positions run from 0 to 4 and 5 is the first one outside.
  EXPECT_FALSE(G.IndiceInterneEnIndiceExterne(5, Externe));
  EXPECT_FALSE(G.IndiceInterneEnIndiceExterne(-1, Externe));
  EXPECT_FALSE(G.IndiceInterneEnIndiceExterne(KIndiceArticleNul, Externe));
}

TEST(GestionnaireIndicesExternes, TraductionsAvecDesPlagesLiberees) {
  // 0..9 given, 1, 2, 3 and 6, 7 freed: live 0, 4, 5, 8, 9 at positions 0..4.
  TGestionnaireIndicesExternes G;
  Donner(G, 9);
  // Freed out of order on purpose: the runs 1 to 3 and 6 to 7 have to be built whatever the order
  // of the calls.
  for (Integer I : {6, 2, 7, 1, 3}) ASSERT_TRUE(G.LibererIndiceExterne(I));
  const Integer Vivants[] = {0, 4, 5, 8, 9};
  for (Integer P = 0; P < 5; ++P) {
    Integer E = -1;
    EXPECT_TRUE(G.IndiceInterneEnIndiceExterne(P, E)) << P;
    // Position 1 skips three freed indices and gives 4; position 3 skips five and gives 8.
    EXPECT_EQ(E, Vivants[P]) << P;
  }
  // Assign copies the state; the copy gives the smallest freed index first.
  TGestionnaireIndicesExternes Copie;
  Copie.Assign(G);
  EXPECT_EQ(Copie.PlusGrandIndiceExterneAttribue(), 9);
  EXPECT_EQ(Copie.NouvelIndice(), 1);
  // The copy has just given index 1, yet G still counts five free indices: the two no longer share
  // anything.
  EXPECT_EQ(G.NombreIndicesLibres(), 5);
  G.Vider();
  // The highest index given is -1 when there is none, so the next one is 0.
  EXPECT_EQ(G.PlusGrandIndiceExterneAttribue(), -1);
  EXPECT_EQ(G.NouvelIndice(), 0);
}

// A collectable that records its collections, as a table would.
class TCollectableEssai : public TCustomCollectable {
 public:
  explicit TCollectableEssai(bool AErreur = false) : TCustomCollectable(false, nullptr), FErreur(AErreur) {}
  // The mode is recorded before the error is made, so a failing collectable also shows that it was
  // called.
  void Collecter(TypeOptionsCollecte AMode, TRef<IErreur>& AErreur) override {
    FModes.push_back(AMode);
    if (FErreur) AErreur = TRef<IErreur>(Construire<TErreur>(true, u"fils"));
  }
  std::vector<TypeOptionsCollecte> FModes;
  bool FErreur;
};

TEST(CustomCollectable, AddRefuseNilEtCollecteLesFils) {
  auto Parent = CreerPossede<TCustomCollectable>(true, nullptr);
  // The children are handed to Parent with Add and not deleted by the test; the raw pointers serve
  // to look at them while Parent is alive.
  auto* Sain = new TCollectableEssai;
  auto* Fautif = new TCollectableEssai(true);
  // Null is refused with -1 and takes no place: the next child still gets position 0.
  EXPECT_EQ(Parent->Add(nullptr), -1);
  EXPECT_EQ(Parent->Add(Sain), 0);
  EXPECT_EQ(Parent->Add(Fautif), 1);
  EXPECT_EQ(Parent->Nombre(), 2);

  int Evenements = 0;
  Parent->SetOnErreurCollecte([&](ICollectable*, const TRef<IErreur>&) { ++Evenements; });
  TRef<IErreur> Erreur;
  Parent->Collecter({OC_Globale, OC_AvecDestruction}, Erreur);
  // The children collect with the options in common: OC_Globale only.
  ASSERT_EQ(Sain->FModes.size(), 1u);
  EXPECT_EQ(Sain->FModes[0], TypeOptionsCollecte{OC_Globale});
  ASSERT_TRUE(Erreur);
  EXPECT_EQ(Erreur->GetMessage(), u"TCustomCollectable.Collecter");
  // The parent wraps the failures in an error of its own that bears the method's name. Sain
  // succeeds and adds nothing, so there is one result inside, and one event.
  EXPECT_EQ(Erreur->NbResultats(), 1);
  EXPECT_EQ(Evenements, 1);
}

TEST(CustomCollectable, CollecteSansEffet) {
  auto Parent = CreerPossede<TCustomCollectable>(true, nullptr);
  auto* Fautif = new TCollectableEssai(true);
  Parent->Add(Fautif);
  // A known error is passed in, so that an untouched AErreur can be told from one set to null or
  // replaced.
  TRef<IErreur> Avant(Construire<TErreur>(true, u"avant"));
  // A mode sharing no option, then an inactive collectable: nothing, AErreur as it was.
  TRef<IErreur> Erreur = Avant;
  Parent->Collecter({OC_AvecDestruction}, Erreur);
  int Changements = 0;
  Parent->SetOnCollecteActiveChange([&](ICollectable*) { ++Changements; });
  Parent->SetCollecteActive(false);
  // Setting the same state again is not a change: the event is counted once for the two calls.
  Parent->SetCollecteActive(false);
  Parent->Collecter({OC_Globale}, Erreur);
  EXPECT_TRUE(Fautif->FModes.empty());
  EXPECT_EQ(Erreur.get(), Avant.get());
  EXPECT_EQ(Changements, 1);
}

TEST(CustomCollectable, OptionsActiveesJusquAuxFils) {
  auto Parent = CreerPossede<TCustomCollectable>(true, nullptr);
  auto* Fils = new TCustomCollectable(true, nullptr);
  Parent->Add(Fils);
  Parent->ActiverOptionsCollecte({OC_AvecDestruction});
  EXPECT_TRUE(Fils->GetOptionsCollecte().Contient(OC_AvecDestruction));
  Parent->DesactiverOptionsCollecte({OC_AvecTrace});
  EXPECT_FALSE(Fils->GetOptionsCollecte().Contient(OC_AvecTrace));
  // Setting the options leaves the children alone.
  Parent->SetOptionsCollecte({});
  // The child keeps OC_Globale and OC_AvecMessage from its creation, OC_AvecDestruction was added
  // through the parent and OC_AvecTrace removed the same way. Emptying the parent's options
  // afterwards takes none of them away.
  EXPECT_EQ(Fils->GetOptionsCollecte(), (TypeOptionsCollecte{OC_Globale, OC_AvecDestruction, OC_AvecMessage}));
}

TEST(TextesNoyau, EnsemblesEtNoms) {
  struct Cas {
    TypeOptionsCollecte Options;
    const char16_t* Texte;
  };
  // Neighbouring values are joined with two dots, even when there are just two of them, and a
  // value without a neighbour stands alone; an empty set gives a pair of brackets.
  for (const Cas& C : {Cas{{}, u"[]"},
                       Cas{{OC_AvecDestruction}, u"[OC_AvecDestruction]"},
                       Cas{{OC_Globale, OC_AvecDestruction, OC_AvecTrace, OC_AvecMessage}, u"[OC_Globale..OC_AvecMessage]"},
                       Cas{{OC_Globale, OC_AvecTrace, OC_AvecMessage}, u"[OC_Globale,OC_AvecTrace..OC_AvecMessage]"},
                       Cas{{OC_Globale, OC_AvecTrace}, u"[OC_Globale,OC_AvecTrace]"}})
    EXPECT_EQ(TChaineCollectable::StrOptionsCollecte(C.Options), String(C.Texte));
  TypeNumerosChamp Numeros;
  for (int N : {0, 1, 2, 5}) Numeros.set(static_cast<size_t>(N));
  EXPECT_EQ(TChaineType::StrNumerosChamp(Numeros), u"[0..2,5]");
  // 255 is set before 254, yet the text shows 254..255: it follows the numbers, not the order in
  // which they were set.
  Numeros.set(255);
  Numeros.set(254);
  EXPECT_EQ(TChaineType::StrNumerosChamp(Numeros), u"[0..2,5,254..255]");
  EXPECT_EQ(TChaineType::StrResultatRecherche(rrPasTrouve), u"rrPasTrouve");
  EXPECT_EQ(TChaineType::StrRegleSuppression(RSR_ValeurParDefaut), u"RSR_ValeurParDefaut");
  // A value outside the enumeration gives a fixed text instead of an exception.
  EXPECT_EQ(TChaineType::StrEtatInstance(static_cast<TypeEtatInstance>(7)), u"Inconnu");
  EXPECT_EQ(TChaineCollectable::StrOptionCollecte(static_cast<TypeOptionCollecte>(4)), u"Inconnu");
}

// An object that counts its destructions.
struct TCompte {
  explicit TCompte(int& ALiberations) : FLiberations(ALiberations) {}
  ~TCompte() { ++FLiberations; }
  // A reference, so the counter must outlive the objects; the tests declare it outside the block
  // in which the map lives.
  int& FLiberations;
};
// TCleA and TCleB have no content of their own: their class descriptors serve as two distinct
// keys.
struct TCleA : TObjetInterfacable {
  QV_CLASSE(TCleA)
};
struct TCleB : TObjetInterfacable {
  QV_CLASSE(TCleB)
};
QV_DEFINIR_CLASSE(TCleA, TObjetInterfacable)
QV_DEFINIR_CLASSE(TCleB, TObjetInterfacable)

TEST(AssociationClasseObjet, ValeursPossedeesUneSeuleCle) {
  int Liberations = 0;
  {
    // The map owns its values, and the second argument, false here, is true in the next test,
    // where one object may be held under two keys.
    TAssociationClasseObjet<TCompte> A(true, false);
    EXPECT_EQ(A.Valeur(&TCleA::Classe()), nullptr);
    EXPECT_TRUE(A.Associer(&TCleA::Classe(), nullptr));  // nil for an absent key: nothing
    EXPECT_EQ(A.Nombre(), 0);
    auto* Un = new TCompte(Liberations);
    EXPECT_TRUE(A.Associer(&TCleA::Classe(), Un));
    // The same owned object under a second key would be freed twice: refused.
    EXPECT_FALSE(A.Associer(&TCleB::Classe(), Un));
    EXPECT_EQ(A.Valeur(&TCleB::Classe()), nullptr);
    EXPECT_EQ(A.Valeur(&TCleA::Classe()), Un);
    A.Associer(&TCleB::Classe(), new TCompte(Liberations));
    // Associating null with a key that is present removes it and frees its object: one
    // destruction. The object under TCleB remains until the map is destroyed, which makes two.
    EXPECT_TRUE(A.Associer(&TCleA::Classe(), nullptr));
    EXPECT_EQ(Liberations, 1);
  }
  EXPECT_EQ(Liberations, 2);  // emptied on destruction
}

TEST(AssociationClasseObjet, IndexDesValeursLibereUneFois) {
  int Liberations = 0;
  {
    TAssociationClasseObjet<TCompte> A(true, true);
    auto* Un = new TCompte(Liberations);
    EXPECT_TRUE(A.Associer(&TCleA::Classe(), Un));
    // Accepted here, unlike in the previous test: the map knows its values and can tell that this
    // object is already held.
    EXPECT_TRUE(A.Associer(&TCleB::Classe(), Un));
    EXPECT_EQ(A.PremiereValeur(), Un);
    // The walk goes through distinct values, not keys: one object under two keys comes up once.
    EXPECT_EQ(A.ValeurSuivante(), nullptr);
    A.Associer(&TCleA::Classe(), nullptr);  // still held by the other key
    EXPECT_EQ(Liberations, 0);
  }
  // The second key held the object to the end; the map's destruction then frees it, a single time
  // in all.
  EXPECT_EQ(Liberations, 1);
}

}  // namespace essais_collectables
}  // namespace qv
