// The ways a class is divided: each partition belongs to one class (never the built-in empty
// class) and divides it into class parts (TableDor_PartieDeClasse.h); two partitions of one class
// have different names. Parts may be generated automatically, by subject, by halving and so on.
// The record, TXiPartition_Base with its indexes and reference come from
// TableDor_Partition.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_Partition.schema.h"

namespace qv {

class TXiPartition : public TXiPartition_Base {
  QV_CLASSE(TXiPartition)
 public:
  using TXiPartition_Base::TXiPartition_Base;

  // Zeroed, in the empty class (so a caller must give it a real class), not generated.
  void InitialiserContenu(TypePartition& AEnregistrement) override;

  // 0 / false when the partition does not exist.
  Cardinal NumeroClasseDePartition(Cardinal ANumero) const;
  bool EstGaev(Cardinal ANumero) const;
  TCardinalDynArray NumerosPartitionsDeClasse(Cardinal ANumeroClasse) const;

  // NumeroClasse may not be the empty class.
  void DeclarerValeursInterdites() override;
};

// The class table's built-in empty class; 0 while there is none (or no real class table yet).
Cardinal NumeroClasseVideDe(TXiClasse* AClasses);

}  // namespace qv
