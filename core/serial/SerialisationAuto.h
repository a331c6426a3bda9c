// The serialiser of a type chosen from its type descriptor (core/objets/InfoType.h), recursively for
// records and arrays.
//
//   kind                                      serialiser
//   integer, character, enumeration           raw of the ordinal size (1, 2 or 4 bytes)
//   floating point                            raw: single 4, double 8, extended 10, comp and
//                                             currency 8
//   Int64                                     raw 8
//   set                                       raw of the set's bytes
//   object reference (T*)                     object; T's class is passed to ADeclarer
//   interface (TRef<I>)                       interface, with I's GUID
//   String                                    string;  wide string: wide string
//   fixed-size array                          fixed-size array of the element's serialiser
//   dynamic array (std::vector<T>)            dynamic array of the element's serialiser
//   record with fields                        record over its field description; a record
//                                             described without fields (TGUID): raw of its size
//   anything else (class references,          none
//   pointers, 8-bit strings...)
//
// A record or an array whose field or element has no serialiser has none either: such types
// cannot travel.
#pragma once

#include <vector>

#include "core/serial/SerialisationGenerique.h"

namespace qv {

// Told every class met among the types described (objects must be declared before they can
// be read).
struct IInfosADeclarer : virtual IInterface {
  static constexpr TGUID IID = GUID("{37FF3D28-4E5F-4423-8C13-BB17377769C8}");
  virtual void Declarer(const TClasse* AClasse) = 0;
};

// One entry of a record's layout: its type (nil for the variant part), its offset in memory,
// its size (up to the next entry, padding included) and its name.
struct TypeInfoChampEnregistement {
  const TInfoType* PtrInfoChamp = nullptr;
  Integer Offset = 0;
  Integer Taille = 0;
  String Nom;
};

struct TypeInfoEnregistrement {
  Integer TailleTotale = 0;
  std::vector<TypeInfoChampEnregistement> InfoChamps;
};

// The fields of a record type in their order. A field whose offset is not past the previous
// one starts a variant part: the fields at or after that offset are replaced by one entry
// without type, named "PartieVariable" and the record type's name, up to the record's end.
TypeInfoEnregistrement DecrireEnregistrement(const TInfoType* AInfo);

// The serialiser of ATypeInfo; its fields and elements have full names from ANomComplet. Nil
// for a kind that cannot travel.
TRef<ISerialisateurParametre> CreerSerialisateur(const String& ANomComplet, const TInfoType* ATypeInfo,
                                                 IInfosADeclarer* ADeclarer);
// An open-array serialiser whose element (full name ANomComplet + ".Elements") has the
// serialiser of ATypeElement; nil when the element has none.
TRef<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const String& ANomComplet, const TInfoType* ATypeElement,
                                                              IInfosADeclarer* ADeclarer);
// With AAvecTypeInfo, the serialiser of the type (full name: the type's name); otherwise a raw
// serialiser of ATaille bytes: for a record, the stored image of the record in the layout of
// the original build (SerialisateurParametreRaw.h).
TRef<ISerialisateurParametre> CreerSerialisateurOuBrut(const TInfoType* ATypeInfo, Integer ATaille, bool AAvecTypeInfo);

}  // namespace qv
