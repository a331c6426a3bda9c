// The verifier of the council participants' unavailable places: the session and the participant
// lost deleting, then a participant's genre outside its enumeration deleting, the places kept
// inside the session and overlapping unavailabilities of one participant in one session merged.
#pragma once

#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.enregistrement.h"
#include "verify/tables/VerificateurTableDor.h"
#include "verify/tables/VerificationsIndisponibilitesConseil.h"

namespace qv {

class TVerificateurIndisponibiliteParticipantConseil_Base : public TVerificateurTableDor {
 public:
  using TVerificateurTableDor::TVerificateurTableDor;
  std::span<const TCorrecteurReferenceDeclare> CorrecteursReferences() const override;
};

class TVerificateurIndisponibiliteParticipantConseil : public TVerificateurIndisponibiliteParticipantConseil_Base {
 public:
  using TVerificateurIndisponibiliteParticipantConseil_Base::TVerificateurIndisponibiliteParticipantConseil_Base;
  String NomClasse() const override { return u"TVerificateurIndisponibiliteParticipantConseil"; }
  void AjouterVerificateurs() override;
};

// A genre above PC_Personnel: deleted.
class TVerificateurGenreParticipantDeIndisponibiliteParticipantConseil
    : public TVerificationArticleDorCorrectionSuppression {
 public:
  void Tester(Cardinal ANumeroArticle, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override;
};

// The session is the article's own.
class TVerificateurPlacesDeIndisponibiliteParticipantConseil
    : public TVerificationPlacesIndisponibilite<TypeIndisponibiliteParticipantConseil> {
 public:
  TVerificateurPlacesDeIndisponibiliteParticipantConseil()
      : TVerificationPlacesIndisponibilite(u"Débordement de session dans IndisponibiliteParticipantConseil numéro ") {}

 protected:
  Cardinal SessionDe(const TypeIndisponibiliteParticipantConseil& AIndisponibilite) const override {
    return AIndisponibilite.NumeroSession;
  }
};

// The owner is the participant (genre and number) in the article's session.
class TVerificateurDoublonIndisponibiliteParticipantConseil
    : public TVerificationDoublonIndisponibilite<TypeIndisponibiliteParticipantConseil,
                                                 IServiceIndisponibiliteParticipantConseil,
                                                 &GetServiceIndisponibiliteParticipantConseil> {
 public:
  TVerificateurDoublonIndisponibiliteParticipantConseil()
      : TVerificationDoublonIndisponibilite(u"Il y a des doublons dans l'indisponibiliteParticipantConseil numéro ",
                                            u"Suppression des doublons pour l'indisponibilitéParticipantConseil numéro ") {}

 protected:
  TCardinalDynArray CandidatsDe(const TypeIndisponibiliteParticipantConseil& AIndisponibilite) const override;
};

}  // namespace qv
