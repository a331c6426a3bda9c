// The server's thin DOM layer over libxml2: documents read from bytes or files and written back.
//
// Reading is bounded and never reaches outside the document: a document larger than the bound
// given is refused before it is parsed, the network is never used, no external entity or DTD is
// loaded, and a document that declares a DOCTYPE is refused (nothing in its declarations is
// expanded). A malformed document raises EExceptionXML with the parser's line and reason.
//
// Texts cross this layer as UTF-16 and are UTF-8 in the document. The whitespace between elements
// is kept as text nodes when a document is read, so that a hand-indented document is written back
// as it was; TDocumentXml::VersOctets(false) writes the nodes as they stand. Every value written,
// a namespace declaration's too, is escaped so that the document reads back the same.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Types.h"

struct _xmlDoc;
struct _xmlNode;

namespace qv {

QV_EXCEPTION(EExceptionXML, Exception)

// A document that is not well-formed: the parser's line (0 when unknown), reason and error number,
// the first two also in the message.
class EExceptionXMLMalForme : public EExceptionXML {
  QV_EXCEPTION_MEMBRES(EExceptionXMLMalForme, EExceptionXML)
 public:
  EExceptionXMLMalForme(String AMessage, Integer ALigne, String ARaison, Integer ACode)
      : EExceptionXML(std::move(AMessage)), FLigne(ALigne), FRaison(std::move(ARaison)), FCode(ACode) {}
  Integer FLigne;
  String FRaison;
  Integer FCode;
};

// The default bound of a document read.
inline constexpr size_t CTailleMaxDocumentXml = 16 * 1024 * 1024;

// Whether the text is an XML name, as an element or attribute must be named.
bool EstNomXml(StringView ANom);

// A node of a document; valid while its document lives. Copying copies the handle.
class TNoeudXml {
 public:
  TNoeudXml() = default;
  explicit TNoeudXml(_xmlNode* ANoeud) : FNoeud(ANoeud) {}

  bool EstNul() const { return FNoeud == nullptr; }
  bool EstElement() const;
  // A text node (CDATA sections included) or a comment.
  bool EstTexte() const;
  bool EstCommentaire() const;
  friend bool operator==(const TNoeudXml& A, const TNoeudXml& B) { return A.FNoeud == B.FNoeud; }

  // Neighbours, any kind of node; null when there is none.
  TNoeudXml Parent() const;
  TNoeudXml PremierEnfant() const;
  TNoeudXml DernierEnfant() const;
  TNoeudXml Precedent() const;
  TNoeudXml Suivant() const;
  // The number of child nodes of every kind.
  Integer NombreEnfants() const;
  // The child node at that rank (every kind counted), null when there is none.
  TNoeudXml EnfantNumero(Integer ARang) const;
  // The content of a text or comment node; of an element, its text (Texte); of an attribute,
  // its value.
  String Valeur() const;
  void DefinirValeur(StringView AValeur);
  void SupprimerAttribut(StringView ANom);

  // New nodes of this node's document, not yet placed anywhere (freed with the document only
  // once placed: place them, or free them with Supprimer).
  TNoeudXml CreerElement(StringView ANom) const;
  TNoeudXml CreerTexte(StringView ATexte) const;
  TNoeudXml CreerCommentaire(StringView ATexte) const;
  TNoeudXml CreerCDATA(StringView ATexte) const;
  // A deep copy of this node for ADocumentDe's document, not yet placed.
  TNoeudXml CopieProfonde(const TNoeudXml& ADocumentDe) const;
  // Moves ANoeud (taken out of where it was) to the end of this node's children, or before
  // AAvant, one of them; ANoeud.
  TNoeudXml AjouterEnfant(const TNoeudXml& ANoeud);
  TNoeudXml InsererAvant(const TNoeudXml& ANoeud, const TNoeudXml& AAvant);
  // Every node (elements, texts, comments, attributes) that the XPath expression selects from
  // this node, in document order; nothing for an expression that is not valid XPath.
  std::vector<TNoeudXml> SelectionnerNoeuds(StringView AXPath) const;
  // The local name of an element; "#text" for text.
  String Nom() const;

  // The prefixes of the element's namespace declarations ("" for a default namespace), in
  // document order.
  std::vector<String> EspacesDeNomsDeclares() const;
  // Gives the element's declaration of that prefix another value; nothing when it has none.
  void DefinirEspaceDeNoms(StringView APrefixe, StringView AValeur);
  // Declares on the element the namespace AUri under APrefixe ("" for the default namespace,
  // which the element then belongs to, as the children added to it without prefix read back).
  void DeclarerEspaceDeNoms(StringView APrefixe, StringView AUri);
  // The URI of the element's namespace; empty when it belongs to none.
  String EspaceDeNomsUri() const;

  bool AttributPresent(StringView ANom) const;
  // The names of the element's attributes, in document order.
  std::vector<String> NomsAttributs() const;
  // Empty when absent.
  String Attribut(StringView ANom) const;
  void DefinirAttribut(StringView ANom, StringView AValeur);

  // The text directly inside an element (its text children joined).
  String Texte() const;
  // Appends text inside the element. Raises EExceptionXML for a character XML cannot hold.
  void AjouterTexte(StringView ATexte);

  // Appends a child element. Raises EExceptionXML for a name that is not an XML name (it
  // would be written as a document that does not read back).
  TNoeudXml AjouterElement(StringView ANom);
  // Takes the node out of its document and frees it with its content; this handle becomes
  // null (other handles on it or inside it must not be used any more).
  void Supprimer();
  // The child elements and the child texts that are not blank, in document order; comments,
  // processing instructions and blank text between elements are left out.
  std::vector<TNoeudXml> Enfants() const;
  // The first element, in document order, that the XPath expression evaluated from this node
  // selects among the elements inside it (this node itself and what lies outside it are never
  // answered); null when there is none or when the expression is not a valid XPath.
  TNoeudXml SelectionnerElement(StringView AXPath) const;
  // Every element so selected, in document order.
  std::vector<TNoeudXml> SelectionnerElements(StringView AXPath) const;
  // Inserts a child element before the first child.
  TNoeudXml InsererElementEnPremier(StringView ANom);
  // Appends a deep copy of this node (any document's) to AParent; the copy.
  TNoeudXml CopierDans(TNoeudXml& AParent) const;
  // The node written as XML, UTF-8, not indented.
  std::string VersOctets() const;

  _xmlNode* Noeud() const { return FNoeud; }

 private:
  _xmlNode* FNoeud = nullptr;
};

class TDocumentXml {
 public:
  // A new document holding only its document element.
  explicit TDocumentXml(StringView ANomRacine);
  TDocumentXml(TDocumentXml&& A) noexcept;
  TDocumentXml& operator=(TDocumentXml&& A) noexcept;
  TDocumentXml(const TDocumentXml&) = delete;
  TDocumentXml& operator=(const TDocumentXml&) = delete;
  ~TDocumentXml();

  static TDocumentXml Analyser(std::string_view AOctets, size_t ATailleMax = CTailleMaxDocumentXml);
  // A regular file of at most ATailleMax bytes.
  static TDocumentXml ChargerFichier(const String& ANomFichier, size_t ATailleMax = CTailleMaxDocumentXml);

  TNoeudXml Racine() const;
  // UTF-8, with the XML declaration, elements indented unless asked otherwise.
  std::string VersOctets(bool AIndenter = true) const;
  // Written to a temporary file in the same folder, flushed, then renamed over the name, so
  // that the file is either the old one or the whole new one.
  void EnregistrerFichier(const String& ANomFichier, bool AIndenter = true) const;

 private:
  explicit TDocumentXml(_xmlDoc* ADocument) : FDocument(ADocument) {}
  _xmlDoc* FDocument = nullptr;
};

}  // namespace qv
