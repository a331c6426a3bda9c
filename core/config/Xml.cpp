/*
 * Parses, edits, queries and writes XML documents through libxml2, with UTF-16 text on the
 * caller's side and UTF-8 in the tree. A document object owns the libxml2 tree, while node handles
 * are bare pointers into it, so they become invalid once the document is destroyed or assigned
 * over. Bytes from a file or from memory go through one parsing routine, which applies the size
 * bound and refuses a DOCTYPE before a document object exists. Text that will be stored is checked
 * for characters XML cannot hold, then converted. Writing temporarily modifies the tree to escape
 * namespace values, so even a const write must not run while another thread uses the same
 * document.
 */
#include "core/config/Xml.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "core/systeme/QVFile.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionXML)
QV_DEFINIR_EXCEPTION(EExceptionXMLMalForme)

QV_RESOURCESTRING(SXmlMalForme, u"Document XML mal formé (ligne %d) : %s")
QV_RESOURCESTRING(SXmlDoctypeRefuse, u"Document XML refusé : une déclaration DOCTYPE n'est pas acceptée")
QV_RESOURCESTRING(SXmlTropGrand, u"Document XML trop volumineux (%d octets, au plus %d)")
QV_RESOURCESTRING(SXmlSansRacine, u"Document XML sans élément racine")
QV_RESOURCESTRING(SXmlLectureFichier, u"Impossible de lire le fichier XML \"%s\" : %s")
QV_RESOURCESTRING(SXmlEcritureFichier, u"Impossible d'écrire le fichier XML \"%s\" : %s")
QV_RESOURCESTRING(SXmlPasUnFichier, u"n'est pas un fichier ordinaire")
QV_RESOURCESTRING(SXmlCaractereInterdit, u"Caractère interdit dans un document XML (U+%.4X)")
QV_RESOURCESTRING(SXmlEnregistrement, u"Impossible de produire le document XML")
QV_RESOURCESTRING(SXmlNomInvalide, u"Nom d'élément XML invalide : \"%s\"")

namespace {

// Called by both ways of making a document, so the library is initialised before its first use,
// and once even when several threads start together.
void InitialiserLibXml() {
  static std::once_flag LFait;
  std::call_once(LFait, [] { xmlInitParser(); });
}

// The pointer borrows the string's buffer. With a temporary argument it lasts until the end of the
// full expression, so it can be passed to a call but not stored. libxml2 stops at the first zero
// byte.
const xmlChar* X(const std::string& A) { return reinterpret_cast<const xmlChar*>(A.c_str()); }

// Copies the text and leaves the source to its owner; callers that received an allocated string
// still free it. Null gives an empty string.
String DepuisXml(const xmlChar* A) {
  return A ? Utf8VersString(reinterpret_cast<const char*>(A)) : String();
}

// What XML 1.0 can hold: tab, line feed, carriage return, and from space on, but U+FFFE and
// U+FFFF (lone surrogates become U+FFFD on the way to UTF-8).
void VerifierCaracteres(StringView ATexte) {
  // The test works on UTF-16 units, so both halves of a surrogate pair pass. A zero character is
  // refused, which also keeps a checked text from being cut short when it is passed as a C string.
  for (char16_t C : ATexte)
    if ((C < 0x20 && C != 0x09 && C != 0x0A && C != 0x0D) || C == 0xFFFE || C == 0xFFFF)
      throw EExceptionXML(Texte(SXmlCaractereInterdit, {unsigned(C)}));
}

String ErreurSysteme(int ACode) { return Utf8VersString(std::strerror(ACode)); }

// Set by the parser's DOCTYPE callback of the parse running on this thread.
thread_local bool GDoctypeRencontre = false;

// Stopping the parser makes the parse fail like any malformed document; the flag is what lets
// Analyser tell the two cases apart.
void RefuserDoctype(void* AContexte, const xmlChar*, const xmlChar*, const xmlChar*) {
  GDoctypeRencontre = true;
  xmlStopParser(static_cast<xmlParserCtxtPtr>(AContexte));
}

// libxml2 writes a namespace declaration's value as it holds it, where it escapes an
// attribute's: a "<" (read from "&lt;") or a line break (from "&#10;") would be written bare and
// the document would no longer read, or would read another value. While a document or a node is
// written, the values of the declarations it writes are replaced by their escaped form, and
// given back after. libxml2 holds an "&" of such a value as "&#38;", which is kept as it stands.
class TEchappementEspacesDeNoms {
 public:
  // Walks the tree with an explicit stack, so depth costs heap rather than call stack. If an
  // allocation fails midway, the destructor will not run for a half-built object, hence the
  // restoration in the catch block.
  explicit TEchappementEspacesDeNoms(xmlNode* ARacine) {
    try {
      std::vector<xmlNode*> Pile;
      if (ARacine) Pile.push_back(ARacine);
      while (!Pile.empty()) {
        xmlNode* N = Pile.back();
        Pile.pop_back();
        // Namespace declarations exist on elements alone; reading nsDef on another kind of node
        // would read a field it may not have.
        if (N->type != XML_ELEMENT_NODE) continue;
        for (xmlNs* Espace = N->nsDef; Espace; Espace = Espace->next) Echapper(Espace);
        for (xmlNode* E = N->children; E; E = E->next) Pile.push_back(E);
      }
    } catch (...) {
      Restaurer();
      throw;
    }
  }
  ~TEchappementEspacesDeNoms() { Restaurer(); }
  TEchappementEspacesDeNoms(const TEchappementEspacesDeNoms&) = delete;
  TEchappementEspacesDeNoms& operator=(const TEchappementEspacesDeNoms&) = delete;

 private:
  // Builds the escaped value and swaps it in if it differs: "a<b" becomes "a&lt;b", while "urn:x"
  // keeps its original pointer and is not recorded.
  void Echapper(xmlNs* AEspace) {
    if (!AEspace->href) return;
    const std::string_view Valeur(reinterpret_cast<const char*>(AEspace->href));
    std::string Echappee;
    bool Change = false;
    for (size_t I = 0; I < Valeur.size(); ++I) {
      const char C = Valeur[I];
      const char* Remplacement = nullptr;
      switch (C) {
        case '<': Remplacement = "&lt;"; break;
        case '>': Remplacement = "&gt;"; break;
        case '"': Remplacement = "&quot;"; break;
        case '\t': Remplacement = "&#9;"; break;
        case '\n': Remplacement = "&#10;"; break;
        case '\r': Remplacement = "&#13;"; break;
        case '&':
          // For "a&#38;b" the "&" is copied as it is and "#38;" follows as ordinary characters, so
          // the value is not escaped twice. A bare "&", as in "a&b", becomes "a&#38;b".
          if (Valeur.substr(I, 5) != "&#38;") Remplacement = "&#38;";
          break;
        default: break;
      }
      if (Remplacement) {
        Echappee += Remplacement;
        Change = true;
      } else {
        Echappee += C;
      }
    }
    if (!Change) return;
    // Recorded before the copy is made: if growing the vector throws, nothing has been allocated
    // yet. If the copy then fails, the entry is removed, otherwise Restaurer would free the
    // original value.
    FRemplaces.emplace_back(AEspace, AEspace->href);
    xmlChar* Copie = xmlStrdup(X(Echappee));
    if (!Copie) {
      FRemplaces.pop_back();
      throw std::bad_alloc();
    }
    AEspace->href = Copie;
  }
  // Frees each escaped copy and puts the original pointer back. Clearing the list makes a second
  // call do nothing.
  void Restaurer() {
    for (auto& [Espace, Origine] : FRemplaces) {
      xmlFree(const_cast<xmlChar*>(Espace->href));
      Espace->href = Origine;
    }
    FRemplaces.clear();
  }

  // Each changed declaration with its original value, which is kept here while the declaration
  // points to the escaped copy.
  std::vector<std::pair<xmlNs*, const xmlChar*>> FRemplaces;
};

// Closes the descriptor on every way out of the scope, exceptions included; a negative one, from a
// failed open, is left alone.
struct TFermeture {
  int FDescripteur;
  ~TFermeture() {
    if (FDescripteur >= 0) ::close(FDescripteur);
  }
};

}  // namespace

// The zero byte is looked for first because the validation reads a C string: "a", zero, "b" would
// otherwise be accepted as "a". The 0 argument refuses surrounding spaces.
bool EstNomXml(StringView ANom) {
  const std::string Nom = StringVersUtf8(ANom);
  return Nom.find('\0') == std::string::npos && xmlValidateName(X(Nom), 0) == 0;
}

// ---------------------------------------------------------------------------------------------
// TNoeudXml

bool TNoeudXml::EstElement() const { return FNoeud && FNoeud->type == XML_ELEMENT_NODE; }
bool TNoeudXml::EstTexte() const {
  return FNoeud && (FNoeud->type == XML_TEXT_NODE || FNoeud->type == XML_CDATA_SECTION_NODE);
}
bool TNoeudXml::EstCommentaire() const { return FNoeud && FNoeud->type == XML_COMMENT_NODE; }

// The document element's parent in libxml2 is the document node, which is hidden here, so a climb
// through Parent ends with null after the document element.
TNoeudXml TNoeudXml::Parent() const {
  return TNoeudXml(FNoeud && FNoeud->parent && FNoeud->parent->type != XML_DOCUMENT_NODE ? FNoeud->parent : nullptr);
}
TNoeudXml TNoeudXml::PremierEnfant() const { return TNoeudXml(FNoeud ? FNoeud->children : nullptr); }
TNoeudXml TNoeudXml::DernierEnfant() const { return TNoeudXml(FNoeud ? FNoeud->last : nullptr); }
TNoeudXml TNoeudXml::Precedent() const { return TNoeudXml(FNoeud ? FNoeud->prev : nullptr); }
TNoeudXml TNoeudXml::Suivant() const { return TNoeudXml(FNoeud ? FNoeud->next : nullptr); }

Integer TNoeudXml::NombreEnfants() const {
  Integer N = 0;
  if (FNoeud)
    for (xmlNode* E = FNoeud->children; E; E = E->next) ++N;
  return N;
}

// Walks the list from the first child, so the cost grows with the rank. With three children, rank
// 2 takes two steps and rank 3 ends on null.
TNoeudXml TNoeudXml::EnfantNumero(Integer ARang) const {
  if (!FNoeud || ARang < 0) return {};
  xmlNode* E = FNoeud->children;
  for (Integer I = 0; E && I < ARang; ++I) E = E->next;
  return TNoeudXml(E);
}

// An element goes through Texte because xmlNodeGetContent would also gather its descendants' text:
// for <a>x<b>y</b></a> this gives "x", not "xy". The string libxml2 returns is allocated and must
// be freed here.
String TNoeudXml::Valeur() const {
  if (!FNoeud) return {};
  if (FNoeud->type == XML_ELEMENT_NODE) return Texte();
  xmlChar* V = xmlNodeGetContent(FNoeud);
  String R = DepuisXml(V);
  xmlFree(V);
  return R;
}

// Text, comment and CDATA nodes store the content as given. For other nodes libxml2 parses the
// content for entity references, so they receive the escaped form: "a&b" is passed as "a&amp;b"
// and ends up stored as "a&b". On an element this replaces all the children, and handles on the
// old ones become invalid.
void TNoeudXml::DefinirValeur(StringView AValeur) {
  if (!FNoeud) return;
  VerifierCaracteres(AValeur);
  // Taken as plain text: escaped when written.
  xmlChar* Echappe = xmlEncodeSpecialChars(FNoeud->doc, X(StringVersUtf8(AValeur)));
  if (FNoeud->type == XML_TEXT_NODE || FNoeud->type == XML_COMMENT_NODE || FNoeud->type == XML_CDATA_SECTION_NODE)
    xmlNodeSetContent(FNoeud, X(StringVersUtf8(AValeur)));
  else
    xmlNodeSetContent(FNoeud, Echappe);
  xmlFree(Echappe);
}

// An absent attribute is not an error. A removed one is freed, so a handle obtained on it through
// XPath must be dropped.
void TNoeudXml::SupprimerAttribut(StringView ANom) {
  if (FNoeud) xmlUnsetProp(FNoeud, X(StringVersUtf8(ANom)));
}

// This node serves to find the document, so the handle must not be null. The result is linked to
// nothing until AjouterEnfant or InsererAvant places it.
TNoeudXml TNoeudXml::CreerElement(StringView ANom) const {
  if (!EstNomXml(ANom)) throw EExceptionXML(qv::Texte(SXmlNomInvalide, {String(ANom)}));
  xmlNode* N = xmlNewDocNode(FNoeud->doc, nullptr, X(StringVersUtf8(ANom)), nullptr);
  if (!N) throw std::bad_alloc();
  return TNoeudXml(N);
}

TNoeudXml TNoeudXml::CreerTexte(StringView ATexte) const {
  VerifierCaracteres(ATexte);
  const std::string T = StringVersUtf8(ATexte);
  xmlNode* N = xmlNewDocTextLen(FNoeud->doc, X(T), static_cast<int>(T.size()));
  if (!N) throw std::bad_alloc();
  return TNoeudXml(N);
}

TNoeudXml TNoeudXml::CreerCDATA(StringView ATexte) const {
  VerifierCaracteres(ATexte);
  const std::string T = StringVersUtf8(ATexte);
  xmlNode* N = xmlNewCDataBlock(FNoeud->doc, X(T), static_cast<int>(T.size()));
  if (!N) throw std::bad_alloc();
  return TNoeudXml(N);
}

TNoeudXml TNoeudXml::CreerCommentaire(StringView ATexte) const {
  VerifierCaracteres(ATexte);
  xmlNode* N = xmlNewDocComment(FNoeud->doc, X(StringVersUtf8(ATexte)));
  if (!N) throw std::bad_alloc();
  return TNoeudXml(N);
}

// ADocumentDe is any node of the destination document. The copy is made for that document, which a
// node needs before it is placed there, since AjouterEnfant and InsererAvant change links but not
// the document a node belongs to.
TNoeudXml TNoeudXml::CopieProfonde(const TNoeudXml& ADocumentDe) const {
  if (!FNoeud || ADocumentDe.EstNul()) return {};
  xmlNode* Copie = xmlDocCopyNode(FNoeud, ADocumentDe.FNoeud->doc, 1);
  if (!Copie) throw std::bad_alloc();
  return TNoeudXml(Copie);
}

// xmlAddChild and xmlAddPrevSibling merge adjacent text nodes; the formatter's layout needs each
// text node kept as it was placed, so the links are set here.
TNoeudXml TNoeudXml::AjouterEnfant(const TNoeudXml& ANoeud) {
  if (!FNoeud || ANoeud.EstNul()) return ANoeud;
  xmlNode* N = ANoeud.FNoeud;
  // Unlinking comes before FNoeud->last is read. When N is already the last child, of A, B, N for
  // example, last then becomes B and N is linked after it; read earlier, it would make N its own
  // neighbour.
  xmlUnlinkNode(N);
  N->parent = FNoeud;
  N->prev = FNoeud->last;
  N->next = nullptr;
  if (FNoeud->last) FNoeud->last->next = N;
  else FNoeud->children = N;
  FNoeud->last = N;
  return ANoeud;
}

TNoeudXml TNoeudXml::InsererAvant(const TNoeudXml& ANoeud, const TNoeudXml& AAvant) {
  // A null AAvant, or one that is not a child of this node, means placing at the end.
  if (AAvant.EstNul() || AAvant.FNoeud->parent != FNoeud) return AjouterEnfant(ANoeud);
  xmlNode* N = ANoeud.FNoeud;
  // Placing a node before itself leaves it where it is; going on would unlink it and then link it
  // to itself.
  if (N == AAvant.FNoeud) return ANoeud;
  xmlUnlinkNode(N);
  xmlNode* Apres = AAvant.FNoeud;
  N->parent = FNoeud;
  N->next = Apres;
  // Read after the unlinking: moving A before B in the list A, B finds no previous node left, so A
  // becomes the first child again.
  N->prev = Apres->prev;
  if (Apres->prev) Apres->prev->next = N;
  else FNoeud->children = N;
  Apres->prev = N;
  return ANoeud;
}

// libxml2 keeps a parsed prefix apart from the name, so <x:a> read with x declared gives "a".
String TNoeudXml::Nom() const {
  if (!FNoeud) return {};
  if (FNoeud->type == XML_TEXT_NODE || FNoeud->type == XML_CDATA_SECTION_NODE) return u"#text";
  return DepuisXml(FNoeud->name);
}

std::vector<String> TNoeudXml::EspacesDeNomsDeclares() const {
  std::vector<String> Prefixes;
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return Prefixes;
  for (xmlNs* Espace = FNoeud->nsDef; Espace; Espace = Espace->next) Prefixes.push_back(DepuisXml(Espace->prefix));
  return Prefixes;
}

// The declaration is changed in place, so every element bound to it follows. A default declaration
// has a null prefix, compared here as "". The new value is allocated before the old one is freed,
// so a failed allocation leaves the declaration intact.
void TNoeudXml::DefinirEspaceDeNoms(StringView APrefixe, StringView AValeur) {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return;
  VerifierCaracteres(AValeur);
  const std::string Prefixe = StringVersUtf8(APrefixe);
  for (xmlNs* Espace = FNoeud->nsDef; Espace; Espace = Espace->next) {
    if (Prefixe != (Espace->prefix ? reinterpret_cast<const char*>(Espace->prefix) : "")) continue;
    xmlChar* Valeur = xmlStrdup(X(StringVersUtf8(AValeur)));
    if (!Valeur) throw std::bad_alloc();
    xmlFree(const_cast<xmlChar*>(Espace->href));
    Espace->href = Valeur;
    return;
  }
}

// Tells an absent attribute from an empty one, which Attribut returns alike.
bool TNoeudXml::AttributPresent(StringView ANom) const {
  return FNoeud && xmlHasProp(FNoeud, X(StringVersUtf8(ANom))) != nullptr;
}

std::vector<String> TNoeudXml::NomsAttributs() const {
  std::vector<String> Noms;
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return Noms;
  for (xmlAttr* A = FNoeud->properties; A; A = A->next) Noms.push_back(DepuisXml(A->name));
  return Noms;
}

void TNoeudXml::DeclarerEspaceDeNoms(StringView APrefixe, StringView AUri) {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE) return;
  VerifierCaracteres(AUri);
  if (!APrefixe.empty() && !EstNomXml(APrefixe)) throw EExceptionXML(qv::Texte(SXmlNomInvalide, {String(APrefixe)}));
  const std::string Prefixe = StringVersUtf8(APrefixe);
  xmlNs* Ns = xmlNewNs(FNoeud, X(StringVersUtf8(AUri)), APrefixe.empty() ? nullptr : X(Prefixe));
  // libxml2 returns null when the element already declares that prefix, so a second declaration
  // raises; DefinirEspaceDeNoms is the way to change an existing one.
  if (!Ns) throw EExceptionXML(qv::Texte(SXmlNomInvalide, {String(APrefixe)}));
  // An unprefixed element carrying xmlns="u" belongs to u when read, so the tree is made to agree.
  // A prefixed declaration does not change the element's own namespace.
  if (APrefixe.empty()) xmlSetNs(FNoeud, Ns);
}

String TNoeudXml::EspaceDeNomsUri() const {
  if (!FNoeud || FNoeud->type != XML_ELEMENT_NODE || !FNoeud->ns) return {};
  return DepuisXml(FNoeud->ns->href);
}

String TNoeudXml::Attribut(StringView ANom) const {
  if (!FNoeud) return {};
  xmlChar* V = xmlGetProp(FNoeud, X(StringVersUtf8(ANom)));
  String R = DepuisXml(V);
  xmlFree(V);
  return R;
}

void TNoeudXml::DefinirAttribut(StringView ANom, StringView AValeur) {
  VerifierCaracteres(AValeur);
  // xmlSetProp takes the value as plain text: it is escaped when written.
  xmlSetProp(FNoeud, X(StringVersUtf8(ANom)), X(StringVersUtf8(AValeur)));
}

// Descendants' text is left out: <a>x<b>y</b>z</a> gives "xz". The pieces are joined in UTF-8 and
// converted once.
String TNoeudXml::Texte() const {
  if (!FNoeud) return {};
  std::string R;
  for (xmlNode* N = FNoeud->children; N; N = N->next)
    if ((N->type == XML_TEXT_NODE || N->type == XML_CDATA_SECTION_NODE) && N->content)
      R += reinterpret_cast<const char*>(N->content);
  return Utf8VersString(R);
}

// Unlike a node placed with AjouterEnfant, this text is merged into the last child when that is
// already a text node. Empty text creates no node.
void TNoeudXml::AjouterTexte(StringView ATexte) {
  VerifierCaracteres(ATexte);
  const std::string T = StringVersUtf8(ATexte);
  if (!T.empty()) xmlNodeAddContentLen(FNoeud, X(T), static_cast<int>(T.size()));
}

TNoeudXml TNoeudXml::AjouterElement(StringView ANom) {
  if (!EstNomXml(ANom)) throw EExceptionXML(qv::Texte(SXmlNomInvalide, {String(ANom)}));
  xmlNode* N = xmlNewDocNode(FNoeud->doc, nullptr, X(StringVersUtf8(ANom)), nullptr);
  if (!N) throw std::bad_alloc();
  xmlAddChild(FNoeud, N);
  return TNoeudXml(N);
}

void TNoeudXml::Supprimer() {
  if (!FNoeud) return;
  // Freeing does not detach, so without this step the parent and the neighbours would keep
  // pointers to freed memory.
  xmlUnlinkNode(FNoeud);
  xmlFreeNode(FNoeud);
  FNoeud = nullptr;
}

std::vector<TNoeudXml> TNoeudXml::Enfants() const {
  std::vector<TNoeudXml> R;
  if (!FNoeud) return R;
  for (xmlNode* N = FNoeud->children; N; N = N->next) {
    if (N->type == XML_ELEMENT_NODE) {
      R.emplace_back(N);
    } else if (N->type == XML_TEXT_NODE || N->type == XML_CDATA_SECTION_NODE) {
      // Blankness decides whether a text is listed, but a listed text keeps its surrounding
      // spaces. The vector is a snapshot, so the tree may be changed while it is being walked, as
      // long as handles on freed nodes are not used.
      if (!xmlIsBlankNode(N)) R.emplace_back(N);
    }
  }
  return R;
}

namespace {
// The expression's errors are the caller's answer (nothing found), not lines on the standard
// error stream.
void IgnorerErreurXPath(void*, xmlErrorPtr) {}

// Frees the result, then its context, on every return or exception. The result holds pointers to
// the tree's nodes, which outlive it.
struct TLiberationXPath {
  xmlXPathContextPtr FContexte = nullptr;
  xmlXPathObjectPtr FResultat = nullptr;
  ~TLiberationXPath() {
    if (FResultat) xmlXPathFreeObject(FResultat);
    if (FContexte) xmlXPathFreeContext(FContexte);
  }
};

// Starts at the parent, so a node is not inside itself.
bool EstDans(const xmlNode* ANoeud, const xmlNode* AConteneur) {
  for (const xmlNode* P = ANoeud->parent; P; P = P->parent)
    if (P == AConteneur) return true;
  return false;
}
}  // namespace

std::vector<TNoeudXml> TNoeudXml::SelectionnerNoeuds(StringView AXPath) const {
  std::vector<TNoeudXml> R;
  const std::string Expression = StringVersUtf8(AXPath);
  // An expression with a zero byte would be evaluated up to that byte, hence an empty answer
  // instead.
  if (!FNoeud || !FNoeud->doc || Expression.find('\0') != std::string::npos) return R;
  TLiberationXPath L;
  L.FContexte = xmlXPathNewContext(FNoeud->doc);
  if (!L.FContexte) throw std::bad_alloc();
  // Relative paths start from this node, but "/a" and "//a" still start from the document. No
  // prefix is registered on the context, so elements in a namespace have to be matched by
  // local-name(), for example *[local-name()='a'].
  L.FContexte->node = FNoeud;
  L.FContexte->error = &IgnorerErreurXPath;
  L.FResultat = xmlXPathEvalExpression(X(Expression), L.FContexte);
  // A valid expression may yield something other than nodes, as count(*) yields a number; it
  // selects nothing here.
  if (!L.FResultat || L.FResultat->type != XPATH_NODESET || !L.FResultat->nodesetval) return R;
  xmlNodeSet* Ensemble = L.FResultat->nodesetval;
  // Evaluation does not promise document order, on which SelectionnerElement relies when it takes
  // the first result.
  xmlXPathNodeSetSort(Ensemble);
  // Namespace nodes are copies owned by the result and freed with it, so a handle on one would not
  // survive the return. The document node, which "/" selects, is left out too.
  for (int I = 0; I < Ensemble->nodeNr; ++I)
    if (xmlNode* N = Ensemble->nodeTab[I]; N && N->type != XML_NAMESPACE_DECL && N->type != XML_DOCUMENT_NODE)
      R.emplace_back(N);
  return R;
}

// The filter is applied after evaluation: "//b" finds the b elements of the whole document, then
// those that are not below this node are dropped.
std::vector<TNoeudXml> TNoeudXml::SelectionnerElements(StringView AXPath) const {
  std::vector<TNoeudXml> R = SelectionnerNoeuds(AXPath);
  R.erase(std::remove_if(R.begin(), R.end(),
                         [this](const TNoeudXml& N) { return !N.EstElement() || !EstDans(N.FNoeud, FNoeud); }),
          R.end());
  return R;
}

TNoeudXml TNoeudXml::SelectionnerElement(StringView AXPath) const {
  const std::vector<TNoeudXml> R = SelectionnerElements(AXPath);
  return R.empty() ? TNoeudXml() : R.front();
}

TNoeudXml TNoeudXml::InsererElementEnPremier(StringView ANom) {
  if (!FNoeud || !FNoeud->children) return AjouterElement(ANom);
  if (!EstNomXml(ANom)) throw EExceptionXML(qv::Texte(SXmlNomInvalide, {String(ANom)}));
  xmlNode* N = xmlNewDocNode(FNoeud->doc, nullptr, X(StringVersUtf8(ANom)), nullptr);
  if (!N) throw std::bad_alloc();
  // The first child may be whitespace or a comment; the new element goes before that too.
  xmlAddPrevSibling(FNoeud->children, N);
  return TNoeudXml(N);
}

TNoeudXml TNoeudXml::CopierDans(TNoeudXml& AParent) const {
  if (!FNoeud || AParent.EstNul()) return {};
  // The copy is made for AParent's document, which then frees it; the source node stays in place.
  xmlNode* Copie = xmlDocCopyNode(FNoeud, AParent.FNoeud->doc, 1);
  if (!Copie) throw std::bad_alloc();
  xmlAddChild(AParent.FNoeud, Copie);
  return TNoeudXml(Copie);
}

// Writes the namespace declarations found in this subtree. One made on an ancestor is not added,
// so a node using the ancestor's prefix does not stand alone as a document.
std::string TNoeudXml::VersOctets() const {
  if (!FNoeud) return {};
  xmlBufferPtr Tampon = xmlBufferCreate();
  if (!Tampon) throw std::bad_alloc();
  // Must stay in scope until the dump is finished; its destructor then gives the tree its original
  // values back.
  const TEchappementEspacesDeNoms Echappement(FNoeud);
  xmlNodeDump(Tampon, FNoeud->doc, FNoeud, 0, 0);
  std::string R(reinterpret_cast<const char*>(xmlBufferContent(Tampon)), static_cast<size_t>(xmlBufferLength(Tampon)));
  xmlBufferFree(Tampon);
  return R;
}

// ---------------------------------------------------------------------------------------------
// TDocumentXml

TDocumentXml::TDocumentXml(StringView ANomRacine) {
  InitialiserLibXml();
  FDocument = xmlNewDoc(BAD_CAST "1.0");
  if (!FDocument) throw std::bad_alloc();
  xmlNode* Racine = xmlNewDocNode(FDocument, nullptr, X(StringVersUtf8(ANomRacine)), nullptr);
  if (!Racine) {
    xmlFreeDoc(FDocument);
    throw std::bad_alloc();
  }
  // From here on the document owns the root and frees it.
  xmlDocSetRootElement(FDocument, Racine);
}

// The libxml2 tree itself does not move, so existing node handles stay valid and now depend on the
// new owner. The source is left empty and its destructor does nothing.
TDocumentXml::TDocumentXml(TDocumentXml&& A) noexcept : FDocument(A.FDocument) { A.FDocument = nullptr; }

TDocumentXml& TDocumentXml::operator=(TDocumentXml&& A) noexcept {
  if (this != &A) {
    // Handles on the document held until now become invalid here.
    if (FDocument) xmlFreeDoc(FDocument);
    FDocument = A.FDocument;
    A.FDocument = nullptr;
  }
  return *this;
}

TDocumentXml::~TDocumentXml() {
  if (FDocument) xmlFreeDoc(FDocument);
}

TDocumentXml TDocumentXml::Analyser(std::string_view AOctets, size_t ATailleMax) {
  InitialiserLibXml();
  // The parser takes the length as an int, so a caller's larger bound is lowered to INT_MAX.
  const size_t Limite = std::min<size_t>(ATailleMax, INT_MAX);
  if (AOctets.size() > Limite)
    throw EExceptionXML(Texte(SXmlTropGrand, {static_cast<unsigned long long>(AOctets.size()),
                                              static_cast<unsigned long long>(Limite)}));
  xmlParserCtxtPtr Contexte = xmlNewParserCtxt();
  if (!Contexte) throw std::bad_alloc();
  // The DOCTYPE is refused as soon as it is met, before any of its declarations is read.
  Contexte->sax->internalSubset = &RefuserDoctype;
  // The flag outlives a parse on its thread; without this reset, one refused document would make
  // the next parses on that thread fail too.
  GDoctypeRencontre = false;
  // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD, XML_PARSE_DTDVALID nor XML_PARSE_HUGE: entities are
  // never substituted, no DTD is loaded, and the parser keeps its depth and size limits.
  xmlDocPtr Document =
      xmlCtxtReadMemory(Contexte, AOctets.data(), static_cast<int>(AOctets.size()), nullptr, nullptr,
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA);
  const bool Doctype = GDoctypeRencontre;
  String Raison;
  int Ligne = 0;
  int Code = 0;
  if (!Document || !Contexte->wellFormed) {
    // The error belongs to the parser context, so its text, line and code are copied out before
    // the context is freed.
    const xmlError* E = xmlCtxtGetLastError(Contexte);
    if (E && E->message) {
      Raison = Utf8VersString(E->message);
      while (!Raison.empty() && (Raison.back() == u'\n' || Raison.back() == u' ')) Raison.pop_back();
      Ligne = E->line;
      Code = E->code;
    }
  }
  const bool BienForme = Document && Contexte->wellFormed;
  xmlFreeParserCtxt(Contexte);
  if (Doctype || !BienForme) {
    if (Document) xmlFreeDoc(Document);
    // Tested before the malformed case, because a refused DOCTYPE also leaves a failed parse
    // behind.
    if (Doctype) throw EExceptionXML(Texte(SXmlDoctypeRefuse));
    throw EExceptionXMLMalForme(Texte(SXmlMalForme, {Ligne, Raison}), Ligne, Raison, Code);
  }
  // Takes ownership before the root is checked, so the exception on the next line frees the tree.
  TDocumentXml R(Document);
  if (!xmlDocGetRootElement(Document)) throw EExceptionXML(Texte(SXmlSansRacine));
  return R;
}

TDocumentXml TDocumentXml::ChargerFichier(const String& ANomFichier, size_t ATailleMax) {
  const std::string Nom = StringVersUtf8(ANomFichier);
  TFermeture F{::open(Nom.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY)};
  if (F.FDescripteur < 0) throw EExceptionXML(Texte(SXmlLectureFichier, {ANomFichier, ErreurSysteme(errno)}));
  struct stat Etat;
  // Size and type are taken from the open descriptor, not from the name, so they describe the very
  // file that is read even if the name is replaced meanwhile.
  if (::fstat(F.FDescripteur, &Etat) != 0)
    throw EExceptionXML(Texte(SXmlLectureFichier, {ANomFichier, ErreurSysteme(errno)}));
  if (!S_ISREG(Etat.st_mode)) throw EExceptionXML(Texte(SXmlLectureFichier, {ANomFichier, Texte(SXmlPasUnFichier)}));
  const size_t Limite = std::min<size_t>(ATailleMax, INT_MAX);
  if (static_cast<unsigned long long>(Etat.st_size) > Limite)
    throw EExceptionXML(Texte(SXmlTropGrand, {static_cast<unsigned long long>(Etat.st_size),
                                              static_cast<unsigned long long>(Limite)}));
  // Read up to one byte past the bound, in case the file grew since it was measured.
  std::string Octets(static_cast<size_t>(Etat.st_size) + 1, '\0');
  size_t Lus = 0;
  // A read may return fewer bytes than asked or be interrupted by a signal, hence the loop. With a
  // bound of 100 and a file measured at 100 bytes, the buffer holds 101: if the file has grown,
  // the extra byte makes Analyser refuse it.
  while (Lus < Octets.size()) {
    const ssize_t N = ::read(F.FDescripteur, Octets.data() + Lus, Octets.size() - Lus);
    if (N < 0) {
      if (errno == EINTR) continue;
      throw EExceptionXML(Texte(SXmlLectureFichier, {ANomFichier, ErreurSysteme(errno)}));
    }
    if (N == 0) break;
    Lus += static_cast<size_t>(N);
  }
  // Drops the unused end of the buffer, at least the spare byte when the file has not grown;
  // otherwise its zeros would be parsed as content.
  Octets.resize(Lus);
  return Analyser(Octets, ATailleMax);
}

// Null for a document that has been moved from.
TNoeudXml TDocumentXml::Racine() const { return TNoeudXml(FDocument ? xmlDocGetRootElement(FDocument) : nullptr); }

std::string TDocumentXml::VersOctets(bool AIndenter) const {
  xmlChar* Tampon = nullptr;
  int Taille = 0;
  const TEchappementEspacesDeNoms Echappement(xmlDocGetRootElement(FDocument));
  // libxml2 does not indent inside an element that has text children, so a document read with its
  // whitespace largely keeps its own layout even with AIndenter true.
  xmlDocDumpFormatMemoryEnc(FDocument, &Tampon, &Taille, "UTF-8", AIndenter ? 1 : 0);
  if (!Tampon) throw EExceptionXML(Texte(SXmlEnregistrement));
  std::string R(reinterpret_cast<const char*>(Tampon), static_cast<size_t>(Taille));
  xmlFree(Tampon);
  return R;
}

void TDocumentXml::EnregistrerFichier(const String& ANomFichier, bool AIndenter) const {
  // The whole document is produced in memory first, so a failure to serialise it happens before
  // the file is touched.
  const std::string Octets = VersOctets(AIndenter);
  // A non-zero result is the system error code, turned into the message's reason.
  if (const int Code = EcrireFichierAtomique(ANomFichier, Octets.data(), Octets.size(), 0644))
    throw EExceptionXML(Texte(SXmlEcritureFichier, {ANomFichier, ErreurSysteme(Code)}));
}

}  // namespace qv
