// The web entry of the connected user's own contact details and consents (kind Informations):
// his e-mail address, mobile number and dialling code, whether he accepts e-mails, text messages
// and paper mail; a guardian's choice, pupil by pupil, of the mailings he receives; a tutor's
// landline, fax and function in the company.
//
// Every value is an optional child of the root; an absent value changes nothing, a present one is
// stored as read. Staff (space 13) and teachers (1): EMail, TelephonePortable, IndicatifTel,
// SMSAutorise, EMailAutorise, EMailEtablissementAutorise, EMailParentAutorise (a staff member's
// only when his function is of management, school life, administration or another kind),
// CourrierPapierAutorise. Guardians (2): the contact details only while the tab's setting
// AutoriserSaisieCoordonnees is on, then, only while AutoriserSaisieAutorisations is on,
// EMailAutorise, SMSAutorise, CourrierPapierAutorise, EstDestinataireInfosGenerales and, for each
// Eleve (N, a pupil of his), EstDestinataireBulletin, EstDestinataireInfosEleve,
// EstDestinataireInfosProfesseur. Tutors (4): EMail, TelephonePortable, IndicatifTel, Fax,
// TelephoneFixe (the three numbers kept to their first 20 characters in the ANSI code page),
// Fonction (N, else its label L; none clears it), ListeFonctions (Fonction children with E = 1
// and L: made first), EMailAutorise.
//
// Any other space is refused with "Erreur espace" before anything is read. A change a service
// refuses is skipped and the next one applied; nothing is answered.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

class TSaisieHttpInfoPerso : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;

 private:
  void TraiterPersonnel(const TNoeudXml& ARacine, Cardinal APersonnel) const;
  void TraiterProfesseur(const TNoeudXml& ARacine, Cardinal AProfesseur) const;
  void TraiterResponsable(const TNoeudXml& ARacine, Cardinal AResponsable) const;
  void TraiterMaitreDeStage(const TNoeudXml& ARacine, Cardinal AMaitreDeStage) const;
};

}  // namespace qv
