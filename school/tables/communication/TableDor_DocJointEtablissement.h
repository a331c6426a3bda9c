// The establishment's documents: a link to a URL or to an external file, each published label
// once. The record and TXiDocJointEtablissement_Base with its indexes come from
// TableDor_DocJointEtablissement.schema.
#pragma once

#include "school/tables/communication/TableDor_DocJointEtablissement.schema.h"

namespace qv {

class TXiDocJointEtablissement : public TXiDocJointEtablissement_Base {
  QV_CLASSE(TXiDocJointEtablissement)
 public:
  using TXiDocJointEtablissement_Base::TXiDocJointEtablissement_Base;

  // What the documents' service puts before a document's file name when it stores the file:
  // nothing.
  static String GetPrefixeNomFichier() { return {}; }
};

}  // namespace qv
