/*
 * Writes and reads values as little-endian bytes on the stream GetFlux answers: raw transfers at
 * the bottom, then simple values, counted strings and streams, and values described by type
 * information, where arrays recurse into their elements. Results are byte counts, negative on
 * failure, which callers add up or pass on. Simple values go through EcrireTampon and LireTampon,
 * which the sized variant redefines to put a four-byte size before the value; strings and streams
 * carry their own count and use the raw transfers. The sized variant also stacks memory blocks,
 * and its GetFlux answers the innermost open one.
 */
#include "core/serial/BinaryFormatter.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <typeinfo>

#include "core/base/Exception.h"
#include "core/base/FluxMemoireExact.h"
#include "core/base/OctetsLE.h"
#include "core/base/RessourcesFlux.h"
#include "core/systeme/FluxTexte.h"

namespace qv {

// Counts and GUID fields are copied straight between variables and the stream, so another byte
// order would change the format.
static_assert(std::endian::native == std::endian::little, "the byte layout is the memory layout of a little-endian machine");

QV_RESOURCESTRING(STableauSansInfoType, u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution")

QV_DEFINIR_CLASSE(TBinaryFormatter, TCustomFormatter)
QV_DEFINIR_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)

namespace {

// Streams that cannot be reached in memory are copied in pieces of at most this many bytes, which
// bounds the buffer whatever the stream's size.
constexpr Int64 TailleCopie = 65536;

// An ordinal held in memory with the size and sign of its type.
Integer LireOrdinal(const void* AValeur, const TInfoType* AInfo) {
  // The type decides how a short value widens: the byte FF gives -1 as otSByte and 255 as otUByte.
  switch (AInfo->FTypeOrdinal) {
    case TTypeOrdinal::otSByte: return *static_cast<const int8_t*>(AValeur);
    case TTypeOrdinal::otUByte: return *static_cast<const uint8_t*>(AValeur);
    case TTypeOrdinal::otSWord: return *static_cast<const int16_t*>(AValeur);
    case TTypeOrdinal::otUWord: return *static_cast<const uint16_t*>(AValeur);
    default: return *static_cast<const int32_t*>(AValeur);
  }
}

// The size alone matters here, since truncation keeps the low bytes whatever the sign: -1 stored
// on one byte is FF, which LireOrdinal gives back as -1 for otSByte. Callers check the range
// first.
void EcrireOrdinal(void* AValeur, const TInfoType* AInfo, Integer AOrdinal) {
  switch (AInfo->FTaille) {
    case 1: *static_cast<uint8_t*>(AValeur) = static_cast<uint8_t>(AOrdinal); break;
    case 2: *static_cast<uint16_t*>(AValeur) = static_cast<uint16_t>(AOrdinal); break;
    default: *static_cast<int32_t*>(AValeur) = AOrdinal; break;
  }
}

// The bits of the first byte below the lowest element and of the last byte above the highest
// are clear.
bool EnsembleValide(const Byte* AOctets, const TInfoType* AInfo) {
  // With elements 3 to 10 on two bytes, Dessous is 7 (bits 0 to 2 of the first byte) and Dessus is
  // F8 (bits 3 to 7 of the last). A maximum ending its byte, such as 15, gives a Dessus of 0 and
  // forbids nothing.
  const Byte Dessous = static_cast<Byte>((1u << (AInfo->FMinimum % 8)) - 1);
  const Byte Dessus = static_cast<Byte>(~((2u << (AInfo->FMaximum % 8)) - 1));
  return !(AOctets[0] & Dessous) && !(AOctets[AInfo->FTaille - 1] & Dessus);
}

// Totals are summed on 64 bits and capped here, so a very large array cannot yield a wrapped,
// negative result that would read as a failure.
Integer Additionner(Int64 ATotal) { return static_cast<Integer>(std::min<Int64>(ATotal, INT_MAX)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Raw transfers

Integer TBinaryFormatter::EcrireBrut(const void* ATampon, Integer ANombre) {
  // Nothing to write is a success of 0 bytes, and the stream is not touched.
  if (ANombre <= 0) return 0;
  if (GetFlux()->Write(ATampon, ANombre) != ANombre) return EchecEcriture();
  return ANombre;
}

Integer TBinaryFormatter::LireBrut(void* ATampon, Integer ANombre) {
  if (ANombre <= 0) return 0;
  TStream* Flux = GetFlux();
  // A base file and its commands are read from memory: that stream's Read called directly.
  TMemoryStream* Memoire = FluxMemoireExact(Flux);
  const Int64 Lu = Memoire ? Memoire->LireEnMemoire(ATampon, ANombre) : Flux->Read(ATampon, ANombre);
  // A short read is a failure, yet the buffer may already be partly filled; that is why the
  // readers of simple values below go through a local.
  if (Lu != ANombre) return EchecLecture();
  return ANombre;
}

// Answers a pointer into the stream's own memory and moves past the bytes; nil tells the caller to
// read by copying instead.
const Byte* TBinaryFormatter::LireTamponEnPlace(Integer ATaille) {
  if (ATaille < 0) return nullptr;
  TMemoryStream* Memoire = FluxMemoireExact(GetFlux());
  return Memoire ? Memoire->PrendreEnMemoire(static_cast<size_t>(ATaille)) : nullptr;
}

// A position beyond the end counts as nothing left, not as a negative size. Announced sizes are
// compared with this before memory is reserved for them.
Int64 TBinaryFormatter::Reste() {
  TStream* Flux = GetFlux();
  return std::max<Int64>(Flux->GetSize() - Flux->GetPosition(), 0);
}

// ---------------------------------------------------------------------------------------------
// Simple values

Integer TBinaryFormatter::EcrireBooleen(Boolean AValeur) {
  const Byte Octet = AValeur ? 1 : 0;
  return EcrireTampon(&Octet, 1);
}

Integer TBinaryFormatter::LireBooleen(Boolean& AValeur) {
  Byte Octet = 0;
  const Integer Resultat = LireTampon(&Octet, 1);
  // AValeur keeps its former value on failure; any non-zero byte reads as true.
  if (Resultat >= 0) AValeur = Octet != 0;
  return Resultat;
}

Integer TBinaryFormatter::LireExtended(TExtended& AValeur) {
  TExtended Lu;
  const Integer Resultat = LireTampon(Lu.FOctets.data(), 10);
  if (Resultat >= 0) AValeur = Lu;
  return Resultat;
}

// The fields are packed one by one (4 + 2 + 2 + 8 = 16 bytes) and sent in a single EcrireTampon,
// so the sized variant puts one size before the whole GUID and not one per field. LireGuid mirrors
// these offsets.
Integer TBinaryFormatter::EcrireGuid(const TGUID& AValeur) {
  Byte Octets[16];
  std::memcpy(Octets, &AValeur.D1, 4);
  std::memcpy(Octets + 4, &AValeur.D2, 2);
  std::memcpy(Octets + 6, &AValeur.D3, 2);
  std::memcpy(Octets + 8, AValeur.D4.data(), 8);
  return EcrireTampon(Octets, 16);
}

Integer TBinaryFormatter::LireGuid(TGUID& AValeur) {
  Byte Octets[16];
  const Integer Resultat = LireTampon(Octets, 16);
  if (Resultat < 0) return Resultat;
  std::memcpy(&AValeur.D1, Octets, 4);
  std::memcpy(&AValeur.D2, Octets + 4, 2);
  std::memcpy(&AValeur.D3, Octets + 6, 2);
  std::memcpy(AValeur.D4.data(), Octets + 8, 8);
  return Resultat;
}

// ---------------------------------------------------------------------------------------------
// Strings and streams

Integer TBinaryFormatter::EcrireOctetsAvecTaille(const void* AOctets, Int64 ATaille) {
  // The count is a signed four-byte integer, so a longer block could not be announced; it fails
  // before anything is written.
  if (ATaille > INT_MAX) return EchecEcriture();
  const Integer Taille = static_cast<Integer>(ATaille);
  // A short block goes to the stream in one write, its count before it (a name, a text field).
  if (Taille >= 1 && Taille <= 252) {
    // The limit of 252 leaves room for the count: 4 + 252 fills the 256 bytes exactly.
    Byte Bloc[256];
    std::memcpy(Bloc, &Taille, 4);
    std::memcpy(Bloc + 4, AOctets, static_cast<size_t>(Taille));
    return EcrireBrut(Bloc, 4 + Taille) < 0 ? -1 : 4 + Taille;
  }
  const Integer Resultat = EcrireBrut(&Taille, 4);
  // An empty block is its count alone, giving a result of 4.
  if (Resultat < 0 || Taille < 1) return Resultat;
  if (EcrireBrut(AOctets, Taille) < 0) return -1;
  return 4 + Taille;
}

// The count written is that of the encoded bytes, not of the characters. FTampon is a shared work
// buffer that the next conversion overwrites.
Integer TBinaryFormatter::EcrireChaine(StringView AValeur) {
  GetEncodage()->VersOctets(AValeur, FTampon);
  return EcrireOctetsAvecTaille(FTampon.data(), static_cast<Int64>(FTampon.size()));
}

namespace {
// The bytes at the position of a read-only stream over bytes, which reads them as they are; nil
// for a stream of another class.
const Byte* OctetsEnPlace(TStream* AFlux) {
  // The position is not moved, so the caller must seek past the bytes once it has used them.
  if (typeid(*AFlux) == typeid(TFluxRessource))
    return static_cast<TFluxRessource*>(AFlux)->Donnees() + AFlux->GetPosition();
  return nullptr;
}
}  // namespace

Integer TBinaryFormatter::LireChaine(String& AValeur) {
  TStream* Flux = GetFlux();
  // From bytes in memory, converted where they lie: a memory stream of that very class (another
  // may read otherwise), its size taken in place when its four bytes remain; or a read-only
  // stream over bytes.
  TMemoryStream* Memoire = FluxMemoireExact(Flux);
  Integer Taille = 0;
  // A memory stream with fewer than four bytes left gives nil here and falls to LireBrut, which
  // then reports the failure in the usual way.
  if (const Byte* Entete = Memoire ? Memoire->PrendreEnMemoire(4) : nullptr)
    Taille = LireIntegerLE(Entete);
  else if (LireBrut(&Taille, 4) < 0)
    return -1;
  // A zero or negative count reads as the empty string, with only the count consumed.
  if (Taille <= 0) {
    AValeur.clear();
    return 4;
  }
  if (Memoire) {
    const Byte* EnPlace = Memoire->PrendreEnMemoire(static_cast<size_t>(Taille));
    if (!EnPlace) return EchecLecture();
    GetEncodage()->VersTexte(EnPlace, static_cast<size_t>(Taille), AValeur);
    return 4 + Taille;
  }
  // Checked before FTampon is resized, so a damaged count cannot cause a huge allocation.
  if (Taille > Reste()) return EchecLecture();
  if (const Byte* EnPlace = OctetsEnPlace(Flux)) {
    GetEncodage()->VersTexte(EnPlace, static_cast<size_t>(Taille), AValeur);
    GetFlux()->Seek(Taille, TSeekOrigin::soCurrent);
    return 4 + Taille;
  }
  FTampon.resize(static_cast<size_t>(Taille));
  if (LireBrut(FTampon.data(), Taille) < 0) return -1;
  AValeur = GetEncodage()->DepuisOctets(FTampon.data(), FTampon.size());
  return 4 + Taille;
}

namespace {
// The string whose count and bytes lie at AEnPlace (4 + the size of AOctets bytes) is AOctets.
bool ChaineEgaleEnPlace(const Byte* AEnPlace, std::string_view AOctets) {
  // The caller guarantees that 4 + AOctets.size() bytes are readable. Sizes are compared first:
  // for "AB", a count of 3 fails even if the text starts with the same two bytes.
  Integer Taille = 0;
  std::memcpy(&Taille, AEnPlace, 4);
  return Taille == static_cast<Integer>(AOctets.size()) && std::memcmp(AEnPlace + 4, AOctets.data(), AOctets.size()) == 0;
}
}  // namespace

// Consumes the string only when it matches. On false the position is unchanged, so the caller can
// still read the string with LireChaine; false may also mean that the stream cannot be compared in
// place, or that AOctets is empty.
bool TBinaryFormatter::PasserChaineEgale(std::string_view AOctets) {
  if (AOctets.empty()) return false;
  TStream* Flux = GetFlux();
  // A memory stream of that very class and a read-only stream over bytes: compared where they lie.
  if (TMemoryStream* Memoire = FluxMemoireExact(Flux)) {
    const size_t Longueur = 4 + AOctets.size();
    const Byte* EnPlace = Memoire->VoirEnMemoire(Longueur);
    if (!EnPlace || !ChaineEgaleEnPlace(EnPlace, AOctets)) return false;
    Memoire->PrendreEnMemoire(Longueur);
    return true;
  }
  if (typeid(*Flux) == typeid(TFluxRessource)) {
    // Its own routines called directly (no virtual call).
    auto& Ressource = static_cast<TFluxRessource&>(*Flux);
    const Int64 Position = Ressource.TFluxRessource::Seek(0, TSeekOrigin::soCurrent);
    const auto Longueur = static_cast<Int64>(4 + AOctets.size());
    // The length test must come first: it stops the comparison from reading past the end of the
    // bytes.
    if (Ressource.TFluxRessource::GetSize() - Position < Longueur || !ChaineEgaleEnPlace(Ressource.Donnees() + Position, AOctets))
      return false;
    Ressource.TFluxRessource::Seek(Longueur, TSeekOrigin::soCurrent);
    return true;
  }
  return false;
}

const std::string& TBinaryFormatter::OctetsNom(const String& ANom) {
  // Compared as bytes: equal texts are equal code units.
  const bool Meme = ANom.size() == FNomCode.size() &&
                    std::memcmp(ANom.data(), FNomCode.data(), ANom.size() * sizeof(char16_t)) == 0;
  // The last name's encoded bytes are kept, so repeated tests of one name convert it once. The
  // encoding is part of the key, since the same text gives other bytes under another one. The
  // reference answered holds until a call with a different name or encoding.
  if (!Meme || FEncodageNomCode != GetEncodage()) {
    GetEncodage()->VersOctets(ANom, FOctetsNomCode);
    FNomCode = ANom;
    FEncodageNomCode = GetEncodage();
  }
  return FOctetsNomCode;
}

bool TBinaryFormatter::PasserNomEgal(const String& ANom) {
  if (ANom.empty()) return false;
  return PasserChaineEgale(OctetsNom(ANom));
}

Integer TBinaryFormatter::EcrireFluxAvecTaille(TStream* AFlux) {
  // The whole stream is written from its start, whatever its position.
  const Int64 Taille = AFlux->GetSize();
  if (auto* Memoire = dynamic_cast<TMemoryStream*>(AFlux)) {
    Integer Resultat;
    if (AFlux == GetFlux()) {
      // Writing could grow the stream's storage and move the bytes being read, hence the copy.
      const TBytes Copie = Memoire->Octets();  // a stream written into itself
      Resultat = EcrireOctetsAvecTaille(Copie.data(), Taille);
    } else {
      Resultat = EcrireOctetsAvecTaille(Memoire->Memory(), Taille);
    }
    Memoire->SetPosition(Taille);  // as after copying it
    return Resultat;
  }
  if (Taille > INT_MAX) return EchecEcriture();
  const Integer TailleEcrite = static_cast<Integer>(Taille);
  const Integer Resultat = EcrireBrut(&TailleEcrite, 4);
  if (Resultat < 0 || TailleEcrite < 1) return Resultat;
  AFlux->SetPosition(0);
  std::vector<Byte> Tampon(static_cast<size_t>(std::min<Int64>(Taille, TailleCopie)));
  // A stream of 150000 bytes goes in three pieces: 65536, 65536 and 18928.
  for (Int64 Reste = Taille; Reste > 0;) {
    const Integer Morceau = static_cast<Integer>(std::min<Int64>(Reste, TailleCopie));
    // The count is already written, so a source that delivers less than its size is reported as a
    // write failure.
    if (AFlux->Read(Tampon.data(), Morceau) != Morceau) return EchecEcriture();
    if (EcrireBrut(Tampon.data(), Morceau) < 0) return -1;
    Reste -= Morceau;
  }
  return 4 + TailleEcrite;
}

Integer TBinaryFormatter::LireFluxAvecTaille(TStream* AFlux) {
  Integer Taille = 0;
  if (LireBrut(&Taille, 4) < 0) return -1;
  if (Taille <= 0) return 4;
  TStream* Source = GetFlux();
  // A base file's commands are read from memory, each copied so: its class tested first.
  TMemoryStream* const Exact = FluxMemoireExact(Source);
  if (Exact && AFlux != Source) {
    // The bytes are looked at first and consumed only after the destination took them all, so on
    // failure the source stays just after the count.
    const Byte* EnPlace = Exact->VoirEnMemoire(static_cast<size_t>(Taille));
    if (!EnPlace || AFlux->Write(EnPlace, Taille) != Taille) return EchecLecture();
    Exact->PrendreEnMemoire(static_cast<size_t>(Taille));
    return 4 + Taille;
  }
  if (Taille > Reste()) return EchecLecture();
  // A class derived from the memory stream is also copied from its memory, but only after the size
  // check above. A stream read into itself is left to the loop below, whose buffer keeps the bytes
  // apart from storage that the writes may change.
  TMemoryStream* Memoire = Exact ? Exact : dynamic_cast<TMemoryStream*>(Source);
  if (Memoire && AFlux != Source) {
    const Int64 Position = Memoire->GetPosition();
    if (AFlux->Write(Memoire->Memory() + Position, Taille) != Taille) return EchecLecture();
    Memoire->Seek(Taille, TSeekOrigin::soCurrent);
    return 4 + Taille;
  }
  std::vector<Byte> Tampon(static_cast<size_t>(std::min<Int64>(Taille, TailleCopie)));
  for (Int64 Reste = Taille; Reste > 0;) {
    const Integer Morceau = static_cast<Integer>(std::min<Int64>(Reste, TailleCopie));
    if (LireBrut(Tampon.data(), Morceau) < 0) return -1;
    if (AFlux->Write(Tampon.data(), Morceau) != Morceau) return EchecLecture();
    Reste -= Morceau;
  }
  return 4 + Taille;
}

// ---------------------------------------------------------------------------------------------
// Values by type information

Int64 TBinaryFormatter::TailleMinimale(const TInfoType* AInfo) {
  // The fewest bytes one element can take, used by Lire to judge an array's count before making
  // room for it. A result of 0 sets no lower bound.
  const Int64 EnTete = TailleEnTete();
  switch (AInfo->FGenre) {
    case TGenreType::tkInteger: return EnTete + AInfo->FTaille;
    // An enumeration is written on four bytes even when it holds one in memory.
    case TGenreType::tkEnumeration: return EnTete + 4;
    case TGenreType::tkSet: return EnTete + AInfo->FTaille;
    case TGenreType::tkInt64: return EnTete + 8;
    case TGenreType::tkFloat:
      switch (AInfo->FTypeFlottant) {
        case TTypeFlottant::ftSingle: return EnTete + 4;
        case TTypeFlottant::ftDouble: return EnTete + 8;
        case TTypeFlottant::ftExtended: return EnTete + 10;
        default: return 0;  // written as nothing
      }
    case TGenreType::tkUString:
    // A string's count is written raw, without the value header, so an empty string takes 4 bytes
    // in either format.
    case TGenreType::tkClass: return 4;
    case TGenreType::tkDynArray: return EnTete + 4;
    default: return 0;
  }
}

Integer TBinaryFormatter::Ecrire(const void* AValeur, const TInfoType* AInfo) {
  if (!AInfo) return TCustomFormatter::Ecrire(AValeur, AInfo);
  switch (AInfo->FGenre) {
    case TGenreType::tkEnumeration: {
      const Integer Ordinal = LireOrdinal(AValeur, AInfo);
      // Without exceptions an ordinal outside the type is written as it stands, whereas Lire
      // refuses it in both modes.
      if (GetAvecExceptions() && (Ordinal < AInfo->FMinimum || Ordinal > AInfo->FMaximum))
        throw ERangeError(Texte(SErreurEcritureFlux));
      return EcrireLongWord(static_cast<LongWord>(Ordinal));
    }
    case TGenreType::tkSet:
      if (GetAvecExceptions() && !EnsembleValide(static_cast<const Byte*>(AValeur), AInfo))
        throw ERangeError(Texte(SErreurEcritureFlux));
      return EcrireTampon(AValeur, AInfo->FTaille);
    case TGenreType::tkDynArray: {
      if (!AInfo->FTypeElement) throw Exception(Texte(STableauSansInfoType, {AInfo->FNom}));
      const Int64 Nombre = AInfo->FNombreElements(AValeur);
      if (Nombre > INT_MAX) return EchecEcriture();
      Int64 Total = EcrireLongInt(static_cast<LongInt>(Nombre));
      if (Total < 0) return -1;
      void* Tableau = const_cast<void*>(AValeur);  // elements are only read
      for (Int64 I = 0; I < Nombre; ++I) {
        // Elements recurse through their own type, so arrays of arrays work. A failure leaves the
        // count and the earlier elements in the stream.
        const Integer Resultat = Ecrire(AInfo->FElement(Tableau, I), AInfo->FTypeElement);
        if (Resultat < 0) return -1;
        Total += Resultat;
      }
      return Additionner(Total);
    }
    default: return TCustomFormatter::Ecrire(AValeur, AInfo);
  }
}

Integer TBinaryFormatter::Lire(void* AValeur, const TInfoType* AInfo) {
  if (!AInfo) return TCustomFormatter::Lire(AValeur, AInfo);
  switch (AInfo->FGenre) {
    case TGenreType::tkEnumeration: {
      LongWord Lu = 0;
      const Integer Resultat = LireLongWord(Lu);
      if (Resultat > 0) {
        const auto Ordinal = static_cast<Integer>(Lu);
        // Tested before storing, since EcrireOrdinal would truncate: 256 in a one-byte type would
        // silently become 0.
        if (Ordinal < AInfo->FMinimum || Ordinal > AInfo->FMaximum) throw ERangeError(Texte(SErreurLectureFlux));
        EcrireOrdinal(AValeur, AInfo, Ordinal);
      }
      return Resultat;
    }
    case TGenreType::tkSet: {
      // Read into a local of 32 bytes, enough for 256 elements, so the caller's set changes only
      // once the bytes are complete and valid.
      Byte Octets[32] = {};
      const Integer Taille = std::clamp<Integer>(AInfo->FTaille, 1, 32);
      const Integer Resultat = LireTampon(Octets, Taille);
      if (Resultat < 0) return Resultat;
      if (!EnsembleValide(Octets, AInfo)) throw ERangeError(Texte(SErreurLectureFlux));
      std::memcpy(AValeur, Octets, static_cast<size_t>(Taille));
      return Resultat;
    }
    case TGenreType::tkDynArray: {
      if (!AInfo->FTypeElement) throw Exception(Texte(STableauSansInfoType, {AInfo->FNom}));
      LongInt Nombre = 0;
      const Integer Resultat = LireLongInt(Nombre);
      if (Resultat < 0) {
        // An unreadable count leaves an empty array, not the former elements.
        AInfo->FRedimensionner(AValeur, 0);
        return -1;
      }
      // Must precede the resize, so that the count read is checked before it decides how much
      // storage is taken.
      VerifierNombreLisible(this, Nombre, TailleMinimale(AInfo->FTypeElement));
      AInfo->FRedimensionner(AValeur, Nombre);
      Int64 Total = Resultat;
      for (Int64 I = 0; I < Nombre; ++I) {
        const Integer Lu = Lire(AInfo->FElement(AValeur, I), AInfo->FTypeElement);
        // The array keeps its new size here, with only the elements before this one fully read.
        if (Lu < 0) return -1;
        Total += Lu;
      }
      return Additionner(Total);
    }
    default: return TCustomFormatter::Lire(AValeur, AInfo);
  }
}

// Blocks leave no trace in the plain format; 0 is a success that adds nothing to the callers'
// totals.
Integer TBinaryFormatter::DebutEcritureBloc(const String&) { return 0; }
Integer TBinaryFormatter::DebutLectureBloc(const String&) { return 0; }
Integer TBinaryFormatter::FinEcritureBloc() { return 0; }
Integer TBinaryFormatter::FinLectureBloc() { return 0; }

// ---------------------------------------------------------------------------------------------
// TBinaryFormatterWithSize

TStream* TBinaryFormatterWithSize::GetFlux() {
  // FProfondeur counts the open blocks, the innermost being at FProfondeur - 1; with none open,
  // the formatter's own stream is used.
  return FProfondeur > 0 ? FBlocs[FProfondeur - 1].get() : TBinaryFormatter::GetFlux();
}

// The size goes before the value and counts in the result: a Boolean gives 4 + 1 = 5.
Integer TBinaryFormatterWithSize::EcrireTampon(const void* ATampon, Integer ATaille) {
  const Integer Resultat = EcrireBrut(&ATaille, 4);
  if (Resultat < 0) return -1;
  const Integer Valeur = EcrireBrut(ATampon, ATaille);
  return Valeur < 0 ? -1 : Resultat + Valeur;
}

Integer TBinaryFormatterWithSize::LireTampon(void* ATampon, Integer ATaille) {
  Integer Taille = 0;
  if (LireBrut(&Taille, 4) < 0) return -1;
  // The announced size must be exactly the expected one; a shorter or longer value is not
  // converted.
  if (Taille == ATaille) {
    const Integer Valeur = LireBrut(ATampon, ATaille);
    return Valeur < 0 ? -1 : 4 + Valeur;
  }
  if (GetAvecExceptions()) throw EReadError(Texte(SErreurLectureFlux));
  // Skips the value it announces, never backwards nor past the end.
  GetFlux()->Seek(std::clamp<Int64>(Taille, 0, Reste()), TSeekOrigin::soCurrent);
  return -1;
}

TMemoryStream* TBinaryFormatterWithSize::BlocVide(size_t AProfondeur) {
  // Blocks are kept after closing and reused at the same depth. Resizing moves only the pointers,
  // so the streams of the outer open blocks stay where they are.
  if (FBlocs.size() <= AProfondeur) FBlocs.resize(AProfondeur + 1);
  if (!FBlocs[AProfondeur])
    FBlocs[AProfondeur] = std::make_unique<TMemoryStream>();
  else
    FBlocs[AProfondeur]->Clear();
  return FBlocs[AProfondeur].get();
}

Integer TBinaryFormatterWithSize::DebutEcritureBloc(const String&) {
  BlocVide(FProfondeur);
  ++FProfondeur;
  return 0;
}

Integer TBinaryFormatterWithSize::FinEcritureBloc() {
  if (FProfondeur == 0) return -1;
  // The depth drops first, so that GetFlux answers the enclosing stream and the block is not
  // written into itself. A block holding one four-byte integer contains 4 + 4 = 8 bytes and adds 4
  // + 8 = 12 to that stream.
  --FProfondeur;
  return EcrireFluxAvecTaille(FBlocs[FProfondeur].get());
}

Integer TBinaryFormatterWithSize::DebutLectureBloc(const String&) {
  TMemoryStream* Bloc = BlocVide(FProfondeur);
  // Read while the depth still designates the enclosing stream; the block becomes current only
  // once it is complete, so a failed read must not be followed by FinLectureBloc.
  const Integer Resultat = LireFluxAvecTaille(Bloc);
  if (Resultat != -1) {
    // Filling the block left its position at the end; reading starts from the beginning.
    Bloc->SetPosition(0);
    ++FProfondeur;
  }
  return Resultat;
}

Integer TBinaryFormatterWithSize::FinLectureBloc() {
  if (FProfondeur == 0) return -1;
  // The enclosing stream passed the whole block when it was opened, so values left unread in it
  // are skipped. Its bytes were counted then too, hence 0.
  --FProfondeur;
  return 0;
}

}  // namespace qv
