// The toolbox through which the web-entry code reads and writes a request's XML, and the parsed
// request document.
//
// A child named N is a child node whose name is N (an element's local name, "#text" for text);
// the child named N is the first of them; an empty name, where allowed, designates the given
// node itself. Look-ups answer a Boolean and clear their out-value first. Nothing is kept
// between calls: a walk over the children of one name is GetFirst, then GetNext until null,
// each step following the siblings of the current node.
//
// A request document is parsed by the server's XML layer (core/config/Xml.h): no DTD, no entity,
// no network; its text (in UTF-8 bytes) and its depth of elements are bounded, a document beyond
// either bound being refused like a malformed one.
#pragma once

#include <memory>
#include <optional>

#include "core/base/Types.h"
#include "core/config/Xml.h"

namespace qv {

class TXmlUtilitaire {
 public:
  virtual ~TXmlUtilitaire() = default;

  Boolean GetFirst(TNoeudXml& ANoeudCourant, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetNext(TNoeudXml& ANoeudCourant, const TNoeudXml& ANoeud, StringView ANom) const;
  // Every child node (texts included) when ANom is empty; 0 for a null node.
  Cardinal GetNbrNoeuds(const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean Existe(const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean ExisteContenu(const TNoeudXml& ANoeud, StringView ANom) const;
  TNoeudXml AjouterNoeud(TNoeudXml APere, StringView ANom) const;
  // The element holding one text node (empty when the text cannot be held by XML).
  TNoeudXml CreerNoeudTexte(TNoeudXml APere, StringView ANom, StringView ATexte) const;
  TNoeudXml CreerNoeudCDATA(TNoeudXml APere, StringView ANom, StringView ATexte) const;
  Boolean AjouterAttribut(const TNoeudXml& APere, StringView ANom, StringView ANomAttribut, StringView AAttribut) const;
  Boolean AjouterAttribut(const TNoeudXml& APere, StringView ANom, StringView ANomAttribut, Int64 AAttribut) const;
  Boolean GetNoeud(TNoeudXml& ANoeud, const TNoeudXml& APere, StringView ANom) const;
  // The text with every line break written CR LF.
  Boolean GetNoeudTexte(String& ATexte, const TNoeudXml& ANoeud, StringView ANom) const;
  // True when the element exists, even without the attribute (then empty).
  Boolean GetAttribut(String& AAttribut, const TNoeudXml& APere, StringView ANom, StringView ANomAttribut) const;
  Boolean GetCardinalAttribut(Cardinal& AAttribut, const TNoeudXml& APere, StringView ANom,
                              StringView ANomAttribut) const;
  Boolean GetIntegerAttribut(Integer& AAttribut, const TNoeudXml& APere, StringView ANom,
                             StringView ANomAttribut) const;
  void DetruireNoeud(const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean ExisteNoeudsEnfants(const TNoeudXml& ANoeud) const;
};

// The bounds of a request document.
struct TypeLimitesXmlSaisie {
  size_t TailleMax = 4 * 1024 * 1024;
  Integer ProfondeurMax = 64;
};

class TXmlUtilitaireDonnee : public TXmlUtilitaire {
 public:
  // An empty text gives a document without root; a text that is not well-formed, larger or
  // deeper than the bounds raises EExceptionXML.
  explicit TXmlUtilitaireDonnee(StringView AChaine, const TypeLimitesXmlSaisie& ALimites = {});
  Boolean GetRacine(TNoeudXml& ARacine) const;

 private:
  std::optional<TDocumentXml> FDocument;
  TNoeudXml FRacine;
};

}  // namespace qv
