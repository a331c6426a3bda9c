// The counter printout: one row per table of the current base, with its class name, its
// identifier counter, the largest identifier among its records and its record count. The rows
// come from a source that the program fills from the served base; the target is given by the
// caller (the printer, or a PDF file for the administration command).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/base/ResourceString.h"
#include "print/ImprimableListe.h"

namespace qv {

QV_RESOURCESTRING(SValeurDesCompteurs, u"Valeur des compteurs")

// One table of the base as the printout shows it.
struct TLigneCompteur {
  String NomClasse;
  Int64 Compteur = 0;
  Int64 PlusGrandIdent = 0;
  Int64 NombreArticles = 0;
};

class ISourceCompteurs {
 public:
  virtual ~ISourceCompteurs() = default;
  virtual Integer NombreTables() = 0;
  // The table at that position; none when the base has no table there.
  virtual std::optional<TLigneCompteur> Ligne(Integer AIndice) = 0;
};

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
