// The web entry of how a pupil's absences and lateness are followed up (kind
// SuivisAbsenceRetard), by a staff member of the establishment's space:
//
//   Eleve          N the announced pupil, required
//   medias, mediasReponse   M* (E, N unless E = 1, L the label; code): the media of sending
//                  and of answer; a created one gives its ident to the request's references to
//                  its provisional number
//   Liste          Suivi* (E; N and G 13, 14, 22 or 44 unless E = 1; regle and motif for a
//                  parent; pere for a child; comm; media with date, personnel, respEleve;
//                  mediaR with dateR, personnelReponse, respEleveReponse)
//
// A parent follow-up stands for the absence itself (no medium, no template): it is settled or
// not, with its reason. A child is one contact with the family. Each M and Suivi apart: its
// cancellation is gathered in the answer and the next one follows, what came before stays. A
// follow-up of another pupil than the announced one is an error that cancels the whole request.
// A user who is not a staff member is refused ("Droits insuffisants").
#pragma once

#include "school/tables/life/TableDor_SuiviAbsenceRetard.enregistrement.h"
#include "webentry/SaisieHttp.h"

namespace qv {

struct IResultatOperationSaisieHttp;

class TSaisieHttpSuivisAbsenceRetard : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;

 private:
  void TraiterMedias(const TNoeudXml& ARacine, StringView ANom, Boolean AEnvoi, IResultatOperationSaisieHttp& AResultat) const;
  void TraiterSuivi(const TNoeudXml& ASuivi) const;
  // The error that cancels the request unless follow-up N is one of the announced pupil's.
  void VerifierSecurite(Cardinal ASuivi) const;
  // The child follow-up an element describes; a parent is refused.
  TypeSuiviAbsenceRetard LireFils(const TNoeudXml& ASuivi) const;
  void ModifierPere(const TNoeudXml& ASuivi, Cardinal ASuiviNumero, const TypeSuiviAbsenceRetard& AStocke) const;
  void ModifierFils(const TNoeudXml& ASuivi, Cardinal ASuiviNumero, const TypeSuiviAbsenceRetard& AStocke) const;

  // The pupil the request announces, set as each request starts.
  Cardinal FNumeroEleveAnnonce = 0;
};

}  // namespace qv
