#include "net/ChiffreurAES128.h"

#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/evp.h>

#include <cstring>
#include <string>

#include "core/systeme/CryptographieMS.h"
#include "tests/support/net/ClesRsaEssai.h"

namespace qv {
namespace {

TypeCleAES128 Suite(Byte ADepart) {
  TypeCleAES128 R;
  for (size_t I = 0; I < R.size(); ++I) R[I] = static_cast<Byte>(ADepart + I);
  return R;
}

// Expected bytes computed once with:
//   printf 'Trames chiffrees AES' | openssl enc -aes-128-cbc
//     -K 000102030405060708090a0b0c0d0e0f -iv 101112131415161718191a1b1c1d1e1f | xxd -i
//   printf '0123456789abcdef' | openssl enc -aes-128-cbc
//     -K 000102030405060708090a0b0c0d0e0f -iv 00000000000000000000000000000000 | xxd -i
TEST(ChiffreurAES128, ConcordeAvecLOutilEnLigneDeCommandeOpenSSL) {
  TChiffreurAES128 Chiffreur(Suite(0x00), CModeChiffrementCBC);
  EXPECT_EQ(Chiffreur.Cle(), Suite(0x00));
  EXPECT_EQ(Chiffreur.Mode(), CModeChiffrementCBC);

  // No vector set: all zero. 16 clear bytes give 32, the last block all padding.
  const std::string Seize = "0123456789abcdef";
  const TBytes Attendu16 = {0x28, 0x15, 0x67, 0xab, 0x2f, 0x4c, 0xf0, 0xd7, 0x3d, 0x31, 0x98, 0x22, 0x5b, 0x8b, 0x83, 0x93,
                            0x8e, 0x0d, 0x4f, 0xe2, 0x86, 0x96, 0x6b, 0xa4, 0x7a, 0xfe, 0xab, 0x03, 0x8d, 0x2e, 0x3a, 0xcc};
  EXPECT_EQ(Chiffreur.Chiffrer(Seize.data(), Seize.size()), Attendu16);
  const TBytes Clair16 = Chiffreur.Dechiffrer(Attendu16);
  EXPECT_EQ(std::string(Clair16.begin(), Clair16.end()), Seize);

  Chiffreur.SetVecteurInitialisation(Suite(0x10));
  const TBytes Attendu = {0x9c, 0x6c, 0xeb, 0x0b, 0x7f, 0x91, 0xbb, 0x65, 0x8a, 0xbe, 0xbb, 0x39, 0x65, 0xa1, 0x22, 0xef,
                          0x0a, 0x1f, 0x27, 0x72, 0xf0, 0xfc, 0xd2, 0xad, 0x0e, 0xc8, 0x86, 0xd9, 0xeb, 0xd6, 0x42, 0xf6};
  EXPECT_EQ(Chiffreur.ChiffrerChaine(u"Trames chiffrees AES"), Attendu);
  // Each call is its own message from the key's vector.
  EXPECT_EQ(Chiffreur.ChiffrerChaine(u"Trames chiffrees AES"), Attendu);
  const TBytes Clair = Chiffreur.Dechiffrer(Attendu);
  EXPECT_EQ(std::string(Clair.begin(), Clair.end()), "Trames chiffrees AES");
}

TEST(ChiffreurAES128, TaillesCleTexteEtRefus) {
  for (auto [Clair, Chiffre] : {std::pair<size_t, size_t>{0, 16}, {15, 16}, {16, 32}, {33, 48}})
    EXPECT_EQ(TChiffreurAES128::TailleAvecPadding(Clair), Chiffre) << Clair;
  EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(32), 32u);
  EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(33), 48u);

  // A text key is the MD5 digest of its UTF-8 bytes.
  TypeEmpreinteMD5 Empreinte;
  CalculerMD5Chaine(u"clé de session", Empreinte);
  TChiffreurAES128 ParTexte(u"clé de session", CModeChiffrementCBC);
  TChiffreurAES128 ParOctets(Empreinte, CModeChiffrementCBC);
  EXPECT_EQ(ParTexte.ChiffrerChaine(u"bonjour"), ParOctets.ChiffrerChaine(u"bonjour"));

  Byte Sortie[32];
  EXPECT_THROW(ParTexte.Chiffrer("abc", 3, Sortie, 32), EExceptionChiffrement);

  // Refusals give false, never raise: a size not a multiple of 16, a wrong key's padding.
  TBytes Chiffre = ParTexte.ChiffrerChaine(u"un texte à protéger");
  size_t Taille = 99;
  TBytes Tampon(Chiffre.size());
  EXPECT_FALSE(ParTexte.TryDechiffrer(Chiffre.data(), Tampon.data(), 15, Taille));
  TChiffreurAES128 Autre(u"autre clé", CModeChiffrementCBC);
  int Refus = 0;
  for (Byte Dernier = 0; Dernier < 8; ++Dernier) {
    Chiffre.back() ^= static_cast<Byte>(Dernier + 1);
    Refus += !ParTexte.TryDechiffrer(Chiffre.data(), Tampon.data(), Chiffre.size(), Taille);
  }
  EXPECT_GE(Refus, 6);  // a damaged last block rarely ends with valid padding
  EXPECT_THROW(Autre.Dechiffrer(Chiffre), EExceptionChiffrement);
}

TEST(ChiffreurAES128, SansPaddingLaChaineContinueDUnAppelALAutre) {
  TChiffreurAES128 A(Suite(0x40), CModeChiffrementCBC);
  A.SetVecteurInitialisation(Suite(0x80));
  Byte Donnees[48];
  for (size_t I = 0; I < sizeof Donnees; ++I) Donnees[I] = static_cast<Byte>(I);
  Byte EnUneFois[48];
  std::memcpy(EnUneFois, Donnees, 48);
  A.ChiffrerPaddingMaison(EnUneFois, 48);

  TChiffreurAES128 B(Suite(0x40), CModeChiffrementCBC);
  B.SetVecteurInitialisation(Suite(0x80));
  Byte EnDeuxFois[48];
  std::memcpy(EnDeuxFois, Donnees, 48);
  B.ChiffrerPaddingMaison(EnDeuxFois, 16);
  B.ChiffrerPaddingMaison(EnDeuxFois + 16, 32);
  EXPECT_EQ(std::memcmp(EnUneFois, EnDeuxFois, 48), 0);

  B.SetVecteurInitialisation(Suite(0x80));
  B.DechiffrerPaddingMaison(EnDeuxFois, 32);
  B.DechiffrerPaddingMaison(EnDeuxFois + 32, 16);
  EXPECT_EQ(std::memcmp(EnDeuxFois, Donnees, 48), 0);
  EXPECT_THROW(B.ChiffrerPaddingMaison(EnDeuxFois, 20), EExceptionChiffrement);
}

// One object ciphers and deciphers message after message, each from its own vector, padded or
// not, a refused block among them: every result is the one of a context started afresh from the
// message's vector (OpenSSL's own, built for each message).
TEST(ChiffreurAES128, ChaqueMessagePartDeSonVecteurQuellesQueSoientLesPrecedentes) {
  const TypeCleAES128 Cle = Suite(0x21);
  const auto Reference = [&](bool AChiffrer, bool APadding, const TypeVecteurAES128& AVecteur, const TBytes& AEntree) {
    EVP_CIPHER_CTX* C = EVP_CIPHER_CTX_new();
    TBytes R(AEntree.size() + 16);
    int Partiel = 0, Final = 0;
    EXPECT_EQ(EVP_CipherInit_ex(C, EVP_aes_128_cbc(), nullptr, Cle.data(), AVecteur.data(), AChiffrer ? 1 : 0), 1);
    EVP_CIPHER_CTX_set_padding(C, APadding ? 1 : 0);
    EXPECT_EQ(EVP_CipherUpdate(C, R.data(), &Partiel, AEntree.data(), static_cast<int>(AEntree.size())), 1);
    EXPECT_EQ(EVP_CipherFinal_ex(C, R.data() + Partiel, &Final), 1);
    EVP_CIPHER_CTX_free(C);
    R.resize(static_cast<size_t>(Partiel + Final));
    return R;
  };
  TChiffreurAES128 Chiffreur(Cle, CModeChiffrementCBC);
  TChiffreurAES128 Dechiffreur(Cle, CModeChiffrementCBC);
  Byte Graine = 1;
  for (const size_t Taille : {0, 1, 15, 16, 17, 31, 32, 47, 100}) {
    TBytes Clair(Taille);
    for (Byte& O : Clair) O = Graine++;
    TypeVecteurAES128 Vecteur;
    for (Byte& O : Vecteur) O = Graine++;

    Chiffreur.SetVecteurInitialisation(Vecteur);
    const TBytes Chiffre = Chiffreur.Chiffrer(Clair);
    EXPECT_EQ(Chiffre, Reference(true, true, Vecteur, Clair)) << Taille;
    Dechiffreur.SetVecteurInitialisation(Vecteur);
    EXPECT_EQ(Dechiffreur.Dechiffrer(Chiffre), Clair) << Taille;
    // Deciphered in place too.
    TBytes SurPlace = Chiffre;
    size_t TailleClair = 0;
    ASSERT_TRUE(Dechiffreur.TryDechiffrer(SurPlace.data(), SurPlace.data(), SurPlace.size(), TailleClair));
    EXPECT_EQ(TBytes(SurPlace.begin(), SurPlace.begin() + static_cast<std::ptrdiff_t>(TailleClair)), Clair);

    // A damaged block is refused (under a wrong vector its padding stays right: the last block
    // does not depend on it), and the next message is not disturbed.
    TBytes Abime = Chiffre;
    Abime.back() ^= 0x5A;
    TBytes Tampon(Abime.size());
    EXPECT_FALSE(Dechiffreur.TryDechiffrer(Abime.data(), Tampon.data(), Abime.size(), TailleClair)) << Taille;

    // Without padding, continuing from the vector in two calls.
    TBytes Blocs = Clair;
    Blocs.resize(TChiffreurAES128::TailleAvecPaddingMaison(Taille) + 16, 0x33);
    const TBytes AttenduBlocs = Reference(true, false, Vecteur, Blocs);
    Chiffreur.SetVecteurInitialisation(Vecteur);
    Chiffreur.ChiffrerPaddingMaison(Blocs.data(), 16);
    Chiffreur.ChiffrerPaddingMaison(Blocs.data() + 16, Blocs.size() - 16);
    EXPECT_EQ(Blocs, AttenduBlocs) << Taille;
    Dechiffreur.SetVecteurInitialisation(Vecteur);
    Dechiffreur.DechiffrerPaddingMaison(Blocs.data(), Blocs.size());
    EXPECT_EQ(Blocs, Reference(false, false, Vecteur, AttenduBlocs)) << Taille;
  }
}

using essai::ClesRsa;
using essai::TClesRsa;

TEST(ChiffreurAES128, EnveloppeRsaDeLaCleEtDuVecteur) {
  const TClesRsa& Cles = ClesRsa();
  TypeBlocRsa2048 Bloc;
  EnvelopperCleRsa(Suite(1), Suite(100), Cles.E, Cles.N, Bloc);
  TypeCleAES128 Cle{};
  TypeVecteurAES128 Vecteur{};
  ASSERT_TRUE(DesenvelopperCleRsa(Bloc, Cles.D, Cles.N, Cle, Vecteur));
  EXPECT_EQ(Cle, Suite(1));
  EXPECT_EQ(Vecteur, Suite(100));

  // Blocks built by hand and closed with the public exponent: any non-zero padding is
  // accepted; another block type or a digest that does not match is refused.
  auto Fermer = [&](const TypeBlocRsa2048& AClair) {
    BIGNUM* M = BN_bin2bn(AClair.data(), 256, nullptr);
    BIGNUM* E = BN_new();
    BIGNUM* N = BN_new();
    Byte Octets[256];
    for (auto [Entier, Bn] : {std::pair{&Cles.E, E}, std::pair{&Cles.N, N}}) {
      for (size_t I = 0; I < 256; ++I) Octets[255 - I] = static_cast<Byte>((*Entier)[I / 4] >> (8 * (I % 4)));
      BN_bin2bn(Octets, 256, Bn);
    }
    BN_CTX* Contexte = BN_CTX_new();
    BN_mod_exp(M, M, E, N, Contexte);
    TypeBlocRsa2048 R;
    BN_bn2binpad(M, R.data(), 256);
    BN_CTX_free(Contexte);
    BN_free(M);
    BN_free(E);
    BN_free(N);
    return R;
  };
  TypeBlocRsa2048 Clair{};
  Clair[1] = 0x02;
  std::memset(Clair.data() + 2, 0x55, 205);
  const TypeCleAES128 CleManuelle = Suite(7), VecteurManuel = Suite(9);
  std::memcpy(Clair.data() + 208, CleManuelle.data(), 16);
  std::memcpy(Clair.data() + 224, VecteurManuel.data(), 16);
  TypeEmpreinteMD5 Empreinte;
  CalculerMD5(Clair.data() + 208, 32, Empreinte);
  std::memcpy(Clair.data() + 240, Empreinte.data(), 16);
  ASSERT_TRUE(DesenvelopperCleRsa(Fermer(Clair), Cles.D, Cles.N, Cle, Vecteur));
  EXPECT_EQ(Cle, CleManuelle);
  EXPECT_EQ(Vecteur, VecteurManuel);

  for (size_t Octet : {size_t{1}, size_t{207}, size_t{250}}) {
    TypeBlocRsa2048 Faux = Clair;
    Faux[Octet] ^= 0x03;
    Cle = {};
    EXPECT_FALSE(DesenvelopperCleRsa(Fermer(Faux), Cles.D, Cles.N, Cle, Vecteur)) << Octet;
    EXPECT_EQ(Cle, TypeCleAES128{});
  }
}

}  // namespace
}  // namespace qv
