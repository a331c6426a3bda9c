/*
 * Exercises TArrayOfString, a growable list of strings, from its storage to its serialised form,
 * then two associations keyed by strings. Its sorted state steers much of the behaviour: a search
 * in the sorted mode is binary and another is a scan, and an array that is always sorted chooses
 * the positions itself. The serialisation tests write to memory and read the bytes back, including
 * headers built by hand with impossible sizes. Helpers build an array from literals and copy its
 * elements out for comparison.
 */
#include "core/serial/ArrayOfString.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/core/serial/AideSerialisation.h"
#include "core/serial/AssociationStringCardinal.h"
#include "core/serial/AssociationStringObject.h"
#include "core/base/Exception.h"
#include "core/ordres/Initialisation.h"
#include "core/serial/ParametreCardinal.h"

namespace qv {
namespace {

using essai::Ecrits;
using essai::Lecteur;
using essai::Octets;

// Calls InitialiserCore before each test, so that call must bear being repeated in one process.
// The associations test at the end does not use this fixture.
class ArrayOfString : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserCore(); }
};

// Keeps the given order, since a new array is not sorted, and leaves the default capacity and
// increment of 100.
std::unique_ptr<TArrayOfString> Tableau(std::initializer_list<const char16_t*> AValeurs) {
  auto T = CreerPossede<TArrayOfString>();
  for (const char16_t* V : AValeurs) T->Ajouter(V);
  return T;
}

std::vector<String> Elements(const TArrayOfString& ATableau) { return std::vector<String>(ATableau.begin(), ATableau.end()); }

// Storage grows by whole increments and only when full: from 0 to 100 at the first element, then
// to 200 at the 101st, whose position, 100, is what Ajouter returns.
TEST_F(ArrayOfString, CapaciteParIncrement) {
  auto T = CreerPossede<TArrayOfString>(false, 0, 100);
  EXPECT_EQ(T->GetTaille(), 0);
  T->Ajouter(u"x");
  EXPECT_EQ(T->GetTaille(), 100);
  for (Integer I = 1; I < 100; ++I) T->Ajouter(u"y");
  EXPECT_EQ(T->GetTaille(), 100);
  EXPECT_EQ(T->Ajouter(u"z"), 100);
  EXPECT_EQ(T->GetTaille(), 200);
  EXPECT_EQ(T->GetNombre(), 101);
  T->SetTaille(50);  // never below the count
  EXPECT_EQ(T->GetTaille(), 200);

  auto Petit = Tableau({u"a", u"b", u"c"});
  Petit->Compacter();
  EXPECT_EQ(Petit->GetTaille(), 3);
  // An increment below 1 still grows a full storage.
  Petit->SetIncrementTaille(0);
  // The full storage of 3 goes to 4: the increment of 0 counts as 1.
  Petit->Ajouter(u"d");
  EXPECT_EQ(Elements(*Petit), (std::vector<String>{u"a", u"b", u"c", u"d"}));
  // Emptying removes the elements but keeps the storage, so the capacity is still 4.
  Petit->Vider();
  EXPECT_EQ(Petit->GetNombre(), 0);
  EXPECT_EQ(Petit->GetTaille(), 4);
}

// A position outside the array never raises: reading gives an empty text, and writing, removing,
// swapping or moving does nothing. An insertion accepts one position more, the count itself.
TEST_F(ArrayOfString, PositionsHorsDuTableau) {
  auto T = Tableau({u"a", u"b"});
  EXPECT_EQ(T->GetElement(-1), u"");
  EXPECT_EQ(T->GetElement(2), u"");
  EXPECT_TRUE(T->EstElementVide(5));
  T->SetElement(2, u"x");
  T->Inserer(u"x", 3);
  T->SupprimerIndice(-1);
  T->Echanger(0, 7);
  T->Deplacer(4, 0);
  EXPECT_EQ(Elements(*T), (std::vector<String>{u"a", u"b"}));
  T->Inserer(u"c", 2);  // at the count: appended
  T->Inserer(u"0", 0);
  EXPECT_EQ(Elements(*T), (std::vector<String>{u"0", u"a", u"b", u"c"}));

  auto Vide = CreerPossede<TArrayOfString>();
  Integer Indice = -5;
  EXPECT_FALSE(Vide->Chercher(u"a", Indice, true, 3));
  // A failed search still writes its output: on an empty array it is the starting position, 3, in
  // place of the earlier -5.
  EXPECT_EQ(Indice, 3);

  auto D = Tableau({u"a", u"b", u"c", u"d"});
  // The target is the position the element has once moved: "a" ends at 2, and "b" and "c" shift
  // down.
  D->Deplacer(0, 2);
  EXPECT_EQ(Elements(*D), (std::vector<String>{u"b", u"c", u"a", u"d"}));
  D->Deplacer(3, 0);
  EXPECT_EQ(Elements(*D), (std::vector<String>{u"d", u"b", u"c", u"a"}));
}

TEST_F(ArrayOfString, ToujoursTrieSansDoublons) {
  auto T = Tableau({u"poire", u"Pomme", u"abricot"});
  EXPECT_FALSE(T->GetTrie());
  // Refusing duplicates turns on permanent sorting, which sorts the existing elements at once.
  T->SetDoublonsAutorises(false);
  EXPECT_TRUE(T->GetToujoursTrie());
  EXPECT_FALSE(T->GetDoublonsAutorises());
  EXPECT_EQ(Elements(*T), (std::vector<String>{u"abricot", u"poire", u"Pomme"}));
  // Present (case ignored): its position, nothing inserted.
  EXPECT_EQ(T->Ajouter(u"POIRE"), 1);
  EXPECT_EQ(T->GetNombre(), 3);
  EXPECT_EQ(T->Ajouter(u"banane"), 1);
  EXPECT_EQ(T->Ajouter(u"zeste"), 4);
  // Ignored, like the insertion below: a position or value chosen by the caller could break the
  // order. In such an array elements enter through Ajouter.
  T->SetElement(0, u"zzz");
  T->Inserer(u"aaa", 0);
  EXPECT_EQ(Elements(*T), (std::vector<String>{u"abricot", u"banane", u"poire", u"Pomme", u"zeste"}));
  // Mode 1 reverses the order; the array sorts itself again.
  T->SetModeComparaison(1);
  EXPECT_EQ(Elements(*T), (std::vector<String>{u"zeste", u"Pomme", u"poire", u"banane", u"abricot"}));
  // Leaving permanent sorting allows duplicates again, so the two settings move together.
  T->SetToujoursTrie(false);
  EXPECT_TRUE(T->GetDoublonsAutorises());

  // With duplicates present, the flag stays true.
  auto Doublons = Tableau({u"b", u"a", u"B"});
  // "b" and "B" are equal when case is ignored. The array is sorted all the same and keeps both
  // elements.
  Doublons->SetDoublonsAutorises(false);
  EXPECT_TRUE(Doublons->GetToujoursTrie());
  EXPECT_TRUE(Doublons->GetDoublonsAutorises());
  EXPECT_EQ(Doublons->GetElement(0), u"a");
  EXPECT_TRUE(Doublons->ContientDoublons(0, nullptr));
  EXPECT_TRUE(Doublons->ContientDoublons(1, nullptr));  // not sorted that way: every pair
  EXPECT_FALSE(Tableau({u"a", u"b"})->ContientDoublons(0, nullptr));
}

TEST_F(ArrayOfString, SupprimerEtChercher) {
  auto T = Tableau({u"a", u"b", u"a", u"c", u"A"});
  // The second argument limits how many matches are removed, from the start; a negative one
  // removes them all. Case is ignored, so the last call takes "a" and "A".
  EXPECT_EQ(T->Supprimer(u"a", 0), 0);
  EXPECT_EQ(T->Supprimer(u"a", 1), 1);
  EXPECT_EQ(Elements(*T), (std::vector<String>{u"b", u"a", u"c", u"A"}));
  EXPECT_EQ(T->Supprimer(u"a", -1), 2);
  EXPECT_FALSE(T->Retirer(u"a"));
  EXPECT_TRUE(T->Retirer(u"B"));
  EXPECT_EQ(Elements(*T), (std::vector<String>{u"c"}));

  // Sorted: binary searches, upwards to the first not below, downwards to the last not above.
  auto S = Tableau({u"d", u"b", u"b", u"f", u"b"});
  S->Trier(0, nullptr);
  EXPECT_EQ(Elements(*S), (std::vector<String>{u"b", u"b", u"b", u"d", u"f"}));
  Integer Indice = -1;
  EXPECT_TRUE(S->Chercher(u"b", Indice));
  EXPECT_EQ(Indice, 0);
  // When the value is absent, the position is where it would go to keep the order: before "d" at
  // 3, or at the count for "z".
  EXPECT_FALSE(S->Chercher(u"c", Indice));
  EXPECT_EQ(Indice, 3);
  EXPECT_FALSE(S->Chercher(u"z", Indice));
  EXPECT_EQ(Indice, 5);
  // From position 4 downwards, the last of the three "b" is found. "e" is absent, and the position
  // is then that of "d", the last element not above it.
  EXPECT_TRUE(S->Chercher(u"b", Indice, false, 4));
  EXPECT_EQ(Indice, 2);
  EXPECT_FALSE(S->Chercher(u"e", Indice, false, 4));
  EXPECT_EQ(Indice, 3);
  // Elements before the starting position are not considered, so the answer is 1 although 0 also
  // matches.
  EXPECT_TRUE(S->Chercher(u"b", Indice, true, 1));
  EXPECT_EQ(Indice, 1);
  // Another mode: a scan.
  EXPECT_TRUE(S->Chercher(u"d", 1, true, 0, Indice, nullptr));
  EXPECT_EQ(Indice, 3);
  // A scan that fails reports the end it ran off: the count when going up, -1 when going down.
  // Unlike the binary search, it gives no insertion position.
  EXPECT_FALSE(S->Chercher(u"x", 1, true, 0, Indice, nullptr));
  EXPECT_EQ(Indice, 5);
  EXPECT_FALSE(S->Chercher(u"x", 1, false, 4, Indice, nullptr));
  EXPECT_EQ(Indice, -1);
  EXPECT_TRUE(S->Contient(u"F"));
}

TEST_F(ArrayOfString, CopiesParametresEtIterateur) {
  auto T = Tableau({u"a", u"b"});
  T->SetLibererElements(true);
  T->SetModeComparaison(1);
  std::unique_ptr<TCustomArray> Copie = T->CreerCopie();
  auto* C = dynamic_cast<TArrayOfString*>(Copie.get());
  ASSERT_TRUE(C);
  EXPECT_EQ(Elements(*C), (std::vector<String>{u"a", u"b"}));
  // The copy's capacity is its count, not the 100 of its source.
  EXPECT_EQ(C->GetTaille(), 2);
  EXPECT_EQ(C->GetModeComparaison(), 1);
  EXPECT_TRUE(C->GetLibererElements());
  // The source grows while it is being read, so the number of elements to add must be fixed before
  // the first one, and a storage of 2 must be enlarged without losing the texts still to copy.
  C->AjouterTableau(C);  // appended to itself: doubles
  EXPECT_EQ(Elements(*C), (std::vector<String>{u"a", u"b", u"a", u"b"}));
  // Each value given is removed wherever it occurs: two values empty an array of four.
  C->SupprimerTableau(T.get());
  EXPECT_EQ(C->GetNombre(), 0);

  TRef<TParametreString> P = Creer<TParametreString>(u"P", String(u"c"));
  EXPECT_EQ(T->AjouterDepuisParametre(P.get()), 2);
  // Overwrites the parameter's "c" with element 0, so the search and the removal below work on
  // "a".
  T->GetElementDansParametre(0, P.get());
  EXPECT_EQ(P->GetValeur(), u"a");
  Integer Indice;
  EXPECT_TRUE(T->ChercherDepuisParametre(P.get(), 0, true, 0, Indice, nullptr));
  EXPECT_EQ(Indice, 0);
  EXPECT_EQ(T->SupprimerDepuisParametre(P.get(), -1), 1);
  TRef<TParametreCardinal> Autre = Creer<TParametreCardinal>(u"N", 3u);
  // The parameter must hold a text; one of another type raises and is not converted.
  EXPECT_THROW(T->AjouterDepuisParametre(Autre.get()), EInvalidCast);

  std::vector<String> Vus;
  // The iterator starts before the first element, so MoveNext comes before each GetCurrent.
  auto Iterateur = T->GetEnumerator();
  while (Iterateur.MoveNext()) Vus.push_back(Iterateur.GetCurrent());
  EXPECT_EQ(Vus, (std::vector<String>{u"b", u"c"}));
}

// The links must close: the class leads to its element type STRING, which leads back to the same
// class object, compared by address.
TEST_F(ArrayOfString, DeclarationsEtFabrique) {
  TRef<IMetaInfo> MetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(u"TArrayOfString");
  ASSERT_TRUE(MetaInfo);
  TRef<IAvecMetaInfoTypeElements> TypeElements = Supports<IAvecMetaInfoTypeElements>(MetaInfo);
  ASSERT_TRUE(TypeElements);
  EXPECT_EQ(TypeElements->GetMetaInfoTypeElements()->GetNom(), u"STRING");
  TRef<IAvecClasseArray> Retour = Supports<IAvecClasseArray>(TypeElements->GetMetaInfoTypeElements());
  ASSERT_TRUE(Retour);
  EXPECT_EQ(Retour->GetMetaInfoClasseArray()->GetClasse(), &TArrayOfString::Classe());

  TRef<IInstanciateurArray> Fabrique = Supports<IInstanciateurArray>(MetaInfo);
  ASSERT_TRUE(Fabrique);
  // The arguments are the capacity and the increment. The array made does not free itself, so the
  // returned owner has to.
  TObjetPossede Objet = Fabrique->InstancierArray(5, 7);
  auto* T = dynamic_cast<TArrayOfString*>(Objet.get());
  ASSERT_TRUE(T);
  EXPECT_EQ(T->GetTaille(), 5);
  EXPECT_EQ(T->GetIncrementTaille(), 7);
  EXPECT_FALSE(T->LiberationAutomatique());
}

TEST_F(ArrayOfString, FormeSerialisee) {
  auto T = CreerPossede<TArrayOfString>(false, 4, 9);
  T->Ajouter(u"é");
  auto F = essai::Ecrivain();
  // Integers take four bytes, low byte first. The absent parameter is written as the text NIL with
  // its length, 3. An element's length counts UTF-8 bytes: "é" is one UTF-16 unit but is written
  // as 2, C3 A9.
  TFSComplet::Instance().Serialiser(static_cast<IFSComplet*>(T.get()), F.get());
  EXPECT_OCTETS(Octets({4, 0, 0, 0,  9, 0, 0, 0,  0,  0,  0, 0, 0, 0,  3, 0, 0, 0, 'N', 'I', 'L',  0,  1,  1,
                        1, 0, 0, 0,  2, 0, 0, 0, 0xC3, 0xA9}),
                Ecrits(*F));

  // Everything comes back: capacity, flags, mode, parameter and elements.
  auto Source = Tableau({u"b", u"a", u"c"});
  Source->SetIncrementTaille(12);
  Source->SetLibererElements(true);
  TRef<TParametreString> Param = Creer<TParametreString>(u"Tri", String(u"x"));
  Source->SetParamComparaison(static_cast<ICustomParametre*>(Param.get()));
  Source->SetModeComparaison(1);
  // Mode 1 sorts in descending order, which is why c, b, a is expected after reading.
  Source->Trier(1, static_cast<ICustomParametre*>(Param.get()));
  Source->SetToujoursTrie(true);
  Source->SetAvecTrace(false);
  auto G = essai::Ecrivain();
  // Writes the object so that the reader can create it by itself, whereas Serialiser above writes
  // only the content of a known object.
  G->EcrireObjet(static_cast<IFSComplet*>(Source.get()), nullptr);
  auto L = Lecteur(Ecrits(*G));
  TObjetPossede Objet = L->LireObjet(nullptr);
  auto* Lu = dynamic_cast<TArrayOfString*>(Objet.get());
  ASSERT_TRUE(Lu);
  EXPECT_EQ(Elements(*Lu), (std::vector<String>{u"c", u"b", u"a"}));
  // The capacity is the 100 given by Tableau: the increment of 12 applies only to later growth.
  EXPECT_EQ(Lu->GetTaille(), 100);
  EXPECT_EQ(Lu->GetIncrementTaille(), 12);
  EXPECT_TRUE(Lu->GetLibererElements());
  EXPECT_TRUE(Lu->GetTrie());
  EXPECT_EQ(Lu->GetModeComparaison(), 1);
  EXPECT_TRUE(Lu->GetToujoursTrie());
  EXPECT_TRUE(Lu->GetDoublonsAutorises());
  EXPECT_FALSE(Lu->GetAvecTrace());
  // The parameter read is an object of its own, so its content is compared and not its address.
  auto* ParamLu = dynamic_cast<TParametreString*>(Lu->GetParamComparaison());
  ASSERT_TRUE(ParamLu);
  EXPECT_EQ(ParamLu->GetValeur(), u"x");
}

TEST_F(ArrayOfString, FluxHostiles) {
  // Builds by hand the layout checked in FormeSerialisee, up to the element count, leaving free
  // the two numbers that a damaged stream could falsify.
  auto Entete = [](Integer ATaille, Integer ANombre) {
    TBytes R;
    auto Entier = [&](Integer V) {
      // Copies the bytes as they lie in memory, so the test expects a machine that stores the low
      // byte first.
      const auto* O = reinterpret_cast<const Byte*>(&V);
      R.insert(R.end(), O, O + 4);
    };
    Entier(ATaille);
    Entier(100);
    R.insert(R.end(), {0, 1});
    Entier(0);
    Entier(3);
    R.insert(R.end(), {'N', 'I', 'L', 0, 1, 1});
    Entier(ANombre);
    return R;
  };
  auto Lire = [](const TBytes& AOctets) {
    auto T = CreerPossede<TArrayOfString>();
    // An element already present shows that reading replaces the content: "avant" is gone from the
    // successful read at the end.
    T->Ajouter(u"avant");
    auto L = Lecteur(AOctets);
    TFSComplet::Instance().Deserialiser(static_cast<IFSComplet*>(T.get()), L.get());
    return T;
  };
  // A count that the stream cannot hold, a negative count or capacity: refused.
  EXPECT_THROW(Lire(Entete(10, 0x7FFFFFFF)), EReadError);
  EXPECT_THROW(Lire(Entete(10, -1)), EReadError);
  EXPECT_THROW(Lire(Entete(-1, 0)), EReadError);
  // Elements missing at the end.
  TBytes Tronque = Entete(10, 2);
  // The second element announces 5 bytes and only one follows.
  Tronque.insert(Tronque.end(), {1, 0, 0, 0, 'a', 5, 0, 0, 0, 'b'});
  EXPECT_THROW(Lire(Tronque), EReadError);
  // A huge capacity is not allocated; a capacity below the count is raised to it.
  EXPECT_EQ(Lire(Entete(0x7FFFFFFF, 0))->GetTaille(), TCustomArray::KMargeCapaciteLue);
  TBytes Deux = Entete(0, 2);
  Deux.insert(Deux.end(), {1, 0, 0, 0, 'a', 0, 0, 0, 0});
  auto T = Lire(Deux);
  EXPECT_EQ(Elements(*T), (std::vector<String>{u"a", u""}));
  EXPECT_EQ(T->GetTaille(), 2);
}

TEST_F(ArrayOfString, Trace) {
  auto T = Tableau({u"a", u"b"});
  // The header must name the class and show its settings, with NIL for the absent comparison
  // parameter.
  const String Trace = T->Tracer(true, nullptr);
  for (const char16_t* Attendu : {u"TArrayOfString", u"NombreElements = 2", u"Taille = 100", u"IncrementTaille = 100",
                                  u"LibererElements = 0", u"Trie = 0", u"ToujoursTrie = 0", u"DoublonsAutorises = 1",
                                  u"NIL", u"$"})
    EXPECT_NE(Trace.find(Attendu), String::npos) << std::string(Attendu, Attendu + std::char_traits<char16_t>::length(Attendu));
  EXPECT_FALSE(T->VersChaine().empty());
  // Turning the trace off empties the three texts, VersChaine included.
  T->SetAvecTrace(false);
  EXPECT_TRUE(T->Tracer(true, nullptr).empty());
  EXPECT_TRUE(T->TracerEnTete(nullptr).empty());
  EXPECT_TRUE(T->VersChaine().empty());
}

// An object that counts its destructions.
class TObjetCompteChaine : public TObjetInterfacable {
 public:
  // Passing false means that a count falling to 0 does not destroy the object, so the destructions
  // counted come from the association that owns it.
  explicit TObjetCompteChaine(Integer* ADetruits) : TObjetInterfacable(false), FDetruits(ADetruits) {}
  ~TObjetCompteChaine() override { ++*FDetruits; }
  // Points to the test's own counter, which must outlive the object because the destructor writes
  // to it.
  Integer* FDetruits;
};

TEST(AssociationsChaines, OrdreOrdinalEtObjetsPossedes) {
  auto A = CreerPossede<TAssociationStringCardinal>(0u, false);
  A->SetValeur(u"a", 1);
  A->SetValeur(u"B", 2);
  A->SetValeur(u"", 3);
  std::vector<String> Clefs;
  String Clef;
  // Clef is both input and output: the next key is looked for from the one it holds, so the loop
  // body must not change it.
  for (Boolean Encore = A->PremiereClef(Clef); Encore; Encore = A->ClefSuivante(Clef)) Clefs.push_back(Clef);
  // Keys are compared by character code, unlike the array's elements: the empty key comes first,
  // then "B" (0x42), then "a" (0x61). Case counts, so "b" is not found.
  EXPECT_EQ(Clefs, (std::vector<String>{u"", u"B", u"a"}));
  EXPECT_TRUE(A->ContientClef(u"B"));
  EXPECT_FALSE(A->ContientClef(u"b"));

  Integer Detruits = 0;
  {
    auto O = CreerPossede<TAssociationStringObject>(true, true);
    IInterface* Partage = Construire<TObjetCompteChaine>(&Detruits);
    O->SetValeur(u"x", Partage);
    // The same object under two keys has to be destroyed once: emptying three entries gives 2
    // destructions.
    O->SetValeur(u"y", Partage);
    O->SetValeur(u"z", Construire<TObjetCompteChaine>(&Detruits));
    IInterface* Objet = nullptr;
    EXPECT_TRUE(O->Premier(Clef, Objet));
    EXPECT_EQ(Clef, u"x");
    EXPECT_EQ(Objet, Partage);
    O->Vider();
    EXPECT_EQ(Detruits, 2);
  }
  // Destroying the emptied association frees nothing a second time.
  EXPECT_EQ(Detruits, 2);
}

}  // namespace
}  // namespace qv
