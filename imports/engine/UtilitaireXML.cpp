/*
 * Loads XML documents, validates them against a schema and builds export documents, reporting most
 * failures as a status object and success as a null reference. A validation works on a copy of the
 * document: AjouterSchema reads the schema and writes its reference into the copy, which is then
 * written out, parsed again and checked by libxml2. During both libxml2 steps a TGardeValidation
 * routes its file requests and errors on this thread to one TLecturesSchema, whose refusal
 * outranks libxml2's own verdict. The remaining methods add, read, count and remove nodes, and
 * turn a file name into a URL.
 */
#include "imports/engine/UtilitaireXML.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/schemasInternals.h>
#include <libxml/tree.h>
#include <libxml/uri.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>

#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"
#include "core/systeme/Trace.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SFichierXMLInexistant, u"Le fichier %s n'existe pas ou ne se trouve pas dans ce répertoire.")
QV_RESOURCESTRING(SErreurStatutLigne, u"ErreurStatut ligne %d")
QV_RESOURCESTRING(SRaison, u"Raison %s")
QV_RESOURCESTRING(SCode, u"Code %d ")
QV_RESOURCESTRING(SErreurChargement, u"Erreur lors du chargement du fichier : %s à la ligne %d")
QV_RESOURCESTRING(SSchemaNonAjoute, u"Le schéma n'a pas pu étre ajouté")
QV_RESOURCESTRING(SValideParSchema, u"Validé par le schéma : ")
QV_RESOURCESTRING(SErreurLigne, u"Erreur ligne %d")
QV_RESOURCESTRING(SFichierNonValide, u"Le fichier n'est pas valide : %s à la ligne %d")
QV_RESOURCESTRING(SStatutAjoutSchema, u"Statut dans l'ajout du schema : ")
QV_RESOURCESTRING(SAjoutNoeud, u"L'ajout du noeud %s à échoué")
QV_RESOURCESTRING(SAjoutAttribut, u"L'ajout de l'attribut %s à échoué")
QV_RESOURCESTRING(SAjoutElement, u"L'ajout de l'element %s à échoué")
QV_RESOURCESTRING(SSuppressionElement, u"La suppression de l'element %s à échoué")
QV_RESOURCESTRING(SEmplacementDistant,
                  u"Emplacement refusé : \"%s\" n'est pas un fichier local, un schéma n'est lu que depuis un fichier local")
QV_RESOURCESTRING(SSchemaIllisible, u"Le schéma \"%s\" ne peut pas être lu : %s")
QV_RESOURCESTRING(SSchemaTropDeDocuments, u"Le schéma lit plus de %d documents")
QV_RESOURCESTRING(SPasUnFichierXML, u"ce n'est pas un fichier ordinaire")
QV_RESOURCESTRING(SSchemaTropGrand, u"plus de %d octets")
QV_RESOURCESTRING(SVersionNonPriseEnCharge, u"Version XML non prise en charge : \"%s\"")
QV_RESOURCESTRING(SEncodageNonPrisEnCharge, u"Encodage XML non pris en charge : \"%s\"")

// The class name that the failure of a schema's reading carries.
constexpr char16_t CClasseErreurSchema[] = u"EExceptionSchemaXML";
// Validators recognise the schema location attributes by this exact namespace name, whatever
// prefix the document gives it.
constexpr char CEspaceInstance[] = "http://www.w3.org/2001/XMLSchema-instance";

// Called for failures only: in the methods that return a TRef<IErreurStatut>, null means success.
TRef<IErreurStatut> Erreur(String AMessage, TypeStatutErreur AStatut) {
  return TErreurStatut::Creer(std::move(AMessage), AStatut);
}

// A null pointer gives the empty text; libxml2 leaves targetNamespace null for a schema without a
// target namespace.
String DepuisXml(const xmlChar* A) { return A ? Utf8VersString(reinterpret_cast<const char*>(A)) : String(); }

// ---- What a validation reads -------------------------------------------------------------------

// The first error libxml2 reports while a schema is read or a document validated.
struct TPremiereErreur {
  bool FPresente = false;
  Integer FLigne = 0;
  Integer FCode = 0;
  String FRaison;
};

// Called by libxml2 with the TPremiereErreur that was registered as context, which must outlive
// the registration. The error belongs to libxml2 and may be reused after the call, so its fields
// are copied. The line break that ends libxml2's messages is trimmed, because the reason is later
// placed in the middle of a sentence.
void NoterErreur(void* AContexte, xmlErrorPtr AErreur) {
  auto* E = static_cast<TPremiereErreur*>(AContexte);
  if (!E || !AErreur || E->FPresente) return;
  E->FPresente = true;
  E->FLigne = AErreur->line;
  E->FCode = AErreur->code;
  E->FRaison = AErreur->message ? Utf8VersString(AErreur->message) : String();
  while (!E->FRaison.empty() && (E->FRaison.back() == u'\n' || E->FRaison.back() == u' ')) E->FRaison.pop_back();
}

// A handler that does nothing is needed: given a null function, libxml2 goes back to its default,
// which writes to the standard error stream.
void IgnorerErreurGenerique(void*, const char*, ...) {}

// The documents of one validation: every document libxml2 asks for goes through LireDocument.
struct TLecturesSchema {
  Integer FNombre = 0;
  // Once set, the loader hands over no further document, and the validation ends in FMessageRefus
  // whatever libxml2 concludes.
  bool FRefus = false;
  String FMessageRefus;
  TPremiereErreur FErreur;

  // The first refusal is the one reported; later ones are dropped.
  void Refuser(String AMessage) {
    if (FRefus) return;
    FRefus = true;
    FMessageRefus = std::move(AMessage);
  }
};

// libxml2's loader callback has no parameter for caller data, so the running validation reaches it
// through this pointer. It is null on a thread that is not validating.
thread_local TLecturesSchema* GLectures = nullptr;
xmlExternalEntityLoader GChargeurPrecedent = nullptr;

// A location libxml2 hands over (a path, or a URL): the local path it names, false for any other
// scheme than "file".
bool CheminLocal(const std::string& AEmplacement, std::string& AChemin) {
  std::string E = AEmplacement;
  if (E.size() >= 7 && ::strncasecmp(E.c_str(), "file://", 7) == 0) {
    E.erase(0, 7);
    if (E.size() >= 9 && ::strncasecmp(E.c_str(), "localhost", 9) == 0) E.erase(0, 9);
    if (E.empty() || E[0] != '/') return false;  // file://host/...: another machine
    // The result is allocated by libxml2 and must go back through xmlFree, hence the copy into
    // AChemin first.
    char* Decode = xmlURIUnescapeString(E.c_str(), 0, nullptr);
    if (!Decode) return false;
    AChemin = Decode;
    xmlFree(Decode);
    return AChemin.find('\0') == std::string::npos;
  }
  // A scheme: a letter, then letters, digits, "+", "-" or ".", then ":".
  size_t I = 0;
  if (!E.empty() && std::isalpha(static_cast<unsigned char>(E[0]))) {
    I = 1;
    while (I < E.size() && (std::isalnum(static_cast<unsigned char>(E[I])) || E[I] == '+' || E[I] == '-' || E[I] == '.')) ++I;
    // In "schemas/a:b.xsd" the scan stops at the slash, so the later colon does not make a scheme.
    // "C:/a.xsd" does read as a scheme, "C", and is turned down.
    if (I < E.size() && E[I] == ':') return false;
  }
  AChemin = E;
  return !AChemin.empty();
}

// The bytes of a local schema document, checked by the bounded layer; false (the refusal noted)
// when it cannot be read or is refused.
bool LireDocumentLocal(TLecturesSchema& ALectures, const std::string& AChemin, std::string& AOctets) {
  const String Nom = Utf8VersString(AChemin);
  // Closes the descriptor on each way out, the refusals and exceptions included.
  struct TFermeture {
    int F;
    ~TFermeture() {
      if (F >= 0) ::close(F);
    }
  } F{::open(AChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY)};
  // Notes the reason and returns false, so that a failing step can return its result directly.
  auto Refus = [&](const String& ARaison) {
    ALectures.Refuser(Texte(SSchemaIllisible, {Nom, ARaison}));
    return false;
  };
  if (F.F < 0) return Refus(Utf8VersString(std::strerror(errno)));
  struct stat Etat;
  // Type and size are asked of the open descriptor, not of the path, so they describe the very
  // file that is read below.
  if (::fstat(F.F, &Etat) != 0) return Refus(Utf8VersString(std::strerror(errno)));
  if (!S_ISREG(Etat.st_mode)) return Refus(Texte(SPasUnFichierXML));
  const auto Limite = static_cast<unsigned long long>(TUtilitaireXML::CTailleMaxSchema);
  if (static_cast<unsigned long long>(Etat.st_size) > Limite) return Refus(Texte(SSchemaTropGrand, {Limite}));
  // One byte more than the size: if a file of exactly the limit has grown since fstat, the loop
  // reads limit + 1 bytes and the test after it refuses the file.
  AOctets.assign(static_cast<size_t>(Etat.st_size) + 1, '\0');
  size_t Lus = 0;
  while (Lus < AOctets.size()) {
    const ssize_t N = ::read(F.F, AOctets.data() + Lus, AOctets.size() - Lus);
    if (N < 0) {
      // A signal interrupted the read before any byte came: it is simply tried again.
      if (errno == EINTR) continue;
      return Refus(Utf8VersString(std::strerror(errno)));
    }
    if (N == 0) break;
    Lus += static_cast<size_t>(N);
  }
  // A file that has shrunk since fstat ends the loop early; only the bytes really read are kept.
  AOctets.resize(Lus);
  if (Lus > TUtilitaireXML::CTailleMaxSchema) return Refus(Texte(SSchemaTropGrand, {Limite}));
  // Refused here when it declares a DOCTYPE (no entity of a schema is ever expanded) or is not
  // well-formed.
  try {
    // Called for its exceptions alone, the parsed document being dropped. libxml2 later parses
    // these same bytes from memory, not the file again, so what it sees is what was checked here.
    TDocumentXml::Analyser(AOctets, TUtilitaireXML::CTailleMaxSchema);
  } catch (const EExceptionXML& E) {
    return Refus(E.Message());
  }
  return true;
}

// libxml2's loader of external resources while a validation runs on this thread (elsewhere, the
// loader it replaced): only local files, each read once and handed over from memory.
xmlParserInputPtr ChargeurSchemaLocal(const char* AURL, const char* AID, xmlParserCtxtPtr AContexte) {
  TLecturesSchema* L = GLectures;
  // The loader is set for the whole process, so requests from threads without a validation come
  // here too and go on to the loader that was there before.
  if (L == nullptr) return GChargeurPrecedent ? GChargeurPrecedent(AURL, AID, AContexte) : nullptr;
  if (L->FRefus || AURL == nullptr) return nullptr;
  std::string Chemin;
  if (!CheminLocal(AURL, Chemin)) {
    L->Refuser(Texte(SEmplacementDistant, {Utf8VersString(AURL)}));
    return nullptr;
  }
  // Counted before the test: exactly CNombreMaxDocumentsSchema documents pass and the next is
  // refused. This also ends a long chain of includes.
  if (++L->FNombre > TUtilitaireXML::CNombreMaxDocumentsSchema) {
    L->Refuser(Texte(SSchemaTropDeDocuments, {TUtilitaireXML::CNombreMaxDocumentsSchema}));
    return nullptr;
  }
  std::string Octets;
  if (!LireDocumentLocal(*L, Chemin, Octets)) return nullptr;
  // This call copies the bytes, so Octets may be destroyed on return.
  xmlParserInputBufferPtr Tampon =
      xmlParserInputBufferCreateMem(Octets.data(), static_cast<int>(Octets.size()), XML_CHAR_ENCODING_NONE);
  if (!Tampon) return nullptr;
  // Once created, the input owns the buffer and frees it; only on failure is it still freed here.
  xmlParserInputPtr Entree = xmlNewIOInputStream(AContexte, Tampon, XML_CHAR_ENCODING_NONE);
  if (!Entree) {
    xmlFreeParserInputBuffer(Tampon);
    return nullptr;
  }
  // The name the schema's relative locations are resolved against.
  Entree->filename = reinterpret_cast<const char*>(xmlStrdup(reinterpret_cast<const xmlChar*>(Chemin.c_str())));
  return Entree;
}

// For the time of one validation on this thread: the local loader in place, libxml2's error
// lines kept (the first one) instead of written to the standard error stream.
class TGardeValidation {
 public:
  explicit TGardeValidation(TLecturesSchema& ALectures) : FPrecedentes(GLectures) {
    static std::once_flag LInit;
    // libxml2 must be initialised before several threads use it; call_once makes the others wait
    // until that is done.
    std::call_once(LInit, [] { xmlInitParser(); });
    // Without this test, a second guard would record ChargeurSchemaLocal as its own predecessor,
    // and a request outside a validation would call itself without end. The loader stays in place
    // after the guard is gone.
    if (xmlGetExternalEntityLoader() != &ChargeurSchemaLocal) {
      GChargeurPrecedent = xmlGetExternalEntityLoader();
      xmlSetExternalEntityLoader(&ChargeurSchemaLocal);
    }
    GLectures = &ALectures;
    // The handlers in place are saved before they are replaced, so that other users of libxml2 on
    // this thread find theirs again.
    FStructureeContexte = xmlStructuredErrorContext;
    FStructuree = xmlStructuredError;
    FGeneriqueContexte = xmlGenericErrorContext;
    FGenerique = xmlGenericError;
    xmlSetStructuredErrorFunc(&ALectures.FErreur, &NoterErreur);
    xmlSetGenericErrorFunc(nullptr, &IgnorerErreurGenerique);
  }
  // Also runs when an exception leaves the block, so GLectures never keeps pointing to a
  // TLecturesSchema that has been destroyed.
  ~TGardeValidation() {
    xmlSetStructuredErrorFunc(FStructureeContexte, FStructuree);
    xmlSetGenericErrorFunc(FGeneriqueContexte, FGenerique);
    GLectures = FPrecedentes;
  }
  TGardeValidation(const TGardeValidation&) = delete;
  TGardeValidation& operator=(const TGardeValidation&) = delete;

 private:
  // Null for an outermost guard; for a nested one, the validation that resumes when it ends.
  TLecturesSchema* FPrecedentes;
  void* FStructureeContexte;
  xmlStructuredErrorFunc FStructuree;
  void* FGeneriqueContexte;
  xmlGenericErrorFunc FGenerique;
};

// Owns the compiled schema and frees it on destruction. Pass it by reference: two copies would
// free the same pointer.
struct TSchemaLu {
  xmlSchemaPtr FSchema = nullptr;
  ~TSchemaLu() {
    if (FSchema) xmlSchemaFree(FSchema);
  }
};

// The schema reference of a document: its root's "noNamespaceSchemaLocation", else the location
// that follows the namespace in its "schemaLocation".
String ReferenceSchema(const TDocumentXml& ADoc) {
  const TNoeudXml R = ADoc.Racine();
  String Ref = R.Attribut(u"noNamespaceSchemaLocation");
  if (!Ref.empty()) return Ref;
  Ref = R.Attribut(u"schemaLocation");
  // "urn:a a.xsd" gives "a.xsd". With several pairs the last location is taken, and a text without
  // a blank is returned whole.
  const size_t Blanc = Ref.find_last_of(u" \t\r\n");
  return Blanc == String::npos ? Ref : Ref.substr(Blanc + 1);
}

// The empty prefix stands for the default namespace.
bool Declare(const TNoeudXml& ANoeud, StringView APrefixe) {
  for (const String& P : ANoeud.EspacesDeNomsDeclares())
    if (P == APrefixe) return true;
  return false;
}

// An element may not declare the same prefix twice, so an existing declaration is changed and only
// a missing one is added.
void DeclarerOuRedefinir(TNoeudXml& ANoeud, StringView APrefixe, StringView AUri) {
  if (Declare(ANoeud, APrefixe)) ANoeud.DefinirEspaceDeNoms(APrefixe, AUri);
  else ANoeud.DeclarerEspaceDeNoms(APrefixe, AUri);
}

// A blank text between elements is layout, not a node.
bool EstNoeudCompte(const TNoeudXml& ANoeud) {
  // Comments and other nodes that are not text count; a text counts as soon as it holds one
  // character that is not blank.
  if (!ANoeud.EstTexte()) return true;
  for (char16_t C : ANoeud.Valeur())
    if (C != u' ' && C != u'\t' && C != u'\r' && C != u'\n') return true;
  return false;
}

// Fixed ASCII ranges rather than isalnum, whose answer for bytes above 127 depends on the locale.
bool EstLettreOuChiffreAscii(unsigned char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9');
}

// Works on the UTF-8 bytes: "é" is C3 A9 and becomes "%C3%A9". Everything but ASCII letters and
// digits is encoded, so "a-b" becomes "a%2Db" and a separator must be added by the caller.
String EncoderPourcent(StringView APiece) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  String R;
  for (unsigned char C : StringVersUtf8(APiece)) {
    if (EstLettreOuChiffreAscii(C)) {
      R += static_cast<char16_t>(C);
    } else {
      R += u'%';
      R += static_cast<char16_t>(Hex[C >> 4]);
      R += static_cast<char16_t>(Hex[C & 15]);
    }
  }
  return R;
}

// Reads the schema (the loader checking each document) and adds its reference to the copy.
TRef<IErreurStatut> AjouterSchema(TDocumentXml& ACopie, const String& ASchemaFileName, TLecturesSchema& ALectures,
                                  TSchemaLu& ASchema, TCustomTraceur* ATraceur) {
  auto Tracer = [ATraceur](const String& ATexte) {
    if (ATraceur) ATraceur->TracerChaine(ATexte);
  };
  {
    // The block ends the guard before anything is traced: the tracer runs with the previous error
    // handlers back in place.
    const TGardeValidation Garde(ALectures);
    xmlSchemaParserCtxtPtr Contexte = xmlSchemaNewParserCtxt(StringVersUtf8(ASchemaFileName).c_str());
    if (!Contexte) throw std::bad_alloc();
    xmlSchemaSetParserStructuredErrors(Contexte, &NoterErreur, &ALectures.FErreur);
    ASchema.FSchema = xmlSchemaParse(Contexte);
    // The compiled schema does not depend on the parser context, which can go at once.
    xmlSchemaFreeParserCtxt(Contexte);
  }
  // Tested before the schema pointer: libxml2 treats an import it could not load as a mere warning
  // and may still return a schema.
  if (ALectures.FRefus) {
    Tracer(ALectures.FMessageRefus);
    return Erreur(ALectures.FMessageRefus, CStatutXMLAfficher);
  }
  if (!ASchema.FSchema) {
    // The reason goes to the trace only; the returned message carries just the class name.
    if (ALectures.FErreur.FPresente) Tracer(Texte(SRaison, {ALectures.FErreur.FRaison}));
    return Erreur(Texte(SStatutAjoutSchema) + CClasseErreurSchema, CStatutXMLTracer);
  }
  const String Cible = DepuisXml(ASchema.FSchema->targetNamespace);
  try {
    // The document already names this very file: its reference is left as it stands.
    if (ReferenceSchema(ACopie) == ASchemaFileName) return nullptr;
    TNoeudXml R = ACopie.Racine();
    // Evaluated before the attributes are written, since they change the answer.
    const bool SansReference = ReferenceSchema(ACopie).empty();
    if (SansReference) {
      // Makes the schema's target namespace the default one of the root. Unprefixed elements take
      // it when ValiderXML writes the copy out and parses it again.
      if (!Cible.empty()) DeclarerOuRedefinir(R, u"", Cible);
      DeclarerOuRedefinir(R, u"xsi", Utf8VersString(CEspaceInstance));
    }
    if (!Cible.empty()) {
      R.DefinirAttribut(u"xsi:schemaLocation", Cible + u" " + TUtilitaireXML::Fichier2Url(ASchemaFileName));
    } else {
      R.DefinirAttribut(u"xsi:noNamespaceSchemaLocation", ASchemaFileName);
    }
  } catch (const Exception&) {
    return Erreur(Texte(SStatutAjoutSchema) + u"EExceptionXML", CStatutXMLTracer);
  }
  return nullptr;
}

}  // namespace

void TUtilitaireXML::Tracer(StringView ATexte, TCustomTraceur* ATraceur) {
  // Without a tracer the text is dropped, so callers need no test of their own.
  if (ATraceur) ATraceur->TracerChaine(String(ATexte));
}

TRef<IErreurStatut> TUtilitaireXML::VerifierExistanceFichier(const String& AFileName) {
  std::error_code Code;
  // With an error code, exists() returns false instead of throwing: a path that cannot be examined
  // is reported like a missing one, and so is an empty name.
  if (!AFileName.empty() && std::filesystem::exists(std::filesystem::path(StringVersUtf8(AFileName)), Code)) return nullptr;
  return Erreur(Texte(SFichierXMLInexistant, {AFileName}), CStatutXMLAfficher);
}

TRef<IErreurStatut> TUtilitaireXML::ChargerXML(const String& AFileName, TDocumentXml& AXMLDocument, TCustomTraceur* ATraceur) {
  if (TRef<IErreurStatut> Absent = VerifierExistanceFichier(AFileName)) {
    Tracer(Absent->GetMessage(), ATraceur);
    return Absent;
  }
  try {
    // Assigned only once the whole file has been read: after a failure AXMLDocument still holds
    // what it held before.
    AXMLDocument = TDocumentXml::ChargerFichier(AFileName);
    return nullptr;
  } catch (const EExceptionXMLMalForme& E) {
    // A malformed text is handled apart from the other failures because its exception carries a
    // line, a reason and a code.
    Tracer(Texte(SErreurStatutLigne, {E.FLigne}), ATraceur);
    Tracer(Texte(SRaison, {E.FRaison}), ATraceur);
    Tracer(Texte(SCode, {E.FCode}), ATraceur);
    return Erreur(Texte(SErreurChargement, {E.FRaison, E.FLigne}), CStatutXMLAfficher);
  } catch (const Exception& E) {
    // Refused by the bounded layer (a DOCTYPE, a size over the bound) or unreadable.
    const String Message = Texte(SErreurChargement, {E.Message(), 0});
    Tracer(Message, ATraceur);
    return Erreur(Message, CStatutXMLAfficher);
  }
}

TRef<IErreurStatut> TUtilitaireXML::ValiderXML(const TDocumentXml& AXMLDoc, const String& ASchemaFileName,
                                               TCustomTraceur* ATraceur) {
  TRef<IErreurStatut> Resultat = VerifierExistanceFichier(ASchemaFileName);
  if (Resultat) {
    Tracer(Resultat->GetMessage(), ATraceur);
    return Resultat;
  }
  try {
    // The copy: the document's text read again; the document itself is never changed.
    TDocumentXml Copie = TDocumentXml::Analyser(AXMLDoc.VersOctets(false));
    // One object serves both guarded steps, so the count of documents and a refusal carry over
    // from reading the schema to validating.
    TLecturesSchema Lectures;
    // Declared outside the guarded block: the schema must outlive the validation context that uses
    // it.
    TSchemaLu Schema;
    if (TRef<IErreurStatut> E = AjouterSchema(Copie, ASchemaFileName, Lectures, Schema, ATraceur)) {
      Tracer(Texte(SSchemaNonAjoute), ATraceur);
      return E;
    }
    // Saved to text and read again (its references now in place), without resolving anything
    // outside it, then validated.
    TDocumentXml Relue = TDocumentXml::Analyser(Copie.VersOctets(false));
    int Code = 0;
    {
      // The guard is needed again here, as libxml2 can follow the schema locations written in the
      // document while it validates.
      const TGardeValidation Garde(Lectures);
      xmlSchemaValidCtxtPtr Contexte = xmlSchemaNewValidCtxt(Schema.FSchema);
      if (!Contexte) throw std::bad_alloc();
      xmlSchemaSetValidStructuredErrors(Contexte, &NoterErreur, &Lectures.FErreur);
      // Returns 0 for a valid document, a positive error code for an invalid one and a negative
      // value when the validation itself failed.
      Code = xmlSchemaValidateDoc(Contexte, Relue.Racine().Noeud()->doc);
      xmlSchemaFreeValidCtxt(Contexte);
    }
    // Comes before the result code: with a document withheld, that code would rest on an
    // incomplete schema.
    if (Lectures.FRefus) {
      Tracer(Lectures.FMessageRefus, ATraceur);
      return Erreur(Lectures.FMessageRefus, CStatutXMLAfficher);
    }
    if (Code == 0) {
      Tracer(Texte(SValideParSchema) + ReferenceSchema(Relue), ATraceur);
      return nullptr;
    }
    const TPremiereErreur& E = Lectures.FErreur;
    if (Code > 0) {
      // The line counts in the text that was written out and read again, not in the file the
      // document came from.
      Tracer(Texte(SErreurLigne, {E.FLigne}), ATraceur);
      Tracer(Texte(SRaison, {E.FRaison}), ATraceur);
      Tracer(Texte(SCode, {E.FCode}), ATraceur);
      return Erreur(Texte(SFichierNonValide, {E.FRaison, E.FLigne}), CStatutXMLAfficher);
    }
    const String Message = Texte(SErreurChargement, {E.FRaison, 0});
    Tracer(Message, ATraceur);
    return Erreur(Message, CStatutXMLTracer);
  } catch (const Exception& E) {
    const String Message = Texte(SErreurChargement, {E.Message(), 0});
    Tracer(Message, ATraceur);
    return Erreur(Message, CStatutXMLTracer);
  }
}

TNoeudXml TUtilitaireXML::InitialiserEnteteFichierExport(TDocumentXml& AXMLDoc, StringView ANomRoot, StringView AVersionXML,
                                                         StringView AEncoding, Boolean AStandalone) {
  // Only the exact text "1.0" passes, while the encoding is compared without regard to case. All
  // checks come before the new document is built, so a refusal, thrown here rather than returned,
  // leaves AXMLDoc unchanged.
  if (AVersionXML != u"1.0") throw EExceptionXML(Texte(SVersionNonPriseEnCharge, {String(AVersionXML)}));
  const std::string Encodage = StringVersUtf8(AEncoding);
  if (::strcasecmp(Encodage.c_str(), "UTF-8") != 0) throw EExceptionXML(Texte(SEncodageNonPrisEnCharge, {String(AEncoding)}));
  if (!EstNomXml(ANomRoot)) throw EExceptionXML(Texte(SAjoutNoeud, {String(ANomRoot)}));
  TDocumentXml Nouveau(ANomRoot);
  // libxml2 writes standalone="yes" for 1 and omits the attribute for -1; a 0 would write "no".
  Nouveau.Racine().Noeud()->doc->standalone = AStandalone ? 1 : -1;
  AXMLDoc = std::move(Nouveau);
  // Asked of AXMLDoc after the move, as Nouveau no longer holds the document.
  return AXMLDoc.Racine();
}

TRef<IErreurStatut> TUtilitaireXML::AjouterXMLNode(TNoeudXml ANoeudXML, StringView ANom, TNoeudXml& ANoeudResultat) {
  // Cleared first, so that a failure leaves a null node and not the one from an earlier call.
  ANoeudResultat = TNoeudXml();
  try {
    // The empty exception only leads to the handler below, which words the message for both kinds
    // of failure.
    if (!ANoeudXML.EstElement()) throw EExceptionXML(String());
    ANoeudResultat = ANoeudXML.AjouterElement(ANom);
    return nullptr;
  } catch (const Exception&) {
    return Erreur(Texte(SAjoutNoeud, {String(ANom)}), CStatutXMLTracer);
  }
}

TRef<IErreurStatut> TUtilitaireXML::AjouterXMLNodeAttribut(TNoeudXml ANoeudXML, StringView ANom, StringView AValeur) {
  try {
    // An attribute's name is checked here: the layer would write any name it is given.
    if (!ANoeudXML.EstElement() || !EstNomXml(ANom)) throw EExceptionXML(String());
    ANoeudXML.DefinirAttribut(ANom, AValeur);
    return nullptr;
  } catch (const Exception&) {
    return Erreur(Texte(SAjoutAttribut, {String(ANom)}), CStatutXMLTracer);
  }
}

TRef<IErreurStatut> TUtilitaireXML::AjouterXMLNodeElement(TNoeudXml ANoeudXML, StringView ANom, StringView AValeur) {
  // Declared outside the try so that the handler can still reach an element that was added before
  // its text failed.
  TNoeudXml Element;
  try {
    if (!ANoeudXML.EstElement()) throw EExceptionXML(String());
    Element = ANoeudXML.AjouterElement(ANom);
    Element.AjouterTexte(AValeur);
    return nullptr;
  } catch (const Exception&) {
    // No half-made element stays behind.
    Element.Supprimer();
    return Erreur(Texte(SAjoutElement, {String(ANom)}), CStatutXMLTracer);
  }
}

String TUtilitaireXML::GetXMLAttributValue(TNoeudXml AXMLNode, StringView AXMLNodeName) {
  // A node that is not an element gives the empty text instead of an error.
  return AXMLNode.EstElement() ? AXMLNode.Attribut(AXMLNodeName) : String();
}

TRef<IErreurStatut> TUtilitaireXML::SupprimerNode(TNoeudXml& ANoeudXML) {
  // A node without a parent is refused and stays where it is.
  if (ANoeudXML.EstNul() || ANoeudXML.Parent().EstNul())
    return Erreur(Texte(SSuppressionElement, {ANoeudXML.Nom()}), CStatutXMLTracer);
  ANoeudXML.Supprimer();
  return nullptr;
}

TRef<IErreurStatut> TUtilitaireXML::GetNombreTotalNoeudFils(TNoeudXml AXMLNode, Integer& ANombre) {
  // ANombre is added to, not reset, so the caller sets its starting value; a null node leaves it
  // as it was.
  if (AXMLNode.EstNul()) return nullptr;
  // Walked with a stack of its own: a deep document does not deepen the call stack.
  std::vector<TNoeudXml> Pile{AXMLNode};
  while (!Pile.empty()) {
    const TNoeudXml N = Pile.back();
    Pile.pop_back();
    // Namespace declarations count like attributes. For <a x="1"><b>t</b><c/></a> the total is 3:
    // the attribute, b and c. The starting node itself is not counted.
    if (N.EstElement())
      ANombre += static_cast<Integer>(N.NomsAttributs().size() + N.EspacesDeNomsDeclares().size());
    std::vector<TNoeudXml> Enfants;
    for (TNoeudXml E = N.PremierEnfant(); !E.EstNul(); E = E.Suivant())
      if (EstNoeudCompte(E)) Enfants.push_back(E);
    // A single text is the value of its element, not a node to count. In mixed content such as
    // <p>a<b/>c</p> both texts count, which gives 3.
    if (Enfants.size() == 1 && Enfants.front().EstTexte()) continue;
    ANombre += static_cast<Integer>(Enfants.size());
    Pile.insert(Pile.end(), Enfants.begin(), Enfants.end());
  }
  return nullptr;
}

String TUtilitaireXML::Fichier2Url(StringView AChaine) {
  String Nom(AChaine);
  for (char16_t& C : Nom)
    if (C == u'\\') C = u'/';
  // The extension: from the last dot of the last piece, taken off the end.
  String Extension;
  const size_t Separateur = Nom.rfind(u'/');
  const size_t Point = Nom.rfind(u'.');
  // A dot before the last slash belongs to a folder: "/a.b/c" has no extension.
  if (Point != String::npos && (Separateur == String::npos || Point > Separateur)) {
    // The dot is added by hand, as EncoderPourcent would turn it into "%2E".
    Extension = u"." + EncoderPourcent(StringView(Nom).substr(Point + 1));
    Nom.erase(Point);
  }
  // The drive, "C:".
  String Resultat = u"file://";
  // The test against 128 comes before the cast, which would cut a wider character down to a byte
  // that might pass for a letter.
  if (Nom.size() >= 2 && Nom[1] == u':' && Nom[0] < 128 && std::isalpha(static_cast<unsigned char>(Nom[0]))) {
    // The drive is copied unencoded to keep its colon, then removed so that the loop does not
    // write it again.
    Resultat += u"/" + Nom.substr(0, 2);
    Nom.erase(0, 2);
  }
  size_t Debut = 0;
  while (Debut <= Nom.size()) {
    size_t Fin = Nom.find(u'/', Debut);
    if (Fin == String::npos) Fin = Nom.size();
    // Empty pieces, from a leading or doubled slash, are skipped: "/a//b" gives "/a/b".
    if (Fin > Debut) Resultat += u"/" + EncoderPourcent(StringView(Nom).substr(Debut, Fin - Debut));
    Debut = Fin + 1;
  }
  return Resultat + Extension;
}

}  // namespace qv
