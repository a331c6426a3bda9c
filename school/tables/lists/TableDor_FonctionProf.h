// The teachers' functions (teaching, management, supervision...): a unique label; the built-in
// ones are kept in a set of article numbers that follows the table's transactions. The record and
// TXiFonctionProf_Base with its label index come from TableDor_FonctionProf.schema.
#pragma once

#include "school/tables/lists/TableDor_FonctionProf.schema.h"

namespace qv {

class TXiFonctionProf : public TXiFonctionProf_Base {
  QV_CLASSE(TXiFonctionProf)
 public:
  TXiFonctionProf();

  // False for the built-in numbers.
  bool EstModifiable(Cardinal ANumero) override { return !NumerosFonctionsPredefinies->Contains(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }

  // Filled by the built-in-articles manager; a rollback takes the addition back.
  void AjouterFonctionPredefinie(Cardinal ANumero) { NumerosFonctionsPredefinies->Add(ANumero); }

  // Owned by the table (freed with it); emptied with it, a deleted article's number leaves it.
  TEnsembleNumerosArticles* NumerosFonctionsPredefinies;

  // OrigineCreation unique among the built-in functions, the others left out.
  TIndexComparaison<TypeFonctionProf>* FIndexOrigine;
};

}  // namespace qv
