#include "core/systeme/CertificatsClient.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/base/AuFinal.h"
#include "core/base/Unicode.h"
#include "core/systeme/ChiffrementChaine.h"
#include "core/systeme/QVFile.h"

namespace qv {

namespace {

constexpr size_t CTailleMaxFichierCertificat = 1024 * 1024;

struct TLibererX509 {
  void operator()(X509* A) const { X509_free(A); }
};
struct TLibererCle {
  void operator()(EVP_PKEY* A) const { EVP_PKEY_free(A); }
};
struct TLibererBio {
  void operator()(BIO* A) const { BIO_free(A); }
};

struct TypeCertificatLu {
  std::array<unsigned char, 20> Empreinte{};
  std::string Sujet;
};

// The file's first certificate, when the file is a private regular file of the process's user,
// of a bounded size, that also holds a private key matching it.
bool LireCertificat(const std::string& AChemin, TypeCertificatLu& ALu) {
  TBytes Octets;
  if (LireFichierOrdinaire(Utf8VersString(AChemin), CTailleMaxFichierCertificat, true, Octets) !=
      TypeEchecLectureFichier::Aucun)
    return false;
  const TAuFinal Effacement([&] { OPENSSL_cleanse(Octets.data(), Octets.size()); });
  std::unique_ptr<BIO, TLibererBio> Fichier(BIO_new_mem_buf(Octets.data(), static_cast<int>(Octets.size())));
  if (!Fichier) return false;
  std::unique_ptr<X509, TLibererX509> Certificat(PEM_read_bio_X509(Fichier.get(), nullptr, nullptr, nullptr));
  if (!Certificat) return false;
  // The key may come before or after the certificate: read again from the start.
  BIO_reset(Fichier.get());
  // A protected key is not read (no password callback): no prompt on a terminal.
  const auto SansMotDePasse = [](char*, int, int, void*) { return 0; };
  std::unique_ptr<EVP_PKEY, TLibererCle> Cle(PEM_read_bio_PrivateKey(Fichier.get(), nullptr, SansMotDePasse, nullptr));
  if (!Cle || X509_check_private_key(Certificat.get(), Cle.get()) != 1) return false;
  unsigned int Longueur = 0;
  if (X509_digest(Certificat.get(), EVP_sha1(), ALu.Empreinte.data(), &Longueur) != 1 || Longueur != 20) return false;
  std::unique_ptr<BIO, TLibererBio> Texte(BIO_new(BIO_s_mem()));
  if (!Texte || X509_NAME_print_ex(Texte.get(), X509_get_subject_name(Certificat.get()), 0, XN_FLAG_ONELINE) < 0)
    return false;
  char* Donnees = nullptr;
  const long Taille = BIO_get_mem_data(Texte.get(), &Donnees);
  ALu.Sujet.assign(Donnees, static_cast<size_t>(std::max(Taille, 0L)));
  return true;
}

std::string MinusculesAsciiUtf8(std::string ATexte) {
  for (char& C : ATexte)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return ATexte;
}

}  // namespace

bool ChercherCertificatClient(const String& ADossier, StringView AEmpreinteSha1, StringView ADomaine,
                              TypeCertificatClient& ACertificat) {
  String Hexa;
  for (char16_t C : AEmpreinteSha1)
    if (C != u' ') Hexa += (C >= u'a' && C <= u'z') ? static_cast<char16_t>(C - u'a' + u'A') : C;
  std::array<unsigned char, 20> Empreinte{};
  const bool AvecEmpreinte = Hexa.size() == 40 && HexaVersBin(Hexa, Empreinte.data(), 20);
  const std::string Domaine = MinusculesAsciiUtf8(StringVersUtf8(ADomaine));
  if (!AvecEmpreinte && Domaine.empty()) return false;

  std::vector<std::string> Fichiers;
  std::error_code Erreur;
  for (std::filesystem::directory_iterator I(StringVersUtf8(ADossier), Erreur), Fin; !Erreur && I != Fin;
       I.increment(Erreur))
    if (I->path().extension() == ".pem") Fichiers.push_back(I->path().string());
  std::sort(Fichiers.begin(), Fichiers.end());

  std::vector<std::pair<std::string, TypeCertificatLu>> Lus;
  for (const std::string& F : Fichiers) {
    TypeCertificatLu Lu;
    if (LireCertificat(F, Lu)) Lus.emplace_back(F, std::move(Lu));
  }
  const auto Trouve = [&](const std::string& AChemin) {
    ACertificat = {};
    ACertificat.FichierCertificat = Utf8VersString(AChemin);
    ACertificat.FichierCle = ACertificat.FichierCertificat;
    return true;
  };
  if (AvecEmpreinte)
    for (const auto& [Chemin, Lu] : Lus)
      if (Lu.Empreinte == Empreinte) return Trouve(Chemin);
  if (!Domaine.empty())
    for (const auto& [Chemin, Lu] : Lus)
      if (MinusculesAsciiUtf8(Lu.Sujet).find(Domaine) != std::string::npos) return Trouve(Chemin);
  return false;
}

}  // namespace qv
