// XPath helpers over the DOM layer of Xml.h, and TXMLFormateur, which edits a hand-readable
// document: one element per line, each indented by one tab per level, the parent's closing tag
// on its own line at the parent's indentation. The documents keep their whitespace as text nodes
// (Xml.h), so an edited document is written back (VersOctets(false)) as laid out here.
#pragma once

#include <optional>
#include <vector>

#include "core/config/Xml.h"

namespace qv {

// "&", "<" and ">" as entities, quotes kept: text that a document holds as written.
String EchapperTexteXml(StringView ATexte);

// Every node the path selects from ANoeud; the first one (null when none).
std::vector<TNoeudXml> SelectionnerNoeuds(const TNoeudXml& ANoeud, StringView AChemin);
bool ExisteNoeud(const TNoeudXml& ANoeud, StringView AChemin);
TNoeudXml SelectionnerNoeud(const TNoeudXml& ANoeud, StringView AChemin);
// The node value of the first node selected (the content of a text, comment or attribute; an
// element has none): empty when none.
String LireValeurNoeud(const TNoeudXml& ANoeud, StringView AChemin);
// The value of the node's first text child.
String LireTexte(const TNoeudXml& ANoeud);
// LireTexte of the node selected; ADefaut when the path selects nothing (an element without
// text gives an empty text).
String LireTexteNoeud(const TNoeudXml& ANoeud, StringView AChemin, const String& ADefaut);
// The selected node's text as a decimal integer; ADefaut when absent or not a number.
Integer LireEntierNoeud(const TNoeudXml& ANoeud, StringView AChemin, Integer ADefaut);
// A non-empty text: true when it is "true" whatever the case, false otherwise; ADefaut when the
// node is absent or its text empty.
bool LireBooleenNoeud(const TNoeudXml& ANoeud, StringView AChemin, bool ADefaut);
// No value removes the attribute.
void EcrireAttribut(TNoeudXml ANoeud, StringView ANom, const std::optional<String>& AValeur);
// A new element appended to APere, with a text child when ATexte is not empty.
TNoeudXml AjouterNoeud(TNoeudXml APere, StringView ANom, StringView ATexte);
TNoeudXml AjouterNoeudBooleen(TNoeudXml APere, StringView ANom, bool AValeur);
TNoeudXml AjouterNoeudEntier(TNoeudXml APere, StringView ANom, Integer AValeur);

class TXMLFormateur {
 public:
  TXMLFormateur() = delete;

  // The document element has 0, its children 1.
  static Integer Indentation(const TNoeudXml& ANoeud);

  // Places ANodeSource (a new node, or one moved from elsewhere) among APere's children before
  // ANodeBefore (null: at the end), with the line breaks and tabs of its level.
  static TNoeudXml AjouterElement(TNoeudXml APere, TNoeudXml ANodeSource, TNoeudXml ANodeBefore);
  // -1, or a position not below the number of child nodes (texts included), appends.
  static TNoeudXml AjouterElement(TNoeudXml APere, TNoeudXml ANodeSource, Integer APosition);
  static TNoeudXml AjouterElement(TNoeudXml APere, StringView ATag, Integer APosition);
  static TNoeudXml AjouterElementAvant(TNoeudXml APere, StringView ATag, TNoeudXml ANodeBefore);
  static TNoeudXml AjouterElement(TNoeudXml APere, StringView ATag, StringView AValeur, Integer APosition);
  // "*" is a line of stars as wide as the level allows; in any other text "--" becomes "==".
  static TNoeudXml AjouterCommentaire(TNoeudXml APere, StringView ACommentaire, TNoeudXml ANodeBefore = {});
  // A line of stars, the text padded to the same width (when not empty), a line of stars.
  static void AjouterCommentaireTitre(TNoeudXml APere, StringView ACommentaire, TNoeudXml ANodeBefore = {});
  // The children of "<root>" + AContenu + "</root>" copied to the end of APere; text that does
  // not parse adds nothing.
  static void AjouterXML(TNoeudXml APere, StringView AContenu);
  // Removes the node with the whitespace and the comments attached to it.
  static void SupprimerElement(TNoeudXml ANode);
  // Moves the node, with the comment attached to it, to that position of its parent.
  static void DeplacerElement(TNoeudXml ANode, Integer APosition);
  // Orders the element children by their attribute AAttribut, ignoring case; true when at least
  // one moved.
  static bool TrierNoeudsFils(TNoeudXml ANodePere, StringView AAttribut);
};

}  // namespace qv
