// Next year's forecast teacher needs: IServiceProfesseurPrevisionnel (a weekly amount of teaching
// one teacher must take on for a subject line of an alignment, with the teachers wished and
// proposed and the distribution's state; a need with no line is a group of needs) and
// IServiceRelationProfesseurPrevisionnel (the links of a group to its members), their operations
// in wire order and the parameters that carry an article.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Duree.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_ProfesseurPrevisionnel.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares two services as macro lists rather than hand-written classes. Each QV_METHODES_ list
// applies a macro M, supplied by whoever expands the list, once per operation, giving it the
// return type, the name, then one parenthesised group per parameter: passing mode, type, name. The
// QV_INTERFACE_SERVICE line after it ties the same interface name to its GUID, and the
// QV_CONVERSIONS_ list ties parameter names to the tables whose articles they carry. Server code
// obtains either service through the two getters at the end, from a proxy list. The name suffix is
// what links the pieces, so a renamed interface must be renamed in all of them.
class TListeProxiesServicesInvocables;

// The order of the entries is part of the protocol: inserting, removing or moving one shifts the
// position of those after it. M must accept a varying number of arguments, since Supprimer has one
// parameter group and ModifierEtatServiceEtProfs has five. A // comment cannot go inside the list,
// because the backslash joins the lines first and the comment would swallow the remaining
// operations. The parameter names matter too, as the conversions below find them by their
// spelling.
#define QV_METHODES_IServiceProfesseurPrevisionnel(M)                                                            \
  M(void, CreerSurModele, (Const, TypeProfesseurPrevisionnel, AProfesseurPrevisionnel), (Out, Cardinal, ANumeroCree)) \
  M(void, Creer, (Valeur, Cardinal, ANumeroAlignementMatiere), (Valeur, Cardinal, ANumeroCoursPrevisionnel),     \
    (Valeur, Cardinal, ANumeroProfSouhaite), (Out, Cardinal, ANumeroCree))                                       \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel),                                  \
    (Const, TypeProfesseurPrevisionnel, AProfesseurPrevisionnel))                                                \
  M(void, ModifierEtatServiceEtProfs, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel),                         \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                  \
    (Valeur, Cardinal, ANumeroProfSouhaite), (Valeur, Cardinal, ANumeroProfPropose))                             \
  M(void, ModifierChangementEtatProfPrevisionnel, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel),             \
    (Valeur, Boolean, AEstRattache), (Valeur, TypeEtatServiceRepart, AEtatService),                              \
    (Valeur, TypeCauseEchecRepart, ACauseEchec), (Valeur, Cardinal, ANumeroProfPropose))                         \
  M(void, ModifierChangementEtatProfSouhaite, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel),                 \
    (Valeur, Boolean, AEstRattache), (Valeur, TypeEtatServiceRepart, AEtatService),                              \
    (Valeur, TypeCauseEchecRepart, ACauseEchec), (Valeur, Cardinal, ANumeroProfSouhaite))                        \
  M(void, ModifierProfDeLaDiscipline, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel),                         \
    (Valeur, Boolean, AProfDeLaDiscipline))                                                                      \
  M(void, ModifierDiscipline, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel), (Valeur, Cardinal, ANumeroDiscipline)) \
  M(void, ModifierProfPropose, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel), (Valeur, Cardinal, ANumeroProfPropose)) \
  M(void, ModifierProfSouhaite, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel), (Valeur, Cardinal, ANumeroProfSouhaite)) \
  M(void, ModifierDuree, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel), (Valeur, TypeDuree, ADuree))          \
  M(void, InitialiserDuree, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel), (Valeur, TypeDuree, ADuree))       \
  M(void, ModifierEstRattache, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel), (Valeur, Boolean, AEstRattache)) \
  M(void, Regroupement, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel),                                       \
    (Valeur, Cardinal, ANumeroProfesseurPrevARegrouper))                                                         \
  M(TRef<IResultat>, RegroupementTableau, (Const, TCardinalDynArray, ATableauArticles),                          \
    (Valeur, Cardinal, ANumeroProfesseurPrevARegrouper), (Valeur, TypeOptionOperationTableau, AOption))          \
  M(TRef<IResultat>, ModifierEtatServiceEtProfsTableau, (Const, TCardinalDynArray, ATableauArticles),            \
    (Valeur, TypeEtatServiceRepart, AEtatService), (Valeur, TypeCauseEchecRepart, ACauseEchec),                  \
    (Valeur, Cardinal, ANumeroProfSouhaite), (Valeur, Cardinal, ANumeroProfPropose),                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  M(TRef<IResultat>, ModifierChangementEtatTableauProfPrevisionnel, (Const, TCardinalDynArray, ATableauArticles), \
    (Valeur, Boolean, AEstRattache), (Valeur, TypeEtatServiceRepart, AEtatService),                              \
    (Valeur, TypeCauseEchecRepart, ACauseEchec), (Valeur, Cardinal, ANumeroProfPropose),                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  M(TRef<IResultat>, ModifierChangementEtatTableauProfSouhaite, (Const, TCardinalDynArray, ATableauArticles),    \
    (Valeur, Boolean, AEstRattache), (Valeur, TypeEtatServiceRepart, AEtatService),                              \
    (Valeur, TypeCauseEchecRepart, ACauseEchec), (Valeur, Cardinal, ANumeroProfSouhaite),                        \
    (Valeur, TypeOptionOperationTableau, AOption))                                                               \
  M(TRef<IResultat>, ModifierDisciplineTableau, (Const, TCardinalDynArray, ATableauArticles),                    \
    (Valeur, Cardinal, ANumeroDiscipline), (Valeur, TypeOptionOperationTableau, AOption))                        \
  M(TRef<IResultat>, ModifierProfProposeTableau, (Const, TCardinalDynArray, ATableauArticles),                   \
    (Valeur, Cardinal, ANumeroProfPropose), (Valeur, TypeOptionOperationTableau, AOption))                       \
  M(TRef<IResultat>, ModifierProfSouhaiteTableau, (Const, TCardinalDynArray, ATableauArticles),                  \
    (Valeur, Cardinal, ANumeroProfSouhaite), (Valeur, TypeOptionOperationTableau, AOption))                      \
  M(TRef<IResultat>, InitialiserDureeTableau, (Const, TCardinalDynArray, ATableauArticles),                      \
    (Valeur, TypeDuree, ADuree), (Valeur, TypeOptionOperationTableau, AOption))                                  \
  M(TRef<IResultat>, ModifierEstRattacheTableau, (Const, TCardinalDynArray, ATableauArticles),                   \
    (Valeur, Boolean, AEstRattache), (Valeur, TypeOptionOperationTableau, AOption))                              \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroProfesseurPrevisionnel))                                          \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauArticles),                             \
    (Valeur, TypeOptionOperationTableau, AOption))
// Single operations return void, while the array forms take ATableauArticles and a
// TypeOptionOperationTableau and return an IResultat; ModifierDuree and ModifierProfDeLaDiscipline
// have no array form. Article numbers are plain Cardinals, so the compiler cannot catch a swap:
// ModifierEtatServiceEtProfs takes the wished teacher before the proposed one, and the two
// ModifierChangementEtat operations differ only in which teacher their last number names. A
// conversion entry names a parameter without its operation, so one name must mean the same table
// throughout the interface: ANumeroProfSouhaite is a TXiProfesseur number in Creer as in
// ModifierProfSouhaite. A new parameter carrying an article number needs its own entry.
QV_INTERFACE_SERVICE(IServiceProfesseurPrevisionnel, "{6CDE1A2C-B153-4CDB-85BC-26B51D1B0EBC}")

#define QV_CONVERSIONS_IServiceProfesseurPrevisionnel(D)                  \
  D(Enregistrement, AProfesseurPrevisionnel, TXiProfesseurPrevisionnel)   \
  D(Numero, ANumeroCree, TXiProfesseurPrevisionnel)                       \
  D(Numero, ANumeroProfesseurPrevisionnel, TXiProfesseurPrevisionnel)     \
  D(Numero, ANumeroProfesseurPrevARegrouper, TXiProfesseurPrevisionnel)   \
  D(Numero, ATableauArticles.Elements, TXiProfesseurPrevisionnel)         \
  D(Numero, ANumeroAlignementMatiere, TXiAlignementMatierePrevisionnel)   \
  D(Numero, ANumeroCoursPrevisionnel, TXiCoursPrevisionnel)               \
  D(Numero, ANumeroProfSouhaite, TXiProfesseur)                           \
  D(Numero, ANumeroProfPropose, TXiProfesseur)                            \
  D(Numero, ANumeroDiscipline, TXiDiscipline)

#define QV_METHODES_IServiceRelationProfesseurPrevisionnel(M)                                                  \
  M(void, Creer, (Valeur, Cardinal, ANumeroPere), (Valeur, Cardinal, ANumeroFils), (Out, Cardinal, ANumeroCree)) \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroRelationProfesseurPrevisionnel),                                \
    (Valeur, Boolean, ASupprimerProfPereSiBesoin))                                                             \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauRelations),                          \
    (Valeur, Boolean, ASupprimerProfPereSiBesoin), (Valeur, TypeOptionOperationTableau, AOption))
QV_INTERFACE_SERVICE(IServiceRelationProfesseurPrevisionnel, "{69B556DE-F65D-4E80-9695-06D8325061A6}")

#define QV_CONVERSIONS_IServiceRelationProfesseurPrevisionnel(D)                          \
  D(Numero, ANumeroPere, TXiProfesseurPrevisionnel)                                       \
  D(Numero, ANumeroFils, TXiProfesseurPrevisionnel)                                       \
  D(Numero, ANumeroCree, TXiRelationProfesseurPrevisionnel)                               \
  D(Numero, ANumeroRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel)     \
  D(Numero, ATableauRelations.Elements, TXiRelationProfesseurPrevisionnel)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceProfesseurPrevisionnel> GetServiceProfesseurPrevisionnel(const TListeProxiesServicesInvocables* AListe);
// This service's Creer takes the group (ANumeroPere) first and the member (ANumeroFils) second;
// both are numbers in TXiProfesseurPrevisionnel, so reversed arguments would compile. What it
// gives back, and what Supprimer expects, is the number of the link in
// TXiRelationProfesseurPrevisionnel, not that of either need. Both deletions also carry
// ASupprimerProfPereSiBesoin, so the caller states in each call whether the father may go with its
// links. ANumeroCree therefore stands for a link here but for a need in the other interface, which
// works because each interface has its own conversion list.
TRef<IServiceRelationProfesseurPrevisionnel> GetServiceRelationProfesseurPrevisionnel(
    const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
