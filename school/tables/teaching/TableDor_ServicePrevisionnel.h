// Next year's forecast teaching services. The record, TXiServicePrevisionnel_Base with its
// indexes and references come from TableDor_ServicePrevisionnel.schema; here, the defaults, the
// record tests the services layer filters with, the alignment and root-father queries.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/timetable/SignalementCycles.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.schema.h"

namespace qv {

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
  QV_CLASSE(TXiServicePrevisionnel)
 public:
  using TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base;

  // A father, no modality, the main weighting, no discipline, not made by hand.
  void InitialiserContenu(TypeServicePrevisionnel& AService) override;

  static TypeDuree DureeTotaleDe(const TypeServicePrevisionnel& AService) {
    return AService.DureeClasse + AService.DureeDedoublee + AService.DureeReduite;
  }
  static TypeDuree DureeDeGenreDe(TypeGenreDureePrev AGenre, const TypeServicePrevisionnel& AService);
  static bool EstServiceFilsAvecDuree(const TypeServicePrevisionnel& AService) {
    return !AService.EstPere && DureeTotaleDe(AService) > 0.0;
  }
  static bool EstServiceFilsActifAvecDuree(const TypeServicePrevisionnel& AService) {
    return EstServiceFilsAvecDuree(AService) && !AService.Desactive;
  }
  static bool EstServicePereActif(const TypeServicePrevisionnel& AService) {
    return !AService.Desactive && DureeTotaleDe(AService) > 0.0 && !AService.EstRegroupement && AService.EstPere;
  }

  bool EstServicePereActif(Cardinal ANumero) const;
  // Zero for a missing service.
  TypeDuree DureeTotale(Cardinal ANumero) const;
  // Zero for a missing service or a kind other than the three.
  TypeDuree DureeDeGenre(TypeGenreDureePrev AGenre, Cardinal ANumero) const;

  // The services of every subject line of the alignment.
  TypeEnsembleCardinal NumerosDeAlignement(Cardinal ANumeroAlignement) const;
  // The same services line after line, each line's in its index's order, without the set: for a
  // caller that needs neither their order nor one entry each (a service is on one line only).
  TCardinalDynArray NumerosDeAlignementParLigne(Cardinal ANumeroAlignement) const;
  // The smallest of them (the set's first), without the set built; 0 when none.
  Cardinal PremierDeAlignement(Cardinal ANumeroAlignement) const;
  Cardinal NombreDeServicesDeAlignement(Cardinal ANumeroAlignement) const {
    return static_cast<Cardinal>(NumerosDeAlignement(ANumeroAlignement).Count());
  }
  Cardinal NombreDeServicesDeAlignementMatiere(Cardinal ANumeroLigne) const {
    return static_cast<Cardinal>(NumerosDeAlignementMatiere(ANumeroLigne).size());
  }
  // The alignment of the service's subject line; 0 when the service, its line or the line's
  // record is missing.
  Cardinal AlignementDe(Cardinal ANumero) const;
  // The services of the service's alignment; the service alone when it has none; empty for a
  // missing service.
  TypeEnsembleCardinal ServicesAlignes(Cardinal ANumero) const;
  Cardinal NombreServicesAlignes(Cardinal ANumero) const {
    return static_cast<Cardinal>(ServicesAlignes(ANumero).Count());
  }
  // The first father up the chain that is its own father; 0 when the chain reaches a missing
  // service or loops without one (a loop is journalled once).
  Cardinal ServiceRacine(Cardinal ANumero) const;
  bool EstServiceRacine(Cardinal ANumero) const { return ANumero != 0 && ServiceRacine(ANumero) == ANumero; }
  // The class's services by subject; with ARacinesSeules, the fathers that are their own father.
  TCardinalDynArray NumerosDeClassePrevRacines(Cardinal ANumeroClassePrev, bool ARacinesSeules) const;

 private:
  TSignaleurCycles FCycles;
};

}  // namespace qv
