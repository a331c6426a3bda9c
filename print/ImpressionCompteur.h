// The counter printout: one row per table of the current base, with its class name, its
// identifier counter, the largest identifier among its records and its record count. The rows
// come from a source that the program fills from the served base; the target is given by the
// caller (the printer, or a PDF file for the administration command).
#pragma once

#include <functional>
#include <memory>

#include "core/base/ResourceString.h"
#include "print/ImprimableListe.h"
#include "print/SourceCompteurs.h"

namespace qv {

QV_RESOURCESTRING(SValeurDesCompteurs, u"Valeur des compteurs")

class TImprimableCompteur : public TImprimableListe {
 public:
  TImprimableCompteur(TRapport& ARapport, ISourceCompteurs& ASource);
  void Initialiser() override;
  void DeclarerColonnes() override;
  void ImprimerEnteteListe(TBlocImpression& ABloc, bool APageVierge) override;
  Integer HauteurEnteteListe(TBlocImpression& ABloc, bool APageVierge) override;
  bool ImprimerLignes(TBlocImpression& ABloc, bool APageVierge) override;

 private:
  ISourceCompteurs& FSource;
};

class TImpressionCompteur {
 public:
  using TFabriqueCible = std::function<std::unique_ptr<TCibleRapport>(TRapport&)>;
  // Portrait, job "Compteurs", the base's file name in the header, product "VELTRAC", no list
  // title. True when printed; false when a print failure was reported (other failures pass).
  static bool Lancer(ISourceCompteurs& ASource, const String& ANomBase, const TFabriqueCible& AFabriqueCible,
                     TypeCibleRapport ATypeCible = impCibleImprimante);
};

}  // namespace qv
