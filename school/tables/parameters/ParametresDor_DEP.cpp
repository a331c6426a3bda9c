/*
 * Adds or removes closing days by half-day and records each call as a command that can be
 * replayed. The replay reads DJ, JO and OA and goes back through the setter.
 */
#include "school/tables/parameters/ParametresDor_DEP.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/parameters/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresDEP, TParametresBase)

// A base emptied or created keeps no closing day of the base held before.
void TParametresDEP::InitialiserValeursPropres() { FJoursFermeture.Vider(); }

void TParametresDEP::SetJourFermeture(Cardinal ADemiJournee, TDateTime ADate, Boolean AAjouter) {
  VerifierBorneParametre(ADemiJournee, Matin, ApresMidi);
  // The order matters: the half-day is checked before anything happens, AvantModification comes
  // before the set changes, and the command is recorded after it.
  AvantModification();
  FJoursFermeture.Modifier(ADemiJournee, AAjouter, ADate);
  EnregistrerCommandeParametres(*this, 2,
                                {CreerParametreCardinal(ADemiJournee, u"DJ"), CreerParametreDateTime(ADate, u"JO"),
                                 CreerParametreBooleen(AAjouter, u"OA")});
}

void TParametresDEP::RejouerJourFermeture(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresDEP&>(AObjet).SetJourFermeture(AParametres.GetCardinal(u"DJ"), AParametres.GetDateTime(u"JO"),
                                                        AParametres.GetBoolean(u"OA"));
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresDEP)

}  // namespace qv
