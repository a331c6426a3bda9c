// The school configuration's remote service, IServiceParametresConfiguration (the settings
// services of the communication folder): its operations in wire order (a client sends 3 + the
// position). Declared in the common folder, since the report-card templates' service calls it.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "school/services/core/Types_ServicesDor.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/parameters/Type_RepasEleve.h"

namespace qv {

// Describes the calls that change the school-wide settings, again as a macro list applied once per
// operation. They are commands: no operation returns a value or has an Out parameter, so a caller
// that needs the resulting setting must read it elsewhere. Most carry the new value of one
// setting, while a few set several at once or carry nothing. No subject, teacher or other article
// number is declared for conversion here. A caller obtains the interface from its proxy list
// through the getter at the end.
class TListeProxiesServicesInvocables;

// M must accept an operation without parameters: MAJSemainesClotureesSiClotureAutomatique, the
// eleventh, and IncrementerNumeroCourrier, the eighteenth, pass only a result type and a name.
// Parameter order needs care where types repeat, since swapped arguments still compile:
// ModifierParametresServiceParDefaut takes eleven Booleans in a row, and
// ModifierCreneauxSuspensionImport ends with two TDateTime, start before end. The selector's place
// also varies: the slot number comes before its values, but ModifierActivationParGenreRepas takes
// the flag first and the meal kind second. The display kind and rank of the student resource can
// be set together or by the two separate operations that follow.
#define QV_METHODES_IServiceParametresConfiguration(M)                                                          \
  M(void, ModifierGestionParEleves, (Valeur, Boolean, AGestionParEleves))                                      \
  M(void, ModifierGenreAffichageEtRangRessourceEleve,                                                          \
    (Valeur, TypeGenreAffichageRessourceEleve, AGenreAffichageRessourceEleve), (Valeur, Integer, ARangRessourceEleve)) \
  M(void, ModifierAffichageRessourceEleve, (Valeur, TypeGenreAffichageRessourceEleve, AGenreAffichageRessourceEleve)) \
  M(void, ModifierRangRessourceEleve, (Valeur, Integer, ARangRessourceEleve))                                  \
  M(void, ModifierAfficherSequences, (Valeur, Boolean, AAfficherSequences))                                    \
  M(void, ModifierDisciplineProfesseurAffichee, (Valeur, Boolean, ADisciplineProfesseurAffichee))              \
  M(void, ModifierCommentaireBase, (Const, String, ACommentaireBase))                                          \
  M(void, ModifierFichierRacineHTML, (Const, String, AFichierRacineHTML))                                      \
  M(void, ModifierClotureAutomatiqueSemaines, (Valeur, Boolean, AClotureAutomatique))                          \
  M(void, ModifierDomaineVerrouillageSemaines, (Const, TypeDomaine, ADomaineVerrouillage)   )         \
  M(void, MAJSemainesClotureesSiClotureAutomatique)                                                            \
  M(void, ModifierNomFichierDOS, (Valeur, Boolean, ANomFichierDOS))                                            \
  M(void, ModifierCompresserFichierDeNotes, (Valeur, Boolean, ACompresserFichierDeNotes))                      \
  M(void, ModifierGestionFilieres, (Valeur, Boolean, AGestionFilieres))                                        \
  M(void, ModifierTailleMaxDocJointEtablissement, (Valeur, Integer, ATailleMaxDocJointEtablissement))          \
  M(void, ModifierDateFinSuspensionImport, (Valeur, TDateTime, ADateFin))                                      \
  M(void, ModifierCreneauxSuspensionImport, (Valeur, Cardinal, ANumeroCreneau), (Valeur, Boolean, AActive),    \
    (Valeur, TDateTime, AHeureDebut), (Valeur, TDateTime, AHeureFin))                                          \
  M(void, IncrementerNumeroCourrier)                                                                           \
  M(void, ModifierGestionEntrepriseActive, (Valeur, Boolean, AGestionEntrepriseActive))                        \
  M(void, ModifierGestionENTActive, (Valeur, Boolean, AGestionENTActive))                                      \
  M(void, ModifierGestionAppelsNonFaits, (Valeur, Boolean, AGestionAppelsNonFaits))                            \
  M(void, ModifierActivationParGenreRepas, (Valeur, Boolean, AActivation), (Valeur, TypeGenreRepasEleve, AGenreRepasEleve)) \
  M(void, ModifierParametresServiceParDefaut, (Valeur, Boolean, AAvecSousServices),                            \
    (Valeur, Boolean, AAvecMoyennesSousServices), (Valeur, Boolean, AAvecMoyenneMatiere),                      \
    (Valeur, Boolean, AAppreciationParSousService), (Valeur, Boolean, AProfResponsable),                       \
    (Valeur, Boolean, AAfficherProfServiceSansSousServices), (Valeur, Boolean, AAfficherProfServiceMonoEnseignant), \
    (Valeur, Boolean, AToutProfSurLigneResponsable), (Valeur, Boolean, AProfSousMatiere),                      \
    (Valeur, Boolean, AMatiereSousService), (Valeur, Boolean, AMatiereProfSurMemeLigne))                       \
  M(void, ModifierActivationDeconnexionAutomatique, (Valeur, Boolean, AActivationDeconnexionAutomatique))      \
  M(void, ModifierDelaiDeconnexionAutomatique, (Valeur, Cardinal, ADelaiDeconnexionAutomatique))              \
  M(void, ModifierVerrouillerCDTVises, (Valeur, Boolean, AVerrouillerCDTVises))                                \
  M(void, ModifierSemainesCalendaires, (Valeur, Boolean, ASemainesCalendaires))                                \
  M(void, ModifierGestionB2I, (Valeur, Boolean, AGestionB2I))                                                  \
  M(void, ModifierGestionECTS, (Valeur, Boolean, AGestionECTS))                                                \
  M(void, ModifierMiseAJourBrevet, (Valeur, Boolean, AMiseAJourBrevet))
// The getter below finds the service by this GUID, so a client and a server holding different
// values would not meet. Add a new operation at the end of the list above, because its place there
// is its number on the wire and an insertion would make existing clients call the wrong one.
QV_INTERFACE_SERVICE(IServiceParametresConfiguration, "{6863822B-4D95-4C01-A239-280E8EFEE3B2}")

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceParametresConfiguration> GetServiceParametresConfiguration(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
