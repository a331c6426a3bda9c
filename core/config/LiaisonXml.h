// The XML data binding on which typed interfaces over a document's elements are written: the
// document that its nodes' bindings share, the binding of a node (an element and its attributes)
// and that of a node collection (an element whose children of one tag are its items, counted and
// reached by index in document order, each bound to the class registered for that tag).
//
// A binding holds its document: the document lives as long as one of its bindings does. A node
// taken out of a collection (Delete, Remove, Clear) is set aside, not freed, until the document
// is, so that a binding still held on it stays valid (it works on a node that no longer belongs
// to the document). A collection finds its items once and again after any change of the
// document's structure made through a binding; reaching every item by index costs one walk.
//
// The document comes from the XML layer (core/config/Xml.h): its reading refuses a DOCTYPE, so
// no DTD or entity declaration is ever read, never reaches the network and bounds its size.
#pragma once

#include <utility>
#include <vector>

#include "core/base/Types.h"
#include "core/config/Xml.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

// The document that the bindings of its nodes share.
class TDocumentLiaisonXml : public TObjetInterfacable {
 public:
  explicit TDocumentLiaisonXml(TDocumentXml&& ADocument);

  const TDocumentXml& Document() const { return FDocument; }
  // Takes the node out of its place and keeps it until the document is freed.
  void Retirer(TNoeudXml ANoeud);
  // Counts the changes of the structure made through a binding.
  Cardinal Generation() const { return FGeneration; }
  void StructureModifiee() { ++FGeneration; }

 protected:
  ~TDocumentLiaisonXml() override;

 private:
  TDocumentXml FDocument;
  // An element of the document placed nowhere: the parent of the nodes taken out.
  TNoeudXml FRetires;
  Cardinal FGeneration = 0;
};

// A node's binding: its element's name and attributes.
struct IXMLNode : virtual IInterface {
  static constexpr TGUID IID = GUID("{3CDD77B6-E735-40BD-A1D6-DDE02132AECD}");
  virtual String NodeName() = 0;
  // The text of the element's attribute of that name; empty when the element has none.
  virtual String GetAttribute(StringView ANom) = 0;
  // Sets the attribute to the text, creating it when absent. Raises EExceptionXML for a name
  // that is not an XML name or a character XML cannot hold.
  virtual void SetAttribute(StringView ANom, StringView AValeur) = 0;
  // The node bound (valid while the binding is held).
  virtual TNoeudXml NoeudXml() = 0;
};

// A node collection's binding: the element's children of the item tag are its items.
struct IXMLNodeCollection : virtual IXMLNode {
  static constexpr TGUID IID = GUID("{5C539A60-9CBA-4074-AE3D-65FC854F395D}");
  virtual Integer Count() = 0;
  // Takes every item out.
  virtual void Clear() = 0;
  // Takes out the item at that index (0 to Count - 1; raises EExceptionXML otherwise).
  virtual void Delete(Integer AIndex) = 0;
  // Takes the node out when it is one of the items: its index, -1 when it is none.
  virtual Integer Remove(const TRef<IXMLNode>& ANoeud) = 0;
};

class TXMLNode : public TObjetInterfacable, public virtual IXMLNode {
  QV_INTERFACES(TObjetInterfacable, IXMLNode)
 public:
  TXMLNode(TRef<TDocumentLiaisonXml> ADocument, TNoeudXml ANoeud);

  String NodeName() override { return FNoeud.Nom(); }
  String GetAttribute(StringView ANom) override { return FNoeud.Attribut(ANom); }
  void SetAttribute(StringView ANom, StringView AValeur) override;
  TNoeudXml NoeudXml() override { return FNoeud; }

  // The binding of a node by the class T, created on the shared document.
  template <class T>
  static TRef<IXMLNode> Fabriquer(const TRef<TDocumentLiaisonXml>& ADocument, TNoeudXml ANoeud) {
    return TRef<IXMLNode>(Creer<T>(ADocument, ANoeud));
  }
  using TFabriqueNoeud = TRef<IXMLNode> (*)(const TRef<TDocumentLiaisonXml>&, TNoeudXml);

 protected:
  TRef<TDocumentLiaisonXml> FDocument;
  TNoeudXml FNoeud;
};

class TXMLNodeCollection : public TXMLNode, public virtual IXMLNodeCollection {
  QV_INTERFACES(TXMLNode, IXMLNodeCollection)
 public:
  using TXMLNode::TXMLNode;

  Integer Count() override { return Integer(Items().size()); }
  void Clear() override;
  void Delete(Integer AIndex) override;
  Integer Remove(const TRef<IXMLNode>& ANoeud) override;

 protected:
  // The item tag, bound to the item class, and the item interface: called by the constructor of
  // every collection class.
  void EnregistrerNoeudEnfant(StringView ATag, TFabriqueNoeud AClasse, const TGUID& AInterface);

  // The item at the index (0 to Count - 1), bound to the item class and cast to its interface.
  TRef<IXMLNode> Item(Integer AIndex);
  // A new item element appended after the element's children, or inserted before the item at
  // AIndex (0 to Count; Count appends), bound.
  TRef<IXMLNode> AjouterItem();
  TRef<IXMLNode> InsererItem(Integer AIndex);

  template <class I>
  TRef<I> ItemDe(Integer AIndex) { return Comme<I>(Item(AIndex)); }
  template <class I>
  TRef<I> AjouterDe() { return Comme<I>(AjouterItem()); }
  template <class I>
  TRef<I> InsererDe(Integer AIndex) { return Comme<I>(InsererItem(AIndex)); }

 private:
  const std::vector<TNoeudXml>& Items();
  void VerifierIndice(Integer AIndex, Integer AMax);
  TRef<IXMLNode> Lier(TNoeudXml ANoeud);

  String FTagItem;
  TFabriqueNoeud FClasseItem = nullptr;
  TGUID FInterfaceItem{};
  std::vector<TNoeudXml> FItems;
  bool FItemsTrouves = false;
  Cardinal FGenerationItems = 0;
};

// A collection binding of ISelf, whose items of the tag given are IItem bound by TItem: its
// appending and insertion (Ajouter, Inserer); the class adds its attributes and its items' read.
template <class ISelf, class IItem, class TItem>
class TXMLCollectionDe : public TXMLNodeCollection, public virtual ISelf {
  QV_INTERFACES(TXMLNodeCollection, ISelf)
 public:
  TXMLCollectionDe(TRef<TDocumentLiaisonXml> ADocument, TNoeudXml ANoeud, StringView ATagItem)
      : TXMLNodeCollection(std::move(ADocument), ANoeud) {
    EnregistrerNoeudEnfant(ATagItem, &Fabriquer<TItem>, IItem::IID);
  }
  TRef<IItem> Ajouter() override { return AjouterDe<IItem>(); }
  TRef<IItem> Inserer(Integer AIndex) override { return InsererDe<IItem>(AIndex); }
};

}  // namespace qv
