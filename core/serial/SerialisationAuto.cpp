/*
 * Turns a type descriptor into the serialiser that handles values of that type. CreerSerialisateur
 * chooses by kind and, for arrays and records, is called again on the element or the fields, with
 * full names built on the way down; a nil result below makes the enclosing array or record nil as
 * well. Record layouts come from a single walk, ParcourirDisposition, shared by the public
 * description, the count of entries and the record serialiser, so the three agree on order and
 * sizes. ADeclarer, which may be nil, is handed down to be told of the classes met.
 */
#include "core/serial/SerialisationAuto.h"

#include "core/objets/Enregistrement.h"
#include "core/serial/SerialisateurParametreInterface.h"
#include "core/serial/SerialisateurParametreObject.h"
#include "core/serial/SerialisateurParametreRaw.h"
#include "core/serial/SerialisateurParametreRecord.h"
#include "core/serial/SerialisateurParametreString.h"
#include "core/serial/SerialisateurParametreTableauDynamique.h"
#include "core/serial/SerialisateurParametreTableauOuvert.h"
#include "core/serial/SerialisateurParametreTableauTailleFixe.h"
#include "core/serial/SerialisateurParametreWideString.h"

namespace qv {

namespace {

TRef<ISerialisateurParametre> Brut(Integer ATaille, const TInfoType* AInfoType = nullptr) {
  return Creer<TSerialisateurParametreRaw>(true, ATaille, AInfoType);
}

Integer TailleOrdinale(const TInfoType* AInfo) {
  switch (AInfo->FTypeOrdinal) {
    case TTypeOrdinal::otSByte: case TTypeOrdinal::otUByte: return 1;
    case TTypeOrdinal::otSWord: case TTypeOrdinal::otUWord: return 2;
    default: return 4;
  }
}

Integer TailleFlottant(const TInfoType* AInfo) {
  switch (AInfo->FTypeFlottant) {
    case TTypeFlottant::ftSingle: return 4;
    case TTypeFlottant::ftExtended: return 10;
    default: return 8;
  }
}

// Gives the array's element its names and the serialiser of its type; false when it has none.
bool DecrireElement(TSerialisateurParametreTableau& ATableau, const String& ANomComplet, const TInfoType* ATypeElement,
                    IInfosADeclarer* ADeclarer) {
  TInfoParametreServiceInvocable& Element = ATableau.Element();
  // The full name is set before the serialiser is made, because names further down extend it: an
  // array of arrays called "T" gives "T.Elements", then "T.Elements.Elements".
  Element.FNomComplet = ANomComplet + u".Elements";
  Element.SetSerialisateur(CreerSerialisateur(Element.FNomComplet, ATypeElement, ADeclarer));
  return Element.Serialisateur() != nullptr;
}

// A record type's layout as DecrireEnregistrement describes it, walked without copying the
// names: AEntree(type, offset, size, name) for each entry in its order (a record type is
// described at every serialiser made for it: each table's, at each opening of a base). False as
// soon as AEntree is.
template <class F>
bool ParcourirDisposition(const TInfoType* AInfo, F AEntree) {
  if (!AInfo->FChamps) return true;
  const std::vector<TChampEnregistrement>& Champs = *AInfo->FChamps;
  const auto DecalageDe = [&](size_t I) { return static_cast<Integer>(Champs[I].FDecalage); };
  // The fields before a variant part (the first ones), then the variant part's offset if any.
  size_t Fixes = 0;
  // -1 stands for no variant part, since 0 is a valid offset: a variant part may begin the record.
  Integer DecalageVariable = -1;
  for (size_t I = 0; I < Champs.size(); ++I) {
    const Integer Decalage = DecalageDe(I);
    // An offset that does not increase starts the variant part. The fixed fields at or past it
    // overlap it and are taken back. With offsets 0, 4, 8, 4 in a record of 16 bytes, Fixes drops
    // from 3 to 1 and the variant part starts at 4.
    if (Fixes > 0 && Decalage <= DecalageDe(Fixes - 1)) {
      while (Fixes > 0 && DecalageDe(Fixes - 1) >= Decalage) --Fixes;
      DecalageVariable = Decalage;
      break;
    }
    ++Fixes;
  }
  for (size_t I = 0; I < Fixes; ++I) {
    // An entry runs to the start of the next one, and the last fixed field to the variant part or
    // to the record's end. With the offsets above, the field at 0 takes 4 bytes and the variant
    // part 12.
    const Integer Fin = I + 1 < Fixes ? DecalageDe(I + 1) : DecalageVariable >= 0 ? DecalageVariable : AInfo->FTaille;
    if (!AEntree(Champs[I].FType, DecalageDe(I), Fin - DecalageDe(I), Champs[I].FNom)) return false;
  }
  if (DecalageVariable < 0) return true;
  return AEntree(nullptr, DecalageVariable, AInfo->FTaille - DecalageVariable, u"PartieVariable" + AInfo->FNom);
}

size_t NombreEntreesDisposition(const TInfoType* AInfo) {
  size_t Nombre = 0;
  ParcourirDisposition(AInfo, [&](const TInfoType*, Integer, Integer, const String&) { return ++Nombre, true; });
  return Nombre;
}

TRef<ISerialisateurParametre> SerialisateurEnregistrement(const String& ANomComplet, const TInfoType* AInfo,
                                                          IInfosADeclarer* ADeclarer) {
  TRef<TSerialisateurParametreRecord> Serialisateur = Creer<TSerialisateurParametreRecord>(true, AInfo);
  TListeInfoParametresServiceInvocable& Champs = Serialisateur->Champs();
  Champs.SetNombreParametres(static_cast<Integer>(NombreEntreesDisposition(AInfo)));
  Integer I = 0;
  const bool Complet = ParcourirDisposition(AInfo, [&](const TInfoType* AType, Integer ADecalage, Integer ATaille,
                                                       const String& ANom) {
    TInfoParametreServiceInvocable* Champ = Champs.Parametres(I++);
    Champ->FNom = ANom;
    Champ->FNomComplet.reserve(ANomComplet.size() + 1 + ANom.size());
    Champ->FNomComplet.assign(ANomComplet).append(1, u'.').append(ANom);
    Champ->FDecalage = ADecalage;
    // An entry without type, such as the variant part, travels as raw bytes of its whole extent.
    Champ->SetSerialisateur(AType ? CreerSerialisateur(Champ->FNomComplet, AType, ADeclarer) : Brut(ATaille));
    return Champ->Serialisateur() != nullptr;
  });
  // One field without a serialiser stops the walk, and the partly filled serialiser is dropped.
  if (!Complet) return {};
  return Serialisateur;
}

}  // namespace

TypeInfoEnregistrement DecrireEnregistrement(const TInfoType* AInfo) {
  TypeInfoEnregistrement R;
  R.TailleTotale = AInfo->FTaille;
  R.InfoChamps.reserve(NombreEntreesDisposition(AInfo));
  ParcourirDisposition(AInfo, [&](const TInfoType* AType, Integer ADecalage, Integer ATaille, const String& ANom) {
    R.InfoChamps.push_back({AType, ADecalage, ATaille, ANom});
    return true;
  });
  return R;
}

TRef<ISerialisateurParametre> CreerSerialisateur(const String& ANomComplet, const TInfoType* ATypeInfo,
                                                 IInfosADeclarer* ADeclarer) {
  if (!ATypeInfo) return {};
  switch (ATypeInfo->FGenre) {
    case TGenreType::tkInteger:
    case TGenreType::tkEnumeration: return Brut(TailleOrdinale(ATypeInfo), ATypeInfo);
    case TGenreType::tkChar: return Brut(1, ATypeInfo);
    case TGenreType::tkWChar: return Brut(2, ATypeInfo);
    case TGenreType::tkFloat: return Brut(TailleFlottant(ATypeInfo), ATypeInfo);
    case TGenreType::tkInt64: return Brut(8, ATypeInfo);
    case TGenreType::tkSet:
      // The set is stored from the byte that holds its lowest member. With members 10 to 20, that
      // byte starts at 8, so (20 - 8) / 8 + 1 gives 2 bytes.
      return Brut((ATypeInfo->FMaximum - 8 * (ATypeInfo->FMinimum / 8)) / 8 + 1, ATypeInfo);
    case TGenreType::tkClass:
      if (!ATypeInfo->FClasse) return {};  // a class reference
      // The class is declared but its content is not walked, so a class that refers to itself does
      // not make the recursion endless.
      if (ADeclarer) ADeclarer->Declarer(ATypeInfo->FClasse);
      return Creer<TSerialisateurParametreObject>(true, ATypeInfo);
    case TGenreType::tkInterface: return Creer<TSerialisateurParametreInterface>(true, ATypeInfo);
    case TGenreType::tkUString: return Creer<TSerialisateurParametreString>(true, ATypeInfo);
    case TGenreType::tkWString: return Creer<TSerialisateurParametreWideString>(true, ATypeInfo);
    case TGenreType::tkArray: {
      // Without an element type the array can still travel, as one block of bytes, because its
      // size is fixed; a dynamic array has no such fallback.
      if (!ATypeInfo->FTypeElement) return Brut(ATypeInfo->FTaille, ATypeInfo);
      TRef<TSerialisateurParametreTableauTailleFixe> Tableau =
          Creer<TSerialisateurParametreTableauTailleFixe>(true, ATypeInfo, ATypeInfo->FNombre);
      if (!DecrireElement(*Tableau, ANomComplet, ATypeInfo->FTypeElement, ADeclarer)) return {};
      return Tableau;
    }
    case TGenreType::tkDynArray: {
      if (!ATypeInfo->FTypeElement) return {};  // an element that has no type descriptor
      TRef<TSerialisateurParametreTableauDynamique> Tableau = Creer<TSerialisateurParametreTableauDynamique>(true, ATypeInfo);
      if (!DecrireElement(*Tableau, ANomComplet, ATypeInfo->FTypeElement, ADeclarer)) return {};
      return Tableau;
    }
    case TGenreType::tkRecord:
      if (!ATypeInfo->FChamps) return Brut(ATypeInfo->FTaille, ATypeInfo);
      return SerialisateurEnregistrement(ANomComplet, ATypeInfo, ADeclarer);
    default: return {};
  }
}

TRef<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const String& ANomComplet, const TInfoType* ATypeElement,
                                                              IInfosADeclarer* ADeclarer) {
  TRef<TSerialisateurParametreTableauOuvert> Tableau = Creer<TSerialisateurParametreTableauOuvert>(true);
  if (!DecrireElement(*Tableau, ANomComplet, ATypeElement, ADeclarer)) return {};
  return Tableau;
}

TRef<ISerialisateurParametre> CreerSerialisateurOuBrut(const TInfoType* ATypeInfo, Integer ATaille, bool AAvecTypeInfo) {
  if (AAvecTypeInfo) return CreerSerialisateur(ATypeInfo ? ATypeInfo->FNom : String(), ATypeInfo, nullptr);
  // A record with fields gets a raw serialiser that is also given its field-by-field one. When a
  // field has no serialiser, the record is handled as ATaille plain bytes, like the other types.
  if (ATypeInfo && ATypeInfo->FGenre == TGenreType::tkRecord && ATypeInfo->FChamps) {
    TRef<ISerialisateurParametre> Valeur = CreerSerialisateur(ATypeInfo->FNom, ATypeInfo, nullptr);
    if (Valeur) return Creer<TSerialisateurParametreRaw>(ATypeInfo, ATaille, std::move(Valeur));
  }
  return Brut(ATaille, ATypeInfo);
}

}  // namespace qv
