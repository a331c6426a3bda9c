#include "tables/IndexXi.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/objets/AttributsRTTI.h"
#include "core/base/Collation.h"
#include "core/config/OptionsLibrairies.h"
#include "core/base/ResourceString.h"
#include "core/systeme/Type_LoginCrypte.h"
#include "tables/MergeSort.h"

namespace qv {

QV_RESOURCESTRING(SErreurTri, u"Erreur de tri !")
QV_RESOURCESTRING(SErreurTriModeIndexation, u"Erreur de tri (mode indexation) !")
QV_RESOURCESTRING(SErreurTriDoublon, u"Erreur de tri (doublon) !")
QV_RESOURCESTRING(SErreurTriNumeros, u"Erreur de tri (numéros articles sur tri non unique)")

namespace {
// From this many pending entries, a merge rebuilds the sorted list in one pass.
constexpr Integer CSeuilFusionReconstruite = 8;
// The pending entries' array an index keeps between two merges, at most (entries).
constexpr size_t CEntreesFusionGardees = 64;
// The farthest an entry whose key changes is moved in the sorted list; farther, it is merged
// again with the pending articles.
constexpr Integer CDistanceDeplacementEnPlace = 64;
// From this many entries gathered while the table loads, their keys are found by a hash table.
constexpr size_t CSeuilTableGroupees = 32;
// The places either side of the last article found that a change or a deletion tries before a
// search.
constexpr Integer CVoisinsCacheRang = 16;
// The key store is rebuilt only once this many of its bytes belong to no entry (and at least
// half of it); changes and levels test this first, the usual answer.
constexpr size_t CSeuilCompactage = 4096;

// How a key field becomes bytes, chosen by its comparer.
enum : Byte {
  cdVide,            // a field without comparer: always equal, no byte
  cdOctet,           // unsigned 8 bits
  cdMot,             // unsigned 16 bits
  cdCardinal,        // unsigned 32 bits
  cdEntier,          // signed 32 bits
  cdEntier64,        // signed 64 bits
  cdTexteSansCasse,  // String, French collation ignoring case
  cdTexteComplet,    // String, complete French collation
  cdCourtSansCasse,  // ShortString, the same
  cdCourtComplet,
  cdGUID,            // 16 bytes in memory order
  cdLoginChiffre,    // TypeLoginCrypte: the deciphered text's key, French collation ignoring case
  cdAucun            // no byte form: compared on the contents
};

Byte CodageDe(TComparateur_ AComparaison) {
  using C = TBaseComparer;
  if (!AComparaison) return cdVide;
  if (AComparaison == &C::ComparerByte || AComparaison == &C::ComparerBoolean || AComparaison == &C::ComparerAnsiChar)
    return cdOctet;
  if (AComparaison == &C::ComparerWord || AComparaison == &C::ComparerChar) return cdMot;
  if (AComparaison == &C::ComparerCardinal) return cdCardinal;
  if (AComparaison == &C::ComparerInteger || AComparaison == &C::ComparerLongInt) return cdEntier;
  if (AComparaison == &C::ComparerInt64) return cdEntier64;
  if (AComparaison == &C::ComparerTexte) return cdTexteSansCasse;
  if (AComparaison == &C::ComparerString) return cdTexteComplet;
  if (AComparaison == &C::ComparerShortTexte) return cdCourtSansCasse;
  if (AComparaison == &C::ComparerShortString) return cdCourtComplet;
  if (AComparaison == &C::ComparerTGUID) return cdGUID;
  if (AComparaison == &TComparerLoginCrypte::Comparer) return cdLoginChiffre;
  return cdAucun;
}

// The value's bytes, most significant first, written at AOctets; their number.
template <class T>
size_t EcrireBigEndian(T AValeur, Byte* AOctets) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    if constexpr (sizeof(T) == 2)
      AValeur = __builtin_bswap16(AValeur);
    else if constexpr (sizeof(T) == 4)
      AValeur = __builtin_bswap32(AValeur);
    else
      AValeur = __builtin_bswap64(AValeur);
  }
  std::memcpy(AOctets, &AValeur, sizeof(T));
  return sizeof(T);
}

template <class T>
T Lire(const std::byte* AValeur) {
  T R;
  std::memcpy(&R, AValeur, sizeof(T));
  return R;
}

// The key of the ciphered login last coded on the thread, for the next coding of the same bytes:
// a login looked up before it is created (its uniqueness checked) is deciphered once. Given
// once: a hit forgets it (its bytes cleared).
struct TDerniereCleLogin {
  bool FValide = false;
  Byte FChiffre[TypeLoginCrypte::TailleOctets] = {};
  std::vector<Byte> FCle;
  void Oublier() noexcept {
    std::fill(FCle.begin(), FCle.end(), Byte{0});
    FCle.clear();
    FValide = false;
  }
  ~TDerniereCleLogin() { Oublier(); }
};

void AjouterCleLogin(const TypeLoginCrypte& ALogin, std::vector<Byte>& AOctets) {
  thread_local TDerniereCleLogin LDerniere;
  const Byte* LChiffre = ALogin.FValeurCryptee.data();
  if (LDerniere.FValide && std::memcmp(LDerniere.FChiffre, LChiffre, TypeLoginCrypte::TailleOctets) == 0) {
    AOctets.insert(AOctets.end(), LDerniere.FCle.begin(), LDerniere.FCle.end());
    LDerniere.Oublier();
    return;
  }
  LDerniere.Oublier();
  const size_t LDebut = AOctets.size();
  // Deciphered once, when the entry or the key searched is coded: the comparer deciphers both
  // logins at each comparison, the entry keeps its key. Only the key stays in memory, with the
  // index (and here until the next coding); the clear text does not outlive the call.
  String LTexte = ALogin.GetValeur();
  AjouterCleTri(LTexte, STX_SansCasse, AOctets);
  std::fill(LTexte.begin(), LTexte.end(), u'\0');
  std::memcpy(LDerniere.FChiffre, LChiffre, TypeLoginCrypte::TailleOctets);
  LDerniere.FCle.assign(AOctets.begin() + static_cast<std::ptrdiff_t>(LDebut), AOctets.end());
  LDerniere.FValide = true;
}

// The most bytes a field of fixed width takes (a GUID).
constexpr size_t CTailleChampFixe = 16;

bool EstChampFixe(Byte ACodage) noexcept { return (ACodage >= cdOctet && ACodage <= cdEntier64) || ACodage == cdGUID; }

size_t TailleChampFixe(Byte ACodage) noexcept {
  switch (ACodage) {
    case cdOctet: return 1;
    case cdMot: return 2;
    case cdCardinal:
    case cdEntier: return 4;
    case cdEntier64: return 8;
    case cdGUID: return 16;
    default: return 0;
  }
}

// A field of fixed width written at AOctets; the number of bytes written.
size_t EcrireOctetsChamp(Byte ACodage, const std::byte* AValeur, Byte* AOctets) noexcept {
  switch (ACodage) {
    case cdOctet: *AOctets = Lire<uint8_t>(AValeur); return 1;
    case cdMot: return EcrireBigEndian(Lire<uint16_t>(AValeur), AOctets);
    case cdCardinal: return EcrireBigEndian(Lire<uint32_t>(AValeur), AOctets);
    case cdEntier: return EcrireBigEndian(Lire<uint32_t>(AValeur) ^ 0x80000000u, AOctets);
    case cdEntier64: return EcrireBigEndian(Lire<uint64_t>(AValeur) ^ (uint64_t{1} << 63), AOctets);
    case cdGUID: std::memcpy(AOctets, AValeur, 16); return 16;
    default: return 0;
  }
}

// The bytes of texts' collation keys an index keeps for texts met again.
constexpr size_t CTailleClesConnues = size_t{4} << 20;

// The bits of a prefix that belong to a key of ALongueur bytes.
constexpr uint64_t MasquePrefixe(size_t ALongueur) noexcept {
  return ALongueur >= 8 ? ~uint64_t{0} : ALongueur == 0 ? 0 : ~uint64_t{0} << (8 * (8 - ALongueur));
}

// The first 8 bytes, zero-padded, as a number whose order is theirs.
uint64_t Prefixe(const Byte* AOctets, size_t ALongueur) noexcept {
  if (ALongueur >= 8) {
    uint64_t V;
    std::memcpy(&V, AOctets, sizeof(V));
    if constexpr (std::endian::native == std::endian::little) V = __builtin_bswap64(V);
    return V;
  }
  // Shorter: its first 4 bytes at once when it has them (a number's key), then the others.
  uint64_t P = 0;
  size_t I = 0;
  if (ALongueur >= 4) {
    uint32_t V;
    std::memcpy(&V, AOctets, sizeof(V));
    if constexpr (std::endian::native == std::endian::little) V = __builtin_bswap32(V);
    P = uint64_t{V} << 32;
    I = 4;
  }
  for (; I < ALongueur; ++I) P |= uint64_t{AOctets[I]} << (56 - 8 * I);
  return P;
}

Integer Signe(Integer A) noexcept { return A < 0 ? -1 : (A > 0 ? 1 : 0); }

// The mode of every indexed article when the mode function gives only one; else modeNonIndexe.
// An index's filter is the data of its mode function and knows its modes.
TypeModeIndexation ModeUniqueDe(TFonctionModeIndexation AMode, const TFiltreIndex* AFiltre) {
  if (AFiltre) return AFiltre->ModeConstant();
  if (AMode == &TAuxDeclIndex::DeclIndexUnique) return modeUnique;
  if (AMode == &TAuxDeclIndex::DeclIndexNonUnique) return modeNonUnique;
  return modeNonIndexe;
}

}  // namespace


std::unique_ptr<TFiltreChampBool> detail::CreerFiltreChampBool(const TInfosChamps& AInfos, StringView AChamp,
                                                               TypeModeIndexation AMode, bool ASurFaux) {
  const TInfoChamp* LChamp = AInfos.GetInfoChamp(AChamp);
  if (!LChamp || LChamp->FSize != 1) throw EExceptionErreurCreationIndex(Texte(SChampInexistantIndex, {AChamp}));
  return ASurFaux ? std::make_unique<TFiltreChampBool>(LChamp->FOffset, AMode, modeNonIndexe)
                  : std::make_unique<TFiltreChampBool>(LChamp->FOffset, modeNonIndexe, AMode);
}

// ---------------------------------------------------------------------------------------------
// TIndexXi

QV_DEFINIR_CLASSE(TIndexXi, THookXi)

TIndexXi::~TIndexXi() = default;

String TIndexXi::ToString() const {
  String R = ClasseObjet().NomClasse();
  if (FComparateur) R += u" " + FComparateur->ToString();
  return R;
}

// ---------------------------------------------------------------------------------------------
// TIndexCreation_

QV_DEFINIR_CLASSE(TIndexCreation_, TIndexXi)

Cardinal TIndexCreation_::NumeroDeRang(Integer ARang) {
  const Integer C = static_cast<Integer>(FXi->NombreArticles());
  if (ARang <= 0 || ARang > C) return 0;
  const TEnsemble_Transactionnel& L = FXi->NumerosLibres();
  const Integer F = L.Count();
  const Cardinal R = static_cast<Cardinal>(ARang);
  if (F == 0) return R;
  if (R >= L[F - 1]) return R + static_cast<Cardinal>(F);
  if (F < 8) {
    Cardinal V = R;
    for (Integer I = 0; I < F; ++I) {
      if (L[I] > V) break;
      ++V;
    }
    return V;
  }
  // The live numbers below the free number at position i are f(i) - i - 1; the result lies
  // after every free number that has fewer than ARang live numbers below it.
  Integer Lo = 0, Hi = F;
  while (Lo < Hi) {
    const Integer M = Lo + (Hi - Lo) / 2;
    if (L[M] - static_cast<Cardinal>(M) - 1 < R)
      Lo = M + 1;
    else
      Hi = M;
  }
  return R + static_cast<Cardinal>(Lo);
}

Integer TIndexCreation_::RangDeNumero(Cardinal ANumero) {
  if (!FXi->ArticleExiste(ANumero)) return 0;
  const Integer P = FXi->NumerosLibres().Find(ANumero);
  // Absent from the free numbers: -(number of free numbers below it) - 1.
  return static_cast<Integer>(ANumero) + (P + 1);
}

void TIndexCreation_::Suivant(Integer& ARang, Cardinal& ANumero) {
  ++ARang;
  ANumero = NumeroDeRang(ARang);
}

// ---------------------------------------------------------------------------------------------
// TIndexComparaison_: construction

QV_DEFINIR_CLASSE(TIndexComparaison_, TIndexXi)

TIndexComparaison_::TIndexComparaison_(TXi_* AXi, std::unique_ptr<TFiltreIndex> AFiltre,
                                       TFonctionModeIndexation AModeIndexation, void* ADonneesMode,
                                       std::unique_ptr<TComparateurChamps> AComparateur)
    : TIndexXi(AXi), FModeIndexation(AModeIndexation), FDonneesMode(ADonneesMode), FFiltre(std::move(AFiltre)) {
  FChampsCle = AComparateur->GetChamps();
  FComparateur = std::move(AComparateur);
  for (const TComparateurChamps::TEntree& E : FComparateur->Entrees()) {
    const Byte C = CodageDe(E.FComparaison);
    if (C == cdAucun) break;
    FCodages.push_back(C);
  }
  FNbChampsCodes = static_cast<Integer>(FCodages.size());
  FLongueursFixes.push_back(0);
  for (size_t I = 0; I < FCodages.size(); ++I) {
    const Byte C = FCodages[I];
    if (C != cdVide && !EstChampFixe(C)) break;
    const TComparateurChamps::TEntree& E = FComparateur->Entrees()[I];
    FChampsFixes.push_back({static_cast<uint32_t>(E.FOffset), C, E.FDescendant});
    FLongueursFixes.push_back(FLongueursFixes.back() + static_cast<uint32_t>(TailleChampFixe(C)));
  }
  // The leading fields within 8 bytes: each field's bits where its bytes go, the first most
  // significant.
  for (size_t I = 0; I < FChampsFixes.size() && FLongueursFixes[I + 1] <= 8; ++I) {
    const TChampFixe& F = FChampsFixes[I];
    const size_t T = TailleChampFixe(F.FCodage);
    uint64_t LInversion = F.FCodage == cdEntier ? uint64_t{0x80000000u} : (F.FCodage == cdEntier64 ? uint64_t{1} << 63 : 0);
    if (F.FDescendant && T > 0) LInversion ^= T == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * T)) - 1;
    FChampsCourts.push_back({LInversion, F.FOffset, static_cast<Byte>(T), static_cast<Byte>(64 - 8 * FLongueursFixes[I + 1])});
  }
  if (static_cast<Integer>(FChampsCourts.size()) == FComparateur->NbChamps()) {
    FCleCourte = true;
    FMasqueCourt = MasquePrefixe(FLongueursFixes.back());
  }
  FModeConstant = ModeUniqueDe(FModeIndexation, FFiltre.get());
  // Without a filter, a mode the same for every article makes a change that keeps every key
  // field nothing to the index (AvantModification finds it unchanged): the table asks it
  // nothing then. A key field held as fixed bytes or as a String is equal when its bytes or its
  // units are (its comparer gives 0); any other kind of key leaves every change asked.
  if (!FFiltre && FModeConstant != modeNonIndexe) {
    std::vector<TChampSurveille> LChamps;
    bool LSurveillable = true;
    for (const TComparateurChamps::TEntree& E : FComparateur->Entrees()) {
      const Byte C = CodageDe(E.FComparaison);
      if (C == cdVide) continue;
      if (EstChampFixe(C)) {
        LChamps.push_back({static_cast<uint32_t>(E.FOffset), static_cast<uint32_t>(TailleChampFixe(C))});
      } else if (C == cdTexteSansCasse || C == cdTexteComplet) {
        LChamps.push_back({static_cast<uint32_t>(E.FOffset), 0});
      } else {
        LSurveillable = false;
        break;
      }
    }
    if (LSurveillable) SetChampsSurveilles(std::move(LChamps));
  }
  SetNiveauxALaDemande();
  FXi->AjouterHook(this);
}

TIndexComparaison_::TIndexComparaison_(TXi_* AXi, std::unique_ptr<TFiltreIndex> AFiltre,
                                       TFonctionModeIndexation AModeIndexation, void* ADonneesMode,
                                       TFonctionComparaison AComparaison, std::vector<const TInfoChamp*> AChampsCle)
    : TIndexXi(AXi),
      FChampsCle(std::move(AChampsCle)),
      FModeIndexation(AModeIndexation),
      FDonneesMode(ADonneesMode),
      FFiltre(std::move(AFiltre)) {
  FComparaison = std::move(AComparaison);
  FModeConstant = ModeUniqueDe(FModeIndexation, FFiltre.get());
  SetNiveauxALaDemande();
  FXi->AjouterHook(this);
}

bool TIndexComparaison_::EstUnique() const noexcept {
  if (FFiltre) return FFiltre->EstUnique();
  return FModeIndexation == &TAuxDeclIndex::DeclIndexUnique;
}

// ---------------------------------------------------------------------------------------------
// Keys in byte form

std::vector<Cardinal> TIndexComparaison_::TListeTrieeParNumeros::Items() const {
  std::vector<Cardinal> R(static_cast<size_t>(Count()));
  for (Integer I = 0; I < Count(); ++I) R[static_cast<size_t>(I)] = Numero(I);
  return R;
}

void TIndexComparaison_::TListeTrieeParNumeros::Assign(const std::vector<TEntreeIndex>& AEntrees) {
  Clear();
  AjouterTousApresClear(AEntrees.data(), static_cast<Integer>(AEntrees.size()));
}

namespace {
// A coded key's bytes, length, prefix and mask from its form.
template <class TCle>
TCle Completer(TCle& K, const std::vector<Byte>& AOctets) noexcept {
  K.FOctets = AOctets.data();
  K.FLongueur = AOctets.size();
  K.FPrefixe = Prefixe(AOctets.data(), AOctets.size());
  K.FMasque = MasquePrefixe(K.FLongueur);
  return K;
}
}  // namespace

TIndexComparaison_::TCleCodee TIndexComparaison_::Coder(const void* AContenu, Integer AN, std::vector<Byte>& AOctets) const {
  TCleCodee K;
  K.FContenu = AContenu;
  K.FN = AN;
  if (!FComparateur) {
    AOctets.clear();
  } else {
    const Integer LCompares = AN <= 0 ? FComparateur->NbChamps() : AN;
    const Integer LCodes = std::min(LCompares, FNbChampsCodes);
    const auto& LEntrees = FComparateur->Entrees();
    const auto* LContenu = static_cast<const std::byte*>(AContenu);
    K.FComplet = LCodes == LCompares;
    if (LCodes >= static_cast<Integer>(FLongueursFixes.size())) {
      // A text or a login among the fields: coded out of line, so that a key of numbers takes the
      // short way below.
      [&]() __attribute__((noinline)) {
        AOctets.clear();
        // The fields of fixed width go through a buffer on the stack, appended at once before a
        // text's key or at the end: a key of numbers is one append.
        Byte LFixes[4 * CTailleChampFixe];
        size_t LNbFixes = 0;
        const auto Vidanger = [&] {
          AOctets.insert(AOctets.end(), LFixes, LFixes + LNbFixes);
          LNbFixes = 0;
        };
        for (Integer I = 0; I < LCodes; ++I) {
          const TComparateurChamps::TEntree& E = LEntrees[static_cast<size_t>(I)];
          const Byte C = FCodages[static_cast<size_t>(I)];
          if (EstChampFixe(C)) {
            if (LNbFixes + CTailleChampFixe > sizeof(LFixes)) Vidanger();
            const size_t LDebut = LNbFixes;
            LNbFixes += EcrireOctetsChamp(C, LContenu + E.FOffset, LFixes + LNbFixes);
            if (E.FDescendant)
              for (size_t J = LDebut; J < LNbFixes; ++J) LFixes[J] = static_cast<Byte>(~LFixes[J]);
            continue;
          }
          if (LNbFixes > 0) Vidanger();
          const size_t LDebut = AOctets.size();
          if (C >= cdTexteSansCasse && C <= cdCourtComplet)
            AjouterCleTexte(static_cast<size_t>(I), C, LContenu + E.FOffset, AOctets);
          else if (C == cdLoginChiffre)
            AjouterCleLogin(*reinterpret_cast<const TypeLoginCrypte*>(LContenu + E.FOffset), AOctets);
          if (E.FDescendant)
            for (size_t J = LDebut; J < AOctets.size(); ++J) AOctets[J] = static_cast<Byte>(~AOctets[J]);
        }
        if (LNbFixes > 0) Vidanger();
      }();
      return Completer(K, AOctets);
    }
    // Every field of fixed width: written in place, the bytes' room kept from one coding to the
    // next.
    const size_t L = FLongueursFixes[static_cast<size_t>(LCodes)];
    if (AOctets.size() != L) AOctets.resize(L);
    if (L > 8) {
      Byte* P = AOctets.data();
      for (Integer I = 0; I < LCodes; ++I) {
        const TChampFixe& F = FChampsFixes[static_cast<size_t>(I)];
        const size_t N = EcrireOctetsChamp(F.FCodage, LContenu + F.FOffset, P);
        if (F.FDescendant)
          for (size_t J = 0; J < N; ++J) P[J] = static_cast<Byte>(~P[J]);
        P += N;
      }
      return Completer(K, AOctets);
    }
    // At most 8 bytes: the prefix alone holds them.
    K.FLongueur = L;
    K.FOctets = AOctets.data();
    K.FMasque = MasquePrefixe(L);
    if (L == 0) return K;
    K.FPrefixe = PrefixeCourt(LContenu, static_cast<size_t>(LCodes));
    // Its bytes, most significant first: one store for a number's 4 or 8.
    Byte* P = AOctets.data();
    uint64_t LOctets = K.FPrefixe;
    if constexpr (std::endian::native == std::endian::little) LOctets = __builtin_bswap64(LOctets);
    if (L == 8) {
      std::memcpy(P, &LOctets, 8);
    } else {
      size_t I = 0;
      if (L >= 4) {
        std::memcpy(P, &LOctets, 4);
        I = 4;
      }
      for (; I < L; ++I) P[I] = static_cast<Byte>(K.FPrefixe >> (56 - 8 * I));
    }
    return K;
  }
  return Completer(K, AOctets);
}

uint64_t TIndexComparaison_::PrefixeCourt(const void* AContenu, size_t ANombre) const noexcept {
  const auto* LContenu = static_cast<const std::byte*>(AContenu);
  uint64_t P = 0;
  for (const TChampCourt *F = FChampsCourts.data(), *Fin = F + ANombre; F != Fin; ++F) {
    const std::byte* A = LContenu + F->FOffset;
    uint64_t X;
    switch (F->FTaille) {
      case 0: continue;  // a field without comparer: no byte
      case 1: X = Lire<uint8_t>(A); break;
      case 2: X = Lire<uint16_t>(A); break;
      case 4: X = Lire<uint32_t>(A); break;
      default: X = Lire<uint64_t>(A); break;
    }
    P |= (X ^ F->FInversion) << F->FDecalage;
  }
  return P;
}

TIndexComparaison_::TCleCodee TIndexComparaison_::CoderCourte(const void* AContenu, Integer AN) const noexcept {
  TCleCodee K;
  K.FContenu = AContenu;
  K.FN = AN;
  K.FComplet = true;
  if (!FCleCourte || (AN > 0 && AN != static_cast<Integer>(FChampsCourts.size()))) [[unlikely]] {
    // The first AN fields, each within the prefix: their bytes and no more. Out of line, so that
    // a search on the whole key (a look-up, a creation's check) stays inline and short.
    [&]() __attribute__((noinline)) {
      const size_t N = AN > 0 ? static_cast<size_t>(AN) : FChampsCourts.size();
      K.FPrefixe = PrefixeCourt(AContenu, N);
      K.FLongueur = FLongueursFixes[N];
      K.FMasque = MasquePrefixe(K.FLongueur);
    }();
    return K;
  }
  K.FPrefixe = PrefixeCourt(AContenu, FChampsCourts.size());
  K.FMasque = FMasqueCourt;
  K.FLongueur = FLongueursFixes.back();
  return K;
}

namespace {
// A text's place in the tables of known keys (FNV-1a over its UTF-16 units).
uint32_t HachageTexte(StringView ATexte) noexcept {
  uint32_t H = 2166136261u;
  for (char16_t C : ATexte) H = (H ^ static_cast<uint32_t>(C)) * 16777619u;
  return H;
}

template <class T>
T LireA(const std::vector<Byte>& AOctets, size_t APlace) noexcept {
  T R;
  std::memcpy(&R, AOctets.data() + APlace, sizeof(T));
  return R;
}

template <class T>
void AjouterBrut(T AValeur, std::vector<Byte>& AOctets) {
  const auto* P = reinterpret_cast<const Byte*>(&AValeur);
  AOctets.insert(AOctets.end(), P, P + sizeof(T));
}
}  // namespace

void TIndexComparaison_::AjouterCleTexte(size_t AChamp, Byte ACodage, const std::byte* AValeur,
                                         std::vector<Byte>& AOctets) const {
  const bool LCourt = ACodage == cdCourtSansCasse || ACodage == cdCourtComplet;
  const TypeSensibiliteTexte LSensibilite =
      ACodage == cdTexteSansCasse || ACodage == cdCourtSansCasse ? STX_SansCasse : STX_Complete;
  String LCourte;
  if (LCourt) LCourte = reinterpret_cast<const ShortString*>(AValeur)->VersString();
  const String& LTexte = LCourt ? LCourte : *reinterpret_cast<const String*>(AValeur);
  if (FClesConnues.size() <= AChamp) FClesConnues.resize(AChamp + 1);
  TTableCles& LTable = FClesConnues[AChamp];
  // A record of FClesTextes: hash, number of units, the units, key length, the key.
  const uint32_t H = HachageTexte(LTexte);
  const size_t LOctetsTexte = LTexte.size() * sizeof(char16_t);
  const size_t LMasque = LTable.FPlaces.size() - 1;
  size_t LCase = H & LMasque;
  if (!LTable.FPlaces.empty())
    for (; LTable.FPlaces[LCase] != 0; LCase = (LCase + 1) & LMasque) {
      const size_t P = LTable.FPlaces[LCase] - 1;
      if (LireA<uint32_t>(FClesTextes, P) != H || LireA<uint32_t>(FClesTextes, P + 4) != LTexte.size() ||
          std::memcmp(FClesTextes.data() + P + 8, LTexte.data(), LOctetsTexte) != 0)
        continue;
      const size_t LCle = P + 8 + LOctetsTexte;
      const Byte* LOctets = FClesTextes.data() + LCle + 4;
      AOctets.insert(AOctets.end(), LOctets, LOctets + LireA<uint32_t>(FClesTextes, LCle));
      return;
    }
  const size_t LDebut = AOctets.size();
  AjouterCleTri(LTexte, LSensibilite, AOctets);
  // Bounded: past so many bytes, the keys are computed again from nothing.
  if (FClesTextes.size() > CTailleClesConnues) {
    for (TTableCles& T : FClesConnues) T = TTableCles{};
    FClesTextes.clear();
  }
  // At most half full: the table doubles, each record put back at its hash's place.
  if ((LTable.FNombre + 1) * 2 > LTable.FPlaces.size()) {
    std::vector<uint32_t> LPlaces(std::max<size_t>(64, LTable.FPlaces.size() * 2), 0);
    for (uint32_t LPlace : LTable.FPlaces) {
      if (LPlace == 0) continue;
      size_t C = LireA<uint32_t>(FClesTextes, LPlace - 1) & (LPlaces.size() - 1);
      while (LPlaces[C] != 0) C = (C + 1) & (LPlaces.size() - 1);
      LPlaces[C] = LPlace;
    }
    LTable.FPlaces = std::move(LPlaces);
  }
  size_t C = H & (LTable.FPlaces.size() - 1);
  while (LTable.FPlaces[C] != 0) C = (C + 1) & (LTable.FPlaces.size() - 1);
  LTable.FPlaces[C] = static_cast<uint32_t>(FClesTextes.size() + 1);
  ++LTable.FNombre;
  AjouterBrut(H, FClesTextes);
  AjouterBrut(static_cast<uint32_t>(LTexte.size()), FClesTextes);
  const auto* LUnites = reinterpret_cast<const Byte*>(LTexte.data());
  FClesTextes.insert(FClesTextes.end(), LUnites, LUnites + LOctetsTexte);
  AjouterBrut(static_cast<uint32_t>(AOctets.size() - LDebut), FClesTextes);
  FClesTextes.insert(FClesTextes.end(), AOctets.begin() + static_cast<std::ptrdiff_t>(LDebut), AOctets.end());
}

const Byte* TIndexComparaison_::Suite(Cardinal ASuite, size_t& ALongueur) const noexcept {
  const Byte* P = FSuites.data() + (ASuite - 1);
  uint32_t L;
  std::memcpy(&L, P, sizeof(L));
  ALongueur = L;
  return P + sizeof(L);
}

TIndexComparaison_::TCleCodee TIndexComparaison_::CleEntree(const TEntreeIndex& AEntree) const {
  TCleCodee K;
  K.FPrefixe = AEntree.FPrefixe;
  // Without a stored form, at most 8 bytes: the prefix says it all.
  if (AEntree.FSuite != 0)
    K.FOctets = Suite(AEntree.FSuite, K.FLongueur);
  else
    K.FLongueur = 8;
  K.FComplet = FComparateur && FNbChampsCodes == FComparateur->NbChamps();
  K.FNumero = AEntree.FNumero;
  return K;
}

TIndexComparaison_::TEntreeIndex TIndexComparaison_::NouvelleEntree(Cardinal ANumero, const std::vector<Byte>& AOctets) {
  TEntreeIndex E{Prefixe(AOctets.data(), AOctets.size()), ANumero, 0};
  if (AOctets.size() > 8) {
    const auto L = static_cast<uint32_t>(AOctets.size());
    const size_t P = FSuites.size();
    E.FSuite = static_cast<Cardinal>(P + 1);
    FSuites.resize(P + sizeof(L) + AOctets.size());
    std::memcpy(FSuites.data() + P, &L, sizeof(L));
    std::memcpy(FSuites.data() + P + sizeof(L), AOctets.data(), AOctets.size());
  }
  return E;
}

Integer TIndexComparaison_::ComparerCle(const TEntreeIndex& AEntree, const TCleCodee& ACle) const {
  // A key shorter than 8 bytes is compared on its own bytes only.
  const uint64_t LEntree = AEntree.FPrefixe & ACle.FMasque;
  if (LEntree != ACle.FPrefixe) return LEntree < ACle.FPrefixe ? -1 : 1;
  // Each field's bytes end by its own rules: when the shorter form is the other's beginning,
  // the fields it holds are equal.
  bool LEgaux = ACle.FLongueur <= 8;
  if (!LEgaux && AEntree.FSuite != 0) {
    size_t LLongueur;
    const Byte* LOctets = Suite(AEntree.FSuite, LLongueur);
    const size_t L = std::min(LLongueur, ACle.FLongueur);
    if (const int R = std::memcmp(LOctets + 8, ACle.FOctets + 8, L - 8); R != 0) return R < 0 ? -1 : 1;
    LEgaux = true;
  }
  if (LEgaux && ACle.FComplet) return 0;
  return Comparer(Contenu(AEntree.FNumero), ACle.FContenu ? ACle.FContenu : Contenu(ACle.FNumero), ACle.FN);
}

void TIndexComparaison_::OublierSuite(const TEntreeIndex& AEntree) noexcept {
  if (AEntree.FSuite == 0) return;
  size_t L;
  Suite(AEntree.FSuite, L);
  FOctetsMorts += sizeof(uint32_t) + L;
}

void TIndexComparaison_::CompacterSiUtile() {
  // (The gathered entries use the store's places too.)
  if (!FNiveauxSuites.empty() || !FGroupees.empty() || FOctetsMorts < CSeuilCompactage || FOctetsMorts * 2 < FSuites.size())
    return;
  std::vector<Byte> LSuites;
  LSuites.reserve(FSuites.size() - FOctetsMorts);
  FListeTriee.DeplacerSuites([&](Cardinal ASuite) {
    size_t L;
    const Byte* P = Suite(ASuite, L) - sizeof(uint32_t);
    const auto LPlace = static_cast<Cardinal>(LSuites.size() + 1);
    LSuites.insert(LSuites.end(), P, P + sizeof(uint32_t) + L);
    return LPlace;
  });
  FSuites = std::move(LSuites);
  FOctetsMorts = 0;
}

namespace {
// The first of AN values, from AValeurs, not below APrefixe on the bytes of AMasque (their
// number when none). Computed without branches, so that the processor does not guess the way at
// each step.
template <class T, class F>
size_t BorneInferieure(const T* AValeurs, size_t AN, uint64_t APrefixe, uint64_t AMasque, F APrefixeDe) {
  // A mask of every bit (see PremierPrefixe) is a step's instruction less.
  const auto Borne = [&](auto AValeur) {
    const T* B = AValeurs;
    size_t N = AN;
    while (N > 1) {
      const size_t H = N / 2;
      // The step's condition is opaque to the compiler, which otherwise makes it a branch (one
      // guessed wrong every other step).
      size_t LPlus = static_cast<size_t>(AValeur(B[H - 1]) < APrefixe);
      asm("" : "+r"(LPlus));
      B += H & (size_t{0} - LPlus);
      N -= H;
    }
    if (N == 1 && AValeur(*B) < APrefixe) ++B;
    return static_cast<size_t>(B - AValeurs);
  };
  if (AMasque == ~uint64_t{0}) return Borne([&](const T& V) { return APrefixeDe(V); });
  return Borne([&](const T& V) { return APrefixeDe(V) & AMasque; });
}
}  // namespace

// The summary: one group of so many entries; built for a list of at least this many entries,
// after at least this many searches.
constexpr Integer CPasSommaire = 16;
constexpr Integer CTailleSommaire = 1024;
constexpr Integer CRecherchesAvantSommaire = 32;

bool TIndexComparaison_::TListeTrieeParNumeros::SommaireValide() {
  const auto& S = Stockage();
  if (S.Version() != FVersionSommaire) {
    FVersionSommaire = S.Version();
    FRecherchesSansSommaire = 0;
    FGroupes.clear();
    FNiveaux.clear();
  } else if (!FGroupes.empty()) {
    return true;
  }
  // Built after enough searches that reading one entry in CPasSommaire costs each of them
  // little.
  const Integer C = Count();
  if (C < CTailleSommaire || ++FRecherchesSansSommaire <= std::max(CRecherchesAvantSommaire, C / (CPasSommaire * 8)))
    return false;
  FGroupes.reserve(static_cast<size_t>(C / CPasSommaire + S.NbBlocs()));
  for (Integer I = 0; I < S.NbBlocs(); ++I) {
    const auto& B = S.Bloc(I);
    for (Integer D = 0; D < B.FCount; D += CPasSommaire)
      FGroupes.push_back({B.FItems[std::min(D + CPasSommaire, B.FCount) - 1].FPrefixe, static_cast<uint32_t>(I),
                          static_cast<uint32_t>(D)});
  }
  // Each level: the last prefix of each run of the level below.
  const auto Niveau = [&](size_t AN, auto APrefixeDe) {
    std::vector<uint64_t> L;
    L.reserve(AN / CPasSommaire + 1);
    for (size_t I = 0; I < AN; I += CPasSommaire) L.push_back(APrefixeDe(std::min(I + CPasSommaire, AN) - 1));
    FNiveaux.push_back(std::move(L));
  };
  // Levels up to one of at most CPasSommaire values: each search reads the whole top level, and
  // a level of a few more values costs it less than a top level of up to four runs.
  size_t N = FGroupes.size();
  if (N > CPasSommaire) Niveau(N, [&](size_t I) { return FGroupes[I].FPrefixe; });
  while (!FNiveaux.empty() && (N = FNiveaux.back().size()) > CPasSommaire) {
    const auto& L = FNiveaux.back();
    Niveau(N, [&L](size_t I) { return L[I]; });
  }
  return true;
}

namespace {
// The lines of AN items from AItems asked for at once, rather than one search step after another.
template <class T>
void Prelire(const T* AItems, size_t AN) noexcept {
  const auto* P = reinterpret_cast<const char*>(AItems);
  const auto* const LFin = reinterpret_cast<const char*>(AItems + AN);
  for (; P < LFin; P += 64) __builtin_prefetch(P);
  __builtin_prefetch(LFin - 1);
}

// BorneInferieure over a few values (a run or a group of the summary): their count below the
// key, the values being in order; read side by side, their loads do not wait for one another.
// A mask of every bit (a key without bits below its mask: see PremierPrefixe) costs no step. The
// count goes into four sums, each of every fourth value, so that each addition waits only for
// the one three values back.
// A whole run (CPasSommaire values, the usual case) is counted with its length known, so that
// the loop is laid out flat: each value a compare and an add with carry; the barrier keeps the
// four sums apart (the compiler would otherwise chain the sixteen adds into one).
template <class T, class F>
size_t NombreInferieurs(const T* AValeurs, size_t AN, uint64_t APrefixe, uint64_t AMasque, F APrefixeDe) {
  constexpr auto CRun = static_cast<size_t>(CPasSommaire);
  const auto CompterRun = [&](auto AValeur) {
    size_t R[4];
    for (size_t J = 0; J < 4; ++J) {
      size_t S = 0;
      for (size_t I = J; I < CRun; I += 4) S += static_cast<size_t>(AValeur(AValeurs[I]) < APrefixe);
      asm("" : "+r"(S));
      R[J] = S;
    }
    return (R[0] + R[1]) + (R[2] + R[3]);
  };
  if (AN == CRun) {
    if (AMasque == ~uint64_t{0}) return CompterRun([&](const T& V) { return APrefixeDe(V); });
    return CompterRun([&](const T& V) { return APrefixeDe(V) & AMasque; });
  }
  const auto Compter = [&](auto AValeur) {
    size_t R0 = 0, R1 = 0, R2 = 0, R3 = 0, I = 0;
    for (; I + 4 <= AN; I += 4) {
      R0 += static_cast<size_t>(AValeur(AValeurs[I]) < APrefixe);
      R1 += static_cast<size_t>(AValeur(AValeurs[I + 1]) < APrefixe);
      R2 += static_cast<size_t>(AValeur(AValeurs[I + 2]) < APrefixe);
      R3 += static_cast<size_t>(AValeur(AValeurs[I + 3]) < APrefixe);
    }
    for (; I < AN; ++I) R0 += static_cast<size_t>(AValeur(AValeurs[I]) < APrefixe);
    return (R0 + R1) + (R2 + R3);
  };
  if (AMasque == ~uint64_t{0}) return Compter([&](const T& V) { return APrefixeDe(V); });
  return Compter([&](const T& V) { return APrefixeDe(V) & AMasque; });
}

// The block of the last search of a few sorted lists of this thread, by the list's address: a
// guess only, checked before it is used, so that a list freed and another made at its place
// reads no wrong answer.
struct TIndiceBloc {
  const void* FListe = nullptr;
  Integer FBloc = 0;
};
constexpr size_t CNombreIndicesBlocs = 64;
thread_local TIndiceBloc GIndicesBlocs[CNombreIndicesBlocs];
}  // namespace

Integer TIndexComparaison_::TListeTrieeParNumeros::PremierPrefixe(Integer ADebut, uint64_t APrefixe, uint64_t AMasque) {
  const Integer C = Count();
  if (ADebut >= C) return C;
  const auto& S = Stockage();
  const auto LPrefixe = [](const TEntreeIndex& E) { return E.FPrefixe; };
  // A summary that holds (the look-ups of an unchanged list) is taken without a call; a short
  // list, which never has one, asks nothing (its changes are seen when it grows: every change
  // moves the storage's version on).
  const bool LSommaire = S.Version() == FVersionSommaire ? !FGroupes.empty() || SommaireValide()
                                                         : C >= CTailleSommaire && SommaireValide();
  // A mask keeps a prefix's first bits (MasquePrefixe): for a key without bits below it, an
  // entry's masked prefix is below the key exactly when the whole prefix is (the bits it drops
  // add less than the key's last kept bit), so that the counts and searches below need no mask.
  if ((APrefixe & ~AMasque) == 0) AMasque = ~uint64_t{0};
  if (LSommaire) {
    // The first group whose last entry is not below the key holds the bound of the whole
    // list; from ADebut, the bound is the later of the two (the list is in prefix order).
    const auto LIdentite = [](uint64_t P) { return P; };
    // The top level's count is the run of the level below to read, down to the group.
    size_t R = 0, NRun = FNiveaux.empty() ? FGroupes.size() : FNiveaux.back().size();
    for (size_t I = FNiveaux.size(); I-- > 0;) {
      const uint64_t* L = FNiveaux[I].data() + R;
      Prelire(L, NRun);
      R += NombreInferieurs(L, NRun, APrefixe, AMasque, LIdentite);
      if (R == FNiveaux[I].size()) return C;
      R *= CPasSommaire;
      NRun = std::min(size_t{CPasSommaire}, (I > 0 ? FNiveaux[I - 1].size() : FGroupes.size()) - R);
    }
    const TGroupe* LGroupes = FGroupes.data() + R;
    Prelire(LGroupes, NRun);
    R += NombreInferieurs(LGroupes, NRun, APrefixe, AMasque, [](const TGroupe& G) { return G.FPrefixe; });
    if (R == FGroupes.size()) return C;
    const TGroupe LGroupe = FGroupes[R];
    const auto& B = S.Bloc(static_cast<Integer>(LGroupe.FBloc));
    const TEntreeIndex* E = B.FItems + LGroupe.FDebut;
    const auto N = static_cast<size_t>(std::min(CPasSommaire, B.FCount - static_cast<Integer>(LGroupe.FDebut)));
    Prelire(E, N);
    S.NoterBloc(static_cast<Integer>(LGroupe.FBloc));
    return std::max(ADebut, S.Debut(static_cast<Integer>(LGroupe.FBloc)) + static_cast<Integer>(LGroupe.FDebut) +
                                static_cast<Integer>(NombreInferieurs(E, N, APrefixe, AMasque, LPrefixe)));
  }
  const auto Dernier = [&](Integer B) { return S.Bloc(B).FItems[S.Bloc(B).FCount - 1].FPrefixe & AMasque; };
  // A search from the list's start (the usual one) begins at the first block without looking
  // its position up.
  const Integer LPremier = ADebut == 0 ? 0 : S.BlocDe(ADebut);
  // The block where the list's last search ended, and the one after it, are tried first: the
  // searches between the changes of a run (the rows of one course, then of the next) end in
  // the same block or the next. A block holds the bound when its last entry is not below the
  // key and the one before it, from ADebut's block on, is.
  TIndiceBloc& LIndice = GIndicesBlocs[(reinterpret_cast<uintptr_t>(this) >> 6) % CNombreIndicesBlocs];
  Integer Lo = -1;
  if (LIndice.FListe == this)
    for (Integer H = LIndice.FBloc; H <= LIndice.FBloc + 1 && Lo < 0; ++H)
      if (H >= LPremier && H < S.NbBlocs() && S.Bloc(H).FCount > 0 && Dernier(H) >= APrefixe &&
          (H == LPremier || (S.Bloc(H - 1).FCount > 0 && Dernier(H - 1) < APrefixe)))
        Lo = H;
  if (Lo < 0) {
    // A key above every entry (creations in key order) needs no search.
    Integer Hi = S.NbBlocs() - 1;
    while (Hi > 0 && S.Bloc(Hi).FCount == 0) --Hi;
    if (Dernier(Hi) < APrefixe) return C;
    // The first block from ADebut's whose last entry is not below the key holds the bound.
    Lo = LPremier;
    while (Lo < Hi) {
      const Integer M = Lo + (Hi - Lo) / 2;
      if (S.Bloc(M).FCount == 0 || Dernier(M) < APrefixe)
        Lo = M + 1;
      else
        Hi = M;
    }
  }
  LIndice = {this, Lo};
  const auto& B = S.Bloc(Lo);
  S.NoterBloc(Lo);
  const Integer LDebut = S.Debut(Lo);
  const Integer D = std::max(ADebut, LDebut);
  return D + static_cast<Integer>(
                 BorneInferieure(B.FItems + (D - LDebut), static_cast<size_t>(LDebut + B.FCount - D), APrefixe, AMasque, LPrefixe));
}

Integer TIndexComparaison_::TListeTrieeParNumeros::PremierPrefixeNumero(Integer ADebut, uint64_t APrefixe,
                                                                         uint64_t AMasque, Cardinal ANumero) const {
  const Integer C = Count();
  if (ADebut >= C) return C;
  const auto& S = Stockage();
  const auto LAvant = [=](const TEntreeIndex& E) {
    const uint64_t P = E.FPrefixe & AMasque;
    return P < APrefixe || (P == APrefixe && E.FNumero < ANumero);
  };
  const auto Dernier = [&](Integer B) -> const TEntreeIndex& { return S.Bloc(B).FItems[S.Bloc(B).FCount - 1]; };
  Integer Hi = S.NbBlocs() - 1;
  while (Hi > 0 && S.Bloc(Hi).FCount == 0) --Hi;
  if (LAvant(Dernier(Hi))) return C;
  // The first block from ADebut's whose last entry is not below the bound holds it.
  Integer Lo = ADebut == 0 ? 0 : S.BlocDe(ADebut);
  while (Lo < Hi) {
    const Integer M = Lo + (Hi - Lo) / 2;
    if (S.Bloc(M).FCount == 0 || LAvant(Dernier(M)))
      Lo = M + 1;
    else
      Hi = M;
  }
  const auto& B = S.Bloc(Lo);
  S.NoterBloc(Lo);
  const Integer LDebutBloc = S.Debut(Lo);
  const Integer D = std::max(ADebut, LDebutBloc);
  const TEntreeIndex* const E = B.FItems + (D - LDebutBloc);
  return D + static_cast<Integer>(std::partition_point(E, static_cast<const TEntreeIndex*>(B.FItems + B.FCount), LAvant) - E);
}

Integer TIndexComparaison_::TListeTrieeParNumeros::PositionProche(Integer APos, Cardinal ANumero,
                                                                   Integer ADistance) const noexcept {
  const auto& S = Stockage();
  const Integer I = S.BlocDe(APos);
  const auto& B = S.Bloc(I);
  const Integer LDebutBloc = S.Debut(I);
  const TEntreeIndex* const E = B.FItems - LDebutBloc;
  // After APos first, then before it: a run of deletions in ascending numbers meets, in an
  // order of keys shared by several articles (numbers ascending within a key), each article
  // a few places after the previous one. An article has one entry: the order of the reads
  // changes nothing found.
  for (Integer P = APos, LFin = std::min(LDebutBloc + B.FCount, APos + ADistance + 1); P < LFin; ++P)
    if (E[P].FNumero == ANumero) return P;
  for (Integer P = APos - 1, LDebut = std::max(LDebutBloc, APos - ADistance); P >= LDebut; --P)
    if (E[P].FNumero == ANumero) return P;
  return -1;
}

void TIndexComparaison_::TListeTrieeParNumeros::AjouterA(Integer ADebut, Integer AFin, std::vector<TEntreeIndex>& ADest) const {
  if (AFin <= ADebut) return;
  const size_t L = ADest.size();
  ADest.resize(L + static_cast<size_t>(AFin - ADebut));
  Stockage().Copier(ADebut, AFin, ADest.data() + L);
}

// ---------------------------------------------------------------------------------------------
// Searches

Integer TIndexComparaison_::ComparerEntrees(Cardinal A, Cardinal B) const {
  const void* CA = Contenu(A);
  const void* CB = Contenu(B);
  if (const Integer R = Comparer(CA, CB, 0); R != 0) return R;
  const TypeModeIndexation MA = ModeIndexation(CA), MB = ModeIndexation(CB);
  if (MA != MB) return MA < MB ? -1 : 1;
  return A < B ? -1 : (A > B ? 1 : 0);
}

Integer TIndexComparaison_::ComparerEntrees(const TEntreeIndex& A, const TEntreeIndex& B) const {
  if (const Integer R = ComparerCle(A, CleEntree(B)); R != 0) return R;
  const TypeModeIndexation MA = ModeEntree(A), MB = ModeEntree(B);
  if (MA != MB) return MA < MB ? -1 : 1;
  return A.FNumero < B.FNumero ? -1 : (A.FNumero > B.FNumero ? 1 : 0);
}

Integer TIndexComparaison_::Chercher(const void* ACle, TypeModeIndexation AMode, Cardinal ANumero, Integer AN,
                                     bool& AEgal) {
  Fusionner();
  // The whole short key first: a look-up's way, asked as before any other.
  if (FCleCourte && (AN <= 0 || AN == static_cast<Integer>(FChampsCourts.size())))
    return Chercher(CoderCourte(ACle, 0), AMode, ANumero, AEgal);
  if (CleCourtePossible(AN)) return Chercher(CoderCourte(ACle, AN), AMode, ANumero, AEgal);
  return Chercher(Coder(ACle, AN, FOctetsRecherche), AMode, ANumero, AEgal);
}

Integer TIndexComparaison_::Chercher(const TCleCodee& ACle, TypeModeIndexation AMode, Cardinal ANumero, bool& AEgal,
                                     Integer ADebut) {
  const auto LItems = FListeTriee.Vue();
  Integer Lo = ADebut, Hi = FListeTriee.Count();
  AEgal = false;
  bool LDernierEgal = false;
  if (FNbChampsCodes > 0) {
    // The inline prefixes first: the entries whose prefix is below the key's come before it,
    // those whose prefix is above come after; what follows only searches the entries that share
    // the key's prefix (usually one or a few). The lower bound is computed without branches, so
    // that the processor does not guess the way at each step.
    const uint64_t M = ACle.FMasque, P = ACle.FPrefixe;
    if (AMode != modeNonIndexe && AMode == FModeConstant && ACle.FComplet && ACle.FLongueur <= 8) {
      // An article's place looked up (a change or a deletion finding its entry, an insertion),
      // every entry of the same mode, its key whole in its prefix: the entries of that prefix
      // are its key's and go by number, so that one search on (prefix, number) finds the place,
      // however many articles share the key (a reference to the same row in every one).
      const Integer R = FListeTriee.PremierPrefixeNumero(Lo, P, M, ANumero);
      AEgal = (R < Hi && (LItems[R].FPrefixe & M) == P) || (R > Lo && (LItems[R - 1].FPrefixe & M) == P);
      if (AEgal) FCacheRang = R + 1;
      return R + 1;
    }
    Lo = FListeTriee.PremierPrefixe(Lo, P, M);
    if (AMode == modeNonIndexe && ACle.FComplet && ACle.FLongueur <= 8) {
      // A whole key of at most 8 bytes looked up: an entry with its prefix has its key, and the
      // first of them is the bound (every entry's mode is above none).
      AEgal = Lo < Hi && (LItems[Lo].FPrefixe & M) == P;
      if (AEgal) FCacheRang = Lo + 1;
      return Lo + 1;
    }
    // The end of the entries with the key's prefix, by doubling steps, then halving.
    Integer LPas = 1, LAvant = Lo;
    while (LAvant + LPas - 1 < Hi && (LItems[LAvant + LPas - 1].FPrefixe & M) == P) {
      LAvant += LPas;
      LPas *= 2;
    }
    Integer LFin = std::min(Hi, LAvant + LPas - 1);
    while (LAvant < LFin) {
      const Integer C = LAvant + (LFin - LAvant) / 2;
      if ((LItems[C].FPrefixe & M) == P)
        LAvant = C + 1;
      else
        LFin = C;
    }
    Hi = LAvant;
  }
  while (Lo < Hi) {
    const Integer M = Lo + (Hi - Lo) / 2;
    const TEntreeIndex& E = LItems[M];
    const Integer R = ComparerCle(E, ACle);
    LDernierEgal = R == 0;
    if (R > 0) {
      Hi = M;
    } else if (R < 0) {
      Lo = M + 1;
    } else {
      AEgal = true;
      const TypeModeIndexation LModeEntree = ModeEntree(E);
      if (AMode < LModeEntree || (AMode == LModeEntree && E.FNumero >= ANumero))
        Hi = M;
      else
        Lo = M + 1;
    }
  }
  if (LDernierEgal) FCacheRang = Hi + 1;
  return Hi + 1;
}

Integer TIndexComparaison_::ChercherExact(const void* AContenu, TypeModeIndexation AMode, Cardinal ANumero) {
  bool LEgal;
  const Integer R = Chercher(AContenu, AMode, ANumero, 0, LEgal);
  return R <= FListeTriee.Count() && FListeTriee.Numero(R - 1) == ANumero ? R : 0;
}

Integer TIndexComparaison_::RangDeCle(const void* ACle, Integer AN, bool& AExiste) {
  return Chercher(ACle, modeNonIndexe, 0, AN, AExiste);
}

Cardinal TIndexComparaison_::NumeroDeCle(const void* ACle, Integer AN) {
  bool LExiste;
  const Integer R = RangDeCle(ACle, AN, LExiste);
  return LExiste && R <= FListeTriee.Count() ? FListeTriee.Numero(R - 1) : 0;
}

Integer TIndexComparaison_::PremierDeCle(const void* ACle, Integer AN, TCleCodee& AK) {
  Fusionner();
  // An empty index holds no key: the key is not coded (every caller reads it only after a find).
  if (FListeTriee.Count() == 0) return -1;
  // The whole short key first, as in Chercher.
  if (FCleCourte && (AN <= 0 || AN == static_cast<Integer>(FChampsCourts.size())))
    AK = CoderCourte(ACle, 0);
  else
    AK = CleCourtePossible(AN) ? CoderCourte(ACle, AN) : Coder(ACle, AN, FOctetsRecherche);
  bool LExiste;
  const Integer LPremier = Chercher(AK, modeNonIndexe, 0, LExiste) - 1;
  return LExiste ? LPremier : -1;
}

Integer TIndexComparaison_::PlageDeCle(const void* ACle, Integer AN, Integer& APremier) {
  TCleCodee K;
  APremier = PremierDeCle(ACle, AN, K);
  if (APremier < 0) {
    APremier = 0;
    return 0;
  }
  // A whole key of at most 8 bytes: the entries with its prefix are those with its key.
  const Integer LFin =
      K.FComplet && K.FLongueur <= 8
          ? FListeTriee.ParcourirDepuis(APremier,
                                        [&](const TEntreeIndex& E) { return (E.FPrefixe & K.FMasque) == K.FPrefixe; })
          : FListeTriee.ParcourirDepuis(APremier, [&](const TEntreeIndex& E) { return ComparerCle(E, K) == 0; });
  return LFin - APremier;
}

Integer TIndexComparaison_::NombreArticlesDeCle(const void* ACle, Integer AN) {
  Integer LPremier;
  return PlageDeCle(ACle, AN, LPremier);
}

TCardinalDynArray TIndexComparaison_::ListeNumerosDeCle(const void* ACle, Integer AN) {
  Integer LPremier;
  const Integer N = PlageDeCle(ACle, AN, LPremier);
  TCardinalDynArray R(static_cast<size_t>(N));
  if (N == 0) return R;
  Cardinal* LNumero = R.data();
  Cardinal* const LFin = LNumero + N;
  FListeTriee.ParcourirDepuis(LPremier, [&](const TEntreeIndex& E) {
    *LNumero++ = E.FNumero;
    return LNumero != LFin;
  });
  return R;
}

bool TIndexComparaison_::ExisteCleHors(const void* ACle, Integer AN, Cardinal AExclu) {
  bool LExiste = false;
  ParcourirCle(ACle, AN, [&](Cardinal ANumero) {
    LExiste = ANumero != AExclu;
    return !LExiste;  // the visit stops at the first other article
  });
  return LExiste;
}

TArrayArticles_ TIndexComparaison_::ListeArticlesDeCle(const void* ACle, Integer AN) {
  TArrayArticles_ R;
  for (Cardinal N : ListeNumerosDeCle(ACle, AN)) R.push_back(FXi->ListeArticles().Get(static_cast<Integer>(N) - 1));
  return R;
}

TCardinalDynArray TIndexComparaison_::TrierNumerosSelonIndex(TTableauOuvert<Cardinal> ANumeros, bool ASansDoublons) {
  TCardinalDynArray R;
  R.reserve(ANumeros.size());
  for (Cardinal N : ANumeros)
    if (FXi->ArticleExiste(N) && ModeIndexation(Contenu(N)) != modeNonIndexe) R.push_back(N);
  const auto LOrdre = [this](const Cardinal& A, const Cardinal& B) { return ComparerEntrees(A, B); };
  TMergeSort<Cardinal, decltype(LOrdre)>::Sort(std::span<Cardinal>(R), LOrdre);
  if (ASansDoublons) R.erase(std::unique(R.begin(), R.end()), R.end());
  return R;
}

bool TIndexComparaison_::AutreCleEgale(const TCleCodee& ACle, Integer APos, Cardinal ANumero) const {
  const auto LItems = FListeTriee.Vue();
  const Integer C = FListeTriee.Count();
  const auto Egale = [&](Integer P) {
    return P >= 0 && P < C && LItems[P].FNumero != ANumero && ComparerCle(LItems[P], ACle) == 0;
  };
  const auto EstSoi = [&](Integer P) { return P >= 0 && P < C && LItems[P].FNumero == ANumero; };
  return Egale(APos - 1) || Egale(APos) || (EstSoi(APos - 1) && Egale(APos - 2)) || (EstSoi(APos) && Egale(APos + 1));
}

// ---------------------------------------------------------------------------------------------
// Pending entries

void TIndexComparaison_::FusionnerAttentes() {
  if (CleCroissante()) ReprendreCleCroissante();
  if (CreationsDifferees()) ReprendreCreations();
  if (!FGroupees.empty()) FusionnerGroupees();
  const Integer N = FEnAttente.Count();
  if (N == 0) return;
  VerifierTriSiDemande();
  // Every key is coded once, before any search: the searches then read a store that no longer
  // grows. A run-time merge holds one or two entries most often: the entries' array is the
  // index's own, kept from one merge to the next unless a large one grew it.
  std::vector<TEntreeIndex>& LEntrees = FEntreesFusion;
  LEntrees.clear();
  LEntrees.reserve(static_cast<size_t>(N));
  // A key whose fields with a byte form all lie within its first 8 bytes (a short key, or one
  // whose later fields have none) is its prefix, read from the fields' plan (as a creation's
  // entry is made): the same entry as its bytes give, none written.
  if (FNbChampsCodes <= static_cast<Integer>(FChampsCourts.size())) {
    const auto LNombre = static_cast<size_t>(FNbChampsCodes);
    for (Cardinal LNumero : FEnAttente)
      LEntrees.push_back(TEntreeIndex{PrefixeCourt(Contenu(LNumero), LNombre), LNumero, 0});
  } else {
    for (Cardinal LNumero : FEnAttente) {
      Coder(Contenu(LNumero), 0, FOctetsFusion);
      LEntrees.push_back(NouvelleEntree(LNumero, FOctetsFusion));
    }
  }
  FEnAttente.Clear();
  TrierEntrees(LEntrees);
  InsererTriees(LEntrees, modeNonUnique);
  if (LEntrees.capacity() > CEntreesFusionGardees)
    std::vector<TEntreeIndex>().swap(LEntrees);
  else
    LEntrees.clear();
}

void TIndexComparaison_::TrierEntrees(std::vector<TEntreeIndex>& AEntrees) const {
  // One entry is in order.
  if (AEntrees.size() < 2) return;
  // The sort sees 8 more bytes of each form beside the entry: keys that share their first 8
  // bytes (names of one family) are told apart without reading the store.
  struct TEntreeTri {
    TEntreeIndex FEntree;
    uint64_t FSuivants;  // bytes 8 to 15 of the form, zero-padded
  };
  const auto LTriDe = [this](const TEntreeIndex& E) {
    uint64_t LSuivants = 0;
    if (E.FSuite != 0) {
      size_t L;
      const Byte* P = Suite(E.FSuite, L);
      LSuivants = Prefixe(P + 8, L - 8);
    }
    return TEntreeTri{E, LSuivants};
  };
  // Forms coded on the same fields: where 16 zero-padded bytes differ, the forms differ the same
  // way.
  const auto LOrdre = [this](const TEntreeTri& A, const TEntreeTri& B) {
    if (A.FEntree.FPrefixe != B.FEntree.FPrefixe) return A.FEntree.FPrefixe < B.FEntree.FPrefixe ? -1 : 1;
    if (A.FSuivants != B.FSuivants) return A.FSuivants < B.FSuivants ? -1 : 1;
    return ComparerEntrees(A.FEntree, B.FEntree);
  };
  // Two entries (a run-time merge, most often): one comparison and no array; two entries are
  // never equal.
  if (AEntrees.size() == 2) {
    if (LOrdre(LTriDe(AEntrees[0]), LTriDe(AEntrees[1])) > 0) std::swap(AEntrees[0], AEntrees[1]);
    return;
  }
  // Entries already in order (rows made in key order, merged at the first search) are left as
  // they are: one pass on their prefixes, up to the first step down.
  bool LEnOrdre = true;
  for (size_t I = 1; I < AEntrees.size() && LEnOrdre; ++I) {
    const TEntreeIndex& A = AEntrees[I - 1];
    const TEntreeIndex& B = AEntrees[I];
    LEnOrdre = A.FPrefixe != B.FPrefixe ? A.FPrefixe < B.FPrefixe : ComparerEntrees(A, B) < 0;
  }
  if (LEnOrdre) return;
  std::vector<TEntreeTri> LTri;
  LTri.reserve(AEntrees.size());
  for (const TEntreeIndex& E : AEntrees) LTri.push_back(LTriDe(E));
  // Entries mostly in order already (a table read or filled in key order) go to the natural
  // merge, which takes their runs as they come; entries in no order (one step down every other
  // entry or so) to the quicksort, which moves less memory on them. The order is total (the
  // number decides last), so that both give the same list.
  size_t LDescentes = 0;
  for (size_t I = 1; I < LTri.size(); ++I) LDescentes += static_cast<size_t>(LOrdre(LTri[I - 1], LTri[I]) > 0);
  if (LDescentes > LTri.size() / 8)
    std::sort(LTri.begin(), LTri.end(), [&](const TEntreeTri& A, const TEntreeTri& B) { return LOrdre(A, B) < 0; });
  else
    TMergeSort<TEntreeTri, decltype(LOrdre)>::Sort(std::span<TEntreeTri>(LTri), LOrdre);
  for (size_t I = 0; I < LTri.size(); ++I) AEntrees[I] = LTri[I].FEntree;
}

void TIndexComparaison_::InsererTriees(const std::vector<TEntreeIndex>& AEntrees, TypeModeIndexation AMode) {
  bool LEgal;
  const auto Mode = [&](const TEntreeIndex& E) { return AMode != modeNonIndexe ? AMode : ModeEntree(E); };
  if (FListeTriee.Count() == 0) {
    FListeTriee.Assign(AEntrees);
  } else if (static_cast<Integer>(AEntrees.size()) < CSeuilFusionReconstruite) {
    Integer LDebut = 0;
    for (const TEntreeIndex& E : AEntrees) {
      const Integer R = Chercher(CleEntree(E), Mode(E), E.FNumero, LEgal, LDebut);
      FListeTriee.Insert(R - 1, E);
      LDebut = R;
    }
  } else {
    // The same positions, each search starting where the previous one ended, but the list is
    // rebuilt once instead of shifted for every entry.
    const Integer C = FListeTriee.Count();
    std::vector<TEntreeIndex> LFusion;
    LFusion.reserve(static_cast<size_t>(C) + AEntrees.size());
    Integer LDebut = 0;
    for (const TEntreeIndex& E : AEntrees) {
      const Integer P = Chercher(CleEntree(E), Mode(E), E.FNumero, LEgal, LDebut) - 1;
      FListeTriee.AjouterA(LDebut, P, LFusion);
      LFusion.push_back(E);
      LDebut = P;
    }
    FListeTriee.AjouterA(LDebut, C, LFusion);
    FListeTriee.Assign(LFusion);
  }
  VerifierTriSiDemande();
}

// ---------------------------------------------------------------------------------------------
// Entries gathered while the table loads

namespace {
// A key's hash from its byte form: the first 8 bytes as an entry holds them, then the others.
uint32_t HacherForme(uint64_t APrefixe, const Byte* AOctets, size_t ALongueur) noexcept {
  uint64_t H = APrefixe * 0x9E3779B97F4A7C15ull;
  for (size_t I = 8; I < ALongueur; ++I) H = (H ^ AOctets[I]) * 0x100000001B3ull;
  return static_cast<uint32_t>(H ^ (H >> 32));
}
}  // namespace

bool TIndexComparaison_::ChargementHorsNiveau() const noexcept {
  return FXi->EnChargement() && FNiveauxSuites.empty() && !FXi->InfosTransaction() && FXi->NbTransactionsEnAttente() == 0;
}

bool TIndexComparaison_::GroupementPossible() const noexcept {
  return ChargementHorsNiveau() && FComparateur && FNbChampsCodes == FComparateur->NbChamps();
}

void TIndexComparaison_::ReprendreCreations() {
  if (!CreationsDifferees()) return;
  // Nothing waited while the creations were put off: the live numbers, ascending, are the
  // entries (those the filter indexes).
  const auto LNombre = static_cast<Cardinal>(FXi->NombreArticles());
  if (!FFiltre && FXi->NumerosLibres().Count() == 0) {
    FEnAttente.AssignIntervalle(1, LNombre);
  } else {
    TCardinalDynArray LNumeros = FXi->ListeNumeros();
    if (FFiltre)
      LNumeros.erase(std::remove_if(LNumeros.begin(), LNumeros.end(),
                                    [this](Cardinal N) { return ModeIndexation(Contenu(N)) != modeNonUnique; }),
                     LNumeros.end());
    FEnAttente.AssignSorted(LNumeros);
  }
  SetCreationsDifferees(false);
}

bool TIndexComparaison_::CleGroupeeExiste(const TCleCodee& ACle, uint32_t AHache) const {
  if (FTableGroupees.empty()) {
    // Few entries: their hashes read in turn.
    for (size_t P = 0; P < FHachesGroupees.size(); ++P)
      if (FHachesGroupees[P] == AHache && ComparerCle(FGroupees[P], ACle) == 0) return true;
    return false;
  }
  const size_t LMasque = FTableGroupees.size() - 1;
  for (size_t C = AHache & LMasque; FTableGroupees[C] != 0; C = (C + 1) & LMasque) {
    const size_t P = FTableGroupees[C] - 1;
    if (FHachesGroupees[P] == AHache && ComparerCle(FGroupees[P], ACle) == 0) return true;
  }
  return false;
}

void TIndexComparaison_::HacherGroupees() {
  FGroupeesCroissantes = false;
  FHachesGroupees.clear();
  FHachesGroupees.reserve(FGroupees.size());
  // From the entry's form: the same hash as its key's when it was coded.
  for (const TEntreeIndex& E : FGroupees) {
    size_t L = 0;
    const Byte* P = E.FSuite != 0 ? Suite(E.FSuite, L) : nullptr;
    FHachesGroupees.push_back(HacherForme(E.FPrefixe, P, L));
  }
  if (FGroupees.size() >= CSeuilTableGroupees) ReconstruireTableGroupees();
}

void TIndexComparaison_::ReconstruireTableGroupees() {
  size_t LTaille = std::max<size_t>(4 * CSeuilTableGroupees, FTableGroupees.size() * 2);
  while (FGroupees.size() * 2 > LTaille) LTaille *= 2;
  FTableGroupees.assign(LTaille, 0);
  const size_t LMasque = LTaille - 1;
  for (size_t P = 0; P < FGroupees.size(); ++P) {
    size_t C = FHachesGroupees[P] & LMasque;
    while (FTableGroupees[C] != 0) C = (C + 1) & LMasque;
    FTableGroupees[C] = static_cast<uint32_t>(P + 1);
  }
}

void TIndexComparaison_::FusionnerGroupees() {
  if (FGroupees.empty()) return;
  // Kept for the next entries gathered (a read between two creations merges one entry). Keys
  // that came in strictly ascending order are the index's order already.
  if (FGroupees.size() > 1 && !FGroupeesCroissantes) TrierEntrees(FGroupees);
  FGroupeesCroissantes = true;
  FHachesGroupees.clear();
  FTableGroupees.clear();
  InsererTriees(FGroupees, modeUnique);
  FGroupees.clear();
}

void TIndexComparaison_::FinChargement() {
  if (CleCroissante()) ReprendreCleCroissante();
  ReprendreCreations();
  FusionnerGroupees();
  FGroupees = {};
  FHachesGroupees = {};
  FTableGroupees = {};
}

void TIndexComparaison_::VerifierTriSiDemande() const {
  if (OptionsLibrairiesCourantes.xi.verifindexes) VerifierTri();
}

void TIndexComparaison_::VerifierTri() const {
  const auto LItems = FListeTriee.Vue();
  for (Integer I = 0; I + 1 < FListeTriee.Count(); ++I) {
    const Cardinal A = LItems[I].FNumero, B = LItems[I + 1].FNumero;
    const void* CA = Contenu(A);
    const void* CB = Contenu(B);
    const Integer R = Comparer(CA, CB, 0);
    // The entries' bytes must say what the contents say.
    if (R > 0 || Signe(ComparerCle(LItems[I], CleEntree(LItems[I + 1]))) != Signe(R)) throw Exception(Texte(SErreurTri));
    if (R < 0) continue;
    const TypeModeIndexation MA = ModeIndexation(CA), MB = ModeIndexation(CB);
    if (MA > MB) throw Exception(Texte(SErreurTriModeIndexation));
    if (MA == modeUnique && MB == modeUnique) throw Exception(Texte(SErreurTriDoublon));
    if (MA == modeNonUnique && MB == modeNonUnique && A >= B) throw Exception(Texte(SErreurTriNumeros));
  }
}

// ---------------------------------------------------------------------------------------------
// Reads

Cardinal TIndexComparaison_::NumeroDeRang(Integer ARang) {
  Fusionner();
  return ARang >= 1 && ARang <= FListeTriee.Count() ? FListeTriee.Numero(ARang - 1) : 0;
}

Integer TIndexComparaison_::RangDeNumero(Cardinal ANumero) {
  Fusionner();
  const Integer C = FListeTriee.Count();
  if (FCacheRang >= 1 && FCacheRang <= C && FListeTriee.Numero(FCacheRang - 1) == ANumero) return FCacheRang;
  if (FCacheRang >= 0 && FCacheRang < C && FListeTriee.Numero(FCacheRang) == ANumero) return ++FCacheRang;
  if (!FXi->ArticleExiste(ANumero)) return 0;
  const void* LContenu = Contenu(ANumero);
  const TypeModeIndexation LMode = ModeIndexation(LContenu);
  if (LMode == modeNonIndexe) return 0;
  const Integer R = ChercherExact(LContenu, LMode, ANumero);
  if (R > 0) FCacheRang = R;
  return R;
}

TCardinalDynArray TIndexComparaison_::ListeNumeros() {
  Fusionner();
  return FListeTriee.Items();
}

Integer TIndexComparaison_::NombreArticles() {
  Fusionner();
  return FListeTriee.Count();
}

void TIndexComparaison_::Suivant(Integer& ARang, Cardinal& ANumero) {
  Fusionner();
  const Integer LAncien = ARang;
  ++ARang;
  if (ARang > FListeTriee.Count()) {
    ANumero = 0;
    return;
  }
  if (LAncien >= 1 && FListeTriee.Numero(LAncien - 1) == ANumero) {
    ANumero = FListeTriee.Numero(ARang - 1);
    return;
  }
  // The current article moved: go on after its new rank, or end.
  const Integer LRang = RangDeNumero(ANumero);
  ANumero = LRang > LAncien ? NumeroDeRang(LRang + 1) : 0;
}

// ---------------------------------------------------------------------------------------------
// Hook operations

bool TIndexComparaison_::AvantCreation(Cardinal ANumero, const void* AEnregistrement) {
  if (CleCroissante()) ReprendreCleCroissante();
  PrendreNiveaux();
  // Without a filter, a mode the same for every article is not asked of each record.
  FMode = !FFiltre && FModeConstant != modeNonIndexe ? FModeConstant : ModeIndexation(AEnregistrement);
  FCreationGroupee = false;
  if (FMode == modeUnique && FCleCourte && FGroupeesCroissantes && FListeTriee.Count() == 0 &&
      FEnAttente.Count() == 0 && GroupementPossible()) {
    // A table read in the order of a short key, nothing else in the index: a key above the last
    // one gathered is new, and joins them (what the whole check, AvantCreationGenerale,
    // concludes, without the key's form built).
    // (One field of 4 bytes, an ident or a number, read straight.)
    const TChampCourt* F = FChampsCourts.size() == 1 && FChampsCourts[0].FTaille == 4 ? FChampsCourts.data() : nullptr;
    if (F && FGroupees.empty() && !FFiltre && FModeConstant == modeUnique && FXi->NombreArticles() == 0 && FXi->CreationCroissantePossible()) {
      // The first article of a table that loads from nothing: the table itself checks the next
      // keys against the last one while they ascend.
      CommencerCleCroissante(F->FOffset, static_cast<uint32_t>(F->FInversion), AEnregistrement, ANumero);
      return true;
    }
    const uint64_t LPrefixe =
        F ? (uint64_t{Lire<uint32_t>(static_cast<const std::byte*>(AEnregistrement) + F->FOffset)} ^ F->FInversion) << F->FDecalage
          : PrefixeCourt(AEnregistrement, FChampsCourts.size());
    if (FGroupees.empty() || (FGroupees.back().FPrefixe & FMasqueCourt) < LPrefixe) {
      FPrefixeNouveau = LPrefixe;
      FTailleGroupeesVue = FGroupees.size();
      FCreationGroupee = true;
      return true;
    }
  }
  return AvantCreationGenerale(ANumero, AEnregistrement);
}

bool TIndexComparaison_::AvantCreationGenerale(Cardinal ANumero, const void* AEnregistrement) {
  if (FModeConstant == modeNonUnique && FXi->NombreArticles() == 0 && FListeTriee.Count() == 0 &&
      FEnAttente.Count() == 0 && ChargementHorsNiveau()) {
    // The table loads from nothing: each article it will hold waits without being added, this
    // one first (the table asks and tells the index of no creation until it takes them).
    SetCreationsDifferees(true);
    return true;
  }
  if (FMode != modeUnique) return true;
  bool LEgal;
  if (GroupementPossible()) {
    // Every key field has its bytes: equal bytes, equal keys. The key is checked against the
    // sorted list (which the gathered entries leave as it is) and against those gathered.
    if (FEnAttente.Count() > 0) Fusionner();
    const TCleCodee K = FCleCourte ? CoderCourte(AEnregistrement, 0) : Coder(AEnregistrement, 0, FOctetsNouveau);
    FPrefixeNouveau = K.FPrefixe;
    if (FListeTriee.Count() > 0) {
      Chercher(K, modeUnique, ANumero, LEgal);
      if (LEgal) return false;
    }
    if (FGroupeesCroissantes) {
      Integer LOrdre = -1;
      if (!FGroupees.empty()) {
        if (K.FLongueur > 8) {
          LOrdre = ComparerCle(FGroupees.back(), K);
        } else {
          // A key of at most 8 bytes is its prefix (every key field has its bytes here).
          const uint64_t LDernier = FGroupees.back().FPrefixe & K.FMasque;
          LOrdre = LDernier < K.FPrefixe ? -1 : (LDernier > K.FPrefixe ? 1 : 0);
        }
      }
      if (LOrdre == 0) return false;
      if (LOrdre < 0) {
        FTailleGroupeesVue = FGroupees.size();
        FCreationGroupee = true;
        return true;
      }
      HacherGroupees();
    }
    FHacheNouveau = HacherForme(K.FPrefixe, K.FOctets, K.FLongueur);
    if (CleGroupeeExiste(K, FHacheNouveau)) return false;
    FCreationGroupee = true;
    return true;
  }
  Fusionner();
  // A short key is its prefix: no bytes written, and the entry made from the prefix kept (as a
  // gathered one is).
  const TCleCodee K = FCleCourte ? CoderCourte(AEnregistrement, 0) : Coder(AEnregistrement, 0, FOctetsNouveau);
  FPrefixeNouveau = K.FPrefixe;
  const Integer R = Chercher(K, modeUnique, ANumero, LEgal);
  if (LEgal) return false;
  FPosNouveau = R - 1;
  return true;
}

void TIndexComparaison_::ApresCreation(Cardinal ANumero) {
  PrendreNiveaux();
  if (FModeConstant == modeNonUnique) {
    // From the article's content: the index may have taken the creations it put off since it
    // was asked (or was not asked). Without a filter, every article is non-unique.
    if (!FFiltre || ModeIndexation(Contenu(ANumero)) == modeNonUnique) FEnAttente.Add(ANumero);
    return;
  }
  if (FCreationGroupee && FCleCourte && FGroupeesCroissantes && FNiveauxSuites.empty() &&
      FGroupees.size() == FTailleGroupeesVue) {
    // The usual case of a table read in key order (below): the entry, its key's prefix, joins
    // those gathered, still ascending.
    FCreationGroupee = false;
    FGroupees.push_back(TEntreeIndex{FPrefixeNouveau, ANumero, 0});
    return;
  }
  ApresCreationGenerale(ANumero);
}

void TIndexComparaison_::ReprendreCleCroissante() {
  if (!CleCroissante()) return;
  FinirCleCroissante();
  // Articles 1 to the last one let pass, in ascending keys: their entries in that order (a number
  // that holds no article, one whose creation a later hook refused, is passed over).
  const TListeArticlesXi& LListe = FXi->ListeArticles();
  const auto LDernier = std::min<size_t>(DernierNumeroCroissant(), static_cast<size_t>(LListe.Count()));
  if (LDernier == 0) return;
  const TChampCourt& F = FChampsCourts[0];
  const size_t LPlace = FXi->Descripteur().FDecalageContenu + F.FOffset;
  // (The field's plan read once: the entries written are no part of it.)
  const uint64_t LInversion = F.FInversion;
  const unsigned LDecalage = F.FDecalage;
  std::vector<TEntreeIndex> LEntrees(LDernier);
  TEntreeIndex* const LDest = LEntrees.data();
  size_t K = 0;
  // The articles were made one by one and are cold by now: each one's key is asked of the memory
  // a few articles ahead of its read.
  constexpr size_t CAvance = 16;
  for (size_t P = 0; P < LDernier; ++P) {
    if (P + CAvance < LDernier)
      if (const TArticleXi_* S = LListe.Get(static_cast<Integer>(P + CAvance)))
        __builtin_prefetch(reinterpret_cast<const std::byte*>(S) + LPlace);
    if (const TArticleXi_* A = LListe.Get(static_cast<Integer>(P)))
      LDest[K++] = TEntreeIndex{(uint64_t{Lire<uint32_t>(reinterpret_cast<const std::byte*>(A) + LPlace)} ^ LInversion) << LDecalage,
                                static_cast<Cardinal>(P + 1), 0};
  }
  LEntrees.resize(K);
  if (LEntrees.empty()) return;
  if (FGroupees.empty() && FListeTriee.Count() == 0 && FEnAttente.Count() == 0 && GroupementPossible()) {
    // Gathered as if each had been told: ascending, they need no hash.
    FGroupees = std::move(LEntrees);
    FGroupeesCroissantes = true;
    return;
  }
  Fusionner();
  InsererTriees(LEntrees, modeUnique);
}

void TIndexComparaison_::PrendreCreationCroissante(Cardinal ANumero) {
  PrendreNiveaux();
  Fusionner();
  const TEntreeIndex E{PrefixeCourt(Contenu(ANumero), FChampsCourts.size()), ANumero, 0};
  bool LEgal;
  FListeTriee.Insert(Chercher(CleEntree(E), modeUnique, ANumero, LEgal) - 1, E);
  VerifierTriSiDemande();
}

void TIndexComparaison_::ApresCreationGenerale(Cardinal ANumero) {
  switch (FMode) {
    case modeUnique:
      if (FCreationGroupee) {
        FCreationGroupee = false;
        // (A short key is its prefix.)
        const TEntreeIndex E = FCleCourte ? TEntreeIndex{FPrefixeNouveau, ANumero, 0} : NouvelleEntree(ANumero, FOctetsNouveau);
        if (!FNiveauxSuites.empty()) {
          // A level opened since the check (none was pending): the entry is placed now, in the
          // list the level keeps.
          bool LEgal;
          Fusionner();
          FListeTriee.Insert(Chercher(CleEntree(E), modeUnique, ANumero, LEgal) - 1, E);
          VerifierTriSiDemande();
          break;
        }
        if (FGroupeesCroissantes) {
          FGroupees.push_back(E);
          // Entries gathered since the check (a creation made by a hook) leave their order
          // unknown: every entry, this one too, gets its hash.
          if (FGroupees.size() != FTailleGroupeesVue + 1) HacherGroupees();
          break;
        }
        FGroupees.push_back(E);
        FHachesGroupees.push_back(FHacheNouveau);
        if (FGroupees.size() < CSeuilTableGroupees) break;
        // At most half full: the table doubles, each entry put back at its hash's place.
        if (FGroupees.size() * 2 > FTableGroupees.size()) {
          ReconstruireTableGroupees();
        } else {
          const size_t LMasque = FTableGroupees.size() - 1;
          size_t C = FHacheNouveau & LMasque;
          while (FTableGroupees[C] != 0) C = (C + 1) & LMasque;
          FTableGroupees[C] = static_cast<uint32_t>(FGroupees.size());
        }
        break;
      }
      FListeTriee.Insert(FPosNouveau,
                         FCleCourte ? TEntreeIndex{FPrefixeNouveau, ANumero, 0} : NouvelleEntree(ANumero, FOctetsNouveau));
      VerifierTriSiDemande();
      break;
    case modeNonUnique:
      FEnAttente.Add(ANumero);
      break;
    default:
      break;
  }
}

void TIndexComparaison_::LocaliserAncien(Cardinal ANumero, const void* AContenu, TypeModeIndexation AMode) {
  FPosAncien = -1;
  if (AMode == modeNonIndexe) {
    FEtatAncien = eaNonIndexe;
    return;
  }
  // An article has one entry, pending or in the sorted list. The places a run of deletions
  // reaches are tried first: each article of a run along the index, or along the pending
  // numbers, is where the previous one was.
  const Integer C = FListeTriee.Count();
  if (FCacheRang >= 1 && C > 0) {
    // Where the last one was (the last entry when that was the end), then a few places either
    // side: a run of deletions along another order (the numbers) meets the articles of a few
    // neighbouring keys of this one. A guess only: the number found is the article's one entry.
    const Integer LPos = std::min(FCacheRang - 1, C - 1);
    const Integer P = FListeTriee.Numero(LPos) == ANumero ? LPos : FListeTriee.PositionProche(LPos, ANumero, CVoisinsCacheRang);
    if (P >= 0) {
      FEtatAncien = eaListeTriee;
      FPosAncien = P;
      return;
    }
  }
  // Where the last pending one was (a run of deletions in number order over a table whose every
  // article waits finds each there), else from there onwards by doubling steps (the pending
  // numbers are in order): a run of deletions in number order meets the pending articles a few
  // apart. A number before that place is searched in the whole set.
  const bool LAuCache = FCacheAttente >= 0 && FCacheAttente < FEnAttente.Count() && FEnAttente.Item(FCacheAttente) == ANumero;
  if (const Integer LAttente = LAuCache ? FCacheAttente : FEnAttente.FindDepuis(ANumero, FCacheAttente); LAttente >= 0) {
    // Its place among the pending articles: a deletion takes it from there.
    FEtatAncien = eaEnAttente;
    FPosAncien = LAttente;
    return;
  }
  // Searched in the sorted list. An article created before the index was declared is in
  // neither.
  const Integer R = ChercherExact(AContenu, AMode, ANumero);
  FEtatAncien = R > 0 ? eaListeTriee : eaAucun;
  FPosAncien = R - 1;
}

bool TIndexComparaison_::AvantModification(Cardinal ANumero, const void* AContenuActuel, const void* ANouveau) {
  // Without a filter, a mode the same for every article is not asked of each record.
  const bool LModeFixe = !FFiltre && FModeConstant != modeNonIndexe;
  FMode = LModeFixe ? FModeConstant : ModeIndexation(ANouveau);
  const TypeModeIndexation LAncien = LModeFixe ? FModeConstant : ModeIndexation(AContenuActuel);
  FInchange = FMode == LAncien && (LAncien == modeNonIndexe || Comparer(AContenuActuel, ANouveau, 0) == 0);
  FDeplacement = false;
  // An unchanged key changes nothing here: the index takes no level for it.
  if (FInchange) return true;
  PrendreNiveaux();
  // A change of key or mode: the creations put off are taken first, and the change is made as
  // for any pending article.
  if (CleCroissante()) ReprendreCleCroissante();
  if (CreationsDifferees()) ReprendreCreations();
  if (FMode == modeNonUnique && FEnAttente.Contains(ANumero)) {
    // Still waiting: it is merged later with its new key (an article completed right after it
    // was read), and the others waiting need not be merged for it.
    FEtatAncien = eaEnAttente;
    return true;
  }
  // Merged first, so that no later search moves the old entry.
  Fusionner();
  LocaliserAncien(ANumero, AContenuActuel, LAncien);
  bool LEgal;
  if (FMode == modeNonUnique) {
    // An entry of the sorted list that stays non-unique is moved to its new place: an article
    // changing a late key field (a course given its father) moves a short way, where a deletion
    // and a pending insertion would each shift the list's whole tail.
    // Far from its place (every row's key moved on by one, each passing the rows not yet
    // changed), it leaves the list and waits with the pending articles instead: the changes of
    // a whole table then shift neighbouring entries only, and are merged once.
    if (FEtatAncien == eaListeTriee) {
      FPosNouveau = Chercher(Coder(ANouveau, 0, FOctetsNouveau), modeNonUnique, ANumero, LEgal) - 1;
      FDeplacement = std::abs(FPosNouveau - FPosAncien) <= CDistanceDeplacementEnPlace;
    }
    return true;
  }
  if (FMode != modeUnique) return true;
  const TCleCodee K = Coder(ANouveau, 0, FOctetsNouveau);
  const Integer R = Chercher(K, modeUnique, ANumero, LEgal);
  if (LEgal && AutreCleEgale(K, R - 1, ANumero)) return false;
  FPosNouveau = R - 1;
  return true;
}

void TIndexComparaison_::ApresModification(Cardinal ANumero) {
  if (FInchange) return;
  PrendreNiveaux();
  bool LPlace = false;
  switch (FEtatAncien) {
    case eaEnAttente:
      if (FMode == modeNonUnique)
        LPlace = true;
      else
        FEnAttente.Remove(ANumero);
      break;
    case eaListeTriee:
      if (FMode == modeUnique || FDeplacement) {
        DeplacerEntree(ANumero);
        LPlace = true;
      } else {
        OublierSuite(FListeTriee.Delete(FPosAncien));
      }
      break;
    default:
      break;
  }
  if (!LPlace) {
    if (FMode == modeUnique) {
      FListeTriee.Insert(FPosNouveau, NouvelleEntree(ANumero, FOctetsNouveau));
      VerifierTriSiDemande();
    } else if (FMode == modeNonUnique) {
      FEnAttente.Add(ANumero);
    }
  }
  if (FOctetsMorts >= CSeuilCompactage) CompacterSiUtile();
}

void TIndexComparaison_::DeplacerEntree(Cardinal ANumero) {
  OublierSuite(FListeTriee.Item(FPosAncien));
  const Integer LVers = FPosAncien < FPosNouveau ? FPosNouveau - 1 : FPosNouveau;
  FListeTriee.MovePos(FPosAncien, LVers);
  // The entry moved takes the new key's bytes.
  FListeTriee.Put(LVers, NouvelleEntree(ANumero, FOctetsNouveau));
  VerifierTriSiDemande();
}

bool TIndexComparaison_::AvantSuppression(Cardinal ANumero, const void* AContenu) {
  PrendreNiveaux();
  if (CleCroissante()) ReprendreCleCroissante();
  if (CreationsDifferees()) ReprendreCreations();
  LocaliserAncien(ANumero, AContenu, ModeIndexation(AContenu));
  return true;
}

void TIndexComparaison_::ApresSuppression(Cardinal ANumero) {
  PrendreNiveaux();
  if (FEtatAncien == eaEnAttente) {
    // Searched again only if the pending set changed since.
    if (FPosAncien < FEnAttente.Count() && FEnAttente.Item(FPosAncien) == ANumero) {
      FEnAttente.Delete(FPosAncien);
      // The next pending article now holds that position.
      FCacheAttente = FPosAncien;
    } else {
      FEnAttente.Remove(ANumero);
    }
  } else if (FEtatAncien == eaListeTriee) {
    // The entry taken out gives its stored bytes back.
    OublierSuite(FListeTriee.Delete(FPosAncien));
    // The next article in index order now holds that rank.
    FCacheRang = FPosAncien + 1;
    if (FOctetsMorts >= CSeuilCompactage) CompacterSiUtile();
  }
}

void TIndexComparaison_::Vider() {
  PrendreNiveaux();
  SetCreationsDifferees(false);
  FinirCleCroissante();
  FGroupees = {};
  FHachesGroupees = {};
  FTableGroupees = {};
  FGroupeesCroissantes = true;
  FCreationGroupee = false;
  FEnAttente.Clear();
  FListeTriee.Clear();
  // Inside a level the entries may come back, with the forms they use.
  if (FNiveauxSuites.empty()) {
    FSuites.clear();
    FOctetsMorts = 0;
  } else {
    FOctetsMorts = FSuites.size();
  }
}

std::unique_ptr<TObjIntf> TIndexComparaison_::InitTransaction() {
  // Called at the index's first change in the level (or at the level's start while creations
  // are put off): nothing changed since the start. A level's rollback brings back the sorted
  // list of that moment: nothing waits beside it. The creations put off are taken first, so that
  // the pending set's journal covers them.
  // Nearly always none of the three is due: they stay out of the common path, which then saves
  // and restores little.
  if (CleCroissante() || CreationsDifferees() || !FGroupees.empty()) [[unlikely]]
    [](TIndexComparaison_& AIndex) __attribute__((noinline)) {
      if (AIndex.CleCroissante()) AIndex.ReprendreCleCroissante();
      if (AIndex.CreationsDifferees()) AIndex.ReprendreCreations();
      if (!AIndex.FGroupees.empty()) AIndex.FusionnerGroupees();
    }(*this);
  FEnAttente.InitTrans();
  FListeTriee.InitTrans();
  FNiveauxSuites.emplace_back(FSuites.size(), FOctetsMorts);
  return nullptr;
}

void TIndexComparaison_::AnnulerTransaction(TObjIntf*) {
  FEnAttente.Rollback();
  FListeTriee.Rollback();
  // The entries of the level's start are back: what was stored since serves none of them.
  if (!FNiveauxSuites.empty()) {
    FSuites.resize(FNiveauxSuites.back().first);
    FOctetsMorts = FNiveauxSuites.back().second;
    FNiveauxSuites.pop_back();
  }
}

void TIndexComparaison_::ValiderTransaction(TObjIntf*) {
  FEnAttente.Commit();
  FListeTriee.Commit();
  if (!FNiveauxSuites.empty()) FNiveauxSuites.pop_back();
  if (FOctetsMorts >= CSeuilCompactage) CompacterSiUtile();
}

// ---------------------------------------------------------------------------------------------
// TIndexComparaisonInterne_

QV_DEFINIR_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_)

String TIndexComparaisonInterne_::ToString() const { return u"IndexReferencement : " + TIndexComparaison_::ToString(); }

// ---------------------------------------------------------------------------------------------
// TypeParcoursXi

void TypeParcoursXi::Initialiser(TIndexXi* AIndex) {
  FIndex = AIndex;
  FXi = AIndex->Xi();
  FRang = 1;
  FNumero = AIndex->NumeroDeRang(1);
  FEtat = 0;
  FArticle = nullptr;
}

bool TypeParcoursXi::InitialiserSurCle(TIndexComparaison_* AIndex, const void* ACle, Integer AN) {
  FIndex = AIndex;
  FXi = AIndex->Xi();
  bool LExiste;
  FRang = AIndex->RangDeCle(ACle, AN, LExiste);
  FNumero = FRang >= 1 ? AIndex->NumeroDeRang(FRang) : 0;
  FEtat = 0;
  FArticle = nullptr;
  return LExiste;
}

bool TypeParcoursXi::Suivant() {
  if (FEtat == 0 && FXi && FXi->ArticleExiste(FNumero)) {
    FEtat = 1;
    FArticle = FXi->GetArticle(FNumero, gaNil);
    return true;
  }
  if (FEtat == 1) {
    FIndex->Suivant(FRang, FNumero);
    if (FNumero != 0) {
      FArticle = FXi->GetArticle(FNumero, gaNil);
      return true;
    }
  }
  FNumero = 0;
  FEtat = 2;
  FArticle = nullptr;
  return false;
}

bool TypeParcoursXi::SuivantEtLire(void* ABuffer) {
  if (!Suivant()) return false;
  FXi->LireArticle(FNumero, ABuffer);
  return true;
}

}  // namespace qv
