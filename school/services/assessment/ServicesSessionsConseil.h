// The council sessions and their clock times, over their tables. A session keeps what is written
// in its places consistent when its dates, its daily range or the school year change: its
// councils' courses (through the council-course service), the councils' and the participants'
// unavailabilities; it is copied with what hangs on it and deleted with all of it in one level.
// A daily range whose end is not after its start, or a session whose day has no place, is
// refused ("Modification impossible"), nothing changed.
#pragma once

#include "school/services/assessment/ServiceHoraireSession.interface.h"
#include "school/services/assessment/ServiceSessionConseil.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiHoraireSession;
class TXiSessionConseil;

class TServiceSessionConseil : public TServiceTableDorvan<IServiceSessionConseil, TXiSessionConseil> {
  QV_CLASSE(TServiceSessionConseil)
 public:
  TServiceSessionConseil(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);
  void CreerSurModele(const TypeSessionConseil& ASessionConseil, Cardinal& ANumeroCree) override;
  // No argument checked; the other fields as the table's new record has them.
  void Creer(const String& ALibelle, TDateTime ADateDebut, TDateTime ADateFin, Cardinal APlaceRelativeAKrT,
             Cardinal APlacesParSequence, Cardinal ADureeParJour, Cardinal AJoursDansSession,
             Cardinal APlacesDansSession, Cardinal& ANumeroCree) override;
  // These set the fields named only, never the councils or the unavailabilities.
  void ModifierSurModele(Cardinal ANumeroSessionConseil, const TypeSessionConseil& ASessionConseil) override;
  void ModifierLibelle(Cardinal ANumeroSessionConseil, const String& ALibelle) override;
  void ModifierDates(Cardinal ANumeroSessionConseil, TDateTime ADateDebut, TDateTime ADateFin) override;
  void ModifierJoursEtPlaces(Cardinal ANumeroSessionConseil, Cardinal AJoursDansSession,
                             Cardinal APlacesDansSession) override;
  // The period is checked (0 accepted).
  void ModifierPeriodeNotation(Cardinal ANumeroSessionConseil, Cardinal ANumeroPeriodeNotation) override;
  // Counts no success.
  TRef<IResultat> ModifierPeriodeNotationTableau(const TCardinalDynArray& ATableauSessionsConseil,
                                                 Cardinal ANumeroPeriodeNotation, TypeOptionOperationTableau AOption) override;
  // Councils left outside the new dates unplaced (the imposed ones only when asked), councils
  // and unavailabilities shifted by the open days gained or lost at the start, the
  // participants' ranges clipped to the new size or deleted; then the dates and the size.
  void TraiterSurModificationPlageDates(Cardinal ANumeroSessionConseil, TDateTime ADateDebut, TDateTime ADateFin,
                                        Boolean ASansVerificationVerrouillage) override;
  // The councils' courses moved into the new day (unplaced when they no longer fit it, cut to
  // its length), the unavailabilities rebuilt day by day in it; the session's record unchanged.
  void TraiterSurModificationPlageHoraire(Cardinal ANumeroSessionConseil, Cardinal ANouvellePlaceDebut,
                                          Cardinal ANouvellePlaceFin, Cardinal ANouvellePlaceParSequence) override;
  TRef<IResultat> TraiterTableauSurModificationPlageHoraire(const TCardinalDynArray& ATableauSessionConseil,
                                                            Cardinal ANouvellePlaceDebut, Cardinal ANouvellePlaceFin,
                                                            Cardinal ANouvellePlaceParSequence,
                                                            TypeOptionOperationTableau AOption) override;
  // Deleted unless kept; kept, moved by the shift of the year's first date (its end clipped to
  // the year's last date, deleted when nothing is left), its places cut to its new size.
  void TraiterSurChangementAnneeScolaire(Cardinal ANumeroSessionConseil, Boolean AConserverLesConseils,
                                         Boolean ADepositionnerLesConseils, TDateTime AAnciennePremiereDate) override;
  TRef<IResultat> TraiterTableauSurChangementAnneeScolaire(const TCardinalDynArray& ATableauSessionConseil,
                                                           Boolean AConserverLesConseils,
                                                           Boolean ADepositionnerLesConseils,
                                                           TDateTime AAnciennePremiereDate,
                                                           TypeOptionOperationTableau AOption) override;
  void TraiterSurModification(Cardinal ANumeroSessionConseil, const TypeSessionConseil& ASessionConseil,
                              Integer APlaceDebut, Integer APlaceFin) override;
  // The copy starts on the new date, with the hindering lessons, the clock times, the councils
  // and, when it falls on the same weekday and the unavailabilities are not dropped, the
  // participants' unavailabilities.
  void Dupliquer(Cardinal ANumeroSessionConseil, const String& ANouveauLibelle, TDateTime ANouvelleDate,
                 Boolean ASupprimerIndispos, Boolean ADepositionnerConseils, Cardinal& ANoSessionCree) override;
  // The councils, hindering lessons, clock times and participants' unavailabilities, then the
  // session: all of it or nothing.
  void Supprimer(Cardinal ANumeroSessionConseil) override;
  void ModifierProfsObligatoiresSurAjoutConseil(Cardinal ANumeroSessionConseil,
                                                Boolean AProfsObligatoiresSurAjoutConseil) override;
};

class TServiceHoraireSession : public TServiceTableDorvan<IServiceHoraireSession, TXiHoraireSession> {
  QV_CLASSE(TServiceHoraireSession)
 public:
  TServiceHoraireSession(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor);
  void CreerSurModele(const TypeHoraireSession& AHoraireSession, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroSession, Cardinal APlaceDansJour, TypePositionPlage APositionPlage, TDateTime AHoraire,
             Cardinal& ANumeroCree) override;
  void ModifierHoraire(Cardinal ANumeroHoraireSession, TDateTime AHoraire) override;
  void Supprimer(Cardinal ANumeroHoraireSession) override;
  // Counts no success.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauHorairesSession,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
