#include "core/systeme/CryptographieMS.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "core/systeme/ChiffrementChaine.h"
#include "core/base/Exception.h"
#include "core/base/Unicode.h"

namespace qv {

struct TypeContexteCryptographie {
  EVP_MD* FMD5 = nullptr;
  EVP_MD* FSHA256 = nullptr;

  ~TypeContexteCryptographie() {
    EVP_MD_free(FMD5);
    EVP_MD_free(FSHA256);
  }
};

namespace {

constexpr char16_t CNomFournisseur[] = u"default";

// The provider's state: written under the lock, read without it once published.
std::atomic<TypeContexteCryptographie*> GContexte{nullptr};
std::mutex& VerrouContexte() {
  static auto* LVerrou = new std::mutex();
  return *LVerrou;
}

// The code and text of the last OpenSSL error of this thread, cleared from its queue.
String TexteDerniereErreurOpenSSL(unsigned long& ACode) {
  ACode = ERR_get_error();
  ERR_clear_error();
  char Tampon[256] = {};
  ERR_error_string_n(ACode, Tampon, sizeof Tampon);
  return Utf8VersString(Tampon);
}

[[noreturn]] void LeverEchecHachage() {
  unsigned long Code = 0;
  const String Detail = TexteDerniereErreurOpenSSL(Code);
  throw Exception(Texte(SEchecOperationHachage, {static_cast<unsigned>(Code), Detail}));
}

const EVP_MD* Algorithme(TypeAlgorithmeEmpreinte AAlgorithme) {
  const TypeContexteCryptographie& Contexte = TSingletonCryptographieMS::GetContexte();
  return AAlgorithme == TypeAlgorithmeEmpreinte::aeMD5 ? Contexte.FMD5 : Contexte.FSHA256;
}

struct TLibererHachage {
  void operator()(EVP_MD_CTX* AHachage) const { EVP_MD_CTX_free(AHachage); }
};
using THachage = std::unique_ptr<EVP_MD_CTX, TLibererHachage>;

// A hash object of the algorithm, ready for data; destroyed with its holder in every case.
THachage CommencerHachage(TypeAlgorithmeEmpreinte AAlgorithme) {
  const EVP_MD* Md = Algorithme(AAlgorithme);
  THachage Hachage(EVP_MD_CTX_new());
  if (!Hachage || EVP_DigestInit_ex(Hachage.get(), Md, nullptr) != 1) LeverEchecHachage();
  return Hachage;
}

void HacherDonnees(EVP_MD_CTX* AHachage, const void* ATampon, size_t ALongueur) {
  if (ALongueur == 0) return;
  if (EVP_DigestUpdate(AHachage, ATampon, ALongueur) != 1) LeverEchecHachage();
}

// Reads the hash value; a value of another size than expected raises before AEmpreinte is
// touched.
void LireValeurHachage(EVP_MD_CTX* AHachage, size_t ATaille, void* AEmpreinte) {
  unsigned char Valeur[EVP_MAX_MD_SIZE];
  unsigned int Taille = 0;
  if (EVP_DigestFinal_ex(AHachage, Valeur, &Taille) != 1) LeverEchecHachage();
  if (Taille != ATaille) throw Exception(Texte(SValeurHachageTailleInattendue));
  std::copy_n(Valeur, Taille, static_cast<Byte*>(AEmpreinte));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Provider

void TSingletonCryptographieMS::Initialiser() {
  if (GContexte.load(std::memory_order_acquire)) return;
  std::lock_guard<std::mutex> Verrou(VerrouContexte());
  if (GContexte.load(std::memory_order_relaxed)) return;
  auto Contexte = std::make_unique<TypeContexteCryptographie>();
  Contexte->FMD5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  Contexte->FSHA256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  if (!Contexte->FMD5 || !Contexte->FSHA256) {
    ERR_clear_error();
    throw Exception(Texte(SFournisseurCryptographiqueNonCharge, {NomFournisseur()}));
  }
  GContexte.store(Contexte.release(), std::memory_order_release);
  DemanderFinalisation(&TSingletonCryptographieMS::Finaliser);
}

const TypeContexteCryptographie& TSingletonCryptographieMS::GetContexte() {
  Initialiser();
  return *GContexte.load(std::memory_order_acquire);
}

void TSingletonCryptographieMS::Finaliser() {
  std::lock_guard<std::mutex> Verrou(VerrouContexte());
  delete GContexte.exchange(nullptr, std::memory_order_acq_rel);
}

const char16_t* TSingletonCryptographieMS::NomFournisseur() { return CNomFournisseur; }

// ---------------------------------------------------------------------------------------------
// Digests

namespace {

// A one-shot digest reuses a context of its thread for the algorithm: a new context takes a
// reference on the shared algorithm object at its start and gives it back at its end, an
// atomic count that every thread digesting frames would fight over, besides two allocations.
// Started again on the same algorithm, the context keeps its reference.
EVP_MD_CTX* HachageDuFil(TypeAlgorithmeEmpreinte AAlgorithme) {
  thread_local THachage LHachages[2];
  THachage& LHachage = LHachages[AAlgorithme == TypeAlgorithmeEmpreinte::aeMD5 ? 0 : 1];
  if (!LHachage) {
    LHachage.reset(EVP_MD_CTX_new());
    if (!LHachage) LeverEchecHachage();
  }
  if (EVP_DigestInit_ex2(LHachage.get(), Algorithme(AAlgorithme), nullptr) != 1) LeverEchecHachage();
  return LHachage.get();
}

}  // namespace

void CalculerEmpreinte(TypeAlgorithmeEmpreinte AAlgorithme, const void* ATampon, size_t ALongueur, size_t ATaille,
                       void* AEmpreinte) {
  EVP_MD_CTX* Hachage = HachageDuFil(AAlgorithme);
  HacherDonnees(Hachage, ATampon, ALongueur);
  LireValeurHachage(Hachage, ATaille, AEmpreinte);
}

void CalculerEmpreinteOctets(TypeAlgorithmeEmpreinte AAlgorithme, const TBytes& AOctets, size_t ATaille,
                             void* AEmpreinte) {
  CalculerEmpreinte(AAlgorithme, AOctets.data(), AOctets.size(), ATaille, AEmpreinte);
}

void CalculerEmpreinteChaine(TypeAlgorithmeEmpreinte AAlgorithme, StringView ATexte, size_t ATaille,
                             void* AEmpreinte) {
  const std::string Utf8 = StringVersUtf8(ATexte);
  CalculerEmpreinte(AAlgorithme, Utf8.data(), Utf8.size(), ATaille, AEmpreinte);
}

void CalculerEmpreinteFlux(TypeAlgorithmeEmpreinte AAlgorithme, TStream& AFlux, size_t ATaille, void* AEmpreinte) {
  if (auto* Memoire = dynamic_cast<TMemoryStream*>(&AFlux)) {
    CalculerEmpreinte(AAlgorithme, Memoire->Memory(), static_cast<size_t>(Memoire->GetSize()), ATaille, AEmpreinte);
    return;
  }
  THachage Hachage = CommencerHachage(AAlgorithme);
  const Int64 Position = AFlux.GetPosition();
  try {
    Int64 Reste = AFlux.GetSize();
    AFlux.SetPosition(0);
    std::unique_ptr<Byte[]> Morceau(new Byte[CTailleMorceauEmpreinteFlux]);
    while (Reste > 0) {
      const Int64 Nombre = std::min<Int64>(Reste, CTailleMorceauEmpreinteFlux);
      // A stream that ends before its announced size raises EReadError.
      AFlux.ReadBuffer(Morceau.get(), Nombre);
      HacherDonnees(Hachage.get(), Morceau.get(), static_cast<size_t>(Nombre));
      Reste -= Nombre;
    }
    LireValeurHachage(Hachage.get(), ATaille, AEmpreinte);
  } catch (...) {
    try {
      AFlux.SetPosition(Position);
    } catch (...) {
      // The first failure is the one reported.
    }
    throw;
  }
  AFlux.SetPosition(Position);
}

void CalculerMD5(const void* ATampon, size_t ALongueur, TypeEmpreinteMD5& AEmpreinte) {
  CalculerEmpreinte(TypeAlgorithmeEmpreinte::aeMD5, ATampon, ALongueur, AEmpreinte.size(), AEmpreinte.data());
}

void CalculerMD5Octets(const TBytes& AOctets, TypeEmpreinteMD5& AEmpreinte) {
  CalculerEmpreinteOctets(TypeAlgorithmeEmpreinte::aeMD5, AOctets, AEmpreinte.size(), AEmpreinte.data());
}

void CalculerMD5Chaine(StringView ATexte, TypeEmpreinteMD5& AEmpreinte) {
  CalculerEmpreinteChaine(TypeAlgorithmeEmpreinte::aeMD5, ATexte, AEmpreinte.size(), AEmpreinte.data());
}

void CalculerMD5Flux(TStream& AFlux, TypeEmpreinteMD5& AEmpreinte) {
  CalculerEmpreinteFlux(TypeAlgorithmeEmpreinte::aeMD5, AFlux, AEmpreinte.size(), AEmpreinte.data());
}

void CalculerSHA256(const void* ATampon, size_t ALongueur, TypeEmpreinteSHA256& AEmpreinte) {
  CalculerEmpreinte(TypeAlgorithmeEmpreinte::aeSHA256, ATampon, ALongueur, AEmpreinte.size(), AEmpreinte.data());
}

void CalculerSHA256Chaine(StringView ATexte, TypeEmpreinteSHA256& AEmpreinte) {
  CalculerEmpreinteChaine(TypeAlgorithmeEmpreinte::aeSHA256, ATexte, AEmpreinte.size(), AEmpreinte.data());
}

void CalculerSHA256Flux(TStream& AFlux, TypeEmpreinteSHA256& AEmpreinte) {
  CalculerEmpreinteFlux(TypeAlgorithmeEmpreinte::aeSHA256, AFlux, AEmpreinte.size(), AEmpreinte.data());
}

String EmpreinteMD5VersHexa(const TypeEmpreinteMD5& AEmpreinte) {
  return BinVersHexa(AEmpreinte.data(), static_cast<Integer>(AEmpreinte.size()));
}

String EmpreinteSHA256VersHexa(const TypeEmpreinteSHA256& AEmpreinte) {
  return BinVersHexa(AEmpreinte.data(), static_cast<Integer>(AEmpreinte.size()));
}

void HexaVersEmpreinteSHA256(StringView ATexte, TypeEmpreinteSHA256& AEmpreinte) {
  // Converted aside so that a bad text leaves the digest as it was.
  TypeEmpreinteSHA256 Lue{};
  HexaVersBinVerifie(ATexte, Lue.data(), static_cast<Integer>(Lue.size()));
  AEmpreinte = Lue;
}

// ---------------------------------------------------------------------------------------------
// Random bytes

namespace {

void TirerOctetsAleatoires(unsigned char* P, size_t ALongueur) {
  while (ALongueur > 0) {
    const int Nombre = static_cast<int>(std::min<size_t>(ALongueur, 1u << 20));
    if (RAND_bytes(P, Nombre) != 1) {
      unsigned long Code = 0;
      const String Detail = TexteDerniereErreurOpenSSL(Code);
      throw Exception(Texte(SEchecGenerationAleatoire, {static_cast<unsigned>(Code), Detail}));
    }
    P += Nombre;
    ALongueur -= static_cast<size_t>(Nombre);
  }
}

// A call to the provider's generator costs some thousands of instructions whatever its size,
// and most requests are a few bytes (seeds, salts, identifiers): those are served from a block
// of the generator's bytes drawn 4 KB at a time, one block per thread, each byte wiped from it
// as it is handed out. A child process drops the block it inherited (the fork handler moves
// the generation on), so that parent and child never hand out the same bytes.
constexpr size_t CTailleReserveAleatoire = 4096;
constexpr size_t CTailleMaxDepuisReserve = 256;
std::atomic<unsigned> GGenerationProcessus{0};

struct TReserveAleatoire {
  unsigned char Octets[CTailleReserveAleatoire];
  size_t Position = CTailleReserveAleatoire;
  unsigned Generation = 0;
  ~TReserveAleatoire() { OPENSSL_cleanse(Octets, sizeof Octets); }
};

bool ReserveAleatoirePossible() {
  static const bool LInscrit =
      pthread_atfork(nullptr, nullptr, [] { GGenerationProcessus.fetch_add(1, std::memory_order_relaxed); }) == 0;
  return LInscrit;
}

}  // namespace

void GenererOctetsAleatoires(void* ATampon, size_t ALongueur) {
  auto* P = static_cast<unsigned char*>(ATampon);
  if (ALongueur == 0) return;
  if (ALongueur > CTailleMaxDepuisReserve || !ReserveAleatoirePossible()) {
    TirerOctetsAleatoires(P, ALongueur);
    return;
  }
  thread_local TReserveAleatoire LReserve;
  const unsigned Generation = GGenerationProcessus.load(std::memory_order_relaxed);
  if (LReserve.Generation != Generation || LReserve.Position + ALongueur > CTailleReserveAleatoire) {
    LReserve.Position = CTailleReserveAleatoire;  // nothing handed out from a block half drawn
    TirerOctetsAleatoires(LReserve.Octets, CTailleReserveAleatoire);
    LReserve.Position = 0;
    LReserve.Generation = Generation;
  }
  std::memcpy(P, LReserve.Octets + LReserve.Position, ALongueur);
  OPENSSL_cleanse(LReserve.Octets + LReserve.Position, ALongueur);
  LReserve.Position += ALongueur;
}

}  // namespace qv
