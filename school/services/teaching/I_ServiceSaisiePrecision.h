// The remote service of the precision entries of the course-resource links (teaching-organisation
// services): IServiceSaisiePrecision, its operations in wire order (a client sends 3 + the
// position) and the parameters that carry an article (ServicesSimulationsStatuts.h implements it).
// A subject's changes reach it.
#pragma once

#include "core/base/Types.h"
#include "core/ordres/InterfaceService.h"
#include "core/serial/Resultat.h"
#include "school/tables/timetable/TableDor_SaisiePrecision.enregistrement.h"
#include "tables/ResultatOperationTableau.h"

namespace qv {

// Declares the contract for creating, modifying and deleting precision entries, where an entry is
// changed either whole from a model record or one field at a time. Partition, subject, alternation
// and weighting each have a single form and an array form that applies one value to several
// entries and returns an IResultat. The conversion list then says which article type each number
// belongs to, so that entry numbers and the numbers they refer to are not confused.
class TListeProxiesServicesInvocables;

// Position identifies an operation on the wire: putting an array form for ModifierFormePrecision
// next to its single form, for example, would shift ModifierPartition and everything after it, so
// additions belong at the end. ModifierSurModele takes the entry's number separately from the
// record. SupprimerToutes takes no array, just the option, so the caller cannot narrow what it
// covers.
#define QV_METHODES_IServiceSaisiePrecision(M)                                                              \
  M(void, CreerSurModele, (Const, TypeSaisiePrecision, ASaisiePrecision), (Out, Cardinal, ANumeroCree))     \
  M(void, ModifierSurModele, (Valeur, Cardinal, ANumeroSaisiePrecision),                                    \
    (Const, TypeSaisiePrecision, ASaisiePrecision))                                                        \
  M(void, ModifierFormePrecision, (Valeur, Cardinal, ANumeroSaisiePrecision),                               \
    (Valeur, TypeFormePrecision, AFormePrecision))                                                         \
  M(void, ModifierPartition, (Valeur, Cardinal, ANumeroSaisiePrecision), (Valeur, Cardinal, ANumeroPartitionImposee)) \
  M(TRef<IResultat>, ModifierPartitionTableau, (Const, TCardinalDynArray, ATableauSaisiePrecisions),        \
    (Valeur, Cardinal, ANumeroPartitionImposee), (Valeur, TypeOptionOperationTableau, AOption))             \
  M(void, ModifierMatiere, (Valeur, Cardinal, ANumeroSaisiePrecision), (Valeur, Cardinal, ANumeroMatiere))  \
  M(TRef<IResultat>, ModifierMatiereTableau, (Const, TCardinalDynArray, ATableauSaisiePrecisions),          \
    (Valeur, Cardinal, ANumeroMatiere), (Valeur, TypeOptionOperationTableau, AOption))                      \
  M(void, ModifierAlternance, (Valeur, Cardinal, ANumeroSaisiePrecision), (Valeur, Cardinal, ANumeroAlternance)) \
  M(TRef<IResultat>, ModifierAlternanceTableau, (Const, TCardinalDynArray, ATableauSaisiePrecisions),       \
    (Valeur, Cardinal, ANumeroAlternance), (Valeur, TypeOptionOperationTableau, AOption))                   \
  M(void, ModifierPonderation, (Valeur, Cardinal, ANumeroSaisiePrecision), (Valeur, Cardinal, ANumeroPonderation)) \
  M(TRef<IResultat>, ModifierPonderationTableau, (Const, TCardinalDynArray, ATableauSaisiePrecisions),      \
    (Valeur, Cardinal, ANumeroPonderation), (Valeur, TypeOptionOperationTableau, AOption))                  \
  M(void, Supprimer, (Valeur, Cardinal, ANumeroSaisiePrecision))                                           \
  M(TRef<IResultat>, SupprimerTableau, (Const, TCardinalDynArray, ATableauSaisiePrecisions),                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, SupprimerToutes, (Valeur, TypeOptionOperationTableau, AOption))
// A new parameter that carries an article number needs a row in the list below under its exact
// name; arrays are listed with the .Elements suffix, since it is their items that are converted.
// AFormePrecision and AOption are plain values and have no row.
QV_INTERFACE_SERVICE(IServiceSaisiePrecision, "{62C68136-2ECE-4698-B06A-2E9A01DE9DC0}")

#define QV_CONVERSIONS_IServiceSaisiePrecision(D)                      \
  D(Enregistrement, ASaisiePrecision, TXiSaisiePrecision)              \
  D(Numero, ANumeroCree, TXiSaisiePrecision)                           \
  D(Numero, ANumeroSaisiePrecision, TXiSaisiePrecision)                \
  D(Numero, ATableauSaisiePrecisions.Elements, TXiSaisiePrecision)     \
  D(Numero, ANumeroPartitionImposee, TXiPartition)                     \
  D(Numero, ANumeroMatiere, TXiMatiere)                                \
  D(Numero, ANumeroAlternance, TXiAlternance)                          \
  D(Numero, ANumeroPonderation, TXiPonderation)

// The service of a proxy list, by its GUID; "Service non recensé %s" when the list has none.
TRef<IServiceSaisiePrecision> GetServiceSaisiePrecision(const TListeProxiesServicesInvocables* AListe);

}  // namespace qv
