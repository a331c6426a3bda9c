// The teaching services' remote service, IServiceService: its operations in wire order (a client
// sends 3 + the position) and the parameters that carry an article. The one-field setters are
// declared in school/services/teaching/ServiceService.service. Beside the common form, below the
// people's services: a teacher's deletion deletes his teaching services through it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/assessment/TableDor_Service.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes the remote interface of teaching services as a macro list that a caller expands with
// its own M, and a parallel list that ties parameter names to article tables. Small helper macros
// generate the repetitive setters, for one service or for an array of them, while operations with
// other shapes are spelled out. Creations hand the new number back through the Out parameter
// ANumeroCree. A caller first obtains the interface from a proxy list with GetServiceService.
// Operation order, parameter order and parameter names all carry meaning here, so a change to one
// of them reaches beyond this header.
class TListeProxiesServicesInvocables;

// Makes the entry for a setter on one service: ModifierVolumeHoraire with Cardinal and
// AVolumeHoraire becomes M(void, ModifierVolumeHoraire, (Valeur, Cardinal, ANumeroService),
// (Valeur, Cardinal, AVolumeHoraire)). The first parameter is fixed as ANumeroService, the name
// the conversion list ties to TXiService. Parametre matters in the same way: ANumeroSurMatiere has
// a conversion line, whereas AVolumeHoraire has none and stays a plain Cardinal. The macro is
// expanded when the operation list is used, not when the list is defined, so it must still be
// defined at each such use.
#define QV_MODIFIER_SERVICE_(M, Nom, Type, Parametre) \
  M(void, Nom, (Valeur, Cardinal, ANumeroService), (Valeur, Type, Parametre))
// Makes the array counterpart: the numbers come first in ATableauServices, then the single value
// applied to the whole array, then AOption. The call returns a TRef<IResultat> where the
// one-service form returns void. The conversion list names ATableauServices.Elements, so it is the
// elements of the array that are article numbers of TXiService. A setter needing two values, such
// as ModifierMatiereTableau with its subject and sub-subject, doesn't fit this shape and is
// written out in the list.
#define QV_MODIFIER_SERVICE_TABLEAU_(M, Nom, Type, Parametre)                                      \
  M(TRef<IResultat>, Nom, (Const, TCardinalDynArray, ATableauServices), (Valeur, Type, Parametre), \
    (Valeur, TypeOptionOperationTableau, AOption))
// Holds the 15 settings shared by Parametrer and ParametrerTableau, so the two can't drift apart:
// three Cardinals, then twelve Booleans. With the service number in front, Parametrer has 16
// parameters; ParametrerTableau has 17, with the array in front and AOption behind. There is no
// comma at either end because the users supply them. Swapping two of the Booleans would still
// compile while exchanging their meaning at callers that pass them by position. M first receives
// this name as one argument, and its commas separate parameters only once it has been expanded.
#define QV_PARAMETRES_PARAMETRER_SERVICE_                                                                  \
  (Valeur, Cardinal, AOrdreRegroupement), (Valeur, Cardinal, AOrdreDansRegroupement),                     \
      (Valeur, Cardinal, ANumeroSurMatiere), (Valeur, Boolean, AAfficherSurMatiere),                      \
      (Valeur, Boolean, AAfficherSousMatiere), (Valeur, Boolean, AAfficherMoyenneSousMatiere),            \
      (Valeur, Boolean, AAvecMoyenneMatiere), (Valeur, Boolean, AAfficherMoyenneRegroupement),            \
      (Valeur, Boolean, AAppreciationParSousService), (Valeur, Boolean, AAfficherProfResponsable),        \
      (Valeur, Boolean, AAfficherProfSousMatiere), (Valeur, Boolean, AAfficherToutProfSurLigneResponsable), \
      (Valeur, Boolean, AAfficherMatiereProfSurMemeLigne), (Valeur, Boolean, AAfficherMatiereSousService), \
      (Valeur, Boolean, AEstPersonnalise)

// Position identifies an operation, so related entries are not always neighbours:
// ModifierAttributFacultatif and ModifierFacultatifTableau stand far apart, and bringing them
// together would renumber everything between. ModifierCoefficientGeneral and
// AffecterCoefficientGeneral have identical parameters, so the compiler won't notice one used for
// the other. ModifierParametrageParDefautDesNonPersonnalises has no parameters, which means M must
// accept just a return type and a name. A // comment inside the list would swallow the rest of it,
// because the backslashes join the lines before comments are removed.
#define QV_METHODES_IServiceService(M)                                                                           \
  M(void, Creer, (Const, TypeService, AService), (Const, TCardinalDynArray, ATabNoCoEnseignant),                 \
    (Out, Cardinal, ANumeroCree))                                                                                \
  M(void, CreerSousService, (Valeur, Cardinal, ANumeroService), (Valeur, Cardinal, ANumeroSousMatiere),          \
    (Valeur, Word, ACoefficient), (Valeur, Boolean, ADeplacerDevoirs), (Valeur, Boolean, ASurNouveauSousService), \
    (Valeur, Cardinal, ANumeroProfesseur), (Out, Cardinal, ANumeroCree))                                         \
  M(void, CreerServicePartieGroupePourClasse, (Valeur, Cardinal, ANumeroServiceGroupe),                          \
    (Valeur, Cardinal, ANumeroClasse), (Out, Cardinal, ANumeroCree))                                             \
  M(void, Modifier, (Valeur, Cardinal, ANumeroService), (Const, TypeService, AService))                         \
  QV_MODIFIER_SERVICE_(M, ModifierStatutCoEnseignement, Boolean, AEstEnCoEnseignement)                           \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierStatutCoEnseignementTableau, Boolean, AEstEnCoEnseignement)            \
  QV_MODIFIER_SERVICE_(M, AffecterRattachement, Cardinal, ANumeroServiceRattachement)                            \
  QV_MODIFIER_SERVICE_(M, ModifierSurMatiere, Cardinal, ANumeroSurMatiere)                                       \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierSurMatiereTableau, Cardinal, ANumeroSurMatiere)                        \
  M(void, ModifierMatiere, (Valeur, Cardinal, ANumeroService), (Valeur, Cardinal, ANumeroMatiere),               \
    (Valeur, Cardinal, ANumeroSousMatiere))                                                                      \
  M(TRef<IResultat>, ModifierMatiereTableau, (Const, TCardinalDynArray, ATableauServices),                       \
    (Valeur, Cardinal, ANumeroMatiere), (Valeur, Cardinal, ANumeroSousMatiere),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  QV_MODIFIER_SERVICE_(M, ModifierProfesseurResponsable, Cardinal, ANumeroProfesseur)                            \
  QV_MODIFIER_SERVICE_(M, ModifierProfesseur, Cardinal, ANumeroProfesseur)                                       \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierProfesseurTableau, Cardinal, ANumeroProfesseur)                        \
  M(void, ModifierLesProfesseurs, (Valeur, Cardinal, ANumeroService), (Valeur, Cardinal, ANumeroProfesseur),     \
    (Const, TCardinalDynArray, ATableauCoEnseignants))                                                           \
  M(void, Parametrer, (Valeur, Cardinal, ANumeroService), QV_PARAMETRES_PARAMETRER_SERVICE_)                     \
  M(TRef<IResultat>, ParametrerTableau, (Const, TCardinalDynArray, ATableauServices),                            \
    QV_PARAMETRES_PARAMETRER_SERVICE_, (Valeur, TypeOptionOperationTableau, AOption))                            \
  QV_MODIFIER_SERVICE_(M, ModifierOrdreDansReleve, Cardinal, AOrdreDansReleve)                                   \
  QV_MODIFIER_SERVICE_(M, ModifierOrdreRegroupement, Cardinal, AOrdreRegroupement)                               \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierOrdreRegroupementTableau, Cardinal, AOrdreRegroupement)                \
  QV_MODIFIER_SERVICE_(M, ModifierOrdreDansRegroupement, Cardinal, AOrdreDansRegroupement)                       \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierOrdreDansRegroupementTableau, Cardinal, AOrdreDansRegroupement)        \
  QV_MODIFIER_SERVICE_(M, ModifierVisibiliteDansReleve, Boolean, AVisibiliteDansReleve)                          \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierVisibiliteDansReleveTableau, Boolean, AVisibiliteDansReleve)           \
  QV_MODIFIER_SERVICE_(M, ModifierAfficherMoyenneRegroupement, Boolean, AAfficherMoyenneRegroupement)            \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAfficherMoyenneRegroupementTableau, Boolean, AAfficherMoyenneRegroupement) \
  QV_MODIFIER_SERVICE_(M, ModifierAppreciationParSousService, Boolean, AAppreciationParSousService)              \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAppreciationParSousServiceTableau, Boolean, AAppreciationParSousService) \
  QV_MODIFIER_SERVICE_(M, ModifierAttributFacultatif, Boolean, AFacultatif)                                      \
  QV_MODIFIER_SERVICE_(M, ModifierVolumeHoraire, Cardinal, AVolumeHoraire)                                       \
  M(void, ModifierCoefficientGeneral, (Valeur, Cardinal, ANumeroService), (Valeur, Word, ACoefficient),          \
    (Valeur, Cardinal, ANumeroPeriodeNotation))                                                                  \
  M(TRef<IResultat>, ModifierCoefficientGeneralTableau, (Const, TCardinalDynArray, ATableauServices),            \
    (Valeur, Word, ACoefficient), (Valeur, Cardinal, ANumeroPeriodeNotation),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  QV_MODIFIER_SERVICE_(M, ModifierAfficherSurMatiere, Boolean, AAfficherSurMatiere)                              \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAfficherSurMatiereTableau, Boolean, AAfficherSurMatiere)               \
  QV_MODIFIER_SERVICE_(M, ModifierAfficherSousMatiere, Boolean, AAfficherSousMatiere)                            \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAfficherSousMatiereTableau, Boolean, AAfficherSousMatiere)             \
  QV_MODIFIER_SERVICE_(M, ModifierAfficherMoyenneSousMatiere, Boolean, AAfficherMoyenneSousMatiere)              \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAfficherMoyenneSousMatiereTableau, Boolean, AAfficherMoyenneSousMatiere) \
  QV_MODIFIER_SERVICE_(M, ModifierAvecMoyenneMatiere, Boolean, AAvecMoyenneMatiere)                              \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAvecMoyenneMatiereTableau, Boolean, AAvecMoyenneMatiere)               \
  QV_MODIFIER_SERVICE_(M, ModifierAfficherProfResponsable, Boolean, AAfficherProfResponsable)                    \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAfficherProfResponsableTableau, Boolean, AAfficherProfResponsable)     \
  QV_MODIFIER_SERVICE_(M, ModifierAfficherProfSousMatiere, Boolean, AAfficherProfSousMatiere)                    \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAfficherProfSousMatiereTableau, Boolean, AAfficherProfSousMatiere)     \
  QV_MODIFIER_SERVICE_(M, ModifierAfficherToutProfSurLigneResponsable, Boolean, AAfficherToutProfSurLigneResponsable) \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAfficherToutProfSurLigneResponsableTableau, Boolean,                   \
                               AAfficherToutProfSurLigneResponsable)                                             \
  QV_MODIFIER_SERVICE_(M, ModifierAfficherMatiereProfSurMemeLigne, Boolean, AAfficherMatiereProfSurMemeLigne)    \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierAfficherMatiereProfSurMemeLigneTableau, Boolean,                       \
                               AAfficherMatiereProfSurMemeLigne)                                                 \
  QV_MODIFIER_SERVICE_(M, ModifierAfficherMatiereSousService, Boolean, AAfficherMatiereSousService)              \
  QV_MODIFIER_SERVICE_(M, ModifierEstIssuDeCoEnseignement, Boolean, AEstIssuDeCoEnseignement)                    \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierEstIssuDeCoEnseignementTableau, Boolean, AEstIssuDeCoEnseignement)     \
  QV_MODIFIER_SERVICE_(M, ModifierEstPersonnalise, Boolean, AEstPersonnalise)                                    \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierEstPersonnaliseTableau, Boolean, AEstPersonnalise)                     \
  M(void, AffecterCoefficientGeneral, (Valeur, Cardinal, ANumeroService), (Valeur, Word, ACoefficient),          \
    (Valeur, Cardinal, ANumeroPeriodeNotation))                                                                  \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierFacultatifTableau, Boolean, AFacultatif)                               \
  QV_MODIFIER_SERVICE_TABLEAU_(M, ModifierOrdreDansReleveTableau, Cardinal, AOrdreDansReleve)                    \
  M(void, ModifierParametrageParDefautDesNonPersonnalises)                                                       \
  M(void, AppliquerParametrageReleveDeLaClasseAuTableauDeClasses, (Valeur, Cardinal, ANumeroClasse),             \
    (Const, TCardinalDynArray, ATableauClasses))                                                                 \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroService))                                                         \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauServices),                             \
    (Valeur, TypeOptionOperationTableau, AOption))
// Gives the interface its identity: GetServiceService finds the proxy by this GUID, so a value
// changed on one side only would end in the "Service non recensé" case. The GUID says nothing
// about the operations themselves; reordering the list above while keeping it leaves the lookup
// working but the numbers mismatched. The name IServiceService also ends the names of the
// operation and conversion lists, so a renaming has to cover all three. The list's helper macros
// must be defined wherever it is expanded, which is why they stand above this line.
QV_INTERFACE_SERVICE(IServiceService, "{C5B01D2A-6A05-498D-AA4C-01BA86AD5454}")

// The declared conversions: D(Numero or Enregistrement, parameter, table).
#define QV_CONVERSIONS_IServiceService(D)                \
  D(Enregistrement, AService, TXiService)                \
  D(Numero, ANumeroService, TXiService)                  \
  D(Numero, ANumeroServiceGroupe, TXiService)            \
  D(Numero, ANumeroServiceRattachement, TXiService)      \
  D(Numero, ANumeroCree, TXiService)                     \
  D(Numero, ATableauServices.Elements, TXiService)       \
  D(Numero, ATabNoCoEnseignant.Elements, TXiProfesseur)  \
  D(Numero, ANumeroProfesseur, TXiProfesseur)            \
  D(Numero, ATableauCoEnseignants.Elements, TXiProfesseur) \
  D(Numero, ANumeroSousMatiere, TXiSousMatiere)          \
  D(Numero, ANumeroMatiere, TXiMatiere)                  \
  D(Numero, ANumeroClasse, TXiClasse)                    \
  D(Numero, ATableauClasses.Elements, TXiClasse)         \
  D(Numero, ANumeroSurMatiere, TXiSurMatiere)            \
  D(Numero, ANumeroPeriodeNotation, TXiPeriodeNotation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceService> GetServiceService(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
