// The small reference records of the current school base as the imports' readers create and
// complete them: departments, kinship links, MEF, leaving reasons, countries, professions,
// previous schools, regimes, profession-situation links, situations and student statuses. Each
// helper is one guarded call of the table's service (AppelsServicesGardes.h): a creation
// (ending in "Courant") then makes the new record the current one of its table and answers the
// cursor's answer; a change answers true when the service took it. Any refusal gives false,
// nothing shown or journalled, the caller deciding.
#pragma once

#include "core/base/Types.h"
#include "school/services/lists/ServiceDepartement.interface.h"
#include "school/services/people/ServiceLienParente.interface.h"
#include "school/services/teaching/ServiceMEF.interface.h"
#include "school/services/lists/ServiceMotifDeSortie.interface.h"
#include "school/services/lists/ServicePays.interface.h"
#include "school/services/people/ServiceProfession.interface.h"
#include "school/services/lists/ServiceProvenance.interface.h"
#include "school/services/people/ServiceRegimeEleve.interface.h"
#include "school/services/people/ServiceRelationProfessionSituation.interface.h"
#include "school/services/people/ServiceSituation.interface.h"
#include "school/services/lists/ServiceStatutEleve.interface.h"

namespace qv {

bool CreerDepartementCourant(const String& ACode, const String& ALibelle);
bool CreerLienParenteSurModeleCourant(const TypeLienParente& ALienParente);
bool CreerLienParenteCourant(const String& ALibelleLong);
bool ModifierLibelleCourtLienParente(Cardinal ANumero, const String& ATexte);
bool ModifierCodeSconetLienParente(Cardinal ANumero, const String& ATexte);
bool CreerMEFCourant(const String& ACode, const String& ACode2, const String& ALibelle, const String& ALibelleLong, bool ACreationManuelle);
bool ModifierLibelleLongMEF(Cardinal ANumero, const String& ATexte);
bool ModifierMEFGEPMEF(Cardinal ANumero, Cardinal ANumeroMEFGEP);
bool ModifierMatriculeMEF(Cardinal ANumero, const String& ATexte);
bool CreerMotifDeSortieSurModeleCourant(const TypeMotifDeSortie& AMotifDeSortie);
bool CreerMotifDeSortieCourant(const String& ALibelleLong);
bool ModifierLibelleCourtMotifDeSortie(Cardinal ANumero, const String& ATexte);
bool ModifierCodeSconetMotifDeSortie(Cardinal ANumero, const String& ATexte);
bool CreerPaysCourant(const String& ANom, const String& ANationalite, const String& ACode);
bool ModifierCodePays(Cardinal ANumero, const String& ATexte);
bool CreerProfessionSurModeleCourant(const TypeProfession& AProfession);
bool CreerProfessionCourant(const String& ALibelleLong, const String& ACodeSconet);
bool ModifierCodeSconetProfession(Cardinal ANumero, const String& ATexte);
bool CreerProvenanceSurModeleCourant(const TypeProvenance& AProvenance);
bool CreerProvenanceCourant(const String& ALibelleLong);
bool ModifierLibelleCourtProvenance(Cardinal ANumero, const String& ATexte);
bool ModifierCodeSconetProvenance(Cardinal ANumero, const String& ATexte);
bool CreerRegimeEleveCourant(const String& ALibelleLong, TypeRepasEleve AGenreRegime, bool AInternat);
bool ModifierCodeSconetRegimeEleve(Cardinal ANumero, const String& ATexte);
// The profession first (the service takes the situation first).
bool CreerRelationProfessionSituationCourant(Cardinal ANumeroProfession, Cardinal ANumeroSituation);
bool CreerSituationSurModeleCourant(const TypeSituation& ASituation);
bool CreerSituationCourant(const String& ALibelleLong, const String& ALibelleCourt);
bool ModifierCodeSconetSituation(Cardinal ANumero, const String& ATexte);
bool CreerStatutEleveSurModeleCourant(const TypeStatutEleve& AStatutEleve);
bool CreerStatutEleveCourant(const String& ALibelleLong);
bool ModifierCodeSconetStatutEleve(Cardinal ANumero, const String& ATexte);
// The code of the regimes' current record (0 when none, passed on as it is).
bool ModifierCodeSconetRegimeEleveCourant(const String& ATexte);

}  // namespace qv
