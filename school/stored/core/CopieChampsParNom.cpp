/*
 * Copies fields between two records of differing layout by walking the run-time descriptions of
 * both types. For each destination field it looks up the source field of the same name, then
 * recurses into records and arrays of records or copies a scalar's bytes. A destination field
 * without a match keeps its value.
 */
#include "school/stored/core/CopieChampsParNom.h"

#include <cstring>

namespace qv {

namespace {

bool EstScalaire(TGenreType AGenre) {
  return AGenre == TGenreType::tkInteger || AGenre == TGenreType::tkEnumeration || AGenre == TGenreType::tkInt64 ||
         AGenre == TGenreType::tkFloat;
}

}  // namespace

void CopierChampsParNom(const TInfoType* ATypeSource, const void* ASource, const TInfoType* ATypeDestination,
                        void* ADestination) {
  // A type described without fields on either side ends the call, or that branch of the recursion,
  // with nothing copied.
  if (!ATypeSource->FChamps || !ATypeDestination->FChamps) return;
  for (const TChampEnregistrement& D : *ATypeDestination->FChamps) {
    for (const TChampEnregistrement& S : *ATypeSource->FChamps) {
      if (S.FNom != D.FNom) continue;
      const void* LSource = static_cast<const Byte*>(ASource) + S.FDecalage;
      void* LDestination = static_cast<Byte*>(ADestination) + D.FDecalage;
      if (S.FType->FGenre == TGenreType::tkRecord && D.FType->FGenre == TGenreType::tkRecord)
        CopierChampsParNom(S.FType, LSource, D.FType, LDestination);
      else if (S.FType->FGenre == TGenreType::tkArray && D.FType->FGenre == TGenreType::tkArray &&
               S.FType->FNombre == D.FType->FNombre && S.FType->FTypeElement->FGenre == TGenreType::tkRecord)
        for (Integer I = 0; I < S.FType->FNombre; ++I)
          CopierChampsParNom(S.FType->FTypeElement, static_cast<const Byte*>(LSource) + I * S.FType->FTypeElement->FTaille,
                             D.FType->FTypeElement, static_cast<Byte*>(LDestination) + I * D.FType->FTypeElement->FTaille);
      else if (EstScalaire(S.FType->FGenre) && S.FType->FGenre == D.FType->FGenre && S.FType->FTaille == D.FType->FTaille)
        std::memcpy(LDestination, LSource, static_cast<size_t>(S.FType->FTaille));
      // The first source field of the name settles the matter even when nothing was copied: a
      // 2-byte integer facing a 4-byte one leaves the destination unchanged.
      break;
    }
  }
}

}  // namespace qv
