/*
 * Flattens a record type into a list of fields, each with a dotted name and an offset from the
 * start of the outermost record, then uses that list to print, compare and look up raw record
 * contents. The recursive description runs once per type when it is asked for through the shared
 * cache; after that, callers pass untyped pointers that must address a value of that same type.
 * Field comparators are built from the list and keep pointers into it, so the list must outlive
 * them. The debug stream stores the resulting texts as length-prefixed UTF-8 and can decode them
 * again.
 */
#include "tables/ChampsRTTI.h"

#include <cstring>
#include <mutex>
#include <string>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/objets/Enregistrement.h"
#include "core/base/Format.h"
#include "core/base/OctetsLE.h"
#include "core/base/ResourceString.h"
#include "core/base/ShortString.h"
#include "core/base/Unicode.h"
#include "tables/BaseComparer.h"
#include "tables/BaseSerializer.h"
#include "tables/BaseStringRepr.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionErreurCreationIndex)


namespace {

const char16_t* const CInvalide = u"<Invalide, exception dans TInfoChamp.StrContenuChamp>";
const char16_t* const CInexistant = u"<>";


// Reads exactly the width and sign the type declares: the byte FF gives -1 as otSByte but 255 as
// otUByte. Enumerations are read here too, since their storage size varies.
long long LireOrdinal(const void* AValeur, const TInfoType* AType) {
  switch (AType->FTypeOrdinal) {
    case TTypeOrdinal::otSByte: return *static_cast<const int8_t*>(AValeur);
    case TTypeOrdinal::otUByte: return *static_cast<const uint8_t*>(AValeur);
    case TTypeOrdinal::otSWord: return *static_cast<const int16_t*>(AValeur);
    case TTypeOrdinal::otUWord: return *static_cast<const uint16_t*>(AValeur);
    case TTypeOrdinal::otSLong: return *static_cast<const int32_t*>(AValeur);
    case TTypeOrdinal::otULong: return *static_cast<const uint32_t*>(AValeur);
  }
  return 0;
}

// The name of an enumeration's value, its ordinal when the enumeration has no names.
String NomValeur(const TInfoType* AType, long long AOrdinal) {
  // The ordinal itself is the index, so names are counted from ordinal 0 even for a type whose
  // minimum is higher. An ordinal outside the names, as in uninitialised memory, falls through to
  // its digits.
  if (AType && AType->FNomsValeurs && AOrdinal >= 0 &&
      AOrdinal < static_cast<long long>(AType->FNomsValeurs->Valeurs.size()))
    return AType->FNomsValeurs->Valeurs[static_cast<size_t>(AOrdinal)];
  if (AType && AType->FNom == u"Boolean" && (AOrdinal == 0 || AOrdinal == 1)) return AOrdinal ? u"True" : u"False";
  return IntToStr(AOrdinal);
}

// The set's first byte holds the group of eight ordinals that contains LMin, not LMin at bit 0.
// With LMin = 10, the value 17 is in byte 17/8 - 10/8 = 1, at bit 17 % 8 = 1.
String TexteEnsemble(const void* AValeur, const TInfoType* AType) {
  const auto* LOctets = static_cast<const Byte*>(AValeur);
  const TInfoType* LElement = AType->FTypeElement;
  const Integer LMin = LElement ? LElement->FMinimum : 0;
  // Without an element type every stored bit is listed by number: a 4-byte set covers 0 to 31.
  const Integer LMax = LElement ? LElement->FMaximum : AType->FTaille * 8 - 1;
  String R = u"[";
  bool LPremier = true;
  for (Integer V = LMin; V <= LMax; ++V) {
    const Integer LOctet = V / 8 - LMin / 8;
    // Keeps the read inside the value when the element range is wider than the bytes stored.
    if (LOctet >= AType->FTaille) break;
    if (!((LOctets[LOctet] >> (V % 8)) & 1)) continue;
    if (!LPremier) R += u",";
    R += NomValeur(LElement, V);
    LPremier = false;
  }
  return R + u"]";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Generic values

String TexteValeur(const void* AValeur, const TInfoType* AType) {
  if (!AType || !AValeur) return {};
  switch (AType->FGenre) {
    case TGenreType::tkInteger:
      return IntToStr(LireOrdinal(AValeur, AType));
    case TGenreType::tkInt64:
      // Both 64-bit types share one kind and only the name tells them apart; read as signed,
      // values from 2^63 up would print as negative.
      if (AType->FNom == u"UInt64") return IntToStr(*static_cast<const uint64_t*>(AValeur));
      return IntToStr(*static_cast<const int64_t*>(AValeur));
    case TGenreType::tkEnumeration:
      return NomValeur(AType, LireOrdinal(AValeur, AType));
    case TGenreType::tkSet:
      return TexteEnsemble(AValeur, AType);
    case TGenreType::tkFloat:
      switch (AType->FTypeFlottant) {
        case TTypeFlottant::ftSingle: return FormaterFlottantGeneral(*static_cast<const float*>(AValeur));
        case TTypeFlottant::ftDouble: return FormaterFlottantGeneral(*static_cast<const double*>(AValeur));
        case TTypeFlottant::ftExtended:
          // Goes through a double, so digits beyond a double's precision are not shown.
          return FormaterFlottantGeneral(static_cast<const TExtended*>(AValeur)->VersDouble());
        default: return u"(float)";
      }
    case TGenreType::tkUString:
    case TGenreType::tkLString:
    case TGenreType::tkWString:
      return *static_cast<const String*>(AValeur);
    case TGenreType::tkString:
      return static_cast<const ShortString*>(AValeur)->VersString();
    case TGenreType::tkChar:
      return AnsiVersString(std::string_view(static_cast<const char*>(AValeur), 1));
    case TGenreType::tkWChar:
      return String(1, *static_cast<const char16_t*>(AValeur));
    // The value is a class reference, not an object: the memory holds a pointer to the class
    // description, which may be null.
    case TGenreType::tkClass: {
      const auto* LClasse = *static_cast<const TClasse* const*>(AValeur);
      return LClasse ? LClasse->NomClasse() : String(u"nil");
    }
    case TGenreType::tkRecord: return u"(record)";
    case TGenreType::tkArray: return u"(array)";
    case TGenreType::tkDynArray: return u"(dynamic array)";
    default: return u"(" + NomGenreType(AType->FGenre) + u")";
  }
}

// Compares by meaning where raw bytes would mislead, and by bytes elsewhere. Strings are compared
// by text, and described records field by field, which leaves padding out. Floats reach the byte
// comparison, so 0.0 and -0.0 differ while two NaNs with the same bits are equal. The type must
// not be null.
bool ContenusIdentiques(const void* A, const void* B, const TInfoType* AType) {
  const auto* PA = static_cast<const std::byte*>(A);
  const auto* PB = static_cast<const std::byte*>(B);
  switch (AType->FGenre) {
    case TGenreType::tkUString:
    case TGenreType::tkLString:
    case TGenreType::tkWString:
      return *static_cast<const String*>(A) == *static_cast<const String*>(B);
    case TGenreType::tkRecord:
      // A record without described fields leaves the switch and is compared as plain bytes.
      if (!AType->FChamps) break;
      for (const TChampEnregistrement& C : *AType->FChamps)
        if (!C.FType || !ContenusIdentiques(PA + C.FDecalage, PB + C.FDecalage, C.FType)) return false;
      return true;
    case TGenreType::tkArray: {
      const TInfoType* E = AType->FTypeElement;
      if (!E || AType->FNombre <= 0) break;
      // The stride comes from the whole array: 24 bytes for 6 elements gives 4. The test above
      // keeps the divisor positive.
      const size_t LTaille = static_cast<size_t>(AType->FTaille / AType->FNombre);
      for (Integer I = 0; I < AType->FNombre; ++I)
        if (!ContenusIdentiques(PA + I * LTaille, PB + I * LTaille, E)) return false;
      return true;
    }
    case TGenreType::tkDynArray: {
      if (!AType->FNombreElements) break;
      // Counts are settled before any element is fetched, so two empty arrays are equal even when
      // the type gives no access to its elements.
      const Int64 N = AType->FNombreElements(A);
      if (N != AType->FNombreElements(B)) return false;
      if (N == 0) return true;
      if (!AType->FTypeElement || !AType->FElement) return false;  // no way to tell them equal
      for (Int64 I = 0; I < N; ++I)
        if (!ContenusIdentiques(AType->FElement(const_cast<void*>(A), I), AType->FElement(const_cast<void*>(B), I),
                                AType->FTypeElement))
          return false;
      return true;
    }
    default:
      break;
  }
  // A type without a positive size has no bytes to compare and counts as equal.
  return AType->FTaille <= 0 || std::memcmp(A, B, static_cast<size_t>(AType->FTaille)) == 0;
}

// ---------------------------------------------------------------------------------------------
// TInfoChamp

TInfoChamp::TInfoChamp(TInfoChamp* AParent, String ANom, size_t AOffset, Integer ASize, const TInfoType* ATypeInfo)
    : FNomChamp(std::move(ANom)),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ASize),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->FGenre : TGenreType::tkUnknown),
      FComparateur(TInfosGlobalesComparateurs::GetInfo(ATypeInfo, ASize)),
      FSerialiseur(TInfosGlobalesSerialiseurs::GetInfo(ATypeInfo, ASize)),
      FStringRepr(TInfosGlobalesStringRepr::GetInfo(ATypeInfo, ASize)) {}

// The field's own representation wins over the generic text. Any exception becomes a fixed text,
// so one unreadable field does not stop the listing of the others.
String TInfoChamp::StrContenuChamp(const void* AData) const {
  try {
    if (FStringRepr) return FStringRepr->ToStringRepr(Valeur(AData));
    return TexteValeur(Valeur(AData), FTypeInfo);
  } catch (...) {
    return CInvalide;
  }
}

// Starts at the parent: the field's own representation does not count.
bool TInfoChamp::Parent_Has_Repr() const noexcept {
  for (const TInfoChamp* P = FParent; P; P = P->FParent)
    if (P->FStringRepr) return true;
  return false;
}

bool TInfoChamp::EstListe(TypeModeFiltreChamps AFiltre) const noexcept {
  if (AFiltre == mfRaw) return true;
  // A record whose fields are not described (a value type) is shown as itself.
  const bool LAvecSousChamps = FTypeKind == TGenreType::tkRecord && FTypeInfo && FTypeInfo->FChamps;
  // Chooses between a record and its parts. With a field R holding R.X, R is skipped and R.X
  // listed; if R has a representation, R is listed and R.X skipped. An array indexed by an
  // enumeration is listed along with its elements, unless an ancestor or the array itself has a
  // representation that hides them.
  return !Parent_Has_Repr() && (FStringRepr || !LAvecSousChamps);
}

String TInfoChamp::ToString() const {
  return FNomChamp + u" @" + IntToStr(FOffset) + u" : " + NomGenreType(FTypeKind);
}

// ---------------------------------------------------------------------------------------------
// TInfosChamps

TInfosChamps::TInfosChamps(const TInfoType* ATypeInfo) {
  // Any other type, null included, gives an empty list rather than an error.
  if (ATypeInfo && ATypeInfo->FGenre == TGenreType::tkRecord && ATypeInfo->FChamps) Decrire(ATypeInfo, nullptr, {}, 0);
}

// Descriptions are built on first request and kept until the program ends. Each sits in its own
// allocation, so a returned reference stays valid when the map grows. The lock is held during the
// build: code run by it must not call DuType again on the same thread, because std::mutex is not
// recursive.
const TInfosChamps& TInfosChamps::DuType(const TInfoType* ATypeInfo) {
  static std::mutex LVerrou;
  static std::unordered_map<const TInfoType*, std::unique_ptr<const TInfosChamps>> LParType;
  std::lock_guard LGarde(LVerrou);
  std::unique_ptr<const TInfosChamps>& R = LParType[ATypeInfo];
  if (!R) R = std::make_unique<const TInfosChamps>(ATypeInfo);
  return *R;
}

TInfoChamp* TInfosChamps::Enregistrer(TInfoChamp* AParent, String ANom, size_t AOffset, const TInfoType* AType) {
  // -1 marks a field without type information; comparisons then read no bytes for it.
  const Integer LTaille = AType ? AType->FTaille : -1;
  auto LChamp = std::make_unique<TInfoChamp>(AParent, std::move(ANom), AOffset, LTaille, AType);
  // Fields are allocated one by one, so this pointer survives growth of the vector; the name map
  // and the children's parent links rely on that.
  TInfoChamp* R = LChamp.get();
  FChamps.push_back(std::move(LChamp));
  // emplace keeps the first entry: if two names differ only by case, the later field stays in the
  // list but is not found by name.
  FChampsParNom.emplace(MinusculesFr(R->FNomChamp), R);
  return R;
}

// Registers each field before its children, so parents precede their parts in the list. Offsets
// accumulate: a record A at 8 with a field B at 4 inside gives "A.B" at 12.
void TInfosChamps::Decrire(const TInfoType* AType, TInfoChamp* AParent, const String& APrefixe, size_t ABase) {
  for (const TChampEnregistrement& C : *AType->FChamps) {
    const String LChemin = APrefixe + C.FNom;
    const size_t LOffset = ABase + C.FDecalage;
    TInfoChamp* LChamp = Enregistrer(AParent, LChemin, LOffset, C.FType);
    const TInfoType* T = C.FType;
    // Such a field is listed but cannot be descended into.
    if (!T) continue;
    if (T->FGenre == TGenreType::tkRecord && T->FChamps) {
      Decrire(T, LChamp, LChemin + u".", LOffset);
    } else if (T->FGenre == TGenreType::tkArray && T->FTypeIndex && T->FTypeElement &&
               T->FTypeIndex->FGenre == TGenreType::tkEnumeration) {
      const TInfoType* LIndex = T->FTypeIndex;
      const TInfoType* LElement = T->FTypeElement;
      // One name per index value, in order; GetChamps later expands "[*]" from this list.
      for (Integer V = LIndex->FMinimum; V <= LIndex->FMaximum; ++V) LChamp->FValeursEnum.push_back(NomValeur(LIndex, V));
      const size_t LTailleElement = static_cast<size_t>(LElement->FTaille);
      for (size_t J = 0; J < LChamp->FValeursEnum.size(); ++J) {
        const String LCheminElement = LChemin + u"[" + LChamp->FValeursEnum[J] + u"]";
        // Uses the position J, not the enumeration value: for an index range 2 to 4 and 4-byte
        // elements, value 3 is at position 1, hence 4 bytes in.
        const size_t LOffsetElement = LOffset + J * LTailleElement;
        TInfoChamp* LChampElement = Enregistrer(LChamp, LCheminElement, LOffsetElement, LElement);
        // Only record elements are described further; an element that is itself an array stays a
        // single field.
        if (LElement->FGenre == TGenreType::tkRecord && LElement->FChamps)
          Decrire(LElement, LChampElement, LCheminElement + u".", LOffsetElement);
      }
    }
  }
}

TInfoChamp* TInfosChamps::GetInfoChamp(StringView ANomChamp) const {
  // The name is lowercased as at registration, so the search ignores case; an unknown name gives
  // null.
  const auto I = FChampsParNom.find(MinusculesFr(ANomChamp));
  return I == FChampsParNom.end() ? nullptr : I->second;
}

std::vector<TInfoChamp*> TInfosChamps::GetChamps(StringView ANomChamp) const {
  constexpr StringView CEtoile = u"[*]";
  const size_t LPosition = ANomChamp.find(CEtoile);
  // Without "[*]" the result holds exactly one entry, which is null when the name is unknown.
  if (LPosition == StringView::npos) return {GetInfoChamp(ANomChamp)};
  std::vector<TInfoChamp*> R;
  // The first "[*]" decides which values are used. An unknown array, or a field that is not
  // indexed by an enumeration, gives an empty result.
  const TInfoChamp* LTableau = GetInfoChamp(ANomChamp.substr(0, LPosition));
  if (!LTableau) return R;
  for (const String& V : LTableau->FValeursEnum) {
    String LNom(ANomChamp);
    // Every "[*]" receives the same value: "T[*].U[*]" with values a and b gives T[a].U[a] and
    // T[b].U[b], no mixed pairs. The search resumes after the inserted text, V.size() + 2
    // characters long, so a value named "*" cannot loop forever.
    for (size_t P = LNom.find(CEtoile); P != String::npos; P = LNom.find(CEtoile, P + V.size() + 2))
      LNom.replace(P, CEtoile.size(), u"[" + V + u"]");
    // Null when the expanded name does not exist, so callers must test each entry.
    R.push_back(GetInfoChamp(LNom));
  }
  return R;
}

std::vector<TInfoChamp*> TInfosChamps::GetListeChamps() const {
  std::vector<TInfoChamp*> R;
  R.reserve(FChamps.size());
  for (const auto& C : FChamps) R.push_back(C.get());
  return R;
}

TStringDynArray TInfosChamps::StrContenu(const void* AData, bool AAvecNomChamp) const {
  TStringDynArray R;
  R.reserve(FChamps.size());
  // Covers every field without a filter, records included, so a nested record gives a placeholder
  // or its representation followed by its parts.
  for (const auto& C : FChamps) {
    const String LValeur = C->StrContenuChamp(AData);
    R.push_back(AAvecNomChamp ? C->FNomChamp + u":" + LValeur : LValeur);
  }
  return R;
}

// Each field is tested on its own, so a difference in A.B normally reports both A and A.B.
std::vector<TInfoChamp*> TInfosChamps::CompareContenus(const void* AContenu1, const void* AContenu2) const {
  std::vector<TInfoChamp*> R;
  for (const auto& C : FChamps) {
    bool LIdentiques;
    if (C->FTypeInfo)
      LIdentiques = ContenusIdentiques(C->Valeur(AContenu1), C->Valeur(AContenu2), C->FTypeInfo);
    else
      LIdentiques = C->FSize <= 0 || std::memcmp(C->Valeur(AContenu1), C->Valeur(AContenu2), static_cast<size_t>(C->FSize)) == 0;
    if (!LIdentiques) R.push_back(C.get());
  }
  return R;
}

// This method and the next two apply the same filter in the same order, so for one filter their
// outputs line up entry by entry: names, contents, or markers for a missing record.
void TInfosChamps::AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
  for (const auto& C : FChamps)
    if (C->EstListe(AFiltre)) AListe.AjouterChaine(C->ToString());
}

void TInfosChamps::AjouterStrContenu(TDebugStream& AListe, const void* AData, TypeModeFiltreChamps AFiltre) const {
  for (const auto& C : FChamps)
    if (C->EstListe(AFiltre)) AListe.AjouterChaine(C->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
  for (const auto& C : FChamps)
    if (C->EstListe(AFiltre)) AListe.AjouterChaine(CInexistant);
}

String TInfosChamps::ToString() const {
  String R;
  for (const auto& C : FChamps) R += C->ToString() + u"; ";
  return R;
}

// ---------------------------------------------------------------------------------------------
// TComparateurChamps

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(TTableauOuvert<String> ANoms,
                                                                         const TInfosChamps& AInfos) {
  std::unique_ptr<TComparateurChamps> R(new TComparateurChamps);
  R->FComparateurs.reserve(ANoms.size());
  for (const String& N : ANoms) {
    StringView LNom = N;
    // A leading "!" asks for descending order and is not part of the name: "!Nom" looks up "Nom".
    const bool LDescendant = !LNom.empty() && LNom.front() == u'!';
    if (LDescendant) LNom.remove_prefix(1);
    const TInfoChamp* LChamp = AInfos.GetInfoChamp(LNom);
    // The first unusable name abandons the whole comparator; the entries already built are freed
    // with R.
    if (!LChamp) throw EExceptionErreurCreationIndex(Texte(SChampInexistantIndex, {LNom}));
    if (!LChamp->FComparateur) throw EExceptionErreurCreationIndex(Texte(SChampSansComparateurIndex, {LNom}));
    // Stores a pointer to the field, which belongs to AInfos.
    R->FComparateurs.push_back({LChamp, LChamp->FOffset, LChamp->FComparateur, LDescendant});
  }
  R->FNbChamps = static_cast<Integer>(R->FComparateurs.size());
  return R;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(TTableauOuvert<const TInfoChamp*> AChamps) {
  std::unique_ptr<TComparateurChamps> R(new TComparateurChamps);
  R->FComparateurs.reserve(AChamps.size());
  // Null fields are accepted and keep their place, with no comparison function. The two comparison
  // methods below treat such entries in opposite ways. Order is ascending throughout.
  for (const TInfoChamp* C : AChamps) R->FComparateurs.push_back({C, C ? C->FOffset : 0, C ? C->FComparateur : nullptr, false});
  R->FNbChamps = static_cast<Integer>(R->FComparateurs.size());
  return R;
}

// Same order as at creation; entries can be null when built from a list of fields.
std::vector<const TInfoChamp*> TComparateurChamps::GetChamps() const {
  std::vector<const TInfoChamp*> R;
  R.reserve(FComparateurs.size());
  for (const TEntree& E : FComparateurs) R.push_back(E.FChamp);
  return R;
}

// An entry that cannot be compared counts as different, so the result may contain fields that are
// in fact equal, or null. The descending mark plays no part, since only a nonzero result matters.
std::vector<const TInfoChamp*> TComparateurChamps::CompareContenus_(const void* AContenu1, const void* AContenu2) const {
  std::vector<const TInfoChamp*> R;
  const auto* A = static_cast<const std::byte*>(AContenu1);
  const auto* B = static_cast<const std::byte*>(AContenu2);
  for (const TEntree& E : FComparateurs)
    if (!E.FComparaison || E.FComparaison(A + E.FOffset, B + E.FOffset) != 0) R.push_back(E.FChamp);
  return R;
}

// The strict counterpart: an entry without a comparison function is left out, so each field
// returned was found different by its comparator.
std::vector<const TInfoChamp*> TComparateurChamps::CompareContenusGaranti_(const void* AContenu1,
                                                                          const void* AContenu2) const {
  std::vector<const TInfoChamp*> R;
  const auto* A = static_cast<const std::byte*>(AContenu1);
  const auto* B = static_cast<const std::byte*>(AContenu2);
  for (const TEntree& E : FComparateurs)
    if (E.FComparaison && E.FComparaison(A + E.FOffset, B + E.FOffset) != 0) R.push_back(E.FChamp);
  return R;
}

// Gives the field names in the notation CreerDepuisChamps reads, for example "[!A, B]".
String TComparateurChamps::ToString() const {
  String R = u"[";
  for (size_t I = 0; I < FComparateurs.size(); ++I) {
    const TEntree& E = FComparateurs[I];
    if (I > 0) R += u", ";
    if (E.FDescendant) R += u"!";
    R += E.FChamp ? E.FChamp->FNomChamp : String(u"(nil)");
  }
  return R + u"]";
}

// ---------------------------------------------------------------------------------------------
// TDebugStream

void TDebugStream::AjouterChaine(StringView AChaine) {
  const std::string LOctets = StringVersUtf8(AChaine);
  // The length counts UTF-8 bytes, not characters: "é" is written as 02 00 00 00 C3 A9.
  const int32_t LLongueur = static_cast<int32_t>(LOctets.size());
  Byte LEntete[4];
  EcrireIntegerLE(LEntete, LLongueur);
  WriteBuffer(LEntete, 4);
  // An empty string is its header alone, and Decoder gives it back as an empty entry, which keeps
  // positions aligned.
  if (LLongueur > 0) WriteBuffer(LOctets.data(), LLongueur);
}

TStringDynArray TDebugStream::Decoder(const Byte* AOctets, Int64 ALongueur) {
  // Each step reads a count and, when it fits in what remains, the bytes it counts.
  const auto Parcourir = [&](auto AVisiter) {
    Int64 P = 0;
    // A null buffer or a tail shorter than a header ends the walk without error.
    while (AOctets && ALongueur - P >= 4) {
      const Int64 LTaille = LireIntegerLE(AOctets + P);
      P += 4;
      // A negative or too large length ends the walk, and the strings before it are kept. In 10
      // bytes holding a 2-byte string and then a header announcing 5, one string is returned.
      if (LTaille < 0 || LTaille > ALongueur - P) return;
      AVisiter(P, LTaille);
      P += LTaille;
    }
  };
  size_t LNombre = 0;
  // The first pass only counts, to reserve the result once; both passes share the same walk and so
  // stop at the same place.
  Parcourir([&](Int64, Int64) { ++LNombre; });
  TStringDynArray R;
  R.reserve(LNombre);
  Parcourir([&](Int64 P, Int64 T) {
    R.push_back(Utf8VersString(std::string_view(reinterpret_cast<const char*>(AOctets + P), static_cast<size_t>(T))));
  });
  return R;
}

}  // namespace qv
