/*
 * Moves record values to and from an IFormatter in two ways, both steered by a type descriptor.
 * The descriptor walk recurses through arrays and records and makes one formatter call per plain
 * value or String. The plan flattens the same walk once into a list of values, then groups the
 * plain ones into runs so that a whole run goes in one transfer. Both rest on TailleBruteNet to
 * tell plain values from the rest and on ParcourirChamps for field order, so a change to either
 * must keep the two ways giving the same bytes. A plan is usable only while its Valide is true.
 */
#include "store/SerialisationNetTypee.h"

#include <algorithm>

namespace qv {

namespace {

// The null pointer only carries the type. Callers compare descriptor addresses with this one,
// which is how a Boolean is told from another one-byte enumeration.
const TInfoType* InfoBooleen() { return InfoTypeDe(static_cast<Boolean*>(nullptr)); }

// A String read as the generic serialiser reads it: empty when the formatter refuses it.
void LireChaineNet(IFormatter* AFormatter, String& AValeur) {
  if (AFormatter->LireChaine(AValeur) < 0) AValeur.clear();
}

// Calls AFaire(field type or nil, offset, size) for each entry of the record's layout as
// DecrireEnregistrement gives it; without a variant part, straight from the descriptor.
template <class F>
void ParcourirChamps(const TInfoType* AInfo, F&& AFaire) {
  // FChamps is dereferenced at once, so callers first handle a record without a field list as a
  // plain block.
  const std::vector<TChampEnregistrement>& Champs = *AInfo->FChamps;
  bool Croissants = true;
  // Sizes can be derived from neighbouring offsets only if these strictly increase. Offsets 0, 4,
  // 4 stop the test at the third field and send the record through DecrireEnregistrement.
  for (size_t I = 1; I < Champs.size() && Croissants; ++I) Croissants = Champs[I].FDecalage > Champs[I - 1].FDecalage;
  if (!Croissants) {
    for (const TypeInfoChampEnregistement& Champ : DecrireEnregistrement(AInfo).InfoChamps)
      AFaire(Champ.PtrInfoChamp, Champ.Offset, Champ.Taille);
    return;
  }
  for (size_t I = 0; I < Champs.size(); ++I) {
    const auto Decalage = static_cast<Integer>(Champs[I].FDecalage);
    // A field extends to the start of the next one, padding included, and the last to the end of
    // the record: offsets 0, 4, 12 in 16 bytes give sizes 4, 8, 4. Callers use this size only for
    // a field without a descriptor.
    const Integer Fin = I + 1 < Champs.size() ? static_cast<Integer>(Champs[I + 1].FDecalage) : AInfo->FTaille;
    AFaire(Champs[I].FType, Decalage, Fin - Decalage);
  }
}

}  // namespace

Integer TailleBruteNet(const TInfoType* AInfo) {
  // Nil gives -1 like any kind that is not plain, so a caller that goes on to read AInfo->FGenre
  // must rule nil out itself.
  if (!AInfo) return -1;
  switch (AInfo->FGenre) {
    case TGenreType::tkInteger:
    case TGenreType::tkEnumeration:
      switch (AInfo->FTypeOrdinal) {
        case TTypeOrdinal::otSByte: case TTypeOrdinal::otUByte: return 1;
        case TTypeOrdinal::otSWord: case TTypeOrdinal::otUWord: return 2;
        default: return 4;
      }
    case TGenreType::tkChar: return 1;
    case TGenreType::tkWChar: return 2;
    case TGenreType::tkFloat:
      switch (AInfo->FTypeFlottant) {
        case TTypeFlottant::ftSingle: return 4;
        case TTypeFlottant::ftExtended: return 10;
        default: return 8;
      }
    case TGenreType::tkInt64: return 8;
    // Counts the bytes from the one holding FMinimum to the one holding FMaximum. For 10 to 20,
    // the first byte is number 1, (20 - 8) / 8 + 1 gives 2 bytes.
    case TGenreType::tkSet: return (AInfo->FMaximum - 8 * (AInfo->FMinimum / 8)) / 8 + 1;
    default: return -1;
  }
}

bool DescripteurNetType(const TInfoType* AInfo, Integer& ATaillePas) {
  ATaillePas = 0;
  if (!AInfo) return false;
  if (const Integer Brute = TailleBruteNet(AInfo); Brute >= 0) {
    ATaillePas = Brute;
    return true;
  }
  switch (AInfo->FGenre) {
    case TGenreType::tkUString:
      ATaillePas = static_cast<Integer>(sizeof(String));
      return true;
    case TGenreType::tkArray: {
      ATaillePas = AInfo->FTaille;
      Integer Pas = 0;
      // The element's size goes into a local, so the recursion tests the element type without
      // overwriting the size of the whole array. An array with no element type is accepted because
      // the walks transfer it as one block.
      return !AInfo->FTypeElement || DescripteurNetType(AInfo->FTypeElement, Pas);
    }
    case TGenreType::tkRecord: {
      ATaillePas = AInfo->FTaille;
      if (!AInfo->FChamps) return true;
      for (const TypeInfoChampEnregistement& Champ : DecrireEnregistrement(AInfo).InfoChamps) {
        Integer Pas = 0;
        // A field without a descriptor does not refuse the record: it is transferred as bare
        // bytes. One refused field, at any depth, refuses the whole record.
        if (Champ.PtrInfoChamp && !DescripteurNetType(Champ.PtrInfoChamp, Pas)) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

void LireBrutNet(IFormatter* AFormatter, void* AValeur, Integer ATaille, bool ABooleen) {
  constexpr Integer TailleLocale = 16;
  Byte Local[TailleLocale] = {};
  std::vector<Byte> Grand;
  Byte* Octets = Local;
  if (ATaille > TailleLocale) {
    Grand.assign(static_cast<size_t>(ATaille), 0);
    Octets = Grand.data();
  }
  // As the generic serialiser: what was read, from zero bytes, whatever the formatter answers.
  AFormatter->LireTampon(Octets, ATaille);
  // Any nonzero first byte becomes 1, so a stored 255 reads as 1.
  if (ABooleen) Octets[0] = Octets[0] != 0 ? 1 : 0;
  // The destination is written only here and over its full size: after a short read its tail is
  // zero rather than its former content, and if LireTampon throws it is unchanged.
  std::memcpy(AValeur, Octets, static_cast<size_t>(ATaille));
}

void EcrireSelonDescripteurNet(IFormatter* AFormatter, const TInfoType* AInfo, const void* AValeur) {
  const auto* Octets = static_cast<const Byte*>(AValeur);
  // AInfo must not be nil: TailleBruteNet would answer -1 and the switch below would then read
  // through it.
  if (const Integer Brute = TailleBruteNet(AInfo); Brute >= 0) {
    AFormatter->EcrireTampon(Octets, Brute);
    return;
  }
  switch (AInfo->FGenre) {
    case TGenreType::tkUString:
      AFormatter->EcrireChaine(*static_cast<const String*>(AValeur));
      return;
    case TGenreType::tkArray: {
      if (!AInfo->FTypeElement) {
        AFormatter->EcrireTampon(Octets, AInfo->FTaille);
        return;
      }
      // Pas is the distance between elements in memory. No count is written, since FNombre belongs
      // to the type and the reader takes it from the same descriptor.
      Integer Pas = 0;
      DescripteurNetType(AInfo->FTypeElement, Pas);
      for (Integer I = 0; I < AInfo->FNombre; ++I)
        EcrireSelonDescripteurNet(AFormatter, AInfo->FTypeElement, Octets + static_cast<Int64>(I) * Pas);
      return;
    }
    case TGenreType::tkRecord: {
      if (!AInfo->FChamps) {
        AFormatter->EcrireTampon(Octets, AInfo->FTaille);
        return;
      }
      ParcourirChamps(AInfo, [&](const TInfoType* AType, Integer ADecalage, Integer ATaille) {
        if (AType)
          EcrireSelonDescripteurNet(AFormatter, AType, Octets + ADecalage);
        else
          AFormatter->EcrireTampon(Octets + ADecalage, ATaille);
      });
      return;
    }
    default:
      return;  // never met: RoutinesNetConformes refuses such a type
  }
}

// Mirrors EcrireSelonDescripteurNet case by case. Neither walk adds a tag or a length of its own,
// so a change in the order or size of the calls must be made in both.
void LireSelonDescripteurNet(IFormatter* AFormatter, const TInfoType* AInfo, void* AValeur) {
  auto* Octets = static_cast<Byte*>(AValeur);
  if (const Integer Brute = TailleBruteNet(AInfo); Brute >= 0) {
    LireBrutNet(AFormatter, Octets, Brute, AInfo == InfoBooleen());
    return;
  }
  switch (AInfo->FGenre) {
    case TGenreType::tkUString:
      LireChaineNet(AFormatter, *static_cast<String*>(AValeur));
      return;
    case TGenreType::tkArray: {
      if (!AInfo->FTypeElement) {
        LireBrutNet(AFormatter, Octets, AInfo->FTaille, false);
        return;
      }
      Integer Pas = 0;
      DescripteurNetType(AInfo->FTypeElement, Pas);
      for (Integer I = 0; I < AInfo->FNombre; ++I)
        LireSelonDescripteurNet(AFormatter, AInfo->FTypeElement, Octets + static_cast<Int64>(I) * Pas);
      return;
    }
    case TGenreType::tkRecord: {
      if (!AInfo->FChamps) {
        LireBrutNet(AFormatter, Octets, AInfo->FTaille, false);
        return;
      }
      // Fields are read straight into the record one after the other, so an exception midway
      // leaves the earlier fields already replaced.
      ParcourirChamps(AInfo, [&](const TInfoType* AType, Integer ADecalage, Integer ATaille) {
        if (AType)
          LireSelonDescripteurNet(AFormatter, AType, Octets + ADecalage);
        else
          LireBrutNet(AFormatter, Octets + ADecalage, ATaille, false);
      });
      return;
    }
    default:
      return;  // never met: RoutinesNetConformes refuses such a type
  }
}

namespace {

// A value of the plan; a plain value that follows the previous one in the record too joins it
// (the bytes of a fixed array of bytes are one copy).
void AjouterValeur(TPlanNet& APlan, uint32_t ADecalage, uint32_t ATaille, TPlanNet::TGenre AGenre) {
  // Only raw values are joined. A Boolean keeps its own entry because reading must normalise it,
  // and joining it to its neighbours would lose its position.
  if (AGenre == TPlanNet::gpBrut && !APlan.Valeurs.empty()) {
    TPlanNet::TValeur& Derniere = APlan.Valeurs.back();
    // Four bytes at 0 followed by two at 4 become six at 0. A value at 8 then starts a new entry,
    // as 0 + 6 is not 8, which keeps padding out of the plan.
    if (Derniere.Genre == TPlanNet::gpBrut && Derniere.Decalage + Derniere.Taille == ADecalage) {
      Derniere.Taille += ATaille;
      return;
    }
  }
  APlan.Valeurs.push_back({ADecalage, ATaille, AGenre});
}

// The values of AInfo at ADecalage in the order EcrireSelonDescripteurNet gives them.
void Planifier(const TInfoType* AInfo, uint32_t ADecalage, TPlanNet& APlan) {
  // Once a part is refused the rest is skipped. Valeurs may then hold a partial list, so Valide
  // must be tested before the plan is used.
  if (!APlan.Valide) return;
  if (const Integer Brute = TailleBruteNet(AInfo); Brute >= 0) {
    AjouterValeur(APlan, ADecalage, static_cast<uint32_t>(Brute),
                  AInfo == InfoBooleen() ? TPlanNet::gpBooleen : TPlanNet::gpBrut);
    return;
  }
  const auto Bloc = [&](Integer ATaille) {
    if (ATaille > 0) AjouterValeur(APlan, ADecalage, static_cast<uint32_t>(ATaille), TPlanNet::gpBrut);
  };
  // Unlike the descriptor walks, planning accepts nil: it is treated as an unknown kind and makes
  // the plan invalid.
  switch (AInfo ? AInfo->FGenre : TGenreType::tkUnknown) {
    case TGenreType::tkUString:
      // Size 0, because the characters travel by the string call and take no bytes of a run.
      AjouterValeur(APlan, ADecalage, 0, TPlanNet::gpChaine);
      return;
    case TGenreType::tkArray: {
      if (!AInfo->FTypeElement) return Bloc(AInfo->FTaille);
      Integer Pas = 0;
      if (!DescripteurNetType(AInfo->FTypeElement, Pas)) break;
      // Nested elements are flattened to offsets from the start of the outermost record: three
      // elements 8 bytes apart in an array at 16 are planned at 16, 24 and 32.
      for (Integer I = 0; I < AInfo->FNombre; ++I)
        Planifier(AInfo->FTypeElement, ADecalage + static_cast<uint32_t>(I * Pas), APlan);
      return;
    }
    case TGenreType::tkRecord:
      if (!AInfo->FChamps) return Bloc(AInfo->FTaille);
      ParcourirChamps(AInfo, [&](const TInfoType* AType, Integer AChamp, Integer ATaille) {
        if (AType)
          Planifier(AType, ADecalage + static_cast<uint32_t>(AChamp), APlan);
        else if (ATaille > 0)
          AjouterValeur(APlan, ADecalage + static_cast<uint32_t>(AChamp), static_cast<uint32_t>(ATaille),
                        TPlanNet::gpBrut);
      });
      return;
    default:
      break;
  }
  // Reached only by the breaks above, for a kind or an element type that the plan cannot express.
  APlan.Valide = false;
}

// The bytes of a run: on the stack unless the run is long.
class TTamponSuite {
 public:
  explicit TTamponSuite(uint32_t ATaille) {
    // Up to 512 bytes stay in FLocal, which is not zeroed, so the caller must fill what it sends.
    // FOctets may point into the object itself, so an instance must not be copied.
    if (ATaille > sizeof FLocal) {
      FGrand.resize(ATaille);
      FOctets = FGrand.data();
    }
  }
  Byte* Octets() { return FOctets; }

 private:
  Byte FLocal[512];
  std::vector<Byte> FGrand;
  Byte* FOctets = FLocal;
};

}  // namespace

// Groups the flat values into runs cut at each String, and each run into copies cut at each gap in
// the record. Raw 4 bytes at 0, a one-byte Boolean at 4, raw 4 bytes at 8 and a String at 16 give
// one run of 3 values and 9 bytes, with copies of 5 bytes at 0 and 4 at 8, then a String entry at
// 16.
TPlanNet PlanifierNet(const TInfoType* AInfo) {
  TPlanNet Plan;
  Planifier(AInfo, 0, Plan);
  if (!Plan.Valide) return Plan;
  for (uint32_t I = 0; I < Plan.Valeurs.size(); ++I) {
    const TPlanNet::TValeur& V = Plan.Valeurs[I];
    if (V.Genre == TPlanNet::gpChaine) {
      Plan.Suites.push_back({I, 0, 0, V.Decalage});
      continue;
    }
    // Nombre 0 marks a String, so a value after one opens a new run. The new entry also begins
    // with 0 but is counted just below, before anything can mistake it for a String.
    if (Plan.Suites.empty() || Plan.Suites.back().Nombre == 0)
      Plan.Suites.push_back({I, 0, 0, 0, static_cast<uint32_t>(Plan.Copies.size()), 0});
    TPlanNet::TSuite& S = Plan.Suites.back();
    ++S.Nombre;
    S.Taille += V.Taille;
    // The test on NombreCopies keeps a new run from extending the last copy of the run before it,
    // and from calling back() on an empty list.
    if (S.NombreCopies > 0 && Plan.Copies.back().Decalage + Plan.Copies.back().Taille == V.Decalage) {
      Plan.Copies.back().Taille += V.Taille;
    } else {
      Plan.Copies.push_back({V.Decalage, V.Taille});
      ++S.NombreCopies;
    }
  }
  return Plan;
}

void EcrireSelonPlanNet(IFormatter* AFormatter, const TPlanNet& APlan, const void* ARecord) {
  const auto* Record = static_cast<const Byte*>(ARecord);
  for (const TPlanNet::TSuite& S : APlan.Suites) {
    if (S.Nombre == 0) {
      AFormatter->EcrireChaine(*reinterpret_cast<const String*>(Record + S.Decalage));
      continue;
    }
    const TPlanNet::TCopie* Copie = APlan.Copies.data() + S.PremiereCopie;
    // A run whose values follow each other in the record is the record's own bytes.
    if (S.NombreCopies == 1) {
      AFormatter->EcrireTampon(Record + Copie->Decalage, static_cast<Integer>(S.Taille));
      continue;
    }
    // Scattered copies are gathered so that the formatter still gets one transfer, without the
    // gaps. The sizes of the copies add up to S.Taille, so the loop fills the buffer exactly.
    TTamponSuite Tampon(S.Taille);
    Byte* P = Tampon.Octets();
    for (const TPlanNet::TCopie* Fin = Copie + S.NombreCopies; Copie != Fin; ++Copie) {
      const Byte* Source = Record + Copie->Decalage;
      switch (Copie->Taille) {  // the common sizes copied without a call
        case 1: *P = *Source; break;
        case 2: std::memcpy(P, Source, 2); break;
        case 4: std::memcpy(P, Source, 4); break;
        case 8: std::memcpy(P, Source, 8); break;
        default: std::memcpy(P, Source, Copie->Taille);
      }
      P += Copie->Taille;
    }
    // P now stands at the end of the buffer, hence the fresh call to Octets().
    AFormatter->EcrireTampon(Tampon.Octets(), static_cast<Integer>(S.Taille));
  }
}

namespace {

// ATaille bytes (from 1 to 16) from ASource to ACible, without a call: two copies of a power of
// two that overlap in the middle cover any size between it and its double.
inline void CopierCourt(Byte* ACible, const Byte* ASource, uint32_t ATaille) noexcept {
  // AMot serves for its type and as the first word. For 11 bytes the words are 8 long and cover
  // bytes 0 to 7 and 3 to 10. Both are loaded before either is stored.
  const auto Deux = [&](auto AMot) {
    constexpr uint32_t L = sizeof AMot;
    std::memcpy(&AMot, ASource, L);
    decltype(AMot) Fin;
    std::memcpy(&Fin, ASource + ATaille - L, L);
    std::memcpy(ACible, &AMot, L);
    std::memcpy(ACible + ATaille - L, &Fin, L);
  };
  // Each branch needs ATaille to be at least its word size, or the second word would start before
  // ASource. Size 0 would still copy one byte, so callers exclude it.
  if (ATaille >= 8) Deux(uint64_t{});
  else if (ATaille >= 4) Deux(uint32_t{});
  else if (ATaille >= 2) Deux(uint16_t{});
  else *ACible = *ASource;
}

// The plain values AValeurs .. AFin copied from their run at P into ARecord.
inline void CopierValeurs(const TPlanNet::TValeur* AValeurs, const TPlanNet::TValeur* AFin, const Byte* P, Byte* ARecord) {
  // P advances by each value's size with no check of its own: the source must hold the sum of the
  // sizes, in the order of the plan.
  for (const TPlanNet::TValeur* V = AValeurs; V != AFin; ++V) {
    Byte* Cible = ARecord + V->Decalage;
    const uint32_t Taille = V->Taille;
    if (V->Genre == TPlanNet::gpBooleen) {
      // A Boolean is read as 0 or 1 (its first byte; any further bytes as they are).
      if (Taille > 1) std::memcpy(Cible + 1, P + 1, Taille - 1);
      if (Taille > 0) *Cible = *P != 0 ? 1 : 0;
    } else if (Taille <= 16) {
      if (Taille > 0) CopierCourt(Cible, P, Taille);
    } else {
      std::memcpy(Cible, P, Taille);
    }
    P += Taille;
  }
}

}  // namespace

void LireSelonPlanNet(IFormatter* AFormatter, const TPlanNet& APlan, void* ARecord) {
  auto* Record = static_cast<Byte*>(ARecord);
  const TPlanNet::TValeur* const Valeurs = APlan.Valeurs.data();
  std::vector<Byte> Tampon;  // for a run the formatter does not hold in memory
  for (const TPlanNet::TSuite& S : APlan.Suites) {
    if (S.Nombre == 0) {
      LireChaineNet(AFormatter, *reinterpret_cast<String*>(Record + S.Decalage));
      continue;
    }
    // The run where the formatter holds it; otherwise read into a buffer.
    const Byte* P = AFormatter->LireTamponEnPlace(static_cast<Integer>(S.Taille));
    // P may point into Tampon, which the next such run overwrites, so the run is copied out before
    // the loop goes on.
    if (!P) P = LireSuiteNetHorsPlace(AFormatter, Tampon, S.Taille);
    // Reading goes by values, not by the wider copies used for writing, because a copy can include
    // Booleans that must be normalised. Bytes of the record that belong to no value keep their
    // content.
    CopierValeurs(Valeurs + S.Premier, Valeurs + S.Premier + S.Nombre, P, Record);
  }
}

const Byte* LireSuiteNetHorsPlace(IFormatter* AFormatter, std::vector<Byte>& ATampon, uint32_t ATaille) {
  // assign clears the whole run even when the buffer still holds an earlier one. The pointer
  // returned is valid until the vector is next changed or destroyed.
  ATampon.assign(ATaille, Byte{0});
  AFormatter->LireTampon(ATampon.data(), static_cast<Integer>(ATaille));
  return ATampon.data();
}

void CopierValeursPlanNet(const TPlanNet& APlan, const Byte* ASource, Byte* ARecord) {
  // All the values are taken from one continuous source, which fits a plan of a single run: the
  // bytes consumed are then that run's Taille, the amount TLectureSuitesNetTypee steps over before
  // calling this.
  CopierValeurs(APlan.Valeurs.data(), APlan.Valeurs.data() + APlan.Valeurs.size(), ASource, ARecord);
}

}  // namespace qv
