/*
 * Chooses the comparison routine for a field from its type information and its byte size. A
 * comparer declared on the type wins; otherwise the kind decides, and integers go through
 * ComparateurEntier for their width and sign. A null result means that no routine was found for
 * the field, so callers must test for it.
 */
#include "tables/BaseComparer.h"

namespace qv {

namespace {

template <class T>
Integer ComparerSigne(const void* A, const void* B) {
  // Reading as signed matters: the bytes 0xFF and 0x01 as int8_t are -1 and 1, giving -1, while an
  // unsigned reading would put 255 after 1.
  const T VA = *static_cast<const T*>(A), VB = *static_cast<const T*>(B);
  return VA < VB ? -1 : (VB < VA ? 1 : 0);
}

TComparateur_ ComparateurEntier(const TInfoType* AInfos, Integer ASize) {
  switch (ASize) {
    case 1:
      return AInfos->FTypeOrdinal == TTypeOrdinal::otSByte ? &ComparerSigne<int8_t> : &TBaseComparer::ComparerByte;
    case 2:
      return AInfos->FTypeOrdinal == TTypeOrdinal::otSWord ? &ComparerSigne<int16_t> : &TBaseComparer::ComparerWord;
    case 4:
      // Four bytes count as signed unless the type says otULong; for one and two bytes unsigned is
      // the fallback.
      return AInfos->FTypeOrdinal == TTypeOrdinal::otULong ? &TBaseComparer::ComparerCardinal
                                                           : &TBaseComparer::ComparerInteger;
    default:
      return nullptr;
  }
}

}  // namespace

TComparateur_ CalculerComparateurChamp(const TInfoType* AInfos, Integer ASize) {
  if (!AInfos) return nullptr;
  if (AInfos->FComparateur) return AInfos->FComparateur;
  switch (AInfos->FGenre) {
    case TGenreType::tkInteger:
      return ComparateurEntier(AInfos, ASize);
    case TGenreType::tkEnumeration:
    case TGenreType::tkSet:
      return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case TGenreType::tkFloat:
      return AInfos->FTypeFlottant == TTypeFlottant::ftDouble && ASize == 8 ? &TBaseComparer::ComparerReal : nullptr;
    case TGenreType::tkString:
      return &TBaseComparer::ComparerShortTexte;
    case TGenreType::tkClass:
      return &TBaseComparer::ComparerTObject;
    case TGenreType::tkUString:
    case TGenreType::tkLString:
    case TGenreType::tkWString:
      return &TBaseComparer::ComparerTexte;
    case TGenreType::tkChar:
      return &TBaseComparer::ComparerAnsiChar;
    case TGenreType::tkWChar:
      return &TBaseComparer::ComparerChar;
    case TGenreType::tkRecord:
      // A GUID compares as its bytes, whether or not the start-up declared the basic types yet.
      return AInfos == InfoType<TGUID>() ? &TBaseComparer::ComparerTGUID : ComparateurParDefaut(AInfos);
    default:
      return nullptr;
  }
}

}  // namespace qv
