// The infirmary visits' service over the school base's visits table: a visit is created from a
// whole record, then changed one field at a time.
#pragma once

#include "school/services/people/I_ServicePassageInfirmerie.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiPassageInfirmerie;

#define QV_DECLARER_SETTER_PASSAGE_(M, Nom, Mode, Type, AValeur) \
  void Nom(Cardinal ANumeroPassageInfirmerie, TParametreService<TModeDeclare::Mode, Type> AValeur) override;

class TServicePassageInfirmerie : public TServiceTableScolaire<IServicePassageInfirmerie, TXiPassageInfirmerie> {
  QV_CLASSE(TServicePassageInfirmerie)
 public:
  // Registers itself in the list (mask 10) with its conversions.
  TServicePassageInfirmerie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // The table's checks only: a student once per departure time.
  void CreerSurModele(const TypePassageInfirmerie& APassageInfirmerie, Cardinal& ANumeroCree) override;
  // Each setter: the companion (a student), the symptom and the act must exist or be 0; then the
  // visit must exist and takes the one field.
  QV_SETTERS_IServicePassageInfirmerie(, QV_DECLARER_SETTER_PASSAGE_)
  // The visit must exist; nothing else is deleted.
  void Supprimer(Cardinal ANumeroPassageInfirmerie) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauPassagesInfirmerie,
                                   TypeOptionOperationTableau AOption) override;
};

#undef QV_DECLARER_SETTER_PASSAGE_

}  // namespace qv
