// The forecast parameters of the school base: the forecast screens' preferences, two options of
// the distribution of services, the global hour envelopes and the default sizes of classes and
// groups (new MEFs and new subjects take them).
//
// Operations of the "MP" commands (block "PRV"):
//   0 SetPreferences              the preferences that changed: "CALCLASSE" Boolean, "COLSMASQ"
//                                 Cardinal (the hidden columns' set byte), "DATERECUP" date
//   1 SetAffecterServicesSansDiscipline    Boolean of empty name
//   2 SetTenirCompteIndisposRepartition    Boolean of empty name
//   3 SetTotalDGH, 4 SetTotalHS            Real of empty name (days)
//   5 SetNombreElevesParClasseParDefaut, 6 SetNombreElevesParGroupeParDefaut   Cardinal of empty name
#pragma once

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/objets/InfoType.h"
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
  // InitialiserValeurs: empty preferences, the distribution takes unavailabilities into account,
  // no envelopes, 30 students per class and 15 per group.
  QV_PARAMETRES(TParametresPrevisionnel)

  static constexpr Integer cOperationPreferences = 0;

  const TypePreferencesPrevisionnel& GetPreferences() const noexcept { return FPreferences; }
  Boolean GetAffecterServicesSansDiscipline() const noexcept { return FAffecterServicesSansDiscipline; }
  Boolean GetTenirCompteIndisposRepartition() const noexcept { return FTenirCompteIndisposRepartition; }
  TypeDuree GetTotalDGH() const noexcept { return FTotalDGH; }
  TypeDuree GetTotalHS() const noexcept { return FTotalHS; }
  Cardinal GetNombreElevesParClasseParDefaut() const noexcept { return FNombreElevesParClasseParDefaut; }
  Cardinal GetNombreElevesParGroupeParDefaut() const noexcept { return FNombreElevesParGroupeParDefaut; }

  // Each setter does nothing for an unchanged value and records one command otherwise.
  // SetPreferences raises ERangeError, storing nothing, for hidden columns outside the set.
  void SetPreferences(const TypePreferencesPrevisionnel& AValeur);
  void SetAffecterServicesSansDiscipline(Boolean AValeur);
  void SetTenirCompteIndisposRepartition(Boolean AValeur);
  void SetTotalDGH(Double AValeur);
  void SetTotalHS(Double AValeur);
  void SetNombreElevesParClasseParDefaut(Cardinal AValeur);
  void SetNombreElevesParGroupeParDefaut(Cardinal AValeur);

 private:
  void ModifierDuree(TypeDuree& AChamp, Double AValeur, Integer AOperation);

  TypePreferencesPrevisionnel FPreferences;
  Boolean FAffecterServicesSansDiscipline = false;
  Boolean FTenirCompteIndisposRepartition = true;
  TypeDuree FTotalDGH{};
  TypeDuree FTotalHS{};
  Cardinal FNombreElevesParClasseParDefaut = 30;
  Cardinal FNombreElevesParGroupeParDefaut = 15;
};

}  // namespace qv
