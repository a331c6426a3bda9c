/*
 * Checks the type information that the record macros build from a field list: names, order,
 * offsets, sizes and the types of the fields. Two layouts are kept for a field: FDecalageStocke
 * places it in the stored form, FDecalage in the live C++ object, and they need not agree.
 */
#include "core/objets/Enregistrement.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

QV_ENUMERATION(TypeEssaiPeriode, pMatin, pSoir)

#define QV_CHAMPS_TypeEssaiPoint(C) \
  C(Integer, X)                     \
  C(Byte, Y)
QV_ENREGISTREMENT(TypeEssaiPoint)

using TEssaiHoraires = TTableauIndexe<TypeEssaiPeriode, Word>;
// TEssaiHoraires has to be an alias: the comma between its template arguments would otherwise
// split the macro argument in two.
#define QV_CHAMPS_TypeEssaiFiche(C) \
  C(Byte, Drapeau)                  \
  C(Double, Coefficient)            \
  C(String, Nom)                    \
  C(TypeEssaiPoint, Point)          \
  C(TEssaiHoraires, Horaires)       \
  C(Boolean, Actif)
QV_ENREGISTREMENT(TypeEssaiFiche)

#define QV_CHAMPS_TypeEssaiCompact(C) \
  C(Byte, A)                          \
  C(Cardinal, B)
QV_ENREGISTREMENT_COMPACT(TypeEssaiCompact)

TEST(Enregistrement, ChampsDansLOrdreAvecLeurDispositionStockee) {
  // No object exists behind this pointer; its static type names the record.
  const TInfoType* Info = InfoTypeDe(static_cast<TypeEssaiFiche*>(nullptr));
  ASSERT_EQ(Info->FGenre, TGenreType::tkRecord);
  ASSERT_EQ(Info->FChamps->size(), 6u);
  struct Attendu {
    const char16_t* Nom;
    Integer Decalage;
  };
  // Byte at 0, Double aligned on 8, a 4-byte string reference, the (Integer, Byte) record
  // aligned on 4 and rounded up to 8 bytes, two Words, a Boolean; the whole rounded up to 8.
  const Attendu Cas[] = {{u"Drapeau", 0}, {u"Coefficient", 8}, {u"Nom", 16},
                         {u"Point", 20},  {u"Horaires", 28},   {u"Actif", 32}};
  for (size_t I = 0; I < std::size(Cas); ++I) {
    EXPECT_EQ((*Info->FChamps)[I].FNom, Cas[I].Nom);
    EXPECT_EQ((*Info->FChamps)[I].FDecalageStocke, Cas[I].Decalage) << I;
  }
  // Actif ends at 33, which the alignment of 8 rounds up to 40.
  EXPECT_EQ(Info->FTailleStockee, 40);
  EXPECT_EQ(Info->FAlignementStocke, 8);
  EXPECT_EQ(InfoTypeDe(static_cast<TypeEssaiPoint*>(nullptr))->FTailleStockee, 8);
  // 1 + 4 bytes without padding, where an aligned Cardinal would start at 4 and give 8.
  EXPECT_EQ(InfoTypeDe(static_cast<TypeEssaiCompact*>(nullptr))->FTailleStockee, 5);
}

TEST(Enregistrement, DecalagesCppEtTableauIndexeParEnumeration) {
  const TInfoType* Info = InfoTypeDe(static_cast<TypeEssaiFiche*>(nullptr));
  TypeEssaiFiche F;
  F.Horaires[pSoir] = 1830;
  const auto& Champ = (*Info->FChamps)[4];
  // F is a C++ object, so the C++ offset applies here; the stored offset could land elsewhere.
  const auto* Horaires = reinterpret_cast<const TEssaiHoraires*>(reinterpret_cast<const Byte*>(&F) + Champ.FDecalage);
  EXPECT_EQ((*Horaires)[pSoir], 1830);
  EXPECT_EQ(Champ.FType->FGenre, TGenreType::tkArray);
  // One element for each of the two enumeration values, whose names are reached through the index
  // type.
  EXPECT_EQ(Champ.FType->FNombre, 2);
  ASSERT_NE(Champ.FType->FTypeIndex, nullptr);
  ASSERT_NE(Champ.FType->FTypeIndex->FNomsValeurs, nullptr);
  EXPECT_EQ(Champ.FType->FTypeIndex->FNomsValeurs->Valeurs, (std::vector<String>{u"pMatin", u"pSoir"}));
  EXPECT_EQ(F, F);
}

}  // namespace
}  // namespace qv
