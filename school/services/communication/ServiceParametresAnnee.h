// The school year's settings service: each setting through the year's parameter object (no
// command for an equal value); the year's first and last dates carried into what hangs on them,
// inside one transaction: the absences, lateness and exclusions moved with the calendar (or cut
// to the year, or deleted outside it), the punishments asked for outside the year deleted, the
// courses' and homework book's weeks shifted, the students' classes and groups stretched or cut
// to the new year, the holidays brought into it, the exemptions cut to it, the notation range
// and the official periods' ends reset with the closing dates that matched them.
//
// An absence or lateness whose rewrite fails is set aside and retried in rounds while a round
// places one; a round that places none refuses the whole call, naming the first record left.
#pragma once

#include "core/base/Types.h"
#include "school/services/communication/ServicesParametres.h"

namespace qv {

class TParametresAnnee;

class TServiceParametresAnnee : public TServiceParametresBase, public virtual IServiceParametresAnnee {
  QV_CLASSE(TServiceParametresAnnee)
  QV_INTERFACES(TServiceParametresBase, IServiceParametresAnnee)
 public:
  TServiceParametresAnnee(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  QV_METHODES_IServiceParametresAnnee(QV_OPERATION_PARAMETRES_)

 private:
  TParametresAnnee& Annee() const;
  // The dated tables and the year's derived settings once the dates are stored.
  void AjusterDerniereDate();
  void DecalerTablesDatees(TDateTime APremierJourCalendrierAvant);
  void TronquerTablesDatees(TDateTime ADernierJourCalendrierAvant);
  void AjusterAffectations(TDateTime APremiereAvant, TDateTime ADerniereAvant);
  void AjusterDispenses();
  void ReinitialiserDatesNotation();
};

}  // namespace qv
