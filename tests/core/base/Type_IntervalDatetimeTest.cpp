/*
 * Tests a list of date intervals: merging close periods, reading by position, iterating and
 * sorting. Small builders turn day numbers of September 2024 into intervals, fill a list with them
 * and return the merged array, so that cases read as pairs of days. Several tests also keep a copy
 * or an iterator made before a change and check that it still shows the earlier content.
 */
#include "core/base/Type_IntervalDatetime.h"

#include <gtest/gtest.h>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"

namespace qv {
namespace {

// A period of September 2024, from day ADebut to day AFin.
TypeIntervalDatetime Septembre(Word ADebut, Word AFin) {
  // Both bounds fall at midnight, so days 5 and 6 are exactly one day apart. The order is not
  // checked: Septembre(9, 3) gives a period that starts after its end.
  return TypeIntervalDatetime::Creer(EncodeDate(2024, 9, ADebut), EncodeDate(2024, 9, AFin));
}

TypeListeIntervalDatetime Liste(TTableauOuvert<TypeIntervalDatetime> AIntervalles) {
  TypeListeIntervalDatetime L;
  // A list that is not copied from another is initialised before its first use.
  L.Initialiser();
  L.AjouterTableau(AIntervalles);
  return L;
}

TIntervalDatetimeDynArray Fusion(TTableauOuvert<TypeIntervalDatetime> AIntervalles) {
  TypeListeIntervalDatetime Resultat;
  Resultat.Initialiser();
  Liste(AIntervalles).Fusionner(Resultat);
  return Resultat.GetTableau();
}

// Periods join when the next start is at most one day after the current end: 1-5 and 6-8 become
// 1-8, while 1-5 and 7-8 stay apart. The result is in order of start, whatever the input order.
TEST(IntervalDatetime, FusionnerJointLesPeriodesAUnJourAuPlus) {
  struct Cas {
    const char* Nom;
    TIntervalDatetimeDynArray Entree;
    TIntervalDatetimeDynArray Attendu;
  };
  // Ending at noon on the 5th puts the limit at noon on the 6th. A start at midnight on the 6th
  // joins, and one at 12:00:01 is a second too late.
  const TypeIntervalDatetime MidiLe5 =
      TypeIntervalDatetime::Creer(EncodeDate(2024, 9, 1), EncodeDateTime(2024, 9, 5, 12, 0, 0, 0));
  const Cas Table[] = {
      {"jours consecutifs", {Septembre(1, 5), Septembre(6, 8)}, {Septembre(1, 8)}},
      {"un jour d'ecart", {Septembre(1, 5), Septembre(7, 8)}, {Septembre(1, 5), Septembre(7, 8)}},
      {"inclus", {Septembre(1, 30), Septembre(10, 12)}, {Septembre(1, 30)}},
      {"chevauchement", {Septembre(1, 10), Septembre(8, 15)}, {Septembre(1, 15)}},
      {"desordre",
       {Septembre(20, 22), Septembre(1, 3), Septembre(10, 12), Septembre(4, 5)},
       {Septembre(1, 5), Septembre(10, 12), Septembre(20, 22)}},
      {"chaine absorbee", {Septembre(1, 2), Septembre(3, 4), Septembre(5, 6), Septembre(6, 7)}, {Septembre(1, 7)}},
      {"moins d'un jour apres une fin a midi", {MidiLe5, Septembre(6, 8)}, {Septembre(1, 8)}},
      {"plus d'un jour apres une fin a midi",
       {MidiLe5, TypeIntervalDatetime::Creer(EncodeDateTime(2024, 9, 6, 12, 0, 1, 0), EncodeDate(2024, 9, 8))},
       {MidiLe5, TypeIntervalDatetime::Creer(EncodeDateTime(2024, 9, 6, 12, 0, 1, 0), EncodeDate(2024, 9, 8))}},
      {"debut apres la fin garde", {Septembre(9, 3), Septembre(1, 2)}, {Septembre(1, 2), Septembre(9, 3)}},
      {"un seul", {Septembre(9, 3)}, {Septembre(9, 3)}},
      {"vide", {}, {}},
  };
  for (const Cas& C : Table) EXPECT_EQ(Fusion(C.Entree), C.Attendu) << C.Nom;
}

TEST(IntervalDatetime, FusionnerLaisseLaListeEtAccepteDeSEcrireDansElle) {
  TypeListeIntervalDatetime L = Liste({Septembre(6, 8), Septembre(1, 5), Septembre(20, 21)});
  const TypeListeIntervalDatetime Copie = L;
  TypeListeIntervalDatetime Resultat;
  Resultat.Initialiser();
  L.Fusionner(Resultat);
  EXPECT_EQ(L.GetTableau(), (TIntervalDatetimeDynArray{Septembre(6, 8), Septembre(1, 5), Septembre(20, 21)}));
  EXPECT_EQ(Copie.GetTableau(), L.GetTableau());

  // Source and destination are the same list, so the periods must be read before the result
  // replaces them. Copie must keep the three original periods even though L is rewritten.
  L.Fusionner(L);
  EXPECT_EQ(L.GetTableau(), (TIntervalDatetimeDynArray{Septembre(1, 8), Septembre(20, 21)}));
  EXPECT_EQ(Copie.GetTableau(), (TIntervalDatetimeDynArray{Septembre(6, 8), Septembre(1, 5), Septembre(20, 21)}));
}

TEST(IntervalDatetime, PositionsEtErreurs) {
  const TypeListeIntervalDatetime L = Liste({Septembre(1, 2), Septembre(3, 4), Septembre(5, 6)});
  // Negative positions count back from the end: with three elements, -1 is the last, -3 the first,
  // and -4 is out of range like 3.
  EXPECT_EQ(L.GetElement(-1), Septembre(5, 6));
  EXPECT_EQ(L.GetElement(0), Septembre(1, 2));
  EXPECT_THROW(L.GetElement(3), ERangeError);
  EXPECT_THROW(L.GetElement(-4), ERangeError);
  // EXPECT_THROW checks only the type, so the call is repeated to read the message.
  try {
    L.GetElement(3);
  } catch (const ERangeError& E) {
    EXPECT_EQ(E.Message(), u"Erreur de vérification d'étendue");
  }
}

TEST(IntervalDatetime, IterateurParcourtLeContenuASaCreation) {
  TypeListeIntervalDatetime L = Liste({Septembre(1, 2), Septembre(3, 4)});
  // Taken before the list is replaced and extended, the iterator must still deliver the two
  // original periods.
  auto It = L.GetIterateur();
  L.Affecter({Septembre(10, 11)});
  L.Ajouter(Septembre(12, 13));
  TIntervalDatetimeDynArray Vus;
  while (It.Valide()) Vus.push_back(It.Suivant());
  EXPECT_EQ(Vus, (TIntervalDatetimeDynArray{Septembre(1, 2), Septembre(3, 4)}));
  EXPECT_EQ(L.GetTableau(), (TIntervalDatetimeDynArray{Septembre(10, 11), Septembre(12, 13)}));
}

TEST(IntervalDatetime, TrierParDebutOuAvecUnComparateur) {
  TypeListeIntervalDatetime L = Liste({Septembre(5, 30), Septembre(1, 10), Septembre(3, 4)});
  const TypeListeIntervalDatetime Copie = L;
  L.Trier();
  EXPECT_EQ(L.GetTableau(), (TIntervalDatetimeDynArray{Septembre(1, 10), Septembre(3, 4), Septembre(5, 30)}));
  EXPECT_EQ(Copie.GetElement(0), Septembre(5, 30));  // the copy keeps its order

  // A negative result puts A first, so the latest end leads: 30, 10, 4.
  L.Trier([](const TypeIntervalDatetime& A, const TypeIntervalDatetime& B) -> Integer {
    return A.DateFin > B.DateFin ? -1 : (A.DateFin < B.DateFin ? 1 : 0);
  });
  EXPECT_EQ(L.GetTableau(), (TIntervalDatetimeDynArray{Septembre(5, 30), Septembre(1, 10), Septembre(3, 4)}));
}

}  // namespace
}  // namespace qv
