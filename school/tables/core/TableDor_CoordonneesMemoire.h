// The address records read by the national import, kept in memory beside the base's addresses
// (same record). Several records may share an ident: the ident index is not unique.
#pragma once

#include "core/base/Types.h"
#include "school/tables/core/TableDor_Coordonnees.h"
#include "tables/Xi.h"

namespace qv {

class TXiDepartement;
class TXiPays;
class TXiVille;

class TXiCoordonneesMemoire_Base : public TXiClientServeur<TypeCoordonnees> {
  QV_CLASSE(TXiCoordonneesMemoire_Base)
 public:
  TXiCoordonneesMemoire_Base(TXiDepartement* ADepartements, TXiPays* APays, TXiVille* AVilles);

  // NumeroDepartement, NumeroPays and NumeroVille towards their tables, 0 allowed.
  void DeclarerReferences() override;

  TIndexComparaison<TypeCoordonnees>* FIndexDepartement;
  TIndexComparaison<TypeCoordonnees>* FIndexPays;
  TIndexComparaison<TypeCoordonnees>* FIndexVille;

 protected:
  TXiDepartement* FDepartements;
  TXiPays* FPays;
  TXiVille* FVilles;
};

class TXiCoordonneesMemoire : public TXiCoordonneesMemoire_Base {
  QV_CLASSE(TXiCoordonneesMemoire)
 public:
  using TXiCoordonneesMemoire_Base::TXiCoordonneesMemoire_Base;

  TCardinalDynArray NumerosCoordonneesDePays(Cardinal ANumeroPays) const;
  TCardinalDynArray NumerosCoordonneesDeVille(Cardinal ANumeroVille) const;
};

}  // namespace qv
