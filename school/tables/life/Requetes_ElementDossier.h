// The dossier elements' queries: they hold the elements, the tables of the records they link
// and the places queries, and offer nothing of their own in the server.
#pragma once

#include "tables/BaseXi.h"

namespace qv {

class TRequetesPlaces;
class TXiAbsenceEleve;
class TXiDispense;
class TXiElementDossier;
class TXiPunition;
class TXiRetard;
class TXiSanction;

class TRequetesElementDossier : public TRequetesXi {
 public:
  // None of the objects is owned; the communications' table is taken as any table of the base.
  TRequetesElementDossier(TXiElementDossier* AElements, TXiAbsenceEleve* AAbsences, TXiClientServeur_* ACommunications,
                          TXiDispense* ADispenses, TXiPunition* APunitions, TXiRetard* ARetards,
                          TXiSanction* ASanctions, TRequetesPlaces* APlaces)
      : FElements(AElements),
        FAbsences(AAbsences),
        FCommunications(ACommunications),
        FDispenses(ADispenses),
        FPunitions(APunitions),
        FRetards(ARetards),
        FSanctions(ASanctions),
        FPlaces(APlaces) {}

 protected:
  TXiElementDossier* FElements;
  TXiAbsenceEleve* FAbsences;
  TXiClientServeur_* FCommunications;
  TXiDispense* FDispenses;
  TXiPunition* FPunitions;
  TXiRetard* FRetards;
  TXiSanction* FSanctions;
  TRequetesPlaces* FPlaces;
};

}  // namespace qv
