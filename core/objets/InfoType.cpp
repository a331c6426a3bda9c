#include "core/objets/InfoType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/base/Unicode.h"

namespace qv {

String NomGenreType(TGenreType AGenre) {
  static constexpr const char16_t* Noms[] = {
      u"tkUnknown", u"tkInteger", u"tkChar", u"tkEnumeration", u"tkFloat", u"tkString", u"tkSet", u"tkClass",
      u"tkMethod", u"tkWChar", u"tkLString", u"tkWString", u"tkVariant", u"tkArray", u"tkRecord", u"tkInterface",
      u"tkInt64", u"tkDynArray", u"tkUString", u"tkClassRef", u"tkPointer", u"tkProcedure"};
  const auto Indice = static_cast<size_t>(AGenre);
  return Indice < std::size(Noms) ? Noms[Indice] : u"tkUnknown";
}

namespace detail {

TInfoType InfoTypeEntier(const char16_t* ANom, TTypeOrdinal AType, Integer ATaille) {
  TInfoType Info;
  Info.FGenre = TGenreType::tkInteger;
  Info.FNom = ANom;
  Info.FTaille = ATaille;
  Info.FTypeOrdinal = AType;
  Info.FTailleStockee = Info.FAlignementStocke = ATaille;
  return Info;
}

TInfoType InfoTypeFlottant(const char16_t* ANom, TTypeFlottant AType, Integer ATaille) {
  TInfoType Info;
  Info.FGenre = TGenreType::tkFloat;
  Info.FNom = ANom;
  Info.FTaille = ATaille;
  Info.FTypeFlottant = AType;
  Info.FTailleStockee = ATaille;
  Info.FAlignementStocke = ATaille == 10 ? 8 : ATaille;
  return Info;
}

TInfoType InfoTypeSimple(TGenreType AGenre, const char16_t* ANom, Integer ATaille) {
  TInfoType Info;
  Info.FGenre = AGenre;
  Info.FNom = ANom;
  Info.FTaille = ATaille;
  switch (AGenre) {
    case TGenreType::tkUString: case TGenreType::tkLString: case TGenreType::tkWString:
    case TGenreType::tkClass: case TGenreType::tkClassRef: case TGenreType::tkInterface:
    case TGenreType::tkDynArray: case TGenreType::tkPointer: case TGenreType::tkProcedure:
      Info.FTailleStockee = Info.FAlignementStocke = 4;  // one 32-bit pointer
      break;
    case TGenreType::tkRecord:  // the GUID: four fields, the widest of 4 bytes
      Info.FTailleStockee = ATaille;
      Info.FAlignementStocke = 4;
      break;
    default:
      Info.FTailleStockee = Info.FAlignementStocke = ATaille;
      break;
  }
  return Info;
}

TInfoType InfoTypeEnumeration(const TBornesEnumeration& ABornes, Integer ATaille) {
  TInfoType Info;
  Info.FGenre = TGenreType::tkEnumeration;
  Info.FNom = ABornes.Nom;
  Info.FTaille = ATaille;
  const bool Signe = ABornes.Minimum < 0;
  Info.FTypeOrdinal = ATaille == 1   ? (Signe ? TTypeOrdinal::otSByte : TTypeOrdinal::otUByte)
                      : ATaille == 2 ? (Signe ? TTypeOrdinal::otSWord : TTypeOrdinal::otUWord)
                                     : (Signe ? TTypeOrdinal::otSLong : TTypeOrdinal::otULong);
  Info.FMinimum = ABornes.Minimum;
  Info.FMaximum = ABornes.Maximum;
  Info.FTailleStockee = Info.FAlignementStocke = ATaille;
  return Info;
}

TInfoType InfoTypeEnsemble(const TInfoType* AElement, Integer ATaille) {
  TInfoType Info;
  Info.FGenre = TGenreType::tkSet;
  Info.FNom = u"set of " + AElement->FNom;
  Info.FTaille = ATaille;
  Info.FMinimum = AElement->FMinimum;
  Info.FMaximum = AElement->FMaximum;
  Info.FTypeElement = AElement;
  Info.FTailleStockee = ATaille;
  Info.FAlignementStocke = ATaille == 2 ? 2 : (ATaille == 4 ? 4 : 1);
  return Info;
}

String NomTypeCpp(const std::type_info& AType) {
  int Statut = 0;
  std::unique_ptr<char, void (*)(void*)> Nom(abi::__cxa_demangle(AType.name(), nullptr, nullptr, &Statut), std::free);
  return Utf8VersString(Statut == 0 && Nom ? Nom.get() : AType.name());
}

}  // namespace detail
TInfosEnumeration DecrireEnumeration(const char16_t* ANom, const char* AValeurs) {
  TInfosEnumeration R{ANom, {}};
  std::string Nom;
  for (const char* P = AValeurs;; ++P) {
    if (*P == ',' || *P == '\0') {
      R.Valeurs.push_back(Utf8VersString(Nom));
      Nom.clear();
      if (*P == '\0') break;
    } else if (*P != ' ' && *P != '\t' && *P != '\n') {
      Nom.push_back(*P);
    }
  }
  return R;
}

const TInfoType* InfoTypeDateTime() {
  static const TInfoType LInfo = detail::InfoTypeFlottant(u"TDateTime", TTypeFlottant::ftDouble, sizeof(TDateTime));
  return &LInfo;
}

}  // namespace qv
