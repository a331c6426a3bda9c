// The unavailabilities of the class councils and of the councils' participants: closed ranges of
// session places. Adding a range to an owner (a council; a session, kind and participant) leaves
// one range covering it and every range of the owner it overlapped or touched; removing one
// leaves no range of the owner on a removed place. A range whose start is after its end is
// refused by both ("Modification impossible"), nothing changed.
#pragma once

#include "school/services/assessment/ServiceIndisponibiliteConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"

namespace qv {

class TXiIndisponibiliteConseil;
class TXiIndisponibiliteParticipantConseil;

class TServiceIndisponibiliteConseil
    : public TServiceTableDorvan<IServiceIndisponibiliteConseil, TXiIndisponibiliteConseil> {
  QV_CLASSE(TServiceIndisponibiliteConseil)
 public:
  TServiceIndisponibiliteConseil(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                 TBaseXiDor* ABaseXiDor);
  void CreerSurModele(const TypeIndisponibiliteConseil& AIndisponibiliteConseil, Cardinal& ANumeroCree) override;
  // No check of the range; the table checks the council.
  void Creer(Cardinal ANumeroConseil, Cardinal APlaceDebut, Cardinal APlaceFin, Cardinal& ANumeroCree) override;
  void ModifierPlaces(Cardinal ANumeroIndisponibiliteConseil, Cardinal APlaceDebut, Cardinal APlaceFin) override;
  // Counts no success.
  TRef<IResultat> ModifierPlacesTableau(const TCardinalDynArray& ATableauIndisponibilitesConseil, Cardinal APlaceDebut,
                                        Cardinal APlaceFin, TypeOptionOperationTableau AOption) override;
  // The council must exist (0 refused); no level of its own.
  void EnleverAuConseil(Cardinal ANumeroConseilDeClasse, Cardinal AEffaceDebut, Cardinal AEffaceFin) override;
  // The council must exist (0 refused); in one level.
  void AjouterAuConseil(Cardinal ANumeroConseilDeClasse, Cardinal AAjoutDebut, Cardinal AAjoutFin) override;
  void Supprimer(Cardinal ANumeroIndisponibiliteConseil) override;
  // Counts no success.
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauIndisponibilitesConseil,
                                   TypeOptionOperationTableau AOption) override;
};

class TServiceIndisponibiliteParticipantConseil
    : public TServiceTableDorvan<IServiceIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil> {
  QV_CLASSE(TServiceIndisponibiliteParticipantConseil)
 public:
  TServiceIndisponibiliteParticipantConseil(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                            TBaseXiDor* ABaseXiDor);
  // No check of the range; the table checks the session and the participant.
  void Creer(Cardinal ANumeroSession, Cardinal APlaceDebut, Cardinal APlaceFin, TypeParticipantConseil AGenreParticipant,
             Cardinal ANumeroParticipant, Cardinal& ANumeroCree) override;
  void ModifierPlaces(Cardinal ANumeroIndisponibiliteParticipantConseil, Cardinal APlaceDebut,
                      Cardinal APlaceFin) override;
  // Offset 0 reads nothing; otherwise both ends move AOffSetDateDebut days of ADureeParJourSession
  // places earlier, unclipped (32-bit wrapping arithmetic): the session's service clips.
  void DecalerSurModification(Cardinal ANumeroIndisponibiliteParticipantConseil, Integer AOffSetDateDebut,
                              Integer ADureeParJourSession) override;
  TRef<IResultat> DecalerTableauSurModification(const TCardinalDynArray& ATableauIndisposParticipant,
                                                Integer AOffSetDateDebut, Integer ADureeParJourSession,
                                                TypeOptionOperationTableau AOption) override;
  // The session is checked (0 accepted); no level of their own.
  void EnleverAuParticipantConseil(Cardinal ANumeroSession, TypeParticipantConseil AGenreParticipant,
                                   Cardinal ANumeroParticipant, Cardinal AEffaceDebut, Cardinal AEffaceFin) override;
  void AjouterAuParticipantConseil(Cardinal ANumeroSession, TypeParticipantConseil AGenreParticipant,
                                   Cardinal ANumeroParticipant, Cardinal AAjoutDebut, Cardinal AAjoutFin) override;
  void Supprimer(Cardinal ANumeroIndisponibiliteParticipantConseil) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauIndisponibilitesParticipantConseil,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace qv
