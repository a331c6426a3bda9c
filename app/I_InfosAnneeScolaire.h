// The school year's days of a school base, published by the server under IInfosAnneeScolaire
// (admin/served/InfosAnneeScolaireDor.h implements it over the product's school base).
#pragma once

#include "core/base/DateHeure.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TBaseXi;

struct IInfosAnneeScolaire : virtual IInterface {
  static constexpr TGUID IID = GUID("{56863042-C729-4793-A774-B0375FB575E5}");
  // The first and last days of the year parameters of that school base.
  virtual void GetDatesAnneeScolaire(TBaseXi* ABase, TDateTime& APremierJour, TDateTime& ADernierJour) = 0;
};

}  // namespace qv
