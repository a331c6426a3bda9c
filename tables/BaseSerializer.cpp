/*
 * Chooses the routine that writes and reads a field through a formatter, from its type information
 * and byte size. A serialiser declared on the type wins over the default of its kind, and is the
 * only way for enumerations, sets, classes and records to have one. Integers of one or two bytes
 * pass through a 32-bit local, so the formatter never touches memory beyond the field.
 */
#include "tables/BaseSerializer.h"

#include "core/objets/I_FormatterTypesSimples.h"

namespace qv {

namespace {

// A field of T written and read as the signed 32-bit value of SerialiserInteger.
template <class T>
Integer SerialiserEntierEtroit(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
  T& LValeur = *static_cast<T*>(AContenu);
  LongInt LEntier = static_cast<LongInt>(LValeur);
  // Any mode other than mSerialise reads.
  if (AMode == mSerialise) return AFormatter->EcrireLongInt(LEntier);
  const Integer LResultat = AFormatter->LireLongInt(LEntier);
  // Only the field's own width is stored: a value of 300 read for a uint8_t field leaves 44.
  LValeur = static_cast<T>(LEntier);
  return LResultat;
}

TSerialiseur_ SerialiseurEntier(const TInfoType* AInfos, Integer ASize) {
  switch (ASize) {
    case 1:
      return AInfos->FTypeOrdinal == TTypeOrdinal::otSByte ? &SerialiserEntierEtroit<int8_t>
                                                           : &SerialiserEntierEtroit<uint8_t>;
    case 2:
      return AInfos->FTypeOrdinal == TTypeOrdinal::otSWord ? &SerialiserEntierEtroit<int16_t>
                                                           : &SerialiserEntierEtroit<uint16_t>;
    case 4:
      return &TBaseSerialiseur::SerialiserInteger;
    default:
      return nullptr;
  }
}

}  // namespace

TSerialiseur_ CalculerSerialiseurChamp(const TInfoType* AInfos, Integer ASize) {
  if (!AInfos) return nullptr;
  if (AInfos->FSerialiseur) return AInfos->FSerialiseur;
  switch (AInfos->FGenre) {
    case TGenreType::tkInteger:
      return SerialiseurEntier(AInfos, ASize);
    case TGenreType::tkFloat:
      return AInfos->FTypeFlottant == TTypeFlottant::ftDouble && ASize == 8 ? &TBaseSerialiseur::SerialiserReal : nullptr;
    case TGenreType::tkString:
      return &TBaseSerialiseur::SerialiserShortString;
    case TGenreType::tkUString:
    case TGenreType::tkLString:
    case TGenreType::tkWString:
      return &TBaseSerialiseur::SerialiserString;
    case TGenreType::tkWChar:
      return &TBaseSerialiseur::SerialiserChar;
    default:
      return nullptr;
  }
}

}  // namespace qv
