// The staging table of the STSWEB import and its transfer loop: every article, in the order of
// their numbers, transferred in turn. A warning is written and the walk goes on; an error or a
// cancellation ends it. Warnings that were not shown leave, when nothing else did, one warning
// of status 136 for the table: "Warning(s) lors du transfert vers KRT des données de type %s".
#pragma once

#include "imports/national/BaseDbXML.h"

namespace qv {

QV_RESOURCESTRING(SWarningsTransfertKRT, u"Warning(s) lors du transfert vers KRT des données de type %s")

// The article processor of a table's transfer.
class TTransfertArticle {
 public:
  TTransfertArticle(TTableDbXML* ATable, TBaseDbXML* ABase) : FTable(ATable), FBase(ABase) {}
  // The transfer of the article; True stops the walk. The operator's interruption, asked first,
  // is a cancellation.
  Boolean Traiter(TArticleDbXML& AArticle);
  // Every article in the order of index 0.
  void Parcourir();

  TRef<IErreurStatut> FErreur;                // the status of the last article handled, unless dropped
  Boolean FAvertissementNonAffiche = false;  // a warning written without being shown

 private:
  TTableDbXML* FTable;
  TBaseDbXML* FBase;
};

class TTableDbXMLStsWeb : public TTableDbXML {
  QV_CLASSE(TTableDbXMLStsWeb)
 public:
  using TTableDbXML::TTableDbXML;
  // The loop above, between AvantTransfert and ApresTransfert (run whatever happens); a
  // cancellation of ApresTransfert is the result, else the table's status.
  void Transferer(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) override;
};

}  // namespace qv
