// In a teacher-edition base, the record of deleted articles that came from the origin base, so
// that their deletion can be replayed there: an article whose ident is not above the ident
// counter its table had in the origin base came from it; one above was created in the teacher
// edition and is not recorded.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TCompteurIdentBaseDOrigine;
class TArticlesSupprimes;
class TParametresDastrel;
class TXiClientServeur_;

class TRequetesSuppressionArticleDastrel : public TRequetesXi {
 public:
  // The base's tables; the counters and the deleted articles of its teacher-edition parameters
  // (given twice by the base). None is owned.
  TRequetesSuppressionArticleDastrel(TBaseXi* ATables, TParametresDastrel* ACompteurs, TParametresDastrel* ASupprimes);
  TRequetesSuppressionArticleDastrel(TBaseXi* ATables, TCompteurIdentBaseDOrigine* ACompteurs,
                                     TArticlesSupprimes* ASupprimes);

  // The first table of the base whose class name is exactly ANomTable; none otherwise.
  TXiClientServeur_* TableConcernee(const String& ANomTable) const;
  // Called before article ANumeroArticle of the table of class ANomTable is deleted: records it
  // when it came from the origin base; nothing for an unknown table. An article that does not
  // exist raises EExceptionArticleInexistant.
  void EnregistrerSuppressionArticle(const String& ANomTable, Cardinal ANumeroArticle);

 private:
  TBaseXi* FTables;
  TCompteurIdentBaseDOrigine* FCompteurs;
  TArticlesSupprimes* FSupprimes;
};

}  // namespace qv
