/*
 * Checks the collection of named import and export streams, which is both a lookup by name and a
 * list in order of arrival. Ajouter refuses a null stream or a name already present, comparing
 * names with only ASCII letters folded. Lookups answer through an output reference, which is
 * emptied when nothing is found.
 */
#include "core/systeme/I_FluxImportExport.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/base/Exception.h"

namespace qv {
namespace {

TRef<IFluxImportExport> Flux(const String& ANom) {
  return Creer<TFluxImportExport>(ANom, new TMemoryStream, true, 1.5, u"d " + ANom);
}

TEST(CollectionFluxImportExport, NomsSansEgardALaCasseAscii) {
  TRef<ICollectionFluxImportExport> C = Creer<TCollectionFluxImportExport>();
  const TRef<IFluxImportExport> Cours = Flux(u"KRT_COURS.DBF");
  EXPECT_TRUE(C->Ajouter(Cours));
  EXPECT_FALSE(C->Ajouter(Flux(u"krt_Cours.dbf")));  // the same key: kept nothing of it
  EXPECT_FALSE(C->Ajouter(nullptr));
  EXPECT_EQ(C->Nombre(), 1);
  TRef<IFluxImportExport> Trouve;
  for (const char16_t* Nom : {u"KRT_COURS.DBF", u"krt_cours.dbf", u"Krt_Cours.Dbf"}) {
    C->GetFluxParNom(Nom, Trouve);
    EXPECT_EQ(Trouve, Cours);
    EXPECT_TRUE(C->Contient(Nom));
  }
  // Accented capitals are not folded: "É" and "é" make two keys.
  EXPECT_TRUE(C->Ajouter(Flux(u"É.DBF")));
  EXPECT_TRUE(C->Ajouter(Flux(u"é.DBF")));
  EXPECT_FALSE(C->Contient(u"e.dbf"));
  // Trouve still holds the stream found in the loop, so this shows that a failed search clears it.
  C->GetFluxParNom(u"absent.dbf", Trouve);
  EXPECT_FALSE(Trouve);
  EXPECT_EQ(C->Nombre(), 3);
}

TEST(CollectionFluxImportExport, PositionsEtOrdreDArrivee) {
  TRef<ICollectionFluxImportExport> C = Creer<TCollectionFluxImportExport>();
  for (const char16_t* Nom : {u"b.dbf", u"a.dbf", u"c.dbf"}) C->Ajouter(Flux(Nom));
  TRef<IFluxImportExport> F;
  C->GetElement(1, F);
  ASSERT_TRUE(F);
  EXPECT_EQ(F->GetNom(), u"a.dbf");
  EXPECT_EQ(F->GetDescription(), u"d a.dbf");
  EXPECT_EQ(F->GetDate(), 1.5);
  // A position equal to the count gives null, whereas a negative one throws.
  C->GetElement(C->Nombre(), F);
  EXPECT_FALSE(F);
  EXPECT_THROW(C->GetElement(-1, F), EListError);
  std::vector<String> Noms;
  // The enumerator starts before the first element, so MoveNext comes before each GetCurrent.
  for (auto E = C->GetEnumerator(); E->MoveNext();) Noms.push_back(E->GetCurrent()->GetNom());
  EXPECT_EQ(Noms, (std::vector<String>{u"b.dbf", u"a.dbf", u"c.dbf"}));
}

}  // namespace
}  // namespace qv
