// The transient tables: one per article class, kept process-wide, whose slots are the
// transient articles: private copies of an article's values, each perhaps bound to an original
// article of a stored table. A slot given back (Recycler) serves the next article asked for;
// the idle-time collection empties the whole table, warning on the default tracer when a slot
// was still in use ("Attention : Collecte d'instances valides : Classe article = <class>"):
// its article object is then detached and answers as invalid.
//
// Codes -9 "TableDeTransitoires : Pas de champ original" and -10 "TableDeTransitoires : Pas
// d'article original" come beside those of TCustomTable.
#pragma once

#include <memory>

#include "imports/national/kernel/Table.h"

namespace qv {

class TTableDeTransitoires : public TCustomTable {
  QV_CLASSE(TTableDeTransitoires)
 public:
  explicit TTableDeTransitoires(TypeClasseArticle AClasseArticle);
  ~TTableDeTransitoires() override;

  Integer AllouerArticle() override;
  void LibererArticle(Integer AIndiceInterne, Integer AIndiceExterne) override;
  TypeReferenceArticle GetReferenceArticle(Integer AIndice) override;
  // Writes AArticle's values through to the original of slot ANumero - 1 (with every check of
  // its table); code -10 when the slot is unbound.
  Boolean ModifierNumero(Integer ANumero, const TypeReferenceArticle& AArticle) override;
  // Deletes the original of the slot (True, and nothing, when unbound); the slot is then
  // unbound and keeps its values.
  Boolean SupprimerArticle(Integer AIndiceExterne) override;
  String GetMessageErreur() const override;
  void Collecter(TypeOptionsCollecte AModeCollectable, TRef<IErreur>& AErreur) override;

  // A transient article: a free slot reused, else a new one; bound to article ANumero of ATable
  // with a copy of its values unless ANumero is 2147483647.
  TRef<TArticle> CreerArticle(TCustomTable* ATable, Integer ANumero);
  // The article's slot emptied, unbound and marked free for reuse.
  void Recycler(TArticle* AArticle);
  TCustomTable* TableOrigine(Integer AIndice);
  Integer NumeroOrigine(Integer AIndice);
  void LierOrigine(Integer AIndiceOrigine, TCustomTable* ATable, Boolean ACopier, Integer AIndice);
  // Every slot bound to that article becomes unbound.
  void OublierOrigine(Integer AIndiceOrigine, TCustomTable* ATable);
  Integer NombreLibres() const;

 private:
  std::unique_ptr<TChampReference> FArticleOrigine;
  std::unique_ptr<TChampBooleen> FArticleARecycler;
};

// The transient table of each article class, from its first request to program end.
struct TGestionnaireTablesTransitoires {
  static TTableDeTransitoires* TableDeTransitoires(TypeClasseArticle AClasseArticle);
  // The class's transient table when there is one; nil otherwise.
  static TTableDeTransitoires* Existante(TypeClasseArticle AClasseArticle);
  static void Oublier(TypeClasseArticle AClasseArticle);
};

}  // namespace qv
