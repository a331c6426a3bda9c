// The ways a class is divided: each partition belongs to one class (never the built-in empty
// class) and divides it into class parts (TableDor_PartieDeClasse.h); two partitions of one class
// have different names. Parts may be generated automatically, by subject, by halving and so on.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TypesGenresVlt.h"
#include "tables/Xi.h"

namespace qv {

class TXiClasse;

using TColor = Integer;

#define QV_CHAMPS_TypePartition(C)                                    \
  C(Cardinal, Ident)                                                  \
  C(String, Nom)                                                      \
  C(Cardinal, NumeroClasse)                                           \
  C(TColor, CouleurParties)                                           \
  C(TypeGenreGenerationAutomatiquePartie, GenerationAutomatique)      \
  C(Boolean, Gaev)
QV_ENREGISTREMENT(TypePartition)

class TXiPartition_Base : public TXiClientServeur<TypePartition> {
  QV_CLASSE(TXiPartition_Base)
 public:
  explicit TXiPartition_Base(TXiClasse* AClasses);

  // NumeroClasse towards the classes, required.
  void DeclarerReferences() override;
  // NumeroClasse may not be the empty class.
  void DeclarerValeursInterdites() override;

  TCardinalDynArray NumerosPartitionsDeClasse(Cardinal ANumeroClasse) const;

  TIndexComparaison<TypePartition>* FIndexClasseNom;  // 1: NumeroClasse, Nom, unique
  TIndexComparaison<TypePartition>* FIndexGeneration;  // 2: GenerationAutomatique

 protected:
  TXiClasse* FClasses;
};

class TXiPartition : public TXiPartition_Base {
  QV_CLASSE(TXiPartition)
 public:
  using TXiPartition_Base::TXiPartition_Base;

  // Zeroed, in the empty class (so a caller must give it a real class), not generated.
  void InitialiserContenu(TypePartition& AEnregistrement) override;

  // 0 / false when the partition does not exist.
  Cardinal NumeroClasseDePartition(Cardinal ANumero) const;
  bool EstGaev(Cardinal ANumero) const;
};

// The class table's built-in empty class; 0 while there is none (or no real class table yet).
Cardinal NumeroClasseVideDe(TXiClasse* AClasses);

}  // namespace qv
