// Field descriptions of record types: everything that names a field of a table's record (index
// declarations, references, filters, debugging dumps) goes through them.
//
// TInfosChamps describes a record type from its descriptor (core/objets/Enregistrement.h), depth first
// in declaration order: a field, then its sub-fields or elements, then the next field. Paths:
//
//   Nom                a field of the record
//   Adresse.Ville      a field of the record field Adresse
//   Notes              an array indexed by an enumeration (TTableauIndexe<TypePeriode, ...>)
//   Notes[Trimestre1]  its element of the value Trimestre1, at the array's offset plus the
//                      value's rank times the element's size
//   Notes[Trimestre1].Coefficient   a field of that element, when the element is a record
//
// Offsets are those of the C++ struct. Each field carries the comparer, serialiser and text
// form of its type, taken from the registries (tables/BaseComparer.h...).
//
// TComparateurChamps turns a list of field names ("Nom", "!Date": a leading '!' sorts that field
// descending) into the comparison an index uses: one routine call per key field, no allocation.
//
// TDebugStream holds strings for the debugging dumps: each a 32-bit little-endian byte count
// followed by its UTF-8 bytes.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/objets/AttributsRTTI.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/objets/InfoType.h"
#include "core/base/ResourceString.h"
#include "core/base/TableauPartage.h"

namespace qv {

// Which fields a dump lists: mfRaw every field; mfStd a field when no enclosing field has a
// text form and it has one or is not a record with described fields (such a record without a
// text form is shown through its sub-fields, and the sub-fields of a field with a text form are
// not repeated).
enum TypeModeFiltreChamps : Byte { mfRaw, mfStd };

class TDebugStream;

class TInfoChamp {
 public:
  // Takes the comparer, serialiser and text form of the type from the registries.
  TInfoChamp(TInfoChamp* AParent, String ANom, size_t AOffset, Integer ASize, const TInfoType* ATypeInfo);
  TInfoChamp(const TInfoChamp&) = delete;
  TInfoChamp& operator=(const TInfoChamp&) = delete;

  // The value's text: its type's text form when it declares one, else the generic text of the
  // value; "<Invalide, exception dans TInfoChamp.StrContenuChamp>" when that raises. AData is
  // the record.
  String StrContenuChamp(const void* AData) const;
  // Some enclosing field has a text form.
  bool Parent_Has_Repr() const noexcept;
  // Listed in that mode.
  bool EstListe(TypeModeFiltreChamps AFiltre) const noexcept;
  // The path, a blank, '@', the offset in decimal, " : " and the name of the type's kind.
  String ToString() const;

  // The field's value inside the record.
  const void* Valeur(const void* AData) const noexcept { return static_cast<const std::byte*>(AData) + FOffset; }
  void* Valeur(void* AData) const noexcept { return static_cast<std::byte*>(AData) + FOffset; }

  String FNomChamp;  // the full path
  TInfoChamp* FParent;
  size_t FOffset;    // from the start of the record
  Integer FSize;     // -1 when the type is not described
  const TInfoType* FTypeInfo;
  TGenreType FTypeKind;
  TComparateur_ FComparateur;
  TSerialiseur_ FSerialiseur;
  TClassStringReprDecl FStringRepr;
  // An array indexed by an enumeration: the names of the enumeration's values, in order.
  std::vector<String> FValeursEnum;
};

class TInfosChamps {
 public:
  // The descriptions of the record type (none for a missing type or a type without fields).
  explicit TInfosChamps(const TInfoType* ATypeInfo);
  // The same, built on the first request for that type and shared by every later one (the
  // tables of a record type share it): the type descriptor and the registries the descriptions
  // read never change once answered. Safe from any thread.
  static const TInfosChamps& DuType(const TInfoType* ATypeInfo);
  TInfosChamps(const TInfosChamps&) = delete;
  TInfosChamps& operator=(const TInfosChamps&) = delete;

  // The field of that path, any case; none when unknown.
  TInfoChamp* GetInfoChamp(StringView ANomChamp) const;
  // With "[*]" in the name: one field per value of the enumeration indexing the array named
  // before "[*]", in value order, "[*]" replaced by "[Value]" (empty when that array is unknown
  // or not indexed by an enumeration). Otherwise the one field GetInfoChamp gives (possibly
  // none).
  std::vector<TInfoChamp*> GetChamps(StringView ANomChamp) const;
  // Every field, in order.
  std::vector<TInfoChamp*> GetListeChamps() const;
  Integer NombreChamps() const noexcept { return static_cast<Integer>(FChamps.size()); }

  // One text per field: "path:value", or the value alone.
  TStringDynArray StrContenu(const void* AData, bool AAvecNomChamp) const;
  // The fields whose contents differ (strings and dynamic arrays by their values).
  std::vector<TInfoChamp*> CompareContenus(const void* AContenu1, const void* AContenu2) const;

  // Append to the stream one string per listed field: its text form, its value's text, "<>".
  void AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
  void AjouterStrContenu(TDebugStream& AListe, const void* AData, TypeModeFiltreChamps AFiltre) const;
  void AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;

  // Each field's text form followed by "; ".
  String ToString() const;

 private:
  void Decrire(const TInfoType* AType, TInfoChamp* AParent, const String& APrefixe, size_t ABase);
  TInfoChamp* Enregistrer(TInfoChamp* AParent, String ANom, size_t AOffset, const TInfoType* AType);

  std::unordered_map<String, TInfoChamp*> FChampsParNom;  // keyed by the lower-cased path
  std::vector<std::unique_ptr<TInfoChamp>> FChamps;
};

// Raised when an index cannot be declared on the fields named, with one of these texts.
QV_EXCEPTION(EExceptionErreurCreationIndex, Exception)
QV_RESOURCESTRING(SChampInexistantIndex,
                  u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ")
QV_RESOURCESTRING(SChampSansComparateurIndex,
                  u"Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"")

class TComparateurChamps {
 public:
  struct TEntree {
    const TInfoChamp* FChamp;
    size_t FOffset;
    TComparateur_ FComparaison;  // none only for comparators made from field descriptions
    bool FDescendant;
  };

  // From field names; a leading '!' makes that field descending. An unknown field, or a field
  // whose type has no comparer, raises EExceptionErreurCreationIndex.
  static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(TTableauOuvert<String> ANoms, const TInfosChamps& AInfos);
  // Every field ascending (a field without comparer is kept; comparisons skip it).
  static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(TTableauOuvert<const TInfoChamp*> AChamps);

  // Negative, 0 or positive: the first key field that differs decides (reversed when
  // descending). ALevel <= 0 compares every key field, else the first ALevel ones (never more
  // than there are).
  Integer ComparerArticles(const void* ARecord1, const void* ARecord2, Integer ALevel) const {
    const auto* A = static_cast<const std::byte*>(ARecord1);
    const auto* B = static_cast<const std::byte*>(ARecord2);
    const Integer N = ALevel <= 0 ? FNbChamps : ALevel;
    for (Integer I = 0; I < N; ++I) {
      const TEntree& E = FComparateurs[static_cast<size_t>(I)];
      if (!E.FComparaison) continue;
      const Integer R = E.FComparaison(A + E.FOffset, B + E.FOffset);
      if (R != 0) return E.FDescendant ? -R : R;
    }
    return 0;
  }

  std::vector<const TInfoChamp*> GetChamps() const;
  const std::vector<TEntree>& Entrees() const noexcept { return FComparateurs; }
  Integer NbChamps() const noexcept { return FNbChamps; }

  // The key fields whose comparison is not 0; a field without comparer counts as differing.
  std::vector<const TInfoChamp*> CompareContenus_(const void* AContenu1, const void* AContenu2) const;
  // The same, skipping the fields without comparer.
  std::vector<const TInfoChamp*> CompareContenusGaranti_(const void* AContenu1, const void* AContenu2) const;

  // "[", the fields joined by ", " (a descending one preceded by "!", a missing one shown as
  // "(nil)"), "]".
  String ToString() const;

 private:
  TComparateurChamps() = default;

  std::vector<TEntree> FComparateurs;
  Integer FNbChamps = 0;
};

// Strings for the debugging dumps.
class TDebugStream : public TMemoryStream {
 public:
  void AjouterChaine(StringView AChaine);
  // The strings held in ALongueur bytes: counted first (stopping at a negative count or at the
  // end of the bytes), then read.
  static TStringDynArray Decoder(const Byte* AOctets, Int64 ALongueur);
};

// The generic text of a value from its type: integers and reals in decimal, strings as they
// are, enumerations and sets by their value names, "(record)", "(array)"...
String TexteValeur(const void* AValeur, const TInfoType* AType);
// Two values of the type hold the same content: scalars by their bytes, strings and dynamic
// arrays by their values, records field by field.
bool ContenusIdentiques(const void* A, const void* B, const TInfoType* AType);

}  // namespace qv
