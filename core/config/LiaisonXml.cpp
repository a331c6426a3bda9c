/*
 * Turns the children of an XML element that carry one tag into indexed items, each wrapped in a
 * typed binding, and edits that list. A collection first gets its tag, factory and interface from
 * EnregistrerNoeudEnfant; access by index then goes through VerifierIndice, the list cached by
 * Items, and Lier, which builds the binding. Bindings of one document share its generation
 * counter: an insertion or a removal raises it, and each collection rebuilds its list when it next
 * sees a different value.
 */
#include "core/config/LiaisonXml.h"

#include <utility>

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SLiaisonXmlIndice, u"Indice %d hors des éléments \"%s\" de l'élément \"%s\" (%d éléments)")
QV_RESOURCESTRING(SLiaisonXmlSansClasse, u"Aucune classe de liaison n'est enregistrée pour les éléments de \"%s\"")
QV_RESOURCESTRING(SLiaisonXmlNomInvalide, u"Nom d'attribut XML invalide : \"%s\"")

// ---------------------------------------------------------------------------------------------
// TDocumentLiaisonXml

TDocumentLiaisonXml::TDocumentLiaisonXml(TDocumentXml&& ADocument)
    : TObjetInterfacable(true), FDocument(std::move(ADocument)) {
  FRetires = FDocument.Racine().CreerElement(u"retires");
}

TDocumentLiaisonXml::~TDocumentLiaisonXml() {
  // Before the document, whose names its nodes share.
  FRetires.Supprimer();
}

void TDocumentLiaisonXml::Retirer(TNoeudXml ANoeud) {
  // A null node leaves the generation alone, so no cached list is rebuilt for nothing.
  if (ANoeud.EstNul()) return;
  // Giving the node a new parent is what takes it out of its old place; it stays owned by the
  // document.
  FRetires.AjouterEnfant(ANoeud);
  StructureModifiee();
}

// ---------------------------------------------------------------------------------------------
// TXMLNode

TXMLNode::TXMLNode(TRef<TDocumentLiaisonXml> ADocument, TNoeudXml ANoeud)
    : TObjetInterfacable(true), FDocument(std::move(ADocument)), FNoeud(ANoeud) {}

void TXMLNode::SetAttribute(StringView ANom, StringView AValeur) {
  if (!EstNomXml(ANom)) throw EExceptionXML(Texte(SLiaisonXmlNomInvalide, {String(ANom)}));
  // The generation is not raised: item lists depend on tags and positions, not on attributes.
  FNoeud.DefinirAttribut(ANom, AValeur);
}

// ---------------------------------------------------------------------------------------------
// TXMLNodeCollection

void TXMLNodeCollection::EnregistrerNoeudEnfant(StringView ATag, TFabriqueNoeud AClasse, const TGUID& AInterface) {
  FTagItem = String(ATag);
  FClasseItem = AClasse;
  FInterfaceItem = AInterface;
  // A list found under a previous tag would be wrong even though the document has not changed.
  FItemsTrouves = false;
}

const std::vector<TNoeudXml>& TXMLNodeCollection::Items() {
  // The flag is needed beside the generation: both counters start at 0, so a first call on an
  // untouched document would otherwise return the empty list as if it were current.
  if (FItemsTrouves && FGenerationItems == FDocument->Generation()) return FItems;
  FItems.clear();
  // Direct children only. With the item tag "a" and the children a, b, a, the items are 0 and 1,
  // and the second "a" is item 1 although it is the third child.
  for (TNoeudXml N = FNoeud.PremierEnfant(); !N.EstNul(); N = N.Suivant())
    if (N.EstElement() && N.Nom() == FTagItem) FItems.push_back(N);
  FItemsTrouves = true;
  FGenerationItems = FDocument->Generation();
  return FItems;
}

// AMax is inclusive: Count() - 1 to reach an item, Count() to insert. On an empty collection the
// first gives -1, which refuses every index.
void TXMLNodeCollection::VerifierIndice(Integer AIndex, Integer AMax) {
  if (AIndex < 0 || AIndex > AMax)
    throw EExceptionXML(Texte(SLiaisonXmlIndice, {AIndex, FTagItem, FNoeud.Nom(), Count()}));
}

TRef<IXMLNode> TXMLNodeCollection::Lier(TNoeudXml ANoeud) {
  if (!FClasseItem) throw EExceptionXML(Texte(SLiaisonXmlSansClasse, {FNoeud.Nom()}));
  TRef<IXMLNode> R = FClasseItem(FDocument, ANoeud);
  void* P = nullptr;
  // P only proves that the object offers the item interface, so that a wrong registration fails
  // here and not at a later cast.
  if (R->QueryInterface(FInterfaceItem, &P) != S_OK || !P) LeverInterfaceNonSupportee();
  // P is the item interface of R's object, counted once more: one count serves the whole object.
  R->_Release();
  return R;
}

TRef<IXMLNode> TXMLNodeCollection::Item(Integer AIndex) {
  VerifierIndice(AIndex, Count() - 1);
  return Lier(Items()[size_t(AIndex)]);
}

TRef<IXMLNode> TXMLNodeCollection::AjouterItem() {
  TNoeudXml N = FNoeud.CreerElement(FTagItem);
  FNoeud.AjouterEnfant(N);
  FDocument->StructureModifiee();
  return Lier(N);
}

TRef<IXMLNode> TXMLNodeCollection::InsererItem(Integer AIndex) {
  VerifierIndice(AIndex, Count());
  // At Count there is no item to insert before, and the lookup below would run past the end of the
  // list.
  if (AIndex == Count()) return AjouterItem();
  TNoeudXml N = FNoeud.CreerElement(FTagItem);
  FNoeud.InsererAvant(N, Items()[size_t(AIndex)]);
  FDocument->StructureModifiee();
  return Lier(N);
}

void TXMLNodeCollection::Clear() {
  // A copy, so that the loop does not rest on the cached list, which is out of date from the first
  // removal on.
  const std::vector<TNoeudXml> Anciens = Items();
  for (const TNoeudXml& N : Anciens) FDocument->Retirer(N);
}

void TXMLNodeCollection::Delete(Integer AIndex) {
  VerifierIndice(AIndex, Count() - 1);
  FDocument->Retirer(Items()[size_t(AIndex)]);
}

Integer TXMLNodeCollection::Remove(const TRef<IXMLNode>& ANoeud) {
  if (!ANoeud) return -1;
  const TNoeudXml N = ANoeud->NoeudXml();
  const std::vector<TNoeudXml>& L = Items();
  for (size_t I = 0; I < L.size(); ++I)
    if (L[I] == N) {
      FDocument->Retirer(N);
      return Integer(I);
    }
  return -1;
}

}  // namespace qv
