/*
 * Exercises two list types: a report field list whose add calls either append an entry or mark an
 * existing one, and an integer list that accepts negative positions and shares storage between
 * copies until one of them changes. Each test builds on one list step by step, so a count or
 * position expected late in a test depends on every call before it.
 */
#include "imports/engine/ListesRapport.h"

#include <gtest/gtest.h>

#include "core/base/Exception.h"

namespace qv {
namespace {

TEST(ListesRapport, ChampsDuRapport) {
  TListeChampRapport L;
  L.Ajouter(u"Nom", u"Nom de l'élève");
  L.Ajouter(u"Nom", u"Nom de l'élève");
  EXPECT_EQ(L.NombreElements(), 2) << "the (name, label) form always appends";
  L.Ajouter(u"Ville", u"Lyon", false);
  L.Ajouter(u"Ville", u"Lyon", true);  // marks the entry
  EXPECT_EQ(L.NombreElements(), 3);
  EXPECT_TRUE(L.GetElement(2).Modifie);
  L.Ajouter(u"Ville", u"Lyon", true);  // the entry is marked already: appended
  L.Ajouter(u"Ville", u"Paris", false);
  L.Ajouter(u"ville", u"Paris", true);  // names compare with case
  EXPECT_EQ(L.NombreElements(), 6);
  // Index 3 holds the entry appended when the one at index 2 was marked already; this overload
  // takes no label, so Libelle stays empty.
  const TypeChampRapport E = L.GetElement(3);
  EXPECT_EQ(E.Nom, u"Ville");
  EXPECT_EQ(E.Libelle, u"");
  EXPECT_EQ(E.Valeur, u"Lyon");
  EXPECT_TRUE(E.Modifie);
  EXPECT_THROW(L.GetElement(6), ERangeError);
  L.AddRange(L);
  EXPECT_EQ(L.NombreElements(), 12);
  L.Clear();
  EXPECT_EQ(L.NombreElements(), 0);
}

TEST(ListesRapport, ListeDEntiers) {
  TypeListeInteger L;
  L.Initialiser();
  L.AjouterTableau({5, -3, 7});
  L.Ajouter(-3);
  // A negative Debut counts from the end: in 5, -3, 7, -3 a start of -3 means index 1, so the 5 at
  // index 0 is missed.
  struct TCas {
    Integer Valeur, Debut, Attendu;
  };
  // Not found: every bit of the count inverted, -(4 + 1).
  for (const TCas C : {TCas{-3, 0, 1}, TCas{-3, 2, 3}, TCas{-3, -1, 3}, TCas{5, -3, ~4}, TCas{42, 0, ~4}})
    EXPECT_EQ(L.IndexDe(C.Valeur, C.Debut), C.Attendu) << C.Valeur << " from " << C.Debut;
  EXPECT_EQ(L.GetElement(-1), -3);
  EXPECT_EQ(L.GetElement(0), 5);
  EXPECT_THROW(L.GetElement(4), ERangeError);
  EXPECT_THROW(L.GetElement(-5), ERangeError);
  EXPECT_TRUE(L.Contient(7));
  EXPECT_EQ(L.VersTableau(), (std::vector<Integer>{5, -3, 7, -3}));
  EXPECT_EQ(L.Capacite(), 8);
  // Four elements plus five make nine, one more than the capacity of 8, which forces a single
  // growth.
  for (Integer I = 0; I < 5; ++I) L.Ajouter(I);
  EXPECT_EQ(L.Capacite(), 12) << "8, then 8 + 8 div 2";

  TypeListeInteger Copie = L;
  EXPECT_TRUE(Copie.PartageStockage(L));
  Copie.Ajouter(99);
  EXPECT_FALSE(Copie.PartageStockage(L)) << "the first change duplicates the storage";
  EXPECT_EQ(L.Count(), 9);
  EXPECT_EQ(Copie.Count(), 10);
  EXPECT_FALSE(L.Contient(99));
  L.Initialiser();
  EXPECT_EQ(L.Count(), 0);
  EXPECT_EQ(L.Capacite(), 12) << "storage kept";
}

}  // namespace
}  // namespace qv
