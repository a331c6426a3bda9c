// The resources' absences' remote services: IServiceAbsenceRessource (the absences of teachers,
// groups, classes, class parts and rooms over the year grid) and IServiceRelationAbsenceRessourceProf
// (the teachers accompanying a class outing). Their operations in wire order (a client sends 3 +
// the position) and the parameters that carry an article. The services are declared in
// ServiceAbsenceRessource.service and ServiceRelationAbsenceRessourceProf.service, whose
// operations are these, in this order; the deletions of teachers, classes, groups, class parts,
// rooms and reasons reach their array deletions.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_AbsenceRessource.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

class TListeProxiesServicesInvocables;

#define QV_METHODES_IServiceAbsenceRessource(M)                                                              \
  M(void, Ajouter, (Const, TypeAbsenceRessource, AAbsence), (Var, Cardinal, ANumeroCree))                     \
  M(void, Trouer, (Valeur, Cardinal, ANumeroAbsenceRessource), (Valeur, Cardinal, APlaceKrtTrouDebut),        \
    (Valeur, Cardinal, APlaceKrtTrouFin), (Const, TypeDomaineHebdomadaire, ADomaineTrou),                    \
    (Valeur, Boolean, ASupprimerSubstituts), (Valeur, Boolean, ASupprimerSubstitutsStd))                      \
  M(void, ModifierLesPlaces, (Valeur, Cardinal, ANumeroAbsenceRessource), (Valeur, Cardinal, APlaceDebut),    \
    (Valeur, Cardinal, APlaceFin))                                                                            \
  M(void, ModifierPlaceFin, (Valeur, Cardinal, ANumeroAbsenceRessource), (Valeur, Cardinal, APlaceFin))       \
  M(void, ModifierMemo, (Valeur, Cardinal, ANumeroAbsenceRessource), (Const, String, AMemo))                  \
  M(void, AffecterAccompagnateursANumero, (Valeur, Cardinal, ANumeroAbsenceRessource),                        \
    (Const, TCardinalDynArray, AAccompagnateurs), (Valeur, Boolean, ASuppressionTotaleAnciensAccompagnateurs), \
    (Valeur, Boolean, AAnnulerAussiExceptionnelsSiAnnulation), (Out, TCardinalDynArray, AProfsModifies))      \
  M(TRef<IResultat>, TrouerTableau, (Const, TCardinalDynArray, ATableauAbsences),                             \
    (Valeur, Cardinal, APlaceKrtTrouDebut), (Valeur, Cardinal, APlaceKrtTrouFin),                             \
    (Const, TypeDomaineHebdomadaire, ADomaineTrou), (Valeur, Boolean, ASupprimerSubstituts),                  \
    (Valeur, Boolean, ASupprimerSubstitutsStd), (Valeur, TypeOptionOperationTableau, AOption))                \
  M(void, RegrouperContinues, (Valeur, Cardinal, ANumeroRessource), (Valeur, TypeGenreRessource, AGenreRessource), \
    (Valeur, Cardinal, ANumeroAConserver))                                                                    \
  M(void, CreerLesAnnulationsCoursManquantesDues)                                                             \
  M(void, CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre, (Valeur, Cardinal, ANumeroRessource),   \
    (Valeur, TypeGenreRessource, AGenreRessource))                                                            \
  M(void, RegrouperDeTouslesProfesseurs)                                                                      \
  M(void, TraiterSaisieDeRessourceNumeroDuGenre, (Valeur, Cardinal, ANumeroRessource),                        \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, Cardinal, ANumeroMotif),                          \
    (Valeur, Cardinal, APlaceKrTDebut), (Valeur, Cardinal, APlaceKrTFin), (Const, TypeDomaine, ADomaine),     \
    (Valeur, Boolean, ASuppression), (Valeur, Boolean, ASupprimerAccompagnateurs),                            \
    (Valeur, Boolean, AAnnulerAussiExceptionnelsSiAnnulation))                                                \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroAbsenceRessource))                                             \
  M(void, TraiterSuppression, (Valeur, Cardinal, ANumeroAbsenceRessource),                                    \
    (Valeur, Boolean, ASupprimerSubstitutsStandard), (Valeur, Boolean, AGererSubstitutsLies))                 \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauAbsences),                          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                            \
  M(TRef<IResultat>, TraiterSuppressionTableau, (Const, TCardinalDynArray, ATableauAbsences),                 \
    (Valeur, Boolean, ASupprimerSubstitutsStandard), (Valeur, Boolean, AGererSubstitutsLies),                 \
    (Valeur, TypeOptionOperationTableau, AOption))                                                            \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))                          \
  M(TRef<IResultat>, CreerSurModele, (Const, TypeAbsenceRessource, AAbsenceRessource), (Var, Cardinal, ANumeroCree))
QV_INTERFACE_SERVICE(IServiceAbsenceRessource, "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}")

// The declared conversions: D(Numero or Enregistrement, parameter, table). The resource's number
// travels with its kind: the service's constructor declares it by kind; the reason and the
// accompanying teachers likewise, by their own tables.
#define QV_CONVERSIONS_IServiceAbsenceRessource(D)           \
  D(Enregistrement, AAbsence, TXiAbsenceRessource)           \
  D(Enregistrement, AAbsenceRessource, TXiAbsenceRessource)  \
  D(Numero, ANumeroCree, TXiAbsenceRessource)                \
  D(Numero, ANumeroAbsenceRessource, TXiAbsenceRessource)    \
  D(Numero, ANumeroAConserver, TXiAbsenceRessource)          \
  D(Numero, ATableauAbsences.Elements, TXiAbsenceRessource)

#define QV_METHODES_IServiceRelationAbsenceRessourceProf(M)                                              \
  M(void, Creer, (Valeur, Cardinal, ANumeroAbsenceRessource), (Valeur, Cardinal, ANumeroProf),            \
    (Var, Cardinal, ANumeroCree))                                                                         \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationAbsenceRessourceProf))                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles),                      \
    (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationAbsenceRessourceProf, "{71AC478E-A146-4431-98B6-4798DDB1662C}")

// The teacher is declared by the service's constructor (the teachers' table).
#define QV_CONVERSIONS_IServiceRelationAbsenceRessourceProf(D)                       \
  D(Numero, ANumeroAbsenceRessource, TXiAbsenceRessource)                            \
  D(Numero, ANumeroCree, TXiRelationAbsenceRessourceProf)                            \
  D(Numero, ANumeroRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf)    \
  D(Numero, ATableauArticles.Elements, TXiRelationAbsenceRessourceProf)

// The services of a proxy list, by their GUIDs; "Service non recensé %s" when the list has none.
TRef<IServiceAbsenceRessource> GetServiceAbsenceRessource(const TListeProxiesServicesInvocables* AListe);
TRef<IServiceRelationAbsenceRessourceProf> GetServiceRelationAbsenceRessourceProf(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
