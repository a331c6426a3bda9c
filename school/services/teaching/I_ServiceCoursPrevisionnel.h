// The forecast courses' remote service, IServiceCoursPrevisionnel: next year's courses of a
// forecast service or of an alignment at one level, with their compositions; its operations in
// wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_CoursPrevisionnel.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Describes one remote interface as macro lists, so that the operations and the record-carrying
// parameters are each written once as data. The operation list gives the return type, name and
// parameters of each call, and the conversion list ties parameter names to article classes.
// Creations hand the new number back through ANumeroCree, while calls on an array return an
// IResultat. The two lists meet only through parameter names, so a parameter renamed in one must
// be renamed in the other.
class TListeProxiesServicesInvocables;

// Each operation's position is part of the protocol: inserting or reordering an entry shifts the
// ones after it for every peer. Each parameter is a parenthesised triple of passing mode, type and
// name, so its commas do not split the macro argument. ReInitialiserSuivantDuree takes three
// durations of the same type, so the compiler cannot notice two of them swapped.
#define QV_METHODES_IServiceCoursPrevisionnel(M)                                                            \
  M(void, CreerSurModele, (Const, TypeCoursPrevisionnel, ACoursPrevisionnel), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroNiveau), (Valeur, Cardinal, ANumeroService),                    \
    (Valeur, Cardinal, ANumeroAlignement), (Out, Cardinal, ANumeroCree))                                   \
  M(void, CreerPourService, (Valeur, Cardinal, ANumeroService), (Valeur, Cardinal, ANumeroAlignement),      \
    (Out, Cardinal, ANumeroCree))                                                                          \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroCoursPrevisionnel),                                  \
    (Const, TypeCoursPrevisionnel, ACoursPrevisionnel))                                                    \
  M(void, ModifierNiveau, (Valeur, Cardinal, ANumeroCoursPrevisionnel), (Valeur, Cardinal, ANumeroNiveau))  \
  M(TRef<IResultat>, ModifierNiveauTableau, (Const, TCardinalDynArray, ATableauCours),                     \
    (Valeur, Cardinal, ANumeroNiveau), (Valeur, TypeOptionOperationTableau, AOption))                      \
  M(void, ReInitialiserSuivantDuree, (Valeur, Cardinal, ANumeroCoursPrevisionnel),                          \
    (Valeur, TypeDuree, ADureeClasse), (Valeur, TypeDuree, ADureeDedoublee), (Valeur, TypeDuree, ADureeReduite)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroCoursPrevisionnel))                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauCours),                          \
    (Valeur, TypeOptionOperationTableau, AOption))
// The interface is identified by this GUID, so both ends of a connection have to be built with the
// same value.
QV_INTERFACE_SERVICE(IServiceCoursPrevisionnel, "{2DDCA35D-52A8-4930-89A1-961454EC5886}")

#define QV_CONVERSIONS_IServiceCoursPrevisionnel(D)                \
  D(Enregistrement, ACoursPrevisionnel, TXiCoursPrevisionnel)    \
  D(Numero, ANumeroCree, TXiCoursPrevisionnel)                   \
  D(Numero, ANumeroCoursPrevisionnel, TXiCoursPrevisionnel)      \
  D(Numero, ATableauCours.Elements, TXiCoursPrevisionnel)        \
  D(Numero, ANumeroNiveau, TXiNiveau)                            \
  D(Numero, ANumeroService, TXiServicePrevisionnel)              \
  D(Numero, ANumeroAlignement, TXiAlignementPrevisionnel)

TRef<IServiceCoursPrevisionnel> GetServiceCoursPrevisionnel(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
