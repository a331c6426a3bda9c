#include "net/ChiffreurAES128.h"

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>

#include <pthread.h>

#include <array>
#include <atomic>
#include <cstring>

#include "core/systeme/CryptographieMS.h"
#include "core/base/Unicode.h"

namespace qv {

EExceptionChiffrement::EExceptionChiffrement(Cardinal ACode, const String& ATexteSysteme) : FCode(ACode) {
  SetMessage(ACode == 0 ? Texte(SEchecOperationChiffrement) : Texte(SEchecOperationChiffrementCode, {ACode, ATexteSysteme}));
}

namespace {

// The library's last error, cleared from this thread's queue.
[[noreturn]] void LeverErreurBibliotheque() {
  const unsigned long Code = ERR_get_error();
  ERR_clear_error();
  char Tampon[256] = {};
  ERR_error_string_n(Code, Tampon, sizeof Tampon);
  throw EExceptionChiffrement(static_cast<Cardinal>(Code), Utf8VersString(Tampon));
}

struct TLibererBN {
  void operator()(BIGNUM* A) const { BN_clear_free(A); }
};
using TBN = std::unique_ptr<BIGNUM, TLibererBN>;

}  // namespace

EVP_CIPHER_CTX* TChiffreurAES128::Contexte(TypeUsageContexte AUsage, const Byte* AVecteur) {
  const bool LChiffrer = AUsage == ucChiffrer || AUsage == ucChiffrerSansPadding;
  const bool LPadding = AUsage == ucChiffrer || AUsage == ucDechiffrer;
  TContexte& LContexte = FContextes[AUsage];
  if (!LContexte) {
    // Each use has its own context: its direction and padding are set once, here.
    TContexte Nouveau(EVP_CIPHER_CTX_new());
    if (!Nouveau || EVP_CipherInit_ex(Nouveau.get(), Algorithme(), nullptr, FCle.data(), AVecteur, LChiffrer ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(Nouveau.get(), LPadding ? 1 : 0) != 1)
      LeverErreurBibliotheque();
    LContexte = std::move(Nouveau);
  } else if (EVP_CipherInit_ex(LContexte.get(), nullptr, nullptr, nullptr, AVecteur, LChiffrer ? 1 : 0) != 1) {
    // A new vector on the key already set: the context starts a new message.
    LContexte.reset();
    LeverErreurBibliotheque();
  }
  return LContexte.get();
}

// A CBC context would need a new vector for each message, and giving it one goes through the
// library's generic parameter path, which costs more than ciphering a small frame. So the
// context of a direction is set up once and chains on: it combines each first block with the
// last block it handled (FChaineContexte) where the message needs its own vector. Ciphering
// gives it the first clear block combined with both, deciphering combines its first output
// with both: the bytes are those of a context started from the message's vector.
void TChiffreurAES128::Cbc(bool AChiffrer, const TypeVecteurAES128& AVecteur, const Byte* AEntree, Byte* ASortie,
                           size_t ATaille) {
  TContexte& LContexte = FContextes[AChiffrer ? ucChiffrerSansPadding : ucDechiffrerSansPadding];
  TypeVecteurAES128& LChaine = FChaineContexte[AChiffrer ? 0 : 1];
  if (!LContexte) {
    TContexte Nouveau(EVP_CIPHER_CTX_new());
    LChaine.fill(0);
    if (!Nouveau ||
        EVP_CipherInit_ex(Nouveau.get(), EVP_aes_128_cbc(), nullptr, FCle.data(), LChaine.data(), AChiffrer ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(Nouveau.get(), 0) != 1)
      LeverErreurBibliotheque();
    LContexte = std::move(Nouveau);
  }
  TypeVecteurAES128 LSuivante;
  if (AChiffrer) {
    for (size_t I = 0; I < 16; ++I) ASortie[I] ^= static_cast<Byte>(AVecteur[I] ^ LChaine[I]);
  } else {
    std::memcpy(LSuivante.data(), AEntree + ATaille - 16, 16);
  }
  int LTaille = 0;
  const bool LReussi = EVP_CipherUpdate(LContexte.get(), ASortie, &LTaille, AEntree, static_cast<int>(ATaille)) == 1;
  if (!LReussi || static_cast<size_t>(LTaille) != ATaille) {
    // The context's chain is unknown now: the next call makes another.
    LContexte.reset();
    if (!LReussi) LeverErreurBibliotheque();
    throw EExceptionChiffrement();
  }
  if (AChiffrer) {
    std::memcpy(LChaine.data(), ASortie + ATaille - 16, 16);
  } else {
    for (size_t I = 0; I < 16; ++I) ASortie[I] ^= static_cast<Byte>(AVecteur[I] ^ LChaine[I]);
    LChaine = LSuivante;
  }
}

TChiffreurAES128::TChiffreurAES128(const TypeCleAES128& ACle, Cardinal AMode) { Initialiser(ACle, AMode); }

TChiffreurAES128::TChiffreurAES128(StringView ACle, Cardinal AMode) {
  TypeEmpreinteMD5 Empreinte;
  CalculerMD5Chaine(ACle, Empreinte);
  Initialiser(Empreinte, AMode);
  OPENSSL_cleanse(Empreinte.data(), Empreinte.size());
}

TChiffreurAES128::TChiffreurAES128(Cardinal AMode) {
  TypeCleAES128 Cle;
  GenererOctetsAleatoires(Cle.data(), Cle.size());
  Initialiser(Cle, AMode);
  OPENSSL_cleanse(Cle.data(), Cle.size());
}

TChiffreurAES128::~TChiffreurAES128() { OPENSSL_cleanse(FCle.data(), FCle.size()); }

void TChiffreurAES128::Initialiser(const TypeCleAES128& ACle, Cardinal AMode) {
  if (AMode != CModeChiffrementCBC && AMode != CModeChiffrementECB) throw EExceptionChiffrement();
  FCle = ACle;
  FMode = AMode;
  FVecteur.fill(0);
  FChaine.fill(0);
}

const EVP_CIPHER* TChiffreurAES128::Algorithme() const {
  return FMode == CModeChiffrementECB ? EVP_aes_128_ecb() : EVP_aes_128_cbc();
}

void TChiffreurAES128::SetVecteurInitialisation(const TypeVecteurAES128& AVecteur) {
  FVecteur = AVecteur;
  FChaine = AVecteur;
}

namespace {

// Vectors are drawn from the generator 256 at a time: a frame sent to every connection takes
// one per connection, and one draw per vector cost more than the ciphering of a small frame.
// Each vector is used once. A child process made by fork draws afresh, so that it never sends
// the vectors its parent sends.
struct TReserveVecteurs {
  static constexpr size_t Nombre = 256;
  std::array<Byte, Nombre * 16> Octets{};
  size_t Suivant = Nombre;
  unsigned Generation = 0;
};

std::atomic<unsigned> GGenerationProcessus{0};

void NouveauProcessus() { ++GGenerationProcessus; }

}  // namespace

TypeVecteurAES128 TChiffreurAES128::GenererVecteurInitialisation() {
  static const bool Enregistre = pthread_atfork(nullptr, nullptr, &NouveauProcessus) == 0;
  (void)Enregistre;
  thread_local TReserveVecteurs Reserve;
  const unsigned Generation = GGenerationProcessus.load(std::memory_order_relaxed);
  if (Reserve.Suivant == TReserveVecteurs::Nombre || Reserve.Generation != Generation) {
    GenererOctetsAleatoires(Reserve.Octets.data(), Reserve.Octets.size());
    Reserve.Suivant = 0;
    Reserve.Generation = Generation;
  }
  TypeVecteurAES128 R;
  Byte* Source = Reserve.Octets.data() + 16 * Reserve.Suivant++;
  std::memcpy(R.data(), Source, R.size());
  std::memset(Source, 0, R.size());
  return R;
}

void TChiffreurAES128::Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer, void* AChiffre, size_t ATailleChiffre) {
  if (ATailleChiffre != TailleAvecPadding(ATailleAChiffrer) || ATailleAChiffrer > static_cast<size_t>(INT32_MAX) - 16)
    throw EExceptionChiffrement();
  if (FMode == CModeChiffrementCBC) {
    // The clear text and its PKCS#7 padding laid in the output, ciphered there.
    auto* Sortie = static_cast<Byte*>(AChiffre);
    if (ATailleAChiffrer > 0) std::memmove(Sortie, AAChiffrer, ATailleAChiffrer);
    std::memset(Sortie + ATailleAChiffrer, static_cast<int>(ATailleChiffre - ATailleAChiffrer),
                ATailleChiffre - ATailleAChiffrer);
    Cbc(true, FVecteur, Sortie, Sortie, ATailleChiffre);
    return;
  }
  EVP_CIPHER_CTX* LContexte = Contexte(ucChiffrer, FVecteur.data());
  auto* Sortie = static_cast<unsigned char*>(AChiffre);
  int Partiel = 0, Final = 0;
  if (EVP_CipherUpdate(LContexte, Sortie, &Partiel, static_cast<const unsigned char*>(AAChiffrer),
                       static_cast<int>(ATailleAChiffrer)) != 1 ||
      EVP_CipherFinal_ex(LContexte, Sortie + Partiel, &Final) != 1)
    LeverErreurBibliotheque();
  if (static_cast<size_t>(Partiel) + static_cast<size_t>(Final) != ATailleChiffre) throw EExceptionChiffrement();
}

TBytes TChiffreurAES128::Chiffrer(const void* AAChiffrer, size_t ATailleAChiffrer) {
  TBytes R(TailleAvecPadding(ATailleAChiffrer));
  Chiffrer(AAChiffrer, ATailleAChiffrer, R.data(), R.size());
  return R;
}

TBytes TChiffreurAES128::ChiffrerChaine(StringView ATexte) {
  const std::string Octets = StringVersUtf8(ATexte);
  return Chiffrer(Octets.data(), Octets.size());
}

bool TChiffreurAES128::TryDechiffrer(const void* ADechiffrer, void* ADechiffre, size_t ATailleBuffers,
                                     size_t& ATailleDechiffre) {
  ATailleDechiffre = 0;
  if (ATailleBuffers == 0 || ATailleBuffers % 16 != 0 || ATailleBuffers > static_cast<size_t>(INT32_MAX)) return false;
  if (FMode == CModeChiffrementCBC) {
    auto* Sortie = static_cast<Byte*>(ADechiffre);
    try {
      Cbc(false, FVecteur, static_cast<const Byte*>(ADechiffrer), Sortie, ATailleBuffers);
    } catch (const EExceptionChiffrement&) {
      ERR_clear_error();
      return false;
    }
    // PKCS#7: 1 to 16 bytes, each holding the count; the last block is read whole whatever the
    // count, so that the time taken does not tell where a damaged padding fails.
    const unsigned Padding = Sortie[ATailleBuffers - 1];
    unsigned Mauvais = static_cast<unsigned>(Padding == 0) | static_cast<unsigned>(Padding > 16);
    for (unsigned I = 0; I < 16; ++I)
      Mauvais |= static_cast<unsigned>(I < Padding) & static_cast<unsigned>(Sortie[ATailleBuffers - 1 - I] != Padding);
    if (Mauvais != 0) return false;
    ATailleDechiffre = ATailleBuffers - Padding;
    return true;
  }
  EVP_CIPHER_CTX* LContexte = Contexte(ucDechiffrer, FVecteur.data());
  auto* Sortie = static_cast<unsigned char*>(ADechiffre);
  int Partiel = 0, Final = 0;
  // The library writes at most the input size less one block before the final step, which
  // fills the rest; the output buffer is as large as the input.
  if (EVP_CipherUpdate(LContexte, Sortie, &Partiel, static_cast<const unsigned char*>(ADechiffrer),
                       static_cast<int>(ATailleBuffers)) != 1 ||
      EVP_CipherFinal_ex(LContexte, Sortie + Partiel, &Final) != 1) {
    ERR_clear_error();
    return false;
  }
  ATailleDechiffre = static_cast<size_t>(Partiel) + static_cast<size_t>(Final);
  return true;
}

TBytes TChiffreurAES128::Dechiffrer(const void* ADechiffrer, size_t ATaille) {
  TBytes R(ATaille);
  size_t Taille = 0;
  if (!TryDechiffrer(ADechiffrer, R.data(), ATaille, Taille)) throw EExceptionChiffrement();
  R.resize(Taille);
  return R;
}

void TChiffreurAES128::ChiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees) {
  if (ATailleDonnees % 16 != 0 || ATailleDonnees > static_cast<size_t>(INT32_MAX)) throw EExceptionChiffrement();
  if (ATailleDonnees == 0) return;
  auto* Donnees = static_cast<unsigned char*>(ADonnees);
  if (FMode == CModeChiffrementCBC) {
    Cbc(true, FChaine, Donnees, Donnees, ATailleDonnees);
    std::memcpy(FChaine.data(), Donnees + ATailleDonnees - 16, 16);
    return;
  }
  EVP_CIPHER_CTX* LContexte = Contexte(ucChiffrerSansPadding, FChaine.data());
  int Taille = 0;
  if (EVP_CipherUpdate(LContexte, Donnees, &Taille, Donnees, static_cast<int>(ATailleDonnees)) != 1)
    LeverErreurBibliotheque();
  if (static_cast<size_t>(Taille) != ATailleDonnees) throw EExceptionChiffrement();
  std::memcpy(FChaine.data(), Donnees + ATailleDonnees - 16, 16);
}

void TChiffreurAES128::DechiffrerPaddingMaison(void* ADonnees, size_t ATailleDonnees) {
  if (ATailleDonnees % 16 != 0 || ATailleDonnees > static_cast<size_t>(INT32_MAX)) throw EExceptionChiffrement();
  if (ATailleDonnees == 0) return;
  auto* Donnees = static_cast<unsigned char*>(ADonnees);
  TypeVecteurAES128 Suivant;
  std::memcpy(Suivant.data(), Donnees + ATailleDonnees - 16, 16);
  if (FMode == CModeChiffrementCBC) {
    Cbc(false, FChaine, Donnees, Donnees, ATailleDonnees);
    FChaine = Suivant;
    return;
  }
  EVP_CIPHER_CTX* LContexte = Contexte(ucDechiffrerSansPadding, FChaine.data());
  int Taille = 0;
  if (EVP_CipherUpdate(LContexte, Donnees, &Taille, Donnees, static_cast<int>(ATailleDonnees)) != 1)
    LeverErreurBibliotheque();
  if (static_cast<size_t>(Taille) != ATailleDonnees) throw EExceptionChiffrement();
  FChaine = Suivant;
}

// ---------------------------------------------------------------------------------------------
// RSA key wrapping

TypeEntierRsa2048 EntierRsaDepuisOctetsGrandBoutiste(const Byte* AOctets) {
  TypeEntierRsa2048 R{};
  for (size_t I = 0; I < 256; ++I) R[I / 4] |= static_cast<Cardinal>(AOctets[255 - I]) << (8 * (I % 4));
  return R;
}

namespace {

TBN VersBN(const TypeEntierRsa2048& AEntier) {
  Byte Octets[256];
  for (size_t I = 0; I < 256; ++I) Octets[255 - I] = static_cast<Byte>(AEntier[I / 4] >> (8 * (I % 4)));
  TBN R(BN_bin2bn(Octets, 256, nullptr));
  if (!R) LeverErreurBibliotheque();
  return R;
}

// ABloc ^ AExposant mod AModule, all big-endian 256 bytes.
void Exponentier(const TypeBlocRsa2048& ABloc, const TypeEntierRsa2048& AExposant, const TypeEntierRsa2048& AModule,
                 TypeBlocRsa2048& AResultat) {
  TBN Base(BN_bin2bn(ABloc.data(), 256, nullptr));
  TBN Exposant = VersBN(AExposant);
  TBN Module = VersBN(AModule);
  TBN Resultat(BN_new());
  std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> Contexte(BN_CTX_new(), &BN_CTX_free);
  if (!Base || !Resultat || !Contexte) LeverErreurBibliotheque();
  if (BN_is_zero(Module.get())) throw EExceptionChiffrement();
  if (BN_mod_exp(Resultat.get(), Base.get(), Exposant.get(), Module.get(), Contexte.get()) != 1 ||
      BN_bn2binpad(Resultat.get(), AResultat.data(), 256) != 256)
    LeverErreurBibliotheque();
}

}  // namespace

void EnvelopperCleRsa(const TypeCleAES128& ACle, const TypeVecteurAES128& AVecteur, const TypeEntierRsa2048& AExposant,
                      const TypeEntierRsa2048& AModule, TypeBlocRsa2048& ABloc) {
  TypeBlocRsa2048 Bloc{};
  Bloc[1] = 0x02;
  GenererOctetsAleatoires(Bloc.data() + 2, 205);
  for (size_t I = 2; I < 207; ++I)
    if (Bloc[I] == 0) Bloc[I] = 0xFF;
  std::memcpy(Bloc.data() + 208, ACle.data(), 16);
  std::memcpy(Bloc.data() + 224, AVecteur.data(), 16);
  TypeEmpreinteMD5 Empreinte;
  CalculerMD5(Bloc.data() + 208, 32, Empreinte);
  std::memcpy(Bloc.data() + 240, Empreinte.data(), 16);
  Exponentier(Bloc, AExposant, AModule, ABloc);
  OPENSSL_cleanse(Bloc.data(), Bloc.size());
}

bool DesenvelopperCleRsa(const TypeBlocRsa2048& ABloc, const TypeEntierRsa2048& AExposant,
                         const TypeEntierRsa2048& AModule, TypeCleAES128& ACle, TypeVecteurAES128& AVecteur) {
  TypeBlocRsa2048 Bloc;
  Exponentier(ABloc, AExposant, AModule, Bloc);
  TypeEmpreinteMD5 Empreinte;
  CalculerMD5(Bloc.data() + 208, 32, Empreinte);
  const bool Valide = Bloc[0] == 0 && Bloc[1] == 2 && Bloc[207] == 0 &&
                      std::memcmp(Empreinte.data(), Bloc.data() + 240, 16) == 0;
  if (Valide) {
    std::memcpy(ACle.data(), Bloc.data() + 208, 16);
    std::memcpy(AVecteur.data(), Bloc.data() + 224, 16);
  }
  OPENSSL_cleanse(Bloc.data(), Bloc.size());
  return Valide;
}

}  // namespace qv
