// The forecast parameters of the school base: the forecast screens' preferences, two options of
// the distribution of services, the global hour envelopes and the default sizes of classes and
// groups (new MEFs and new subjects take them). Declared in ParametresDor_Previsionnel.parametres.
#pragma once

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/ParametresDor_Previsionnel.parametres.h"
#include "tables/ParametresBase.h"

namespace qv {

// The optional columns of the services list.
QV_ENUMERATION(TypeOptionColService, ColServicePond, ColServiceME, ColServiceHeuresGEP)
using TypeOptionsColService = TEnsemble<TypeOptionColService>;

struct TMethodesOptionsColService {
  // The set's byte.
  static Cardinal EnsembleEnCardinal(const TypeOptionsColService& AEnsemble);
  // The set of that byte; ERangeError when the value holds anything but the three columns.
  static TypeOptionsColService CardinalEnEnsemble(Cardinal AValeur);
};

struct TypePreferencesPrevisionnel {
  Boolean CalculParClassePrev = false;
  TypeOptionsColService ColsMasquees;
  TDateTime DateRecup = 0;
  bool operator==(const TypePreferencesPrevisionnel&) const = default;
};

class TParametresPrevisionnel : public TParametresBase {
  QV_PARAMETRES(TParametresPrevisionnel)

  TypeDuree GetTotalDGH() const noexcept { return FTotalDGH; }
  TypeDuree GetTotalHS() const noexcept { return FTotalHS; }
  void SetTotalDGH(Double AValeur);
  void SetTotalHS(Double AValeur);

 private:
  void ModifierDuree(TypeDuree& AChamp, Double AValeur, Integer AOperation);

  QV_PARAMETRES_DECLARES_TParametresPrevisionnel
};

}  // namespace qv
