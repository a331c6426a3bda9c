/*
 * Writes and reads an XML document that carries a payload encrypted with AES-128 in CBC mode, for
 * one or more recipients. On export, the recipients are added first; then one cipher encrypts the
 * payload and the descriptive texts, and its key and vector are wrapped with RSA once per
 * recipient. On import, the named recipient's block gives back the key and vector, the payload is
 * decrypted and checked against its hash and length, and only then are the descriptive fields
 * filled. The byte and file variants all go through the two stream methods, which empty their
 * output stream when anything throws.
 */
#include "net/FluxCrypteImportExport.h"

#include <cstdio>
#include <cstring>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Unicode.h"
#include "core/config/I_InformationApplication.h"
#include "core/config/Xml.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/Base64.h"
#include "core/systeme/CryptographieMS.h"
#include "core/systeme/QVFile.h"

namespace qv {

QV_DEFINIR_EXCEPTION(ExceptionCryptageFluxImportExport)

QV_RESOURCESTRING(SFluxCrypteFichierNonEcrit, u"Le fichier chiffré %s n'a pas pu être écrit : %s")
QV_RESOURCESTRING(SFluxCrypteTropGrand, u"Le fichier chiffré dépasse %d octets")

namespace {

constexpr char16_t CRacine[] = u"EXPORT_QUORVALE";
constexpr char16_t CCles[] = u"CLES";
// A static inside the function is built on first use, so the salt is ready even for a call made
// during static initialisation. The whole process shares it, and a change affects only the hashes
// computed afterwards.
String& SelIdentifiants() {
  static String LSel = CSelIdentifiantsParDefaut;
  return LSel;
}

String TexteOctets(const TBytes& AOctets) { return EncoderBase64(AOctets, false); }

// The salt goes in front of the text, so two programs get the same hash for one identifier only if
// they use the same salt.
String EmpreinteSalee(const String& ATexte) {
  TypeEmpreinteSHA256 E;
  CalculerSHA256Chaine(SelIdentifiants() + ATexte, E);
  return EmpreinteSHA256VersHexa(E);
}

// Export hashes the clear payload and import hashes what it decrypted, then compares the two
// Base64 texts; both must therefore keep the same encoding options.
String VerificationContenu(const Byte* AOctets, size_t ATaille) {
  TypeEmpreinteSHA256 E;
  CalculerSHA256(AOctets, ATaille, E);
  return EncoderBase64(E.data(), E.size(), false);
}

// The application's name, "-" and four numbers; empty when the information is not published.
String TexteLogiciel() {
  const TRef<IInformationApplication> Information =
      Supports<IInformationApplication>(TSingletonDictionnaireExtensions::GetExtension(IInformationApplication::IID));
  if (!Information) return {};
  TypeVersion Version = Information->GetVersion();
  Version.Numeros.resize(4, 0);
  return Information->GetNomApplication() + u"-" + VersionEnChaine(Version, u".");
}

String TexteDateHeure(TDateTime AMoment) {
  Word A = 0, M = 0, J = 0, H = 0, N = 0, S = 0, Ms = 0;
  DecodeDateTime(AMoment, A, M, J, H, N, S, Ms);
  char Tampon[32];
  // Day, month and two-digit year, without seconds: 5 March 2024 at 09:07 gives "05/03/24 09:07".
  std::snprintf(Tampon, sizeof Tampon, "%.2d/%.2d/%.2d %.2d:%.2d", int(J), int(M), int(A % 100), int(H), int(N));
  return Utf8VersString(Tampon);
}

// The element at that path under the root (whatever the root's name), or null when absent.
TNoeudXml Element(const TDocumentXml& ADocument, StringView ANom) {
  // ANom may itself be a path, such as the key element followed by a recipient's name. When
  // several nodes match, the first is used.
  const auto Noeuds =
      ADocument.Racine().SelectionnerNoeuds(u"/" + ADocument.Racine().Nom() + u"/" + String(ANom));
  return Noeuds.empty() ? TNoeudXml() : Noeuds.front();
}

}  // namespace

const String& SelIdentifiantsFluxCrypte() { return SelIdentifiants(); }
void DefinirSelIdentifiantsFluxCrypte(const String& ASel) {
  SelIdentifiants() = ASel.empty() ? String(CSelIdentifiantsParDefaut) : ASel;
}

TFluxCrypteExport::TFluxCrypteExport(String ANumeroClient, String ALoginUtilisateur, String ARNE,
                                     String AIdentifiantMachine, String ANomEtablissement, String ACodePostalVille) {
  FNumeroClient = std::move(ANumeroClient);
  FUtilisateur = std::move(ALoginUtilisateur);
  FRNE = std::move(ARNE);
  FIdentifiantMachine = std::move(AIdentifiantMachine);
  FNomEtablissement = std::move(ANomEtablissement);
  FCodePostalVille = std::move(ACodePostalVille);
}

void TFluxCrypteExport::AjouterDestinataireExport(const TypeInfosDestinataireExport& AInfos) {
  // The name becomes an XML element name in the document, so it is checked before the recipient is
  // stored; a refused one leaves the list unchanged.
  if (!EstNomXml(AInfos.Nom)) throw EExceptionChiffrement();
  FDestinataires.push_back(AInfos);
}

void TFluxCrypteExport::ProduireDansStreamXML(TStream& AStreamXML) {
  try {
    // Without a recipient no wrapped key would be written, and nobody could decrypt the result.
    if (FDestinataires.empty()) throw EExceptionChiffrement();
    TDocumentXml Document(CRacine);
    TNoeudXml Racine = Document.Racine();
    Racine.AjouterElement(u"VERSION").AjouterTexte(u"1.0");
    if (const String Logiciel = TexteLogiciel(); !Logiciel.empty())
      Racine.AjouterElement(u"LOGICIEL").AjouterTexte(Logiciel);
    {
      TChiffreurAES128 Chiffreur(CModeChiffrementCBC);
      Chiffreur.SetVecteurInitialisation(TChiffreurAES128::GenererVecteurInitialisation());
      TNoeudXml Cles = Racine.AjouterElement(CCles);
      for (const TypeInfosDestinataireExport& D : FDestinataires) {
        TypeBlocRsa2048 Bloc;
        // Each recipient gets the same key and vector under its own RSA key, so the payload is
        // encrypted once however many recipients there are.
        EnvelopperCleRsa(Chiffreur.Cle(), Chiffreur.VecteurInitialisation(), D.Exposant, D.Modulo, Bloc);
        Cles.AjouterElement(D.Nom).AjouterTexte(EncoderBase64(Bloc.data(), Bloc.size(), false));
      }
      Racine.AjouterElement(u"VERIFICATION").AjouterTexte(VerificationContenu(FBlob.data(), FBlob.size()));
      // An empty payload still goes through the cipher, unlike an empty text below, because import
      // refuses a CONTENU element without text.
      const auto Chiffre = [&](StringView ANom, const TBytes& AClair) {
        Racine.AjouterElement(ANom).AjouterTexte(TexteOctets(Chiffreur.Chiffrer(AClair)));
      };
      // An empty text leaves its element present but empty, which import reads back as an empty
      // string without calling the cipher.
      const auto ChiffreTexte = [&](StringView ANom, const String& ATexte) {
        TNoeudXml E = Racine.AjouterElement(ANom);
        if (!ATexte.empty()) E.AjouterTexte(TexteOctets(Chiffreur.ChiffrerChaine(ATexte)));
      };
      // The length is that of the clear payload in decimal: 1500 bytes are written as the
      // encrypted text "1500".
      ChiffreTexte(u"LONGUEUR", IntToStr(static_cast<Int64>(FBlob.size())));
      Chiffre(u"CONTENU", FBlob);
      ChiffreTexte(u"DATEHEURE", TexteDateHeure(Now()));
      ChiffreTexte(u"UTILISATEUR", FUtilisateur);
      ChiffreTexte(u"RNE", FRNE);
      // Only a salted hash is written, so a reader can compare the machine identifier with a known
      // one but can't get it back by decrypting.
      Racine.AjouterElement(u"IDENTIFIANTMACHINE").AjouterTexte(EmpreinteSalee(FIdentifiantMachine));
      ChiffreTexte(u"NOMETABLISSEMENT", FNomEtablissement);
      ChiffreTexte(u"CODEPOSTALVILLE", FCodePostalVille);
    }
    Racine.AjouterElement(u"IDENTIFIANTCLIENT").AjouterTexte(EmpreinteSalee(FNumeroClient));
    // The document is completed in memory before the single write, so a failure while building it
    // sends no partial output.
    const std::string Octets = Document.VersOctets(false);
    AStreamXML.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  } catch (...) {
    // This also drops whatever the stream held before the call.
    AStreamXML.SetSize(0);
    throw;
  }
}

TBytes TFluxCrypteExport::ProduireDansOctets() {
  TMemoryStream Flux;
  ProduireDansStreamXML(Flux);
  TBytes R(static_cast<size_t>(Flux.GetSize()));
  if (!R.empty()) std::memcpy(R.data(), Flux.Memory(), R.size());
  return R;
}

void TFluxCrypteExport::ProduireDansFichier(const String& ANomFichier) {
  const TBytes Octets = ProduireDansOctets();
  // The document is complete before the file is touched, so a failed export leaves an existing
  // file alone. A nonzero result is a system error code, put into words by strerror.
  if (const int Code = EcrireFichierAtomique(ANomFichier, Octets.data(), Octets.size(), 0600))
    throw Exception(Texte(SFluxCrypteFichierNonEcrit, {ANomFichier, Utf8VersString(std::strerror(Code))}));
}

void TFluxCrypteImport::LireDepuisStream(const TypeInfosDestinataireExport& AInfos, TStream& AStreamXML,
                                         TStream& AStreamDecrypte) {
  try {
    AStreamDecrypte.SetSize(0);
    AStreamDecrypte.SetPosition(0);
    const Int64 Taille = AStreamXML.GetSize();
    // The size is checked before the buffer is allocated; a stream of exactly CTailleMaxFluxCrypte
    // bytes is accepted.
    if (Taille < 0 || static_cast<Int64>(CTailleMaxFluxCrypte) < Taille)
      throw EExceptionXML(Texte(SFluxCrypteTropGrand, {static_cast<Int64>(CTailleMaxFluxCrypte)}));
    std::string Xml(static_cast<size_t>(Taille), '\0');
    // Reading starts at the beginning wherever the caller left the position, which
    // LireDepuisOctets needs because it has just written to its stream.
    AStreamXML.SetPosition(0);
    if (!Xml.empty()) AStreamXML.ReadBuffer(Xml.data(), Taille);
    const TDocumentXml Document = TDocumentXml::Analyser(Xml, CTailleMaxFluxCrypte);

    // The recipient's key block.
    const TNoeudXml Cle = EstNomXml(AInfos.Nom) ? Element(Document, String(CCles) + u"/" + AInfos.Nom) : TNoeudXml();
    if (Cle.EstNul() || Cle.Texte().empty())
      throw ExceptionCryptageFluxImportExport(Texte(SFluxCrypteDestinataireIntrouvable));
    const TBytes OctetsCle = DecoderBase64(Cle.Texte());
    TypeBlocRsa2048 Bloc;
    // The copy below takes exactly Bloc.size() bytes, so any other decoded length is refused
    // first.
    if (OctetsCle.size() != Bloc.size())
      throw ExceptionCryptageFluxImportExport(Texte(SFluxCrypteCorruptionChiffrement));
    std::memcpy(Bloc.data(), OctetsCle.data(), Bloc.size());
    TypeCleAES128 CleAES;
    TypeVecteurAES128 Vecteur;
    if (!DesenvelopperCleRsa(Bloc, AInfos.Exposant, AInfos.Modulo, CleAES, Vecteur))
      throw ExceptionCryptageFluxImportExport(Texte(SFluxCrypteCorruptionChiffrement));
    TChiffreurAES128 Chiffreur(CleAES, CModeChiffrementCBC);
    // The payload is decrypted before the length, the reverse of the export order. This works only
    // if each cipher call starts from this vector instead of continuing from the previous call.
    Chiffreur.SetVecteurInitialisation(Vecteur);
    const auto Dechiffrer = [&](const TNoeudXml& AElement) { return Chiffreur.Dechiffrer(DecoderBase64(AElement.Texte())); };
    const auto DechiffrerTexte = [&](const TNoeudXml& AElement) {
      if (AElement.Texte().empty()) return String();
      const TBytes Clair = Dechiffrer(AElement);
      return Utf8VersString(std::string(Clair.begin(), Clair.end()));
    };

    const TNoeudXml Contenu = Element(Document, u"CONTENU");
    if (Contenu.EstNul() || Contenu.Texte().empty())
      throw ExceptionCryptageFluxImportExport(Texte(SFluxCrypteContenuIntrouvable));
    const TBytes Clair = Dechiffrer(Contenu);
    // The clear bytes reach the output before they are verified; a later failure empties it again.
    // The caller must therefore not use the stream until this method returns.
    if (!Clair.empty()) AStreamDecrypte.WriteBuffer(Clair.data(), static_cast<Int64>(Clair.size()));

    const TNoeudXml Verification = Element(Document, u"VERIFICATION");
    if (Verification.EstNul() || Verification.Texte().empty())
      throw ExceptionCryptageFluxImportExport(Texte(SFluxCrypteVerificationIntrouvable));
    if (VerificationContenu(Clair.data(), Clair.size()) != Verification.Texte())
      throw ExceptionCryptageFluxImportExport(Texte(SFluxCrypteMauvaisDecryptage));

    // Unlike the hash, the length may be absent. When present, it must be a decimal number equal
    // to the decrypted size; N starts at -1, which no size can match.
    if (const TNoeudXml Longueur = Element(Document, u"LONGUEUR"); !Longueur.EstNul()) {
      Int64 N = -1;
      if (!EssayerEntierDecimal(DechiffrerTexte(Longueur), N, 0, INT64_MAX) || N != static_cast<Int64>(Clair.size()))
        throw ExceptionCryptageFluxImportExport(Texte(SFluxCrypteVerificationLongueur));
    }
    // An absent element leaves its field unchanged, so an import object used twice can keep a
    // value from the earlier document.
    if (const TNoeudXml E = Element(Document, u"DATEHEURE"); !E.EstNul()) FDateHeure = DechiffrerTexte(E);
    if (const TNoeudXml E = Element(Document, u"UTILISATEUR"); !E.EstNul()) FUtilisateur = DechiffrerTexte(E);
    // Export wrote this element as a salted hash, so FNumeroClient receives that hash and not the
    // client number itself.
    if (const TNoeudXml E = Element(Document, u"IDENTIFIANTCLIENT"); !E.EstNul()) FNumeroClient = E.Texte();
  } catch (...) {
    AStreamDecrypte.SetSize(0);
    throw;
  }
}

TBytes TFluxCrypteImport::LireDepuisOctets(const TypeInfosDestinataireExport& AInfos, const TBytes& AOctetsXML) {
  TMemoryStream Xml;
  if (!AOctetsXML.empty()) Xml.WriteBuffer(AOctetsXML.data(), static_cast<Int64>(AOctetsXML.size()));
  TMemoryStream Clair;
  LireDepuisStream(AInfos, Xml, Clair);
  TBytes R(static_cast<size_t>(Clair.GetSize()));
  if (!R.empty()) std::memcpy(R.data(), Clair.Memory(), R.size());
  return R;
}

void TFluxCrypteImport::LireDepuisFichier(const TypeInfosDestinataireExport& AInfos, const String& ANomFichier,
                                          TStream& AStreamDecrypte) {
  // The file is opened before the stream method runs, so if opening throws, AStreamDecrypte keeps
  // its content.
  TFileStream Fichier(ANomFichier, fmOpenRead);
  LireDepuisStream(AInfos, Fichier, AStreamDecrypte);
}

}  // namespace qv
