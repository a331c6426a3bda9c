// The process-wide cryptographic provider and the MD5 and SHA-256 digests of buffers, byte
// arrays, texts and streams, with their hexadecimal text forms. The provider is OpenSSL's
// default provider; its digest algorithms are fetched once for the whole process.
#pragma once

#include <array>
#include <cstddef>

#include "core/base/Flux.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

namespace qv {

QV_RESOURCESTRING(SFournisseurCryptographiqueNonCharge,
                  u"Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.")
QV_RESOURCESTRING(SEchecOperationHachage, u"Échec de l'opération de hachage (0x%0:.8x) : %1:s")
QV_RESOURCESTRING(SValeurHachageTailleInattendue, u"La valeur de hachage n'a pas la taille attendue")
QV_RESOURCESTRING(SEchecGenerationAleatoire, u"Échec de la génération d'octets aléatoires (0x%0:.8x) : %1:s")

// Digests, compared byte for byte.
using TypeEmpreinteMD5 = std::array<Byte, 16>;
using TypeEmpreinteSHA256 = std::array<Byte, 32>;

enum class TypeAlgorithmeEmpreinte { aeMD5, aeSHA256 };

// The provider's process-wide state: the digest algorithms, fetched once.
struct TypeContexteCryptographie;

class TSingletonCryptographieMS : public TClasseFinalisable {
 public:
  // Nothing when the provider is held; otherwise loads it and asks to be finalised. Raises
  // "Le fournisseur cryptographique ... n'a pas pu être chargé." when it cannot be loaded.
  static void Initialiser();
  // Initialiser, then the provider's state.
  static const TypeContexteCryptographie& GetContexte();
  // Releases the provider (run with the other singleton holders at the program's end).
  static void Finaliser();
  // The name of the provider loaded, as the messages give it.
  static const char16_t* NomFournisseur();
};

// The general digest operations: ATaille is the digest size the caller expects and the size
// of AEmpreinte; another size from the provider raises and leaves AEmpreinte untouched.
void CalculerEmpreinte(TypeAlgorithmeEmpreinte AAlgorithme, const void* ATampon, size_t ALongueur, size_t ATaille,
                       void* AEmpreinte);
void CalculerEmpreinteOctets(TypeAlgorithmeEmpreinte AAlgorithme, const TBytes& AOctets, size_t ATaille,
                             void* AEmpreinte);
// The text's UTF-8 bytes (no byte-order mark, no terminating zero); every UTF-16 unit of the
// text counts, embedded zeros included, and a lone surrogate becomes U+FFFD.
void CalculerEmpreinteChaine(TypeAlgorithmeEmpreinte AAlgorithme, StringView ATexte, size_t ATaille,
                             void* AEmpreinte);
// A stream's whole content from position 0; its position is kept. A memory stream is hashed
// in place, any other stream in chunks of 16,384 bytes.
void CalculerEmpreinteFlux(TypeAlgorithmeEmpreinte AAlgorithme, TStream& AFlux, size_t ATaille, void* AEmpreinte);

constexpr size_t CTailleMorceauEmpreinteFlux = 16384;

void CalculerMD5(const void* ATampon, size_t ALongueur, TypeEmpreinteMD5& AEmpreinte);
void CalculerMD5Octets(const TBytes& AOctets, TypeEmpreinteMD5& AEmpreinte);
void CalculerMD5Chaine(StringView ATexte, TypeEmpreinteMD5& AEmpreinte);
void CalculerMD5Flux(TStream& AFlux, TypeEmpreinteMD5& AEmpreinte);
void CalculerSHA256(const void* ATampon, size_t ALongueur, TypeEmpreinteSHA256& AEmpreinte);
void CalculerSHA256Chaine(StringView ATexte, TypeEmpreinteSHA256& AEmpreinte);
void CalculerSHA256Flux(TStream& AFlux, TypeEmpreinteSHA256& AEmpreinte);

// 32 (MD5) or 64 (SHA-256) upper-case hexadecimal digits, bytes in order.
String EmpreinteMD5VersHexa(const TypeEmpreinteMD5& AEmpreinte);
String EmpreinteSHA256VersHexa(const TypeEmpreinteSHA256& AEmpreinte);
// 64 upper-case digits to 32 bytes; raises EConvertError "Valeur héxadécimale incorrecte".
void HexaVersEmpreinteSHA256(StringView ATexte, TypeEmpreinteSHA256& AEmpreinte);

// Bytes from the provider's cryptographically secure generator; raises when it fails.
void GenererOctetsAleatoires(void* ATampon, size_t ALongueur);

}  // namespace qv
