/*
 * Checks the arrays of cardinals and of objects, the index tables and the signed integer sets:
 * order, duplicates, search positions, capacity, ownership and serialised form. The serialisation
 * tests write to memory, read the object back through the general object reader and cast it to the
 * expected class, which also proves that the class was found again. Ownership is followed with
 * small classes that count their destructions or their live instances, so objects must be freed in
 * the order the tests give. Positions returned by searches start at 1 in the index tables but at 0
 * in the integer sets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/serial/ArrayOfNumero.h"
#include "core/serial/ArrayOfObject.h"
#include "core/base/EnsembleInteger.h"
#include "core/base/Exception.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/TableauIndices.h"

namespace qv {
namespace {

using essai::Ecrits;
using essai::Lecteur;
using essai::Octets;

class TableauxTypes : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
};

// Also serves TArrayOfNumero, which is passed as its base class.
TCardinalDynArray Valeurs(const TArrayOfCardinal& ATableau) {
  TCardinalDynArray R;
  ATableau.GetTableau(R);
  return R;
}

TCardinalDynArray Valeurs(const TTableauIndices& ATableau) {
  TCardinalDynArray R;
  ATableau.GetTableau(R);
  return R;
}

TEST_F(TableauxTypes, Numeros) {
  // The last two arguments decide: here 7, 2, 7 is sorted and loses its duplicate, while the
  // second array, with the two swapped, keeps all three values in order of arrival.
  auto Tries = CreerPossede<TArrayOfNumero>(false, false, true);
  for (Cardinal V : {7u, 2u, 7u}) Tries->Ajouter(V);
  EXPECT_EQ(Valeurs(*Tries), (TCardinalDynArray{2, 7}));
  auto Ordre = CreerPossede<TArrayOfNumero>(false, true, false);
  for (Cardinal V : {7u, 2u, 7u}) Ordre->Ajouter(V);
  EXPECT_EQ(Valeurs(*Ordre), (TCardinalDynArray{7, 2, 7}));
  EXPECT_EQ(Ordre->GetIncrementTaille(), 100);
  // An index outside the array gives 0 rather than an error, so a 0 returned does not prove that
  // the element exists.
  EXPECT_EQ(Ordre->GetElement(-1), 0u);
  EXPECT_EQ(Ordre->GetElement(3), 0u);
  EXPECT_TRUE(Ordre->Contient(2));
  EXPECT_FALSE(Ordre->Contient(3));

  // Unsigned order.
  Tries->Ajouter(0x80000000u);
  // Compared as signed, 0x80000000 would be the lowest value and come before 1.
  Tries->Ajouter(1);
  EXPECT_EQ(Valeurs(*Tries), (TCardinalDynArray{1, 2, 7, 0x80000000u}));

  // Replaces the contents instead of adding to them, and keeps the given order and the duplicate
  // 4.
  Ordre->AffecterTableau({9, 4, 4});
  EXPECT_EQ(Valeurs(*Ordre), (TCardinalDynArray{9, 4, 4}));
  EXPECT_EQ(Ordre->GetTaille(), 3);
  EXPECT_FALSE(Ordre->GetTrie());

  // Written and read back as a TArrayOfNumero, by its class name.
  auto F = essai::Ecrivain();
  F->EcrireObjet(static_cast<IFSComplet*>(Tries.get()), nullptr);
  auto L = Lecteur(Ecrits(*F));
  TObjetPossede Objet = L->LireObjet(nullptr);
  auto* Lu = dynamic_cast<TArrayOfNumero*>(Objet.get());
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Valeurs(*Lu), (TCardinalDynArray{1, 2, 7, 0x80000000u}));
  // The sorting and duplicate rules travel with the values, so the array read back goes on
  // applying them.
  EXPECT_TRUE(Lu->GetToujoursTrie());
  EXPECT_FALSE(Lu->GetDoublonsAutorises());

  // The first array class declared for cardinals is TArrayOfCardinal.
  TRef<IAvecClasseArray> Classe = Supports<IAvecClasseArray>(TSingletonMetaInfo::GetMetaInfoParNom(u"CARDINAL"));
  ASSERT_TRUE(Classe);
  EXPECT_EQ(Classe->GetMetaInfoClasseArray()->GetClasse(), &TArrayOfCardinal::Classe());
  EXPECT_TRUE(Supports<IAvecMetaInfoTypeElements>(TSingletonMetaInfo::GetMetaInfoParNom(u"TArrayOfNumero")));
}

// An object that counts its destructions.
class TObjetCompteTableau : public TObjetInterfacable {
 public:
  explicit TObjetCompteTableau(Integer* ADetruits) : TObjetInterfacable(false), FDetruits(ADetruits) {}
  ~TObjetCompteTableau() override { ++*FDetruits; }
  // Points to a counter of the test, which must outlive the object since the destructor writes to
  // it.
  Integer* FDetruits;
};

TEST_F(TableauxTypes, Objets) {
  Integer Detruits = 0;
  {
    auto T = CreerPossede<TArrayOfObject>();
    T->SetLibererElements(true);
    IInterface* A = Construire<TObjetCompteTableau>(&Detruits);
    IInterface* B = Construire<TObjetCompteTableau>(&Detruits);
    IInterface* C = Construire<TObjetCompteTableau>(&Detruits);
    T->Ajouter(A);
    T->Ajouter(B);
    T->Ajouter(C);
    EXPECT_EQ(T->GetElement(3), nullptr);
    EXPECT_TRUE(T->Contient(B));
    // Moving an element does not free it.
    T->Deplacer(0, 2);
    EXPECT_EQ(Detruits, 0);
    // A, B, C has become B, C, A: the removal at index 0 below therefore hits B, and the
    // replacement after it hits C.
    EXPECT_EQ(T->GetElement(2), A);
    T->SupprimerIndice(0);  // B, owned: freed
    EXPECT_EQ(Detruits, 1);
    T->SetElement(0, Construire<TObjetCompteTableau>(&Detruits));  // C replaced: freed
    EXPECT_EQ(Detruits, 2);
    T->SetElement(0, T->GetElement(0));  // the same object again: kept, freed once at the end
    EXPECT_EQ(Detruits, 2);
    T->Ajouter(Construire<TObjetCompteTableau>(&Detruits));
    T->SetNombre(T->GetNombre() - 1);  // dropped by a smaller count, owned: freed
    EXPECT_EQ(Detruits, 3);
  }
  // Five objects were built in the block: three were freed on the way, and A and the replacement
  // of C went with the array.
  EXPECT_EQ(Detruits, 5);

  // Not owning: nothing freed.
  TObjetCompteTableau* Libre = Construire<TObjetCompteTableau>(&Detruits);
  {
    auto T = CreerPossede<TArrayOfObject>();
    T->Ajouter(Libre);
    T->Vider();
  }
  EXPECT_EQ(Detruits, 5);
  // The array never owned this object, so the test frees it, after the check because its
  // destructor raises the counter to 6.
  Libre->Liberer();

  // Serialisable elements travel with their class.
  auto T = CreerPossede<TArrayOfObject>();
  T->SetLibererElements(true);
  auto Interne = Construire<TArrayOfCardinal>();
  Interne->Ajouter(5);
  T->Ajouter(static_cast<IFSComplet*>(Interne));
  // A null element must keep its place in the stream: the count read back is 2, not 1.
  T->Ajouter(nullptr);
  auto F = essai::Ecrivain();
  F->EcrireObjet(static_cast<IFSComplet*>(T.get()), nullptr);
  auto L = Lecteur(Ecrits(*F));
  TObjetPossede Objet = L->LireObjet(nullptr);
  auto* Lu = dynamic_cast<TArrayOfObject*>(Objet.get());
  ASSERT_TRUE(Lu);
  ASSERT_EQ(Lu->GetNombre(), 2);
  auto* InterneLu = dynamic_cast<TArrayOfCardinal*>(Lu->GetElement(0));
  ASSERT_TRUE(InterneLu);
  EXPECT_EQ(Valeurs(*InterneLu), (TCardinalDynArray{5}));
  EXPECT_EQ(Lu->GetElement(1), nullptr);
}

// A serialisable object that counts the live ones.
class TElementCompteLu : public TObjetSerialisable {
  QV_CLASSE(TElementCompteLu)
 public:
  explicit TElementCompteLu(bool ALiberationAutomatique = false) : TObjetSerialisable(ALiberationAutomatique) { ++Vivants; }
  ~TElementCompteLu() override { --Vivants; }
  // Shared by all instances, so each case below must bring it back to 0 before the next one
  // starts.
  static inline Integer Vivants = 0;
};
}  // namespace
// Expanded directly in qv, hence the unnamed namespace closed just before and reopened just after.
QV_DEFINIR_CLASSE(TElementCompteLu, TObjetSerialisable)
namespace {

// An array of objects read from a stream owns the objects it read whatever its flag says; the
// flag keeps the value read and decides for the objects stored afterwards.
TEST_F(TableauxTypes, UnTableauDObjetsLuPossedeCeQuIlALu) {
  // Declares the class before any of its objects is written or read below.
  DeclarerMetaInfoClasse<TElementCompteLu>();
  // Written by a sender whose array does not own its elements.
  TBytes Flux, Contenu;
  {
    auto Envoye = CreerPossede<TArrayOfObject>();
    for (int I = 0; I < 3; ++I) Envoye->Ajouter(static_cast<IFSComplet*>(Construire<TElementCompteLu>()));
    Envoye->Ajouter(nullptr);
    auto F = essai::Ecrivain();
    // Two forms are kept: Flux holds the array as an object to be created by the reader, Contenu
    // only its contents, to be read into an array that already exists.
    F->EcrireObjet(static_cast<IFSComplet*>(Envoye.get()), nullptr);
    Flux = Ecrits(*F);
    auto G = essai::Ecrivain();
    Envoye->Serialiser(G.get(), nullptr);
    Contenu = Ecrits(*G);
    // The sender does not own its elements, so the test frees them by hand while the array can
    // still list them; otherwise the live count would not start at 0.
    for (IInterface* E : *Envoye)
      if (E) TLibererObjet()(E);
  }
  ASSERT_EQ(TElementCompteLu::Vivants, 0);
  // Gives each case a newly read array, so what one case does to its elements cannot affect the
  // next.
  auto Lire = [&] {
    TObjetPossede Objet = Lecteur(Flux)->LireObjet(nullptr);
    EXPECT_TRUE(dynamic_cast<TArrayOfObject*>(Objet.get()));
    return Objet;
  };

  struct TCas {
    const char* Nom;
    // The second argument receives the number of objects that must survive the array and are left
    // for the test to free.
    std::function<void(TArrayOfObject&, Integer& AFiniLibre)> Faire;
    Integer VivantsApres;  // objects still held by the array after Faire
  };
  // Set only by the last case, and read only when that case reports an object left to free.
  TElementCompteLu* Libre = nullptr;
  const TCas Cas[] = {
      {"destruction", [](TArrayOfObject&, Integer&) {}, 3},
      {"suppression", [](TArrayOfObject& T, Integer&) { T.SupprimerIndice(0); }, 2},
      {"remplacement par nil", [](TArrayOfObject& T, Integer&) { T.SetElement(1, nullptr); }, 2},
      {"vidage", [](TArrayOfObject& T, Integer&) { T.Vider(); }, 0},
      {"nombre reduit", [](TArrayOfObject& T, Integer&) { T.SetNombre(1); }, 1},
      {"relecture", [&](TArrayOfObject& T, Integer&) { T.Deserialiser(Lecteur(Contenu).get(), nullptr); }, 3},
      // An object stored by the program into a read array that does not own its elements stays
      // the program's.
      {"ajout du programme",
       [&](TArrayOfObject& T, Integer& AFiniLibre) {
         Libre = Construire<TElementCompteLu>();
         T.Ajouter(static_cast<IFSComplet*>(Libre));
         AFiniLibre = 1;
       },
       4},
  };
  // Reading adds three live objects to a count of 0. The second reading case must stay at 3: the
  // first three are freed when replaced, otherwise 6 would be alive.
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    Integer FiniLibre = 0;
    {
      TObjetPossede Objet = Lire();
      auto& Lu = dynamic_cast<TArrayOfObject&>(*Objet);
      EXPECT_FALSE(Lu.GetLibererElements());  // the value read
      EXPECT_EQ(TElementCompteLu::Vivants, 3);
      C.Faire(Lu, FiniLibre);
      EXPECT_EQ(TElementCompteLu::Vivants, C.VivantsApres);
    }
    // Once the array is gone, only an object stored by the program may remain: 4 falls to 1 in the
    // last case and 3 to 0 in the first.
    EXPECT_EQ(TElementCompteLu::Vivants, FiniLibre);
    if (FiniLibre) Libre->Liberer();
    EXPECT_EQ(TElementCompteLu::Vivants, 0);
  }
}

TEST(TableauIndices, AjoutsRecherchesEtCapacite) {
  // The second argument is the step by which the capacity grows and shrinks.
  auto T = CreerPossede<TTableauIndices>(false, 16);
  EXPECT_TRUE(T->Ajouter(5));
  EXPECT_TRUE(T->Ajouter(3));
  EXPECT_TRUE(T->Ajouter(9));
  // Adding a value already present returns false and leaves the table as it was.
  EXPECT_FALSE(T->Ajouter(3));
  EXPECT_EQ(Valeurs(*T), (TCardinalDynArray{3, 5, 9}));
  Integer Position = 0;
  EXPECT_FALSE(T->Chercher(4, Position));
  // Positions start at 1. A failed search gives the place where the value would be inserted: 4
  // would go second in 3, 5, 9.
  EXPECT_EQ(Position, 2);
  EXPECT_TRUE(T->Chercher(9, Position));
  EXPECT_EQ(Position, 3);
  EXPECT_FALSE(T->Chercher(10, Position));
  // Beyond the last value the position is the count plus one, so it must not be used to read an
  // element unless the search succeeded.
  EXPECT_EQ(Position, 4);
  auto Vide = CreerPossede<TTableauIndices>(false, 16);
  EXPECT_FALSE(Vide->Chercher(1, Position));
  EXPECT_EQ(Position, 1);

  // Unsigned order.
  T->Ajouter(0xFFFFFFF0u);
  T->Ajouter(0);
  EXPECT_EQ(Valeurs(*T), (TCardinalDynArray{0, 3, 5, 9, 0xFFFFFFF0u}));

  auto C = CreerPossede<TTableauIndices>(false, 16);
  // Sixteen values fill one step exactly. The seventeenth makes the capacity 32, and removing it
  // brings the capacity back to 16.
  for (Cardinal V = 1; V <= 16; ++V) C->Ajouter(V * 10);
  EXPECT_EQ(C->Capacite(), 16);
  C->Ajouter(1);
  EXPECT_EQ(C->Capacite(), 32);
  // Supprimer takes a value, whereas SupprimerA below takes a position between 1 and the count.
  EXPECT_TRUE(C->Supprimer(1));
  EXPECT_EQ(C->Nombre(), 16);
  EXPECT_EQ(C->Capacite(), 16);
  EXPECT_FALSE(C->Supprimer(1));
  C->SupprimerA(0);  // outside: ignored
  C->SupprimerA(17);
  EXPECT_EQ(C->Nombre(), 16);
  C->SupprimerA(1);
  // GetElement counts from 0, unlike the positions: with 10 removed from position 1, index 0 holds
  // 20.
  EXPECT_EQ(C->GetElement(0), 20u);
}

TEST(TableauIndices, EnsemblesEtDoublons) {
  auto A = CreerPossede<TTableauIndices>(false, 16);
  auto B = CreerPossede<TTableauIndices>(false, 4);
  A->AjouterTableau({1, 3, 5});
  B->AjouterTableau({3, 4, 5});
  std::unique_ptr<TTableauIndices> I = A->Intersection(*B);
  EXPECT_EQ(Valeurs(*I), (TCardinalDynArray{3, 5}));
  // The new table has the step of B, 4, and not the 16 of A on which the method was called.
  EXPECT_EQ(I->Increment(), 4);
  EXPECT_TRUE(A->AUnElementCommun(*B));
  auto C = CreerPossede<TTableauIndices>(false, 16);
  C->AjouterTableau({1, 2});
  auto D = CreerPossede<TTableauIndices>(false, 16);
  D->Ajouter(3);
  EXPECT_FALSE(C->AUnElementCommun(*D));

  auto E = CreerPossede<TTableauIndices>(false, 2);
  // AjouterEnFin neither sorts nor drops duplicates, so all five values are stored, and with a
  // step of 2 they need a capacity of 6.
  for (Cardinal V : {4u, 2u, 4u, 7u, 2u}) E->AjouterEnFin(V);
  EXPECT_EQ(E->Capacite(), 6);
  E->SupprimerDoublons();
  // The first occurrence of each value stays and the order is kept: 4, 2, 4, 7, 2 gives 4, 2, 7.
  EXPECT_EQ(Valeurs(*E), (TCardinalDynArray{4, 2, 7}));
  Integer Position;
  // The values are not in order here, so the search has to be the linear one; its position also
  // starts at 1.
  EXPECT_TRUE(E->ChercherLineaire(7, Position));
  EXPECT_EQ(Position, 3);

  // The table is both source and destination: exactly the three values present at the start must
  // be appended, even though the table grows meanwhile.
  E->Concatener(*E);
  EXPECT_EQ(Valeurs(*E), (TCardinalDynArray{4, 2, 7, 4, 2, 7}));
  auto Nouveau = CreerPossede<TTableauIndices>(false, 8);
  Nouveau->Concatener(*B);  // no storage yet: a copy
  EXPECT_EQ(Valeurs(*Nouveau), (TCardinalDynArray{3, 4, 5}));
  // Only shared values are removed; 4 is in B but not in A and is simply passed over.
  A->SupprimerTableau(*B);
  EXPECT_EQ(Valeurs(*A), (TCardinalDynArray{1}));
  A->Assigner(*B);
  EXPECT_EQ(Valeurs(*A), (TCardinalDynArray{3, 4, 5}));
  EXPECT_EQ(A->Capacite(), B->Capacite());
  std::vector<Cardinal> Parcourus(A->begin(), A->end());
  EXPECT_EQ(Parcourus, (std::vector<Cardinal>{3, 4, 5}));
}

TEST(TableauIndices, FormeSerialisee) {
  InitialiserCore();
  auto T = CreerPossede<TTableauIndices>(false, 16);
  T->AjouterTableau({3, 0x80000001u});
  auto F = essai::Ecrivain();
  TFSComplet::Instance().Serialiser(static_cast<IFSComplet*>(T.get()), F.get());
  // Contents only, without a class: a count of 2 on four bytes, then each value on four bytes,
  // lowest byte first.
  EXPECT_OCTETS(Octets({2, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0x80}), Ecrits(*F));

  auto G = essai::Ecrivain();
  G->EcrireObjet(static_cast<IFSComplet*>(T.get()), nullptr);
  auto L = Lecteur(Ecrits(*G));
  TObjetPossede Objet = L->LireObjet(nullptr);
  auto* Lu = dynamic_cast<TTableauIndices*>(Objet.get());
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Valeurs(*Lu), (TCardinalDynArray{3, 0x80000001u}));
  // Two values were read, but the capacity is a whole step of 16.
  EXPECT_EQ(Lu->Capacite(), 16);  // rounded up to the step
  EXPECT_EQ(Lu->Increment(), 16);

  // A count that the stream cannot hold is refused before anything is allocated.
  auto Faux = CreerPossede<TTableauIndices>(false, 16);
  // The count read is 2147483647, with only four bytes left for the values.
  auto H = Lecteur(Octets({0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}));
  EXPECT_THROW(TFSComplet::Instance().Deserialiser(static_cast<IFSComplet*>(Faux.get()), H.get()), EReadError);
  // The same four-byte count, now -1 when read as signed.
  auto Negatif = Lecteur(Octets({0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_THROW(TFSComplet::Instance().Deserialiser(static_cast<IFSComplet*>(Faux.get()), Negatif.get()), EReadError);
  // Neither refused reading left anything in the table.
  EXPECT_EQ(Faux->Nombre(), 0);
}

TEST(EnsembleInteger, OrdreSigne) {
  TypeEnsembleInteger E;
  E.Initialiser();
  EXPECT_TRUE(E.Ajouter(-5));
  EXPECT_TRUE(E.Ajouter(3));
  EXPECT_FALSE(E.Ajouter(-5));
  // Written as a subtraction because 2147483648 does not fit an Integer, so its negation would not
  // be an Integer literal.
  EXPECT_TRUE(E.Ajouter(-2147483647 - 1));
  EXPECT_EQ(E.GetTableau(), (TIntegerDynArray{-2147483647 - 1, -5, 3}));
  EXPECT_EQ(E.Capacite(), 8);
  // Negative indices count from the end: with three values, -3 to 2 are valid, while 3 and -4
  // raise an error.
  EXPECT_EQ(E.GetElement(-1), 3);
  EXPECT_THROW(E.GetElement(3), ERangeError);
  EXPECT_THROW(E.GetElement(-4), ERangeError);
  Integer Position;
  EXPECT_FALSE(E.Chercher(0, Position));
  // Positions start at 0 in this class: 0 would be inserted at index 2, between -5 and 3.
  EXPECT_EQ(Position, 2);

  TypeEnsembleInteger Copie = E;
  EXPECT_TRUE(Copie.Retirer(-5));
  EXPECT_FALSE(Copie.Retirer(-5));
  EXPECT_EQ(E.Count(), 3);  // the original keeps its values
  // Extraire returns the value and removes it, leaving only 3; index 1 is then out of range.
  EXPECT_EQ(Copie.Extraire(0), -2147483647 - 1);
  EXPECT_EQ(Copie.GetTableau(), (TIntegerDynArray{3}));
  EXPECT_THROW(Copie.Extraire(1), ERangeError);

  E.Affecter({9, -1, 9, 4});
  EXPECT_EQ(E.GetTableau(), (TIntegerDynArray{-1, 4, 9}));
  // Affecter also sets the capacity anew: three values now give 4, where the insertions above had
  // given 8.
  EXPECT_EQ(E.Capacite(), 4);
  E.AjouterTableau({0, 10});
  EXPECT_TRUE(E.Contient(0));
  EXPECT_EQ(E.Count(), 5);
}

// A long array is merged rather than added value by value: the signed order and the capacity
// must come out as the one-by-one insertions give them.
TEST(EnsembleInteger, AjouterTableauLongCommeAjoutsUnParUn) {
  TIntegerDynArray Valeurs;
  // Mixes signs and pushes every fifth value close to the lowest Integer without overflowing: the
  // smallest, for I = 35, is -21 - 2147483600 = -2147483621.
  for (Integer I = 0; I < 40; ++I) Valeurs.push_back((I % 2 ? -1 : 1) * (I * 7919 % 101) - (I % 5 == 0 ? 2147483600 : 0));
  TypeEnsembleInteger Fusion, UnParUn;
  Fusion.Initialiser();
  UnParUn.Initialiser();
  // Both sets start with the same values, so the merge meets existing ones: 50 comes again from
  // the array at I = 16, since 16 * 7919 % 101 is 50, and must be kept once.
  for (Integer V : {-3, 50, 7}) {
    Fusion.Ajouter(V);
    UnParUn.Ajouter(V);
  }
  Fusion.AjouterTableau(Valeurs);
  for (Integer V : Valeurs) UnParUn.Ajouter(V);
  EXPECT_EQ(Fusion.GetTableau(), UnParUn.GetTableau());
  EXPECT_EQ(Fusion.Capacite(), UnParUn.Capacite());
  const TIntegerDynArray T = Fusion.GetTableau();
  // Checks the order by itself, as the comparison above would also pass if both ways were wrong
  // alike; the lowest value in front shows that the order is signed.
  EXPECT_TRUE(std::is_sorted(T.begin(), T.end()));
  EXPECT_LT(T.front(), -2147483000);
}

}  // namespace
}  // namespace qv
