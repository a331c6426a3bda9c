// A table export written field by field and record by record; its one implementation is the
// dBASE writer (CreerExportDBase, core/systeme/DBase.h).
//
// Calling order: the fields first (AjouterChamp...), then EcrireEntete, then for each record
// NouvelEnregistrement, the values through the fields' interfaces and EcrireEnregistrement, and
// at the end Terminer, which hands the finished table over as a stream. A field's interface
// writes into the record being built and stays valid while its table lives.
#pragma once

#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/I_FluxImportExport.h"

namespace qv {

struct IChampExportDate : virtual IInterface {
  // "yyyymmdd"; blanks when the date is 0 or negative.
  virtual void SetDate(TDateTime ADate) = 0;
  // "yyyymmddhhnnsszzz"; blanks when the date is 0 or negative.
  virtual void SetDateHeure(TDateTime ADateHeure) = 0;
};

struct IChampExportBool : virtual IInterface {
  virtual void SetValeur(Boolean AValeur) = 0;
};

struct IChampExportChaine : virtual IInterface {
  // The text, blank-padded and cut to the field's width; in code page 850, or in the ANSI code
  // page when not AAvecCodePage850.
  virtual void SetValeur(const String& AValeur, Boolean AAvecCodePage850) = 0;
};

struct IChampExportNum : virtual IInterface {
  virtual void SetValeur(Double AValeur) = 0;
};

struct IExportTable : virtual IInterface {
  static constexpr TGUID IID = GUID("{92AFCB3D-1D22-4AF8-BC57-28A2F1BB63EF}");
  virtual void AjouterChampDate(const String& ANom, Byte ALargeur, const String& ADescription,
                                TRef<IChampExportDate>& AChamp) = 0;
  virtual void AjouterChampBooleen(const String& ANom, Byte ALargeur, const String& ADescription,
                                   TRef<IChampExportBool>& AChamp) = 0;
  virtual void AjouterChampChaine(const String& ANom, Byte ALargeur, const String& ADescription,
                                  TRef<IChampExportChaine>& AChamp) = 0;
  virtual void AjouterChampNumerique(const String& ANom, Byte ALargeur, Byte ADecimales, const String& ADescription,
                                     TRef<IChampExportNum>& AChamp) = 0;
  virtual Boolean EcrireEntete() = 0;
  virtual void NouvelEnregistrement() = 0;
  virtual void EcrireEnregistrement() = 0;
  virtual void Terminer(TRef<IFluxImportExport>& AFlux) = 0;
};

}  // namespace qv
