// The rights precisions' service over the school base's precisions table: a precision created,
// given to another beneficiary, deleted. The table refuses a second precision of a kind for one
// beneficiary and object, and an end that names no article of its genre's table.
#pragma once

#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiPrecisionDroit;

class TServicePrecisionDroit : public TServicesBaseTransactionnel, public virtual IServicePrecisionDroit {
  QV_CLASSE(TServicePrecisionDroit)
  QV_INTERFACES(TServicesBaseTransactionnel, IServicePrecisionDroit)
 public:
  // Registers itself in the list (mask 10) with its conversions, the two ends by their genre.
  TServicePrecisionDroit(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitPour& APour, const TypePrecisionDroitSur& ASur,
             Cardinal& ANumeroCree) override;
  void ModifierPour(Cardinal ANumeroPrecisionDroit, const TypePrecisionDroitPour& APour) override;
  TRef<IResultat> ModifierTableauPour(const TCardinalDynArray& ATableauArticles, const TypePrecisionDroitPour& APour,
                                      TypeOptionOperationTableau AOption) override;
  // Nil: a deletion that fails raises.
  TRef<IResultat> Supprimer(Cardinal ANumeroPrecisionDroit) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauArticles, TypeOptionOperationTableau AOption) override;

 private:
  TXiPrecisionDroit* FTable;
};

}  // namespace qv
