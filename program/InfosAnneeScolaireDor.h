// The school year's days of a school base, published by the server under IInfosAnneeScolaire.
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

class TInfosAnneeScolaireDor : public TObjetInterfacable, public virtual IInfosAnneeScolaire {
  QV_INTERFACES(TObjetInterfacable, IInfosAnneeScolaire)
 public:
  explicit TInfosAnneeScolaireDor(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  // Raises EInvalidCast for a base that is not a school base of this product.
  void GetDatesAnneeScolaire(TBaseXi* ABase, TDateTime& APremierJour, TDateTime& ADernierJour) override;
};

}  // namespace qv
