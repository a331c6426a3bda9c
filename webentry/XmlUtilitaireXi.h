// The XML access bound to one in-memory table: an article element of a web entry (attribute N
// the article's ident, a negative N the provisional number of an article the request itself
// creates; G a kind, L a label, P a position, I an index number, E an edit state) turned into
// an article number through the table's ident index, found by article, written for an article,
// and, once the server has created the article of a provisional number, every reference to that
// number in the request rewritten with the new article's ident.
//
// Operations taking (node, name) work on the first child of the node with that name, or on the
// node itself when the name is empty.
#pragma once

#include <set>

#include "core/base/ListesValeurs.h"
#include "webentry/TypesSaisieHttp.h"
#include "webentry/XmlUtilitaire.h"

namespace qv {

class TBaseXi;
class TIndexXi;
class TXiClientServeur_;

class TXmlUtilitaireXi : public TXmlUtilitaire {
 public:
  // The index (may be null) gives the attribute P of the articles written.
  TXmlUtilitaireXi(TBaseXi* ABaseXi, TXiClientServeur_* AXi, TIndexXi* AIndex)
      : FBaseXi(ABaseXi), FXi(AXi), FIndex(AIndex) {}

  // The label written in L; empty here, given by each table's reader.
  virtual String StrLibelle(Cardinal ANumero) const;

  // False with 0 when the element is missing; true with 0 when N is missing or 0; otherwise the
  // number of that ident (0 when unknown) and whether that article exists.
  Boolean GetNumeroNoeud(Cardinal& ANumero, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetIdent(Cardinal& AIdent, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetIdentSigne(Integer& AIdent, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetGenre(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetIndice(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean GetPosition(Cardinal& AValeur, const TNoeudXml& ANoeud, StringView ANom) const;
  // E read as its state, 4 and every unknown value as none; whether the element exists.
  Boolean GetEtat(TypeXmlEtatNoeud& AEtat, const TNoeudXml& ANoeud, StringView ANom) const;
  // L with every line feed written CR LF (a CR LF pair so gains a second CR).
  Boolean GetLibelle(String& ALibelle, const TNoeudXml& ANoeud, StringView ANom) const;
  TNoeudXml GetCategorie(const TNoeudXml& ANoeud, StringView ANom) const;
  TNoeudXml GetNoeudParIdent(const TNoeudXml& ANoeud, StringView ANom, Cardinal AIdent) const;
  TNoeudXml GetNoeudParNumero(const TNoeudXml& ANoeud, StringView ANom, Cardinal ANumero) const;
  Boolean ExisteNumero(const TNoeudXml& ANoeud, StringView ANom, Cardinal ANumero) const;
  TNoeudXml GetCategorieParGenre(const TNoeudXml& ANoeud, StringView ANom, Cardinal AGenre) const;
  TNoeudXml GetCategorieParLibelle(const TNoeudXml& ANoeud, StringView ANom, StringView ALibelle) const;
  // The non-zero idents, in document order, of the children named ANom (every child for an
  // empty name) whose state is in AEtats (any state for the empty set).
  TCardinalDynArray GetListeIdents(const TNoeudXml& ANoeud, StringView ANom, ListeXmlEtatNoeud AEtats = {}) const;
  // Their article numbers (unknown idents dropped), appended in order, or added to a set.
  Boolean GetListeNumeroNoeud(TCardinalDynArray& AListe, const TNoeudXml& ANoeud, StringView ANom,
                              ListeXmlEtatNoeud AEtats = {}) const;
  Boolean GetListeNumeroNoeud(std::set<Cardinal>& AEnsemble, const TNoeudXml& ANoeud, StringView ANom,
                              ListeXmlEtatNoeud AEtats = {}) const;
  // The element of an article: unless AAvecDoublon, an existing child ANom of the same ident is
  // given back; otherwise a new one with G (when >= 0), N, P (with AAvecIndex and an index) and
  // L (the label given, else StrLibelle).
  TNoeudXml CreerNoeud(TNoeudXml ANoeud, StringView ANom, Cardinal ANumero, Integer AGenre = -1,
                       StringView ALibelle = {}, Boolean AAvecIndex = false, Boolean AAvecDoublon = false) const;
  // Element ANom with G, N, P when each is >= 0 and L when not empty. AActif is not written.
  TNoeudXml CreerCategorie(TNoeudXml APere, StringView ANom, Integer AGenre, Int64 ANumero, StringView ALibelle,
                           Integer APosition, Boolean AActif = true) const;
  Boolean SetIdent(Cardinal AIdent, const TNoeudXml& ANoeud, StringView ANom) const;
  Boolean SetNumeroNoeud(Cardinal ANumero, const TNoeudXml& ANoeud, StringView ANom) const;
  // When N of the source element is negative, every node under ANoeudCible (itself included)
  // whose N reads as that number gets the ident of ANumeroArticleCree; false otherwise.
  Boolean RemplacerNumerosVirtuelsDeNumeroDeNoeud(const TNoeudXml& ANoeudCible, Cardinal ANumeroArticleCree,
                                                 const TNoeudXml& ANoeudSource, StringView ANomNoeudSource) const;

  TXiClientServeur_* Xi() const { return FXi; }
  TIndexXi* Index() const { return FIndex; }

 protected:
  TBaseXi* FBaseXi;
  TXiClientServeur_* FXi;
  TIndexXi* FIndex;
};

}  // namespace qv
