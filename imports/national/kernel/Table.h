// The staging tables: the column store of one article class in one staging base.
//
// TCustomTable keeps one field per published field of its article class (its field number is
// its place in the class's list, the ancestors' fields first) and numbers its articles from 1:
// an article's external index, its number less one, never moves while it lives, and a freed
// number is the next one given. An article is designated by its reference (external index and
// table). Failures answer False or 2147483647 and leave a code whose text GetMessageErreur
// gives; the construction alone raises, for a class whose fields cannot be built.
//
// Codes: -1 "Article inexistant", -2 "Création d'un doublon", -3 "Erreur sur indexation",
// -4 "Index non existant", -5 "Echec dans le tri des articles selon index", -6 "Suppression
// article impossible", -7 "Assignation impossible".
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serial/Erreur.h"
#include "imports/national/kernel/Article.h"
#include "imports/national/kernel/Base.h"
#include "imports/national/kernel/Champ.h"
#include "imports/national/kernel/Collectable.h"

namespace qv {

QV_RESOURCESTRING(SMetaInfoIncompletes, u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.")
QV_RESOURCESTRING(SReferencementExterne, u"Référencement vers un article extérieur à la base interdit")
QV_RESOURCESTRING(SReferenceNulleNonAutorisee, u"Référence nulle non autorisée pour le champ %s.%s")
QV_RESOURCESTRING(SErreurRegleIntegrite, u"Erreur de règle d'intégrité du champ référence")
QV_RESOURCESTRING(STropDeChamps, u"La classe %s déclare %d champs : une table en compte 256 au plus")
QV_RESOURCESTRING(SPositionChamp, u"Le champ %s.%s est déclaré en position %d au lieu de %d")

QV_EXCEPTION(EReferencementExterne, Exception)
QV_EXCEPTION(EDeclarationArticle, Exception)  // an article class whose table cannot be built

class TCustomTable;

// What stands for a table among the collectables of its thread: the list holds it counted, the
// table does not. A table freed while the list still holds it (at program end, after the
// collection service) leaves it disarmed, never a freed table in the list.
class TInscriptionCollecte : public TObjetInterfacable, public virtual ICollectable {
  QV_INTERFACES(TObjetInterfacable, ICollectable)
 public:
  explicit TInscriptionCollecte(TCustomTable* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Desarmer() { FTable = nullptr; }
  TypeOptionsCollecte GetOptionsCollecte() override;
  void SetOptionsCollecte(TypeOptionsCollecte AOptions) override;
  Boolean GetCollecteActive() override;
  void SetCollecteActive(Boolean AActive) override;
  void ActiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  void DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) override;
  void Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) override;

 private:
  TCustomTable* FTable;
};

class TCustomTable : public TObjetInterfacable, public virtual ICollectable {
  QV_CLASSE(TCustomTable)
  QV_INTERFACES(TObjetInterfacable, ICollectable)
 public:
  static constexpr Integer KNombreChampsMaximum = 256;

  // Builds a field per published field of the class: a reference field for a pointer to an
  // article class, an object field for another class, an interface field for an interface,
  // and otherwise the field class registered for the type's name (EDeclarationArticle with
  // "Les méta-informations de nom "%s" sont incomplètes ou manquantes." when there is none).
  // A class of more than 256 fields is refused: a change names its fields in a set of 0..255.
  TCustomTable(TypeClasseArticle AClasseArticle, TBase* ABase) : TCustomTable(AClasseArticle, ABase, false) {}
  // Every article object it handed out is detached.
  ~TCustomTable() override;

  TypeClasseArticle ClasseArticle() const { return FClasseArticle; }
  const String& NomClasseArticle() const { return FClasseArticle->Nom(); }
  TBase* Base() const { return FBase; }
  Boolean EstTableDeTransitoires() const { return FTransitoire; }

  Integer NombreChamps() const { return static_cast<Integer>(FChamps.size()); }
  // ERangeError outside the list.
  TCustomChamp* GetChamp(Integer ANumeroChamp) const;
  TCustomChamp* ChampCle() const { return FChamps.empty() ? nullptr : FChamps.front().get(); }
  Integer NombreArticles() const { return FNombreArticles; }
  Boolean ArticleExiste(Integer AIndiceExterne) const { return FGestionnaireIndices.EstAlloue(AIndiceExterne); }
  const TGestionnaireIndicesExternes& GestionnaireIndices() const { return FGestionnaireIndices; }
  // The article designated by the slot AIndice (a transient table's: its original).
  virtual TypeReferenceArticle GetReferenceArticle(Integer AIndice) { return {AIndice, this}; }
  // The table's own article object for a live index, made on first access; nil otherwise.
  TArticle* GetArticleObjet(Integer AIndiceExterne);

  Integer CodeErreur() const { return FCodeErreur; }
  virtual String GetMessageErreur() const;

  // Field i of ASource (a table of the same class) at AIndiceSource copied into field i at
  // AIndice, for every field.
  virtual Boolean AssignerValeurs(TCustomTable* ASource, Integer AIndiceSource, Integer AIndice);
  // Writes the values of the article AArticle into AIndice (KIndiceArticleNul: a new article,
  // whose index AIndice receives).
  virtual Boolean AssignerArticle(const TypeReferenceArticle& AArticle, Integer& AIndice);
  // A new external index, its empty values inserted in every field: -1 once no index is left.
  virtual Integer AllouerArticle();
  virtual void LibererArticle(Integer AIndiceInterne, Integer AIndiceExterne);
  virtual Boolean EffacerNumero(Integer ANumero);
  Boolean AffecterArticle(const TypeReferenceArticle& AArticle, Integer AIndice);
  virtual Boolean ModifierNumero(Integer ANumero, const TypeReferenceArticle& AArticle) {
    Integer Indice = ANumero - 1;
    return AssignerArticle(AArticle, Indice);
  }
  virtual Boolean SupprimerArticle(Integer AIndiceExterne) { return EffacerNumero(AIndiceExterne + 1); }
  Boolean SupprimerNumero(Integer ANumero) { return SupprimerArticle(ANumero - 1); }
  // The external indices, every field's values (same numbers) and the count of a table of the
  // same class; the article objects handed out are detached.
  virtual void Assign(TCustomTable* ATable);
  // A child element "table" with the attribute "classe", the article class's name.
  virtual void SaveToXMLNode(TNoeudXml& ANoeud, TypeSetGenreContenuExportXML AGenreContenu, TNoeudXml& ANoeudCree);
  // "Table de '<classe>' (<n> élément(s))".
  String TraceDebug() const;
  // Each reference field's value at AIndice against its rule; AErreur nil when all hold.
  void VerifierReferences(Integer AIndice, TRef<IErreur>& AErreur);

  // ICollectable: the table compacts itself whatever its options and activity.
  TypeOptionsCollecte GetOptionsCollecte() override { return Collectable().GetOptionsCollecte(); }
  void SetOptionsCollecte(TypeOptionsCollecte AOptions) override { Collectable().SetOptionsCollecte(AOptions); }
  Boolean GetCollecteActive() override { return Collectable().GetCollecteActive(); }
  void SetCollecteActive(Boolean AActive) override { Collectable().SetCollecteActive(AActive); }
  void ActiverOptionsCollecte(TypeOptionsCollecte AOptions) override { Collectable().ActiverOptionsCollecte(AOptions); }
  void DesactiverOptionsCollecte(TypeOptionsCollecte AOptions) override {
    Collectable().DesactiverOptionsCollecte(AOptions);
  }
  void Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) override;
  // The table's entry among the collectables of its thread.
  IInterface* InscriptionCollecte() const { return static_cast<ICollectable*>(FInscription.get()); }

 protected:
  TCustomTable(TypeClasseArticle AClasseArticle, TBase* ABase, Boolean ATransitoire);
  // Detaches and drops every article object.
  void LibererObjetsArticles();
  TCustomCollectable& Collectable();
  // The text of a code, before a TTable wraps it.
  static String TexteCode(Integer ACode);
  // The reference fields' refusal of a write into a base of internal references: checked for
  // every field before any is written.
  void VerifierReferencementInterne(const TypeReferenceArticle& AArticle, const TypeNumerosChamp& AChamps) const;

  std::unique_ptr<TCustomCollectable> FCollectable;  // created on first use
  TypeClasseArticle FClasseArticle;
  TBase* FBase;
  std::vector<std::unique_ptr<TCustomChamp>> FChamps;
  Integer FNombreArticles = 0;
  TGestionnaireIndicesExternes FGestionnaireIndices;
  Integer FCodeErreur = 0;
  Boolean FTransitoire;
  std::map<Integer, TRef<TArticle>> FArticles;  // by external index
  TRef<TInscriptionCollecte> FInscription;
};

}  // namespace qv
