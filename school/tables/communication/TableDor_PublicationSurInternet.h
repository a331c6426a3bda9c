// The web spaces' settings tree. A node is designated by a triple (ident, name, index): with an
// empty name and index 0, the ident is the node's own; otherwise it is the parent's, and the node
// is the child of that name and index. The lookups never raise for a missing node: they answer 0,
// false or an empty text. A node's parent is a reference by ident to the table itself, so a node
// with children cannot be deleted while they point to it. The record and TXiPublicationSurInternet_Base
// with its indexes come from TableDor_PublicationSurInternet.schema.
#pragma once

#include "core/base/Types.h"
#include "core/objets/TypeGenreEspace.h"
#include "school/tables/communication/TableDor_PublicationSurInternet.schema.h"

namespace qv {

class TXiPublicationSurInternet : public TXiPublicationSurInternet_Base {
  QV_CLASSE(TXiPublicationSurInternet)
 public:
  TXiPublicationSurInternet() = default;

  void DeclarerReferences() override;

  // The node's article number, 0 when absent.
  Cardinal GetNumeroNoeud(Cardinal AIdent, StringView ANom, Cardinal AIndice) const;
  Boolean GetPublie(Cardinal AIdent, StringView ANom, Cardinal AIndice) const;
  Boolean GetPublieDeIdent(Cardinal AIdent) const { return GetPublie(AIdent, {}, 0); }
  Cardinal GetIndice(Cardinal AIdent, StringView ANom, Cardinal AIndice) const;
  Cardinal GetIndiceDeIdent(Cardinal AIdent) const { return GetIndice(AIdent, {}, 0); }
  // The node's ident when it is a category, else 0.
  Cardinal GetIdentCategorie(Cardinal AIdent, StringView ANom, Cardinal AIndice) const;
  // The node's value when its type is AType, else empty.
  String GetValeur(TypeHttpVariable AType, Cardinal AIdent, StringView ANom, Cardinal AIndice) const;
  // A Boolean node's value: true for "1" or "TRUE" in any case.
  Boolean GetValeurBooleen(Cardinal AIdent, StringView ANom, Cardinal AIndice) const;
  // Depth first below the parent AIdentPere, its children in the order of their names (ignoring
  // case), ranks and indexes: each node whose name is ANom (case included; any when empty) and,
  // for the parent's direct children only, whose index is AIndice (any when 0), before the
  // matching nodes of its subtree. A node met twice (a cycle of a damaged base) is not walked
  // again.
  TCardinalDynArray GetListeNumerosDescendants(Cardinal AIdentPere, StringView ANom, Cardinal AIndice) const;
  // The tab nodes of a web space: the nodes named "Onglet" below the category "Onglet" of the
  // root category "Espace" whose index is the space's ordinal.
  TCardinalDynArray GetListeNumerosOngletsDEspace(TypeGenreEspace AEspace) const;
  // The category "Onglet" of that index under the root category "Onglets"; 0 when absent.
  Cardinal GetIdentOnglet(Byte AOnglet) const;
  // Whether the families may enter their contact details, their authorisations (the values of
  // the personal information's tab).
  Boolean AutoriserSaisieCoordonnees() const;
  Boolean AutoriserSaisieAutorisations() const;

 private:
  const TypePublicationSurInternet* Noeud(Cardinal AIdent, StringView ANom, Cardinal AIndice) const;
};

}  // namespace qv
