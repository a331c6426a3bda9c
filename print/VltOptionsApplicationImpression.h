// The developer options of printing, kept in their option file "Options VELTRAC Impression".
// Nothing else in the server reads them.
#pragma once

#include "core/config/OptionsDynamiques.h"

namespace qv {

#define QV_CHAMPS_OPTIONS_APPLICATION_IMPRESSION(OPTION, GROUPE)                                          \
  OPTION(Boolean, TraceCadre, false, u"trace les cadres d'impression")                                    \
  OPTION(Boolean, ExportICal, false, u"Permettre l'export ical")                                          \
  OPTION(Boolean, AvecLoginMDP, false, u"Force la présence des logins et mot de passe sur les fiches identités") \
  GROUPE(Parametres,                                                                                      \
         OPTION(Boolean, InfosLecture, false, u"Informations de lecture des parametres d'impression utilisateurs") \
         OPTION(Boolean, Reinitialisation, false, u"Réinitialisation des parametres à chaque ouverture de fiche"))

QV_DECLARER_OPTIONS(TypeOptionsApplicationImpression, u"Options VELTRAC Impression",
                    QV_CHAMPS_OPTIONS_APPLICATION_IMPRESSION)

extern const TypeOptionsApplicationImpression OptionsApplicationImpressionParDefaut;
extern TypeOptionsApplicationImpression OptionsApplicationImpression;

class TOptionsWrapperImpressionVELTRAC : public TOptionsWrapperRTTI<TypeOptionsApplicationImpression> {
 public:
  TOptionsWrapperImpressionVELTRAC() {
    LierEnregistrement(&OptionsApplicationImpression, OptionsApplicationImpressionParDefaut);
  }
  String NomClasse() const override { return u"TOptionsWrapperImpressionVELTRAC"; }
};

// Back to the defaults, then the option file read when there is one (called once at start).
void InitialiserOptionsApplicationImpression();

}  // namespace qv
