// The ciphered exchange file: a clear content (in practice a zip archive) ciphered once with a
// fresh AES-128 key and vector, the key and vector wrapped in RSA-2048 for each named recipient,
// in one XML document. TFluxCrypteExport writes it (the identifiers export posts the base's
// identifiers to the digital workspaces with it), TFluxCrypteImport reads it back.
//
// The document, UTF-8 without whitespace between elements, root EXPORT_QUORVALE:
//   VERSION             "1.0"
//   LOGICIEL            the application's name, "-" and its version in four numbers (absent when
//                       the application information is not published)
//   CLES                one child per recipient, named by it: its 256-byte RSA key block
//                       (net/ChiffreurAES128.h) in Base64
//   VERIFICATION        Base64 of the SHA-256 digest of the clear content
//   LONGUEUR            ciphered: the clear content's size in decimal
//   CONTENU             ciphered: the clear content
//   DATEHEURE           ciphered: the time of writing, "dd/mm/yy hh:nn"
//   UTILISATEUR, RNE    ciphered
//   IDENTIFIANTMACHINE  SHA-256 of the salt and the machine identifier, 64 upper-case digits
//   NOMETABLISSEMENT, CODEPOSTALVILLE  ciphered
//   IDENTIFIANTCLIENT   SHA-256 of the salt and the client number, 64 upper-case digits
// "Ciphered" is the text's UTF-8 bytes (or the raw bytes) as one CBC message with PKCS#7 padding
// from the document's key and vector (every element its own message from the same vector), in
// Base64 with CR LF after every 76 characters; an empty text gives an empty element.
//
// The format is the one the recipients read: it carries no authentication beyond the clear
// content's digest, which the reader checks after deciphering.
#pragma once

#include <vector>

#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "net/ChiffreurAES128.h"

namespace qv {

QV_EXCEPTION(ExceptionCryptageFluxImportExport, Exception)

QV_RESOURCESTRING(SFluxCrypteDestinataireIntrouvable, u"Destinataire introuvable")
QV_RESOURCESTRING(SFluxCrypteCorruptionChiffrement, u"Corruption ou erreur de chiffrement")
QV_RESOURCESTRING(SFluxCrypteContenuIntrouvable, u"Contenu introuvable")
QV_RESOURCESTRING(SFluxCrypteVerificationIntrouvable, u"Vérification introuvable")
QV_RESOURCESTRING(SFluxCrypteMauvaisDecryptage, u"Corruption ou mauvais décryptage")
QV_RESOURCESTRING(SFluxCrypteVerificationLongueur, u"Vérification longueur en erreur")

// A recipient: its name (an XML name: the element under CLES) and, for writing, its public
// exponent and modulus; for reading, the reader's private exponent and modulus.
struct TypeInfosDestinataireExport {
  String Nom;
  TypeEntierRsa2048 Exposant{};
  TypeEntierRsa2048 Modulo{};
};

// The salt of the hashed identifiers (IDENTIFIANTMACHINE, IDENTIFIANTCLIENT): a setting, the same
// for every writer of the format unless the server's settings give another; an empty text puts
// the default back. Read on the loop's thread only.
inline constexpr char16_t CSelIdentifiantsParDefaut[] = u"5d3b9e07c41a86f2e0b7d59a13c8f64e2a907bd1";
const String& SelIdentifiantsFluxCrypte();
void DefinirSelIdentifiantsFluxCrypte(const String& ASel);

// The largest exchange file read.
inline constexpr size_t CTailleMaxFluxCrypte = 64u * 1024 * 1024;

class TFluxCrypteImportExport {
 public:
  const String& NumeroClient() const { return FNumeroClient; }
  const String& Utilisateur() const { return FUtilisateur; }

 protected:
  String FNumeroClient;
  String FUtilisateur;
  String FRNE;
  String FIdentifiantMachine;
  String FNomEtablissement;
  String FCodePostalVille;
};

class TFluxCrypteExport : public TFluxCrypteImportExport {
 public:
  TFluxCrypteExport(String ANumeroClient, String ALoginUtilisateur, String ARNE, String AIdentifiantMachine,
                    String ANomEtablissement, String ACodePostalVille);

  // A copy of the recipient, after the others. Its name must be an XML name (raises
  // EExceptionChiffrement otherwise: the document could not hold it).
  void AjouterDestinataireExport(const TypeInfosDestinataireExport& AInfos);
  // The clear content (the caller keeps its own).
  void SetBlob(TBytes ABlob) { FBlob = std::move(ABlob); }

  // The document written at the stream's position; on any failure the stream is emptied (size
  // 0) and the failure raised again. Without a recipient nobody could read it: raises
  // EExceptionChiffrement.
  void ProduireDansStreamXML(TStream& AStreamXML);
  TBytes ProduireDansOctets();
  // The file created (or emptied), readable by its owner alone, and the document written in it.
  void ProduireDansFichier(const String& ANomFichier);

 private:
  TBytes FBlob;
  std::vector<TypeInfosDestinataireExport> FDestinataires;
};

class TFluxCrypteImport : public TFluxCrypteImportExport {
 public:
  // Reads the document from the start of AStreamXML (at most CTailleMaxFluxCrypte bytes) for
  // the recipient AInfos and writes the clear content into AStreamDecrypte; keeps DATEHEURE,
  // UTILISATEUR (deciphered) and IDENTIFIANTCLIENT's text. Raises
  // ExceptionCryptageFluxImportExport with the texts above, EExceptionChiffrement for a refused
  // deciphering, EExceptionXML for a document that does not parse; AStreamDecrypte is then
  // emptied.
  void LireDepuisStream(const TypeInfosDestinataireExport& AInfos, TStream& AStreamXML, TStream& AStreamDecrypte);
  TBytes LireDepuisOctets(const TypeInfosDestinataireExport& AInfos, const TBytes& AOctetsXML);
  void LireDepuisFichier(const TypeInfosDestinataireExport& AInfos, const String& ANomFichier,
                         TStream& AStreamDecrypte);
  const String& DateHeure() const { return FDateHeure; }

 private:
  String FDateHeure;
};

}  // namespace qv
